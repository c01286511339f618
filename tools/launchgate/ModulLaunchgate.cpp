#include "tools/launchgate/ModulLaunchgate.h"

#include "platform/core/AtomareDatei.h"
#include "platform/core/Laufzeitfehler.h"
#include "platform/core/Programmordner.h"
#include "platform/ipc/Prozesse.h"
#include "shared/ModulDateiStarten.h"
#include "shared/ModulGrundbefehle.h"
#include "shared/ModulRunas.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QStandardPaths>
#include <memory>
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
    QString ordner = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (ordner.isEmpty())
        ordner = QDir::tempPath();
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

// A program file of the copy is replaced through a temporary file, so a half-copied
// program never runs.
void Kopieren(const QString& von, const QString& nach)
{
    const QString zwischen = nach + QStringLiteral(".neu");
    QFile::remove(zwischen);
    if (!QFile::copy(von, zwischen))
        throw Laufzeitfehler(75, Laufzeitfehler::StandardBeschreibung(75) + QStringLiteral("\r\n") + nach);
    QFile::remove(nach);
    if (!QFile::rename(zwischen, nach)) {
        QFile::remove(zwischen);
        throw Laufzeitfehler(75, Laufzeitfehler::StandardBeschreibung(75) + QStringLiteral("\r\n") + nach);
    }
}

void OrdnerKopieren(const QString& von, const QString& nach, const QString& auslassen = {})
{
    if (!QDir().mkpath(nach))
        throw Laufzeitfehler(75, Laufzeitfehler::StandardBeschreibung(75) + QStringLiteral("\r\n") + nach);
    for (const QFileInfo& d : QDir(von).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Name)) {
        if (d.fileName().endsWith(QLatin1String(".lock")) || d.fileName() == auslassen)
            continue;
        Kopieren(d.absoluteFilePath(), QDir(nach).filePath(d.fileName()));
    }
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

void BenutzerkopieAnlegen(const QString& Programmordner, const QString& Kopie)
{
    const QString F = ModulGrundbefehle::BackslashAnhaengen(Programmordner);
    const QString U = ModulGrundbefehle::BackslashAnhaengen(Kopie);
    // The copy is made once; an existing one is the user's and is started as it is. The
    // launcher that marks it goes last, so a copy cut short is made again next time.
    const QString launcher = QStringLiteral("launchgate");
    if (QFileInfo::exists(U + launcher))
        return;
    OrdnerKopieren(F, U, launcher);
    OrdnerKopieren(F + QStringLiteral("gifs"), U + QStringLiteral("gifs"));
    OrdnerKopieren(F + QStringLiteral("Hyperlinks"), U + QStringLiteral("Hyperlinks"));
    Kopieren(F + launcher, U + launcher);
}

void StarterSetzen(std::function<void(const QString&, const QStringList&)> f) { Starter() = std::move(f); }

void Starten(const QString& Programm, const QStringList& Argumente)
{
    if (Starter()) {
        Starter()(Programm, Argumente);
        return;
    }
    if (!QFileInfo(Programm).isFile())
        throw Laufzeitfehler(1, ModulDateiStarten::Fehlertext(2) + QStringLiteral("\r\n") + Programm);
    if (!QProcess::startDetached(Programm, Argumente, QFileInfo(Programm).absolutePath()))
        throw Laufzeitfehler(1, ModulDateiStarten::Fehlertext(11) + QStringLiteral("\r\n") + Programm);
}

void Main(const QStringList& Argumente)
{
    auto sperre = InstanzSperre();
    if (!sperre)
        return;
    const QString Kommandozeile = Argumente.join(u' ');
    const QString F = ModulGrundbefehle::BackslashAnhaengen(Plattform::Programmordner());
    if (!ModulGrundbefehle::DateiVorhanden(F + QStringLiteral("guidora")))
        throw Laufzeitfehler(1,
                             QStringLiteral("Der Start ist nicht möglich. Diese \"launchgate.exe\" befindet sich nicht im "
                                            "Programmverzeichnis des Quintaros sondern im Ordner:\r\n\r\n") +
                                 F,
                             QStringLiteral("Start"));
    if (ModulRunas::SchreibrechteTesten() && !OrdnerBeschreibbar(F)) {
        const QString U = Benutzerordner();
        if (U.isEmpty())
            throw Laufzeitfehler(1, QStringLiteral("Der Applikationsdaten-Ordner kann nicht ermittelt werden."));
        BenutzerkopieAnlegen(F, U);
        // The copy makes its own single-instance test: this one lets go first.
        sperre.reset();
        Starten(U + QStringLiteral("launchgate"), Argumente);
        return;
    }
    const Ziel ziel = ZielBestimmen(Kommandozeile);
    Starten(F + ziel.Programm, ziel.Schalter.isEmpty() ? QStringList() : ziel.Schalter.split(u' '));
}

}
