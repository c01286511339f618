// The what-is-on menu model: the tree, its rows from the broadcasts, the row limit, the
// context items and the entry actions.
#include "NudgebellHilfen.h"

#include "nudgebell/FormOrnavelMenue.h"

#include <QAction>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPointer>
#include <QTimer>
#include <functional>

using namespace ModulNudgebell;

namespace {

class MenueTest : public MitWeckora {
protected:
    FormOrnavelMenue* Haupt() { return ModulMenue::HauptMenue(); }
    cMenuePunkt& Punkt(FormOrnavelMenue* f, int i) { return *f->MenuePunkte(i); }
    FormOrnavelMenue* Unter(int i) { return Punkt(Haupt(), i).UnterMenue; }
};

TEST(Zeilenlimit, RoundsHalvesToEvenThenLowersByOne)
{
    // (unten - oben - reserve - 140) / 17
    EXPECT_EQ(ModulMenue::Zeilenlimit(0, 140 + 17, 0), 1);        // 1 stays 1
    EXPECT_EQ(ModulMenue::Zeilenlimit(0, 140 + 34, 0), 1);        // 2 becomes 1
    EXPECT_EQ(ModulMenue::Zeilenlimit(0, 140 + 17 * 10, 0), 9);
    EXPECT_EQ(ModulMenue::Zeilenlimit(0, 140 + 17 * 10, 80), 4);  // 90 / 17 = 5.3
    EXPECT_EQ(ModulMenue::Zeilenlimit(0, 100, 0), -2);
    EXPECT_EQ(ModulMenue::Zeilenlimit(0, 140 + 42, 0), 1);        // 2.47 → 2, lowered to 1
}

TEST_F(MenueTest, TreeHasTheHeadersRowsAndCommands)
{
    AppName = QStringLiteral("Quintaro");
    ModulMenue::MenueAufbauen();
    const int n = 2;
    ASSERT_EQ(Haupt()->MenuePunkte.Count(), 9 + n);
    EXPECT_EQ(Punkt(Haupt(), 1).Text, QStringLiteral("heute ab 22:00.."));
    EXPECT_EQ(Punkt(Haupt(), 2).Text, QStringLiteral("heute um 20:15.."));
    EXPECT_EQ(Punkt(Haupt(), 3).Text, QStringLiteral("als nächstes beginnend.."));
    EXPECT_EQ(Punkt(Haupt(), 4).Typ, cMenuePunkt::Trennlinie);
    EXPECT_EQ(Punkt(Haupt(), 5).Typ, cMenuePunkt::Sendung);
    EXPECT_EQ(Punkt(Haupt(), 5 + n).Text, QStringLiteral("Quintaro starten .."));
    EXPECT_EQ(Punkt(Haupt(), 5 + n).Name, QStringLiteral("MenueGuidoraStarten"));
    EXPECT_EQ(Punkt(Haupt(), 7 + n).Name, QStringLiteral("MenueNudgebellanzeigen"));
    EXPECT_EQ(Punkt(Haupt(), 9 + n).Name, QStringLiteral("mBeenden2"));
    for (int i : {1, 2, 3}) {
        ASSERT_NE(Unter(i), nullptr);
        EXPECT_EQ(Unter(i)->MenuePunkte.Count(), n);
        EXPECT_EQ(Punkt(Unter(i), 1).ParentForm, Haupt());
    }
    EXPECT_EQ(Punkt(Haupt(), 5).ParentForm, nullptr);
    FormOrnavelMenue* kurz = Unter(8 + n);
    ASSERT_NE(kurz, nullptr);
    ASSERT_EQ(kurz->MenuePunkte.Count(), 14);
    EXPECT_EQ(Punkt(kurz, 1).Name, QStringLiteral("MenueKurzZeit3Min"));
    EXPECT_EQ(Punkt(kurz, 14).Text, QStringLiteral("5 Stunden"));
    EXPECT_EQ(Punkt(kurz, 14).Name, QStringLiteral("MenueKurzZeit300Min"));
    EXPECT_FALSE(Haupt()->MenueErinnern->isEnabled());
    EXPECT_TRUE(kurz->MenueErinnern->isEnabled());

    // No favourites: headers with empty submenus, one separator, the commands.
    daten.Ausfuehren(QStringLiteral("Update Sender Set Favorit=false"));
    GemeinsamesModul::FillAlleSenderUndFavoritenSender();
    ModulMenue::MenuesEntladen();
    ModulMenue::MenueAufbauen();
    EXPECT_EQ(Haupt()->MenuePunkte.Count(), 9);
    EXPECT_EQ(Unter(1)->MenuePunkte.Count(), 0);
}

TEST_F(MenueTest, RowsShowNowNextAndTheEveningWithShortAndFullNames)
{
    daten.Ausfuehren(QStringLiteral("Update Sender Set BezeichnungKurz='Erste' Where SenderKennung='ARD'"));
    GemeinsamesModul::FillAlleSenderUndFavoritenSender();
    const int32_t jetzt = Sendung("ARD", daten.Um(20, 15), daten.Um(21, 0), "Jetzt läuft",
                                  {{"Genre", Variant(QStringLiteral("Krimi"))}, {"Kurzkritik", Variant(QStringLiteral("spannend"))},
                                   {"Bewertung", Variant(int16_t(3))}});
    Sendung("ARD", daten.Um(21, 0), daten.Um(21, 45), "Danach");
    Sendung("ARD", daten.Um(22, 15), daten.Um(23, 45), "Spätfilm", {{"KzFilm", Variant(true)}});
    ModulMenue::MenueAufbauen();
    ModulMenue::MenueSendungenSetzen(false);

    const cMenuePunkt& ard = Punkt(Haupt(), 5);
    EXPECT_EQ(ard.DBPos, jetzt);
    EXPECT_EQ(ard.Sender, QStringLiteral("Erste"));
    EXPECT_EQ(ard.Beschreibung, QStringLiteral("Jetzt läuft"));
    EXPECT_EQ(ard.Star, 3);
    EXPECT_EQ(ard.SenderKennung, QStringLiteral("ARD"));
    EXPECT_EQ(ard.Tooltiptext, QStringLiteral("Krimi - spannend"));
    EXPECT_EQ(Punkt(Unter(3), 1).Beschreibung, QStringLiteral("Danach"));
    EXPECT_EQ(Punkt(Unter(3), 1).Sender, QStringLiteral("Das Erste"));
    EXPECT_EQ(Punkt(Unter(1), 1).Beschreibung, QStringLiteral("Spätfilm"));
    // 20:15 today is worked out for 20:13: the broadcast beginning at 20:15.
    EXPECT_EQ(Punkt(Unter(2), 1).Beschreibung, QStringLiteral("Jetzt läuft"));

    const cMenuePunkt& zdf = Punkt(Haupt(), 6);
    EXPECT_EQ(zdf.DBPos, 0);
    EXPECT_EQ(zdf.Sender, QStringLiteral("12 ZDF"));
    EXPECT_EQ(zdf.Beschreibung, QStringLiteral("<keine Daten>"));
    EXPECT_TRUE(zdf.SenderKennung.isEmpty());
    EXPECT_TRUE(zdf.Tooltiptext.isEmpty());

    // From the stored lists: the same rows without a query.
    daten.Ausfuehren(QStringLiteral("Delete from Sendungen"));
    ModulMenue::MenueSendungenSetzen(true);
    EXPECT_EQ(Punkt(Haupt(), 5).Beschreibung, QStringLiteral("Jetzt läuft"));

    // Painting gives every visible entry its lines; the hit test finds them.
    Haupt()->PaintMenue(0, 0);
    EXPECT_EQ(Punkt(Haupt(), 1).Y1.ToLong(), 0);
    EXPECT_EQ(Punkt(Haupt(), 4).Y1.ToLong(), 51);
    EXPECT_EQ(Punkt(Haupt(), 5).Y1.ToLong(), 62);
    EXPECT_EQ(Haupt()->Treffer(63), 5);
    EXPECT_EQ(Haupt()->Treffer(55), 4);
}

TEST_F(MenueTest, ContextItemsAndEntryActions)
{
    struct Aufrufe : ModulMenue::Aktionen {
        QStringList liste;
        void KurzZeitWeckerAktivieren(int16_t m) override { liste << QStringLiteral("kurz %1").arg(m); }
        void HauptfensterAnzeigen() override { liste << QStringLiteral("zeigen"); }
        bool WeckerBeenden(bool n) override
        {
            liste << QStringLiteral("beenden %1").arg(n);
            return false;
        }
        void SteuertextAnGuidoraUebergeben(const QString& s) override { liste << s; }
        void RefreshTVDaten() override { liste << QStringLiteral("refresh"); }
    } aufrufe;
    const int32_t pos = Sendung("ARD", daten.Um(20, 15), daten.Um(21, 0), "Jetzt");
    // The TV item exists only with a script and the TV application switched on.
    ModulAufzeichnungsskript::SkriptDateiname = QStringLiteral("tv.qrx");
    TVAnwendungNutzen = true;
    ModulMenue::MenueAufbauen();
    EXPECT_TRUE(Haupt()->MenueImTVZeigen->isVisible());
    ModulMenue::MenueSendungenSetzen(false);
    ModulMenue::AktionenSetzen(&aufrufe);
    FormOrnavelMenue* h = Haupt();
    h->PaintMenue(0, 0);

    // Right on the running ARD row: "Im TV zeigen" needs the daily tip panel of the main menu.
    const int y = Punkt(h, 5).Y1.ToLong() + 3;
    h->AktuellerPunktSetzen(5);
    h->TagesTippAnzeigen = false;
    h->MenueMenue_Click();
    EXPECT_FALSE(h->MenueImTVZeigen->isEnabled());
    h->TagesTippAnzeigen = true;
    h->MenueMenue_Click();
    EXPECT_TRUE(h->MenueImTVZeigen->isEnabled());

    // Left on the row shows the broadcast; on a header nothing; on a separator only closes.
    h->show();
    h->PicPaint_MouseUp(Qt::LeftButton, y);
    EXPECT_EQ(aufrufe.liste, QStringList{QStringLiteral("OpenSendungDBPos=%1").arg(pos)});
    EXPECT_FALSE(h->isVisible());
    aufrufe.liste.clear();
    h->PicPaint_MouseUp(Qt::LeftButton, Punkt(h, 1).Y1.ToLong() + 3);
    h->PicPaint_MouseUp(Qt::LeftButton, Punkt(h, 4).Y1.ToLong() + 3);
    EXPECT_TRUE(aufrufe.liste.isEmpty());

    // The short-time entries and exit.
    FormOrnavelMenue* kurz = Unter(10);
    kurz->PaintMenue(0, 0);
    kurz->PicPaint_MouseUp(Qt::LeftButton, Punkt(kurz, 14).Y1.ToLong() + 1);
    h->PicPaint_MouseUp(Qt::LeftButton, Punkt(h, 11).Y1.ToLong() + 1);
    EXPECT_EQ(aufrufe.liste, (QStringList{QStringLiteral("kurz 300"), QStringLiteral("zeigen"), QStringLiteral("beenden 1")}));

    // "Erinnern" sends the broadcast and refreshes the lists.
    aufrufe.liste.clear();
    h->AktuellerPunktSetzen(5);
    h->MenueErinnern_Click();
    EXPECT_EQ(aufrufe.liste, (QStringList{QStringLiteral("AddTerminDBPos=%1").arg(pos), QStringLiteral("refresh")}));
    ModulMenue::AktionenSetzen(nullptr);
}

TEST_F(MenueTest, SubmenuOpensAfterThreeTicksOfRest)
{
    ModulMenue::MenueAufbauen();
    FormOrnavelMenue* h = Haupt();
    h->PaintMenue(0, 0);
    h->show();
    QCoreApplication::processEvents();   // its activation clears any old highlight first
    h->PicPaint_MouseMove(Punkt(h, 1).Y1.ToLong() + 2);
    h->PicPaint_MouseMove(Punkt(h, 2).Y1.ToLong() + 2);
    EXPECT_EQ(h->EinblendungsCounter, 3);
    h->TimerEinblendung_Timer();
    h->TimerEinblendung_Timer();
    EXPECT_FALSE(Unter(2)->isVisible());
    h->TimerEinblendung_Timer();
    EXPECT_TRUE(Unter(2)->isVisible());
    EXPECT_FALSE(Unter(1)->isVisible());
    QCoreApplication::processEvents();
    // Onto a broadcast row: the open submenu closes at the third tick.
    h->PicPaint_MouseMove(Punkt(h, 5).Y1.ToLong() + 2);
    for (int i = 0; i < 3; ++i)
        h->TimerEinblendung_Timer();
    EXPECT_FALSE(Unter(2)->isVisible());
    ModulMenue::MenuesAusblenden();
    EXPECT_FALSE(h->isVisible());
}

// The window ends 8 pixels below the last text line, frame included; the daily-tip panel is
// as wide as the surface, light blue to its end, with the picture at its right edge.
TEST_F(MenueTest, WindowHeightAndTheWidenedTipPanel)
{
    auto* f = new FormOrnavelMenue();
    for (const char* text : {"Weckora anzeigen", "Beenden .."}) {
        auto p = std::make_shared<cMenuePunkt>();
        p->Typ = cMenuePunkt::Befehl;
        p->Text = QString::fromLatin1(text);
        p->Visible = true;
        f->MenuePunkte.Add(p);
    }
    f->PaintMenue(0, 0);
    EXPECT_EQ(f->height(), Punkt(f, 2).Y1.ToLong() + 2 + QFontMetrics(f->font()).height() + 8);
    EXPECT_EQ(f->width(), f->PicPaint->width() + 6);

    QImage gruen(120, 90, QImage::Format_RGB32);
    gruen.fill(Qt::green);
    const QString bild = daten.Ordner() + QStringLiteral("/tipp.png");
    ASSERT_TRUE(gruen.save(bild));
    auto zeile = std::make_shared<cMenuePunkt>();
    zeile->Typ = cMenuePunkt::Sendung;
    zeile->Beschreibung = QString(60, QLatin1Char('W'));
    zeile->Visible = true;
    f->MenuePunkte.Add(zeile);
    f->TagesTippAnzeigen = true;
    f->TagesTippTitel = QStringLiteral("Tatort");
    f->TagesTippBilddatei = bild;
    f->PaintMenue(0, 0);
    const int breite = f->PicPaint->width();
    const QImage panel = f->PictureTagestipp->pixmap().toImage();
    ASSERT_EQ(panel.width(), breite);
    EXPECT_GT(breite, 400);
    EXPECT_EQ(QColor(panel.pixel(breite - 110, 40)), QColor(240, 248, 254));
    EXPECT_EQ(QColor(panel.pixel(breite - 50, 40)), QColor(Qt::green));
    EXPECT_EQ(QColor(panel.pixel(breite / 2, 70)), QColor(240, 248, 254));
}

}

