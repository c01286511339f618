#include "TestHilfen.h"
#include "Testfenster.h"
#include "guidora/pages/FormNeuesFenster.h"
#include "shared/Einstellungen.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

using P = FormNeuesFenster::Platz;

// A browser still loading its first page or done with it; counts reloads.
class LadenderBrowser : public QWidget, public Browser {
public:
    LadenderBrowser(QWidget* eltern, int zustand, int& neuLaden) : QWidget(eltern), m_zustand(zustand), m_neuLaden(neuLaden) {}
    void Navigate(const QString& a) override { adresse = a; }
    int ReadyState() const override { return m_zustand; }
    QString LocationURL() const override { return m_zustand == Fertig ? adresse : QString(); }
    void Refresh() override { ++m_neuLaden; }
    QWidget* Widget() override { return this; }
    QString adresse;

private:
    int m_zustand;
    int& m_neuLaden;
};

TEST(FormNeuesFenster, Platzierung)
{
    const QSize schirm(1280, 1024);
    // Minimised main window: 32 px from the top and the right screen edge.
    P p = FormNeuesFenster::Platzieren(true, QRect(100, 100, 800, 600), schirm, 569, {});
    EXPECT_EQ(p.oben, 32);
    EXPECT_EQ(p.hoehe, 1024 - 64);
    EXPECT_EQ(p.links, 1280 - 569 - 32);
    // Maximised at -4/-4: top 32, height main height - 72.
    p = FormNeuesFenster::Platzieren(false, QRect(-4, -4, 1288, 1000), schirm, 569, {});
    EXPECT_EQ(p.oben, 32);
    EXPECT_EQ(p.hoehe, 1000 - 72);
    EXPECT_EQ(p.links, (-4 + 1288 - 569) - 8 - 32);
    // Three windows for the same position cascade 10 px apart.
    std::vector<QPoint> offen;
    for (int i = 0; i < 3; ++i) {
        p = FormNeuesFenster::Platzieren(false, QRect(50, 60, 900, 700), schirm, 569, offen);
        offen.push_back({p.links, p.oben});
    }
    EXPECT_EQ(offen[1].x() - offen[0].x(), 10);
    EXPECT_EQ(offen[2].x() - offen[1].x(), 10);
    EXPECT_EQ(offen[2].y(), 92);
    // A main window narrower than this one: the window starts partly left of the screen.
    EXPECT_EQ(FormNeuesFenster::Platzieren(false, QRect(0, 0, 300, 400), schirm, 569, {}).links, -32);
}

TEST(FormNeuesFenster, Zurueckknopf)
{
    struct Fall {
        const char* seite;
        int h;
        bool kann;
        bool sichtbar;
    } faelle[] = {
        {"startseite.html", 3, true, false}, {"aktuell.html", 3, true, false}, {"tabelle.html", 3, true, false},
        {"blank.html", 3, true, false},     {"sendung.html", 0, true, false}, {"sendung.html", 2, true, true},
        {"suche.html", 2, false, false},    {"suche.html", 2, true, true},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(FormNeuesFenster::ZurueckZeigen(QLatin1String(f.seite), f.h, f.kann), f.sichtbar) << f.seite;

    FormNeuesFenster fenster;
    EXPECT_EQ(fenster.objectName(), QStringLiteral("FormNeuesFenster"));
    fenster.BrowserZurueckMoeglich(true);
    fenster.BackButtonPruefen(QStringLiteral("file:///p/suche.html"));
    EXPECT_FALSE(fenster.isVisible());
}

TEST(FormNeuesFenster, BannerUndZurueckknopfbilder)
{
    Befehlsumgebung u;
    auto* band = new QWidget(&u.fenster->widget);
    band->setObjectName(QStringLiteral("PictureTopbanner"));
    band->resize(400, 61);
    FormNeuesFenster fenster;
    fenster.NavigateAndShow(ModulMain::ProgrammPath + QStringLiteral("blank.html"), QStringLiteral("Titel"));
    EXPECT_EQ(fenster.BannerHoehe(), 61);
    const QImage normal = fenster.BackButtonBild().toImage();
    EXPECT_FALSE(normal.isNull());
    // Escape presses and releases the back button while it shows.
    fenster.BrowserZurueckMoeglich(true);
    fenster.BackButtonPruefen(QStringLiteral("file:///p/suche.html"));
    ASSERT_TRUE(fenster.BackButtonSichtbar());
    QKeyEvent druck(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&fenster, &druck);
    EXPECT_NE(fenster.BackButtonBild().toImage(), normal);
    QKeyEvent los(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&fenster, &los);
    EXPECT_EQ(fenster.BackButtonBild().toImage(), normal);
}

// The mascot's two feet are the program folder's small pictures, shown in the modern look.
TEST(FormNeuesFenster, Fussbilder)
{
    Befehlsumgebung u;
    const QString ordner = ModulMain::ProgrammPath;
    ModulMain::ProgrammPath = QStringLiteral(QUINTARO_BIN_DIR "/");
    const QString look = Einstellungen.GUIName;
    Einstellungen.GUIName = QStringLiteral("quintaro5");
    {
        FormNeuesFenster fenster;
        const struct {
            const char* name;
            const char* datei;
            QRect ort;
        } fuesse[] = {{"PictureTamselLinkerFuss", "velmora5_tamsel-linkerfuss.gif", {26, 47, 8, 3}},
                      {"PictureTamselRechterFuss", "velmora5_tamsel-rechterfuss.gif", {41, 47, 7, 3}}};
        for (const auto& f : fuesse) {
            auto* fuss = fenster.findChild<QLabel*>(QLatin1String(f.name));
            ASSERT_TRUE(fuss) << f.name;
            const QImage bild(ModulMain::ProgrammPath + QStringLiteral("gifs/") + QLatin1String(f.datei));
            ASSERT_FALSE(bild.isNull()) << f.datei;
            EXPECT_EQ(fuss->pixmap().toImage().convertToFormat(QImage::Format_ARGB32), bild.convertToFormat(QImage::Format_ARGB32)) << f.name;
            EXPECT_EQ(fuss->geometry(), f.ort) << f.name;
            EXPECT_TRUE(fuss->isVisibleTo(&fenster)) << f.name;
        }
    }
    Einstellungen.GUIName = look;
    ModulMain::ProgrammPath = ordner;
}

TEST(FormNeuesFenster, NeuLadenErstNachDerErstenSeite)
{
    Befehlsumgebung u;
    const auto vorher = FormNeuesFenster::BrowserErzeugen;
    for (const int zustand : {1, int(Browser::Fertig)}) {
        int neuLaden = 0;
        LadenderBrowser* browser = nullptr;
        FormNeuesFenster::BrowserErzeugen = [&](QWidget* eltern, FormNeuesFenster*) -> Browser* {
            return browser = new LadenderBrowser(eltern, zustand, neuLaden);
        };
        FormNeuesFenster fenster;
        fenster.NavigateAndShow(ModulMain::ProgrammPath + QStringLiteral("sendung.html"), QStringLiteral("Titel"));
        ASSERT_TRUE(browser);
        EXPECT_EQ(browser->adresse, ModulMain::ProgrammPath + QStringLiteral("sendung.html"));
        // A reload while the page still loads would abort it.
        EXPECT_EQ(neuLaden, zustand == Browser::Fertig ? 1 : 0) << zustand;
    }
    FormNeuesFenster::BrowserErzeugen = vorher;
}

}
