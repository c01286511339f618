#include "ZipTesthilfen.h"
#include "platform/zip/UnzipBibliothek.h"
#include "platform/zip/ZipBibliothek.h"

#include <QDateTime>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <zlib.h>

#include <deque>
#include <map>

using namespace Plattform;
using ZipTest::Dateien;
using ZipTest::Lesen;
using ZipTest::Schreiben;

namespace {

const QByteArray kPasswort = "#+$%&*!";
const QByteArray kTief = QByteArray("Nachrichten, Wetter und Sport. ").repeated(40);
const QByteArray kOben = "oben";

struct Lauf {
    int code = -1;
    std::map<QString, UnzipListenEintrag> liste;
    int gefragt = 0;
    QStringList meldungen;
};

class UnzipTest : public ::testing::Test {
protected:
    QString P(const QString& rel) const { return tmp.filePath(rel); }

    // Archive by the zip tool: a/ a/b/ a/b/tief.txt oben.txt, encrypted.
    QString ToolArchiv()
    {
        if (!ZipTest::ZipWerkzeugDa())
            return {};
        Schreiben(P("quelle/a/b/tief.txt"), kTief);
        Schreiben(P("quelle/oben.txt"), kOben);
        if (!ZipTest::ZipWerkzeug(P("quelle"), {"-q", "-r", "-P", kPasswort, P("tool.zip"), "a", "oben.txt"}))
            return {};
        return P("tool.zip");
    }

    Lauf Ausfuehren(const QString& archiv, const QString& ziel, std::deque<QByteArray> passwoerter,
                    const std::function<void(DCL&)>& anpassen = {}, const QStringList& include = {},
                    const QStringList& exclude = {}, const std::function<int(const QString&)>& ersetzen = {})
    {
        Lauf lauf;
        DCL opt;
        opt.lpszZipFN = archiv;
        opt.lpszExtractDir = ziel;
        opt.ndflag = 1;
        if (anpassen)
            anpassen(opt);
        USERFUNCTIONS rf;
        rf.print = [&](const QString& t) {
            lauf.meldungen << t;
            return 0;
        };
        rf.password = [&](QByteArray& puffer, int groesse, const QString&, const QString&) {
            ++lauf.gefragt;
            if (passwoerter.empty())
                return 1;
            const QByteArray pw = passwoerter.size() > 1 ? passwoerter.front() : passwoerter.back();
            if (passwoerter.size() > 1)
                passwoerter.pop_front();
            puffer.fill('\0');
            std::copy(pw.begin(), pw.begin() + std::min<qsizetype>(pw.size(), groesse - 1), puffer.begin());
            return 0;
        };
        rf.SendApplicationMessage = [&](const UnzipListenEintrag& e) { lauf.liste[e.pfad] = e; };
        rf.replace = ersetzen;
        lauf.code = Wiz_SingleEntryUnzip(include, exclude, opt, rf);
        return lauf;
    }

