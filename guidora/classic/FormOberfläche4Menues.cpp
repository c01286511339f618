// The menu bar, the bar popups and the page popup with the broadcast options.
#include "guidora/classic/FormOberfläche4.h"
#include "guidora/core/Aufrufe.h"
#include "guidora/core/FormInfo.h"
#include "shared/Hilfeseite.h"
#include "guidora/core/Menuefeld.h"
#include "guidora/core/ModulAddOns.h"
#include "guidora/core/ModulKonfiguration.h"
#include "guidora/core/ModulMain.h"
#include "guidora/core/ModulSeitenanzeige.h"
#include "guidora/core/ModulTextfunktionen.h"
#include "guidora/core/Sanduhr.h"
#include "guidora/pages/ModulBrowserSteuerzentrale.h"
#include "guidora/pages/ModulHTMLFragmente.h"
#include "guidora/pages/Seitenbrowser.h"
#include "guidora/print/FormDrucken.h"
#include "guidora/search/Suchdialoge.h"
#include "platform/core/Datum.h"
#include "platform/core/Laufzeitfehler.h"
#include "platform/core/Prompter.h"
#include "platform/core/Uhr.h"
#include "platform/core/Variant.h"
#include "shared/Einstellungen.h"
#include "shared/FormSysFehler.h"
#include "shared/ModulDateiStarten.h"
#include "shared/ModulGrundbefehle.h"
#include "shared/ModulInfDatei.h"
#include "shared/ModulSteuertext.h"
#include "shared/ModulSystem.h"
#include "shared/ModulTextZeile2CollectionArray.h"
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QUrl>
#include <cmath>

using namespace ModulMain;

namespace {
// The busy pointer around one step.
struct Sanduhrblock {
    Sanduhrblock() { Sanduhr::Ein(); }
    ~Sanduhrblock() { Sanduhr::Aus(); }
};
}

QAction* FormOberfläche4::Aktion(const QString& name) const
{
    auto* a = findChild<QAction*>(name);
    Q_ASSERT_X(a, "Aktion", qPrintable(name));
    return a;
}

