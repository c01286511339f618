// The main window's links to the core, the pages and the dialogs. Entries whose part is
// not linked into the program answer as the program does without it.
#include "guidora/mainwindow/Anbindung.h"
#include "guidora/core/Aufrufe.h"
#include "guidora/core/FormInfo.h"
#include "guidora/core/ModulAddOns.h"
#include "guidora/core/ModulKonfiguration.h"
#include "guidora/core/ModulNachschlagen.h"
#include "guidora/core/ModulProgrammUpdate.h"
#include "guidora/core/ModulSeitenanzeige.h"
#include "guidora/core/ModulSpezialButtons.h"
#include "guidora/core/ModulTextfunktionen.h"
#include "guidora/builders/cSeitenbauer5.h"
#include "guidora/mainwindow/FensterRahmen.h"
#include "guidora/mainwindow/FormOberfläche5.h"
#include "guidora/mainwindow/PanelStripAnbindung.h"
#include "guidora/pages/Seitenbrowser.h"
#include "guidora/pages/FormNeuesFenster.h"
#include "guidora/pages/ModulBrowserSteuerzentrale.h"
#include "guidora/pages/ModulHTMLFragmente.h"
#include "guidora/print/FormDrucken.h"
#include "guidora/search/Suchdialoge.h"
#include "shared/GemeinsamesModulAktuell.h"
#include "shared/ModulInfDatei.h"
#include <QDesktopServices>
#include <QUrl>

