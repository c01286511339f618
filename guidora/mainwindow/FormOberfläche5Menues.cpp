// Main menu, page context menu, side panel popup menu and the day bar menu.
#include "shared/Hilfeseite.h"
#include "guidora/core/Menuefeld.h"
#include "guidora/core/ModulNachschlagen.h"
#include "guidora/pages/Bildfeld.h"
#include "guidora/mainwindow/FormOberfläche5.h"
#include "guidora/mainwindow/ModulFensterregeln.h"
#include "guidora/pages/Seitenbrowser.h"
#include "platform/core/Datum.h"
#include "platform/core/Prompter.h"
#include "platform/core/Uhr.h"
#include "shared/GemeinsamesModulSender.h"
#include "shared/ModulDateiStarten.h"
#include "shared/ModulGrundbefehle.h"
#include "shared/ModulTextZeile2CollectionArray.h"
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QUrl>
#include <QVariant>
#include <algorithm>

using Anbindung::E;
using Anbindung::Z;
using GemeinsamesModul::colAlleSender;

namespace {
struct Sanduhr {
    explicit Sanduhr(bool an = true) : m_an(an)
    {
        if (m_an)
            QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~Sanduhr()
    {
        if (m_an)
            QApplication::restoreOverrideCursor();
    }
    bool m_an;
};
}

QAction* FormOberfläche5::Aktion(const QString& name) const
{
    auto* a = findChild<QAction*>(name);
    Q_ASSERT_X(a, "Aktion", qPrintable(name));
    return a;
}

void FormOberfläche5::MenuesAnlegen()
{
    const auto neu = [this](QMenu* menue, const char* name, const QString& text, const char* taste,
                            std::function<void()> klick) {
        QAction* a = menue->addAction(text);
        a->setObjectName(QString::fromUtf8(name));
        if (taste && *taste)
            a->setShortcut(QKeySequence(QString::fromLatin1(taste)));
        if (klick)
            connect(a, &QAction::triggered, this, [klick] { klick(); });
        return a;
    };
    const auto trenner = [](QMenu* menue, const char* name) { menue->addSeparator()->setObjectName(QString::fromLatin1(name)); };

    QMenu* datei = menuBar()->addMenu(QStringLiteral("&Datei"));
    datei->setObjectName(QStringLiteral("MenueDatei"));
    neu(datei, "MenueUpdate", QStringLiteral("TV-Daten Update"), "Ctrl+U", [this] { MenueUpdate_Click(); });
    trenner(datei, "Trennleiste23");
    neu(datei, "MenueNudgebell", QStringLiteral("E&rinnerung.."), nullptr, [this] {
        {
            Sanduhr s;
            Anbindung::KonfigurationSpeichern();
        }
        AuftragEinreihen(QStringLiteral("[Weckora:CreateTermin]"));
    });
    neu(datei, "MenueDrucken", QStringLiteral("&Drucken.."), "Ctrl+D", [this] {
        Z().AktiverWebBrowser = Hauptbrowser;
        Anbindung::DruckenZeigen(1);
    });
    trenner(datei, "Trennleiste1");
    neu(datei, "MenueEinstellungen", QStringLiteral("&Einstellungen.."), "Ctrl+E", [] {
        Sanduhr s;
        Anbindung::EinstellungenZeigen(0);
    });
    trenner(datei, "Trennleiste2");
    neu(datei, "MenueBeenden", QStringLiteral("&Beenden"), nullptr, [this] {
        Sanduhr s;
        hide();
        repaint();
        m_beendet = true;
        Anbindung::ProgrammBeenden();
    });

    QMenu* ansicht = menuBar()->addMenu(QStringLiteral("&Ansicht"));
    ansicht->setObjectName(QStringLiteral("MenueAnsicht"));
    QMenu* bild = ansicht->addMenu(QStringLiteral("Erscheinungsbild"));
    bild->menuAction()->setObjectName(QStringLiteral("MenueErscheinungsbild"));
    neu(bild, "MenueErscheinungsbildQR4", QStringLiteral("Quintaro Classic"), nullptr, [this] { MenueErscheinungsbildQR4_Click(); });
    QAction* qr5 = neu(bild, "MenueErscheinungsbildQR5", QStringLiteral("Quintaro Modern"), nullptr, {});
    qr5->setCheckable(true);
    qr5->setChecked(true);
    QMenu* schrift = ansicht->addMenu(QStringLiteral("Schriftgrad"));
    schrift->menuAction()->setObjectName(QStringLiteral("MenueSchriftgrad"));
    neu(schrift, "MenueSchriftKlein", QStringLiteral("&klein"), nullptr, [this] { MenueSchriftgrad(0); })->setCheckable(true);
    neu(schrift, "MenueSchriftNormal", QStringLiteral("&normal"), nullptr, [this] { MenueSchriftgrad(1); })->setCheckable(true);
    neu(schrift, "MenueSchriftGroß", QStringLiteral("&groß"), nullptr, [this] { MenueSchriftgrad(2); })->setCheckable(true);
    QMenu* navigation = ansicht->addMenu(QStringLiteral("&Navigation"));
    navigation->menuAction()->setObjectName(QStringLiteral("MenueNavigation"));
    MenueSenderliste = navigation->addMenu(QStringLiteral("&Senderliste"));
    MenueSenderliste->menuAction()->setObjectName(QStringLiteral("MenueSenderliste"));
    MenueSenderlisteSender = new Menuefeld(MenueSenderliste, nullptr, this);
    MenueSenderlisteSender->Item(0)->setText(QStringLiteral("(kein)"));
    MenueSenderlisteSender->Item(0)->setEnabled(false);
    connect(MenueSenderlisteSender, &Menuefeld::Click, this,
            [this](int i) { MenueSenderlisteSender_Click(MenueSenderlisteSender->Tag(i)); });
    trenner(navigation, "Trennleiste22");
    neu(navigation, "MenueVorherigerSender", QStringLiteral("&vorheriger Sender"), "Ctrl+Shift+F1", [this] { MenueSenderwechsel(false); });
    neu(navigation, "MenueNächsterSender", QStringLiteral("&nächster Sender"), "Ctrl+Shift+F2", [this] { MenueSenderwechsel(true); });
    trenner(navigation, "Trennleiste21");
    neu(navigation, "MenueVorherigerTag", QStringLiteral("vo&rheriger Tag"), "Ctrl+Shift+F3", [this] { MenueTageswechsel(-1); });
    neu(navigation, "MenueNächsterTag", QStringLiteral("nä&chster Tag"), "Ctrl+Shift+F4", [this] { MenueTageswechsel(1); });
    neu(navigation, "MenueHeutigerTag", QStringLiteral("&heutiger Tag"), "Ctrl+Shift+F5", [this] { MenueTageswechsel(0); });
    trenner(navigation, "trenn17");
    struct Zeit {
        const char* name;
        const char* text;
        const char* taste;
        const char* wort;
    };
    static const Zeit zeiten[] = {
        {"MenueSendungen500", "  &5:00 Sendungen ", nullptr, "primetime0500"},
        {"MenueSendungen1000", "&10:00 Sendungen", nullptr, "primetime1000"},
        {"MenueSendungen1400", "1&4:00 Sendungen", nullptr, "primetime1400"},
        {"MenueSendungen1800", "1&8:00 Sendungen", nullptr, "primetime1800"},
        {"MenueSendungen2015", "&20:15 Sendungen", "Ctrl+Shift+F6", "primetime2015"},
        {"MenueSendungen2200", "22:00 Sen&dungen", "Ctrl+Shift+F7", "primetime2200"},
        {"MenueSendungen000", "24:&00 Sendungen", nullptr, "primetime2400"},
    };
    for (const auto& z : zeiten) {
        const QString wort = QString::fromLatin1(z.wort);
        neu(navigation, z.name, QString::fromUtf8(z.text), z.taste,
            [this, wort] { PanelStrip1_ClickButton(QStringLiteral("Primetime"), {}, wort, {}); });
    }
    trenner(ansicht, "Trennleiste20");
    neu(ansicht, "MenueNavigationsleisteEinAus", QStringLiteral("Navigationsleiste"), "Ctrl+F4", [this] { MenueNavigationsleisteEinAus_Click(); })
        ->setCheckable(true);
    neu(ansicht, "MenueVorschauEinAus", QStringLiteral("Vorschaufenster"), "Ctrl+F6", [this] { MenueVorschauEinAus_Click(); })
        ->setCheckable(true);
    trenner(ansicht, "Trennleiste3");
    neu(ansicht, "MenueTabellarischeAnsicht", QStringLiteral("&Tabellarische Übersicht"), "F2", [this] {
        Sanduhr s;
        if (m_panel)
            m_panel->SetMousecursorSanduhr(true);
        ShowTabelle(Z().GewähltesDatum);
        if (m_panel)
            m_panel->SetMousecursorSanduhr(false);
    });
    neu(ansicht, "MenueFavoritenliste", QStringLiteral("&Favoritenliste anzeigen"), "F4", [this] { MenueFavoritenliste_Click(); });
    neu(ansicht, "MenueArchivierteSendungen", QStringLiteral("&Sendungen im Archiv"), "Ctrl+R", [this] {
        Sanduhr s;
        ShowArchiv();
    });
    trenner(ansicht, "Trennleiste19");
    neu(ansicht, "MenueSendungenjetztzeigen", QStringLiteral("&laufende Sendungen"), "Ctrl+J", [this] {
        Sanduhr s;
        Z().AktuelleSendungenZaehler = 0;
        ShowPrimetime(Plattform::Jetzt(), 1);
    });
    neu(ansicht, "MenueSendungenGleich", QStringLiteral("nächste Sendungen"), "Ctrl+G", [this] {
        Sanduhr s;
        ShowPrimetime(Plattform::Jetzt() + Plattform::TimeSerial(0, 1, 0), 2);
    });
    neu(ansicht, "MenueTagestipsZeigen", QStringLiteral("&heutige Tagestipps"), "Ctrl+T", [this] {
        Sanduhr s;
        ShowTagestipps(Z().GewähltesDatum);
    });
    neu(ansicht, "MenueSuchergebnisZeigen", QStringLiteral("letztes Suchergebnis"), "Ctrl+S", [this] { MenueSuchergebnisZeigen_Click(); });
    neu(ansicht, "MenueDownloadSuchergebniszeigen", QStringLiteral("Neu&daten-Suchergebnis"), "Ctrl+B", [] {
        Sanduhr s;
        Anbindung::DownloadsucheAnzeigen();
    });

    QMenu* suchen = menuBar()->addMenu(QStringLiteral("&Suchen"));
    suchen->setObjectName(QStringLiteral("MenueSuchen"));
    neu(suchen, "MenueStandardSuche", QStringLiteral("&Suchen.."), "F3", [] { Anbindung::SucheZeigen(); });
    neu(suchen, "MenueFilterSuche", QStringLiteral("&Kategorie-Suche.."), nullptr, [] { Anbindung::FiltersucheZeigen(); });
    neu(suchen, "MenueDownloadSuche", QStringLiteral("Neu&daten-Suche.."), nullptr, [this] { MenueDownloadSuche_Click(); });
    trenner(suchen, "Trennleiste18");
    QAction* finder0 = neu(suchen, "MenueFinder", QStringLiteral("FinderX"), nullptr, {});
    finder0->setVisible(false);
    m_menueFinder = new Menuefeld(suchen, finder0, this);
    connect(m_menueFinder, &Menuefeld::Click, this, [this](int i) { MenueFinder_Click(i); });
    suchen->addSeparator()->setObjectName(QStringLiteral("TrennleisteFinderliste"));
    Aktion(QStringLiteral("TrennleisteFinderliste"))->setVisible(false);
    neu(suchen, "MenueFinderDefinieren", QStringLiteral("Finder definieren.."), nullptr, [this] { MenueFinderDefinieren_Click(); });

    QMenu* extras = menuBar()->addMenu(QStringLiteral("Extras"));
    extras->menuAction()->setObjectName(QStringLiteral("mnuAddOns"));
    m_mnuAddOn = new Menuefeld(extras, nullptr, this);
    m_mnuAddOn->Item(0)->setText(QStringLiteral("AddOn"));
    m_mnuAddOn->Item(0)->setObjectName(QStringLiteral("mnuAddOn"));
    connect(m_mnuAddOn, &Menuefeld::Click, this, [this](int i) {
        if (i <= 0)
            return;
        Sanduhr s;
        Anbindung::AddOnAusMenueStarten(static_cast<int16_t>(Variant(m_mnuAddOn->Tag(i)).ToDouble()));
    });
    extras->menuAction()->setVisible(false);

    QMenu* hilfe = menuBar()->addMenu(QStringLiteral("?"));
    hilfe->setObjectName(QStringLiteral("MenueFragezeichen"));
    neu(hilfe, "MenueHilfe", QStringLiteral("Quintaro-Hilfethemen.."), "F1", [] { Hilfeseite::Oeffnen(); });
    neu(hilfe, "mnuHilfeFAQ", QStringLiteral("Häufig gestellte Fragen.."), nullptr, [] {
        Sanduhr s;
        Anbindung::URLImStandardbrowserOeffnen(Anbindung::OnlineFAQ());
    });
    neu(hilfe, "MenueGoWWW", QStringLiteral("Homepage besuchen.."), nullptr, [] {
        Sanduhr s;
        Anbindung::URLImStandardbrowserOeffnen(Anbindung::Homepage());
    });
    trenner(hilfe, "Trennleiste9");
    neu(hilfe, "MenueProgrammUpdate", QStringLiteral("Quintaro &aktualisieren"), nullptr, [this] { MenueProgrammUpdate_Click(); });
    trenner(hilfe, "Trennleiste5");
    neu(hilfe, "MenueInfo", QStringLiteral("&Info"), nullptr, [this] { Anbindung::InfoZeigen(this); });

    // Page context menu.
    PopupBrowser = new QMenu(this);
    PopupBrowser->setObjectName(QStringLiteral("PopupBrowser"));
    connect(PopupBrowser, &QMenu::aboutToShow, this, [this] { PopupBrowser_Click(); });
    neu(PopupBrowser, "PopupBrowserOeffnen", QStringLiteral("Ö&ffnen"), nullptr, [this] {
        AktiverBrowser()->Navigate(Z().AktuellerStatusLink);
    });
    neu(PopupBrowser, "PopupBrowserNeuesFenster", QStringLiteral("In &neuem Fenster öffnen"), nullptr, [this] { PopupBrowserNeuesFenster_Click(); });
    trenner(PopupBrowser, "Trennleiste12");
    neu(PopupBrowser, "PopupBrowserKopieren", QStringLiteral("Kopieren"), nullptr, [this] { PopupBrowserKopieren_Click(); });
    neu(PopupBrowser, "PopupBrowserEinfügen", QStringLiteral("Einfügen"), nullptr, {})->setEnabled(false);
    trenner(PopupBrowser, "Trennleiste13");
    neu(PopupBrowser, "PopupBrowserDrucken", QStringLiteral("Drucken.."), nullptr, [this] { PopupBrowserDrucken_Click(); });
    trenner(PopupBrowser, "Trennleiste14");
    neu(PopupBrowser, "PopupBrowserSOWiederholungSuchen", QStringLiteral("Wiederholung suchen.."), nullptr,
        [this] { PopupBrowserSO(QStringLiteral("[Wiederholungssuche:"), QStringLiteral("]")); });
    neu(PopupBrowser, "PopupBrowserSOAnSendeterminErinnern", QStringLiteral("An Sendetermin erinnern.."), nullptr,
        [this] { PopupBrowserSO(QStringLiteral("[Weckora:"), QStringLiteral(";]")); });
    neu(PopupBrowser, "PopupBrowserSOZurFavoritenlisteHinzufuegen", QStringLiteral("Zur Favoritenliste hinzufügen.."), nullptr,
        [this] { PopupBrowserSO(QStringLiteral("[Favoritenliste:"), QStringLiteral(";]")); });
    neu(PopupBrowser, "PopupBrowserSONachOutlookUebertragen", QStringLiteral("Nach Outlook übertragen.."), nullptr,
        [this] { PopupBrowserSO(QStringLiteral("[Outlook:"), QStringLiteral("]")); });
    neu(PopupBrowser, "PopupBrowserSOSendungWeiterempfehlen", QStringLiteral("Sendung weiterempfehlen.."), nullptr, [this] {
        QString titel, id;
        if (Anbindung::GetSendungsoptionenPos(Z().AktuellerStatusLink, &titel, &id) < 0)
            return;
        Sanduhr s;
        // Mail addresses go to the mail program; the browser would refuse them.
        QDesktopServices::openUrl(QUrl(Anbindung::GetEmpfehlungsMailto(titel, id)));
        ZurückButtonSetzen(AktiverBrowser()->LocationURL());
    });
    neu(PopupBrowser, "PopupBrowserSOSendungArchivieren", QStringLiteral("Sendung archivieren.."), nullptr,
        [this] { PopupBrowserSO(QStringLiteral("[ArchivHinzu:"), QStringLiteral("]")); });
    neu(PopupBrowser, "PopupBrowserSOSendungAufzeichnen", QStringLiteral("Sendung digital aufzeichnen.."), nullptr,
        [this] { PopupBrowserSO(QStringLiteral("[AufzeichnungHinzu:"), QStringLiteral(";]")); });
    m_popupBrowserSOAddon = new Menuefeld(PopupBrowser, nullptr, this);
    m_popupBrowserSOAddon->Item(0)->setText(QStringLiteral("PopupBrowserSOAddon"));
    m_popupBrowserSOAddon->Item(0)->setVisible(false);
    connect(m_popupBrowserSOAddon, &Menuefeld::Click, this, [this](int i) {
        if (i > 0)
            PopupBrowserSOAddon_Click(Variant(m_popupBrowserSOAddon->Tag(i)).ToInteger());
    });
    neu(PopupBrowser, "PopupBrowserSOSendungsoptionenVerwalten", QStringLiteral("Sendungsoptionen verwalten .."), nullptr,
        [this] { PopupBrowserSO(QStringLiteral("[Sendungsoptionenkonfig]"), {}); });

    // Side panel menu.
    PopupPanelstrip = new QMenu(this);
    PopupPanelstrip->setObjectName(QStringLiteral("PopupPanelstrip"));
    connect(PopupPanelstrip, &QMenu::aboutToShow, this, [this] { PopupPanelstrip_Click(); });
    QMenu* hinzu = PopupPanelstrip->addMenu(QStringLiteral("Sender hinzufügen"));
    hinzu->menuAction()->setObjectName(QStringLiteral("PopupPanelstripSenderHinzu"));
    neu(hinzu, "PopupPanelstripSenderHinzuListe", QStringLiteral("Hinzufügen/Entfernen.."), nullptr,
        [] { Anbindung::EinstellungenZeigen(5); });
    trenner(hinzu, "Trennleiste16");
    QMenu* abc = hinzu->addMenu(QStringLiteral("Nach Alphabet"));
    abc->setObjectName(QStringLiteral("PopupPanelstripSenderHinzuABC"));
    QMenu* gruppe = hinzu->addMenu(QStringLiteral("Nach Gruppe"));
    gruppe->setObjectName(QStringLiteral("PopupPanelstripSenderHinzuVelmora"));
    PopupPanelstripSenderHinzuABCSender = new Menuefeld(abc, nullptr, this);
    PopupPanelstripSenderHinzuVelmoraSender = new Menuefeld(gruppe, nullptr, this);
    for (Menuefeld* feld : {PopupPanelstripSenderHinzuABCSender, PopupPanelstripSenderHinzuVelmoraSender}) {
        feld->Item(0)->setText(QStringLiteral("(kein)"));
        feld->Item(0)->setEnabled(false);
        connect(feld, &Menuefeld::Click, this, [this, feld](int i) { PopupPanelstripSenderHinzu_Click(feld->Tag(i)); });
    }
    QMenu* element = PopupPanelstrip->addMenu(QStringLiteral("Element hinzufügen"));
    element->setObjectName(QStringLiteral("PopupPanelstripElementHinzufügen"));
    for (const char* wort : {"Sender", "Ansicht", "Primetime", "Suchen", "Extras", "Kalender"}) {
        const QString w = QString::fromLatin1(wort);
        QAction* a = element->addAction(w);
        a->setObjectName(QStringLiteral("PopupPanelstripElementHinzufügen") + w);
        a->setCheckable(true);
        // The trigger has already flipped the tick; the handler needs the state shown.
        connect(a, &QAction::triggered, this, [this, w](bool jetzt) { PopupPanelstripElement_Click(w, !jetzt); });
    }
    QMenu* extrasHinzu = PopupPanelstrip->addMenu(QStringLiteral("Extras-Elemente"));
    extrasHinzu->setObjectName(QStringLiteral("PopupPanelstripExtrasHinzu"));
    neu(extrasHinzu, "PopupPanelstripExtrasHinzufügen", QStringLiteral("Hinzufügen/Entfernen.."), nullptr,
        [] { Anbindung::EinstellungenZeigen(8); });
    trenner(PopupPanelstrip, "Trennleiste15");
    neu(PopupPanelstrip, "PopupPanelstripEinstellungen", QStringLiteral("Einstellungen.."), nullptr,
        [] { Anbindung::EinstellungenZeigen(0); });

    // Day bar menu.
    PopupTagesLeiste = new QMenu(this);
    PopupTagesLeiste->setObjectName(QStringLiteral("PopupTagesLeiste"));
    neu(PopupTagesLeiste, "PopupTagesLeisteWocheZurueck", QStringLiteral("vorherige Woche"), nullptr, [this] { Wochenblättern(-1); });
    neu(PopupTagesLeiste, "PopupTagesLeisteWocheVor", QStringLiteral("nächste Woche"), nullptr, [this] { Wochenblättern(1); });
    PopupTagesLeiste->addSeparator();
    neu(PopupTagesLeiste, "PopupTagesLeiste7Tage", QStringLiteral("  &7 Tage"), nullptr, [this] { TagesLeisteTageSetzen(7); })->setCheckable(true);
    neu(PopupTagesLeiste, "PopupTagesLeiste14Tage", QStringLiteral("&14 Tage"), nullptr, [this] { TagesLeisteTageSetzen(14); })->setCheckable(true);
    neu(PopupTagesLeiste, "PopupTagesLeiste21Tage", QStringLiteral("&21 Tage"), nullptr, [this] { TagesLeisteTageSetzen(21); })->setCheckable(true);
    PopupTagesLeiste->addSeparator();
    neu(PopupTagesLeiste, "PopupTagesLeisteHeute", QStringLiteral("&Heute zeigen"), nullptr, [this] { TagesLeisteHeute(); });
    PopupTagesLeiste->addSeparator();
    neu(PopupTagesLeiste, "PopupTagesLeisteEinstellungen", QStringLiteral("&Einstellungen.."), nullptr,
        [this] { Aktion(QStringLiteral("MenueEinstellungen"))->trigger(); });
}

// ---- menu "Datei" and the public menu procedures

void FormOberfläche5::MenueUpdate_Click()
{
    Anbindung::KonfigurationSpeichern();
    QString datei = Z().ProgrammPath + QStringLiteral("listfetch");
    QString parameter = Z().ServiceModusAktiv ? QStringLiteral("/service") : QString();
    try {
        ModulDateiStarten::DateiStarten(datei, parameter, 1);
    } catch (const Laufzeitfehler& f) {
        Plattform::MsgBox(QStringLiteral("Beim Starten der folgenden Datei ist ein Fehler aufgetreten:\r\n\r\n(%1)%2")
                              .arg(f.Nummer)
                              .arg(f.Beschreibung),
                          Box::Critical, QStringLiteral("Fehler"));
    }
    Z().SeiteNavigiert = false;
}

void FormOberfläche5::MenueDownloadSuche_Click()
{
    Anbindung::DownloadsucheDialogZeigen();
}

void FormOberfläche5::MenueFavoritenliste_Click()
{
    Sanduhr s;
    ShowFavoriten();
}

void FormOberfläche5::MenueFinderDefinieren_Click()
{
    Anbindung::FinderDefinierenZeigen();
}

void FormOberfläche5::MenueProgrammUpdate_Click()
{
    Sanduhr s;
    Anbindung::ProgrammUpdateStarten();
}

// ---- menu "Ansicht"

void FormOberfläche5::MenueErscheinungsbildQR4_Click()
{
    if (Z().ProgrammBeschäftigt)
        return;
    Sanduhr s;
    E().GUIName = QStringLiteral("quintaro4");
    Anbindung::ProgrammNeuStarten();
}

void FormOberfläche5::MenueSchriftgrad(int16_t wert)
{
    Sanduhr s;
    E().SchriftKorrektur = wert;
    OberflächeOrdnen();
    SeiteDarstellen();
}

void FormOberfläche5::MenueTageswechsel(int schritt)
{
    Sanduhr s;
    if (schritt == 0)
        Z().GewähltesDatum = Plattform::Heute();
    else
        Z().GewähltesDatum += schritt;
    SeiteDarstellen();
}

void FormOberfläche5::MenueSenderwechsel(bool naechster)
{
    Sanduhr s;
    // Without a current channel there is nothing to step from.
    const int nr = Z().GewählteSenderNr;
    if (!m_panel || nr < 1 || nr > colAlleSender.Count())
        return;
    const QString key = colAlleSender(nr)->Key;
    if (naechster)
        m_panel->ClickProgrammeNext(QStringLiteral("sender"), key);
    else
        m_panel->ClickProgrammePrev(QStringLiteral("sender"), key);
}

void FormOberfläche5::MenueNavigationsleisteEinAus_Click()
{
    QAction* a = Aktion(QStringLiteral("MenueNavigationsleisteEinAus"));
    E().NavigationsleisteAnzeigen = a->isChecked();
    PanelStrip1->setVisible(E().NavigationsleisteAnzeigen);
    OberflächeOrdnen();
}

void FormOberfläche5::MenueVorschauEinAus_Click()
{
    QAction* a = Aktion(QStringLiteral("MenueVorschauEinAus"));
    E().VorschaufensterAnzeigen = a->isChecked();
    StandardFrameWebbrowserVorschau->setVisible(E().VorschaufensterAnzeigen);
    OberflächeOrdnen();
}

void FormOberfläche5::MenueSuchergebnisZeigen_Click()
{
    const QString datei = Z().ProgrammPath + QStringLiteral("suche.html");
    if (ModulGrundbefehle::DateiVorhanden(datei) && QFileInfo(datei).size() >= 101) {
        Hauptbrowser->Navigate(datei);
        Anbindung::WartenBisBrowserBereit(Hauptbrowser);
    } else {
        Anbindung::SucheZeigen();
    }
}

void FormOberfläche5::MenueFinder_Click(int index)
{
    if (index <= 0)
        return;
    Anbindung::Finder f;
    if (!Anbindung::FinderHolen(index, f))
        return;
    Sanduhr s;
    ShowFinder(f.Name, f.Beschreibung, f.SQLCode);
}

// ---- page context menu

void FormOberfläche5::PopupBrowser_Click()
{
    const QString& L = Z().AktuellerStatusLink;
    const QString& S = Z().MarkierterSeitentext;
    const bool sendung = L.contains(QLatin1String("Sendungsoptionen:"), Qt::CaseInsensitive);
    Aktion(QStringLiteral("PopupBrowserOeffnen"))->setEnabled(!L.isEmpty());
    Aktion(QStringLiteral("PopupBrowserNeuesFenster"))->setEnabled(sendung);
    Aktion(QStringLiteral("PopupBrowserKopieren"))->setEnabled(!S.isEmpty() || !L.isEmpty());
    for (const char* name : {"PopupBrowserSOWiederholungSuchen", "PopupBrowserSOAnSendeterminErinnern",
                             "PopupBrowserSONachOutlookUebertragen", "PopupBrowserSOZurFavoritenlisteHinzufuegen",
                             "PopupBrowserSOSendungWeiterempfehlen", "PopupBrowserSOSendungArchivieren",
                             "PopupBrowserSOSendungAufzeichnen", "PopupBrowserSOSendungsoptionenVerwalten"})
        Aktion(QString::fromLatin1(name))->setEnabled(sendung);
    for (int i = 1; i <= m_popupBrowserSOAddon->UBound(); ++i)
        m_popupBrowserSOAddon->Item(i)->setEnabled(sendung);
}

void FormOberfläche5::PopupBrowserSO(const QString& befehlsanfang, const QString& befehlsende)
{
    const int32_t pos = Anbindung::GetSendungsoptionenPos(Z().AktuellerStatusLink);
    if (pos < 0)
        return;
    Sanduhr s;
    // The options editor needs no broadcast number.
    AuftragEinreihen(befehlsende.isEmpty() ? befehlsanfang : befehlsanfang + QString::number(pos) + befehlsende);
}

void FormOberfläche5::PopupBrowserSOAddon_Click(int tag)
{
    const int32_t pos = Anbindung::GetSendungsoptionenPos(Z().AktuellerStatusLink);
    if (pos < 0)
        return;
    Sanduhr s;
    Seitenbrowser* b = AktiverBrowser();
    Anbindung::BrowserNavigationSteuern(
        b, QStringLiteral("[Addon") + ModulFensterregeln::AddonNummer(tag) + QLatin1Char(':') + QString::number(pos) + QLatin1Char(']'));
    Anbindung::WartenBisBrowserBereit(b);
    ZurückButtonSetzen(b->LocationURL());
}

void FormOberfläche5::PopupBrowserNeuesFenster_Click()
{
    const QString L = Z().AktuellerStatusLink;
    const int beginn = L.indexOf(QLatin1String("'Sendungsoptionen:"), 0, Qt::CaseInsensitive);
    if (!L.contains(QLatin1String("Sendungsoptionen:"), Qt::CaseInsensitive) || beginn < 0)
        return;
    Sanduhr s;
    const QString T = L.mid(beginn);
    const int c = T.indexOf(QLatin1Char(':'));
    const int a = T.indexOf(QLatin1Char('\''), c + 1);
    const int sp = T.indexOf(QLatin1Char(';'), c + 1);
    TextListe woerter;
    bool mitWoertern = false;
    if (sp >= 0 && (a < 0 || sp < a)) {
        const QString hex = a < 0 ? T.mid(sp + 1) : T.mid(sp + 1, a - sp - 1);
        woerter = ModulTextZeile2CollectionArray::TextZeile2Collection(Anbindung::HexZuText(hex), QStringLiteral(";"), {}, false,
                                                                       true, false);
        mitWoertern = true;
    }
    const int ende = (sp >= 0 && (a < 0 || sp < a)) ? sp : a;
    if (c < 0 || ende < 0)
        return;
    bool ok = false;
    const int32_t pos = T.mid(c + 1, ende - c - 1).trimmed().toInt(&ok);
    if (!ok)
        return;
    QString titel;
    Anbindung::GetSendungsoptionenPos(QStringLiteral("'Sendungsoptionen:%1'").arg(pos), &titel);
    ShowSendungsDetails(pos, false, mitWoertern ? &woerter : nullptr, QStringLiteral("sendung.html"), titel, true);
}

void FormOberfläche5::PopupBrowserKopieren_Click()
{
    Seitenbrowser* b = AktiverBrowser();
    if (!Z().MarkierterSeitentext.isEmpty()) {
        b->page()->triggerAction(QWebEnginePage::Copy);
        return;
    }
    QString titel;
    if (Anbindung::GetSendungsoptionenPos(Z().AktuellerStatusLink, &titel) < 0)
        return;
    Sanduhr s;
    QApplication::clipboard()->clear();
    QApplication::clipboard()->setText(titel);
}

void FormOberfläche5::PopupBrowserDrucken_Click()
{
    Seitenbrowser* b = AktiverBrowser();
    Anbindung::DruckenZeigen(Anbindung::GetSeitenname(b->LocationURL()) == QLatin1String("tabelle.html") ? 1 : 2);
}

// ---- side panel menu

void FormOberfläche5::PopupPanelstrip_Click()
{
    const QString P = QLatin1Char(',') + (m_panel ? m_panel->GetElementePositionString().toLower() : QString()) + QLatin1Char(',');
    for (const char* wort : {"Sender", "Ansicht", "Primetime", "Suchen", "Extras", "Kalender"}) {
        const QString w = QString::fromLatin1(wort);
        Aktion(QStringLiteral("PopupPanelstripElementHinzufügen") + w)->setChecked(P.contains(QLatin1Char(',') + w.toLower() + QLatin1Char(',')));
    }
}

void FormOberfläche5::PopupPanelstripElement_Click(const QString& wort, bool imPanel)
{
    // The tick shows what the panel shows; the element list may hold the word although
    // the panel leaves the element out (no favourites), and then it is not added again.
    const bool inListe = ModulFensterregeln::ElementOffen(E().PanelstripElementeNamen, wort);
    if (imPanel || !inListe)
        E().PanelstripElementeNamen = ModulFensterregeln::ElementlisteUmschalten(E().PanelstripElementeNamen, wort, imPanel);
    PanelStripAktualisieren();
}

QVariant FormOberfläche5::PopupSenderHinzuAktualisieren()
{
    const auto eintrag = [](Menuefeld* feld, int i) {
        feld->Load(i);
        QAction* a = feld->Item(i);
        a->setCheckable(true);
        return a;
    };
    bool S = false;
    Menuefeld* abc = PopupPanelstripSenderHinzuABCSender;
    abc->Item(0)->setVisible(true);
    const SenderListe nachName = ModulNachschlagen::SenderSortieren(colAlleSender, false);
    for (int i = 1; i <= nachName.Count(); ++i) {
        const auto& c = nachName(i);
        QAction* a = eintrag(abc, i);
        a->setText(c->Bezeichnung);
        abc->SetTag(i, c->Key);
        a->setVisible(true);
        a->setEnabled(true);
        a->setChecked(c->Favorit);
        S = true;
    }
    abc->Item(0)->setVisible(!S);

    Menuefeld* gruppe = PopupPanelstripSenderHinzuVelmoraSender;
    gruppe->Item(0)->setVisible(true);
    QString G, K;
    int h = 0, m = 0;
    const SenderListe nachGruppe = ModulNachschlagen::SenderSortieren(colAlleSender, true);
    for (const auto& c : nachGruppe) {
        // Channels without a group name before the first named group get no header.
        if (c->Gruppe != G) {
            if (h > 0)
                gruppe->SetTag(h, K);
            ++m;
            QAction* kopf = eintrag(gruppe, m);
            kopf->setText(QStringLiteral("Gruppe: ") + c->Gruppe);
            kopf->setEnabled(true);
            kopf->setVisible(true);
            gruppe->SetTag(m, QString());
            G = c->Gruppe;
            K.clear();
            h = m;
        }
        ++m;
        QAction* a = eintrag(gruppe, m);
        a->setText(QStringLiteral("·    ") + c->Bezeichnung);
        a->setEnabled(true);
        a->setVisible(true);
        a->setChecked(c->Favorit);
        gruppe->SetTag(m, c->Key);
        S = true;
        K = K.isEmpty() ? c->Key : K + QLatin1Char('|') + c->Key;
    }
    if (h > 0)
        gruppe->SetTag(h, K);
    gruppe->Item(0)->setVisible(!S);
    return {};
}

void FormOberfläche5::PopupPanelstripSenderHinzu_Click(const QString& tag)
{
    if (tag.isEmpty())
        return;
    const TextListe keys = ModulTextZeile2CollectionArray::TextZeile2Collection(tag, QStringLiteral("|"), {}, false, true, false);
    for (const QString& key : keys)
        if (colAlleSender.Enthaelt(key))
            colAlleSender(key)->Favorit = true;
    Sanduhr s;
    PopupSenderHinzuAktualisieren();
    Anbindung::FavoritenSenderNeuAufbauen();
    PanelStripAktualisieren();
}

void FormOberfläche5::MenueSenderlisteSender_Click(const QString& tag)
{
    if (tag.isEmpty())
        return;
    Sanduhr s;
    try {
        if (m_panel)
            m_panel->ClickProgrammeItem(QStringLiteral("Sender"), tag);
        Hauptbrowser->setFocus();
    } catch (...) {
    }
}

QAction* FormOberfläche5::TrennleisteFinderliste()
{
    return Aktion(QStringLiteral("TrennleisteFinderliste"));
}

QAction* FormOberfläche5::mnuAddOns()
{
    return Aktion(QStringLiteral("mnuAddOns"));
}
