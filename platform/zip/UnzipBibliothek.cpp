#include "platform/zip/UnzipBibliothek.h"
#include "platform/core/AtomareDatei.h"
#include "platform/zip/ZipGemeinsam.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>
#include <zlib.h>
// zlib names a macro like a field of the version record.
#undef zlib_version

#include <cerrno>
#include <memory>
#include <vector>

namespace Plattform {

using namespace ZipIntern;

namespace {

// Entries larger than this are refused; the listings archives hold a few hundred kilobytes.
constexpr uint64_t GroessteEintragsgroesse = uint64_t(1) << 31;
constexpr int PasswortPuffer = 256;
constexpr int PasswortVersuche = 3;

struct ArchivSchliessen {
    void operator()(zip_t* za) const { zip_discard(za); }
};
using Archiv = std::unique_ptr<zip_t, ArchivSchliessen>;

struct Eintrag {
    zip_uint64_t index = 0;
    QString pfad;        // as stored, "\" turned into "/"
    zip_stat_t st{};
    bool ordner = false;
    bool verweis = false;  // a link entry
};

QString Methodenname(zip_uint16_t m)
{
    switch (m) {
    case ZIP_CM_STORE: return QStringLiteral("Stored");
    case ZIP_CM_DEFLATE: return QStringLiteral("Defl:N");
    case ZIP_CM_DEFLATE64: return QStringLiteral("Def64");
    case ZIP_CM_BZIP2: return QStringLiteral("BZip2");
    case ZIP_CM_LZMA: return QStringLiteral("LZMA");
    case ZIP_CM_XZ: return QStringLiteral("XZ");
    default: return QStringLiteral("Unk:%1").arg(m, 3, 10, QLatin1Char('0'));
    }
}

bool IstVerweis(zip_t* za, zip_uint64_t i)
{
    zip_uint8_t system = 0;
    zip_uint32_t attribute = 0;
    if (zip_file_get_external_attributes(za, i, 0, &system, &attribute) != 0)
        return false;
    return system == ZIP_OPSYS_UNIX && ((attribute >> 16) & S_IFMT) == S_IFLNK;
}

bool IstLink(const QString& pfad)
{
    struct stat st;
    return ::lstat(QFile::encodeName(pfad).constData(), &st) == 0 && S_ISLNK(st.st_mode);
}

// True when the file on disk already holds the entry: same size, same CRC.
bool SchonDa(const zip_stat_t& st, const QString& pfad)
{
    if (!(st.valid & ZIP_STAT_CRC) || !(st.valid & ZIP_STAT_SIZE))
        return false;
    QFile f(pfad);
    if (f.size() != qint64(st.size) || !f.open(QIODevice::ReadOnly))
        return false;
    uLong crc = crc32(0, nullptr, 0);
    std::vector<char> puffer(64 * 1024);
    qint64 gelesen = 0;
    for (;;) {
        const qint64 n = f.read(puffer.data(), qint64(puffer.size()));
        if (n < 0)
            return false;
        if (n == 0)
            break;
        gelesen += n;
        crc = crc32(crc, reinterpret_cast<const Bytef*>(puffer.data()), uInt(n));
    }
    return gelesen == qint64(st.size) && crc == st.crc;
}

// Makes the folder and the folders above it where missing; 0, or why the first step that
// fails cannot be made (errno).
int OrdnerAnlegen(const QString& ordner)
{
    const QByteArray pfad = QFile::encodeName(ordner);
    struct stat st;
    if (::stat(pfad.constData(), &st) == 0)
        return S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
    if (errno != ENOENT)
        return errno;
    const QString oben = QFileInfo(ordner).path();
    if (oben != ordner) {
        if (const int grund = OrdnerAnlegen(oben))
            return grund;
    }
    if (::mkdir(pfad.constData(), 0777) == 0)
        return 0;
    const int grund = errno;
    // Made meanwhile by another thread or program, or a file there now.
    if (grund == EEXIST)
        return ::stat(pfad.constData(), &st) == 0 && S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
    return grund;
}

// "<path>: kann nicht geschrieben werden", with the reason where the system gave one.
QString Schreibmeldung(const QString& pfad, int grund)
{
    QString text = QStringLiteral("%1: kann nicht geschrieben werden").arg(pfad);
    if (grund)
        text += QStringLiteral(": ") + Dateifehlergrund(grund);
    return text;
}

// Where an entry's data goes. A new file is written unnamed in its folder and linked
// under its name only once whole: no temporary name per file, and still no reader can
// take half a file for a whole one. A file already there, or a file system without
// unnamed files, goes through a temporary file and a rename. A step that fails keeps
// its reason (errno) for the message.
class Zieldatei {
public:
    explicit Zieldatei(const QString& pfad) : m_pfad(pfad) {}
    ~Zieldatei()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Zieldatei(const Zieldatei&) = delete;
    Zieldatei& operator=(const Zieldatei&) = delete;