void FormOberfläche4::MenuesAnlegen()
{
    const auto neu = [this](QMenu* menue, const char* name, const QString& text, const char* taste, std::function<void()> klick) {
        QAction* a = menue->addAction(text);
        a->setObjectName(QString::fromUtf8(name));
        if (taste && *taste)
            a->setShortcut(QKeySequence(QString::fromLatin1(taste)));
        if (klick)
            connect(a, &QAction::triggered, this, [this, klick] { Ereignis(klick); });
        return a;
    };
    const auto trenner = [](QMenu* menue, const char* name) { menue->addSeparator()->setObjectName(QString::fromLatin1(name)); };
    const auto untermenue = [](QMenu* menue, const char* name, const QString& text) {
        QMenu* m = menue->addMenu(text);
        m->setObjectName(QString::fromUtf8(name));
        m->menuAction()->setObjectName(QString::fromUtf8(name));
        return m;
    };

    DateiStarten = [](const QString& datei, const QString& parameter) { ModulDateiStarten::DateiStarten(datei, parameter, 1); };

    QMenu* datei = menuBar()->addMenu(QStringLiteral("&Datei"));
    datei->setObjectName(QStringLiteral("MenueDatei"));
    neu(datei, "MenueUpdate", QStringLiteral("TV-Daten Update"), "Ctrl+U", [this] { MenueUpdate_Click(); });
    trenner(datei, "Trennleiste20");
    neu(datei, "MenueNudgebell", QStringLiteral("E&rinnerung.."), nullptr, [this] { MenueNudgebell_Click(); });
    neu(datei, "MenueDrucken", QStringLiteral("&Drucken.."), "Ctrl+D", [this] { MenueDrucken_Click(); });
    trenner(datei, "Trennleiste1");
    neu(datei, "MenueEinstellungen", QStringLiteral("&Einstellungen.."), "Ctrl+E", [this] { MenueEinstellungen_Click(); });
    trenner(datei, "Trennleiste2");
    neu(datei, "MenueBeenden", QStringLiteral("&Beenden"), nullptr, [this] { MenueBeenden_Click(); });

    QMenu* ansicht = menuBar()->addMenu(QStringLiteral("&Ansicht"));
    ansicht->setObjectName(QStringLiteral("MenueAnsicht"));
    QMenu* bild = untermenue(ansicht, "MenueErscheinungsbild", QStringLiteral("Erscheinungsbild"));
    QAction* qr4 = neu(bild, "ErscheinungsbildQR4", QStringLiteral("Quintaro Classic"), nullptr, {});
    qr4->setCheckable(true);
    qr4->setChecked(true);
    // The tick only marks the look in use; choosing the item changes nothing.
    connect(qr4, &QAction::triggered, qr4, [qr4] { qr4->setChecked(true); });
    neu(bild, "MenueErscheinungsbildQR5", QStringLiteral("Quintaro Modern"), nullptr, [this] { MenueErscheinungsbildQR5_Click(); });
    QMenu* schrift = untermenue(ansicht, "MenueSchriftgrad", QStringLiteral("Schriftgrad"));
    neu(schrift, "MenueSchriftKlein", QStringLiteral("&klein"), nullptr, [this] { MenueSchriftgrad_Click(-1); })->setCheckable(true);
    neu(schrift, "MenueSchriftNormal", QStringLiteral("&normal"), nullptr, [this] { MenueSchriftgrad_Click(0); })->setCheckable(true);
    neu(schrift, "MenueSchriftGroß", QStringLiteral("&groß"), nullptr, [this] { MenueSchriftgrad_Click(1); })->setCheckable(true);
    QMenu* navigation = untermenue(ansicht, "MenueNavigation", QStringLiteral("&Navigation"));
    MenueSenderliste = untermenue(navigation, "MenueSenderliste", QStringLiteral("&Senderliste"));
    MenueSenderlisteSender = new Menuefeld(MenueSenderliste, nullptr, this);
    MenueSenderlisteSender->Item(0)->setText(QStringLiteral("(kein)"));
    MenueSenderlisteSender->Item(0)->setObjectName(QStringLiteral("MenueSenderlisteSender"));
    MenueSenderlisteSender->Item(0)->setEnabled(false);
    connect(MenueSenderlisteSender, &Menuefeld::Click, this, [this](int i) { Ereignis([&] { MenueSenderlisteSender_Click(i); }); });
    trenner(navigation, "Trennleiste18");
    neu(navigation, "MenueVorherigerSender", QStringLiteral("&vorheriger Sender"), "Ctrl+Shift+F1", [this] { MenueVorherigerSender_Click(); });
    neu(navigation, "MenueNächsterSender", QStringLiteral("&nächster Sender"), "Ctrl+Shift+F2", [this] { MenueNächsterSender_Click(); });
    trenner(navigation, "Trennleiste17");
    neu(navigation, "MenueVorherigerTag", QStringLiteral("vo&rheriger Tag"), "Ctrl+Shift+F3", [this] { MenueTageswechsel(-1); });
    neu(navigation, "MenueNächsterTag", QStringLiteral("nä&chster Tag"), "Ctrl+Shift+F4", [this] { MenueTageswechsel(1); });
    neu(navigation, "MenueHeutigerTag", QStringLiteral("&heutiger Tag"), "Ctrl+Shift+F5", [this] { MenueHeutigerTag_Click(); });
    trenner(navigation, "trenn17");
    struct Zeit {
        const char* name;
        const char* text;
        const char* taste;
        int stunde, minute;
    };
    static const Zeit zeiten[] = {
        {"MenueSendungen500", "  &5:00 Sendungen ", nullptr, 5, 0},   {"MenueSendungen1000", "&10:00 Sendungen", nullptr, 10, 0},
        {"MenueSendungen1400", "1&4:00 Sendungen", nullptr, 14, 0},   {"MenueSendungen1800", "1&8:00 Sendungen", nullptr, 18, 0},
        {"MenueSendungen2015", "&20:15 Sendungen", "Ctrl+Shift+F6", 20, 15},
        {"MenueSendungen2200", "22:00 Sen&dungen", "Ctrl+Shift+F7", 22, 0},
        {"MenueSendungen000", "24:&00 Sendungen", nullptr, 0, 0},
    };
    for (const auto& z : zeiten) {
        const int h = z.stunde, m = z.minute;
        neu(navigation, z.name, QString::fromUtf8(z.text), z.taste, [this, h, m] { MenueSendungen_Click(h, m); });
    }
    trenner(ansicht, "Trennleiste16");
    neu(ansicht, "MenueSendungenjetztzeigen", QStringLiteral("&laufende Sendungen"), "Ctrl+J", [this] { MenueSendungenjetztzeigen_Click(); });
    neu(ansicht, "MenueSendungenGleich", QStringLiteral("nächste Sendungen"), "Ctrl+G", [this] { MenueSendungenGleich_Click(); });
    neu(ansicht, "MenueTagestipsZeigen", QStringLiteral("&heutige Tagestipps"), "Ctrl+T", [this] { MenueTagestipsZeigen_Click(); });
    neu(ansicht, "MenueSuchergebnisZeigen", QStringLiteral("letztes Suchergebnis"), "Ctrl+S", [this] { MenueSuchergebnisZeigen_Click(); });
    neu(ansicht, "MenueDownloadSuchergebniszeigen", QStringLiteral("Neu&daten-Suchergebnis"), "Ctrl+B",
        [this] { MenueDownloadSuchergebniszeigen_Click(); });
    neu(ansicht, "MenueArchivierteSendungen", QStringLiteral("&Sendungen im Archiv"), "Ctrl+R", [this] { MenueArchivierteSendungen_Click(); });
    trenner(ansicht, "Trennleiste3");
    neu(ansicht, "MenueSichtTabellarisch", QStringLiteral("Tabellarische Übersicht"), "F2", [this] { MenueSichtTabellarisch_Click(); })
        ->setCheckable(true);
    neu(ansicht, "MenueFavoritenliste", QStringLiteral("&Favoritenliste anzeigen"), "F4", [this] { MenueFavoritenliste_Click(); });

    QMenu* suchen = menuBar()->addMenu(QStringLiteral("&Suchen"));
    suchen->setObjectName(QStringLiteral("MenueSuchen"));
    neu(suchen, "MenueStandardSuche", QStringLiteral("&Suchen.."), "F3", [] { Suchdialoge::SucheZeigen(); });
    neu(suchen, "MenueFilterSuche", QStringLiteral("&Kategorie-Suche.."), nullptr, [] { Suchdialoge::FiltersucheZeigen(); });
    neu(suchen, "MenueDownloadSuche", QStringLiteral("Neu&daten-Suche.."), nullptr, [this] { MenueDownloadSuche_Click(); });
    trenner(suchen, "Trennleiste15");
    QAction* finder0 = neu(suchen, "MenueFinder", QStringLiteral("FinderX"), nullptr, {});
    finder0->setVisible(false);
    m_menueFinder = new Menuefeld(suchen, finder0, this);
    connect(m_menueFinder, &Menuefeld::Click, this, [this](int i) { Ereignis([&] { MenueFinder_Click(i); }); });
    trenner(suchen, "TrennleisteFinderliste");
    Aktion(QStringLiteral("TrennleisteFinderliste"))->setVisible(false);
    neu(suchen, "MenueFinderDefinieren", QStringLiteral("Finder definieren.."), nullptr, [this] { MenueFinderDefinieren_Click(); });

    QMenu* extras = menuBar()->addMenu(QStringLiteral("Extras"));
    extras->setObjectName(QStringLiteral("mnuAddOns"));
    extras->menuAction()->setObjectName(QStringLiteral("mnuAddOns"));
    m_mnuAddOn = new Menuefeld(extras, nullptr, this);
    m_mnuAddOn->Item(0)->setText(QStringLiteral("AddOn"));
    m_mnuAddOn->Item(0)->setObjectName(QStringLiteral("mnuAddOn"));
    connect(m_mnuAddOn, &Menuefeld::Click, this, [this](int i) { Ereignis([&] { mnuAddOn_Click(i); }); });
    // Shown by the add-on reading once there is an add-on for the menu.
    extras->menuAction()->setVisible(false);

    QMenu* hilfe = menuBar()->addMenu(QStringLiteral("?"));
    hilfe->setObjectName(QStringLiteral("MenueFragezeichen"));
    neu(hilfe, "MenueHilfe", QStringLiteral("Quintaro-Hilfethemen.."), "F1", [] { Hilfeseite::Oeffnen(); });
    neu(hilfe, "mnuHilfeFAQ", QStringLiteral("Häufig gestellte Fragen.."), nullptr,
        [] { ModulSystem::URLImStandardbrowserOeffnen(ModulInfDatei::Konfiguration.wwwonlinefaq); });
    neu(hilfe, "MenueGoWWW", QStringLiteral("Homepage besuchen.."), nullptr,
        [] { ModulSystem::URLImStandardbrowserOeffnen(ModulInfDatei::Konfiguration.wwwhomepage); });
    trenner(hilfe, "Trennleiste9");
    neu(hilfe, "MenueProgrammUpdate", QStringLiteral("Quintaro &aktualisieren"), nullptr, [this] { MenueProgrammUpdate_Click(); });
    trenner(hilfe, "Trennleiste5");
    neu(hilfe, "MenueInfo", QStringLiteral("&Info"), nullptr, [this] {
        auto* info = new FormInfo(this);
        info->setAttribute(Qt::WA_DeleteOnClose);
        info->show();
    });

    // ---- the popups, which the menu bar does not show
    PopupFavoritenLeiste = new QMenu(this);
    PopupFavoritenLeiste->setObjectName(QStringLiteral("PopupFavoritenLeiste"));
    QMenu* hinzu = untermenue(PopupFavoritenLeiste, "PopupFavoritenLeisteHinzu", QStringLiteral("&Hinzufügen"));
    PopupFavoritenLeisteHinzuSender = new Menuefeld(hinzu, nullptr, this);
    PopupFavoritenLeisteHinzuSender->Item(0)->setText(QStringLiteral("(kein)"));
    PopupFavoritenLeisteHinzuSender->Item(0)->setObjectName(QStringLiteral("PopupFavoritenLeisteHinzuSender"));
    PopupFavoritenLeisteHinzuSender->Item(0)->setEnabled(false);
    connect(PopupFavoritenLeisteHinzuSender, &Menuefeld::Click, this, [this](int i) { Ereignis([&] { PopupFavoritenLeisteHinzuSender_Click(i); }); });
    trenner(PopupFavoritenLeiste, "Trennleiste6");
    neu(PopupFavoritenLeiste, "PopupFavoritenLeisteEntf", QStringLiteral("Entfernen"), nullptr, [this] { PopupFavoritenLeisteEntf_Click(); });
    trenner(PopupFavoritenLeiste, "Trennleiste7");
    neu(PopupFavoritenLeiste, "PopupFavoritenLeisteEinstellungen", QStringLiteral("&Einstellungen.."), nullptr,
        [this] { PopupFavoritenLeisteEinstellungen_Click(); });

    PopupTagesLeiste = new QMenu(this);
    PopupTagesLeiste->setObjectName(QStringLiteral("PopupTagesLeiste"));
    neu(PopupTagesLeiste, "PopupTagesLeiste7Tage", QStringLiteral("  &7 Tage"), nullptr, [this] { PopupTagesLeisteTage_Click(7); });
    neu(PopupTagesLeiste, "PopupTagesLeiste14Tage", QStringLiteral("&14 Tage"), nullptr, [this] { PopupTagesLeisteTage_Click(14); });
    neu(PopupTagesLeiste, "PopupTagesLeiste21Tage", QStringLiteral("&21 Tage"), nullptr, [this] { PopupTagesLeisteTage_Click(21); });
    trenner(PopupTagesLeiste, "Trennleiste8");
    neu(PopupTagesLeiste, "PopupTagesLeisteHeute", QStringLiteral("&Heute zeigen"), nullptr, [this] { PopupTagesLeisteHeute_Click(); });
    trenner(PopupTagesLeiste, "Trennleiste10");
    neu(PopupTagesLeiste, "PopupTagesLeisteEinstellungen", QStringLiteral("&Einstellungen.."), nullptr, [this] { MenueEinstellungen_Click(); });

    PopupSpezialButtons = new QMenu(this);
    PopupSpezialButtons->setObjectName(QStringLiteral("PopupSpezialButtons"));
    neu(PopupSpezialButtons, "PopupSpezialButtonsEditieren", QStringLiteral("&Hinzufügen / Entfernen.."), nullptr,
        [this] { PopupSpezialButtonsEditieren_Click(); });
    trenner(PopupSpezialButtons, "Trennleiste11");
    neu(PopupSpezialButtons, "PopupSpezialButtonsEinstellungen", QStringLiteral("&Einstellungen.."), nullptr,
        [this] { PopupSpezialButtonsEinstellungen_Click(); });

    PopupBrowser = new QMenu(this);
    PopupBrowser->setObjectName(QStringLiteral("PopupBrowser"));
    connect(PopupBrowser, &QMenu::aboutToShow, this, [this] { Ereignis([&] { PopupBrowser_Click(); }); });
    neu(PopupBrowser, "PopupBrowserOeffnen", QStringLiteral("Ö&ffnen"), nullptr, [this] { PopupBrowserOeffnen_Click(); });
    neu(PopupBrowser, "PopupBrowserNeuesFenster", QStringLiteral("In &neuem Fenster öffnen"), nullptr,
        [this] { PopupBrowserNeuesFenster_Click(); });
    trenner(PopupBrowser, "Trennleiste12");
    neu(PopupBrowser, "PopupBrowserKopieren", QStringLiteral("Kopieren"), nullptr, [this] { PopupBrowserKopieren_Click(); });
    neu(PopupBrowser, "PopupBrowserEinfügen", QStringLiteral("Einfügen"), nullptr, {})->setEnabled(false);
    trenner(PopupBrowser, "Trennleiste13");
    neu(PopupBrowser, "PopupBrowserDrucken", QStringLiteral("Drucken.."), nullptr, [this] { PopupBrowserDrucken_Click(); });
    trenner(PopupBrowser, "Trennleiste14");
    neu(PopupBrowser, "PopupBrowserSOWiederholungSuchen", QStringLiteral("Wiederholung suchen.."), nullptr,
        [this] { PopupBrowserSOVerzoegert(QStringLiteral("[Wiederholungssuche:")); });
    neu(PopupBrowser, "PopupBrowserSOAnSendeterminErinnern", QStringLiteral("An Sendetermin erinnern.."), nullptr,
        [this] { PopupBrowserSODirekt(QStringLiteral("[Weckora:%1;]")); });
    neu(PopupBrowser, "PopupBrowserSOZurFavoritenlisteHinzufuegen", QStringLiteral("Zur Favoritenliste hinzufügen.."), nullptr,
        [this] { PopupBrowserSODirekt(QStringLiteral("[Favoritenliste:%1;]")); });
    neu(PopupBrowser, "PopupBrowserSONachOutlookUebertragen", QStringLiteral("Nach Outlook übertragen.."), nullptr,
        [this] { PopupBrowserSODirekt(QStringLiteral("[Outlook:%1]")); });
    neu(PopupBrowser, "PopupBrowserSOSendungWeiterempfehlen", QStringLiteral("Sendung weiterempfehlen.."), nullptr,
        [this] { PopupBrowserSOSendungWeiterempfehlen_Click(); });
    neu(PopupBrowser, "PopupBrowserSOSendungArchivieren", QStringLiteral("Sendung archivieren.."), nullptr,
        [this] { PopupBrowserSOVerzoegert(QStringLiteral("[ArchivHinzu:")); });
    neu(PopupBrowser, "PopupBrowserSOSendungAufzeichnen", QStringLiteral("Sendung digital aufzeichnen.."), nullptr,
        [this] { PopupBrowserSODirekt(QStringLiteral("[AufzeichnungHinzu:%1;]")); });
    m_popupBrowserSOAddon = new Menuefeld(PopupBrowser, nullptr, this);
    m_popupBrowserSOAddon->Item(0)->setText(QStringLiteral("PopupBrowserSOAddon"));
    m_popupBrowserSOAddon->Item(0)->setObjectName(QStringLiteral("PopupBrowserSOAddon"));
    m_popupBrowserSOAddon->Item(0)->setVisible(false);
    connect(m_popupBrowserSOAddon, &Menuefeld::Click, this, [this](int i) {
        if (i > 0)
            Ereignis([&] { PopupBrowserSOAddon_Click(i); });
    });
    neu(PopupBrowser, "PopupBrowserSOSendungsoptionenVerwalten", QStringLiteral("Sendungsoptionen verwalten .."), nullptr,
        [this] { PopupBrowserSODirekt(QStringLiteral("[Sendungsoptionenkonfig]")); });
}