namespace {
// Keeps unloaded menu windows from going, so that what is still done to them can be seen.
class Festhalten : public QObject {
public:
    bool eventFilter(QObject*, QEvent* e) override { return e->type() == QEvent::DeferredDelete; }
};
}

// "refreshkonfig" unloads and rebuilds the menu; when it comes while the menu lets events
// run, what was running there does nothing more to the unloaded windows.
TEST_F(MenueTest, AReloadWhileTheMenuLetsEventsRunLeavesTheUnloadedWindowsAlone)
{
    DatenUndSeitenordnerEinstellen();
    Sendung("ARD", daten.Um(20, 15), daten.Um(21, 0), "Jetzt läuft");
    FormNudgebell& f = Fenster();
    Festhalten halter;
    int nachgeladen = 0;
    // The line comes with the next events the menu lets run.
    const auto zeileKommt = [&] {
        QTimer::singleShot(0, &f, [&] {
            f.SteuerzeileEmpfangen(QStringLiteral("refreshkonfig"));
            ++nachgeladen;
        });
    };
    struct Fall {
        const char* name;
        std::function<void(FormOrnavelMenue* alt)> ablauf;
        std::function<void(FormOrnavelMenue* alt)> unberuehrt;
    };
    const Fall faelle[] = {
        {"the fill the tick runs every five minutes",
         [&](FormOrnavelMenue*) {
             zeileKommt();
             ModulMenue::MenueSendungenSetzen(false);
         },
         [&](FormOrnavelMenue* alt) {
             EXPECT_TRUE(Punkt(alt, 6).Beschreibung.isEmpty()) << Punkt(alt, 6).Beschreibung.toStdString();
             for (int i : {1, 2, 3})
                 EXPECT_TRUE(Punkt(Punkt(alt, i).UnterMenue, 1).Beschreibung.isEmpty()) << i;
         }},
        {"the delay that moves from one open submenu to the next",
         [&](FormOrnavelMenue* alt) {
             alt->PaintMenue(0, 0);
             alt->show();
             QCoreApplication::processEvents();
             alt->PicPaint_MouseMove(Punkt(alt, 2).Y1.ToLong() + 2);
             for (int i = 0; i < 3; ++i)
                 alt->TimerEinblendung_Timer();
             ASSERT_TRUE(Punkt(alt, 2).UnterMenue->isVisible());
             alt->PicPaint_MouseMove(Punkt(alt, 3).Y1.ToLong() + 2);
             alt->TimerEinblendung_Timer();
             alt->TimerEinblendung_Timer();
             zeileKommt();
             alt->TimerEinblendung_Timer();
         },
         [&](FormOrnavelMenue* alt) { EXPECT_FALSE(Punkt(alt, 3).UnterMenue->isVisible()); }},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        ModulMenue::MenuesEntladen();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ModulMenue::MenueAufbauen();
        FormOrnavelMenue* alt = Haupt();
        QList<QPointer<FormOrnavelMenue>> gehalten;
        for (FormOrnavelMenue* w : ModulMenue::MenueFenster()) {
            w->installEventFilter(&halter);
            gehalten << w;
        }
        nachgeladen = 0;
        fall.ablauf(alt);
        EXPECT_EQ(nachgeladen, 1);
        ASSERT_NE(Haupt(), alt);
        fall.unberuehrt(alt);
        EXPECT_EQ(Haupt()->MenuePunkte.Count(), 9 + 2);
        EXPECT_EQ(Punkt(Haupt(), 5).Beschreibung, QStringLiteral("Jetzt läuft"));
        EXPECT_EQ(Punkt(Haupt(), 6).Beschreibung, QStringLiteral("<keine Daten>"));
        for (const QPointer<FormOrnavelMenue>& w : gehalten)
            delete w.data();
    }
}

