// The modern main window, offscreen: construction and layout, commands reaching the page
// builders and the side panel, hot keys, deferred jobs and the navigation rule.
#include "TestHilfen.h"
#include "Hilfetest.h"
#include "tests/fixtures/Fernsehdaten.h"
#include "guidora/pages/Bildfeld.h"
#include "guidora/mainwindow/FormOberfläche5.h"
#include "guidora/pages/Seitenbrowser.h"
#include "guidora/pages/Suchleiste.h"
#include "platform/core/Cp1252.h"
#include "platform/core/Datum.h"
#include "platform/core/Prompter.h"
#include "platform/core/Uhr.h"
#include "guidora/core/Menuefeld.h"
#include "guidora/pages/FormNeuesFenster.h"
#include "guidora/pages/ModulBrowserSteuerzentrale.h"
#include "shared/GemeinsamesModulSender.h"
#include "shared/ModulTextZeile2CollectionArray.h"
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QTimer>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using Anbindung::E;
using Anbindung::Z;
using Plattform::DateSerial;
using Plattform::TimeSerial;

namespace {

// Records the calls the window makes on its side panel.
class PanelAttrappe : public Seitenleiste {
public:
    QStringList Aufrufe;
    QWidget w;
    QString Positionen;
    QWidget* Steuerelement() override { return &w; }
    void Clear() override { Aufrufe << QStringLiteral("Clear"); }
    void EnableDragAndDrop(bool) override {}
    void EnableResizeElement(bool) override {}
    void LoadGrafiken(const Variant&) override {}
    void AddElement(const QString& name, int typ, const Variant&) override
    {
        Aufrufe << QStringLiteral("AddElement %1 %2").arg(name).arg(typ);
    }
    void Paint() override { Aufrufe << QStringLiteral("Paint"); }
    void ClickProgrammeItem(const QString& e, const QString& k) override { Aufrufe << QStringLiteral("Item %1 %2").arg(e, k); }
    void ClickProgrammeNext(const QString& e, const QString& k) override { Aufrufe << QStringLiteral("Next %1 %2").arg(e, k); }
    void ClickProgrammePrev(const QString& e, const QString& k) override { Aufrufe << QStringLiteral("Prev %1 %2").arg(e, k); }
    void ClickOptionsItem(const QString&, int) override {}
    void SetMousecursorSanduhr(bool) override {}
    QString GetElementePositionString() override { return Positionen; }
    void SubclassingEin() override {}
    void SubclassingAus() override {}
    QImage ElementBild(int) override { return {}; }
    QImage BereichBild(int, int) override { return {}; }
};

std::shared_ptr<cSender> Sender(const char* key, const char* name, bool favorit, const char* gruppe = "")
{
    auto s = std::make_shared<cSender>();
    s->Key = QString::fromLatin1(key);
    s->Bezeichnung = QString::fromLatin1(name);
    s->BezeichnungKurz = s->Bezeichnung;
    s->Favorit = favorit;
    s->Gruppe = QString::fromLatin1(gruppe);
    return s;
}

class Fenster : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ordner.isValid());
        Z().GewählteSenderNr = 0;
        Z().LetzteAnsicht = 0;
        Z().ProgrammBeschäftigt = false;
        Z().AktiverWebBrowser = nullptr;
        Z().AktuellerStatusLink.clear();
        Z().MarkierterSeitentext.clear();
        Z().ProgrammPath = ordner.path() + QLatin1Char('/');
        Z().GewähltesDatum = DateSerial(2024, 3, 6);
        Z().ErsterTagDerTagesleiste = DateSerial(2024, 3, 4);
        Z().DatenVerfügbarVon = DateSerial(2024, 3, 4);
        Z().DatenVerfügbarBis = DateSerial(2024, 3, 10);
        Einstellungen = Einstellungssatz();
        auto& alle = GemeinsamesModul::colAlleSender;
        alle.Clear();
        for (auto s : {Sender("ard", "Das Erste", true, "Hauptsender"), Sender("zdf", "ZDF", true, "Hauptsender"),
                       Sender("arte", "arte", false, "Kultur"), Sender("3sat", "3sat", true, "Kultur")})
            alle.Add(s, s->Key);
        Anbindung::FavoritenSenderNeuAufbauen();
        auto p = std::make_unique<PanelAttrappe>();
        panel = p.get();
        fenster = std::make_unique<FormOberfläche5>(std::move(p));
        fenster->Bauer = Aufzeichner();
    }
    void TearDown() override
    {
        fenster.reset();
        GemeinsamesModul::colAlleSender.Clear();
        GemeinsamesModul::colFavoritenSender.Clear();
    }
    Anbindung::Seitenbauer Aufzeichner()
    {
        Anbindung::Seitenbauer b;
        const auto d = [](double x) { return Plattform::ZuQDateTime(x).toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")); };
        b.ShowUebersicht = [=, this](double t, bool v) { seiten << QStringLiteral("Uebersicht %1 %2").arg(d(t)).arg(v); };
        b.ShowTabelle = [=, this](double t) { seiten << QStringLiteral("Tabelle %1").arg(d(t)); };
        b.ShowTagestipps = [=, this](double t) { seiten << QStringLiteral("Tagestipps %1").arg(d(t)); };
        b.ShowBereich = [=, this](double v, double bis, double t) {
            seiten << QStringLiteral("Bereich %1 %2 %3").arg(d(v), d(bis), d(t));
        };
        b.ShowAktuell = [=, this](int16_t nr, double t) { seiten << QStringLiteral("Aktuell %1 %2").arg(nr).arg(d(t)); };
        b.ShowPrimetime = [=, this](double, int16_t m) { seiten << QStringLiteral("Primetime %1").arg(m); };
        b.ShowFavoriten = [this] { seiten << QStringLiteral("Favoriten"); };
        b.ShowArchiv = [this] { seiten << QStringLiteral("Archiv"); };
        b.ShowSuche = [this](const QString& t, const QString& w, const QString&, const QString& f) {
            seiten << QStringLiteral("Suche %1 %2 %3").arg(t, w, f);
            return true;
        };
        b.ShowSendungsDetails = [this](int32_t pos, bool, const TextListe* w, const QString& datei, const QString&, bool neu) {
            seiten << QStringLiteral("Details %1 %2 %3 %4")
                          .arg(pos)
                          .arg(w ? ModulTextZeile2CollectionArray::Collection2TextZeile(*w, QStringLiteral("+"), false) : QStringLiteral("-"), datei)
                          .arg(neu);
        };
        return b;
    }
    QTemporaryDir ordner;
    PanelAttrappe* panel = nullptr;
    std::unique_ptr<FormOberfläche5> fenster;
    QStringList seiten;
};

}