QAction* FormOberfläche4::TrennleisteFinderliste()
{
    return Aktion(QStringLiteral("TrennleisteFinderliste"));
}

QAction* FormOberfläche4::mnuAddOns()
{
    return Aktion(QStringLiteral("mnuAddOns"));
}

// ---- menu "Datei"

void FormOberfläche4::MenueUpdate_Click()
{
    ModulKonfiguration::KonfigurationSpeichernGemeldet(QStringLiteral("FormOberfläche4.MenueUpdate_Click"));
    try {
        DateiStarten(ProgrammPath + QStringLiteral("listfetch.exe"), ServiceModus ? QStringLiteral("/service") : QString());
    } catch (const Laufzeitfehler& f) {
        Plattform::MsgBox(QStringLiteral("Beim Starten der folgenden Datei ist ein Fehler aufgetreten:\r\n\r\n(%1)%2")
                              .arg(f.Nummer)
                              .arg(f.Beschreibung),
                          Box::Critical, QStringLiteral("Fehler"));
    }
    SeiteNavigiert = false;
}

void FormOberfläche4::MenueNudgebell_Click()
{
    Sanduhrblock s;
    ModulKonfiguration::KonfigurationSpeichernGemeldet(QStringLiteral("FormOberfläche4.MenueNudgebell_Click"));
    // The window may be gone when a waiting line's refusal comes: its starter goes along.
    const auto starten = [dateiStarten = DateiStarten] {
        QString parameter = QStringLiteral("/CreateTermin");
        if (KommandozeileEnthaelt(QStringLiteral("/differentuser")))
            parameter += QStringLiteral(" /differentuser");
        // Reported as the listings update reports its start failure.
        try {
            dateiStarten(ProgrammPath + QStringLiteral("nudgebell.exe"), parameter);
        } catch (const Laufzeitfehler& f) {
            Plattform::MsgBox(QStringLiteral("Beim Starten der folgenden Datei ist ein Fehler aufgetreten:\r\n\r\n(%1)%2")
                                  .arg(f.Nummer)
                                  .arg(f.Beschreibung),
                              Box::Critical, QStringLiteral("Fehler"));
        }
        QCoreApplication::processEvents();
    };
    ModulSteuertext::SteuertextAnNudgebellOderSonst(QStringLiteral("CreateTermin"), starten);
}

