#include "AtomareDatei.h"
#include "Endaufgaben.h"
#include "Programmordner.h"
#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <csignal>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <mutex>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <thread>
#include <unistd.h>
#include <unordered_map>
#include <vector>

namespace Plattform {
namespace {
std::mutex g_mutex;
QString g_geschuetzt;

// The page writes under way, in the process and on this thread, and whether the end has
// taken the kept files away: a page write that begins after it writes nothing.
std::atomic<int> g_seitenSchreiben{0};
thread_local int t_seitenSchreiben = 0;
std::atomic<bool> g_seitenEnde{false};

struct Seitenschreiben {
    Seitenschreiben()
    {
        ++t_seitenSchreiben;
        ++g_seitenSchreiben;
    }
    ~Seitenschreiben()
    {
        --g_seitenSchreiben;
        --t_seitenSchreiben;
    }
    Seitenschreiben(const Seitenschreiben&) = delete;
    Seitenschreiben& operator=(const Seitenschreiben&) = delete;
};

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
    case ENAMETOOLONG:
        return QStringLiteral("Der Name der Datei oder ihr Pfad ist zu lang.");
    default:
        if (!sonst.isEmpty())
            return sonst;
        return nummer != 0 ? QString::fromLocal8Bit(std::strerror(nummer)) : QStringLiteral("Unbekannter Fehler.");
    }
}

namespace {
// The writer's temporary file is hidden beside its file and carries a marker of its own,
// ".<name>.schreibt-" and six letters or digits, so that no file of the user's is taken
// for one: a user's "guidora.cfg.Backup" stays whatever its age. Where that would be longer
// than the folder allows a name to be, the name's place takes the first 32 hex digits of
// its SHA-256, so that every file that can be named can be written.
const QString kMarke = QStringLiteral(".schreibt-");
constexpr int kZufall = 6;

QString LangerPraefix(const QFileInfo& ziel) { return QStringLiteral(".") + ziel.fileName() + kMarke; }

QString KurzerPraefix(const QFileInfo& ziel)
{
    const QByteArray kennung =
        QCryptographicHash::hash(QFile::encodeName(ziel.fileName()), QCryptographicHash::Sha256).toHex().left(32);
    return QStringLiteral(".") + QString::fromLatin1(kennung) + kMarke;
}

// The longest name the folder takes, in bytes.
long NamenGrenze(const QByteArray& ordner)
{
    const long grenze = ::pathconf(ordner.constData(), _PC_NAME_MAX);
    return grenze > 0 ? grenze : NAME_MAX;
}

QString TempPraefix(const QFileInfo& ziel)
{
    const QString lang = LangerPraefix(ziel);
    return QFile::encodeName(lang).size() + kZufall <= NamenGrenze(QFile::encodeName(ziel.absolutePath()))
               ? lang
               : KurzerPraefix(ziel);
}

bool IstZufall(QStringView text)
{
    return text.size() == kZufall && std::all_of(text.begin(), text.end(), [](QChar c) {
               return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9');
           });
}

// Removes what a write of this file cut between its steps (a kill) left, once it is a minute
// old: another write may still be at work on a younger one. Either form of the temporary's
// name counts, whichever the folder took when it was made.
void ResteEntfernen(const QString& pfad)
{
    const QFileInfo ziel(pfad);
    const QByteArray ordner = QFile::encodeName(ziel.absolutePath());
    const QString praefixe[] = {LangerPraefix(ziel), KurzerPraefix(ziel)};
    DIR* d = ::opendir(ordner.constData());
    if (!d)
        return;
    const time_t grenze = ::time(nullptr) - 60;
    while (const dirent* e = ::readdir(d)) {
        const QString name = QFile::decodeName(e->d_name);
        if (std::none_of(std::begin(praefixe), std::end(praefixe), [&](const QString& praefix) {
                return name.startsWith(praefix) && IstZufall(QStringView(name).sliced(praefix.size()));
            }))
            continue;
        struct stat st {};
        if (::fstatat(::dirfd(d), e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) && st.st_mtime < grenze)
            ::unlinkat(::dirfd(d), e->d_name, 0);
    }
    ::closedir(d);
}

}

