#include "tools/launchgate/ModulLaunchgate.h"

#include "platform/core/AtomareDatei.h"
#include "platform/core/Laufzeitfehler.h"
#include "platform/core/OhneBenutzer.h"
#include "platform/core/Programmordner.h"
#include "platform/core/Protokoll.h"
#include "platform/ipc/LokalerKanal.h"
#include "platform/ipc/Prozesse.h"
#include "shared/ModulBenutzerkopie.h"
#include "shared/ModulDateiStarten.h"
#include "shared/ModulGrundbefehle.h"
#include "shared/ModulRegistrierung.h"
#include "shared/ModulRunas.h"
#include "shared/ModulSystem.h"
#include "platform/core/Prompter.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace ModulLaunchgate {

namespace {

std::function<void(const QString&, const QStringList&)>& Starter()
{
    static std::function<void(const QString&, const QStringList&)> f;
    return f;
}

// The lock of the launcher that runs: it marks its progress there (the file's time) while
// it brings the copy to the installation's state, so a start waiting for it knows it is
// still at work.
QString& SperrpfadInArbeit()
{
    static QString pfad;
    return pfad;
}

void Lebenszeichen()
{
    static std::chrono::steady_clock::time_point zuletzt;
    const QString& pfad = SperrpfadInArbeit();
    const auto jetzt = std::chrono::steady_clock::now();
    if (pfad.isEmpty() || jetzt - zuletzt < std::chrono::seconds(1))
        return;
    zuletzt = jetzt;
    ::utimensat(AT_FDCWD, QFile::encodeName(pfad).constData(), nullptr, 0);
}

std::chrono::milliseconds& Stillstandsgrenze()
{
    static std::chrono::milliseconds grenze{0};
    return grenze;
}

// The copy holds the user's settings, database and appointments: it is its owner's alone.
constexpr mode_t kKopieRechte = S_IRWXU;

// Makes the copy's folder with its own rights from the start (the folders above it as any
// folder); 0 when it is there, else the system's reason.
int KopieordnerAnlegen(const QString& pfad)
{
    const QString ordner = QDir::cleanPath(pfad);
    errno = 0;
    if (!QDir().mkpath(QFileInfo(ordner).path()))
        return errno ? errno : EEXIST;
    if (::mkdir(QFile::encodeName(ordner).constData(), kKopieRechte) != 0 && errno != EEXIST)
        return errno;
    return QFileInfo(ordner).isDir() ? 0 : ENOTDIR;
}

void Melden(const QString& text);

// A copy that an earlier version made open to every account is closed at its next refresh.
// Where the rights cannot be set (a file system without them, another account's folder) it
// is said, and the start goes on.
void KopieSchliessen(const QString& kopie)
{
    const QString ordner = QDir::cleanPath(kopie);
    const QByteArray pfad = QFile::encodeName(ordner);
    struct stat st {};
    if (::stat(pfad.constData(), &st) != 0 || (st.st_mode & 07777) == kKopieRechte)
        return;
    if (::chmod(pfad.constData(), kKopieRechte) != 0)
        Melden(QStringLiteral("Der Ordner „%1“ kann nicht nur für Sie zugänglich gemacht werden: %2 Andere Konten dieses "
                              "Rechners können Ihre Einstellungen, Termine und TV-Daten darin womöglich lesen.")
                   .arg(ordner, Plattform::Dateifehlergrund(errno)));
}

// A line in the launcher's log and on standard error, for a start nobody may be watching.
// The log is that of the folder the programs run from: an account that cannot write the
// program folder runs them from its copy. The folder's rights decide here, not a test
// write, which would meet the working launcher's own test file.
void Melden(const QString& text)
{
    qWarning("%s", qPrintable(text));
    QString ordner = ModulGrundbefehle::BackslashAnhaengen(Plattform::Programmordner());
    if (Plattform::SchreibenVerweigert(ordner) ||
        ::access(QFile::encodeName(ordner).constData(), W_OK | X_OK) != 0) {
        ordner = Benutzerordner();
        if (ordner.isEmpty() || KopieordnerAnlegen(ordner) != 0)
            return;
    }
    Plattform::ZeileAnhaengen(ordner + QFileInfo(Plattform::Programmlog()).fileName(),
                              Plattform::Protokollzeile(text, true, false));
}

struct SperreLoesen {
    void operator()(QLockFile* datei) const
    {
        SperrpfadInArbeit().clear();
        delete datei;
    }
};
using Sperre = std::unique_ptr<QLockFile, SperreLoesen>;

// One launcher per user at a time: a second one waits until the first is done (it may be
// making the copy) and then goes on. It gives up, and says so, only when the first one shows
// no progress for a while. A lock file that cannot be made is not another launcher; it is said.
Sperre InstanzSperre()
{
    // The user's own socket folder: a folder of the shared temp folder could be made first by
    // another account, which would stop every start.
    QString grund;
    const QString ordner = Ipc::Kanalordner(&grund);
    if (ordner.isEmpty())
        throw Laufzeitfehler(1, grund + QStringLiteral(" Der Quintaro wird nicht gestartet."));
    const QString pfad = QDir(ordner).filePath(QStringLiteral("launchgate-%1.lock").arg(getuid()));
    Sperre sperre(new QLockFile(pfad));
    sperre->setStaleLockTime(0);
    const auto grenze = Stillstandsgrenze().count() > 0 ? Stillstandsgrenze() : std::chrono::milliseconds(60000);
    bool wartet = false;
    QDateTime stand;
    QElapsedTimer still;
    while (!sperre->tryLock(wartet ? 200 : 0)) {
        if (sperre->error() != QLockFile::LockFailedError)
            throw Laufzeitfehler(1, QStringLiteral("Die Sperrdatei \"%1\" kann nicht angelegt werden. Der Quintaro wird "
                                                   "nicht gestartet.")
                                        .arg(pfad));
        qint64 pid = 0;
        QString rechner, programm;
        sperre->getLockInfo(&pid, &rechner, &programm);
        const QString anderer = pid > 0 ? QStringLiteral("Ein anderer Start des Quintaros (Prozess %1)").arg(pid)
                                        : QStringLiteral("Ein anderer Start des Quintaros");
        // A new time of the lock file, or a new holder, is progress.
        if (const QDateTime jetzt = QFileInfo(pfad).lastModified(); !wartet || jetzt != stand) {
            stand = jetzt;
            still.start();
        }
        if (!wartet) {
            Melden(anderer + QStringLiteral(" ist noch nicht fertig. Dieser Start wartet darauf und läuft danach weiter."));
            wartet = true;
        } else if (still.elapsed() > grenze.count()) {
            throw Laufzeitfehler(1, anderer + QStringLiteral(" ist seit %1 Sekunden nicht weitergekommen. Dieser Start wird "
                                                             "nicht ausgeführt; bitte versuchen Sie es später noch einmal.")
                                                  .arg((grenze.count() + 999) / 1000),
                                 QStringLiteral("Start"));
        }
    }
    SperrpfadInArbeit() = pfad;
    return sperre;
}

// The program folder takes a new file: "vistatest" written and removed again.
bool OrdnerBeschreibbar(const QString& F)
{
    const QString pfad = F + QStringLiteral("vistatest.exe");
    if (Plattform::SchreibenVerweigert(pfad))
        return false;
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const bool geschrieben = f.write("Dies ist ein Test.\r\n") > 0;
    f.close();
    return f.remove() && geschrieben;
}

QString KopierFehler(const QString& pfad, const QString& grund)
{
    return Laufzeitfehler::StandardBeschreibung(75) + QStringLiteral("\r\n") + pfad + QStringLiteral("\r\n") + grund;
}

QString Grund(int nummer, const QFileDevice& datei) { return Plattform::Dateifehlergrund(nummer, datei.errorString()); }

QString Zwischen(const QString& nach) { return nach + QStringLiteral(".neu"); }

// A file of the copy is replaced through a temporary file beside it, so a half-copied
// program never runs; it takes the installation's time and rights, so an unchanged file
// is known by size and time. Empty when the new file waits beside its place, else why not.
QString Bereitstellen(const QString& von, const QString& nach)
{
    const QString zwischen = Zwischen(nach);
    QFile::remove(zwischen);
    if (Plattform::SchreibenVerweigert(nach))
        return Plattform::Dateifehlergrund(EACCES);
    if (const QFileInfo da(nach); da.isDir() && !da.isSymLink())
        return Plattform::Dateifehlergrund(EISDIR);
    QFile quelle(von);
    errno = 0;
    if (!quelle.open(QIODevice::ReadOnly))
        return QStringLiteral("%1 (%2)").arg(Grund(errno, quelle), von);
    QFile ziel(zwischen);
    errno = 0;
    if (!ziel.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        return Grund(errno, ziel);
    auto abbrechen = [&](const QString& grund) {
        ziel.close();
        QFile::remove(zwischen);
        return grund;
    };
    while (!quelle.atEnd()) {
        Lebenszeichen();
        errno = 0;
        const QByteArray block = quelle.read(1 << 20);
        if (block.isEmpty() && quelle.error() != QFileDevice::NoError)
            return abbrechen(QStringLiteral("%1 (%2)").arg(Grund(errno, quelle), von));
        if (block.isEmpty())
            break;
        errno = 0;
        if (ziel.write(block) != block.size())
            return abbrechen(Grund(errno, ziel));
    }
    ziel.setPermissions(quelle.permissions());
    ziel.setFileTime(QFileInfo(von).lastModified(), QFileDevice::FileModificationTime);
    ziel.close();
    return {};
}

// Puts the waiting file in its place; empty on success, else why not.
QString Einsetzen(const QString& nach)
{
    errno = 0;
    if (::rename(QFile::encodeName(Zwischen(nach)).constData(), QFile::encodeName(nach).constData()) == 0)
        return {};
    const QString grund = Plattform::Dateifehlergrund(errno);
    QFile::remove(Zwischen(nach));
    return grund;
}

bool InhaltGleich(const QString& a, const QString& b)
{
    QFile fa(a), fb(b);
    if (!fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly) || fa.size() != fb.size())
        return false;
    while (!fa.atEnd()) {
        Lebenszeichen();
        if (fa.read(1 << 16) != fb.read(1 << 16))
            return false;
    }
    return true;
}

// Name, size and time first; the content only where those differ. A file found equal by
// content takes the installation's time, so the next start need not read it again.
bool Gleich(const QFileInfo& quelle, const QString& kopie)
{
    const QFileInfo k(kopie);
    if (!k.isFile() || k.size() != quelle.size())
        return false;
    if (k.lastModified() == quelle.lastModified())
        return true;
    if (!InhaltGleich(quelle.absoluteFilePath(), kopie))
        return false;
    QFile f(kopie);
    if (f.open(QIODevice::ReadWrite))
        f.setFileTime(quelle.lastModified(), QFileDevice::FileModificationTime);
    return true;
}

// The file in the copy that lists the Hyperlinks files it got from the installation.
const QString kGeliefert = QStringLiteral(".hyperlinks-geliefert");

// The maker's files a user may set in the copy (velmora.cfg holds the listings server) are
// configuration files: when the installation's file changes in content, it replaces the
// copy's only while the user has not changed that one since the copy took it; a file the
// user changed stays, and the installation's new one goes beside it ("<name>.neu"). The
// record holds the hash of what the copy last took, by name.
const QStringList kAnpassbar = {QStringLiteral("velmora.cfg")};
const QString kAnpassbarGeliefert = QStringLiteral(".einstellungen-geliefert");
using Genommen = QMap<QString, QByteArray>;

// Lines "<hash>\t<name>". A record of sizes and times, as copies made before kept, says
// nothing about the content and counts as none.
Genommen GenommenLesen(const QString& U)
{
    Genommen liste;
    QFile f(U + kAnpassbarGeliefert);
    if (!f.open(QIODevice::ReadOnly))
        return liste;
    for (const QByteArray& zeile : f.readAll().split('\n')) {
        const QList<QByteArray> teile = zeile.split('\t');
        if (teile.size() == 2 && teile[0].size() == 64)
            liste.insert(QString::fromUtf8(teile[1]), teile[0]);
    }
    return liste;
}

// What planning found of the maker's files: the record read, and the hashes to keep for
// those the copy needs nothing of.
struct Anpassbare {
    Genommen alt;
    Genommen bleibt;
};

// What the programs write into their folder is the user's: the settings and the database
// with their side files, logs, the pages, the listings update's downloads, kept files and
// records, the files of the start-up checks and the launcher's own marks. Such a file is
// taken from the installation only while the copy lacks it; everything else there (the
// programs, pictures, sounds, fonts.conf, velmora.cfg) follows the installation.
bool EigeneDatei(const QString& name)
{
    const QString n = name.toLower();
    static const QStringList namen = {
        QStringLiteral("guidora.cfg"),   QStringLiteral("finder.txt"),     QStringLiteral("temp.vcs"),
        QStringLiteral("standard.ini"),  QStringLiteral("datainfo.txt"),   QStringLiteral("dirinfo.lst"),
        QStringLiteral("sender.lst"),    QStringLiteral("update.inf"),     QStringLiteral("update.inf.sig"),
        QStringLiteral("update.inf.erledigt"),
        QStringLiteral("counter.tmp"),   QStringLiteral("download.tmp"),   QStringLiteral("vistatest.exe"),
        QStringLiteral("temp.dat.exe"),  kGeliefert,                      kAnpassbarGeliefert,
        QFileInfo(ModulBenutzerkopie::HerkunftDatei(QStringLiteral("/"))).fileName(),
    };
    static const QStringList anfaenge = {QStringLiteral("tvdaten."), QStringLiteral("guidora.cfg."),
                                         QStringLiteral("update_"), QStringLiteral("selfrenew_"), QStringLiteral("seite_")};
    static const QStringList enden = {QStringLiteral(".log"), QStringLiteral(".html"), QStringLiteral(".htm"),
                                      QStringLiteral(".alt"), QStringLiteral(".neu"), QStringLiteral(".$$$")};
    auto passt = [&](const QStringList& liste, bool (QString::*test)(const QString&, Qt::CaseSensitivity) const) {
        return std::any_of(liste.begin(), liste.end(), [&](const QString& t) { return (n.*test)(t, Qt::CaseSensitive); });
    };
    // The help page is the installation's, though it ends in ".html" as the written pages do.
    if (n == u"guidorahelp.html")
        return false;
    return namen.contains(n) || passt(anfaenge, &QString::startsWith) || passt(enden, &QString::endsWith);
}

enum class Art { Erstkopie, Abgleich, Geliefert };

// One file the copy takes from the installation.
struct Auftrag {
    QString von, nach;
    QString name;           // as the user reads it, relative to the copy
    bool programm = false;  // replaced only together with every other program file
    bool ersetzt = false;   // the copy had the file before
    bool oben = false;      // a plain file of the copy itself, not of gifs/ or Hyperlinks/
    bool bereit = false;
    bool daneben = false;   // waits beside the user's own file as "<name>.neu", and stays there
    QByteArray pruefsumme;  // of what was put in place or beside, for the maker's files
    QString fehler;
};

// Size and time of the Hyperlinks files as the copy got them; a file that differs since
// was written by the user's programs.
using Lieferliste = QMap<QString, QPair<qint64, qint64>>;

Lieferliste LieferlisteLesen(const QString& U, const QString& name = kGeliefert)
{
    Lieferliste liste;
    QFile f(U + name);
    if (!f.open(QIODevice::ReadOnly))
        return liste;
    for (const QByteArray& zeile : f.readAll().split('\n')) {
        const QList<QByteArray> teile = zeile.split('\t');
        if (teile.size() == 3)
            liste.insert(QString::fromUtf8(teile[2]), {teile[0].toLongLong(), teile[1].toLongLong()});
    }
    return liste;
}

QPair<qint64, qint64> Stand(const QString& pfad)
{
    const QFileInfo i(pfad);
    return {i.size(), i.lastModified().toMSecsSinceEpoch()};
}

// The files of a folder of the installation that the copy lacks or that the installation
// changed, but none of the user's own; in Hyperlinks/ of a copy made before, only what
// the copy got from the installation and the user's programs have not written since.
// unsere receives the names there that are not the user's.
void OrdnerPlanen(const QString& von, const QString& nach, const QString& teil, Art art, std::vector<Auftrag>& auftraege,
                  const Lieferliste& geliefert = {}, QStringList* unsere = nullptr, Anpassbare* anpassbar = nullptr)
{
    errno = 0;
    if (!QDir().mkpath(nach))
        throw Laufzeitfehler(75, KopierFehler(nach, Plattform::Dateifehlergrund(errno ? errno : EEXIST)));
    for (const QFileInfo& d : QDir(von).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Name)) {
        const QString name = d.fileName();
        if (name.endsWith(QLatin1String(".lock")) || (teil.isEmpty() && name == u"launchgate"))
            continue;
        const QString ziel = QDir(nach).filePath(name);
        const bool da = QFileInfo::exists(ziel) || QFileInfo(ziel).isSymLink();
        if (da && art == Art::Geliefert && (!geliefert.contains(name) || geliefert.value(name) != Stand(ziel)))
            continue;
        if (unsere)
            *unsere << name;
        Lebenszeichen();
        bool daneben = false;
        // An empty file holds nothing of the user's: nudgebell makes one where velmora.cfg is
        // missing, as it was in every copy of an installation that brought none.
        const bool leer = da && QFileInfo(ziel).isFile() && QFileInfo(ziel).size() == 0;
        if (da && !leer && art == Art::Abgleich && anpassbar && kAnpassbar.contains(name)) {
            const QByteArray installiert = Plattform::DateiPruefsumme(d.absoluteFilePath());
            const auto genommen = anpassbar->alt.constFind(name);
            const auto behalten = [&] {
                if (!installiert.isEmpty())
                    anpassbar->bleibt.insert(name, installiert);
            };
            if (genommen == anpassbar->alt.cend()) {
                // The copy never took this file from the installation (the package brings it
                // for the first time, or the copy was made before records were kept): the
                // copy's file is the user's. It stays; the installation's goes beside it
                // unless the two are the same.
                if (Gleich(d, ziel)) {
                    behalten();
                    continue;
                }
                daneben = true;
            } else {
                if (installiert == *genommen || Gleich(d, ziel)) {
                    behalten();
                    continue;
                }
                daneben = Plattform::DateiPruefsumme(ziel) != *genommen;
            }
        }
        if (da && ((art == Art::Abgleich && EigeneDatei(name)) || Gleich(d, ziel)))
            continue;
        Auftrag a;
        a.daneben = daneben;
        a.von = d.absoluteFilePath();
        a.nach = ziel;
        a.name = teil + name;
        a.programm = d.isExecutable();
        a.ersetzt = da;
        a.oben = teil.isEmpty();
        auftraege.push_back(a);
    }
}