TEST_F(Fenster, LayoutBeiMehrerenGroessen)
{
    struct Fall {
        int w, h;
        bool navigation;
    };
    for (const Fall f : {Fall{1024, 768, true}, Fall{800, 600, true}, Fall{1280, 900, false}}) {
        E().NavigationsleisteAnzeigen = f.navigation;
        fenster->centralWidget()->resize(f.w, f.h);
        fenster->OberflächeOrdnen();
        const int bannerH = fenster->PictureTopbanner->height();
        EXPECT_EQ(fenster->PictureTopBannerFrame->geometry(), QRect(0, 0, f.w, bannerH));
        EXPECT_EQ(fenster->PanelStrip1->isVisibleTo(fenster.get()), f.navigation);
        const int links = f.navigation ? 166 : 0;
        EXPECT_EQ(fenster->StandardFrame->geometry(), QRect(links, bannerH - 2, f.w - links, f.h - bannerH + 5)) << f.w;
        const int fw = f.w - links, fh = f.h - bannerH + 5;
        const QRect oben = fenster->StandardFrameLeisteOben->geometry();
        EXPECT_EQ(oben, QRect(12, 12, fw - 24 - 28 - 9, 28));
        const QRect vorschau = fenster->StandardFrameWebbrowserVorschau->geometry();
        EXPECT_EQ(vorschau, QRect(12, fh - 12 - E().VorschauHeight, oben.width() + 1, E().VorschauHeight));
        const QRect rechts = fenster->StandardFrameLeisteRechts->geometry();
        EXPECT_EQ(rechts, QRect(oben.right() + 1, 12, 9, vorschau.y() - 12 - 12));
        EXPECT_EQ(fenster->StandardFrameWebbrowser->geometry(), QRect(12, 40, oben.width(), rechts.height() - 28));
        EXPECT_EQ(fenster->StandardFrameLeisteTag.first()->pos(), QPoint(rechts.right() + 1, 12));
        EXPECT_EQ(fenster->Hauptbrowser->geometry(),
                  QRect(-2, -2, fenster->StandardFrameWebbrowser->width() + 4, fenster->StandardFrameWebbrowser->height() + 4));
        // Banner buttons end 10 pixels before the right edge of the right banner picture.
        const auto* letzter = reinterpret_cast<QWidget*>(fenster->BannerButton.last());
        EXPECT_EQ(letzter->x() + letzter->width(), fenster->PictureTopbanner2->width() - 10);
        EXPECT_EQ(fenster->PictureTopbanner2->x(), f.w - 250);
    }
}

TEST_F(Fenster, BeschaeftigtBrowserEinPixelHoch)
{
    Z().ProgrammBeschäftigt = true;
    fenster->centralWidget()->resize(1024, 768);
    fenster->OberflächeOrdnen();
    EXPECT_EQ(fenster->Hauptbrowser->height(), 1);
}

TEST_F(Fenster, KleinesFensterSenktDieVorschauhoehe)
{
    // Not shown yet: the window has no size of its own, the stored height stays.
    E().VorschauHeight = 300;
    fenster->centralWidget()->resize(800, 300);
    fenster->OberflächeOrdnen();
    int frame = fenster->StandardFrame->height();
    EXPECT_EQ(fenster->StandardFrameWebbrowserVorschau->height(), std::max(24, frame - 120));
    EXPECT_EQ(E().VorschauHeight, 300);

    // Shown: the stored height follows the pane down, never below 24.
    fenster->show();
    for (const int hoehe : {400, 100}) {
        fenster->StandardFrameWebbrowserVorschau->resize(fenster->StandardFrameWebbrowserVorschau->width(), 300);
        E().VorschauHeight = 300;
        fenster->centralWidget()->resize(800, hoehe);
        fenster->OberflächeOrdnen();
        frame = fenster->StandardFrame->height();
        EXPECT_EQ(E().VorschauHeight, std::max(24, frame - 120)) << hoehe;
        EXPECT_EQ(fenster->StandardFrameWebbrowserVorschau->height(), E().VorschauHeight) << hoehe;
    }
    // A larger window does not grow the pane again.
    fenster->centralWidget()->resize(800, 900);
    fenster->OberflächeOrdnen();
    EXPECT_EQ(fenster->StandardFrameWebbrowserVorschau->height(), 24);
    fenster->hide();
}

TEST_F(Fenster, TrennerZiehenUndRueckgaengig)
{
    fenster->centralWidget()->resize(1024, 768);
    fenster->OberflächeOrdnen();
    const QRect v = fenster->StandardFrameWebbrowserVorschau->geometry();
    const int y = v.y() - 5;
    fenster->StandardFrame_MouseDown(1, 0, v.x() + 10, y);
    EXPECT_EQ(fenster->VorschauZiehenStartY, y);
    fenster->StandardFrame_MouseMove(1, 0, v.x() + 10, y + 1000);
    EXPECT_EQ(fenster->StandardFrameWebbrowserVorschau->height(), 24);
    fenster->StandardFrame_MouseMove(1, 0, v.x() + 10, y - 2000);
    EXPECT_EQ(fenster->StandardFrameWebbrowserVorschau->height(), fenster->StandardFrame->height() - 120);
    fenster->StandardFrame_MouseUp(2, 0, 0, 0);
    EXPECT_EQ(fenster->StandardFrameWebbrowserVorschau->height(), 152);
    // Minimised pane: no drag.
    fenster->cmdVorschauMinMax_Click();
    EXPECT_EQ(fenster->StandardFrameWebbrowserVorschau->height(), 23);
    const QRect m = fenster->StandardFrameWebbrowserVorschau->geometry();
    fenster->StandardFrame_MouseDown(1, 0, m.x() + 10, m.y() - 5);
    EXPECT_EQ(fenster->VorschauZiehenStartY, 0);
    fenster->cmdVorschauMinMax_Click();
    EXPECT_EQ(fenster->StandardFrameWebbrowserVorschau->height(), 152);
}

TEST_F(Fenster, SchliessenWaehrendBeschaeftigtAbgelehnt)
{
    Z().ProgrammBeschäftigt = true;
    EXPECT_TRUE(fenster->Form_QueryUnload(0));
    EXPECT_FALSE(fenster->Form_QueryUnload(1));
}