void FormOberfläche4::MenueDrucken_Click()
{
    ModulMain::AktiverBrowser = Hauptbrowser;
    FormDrucken& f = FormDrucken::Instanz();
    f.SetModus(1);
    f.show();
    f.raise();
}

void FormOberfläche4::MenueEinstellungenSeite(int seite)
{
    Sanduhrblock s;
    Aufrufe::Rufen(Aufrufe::EinstellungenZeigen, seite);
}

void FormOberfläche4::MenueEinstellungen_Click()
{
    MenueEinstellungenSeite(0);
}

void FormOberfläche4::MenueBeenden_Click()
{
    hide();
    repaint();
    m_beendet = true;
    ProgrammBeenden();
}

// ---- menu "Ansicht"

void FormOberfläche4::MenueErscheinungsbildQR5_Click()
{
    if (ProgrammBeschäftigt)
        return;
    Sanduhrblock s;
    Einstellungen.GUIName = QStringLiteral("quintaro5");
    m_beendet = true;
    try {
        ProgrammNeuStarten();
    } catch (const Laufzeitfehler& f) {
        FormSysFehler::ShowFehler(QStringLiteral("Das Programm konnte nicht neu gestartet werden."), f, QString(),
                                  QStringLiteral("Fehler"), false, false, false);
    }
}