// A record of the copy, written only when it changed.
void AufzeichnungSchreiben(const QString& U, const QString& datei, const QByteArray& text, QStringList& fehler)
{
    QFile alt(U + datei);
    if (alt.open(QIODevice::ReadOnly) && alt.readAll() == text)
        return;
    alt.close();
    QString grund;
    if (!Plattform::AtomarSchreiben(U + datei, text, &grund))
        fehler << QStringLiteral("%1: %2").arg(U + datei, grund);
}

// A record of sizes and times by name.
void ListeSchreiben(const QString& U, const QString& datei, const Lieferliste& liste, QStringList& fehler)
{
    QByteArray text;
    for (auto it = liste.cbegin(); it != liste.cend(); ++it)
        text += QByteArray::number(it->first) + '\t' + QByteArray::number(it->second) + '\t' + it.key().toUtf8() + '\n';
    AufzeichnungSchreiben(U, datei, text, fehler);
}

// Size and time of the Hyperlinks files the copy holds as the installation gave them.
void LieferlisteSchreiben(const QString& U, const QStringList& unsere, QStringList& fehler)
{
    Lieferliste liste;
    for (const QString& name : unsere) {
        const QString ziel = U + QStringLiteral("Hyperlinks/") + name;
        if (QFileInfo(ziel).isFile())
            liste.insert(name, Stand(ziel));
    }
    ListeSchreiben(U, kGeliefert, liste, fehler);
}