TEST_F(Fenster, GroesseOhneEreignisNichtGespeichert)
{
    fenster->NoEvent = true;
    E().FormOberflächeWidth = 4711;
    fenster->Form_Resize();
    EXPECT_EQ(E().FormOberflächeWidth, 4711);
}

TEST_F(Fenster, TagesleisteAnpassenUndVerstecken)
{
    fenster->centralWidget()->resize(1024, 768);
    fenster->OberflächeOrdnen();
    E().TagesLeisteAnzeigeTage = 21;
    fenster->TagesLeisteAktualisieren(true);
    ASSERT_EQ(fenster->StandardFrameLeisteTag.size(), 21);
    const auto* rechts = fenster->StandardFrameLeisteRechts;
    const int k = fenster->StandardFrameLeisteTagWocheVor->Tag.toInt();
    for (int i = 0; i < 21; ++i) {
        const auto* f = fenster->StandardFrameLeisteTag[i];
        EXPECT_EQ(f->isVisibleTo(fenster.get()), f->y() + f->height() < rechts->y() + rechts->height()) << i;
    }
    EXPECT_LT(k, 20);
    EXPECT_EQ(fenster->StandardFrameLeisteTagWocheVor->y(),
              fenster->StandardFrameLeisteTag[k]->y() + fenster->StandardFrameLeisteTag[k]->height());
    EXPECT_EQ(fenster->StandardFrameLeisteTag[2]->Tag, QStringLiteral("20240306000000"));
    EXPECT_EQ(fenster->StandardFrameLeisteTag[2]->toolTip(), QStringLiteral("06.03.2024"));
    fenster->TagesLeisteTageSetzen(7);
    EXPECT_EQ(fenster->StandardFrameLeisteTag.size(), 21);
    EXPECT_FALSE(fenster->StandardFrameLeisteTag[7]->isVisibleTo(fenster.get()));
    EXPECT_TRUE(fenster->Aktion(QStringLiteral("PopupTagesLeiste7Tage"))->isChecked());
}

TEST_F(Fenster, TagesklickNachSeiteUndLetzterAnsicht)
{
    fenster->centralWidget()->resize(1024, 768);
    fenster->OberflächeOrdnen();
    fenster->TagesLeisteAktualisieren(true);
    Z().LetzteAnsicht = 1;
    Z().GewählteSenderNr = 2;
    fenster->StandardFrameLeisteTag_MouseUp(3, 1);
    EXPECT_EQ(Z().GewähltesDatum, DateSerial(2024, 3, 7));
    EXPECT_EQ(seiten, QStringList{QStringLiteral("Aktuell 2 07.03.2024 00:00:00")});
}

TEST_F(Fenster, MenuebefehleErreichenSeitenbauer)
{
    struct Fall {
        const char* aktion;
        const char* seite;
    };
    const Fall faelle[] = {
        {"MenueTabellarischeAnsicht", "Tabelle 06.03.2024 00:00:00"},
        {"MenueFavoritenliste", "Favoriten"},
        {"MenueArchivierteSendungen", "Archiv"},
        {"MenueSendungenjetztzeigen", "Primetime 1"},
        {"MenueSendungenGleich", "Primetime 2"},
        {"MenueTagestipsZeigen", "Tagestipps 06.03.2024 00:00:00"},
        {"MenueSendungen500", "Bereich 30.12.1899 05:00:00 30.12.1899 09:59:59 06.03.2024 00:00:00"},
        {"MenueSendungen2015", "Bereich 30.12.1899 20:13:00 30.12.1899 21:59:59 06.03.2024 00:00:00"},
        {"MenueSendungen000", "Bereich 30.12.1899 00:00:00 30.12.1899 04:59:59 07.03.2024 00:00:00"},
        {"MenueNächsterTag", "Uebersicht 07.03.2024 00:00:00 0"},
    };
    for (const auto& f : faelle) {
        seiten.clear();
        Z().GewähltesDatum = DateSerial(2024, 3, 6);
        Z().AktuelleSendungenZaehler = 7;
        fenster->Aktion(QString::fromUtf8(f.aktion))->trigger();
        EXPECT_EQ(seiten, QStringList{QString::fromUtf8(f.seite)}) << f.aktion;
    }
    EXPECT_EQ(Z().GewähltesDatum, DateSerial(2024, 3, 7));  // the day menu moved it
}

// ? -> Hilfethemen, also on F1, opens the program folder's help page.
TEST_F(Fenster, HilfethemenAufF1)
{
    QAction* hilfe = fenster->Aktion(QStringLiteral("MenueHilfe"));
    ASSERT_TRUE(hilfe);
    EXPECT_EQ(hilfe->shortcut(), QKeySequence(Qt::Key_F1));
    QString seite;
    const QStringList geoeffnet = HilfeseiteGeoeffnet([hilfe] { hilfe->trigger(); }, &seite);
    EXPECT_EQ(geoeffnet, QStringList{seite});
}

// The build's program folder has the help page: the help command hands it to the desktop's
// handler. The page is in the pages' code page, names the window's commands as the window
// writes them, and every picture and jump on it is there.
TEST_F(Fenster, HilfethemenFindenDieSeiteDesProgrammordners)
{
    const Hilfeaufruf aufruf = HilfeseiteDesBuildsGeoeffnet([this] { fenster->Aktion(QStringLiteral("MenueHilfe"))->trigger(); });
    EXPECT_TRUE(aufruf.fehler.isEmpty()) << aufruf.fehler.join(u'\n').toStdString();
    const QDir bin(QStringLiteral(QUINTARO_BIN_DIR));
    ASSERT_EQ(aufruf.datei, bin.filePath(QStringLiteral("guidorahelp.html")));
    QFile datei(aufruf.datei);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QByteArray bytes = datei.readAll();
    EXPECT_TRUE(bytes.contains("Men\xfc" "s")) << "umlauts in Windows-1252";
    EXPECT_FALSE(bytes.contains("\xc3\xbc")) << "no UTF-8";
    const QString seite = Plattform::AusCp1252(bytes);
    for (const char* name : {"MenueUpdate", "MenueNudgebell", "MenueDrucken", "MenueEinstellungen", "MenueErscheinungsbild",
                             "MenueErscheinungsbildQR4", "MenueErscheinungsbildQR5", "MenueTabellarischeAnsicht",
                             "MenueSendungenjetztzeigen", "MenueFavoritenliste", "MenueStandardSuche", "MenueFilterSuche",
                             "MenueDownloadSuche", "MenueFinderDefinieren", "MenueSuchergebnisZeigen",
                             "PopupBrowserSOAnSendeterminErinnern", "PopupBrowserSOWiederholungSuchen", "MenueVorschauEinAus"})
        EXPECT_TRUE(seite.contains(fenster->Aktion(QString::fromLatin1(name))->text().remove(u'&'))) << name;
    const QRegularExpression bild(QStringLiteral("(?:src='|url\\()([^')]+)"));
    int bilder = 0;
    for (const auto& m : bild.globalMatch(seite)) {
        ++bilder;
        EXPECT_TRUE(QFileInfo(bin.filePath(m.captured(1))).isFile()) << m.captured(1).toStdString();
    }
    EXPECT_GT(bilder, 0);
    const QRegularExpression sprung(QStringLiteral("href='#([^']+)'"));
    for (const auto& m : sprung.globalMatch(seite))
        EXPECT_TRUE(seite.contains(QStringLiteral("<a name='%1'>").arg(m.captured(1)))) << m.captured(1).toStdString();
}