void FormOberfläche4::MenueSchriftgrad_Click(int16_t wert)
{
    Einstellungen.SchriftKorrektur = wert;
    OberflächeOrdnen();
    SeiteDarstellen();
}

void FormOberfläche4::MenueSendungen_Click(int stunde, int minute)
{
    PrimeTimeLeisteZurücksetzen();
    FavoritenLeisteZurücksetzen();
    AnsichtsModus = 3;
    ZeitfensterUhrzeit = Plattform::TimeSerial(stunde, minute, 0);
    SeiteDarstellen();
    FokusAufBrowser();
}

void FormOberfläche4::MenueSendungenjetztzeigen_Click()
{
    AktuelleSendungenZähler = 0;
    ShowPrimetime(Plattform::Jetzt(), 1);
    FavoritenLeisteZurücksetzen();
}

void FormOberfläche4::MenueSendungenGleich_Click()
{
    ShowPrimetime(Plattform::Jetzt() + Plattform::TimeSerial(0, 1, 0), 2);
    FavoritenLeisteZurücksetzen();
}

void FormOberfläche4::MenueTagestipsZeigen_Click()
{
    HeuteZeigen();
    FavoritenLeisteZurücksetzen();
    PrimeTimeLeisteZurücksetzen();
    AnsichtsModus = 2;
    SeiteDarstellen();
}

