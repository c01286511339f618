#pragma once
// A main window for the core's tests: records every interface call by name, with a
// browser whose ready state and address the test sets.
#include "guidora/core/Browser.h"
#include "guidora/core/Hauptfenster.h"
#include "guidora/core/Menuefeld.h"

#include <QMenu>
#include <QStringList>
#include <QWidget>
#include <memory>

class FakeBrowser : public Browser {
public:
    void Navigate(const QString& adresse) override
    {
        navigiert << adresse;
        url = adresse;
    }
    int ReadyState() const override { return bereit; }
    QString LocationURL() const override { return url; }
    void Refresh() override { ++neuGeladen; }

    int bereit = Browser::Fertig;
    QString url;
    QStringList navigiert;
    int neuGeladen = 0;
};

class FakeHauptfenster : public Hauptfenster {
public:
    FakeHauptfenster()
        : menueFinder(&finderMenue), menueAddOn(&addOnMenue), popupAddOn(&popupMenue)
    {
        fenster.setObjectName(QStringLiteral("FormOberfläche5"));
        trenner = finderMenue.addSeparator();
        addOnGesamt = addOnMenue.menuAction();
    }

    QWidget* Fenster() override { return &fenster; }
    Browser* WebBrowser() override { return &browser; }
    Menuefeld* MenueFinder() override { return &menueFinder; }
    QAction* TrennleisteFinderliste() override { return trenner; }
    QAction* mnuAddOns() override { return addOnGesamt; }
    Menuefeld* mnuAddOn() override { return &menueAddOn; }
    Menuefeld* PopupBrowserSOAddon() override { return &popupAddOn; }

    void MenueBitmapsSetzen() override { rufe("MenueBitmapsSetzen"); }
    void OberflächeOrdnen() override { rufe("OberflächeOrdnen"); }
    void RefreshForm() override { rufe("RefreshForm"); }
    void PanelStripAktualisieren() override { rufe("PanelStripAktualisieren"); }
    void TagesLeisteAktualisieren(bool) override { rufe("TagesLeisteAktualisieren"); }
    void FavoritenLeisteAktualisieren() override { rufe("FavoritenLeisteAktualisieren"); }
    void FavoritenLeisteZurücksetzen() override { rufe("FavoritenLeisteZurücksetzen"); }
    void PrimeTimeLeisteAktualisieren() override { rufe("PrimeTimeLeisteAktualisieren"); }
    void PrimeTimeLeisteZurücksetzen() override { rufe("PrimeTimeLeisteZurücksetzen"); }
    void SpezialButtonsDarstellen() override { rufe("SpezialButtonsDarstellen"); }
    void SenderButtonDruecken(int16_t nr) override { rufe("SenderButtonDruecken", nr); }
    void SubClassingEin() override { rufe("SubClassingEin"); }
    void SubClassingAus() override { rufe("SubClassingAus"); }
    void WebbrowserZeigen() override { rufe("WebbrowserZeigen"); }
    void MenueFavoritenliste_Click() override { rufe("MenueFavoritenliste_Click"); }
    void ShowUebersicht(double, bool vorschau) override { rufe("ShowUebersicht", vorschau); }
    void ShowTabelle(double) override { rufe("ShowTabelle"); }
    void ShowAktuell(int16_t nr, double) override { rufe("ShowAktuell", nr); }
    void ShowPrimetime(double, int16_t modus) override { rufe("ShowPrimetime", modus); }
    void ShowTagestipps(double) override { rufe("ShowTagestipps"); }
    void ShowBereich(double, double, double) override { rufe("ShowBereich"); }
    void ShowFavoriten() override { rufe("ShowFavoriten"); }
    void ShowDownloadsuche() override { rufe("ShowDownloadsuche"); }
    void ShowSendungsDetails(int32_t pos, bool, const TextListe*, const QString&, const QString& titel, bool) override
    {
        rufe("ShowSendungsDetails", pos);
        detailTitel = titel;
    }

    void rufe(const char* name) { aufrufe << QString::fromUtf8(name); }
    template <typename T>
    void rufe(const char* name, T wert)
    {
        aufrufe << QString::fromUtf8(name) + QStringLiteral("(") + QVariant::fromValue(wert).toString() + QStringLiteral(")");
    }

    QWidget fenster;
    FakeBrowser browser;
    QMenu finderMenue, addOnMenue, popupMenue;
    Menuefeld menueFinder, menueAddOn, popupAddOn;
    QAction* trenner = nullptr;
    QAction* addOnGesamt = nullptr;
    QStringList aufrufe;
    QString detailTitel;
};