TEST_F(Fenster, AnsichtsoptionenDerSeitenleiste)
{
    struct Fall {
        int option;
        const char* seite;
        double datumDanach;
    };
    const double heute = Plattform::Heute();
    const Fall faelle[] = {
        {1, nullptr, DateSerial(2024, 3, 6)},
        {3, nullptr, heute},
        {5, "Tabelle 06.03.2024 00:00:00", DateSerial(2024, 3, 6)},
        {8, "Bereich 30.12.1899 20:15:00 30.12.1899 21:59:59 06.03.2024 00:00:00", DateSerial(2024, 3, 6)},
        {9, "Bereich 30.12.1899 22:00:00 30.12.1899 23:59:59 06.03.2024 00:00:00", DateSerial(2024, 3, 6)},
        {11, "", DateSerial(2024, 3, 6)},
    };
    for (const auto& f : faelle) {
        seiten.clear();
        Z().GewähltesDatum = DateSerial(2024, 3, 6);
        fenster->PanelStrip1_ClickOptionsItem(QStringLiteral("Ansicht"), f.option);
        if (f.seite)
            EXPECT_EQ(seiten.join(QLatin1Char('|')), QString::fromUtf8(f.seite)) << f.option;
        else
            EXPECT_EQ(seiten.size(), 1) << f.option;
        EXPECT_EQ(Z().GewähltesDatum, f.datumDanach) << f.option;
    }
}

// At 01:54, before the listings day ends at 05:00: the side panel's way back to today takes
// the calendar day for the chosen day and the start page, and the listings day only for the
// day bar's first day.
TEST_F(Fenster, NachMitternachtIstHeuteDerKalendertag)
{
    Plattform::UhrFestsetzen(DateSerial(2026, 12, 18) + Plattform::TimeSerial(1, 54, 0));
    struct Fall {
        const char* name;
        std::function<void()> klick;
        const char* seite;
        double ersterTag;  // of the day bar; 0: unchanged
    };
    const Fall faelle[] = {
        {"Überblick", [this] { fenster->PanelStrip1_ClickOptionsItem(QStringLiteral("Ansicht"), 1); },
         "Uebersicht 18.12.2026 00:00:00 0", 0},
        {"Velmora Tipps", [this] { fenster->PanelStrip1_ClickOptionsItem(QStringLiteral("Ansicht"), 3); },
         "Tagestipps 18.12.2026 00:00:00", 0},
        {"jetzt", [this] { fenster->PanelStrip1_ClickButton({}, {}, QStringLiteral("primetimejetzt"), {}); }, "Primetime 1",
         DateSerial(2026, 12, 17)},
        {"gleich", [this] { fenster->PanelStrip1_ClickButton({}, {}, QStringLiteral("primetimegleich"), {}); }, "Primetime 2",
         DateSerial(2026, 12, 17)},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        seiten.clear();
        Z().GewähltesDatum = DateSerial(2026, 12, 17);
        Z().ErsterTagDerTagesleiste = DateSerial(2026, 12, 14);
        const bool setztDenTag = std::string(f.name) != "Überblick";
        f.klick();
        EXPECT_EQ(seiten.join(u'|'), QString::fromUtf8(f.seite));
        EXPECT_EQ(Z().GewähltesDatum, setztDenTag ? DateSerial(2026, 12, 18) : DateSerial(2026, 12, 17));
        EXPECT_EQ(Z().ErsterTagDerTagesleiste, f.ersterTag != 0 ? f.ersterTag : DateSerial(2026, 12, 14));
    }
    Plattform::UhrSetzen({});
}

TEST_F(Fenster, SenderklickUndHinzufuegenKnopf)
{
    fenster->PanelStrip1_ClickProgrammeItem(QStringLiteral("sender"), QStringLiteral(" ZDF "));
    EXPECT_EQ(Z().GewählteSenderNr, 2);
    EXPECT_EQ(seiten, QStringList{QStringLiteral("Aktuell 2 06.03.2024 00:00:00")});
    seiten.clear();
    fenster->PanelStrip1_ClickProgrammeItem(QStringLiteral("sender"), QStringLiteral("[add]"));
    EXPECT_TRUE(seiten.isEmpty());
    fenster->PanelStrip1_ClickSuchbutton(QStringLiteral("Suchen"), QStringLiteral("  "));
    EXPECT_TRUE(seiten.isEmpty());
    fenster->PanelStrip1_ClickSuchbutton(QStringLiteral("Suchen"), QStringLiteral(" Krimi"));
    EXPECT_EQ(seiten, QStringList{QStringLiteral(
                          "Suche  Krimi +Beginn>=Date() Titel,Originaltitel,Kategorietext,Kurzbeschreibung,Regie,Darsteller,Bezeichnung")});
}