// What the copy took of each of the maker's files: put in now or beside the user's own,
// found unchanged or equal. A file that could not be put in keeps its old record, so the
// next start tries again.
void AnpassbareFesthalten(const QString& U, const Anpassbare& anpassbar, const std::vector<Auftrag>& auftraege,
                          QStringList& fehler)
{
    Genommen liste = anpassbar.bleibt;
    for (const Auftrag& a : auftraege) {
        if (!a.oben || !kAnpassbar.contains(a.name))
            continue;
        if (a.bereit && !a.pruefsumme.isEmpty())
            liste.insert(a.name, a.pruefsumme);
        else if (anpassbar.alt.contains(a.name))
            liste.insert(a.name, anpassbar.alt.value(a.name));
    }
    QByteArray text;
    for (auto it = liste.cbegin(); it != liste.cend(); ++it)
        text += it.value() + '\t' + it.key().toUtf8() + '\n';
    AufzeichnungSchreiben(U, kAnpassbarGeliefert, text, fehler);
}

// The programs of this user that run from the copy, by file name.
QStringList LaufendeAusKopie(const QString& U)
{
    QStringList namen;
    for (const Plattform::ProzessInfo& p : Plattform::LaufendeProzesse()) {
        if (p.uid == getuid() && QFileInfo(p.pfad).absolutePath() + u'/' == U)
            namen << QFileInfo(p.pfad).fileName();
    }
    return namen;
}

}

