// The frame: pages and their descriptions, OK and cancel, the reset, closing, the layout
// and the program's hook that opens the dialog.
#include "Einstellungsumgebung.h"
#include "guidora/WartendesNudgebell.h"
#include "guidora/core/Aufrufe.h"
#include "shared/Einstellungsslots.h"
#include "shared/ModulInfDatei.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>

TEST(FormEinstellungenRahmen, SeitenwechselUndBeschreibung)
{
    Einstellungsumgebung u;
    FormEinstellungen& f = u.Dialog();
    // Right after loading: page 5.
    EXPECT_EQ(f.AktuelleSeite(), 5);
    EXPECT_TRUE(f.Optionen[5]->isChecked());
    f.ShowFrame(13);
    EXPECT_EQ(f.AktuelleSeite(), 13);
    EXPECT_TRUE(f.LabelBeschreibung->text().contains(QStringLiteral("wird dann vom ") + ModulMain::AppName() +
                                                     QStringLiteral(" gestartet")));
    // No page number: every page hidden, every option cleared, the description kept.
    const QString text = f.LabelBeschreibung->text();
    for (int keine : {0, 11, 14}) {
        f.ShowFrame(keine);
        EXPECT_EQ(f.AktuelleSeite(), 0) << keine;
        for (int nr : FormEinstellungen::Seitennummern)
            EXPECT_FALSE(f.Optionen[nr]->isChecked()) << nr;
        EXPECT_EQ(f.LabelBeschreibung->text(), text);
    }
    // A click on an option shows its page.
    f.Optionen[8]->click();
    EXPECT_EQ(f.AktuelleSeite(), 8);
    EXPECT_TRUE(f.Optionen[8]->isChecked());
    EXPECT_TRUE(f.LabelBeschreibung->text().contains(QStringLiteral("\"Extras\"")));
    // The classic look has texts of its own for pages 8 and 10; an unknown look changes nothing.
    EXPECT_TRUE(FormEinstellungen::Seitenbeschreibung(8, QStringLiteral("quintaro4")).contains(QStringLiteral("unteren Fensterrand")));
    EXPECT_EQ(FormEinstellungen::Seitenbeschreibung(1, QStringLiteral("quintaro4")),
              FormEinstellungen::Seitenbeschreibung(1, QStringLiteral("quintaro5")));
    Einstellungen.GUIName = QStringLiteral("anders");
    f.ShowFrame(3);
    EXPECT_EQ(f.AktuelleSeite(), 3);
    EXPECT_TRUE(f.LabelBeschreibung->text().contains(QStringLiteral("\"Extras\"")));
}