TEST_F(Fenster, SenderTauschenUndEntfernen)
{
    fenster->PanelStrip1_ChangeProgrammeItemPosition(QStringLiteral("sender"), QStringLiteral("ard"), QStringLiteral("arte"));
    QStringList reihe;
    for (const auto& s : GemeinsamesModul::colAlleSender)
        reihe << s->Key;
    EXPECT_EQ(reihe.join(QLatin1Char(',')), "arte,zdf,ard,3sat");
    // The add button keeps no place in the channel order and is no favourite.
    fenster->PanelStrip1_ChangeProgrammeItemPosition(QStringLiteral("sender"), QStringLiteral("[add]"), QStringLiteral("zdf"));
    EXPECT_EQ(GemeinsamesModul::colAlleSender(2)->Key, "zdf");
    fenster->PanelStrip1_RemoveProgrammeItem(QStringLiteral("sender"), QStringLiteral("[add]"));
    fenster->PanelStrip1_RemoveProgrammeItem(QStringLiteral("sender"), QStringLiteral("zdf"));
    EXPECT_FALSE(GemeinsamesModul::colAlleSender(QStringLiteral("zdf"))->Favorit);
    EXPECT_EQ(GemeinsamesModul::colFavoritenSender.Count(), 2);
}

TEST_F(Fenster, SeitenleisteNeuAufbauen)
{
    fenster->PanelStripAktualisieren();
    EXPECT_EQ(panel->Aufrufe.join(QLatin1Char('|')),
              "Clear|AddElement Ansicht 4|AddElement sender 3|AddElement Suchen 5|AddElement Primetime 6|"
              "AddElement Extras 6|AddElement Kalender 2|Paint");
    const auto elemente = fenster->PanelElementeBauen();
    EXPECT_TRUE(elemente[0].Einstellungen(0).ToBool());
    EXPECT_FALSE(elemente[3].Einstellungen(0).ToBool());
    const Variant& knoepfe = elemente[1].Einstellungen(21);
    EXPECT_EQ(knoepfe.UBound(1), 4);  // three favourites and the add button
    EXPECT_EQ(knoepfe(4, 1).ToString(), "[add]");
    EXPECT_EQ(knoepfe(4, 2).ToString(), "mehr..");
    EXPECT_TRUE(knoepfe(1, 3).ToString().endsWith(QLatin1String("velmora_sender32x32_unbekannt.gif.png"))
                || knoepfe(1, 3).ToString().endsWith(QLatin1String("velmora_sender32x32_unbekannt.gif")));
    // Channel menu: three favourites, "(kein)" hidden.
    EXPECT_FALSE(fenster->MenueSenderlisteSender->Item(0)->isVisible());
    EXPECT_EQ(fenster->MenueSenderlisteSender->Item(3)->text(), "3sat");
    EXPECT_EQ(fenster->MenueSenderlisteSender->Tag(3), "3sat");

    // A word given twice and an unknown word.
    panel->Aufrufe.clear();
    E().PanelstripElementeNamen = QStringLiteral("kalender,Ansicht,kalender,wetter");
    fenster->PanelStripAktualisieren();
    EXPECT_EQ(panel->Aufrufe.join(QLatin1Char('|')), "Clear|AddElement Kalender 2|AddElement Ansicht 4|Paint");
}

TEST_F(Fenster, ElementSenderOhneFavoritenNichtDoppelt)
{
    for (const auto& s : GemeinsamesModul::colAlleSender)
        s->Favorit = false;
    Anbindung::FavoritenSenderNeuAufbauen();
    fenster->PanelStripAktualisieren();
    EXPECT_TRUE(fenster->MenueSenderlisteSender->Item(0)->isVisible());
    panel->Positionen = QStringLiteral("Ansicht,Suchen,Primetime,Extras,Kalender");
    fenster->PopupPanelstrip_Click();
    EXPECT_FALSE(fenster->Aktion(QStringLiteral("PopupPanelstripElementHinzufügenSender"))->isChecked());
    fenster->PopupPanelstripElement_Click(QStringLiteral("Sender"), false);
    EXPECT_EQ(E().PanelstripElementeNamen, "ansicht,sender,suchen,primetime,extras,kalender");
    fenster->PopupPanelstripElement_Click(QStringLiteral("Ansicht"), true);
    EXPECT_EQ(E().PanelstripElementeNamen, ",sender,suchen,primetime,extras,kalender,");
}

TEST_F(Fenster, SenderHinzufuegenNachGruppe)
{
    fenster->PopupSenderHinzuAktualisieren();
    const Menuefeld* g = fenster->PopupPanelstripSenderHinzuVelmoraSender;
    ASSERT_GE(g->UBound(), 6);
    EXPECT_EQ(g->Item(1)->text(), "Gruppe: Hauptsender");
    EXPECT_EQ(g->Tag(1), "ard|zdf");
    EXPECT_EQ(g->Item(4)->text(), "Gruppe: Kultur");
    EXPECT_EQ(g->Item(5)->text(), QStringLiteral("·    3sat"));
    fenster->PopupPanelstripSenderHinzu_Click(g->Tag(4));
    EXPECT_TRUE(GemeinsamesModul::colAlleSender(QStringLiteral("arte"))->Favorit);
    EXPECT_EQ(GemeinsamesModul::colFavoritenSender.Count(), 4);
    EXPECT_FALSE(fenster->PopupPanelstripSenderHinzuABCSender->Item(0)->isVisible());

    // Channels without a group name get no header of their own.
    for (const auto& c : GemeinsamesModul::colAlleSender)
        c->Gruppe.clear();
    fenster->PopupSenderHinzuAktualisieren();
    EXPECT_EQ(g->Item(1)->text(), QStringLiteral("·    3sat"));
    EXPECT_EQ(g->Tag(1), "3sat");
    for (int i = 1; i <= 4; ++i)
        EXPECT_FALSE(g->Item(i)->text().startsWith(QLatin1String("Gruppe:"))) << i;
}

// The panel is refreshed at the start and after every change of the channels, and the
// add-channel lists with it, whether or not their menu is ever opened.
TEST_F(Fenster, SenderHinzuListenFolgenDemPanel)
{
    fenster->PopupSenderHinzuAktualisieren();
    const Menuefeld* abc = fenster->PopupPanelstripSenderHinzuABCSender;
    const Menuefeld* gruppe = fenster->PopupPanelstripSenderHinzuVelmoraSender;
    const auto eintrag = [](const Menuefeld* feld, const QString& text) -> const QAction* {
        for (int i = 1; i <= feld->UBound(); ++i)
            if (feld->Item(i)->isVisible() && feld->Item(i)->text() == text)
                return feld->Item(i);
        return nullptr;
    };
    ASSERT_TRUE(eintrag(abc, "3sat"));
    const bool favorit = eintrag(abc, "3sat")->isChecked();

    const auto drei = GemeinsamesModul::colAlleSender(QStringLiteral("3sat"));
    drei->Bezeichnung = QStringLiteral("Drei Sat");
    drei->Favorit = !favorit;
    fenster->PanelStripAktualisieren();
    ASSERT_TRUE(eintrag(abc, "Drei Sat"));
    EXPECT_FALSE(eintrag(abc, "3sat"));
    EXPECT_EQ(eintrag(abc, "Drei Sat")->isChecked(), !favorit);
    ASSERT_TRUE(eintrag(gruppe, QStringLiteral("·    Drei Sat")));
    EXPECT_EQ(eintrag(gruppe, QStringLiteral("·    Drei Sat"))->isChecked(), !favorit);

    drei->Bezeichnung = QStringLiteral("3sat");
    drei->Favorit = favorit;
    fenster->PanelStripAktualisieren();
    EXPECT_TRUE(eintrag(abc, "3sat"));
    EXPECT_TRUE(eintrag(gruppe, QStringLiteral("·    3sat")));
    EXPECT_FALSE(eintrag(gruppe, QStringLiteral("·    Drei Sat")));
}

