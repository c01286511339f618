#include "tools/launchgate/ModulLaunchgate.h"

#include "platform/core/AtomareDatei.h"
#include "platform/core/Laufzeitfehler.h"
#include "platform/core/Programmordner.h"
#include "platform/ipc/LokalerKanal.h"
#include "platform/ipc/Prozesse.h"
#include "shared/ModulBenutzerkopie.h"
#include "shared/ModulDateiStarten.h"
#include "shared/ModulGrundbefehle.h"
#include "shared/ModulRegistrierung.h"
#include "shared/ModulRunas.h"
#include "platform/core/Prompter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QStandardPaths>
#include <algorithm>
#include <memory>
#include <vector>
#include <unistd.h>

namespace ModulLaunchgate {

namespace {

std::function<void(const QString&, const QStringList&)>& Starter()
{
    static std::function<void(const QString&, const QStringList&)> f;
    return f;
}

// One launcher per user at a time: empty while another one runs. A lock file that cannot be
// made is not another launcher; it is said.
std::unique_ptr<QLockFile> InstanzSperre()
{
    // The user's own socket folder: a folder of the shared temp folder could be made first by
    // another account, which would stop every start.
    QString grund;
    const QString ordner = Ipc::Kanalordner(&grund);
    if (ordner.isEmpty())
        throw Laufzeitfehler(1, grund + QStringLiteral(" Der Quintaro wird nicht gestartet."));
    const QString pfad = QDir(ordner).filePath(QStringLiteral("launchgate-%1.lock").arg(getuid()));
    auto sperre = std::make_unique<QLockFile>(pfad);
    sperre->setStaleLockTime(0);
    if (!sperre->tryLock(0)) {
        if (sperre->error() != QLockFile::LockFailedError)
            throw Laufzeitfehler(1, QStringLiteral("Die Sperrdatei \"%1\" kann nicht angelegt werden. Der Quintaro wird "
                                                   "nicht gestartet.")
                                        .arg(pfad));
        return nullptr;
    }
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

QString KopierFehler(const QString& pfad)
{
    return Laufzeitfehler::StandardBeschreibung(75) + QStringLiteral("\r\n") + pfad;
}

// A file of the copy is replaced through a temporary file, so a half-copied program never
// runs; it takes the installation's time, so an unchanged file is known by size and time.
void Kopieren(const QString& von, const QString& nach)
{
    const QString zwischen = nach + QStringLiteral(".neu");
    QFile::remove(zwischen);
    if (!QFile::copy(von, zwischen))
        throw Laufzeitfehler(75, KopierFehler(nach));
    {
        QFile z(zwischen);
        if (z.open(QIODevice::ReadWrite))
            z.setFileTime(QFileInfo(von).lastModified(), QFileDevice::FileModificationTime);
    }
    if (!QFile::rename(zwischen, nach)) {
        QFile::remove(nach);
        if (!QFile::rename(zwischen, nach)) {
            QFile::remove(zwischen);
            throw Laufzeitfehler(75, KopierFehler(nach));
        }
    }
}

bool InhaltGleich(const QString& a, const QString& b)
{
    QFile fa(a), fb(b);
    if (!fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly) || fa.size() != fb.size())
        return false;
    while (!fa.atEnd()) {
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

// What the programs write into their folder is the user's: the database and its side
// files, the settings, logs and pages. A refresh never replaces it.
bool EigeneDatei(const QString& name)
{
    const QString n = name.toLower();
    static const QStringList endungen = {QStringLiteral(".cfg"), QStringLiteral(".log"), QStringLiteral(".lock"),
                                         QStringLiteral(".ldb"), QStringLiteral(".html"), QStringLiteral(".htm"),
                                         QStringLiteral(".neu")};
    return n.startsWith(QLatin1String("tvdaten.")) || n == u"vistatest.exe" ||
           n == QFileInfo(ModulBenutzerkopie::HerkunftDatei(QStringLiteral("/"))).fileName() ||
           std::any_of(endungen.begin(), endungen.end(), [&](const QString& e) { return n.endsWith(e); });
}

enum class Art { Erstkopie, Abgleich, NurFehlende };

// Copies the plain files of a folder. The first copy takes everything; a later one only
// what the installation changed, or (NurFehlende) what the copy lacks. Returns the names
// of the files it replaced.
QStringList OrdnerAbgleichen(const QString& von, const QString& nach, Art art, const QString& auslassen = {})
{
    if (!QDir().mkpath(nach))
        throw Laufzeitfehler(75, KopierFehler(nach));
    QStringList ersetzt;
    for (const QFileInfo& d : QDir(von).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Name)) {
        const QString name = d.fileName();
        if (name.endsWith(QLatin1String(".lock")) || name == auslassen)
            continue;
        const QString ziel = QDir(nach).filePath(name);
        const bool da = QFileInfo::exists(ziel);
        if (art != Art::Erstkopie && da && (art == Art::NurFehlende || EigeneDatei(name) || Gleich(d, ziel)))
            continue;
        Kopieren(d.absoluteFilePath(), ziel);
        if (da)
            ersetzt << name;
    }
    return ersetzt;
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

QStringList BenutzerkopieAbgleichen(const QString& Programmordner, const QString& Kopie)
{
    const QString F = ModulGrundbefehle::BackslashAnhaengen(Programmordner);
    const QString U = ModulGrundbefehle::BackslashAnhaengen(Kopie);
    // The launcher that marks a whole copy goes last, so a copy cut short is made again.
    const QString launcher = QStringLiteral("launchgate");
    const bool neu = !QFileInfo::exists(U + launcher);
    const Art art = neu ? Art::Erstkopie : Art::Abgleich;
    QStringList ersetzt = OrdnerAbgleichen(F, U, art, launcher);
    OrdnerAbgleichen(F + QStringLiteral("gifs"), U + QStringLiteral("gifs"), art);
    // The user's pages there are never replaced; new ones of the installation are added.
    OrdnerAbgleichen(F + QStringLiteral("Hyperlinks"), U + QStringLiteral("Hyperlinks"),
                     neu ? Art::Erstkopie : Art::NurFehlende);
    if (!ModulBenutzerkopie::HerkunftSchreiben(U, F))
        throw Laufzeitfehler(75, KopierFehler(ModulBenutzerkopie::HerkunftDatei(U)));
    if (neu || !Gleich(QFileInfo(F + launcher), U + launcher)) {
        Kopieren(F + launcher, U + launcher);
        if (!neu)
            ersetzt << launcher;
    }
    return ersetzt;
}

void StarterSetzen(std::function<void(const QString&, const QStringList&)> f) { Starter() = std::move(f); }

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
    auto sperre = InstanzSperre();
    if (!sperre)
        return;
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
        for (const QString& name : BenutzerkopieAbgleichen(F, U)) {
            if (laufend.contains(name))
                alt << name;
        }
        if (!alt.isEmpty())
            Plattform::MsgBox(QStringLiteral("Quintaro wurde in %1 auf die installierte Version gebracht. Noch laufende "
                                             "Programme verwenden sie erst nach ihrem nächsten Start: %2")
                                  .arg(U, alt.join(QStringLiteral(", "))),
                              Box::Information | Box::OKOnly, QStringLiteral("launchgate"));
        // The copy is its own program folder: an override naming the installation would
        // send its launcher back here for ever.
        qunsetenv("QUINTARO_PROGRAMMORDNER");
        sperre.reset();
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