    QTemporaryDir tmp;
};

TEST_F(UnzipTest, ListsToolArchiveWithEntryFields)
{
    const QString archiv = ToolArchiv();
    if (archiv.isEmpty())
        GTEST_SKIP() << "zip tool missing";
    const Lauf l = Ausfuehren(archiv, {}, {}, [](DCL& o) { o.nvflag = 1; });
    ASSERT_EQ(l.code, UnzipErgebnis::Ok);
    EXPECT_EQ(l.gefragt, 0) << "listing decrypts nothing";
    ASSERT_EQ(l.liste.size(), 4u);
    EXPECT_TRUE(l.liste.count("a/") && l.liste.count("a/b/") && l.liste.count("oben.txt"));
    const UnzipListenEintrag& e = l.liste.at("a/b/tief.txt");
    EXPECT_EQ(e.groesse, uint64_t(kTief.size()));
    EXPECT_LT(e.gepackt, e.groesse);
    EXPECT_GT(e.faktor, 50);
    EXPECT_EQ(e.crc, crc32(0, reinterpret_cast<const Bytef*>(kTief.constData()), uInt(kTief.size())));
    EXPECT_EQ(e.methode, "Defl:N");
    EXPECT_EQ(e.verschluesselung, 'E');
    // Archive times have two-second steps and the listing shows minutes, so the entry's time
    // may lie up to a minute and two seconds off, across an hour or a day too.
    const QDateTime geaendert = QFileInfo(P("quelle/a/b/tief.txt")).lastModified();
    const QDateTime gelistet(QDate(e.jahr, e.monat, e.tag), QTime(e.stunde, e.minute));
    ASSERT_TRUE(gelistet.isValid());
    EXPECT_LE(std::abs(gelistet.secsTo(geaendert)), 62) << gelistet.toString().toStdString();
}

TEST_F(UnzipTest, ExtractsWithOrWithoutFolderNames)
{
    const QString archiv = ToolArchiv();
    if (archiv.isEmpty())
        GTEST_SKIP() << "zip tool missing";
    Lauf l = Ausfuehren(archiv, P("mit"), {kPasswort});
    EXPECT_EQ(l.code, UnzipErgebnis::Ok);
    EXPECT_EQ(l.gefragt, 1) << "a password that worked is kept for the other entries";
    EXPECT_EQ(Dateien(P("mit")), QStringList({"a/b/tief.txt", "oben.txt"}));
    EXPECT_EQ(Lesen(P("mit/a/b/tief.txt")), kTief);
    // The entry's time is put back on the file (archive times have two-second steps).
    EXPECT_LE(std::abs(QFileInfo(P("mit/oben.txt")).lastModified().secsTo(QFileInfo(P("quelle/oben.txt")).lastModified())),
              2);

    l = Ausfuehren(archiv, P("ohne"), {kPasswort}, [](DCL& o) { o.ndflag = 0; });
    EXPECT_EQ(l.code, UnzipErgebnis::Ok);
    EXPECT_EQ(Dateien(P("ohne")), QStringList({"oben.txt", "tief.txt"}));
}

TEST_F(UnzipTest, WrongPasswordWritesNothingAndALaterRightOneWorks)
{
    const QString archiv = ToolArchiv();
    if (archiv.isEmpty())
        GTEST_SKIP() << "zip tool missing";
    for (const bool test : {false, true}) {
        const Lauf l = Ausfuehren(archiv, P("falsch"), {"falsch"}, [&](DCL& o) { o.ntflag = test; });
        EXPECT_EQ(l.code, UnzipErgebnis::FalschesPasswort) << test;
        EXPECT_TRUE(Dateien(P("falsch")).isEmpty());
    }
    const Lauf ohne = Ausfuehren(archiv, P("ohne"), {});
    EXPECT_EQ(ohne.code, UnzipErgebnis::FalschesPasswort);

    const Lauf l = Ausfuehren(archiv, P("zweiter"), {"falsch", kPasswort});
    EXPECT_EQ(l.code, UnzipErgebnis::Ok);
    EXPECT_EQ(l.gefragt, 2);
    EXPECT_EQ(Dateien(P("zweiter")).size(), 2);

    const Lauf t = Ausfuehren(archiv, P("test"), {kPasswort}, [](DCL& o) { o.ntflag = 1; });
    EXPECT_EQ(t.code, UnzipErgebnis::Ok);
    EXPECT_FALSE(QFileInfo::exists(P("test"))) << "a test writes nothing";
}

TEST_F(UnzipTest, DamagedDataIsAnErrorAndLeavesNoFile)
{
    if (!ZipTest::ZipWerkzeugDa())
        GTEST_SKIP() << "zip tool missing";
    Schreiben(P("daten.txt"), kTief);
    ASSERT_TRUE(ZipTest::ZipWerkzeug(tmp.path(), {"-q", "-0", "kaputt.zip", "daten.txt"}));
    QByteArray roh = Lesen(P("kaputt.zip"));
    const qsizetype stelle = roh.indexOf("Wetter");
    ASSERT_GT(stelle, 0);
    roh[stelle] = 'w';
    Schreiben(P("kaputt.zip"), roh);
    const Lauf l = Ausfuehren(P("kaputt.zip"), P("ziel"), {});
    EXPECT_EQ(l.code, UnzipErgebnis::Fehler);
    EXPECT_TRUE(Dateien(P("ziel")).isEmpty());
}

TEST_F(UnzipTest, NoArchiveAtAll)
{
    Schreiben(P("leer.zip"), {});
    Schreiben(P("text.zip"), "PK but not really an archive");
    for (const QString& pfad : {P("fehlt.zip"), P("leer.zip"), P("text.zip")})
        EXPECT_EQ(Ausfuehren(pfad, P("ziel"), {}, [](DCL& o) { o.nvflag = 1; }).code, UnzipErgebnis::KeinArchiv)
            << pfad.toStdString();
}

TEST_F(UnzipTest, RefusesUnsafeArchivesWhole)
{
    const QByteArray aussen = QFile::encodeName(P("aussen/boese.txt"));
    const std::vector<ZipTest::Eintrag> boese = {
        {"../boese.txt", "x"},          {"a/../../boese.txt", "x"}, {aussen, "x"},
        {"..\\boese.txt", "x"},         {"C:/boese.txt", "x"},      {"verweis", "/etc/passwd", true},
    };
    for (const ZipTest::Eintrag& b : boese) {
        SCOPED_TRACE(b.name.toStdString());
        ASSERT_TRUE(ZipTest::Archiv(P("boese.zip"), {{"gut.txt", "gut"}, b}, kPasswort));
        EXPECT_EQ(Ausfuehren(P("boese.zip"), P("ziel"), {kPasswort}).code, UnzipErgebnis::Formatfehler);
        EXPECT_EQ(Ausfuehren(P("boese.zip"), P("ziel"), {kPasswort}, [](DCL& o) { o.ntflag = 1; }).code,
                  UnzipErgebnis::Formatfehler);
        EXPECT_TRUE(Dateien(P("ziel")).isEmpty());
        EXPECT_FALSE(QFileInfo::exists(P("boese.txt")));
        EXPECT_FALSE(QFileInfo::exists(P("aussen")));
        // Listing shows what is there; only writing is refused.
        EXPECT_EQ(Ausfuehren(P("boese.zip"), {}, {}, [](DCL& o) { o.nvflag = 1; }).liste.size(), 2u);
    }
}

TEST_F(UnzipTest, RefusesWritingThroughALinkOnDisk)
{
    QDir().mkpath(P("aussen"));
    QDir().mkpath(P("ziel"));
    Schreiben(P("aussen/alt.txt"), "alt");
    ASSERT_TRUE(QFile::link(P("aussen"), P("ziel/ordner")));
    ASSERT_TRUE(QFile::link(P("aussen/alt.txt"), P("ziel/datei.txt")));
    for (const QByteArray& name : {QByteArray("ordner/neu.txt"), QByteArray("datei.txt")}) {
        ASSERT_TRUE(ZipTest::Archiv(P("x.zip"), {{name, "neu"}}));
        EXPECT_EQ(Ausfuehren(P("x.zip"), P("ziel"), {}).code, UnzipErgebnis::Formatfehler) << name.constData();
    }
    EXPECT_EQ(Dateien(P("aussen")), QStringList{"alt.txt"});
    EXPECT_EQ(Lesen(P("aussen/alt.txt")), "alt");
}

TEST_F(UnzipTest, IncludeAndExcludeNames)
{
    ASSERT_TRUE(ZipTest::Archiv(P("x.zip"), {{"a/b/tief.txt", kTief}, {"oben.txt", kOben}, {"A/B/Gross.TXT", "g"}}));
    struct Fall {
        QStringList include, exclude;
        bool ohneFall;
        int code;
        QStringList dateien;
    } faelle[] = {
        {{"a/b/tief.txt"}, {}, false, UnzipErgebnis::Ok, {"a/b/tief.txt"}},
        {{"*.txt"}, {}, false, UnzipErgebnis::Ok, {"a/b/tief.txt", "oben.txt"}},
        {{"*.txt"}, {}, true, UnzipErgebnis::Ok, {"A/B/Gross.TXT", "a/b/tief.txt", "oben.txt"}},
        {{}, {"oben.txt", "A/*"}, false, UnzipErgebnis::Ok, {"a/b/tief.txt"}},
        {{"fehlt.txt"}, {}, false, UnzipErgebnis::KeineTreffer, {}},
    };
    int n = 0;
    for (const Fall& f : faelle) {
        const QString ziel = P(QString("ziel%1").arg(n++));
        const Lauf l = Ausfuehren(P("x.zip"), ziel, {}, [&](DCL& o) { o.C_flag = f.ohneFall; }, f.include, f.exclude);
        EXPECT_EQ(l.code, f.code) << n;
        EXPECT_EQ(Dateien(ziel), f.dateien) << n;
    }
}

TEST_F(UnzipTest, ExistingFilesFollowTheReplaceAnswer)
{
    ASSERT_TRUE(ZipTest::Archiv(P("x.zip"), {{"eins.txt", "neu1"}, {"zwei.txt", "neu2"}}));
    struct Fall {
        int antwort;
        bool immer;  // noflag
        QByteArray eins, zwei;
        int fragen;
    } faelle[] = {
        {IDM_REPLACE::NO, false, "alt1", "alt2", 2},   {IDM_REPLACE::YES, false, "neu1", "neu2", 2},
        {IDM_REPLACE::ALL, false, "neu1", "neu2", 1},  {IDM_REPLACE::NONE, false, "alt1", "alt2", 1},
        {IDM_REPLACE::NO, true, "neu1", "neu2", 0},
    };
    for (const Fall& f : faelle) {
        Schreiben(P("ziel/eins.txt"), "alt1");
        Schreiben(P("ziel/zwei.txt"), "alt2");
        int fragen = 0;
        const Lauf l = Ausfuehren(P("x.zip"), P("ziel"), {}, [&](DCL& o) { o.noflag = f.immer; }, {}, {},
                                  [&](const QString&) {
                                      ++fragen;
                                      return f.antwort;
                                  });
        EXPECT_EQ(l.code, UnzipErgebnis::Ok);
        EXPECT_EQ(Lesen(P("ziel/eins.txt")), f.eins) << f.antwort;
        EXPECT_EQ(Lesen(P("ziel/zwei.txt")), f.zwei) << f.antwort;
        EXPECT_EQ(fragen, f.fragen) << f.antwort;
    }
}

TEST_F(UnzipTest, UnchangedFilesAreLeftAloneOthersWrittenWhole)
{
    ASSERT_TRUE(ZipTest::Archiv(P("x.zip"), {{"neu.txt", "neu1"}, {"gleich.txt", "neu2"}, {"anders.txt", "neu3"}, {"laenger.txt", "neu4"}}));
    Schreiben(P("ziel/gleich.txt"), "neu2");
    Schreiben(P("ziel/anders.txt"), "alt3");    // same size, other content
    Schreiben(P("ziel/laenger.txt"), "alt44");
    const auto gleich = ZipTest::Spur(P("ziel/gleich.txt"));
    auto immer = [](DCL& o) { o.noflag = 1; };
    Lauf l = Ausfuehren(P("x.zip"), P("ziel"), {}, immer);
    EXPECT_EQ(l.code, UnzipErgebnis::Ok);
    EXPECT_EQ(ZipTest::Spur(P("ziel/gleich.txt")), gleich);
    for (const auto& [name, inhalt] : {std::pair{"neu.txt", "neu1"}, {"gleich.txt", "neu2"}, {"anders.txt", "neu3"}, {"laenger.txt", "neu4"}})
        EXPECT_EQ(Lesen(P("ziel/") + name), inhalt) << name;
    EXPECT_EQ(Dateien(P("ziel")).size(), 4) << "no temporary file is left";

    // A second run over the same archive writes nothing.
    const auto vorher = ZipTest::Spuren(P("ziel"));
    l = Ausfuehren(P("x.zip"), P("ziel"), {}, immer);
    EXPECT_EQ(l.code, UnzipErgebnis::Ok);
    EXPECT_EQ(ZipTest::Spuren(P("ziel")), vorher);
}

class ZipTest_ : public UnzipTest {
protected:
    int Archivieren(const QString& archiv, const QStringList& angaben, const std::function<void(ZPOPT&)>& anpassen,
                    QByteArray passwort = kPasswort, QByteArray bestaetigung = kPasswort,
                    std::function<int(const QString&, int64_t)> dienst = {})
    {
        ZIPUSERFUNCTIONS rf;
        int frage = 0;
        rf.password = [&](QByteArray& puffer, int, const QString&, const QString&) {
            const QByteArray& pw = frage++ == 0 ? passwort : bestaetigung;
            if (pw.isNull())
                return 1;
            puffer.fill('\0');
            std::copy(pw.begin(), pw.end(), puffer.begin());
            return 0;
        };
        rf.ServiceApplication = dienst;
        ZPOPT opt;
        if (anpassen)
            anpassen(opt);
        ZpInit(rf);
        ZpSetOptions(opt);
        ZCL aufruf;
        aufruf.argc = int32_t(angaben.size());
        aufruf.lpszZipFN = archiv;
        aufruf.FNV = angaben;
        return ZpArchive(aufruf);
    }
    QStringList Namen(const QString& archiv)
    {
        QStringList namen;
        for (const auto& [name, e] : Ausfuehren(archiv, {}, {}, [](DCL& o) { o.nvflag = 1; }).liste)
            namen << name;
        return namen;
    }
};

TEST_F(ZipTest_, EncryptedArchiveWithoutFoldersOpensInTheUnzipTool)
{
    Schreiben(P("a/eins.txt"), kTief);
    Schreiben(P("b/zwei.txt"), kOben);
    const int code = Archivieren(P("neu.zip"), {P("a/eins.txt"), P("b/zwei.txt")}, [](ZPOPT& o) {
        o.fEncrypt = 1;
        o.fJunkDir = 1;
        o.fNoDirEntries = 1;
    });
    ASSERT_EQ(code, ZipErgebnis::Ok);
    const Lauf l = Ausfuehren(P("neu.zip"), {}, {}, [](DCL& o) { o.nvflag = 1; });
    ASSERT_EQ(l.liste.size(), 2u);
    EXPECT_EQ(l.liste.at("eins.txt").verschluesselung, 'E');
    EXPECT_EQ(l.liste.at("zwei.txt").groesse, uint64_t(kOben.size()));

    if (QStandardPaths::findExecutable("unzip").isEmpty())
        GTEST_SKIP() << "unzip tool missing";
    QProcess p;
    p.start("unzip", {"-q", "-P", kPasswort, P("neu.zip"), "-d", P("aus")});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0);
    EXPECT_EQ(Lesen(P("aus/eins.txt")), kTief);
    EXPECT_EQ(Lesen(P("aus/zwei.txt")), kOben);
    p.start("unzip", {"-q", "-P", "falsch", P("neu.zip"), "-d", P("falsch")});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_NE(p.exitCode(), 0);
    EXPECT_FALSE(QFileInfo::exists(P("falsch/eins.txt")));
}