TEST_F(Fenster, TastenFavoritenUndAuftraege)
{
    int16_t code = 50, shift = 2;
    fenster->Form_KeyDown(code, shift);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(shift, 0);
    EXPECT_EQ(panel->Aufrufe.last(), "Item sender zdf");
    code = 48;  // the tenth favourite does not exist: nothing, still consumed
    shift = 3;
    panel->Aufrufe.clear();
    fenster->Form_KeyDown(code, shift);
    EXPECT_TRUE(panel->Aufrufe.isEmpty());
    EXPECT_EQ(code, 0);
    code = 27;
    shift = 2;
    fenster->Form_KeyDown(code, shift);
    EXPECT_EQ(code, 27);
    EXPECT_EQ(shift, 2);

    // Ctrl+F6 works only once the job timer fires.
    const bool vorher = E().VorschaufensterAnzeigen;
    code = 117;
    shift = 2;
    fenster->Form_KeyDown(code, shift);
    EXPECT_EQ(E().VorschaufensterAnzeigen, vorher);
    EXPECT_EQ(fenster->TimerNavJobTag, "vorschaueinaus");
    fenster->TimerNavJob_Timer();
    EXPECT_EQ(E().VorschaufensterAnzeigen, !vorher);
    EXPECT_TRUE(fenster->TimerNavJobTag.isEmpty());
    // Job words are compared exactly: in capitals they go to the dispatcher and do nothing.
    fenster->AuftragEinreihen(QStringLiteral("Vorschaueinaus"));
    fenster->TimerNavJob_Timer();
    EXPECT_EQ(E().VorschaufensterAnzeigen, !vorher);
}

TEST_F(Fenster, SenderwechselUndSenderknopf)
{
    fenster->MenueSenderwechsel(true);  // no current channel: nothing to step from
    EXPECT_TRUE(panel->Aufrufe.isEmpty());
    Z().GewählteSenderNr = 1;
    fenster->MenueSenderwechsel(true);
    fenster->MenueSenderwechsel(false);
    fenster->SenderButtonDruecken(0);
    fenster->SenderButtonDruecken(4);
    fenster->SenderButtonDruecken(99);
    EXPECT_EQ(panel->Aufrufe.join(QLatin1Char('|')), "Next sender ard|Prev sender ard|Item sender 3sat");
}

TEST_F(Fenster, BannerKnoepfeUndZurueck)
{
    fenster->BannerButtonTag[0] = QString();
    fenster->BannerButton_Click(0);
    EXPECT_TRUE(seiten.isEmpty());
    fenster->BannerButton_Click(1);  // "hoch": a day back, the current page rebuilt
    EXPECT_EQ(Z().GewähltesDatum, DateSerial(2024, 3, 5));
    EXPECT_EQ(seiten, QStringList{QStringLiteral("Uebersicht 05.03.2024 00:00:00 0")});
    seiten.clear();
    fenster->BannerButton_Click(4);
    EXPECT_EQ(seiten, QStringList{QStringLiteral("Tabelle 05.03.2024 00:00:00")});
    fenster->ZurückMöglich = true;
    fenster->ZurückButtonSetzen(Z().ProgrammPath + QStringLiteral("aktuell.html"));
    EXPECT_EQ(fenster->BannerButtonTag[0], QStringLiteral("übersicht"));
    fenster->ZurückButtonSetzen(Z().ProgrammPath + QStringLiteral("startseite.html"));
    EXPECT_EQ(fenster->BannerButtonTag[0], QString());
}

TEST_F(Fenster, ZurueckknopfFuehrtZurStartseite)
{
    QFile seite(Z().ProgrammPath + QStringLiteral("startseite.html"));
    ASSERT_TRUE(seite.open(QIODevice::WriteOnly));
    seite.write("<html><body>Start</body></html>");
    seite.close();
    fenster->ZurückMöglich = true;
    fenster->ZurückButtonSetzen(Z().ProgrammPath + QStringLiteral("aktuell.html"));
    ASSERT_EQ(fenster->BannerButtonTag[0], QStringLiteral("übersicht"));
    QEventLoop schleife;
    QObject::connect(fenster->Hauptbrowser, &Seitenbrowser::DownloadComplete, &schleife, &QEventLoop::quit);
    QTimer::singleShot(20000, &schleife, &QEventLoop::quit);  // only a guard against a hanging engine
    fenster->BannerButton_Click(0);
    schleife.exec();
    EXPECT_TRUE(fenster->Hauptbrowser->LocationURL().endsWith(QStringLiteral("/startseite.html")))
        << fenster->Hauptbrowser->LocationURL().toStdString();
}