void FormOberfläche4::MenueSuchergebnisZeigen_Click()
{
    // The start writes an empty "suche.html" as a placeholder; only a page that a search
    // wrote counts as a result.
    const QString datei = ProgrammPath + QStringLiteral("suche.html");
    if (ModulGrundbefehle::DateiVorhanden(datei) && QFileInfo(datei).size() >= 101)
        KlassischeSeiteAnzeigen(datei, true, QString(), false);
    else
        Suchdialoge::SucheZeigen();
}

void FormOberfläche4::MenueDownloadSuchergebniszeigen_Click()
{
    Sanduhrblock s;
    Suchdialoge::DownloadsucheAnzeigen();
}

void FormOberfläche4::MenueArchivierteSendungen_Click()
{
    Sanduhrblock s;
    ShowArchiv();
}

void FormOberfläche4::MenueSichtTabellarisch_Click()
{
    Einstellungen.ModusTabellarischeSicht = !Einstellungen.ModusTabellarischeSicht;
    Aktion(QStringLiteral("MenueSichtTabellarisch"))->setChecked(Einstellungen.ModusTabellarischeSicht);
    AnsichtsModus = Einstellungen.ModusTabellarischeSicht ? 1 : 0;
    SeiteDarstellen();
    OberflächeOrdnen();
    if (!Einstellungen.ModusTabellarischeSicht)
        ToolBarsAuffrischen(true, true);
}