TEST_F(ZipTest_, FailuresWriteNoArchive)
{
    Schreiben(P("a/x.txt"), "a");
    Schreiben(P("b/x.txt"), "b");
    auto verschluesselt = [](ZPOPT& o) {
        o.fEncrypt = 1;
        o.fJunkDir = 1;
    };
    struct Fall {
        const char* was;
        QStringList angaben;
        QByteArray passwort, bestaetigung;
        bool abbrechen;
        int code;
    } faelle[] = {
        {"missing file", {P("a/x.txt"), P("fehlt.txt")}, kPasswort, kPasswort, false, ZipErgebnis::Oeffnen},
        {"nothing", {}, kPasswort, kPasswort, false, ZipErgebnis::Nichts},
        {"passwords differ", {P("a/x.txt")}, kPasswort, "anders", false, ZipErgebnis::Parameter},
        {"no password", {P("a/x.txt")}, QByteArray(), QByteArray(), false, ZipErgebnis::Parameter},
        {"same name twice", {P("a/x.txt"), P("b/x.txt")}, kPasswort, kPasswort, false, ZipErgebnis::Parameter},
        {"cancelled", {P("a/x.txt")}, kPasswort, kPasswort, true, ZipErgebnis::Abbruch},
    };
    for (const Fall& f : faelle) {
        const int code = Archivieren(P("neu.zip"), f.angaben, verschluesselt, f.passwort, f.bestaetigung,
                                     [&](const QString&, int64_t) { return f.abbrechen ? 1 : 0; });
        EXPECT_EQ(code, f.code) << f.was;
        EXPECT_FALSE(QFileInfo::exists(P("neu.zip"))) << f.was;
    }
}