TEST_F(Fenster, SeitenmenueFreigabenUndBefehle)
{
    Testdaten::Fernsehdaten daten;
    daten.SenderAnlegen(QStringLiteral("ard"), true);
    const int32_t pos = daten.SendungAnlegen(QStringLiteral("ard"), daten.Um(20, 15), daten.Um(21, 45), QStringLiteral("Tatort"));
    const auto frei = [&](const char* n) { return fenster->Aktion(QString::fromLatin1(n))->isEnabled(); };
    Z().AktuellerStatusLink.clear();
    Z().MarkierterSeitentext.clear();
    fenster->PopupBrowser_Click();
    EXPECT_FALSE(frei("PopupBrowserOeffnen"));
    EXPECT_FALSE(frei("PopupBrowserKopieren"));
    EXPECT_FALSE(frei("PopupBrowserSOAnSendeterminErinnern"));
    EXPECT_TRUE(frei("PopupBrowserDrucken"));
    Z().AktuellerStatusLink = Z().ProgrammPath + QStringLiteral("sendung.html?'Sendungsoptionen:%1;4B72696D69'").arg(pos);
    fenster->PopupBrowser_Click();
    EXPECT_TRUE(frei("PopupBrowserNeuesFenster"));
    EXPECT_TRUE(frei("PopupBrowserSOAnSendeterminErinnern"));
    fenster->Aktion(QStringLiteral("PopupBrowserSOAnSendeterminErinnern"))->trigger();
    EXPECT_EQ(fenster->TimerNavJobTag, QStringLiteral("[Weckora:%1;]").arg(pos));
    fenster->Aktion(QStringLiteral("PopupBrowserSOWiederholungSuchen"))->trigger();
    EXPECT_EQ(fenster->TimerNavJobTag, QStringLiteral("[Wiederholungssuche:%1]").arg(pos));
    fenster->PopupBrowserNeuesFenster_Click();
    EXPECT_EQ(seiten, QStringList{QStringLiteral("Details %1 Krimi sendung.html 1").arg(pos)});
    // A broadcast no longer stored gives its commands with Pos 0.
    Z().AktuellerStatusLink = Z().ProgrammPath + QStringLiteral("sendung.html?'Sendungsoptionen:999999'");
    fenster->Aktion(QStringLiteral("PopupBrowserSOSendungArchivieren"))->trigger();
    EXPECT_EQ(fenster->TimerNavJobTag, "[ArchivHinzu:0]");
}

TEST_F(Fenster, VorschautitelDoppelklick)
{
    fenster->StandardFrameWebbrowserVorschau->Tag = QStringLiteral("0");
    fenster->WebBrowserVorschauTitel_DblClick();
    EXPECT_TRUE(seiten.isEmpty());
    fenster->StandardFrameWebbrowserVorschau->Tag = QStringLiteral("17");
    fenster->WebBrowserVorschauTitel_DblClick();
    EXPECT_EQ(seiten, QStringList{QStringLiteral("Details 17 - sendung.html 0")});
}

TEST_F(Fenster, StatustexteUndHakenDerSteuerzentrale)
{
    namespace S = ModulBrowserSteuerzentrale;
    S::LetzterStatustext.clear();
    // A link under the mouse in the main browser is what the page menu later acts on.
    const QString link = Z().ProgrammPath + QStringLiteral("sendung.html?'Sendungsoptionen:12'");
    fenster->Hauptbrowser->StatusTextChange(link);
    EXPECT_EQ(S::LetzterLinkText, link);
    EXPECT_EQ(Z().AktuellerStatusLink, link);
    fenster->Hauptbrowser->StatusTextChange(QStringLiteral("fertig"));
    EXPECT_EQ(Z().AktuellerStatusLink, link);
    // The right click keeps the selected text and opens the window's page menu.
    fenster->show();
    fenster->Hauptbrowser->StatusTextChange(QStringLiteral("rechtsklick(Tatort)"));
    EXPECT_EQ(Z().MarkierterSeitentext, QStringLiteral("Tatort"));
    EXPECT_TRUE(fenster->PopupBrowser->isVisible());
    fenster->PopupBrowser->hide();

    const auto& a = S::Hauptfensteranbindung;
    ASSERT_TRUE(a.NavJobSetzen && a.VorschauSichtbar && a.VorschauPos && a.PanelTextboxHatFokus && a.FokusTimerStarten);
    a.NavJobSetzen(QStringLiteral("find"), true);
    EXPECT_EQ(fenster->TimerNavJobTag, QStringLiteral("find"));
    EXPECT_TRUE(fenster->TimerNavJob.isActive());
    // The job opens the browser's find bar, as Ctrl+F in the browser does.
    fenster->TimerNavJob.stop();
    fenster->TimerNavJob_Timer();
    EXPECT_TRUE(fenster->TimerNavJobTag.isEmpty());
    EXPECT_FALSE(Suchleiste::Von(fenster->Hauptbrowser)->isHidden());
    Suchleiste::Von(fenster->Hauptbrowser)->Schliessen();
    a.NavJobSetzen(QString(), false);
    EXPECT_TRUE(fenster->TimerNavJobTag.isEmpty());
    EXPECT_FALSE(fenster->TimerNavJob.isActive());
    fenster->StandardFrameWebbrowserVorschau->Tag = QStringLiteral("17 ");
    EXPECT_EQ(a.VorschauPos(), 17);
    fenster->StandardFrameWebbrowserVorschau->setVisible(false);
    EXPECT_FALSE(a.VorschauSichtbar());
    fenster->StandardFrameWebbrowserVorschau->setVisible(true);
    EXPECT_TRUE(a.VorschauSichtbar());
    EXPECT_FALSE(a.PanelTextboxHatFokus());

    // The second window gets a page browser, and a new window is taken over only for a broadcast link.
    ASSERT_TRUE(FormNeuesFenster::BrowserErzeugen);
    EXPECT_TRUE(S::Dialogdienste.FavoritenlisteHinzu);
    {
        FormNeuesFenster zweites;
        EXPECT_NE(dynamic_cast<Seitenbrowser*>(zweites.WebBrowserNeuesFenster()), nullptr);
    }
    S::LetzterLinkText = QStringLiteral("startseite.html");
    EXPECT_FALSE(fenster->Hauptbrowser->NeuesFenster());

    fenster.reset();
    EXPECT_FALSE(S::Hauptfensteranbindung.NavJobSetzen);
    EXPECT_FALSE(S::Hauptfensteranbindung.VorschauPos);
}

TEST_F(Fenster, TitelzeileSenderlink)
{
    GemeinsamesModul::colAlleSender(1)->Bezeichnung = QStringLiteral("ZDF");  // same name, no web page
    GemeinsamesModul::colAlleSender(2)->SenderWebseite = QStringLiteral("https://zdf.example");
    fenster->StandardFrameTiteltext1->setText(QStringLiteral("ZDF | Tagesprogramm"));
    EXPECT_EQ(fenster->TitelSenderUnterZeiger(2), 2);
    EXPECT_EQ(fenster->TitelSenderUnterZeiger(5000), 0);
    fenster->StandardFrameTiteltext1->setText(QStringLiteral("Favoritenliste"));
    EXPECT_EQ(fenster->TitelSenderUnterZeiger(2), 0);
}

