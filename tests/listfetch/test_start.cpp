#include <QDeadlineTimer>
#include "Testserver.h"
#include "Umgebungswert.h"
#include "VollerDatentraeger.h"
#include "ZipTesthilfen.h"
#include "listfetch/FormFehler.h"
#include "listfetch/ModulBrowserkennung.h"
#include "listfetch/ModulDFUEConnect.h"
#include "listfetch/ModulFehler.h"
#include "listfetch/ModulInfDateiInternet.h"
#include "listfetch/ModulInternet.h"
#include "listfetch/ModulMain.h"
#include "listfetch/DatenfeldDatei.h"
#include "listfetch/ModulMasterTVDownload.h"
#include "listfetch/ModulSignatur.h"
#include "listfetch/ModulZustand.h"
#include "platform/core/Builddatum.h"
#include "platform/core/Datum.h"
#include "platform/core/Laufzeitfehler.h"
#include "platform/core/OhneBenutzer.h"
#include "platform/core/Programmordner.h"
#include "platform/core/Prompter.h"
#include "platform/dao/Dao.h"
#include "platform/ipc/Dde.h"
#include "shared/FormStatus.h"
#include "shared/FormSysFehler.h"
#include "shared/ModulDatenbankSchema.h"
#include "shared/ModulEinstellungsarray.h"
#include "shared/ModulInfDatei.h"
#include "shared/ModulRAS_GLB.h"
#include "shared/ModulStatus.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLockFile>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QStyle>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

using ModulZustand::Zustand;
using ZipTest::Lesen;

namespace {

class Start : public ::testing::Test {
protected:
    void SetUp() override
    {
        Plattform::ProgrammordnerSetzen(tmp.path());
        Zustand.Zuruecksetzen();
        ModulStatus::Abbrechen = false;
        prompter = std::make_shared<SkriptPrompter>();
        Plattform::PrompterSetzen(prompter);
        ModulMain::UpdatelaufSetzen([this](bool zeigen) {
            ++laeufe;
            gezeigt = zeigen;
        });
    }
    void TearDown() override
    {
        ModulMain::UpdatelaufSetzen({});
        ModulMain::EinzigeInstanzFreigeben();
        Plattform::PrompterSetzen(nullptr);
        Plattform::ServiceModusSetzen(false);
        // A "/hidden" run marks the whole process; the next test starts with a user again.
        Plattform::VersteckterLaufSetzen(false);
        Plattform::ProgrammlogSetzen({});
        Plattform::ProgrammordnerSetzen({});
        ModulStatus::ProgrammendeSetzen({});
        ModulMasterTVDownload::ImportSetzen({});
        ModulInfDatei::Konfiguration.Zuruecksetzen();
    }
    void EinstellungenAnlegen()
    {
        Variant e = ModulEinstellungsarray::NeuesEinstellungsarray();
        e(1) = Variant(QStringLiteral("tvdaten.mdb"));
        e(88) = Variant(int16_t(2));
        ModulEinstellungsarray::SetEinstellungsarray(e);
    }
    QString Log() const { return QString::fromUtf8(Lesen(tmp.filePath("freshkick.log"))); }

