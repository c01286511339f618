#include "tools/setupaid/ModulSetupaid.h"

#include "platform/core/Programmordner.h"
#include "shared/ModulGrundbefehle.h"
#include "shared/ModulProzessliste.h"
#include "shared/ModulRegistrierung.h"
#include "tools/launchgate/ModulLaunchgate.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace ModulSetupaid {

namespace {

std::function<void(const QString&, const QStringList&)>& Beender()
{
    static std::function<void(const QString&, const QStringList&)> f;
    return f;
}

// The package's removal runs the clean-up as root: there a name alone would reach every
// root program of that name, a build's or another installation's included.
QStringList NurAusOrdnern()
{
    if (qEnvironmentVariable(PaketentfernungVariable) != u"1")
        return {};
    QStringList ordner{Plattform::Programmordner()};
    const QString U = ModulLaunchgate::Benutzerordner();
    if (!U.isEmpty())
        ordner << U;
    return ordner;
}

void Beenden(const QString& programm)
{
    const QStringList ordner = NurAusOrdnern();
    if (Beender()) {
        Beender()(programm, ordner);
        return;
    }
    if (!ordner.isEmpty())
        ModulProzessliste::ProzessBeenden(programm, ordner);
    else if (ModulProzessliste::ProzessLaeuft(programm))
        ModulProzessliste::ProzessBeenden(programm);
}

// The plain files of a folder; the folder stays.
void DateienLoeschen(const QString& ordner)
{
    const QDir d(ordner);
    for (const QString& n : d.entryList(QDir::Files | QDir::Hidden | QDir::System))
        QFile::remove(d.filePath(n));
}

}

void BeenderSetzen(std::function<void(const QString&, const QStringList&)> f) { Beender() = std::move(f); }

Schalter SchalterLesen(const QString& Kommandozeile)
{
    const QString s = Kommandozeile.trimmed().toLower();
    if (s == u"/vistaregocx")
        return Schalter::Skript;
    if (s == u"/killweckora" || s == u"/killnudgebell")
        return Schalter::Aufraeumen;
    return Schalter::Keiner;
}

void Aufraeumen()
{
    Beenden(QStringLiteral("nudgebell"));
    Beenden(QStringLiteral("vaultkeeper"));
    const QString run = QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run");
    ModulRegistrierung::RegWertLoeschen(HKEY_LOCAL_MACHINE, run, QStringLiteral("Nudgebell"));
    ModulRegistrierung::RegWertLoeschen(HKEY_CURRENT_USER, run, QStringLiteral("Nudgebell"));
    DateienLoeschen(ModulGrundbefehle::BackslashAnhaengen(Plattform::Programmordner()) + QStringLiteral("Hyperlinks"));
    const QString basis = ModulLaunchgate::GetSonderOrdnerAnwendungsdaten();
    if (basis.isEmpty())
        return;
    const QString U = ModulLaunchgate::Benutzerordner();
    const QStringList ordner = {U + QStringLiteral("gifs"), U + QStringLiteral("Hyperlinks"), U + QStringLiteral("Temp/Download"),
                                U + QStringLiteral("Temp"), U};
    for (const QString& o : ordner)
        DateienLoeschen(o);
    // Folders that still hold something stay.
    QDir wurzel(basis);
    for (const QString& o : ordner)
        wurzel.rmdir(o);
    wurzel.rmdir(QStringLiteral("Velmora"));
}

void Main(const QStringList& Argumente)
{
    switch (SchalterLesen(Argumente.join(u' '))) {
    case Schalter::Skript: {
        // The installation's own script, run without a window and without waiting.
        const QString skript = ModulGrundbefehle::BackslashAnhaengen(Plattform::Programmordner()) +
                               QStringLiteral("vistaregocx.sh");
        if (QFileInfo(skript).isFile())
            ModulLaunchgate::Starten(QStringLiteral("/bin/sh"), {skript});
        QCoreApplication::processEvents();
        break;
    }
    case Schalter::Aufraeumen:
        Aufraeumen();
        break;
    case Schalter::Keiner:
        break;
    }
}

}
