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
    QString grund;
    if (const auto kennwort = ModulArchivschluessel::KennwortLesen({}, &grund)) {
        ModulMasterTVDownload::ArchivpasswortSetzen(*kennwort);
        return;
    }
    ModulMasterTVDownload::ArchivpasswortSetzen({}, grund);
    const QString schluessel = QStringLiteral("Software\\Ornavel\\Quintaro");
    Variant kennwort;
    if (!ModulRegistrierung::RegWertLesen(HKEY_LOCAL_MACHINE, schluessel, QStringLiteral("Archivkennwort"), kennwort) ||
        !kennwort.IstText())
        return;
    ModulMasterTVDownload::ArchivpasswortSetzen(kennwort.ToString());
    if (ModulArchivschluessel::KennwortSpeichern(kennwort.ToString()))
        ModulRegistrierung::RegWertLoeschen(HKEY_LOCAL_MACHINE, schluessel, QStringLiteral("Archivkennwort"));
}

// Nobody can press OK on a platform without a display: the run ends as a hidden one.
void ErgebnisfensterAbwarten()
{
    if (ModulFehler::FehlerfensterSichtbar() && !Plattform::OhneBildschirm()) {
        FormStatus::Instanz().hide();
        while (ModulFehler::FehlerfensterSichtbar()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            QThread::msleep(10);
        }
    }
}

// The end of a run that got past the instance check.
int Beenden(int code)
{
    ServiceLog(QStringLiteral("End"));
    if (FormFehler::Vorhanden())
        FormFehler::Instanz().hide();
    FormStatus::Instanz().hide();
    QApplication::closeAllWindows();
    EinzigeInstanzFreigeben();
    return code;
}

// A fault before the update run: its message (without a user in the log), the wait for the
// result window as after a run, and a failed end.
int VorDemLaufGescheitert(const QString& meldung)
{
    ModulFehler::FehlerAnzeigen(meldung);
    ErgebnisfensterAbwarten();
    ModulStatus::StatusCodeSetzen(QStringLiteral("-99"));
    return Beenden(1);
}

}

void UpdatelaufSetzen(std::function<void(bool)> lauf) { Updatelauf() = std::move(lauf); }

Instanz EinzigeInstanzSichern(QString* meldung)
{
    if (Sperre() && Sperre()->isLocked())
        return Instanz::Gesichert;
    const QString pfad = QDir(Plattform::Programmordner()).filePath(QStringLiteral(".listfetch.lock"));
    auto sperre = std::make_unique<QLockFile>(pfad);
    sperre->setStaleLockTime(0);  // a lock whose process has gone is stale at once
    if (!sperre->tryLock(0)) {
        // Only a lock held by another run means "busy"; one that cannot be made is a fault.
        if (sperre->error() == QLockFile::LockFailedError)
            return Instanz::AndererLauf;
        if (meldung)
            *meldung = QStringLiteral("Die Sperrdatei \"%1\" kann nicht angelegt werden (%2). Prüfen Sie, ob der "
                                      "Programmordner beschreibbar ist. Der Download wird nicht ausgeführt.")
                           .arg(QDir::toNativeSeparators(pfad),
                                sperre->error() == QLockFile::PermissionError ? QStringLiteral("Zugriff verweigert")
                                                                             : QStringLiteral("unbekannter Fehler"));
        return Instanz::Unmoeglich;
    }
    Sperre() = std::move(sperre);
    return Instanz::Gesichert;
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

    QString sperrfehler;
    switch (EinzigeInstanzSichern(&sperrfehler)) {
    case Instanz::Gesichert:
        break;
    case Instanz::AndererLauf:
        ServiceLog(QStringLiteral("FreshKick wieder beendet, da schon ein FreshKick im Speicher ist."));
        ModulStatus::StatusCodeSetzen(QStringLiteral("-99"));
        if (!Zustand.Versteckt)
            StatusfensterNachVorne();
        return 0;
    case Instanz::Unmoeglich:
        return VorDemLaufGescheitert(sperrfehler);
    }

    // The service copies of downloaded pages are for a service run only.
    if (!Zustand.Servicemodus)
        for (const QString& n : QDir(Plattform::Programmordner()).entryList({QStringLiteral("seite_*.txt")}, QDir::Files))
            QFile::remove(QDir(Plattform::Programmordner()).filePath(n));

    ServiceLog(QStringLiteral("Einstellungen werden gelesen.."));
    try {
        ModulZustand::EinstellungenLesen();
    } catch (const Laufzeitfehler& f) {
        // A damaged settings file is reported and left as it is; nothing runs on it.
        return VorDemLaufGescheitert(f.Beschreibung);
    }

    if (Zustand.DBDatei.isEmpty()) {
        ModulZustand::Log(QStringLiteral("Keine Quintaroeinstellungen in Registrierung vorhanden."));
        Plattform::MsgBox(QStringLiteral("Keine Einstellungensdaten des Quintaros in der Registrierung gefunden.\r\n"
                                         "Starten Sie zuerst den Quintaro."),
                          Box::Critical | Box::OKOnly, QStringLiteral("Fehler"));
        Zustand.LaufFehlgeschlagen = true;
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
            Plattform::MsgBox(QStringLiteral("Die Einstellungen konnten nicht gespeichert werden: ") + f.Beschreibung,
                              Box::Critical | Box::OKOnly, QStringLiteral("Fehler"));
            Zustand.LaufFehlgeschlagen = true;
        }

        ErgebnisfensterAbwarten();
        ModulStatus::StatusCodeSetzen(QStringLiteral("-99"));
        SteuertextAnGuidoraSenden(QStringLiteral("FreshKickEnde"));
        ModulSteuertext::SteuertextAnNudgebellSenden(QStringLiteral("RefreshTVDaten"));
    }

    // Schedulers and scripts see a run with failures as failed.
    return Beenden(Zustand.FehlgeschlageneSender > 0 || Zustand.EinstellungsUpdateFehlgeschlagen ||
                           Zustand.LaufFehlgeschlagen
                       ? 1
                       : 0);
}

}
