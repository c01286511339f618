#include "AtomareDatei.h"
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

// The reasons a user can act on, in German; any other as the system words it.
QString Fehlergrund(int nummer, const QString& sonst)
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
    default:
        return sonst.isEmpty() ? QString::fromLocal8Bit(std::strerror(nummer)) : sonst;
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
    // Unbuffered, so that a full disk or a size limit fails the write itself: a buffered
    // write fails only inside commit(), which then still renames the short file over the old.
    QSaveFile datei(pfad);
    errno = 0;
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        if (fehler)
            *fehler = Fehlergrund(errno, datei.errorString());
        return false;
    }
    auto abbrechen = [&](int grund) {
        if (fehler)
            *fehler = Fehlergrund(grund, datei.errorString());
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
        return fehlschlag(Fehlergrund(errno, {}));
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
        return fehlschlag(Fehlergrund(grund, {}));
    }
    return true;
}
}
