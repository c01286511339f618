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
#include "shared/ModulInfDatei.h"
#include <QDir>
#include <QEventLoop>
#include <QTimer>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// A classic installation in the fixture's folder, started as the program starts.
FormOberfläche4* KlassischStarten(Testdaten::Fernsehdaten& daten, const QByteArray& konfiguration = "appname=Velmora Quintaro\r\n")
{
    ModulMain::ProgrammPath = daten.Ordner() + QLatin1Char('/');
    Einstellungen.GUIName = QStringLiteral("quintaro4");
    ModulKonfiguration::KonfigurationSpeichern();  // the settings file of a classic installation
    daten.SenderAnlegen(QStringLiteral("ZDF"), true, 1);
    daten.SenderAnlegen(QStringLiteral("ARD"), true, 2);
    daten.SendungAnlegen(QStringLiteral("ZDF"), daten.Um(20, 15), daten.Um(21, 45), QStringLiteral("Der Alte"));
    QFile cfg(daten.Ordner() + QStringLiteral("/velmora.cfg"));
    if (!cfg.open(QIODevice::WriteOnly))
        return nullptr;
    cfg.write(konfiguration);
    cfg.close();
    QDir().mkpath(daten.Ordner() + QStringLiteral("/Hyperlinks"));
    if (ModulMain::Main({QStringLiteral("/noinitwindow")}) != ModulMain::Startergebnis::Laeuft)
        return nullptr;
    return dynamic_cast<FormOberfläche4*>(FormOberfläche());
}

void KlassischBeenden()
{
    ModulMain::ProgrammBeenden();
    FormOberflächeSetzen(nullptr);
    ModulMain::EinzigeInstanzFreigeben();
    ModulMain::ProgrammPath.clear();
    ModulMain::ProgrammWirdBeendet = false;
}

}

TEST(Fenster4Start, KlassischesFensterZeigtDenErstenFavoriten)
{
    Testdaten::Fernsehdaten daten;
    auto* fenster = KlassischStarten(daten);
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

    KlassischBeenden();
    EXPECT_FALSE(fenster->isVisible());
}

// A fresh installation's folder names no application: the window keeps the program's name.
TEST(Fenster4Start, OhneAnwendungsnamenHeisstDasFensterWieDasProgramm)
{
    Testdaten::Fernsehdaten daten;
    ModulInfDatei::Konfiguration.appname.clear();
    auto* fenster = KlassischStarten(daten, "");
    ASSERT_NE(fenster, nullptr);
    EXPECT_EQ(fenster->windowTitle(), QStringLiteral("Velmora Quintaro"));
    KlassischBeenden();
}

TEST(Fenster4Start, InstalliertesFensterZeichnetKeinenErsatz)
{
    // The program folder carries the rendered pictures, as an installation does.
    Testdaten::Fernsehdaten daten;
    const QDir quelle(QStringLiteral(QUINTARO_BIN_DIR "/gifs"));
    const QString gifs = daten.Ordner() + QStringLiteral("/gifs/");
    QDir().mkpath(gifs);
    const QStringList installiert = quelle.entryList(QDir::Files);
    ASSERT_GT(installiert.size(), 100);
    for (const QString& name : installiert)
        ASSERT_TRUE(QFile::copy(quelle.filePath(name), gifs + name)) << name.toStdString();

    ASSERT_NE(KlassischStarten(daten), nullptr);
    // Banners, bars, day bar, special buttons and menus took files, none was drawn.
    EXPECT_EQ(QDir(daten.Ordner() + QStringLiteral("/Temp/ersatzbilder")).entryList(QDir::Files), QStringList());
    // The pages' own stand-ins of the classic look were not needed either.
    QStringList neu;
    for (const QString& name : QDir(gifs).entryList(QDir::Files))
        if (name.startsWith(QLatin1String("velmora4_")) && !installiert.contains(name))
            neu << name;
    EXPECT_EQ(neu, QStringList());
    // Every face of every special-button set, also those no default button uses.
    ASSERT_EQ(ModulMain::colSpezialButtonGrafiken.Count(), 18);
    for (const cSpezialButtonGrafik& satz : ModulMain::colSpezialButtonGrafiken)
        for (const QString& datei : {satz.GrafikDatei1, satz.GrafikDatei2, satz.GrafikDatei3})
            EXPECT_TRUE(installiert.contains(datei)) << datei.toStdString();
    KlassischBeenden();
}