    bool Oeffnen()
    {
        if (!QFileInfo::exists(m_pfad)) {
            m_fd = ::open(QFile::encodeName(QFileInfo(m_pfad).path()).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
            if (m_fd >= 0)
                return true;
        }
        m_ersatz = std::make_unique<QSaveFile>(m_pfad);
        m_ersatz->setDirectWriteFallback(false);
        // Unbuffered, so a full disk fails the write instead of a short file being renamed in.
        errno = 0;
        return m_ersatz->open(QIODevice::WriteOnly | QIODevice::Unbuffered) || Scheitern(errno);
    }

    bool Schreiben(const char* daten, qint64 n)
    {
        if (m_ersatz) {
            errno = 0;
            return m_ersatz->write(daten, n) == n || Scheitern(errno);
        }
        const int grund = AllesSchreiben(m_fd, QByteArray::fromRawData(daten, n));
        return !grund || Scheitern(grund);
    }

    bool Abschliessen()
    {
        if (m_ersatz) {
            errno = 0;
            return m_ersatz->commit() || Scheitern(errno);
        }
        const QByteArray ziel = QFile::encodeName(m_pfad);
        const QByteArray fdPfad = "/proc/self/fd/" + QByteArray::number(m_fd);
        if (::linkat(AT_FDCWD, fdPfad.constData(), AT_FDCWD, ziel.constData(), AT_SYMLINK_FOLLOW) != 0
            && ::linkat(m_fd, "", AT_FDCWD, ziel.constData(), AT_EMPTY_PATH) != 0)
            return Scheitern(errno);
        const int fd = m_fd;
        m_fd = -1;
        if (::close(fd) != 0) {
            const int grund = errno;
            ::unlink(ziel.constData());
            return Scheitern(grund);
        }
        return true;
    }

    void Verwerfen()
    {
        if (m_ersatz)
            m_ersatz->cancelWriting();
    }

    // Why the step that failed failed (errno); 0 where the system gave no reason.
    int Grund() const { return m_grund; }

private:
    bool Scheitern(int grund)
    {
        m_grund = grund;
        return false;
    }

    QString m_pfad;
    int m_fd = -1;
    int m_grund = 0;
    std::unique_ptr<QSaveFile> m_ersatz;
};

class Lauf {
public:
    Lauf(const DCL& o, const USERFUNCTIONS& r) : opt(o), rf(r) {}

    int Ausfuehren(const QStringList& include, const QStringList& exclude);

private:
    enum class Lesen { Ok, Passwort, Daten, Unterstuetzt, Schreiben };

