// The side-file lock beside a database file: shared by every connection, exclusive for
// whoever swaps or rebuilds the file.
#include "DaoIntern.h"
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QThread>
#include <cerrno>
#include <fcntl.h>
#include <mutex>
#include <sys/file.h>
#include <unistd.h>

namespace Dao {

namespace {

const QString QuelleEngine = QStringLiteral("DAO.DBEngine");

// One open description of the side file per database and program: on network file
// systems flock is a process-wide byte-range lock, which a second descriptor of the
// same file would give away when it is closed.
struct Eintrag {
    int fd = -1;
    int geteilt = 0;
    bool exklusiv = false;
};

std::mutex g_sperre;

// Never destroyed: connections held by other static objects let go after it otherwise.
QHash<QString, Eintrag>& Eintraege()
{
    static auto* e = new QHash<QString, Eintrag>;
    return *e;
}

QString Schluessel(const QString& datenbank)
{
    const QFileInfo info(datenbank);
    const QString echt = info.canonicalFilePath();
    return echt.isEmpty() ? info.absoluteFilePath() : echt;
}

QString Seitendatei(const QString& schluessel)
{
    const QFileInfo info(schluessel);
    return info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".lock");
}

// -1 when the side file can neither be made nor read (a folder nobody may write to).
int SeitendateiOeffnen(const QString& schluessel)
{
    const QByteArray pfad = QFile::encodeName(Seitendatei(schluessel));
    int fd = ::open(pfad.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0)
        fd = ::open(pfad.constData(), O_RDONLY | O_CLOEXEC);
    return fd;
}

// flock without waiting: 0 taken, EWOULDBLOCK held by another, other errno: the file
// system has no locks to give.
int Sperren(int fd, int art)
{
    while (::flock(fd, art | LOCK_NB) != 0) {
        if (errno != EINTR)
            return errno == EAGAIN ? EWOULDBLOCK : errno;
    }
    return 0;
}

void GeteiltLoslassen(const QString& schluessel)
{
    std::lock_guard<std::mutex> halten(g_sperre);
    auto it = Eintraege().find(schluessel);
    if (it == Eintraege().end() || --it->geteilt > 0)
        return;
    if (it->fd >= 0)
        ::close(it->fd);
    Eintraege().erase(it);
}

} // namespace

std::shared_ptr<void> GeteiltSperren(const QString& pfad, int wartezeit)
{
    const QString schluessel = Schluessel(pfad);
    const auto halter = [schluessel] {
        return std::shared_ptr<void>(nullptr, [schluessel](void*) { GeteiltLoslassen(schluessel); });
    };
    int gewartet = 0;
    while (true) {
        {
            std::lock_guard<std::mutex> halten(g_sperre);
            Eintrag& e = Eintraege()[schluessel];
            if (!e.exklusiv) {
                if (e.geteilt > 0) {
                    ++e.geteilt;
                    return halter();
                }
                e.fd = SeitendateiOeffnen(schluessel);
                const int rc = e.fd >= 0 ? Sperren(e.fd, LOCK_SH) : 0;
                if (rc != EWOULDBLOCK) {
                    e.geteilt = 1;
                    return halter();
                }
                ::close(e.fd);
                Eintraege().remove(schluessel);
            }
        }
        // The file is being compacted or repaired: a collision once the usual wait is over.
        if (gewartet >= wartezeit)
            JetFehler(Fehler::DateiNichtGesperrt, QuelleEngine);
        QThread::msleep(10);
        gewartet += 10;
    }
}

struct Alleinbesitz::Kern {
    QString schluessel;
};

Alleinbesitz::Alleinbesitz(const QString& datenbankpfad)
{
    const QString schluessel = Schluessel(datenbankpfad);
    std::lock_guard<std::mutex> halten(g_sperre);
    if (Eintraege().contains(schluessel))
        return;
    const int fd = SeitendateiOeffnen(schluessel);
    const int rc = fd >= 0 ? Sperren(fd, LOCK_EX) : 0;
    if (rc == EWOULDBLOCK) {
        ::close(fd);
        return;
    }
    Eintraege().insert(schluessel, Eintrag{fd, 0, true});
    m_k = std::make_unique<Kern>(Kern{schluessel});
}

Alleinbesitz::~Alleinbesitz() { Freigeben(); }

void Alleinbesitz::Freigeben()
{
    if (!m_k)
        return;
    std::lock_guard<std::mutex> halten(g_sperre);
    auto it = Eintraege().find(m_k->schluessel);
    if (it != Eintraege().end()) {
        if (it->fd >= 0)
            ::close(it->fd);
        Eintraege().erase(it);
    }
    m_k.reset();
}

} // namespace Dao