TEST(FormEinstellungenRahmen, OkSpeichertUndBenachrichtigt)
{
    Einstellungsumgebung u;
    u.d.SenderAnlegen(QStringLiteral("ARD"), true, 1);
    u.d.SenderAnlegen(QStringLiteral("ZDF"), false, 2);
    FormEinstellungen& f = u.Geoeffnet();

    // No change flag: taken into the record, not saved, nothing sent; the view is refreshed.
    f.CheckEndeZeitAnzeigen->setChecked(true);
    f.cmdOK_Click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(u.gespeichert, 0);
    EXPECT_TRUE(u.gesendet.isEmpty());
    EXPECT_TRUE(Einstellungen.EndeZeitAnzeigen);
    EXPECT_EQ(u.haupt->aufrufe, (QStringList{QStringLiteral("OberflächeOrdnen"), QStringLiteral("ShowVorschauseite"),
                                             QStringLiteral("TagesLeisteAktualisieren"), QStringLiteral("WebbrowserZeigen")}));

    // Favourites changed: "refreshkonfig", favourites bar and side panel, no special buttons.
    u.haupt->aufrufe.clear();
    FormEinstellungen::Zeigen(5);
    f.ListViewAlleSender->setCurrentItem(f.ListViewAlleSender->topLevelItem(1));
    f.cmdFavoritHinzu_Click();
    f.cmdOK_Click();
    EXPECT_EQ(u.gespeichert, 1);
    EXPECT_EQ(u.gesendet, QStringList{QStringLiteral("refreshkonfig")});
    EXPECT_TRUE(u.haupt->aufrufe.contains(QStringLiteral("FavoritenLeisteAktualisieren")));
    EXPECT_TRUE(u.haupt->aufrufe.contains(QStringLiteral("PanelStripAktualisieren")));
    EXPECT_FALSE(u.haupt->aufrufe.contains(QStringLiteral("SpezialButtonsDarstellen")));
    EXPECT_FALSE(f.FavoritenGeändert);
    EXPECT_TRUE(u.gestartet.isEmpty());

    // A reminder setting with the reminder program not running: started only with live update on.
    FormEinstellungen::Zeigen(12);
    f.CheckWeckoraBalkenAnzeigen->toggle();
    f.cmdOK_Click();
    EXPECT_EQ(u.gesendet.size(), 2);
    EXPECT_TRUE(u.gestartet.isEmpty());
    FormEinstellungen::Zeigen(3);
    f.CheckLiveUpdateAktiv->setChecked(true);
    ModulMain::Kommandozeile = QStringLiteral("/instanz /DifferentUser");
    f.cmdOK_Click();
    EXPECT_EQ(u.gestartet, QStringList{ModulMain::ProgrammPath + QStringLiteral("nudgebell.exe|/m /differentuser")});
    EXPECT_EQ(u.neustarts, 0);

    // Another look restarts instead of refreshing the window.
    u.haupt->aufrufe.clear();
    FormEinstellungen::Zeigen(9);
    // The first click of the double click chooses the look.
    f.ListViewGUIs->setCurrentRow(0);
    f.ListViewGUIs_ItemClick();
    f.ListViewGUIs_DblClick();
    EXPECT_EQ(u.neustarts, 1);
    EXPECT_FALSE(u.haupt->aufrufe.contains(QStringLiteral("OberflächeOrdnen")));
    EXPECT_EQ(Einstellungen.GUIName, QStringLiteral("quintaro4"));
}

// A "refreshkonfig" that has to wait in the running reminder program counts as delivered; the
// program is started (with live update on) only once that line turns out not to be taken.
TEST(FormEinstellungenRahmen, EinWartendesRefreshkonfigStartetNudgebellErstWennEsNichtGenommenWird)
{
    using Danach = WartendesNudgebell::Danach;
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    WartendesNudgebell nudgebell(ordner.path());
    ASSERT_TRUE(nudgebell.Laeuft());
    for (const auto& a : WartendesNudgebell::Ausgaenge) {
        SCOPED_TRACE(a.name);
        Einstellungsumgebung u;
        FormEinstellungen::werkzeuge.NudgebellSenden = {};  // the real line
        FormEinstellungen& f = u.Geoeffnet();
        FormEinstellungen::Zeigen(3);
        f.CheckLiveUpdateAktiv->setChecked(true);
        QStringList beimSenden{QStringLiteral("nicht gesendet")};
        ASSERT_TRUE(nudgebell.ImHandler(
            [&] {
                f.cmdOK_Click();
                beimSenden = u.gestartet;
            },
            a.danach));
        EXPECT_EQ(beimSenden, QStringList{}) << "started while its line waits";
        EXPECT_EQ(nudgebell.zeilen, a.danach == Danach::NieGelaufen
                                        ? QStringList{QStringLiteral("vorne")}
                                        : (QStringList{QStringLiteral("vorne"), QStringLiteral("refreshkonfig")}));
        EXPECT_EQ(u.gestartet, a.gestartet ? QStringList{ModulMain::ProgrammPath + QStringLiteral("nudgebell.exe|/m")}
                                           : QStringList{});
    }
}