    void Meldung(const QString& text, bool fehler = false) const
    {
        if (rf.print && (opt.fQuiet == 0 || (fehler && opt.fQuiet == 1)))
            rf.print(text + u'\n');
    }
    bool Passt(const QStringList& muster, const QString& pfad) const
    {
        const auto cs = opt.C_flag ? Qt::CaseInsensitive : Qt::CaseSensitive;
        for (const QString& m : muster)
            if (MusterPasst(Schraegstriche(m), pfad, cs))
                return true;
        return false;
    }
    QString Zielpfad(const Eintrag& e) const;
    bool ZielSicher(const QString& zielpfad) const;
    Lesen EintragLesen(const Eintrag& e, const QByteArray& passwort, Zieldatei* ziel);
    Lesen EintragVerarbeiten(const Eintrag& e, const QString& zielpfad);
    void Melden(const Eintrag& e) const;

    const DCL& opt;
    const USERFUNCTIONS& rf;
    Archiv za;
    QString zielordner;
    QByteArray bekanntesPasswort;
    bool passwortBekannt = false;
    bool allesErsetzen = false;
    bool nichtsErsetzen = false;
    int schreibgrund = 0;  // why the last entry could not be written (errno), for its message
};

QString Lauf::Zielpfad(const Eintrag& e) const
{
    QStringList schritte = Schritte(e.pfad);
    if (!opt.ndflag && !schritte.isEmpty())
        schritte = QStringList{schritte.last()};
    if (opt.SpaceToUnderscore && !schritte.isEmpty())
        schritte.last().replace(u' ', u'_');
    return schritte.isEmpty() ? zielordner : zielordner + u'/' + schritte.join(u'/');
}

// No step below the target folder may be a link already on disk, or the write
// would land wherever the link points.
bool Lauf::ZielSicher(const QString& zielpfad) const
{
    QString pfad = zielordner;
    for (const QString& schritt : zielpfad.mid(zielordner.size()).split(u'/', Qt::SkipEmptyParts)) {
        pfad += u'/' + schritt;
        if (IstLink(pfad))
            return false;
    }
    return true;
}

void Lauf::Melden(const Eintrag& e) const
{
    if (!rf.SendApplicationMessage)
        return;
    UnzipListenEintrag m;
    m.groesse = e.st.size;
    m.gepackt = e.st.comp_size;
    m.faktor = e.st.size == 0 || e.st.comp_size >= e.st.size
                   ? 0
                   : int32_t((e.st.size - e.st.comp_size) * 100 / e.st.size);
    struct tm t{};
    const time_t zeit = e.st.mtime;
    localtime_r(&zeit, &t);
    m.jahr = t.tm_year + 1900;
    m.monat = t.tm_mon + 1;
    m.tag = t.tm_mday;
    m.stunde = t.tm_hour;
    m.minute = t.tm_min;
    m.kennung = zip_compression_method_supported(e.st.comp_method, 0) ? ' ' : '*';
    m.pfad = e.pfad;
    m.methode = Methodenname(e.st.comp_method);
    m.crc = e.st.crc;
    m.verschluesselung = e.st.encryption_method != ZIP_EM_NONE ? 'E' : ' ';
    rf.SendApplicationMessage(m);
}

Lauf::Lesen Lauf::EintragLesen(const Eintrag& e, const QByteArray& passwort, Zieldatei* ziel)
{
    const bool verschluesselt = e.st.encryption_method != ZIP_EM_NONE;
    zip_file_t* zf = verschluesselt ? zip_fopen_index_encrypted(za.get(), e.index, 0, passwort.constData())
                                    : zip_fopen_index(za.get(), e.index, 0);
    if (!zf) {
        switch (zip_error_code_zip(zip_get_error(za.get()))) {
        case ZIP_ER_WRONGPASSWD:
        case ZIP_ER_NOPASSWD: return Lesen::Passwort;
        case ZIP_ER_COMPNOTSUPP:
        case ZIP_ER_ENCRNOTSUPP: return Lesen::Unterstuetzt;
        default: return Lesen::Daten;
        }
    }
    std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> datei(zf, zip_fclose);
    std::vector<char> puffer(64 * 1024);
    uint64_t gelesen = 0;
    for (;;) {
        const zip_int64_t n = zip_fread(zf, puffer.data(), puffer.size());
        if (n < 0)
            // With the traditional encryption a wrong password passes the check byte
            // once in 256 times; the data then fails its CRC.
            return verschluesselt ? Lesen::Passwort : Lesen::Daten;
        if (n == 0)
            break;
        gelesen += uint64_t(n);
        if (gelesen > e.st.size)
            return Lesen::Daten;
        if (ziel && !ziel->Schreiben(puffer.data(), n)) {
            schreibgrund = ziel->Grund();
            return Lesen::Schreiben;
        }
    }
    return gelesen == e.st.size ? Lesen::Ok : Lesen::Daten;
}

Lauf::Lesen Lauf::EintragVerarbeiten(const Eintrag& e, const QString& zielpfad)
{
    const bool test = opt.ntflag != 0;
    const bool verschluesselt = e.st.encryption_method != ZIP_EM_NONE;

    // Passwords to try: the one that opened an earlier entry, then what the caller gives.
    int gefragt = 0;
    bool bekanntVersucht = false;
    Lesen letztes = Lesen::Passwort;
    for (;;) {
        QByteArray passwort;
        if (verschluesselt) {
            if (passwortBekannt && !bekanntVersucht) {
                passwort = bekanntesPasswort;
                bekanntVersucht = true;
            } else {
                if (!rf.password || gefragt >= PasswortVersuche)
                    return letztes;
                ++gefragt;
                QByteArray puffer(PasswortPuffer, '\0');
                if (rf.password(puffer, PasswortPuffer, QStringLiteral("Passwort: "), e.pfad) != 0)
                    return Lesen::Passwort;
                passwort = BisNull(puffer).left(PasswortPuffer - 1);
            }
        }
        Lesen ergebnis;
        if (test) {
            ergebnis = EintragLesen(e, passwort, nullptr);
        } else {
            schreibgrund = OrdnerAnlegen(QFileInfo(zielpfad).path());
            if (schreibgrund)
                return Lesen::Schreiben;
            Zieldatei ziel(zielpfad);
            if (!ziel.Oeffnen()) {
                schreibgrund = ziel.Grund();
                return Lesen::Schreiben;
            }
            ergebnis = EintragLesen(e, passwort, &ziel);
            if (ergebnis == Lesen::Ok && !ziel.Abschliessen()) {
                schreibgrund = ziel.Grund();
                ergebnis = Lesen::Schreiben;
            }
            if (ergebnis != Lesen::Ok)
                ziel.Verwerfen();
        }
        if (ergebnis == Lesen::Ok && verschluesselt) {
            bekanntesPasswort = passwort;
            passwortBekannt = true;
        }
        if (ergebnis != Lesen::Passwort || !verschluesselt)
            return ergebnis;
        letztes = ergebnis;
    }
}

int Lauf::Ausfuehren(const QStringList& include, const QStringList& exclude)
{
    const QString archivpfad = opt.lpszZipFN;
    const QFileInfo archivInfo(archivpfad);
    if (archivpfad.isEmpty() || !archivInfo.isFile() || archivInfo.size() == 0) {
        Meldung(QStringLiteral("Archiv nicht gefunden: %1").arg(archivpfad), true);
        return UnzipErgebnis::KeinArchiv;
    }
    int fehler = 0;
    za.reset(zip_open(QFile::encodeName(archivpfad).constData(), ZIP_RDONLY, &fehler));
    if (!za) {
        Meldung(QStringLiteral("Kein lesbares Archiv: %1").arg(archivpfad), true);
        return fehler == ZIP_ER_NOZIP || fehler == ZIP_ER_NOENT || fehler == ZIP_ER_OPEN
                   ? UnzipErgebnis::KeinArchiv
                   : UnzipErgebnis::Formatfehler;
    }

    std::vector<Eintrag> eintraege;
    const zip_int64_t anzahl = zip_get_num_entries(za.get(), 0);
    for (zip_int64_t i = 0; i < anzahl; ++i) {
        Eintrag e;
        e.index = zip_uint64_t(i);
        zip_stat_init(&e.st);
        if (zip_stat_index(za.get(), e.index, 0, &e.st) != 0 || !(e.st.valid & ZIP_STAT_NAME)) {
            Meldung(QStringLiteral("Eintrag %1 ist beschädigt.").arg(i + 1), true);
            return UnzipErgebnis::Formatfehler;
        }
        e.pfad = Schraegstriche(QString::fromUtf8(e.st.name));
        e.ordner = e.pfad.endsWith(u'/');
        e.verweis = IstVerweis(za.get(), e.index);
        eintraege.push_back(std::move(e));
    }

    std::vector<const Eintrag*> auswahl;
    for (const Eintrag& e : eintraege)
        if ((include.isEmpty() || Passt(include, e.pfad)) && !Passt(exclude, e.pfad))
            auswahl.push_back(&e);
    if (!include.isEmpty() && auswahl.empty()) {
        Meldung(QStringLiteral("Keine passenden Einträge."), true);
        return UnzipErgebnis::KeineTreffer;
    }

    if (opt.nvflag) {
        for (const Eintrag* e : auswahl)
            Melden(*e);
        return UnzipErgebnis::Ok;
    }

    const QString ziel = opt.lpszExtractDir;
    zielordner = ziel.isEmpty() || ziel == QString(QChar(0)) ? QDir::currentPath() : ziel;
    while (zielordner.size() > 1 && zielordner.endsWith(u'/'))
        zielordner.chop(1);

    // The whole archive is checked before anything is written.
    for (const Eintrag& e : eintraege) {
        if (!ZipEintragspfadSicher(e.pfad) || e.verweis) {
            Meldung(QStringLiteral("Archiv abgewiesen, unzulässiger Eintrag: %1").arg(e.pfad), true);
            return UnzipErgebnis::Formatfehler;
        }
    }
    if (!opt.ntflag) {
        for (const Eintrag* e : auswahl) {
            if (!ZielSicher(Zielpfad(*e))) {
                Meldung(QStringLiteral("Archiv abgewiesen, Ziel ist ein Verweis: %1").arg(e->pfad), true);
                return UnzipErgebnis::Formatfehler;
            }
        }
    }

    int gut = 0, passwortFalsch = 0, datenfehler = 0, nichtUnterstuetzt = 0, schreibfehler = 0;
    for (const Eintrag* e : auswahl) {
        if (rf.ServCallBk && rf.ServCallBk(e->pfad, int64_t(e->st.size)) != 0) {
            Meldung(QStringLiteral("Abgebrochen."), true);
            return UnzipErgebnis::Abgebrochen;
        }
        const QString zielpfad = Zielpfad(*e);
        if (e->ordner) {
            if (!opt.ntflag && opt.ndflag) {
                if (const int grund = OrdnerAnlegen(zielpfad)) {
                    ++schreibfehler;
                    Meldung(Schreibmeldung(zielpfad, grund), true);
                }
            }
            continue;
        }
        if (e->st.size > GroessteEintragsgroesse) {
            Meldung(QStringLiteral("Eintrag zu groß: %1").arg(e->pfad), true);
            ++datenfehler;
            continue;
        }
        if (!opt.ntflag) {
            const QFileInfo vorhanden(zielpfad);
            if (vorhanden.exists()) {
                const bool neuer = e->st.mtime > vorhanden.lastModified().toSecsSinceEpoch();
                if ((opt.ExtractOnlyNewer || opt.nfflag) && !neuer)
                    continue;
                if (vorhanden.isDir()) {
                    ++schreibfehler;
                    Meldung(Schreibmeldung(zielpfad, EISDIR), true);
                    continue;
                }
                if (!opt.noflag && !allesErsetzen) {
                    const int antwort = nichtsErsetzen || !rf.replace ? IDM_REPLACE::NO : rf.replace(zielpfad);
                    if (antwort == IDM_REPLACE::ALL)
                        allesErsetzen = true;
                    else if (antwort == IDM_REPLACE::NONE)
                        nichtsErsetzen = true;
                    if (antwort != IDM_REPLACE::YES && antwort != IDM_REPLACE::ALL)
                        continue;
                }
                // The same content is not written again: an update over unchanged
                // listings leaves its thousands of pictures alone.
                if (SchonDa(e->st, zielpfad)) {
                    ++gut;
                    Meldung(QStringLiteral(" unverändert: %1").arg(e->pfad));
                    continue;
                }
            } else if (opt.nfflag) {
                continue;
            }
        }
        switch (EintragVerarbeiten(*e, zielpfad)) {
        case Lesen::Ok:
            ++gut;
            if (!opt.ntflag) {
                struct timespec zeiten[2];
                zeiten[0].tv_sec = zeiten[1].tv_sec = e->st.mtime;
                zeiten[0].tv_nsec = zeiten[1].tv_nsec = 0;
                utimensat(AT_FDCWD, QFile::encodeName(zielpfad).constData(), zeiten, AT_SYMLINK_NOFOLLOW);
            }
            Meldung((opt.ntflag ? QStringLiteral("    geprüft: %1   OK") : QStringLiteral("   entpackt: %1")).arg(e->pfad));
            break;
        case Lesen::Passwort:
            ++passwortFalsch;
            Meldung(QStringLiteral("%1: falsches Passwort, übersprungen").arg(e->pfad), true);
            break;
        case Lesen::Daten:
            ++datenfehler;
            Meldung(QStringLiteral("%1: Daten fehlerhaft (CRC)").arg(e->pfad), true);
            break;
        case Lesen::Unterstuetzt:
            ++nichtUnterstuetzt;
            Meldung(QStringLiteral("%1: Verfahren nicht unterstützt").arg(e->pfad), true);
            break;
        case Lesen::Schreiben:
            ++schreibfehler;
            Meldung(Schreibmeldung(zielpfad, schreibgrund), true);
            break;
        }
    }
    if (schreibfehler)
        return UnzipErgebnis::Platte;
    if (datenfehler)
        return UnzipErgebnis::Fehler;
    if (nichtUnterstuetzt)
        return gut ? UnzipErgebnis::Warnung : UnzipErgebnis::NichtUnterstuetzt;
    if (passwortFalsch)
        return gut ? UnzipErgebnis::Warnung : UnzipErgebnis::FalschesPasswort;
    return UnzipErgebnis::Ok;
}

}

bool ZipEintragspfadSicher(const QString& pfad)
{
    const QString p = Schraegstriche(pfad);
    if (p.isEmpty() || p.startsWith(u'/') || (p.size() >= 2 && p[1] == u':'))
        return false;
    for (const QChar c : p)
        if (c.unicode() < 0x20)
            return false;
    for (const QString& schritt : p.split(u'/'))
        if (schritt == u"..")
            return false;
    return true;
}

int Wiz_SingleEntryUnzip(const QStringList& include, const QStringList& exclude,
                         const DCL& optionen, const USERFUNCTIONS& rueckrufe)
{
    Lauf lauf(optionen, rueckrufe);
    return lauf.Ausfuehren(include, exclude);
}

void UzpVersion2(UzpVer2& version)
{
    const QStringList teile = QString::fromLatin1(zip_libzip_version()).split(u'.');
    auto teil = [&](int i) { return i < teile.size() ? teile[i].toInt() : 0; };
    UzpVer2::Gruppe g;
    g.major = teil(0);
    g.minor = teil(1);
    g.patchlevel = teil(2);
    version.structlen = 64;
    version.flag = 0;
    version.betalevel = QString(10, u' ');
    version.date = QString(20, u' ');
    version.zlib_version = QString(10, u' ');
    version.unzip = version.zipinfo = version.os2dll = version.windll = g;
}

}