Ziel ZielBestimmen(const QString& Kommandozeile)
{
    if (Kommandozeile == u"nudgebell")
        return {QStringLiteral("nudgebell"), QStringLiteral("/m")};
    if (Kommandozeile == u"nudgebell pcstart")
        return {QStringLiteral("nudgebell"), QStringLiteral("/m /pcstart")};
    if (Kommandozeile == u"baseforge")
        return {QStringLiteral("baseforge"), {}};
    return {QStringLiteral("guidora"), {}};
}

QString GetSonderOrdnerAnwendungsdaten()
{
    QString ordner = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    while (ordner.endsWith(u'/') && ordner.size() > 1)
        ordner.chop(1);
    return ordner;
}

QString Benutzerordner()
{
    const QString basis = GetSonderOrdnerAnwendungsdaten();
    if (basis.isEmpty())
        return {};
    return ModulGrundbefehle::BackslashAnhaengen(basis) + QStringLiteral("Velmora/Velmora Quintaro/");
}

QStringList BenutzerkopieAbgleichen(const QString& Programmordner, const QString& Kopie, QStringList* Fehler,
                                    QStringList* Daneben)
{
    const QString F = ModulGrundbefehle::BackslashAnhaengen(Programmordner);
    const QString U = ModulGrundbefehle::BackslashAnhaengen(Kopie);
    // The launcher that marks a whole copy goes last, so a copy cut short is made again.
    const QString launcher = QStringLiteral("launchgate");
    const bool neu = !QFileInfo::exists(U + launcher);
    QStringList fehler;
    if (const int grund = KopieordnerAnlegen(U); grund != 0)
        throw Laufzeitfehler(75, KopierFehler(U, Plattform::Dateifehlergrund(grund)));
    KopieSchliessen(U);
    if (QString grund; !ModulBenutzerkopie::HerkunftSchreiben(U, F, &grund)) {
        if (neu)
            throw Laufzeitfehler(75, KopierFehler(ModulBenutzerkopie::HerkunftDatei(U), grund));
        fehler << QStringLiteral("%1: %2").arg(ModulBenutzerkopie::HerkunftDatei(U), grund);
    }
    std::vector<Auftrag> auftraege;
    Anpassbare anpassbar{GenommenLesen(U), {}};
    OrdnerPlanen(F, U, {}, Art::Abgleich, auftraege, {}, nullptr, &anpassbar);
    OrdnerPlanen(F + QStringLiteral("gifs"), U + QStringLiteral("gifs"), QStringLiteral("gifs/"), Art::Abgleich, auftraege);
    const QString hyperlinks = QStringLiteral("Hyperlinks/");
    QStringList unsere;
    OrdnerPlanen(F + hyperlinks, U + hyperlinks, hyperlinks, neu ? Art::Erstkopie : Art::Geliefert, auftraege,
                 LieferlisteLesen(U), &unsere);
    if (neu || !Gleich(QFileInfo(F + launcher), U + launcher)) {
        Auftrag a;
        a.von = F + launcher;
        a.nach = U + launcher;
        a.name = launcher;
        a.programm = a.oben = true;
        a.ersetzt = !neu;
        auftraege.push_back(a);
    }

    // Every file first waits beside its place; the programs then go in only all together,
    // so that the copy never runs programs of two versions side by side.
    bool programmeBereit = true;
    for (Auftrag& a : auftraege) {
        Lebenszeichen();
        a.fehler = Bereitstellen(a.von, a.nach);
        a.bereit = a.fehler.isEmpty();
        if (a.bereit && a.oben && kAnpassbar.contains(a.name))
            a.pruefsumme = Plattform::DateiPruefsumme(Zwischen(a.nach));
        if (!a.bereit) {
            fehler << QStringLiteral("%1: %2").arg(a.nach, a.fehler);
            programmeBereit &= !a.programm;
        }
    }
    bool ganz = programmeBereit && std::all_of(auftraege.begin(), auftraege.end(), [](const Auftrag& a) { return a.bereit; });
    QStringList ersetzt;
    QStringList daneben;
    QStringList halb;
    std::stable_partition(auftraege.begin(), auftraege.end(), [](const Auftrag& a) { return !a.programm; });
    for (Auftrag& a : auftraege) {
        if (!a.bereit)
            continue;
        if (neu ? !ganz : a.programm && !programmeBereit) {
            QFile::remove(Zwischen(a.nach));
            a.bereit = false;
            continue;
        }
        if (a.daneben) {
            daneben << a.name;
            continue;
        }
        if (const QString grund = Einsetzen(a.nach); !grund.isEmpty()) {
            (a.programm ? halb : fehler) << QStringLiteral("%1: %2").arg(a.nach, grund);
            a.bereit = false;
            ganz = false;
        } else if (a.ersetzt && a.oben) {
            ersetzt << a.name;
        }
    }
    // A new copy without its launcher is made again at the next start.
    if (neu && !ganz)
        throw Laufzeitfehler(75, QStringLiteral("Die Kopie des Quintaros in %1 kann nicht angelegt werden:\r\n%2")
                                     .arg(U, (fehler + halb).join(QStringLiteral("\r\n"))));
    // A program that was put in while another one could not be: the copy holds both versions.
    if (!halb.isEmpty())
        throw Laufzeitfehler(75, QStringLiteral("Quintaro in %1 konnte nur zum Teil auf die installierte Version gebracht "
                                                "werden und wird nicht gestartet:\r\n%2")
                                     .arg(U, (fehler + halb).join(QStringLiteral("\r\n"))));
    LieferlisteSchreiben(U, unsere, fehler);
    AnpassbareFesthalten(U, anpassbar, auftraege, fehler);
    if (!programmeBereit)
        fehler << QStringLiteral("Die Programme bleiben in der bisherigen Version, bis jede Programmdatei ersetzt werden "
                                 "kann.");
    if (!fehler.isEmpty() && !Fehler)
        throw Laufzeitfehler(75, QStringLiteral("Quintaro in %1 konnte nicht ganz auf die installierte Version gebracht "
                                                "werden:\r\n%2")
                                     .arg(U, fehler.join(QStringLiteral("\r\n"))));
    if (Fehler)
        *Fehler = fehler;
    if (Daneben)
        *Daneben = daneben;
    return ersetzt;
}

