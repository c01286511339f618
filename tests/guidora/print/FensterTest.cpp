// The print dialog's choices and options, and the preview's paging.
#include "Druckhilfen.h"

#include "guidora/core/Browser.h"
#include "guidora/print/FormDrucken.h"
#include "guidora/print/FormVorschau.h"
#include "platform/core/Fensterbesitzer.h"
#include "shared/Einstellungen.h"

#include <QCheckBox>
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QScreen>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <QWheelEvent>
#include <QWindow>
#include <functional>

using namespace ModulDrucken;

namespace {

class FalscherBrowser : public Browser {
public:
    void Navigate(const QString&) override {}
    int ReadyState() const override { return Fertig; }
    QString LocationURL() const override { return {}; }
};

class FensterTest : public MitDruckdaten {
protected:
    QTemporaryDir ordner;
    int dokumente = 0;
    std::vector<Laufzeitfehler> fehler;

    void SetUp() override
    {
        MitDruckdaten::SetUp();
        FormDrucken::Entladen();
        DruckerquelleSetzen([this] {
            auto p = std::make_unique<QPrinter>();
            p->setOutputFormat(QPrinter::PdfFormat);
            p->setOutputFileName(ordner.filePath(QStringLiteral("d%1.pdf").arg(++dokumente)));
            return p;
        });
        FehleranzeigeSetzen([this](const Laufzeitfehler& f) { fehler.push_back(f); });
    }
    void TearDown() override
    {
        delete FormVorschau::Instanz(false);
        FormDrucken::Entladen();
        FormDrucken::BrowserDruckerSetzen({});
        ModulMain::AktuellerWebBrowser = nullptr;
        MitDruckdaten::TearDown();
    }
    // The preview of ARD's full day, a page of several sheets.
    FormVorschau* VorschauEinesVollenTages()
    {
        VollerTag();
        DruckSenderFestlegen(false, QStringLiteral("ARD"));
        DruckTageFestlegen(true, false, nullptr);
        FormVorschau* v = FormVorschau::Instanz(true);
        v->Anzeigen(1);
        return v;
    }
    std::vector<QString> Meldungen() const
    {
        std::vector<QString> m;
        for (const auto& g : const_cast<Testdaten::Fernsehdaten&>(daten).Prompter().gezeigt)
            m.push_back(g.text);
        return m;
    }
};

TEST_F(FensterTest, ModeTwoTicksBrowserPageAndDisablesTheListingChoices)
{
    FormDrucken& d = FormDrucken::Instanz();
    d.SetModus(2);
    EXPECT_TRUE(d.CheckDruckAktuelleSeite->isChecked());
    for (QWidget* w : std::initializer_list<QWidget*>{d.FrameSender, d.FrameZeitraum, d.FrameDruckoptionen, d.cmdVorschau})
        EXPECT_FALSE(w->isEnabled());
    d.SetModus(1);
    EXPECT_FALSE(d.CheckDruckAktuelleSeite->isChecked());
    EXPECT_TRUE(d.FrameSender->isEnabled());
    EXPECT_TRUE(d.cmdVorschau->isEnabled());

    // With the box ticked, print hands the browser's page to its own print command.
    FalscherBrowser browser;
    Browser* gedruckt = nullptr;
    FormDrucken::BrowserDruckerSetzen([&](Browser& b) { gedruckt = &b; });
    d.SetModus(2);
    d.show();
    d.cmdDrucken_Click();
    EXPECT_EQ(gedruckt, nullptr) << "no browser: nothing happens";
    EXPECT_TRUE(d.isVisible());
    ModulMain::AktuellerWebBrowser = &browser;
    d.cmdDrucken_Click();
    EXPECT_EQ(gedruckt, &browser);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(dokumente, 0);
}

TEST_F(FensterTest, FieldsReadTheirLeadingNumberWithAPoint)
{
    struct Fall {
        const char* text;
        double wert;
    } faelle[] = {{"12abc", 12}, {"abc", 0}, {"12,5", 12}, {"12.5", 12.5}, {" 7 mm", 7}, {"", 0}, {"1.5,3", 1.5}};
    for (const Fall& f : faelle)
        EXPECT_DOUBLE_EQ(FormDrucken::Zahlenwert(QString::fromUtf8(f.text)), f.wert) << f.text;

    FormDrucken& d = FormDrucken::Instanz();
    EXPECT_EQ(d.TextSenderBestimmte->text(), u"ARD, ZDF") << "the favourites by default";
    EXPECT_EQ(d.TextRandOben->text(), u"15");
    d.TextSpaltenProSeite->setText(QStringLiteral("8.5"));
    d.TextSchriftgröße->setText(QStringLiteral("9.5"));
    d.TextRandLinks->setText(QStringLiteral("12,5"));
    d.TextRandRechts->setText(QStringLiteral("7.5"));
    d.CheckSchattierungVerwenden->setChecked(false);
    d.cmdAbbrechen_Click();
    EXPECT_EQ(Einstellungen.DruckSpaltenProSeite, 8) << "halves to even";
    EXPECT_EQ(Einstellungen.DruckSchriftgröße, 10);
    EXPECT_FLOAT_EQ(Einstellungen.DruckRandLinks, 12);
    EXPECT_FLOAT_EQ(Einstellungen.DruckRandRechts, 7.5f);
    EXPECT_FALSE(Einstellungen.DruckColorSchattierung);
    EXPECT_EQ(Einstellungen.DruckSenderBestimmte, u"ARD, ZDF");
    // A stored half survives showing and closing the dialog again.
    d.DruckoptionenAnzeigen();
    EXPECT_EQ(d.TextRandRechts->text(), u"7.5");
    d.cmdAbbrechen_Click();
    EXPECT_FLOAT_EQ(Einstellungen.DruckRandRechts, 7.5f);
}

TEST_F(FensterTest, EveryCaptionHasTheRoomItsFontNeeds)
{
    // A long channel list shows its beginning, not its end.
    Einstellungen.DruckSenderBestimmte = QStringLiteral("ARD, ZDF, RTL, SAT1, PRO7, RTL II, S RTL, Kabel, 3SAT, VOX, WDR, NDR");
    FormDrucken& d = FormDrucken::Instanz();
    d.show();
    EXPECT_EQ(d.TextSenderBestimmte->cursorPosition(), 0);

    QList<QWidget*> beschriftet;
    for (QAbstractButton* b : d.findChildren<QAbstractButton*>())
        beschriftet << b;
    for (QLabel* l : d.findChildren<QLabel*>())
        if (!l->text().isEmpty() && !l->wordWrap())
            beschriftet << l;
    ASSERT_GE(beschriftet.size(), 19);
    for (QWidget* w : beschriftet) {
        const QString text = w->property("text").toString();
        EXPECT_GE(w->width(), w->sizeHint().width()) << qPrintable(text);
        // Inside its frame and inside the window.
        EXPECT_TRUE(w->parentWidget()->rect().contains(w->geometry())) << qPrintable(text);
        EXPECT_TRUE(d.rect().contains(QRect(w->mapTo(&d, QPoint(0, 0)), w->size()))) << qPrintable(text);
    }
    for (QGroupBox* g : {d.FrameSender, d.FrameZeitraum, d.FrameDruckoptionen})
        EXPECT_LT(g->geometry().right(), d.cmdDrucken->x()) << "the buttons stand to the right of the frames";
    EXPECT_GE(d.width(), 480);
}

TEST_F(FensterTest, TheDescriptionEndsBeforeTheBannersPrinterAndTheFeetStandAboveTheFrames)
{
    const QString klassisch = QStringLiteral("gifs/velmora4_topgrafik-drucken.gif");
    ASSERT_TRUE(QDir().mkpath(ModulMain::ProgrammPath + QStringLiteral("gifs")));
    ASSERT_TRUE(QFile::copy(QStringLiteral(QUINTARO_BIN_DIR "/") + klassisch, ModulMain::ProgrammPath + klassisch));
    // The printer in the picture: its sheets are the only near-white there.
    const QImage bild(ModulMain::ProgrammPath + klassisch);
    int drucker = bild.width();
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (qRed(bild.pixel(x, y)) > 200 && qGreen(bild.pixel(x, y)) > 200 && qBlue(bild.pixel(x, y)) > 200)
                drucker = std::min(drucker, x);
    ASSERT_LT(drucker, bild.width());

    const QString alt = Einstellungen.GUIName;
    for (const char* look : {"quintaro4", "quintaro5"}) {
        Einstellungen.GUIName = QString::fromLatin1(look);
        FormDrucken::Entladen();
        FormDrucken& d = FormDrucken::Instanz();
        d.show();
        // The text as the label wraps it in its own font: every line ends before the printer
        // (on the modern banner, before the window's edge) and all lines show.
        const QLabel* l = d.LabelBeschreibung;
        const QRect text = QFontMetrics(l->font()).boundingRect(QRect(0, 0, l->width(), 1000),
                                                                 int(l->alignment()) | Qt::TextWordWrap, l->text());
        const int ende = l->mapTo(&d, QPoint(0, 0)).x() + text.width();
        EXPECT_LT(ende, look == std::string("quintaro4") ? drucker : d.width()) << look;
        EXPECT_LE(text.height(), l->height()) << look;
        EXPECT_LE(l->geometry().bottom(), d.PictureInfoBanner->height()) << look;
        // The mascot's feet (modern look) stand above the first frame and its caption.
        for (QLabel* fuss : {d.PictureTamselLinkerFuss, d.PictureTamselRechterFuss})
            if (fuss->isVisibleTo(&d)) {
                EXPECT_LT(fuss->geometry().bottom(), d.FrameSender->y()) << look;
            }
        EXPECT_EQ(d.PictureTamselLinkerFuss->isVisibleTo(&d), look == std::string("quintaro5"));
    }
    Einstellungen.GUIName = alt;
}

TEST_F(FensterTest, TheDialogTakesTheProgramsDialogColour)
{
    const int32_t alt = ModulMain::DialogHintergrundFarbe;
    ModulMain::DialogHintergrundFarbe = 10 + 256 * 20 + 65536 * 30;
    FormDrucken& d = FormDrucken::Instanz();
    for (QWidget* w : std::initializer_list<QWidget*>{&d, d.FrameSender, d.FrameZeitraum, d.FrameDruckoptionen, d.OptionSenderBestimmte,
                                                      d.OptionZeitraumBestimmte, d.CheckImmerAn[2], d.CheckSchattierungVerwenden,
                                                      d.CheckDruckAktuelleSeite}) {
        EXPECT_TRUE(w->autoFillBackground()) << w->metaObject()->className();
        EXPECT_EQ(w->palette().color(QPalette::Window), QColor(10, 20, 30)) << w->metaObject()->className();
    }
    EXPECT_EQ(d.PictureInfoBanner->palette().color(QPalette::Window), QColor(0, 132, 198));
    ModulMain::DialogHintergrundFarbe = alt;
}

TEST_F(FensterTest, TheModernLookShowsItsBannerTileAndFeetFromTheProgramFolder)
{
    // Pictures of colours no stand-in has, so the banner shows which file it took.
    ASSERT_TRUE(QDir().mkpath(ModulMain::ProgrammPath + QStringLiteral("gifs")));
    const auto datei = [](const char* name, int breite, QColor farbe) {
        QImage bild(breite, 46, QImage::Format_RGB32);
        bild.fill(farbe);
        ASSERT_TRUE(bild.save(ModulMain::ProgrammPath + QStringLiteral("gifs/") + QLatin1String(name), "JPEG", 100));
    };
    datei("velmora5_topgrafik-client.jpg", 120, QColor(200, 0, 0));
    datei("velmora5_topgrafik-client-repeat.jpg", 32, QColor(0, 200, 0));
    const QString alt = Einstellungen.GUIName;
    const auto nah = [](QColor a, QColor b) {
        return std::abs(a.red() - b.red()) < 12 && std::abs(a.green() - b.green()) < 12 && std::abs(a.blue() - b.blue()) < 12;
    };

    Einstellungen.GUIName = QStringLiteral("quintaro5");
    FormDrucken& d = FormDrucken::Instanz();
    EXPECT_EQ(d.PictureInfoBanner->geometry(), QRect(0, 0, d.width(), 46));
    const QImage banner = d.PictureInfoBanner->pixmap().toImage();
    ASSERT_EQ(banner.width(), d.width());
    EXPECT_TRUE(nah(banner.pixelColor(5, 20), QColor(200, 0, 0)));
    EXPECT_TRUE(nah(banner.pixelColor(119, 20), QColor(200, 0, 0)));
    // The tile repeats from the banner picture's end to the window's edge.
    for (int x : {120, 151, 152, d.width() - 1})
        EXPECT_TRUE(nah(banner.pixelColor(x, 20), QColor(0, 200, 0))) << x;
    EXPECT_FALSE(d.PictureInfoBannerRepeat->isVisibleTo(&d));
    EXPECT_EQ(d.PictureTamselLinkerFuss->pos(), QPoint(11, 46));
    EXPECT_EQ(d.PictureTamselRechterFuss->pos(), QPoint(26, 46));
    EXPECT_TRUE(d.PictureTamselLinkerFuss->isVisibleTo(&d));
    EXPECT_TRUE(d.PictureTamselRechterFuss->isVisibleTo(&d));
    EXPECT_FALSE(d.PictureTamselLinkerFuss->pixmap().isNull());

    // The classic look shows the window's own banner picture, without feet.
    const QString klassisch = QStringLiteral("gifs/velmora4_topgrafik-drucken.gif");
    ASSERT_TRUE(QFile::copy(QStringLiteral(QUINTARO_BIN_DIR "/") + klassisch, ModulMain::ProgrammPath + klassisch));
    FormDrucken::Entladen();
    Einstellungen.GUIName = QStringLiteral("quintaro4");
    FormDrucken& k = FormDrucken::Instanz();
    const QImage bild(ModulMain::ProgrammPath + klassisch);
    ASSERT_EQ(bild.size(), QSize(480, 40));
    EXPECT_EQ(k.PictureInfoBanner->pixmap().toImage().convertToFormat(QImage::Format_ARGB32), bild.convertToFormat(QImage::Format_ARGB32));
    EXPECT_EQ(k.PictureInfoBanner->height(), 40);
    EXPECT_FALSE(k.PictureTamselLinkerFuss->isVisibleTo(&k));
    EXPECT_FALSE(k.PictureTamselRechterFuss->isVisibleTo(&k));
    Einstellungen.GUIName = alt;
}

TEST_F(FensterTest, PrintRunsOneDocumentPerPageAndTellsAboutAMissingPeriod)
{
    Sendung(QStringLiteral("ARD"), 20, 15, QStringLiteral("Tatort"));
    Sendung(QStringLiteral("ZDF"), 20, 15, QStringLiteral("Krimi"), 0, false, 1);
    Sendung(QStringLiteral("ZDF"), 20, 15, QStringLiteral("Show"), 0, false, 2);
    FormDrucken& d = FormDrucken::Instanz();
    d.OptionZeitraumBestimmte->setChecked(true);
    ASSERT_EQ(d.ListZeitraum->count(), 3);
    EXPECT_TRUE(d.ListZeitraum->findItems(QStringLiteral("02.03.2014 Sonntag"), Qt::MatchExactly).size() == 1);

    d.cmdDrucken_Click();
    d.cmdVorschau_Click();
    ASSERT_EQ(Meldungen().size(), 2u);
    EXPECT_EQ(Meldungen()[0], QStringLiteral("Es ist kein Druck-Zeitraum angegeben.\r\nBitte bestimmen Sie, für welche "
                                             "Tage Sie die Daten drucken möchten."));
    EXPECT_EQ(Meldungen()[1], QStringLiteral("Es ist kein Druck-Zeitraum angegeben. Bitte bestimmen Sie zunächst, für "
                                             "welche Tage Sie die Daten drucken möchten."));
    EXPECT_EQ(FormVorschau::Instanz(false), nullptr);

    for (int i = 0; i < 3; ++i)
        d.ListZeitraum->item(i)->setSelected(true);
    d.cmdDrucken_Click();
    EXPECT_EQ(dokumente, 3) << "two channels, eight columns, three days";
    EXPECT_TRUE(fehler.empty());

    // Only the listed channels, but none listed: nothing printed, nothing said.
    d.OptionSenderBestimmte->setChecked(true);
    d.TextSenderBestimmte->setText(QString());
    d.cmdDrucken_Click();
    EXPECT_EQ(dokumente, 3);
    EXPECT_EQ(Meldungen().size(), 2u);

    // An unknown key ends the run in the error window.
    d.TextSenderBestimmte->setText(QStringLiteral("ARD, Weg"));
    d.cmdDrucken_Click();
    ASSERT_EQ(fehler.size(), 1u);
    EXPECT_EQ(fehler[0].Quelle, u"Drucken");
    EXPECT_EQ(QDir(ordner.path()).entryList({QStringLiteral("*.pdf")}).size(), 3) << "a failing page starts no document";
}

TEST_F(FensterTest, PreviewPagesJumpsAndPrintsTheShownPage)
{
    Sendung(QStringLiteral("ARD"), 20, 15, QStringLiteral("Tatort"));
    Einstellungen.DruckSpaltenProSeite = 1;
    DruckSenderFestlegen(false, QStringLiteral("ARD, ZDF, RTL"));
    DruckTageFestlegen(true, false, nullptr);
    FormVorschau* v = FormVorschau::Instanz(true);
    v->Anzeigen(1);
    EXPECT_EQ(v->windowTitle(), u"Druckvorschau");
    EXPECT_EQ(v->LabelVonSeiten->text(), u"von 3");
    EXPECT_FALSE(v->cmdZurück->isEnabled());
    EXPECT_TRUE(v->cmdVor->isEnabled());

    // The preview shows what the page layout draws on a page picture.
    QImage erwartet = LeereVorschauseite();
    DruckseiteErstellen(1, &erwartet);
    EXPECT_EQ(v->Seitenbild(), erwartet);

    v->cmdVor_Click();
    v->cmdVor_Click();
    v->cmdVor_Click();
    EXPECT_EQ(v->Seite, 3);
    EXPECT_FALSE(v->cmdVor->isEnabled());
    EXPECT_EQ(v->TextSeite->text(), u"3");

    v->TextSeite_GotFocus();
    v->TextSeite->setText(QStringLiteral("2"));
    EXPECT_TRUE(v->TextSeite_KeyPress(13));
    EXPECT_EQ(v->Seite, 2);
    EXPECT_TRUE(v->cmdZurück->isEnabled() && v->cmdVor->isEnabled());
    for (const char* falsch : {"7", "abc", "0"}) {
        v->TextSeite->setText(QString::fromUtf8(falsch));
        v->TextSeite_KeyPress(13);
        EXPECT_EQ(v->TextSeite->text(), u"3") << "the text from when the field got the focus";
        EXPECT_EQ(v->Seite, 2);
    }
    EXPECT_FALSE(v->TextSeite_KeyPress('a'));

    v->cmdDrucken_Click();
    EXPECT_EQ(dokumente, 1) << "only the page shown";
    EXPECT_TRUE(fehler.empty());
}

TEST_F(FensterTest, PreviewOpensOnTheScreenAndEscapeClosesIt)
{
    DruckSenderFestlegen(false, QStringLiteral("ARD, ZDF"));
    DruckTageFestlegen(true, false, nullptr);
    // Opened from a dialog near the bottom edge, as a window manager may place it.
    const QRect bereich = QGuiApplication::primaryScreen()->availableGeometry();
    FormDrucken& d = FormDrucken::Instanz();
    d.move(bereich.right() - d.width() / 2, bereich.bottom() - d.height() / 2);
    d.show();
    d.activateWindow();
    d.cmdVorschau_Click();
    FormVorschau* v = FormVorschau::Instanz(false);
    ASSERT_NE(v, nullptr);
    ASSERT_TRUE(v->isVisible());
    EXPECT_TRUE(bereich.contains(v->frameGeometry()));
    // As wide as the page with its grey edge needs, where the screen has the room.
    const int noetig = v->PictureVorschau->width() + 20 + v->VScroll1->width();
    EXPECT_TRUE(v->width() >= noetig || v->frameGeometry().width() >= bereich.width() - 8) << v->width() << " of " << noetig;

    // Escape in the page field closes the window; the next preview is a new one.
    v->TextSeite->setFocus();
    const QPointer<FormVorschau> zeiger(v);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(v->TextSeite, &escape);
    EXPECT_FALSE(zeiger && zeiger->isVisible());
    EXPECT_TRUE(d.isVisible()) << "the print dialog stays";
}

// The preview stays above the main window as the print dialog does, also once the print
// dialog it came from is closed.
TEST_F(FensterTest, ThePreviewBelongsToTheMainWindowAsThePrintDialogDoes)
{
    QWidget haupt;
    haupt.show();
    Plattform::DialogeAnFensterBinden([&] { return &haupt; });
    QApplication::setActiveWindow(&haupt);
    DruckSenderFestlegen(false, QStringLiteral("ARD"));
    DruckTageFestlegen(true, false, nullptr);
    FormDrucken& d = FormDrucken::Instanz();
    d.show();
    QCoreApplication::processEvents();
    QApplication::setActiveWindow(&d);
    ASSERT_EQ(d.windowHandle()->transientParent(), haupt.windowHandle());
    d.cmdVorschau_Click();
    FormVorschau* v = FormVorschau::Instanz(false);
    ASSERT_NE(v, nullptr);
    ASSERT_TRUE(v->isVisible());
    EXPECT_EQ(v->windowType(), Qt::Dialog);
    EXPECT_EQ(v->windowHandle()->transientParent(), haupt.windowHandle());
    d.hide();
    QCoreApplication::processEvents();
    EXPECT_EQ(v->windowHandle()->transientParent(), haupt.windowHandle());
    // Shown again from the main window.
    v->hide();
    QApplication::setActiveWindow(&haupt);
    v->Anzeigen(1);
    EXPECT_EQ(v->windowHandle()->transientParent(), haupt.windowHandle());
    delete v;
    Plattform::DialogeAnFensterBinden(nullptr);
}

TEST_F(FensterTest, ThePreviewShowsEverySheetOfThePageAndScrollsToItsFoot)
{
    FormVorschau* v = VorschauEinesVollenTages();
    ASSERT_TRUE(fehler.empty());
    // The sheets one below the other, grey between them.
    const QImage& bild = v->Seitenbild();
    const int hoehe = LeereVorschauseite().height();
    const int blaetter = (bild.height() + Blattabstand) / (hoehe + Blattabstand);
    ASSERT_GE(blaetter, 2);
    EXPECT_EQ(bild.height(), blaetter * (hoehe + Blattabstand) - Blattabstand);
    EXPECT_EQ(bild.pixel(bild.width() / 2, hoehe + Blattabstand / 2), qRgb(128, 128, 128));
    EXPECT_EQ(v->PictureVorschau->size(), bild.size() + QSize(2, 2));

    // As wide as the page with its grey edge: nothing to scroll sideways; the vertical range
    // reaches the last sheet's foot.
    const int breit = v->PictureVorschau->width() + 20 + v->VScroll1->sizeHint().width();
    v->resize(breit, 700);
    EXPECT_EQ(v->HScroll1->maximum(), 0);
    EXPECT_EQ(v->VScroll1->maximum(),
              v->PictureVorschau->height() + v->HScroll1->height() + 20 - v->PictureVorschauFrame->height());
    v->resize(breit - 30, 700);
    EXPECT_EQ(v->HScroll1->maximum(), 30);
}

// The page's further sheet is reached by the wheel over the page, by the page keys where
// the keys go and by the scroll bar; and the way back to the first sheet's top.
TEST_F(FensterTest, TheWheelTheKeysAndTheScrollBarReachTheFurtherSheet)
{
    FormVorschau* v = VorschauEinesVollenTages();
    ASSERT_TRUE(fehler.empty());
    v->resize(v->PictureVorschau->width() + 20 + v->VScroll1->sizeHint().width(), 700);
    EXPECT_EQ(v->focusWidget(), v->PictureVorschauFrame) << "the page takes the keys when the window opens";
    const int blatt = LeereVorschauseite().height() + Blattabstand;
    const int unten = v->PictureVorschauFrame->height() - v->HScroll1->height();
    // The second sheet's top and the last sheet's foot in the viewport.
    const auto zweiterKopf = [&] { return v->PictureVorschau->y() + 1 + blatt; };
    const auto fussSichtbar = [&] { return v->PictureVorschau->geometry().bottom() < unten; };
    ASSERT_GT(zweiterKopf(), unten) << "the further sheet starts out of view";

    // The wheel turned over the page, delivered as the window system delivers it: to the
    // window, which passes it to the widget under the pointer.
    ASSERT_NE(v->windowHandle(), nullptr);
    const auto rad = [&](int winkel) {
        const QPointF ort = v->PictureVorschauFrame->mapTo(v, QPointF(200, 300));
        ASSERT_EQ(v->childAt(ort.toPoint()), v->PictureVorschau);
        QWheelEvent e(ort, v->mapToGlobal(ort), QPoint(), QPoint(0, winkel), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(v->windowHandle(), &e);
    };
    const auto taste = [&](QWidget* an, Qt::Key k) {
        QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
        QApplication::sendEvent(an, &e);
    };
    struct Weg {
        const char* name;
        std::function<void()> vor, zurueck;
    } wege[] = {
        {"wheel", [&] { rad(-120); }, [&] { rad(120); }},
        {"Bild↓ and Bild↑", [&] { taste(v->PictureVorschauFrame, Qt::Key_PageDown); },
         [&] { taste(v->PictureVorschauFrame, Qt::Key_PageUp); }},
        {"Bild↓ in the page field", [&] { taste(v->TextSeite, Qt::Key_PageDown); },
         [&] { taste(v->TextSeite, Qt::Key_PageUp); }},
        {"Ende and Pos1", [&] { taste(v->PictureVorschauFrame, Qt::Key_End); },
         [&] { taste(v->PictureVorschauFrame, Qt::Key_Home); }},
        {"scroll bar", [&] { v->VScroll1->triggerAction(QAbstractSlider::SliderPageStepAdd); },
         [&] { v->VScroll1->triggerAction(QAbstractSlider::SliderPageStepSub); }},
    };
    for (const Weg& w : wege) {
        v->VScroll1->setValue(0);
        // Every step moves on, until the last sheet's foot is in view; none passes the end.
        for (bool weiter = true; weiter && !fussSichtbar();) {
            const int vorher = v->VScroll1->value();
            w.vor();
            weiter = v->VScroll1->value() > vorher;
        }
        EXPECT_TRUE(fussSichtbar()) << w.name << ": stopped at " << v->VScroll1->value();
        EXPECT_LE(zweiterKopf(), unten) << w.name;
        EXPECT_EQ(v->VScroll1->value(), v->VScroll1->maximum()) << w.name;
        w.vor();
        EXPECT_EQ(v->VScroll1->value(), v->VScroll1->maximum()) << w.name;
        for (bool weiter = true; weiter && v->VScroll1->value() > 0;) {
            const int vorher = v->VScroll1->value();
            w.zurueck();
            weiter = v->VScroll1->value() < vorher;
        }
        EXPECT_EQ(v->PictureVorschau->y(), 10) << w.name << ": the first sheet's top with its grey edge";
    }
    // A page key moves by about what the viewport shows.
    v->VScroll1->setValue(0);
    taste(v->PictureVorschauFrame, Qt::Key_PageDown);
    EXPECT_GT(v->VScroll1->value(), unten / 2);
    // Pos1 and Ende in the page field stay with its text.
    v->VScroll1->setValue(0);
    taste(v->TextSeite, Qt::Key_End);
    EXPECT_EQ(v->VScroll1->value(), 0);
}

TEST_F(FensterTest, ScrollRangesFollowTheWindowSize)
{
    FormVorschau* v = FormVorschau::Instanz(true);
    v->show();
    const int seiteH = v->PictureVorschau->height();
    v->resize(400, 300);
    const int innenH = v->PictureVorschauFrame->height();
    EXPECT_EQ(v->VScroll1->maximum(), seiteH + v->HScroll1->height() + 20 - innenH);
    v->VScroll1->setValue(50);
    EXPECT_EQ(v->PictureVorschau->y(), 10 - 50);
    v->resize(1200, seiteH + 200);
    EXPECT_EQ(v->VScroll1->maximum(), 0);
}

}
