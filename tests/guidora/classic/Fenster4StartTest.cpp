// The program's start in the classic look on the listings fixture: the start-up makes
// this window, builds its bars and shows the first favourite's day with the real page
// builders; the orderly exit closes it again.
#include "TestHilfen.h"
#include "controls/Sidebar/Sidebar.h"
#include "fixtures/Fernsehdaten.h"
#include "guidora/classic/FormOberfläche4.h"
#include "guidora/core/ModulKonfiguration.h"
#include "guidora/core/ModulMain.h"
#include "guidora/pages/Bildfeld.h"
#include "guidora/pages/Seitenbrowser.h"
#include "platform/core/Cp1252.h"
#include "shared/Einstellungen.h"
#include <QDir>
#include <QEventLoop>
#include <QTimer>
#include <QFile>
#include <gtest/gtest.h>

TEST(Fenster4Start, KlassischesFensterZeigtDenErstenFavoriten)
{
    Testdaten::Fernsehdaten daten;
    ModulMain::ProgrammPath = daten.Ordner() + QLatin1Char('/');
    Einstellungen.GUIName = QStringLiteral("quintaro4");
    ModulKonfiguration::KonfigurationSpeichern();  // the settings file of a classic installation
    daten.SenderAnlegen(QStringLiteral("ZDF"), true, 1);
    daten.SenderAnlegen(QStringLiteral("ARD"), true, 2);
    daten.SendungAnlegen(QStringLiteral("ZDF"), daten.Um(20, 15), daten.Um(21, 45), QStringLiteral("Der Alte"));
    QFile cfg(daten.Ordner() + QStringLiteral("/velmora.cfg"));
    ASSERT_TRUE(cfg.open(QIODevice::WriteOnly));
    cfg.write("appname=Velmora Quintaro\r\n");
    cfg.close();
    QDir().mkpath(daten.Ordner() + QStringLiteral("/Hyperlinks"));

    ASSERT_EQ(ModulMain::Main({QStringLiteral("/noinitwindow")}), ModulMain::Startergebnis::Laeuft);
    auto* fenster = dynamic_cast<FormOberfläche4*>(FormOberfläche());
    ASSERT_NE(fenster, nullptr);
    EXPECT_EQ(fenster->windowTitle(), QStringLiteral("Velmora Quintaro"));
    EXPECT_FALSE(ModulMain::ProgrammBeschäftigt);
    EXPECT_EQ(ModulMain::SpezialButtons.Count(), 10);
    EXPECT_EQ(fenster->cmdSpezialButton.size(), 11);
    EXPECT_TRUE(fenster->SidebarFavoriten->isVisibleTo(fenster));
    EXPECT_EQ(fenster->SidebarPrimeTimes->Buttons.Count(), 9);
    EXPECT_FALSE(fenster->BackButton->isVisibleTo(fenster));
    QFile seite(daten.Ordner() + QStringLiteral("/aktuell.html"));
    ASSERT_TRUE(seite.open(QIODevice::ReadOnly));
    EXPECT_TRUE(Plattform::AusCp1252(seite.readAll()).contains(QStringLiteral("Der Alte")));
    // The browser may still load its first page after the start-up's bounded wait.
    if (fenster->Hauptbrowser->ReadyState() != Browser::Fertig) {
        QEventLoop schleife;
        QObject::connect(fenster->Hauptbrowser, &Seitenbrowser::DownloadComplete, &schleife, &QEventLoop::quit);
        QTimer::singleShot(20000, &schleife, &QEventLoop::quit);  // only a guard against a hanging engine
        schleife.exec();
    }
    EXPECT_TRUE(fenster->Hauptbrowser->LocationURL().endsWith(QStringLiteral("aktuell.html")))
        << fenster->Hauptbrowser->LocationURL().toStdString();

    ModulMain::ProgrammBeenden();
    EXPECT_FALSE(fenster->isVisible());
    FormOberflächeSetzen(nullptr);
    ModulMain::EinzigeInstanzFreigeben();
    ModulMain::ProgrammPath.clear();
    ModulMain::ProgrammWirdBeendet = false;
}
