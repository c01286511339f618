#include "Testserver.h"
#include "ZipTesthilfen.h"
#include "listfetch/ModulBrowserkennung.h"
#include "listfetch/ModulInternet.h"
#include "listfetch/ModulInternetDirekt.h"
#include "platform/core/Datum.h"
#include "platform/core/Programmordner.h"
#include "platform/ipc/Prozesse.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using ZipTest::Lesen;
using ZipTest::Schreiben;

namespace {

class Download : public ::testing::Test {
protected:
    void SetUp() override
    {
        Plattform::ProgrammordnerSetzen(tmp.path());
        Plattform::ServiceModusSetzen(false);
    }
    void TearDown() override
    {
        Plattform::ServiceModusSetzen(false);
        Plattform::ProgrammordnerSetzen({});
    }
    QString P(const QString& rel) const { return tmp.filePath(rel); }
    bool Laden(const QString& pfad, const QString& ziel, int soll = 0)
    {
        QString url = server.Adresse(pfad);
        return ModulInternet::DateiHerunterladen(url, ziel, "direkt", soll, {}, "Testagent/1.0");
    }
    QStringList Reste() const
    {
        return QDir(tmp.path()).entryList({"download*", "*_"}, QDir::Files);
    }
    QTemporaryDir tmp;
    Testserver server;
};

TEST(DownloadGroesse, SizeCheckTable)
{
    struct Fall {
        int soll;
        qint64 ist;
        bool ok;
    } faelle[] = {{1000, 999, false}, {1000, 1000, true}, {1000, 1001, true}, {1000, 1002, true},
                  {1000, 1003, false}, {0, 0, false},      {0, 1, true},       {-5, 7, true}, {-5, 0, false}};
    for (const Fall& f : faelle)
        EXPECT_EQ(ModulInternet::GroesseAkzeptiert(f.soll, f.ist), f.ok) << f.soll << "/" << f.ist;
}

TEST(DownloadAdresse, HostAndPathTable)
{
    struct Fall {
        const char* url;
        const char* host;
        const char* pfad;
        const char* danach;
    } faelle[] = {
        {"http://server.de/a/b.txt", "server.de", "a/b.txt", "http://server.de/a/b.txt"},
        {"server.de/x", "server.de", "x", "http://server.de/x"},
        {"https://server.de:8443/d", "server.de:8443", "d", "https://server.de:8443/d"},
        {"http://server.de", "", "", "http://server.de"},
    };
    for (const Fall& f : faelle) {
        QString url = f.url;
        EXPECT_EQ(ModulInternetDirekt::GetUrlServer(url), f.host) << f.url;
        EXPECT_EQ(ModulInternetDirekt::GetUrlPfad(url), f.pfad) << f.url;
        EXPECT_EQ(url, f.danach);
    }
    EXPECT_TRUE(ModulInternet::IstLokalerPfad("D:\\daten\\x.txt"));
    EXPECT_TRUE(ModulInternet::IstLokalerPfad("/srv/daten/x.txt"));
    EXPECT_FALSE(ModulInternet::IstLokalerPfad("\\\\server\\freigabe\\x.txt"));
    EXPECT_FALSE(ModulInternet::IstLokalerPfad("http://server.de/x"));
}

TEST(DownloadKennung, UserAgentNamesLinuxAndKernel)
{
    EXPECT_EQ(ModulBrowserkennung::GetBrowserkennung(),
              "Mozilla/4.0 (compatible; Quintaro 5.3; Linux " + Plattform::Kernelversion() + ")");
}

TEST_F(Download, RequestCarriesAgentRefererAndNoCache)
{
    server.antworten["/seite.html"] = {200, "<html><body>x</body></html>"};
    ASSERT_TRUE(Laden("/seite.html", P("ziel.html")));
    ASSERT_EQ(server.anfragen.size(), 1);
    const auto& a = server.anfragen[0];
    EXPECT_EQ(a.zeile, "GET /seite.html HTTP/1.1");
    EXPECT_EQ(a.kopf.value("user-agent"), "Testagent/1.0");
    EXPECT_EQ(a.kopf.value("referer"), server.Adresse("/seite.html").toUtf8()) << "an empty referrer is the address itself";
    EXPECT_EQ(a.kopf.value("cache-control"), "no-cache");
    EXPECT_EQ(a.kopf.value("pragma"), "no-cache");
    EXPECT_EQ(Lesen(P("ziel.html")), "<html><body>x</body></html>");

    QString url = server.Adresse("/seite.html");
    ASSERT_TRUE(ModulInternet::DateiHerunterladen(url, P("ziel2.html"), "direkt", 0, "http://von.de/", ""));
    EXPECT_EQ(server.anfragen.last().kopf.value("referer"), "http://von.de/");
}

TEST_F(Download, AcceptedReplacesRefusedKeepsTarget)
{
    Schreiben(P("ziel.txt"), "alt");
    server.antworten["/neu"] = {200, "0123456789"};
    server.antworten["/fehlt"] = {404, "<html>404 not found</html>"};
    server.antworten["/leer"] = {200, ""};

    EXPECT_FALSE(Laden("/neu", P("ziel.txt"), 11)) << "too short for the expected size";
    EXPECT_EQ(Lesen(P("ziel.txt")), "alt");
    EXPECT_FALSE(Laden("/fehlt", P("ziel.txt"))) << "an error status is a failed download";
    EXPECT_FALSE(Laden("/leer", P("ziel.txt")));
    EXPECT_EQ(Lesen(P("ziel.txt")), "alt");
    EXPECT_TRUE(Reste().isEmpty()) << Reste().join(",").toStdString();

    EXPECT_TRUE(Laden("/neu", P("ziel.txt"), 8)) << "two bytes more are allowed";
    EXPECT_EQ(Lesen(P("ziel.txt")), "0123456789");
    EXPECT_TRUE(Reste().isEmpty());
    EXPECT_EQ(ModulInternet::TemporaereDatei(7), P("download00007.$$$"));
    EXPECT_EQ(ModulInternet::TemporaereDatei(100000), P("download100000.$$$"));
}

TEST_F(Download, TargetThatCannotBeReplacedKeepsItsOldContent)
{
    server.antworten["/neu"] = {200, "neu"};
    QDir().mkpath(P("ordner/ziel"));  // a folder in the target's place cannot be replaced by a file
    EXPECT_FALSE(Laden("/neu", P("ordner/ziel")));
    EXPECT_TRUE(QFileInfo(P("ordner/ziel")).isDir());
    EXPECT_FALSE(Laden("/neu", P("fehlt/ziel.txt")));
}

TEST_F(Download, PictureAnsweredWithHtmlGivesNoFile)
{
    server.antworten["/bild.JPEG"] = {200, "<html><body>weg</body></html>"};
    server.antworten["/bild.gif"] = {200, "GIF89a"};
    EXPECT_FALSE(Laden("/bild.JPEG", P("b.jpg")));
    EXPECT_FALSE(QFile::exists(P("b.jpg")));
    EXPECT_TRUE(Laden("/bild.gif", P("b.gif")));
}

TEST_F(Download, LocalPathIsCopied)
{
    Schreiben(P("quelle/x.txt"), "lokal");
    QString pfad = P("quelle/x.txt");
    EXPECT_TRUE(ModulInternet::DateiHerunterladen(pfad, P("x.txt"), "direkt", 5, {}, {}));
    EXPECT_EQ(Lesen(P("x.txt")), "lokal");
    QString fehlt = P("quelle/fehlt.txt");
    EXPECT_FALSE(ModulInternet::DateiHerunterladen(fehlt, P("y.txt"), "direkt", 0, {}, {}));
}

TEST_F(Download, ServiceModeLogsEachDownloadWithItsOutcome)
{
    Plattform::ServiceModusSetzen(true);
    server.antworten["/a"] = {200, "abc"};
    EXPECT_TRUE(Laden("/a", P("a.txt")));
    EXPECT_FALSE(Laden("/a", P("b.txt"), 10));
    EXPECT_FALSE(Laden("/leer", P("c.txt")));
    const QStringList zeilen = QString::fromLatin1(Lesen(P("download.log"))).split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(zeilen.size(), 3);
    const QStringList f = zeilen[0].split('\t');
    ASSERT_EQ(f.size(), 4);
    EXPECT_EQ(f[0], "Download (direkt):");
    EXPECT_EQ(f[1], server.Adresse("/a") + "->" + P("a.txt"));
    EXPECT_EQ(f[2], "Soll=0/Ist=3");
    EXPECT_TRUE(f[3].startsWith("ok=Wahr Siehe: 'seite_")) << f[3].toStdString();
    EXPECT_TRUE(zeilen[1].contains("Soll=10/Ist=3\tok=Falsch Siehe: '"));
    EXPECT_TRUE(zeilen[2].endsWith("Ist=0\tok=Falsch")) << "an empty download has no copy";
    EXPECT_FALSE(QDir(tmp.path()).entryList({"seite_*.txt"}).isEmpty());
}

TEST(ServerDatum, TableOfPageStarts)
{
    struct Fall {
        const char* text;
        double datum;
    } faelle[] = {
        {"14.12.2026 - 22:15<html>", Plattform::DateSerial(2026, 12, 14) + Plattform::TimeSerial(22, 15, 0)},
        {"14.3.2026 - 22:15", Plattform::DateSerial(2026, 3, 14) + Plattform::TimeSerial(22, 15, 0)},
        {"<SCRIPT>x=1</script>14.12.2026 - 08:05", Plattform::DateSerial(2026, 12, 14) + Plattform::TimeSerial(8, 5, 0)},
        {"\r\n01.13.2026 - 10:00", Plattform::DateSerial(2027, 1, 1) + Plattform::TimeSerial(10, 0, 0)},
        {" 14.12.2026 - 22:15", 0},
        {"4.12.2026 - 22:15", 0},
        {"", 0},
    };
    for (const Fall& f : faelle)
        EXPECT_DOUBLE_EQ(ModulInternet::ServerDatumAusText(QString::fromLatin1(f.text)), f.datum) << f.text;
}

TEST_F(Download, ServerDateFromThePageOrZero)
{
    server.antworten["/zeit.html"] = {200, "03.05.2026 - 06:30<html><body></body></html>"};
    QString url = server.Adresse("/zeit.html");
    EXPECT_DOUBLE_EQ(ModulInternet::GetServerDatum(url, "direkt", "", P("download.html")),
                     Plattform::DateSerial(2026, 5, 3) + Plattform::TimeSerial(6, 30, 0));
    QString fehlt = server.Adresse("/fehlt.html");
    EXPECT_DOUBLE_EQ(ModulInternet::GetServerDatum(fehlt, "direkt", "", ""), 0.0);
}

}
