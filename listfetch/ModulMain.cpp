#include "listfetch/ModulMain.h"

#include "listfetch/FormFehler.h"
#include "listfetch/ModulBrowserkennung.h"
#include "listfetch/ModulFehler.h"
#include "listfetch/ModulMasterTVDownload.h"
#include "listfetch/ModulZustand.h"
#include "platform/core/Datum.h"
#include "platform/core/DeutschesFormat.h"
#include "platform/core/Laufzeitfehler.h"
#include "platform/core/OhneBenutzer.h"
#include "platform/core/Programmordner.h"
#include "platform/core/Prompter.h"
#include "platform/core/Uhr.h"
#include "shared/FormStatus.h"
#include "shared/ModulArchivschluessel.h"
#include "shared/ModulInfDatei.h"
#include "shared/ModulRegistrierung.h"
#include "shared/ModulStatus.h"
#include "shared/ModulSteuertext.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <memory>

namespace ModulMain {

using ModulZustand::ServiceLog;
using ModulZustand::Zustand;

namespace {

std::function<void(bool)>& Updatelauf()
{
    static std::function<void(bool)> lauf;
    return lauf;
}

std::unique_ptr<QLockFile>& Sperre()
{
    static std::unique_ptr<QLockFile> sperre;
    return sperre;
}

bool Enthaelt(const QString& zeile, const char* schalter) { return zeile.contains(QLatin1String(schalter), Qt::CaseInsensitive); }

// The running copy's status window, where a window system and xdotool are there.
void StatusfensterNachVorne()
{
    const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    if (!xdotool.isEmpty() && qEnvironmentVariableIsSet("DISPLAY"))
        QProcess::startDetached(xdotool, {QStringLiteral("search"), QStringLiteral("--name"), QStringLiteral("^Download Status$"),
                                          QStringLiteral("windowactivate")});
}

// The archive password from its encrypted file. A password an older set-up left in the
// registry store in the clear is moved into that file and removed from the store.
void ArchivkennwortLaden()
{
    if (const auto kennwort = ModulArchivschluessel::KennwortLesen()) {
        ModulMasterTVDownload::ArchivpasswortSetzen(*kennwort);
        return;
    }
    const QString schluessel = QStringLiteral("Software\\Ornavel\\Quintaro");
    Variant kennwort;
    if (!ModulRegistrierung::RegWertLesen(HKEY_LOCAL_MACHINE, schluessel, QStringLiteral("Archivkennwort"), kennwort) ||
        !kennwort.IstText())
        return;
    ModulMasterTVDownload::ArchivpasswortSetzen(kennwort.ToString());
    if (ModulArchivschluessel::KennwortSpeichern(kennwort.ToString()))
        ModulRegistrierung::RegWertLoeschen(HKEY_LOCAL_MACHINE, schluessel, QStringLiteral("Archivkennwort"));
}

}

void UpdatelaufSetzen(std::function<void(bool)> lauf) { Updatelauf() = std::move(lauf); }

bool EinzigeInstanzSichern()
{
    if (Sperre() && Sperre()->isLocked())
        return true;
    auto sperre = std::make_unique<QLockFile>(QDir(Plattform::Programmordner()).filePath(QStringLiteral(".listfetch.lock")));
    sperre->setStaleLockTime(0);  // a lock whose process has gone is stale at once
    if (!sperre->tryLock(0))
        return false;
    Sperre() = std::move(sperre);
    return true;
}

void EinzigeInstanzFreigeben() { Sperre().reset(); }

bool SteuertextAnGuidoraSenden(const QString& Steuertext) { return ModulSteuertext::SteuertextAnGuidoraSenden(Steuertext); }

void KommandozeileAuswerten(const QString& Kommandozeile)
{
    Zustand.Servicemodus = Enthaelt(Kommandozeile, "/service");
    bool versteckt = false;
    if (Enthaelt(Kommandozeile, "/normal") || Kommandozeile.isEmpty())
        versteckt = false;
    if (Enthaelt(Kommandozeile, "/hidden"))
        versteckt = true;
    Zustand.Versteckt = versteckt;
    Plattform::VersteckterLaufSetzen(versteckt);
    Plattform::ProgrammlogSetzen(ModulZustand::Logdatei);
    ModulStatus::StatusfensterVerstecken = versteckt;
    ModulFehler::FehlerfensterVerstecken = versteckt;
    Zustand.FehlerfensterVerstecken = versteckt;
    if (Enthaelt(Kommandozeile, "/liveupdate"))
        Zustand.LiveUpdate = true;
    if (Enthaelt(Kommandozeile, "/noinstallcount"))
        Zustand.KeinInstallCount = true;
    Plattform::ServiceModusSetzen(Zustand.Servicemodus);
}

int Main(const QString& Kommandozeile)
{
    ModulStatus::StatusCodeSetzen(QStringLiteral("0"));

    Zustand.Kommandozeile = Kommandozeile;
    Zustand.EinstellungenAktualisiert = false;
    Zustand.FehlgeschlageneSender = 0;
    Zustand.EinstellungsUpdateFehlgeschlagen = false;
    Zustand.LaufFehlgeschlagen = false;
    Zustand.AbbrechenBeendetProgramm = true;
    // The status window's cancel only raises the flag; the run ends the program at its next check.
    ModulStatus::AbbrechenBeendetProgramm = false;
    ModulStatus::Abbrechen = false;
    Zustand.LetztesFreshKick = ModulZustand::Nie();
    Zustand.LetztesEinstellungsUpdate = ModulZustand::Nie();
    Zustand.ProgrammOrdner = Plattform::Programmordner() + u'/';
    QDir::setCurrent(Plattform::Programmordner());

    Zustand.EinwahlArt = 0;
    Zustand.EinwahlDFUEVerbindung.clear();
    Zustand.KeinInstallCount = false;
    Zustand.LiveUpdate = false;
    KommandozeileAuswerten(Kommandozeile);

    if (Zustand.Servicemodus) {
        ServiceLog(QStringLiteral("FreshKick im Servicemodus gestartet."));
        ServiceLog(QStringLiteral("Aktuelle Systemzeit: ") + Plattform::AllgemeinesDatum(Plattform::Jetzt()));
        ServiceLog(QStringLiteral("Aktuelle Version: ") + ModulZustand::Versionsnummer + QStringLiteral(" (") +
                   QStringLiteral(QUINTARO_VERSION) + u')');
        ServiceLog(QStringLiteral("Aktueller Pfad: ") + Plattform::Programmordner());
    }

    if (!EinzigeInstanzSichern()) {
        ServiceLog(QStringLiteral("FreshKick wieder beendet, da schon ein FreshKick im Speicher ist."));
        ModulStatus::StatusCodeSetzen(QStringLiteral("-99"));
        if (!Zustand.Versteckt)
            StatusfensterNachVorne();
        return 0;
    }

    // The service copies of downloaded pages are for a service run only.
    if (!Zustand.Servicemodus)
        for (const QString& n : QDir(Plattform::Programmordner()).entryList({QStringLiteral("seite_*.txt")}, QDir::Files))
            QFile::remove(QDir(Plattform::Programmordner()).filePath(n));

    ServiceLog(QStringLiteral("Einstellungen werden gelesen.."));
    ModulZustand::EinstellungenLesen();

    if (Zustand.DBDatei.isEmpty()) {
        ModulZustand::Log(QStringLiteral("Keine Quintaroeinstellungen in Registrierung vorhanden."));
        Plattform::MsgBox(QStringLiteral("Keine Einstellungensdaten des Quintaros in der Registrierung gefunden.\r\n"
                                         "Starten Sie zuerst den Quintaro."),
                          Box::Critical | Box::OKOnly, QStringLiteral("Fehler"));
    } else {
        try {
            ModulInfDatei::InfDateiAuslesen(ModulZustand::ImProgrammordner(Zustand.KonfigDateiname));
        } catch (const Laufzeitfehler&) {
            // the reader has reported it; the lines before the fault count
        }
        Zustand.Browserkennung = ModulInfDatei::Konfiguration.guidorabrowserkennung;
        if (Zustand.Browserkennung.trimmed().toLower() == u"[automatisch]")
            Zustand.Browserkennung = ModulBrowserkennung::GetBrowserkennung();
        ArchivkennwortLaden();
        if (Enthaelt(Kommandozeile, "/onlyuseWinConnection"))
            Zustand.EinwahlArt = 0;

        ServiceLog(QStringLiteral("MasterTVDownload wird gestartet mit ") +
                   (Zustand.Versteckt ? QStringLiteral("Wahr") : QStringLiteral("Falsch")));
        bool zeigen = !Zustand.Versteckt;
        if (Updatelauf())
            Updatelauf()(zeigen);
        else
            ModulMasterTVDownload::MasterTVDownload(zeigen);

        ServiceLog(QStringLiteral("Call EinstellungenSpeichern"));
        try {
            ModulZustand::EinstellungenSpeichern();
        } catch (const Laufzeitfehler& f) {
            ModulZustand::Log(QStringLiteral("Einstellungen nicht gespeichert: ") + f.Beschreibung);
        }

        // Nobody can press OK on a platform without a display: the run ends as a hidden one.
        if (ModulFehler::FehlerfensterSichtbar() && !Plattform::OhneBildschirm()) {
            FormStatus::Instanz().hide();
            while (ModulFehler::FehlerfensterSichtbar()) {
                QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
                QThread::msleep(10);
            }
        }
        ModulStatus::StatusCodeSetzen(QStringLiteral("-99"));
        SteuertextAnGuidoraSenden(QStringLiteral("FreshKickEnde"));
        ModulSteuertext::SteuertextAnNudgebellSenden(QStringLiteral("RefreshTVDaten"));
    }

    ServiceLog(QStringLiteral("End"));
    if (FormFehler::Vorhanden())
        FormFehler::Instanz().hide();
    FormStatus::Instanz().hide();
    QApplication::closeAllWindows();
    EinzigeInstanzFreigeben();
    // Schedulers and scripts see a run with failures as failed.
    return Zustand.FehlgeschlageneSender > 0 || Zustand.EinstellungsUpdateFehlgeschlagen || Zustand.LaufFehlgeschlagen
               ? 1
               : 0;
}

}