void FormOberfläche4::MenueFavoritenliste_Click()
{
    Sanduhrblock s;
    ShowFavoriten();
}

// ---- menu "Suchen", "Extras", "?"

void FormOberfläche4::MenueDownloadSuche_Click()
{
    Suchdialoge::DownloadsucheDialogZeigen();
}

void FormOberfläche4::MenueFinderDefinieren_Click()
{
    Suchdialoge::FinderDefinierenZeigen();
}

void FormOberfläche4::MenueFinder_Click(int Index)
{
    if (Index < 1 || Index > colFinder.Count())
        return;
    Sanduhrblock s;
    const cFinder f = colFinder(Index);
    ShowFinder(f.Name, f.Beschreibung, f.SQLCode);
}

void FormOberfläche4::mnuAddOn_Click(int Index)
{
    if (Index < 1 || !m_mnuAddOn->Item(Index))
        return;
    ModulAddOns::AddOnAusMenueStarten(Variant(Plattform::Val(m_mnuAddOn->Tag(Index))).ToInteger());
}

void FormOberfläche4::MenueProgrammUpdate_Click()
{
    Hauptfenster::MenueProgrammUpdate_Click();
}

// ---- page popup

void FormOberfläche4::PopupBrowser_Click()
{
    const QString& L = ModulBrowserSteuerzentrale::LetzterLinkText;
    const QString& M = ModulBrowserSteuerzentrale::RechtsklickText;
    const bool sendung = L.contains(QLatin1String("Sendungsoptionen:"));
    const QString seite = ModulHTMLFragmente::GetSeitenname(Arbeitsbrowser()->LocationURL()).toLower();
    Aktion(QStringLiteral("PopupBrowserOeffnen"))->setEnabled(!L.isEmpty());
    Aktion(QStringLiteral("PopupBrowserNeuesFenster"))->setEnabled(sendung && seite != QLatin1String("tabelle.html"));
    Aktion(QStringLiteral("PopupBrowserKopieren"))->setEnabled(!M.isEmpty() || !L.isEmpty());
    Aktion(QStringLiteral("PopupBrowserDrucken"))->setEnabled(true);
    for (const char* name : {"PopupBrowserSOWiederholungSuchen", "PopupBrowserSOAnSendeterminErinnern",
                             "PopupBrowserSOZurFavoritenlisteHinzufuegen", "PopupBrowserSONachOutlookUebertragen",
                             "PopupBrowserSOSendungWeiterempfehlen", "PopupBrowserSOSendungArchivieren",
                             "PopupBrowserSOSendungAufzeichnen"})
        Aktion(QString::fromLatin1(name))->setEnabled(sendung);
    for (int i = 1; i <= m_popupBrowserSOAddon->UBound(); ++i)
        m_popupBrowserSOAddon->Item(i)->setEnabled(sendung);
    Aktion(QStringLiteral("PopupBrowserSOSendungsoptionenVerwalten"))->setEnabled(sendung);
}

void FormOberfläche4::PopupBrowserOeffnen_Click()
{
    const QString L = ModulBrowserSteuerzentrale::LetzterLinkText;
    if (!L.isEmpty())
        Arbeitsbrowser()->Navigate(L);
}