void StarterSetzen(std::function<void(const QString&, const QStringList&)> f) { Starter() = std::move(f); }

void WartegrenzeSetzen(int Millisekunden) { Stillstandsgrenze() = std::chrono::milliseconds(Millisekunden); }

namespace {
// A test's starter takes the start (true); otherwise the program file must be there.
bool VomStarterGestartet(const QString& Programm, const QStringList& Argumente)
{
    if (Starter()) {
        Starter()(Programm, Argumente);
        return true;
    }
    if (!QFileInfo(Programm).isFile())
        throw Laufzeitfehler(1, ModulDateiStarten::Fehlertext(2) + QStringLiteral("\r\n") + Programm);
    return false;
}
}

void Starten(const QString& Programm, const QStringList& Argumente)
{
    if (VomStarterGestartet(Programm, Argumente))
        return;
    if (!QProcess::startDetached(Programm, Argumente, QFileInfo(Programm).absolutePath()))
        throw Laufzeitfehler(1, ModulDateiStarten::Fehlertext(11) + QStringLiteral("\r\n") + Programm);
}

void Ersetzen(const QString& Programm, const QStringList& Argumente)
{
    if (VomStarterGestartet(Programm, Argumente))
        return;
    std::vector<QByteArray> teile{QFile::encodeName(QFileInfo(Programm).fileName())};
    for (const QString& a : Argumente)
        teile.push_back(a.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& t : teile)
        argv.push_back(t.data());
    argv.push_back(nullptr);
    ::execv(QFile::encodeName(Programm).constData(), argv.data());
    throw Laufzeitfehler(1, ModulDateiStarten::Fehlertext(11) + QStringLiteral("\r\n") + Programm);
}

