// The classic window's menus, its page popup with the broadcast options, and the
// special buttons of the bottom bar.
#include "Fenster4Hilfen.h"
#include "Hilfetest.h"
#include "guidora/WartendesNudgebell.h"
#include "controls/GlossKnob/GlossKnob.h"
#include "guidora/core/Menuefeld.h"
#include "guidora/core/ModulSpezialButtons.h"
#include "guidora/core/ModulTextfunktionen.h"
#include "platform/core/Laufzeitfehler.h"
#include "platform/ipc/Prozesse.h"
#include "shared/FormSysFehler.h"
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>
#include <QWidget>

using namespace ModulMain;

namespace {
QStringList Meldungen(Testdaten::Fernsehdaten& d)
{
    QStringList m;
    for (const auto& g : d.Prompter().gezeigt)
        m << g.titel + QStringLiteral(": ") + g.text;
    return m;
}
}

TEST_F(Fenster4Test, ZeitfensterDesNavigationsmenues)
{
    struct Fall {
        const char* aktion;
        const char* seite;
    };
    const Fall faelle[] = {
        {"MenueSendungen500", "Bereich 05:00:00-09:59:59 02.03.2014"},
        {"MenueSendungen1800", "Bereich 18:00:00-20:14:59 02.03.2014"},
        {"MenueSendungen2015", "Bereich 20:15:00-21:59:59 02.03.2014"},
        {"MenueSendungen000", "Bereich 00:00:00-04:59:59 03.03.2014"},
    };
    for (const Fall& f : faelle) {
        seiten.clear();
        fenster->SidebarPrimeTimes->ClickButton(Variant(QStringLiteral("PrimeTime1000")));
        fenster->SidebarFavoriten->ClickButton(Variant(QStringLiteral("ard")));
        seiten.clear();
        fenster->Aktion(QString::fromUtf8(f.aktion))->trigger();
        EXPECT_EQ(seiten, QStringList{QString::fromUtf8(f.seite)}) << f.aktion;
        EXPECT_TRUE(Gedrueckt(fenster->SidebarPrimeTimes).isEmpty()) << f.aktion;
        EXPECT_TRUE(Gedrueckt(fenster->SidebarFavoriten).isEmpty()) << f.aktion;
        EXPECT_EQ(GewähltesDatum, daten.Heute()) << f.aktion;
    }
    EXPECT_EQ(fenster->Aktion(QStringLiteral("MenueSendungen500"))->text(), QStringLiteral("  &5:00 Sendungen "));
    EXPECT_EQ(fenster->Aktion(QStringLiteral("MenueSendungen2015"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+F6")));
}

// ? -> Quintaro-Hilfethemen, also on F1, opens the program folder's help page.
TEST_F(Fenster4Test, HilfethemenAufF1)
{
    QAction* hilfe = fenster->Aktion(QStringLiteral("MenueHilfe"));
    ASSERT_TRUE(hilfe);
    EXPECT_EQ(hilfe->shortcut(), QKeySequence(Qt::Key_F1));
    QString seite;
    const QStringList geoeffnet = HilfeseiteGeoeffnet([hilfe] { hilfe->trigger(); }, &seite);
    EXPECT_EQ(geoeffnet, QStringList{seite});
}

// In the build's program folder the help command finds the page the build made there.
TEST_F(Fenster4Test, HilfethemenFindenDieSeiteDesProgrammordners)
{
    const Hilfeaufruf aufruf = HilfeseiteDesBuildsGeoeffnet([this] { fenster->Aktion(QStringLiteral("MenueHilfe"))->trigger(); });
    EXPECT_TRUE(aufruf.fehler.isEmpty()) << aufruf.fehler.join(u'\n').toStdString();
    EXPECT_EQ(aufruf.datei, QDir(QStringLiteral(QUINTARO_BIN_DIR)).filePath(QStringLiteral("guidorahelp.html")));
    EXPECT_TRUE(QFileInfo(aufruf.datei).isFile());
}

TEST_F(Fenster4Test, TabellarischeSichtHinUndZurueck)
{
    AnsichtSenderNr = 2;
    fenster->Aktion(QStringLiteral("MenueSichtTabellarisch"))->trigger();
    EXPECT_TRUE(Einstellungen.ModusTabellarischeSicht);
    EXPECT_TRUE(fenster->Aktion(QStringLiteral("MenueSichtTabellarisch"))->isChecked());
    EXPECT_FALSE(fenster->SidebarFavoriten->isVisibleTo(fenster));
    fenster->Aktion(QStringLiteral("MenueSichtTabellarisch"))->trigger();
    EXPECT_FALSE(Einstellungen.ModusTabellarischeSicht);
    EXPECT_TRUE(fenster->SidebarFavoriten->isVisibleTo(fenster));
    EXPECT_EQ(seiten, (QStringList{QStringLiteral("Tabelle 02.03.2014"), QStringLiteral("Aktuell 2 02.03.2014")}));

    // No channel shown yet: going back shows nothing.
    seiten.clear();
    AnsichtSenderNr = 0;
    fenster->MenueSichtTabellarisch_Click();
    fenster->MenueSichtTabellarisch_Click();
    EXPECT_EQ(seiten, QStringList{QStringLiteral("Tabelle 02.03.2014")});
}

TEST_F(Fenster4Test, TagestippsSchriftgradUndErscheinungsbild)
{
    Einstellungen.TagesLeisteAnzeigeTage = 21;
    GewähltesDatum = daten.Heute() + 5;
    fenster->Aktion(QStringLiteral("MenueTagestipsZeigen"))->trigger();
    EXPECT_EQ(seiten, QStringList{QStringLiteral("Tagestipps 02.03.2014")});
    EXPECT_EQ(ErsterTagDerTagesleiste, Plattform::DateSerial(2014, 2, 17));
    EXPECT_EQ(AnsichtsModus, 2);

    seiten.clear();
    fenster->Aktion(QStringLiteral("MenueSchriftKlein"))->trigger();
    EXPECT_EQ(Einstellungen.SchriftKorrektur, -1);
    EXPECT_TRUE(fenster->Aktion(QStringLiteral("MenueSchriftKlein"))->isChecked());
    EXPECT_FALSE(fenster->Aktion(QStringLiteral("MenueSchriftNormal"))->isChecked());
    EXPECT_EQ(seiten, QStringList{QStringLiteral("Tagestipps 02.03.2014")});

    // The look switch waits while the program is busy.
    ProgrammBeschäftigt = true;
    fenster->Aktion(QStringLiteral("MenueErscheinungsbildQR5"))->trigger();
    EXPECT_EQ(Einstellungen.GUIName, QStringLiteral("quintaro4"));
    EXPECT_TRUE(fenster->Aktion(QStringLiteral("ErscheinungsbildQR4"))->isChecked());
}

TEST_F(Fenster4Test, ProgrammstartsDerMenues)
{
    fenster->MenueUpdate_Click();
    ServiceModus = true;
    SeiteNavigiert = true;
    fenster->MenueUpdate_Click();
    EXPECT_EQ(aufrufe, (QStringList{QStringLiteral("Start %1listfetch.exe|").arg(ProgrammPath),
                                    QStringLiteral("Start %1listfetch.exe|/service").arg(ProgrammPath)}));
    EXPECT_FALSE(SeiteNavigiert);
    aufrufe.clear();
    // The reminder program does not run: it is started for a new appointment.
    fenster->Aktion(QStringLiteral("MenueNudgebell"))->trigger();
    EXPECT_EQ(aufrufe, QStringList{QStringLiteral("Start %1nudgebell.exe|/CreateTermin").arg(ProgrammPath)});

    fenster->DateiStarten = [](const QString& datei, const QString&) {
        throw Laufzeitfehler(1, QStringLiteral("File not found\r\n") + datei);
    };
    fenster->MenueUpdate_Click();
    ASSERT_EQ(Meldungen(daten).size(), 1);
    EXPECT_TRUE(Meldungen(daten)[0].startsWith(QStringLiteral("Fehler: Beim Starten der folgenden Datei ist ein Fehler aufgetreten:\r\n\r\n(1)File not found")));
}

// Its "CreateTermin" waiting in the running reminder program counts as taken; the program is
// started only once that line turns out not to be.
TEST_F(Fenster4Test, NeuerTerminStartetNudgebellErstWennDieWartendeZeileNichtGenommenWird)
{
    using Danach = WartendesNudgebell::Danach;
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    WartendesNudgebell nudgebell(ordner.path());
    ASSERT_TRUE(nudgebell.Laeuft());
    const QString start = QStringLiteral("Start %1nudgebell.exe|/CreateTermin").arg(ProgrammPath);
    for (const auto& a : WartendesNudgebell::Ausgaenge) {
        SCOPED_TRACE(a.name);
        aufrufe.clear();
        QStringList beimSenden{QStringLiteral("nicht gesendet")};
        ASSERT_TRUE(nudgebell.ImHandler(
            [&] {
                fenster->Aktion(QStringLiteral("MenueNudgebell"))->trigger();
                beimSenden = aufrufe;
            },
            a.danach));
        EXPECT_EQ(beimSenden, QStringList{}) << "started while its line waits";
        EXPECT_EQ(nudgebell.zeilen.size(), a.danach == Danach::NieGelaufen ? 1 : 2);
        EXPECT_EQ(aufrufe, a.gestartet ? QStringList{start} : QStringList{});
    }
}

TEST_F(Fenster4Test, FinderUndLetztesSuchergebnis)
{
    colFinder.Add(cFinder{QStringLiteral("Krimis"), QStringLiteral("alle Krimis"), QStringLiteral("Select * from Sendungen")},
                  QStringLiteral("Krimis"));
    fenster->MenueFinder_Click(0);
    EXPECT_TRUE(seiten.isEmpty());
    fenster->MenueFinder_Click(1);
    EXPECT_EQ(seiten, QStringList{QStringLiteral("Finder Krimis")});

    // The empty placeholder written at start is no search result: the dialog opens.
    QFile platzhalter(ProgrammPath + QStringLiteral("suche.html"));
    ASSERT_TRUE(platzhalter.open(QIODevice::WriteOnly));
    platzhalter.write("<html>\r\n</html>\r\n");
    platzhalter.close();
    fenster->MenueSuchergebnisZeigen_Click();
    EXPECT_TRUE(ModulMain::FormGeladen(QStringLiteral("FormSuchen")));
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("FormSuchen"))
            w->hide();
}

TEST_F(Fenster4Test, SeitenpopupFreigabenNachLinkUndSeite)
{
    struct Fall {
        const char* link;
        const char* markiert;
        bool tabelle;
        // Öffnen, neues Fenster, Kopieren, Drucken, the options
        bool oeffnen, neu, kopieren, optionen;
    };
    const Fall faelle[] = {
        {"", "", false, false, false, false, false},
        {"file:///p/favoriten.html", "", false, true, false, true, false},
        {"", "Krimi", false, false, false, true, false},
        {"file:///p/sendung.html?'Sendungsoptionen:12'", "", false, true, true, true, true},
        {"file:///p/sendung.html?'Sendungsoptionen:12'", "", true, true, false, true, true},
        {"file:///p/sendung.html?'sendungsoptionen:12'", "", false, true, false, true, false},
    };
    SeiteLaden(QStringLiteral("aktuell.html"));
    bool aufTabelle = false;
    for (const Fall& f : faelle) {
        if (f.tabelle != aufTabelle) {
            SeiteLaden(QStringLiteral("tabelle.html"));
            aufTabelle = true;
        }
        ModulBrowserSteuerzentrale::LetzterLinkText = QString::fromLatin1(f.link);
        ModulBrowserSteuerzentrale::RechtsklickText = QString::fromLatin1(f.markiert);
        fenster->PopupBrowser_Click();
        const auto an = [&](const char* n) { return fenster->Aktion(QString::fromUtf8(n))->isEnabled(); };
        EXPECT_EQ(an("PopupBrowserOeffnen"), f.oeffnen) << f.link;
        EXPECT_EQ(an("PopupBrowserNeuesFenster"), f.neu) << f.link;
        EXPECT_EQ(an("PopupBrowserKopieren"), f.kopieren) << f.link;
        EXPECT_TRUE(an("PopupBrowserDrucken")) << f.link;
        EXPECT_FALSE(an("PopupBrowserEinfügen")) << f.link;
        EXPECT_EQ(an("PopupBrowserSOAnSendeterminErinnern"), f.optionen) << f.link;
        EXPECT_EQ(an("PopupBrowserSOSendungsoptionenVerwalten"), f.optionen) << f.link;
    }
}

TEST_F(Fenster4Test, NeuesFensterMitSuchwoertern)
{
    const int32_t pos = daten.SendungAnlegen(QStringLiteral("ard"), daten.Um(21, 0), daten.Um(22, 0), QStringLiteral("Tatort"));
    ModulBrowserSteuerzentrale::LetzterLinkText =
        QStringLiteral("file:///p/suche.html?'Sendungsoptionen:%1;%2'").arg(pos).arg(ModulTextfunktionen::TextZuHex(QStringLiteral("Krimi;Köln")));
    fenster->PopupBrowserNeuesFenster_Click();
    EXPECT_EQ(seiten, QStringList{QStringLiteral("Details %1 [Krimi+Köln] sendung.html Tatort 1").arg(pos)});
    seiten.clear();
    ModulBrowserSteuerzentrale::LetzterLinkText = QStringLiteral("file:///p/sendung.html?'Sendungsoptionen:%1'").arg(pos);
    fenster->PopupBrowserNeuesFenster_Click();
    EXPECT_EQ(seiten, QStringList{QStringLiteral("Details %1 [-] sendung.html Tatort 1").arg(pos)});
    seiten.clear();
    ModulBrowserSteuerzentrale::LetzterLinkText = QStringLiteral("file:///p/favoriten.html");
    fenster->PopupBrowserNeuesFenster_Click();
    EXPECT_TRUE(seiten.isEmpty());
}

TEST_F(Fenster4Test, KopierenUndVerzoegerteOptionen)
{
    const int32_t pos = daten.SendungAnlegen(QStringLiteral("zdf"), daten.Um(21, 0), daten.Um(22, 0), QStringLiteral("Wetten, dass?"));
    QApplication::clipboard()->setText(QStringLiteral("vom Benutzer"));
    ModulBrowserSteuerzentrale::LetzterLinkText = QStringLiteral("file:///p/favoriten.html");
    fenster->PopupBrowserKopieren_Click();
    EXPECT_TRUE(QApplication::clipboard()->text().isEmpty());
    ModulBrowserSteuerzentrale::LetzterLinkText = QStringLiteral("file:///p/sendung.html?'Sendungsoptionen:%1'").arg(pos);
    fenster->PopupBrowserKopieren_Click();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Wetten, dass?"));

    fenster->Aktion(QStringLiteral("PopupBrowserSOWiederholungSuchen"))->trigger();
    EXPECT_EQ(fenster->TimerNavigateTag, QStringLiteral("[Wiederholungssuche:%1]").arg(pos));
    EXPECT_TRUE(fenster->TimerNavigate.isActive());
    fenster->Aktion(QStringLiteral("PopupBrowserSOSendungArchivieren"))->trigger();
    EXPECT_EQ(fenster->TimerNavigateTag, QStringLiteral("[ArchivHinzu:%1]").arg(pos));
    fenster->TimerNavigate.stop();

    for (auto [tag, text] : {std::pair{7, "[Addon007:5]"}, std::pair{12, "[Addon012:5]"}, std::pair{1234, "[Addon1234:5]"}})
        EXPECT_EQ(FormOberfläche4::AddonBefehl(tag, 5), QString::fromLatin1(text));
}

TEST_F(Fenster4Test, SpezialbuttonsNebeneinanderUndVersteckt)
{
    ModulSpezialButtons::SpezialButtonGrafikenSetzen4();  // ten built-in buttons
    ASSERT_EQ(SpezialButtons.Count(), 10);
    fenster->SpezialButtonsDarstellen();
    ASSERT_EQ(fenster->cmdSpezialButton.size(), 11);
    const auto& k = fenster->cmdSpezialButton;
    EXPECT_FALSE(k[0]->isVisibleTo(fenster));
    EXPECT_EQ(k[1]->x(), 5);
    EXPECT_EQ(k[2]->x(), 5 + k[1]->width() + 6);
    EXPECT_EQ(k[3]->x(), k[2]->x() + k[2]->width() + 6);
    EXPECT_GT(k[1]->width(), 0);
    EXPECT_TRUE(k[10]->SubclassingAktiv());

    // Three entries hide the rest; back to ten they show again with their pointer faces.
    while (SpezialButtons.Count() > 3)
        SpezialButtons.Remove(SpezialButtons.Count());
    fenster->SpezialButtonsDarstellen();
    EXPECT_EQ(fenster->cmdSpezialButton.size(), 11);
    EXPECT_TRUE(k[3]->isVisibleTo(fenster));
    EXPECT_FALSE(k[4]->isVisibleTo(fenster));
    EXPECT_FALSE(k[10]->SubclassingAktiv());
    SpezialButtons.Clear();
    ModulSpezialButtons::SpezialButtonGrafikenSetzen4();
    fenster->SpezialButtonsDarstellen();
    EXPECT_TRUE(k[10]->isVisibleTo(fenster));
    EXPECT_TRUE(k[10]->SubclassingAktiv());

    SpezialButtons.Clear();
    fenster->SpezialButtonsDarstellen();
    for (int i = 0; i < k.size(); ++i)
        EXPECT_FALSE(k[i]->isVisibleTo(fenster)) << i;
}

TEST_F(Fenster4Test, SpezialbuttonFunktionswoerter)
{
    colFinder.Add(cFinder{QStringLiteral("Krimis"), QString(), QStringLiteral("Select 1")}, QStringLiteral("Krimis"));
    struct Fall {
        const char* wort;
        const char* parameter;
        const char* ergebnis;  // a page, a call or a message
    };
    const Fall faelle[] = {
        {"tagestips", "", "Tagestipps 02.03.2014"},
        {"tagestipps", "", "Tagestipps 02.03.2014"},
        {"tabelle", "", "Tabelle 02.03.2014"},
        {"archiv", "", "Archiv"},
        {"favoritenliste", "", "Favoriten"},
        {"einstellungen", "", "Einstellungen 0"},
        {"download", "", "Start LISTFETCH"},
        {"finder", "krimis", "Finder Krimis"},
        {"finder", "Western", "Ausführungsfehler: Der Finder \"Western\" ist nicht mehr vorhanden, oder wurde umbenannt."},
        {"Download", "", "Ausführungsfehler: Diese Schaltfläche ist nicht gültig, oder wurde mit einer früheren Version dieses "
                         "Programms angelegt.\r\nBitte legen Sie sie mit dieser Programmversion neu fest."},
        {"addon", "3", ""},
    };
    for (const Fall& f : faelle) {
        SpezialButtons.Clear();
        cSpezialButton b;
        b.Programmfunktion = QString::fromUtf8(f.wort);
        b.ProgrammfunktionParameter = QString::fromUtf8(f.parameter);
        SpezialButtons.Add(b);
        seiten.clear();
        aufrufe.clear();
        daten.Prompter().gezeigt.clear();
        fenster->cmdSpezialButton_Click(1);
        QStringList alles = seiten + aufrufe + Meldungen(daten);
        for (QString& s : alles)
            s.replace(ProgrammPath + QStringLiteral("listfetch.exe|"), QStringLiteral("LISTFETCH"));
        EXPECT_EQ(alles.join(u'|'), QString::fromUtf8(f.ergebnis)) << f.wort;
    }
}

TEST_F(Fenster4Test, SpezialbuttonStartetProgrammOderDokument)
{
    // A program in the program folder, named with or without ".exe".
    QFile werkzeug(ProgrammPath + QStringLiteral("werkzeug"));
    ASSERT_TRUE(werkzeug.open(QIODevice::WriteOnly));
    werkzeug.write("#!/bin/sh\n");
    werkzeug.close();
    werkzeug.setPermissions(werkzeug.permissions() | QFileDevice::ExeOwner);
    QDir().mkpath(ProgrammPath + QStringLiteral("briefe.com"));
    QFile brief(ProgrammPath + QStringLiteral("briefe.com/brief.txt"));
    ASSERT_TRUE(brief.open(QIODevice::WriteOnly));
    brief.close();
    QFile liesmich(ProgrammPath + QStringLiteral("LIESMICH"));
    ASSERT_TRUE(liesmich.open(QIODevice::WriteOnly));
    liesmich.close();
    struct Fall {
        QString parameter;
        bool programm;
        QString datei;
    };
    const QString sh = Plattform::ProgrammFinden(QStringLiteral("sh"));
    const Fall faelle[] = {
        {QStringLiteral("werkzeug"), true, ProgrammPath + QStringLiteral("werkzeug")},
        {QStringLiteral("werkzeug.exe"), true, ProgrammPath + QStringLiteral("werkzeug")},
        {ProgrammPath + QStringLiteral("briefe.com/brief.txt"), false, ProgrammPath + QStringLiteral("briefe.com/brief.txt")},
        {QStringLiteral("fehlt.bat"), true, ProgrammPath + QStringLiteral("fehlt.bat")},
        {QStringLiteral("C:\\Tools\\X.EXE"), true, QStringLiteral("C:/Tools/X.EXE")},
        {QStringLiteral("sh"), !sh.isEmpty(), sh.isEmpty() ? QStringLiteral("sh") : sh},
        // Addresses and documents without an extension go to the desktop.
        {QStringLiteral("https://example.com/"), false, QStringLiteral("https://example.com/")},
        {QStringLiteral(" HTTP://example.com/tool.exe"), false, QStringLiteral("HTTP://example.com/tool.exe")},
        {QStringLiteral("www.example.com"), false, QStringLiteral("http://www.example.com")},
        {QStringLiteral("LIESMICH"), false, ProgrammPath + QStringLiteral("LIESMICH")},
    };
    for (const Fall& f : faelle) {
        const auto ziel = ModulSpezialButtons::StartzielBestimmen(f.parameter, ProgrammPath);
        EXPECT_EQ(ziel.Programm, f.programm) << f.parameter.toStdString();
        EXPECT_EQ(ziel.Datei, f.datei) << f.parameter.toStdString();
    }

    fenster->SpezialButtonStarten(QStringLiteral("werkzeug"));
    fenster->SpezialButtonStarten(ProgrammPath + QStringLiteral("briefe.com/brief.txt"));
    fenster->SpezialButtonStarten(QStringLiteral("www.example.com"));
    EXPECT_EQ(aufrufe, (QStringList{QStringLiteral("Start %1werkzeug|").arg(ProgrammPath),
                                    QStringLiteral("Start %1briefe.com/brief.txt|").arg(ProgrammPath),
                                    QStringLiteral("Start http://www.example.com|")}));
    EXPECT_TRUE(Meldungen(daten).isEmpty());

    // A document that cannot be opened: the error number and the command text.
    fenster->DateiStarten = [](const QString& datei, const QString&) {
        throw Laufzeitfehler(1, QStringLiteral("File not found\r\n") + datei);
    };
    fenster->SpezialButtonStarten(QStringLiteral("/nirgends/brief.odt"));
    EXPECT_EQ(Meldungen(daten), QStringList{QStringLiteral("Ausführungsfehler: 1\r\n\r\n\"/nirgends/brief.odt\"")});
    // A program that cannot be started: the error window, then the window goes on.
    QString gezeigt;
    QTimer::singleShot(0, qApp, [&] {
        gezeigt = FormSysFehler::Instanz().LabelText->text();
        FormSysFehler::Instanz().cmdOK_Click();
    });
    fenster->SpezialButtonStarten(QStringLiteral("werkzeug"));
    EXPECT_EQ(gezeigt, QStringLiteral("Das AddOn kann nicht gestartet werden."));
    FormSysFehler::Entladen();
}

TEST_F(Fenster4Test, SpezialbuttonPopupNurMitRechts)
{
    fenster->cmdSpezialButton_MouseUp(1, 1, 0);
    EXPECT_TRUE(aufrufe.isEmpty());
    fenster->cmdSpezialButton_MouseUp(1, 2, 0);
    EXPECT_EQ(aufrufe, QStringList{QStringLiteral("Popup PopupSpezialButtons PopupSpezialButtonsEditieren")});
    fenster->Aktion(QStringLiteral("PopupSpezialButtonsEditieren"))->trigger();
    fenster->Aktion(QStringLiteral("PopupSpezialButtonsEinstellungen"))->trigger();
    EXPECT_EQ(aufrufe.mid(1), (QStringList{QStringLiteral("Einstellungen 8"), QStringLiteral("Einstellungen 0")}));
}