// A tray click while the five-minute fill lets events run shows the held lists at once; the
// fill it interrupted then writes no row of another list, whichever row it was at.
TEST_F(MenueTest, AClickDuringTheFillLeavesEveryRowInItsOwnList)
{
    // One broadcast a channel in the evening's hours, so that the evening pick has no choice.
    Sendung("ARD", daten.Um(20, 15), daten.Um(20, 45), "ARD Abend");
    Sendung("ARD", daten.Um(20, 45), daten.Um(21, 45), "ARD Danach");
    Sendung("ARD", daten.Um(22, 15), daten.Um(23, 45), "ARD Spät");
    Sendung("ZDF", daten.Um(20, 15), daten.Um(20, 55), "ZDF Abend");
    Sendung("ZDF", daten.Um(20, 55), daten.Um(22, 15), "ZDF Danach");
    Sendung("ZDF", daten.Um(22, 15), daten.Um(23, 0), "ZDF Spät");
    FormNudgebell& f = Fenster();
    // Every row of the tree: the main menu's channels and the three submenus.
    const auto zeilen = [this] {
        QStringList liste;
        for (int j : {5, 6})
            liste << Punkt(Haupt(), j).Beschreibung;
        for (int i : {1, 2, 3})
            for (int j : {1, 2})
                liste << Punkt(Unter(i), j).Beschreibung;
        return liste;
    };
    // The click comes at the fill's event round moment: they come after each channel's row,
    // then after each list.
    int moment = 0, runde = 0;
    std::function<void()> klick = [&] {
        if (++runde == moment)
            ModulMenue::MenueSendungenSetzen(true);
        else
            QTimer::singleShot(0, &f, klick);
    };
    for (int m : {1, 2, 4, 7, 10, 11}) {
        moment = m;
        SCOPED_TRACE(moment);
        daten.UhrStellen(daten.Um(20, 30));
        ModulMenue::MenuesEntladen();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ModulMenue::MenueAufbauen();
        ModulMenue::MenueSendungenSetzen(false);
        EXPECT_EQ(Punkt(Haupt(), 5).Beschreibung, QStringLiteral("ARD Abend"));

        daten.UhrStellen(daten.Um(21, 5));
        runde = 0;
        QTimer::singleShot(0, &f, klick);
        ModulMenue::MenueSendungenSetzen(false);
        EXPECT_EQ(runde, moment);

        // What runs now at 21:05, and the evening, as the click showed them.
        EXPECT_EQ(Punkt(Haupt(), 5).Beschreibung, QStringLiteral("ARD Danach"));
        EXPECT_EQ(Punkt(Haupt(), 6).Beschreibung, QStringLiteral("ZDF Danach"));
        EXPECT_EQ(Punkt(Unter(1), 1).Beschreibung, QStringLiteral("ARD Spät"));
        EXPECT_EQ(Punkt(Unter(1), 2).Beschreibung, QStringLiteral("ZDF Spät"));
        EXPECT_EQ(Punkt(Unter(2), 2).Beschreibung, QStringLiteral("ZDF Abend"));
        // Each row is the one its held list gives: a second click changes none.
        const QStringList nachDerFuellung = zeilen();
        ModulMenue::MenueSendungenSetzen(true);
        EXPECT_EQ(zeilen(), nachDerFuellung);
    }

    // The next fill runs whole again.
    ModulMenue::MenueSendungenSetzen(false);
    EXPECT_EQ(Punkt(Unter(3), 1).Beschreibung, QStringLiteral("ARD Spät"));
    EXPECT_EQ(Punkt(Unter(3), 2).Beschreibung, QStringLiteral("ZDF Spät"));
}