bool AufrufnameDurchgereicht(const QString& Aufrufname)
{
    return Aufrufname == u"guidora" || Aufrufname == u"nudgebell" || Aufrufname == u"listfetch";
}

void Main(const QStringList& Argumente, const QString& Aufrufname)
{
    // A terminal's question to a program (its help, its version, a switch it does not know)
    // is the installation's program's to answer at once: no copy to bring up to date, no
    // other start to wait for, no box.
    if (AufrufnameDurchgereicht(Aufrufname) && ModulSystem::TerminalfrageFinden(Argumente) != ModulSystem::Terminalfrage::Keine) {
        Ersetzen(ModulGrundbefehle::BackslashAnhaengen(Plattform::Programmordner()) + Aufrufname, Argumente);
        return;
    }
    auto sperre = InstanzSperre();
    const QString Kommandozeile = Argumente.join(u' ');
    QString F = ModulGrundbefehle::BackslashAnhaengen(Plattform::Programmordner());
    if (!ModulGrundbefehle::DateiVorhanden(F + QStringLiteral("guidora")))
        throw Laufzeitfehler(1,
                             QStringLiteral("Der Start ist nicht möglich. Diese \"launchgate.exe\" befindet sich nicht im "
                                            "Programmverzeichnis des Quintaros sondern im Ordner:\r\n\r\n") +
                                 F,
                             QStringLiteral("Start"));
    // A copy whose installation was removed starts nothing, and nothing at log-on either.
    const QString installation = ModulBenutzerkopie::Installationsordner(F);
    if (!installation.isEmpty() && !QFileInfo(installation + QStringLiteral("/launchgate")).isFile()) {
        ModulRegistrierung::RegWertLoeschen(HKEY_CURRENT_USER, QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Run"),
                                            QStringLiteral("Nudgebell"));
        throw Laufzeitfehler(1, QStringLiteral("Quintaro ist nicht mehr installiert: %1 fehlt. Diese Kopie in %2 startet nichts "
                                               "mehr, auch nicht bei der Anmeldung.")
                                    .arg(installation, F),
                             QStringLiteral("Start"));
    }
    const bool durchreichen = AufrufnameDurchgereicht(Aufrufname);
    if (ModulRunas::SchreibrechteTesten() && !OrdnerBeschreibbar(F)) {
        const QString U = Benutzerordner();
        if (U.isEmpty())
            throw Laufzeitfehler(1, QStringLiteral("Der Applikationsdaten-Ordner kann nicht ermittelt werden."));
        const QStringList laufend = LaufendeAusKopie(U);
        QStringList alt;
        QStringList fehler;
        QStringList daneben;
        for (const QString& name : BenutzerkopieAbgleichen(F, U, &fehler, &daneben)) {
            if (laufend.contains(name))
                alt << name;
        }
        // The copy is done: a start waiting for it goes on while the boxes below are read.
        sperre.reset();
        // Their lines in a run without a user go to the copy: the installation takes none.
        const QString log = Plattform::Programmlog();
        Plattform::ProgrammlogSetzen(U + QFileInfo(log).fileName());
        // What could not be refreshed stays as it was and is said; the copy starts.
        if (!fehler.isEmpty())
            Plattform::MsgBox(QStringLiteral("Quintaro konnte in %1 nicht ganz auf die installierte Version gebracht "
                                             "werden:\r\n%2")
                                  .arg(U, fehler.join(QStringLiteral("\r\n"))),
                              Box::Exclamation | Box::OKOnly);
        if (!alt.isEmpty())
            Plattform::MsgBox(QStringLiteral("Quintaro wurde in %1 auf die installierte Version gebracht. Noch laufende "
                                             "Programme verwenden sie erst nach ihrem nächsten Start: %2")
                                  .arg(U, alt.join(QStringLiteral(", "))),
                              Box::Information | Box::OKOnly);
        for (const QString& name : daneben)
            Plattform::MsgBox(QStringLiteral("Sie haben die Datei „%1“ in %2 geändert; Ihre Fassung bleibt, wie sie ist. Die "
                                             "neue Fassung der Installation liegt daneben als „%1.neu“. Übernehmen Sie "
                                             "daraus, was Sie brauchen.")
                                  .arg(name, U),
                              Box::Information | Box::OKOnly);
        Plattform::ProgrammlogSetzen(log);
        // The copy is its own program folder: an override naming the installation would
        // send its launcher back here for ever.
        qunsetenv("QUINTARO_PROGRAMMORDNER");
        if (!durchreichen) {
            // The copy makes its own single-instance test: this one lets go first.
            Starten(U + QStringLiteral("launchgate"), Argumente);
            return;
        }
        F = U;
    }
    if (durchreichen) {
        // Called by a program's name (its link on the PATH): that program with the
        // caller's arguments, in this process, so a terminal sees its output and end.
        sperre.reset();
        Ersetzen(F + Aufrufname, Argumente);
        return;
    }
    const Ziel ziel = ZielBestimmen(Kommandozeile);
    Starten(F + ziel.Programm, ziel.Schalter.isEmpty() ? QStringList() : ziel.Schalter.split(u' '));
}

}