// The reminder program reads the lead time too: typed or chosen from the list, OK writes it
// into the settings file and tells the reminder program, and the dialog shows it again.
TEST(FormEinstellungenRahmen, VorlaufKommtInDieDateiUndZumErinnerungsprogramm)
{
    const struct {
        const char* fall;
        std::function<void(QComboBox*)> eingeben;
        int32_t minuten;
    } faelle[] = {
        {"getippt", [](QComboBox* c) { c->setEditText(QStringLiteral("20 min")); }, 20},
        {"aus der Liste", [](QComboBox* c) { c->setCurrentIndex(c->findText(QStringLiteral("10 min"))); }, 10},
    };
    for (const auto& fall : faelle) {
        Einstellungsumgebung u;
        FormEinstellungen::werkzeuge.KonfigurationSpeichern = {};  // the real settings file
        Einstellungen.StandardTerminVorlauf = 5;
        FormEinstellungen& f = u.Geoeffnet();
        EXPECT_FALSE(f.ErinnerungseinstellungenGeändert) << fall.fall;
        fall.eingeben(f.ComboStandardTerminVorlauf);
        f.cmdOK_Click();
        EXPECT_EQ(Einstellungen.StandardTerminVorlauf, fall.minuten) << fall.fall;
        EXPECT_EQ(ModulEinstellungsarray::GetEinstellung(Slot::StandardTerminVorlauf).ToLong(), fall.minuten) << fall.fall;
        EXPECT_EQ(u.gesendet, QStringList{QStringLiteral("refreshkonfig")}) << fall.fall;
        f.Ausfüllen();
        EXPECT_EQ(f.ComboStandardTerminVorlauf->currentText(), QStringLiteral("%1 min").arg(fall.minuten)) << fall.fall;
    }
}

TEST(FormEinstellungenRahmen, AbbrechenSchliessenUndZuruecksetzen)
{
    Einstellungsumgebung u;
    FormEinstellungen& f = u.Geoeffnet();
    f.ShowFrame(7);
    f.CheckEndeZeitAnzeigen->setChecked(true);
    f.cmdAbbrechen_Click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_FALSE(Einstellungen.EndeZeitAnzeigen);
    // Opened again (not visible): the stored settings, the page last shown.
    FormEinstellungen::Zeigen(0);
    EXPECT_FALSE(f.CheckEndeZeitAnzeigen->isChecked());
    EXPECT_EQ(f.AktuelleSeite(), 7);
    // Opened again from a menu while visible: the stored settings again.
    f.CheckEndeZeitAnzeigen->setChecked(true);
    FormEinstellungen::Zeigen(0);
    EXPECT_FALSE(f.CheckEndeZeitAnzeigen->isChecked());
    // The reminder program's "showweckorakonfig" (page 12) while visible: the edits stay.
    f.CheckEndeZeitAnzeigen->setChecked(true);
    FormEinstellungen::Zeigen(12);
    EXPECT_TRUE(f.CheckEndeZeitAnzeigen->isChecked());
    EXPECT_EQ(f.AktuelleSeite(), 12);

    // The close box is refused while the program is busy.
    ModulMain::ProgrammBeschäftigt = true;
    QCloseEvent zu;
    QCoreApplication::sendEvent(&f, &zu);
    EXPECT_FALSE(zu.isAccepted());
    ModulMain::ProgrammBeschäftigt = false;

    // Reset: No keeps everything; Yes resets, clears the first-start flag and restarts.
    Einstellungen.ZeitZone = 3;
    u.d.Prompter().antworten = {Box::No};
    f.cmdEinstellungenGrundstellen_Click();
    EXPECT_EQ(Einstellungen.ZeitZone, 3);
    EXPECT_EQ(u.neustarts, 0);
    u.d.Prompter().antworten = {Box::Yes};
    f.cmdEinstellungenGrundstellen_Click();
    EXPECT_EQ(u.d.Prompter().gezeigt.back().titel, QStringLiteral("Einstellungen wiederherstellen"));
    EXPECT_EQ(Einstellungen.ZeitZone, 0);
    EXPECT_FALSE(Einstellungen.NochUnbenutzt);
    EXPECT_EQ(u.neustarts, 1);
    EXPECT_FALSE(f.isVisible());

    // An import that read nothing changes nothing; one that read the file restarts.
    bool eingelesen = false;
    FormEinstellungen::werkzeuge.Importieren = [&](QWidget*) { return eingelesen; };
    FormEinstellungen::Zeigen(6);
    f.cmdImport_Click();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(u.neustarts, 1);
    eingelesen = true;
    f.cmdImport_Click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(u.neustarts, 2);
}