TEST_F(ZipTest_, FolderNamesRecursionAppendAndDelete)
{
    Schreiben(P("baum/a.txt"), "a");
    Schreiben(P("baum/unter/b.txt"), "b");
    Schreiben(P("extra.txt"), "e");
    const QString vorher = QDir::currentPath();
    const QString wurzel = tmp.path();
    ASSERT_EQ(Archivieren(P("b.zip"), {"baum"}, [&](ZPOPT& o) {
        o.szRootDir = wurzel;
        o.fRecurse = 2;
    }), ZipErgebnis::Ok);
    EXPECT_EQ(QDir::currentPath(), vorher);
    EXPECT_EQ(Namen(P("b.zip")), QStringList({"baum/", "baum/a.txt", "baum/unter/", "baum/unter/b.txt"}));

    ASSERT_EQ(Archivieren(P("b.zip"), {P("extra.txt")}, [](ZPOPT& o) {
        o.fGrow = 1;
        o.fJunkDir = 1;
    }), ZipErgebnis::Ok);
    EXPECT_EQ(Namen(P("b.zip")).size(), 5);

    ASSERT_EQ(Archivieren(P("b.zip"), {"baum/unter*"}, [](ZPOPT& o) { o.fDeleteEntries = 1; }), ZipErgebnis::Ok);
    EXPECT_EQ(Namen(P("b.zip")), QStringList({"baum/", "baum/a.txt", "extra.txt"}));
    EXPECT_EQ(Archivieren(P("b.zip"), {"fehlt*"}, [](ZPOPT& o) { o.fDeleteEntries = 1; }), ZipErgebnis::Nichts);

    // Without fGrow the archive is made anew.
    ASSERT_EQ(Archivieren(P("b.zip"), {P("extra.txt")}, [](ZPOPT& o) { o.fJunkDir = 1; }), ZipErgebnis::Ok);
    EXPECT_EQ(Namen(P("b.zip")), QStringList({"extra.txt"}));
}

}