TEST(Navigation, EigeneSeitenBefehleFremdeAbgelehnt)
{
    const QString ordner = QStringLiteral("/opt/quintaro");
    const QUrl eigen = QUrl::fromLocalFile(ordner + QStringLiteral("/startseite.html"));
    const QUrl befehl = QUrl::fromLocalFile(ordner + QStringLiteral("/sendung.html"));
    QUrl mitBefehl = befehl;
    mitBefehl.setQuery(QStringLiteral("[ShowTagesprogramm:ard]"), QUrl::DecodedMode);
    const QUrl fremd(QStringLiteral("https://example.org/seite.html"));
    using E = Seitenbrowser::Entscheid;
    struct Fall {
        QUrl quelle, ziel;
        QWebEnginePage::NavigationType typ;
        E entscheid;
    };
    const Fall faelle[] = {
        {eigen, mitBefehl, QWebEnginePage::NavigationTypeLinkClicked, E::Befehl},
        {QUrl(), eigen, QWebEnginePage::NavigationTypeTyped, E::Befehl},
        {eigen, mitBefehl, QWebEnginePage::NavigationTypeRedirect, E::Abgelehnt},
        {eigen, mitBefehl, QWebEnginePage::NavigationTypeOther, E::Abgelehnt},
        {eigen, eigen, QWebEnginePage::NavigationTypeReload, E::Laden},
        {fremd, mitBefehl, QWebEnginePage::NavigationTypeLinkClicked, E::Abgelehnt},
        {fremd, eigen, QWebEnginePage::NavigationTypeLinkClicked, E::Abgelehnt},
        {fremd, QUrl(QStringLiteral("https://example.org/b.html")), QWebEnginePage::NavigationTypeLinkClicked, E::Laden},
        // A file beside the program folder is no page of the program.
        {QUrl::fromLocalFile(QStringLiteral("/opt/quintaro2/x.html")), mitBefehl, QWebEnginePage::NavigationTypeLinkClicked, E::Abgelehnt},
        {QUrl::fromLocalFile(QStringLiteral("/tmp/x.html")), fremd, QWebEnginePage::NavigationTypeLinkClicked, E::Laden},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Seitenbrowser::NavigationPruefen(f.quelle, f.ziel, f.typ, ordner), f.entscheid)
            << f.quelle.toString().toStdString() << " -> " << f.ziel.toString().toStdString();
    EXPECT_EQ(Seitenbrowser::Befehlstext(mitBefehl), ordner + QStringLiteral("/sendung.html?[ShowTagesprogramm:ard]"));
    QUrl optionen = befehl;
    optionen.setQuery(QStringLiteral("'Sendungsoptionen:12'"), QUrl::DecodedMode);
    EXPECT_EQ(Seitenbrowser::Befehlstext(QUrl(optionen.toString(QUrl::FullyEncoded))),
              ordner + QStringLiteral("/sendung.html?'Sendungsoptionen:12'"));
}

TEST(Navigation, BefehlGehtAnVerteilerUndWirdAbgebrochen)
{
    QTemporaryDir ordner;
    Seitenbrowser b(nullptr, QStringLiteral("Hauptbrowser"), ordner.path());
    QStringList verteilt;
    b.VorNavigation = [&](const QString& url) {
        verteilt << url;
        return url.contains(QLatin1Char('['));
    };
    QUrl befehl = QUrl::fromLocalFile(ordner.filePath(QStringLiteral("sendung.html")));
    befehl.setQuery(QStringLiteral("[Find]"), QUrl::DecodedMode);
    EXPECT_FALSE(b.NavigationAnfragen(befehl, QWebEnginePage::NavigationTypeLinkClicked));
    EXPECT_TRUE(b.NavigationAnfragen(QUrl::fromLocalFile(ordner.filePath(QStringLiteral("a.html"))),
                                     QWebEnginePage::NavigationTypeLinkClicked));
    EXPECT_EQ(verteilt.size(), 2);
    EXPECT_EQ(verteilt.first(), ordner.filePath(QStringLiteral("sendung.html")) + QStringLiteral("?[Find]"));
}

TEST_F(Fenster, StartknopfOeffnetAdressenMitDemDesktop)
{
    // A desktop handler that notes what it was asked to open.
    QTemporaryDir werkzeuge;
    const QString protokoll = werkzeuge.filePath(QStringLiteral("geoeffnet"));
    QFile xdg(werkzeuge.filePath(QStringLiteral("xdg-open")));
    ASSERT_TRUE(xdg.open(QIODevice::WriteOnly));
    xdg.write(QStringLiteral("#!/bin/sh\necho \"$1\" >> '%1'\n").arg(protokoll).toUtf8());
    xdg.close();
    xdg.setPermissions(xdg.permissions() | QFileDevice::ExeOwner);
    struct Zurueck {
        QByteArray pfad = qgetenv("PATH");
        ~Zurueck()
        {
            qputenv("PATH", pfad);
            Plattform::PrompterSetzen(nullptr);
        }
    } zurueck;
    qputenv("PATH", werkzeuge.path().toUtf8() + ':' + zurueck.pfad);
    auto prompter = std::make_shared<SkriptPrompter>();
    Plattform::PrompterSetzen(prompter);

    fenster->PanelStrip1_ClickButton({}, {}, QStringLiteral("start"), QStringLiteral("https://example.com/"));
    fenster->PanelStrip1_ClickButton({}, {}, QStringLiteral("Start"), QStringLiteral("www.example.com"));
    QStringList geoeffnet;
    QElapsedTimer uhr;
    uhr.start();
    while (geoeffnet.size() < 2 && uhr.elapsed() < 10000) {
        QFile f(protokoll);
        if (f.open(QIODevice::ReadOnly))
            geoeffnet = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QThread::msleep(20);
    }
    geoeffnet.sort();
    EXPECT_EQ(geoeffnet, (QStringList{QStringLiteral("http://www.example.com"), QStringLiteral("https://example.com/")}));

    // A document that does not exist: the reason in a message box.
    fenster->PanelStrip1_ClickButton({}, {}, QStringLiteral("start"), QStringLiteral("LIESMICH"));
    ASSERT_EQ(prompter->gezeigt.size(), 1u);
    EXPECT_EQ(prompter->gezeigt[0].titel, QStringLiteral("Ausführungsfehler"));
    EXPECT_EQ(prompter->gezeigt[0].text, QStringLiteral("(1) File not found\r\nLIESMICH"));
}