int AllesSchreiben(int fd, const QByteArray& inhalt)
{
    for (qsizetype fertig = 0; fertig < inhalt.size();) {
        const ssize_t n = ::write(fd, inhalt.constData() + fertig, size_t(inhalt.size() - fertig));
        if (n > 0)
            fertig += n;
        else if (n == 0 || errno != EINTR)
            return n == 0 ? ENOSPC : errno;
    }
    return 0;
}

namespace {

// A new temporary file beside ziel, open for writing; -1 with errno set when none can be made.
int TempAnlegen(const QFileInfo& ziel, mode_t rechte, QByteArray& name)
{
    static const char zeichen[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    const QByteArray anfang = QFile::encodeName(ziel.absolutePath() + u'/' + TempPraefix(ziel));
    for (int versuch = 0; versuch < 100; ++versuch) {
        name = anfang;
        for (int i = 0; i < kZufall; ++i)
            name += zeichen[QRandomGenerator::global()->bounded(int(sizeof zeichen - 1))];
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, rechte);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// The file a write of pfad goes to: a link is followed to the file it names, so the link stays.
QFileInfo Endziel(const QString& pfad)
{
    QFileInfo info(pfad);
    for (int tiefe = 0; tiefe < 128 && info.isSymLink(); ++tiefe)
        info.setFile(info.symLinkTarget());
    return info.isSymLink() ? QFileInfo(pfad) : info;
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
    const QFileInfo ziel = Endziel(pfad);
    auto fehlschlag = [&](int grund) {
        if (fehler)
            *fehler = Dateifehlergrund(grund);
        return false;
    };
    if (ziel.isDir())
        return fehlschlag(EISDIR);
    const bool da = ziel.exists();
    if (da && !ziel.isWritable())
        return fehlschlag(EACCES);
    ResteEntfernen(ziel.absoluteFilePath());
    // Until it takes the old file's rights, nobody else may read the new one.
    QByteArray temp;
    const int fd = TempAnlegen(ziel, da ? 0600 : 0666, temp);
    if (fd < 0)
        return fehlschlag(errno);
    int grund = 0;
    struct stat alt {};
    if (da && ::stat(QFile::encodeName(ziel.absoluteFilePath()).constData(), &alt) == 0 && ::fchmod(fd, alt.st_mode & 07777) != 0)
        grund = errno;
    // Every write is checked, so a full disk or a size limit fails here and the old file stays.
    if (!grund)
        grund = AllesSchreiben(fd, inhalt);
    if (!grund && ::fsync(fd) != 0)
        grund = errno;
    if (::close(fd) != 0 && !grund)
        grund = errno;
    if (!grund && ::rename(temp.constData(), QFile::encodeName(ziel.absoluteFilePath()).constData()) != 0)
        grund = errno;
    if (grund) {
        ::unlink(temp.constData());
        return fehlschlag(grund);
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
    const Seitenschreiben schreibt;
    static std::atomic<unsigned> nummer{0};
    const QByteArray ziel = QFile::encodeName(pfad);
    const QByteArray temp = ziel + ".tmp" + QByteArray::number(::getpid()) + '.' + QByteArray::number(++nummer);
    const int fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        return fehlschlag(Dateifehlergrund(errno, {}));
    int grund = 0;
    grund = AllesSchreiben(fd, inhalt);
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

namespace {
// A file of a page this program keeps open between its writes, and which file it is.
struct Gehalten {
    int fd = -1;
    dev_t geraet = 0;
    ino_t inode = 0;
    // The file st describes is this one: an open file's number is not given to another.
    bool Ist(const struct stat& st) const
    {
        return fd >= 0 && S_ISREG(st.st_mode) && st.st_dev == geraet && st.st_ino == inode;
    }
    void Schliessen()
    {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
};

// A page's previous file, kept under a hidden name of this process beside the page.
struct Vorige {
    pid_t prozess = 0;        // whose the hidden name is: a forked child makes its own
    QByteArray name;
    bool vorhanden = false;   // the name holds the page's previous file
    bool inArbeit = false;    // a write of this page is under way
    bool erste = true;        // no kept file of this name made yet
    // Held open so that a write needs neither open nor close: the file now under the page's
    // name and, while vorhanden, the one under the hidden name.
    Gehalten seite, vorige;
};

// Pages have a handful of names; past this many, the files of the others are let go.
constexpr std::size_t MaxGehalten = 32;

class VorigeDateien {
public:
    // Under m, for an entry that holds no file yet. An entry being written is its writer's
    // alone until it is done: it is neither counted nor closed.
    void Begrenzen()
    {
        std::size_t n = 0;
        for (const auto& [ziel, v] : liste)
            n += !v.inArbeit && (v.seite.fd >= 0 || v.vorige.fd >= 0);
        if (n < MaxGehalten)
            return;
        for (auto& [ziel, v] : liste)
            if (!v.inArbeit) {
                v.seite.Schliessen();
                v.vorige.Schliessen();
            }
    }
    std::mutex m;
    std::unordered_map<std::string, Vorige> liste;   // nodes stay where they are
};

void VorigeEntfernen();

// Never torn down: a thread may still write a page while the process ends.
VorigeDateien& Vorgaenger()
{
    static VorigeDateien* const v = [] {
        BeimEnde(VorigeEntfernen);
        return new VorigeDateien;
    }();
    return *v;
}

// At the end: no page write begins from now on; those under way (another thread's,
// when the end is not on the thread that writes) are waited for, within bounds for a thread
// that is stuck; then this process's hidden names go, whatever each holds.
void VorigeEntfernen()
{
    g_seitenEnde = true;
    for (int i = 0; i < 500 && g_seitenSchreiben.load() > t_seitenSchreiben; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    VorigeDateien& alle = Vorgaenger();
    std::lock_guard lock(alle.m);
    const pid_t selbst = ::getpid();
    for (auto& [ziel, v] : alle.liste)
        if (v.prozess == selbst && !v.name.isEmpty()) {
            ::unlink(v.name.constData());
            v.vorhanden = false;
        }
}

// ".<name>.tmp<pid>" in the page's folder.
QByteArray VorigerName(const QByteArray& ziel, pid_t pid)
{
    const qsizetype strich = ziel.lastIndexOf('/');
    return ziel.left(strich + 1) + '.' + ziel.mid(strich + 1) + ".tmp" + QByteArray::number(pid);
}

// Whether the process that made a kept file is gone: no process has its number any more, or
// one that is not this program (the number given anew, after a restart above all), or one
// with no program file (it has ended and waits for its parent). Another account's process,
// which cannot be looked at, may be the one.
bool Beendet(long pid)
{
    if (pid <= 0 || pid > INT_MAX || pid == ::getpid())
        return false;
    if (::kill(pid_t(pid), 0) != 0)
        return errno == ESRCH;
    static const QString eigener = Plattform::Programmdatei().section(u'/', -1);
    // Empty, with errno, when the link cannot be read.
    const QString datei = Plattform::ProgrammdateiDesProzesses(pid);
    if (datei.isEmpty())
        return errno == ENOENT;
    return !eigener.isEmpty() && datei.section(u'/', -1) != eigener;
}

// Looks at each entry of a folder that is the hidden kept file of a page, ".<page>.tmp<pid>"
// (a file, not a link or a folder), with the page's name in front of ".tmp" and the process
// number; removes those whose process has ended and that seite(page) takes.
template <typename Seite>
void VerwaisteImOrdner(const QByteArray& ordner, Seite seite)
{
    DIR* d = ::opendir(ordner.constData());
    if (!d)
        return;
    while (const dirent* e = ::readdir(d)) {
        const QByteArrayView name(e->d_name);
        const qsizetype tmp = name.lastIndexOf(QByteArrayView(".tmp"));
        if (!name.startsWith('.') || tmp <= 1)
            continue;
        const QByteArrayView ziffern = name.sliced(tmp + 4);
        if (ziffern.isEmpty() || ziffern.size() > 10 ||
            !std::all_of(ziffern.begin(), ziffern.end(), [](char c) { return c >= '0' && c <= '9'; }))
            continue;
        if (!seite(name.sliced(1, tmp - 1)))
            continue;
        struct stat st {};
        if (::fstatat(::dirfd(d), e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) && Beendet(ziffern.toLong()))
            ::unlinkat(::dirfd(d), e->d_name, 0);
    }
    ::closedir(d);
}

// The kept files of this name that programs left which have ended.
void VerwaisteEntfernen(const QByteArray& ziel)
{
    const qsizetype strich = ziel.lastIndexOf('/');
    const QByteArray ordner = strich < 0 ? QByteArray(".") : strich == 0 ? QByteArray("/") : ziel.left(strich);
    const QByteArray seite = ziel.mid(strich + 1);
    VerwaisteImOrdner(ordner, [&](QByteArrayView name) { return name == seite; });
}

// Before a file may ever be asked for a lease: should someone open it while the lease is
// held, its break signal is then one that is ignored unless a program asks for it.
bool LeaseSignal(int fd) { return ::fcntl(fd, F_SETSIG, SIGURG) == 0; }

// True when no one but this descriptor holds the file open, readers through a mapping
// included: only then does the kernel grant a write lease. It is given up at once.
bool Unbenutzt(int fd)
{
    if (::fcntl(fd, F_SETLEASE, F_WRLCK) != 0)
        return false;
    ::fcntl(fd, F_SETLEASE, F_UNLCK);
    return true;
}

// All pieces from the file's start; 0 or the reason it failed.
int Schreiben(int fd, std::span<const QByteArrayView> teile)
{
    std::vector<iovec> v;
    v.reserve(teile.size());
    for (const QByteArrayView t : teile)
        if (!t.isEmpty())
            v.push_back({const_cast<char*>(t.data()), size_t(t.size())});
    off_t versatz = 0;
    for (std::size_t i = 0; i < v.size();) {
        const ssize_t n = ::pwritev(fd, v.data() + i, int(std::min<std::size_t>(v.size() - i, IOV_MAX)), versatz);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n == 0 ? ENOSPC : errno;
        versatz += n;
        for (std::size_t rest = std::size_t(n); rest > 0;) {
            if (rest >= v[i].iov_len) {
                rest -= v[i].iov_len;
                ++i;
            } else {
                v[i].iov_base = static_cast<char*>(v[i].iov_base) + rest;
                v[i].iov_len -= rest;
                rest = 0;
            }
        }
    }
    return 0;
}
}  // namespace

bool SeiteErsetzen(const QString& pfad, std::span<const QByteArrayView> teile, QString* fehler,
                   const struct stat* vorher, struct stat* nachher)
{
    if (nachher)
        *nachher = {};
    // A refused write and a second write of the same page at the same time go the one-off
    // way, with its answers.
    auto einmalig = [&] {
        QByteArray alles;
        for (const QByteArrayView t : teile)
            alles += t;
        return ErsetzenOhneSync(pfad, alles, fehler);
    };
    // Counted before the end is looked at, so that the end either waits for this write or this
    // write sees the end. Once it has come, the process is going: a page begun then would
    // only leave its temporary file when the process is cut off, and nobody shows it.
    const Seitenschreiben schreibt;
    if (g_seitenEnde.load())
        return true;
    if (SchreibenVerweigert(pfad))
        return einmalig();
    const QByteArray ziel = QFile::encodeName(pfad);
    VorigeDateien& alle = Vorgaenger();
    Vorige* v = nullptr;
    {
        std::lock_guard lock(alle.m);
        Vorige& e = alle.liste[ziel.toStdString()];
        if (e.prozess != ::getpid()) {
            e.seite.Schliessen();
            e.vorige.Schliessen();
            e = Vorige{};
        }
        if (e.name.isEmpty()) {
            e.prozess = ::getpid();
            e.name = VorigerName(ziel, e.prozess);
        }
        if (!e.inArbeit) {
            e.inArbeit = true;
            v = &e;
            if (e.seite.fd < 0 && e.vorige.fd < 0)
                alle.Begrenzen();
        }
    }
    if (!v)
        return einmalig();
    const char* const temp = v->name.constData();
    qsizetype laenge = 0;
    for (const QByteArrayView t : teile)
        laenge += t.size();

    // Is the page still the file this program wrote last? Then it need not be looked at again
    // before the exchange, and that file is the previous one after it.
    struct stat seite {};
    const bool seiteDa = vorher ? (seite = *vorher, true) : ::lstat(ziel.constData(), &seite) == 0;
    const bool eigene = seiteDa && v->seite.Ist(seite);
    if (!eigene)
        v->seite.Schliessen();

    // The previous file takes the bytes when no reader holds it any more: one that opened
    // it under the page's name keeps its whole text, since it is then left to it. The file
    // held open is taken only while the hidden name still names it.
    int fd = -1;
    bool wieder = false, halten = false;
    off_t alt = -1;   // the reused file's length, when known
    if (v->vorhanden) {
        v->vorhanden = false;
        struct stat h {};
        if (v->vorige.fd >= 0 && ::lstat(temp, &h) == 0 && v->vorige.Ist(h)) {
            fd = v->vorige.fd;
            alt = h.st_size;
            halten = true;
        } else {
            v->vorige.Schliessen();
            fd = ::open(temp, O_WRONLY | O_CLOEXEC | O_NOFOLLOW);
            halten = fd >= 0 && LeaseSignal(fd);
        }
        v->vorige = {};
        wieder = halten && Unbenutzt(fd);
        if (!wieder) {
            if (fd >= 0)
                ::close(fd);
            fd = -1;
            ::unlink(temp);
        }
    }
    if (fd < 0) {
        if (v->erste) {
            v->erste = false;
            VerwaisteEntfernen(ziel);
        }
        fd = ::open(temp, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno == EEXIST && ::unlink(temp) == 0)   // left by an ended program of the same number
            fd = ::open(temp, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        halten = fd >= 0 && LeaseSignal(fd);
    }
    const bool angelegt = fd >= 0;
    int grund = fd < 0 ? errno : Schreiben(fd, teile);
    if (!grund && wieder) {
        struct stat st {};
        if (alt < 0 && ::fstat(fd, &st) == 0)
            alt = st.st_size;
        if (alt < 0 || (alt > laenge && ::ftruncate(fd, laenge) != 0))
            grund = errno;
    }
    if (fd >= 0 && (grund || !halten)) {
        if (::close(fd) != 0 && !grund)
            grund = errno;
        fd = -1;
    }
    // As ErsetzenOhneSync, but the old file stays under the hidden name.
    struct stat jetzt {};
    const bool datei = eigene || (::lstat(ziel.constData(), &jetzt) == 0 && S_ISREG(jetzt.st_mode));
    bool getauscht = false;
    if (!grund && datei && ::renameat2(AT_FDCWD, temp, AT_FDCWD, ziel.constData(), RENAME_EXCHANGE) == 0)
        v->vorhanden = getauscht = true;
    else if (!grund && ::rename(temp, ziel.constData()) != 0)
        grund = errno;
    if (grund && angelegt)
        ::unlink(temp);
    if (grund && fd >= 0) {
        ::close(fd);
        fd = -1;
    }
    if (!grund) {
        // The page's new file, and after an exchange the one it took the place of, stay open.
        Gehalten bisher = v->seite;
        v->seite = {};
        if (getauscht && eigene)
            v->vorige = bisher;
        else
            bisher.Schliessen();
        struct stat neu {};
        if (fd >= 0 && ::fstat(fd, &neu) == 0) {
            v->seite = {fd, neu.st_dev, neu.st_ino};
            if (nachher)
                *nachher = neu;
        } else if (fd >= 0)
            ::close(fd);
    }
    {
        std::lock_guard lock(alle.m);
        v->inArbeit = false;
        // The end came while this write went on past its bounds.
        if (g_seitenEnde.load() && v->vorhanden) {
            ::unlink(temp);
            v->vorhanden = false;
        }
    }
    if (grund) {
        if (fehler)
            *fehler = Dateifehlergrund(grund, {});
        return false;
    }
    return true;
}

void VerwaisteSeitenEntfernen(const QString& ordner)
{
    VerwaisteImOrdner(QFile::encodeName(ordner), [](QByteArrayView seite) { return seite.size() > 5 && seite.endsWith(".html"); });
}

QByteArray DateiPruefsumme(const QString& pfad)
{
    QFile f(pfad);
    QCryptographicHash h(QCryptographicHash::Sha256);
    if (!f.open(QIODevice::ReadOnly) || !h.addData(&f))
        return {};
    return h.result().toHex();
}

}