namespace Anbindung {

Anwendungszustand& Z()
{
    // The status reader keeps the link under the mouse and the text at the right click.
    static Anwendungszustand z{.AktuellerStatusLink = ModulBrowserSteuerzentrale::LetzterLinkText,
                               .MarkierterSeitentext = ModulBrowserSteuerzentrale::RechtsklickText};
    return z;
}

void KonfigurationSpeichern()
{
    ModulKonfiguration::KonfigurationSpeichernGemeldet(QStringLiteral("FormOberfläche5"));
}
void ProgrammBeenden()
{
    ModulMain::ProgrammBeenden();
}
void ProgrammNeuStarten()
{
    ModulMain::ProgrammNeuStarten();
}
void ProgrammUpdateStarten()
{
    ModulProgrammUpdate::ProgrammUpdateStarten();
}
void AktuelleSendungenPruefen()
{
    ModulSeitenanzeige::AktuelleSendungenPruefen();
}
void AktuelleSendungenSetzen(double zeit, double datum, int modus)
{
    GemeinsamesModul::AktuelleSendungenSetzen(zeit, datum, static_cast<int16_t>(modus));
}
void FavoritenSenderNeuAufbauen()
{
    ModulNachschlagen::FavoritenSenderNeuAufbauen();
}
bool SenderlisteNummeriert()
{
    return ModulNachschlagen::SenderlisteNummeriert();
}
int16_t SenderIndexErmitteln(const QString& key)
{
    return static_cast<int16_t>(ModulNachschlagen::SenderIndexErmitteln(key));
}
int FinderIndexErmitteln(const QString& name)
{
    return ModulNachschlagen::FinderIndexErmitteln(name);
}
bool FinderHolen(int index, Finder& finder)
{
    if (index < 1 || index > ModulMain::colFinder.Count())
        return false;
    const auto& f = ModulMain::colFinder(index);
    finder = {f.Name, f.Beschreibung, f.SQLCode};
    return true;
}
void AddOnAusMenueStarten(int16_t position)
{
    ModulAddOns::AddOnAusMenueStarten(position);
}
QString HexZuText(const QString& hex)
{
    return ModulTextfunktionen::HexZuText(hex);
}
void WartenBisBrowserBereit(Browser* browser)
{
    ModulSeitenanzeige::WartenBisBrowserBereit(browser);
}
void InfoZeigen(QWidget* eltern)
{
    auto* info = new FormInfo(eltern);
    info->setAttribute(Qt::WA_DeleteOnClose);
    info->show();
}

QList<Spezialbutton> Spezialbuttons()
{
    if (ModulMain::colSpezialButtons.IstLeer())
        ModulSpezialButtons::SpezialButtonGrafikenSetzen5();
    const auto& grafiken = ModulMain::colSpezialButtonGrafiken;
    QList<Spezialbutton> liste;
    for (const cSpezialButton& b : ModulMain::colSpezialButtons) {
        // A button whose picture set is gone keeps its place with the empty picture.
        const QString set = grafiken.Enthaelt(b.Grafik) ? b.Grafik : QStringLiteral("leer");
        const QString bild = grafiken.Enthaelt(set) ? grafiken(set).GrafikDatei4 : QStringLiteral("velmora5_spezial-leer4.gif");
        liste << Spezialbutton{b.Tooltiptext, bild, b.Programmfunktion, b.ProgrammfunktionParameter};
    }
    return liste;
}

bool BrowserNavigationSteuern(Browser* browser, const QString& url)
{
    bool abbrechen = false;
    if (Aufrufe::BrowserNavigationSteuern) {
        Aufrufe::BrowserNavigationSteuern(browser, url, abbrechen);
        return abbrechen;
    }
    // Without the dispatcher no command runs, and none loads as a page either.
    return url.contains(QLatin1Char('[')) || url.contains(QLatin1String("Sendungsoptionen:"), Qt::CaseInsensitive)
        || url.contains(QLatin1String("Sendungsvorschau:"), Qt::CaseInsensitive);
}
void StatusTextAuswerten(FormOberfläche5* fenster, Browser* browser, const QString& text)
{
    ModulBrowserSteuerzentrale::StatusTextAuswerten(fenster, browser, text);
}
bool NeuesFensterAbfangen(Browser*)
{
    bool abbrechen = false;
    ModulBrowserSteuerzentrale::NeuesFensterAbfangen(abbrechen);
    return abbrechen;
}
void SteuerzentraleLoesen()
{
    ModulBrowserSteuerzentrale::Hauptfensteranbindung = {};
}
Browser* NeuesFensterBrowser(QWidget* eltern, FormNeuesFenster* fenster)
{
    return Seitenbrowser::FuerNeuesFenster(eltern, fenster, Z().ProgrammPath);
}
void DialogeAnbinden()
{
    FormNeuesFenster::BrowserErzeugen = NeuesFensterBrowser;
    ModulBrowserSteuerzentrale::Dialogdienste.FavoritenlisteHinzu = Suchdialoge::FavoritenlisteHinzuAbfragen;
}
QString GetSeitenname(const QString& url)
{
    return ModulHTMLFragmente::GetSeitenname(url);
}
int32_t GetSendungsoptionenPos(const QString& link, QString* titel, QString* sendungID)
{
    if (!link.contains(QLatin1String("Sendungsoptionen:"), Qt::CaseInsensitive))
        return -1;
    const auto sendung = ModulHTMLFragmente::GetSendungsoptionenPos(link);
    if (titel)
        *titel = sendung->Titel;
    if (sendungID)
        *sendungID = sendung->SendungID;
    return sendung->Pos;
}
QString GetEmpfehlungsMailto(const QString& titel, const QString& sendungID)
{
    return ModulHTMLFragmente::GetEmpfehlungsMailto(titel, sendungID);
}
bool URLImStandardbrowserOeffnen(const QString& url)
{
    return !url.isEmpty() && QDesktopServices::openUrl(QUrl::fromUserInput(url));
}
QString Homepage()
{
    return ModulInfDatei::Konfiguration.wwwhomepage;
}
QString OnlineFAQ()
{
    return ModulInfDatei::Konfiguration.wwwonlinefaq;
}

Seitenbauer SeitenbauerFuer(FormOberfläche5* fenster)
{
    // One frame and one builder per window, living as long as the window.
    auto* rahmen = new FensterRahmen(*fenster);
    auto bauer = std::make_shared<cSeitenbauer5>(*rahmen);
    QObject::connect(fenster, &QObject::destroyed, [rahmen] { delete rahmen; });
    Seitenbauer b;
    b.ShowUebersicht = [bauer](double d, bool v) { bauer->ShowUebersicht(d, v); };
    b.ShowTabelle = [bauer](double d) { bauer->ShowTabelle(d); };
    b.ShowTagestipps = [bauer](double d) { bauer->ShowTagestipps(d); };
    b.ShowBereich = [bauer](double v, double bis, double d) { bauer->ShowBereich(v, bis, d); };
    b.ShowAktuell = [bauer](int16_t nr, double d) { bauer->ShowAktuell(nr, d); };
    b.ShowPrimetime = [bauer](double d, int16_t m) { bauer->ShowPrimetime(d, m); };
    b.ShowFavoriten = [bauer] { bauer->ShowFavoriten(); };
    b.ShowSuche = [bauer](const QString& t, const QString& w, const QString& c, const QString& f) { return bauer->ShowSuche(t, w, c, f); };
    b.ShowArchiv = [bauer] { bauer->ShowArchiv(); };
    b.ShowSendungsDetails = [bauer](int32_t pos, bool n, const TextListe* w, const QString& datei, const QString& titel, bool neu) {
        bauer->ShowSendungsDetails(pos, n, w, datei, titel, neu);
    };
    b.ShowVorschauseite = [bauer](int32_t pos) { bauer->ShowVorschauseite(pos); };
    b.ShowDownloadsuche = [bauer] { bauer->ShowDownloadsuche(); };
    b.ShowFilter = [bauer](const TextListe& k) { return bauer->ShowFilter(k); };
    b.ShowFinder = [bauer](const QString& n, const QString& b2, const QString& s) { return bauer->ShowFinder(n, b2, s); };
    return b;
}

std::unique_ptr<Seitenleiste> PanelErzeugen()
{
    return std::make_unique<PanelStripAnbindung>();
}

void EinstellungenZeigen(int seite)
{
    Aufrufe::Rufen(Aufrufe::EinstellungenZeigen, seite);
}
void SucheZeigen()
{
    Suchdialoge::SucheZeigen();
}
void FiltersucheZeigen()
{
    Suchdialoge::FiltersucheZeigen();
}
void DownloadsucheDialogZeigen()
{
    Suchdialoge::DownloadsucheDialogZeigen();
}
void DownloadsucheAnzeigen()
{
    Suchdialoge::DownloadsucheAnzeigen();
}
void FinderDefinierenZeigen()
{
    Suchdialoge::FinderDefinierenZeigen();
}
void DruckenZeigen(int modus)
{
    FormDrucken& f = FormDrucken::Instanz();
    f.SetModus(modus);
    f.show();
    f.raise();
}

}
