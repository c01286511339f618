#include "AtomareDatei.h"
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <atomic>
#include <csignal>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Plattform {
namespace {
std::mutex g_mutex;
QString g_geschuetzt;

}

QString Dateifehlergrund(int nummer, const QString& sonst)
{
    switch (nummer) {
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("Nicht genügend Speicherplatz auf dem Datenträger.");
    case EFBIG:
        return QStringLiteral("Die Datei wäre größer, als für dieses Programm erlaubt ist.");
    case EROFS:
    case EACCES:
    case EPERM:
        return QStringLiteral("Zugriff verweigert.");
    case EIO:
        return QStringLiteral("Ein- oder Ausgabefehler des Datenträgers.");
    case EISDIR:
        return QStringLiteral("An dieser Stelle liegt ein Ordner.");
    case ENOTDIR:
        return QStringLiteral("Ein Teil des Pfades ist kein Ordner.");
    default:
        if (!sonst.isEmpty())
            return sonst;
        return nummer != 0 ? QString::fromLocal8Bit(std::strerror(nummer)) : QStringLiteral("Unbekannter Fehler.");
    }
}

namespace {
// What QSaveFile leaves when a write is cut between its steps: "<name>.XXXXXX", six random
// letters of both cases. A name in one case only ("backup") is someone's own file.
void ResteEntfernen(const QString& pfad)
{
    const QFileInfo ziel(pfad);
    const QDir ordner = ziel.absoluteDir();
    const QString praefix = ziel.fileName() + u'.';
    const QDateTime grenze = QDateTime::currentDateTimeUtc().addSecs(-60);
    for (const QFileInfo& rest : ordner.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        const QString name = rest.fileName();
        if (name.size() != praefix.size() + 6 || !name.startsWith(praefix))
            continue;
        const QString zufall = name.mid(praefix.size());
        bool gross = false, klein = false, buchstaben = true;
        for (QChar c : zufall) {
            gross |= c >= u'A' && c <= u'Z';
            klein |= c >= u'a' && c <= u'z';
            buchstaben &= (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
        }
        if (buchstaben && gross && klein && !rest.isSymLink() && rest.lastModified().toUTC() < grenze)
            QFile::remove(rest.absoluteFilePath());
    }
}

QString SperrPfad(const QString& pfad)
{
    const QFileInfo fi(pfad);
    return fi.absolutePath() + QStringLiteral("/.") + fi.fileName() + QStringLiteral(".lock");
}
}

DateiSperre::DateiSperre(const QString& pfad)
{
    const QByteArray name = QFile::encodeName(SperrPfad(pfad));
    m_fd = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (m_fd < 0)
        return;  // a folder we cannot write: the write itself will be refused
    while (::flock(m_fd, LOCK_EX) != 0) {
        if (errno != EINTR) {
            ::close(m_fd);
            m_fd = -1;
            return;
        }
    }
}

DateiSperre::~DateiSperre()
{
    if (m_fd >= 0) {
        ::flock(m_fd, LOCK_UN);
        ::close(m_fd);
    }
}

void SchreibschutzSimulieren(const QString& ordner)
{
    std::lock_guard lock(g_mutex);
    g_geschuetzt = ordner.isEmpty() ? QString() : QDir::cleanPath(QFileInfo(ordner).absoluteFilePath());
}

bool SchreibenVerweigert(const QString& pfad)
{
    std::lock_guard lock(g_mutex);
    if (g_geschuetzt.isEmpty())
        return false;
    const QString p = QDir::cleanPath(QFileInfo(pfad).absoluteFilePath());
    return p == g_geschuetzt || p.startsWith(g_geschuetzt + '/');
}

bool AtomarSchreiben(const QString& pfad, const QByteArray& inhalt, QString* fehler)
{
    if (SchreibenVerweigert(pfad)) {
        if (fehler)
            *fehler = QStringLiteral("Zugriff verweigert: %1").arg(pfad);
        return false;
    }
    ResteEntfernen(pfad);
    // Unbuffered, so that a full disk or a size limit fails the write itself: a buffered
    // write fails only inside commit(), which then still renames the short file over the old.
    QSaveFile datei(pfad);
    errno = 0;
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        if (fehler)
            *fehler = Dateifehlergrund(errno, datei.errorString());
        return false;
    }
    auto abbrechen = [&](int grund) {
        if (fehler)
            *fehler = Dateifehlergrund(grund, datei.errorString());
        datei.cancelWriting();
        return false;
    };
    errno = 0;
    if (datei.write(inhalt) != inhalt.size() || datei.error() != QFileDevice::NoError)
        return abbrechen(errno);
    // commit() does not look at the result of its own flush to disk.
    if (::fsync(datei.handle()) != 0)
        return abbrechen(errno);
    if (!datei.commit()) {
        if (fehler)
            *fehler = datei.errorString();
        return false;
    }
    return true;
}

void SchreibgrenzeAlsFehler()
{
    ::signal(SIGXFSZ, SIG_IGN);
}

bool ErsetzenOhneSync(const QString& pfad, const QByteArray& inhalt, QString* fehler)
{
    auto fehlschlag = [&](const QString& grund) {
        if (fehler)
            *fehler = grund;
        return false;
    };
    if (SchreibenVerweigert(pfad))
        return fehlschlag(QStringLiteral("Zugriff verweigert: %1").arg(pfad));
    static std::atomic<unsigned> nummer{0};
    const QByteArray ziel = QFile::encodeName(pfad);
    const QByteArray temp = ziel + ".tmp" + QByteArray::number(::getpid()) + '.' + QByteArray::number(++nummer);
    const int fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        return fehlschlag(Dateifehlergrund(errno, {}));
    int grund = 0;
    for (qsizetype fertig = 0; !grund && fertig < inhalt.size();) {
        const ssize_t n = ::write(fd, inhalt.constData() + fertig, size_t(inhalt.size() - fertig));
        if (n > 0)
            fertig += n;
        else if (n == 0 || errno != EINTR)
            grund = n == 0 ? ENOSPC : errno;
    }
    if (::close(fd) != 0 && !grund)
        grund = errno;
    // Swapping the names and removing the old file spares ext4 the flush of the new data it
    // starts when a rename replaces a file; readers see the old page or the new one.
    struct stat alt {};
    const bool datei = ::lstat(ziel.constData(), &alt) == 0 && S_ISREG(alt.st_mode);
    if (!grund && datei && ::renameat2(AT_FDCWD, temp.constData(), AT_FDCWD, ziel.constData(), RENAME_EXCHANGE) == 0)
        ::unlink(temp.constData());
    else if (!grund && ::rename(temp.constData(), ziel.constData()) != 0)
        grund = errno;
    if (grund) {
        ::unlink(temp.constData());
        return fehlschlag(Dateifehlergrund(grund, {}));
    }
    return true;
}
}