    QTemporaryDir tmp;
    std::shared_ptr<SkriptPrompter> prompter;
    int laeufe = 0;
    bool gezeigt = false;
};

TEST_F(Start, SwitchTable)
{
    struct Fall {
        const char* zeile;
        bool service, versteckt, live, keinCount;
    } faelle[] = {
        {"", false, false, false, false},
        {"/SERVICE", true, false, false, false},
        {"/normal /hidden", false, true, false, false},
        {"/hidden /normal", false, true, false, false},
        {"/hiddenmode", false, true, false, false},
        {"/liveupdate /onlyuseWinConnection", false, false, true, false},
        {"irgendwas /NoInstallCount", false, false, false, true},
    };
    for (const Fall& f : faelle) {
        Zustand.Zuruecksetzen();
        ModulMain::KommandozeileAuswerten(f.zeile);
        EXPECT_EQ(Zustand.Servicemodus, f.service) << f.zeile;
        EXPECT_EQ(Zustand.Versteckt, f.versteckt) << f.zeile;
        EXPECT_EQ(ModulStatus::StatusfensterVerstecken, f.versteckt) << f.zeile;
        EXPECT_EQ(ModulFehler::FehlerfensterVerstecken, f.versteckt) << f.zeile;
        EXPECT_EQ(Zustand.LiveUpdate, f.live) << f.zeile;
        EXPECT_EQ(Zustand.KeinInstallCount, f.keinCount) << f.zeile;
    }
    ModulMain::KommandozeileAuswerten("");
}

TEST_F(Start, MissingSettingsLogsStopsAndRunsNoUpdate)
{
    EXPECT_EQ(ModulMain::Main("/hidden"), 1);
    EXPECT_EQ(laeufe, 0);
    EXPECT_TRUE(Log().contains("Keine Quintaroeinstellungen in Registrierung vorhanden.")) << "logged even without /service";
    ASSERT_EQ(prompter->gezeigt.size(), 1u);
    EXPECT_EQ(prompter->gezeigt[0].text,
              "Keine Einstellungensdaten des Quintaros in der Registrierung gefunden.\r\nStarten Sie zuerst den Quintaro.");
    EXPECT_EQ(prompter->gezeigt[0].stil, Box::Critical | Box::OKOnly);
    EXPECT_EQ(prompter->gezeigt[0].titel, "Fehler");
    EXPECT_FALSE(Log().contains("End"));
}

TEST_F(Start, RunsTheUpdateAndKeepsDialModeUnlessForced)
{
    EinstellungenAnlegen();
    EXPECT_EQ(ModulMain::Main("/hidden /service"), 0);
    EXPECT_EQ(laeufe, 1);
    EXPECT_FALSE(gezeigt);
    EXPECT_EQ(Zustand.EinwahlArt, 2);
    for (const char* zeile : {"FreshKick im Servicemodus gestartet.", "Aktuelle Version: 530 (5.3)",
                              "MasterTVDownload wird gestartet mit Wahr", "Call EinstellungenSpeichern", "End"})
        EXPECT_TRUE(Log().contains(zeile)) << zeile;
    EXPECT_FALSE(ModulEinstellungsarray::GetEinstellung(122).IstEmpty()) << "the run's entries were saved";

    ModulMain::Main("/hidden /onlyuseWinConnection");
    EXPECT_EQ(Zustand.EinwahlArt, 0);
}

TEST_F(Start, SecondInstanceGivesWayAtOnce)
{
    EinstellungenAnlegen();
    QLockFile erste(QDir(tmp.path()).filePath(".listfetch.lock"));
    ASSERT_TRUE(erste.tryLock(0));
    EXPECT_EQ(ModulMain::Main("/hidden /service"), 0);
    EXPECT_EQ(laeufe, 0);
    EXPECT_EQ(FormStatus::Instanz().StatusCodeText(), "-99");
    EXPECT_TRUE(Log().contains("FreshKick wieder beendet, da schon ein FreshKick im Speicher ist."));
    EXPECT_FALSE(Log().contains("Einstellungen werden gelesen"));
    erste.unlock();
    ModulMain::Main("/hidden");
    EXPECT_EQ(laeufe, 1);
}

TEST_F(Start, StatusLinkReaderSeesStartThenEnd)
{
    EinstellungenAnlegen();
    FormStatus::Instanz();
    Ipc::DdeLink leser;
    ASSERT_TRUE(leser.Verknuepfen(Plattform::ProgrammDateiname() + "|TVStatus", "StatusCode"));
    QStringList gesehen;
    QObject::connect(&leser, &Ipc::DdeLink::Change, [&] { gesehen << leser.Text(); });
    // Delivery crosses a socket: wait for it rather than for a fixed number of event rounds.
    ModulMain::UpdatelaufSetzen([&](bool) {
        QDeadlineTimer frist(5000);
        while (leser.Text() != "0" && !frist.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        EXPECT_EQ(leser.Text(), "0") << "the reader sees the start while the run goes";
    });
    ModulMain::Main("/hidden");
    QDeadlineTimer frist(5000);
    while (leser.Text() != "-99" && !frist.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    ASSERT_FALSE(gesehen.isEmpty());
    EXPECT_EQ(gesehen.last(), "-99");
    EXPECT_TRUE(gesehen.contains("0"));
}

TEST_F(Start, ResultWindowSequence)
{
    ModulFehler::FehlerfensterVerstecken = false;
    Plattform::ServiceModusSetzen(true);
    Zustand.Servicemodus = true;
    Zustand.ProgrammOrdner = tmp.path() + "/";
    ModulFehler::FehlerAnzeigen("erster");
    ModulFehler::FehlerAnzeigen("zweiter");
    EXPECT_EQ(ModulFehler::FehlerText(), "zweiter");
    EXPECT_TRUE(ModulFehler::FehlerfensterSichtbar());
    ModulFehler::FehlerAnhaengen("\r\nDownload beendet.");
    EXPECT_EQ(ModulFehler::FehlerText(), "zweiter\r\nDownload beendet.");
    EXPECT_TRUE(Log().contains("Fehler:erster") && Log().contains("Fehler:zweiter"));
    EXPECT_FALSE(Log().contains("Download beendet.")) << "appending logs nothing";

    FormFehler::Instanz().Fehlerok->click();
    EXPECT_FALSE(ModulFehler::FehlerfensterSichtbar());
    ModulFehler::FehlerAnhaengen("neu");
    EXPECT_EQ(ModulFehler::FehlerText(), "neu");
    ModulFehler::FehlerLoeschen();
    EXPECT_TRUE(ModulFehler::FehlerfensterSichtbar()) << "clearing keeps the window up";
    EXPECT_EQ(ModulFehler::FehlerText(), "");

    FormFehler::Instanz().Fehlerok_Click();
    ModulFehler::FehlerfensterVerstecken = true;
    ModulFehler::FehlerAnzeigen("versteckt");
    EXPECT_FALSE(ModulFehler::FehlerfensterSichtbar());
    EXPECT_TRUE(Log().contains("Fehler:versteckt"));
    FormFehler::Instanz().Fehlerok_Click();
}

// The window keeps its layout for a text that fits and grows downward by what a longer
// one needs: the whole text stays above the separator, the button inside the window. A
// failure shows the error symbol; a run's closing line keeps the symbol it finds.
TEST_F(Start, ResultWindowFitsItsTextAndShowsAFailureAsAnError)
{
    ModulFehler::FehlerfensterVerstecken = false;
    FormFehler& f = FormFehler::Instanz();
    f.Fehlerok_Click();
    const QSize layout = f.size();
    const QString serverlos = QStringLiteral(
        "Der Datenindex des TV-Servers konnte nicht geladen werden.\r\nEs ist kein TV-Server eingestellt "
        "(tvdatenseiteqrtv in /home/jemand/.local/share/Velmora/Velmora Quintaro/velmora.cfg).");
    const struct {
        const char* fall;
        QString text;
        bool groesser;
    } faelle[] = {
        {"one line", QStringLiteral("Download beendet."), false},
        {"no server", serverlos + QStringLiteral("\r\nDownload fehlgeschlagen."), true},
        {"twelve lines", QStringLiteral("Zeile\r\n").repeated(11) + QStringLiteral("Download fehlgeschlagen."), true},
    };
    const auto zeileZeigen = [&](const QString& text) {
        ModulFehler::FehlerLoeschen();
        ModulFehler::FehlerAnhaengen(text);
    };
    for (const auto& fall : faelle) {
        zeileZeigen(fall.text);
        const QLabel* label = f.FehlerLabel;
        EXPECT_LE(label->heightForWidth(label->width()), label->height()) << fall.fall;
        EXPECT_LE(label->geometry().bottom(), f.Line1->y()) << fall.fall;
        EXPECT_LT(f.Line1->y(), f.Fehlerok->y()) << fall.fall;
        EXPECT_TRUE(f.rect().contains(f.Fehlerok->geometry())) << fall.fall;
        EXPECT_EQ(f.width(), layout.width()) << fall.fall;
        EXPECT_EQ(f.height() > layout.height(), fall.groesser) << fall.fall;
    }
    zeileZeigen(QStringLiteral("kurz"));
    EXPECT_EQ(f.size(), layout) << "a shorter text takes the layout back";

    const QImage info = f.style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32).toImage();
    const QImage fehler = f.style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(32, 32).toImage();
    ASSERT_NE(info, fehler);
    const auto symbol = [&] { return f.Picture1->pixmap().toImage(); };
    f.Fehlerok_Click();
    ModulFehler::FehlerAnhaengen(QStringLiteral("\r\nDownload beendet."));
    EXPECT_EQ(symbol(), info) << "a run without a failure";
    ModulFehler::FehlerAnzeigen(serverlos);
    EXPECT_EQ(symbol(), fehler);
    ModulFehler::FehlerAnhaengen(QStringLiteral("\r\nDownload fehlgeschlagen."));
    EXPECT_EQ(symbol(), fehler) << "the closing line keeps the failure's symbol";
    f.Fehlerok_Click();
    EXPECT_EQ(symbol(), info) << "the next text starts afresh";
}

// A run with a failed channel or settings update ends with a non-zero exit code; the
// service copies of downloads go unless the run is a service run.
TEST_F(Start, FailuresGiveANonZeroExitCode)
{
    Testserver server;
    server.antworten["/daten/dirinfo.lst"] = {200, "Art;Datei;Groesse;DatenNr;Von;Bis\r\nTV;tv/A_1.zip;6;A;1;2\r\n"
                                                   "TV;tv/B_1.zip;6;B;1;2\r\n"};
    server.antworten["/daten/tv/A_1.zip"] = {200, "daten1"};
    ModulInfDatei::Konfiguration.tvdatenseiteqrtv = server.Adresse("/daten/");
    ModulFehler::FehlerfensterVerstecken = true;
    ModulMasterTVDownload::ImportSetzen([](const QString&, double, const ModulMasterTVDownload::cSender&) {});
    EinstellungenAnlegen();
    struct Fall {
        bool kanalFehlt, einstellungenFehlgeschlagen;
        const char* schalter;
        int code;
    } const faelle[] = {{false, false, "/hidden", 0}, {true, false, "/hidden", 1}, {false, true, "/hidden /service", 1}};
    const ModulMasterTVDownload::cSender a{"a", "A", "A", ""}, b{"b", "B", "B", ""};
    for (const Fall& f : faelle) {
        ZipTest::Schreiben(tmp.filePath("seite_123.txt"), "alt");
        std::vector<ModulMasterTVDownload::cSender> sender{a};
        if (f.kanalFehlt)
            sender.push_back(b);
        ModulMain::UpdatelaufSetzen([&](bool) {
            ModulInfDatei::Konfiguration.tvdatenseiteqrtv = server.Adresse("/daten/");
            ModulMasterTVDownload::TVDatenHerunterladen(1.0, sender);
            if (f.einstellungenFehlgeschlagen)
                Zustand.EinstellungsUpdateFehlgeschlagen = true;
        });
        EXPECT_EQ(ModulMain::Main(QString::fromLatin1(f.schalter)), f.code) << f.kanalFehlt << f.schalter;
        EXPECT_EQ(Zustand.FehlgeschlageneSender, f.kanalFehlt ? 1 : 0);
        EXPECT_EQ(QFile::exists(tmp.filePath("seite_123.txt")), QString(f.schalter).contains("/service")) << f.schalter;
    }
}

// A channel that cannot be loaded says why: the download, the archive and the password it
// needs (here: a file where the folder of the password's file belongs), the server's page,
// and an archive that came but could not be stored (here a file-size limit, as a full disk).
TEST_F(Start, AChannelThatCannotBeLoadedSaysWhy)
{
    Testserver server;
    const QString archiv = tmp.filePath("B_1.zip");
    ASSERT_TRUE(ZipTest::Archiv(archiv, {{"b.tv1", "daten"}}, "geheim"));
    const QByteArray zip = Lesen(archiv);
    const QByteArray seite = "<html>Error 404</html>";
    const QByteArray gross = "PK" + QByteArray(96 * 1024, 'z');
    server.antworten["/daten/dirinfo.lst"] = {200, "Art;Datei;Groesse;DatenNr;Von;Bis\r\nTV;tv/A_1.zip;6;A;1;2\r\n"
                                                   "TV;tv/B_1.zip;" + QByteArray::number(zip.size()) + ";B;1;2\r\n"
                                                   "TV;tv/C_1.zip;" + QByteArray::number(seite.size()) + ";C;1;2\r\n"
                                                   "TV;tv/D_1.zip;" + QByteArray::number(gross.size()) + ";D;1;2\r\n"};
    server.antworten["/daten/tv/B_1.zip"] = {200, zip};
    server.antworten["/daten/tv/C_1.zip"] = {200, seite};
    server.antworten["/daten/tv/D_1.zip"] = {200, gross};
    ZipTest::Schreiben(tmp.filePath("registry"), "kein Ordner");
    EinstellungenAnlegen();
    ModulFehler::FehlerfensterVerstecken = true;
    ModulMasterTVDownload::ImportSetzen([](const QString&, double, const ModulMasterTVDownload::cSender&) {});
    QStringList texte;
    ModulMain::UpdatelaufSetzen([&](bool) {
        ModulInfDatei::Konfiguration.tvdatenseiteqrtv = server.Adresse("/daten/");
        for (const ModulMasterTVDownload::cSender& s :
             {ModulMasterTVDownload::cSender{"a", "A", "Sender A", ""}, {"b", "B", "Sender B", ""},
              {"c", "C", "Sender C", ""}, {"d", "D", "Sender D", ""}}) {
            std::optional<Schreibgrenze> grenze;
            if (s.DatenNr == "D")
                grenze.emplace(64 * 1024);
            ModulMasterTVDownload::TVDatenHerunterladen(1.0, {s});
            texte << ModulFehler::FehlerText();
        }
    });
    EXPECT_EQ(ModulMain::Main("/hidden"), 1);
    ModulMasterTVDownload::ArchivpasswortSetzen({});
    const QString text = texte.join(u'\n');
    for (const QString& erwartet :
         {"Die TV-Daten für Sender A konnten nicht geladen werden.\r\nDer Download ist fehlgeschlagen.\r\nAdresse: " +
              server.Adresse("/daten/") + "tv/A_1.zip",
          "Die TV-Daten für Sender B konnten nicht geladen werden.\r\nDas Archiv kann ohne Archivkennwort nicht geprüft "
          "werden. Das Archivkennwort in „" + tmp.filePath("registry/archiv.key") + "“ ist nicht lesbar: Ein Teil des Pfades "
          "ist kein Ordner.",
          QStringLiteral("Die TV-Daten für Sender C konnten nicht geladen werden.\r\nDer Server lieferte eine Fehlerseite "
                         "statt der Datei."),
          "Die TV-Daten für Sender D konnten nicht geladen werden.\r\nDie Datei „" + tmp.filePath("Temp/D_1.zip") +
              "“ kann nicht gespeichert werden: Die Datei wäre größer, als für dieses Programm erlaubt ist."})
        EXPECT_TRUE(text.contains(erwartet)) << text.toStdString() << "\n--- erwartet:\n" << erwartet.toStdString();
    EXPECT_EQ(text.count("Der Download ist fehlgeschlagen."), 1) << "only the channel whose download failed";
    EXPECT_EQ(Zustand.FehlgeschlageneSender, 4);
}

// A listings source that cannot be reached is named, so an installation can be set up.
TEST_F(Start, AServerThatCannotBeReachedIsNamed)
{
    Testserver server;
    Zustand.ProgrammOrdner = tmp.path() + "/";
    ModulFehler::FehlerfensterVerstecken = true;
    const struct {
        QString adresse;
        QString erwartet;
    } faelle[] = {
        {server.Adresse("/fehlt"), "\r\nAdresse: " + server.Adresse("/fehlt/") + "datainfo.txt"},
        {"", "\r\nEs ist kein TV-Server eingestellt (tvdatenseiteqrtv in " + tmp.path() + "/velmora.cfg)."},
    };
    for (const auto& f : faelle) {
        ModulInfDatei::Konfiguration.tvdatenseiteqrtv = f.adresse;
        ModulMasterTVDownload::MasterTVDownloadQRTV();
        EXPECT_EQ(ModulFehler::FehlerText(), "Der Datenindex des TV-Servers konnte nicht geladen werden." + f.erwartet);
        EXPECT_TRUE(Zustand.LaufFehlgeschlagen);
    }
    ModulInfDatei::Konfiguration.tvdatenseiteqrtv = server.Adresse("/fehlt/");
    ModulMasterTVDownload::TVDatenHerunterladen(1.0, {});
    EXPECT_EQ(ModulFehler::FehlerText(), "Das Verzeichnis der TV-Daten konnte nicht geladen werden.\r\nAdresse: " +
                                             server.Adresse("/fehlt/") + "dirinfo.lst");
}

// An index file of the server that came but could not be stored (here a file-size limit, as
// a full disk) names the disk, not the server, and fails the run.
TEST_F(Start, AnIndexFileThatCannotBeStoredNamesTheDisk)
{
    Testserver server;
    Zustand.ProgrammOrdner = tmp.path() + "/";
    ModulFehler::FehlerfensterVerstecken = true;
    ModulInfDatei::Konfiguration.tvdatenseiteqrtv = server.Adresse("/daten/");
    const QByteArray gross = "20261226\r\n" + QByteArray(96 * 1024, ' ');
    const struct {
        QByteArray datei;
        QString meldung;
        bool ganzerLauf;  // else the data download step alone
    } faelle[] = {
        {"datainfo.txt", "Der Datenindex des TV-Servers konnte nicht geladen werden.", true},
        {"sender.lst", "Die Senderliste des TV-Servers konnte nicht geladen werden.", true},
        {"dirinfo.lst", "Das Verzeichnis der TV-Daten konnte nicht geladen werden.", false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.datei.constData());
        server.antworten.clear();
        server.antworten["/daten/datainfo.txt"] = {200, "20261226\r\n"};
        server.antworten["/daten/" + f.datei] = {200, gross};
        Zustand.LaufFehlgeschlagen = false;
        ModulFehler::FehlerLoeschen();
        {
            Schreibgrenze grenze(64 * 1024);
            ASSERT_TRUE(grenze.Gesetzt());
            if (f.ganzerLauf)
                ModulMasterTVDownload::MasterTVDownloadQRTV();
            else
                ModulMasterTVDownload::TVDatenHerunterladen(1.0, {});
        }
        EXPECT_EQ(ModulFehler::FehlerText(), f.meldung + "\r\nDie Datei „" + tmp.filePath(f.datei) +
                                                 "“ kann nicht gespeichert werden: Die Datei wäre größer, als für "
                                                 "dieses Programm erlaubt ist.");
        EXPECT_TRUE(Zustand.LaufFehlgeschlagen);
    }
}

// A run that is not hidden, on a platform without a display, does not wait for an OK on the
// result window that nobody can press.
TEST_F(Start, WithoutADisplayTheRunDoesNotWaitForTheResultWindow)
{
    EinstellungenAnlegen();
    ModulMain::UpdatelaufSetzen([](bool) { ModulFehler::FehlerAnzeigen("Ergebnis"); });
    // Should the run wait after all, OK is pressed after 5 s so the test still ends.
    QTimer::singleShot(5000, [] {
        if (FormFehler::Vorhanden())
            FormFehler::Instanz().Fehlerok_Click();
    });
    QElapsedTimer uhr;
    uhr.start();
    EXPECT_EQ(ModulMain::Main("/normal"), 0);
    EXPECT_LT(uhr.elapsed(), 4000);
}

// A download that fails after the user pressed cancel ends the run as cancelled: the
// status link stays at "-99" and no failure is reported.
TEST_F(Start, AFailureAfterCancelEndsTheRunAsCancelled)
{
    Testserver server;
    ModulInfDatei::Konfiguration.tvdatenseiteqrtv = server.Adresse("/fehlt/");
    Zustand.ProgrammOrdner = tmp.path() + "/";
    Zustand.AbbrechenBeendetProgramm = true;
    int beendet = 0;
    ModulStatus::ProgrammendeSetzen([&] { ++beendet; });
    ModulStatus::StatusCodeSetzen("-99");
    ModulStatus::Abbrechen = true;
    ModulMasterTVDownload::TVDatenHerunterladen(1.0, {});
    EXPECT_EQ(FormStatus::Instanz().StatusCodeText(), "-99");
    EXPECT_EQ(beendet, 1);
    EXPECT_FALSE(Zustand.LaufFehlgeschlagen);
    ModulStatus::Abbrechen = false;
}

// Channels on the loopback server; the first import is where the user presses cancel.
// The picture archives are unpacked while the run goes on; once it has waited for them every
// picture is there, the downloaded archives are gone and one that could not be unpacked is
// named in the log.
TEST_F(Start, PicturesAreUnpackedBeforeTheRunReportsNewData)
{
    const QString ordner = tmp.filePath("quelle");
    ASSERT_TRUE(QDir().mkpath(ordner));
    ASSERT_TRUE(ZipTest::Archiv(ordner + "/b1.zip", {{"a.jpg", "bild a"}, {"b.jpg", "bild b"}}));
    ASSERT_TRUE(ZipTest::Archiv(ordner + "/b2.zip", {{"c.jpg", "bild c"}}));
    // A folder where its picture belongs: that archive cannot be unpacked.
    ASSERT_TRUE(QDir().mkpath(tmp.filePath("Hyperlinks/c.jpg/belegt")));
    const QByteArray b1 = Lesen(ordner + "/b1.zip"), b2 = Lesen(ordner + "/b2.zip");
    Testserver server;
    server.antworten["/daten/dirinfo.lst"] = {
        200, "Art;Datei;Groesse;DatenNr;Von;Bis\r\nBILD;bilder/b1.zip;" + QByteArray::number(b1.size()) +
                 ";;1;2\r\nBILD;bilder/b2.zip;" + QByteArray::number(b2.size()) + ";;1;2\r\n"};
    server.antworten["/daten/bilder/b1.zip"] = {200, b1};
    server.antworten["/daten/bilder/b2.zip"] = {200, b2};
    EinstellungenAnlegen();
    ModulMasterTVDownload::ArchivpasswortSetzen({});
    ModulMain::UpdatelaufSetzen([&](bool) {
        ModulInfDatei::Konfiguration.tvdatenseiteqrtv = server.Adresse("/daten/");
        Zustand.FilmvorschauDownload = true;
        Zustand.ProgrammHyperlinksPath = tmp.filePath("Hyperlinks");
        ModulMasterTVDownload::TVDatenHerunterladen(1.0, {});
        ModulMasterTVDownload::BilderAbwarten();
    });
    EXPECT_EQ(ModulMain::Main("/hidden /service"), 0);

    EXPECT_EQ(Lesen(tmp.filePath("Hyperlinks/a.jpg")), "bild a");
    EXPECT_EQ(Lesen(tmp.filePath("Hyperlinks/b.jpg")), "bild b");
    EXPECT_FALSE(QFile::exists(tmp.filePath("Temp/b1.zip")));
    EXPECT_FALSE(QFile::exists(tmp.filePath("Temp/b2.zip")));
    EXPECT_TRUE(Log().contains("Bildarchiv nicht entpackt: bilder/b2.zip")) << qPrintable(Log());
    EXPECT_FALSE(Log().contains("b1.zip")) << qPrintable(Log());
}

TEST_F(Start, CancelTakesEffectBetweenChannelImports)
{
    Testserver server;
    server.antworten["/daten/dirinfo.lst"] = {200, "Art;Datei;Groesse;DatenNr;Von;Bis\r\nTV;tv/A_1.zip;6;A;1;2\r\n"
                                                   "TV;tv/B_1.zip;6;B;1;2\r\nTV;../boese.zip;6;B;1;2\r\n"};
    server.antworten["/daten/tv/A_1.zip"] = {200, "daten1"};
    server.antworten["/daten/tv/B_1.zip"] = {200, "daten2"};
    ModulInfDatei::Konfiguration.tvdatenseiteqrtv = server.Adresse("/daten/");
    Zustand.ProgrammOrdner = tmp.path() + "/";
    QStringList importiert;
    int beendet = 0;
    ModulStatus::ProgrammendeSetzen([&] { ++beendet; });
    ModulMasterTVDownload::ImportSetzen([&](const QString& archiv, double, const ModulMasterTVDownload::cSender& s) {
        EXPECT_EQ(Lesen(archiv), "daten1");
        importiert << s.DatenNr;
        ModulStatus::Abbrechen = true;  // the cancel button during the import
    });
    ModulMasterTVDownload::TVDatenHerunterladen(1.0, {{"a", "A", "Sender A", ""}, {"b", "B", "Sender B", ""}});
    EXPECT_EQ(importiert, QStringList{"A"}) << "the running import finishes, the next one never starts";
    EXPECT_EQ(beendet, 1);
    EXPECT_TRUE(QDir(tmp.filePath("Temp")).entryList(QDir::Files).isEmpty()) << "the imported archive is removed";
    for (const auto& a : server.anfragen)
        EXPECT_FALSE(a.zeile.contains("boese")) << "a path that leaves its folder is never fetched";
    ModulStatus::Abbrechen = false;
}

// The next channels' archives are fetched while a channel is imported. The test server answers
// on this thread, so an import below lets it answer until the archives ahead are there.
class Vorausladen : public Start {
protected:
    void SetUp() override
    {
        Start::SetUp();
        Zustand.ProgrammOrdner = tmp.path() + "/";
        ModulFehler::FehlerfensterVerstecken = true;
        ModulFehler::FehlerLoeschen();
        ModulStatus::ProgrammendeSetzen([this] { ++beendet; });
    }
    void TearDown() override
    {
        ModulStatus::Abbrechen = false;
        Start::TearDown();
    }
    // Channels K01..Kn with archives tv/Knn.zip holding "inhalt Knn"; a path of its own
    // where given, none on the server for a missing one.
    void Anbieten(int n, const QHash<int, QByteArray>& pfade = {}, const QSet<int>& fehlend = {})
    {
        QByteArray liste = "Art;Datei;Groesse;DatenNr;Von;Bis\r\n";
        for (int i = 1; i <= n; ++i) {
            const QByteArray nr = "K" + QByteArray::number(i).rightJustified(2, '0');
            const QByteArray pfad = pfade.value(i, "tv/" + nr + ".zip");
            const QByteArray inhalt = "inhalt " + nr;
            liste += "TV;" + pfad + ";" + QByteArray::number(inhalt.size()) + ";" + nr + ";1;2\r\n";
            if (!fehlend.contains(i))
                server.antworten["/daten/" + pfad] = {200, inhalt};
            const QString name = QString::fromLatin1(nr);
            sender.push_back({name.toLower(), name, "Sender " + name, ""});
        }
        server.antworten["/daten/dirinfo.lst"] = {200, liste};
        ModulInfDatei::Konfiguration.tvdatenseiteqrtv = server.Adresse("/daten/");
    }
    bool Geholt(const QString& name) const { return QFile::exists(tmp.filePath("Temp/" + name)); }
    // Lets the server answer until the condition holds (at most 60 s, for a loaded machine).
    static bool WartenBis(const std::function<bool()>& bedingung)
    {
        QDeadlineTimer frist(60000);
        while (!bedingung()) {
            if (frist.hasExpired())
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        return true;
    }
    int Anfragen(const QByteArray& teil) const
    {
        int n = 0;
        for (const auto& a : server.anfragen)
            n += a.zeile.contains(teil);
        return n;
    }
    // Nothing of the run is left: no archive in Temp, no download's temporary file.
    void NichtsUebrig() const
    {
        EXPECT_TRUE(QDir(tmp.filePath("Temp")).entryList(QDir::Files).isEmpty())
            << qPrintable(QDir(tmp.filePath("Temp")).entryList(QDir::Files).join(' '));
        EXPECT_TRUE(QDir(tmp.path()).entryList({"*.$$$"}, QDir::Files).isEmpty());
    }

    Testserver server;
    std::vector<ModulMasterTVDownload::cSender> sender;
    QStringList importiert;
    int beendet = 0;
};

// Cancel while the archives of the next group are fetched: the running import finishes, no
// later one starts, and every archive fetched ahead is gone; never more than a group ahead.
TEST_F(Vorausladen, ACancelDiscardsTheArchivesFetchedAhead)
{
    Anbieten(12);
    ModulMasterTVDownload::ImportSetzen([&](const QString& archiv, double, const ModulMasterTVDownload::cSender& s) {
        EXPECT_EQ(Lesen(archiv), "inhalt " + s.DatenNr.toLatin1());
        importiert << s.DatenNr;
        if (importiert.size() == 2) {
            EXPECT_TRUE(WartenBis([&] { return Geholt("K10.zip"); }));
            ModulStatus::Abbrechen = true;
        }
    });
    ModulMasterTVDownload::TVDatenHerunterladen(1.0, sender);
    EXPECT_EQ(importiert, QStringList({"K01", "K02"}));
    EXPECT_EQ(beendet, 1);
    EXPECT_EQ(Anfragen("K11"), 0) << "eight archives ahead of the one in use at most";
    EXPECT_FALSE(Zustand.LaufFehlgeschlagen);
    NichtsUebrig();
}

// A download that fails ahead of its turn is reported at its turn, as before: after the
// import before it, with its own message, and the run goes on with the next channel.
TEST_F(Vorausladen, AFailedDownloadAheadIsReportedAtItsTurn)
{
    Anbieten(5, {}, {2});
    server.antworten["/daten/tv/K04.zip"] = {200, "Error 404!"};  // an error page of the archive's size
    QStringList texte;
    ModulMasterTVDownload::ImportSetzen([&](const QString& archiv, double, const ModulMasterTVDownload::cSender& s) {
        EXPECT_EQ(Lesen(archiv), "inhalt " + s.DatenNr.toLatin1());
        if (importiert.isEmpty()) {
            EXPECT_TRUE(WartenBis([&] { return Geholt("K05.zip"); }));
            EXPECT_EQ(Anfragen("K02"), 1);
        }
        importiert << s.DatenNr;
        texte << ModulFehler::FehlerText();
    });
    ModulMasterTVDownload::TVDatenHerunterladen(1.0, sender);
    EXPECT_EQ(importiert, QStringList({"K01", "K03", "K05"}));
    EXPECT_EQ(texte, QStringList({"",
                                  "Die TV-Daten für Sender K02 konnten nicht geladen werden.\r\nDer Download ist "
                                  "fehlgeschlagen.\r\nAdresse: " + server.Adresse("/daten/") + "tv/K02.zip",
                                  "Die TV-Daten für Sender K04 konnten nicht geladen werden.\r\nDer Server lieferte "
                                  "eine Fehlerseite statt der Datei."}));
    EXPECT_EQ(Zustand.FehlgeschlageneSender, 2);
    NichtsUebrig();
}

// A download that raises (its temporary file cannot be cleared) ends the run at its turn: the
// channels before it are imported, nothing after it is fetched.
TEST_F(Vorausladen, ADownloadErrorAheadEndsTheRunAtItsTurn)
{
    Anbieten(6);
    ModulInternet::DownloadZaehler = 0;
    // The fourth download's (after the directory list): channel K03's.
    ASSERT_TRUE(QDir().mkpath(ModulInternet::TemporaereDatei(4)));
    ModulMasterTVDownload::ImportSetzen([&](const QString&, double, const ModulMasterTVDownload::cSender& s) {
        if (importiert.isEmpty()) {
            EXPECT_TRUE(WartenBis([&] { return Geholt("K02.zip"); }));
        }
        importiert << s.DatenNr;
    });
    EXPECT_THROW(ModulMasterTVDownload::TVDatenHerunterladen(1.0, sender), Laufzeitfehler);
    EXPECT_EQ(importiert, QStringList({"K01", "K02"}));
    for (const char* spaeter : {"K03", "K04", "K05", "K06"})
        EXPECT_EQ(Anfragen(spaeter), 0) << spaeter;
    QDir().rmdir(ModulInternet::TemporaereDatei(4));
    NichtsUebrig();
}

// Every channel in its order, the last group smaller than the others, each archive fetched
// once; two archives of one file name in different folders never share their file.
TEST_F(Vorausladen, TheLastGroupAndArchivesOfOneNameComeInTheirOrder)
{
    Anbieten(11, {{5, "andere/K01.zip"}});
    ModulMasterTVDownload::ImportSetzen([&](const QString& archiv, double, const ModulMasterTVDownload::cSender& s) {
        if (importiert.isEmpty()) {
            EXPECT_TRUE(WartenBis([&] { return Geholt("K04.zip"); }));
        }
        EXPECT_EQ(Lesen(archiv), "inhalt " + s.DatenNr.toLatin1());
        importiert << s.DatenNr;
    });
    ModulMasterTVDownload::TVDatenHerunterladen(1.0, sender);
    QStringList alle;
    for (const auto& s : sender)
        alle << s.DatenNr;
    EXPECT_EQ(importiert, alle);
    for (int i = 1; i <= 11; ++i)
        EXPECT_EQ(Anfragen("/K" + QByteArray::number(i).rightJustified(2, '0') + ".zip"), i == 1 ? 2 : i == 5 ? 0 : 1) << i;
    EXPECT_EQ(Zustand.FehlgeschlageneSender, 0);
    NichtsUebrig();
}

// A damaged settings file stops the run with its message, in the log without a user, and
// a non-zero exit code; the file stays as it is.
TEST_F(Start, ADamagedSettingsFileIsReportedAndKept)
{
    EinstellungenAnlegen();
    const QString cfg = tmp.filePath("guidora.cfg");
    QByteArray halb = Lesen(cfg);
    halb.truncate(halb.size() / 2);
    ZipTest::Schreiben(cfg, halb);
    EXPECT_EQ(ModulMain::Main("/hidden"), 1);
    EXPECT_EQ(laeufe, 0);
    EXPECT_EQ(Lesen(cfg), halb);
    EXPECT_TRUE(Log().contains("ist beschädigt")) << Log().toStdString();
}

// A lock file that cannot be made is no other run: the run says so and fails.
TEST_F(Start, ALockThatCannotBeMadeIsAFailureNotABusyRun)
{
    EinstellungenAnlegen();
    // A file where the folder of the lock should be fails even for root, as a read-only
    // folder fails for everyone else.
    const QString datei = tmp.filePath("kein_ordner");
    ZipTest::Schreiben(datei, "");
    Plattform::ProgrammordnerSetzen(datei);
    ModulFehler::FehlerLoeschen();
    EXPECT_EQ(ModulMain::Main("/hidden"), 1);
    EXPECT_EQ(laeufe, 0);
    EXPECT_TRUE(ModulFehler::FehlerText().startsWith("Die Sperrdatei \"" + datei + "/.listfetch.lock\" kann nicht "
                                                     "angelegt werden"))
        << ModulFehler::FehlerText().toStdString();
    ModulFehler::FehlerLoeschen();
}

// Whole runs against the loopback server: the data index, the channel list, one channel's
// archive and the settings update, with the import replaced.
class Lauf : public Start {
protected:
    // How many rows of Keywords hold this word.
    int Stichwoerter(const char* wort)
    {
        Dao::Database db = Dao::DBEngine().OpenDatabase(tmp.filePath("tvdaten.mdb"));
        Dao::Recordset rs = db.OpenRecordset(QStringLiteral("Select Count(*) From Keywords Where Keyword='%1'").arg(QLatin1String(wort)));
        const int n = rs.Fields(0).Value().ToLong();
        rs.Close();
        db.Close();
        return n;
    }
    void StichwoerterLeeren()
    {
        Dao::Database db = Dao::DBEngine().OpenDatabase(tmp.filePath("tvdaten.mdb"));
        db.Execute("Delete From Keywords");
        db.Close();
    }
    void SetUp() override
    {
        Start::SetUp();
        ModulMain::UpdatelaufSetzen({});
        // The run's boxes get the windowless answers of a hidden run, into the log.
        Plattform::PrompterSetzen(nullptr);
        ModulDatenbankSchema::LeereDatenbankErzeugen(tmp.filePath("tvdaten.mdb"));
        ModulFehler::FehlerfensterVerstecken = true;
        ModulStatus::ProgrammendeSetzen([this] { ++beendet; });
        ASSERT_TRUE(ModulSignatur::SchluesselpaarErzeugen(privat, oeffentlich));
        ModulSignatur::VertrauteSchluesselSetzen(QList<QByteArray>{oeffentlich});
        Variant e = ModulEinstellungsarray::NeuesEinstellungsarray();
        e(1) = Variant(QStringLiteral("tvdaten.mdb"));
        ModulEinstellungsarray::SetEinstellungsarray(e);
        ZipTest::Schreiben(tmp.filePath("velmora.cfg"), ("tvdatenseiteqrtv=" + server.Adresse("/daten/") +
                                                         "\r\nwwwupdateeinstellungen=" + server.Adresse("/einstellungen/") +
                                                         "\r\n").toUtf8());
        DatenfeldDatei sender(QStringList{"SenderKennung", "DatenNr", "Bezeichnung", "Webseite", "Zeichen"});
        const int r = sender.DatensatzAnfuegen();
        sender.Setzen(r, "SenderKennung", Variant(QStringLiteral("a")));
        sender.Setzen(r, "DatenNr", Variant(QStringLiteral("A")));
        sender.Setzen(r, "Bezeichnung", Variant(QStringLiteral("Sender A")));
        server.antworten["/daten/sender.lst"] = {200, sender.Kodieren()};
        server.antworten["/daten/datainfo.txt"] = {200, "20260301\r\n20260302\r\n2\r\n"};
        server.antworten["/daten/dirinfo.lst"] = {200, "Art;Datei;Groesse;DatenNr;Von;Bis\r\nTV;tv/A_1.zip;6;A;1;2\r\n"};
        server.antworten["/daten/tv/A_1.zip"] = {200, "daten1"};
        ModulMasterTVDownload::ImportSetzen([this](const QString&, double, const ModulMasterTVDownload::cSender& s) {
            importiert << s.DatenNr;
        });
    }
    void TearDown() override
    {
        ModulSignatur::VertrauteSchluesselSetzen(std::nullopt);
        Plattform::BuilddatumSetzen(std::nullopt);
        Start::TearDown();
    }
    void InfAnbieten(const QByteArray& inf, bool signiert)
    {
        server.antworten["/einstellungen/530/update.inf"] = {200, inf};
        server.antworten.remove("/einstellungen/530/update.inf.sig");
        if (signiert)
            server.antworten["/einstellungen/530/update.inf.sig"] = {
                200, ModulSignatur::Signieren(privat, ModulSignatur::Nachricht(ModulSignatur::SignaturName(
                                                                                   ModulSignatur::Steuerdatei::Einstellungsupdate),
                                                                               inf))
                         .toBase64()};
    }

    Testserver server;
    QByteArray privat, oeffentlich;
    QStringList importiert;
    int beendet = 0;
};

// A settings update that is refused or fails stops only itself: the listings are imported,
// the result names it and the run exits 1.
TEST_F(Lauf, AFailedSettingsUpdateStillImportsTheListings)
{
    struct Fall {
        const char* name;
        QByteArray inf;
        bool signiert;
        int code;
        const char* meldung;  // in the result; empty: none expected
    } const faelle[] = {
        {"signed", "datum=03.05.2024\r\nmsgbox=hallo\r\n", true, 0, ""},
        {"unsigned", "datum=04.05.2024\r\nmsgbox=hallo\r\n", false, 1, "trägt keine gültige Signatur"},
        {"refused statement", "datum=05.05.2024\r\nsql=ATTACH DATABASE 'x.db' AS x\r\n", true, 1,
         "Die Einstellungen wurden nicht aktualisiert."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        importiert.clear();
        QFile::remove(tmp.filePath("freshkick.log"));
        InfAnbieten(f.inf, f.signiert);
        EXPECT_EQ(ModulMain::Main("/hidden"), f.code);
        EXPECT_EQ(importiert, QStringList{"A"}) << "the listings come in every case";
        EXPECT_EQ(beendet, 0) << "nothing ended the run early";
        const QString ergebnis = ModulFehler::FehlerText();
        EXPECT_TRUE(ergebnis.endsWith(f.code == 0 ? "Download beendet." : "Die Einstellungen wurden nicht aktualisiert."))
            << ergebnis.toStdString();
        if (*f.meldung) {
            EXPECT_TRUE(Log().contains(QString::fromUtf8(f.meldung))) << Log().toStdString();
        }
        EXPECT_EQ(Log().contains("Update: hallo"), f.signiert && f.code == 0) << "only a signed file speaks";
    }
}

// A file fetched in a run but dropped at the exchange (here: its record of the file it
// replaces could not be written) is not counted as gone through: the next run of the same
// update.inf fetches and installs it.
TEST_F(Lauf, AFetchedFileDroppedAtTheExchangeIsFetchedAgainByTheRetry)
{
    ModulInfDateiInternet::OeffnerSetzen([](const QString&) { return true; });
    server.antworten["/einstellungen/530/hinweis.txt"] = {200, "vom Server"};
    InfAnbieten("datum=19.12.2026\r\n" + ModulSignatur::PinZeile("vom Server").toLatin1() +
                    "\r\ndownload=hinweis.txt\r\nshow=fehlt.html\r\n",
                true);
    ASSERT_TRUE(QDir().mkpath(tmp.filePath("update_hinweis.txt.ziel/belegt")));
    EXPECT_EQ(ModulMain::Main("/hidden"), 1);
    EXPECT_FALSE(QFile::exists(tmp.filePath("hinweis.txt")));

    ASSERT_TRUE(QDir(tmp.filePath("update_hinweis.txt.ziel")).removeRecursively());
    ZipTest::Schreiben(tmp.filePath("fehlt.html"), "<html></html>");
    EXPECT_EQ(ModulMain::Main("/hidden"), 0) << ModulFehler::FehlerText().toStdString();
    EXPECT_EQ(Lesen(tmp.filePath("hinweis.txt")), "vom Server");
}

// A settings update whose later step fails is applied once: each run after it applies only
// what did not go through, until the whole file has; its date is taken only then.
TEST_F(Lauf, ASettingsUpdateWhoseLaterStepFailsAppliesNoLineTwice)
{
    QStringList geoeffnet;
    ModulInfDateiInternet::OeffnerSetzen([&](const QString& d) {
        geoeffnet << QFileInfo(d).fileName();
        return true;
    });
    ZipTest::Schreiben(tmp.filePath("liesmich.txt"), "text");
    server.antworten["/einstellungen/530/hinweis.txt"] = {200, "vom Server"};
    const QByteArray einfuegen = "datum=18.12.2026\r\nsql=\"Insert Into Keywords (Keyword) Values ('N7')\"\r\n";
    struct Fall {
        const char* name;
        QByteArray rest;
        int zeilen;  // rows after every run
    } const faelle[] = {
        {"refused statement", "sql=ATTACH DATABASE \"x.db\" AS x\r\n", 1},
        {"missing notes page",
         ModulSignatur::PinZeile("vom Server").toLatin1() +
             "\r\ndownload=hinweis.txt\r\nstart=liesmich.txt\r\nmsgbox=Neu im Update\r\nshow=fehlt.html\r\n",
         1},
        {"overlong line", "sql=" + QByteArray(9000, 'x') + "\r\n", 0},
    };
    const auto zeilen = [&] { return Stichwoerter("N7"); };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        StichwoerterLeeren();
        ModulEinstellungsarray::SetEinstellung(123, Variant::Datum(0));
        // Each case is a folder of its own: nothing kept from the one before.
        QFile::remove(tmp.filePath("update.inf.erledigt"));
        InfAnbieten(einfuegen + f.rest, true);
        geoeffnet.clear();
        server.anfragen.clear();
        QFile::remove(tmp.filePath("freshkick.log"));
        for (int lauf = 1; lauf <= 3; ++lauf) {
            SCOPED_TRACE(lauf);
            EXPECT_EQ(ModulMain::Main("/hidden"), 1);
            EXPECT_TRUE(ModulFehler::FehlerText().endsWith("Die Einstellungen wurden nicht aktualisiert."))
                << ModulFehler::FehlerText().toStdString();
            EXPECT_EQ(zeilen(), f.zeilen);
            EXPECT_LT(Zustand.LetztesEinstellungsUpdate, Plattform::DateSerial(2026, 12, 18)) << "the date is not taken";
        }
        if (QByteArray(f.name) != "missing notes page")
            continue;
        // Each step that went through did so once: the fetch, the start, the message.
        EXPECT_EQ(geoeffnet, QStringList{"liesmich.txt"});
        EXPECT_EQ(Log().count("Update: Neu im Update"), 1) << Log().toStdString();
        int abrufe = 0;
        for (const auto& a : server.anfragen)
            abrufe += a.zeile.contains(" /einstellungen/530/hinweis.txt ");
        EXPECT_EQ(abrufe, 1);
        EXPECT_EQ(Lesen(tmp.filePath("hinweis.txt")), "vom Server");
        // With the page in place the rest goes through, and the file counts as processed.
        ZipTest::Schreiben(tmp.filePath("fehlt.html"), "<html></html>");
        EXPECT_EQ(ModulMain::Main("/hidden"), 0);
        EXPECT_EQ(geoeffnet, (QStringList{"liesmich.txt", "fehlt.html"}));
        EXPECT_EQ(zeilen(), 1);
        EXPECT_EQ(Zustand.LetztesEinstellungsUpdate, Plattform::DateSerial(2026, 12, 18));
        EXPECT_FALSE(QFile::exists(tmp.filePath("update.inf.erledigt")));
    }
    ModulInfDateiInternet::OeffnerSetzen({});
}

// The maker's corrected file after a failed one skips the lines that read as those that went
// through, a line said twice counted twice; once a file went through entirely, nothing is
// skipped any more.
TEST_F(Lauf, TheCorrectedFileSkipsWhatTheFailedOneApplied)
{
    QStringList geoeffnet;
    ModulInfDateiInternet::OeffnerSetzen([&](const QString& d) {
        geoeffnet << QFileInfo(d).fileName();
        return true;
    });
    ZipTest::Schreiben(tmp.filePath("liesmich.txt"), "text");
    const QByteArray rec = "sql=\"Insert Into Keywords (Keyword) Values ('rec')\"\r\n";
    const QByteArray weitere = "start=liesmich.txt\r\nmsgbox=Neu im Update\r\n";
    const QByteArray tag21 = "datum=21.12.2026\r\n", tag22 = "datum=22.12.2026\r\n";
    struct Fall {
        const char* name;
        QByteArray gescheitert, korrigiert;
        int zeilen;  // rows after the corrected file
    } const faelle[] = {
        {"same date", tag21 + rec + weitere + "show=fehlt.html\r\n", tag21 + rec + weitere, 1},
        {"newer date", tag21 + rec + weitere + "show=fehlt.html\r\n", tag22 + "' berichtigt\r\n" + rec + weitere, 1},
        {"a statement said twice", tag21 + rec + "sql=ATTACH DATABASE \"x.db\" AS x\r\n" + rec + weitere,
         tag21 + rec + rec + weitere, 2},
    };
    const auto zeilen = [&] { return Stichwoerter("rec"); };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        StichwoerterLeeren();
        ModulEinstellungsarray::SetEinstellung(123, Variant::Datum(0));
        QFile::remove(tmp.filePath("update.inf.erledigt"));
        QFile::remove(tmp.filePath("freshkick.log"));
        geoeffnet.clear();

        InfAnbieten(f.gescheitert, true);
        EXPECT_EQ(ModulMain::Main("/hidden"), 1);
        EXPECT_EQ(zeilen(), 1);

        InfAnbieten(f.korrigiert, true);
        EXPECT_EQ(ModulMain::Main("/hidden"), 0) << ModulFehler::FehlerText().toStdString();
        EXPECT_EQ(zeilen(), f.zeilen);
        EXPECT_EQ(geoeffnet, QStringList{"liesmich.txt"}) << "the start ran once";
        EXPECT_EQ(Log().count("Update: Neu im Update"), 1) << Log().toStdString();
        EXPECT_EQ(Zustand.LetztesEinstellungsUpdate,
                  f.korrigiert.startsWith(tag22) ? Plattform::DateSerial(2026, 12, 22) : Plattform::DateSerial(2026, 12, 21));
        EXPECT_EQ(ModulEinstellungsarray::GetEinstellung(123).ToDatum(), Zustand.LetztesEinstellungsUpdate);
        EXPECT_FALSE(QFile::exists(tmp.filePath("update.inf.erledigt")));

        // The next file after one that went through runs whole, whatever it shares with it.
        InfAnbieten("datum=23.12.2026\r\n" + rec + weitere, true);
        EXPECT_EQ(ModulMain::Main("/hidden"), 0);
        EXPECT_EQ(zeilen(), f.zeilen + 1);
        EXPECT_EQ(geoeffnet, (QStringList{"liesmich.txt", "liesmich.txt"}));
        EXPECT_EQ(Log().count("Update: Neu im Update"), 2);
    }
    ModulInfDateiInternet::OeffnerSetzen({});
}

// The record of a file that went through, left by a run that ended after the date was stored
// but before the record went, holds nothing for the next file; a record of the earlier kind
// (the file's SHA-256 and the numbers of its lines) still holds for its own file.
TEST_F(Lauf, WhatARecordLeftBehindHoldsFor)
{
    const QByteArray rec = "sql=\"Insert Into Keywords (Keyword) Values ('rec')\"\r\n";
    QByteArray kopie;
    ModulInfDateiInternet::OeffnerSetzen([&](const QString&) {
        kopie = Lesen(tmp.filePath("update.inf.erledigt"));
        return true;
    });
    ZipTest::Schreiben(tmp.filePath("seite.html"), "<html></html>");
    const auto zeilen = [&] { return Stichwoerter("rec"); };
    InfAnbieten("datum=21.12.2026\r\n" + rec + "show=seite.html\r\n", true);
    ASSERT_EQ(ModulMain::Main("/hidden"), 0);
    ASSERT_EQ(zeilen(), 1);
    ASSERT_FALSE(kopie.isEmpty());
    ZipTest::Schreiben(tmp.filePath("update.inf.erledigt"), kopie);
    InfAnbieten("datum=22.12.2026\r\n" + rec, true);
    EXPECT_EQ(ModulMain::Main("/hidden"), 0);
    EXPECT_EQ(zeilen(), 2) << "the line of the next file ran";
    ModulInfDateiInternet::OeffnerSetzen({});

    const QByteArray inf = "datum=24.12.2026\r\n" + rec + "msgbox=danach\r\n";
    struct Fall {
        const char* name;
        QByteArray pruefsumme;
        int zeilen;
    } const faelle[] = {
        {"its own file", ModulSignatur::Pruefsumme(inf), 2},
        {"another file", ModulSignatur::Pruefsumme(inf + "' anders\r\n"), 3},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        ModulEinstellungsarray::SetEinstellung(123, Variant::Datum(Plattform::DateSerial(2026, 12, 22)));
        QFile::remove(tmp.filePath("freshkick.log"));
        ZipTest::Schreiben(tmp.filePath("update.inf.erledigt"), f.pruefsumme + "\n2\n");
        InfAnbieten(inf, true);
        EXPECT_EQ(ModulMain::Main("/hidden"), 0);
        EXPECT_EQ(zeilen(), f.zeilen);
        EXPECT_EQ(Log().count("Update: danach"), 1);
    }
}

// On a fresh installation, which never applied a settings update, an older signed
// update.inf with its own valid pins brings no older program back: the run says so in its
// log and exits 1; the maker's file of the build's day brings its program.
TEST_F(Lauf, AnOlderSignedUpdateInfBringsNoProgramBack)
{
    Plattform::BuilddatumSetzen(Plattform::DateSerial(2026, 12, 21));
    const QByteArray elf = QByteArray("\x7f" "ELF\x02\x01\x01", 7);
    const QByteArray installiert = elf + "v2", aelter = elf + "v1", neuer = elf + "v3";
    const QString mendwell = tmp.filePath("mendwell");
    ZipTest::Schreiben(mendwell, installiert);
    QFile::setPermissions(mendwell, QFile::permissions(mendwell) | QFileDevice::ExeOwner);
    const auto liefern = [&](const QByteArray& datum, const QByteArray& inhalt) {
        server.antworten["/einstellungen/530/mendwell"] = {200, inhalt};
        server.antworten["/einstellungen/530/mendwell.sig"] = {
            200, ModulSignatur::Signieren(privat, ModulSignatur::Nachricht("mendwell", inhalt)).toBase64()};
        InfAnbieten("datum=" + datum + "\r\n" + ModulSignatur::PinZeile(inhalt).toLatin1() + "\r\ndownload=mendwell\r\n",
                    true);
    };
    liefern("20.12.2026", aelter);
    EXPECT_EQ(ModulMain::Main("/hidden"), 1);
    EXPECT_EQ(Lesen(mendwell), installiert);
    EXPECT_EQ(importiert, QStringList{"A"}) << "the listings still come";
    EXPECT_TRUE(Log().contains("update.inf: mendwell nicht installiert: Sie ist ein Programm aus einer update.inf vom "
                               "20.12.2026, die älter ist als die installierte Programmversion vom 21.12.2026."))
        << Log().toStdString();
    EXPECT_TRUE(ModulFehler::FehlerText().endsWith("Die Einstellungen wurden nicht aktualisiert."))
        << ModulFehler::FehlerText().toStdString();
    EXPECT_FALSE(Zustand.LetztesEinstellungsUpdate >= Plattform::DateSerial(2026, 12, 20)) << "the date is not taken";

    liefern("21.12.2026", neuer);
    EXPECT_EQ(ModulMain::Main("/hidden"), 0) << ModulFehler::FehlerText().toStdString();
    EXPECT_EQ(Lesen(mendwell), neuer);
}

// A key from the environment is trusted, but the demo's is public: a run it served says so
// in its log and its result, and still goes through.
TEST_F(Lauf, AKeyFromTheEnvironmentIsNamedInTheLogAndTheResult)
{
    const QString hinweis = "Update-Schlüssel aus der Umgebungsvariablen QUINTARO_UPDATESCHLUESSEL wurde verwendet für: "
                            "einstellungen/update.inf.";
    struct Fall {
        const char* name;
        bool umgebung;
    } const faelle[] = {{"installed key", false}, {"environment key", true}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Umgebungswert wert(ModulSignatur::Umgebungsschluessel, f.umgebung ? oeffentlich.toBase64() : QByteArray());
        if (f.umgebung)
            ModulSignatur::VertrauteSchluesselSetzen(std::nullopt);
        QFile::remove(tmp.filePath("freshkick.log"));
        ModulEinstellungsarray::SetEinstellung(123, Variant::Datum(0));
        InfAnbieten("datum=03.05.2024\r\nmsgbox=hallo\r\n", true);
        EXPECT_EQ(ModulMain::Main("/hidden"), 0);
        EXPECT_TRUE(Log().contains("Update: hallo")) << "the file ran";
        EXPECT_EQ(Log().contains(hinweis), f.umgebung) << Log().toStdString();
        EXPECT_EQ(ModulFehler::FehlerText().contains(hinweis), f.umgebung) << ModulFehler::FehlerText().toStdString();
    }
}

// A database that cannot be opened ends the run as failed, never with "Download beendet.".
TEST_F(Lauf, ADatabaseThatCannotBeOpenedEndsAsAFailure)
{
    ModulMasterTVDownload::ImportSetzen({});
    const QByteArray kaputt(8192, 'x');
    ZipTest::Schreiben(tmp.filePath("kaputt.mdb"), kaputt);
    ModulEinstellungsarray::SetEinstellung(1, Variant(QStringLiteral("kaputt.mdb")));
    EXPECT_EQ(ModulMain::Main("/hidden"), 1);
    const QString ergebnis = ModulFehler::FehlerText();
    EXPECT_FALSE(ergebnis.contains("Download beendet.")) << ergebnis.toStdString();
    EXPECT_TRUE(ergebnis.endsWith("Download fehlgeschlagen.")) << ergebnis.toStdString();
    EXPECT_EQ(Lesen(tmp.filePath("kaputt.mdb")), kaputt);
}

TEST(DownloadPruefen, ErrorMarkersAndArchives)
{
    QTemporaryDir tmp;
    struct Fall {
        QByteArray inhalt;
        bool unbrauchbar;
    } faelle[] = {{"20260101\r\n", false},     {"<html>Error 404</html>", true}, {"<!DOCTYPE html><p>", true},
                  {"Internal Server Error", true}, {"PK\x03\x04kaputt", true},    {"File Not Found", true}};
    for (const Fall& f : faelle) {
        ZipTest::Schreiben(tmp.filePath("d"), f.inhalt);
        EXPECT_EQ(ModulMasterTVDownload::DownloadDateiPruefen(tmp.filePath("d")), f.unbrauchbar) << f.inhalt.constData();
    }
    ZipTest::Schreiben(tmp.filePath("i.txt"), "20260315\r\n20260328\r\n14\r\n");
    EXPECT_DOUBLE_EQ(ModulMasterTVDownload::DatenStarttag(tmp.filePath("i.txt")), Plattform::AusQDate(QDate(2026, 3, 15)));
}

// Dial-up on a fake remote-access backend.
class FalscheRas : public Plattform::RasApi {
public:
    QStringList eintraege = {"arbeit", "zuhause"};
    QList<Plattform::RasVerbindungsdaten> aktiv;
    QStringList gewaehlt;
    int EnumEntries(QStringList& namen) override
    {
        namen = eintraege;
        return 0;
    }
    int EnumConnections(QList<Plattform::RasVerbindungsdaten>& v) override
    {
        v = aktiv;
        return 0;
    }
    int Dial(const Plattform::RasWaehlparameter& p, qint32& handle) override
    {
        gewaehlt << p.EntryName;
        handle = 100 + int(aktiv.size());
        aktiv.append({handle, p.EntryName});
        return 0;
    }
    int HangUp(qint32 handle) override
    {
        for (qsizetype i = 0; i < aktiv.size(); ++i)
            if (aktiv[i].hRasConn == handle)
                aktiv.removeAt(i);
        return 0;
    }
    int GetEntryDialParams(Plattform::RasWaehlparameter&, bool& kennwort) override
    {
        kennwort = false;
        return 0;
    }
    int GetConnectStatus(qint32, Plattform::RasStatus& s) override
    {
        s.State = Plattform::RasCode::Verbunden;
        return 0;
    }
    int GetProjectionInfo(qint32, Plattform::RasProjektion, Plattform::RasProjektionsdaten&) override { return 0; }
    int SetEntryDialParams(const Plattform::RasWaehlparameter&, bool) override { return 0; }
    int CreatePhonebookEntry() override { return 0; }
    int EditPhonebookEntry(const QString&) override { return 0; }
};

// The offline state is NetworkManager's networking switch; leaving it switches networking
// on. Without nmcli the machine counts as online.
TEST(Offline, NetworkManagersSwitch)
{
    QTemporaryDir ordner;
    const QByteArray pfadVorher = qgetenv("PATH");
    ZipTest::Schreiben(ordner.filePath("nmcli"),
                       "#!/bin/sh\nd=$(dirname \"$0\")\necho \"$@\" >> \"$d/aufrufe\"\n"
                       "if [ \"$*\" = \"networking on\" ]; then echo enabled > \"$d/zustand\"; exit 0; fi\n"
                       "cat \"$d/zustand\"\n");
    QFile::setPermissions(ordner.filePath("nmcli"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ZipTest::Schreiben(ordner.filePath("zustand"), "disabled\n");
    qputenv("PATH", QFile::encodeName(ordner.path()) + ":" + pfadVorher);
    EXPECT_TRUE(ModulOfflineModus::IstOfflineModus());
    ModulOfflineModus::SetOfflineModus(false);
    EXPECT_FALSE(ModulOfflineModus::IstOfflineModus());
    EXPECT_EQ(ZipTest::Lesen(ordner.filePath("aufrufe")), "networking\nnetworking\nnetworking on\nnetworking\n");
    ModulOfflineModus::SetOfflineModus(false);
    EXPECT_FALSE(ZipTest::Lesen(ordner.filePath("aufrufe")).contains("on\nnetworking\nnetworking on"))
        << "an online machine is left alone";
    QFile::remove(ordner.filePath("nmcli"));
    qputenv("PATH", QFile::encodeName(ordner.path()));
    EXPECT_FALSE(ModulOfflineModus::IstOfflineModus());
    qputenv("PATH", pfadVorher);
}

TEST(DialUp, DialsByNameHangsUpAndReportsActive)
{
    auto ras = std::make_shared<FalscheRas>();
    ModulRAS_GLB::ApiSetzen(ras);
    EXPECT_TRUE(ModulDFUEConnect::DFUEVerfuegbar());
    EXPECT_EQ(ModulDFUEConnect::GetAktiveDFUEVerbindung(), "");

    ModulDFUEConnectPlus::DFUEVerbindungWaehlen("  ZUHAUSE");
    EXPECT_EQ(ras->gewaehlt, QStringList{"zuhause"});
    ModulDFUEConnectPlus::DFUEVerbindungWaehlen("gibtsnicht");
    EXPECT_EQ(ras->gewaehlt.last(), "arbeit") << "an unknown name dials the first entry";
    EXPECT_EQ(ModulDFUEConnect::GetAktiveDFUEVerbindung(), "zuhause") << "the first active connection";

    ModulDFUEConnectPlus::DFUEVerbindungAuflegen("Zuhause ");
    ASSERT_EQ(ras->aktiv.size(), 1);
    EXPECT_EQ(ras->aktiv[0].EntryName, "arbeit");
    EXPECT_FALSE(ModulDFUEConnectPlus::DFUEEngine) << "the engine is released";

    // Nothing dialled in this run: the error window comes once.
    int fenster = 0;
    QTimer::singleShot(50, [&] {
        ++fenster;
        FormSysFehler::Instanz().cmdOK->click();
    });
    ModulDFUEConnectPlus::DFUEVerbindungAuflegen("arbeit");
    EXPECT_EQ(fenster, 1);
    EXPECT_EQ(ras->aktiv.size(), 1) << "nothing hung up";

    ras->aktiv.append({200, "zweite"});
    ModulDFUEConnect::DFUEVerbindungTrennen();
    EXPECT_TRUE(ras->aktiv.isEmpty()) << "every active connection is hung up";

    ModulRAS_GLB::ApiSetzen(std::make_shared<Plattform::KeineRasApi>());
    EXPECT_FALSE(ModulDFUEConnect::DFUEVerfuegbar());
    EXPECT_EQ(ModulDFUEConnect::GetAktiveDFUEVerbindung(), "");
    ModulDFUEConnect::DFUEVerbindungTrennen();
    ModulRAS_GLB::ApiSetzen(nullptr);
}

}
