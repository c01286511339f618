#pragma once
// The one place where the main window meets the parts of the program that live in
// other folders: application state, settings, start-up procedures, the link-command
// dispatcher, the page builders, the side panel and the dialogs. Where a part is not
// linked yet, its entry answers as the program does without it (no dialog, no page).
#include "guidora/core/ModulMain.h"
#include "shared/Collection.h"
#include "shared/Einstellungen.h"
#include <QList>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class Browser;
class QWidget;
class Seitenbrowser;
class Seitenleiste;
class FormOberfläche5;
class FormNeuesFenster;

namespace Anbindung {

// ---- application state of the main program, under the names the window uses
struct Anwendungszustand {
    QString& ProgrammPath = ModulMain::ProgrammPath;
    double& GewähltesDatum = ModulMain::GewähltesDatum;
    int16_t& GewählteSenderNr = ModulMain::GewählteSenderNr;
    double& BereichUhrzeitVon = ModulMain::BereichUhrzeitVon;
    double& BereichUhrzeitBis = ModulMain::BereichUhrzeitBis;
    double& ErsterTagDerTagesleiste = ModulMain::ErsterTagDerTagesleiste;
    int16_t& LetzteAnsicht = ModulMain::LetzteAnsicht;
    int32_t& AktuelleSendungenZaehler = ModulMain::AktuelleSendungenZaehler;
    bool& SeiteNavigiert = ModulMain::SeiteNavigiert;
    double& DatenVerfügbarVon = ModulMain::DatenVerfügbarVon;
    double& DatenVerfügbarBis = ModulMain::DatenVerfügbarBis;
    bool& ProgrammBeschäftigt = ModulMain::ProgrammBeschäftigt;
    bool& ServiceModusAktiv = ModulMain::ServiceModusAktiv;
    Browser*& AktiverWebBrowser = ModulMain::AktiverWebBrowser;
    QString& AktuellerStatusLink;
    QString& MarkierterSeitentext;
};
Anwendungszustand& Z();
inline Einstellungssatz& E()
{
    return Einstellungen;
}

// ---- start-up and application core
void KonfigurationSpeichern();
void ProgrammBeenden();
void ProgrammNeuStarten();
void ProgrammUpdateStarten();
void AktuelleSendungenPruefen();
void AktuelleSendungenSetzen(double zeit, double datum, int modus);
void FavoritenSenderNeuAufbauen();
bool SenderlisteNummeriert();
int16_t SenderIndexErmitteln(const QString& key);
int FinderIndexErmitteln(const QString& name);
struct Finder {
    QString Name, Beschreibung, SQLCode;
};
bool FinderHolen(int index, Finder& finder);
void AddOnAusMenueStarten(int16_t position);
QString HexZuText(const QString& hex);
// Waits while the browser loads, letting the event loop run (at most 11 x 50 ms).
void WartenBisBrowserBereit(Browser* browser);
void InfoZeigen(QWidget* eltern);
// Special buttons of the side panel's "Extras" element: text, picture file below "gifs",
// command word, parameter.
struct Spezialbutton {
    QString Text, Grafik, Befehl, Parameter;
};
QList<Spezialbutton> Spezialbuttons();

// ---- link commands and page status texts
// Runs the link command the URL holds; true when it handled (cancelled) the navigation.
bool BrowserNavigationSteuern(Browser* browser, const QString& url);
void StatusTextAuswerten(FormOberfläche5* fenster, Browser* browser, const QString& text);
// True when the new window is taken over (cancelled) by the program.
bool NeuesFensterAbfangen(Browser* browser);
// Drops the window's hooks from the dispatcher when the window goes.
void SteuerzentraleLoesen();
// The browser of the second window: a page browser wired to that window's handlers.
Browser* NeuesFensterBrowser(QWidget* eltern, FormNeuesFenster* fenster);
// The favourites-by-word dialog in the dispatcher's terms.
void DialogeAnbinden();
QString GetSeitenname(const QString& url);
// The Pos of a broadcast-options link, -1 when the link names none (0 when the
// broadcast is gone), with its title and id.
int32_t GetSendungsoptionenPos(const QString& link, QString* titel = nullptr, QString* sendungID = nullptr);
QString GetEmpfehlungsMailto(const QString& titel, const QString& sendungID);
bool URLImStandardbrowserOeffnen(const QString& url);
QString Homepage();
QString OnlineFAQ();

// ---- page builders of the modern look
struct Seitenbauer {
    std::function<void(double, bool)> ShowUebersicht;
    std::function<void(double)> ShowTabelle;
    std::function<void(double)> ShowTagestipps;
    std::function<void(double, double, double)> ShowBereich;
    std::function<void(int16_t, double)> ShowAktuell;
    std::function<void(double, int16_t)> ShowPrimetime;
    std::function<void()> ShowFavoriten;
    std::function<bool(const QString&, const QString&, const QString&, const QString&)> ShowSuche;
    std::function<void()> ShowArchiv;
    std::function<void(int32_t, bool, const TextListe*, const QString&, const QString&, bool)> ShowSendungsDetails;
    std::function<void(int32_t)> ShowVorschauseite;
    std::function<void()> ShowDownloadsuche;
    std::function<bool(const TextListe&)> ShowFilter;
    std::function<bool(const QString&, const QString&, const QString&)> ShowFinder;
};
// The builders for a window; tests replace them.
Seitenbauer SeitenbauerFuer(FormOberfläche5* fenster);

// ---- the side panel control
std::unique_ptr<Seitenleiste> PanelErzeugen();

// ---- dialogs of other folders
void EinstellungenZeigen(int seite);  // 0: no page chosen
void SucheZeigen();
void FiltersucheZeigen();
void DownloadsucheDialogZeigen();
void DownloadsucheAnzeigen();
void FinderDefinierenZeigen();
void DruckenZeigen(int modus);

}