void FormOberfläche4::PopupBrowserNeuesFenster_Click()
{
    const QString L = ModulBrowserSteuerzentrale::LetzterLinkText;
    const qsizetype anfang = L.indexOf(QLatin1String("'Sendungsoptionen:"));
    if (!L.contains(QLatin1String("Sendungsoptionen:")) || anfang < 0)
        return;
    const QString s = L.mid(anfang);
    const qsizetype a = s.indexOf(QLatin1Char(':'));
    qsizetype b = s.indexOf(QLatin1Char('\''), a + 1);
    const qsizetype c = s.indexOf(QLatin1Char(';'), a + 1);
    TextListe woerter;
    bool mitWoertern = false;
    if (c >= 0) {
        const QString hex = b > c ? s.mid(c + 1, b - c - 1) : s.mid(c + 1);
        woerter = ModulTextZeile2CollectionArray::TextZeile2Collection(ModulTextfunktionen::HexZuText(hex), QStringLiteral(";"),
                                                                       QString(), true, true, false);
        mitWoertern = true;
        if (b < 0 || c < b)
            b = c;
    }
    if (a < 0 || b < 0)
        return;
    bool ok = false;
    const int32_t pos = s.mid(a + 1, b - a - 1).trimmed().toInt(&ok);
    if (!ok)
        return;
    const auto sendung = ModulHTMLFragmente::GetSendungsoptionenPos(QStringLiteral("'Sendungsoptionen:%1'").arg(pos));
    ShowSendungsDetails(pos, false, mitWoertern ? &woerter : nullptr, QStringLiteral("sendung.html"), sendung->Titel, true);
}

void FormOberfläche4::PopupBrowserKopieren_Click()
{
    if (!ModulBrowserSteuerzentrale::RechtsklickText.isEmpty()) {
        if (auto* b = dynamic_cast<Seitenbrowser*>(Arbeitsbrowser()))
            b->page()->triggerAction(QWebEnginePage::Copy);
        return;
    }
    // A link that is no options link has no title: the clipboard is left empty.
    const QString titel = ModulHTMLFragmente::GetSendungsoptionenPos(ModulBrowserSteuerzentrale::LetzterLinkText)->Titel;
    QApplication::clipboard()->clear();
    QApplication::clipboard()->setText(titel);
}

void FormOberfläche4::PopupBrowserDrucken_Click()
{
    const QString seite = ModulHTMLFragmente::GetSeitenname(Arbeitsbrowser()->LocationURL()).toLower();
    FormDrucken& f = FormDrucken::Instanz();
    f.SetModus(seite == QLatin1String("tabelle.html") ? 1 : 2);
    f.show();
    f.raise();
}

void FormOberfläche4::PopupBrowserSODirekt(const QString& befehl)
{
    const int32_t pos = ModulHTMLFragmente::SendungsoptionenPosAusLink(ModulBrowserSteuerzentrale::LetzterLinkText);
    Browser* b = Arbeitsbrowser();
    bool abbrechen = false;
    ModulBrowserSteuerzentrale::BrowserNavigationSteuern(b, befehl.contains(QLatin1String("%1")) ? befehl.arg(pos) : befehl,
                                                         abbrechen);
    ModulSeitenanzeige::WartenBisBrowserBereit(b);
    if (!ProgrammWirdBeendet)
        BackButtonAktualisieren(Arbeitsbrowser()->LocationURL());
}

void FormOberfläche4::PopupBrowserSOVerzoegert(const QString& befehlsanfang)
{
    const int32_t pos = ModulHTMLFragmente::SendungsoptionenPosAusLink(ModulBrowserSteuerzentrale::LetzterLinkText);
    AuftragEinreihen(befehlsanfang + QString::number(pos) + QLatin1Char(']'));
}

QString FormOberfläche4::AddonBefehl(int tag, int32_t pos)
{
    return QStringLiteral("[Addon%1:%2]").arg(tag, 3, 10, QLatin1Char('0')).arg(pos);
}

void FormOberfläche4::PopupBrowserSOAddon_Click(int Index)
{
    const int tag = static_cast<int>(std::lround(Plattform::Val(m_popupBrowserSOAddon->Tag(Index))));
    PopupBrowserSODirekt(AddonBefehl(tag, ModulHTMLFragmente::SendungsoptionenPosAusLink(ModulBrowserSteuerzentrale::LetzterLinkText)));
}

void FormOberfläche4::PopupBrowserSOSendungWeiterempfehlen_Click()
{
    const auto b = ModulHTMLFragmente::GetSendungsoptionenPos(ModulBrowserSteuerzentrale::LetzterLinkText);
    // Mail addresses go to the mail program; the page browser does not load them.
    QDesktopServices::openUrl(QUrl(ModulHTMLFragmente::GetEmpfehlungsMailto(b->Titel, b->SendungID)));
    ModulSeitenanzeige::WartenBisBrowserBereit(Arbeitsbrowser());
    if (!ProgrammWirdBeendet)
        BackButtonAktualisieren(Arbeitsbrowser()->LocationURL());
}
