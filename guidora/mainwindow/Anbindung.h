#pragma once
// The one place where the main window meets the parts of the program that live in
// other folders: application state, settings, start-up procedures, the link-command
// dispatcher, the page builders, the side panel and the dialogs. Until a part is
// available, its entry here answers as the program does without it (no dialog, no page).
#include <QString>
#include <cstdint>
#include <functional>

#include <QList>
#include <QStringList>
#include <memory>

class Seitenbrowser;
class Seitenleiste;
class FormOberfläche5;

namespace Anbindung {

// ---- application state of the main program
struct Anwendungszustand {
    QString ProgrammPath;  // program folder with its separator at the end
    double GewähltesDatum = 0;
    int16_t GewählteSenderNr = 0;
    double BereichUhrzeitVon = 0;
    double BereichUhrzeitBis = 0;
    double ErsterTagDerTagesleiste = 0;
    int16_t LetzteAnsicht = 0;
    int32_t AktuelleSendungenZaehler = 0;
    bool SeiteNavigiert = false;
    double DatenVerfügbarVon = 0;
    double DatenVerfügbarBis = 0;
    bool ProgrammBeschäftigt = false;
    bool ServiceModusAktiv = false;
    QString AktuellerStatusLink;
    QString MarkierterSeitentext;
    Seitenbrowser* AktiverWebBrowser = nullptr;
};
Anwendungszustand& Z();

// ---- settings the window reads and writes
struct Fenstereinstellungen {
    QString GUIName = QStringLiteral("quintaro5");
    double DarstellungsStartzeit = 5.0 / 24;
    int16_t TagesLeisteAnzeigeTage = 14;
    int16_t SchriftKorrektur = 0;
    bool ShowSOWiederholung = true, ShowSOErinnern = true, ShowSOOutlook = true, ShowSOFavoritenliste = true,
         ShowSOEmpfehlung = true, ShowSOArchivieren = true, ShowSOAufzeichnen = true, ShowSOSendungoptionen = true;
    bool SenderlogoAnzeigen = true;
    bool VorschaufensterAnzeigen = true;
    bool NavigationsleisteAnzeigen = true;
    QString PanelstripElementeNamen = QStringLiteral("ansicht,sender,suchen,primetime,extras,kalender");
    QString PanelstripElementeOffen = QStringLiteral("ansicht,sender,suchen");
    int32_t PanelstripElementSenderHöhe = 238;
    int32_t VorschauHeight = 152;
    bool AnzeigeRegelmässigAktualisieren = true;
    int32_t FormOberflächeLeft = 0, FormOberflächeTop = 0, FormOberflächeWidth = 0, FormOberflächeHeight = 0;  // twips
    bool TagesleisteMitHeuteBeginnen = true;
};
Fenstereinstellungen& E();

// ---- start-up and application core
void KonfigurationSpeichern();
void ProgrammBeenden();
void ProgrammNeuStarten();
void ProgrammUpdateStarten();
void AktuelleSendungenPruefen();
void AktuelleSendungenSetzen(double zeit, double datum, int modus);
void FavoritenSenderNeuAufbauen();
bool SenderlisteNummeriert();
int FinderIndexErmitteln(const QString& name);
struct Finder {
    QString Name, Beschreibung, SQLCode;
};
bool FinderHolen(int index, Finder& finder);
void AddOnAusMenueStarten(int16_t position);
QString HexZuText(const QString& hex);
// Waits while the browser loads, letting the event loop run (at most 11 x 50 ms).
void WartenBisBrowserBereit(Seitenbrowser* browser);
void InfoZeigen();
// Special buttons of the side panel's "Extras" element (the defaults when none are set).
struct Spezialbutton {
    QString Text, Grafik, Befehl, Parameter;
};
QList<Spezialbutton> Spezialbuttons();

// ---- link commands and page status texts
// Runs the link command the URL holds; true when it handled (cancelled) the navigation.
bool BrowserNavigationSteuern(Seitenbrowser* browser, const QString& url);
void StatusTextAuswerten(FormOberfläche5* fenster, Seitenbrowser* browser, const QString& text);
// True when the new window is taken over (cancelled) by the program.
bool NeuesFensterAbfangen(Seitenbrowser* browser);
QString GetSeitenname(const QString& url);
// The Pos of a broadcast-options link, -1 when the link names none; 0 when the broadcast is gone.
int32_t GetSendungsoptionenPos(const QString& link, QString* titel = nullptr, QString* sendungID = nullptr);
QString GetEmpfehlungsMailto(const QString& titel, const QString& sendungID);
bool URLImStandardbrowserOeffnen(const QString& url);
QString Konfigurationswert(const QString& schluessel);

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
    std::function<void(int32_t, bool, const QStringList*, const QString&, const QString&, bool)> ShowSendungsDetails;
    std::function<void(int32_t)> ShowVorschauseite;
    std::function<void()> ShowDownloadsuche;
    std::function<bool(const QStringList&)> ShowFilter;
    std::function<bool(const QString&, const QString&, const QString&)> ShowFinder;
};
// The builders for a window; tests replace them.
Seitenbauer SeitenbauerFuer(FormOberfläche5* fenster);

// ---- the side panel control (nullptr: the window shows a plain strip)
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