TEST(FormEinstellungenRahmen, BeschreibungPasstInDasBanner)
{
    // The longest description names the application.
    const QString appname = ModulInfDatei::Konfiguration.appname;
    for (const char* look : {"quintaro4", "quintaro5"}) {
        Einstellungsumgebung u;
        Einstellungen.GUIName = QString::fromLatin1(look);
        ModulInfDatei::Konfiguration.appname = QStringLiteral("Velmora Quintaro");
        FormEinstellungen& f = u.Geoeffnet();
        for (int nr : FormEinstellungen::Seitennummern) {
            f.ShowFrame(nr);
            EXPECT_LE(f.LabelBeschreibung->height(), f.PictureInfoBanner->height()) << look << " " << nr;
        }
    }
    ModulInfDatei::Konfiguration.appname = appname;
}

TEST(FormEinstellungenRahmen, Layout)
{
    Einstellungsumgebung u;
    FormEinstellungen& f = u.Geoeffnet();
    f.resize(900, 560);
    f.Form_Resize();
    const QRect seite = f.FrameOberfläche->geometry();
    for (int nr : FormEinstellungen::Seitennummern)
        EXPECT_EQ(f.Seiten[nr]->geometry(), seite) << nr;
    EXPECT_EQ(seite.left(), f.FrameEinstellungsbereich->x() + f.FrameEinstellungsbereich->width());
    EXPECT_EQ(seite.right(), f.width() - 1);
    EXPECT_EQ(f.FrameButtons->y(), seite.y() + seite.height());
    EXPECT_EQ(f.cmdOK->x() + f.cmdOK->width(), 450);
    EXPECT_EQ(f.cmdAbbrechen->x(), 451);
    EXPECT_EQ(f.ListViewFavoritenSender->height(), f.ListViewAlleSender->height());
    EXPECT_EQ(f.FrameSpezialButtonButtons->x() + f.FrameSpezialButtonButtons->width(), seite.width());

    // The banner widens from its first width onwards, and never narrows.
    EinstellungenBanner* b = f.PictureInfoBanner;
    const int erste = b->Tag.toInt();
    EXPECT_GT(erste, 0);
    EXPECT_EQ(b->width(), 900);
    f.resize(1200, 560);
    f.Form_Resize();
    EXPECT_EQ(b->Tag.toInt(), erste);
    EXPECT_EQ(b->width(), 1200);
    f.resize(400, 560);
    f.Form_Resize();
    EXPECT_EQ(b->width(), 1200);

    // Narrow and low: the OK button at 0, the pages and the selector without height.
    f.resize(60, 40);
    f.Form_Resize();
    EXPECT_EQ(f.cmdOK->x(), 0);
    EXPECT_EQ(f.cmdAbbrechen->x(), 31);
    EXPECT_EQ(f.FrameEinstellungsbereich->height(), 0);
    for (int nr : FormEinstellungen::Seitennummern)
        EXPECT_EQ(f.Seiten[nr]->height(), 0) << nr;
    EXPECT_EQ(f.FrameButtons->y(), f.FrameEinstellungsbereich->y());
}

TEST(FormEinstellungenRahmen, DerAufrufDesProgrammsOeffnetDenDialog)
{
    Einstellungsumgebung u;
    GemeinsamesModul::FillAlleSenderUndFavoritenSender();
    ASSERT_TRUE(Aufrufe::EinstellungenZeigen);
    Aufrufe::EinstellungenZeigen(10);
    ASSERT_TRUE(FormEinstellungen::Geladen());
    FormEinstellungen& f = FormEinstellungen::Instanz();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.AktuelleSeite(), 10);
    // The close box unloads it.
    f.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(FormEinstellungen::Geladen());
}
