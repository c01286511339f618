#include "TestHilfen.h"
#include "VollerDatentraeger.h"
#include "ZipTesthilfen.h"
#include "listfetch/FormZipsVerarbeiten.h"
#include "listfetch/cZipEntpacken.h"
#include "listfetch/cZipErstellen.h"

#include "platform/core/Datum.h"
#include "platform/core/Laufzeitfehler.h"

#include <QDir>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <optional>
#include <unistd.h>

using ZipTest::Dateien;
using ZipTest::Lesen;
using ZipTest::Schreiben;

namespace {

// The installation's password is of this kind: seven characters, no letter or digit.
const QString kPasswort = QString::fromUtf8("#§$%&*!");
const QByteArray kPasswortAnsi = "#\xA7$%&*!";

class ZipFront : public ::testing::Test {
protected:
    QString P(const QString& rel) const { return tmp.filePath(rel); }
    QTemporaryDir tmp;
    FormZipsVerarbeiten form;
};

TEST_F(ZipFront, ToolArchiveTestsListsAndExtracts)
{
    if (!ZipTest::ZipWerkzeugDa())
        GTEST_SKIP() << "zip tool missing";
    Schreiben(P("q/a/b/c.txt"), "tief");
    Schreiben(P("q/c.txt"), "oben");
    ASSERT_TRUE(ZipTest::ZipWerkzeug(P("q"), {"-q", "-r", "-P", "geheim!", P("t.zip"), "a", "c.txt"}));

    EXPECT_TRUE(form.ZipTesten(P("t.zip"), "geheim!"));
    EXPECT_FALSE(form.ZipTesten(P("t.zip"), "falsch")) << "a wrong password fails the test";
    EXPECT_FALSE(form.ZipTesten(P("t.zip")));

    cZipEntpacken uz;
    uz.ZipFile(P("t.zip"));
    EXPECT_EQ(uz.Directory(), 0);
    ASSERT_EQ(uz.FileCount(), 2) << "folder entries are not listed";
    EXPECT_EQ(uz.FileName(1), "c.txt");
    EXPECT_EQ(uz.FileDirectory(1), "a\\b");
    EXPECT_EQ(uz.FileName(2), "c.txt");
    EXPECT_EQ(uz.FileDirectory(2), "");
    EXPECT_TRUE(uz.FileEncrypted(1));
    EXPECT_TRUE(uz.FileSelected(2));
    EXPECT_EQ(uz.FileSize(1), 4);
    EXPECT_EQ(Plattform::NurTag(uz.FileDate(1)), Plattform::AusQDate(QFileInfo(P("q/c.txt")).lastModified().date()));

    EXPECT_TRUE(form.Unzippen(P("t.zip"), P("ziel"), "geheim!"));
    EXPECT_EQ(Dateien(P("ziel")), QStringList({"a/b/c.txt", "c.txt"}));
    EXPECT_EQ(Lesen(P("ziel/a/b/c.txt")), "tief");

    EXPECT_FALSE(form.Unzippen(P("t.zip"), P("falsch"), "falsch"));
    EXPECT_TRUE(Dateien(P("falsch")).isEmpty());
}

TEST_F(ZipFront, OwnArchiveRoundTrip)
{
    Schreiben(P("daten/001.tv1"), QByteArray(5000, 'x'));
    Schreiben(P("daten/001.tv2"), "Umlaute \xE4\xF6\xFC");
    form.Zippen(P("001.zip"), {P("daten/001.tv1"), P("daten/001.tv2")}, kPasswort);

    cZipEntpacken uz;
    uz.ZipFile(P("001.zip"));
    uz.Directory();
    ASSERT_EQ(uz.FileCount(), 2);
    for (int i = 1; i <= 2; ++i) {
        EXPECT_EQ(uz.FileDirectory(i), "") << "stored without folder names";
        EXPECT_TRUE(uz.FileEncrypted(i));
    }
    EXPECT_EQ(uz.FileName(1), "001.tv1");
    EXPECT_EQ(uz.FileCompressionMethod(1), "Defl:N");
    EXPECT_GT(uz.FileCompressionRatio(1), 90);

    EXPECT_TRUE(form.ZipTesten(P("001.zip"), kPasswort));
    EXPECT_FALSE(form.ZipTesten(P("001.zip"), "#$%&*!§"));
    EXPECT_TRUE(form.Unzippen(P("001.zip"), P("aus"), kPasswort));
    EXPECT_EQ(Lesen(P("aus/001.tv2")), "Umlaute \xE4\xF6\xFC");
    // The password crosses as ANSI bytes, so other readers open the archive with them.
    ASSERT_TRUE(ZipTest::Archiv(P("fremd.zip"), {{"x.txt", "x"}}, kPasswortAnsi));
    EXPECT_TRUE(form.ZipTesten(P("fremd.zip"), kPasswort));

    // Without a password the archive is not encrypted.
    form.Zippen(P("offen.zip"), {P("daten/001.tv2")});
    uz.ZipFile(P("offen.zip"));
    uz.Directory();
    ASSERT_EQ(uz.FileCount(), 1);
    EXPECT_FALSE(uz.FileEncrypted(1));
}

TEST_F(ZipFront, ZippenFailureRaisesErrorOne)
{
    for (const QStringList& dateien : {QStringList{P("fehlt.tv1")}, QStringList{}}) {
        try {
            form.Zippen(P("x.zip"), dateien, kPasswort);
            ADD_FAILURE() << "no error";
        } catch (const Laufzeitfehler& f) {
            EXPECT_EQ(f.Nummer, 1);
            EXPECT_EQ(f.Beschreibung, "Zippen der Dateien fehlgeschlagen.");
            EXPECT_EQ(f.Quelle, "Zippen");
        }
    }
}

TEST_F(ZipFront, UnusableArchivesFailTestAndExtraction)
{
    Schreiben(P("kein.zip"), "PK\x03\x04 kaputt");
    ASSERT_TRUE(ZipTest::Archiv(P("ordner.zip"), {{"a/", {}}, {"a/b/", {}}}));
    ASSERT_TRUE(ZipTest::Archiv(P("boese.zip"), {{"gut.tv1", "x"}, {"../../boese.tv2", "y"}}, kPasswortAnsi));
    for (const char* name : {"fehlt.zip", "kein.zip", "ordner.zip", "boese.zip"})
        EXPECT_FALSE(form.ZipTesten(P(name), kPasswort)) << name;
    for (const char* name : {"fehlt.zip", "kein.zip", "boese.zip"})
        EXPECT_FALSE(form.Unzippen(P(name), P("ziel/w"), kPasswort)) << name;
    EXPECT_TRUE(Dateien(P("ziel")).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(P("boese.tv2")));
}

// A file of an archive that cannot be written is named in the reason by its path as the
// system writes it, with the reason the system gave: no one can write through a file where
// its folder goes or over a folder where the file goes, root included; a file-size limit and
// a full disk stop the file in the middle, a new one or one that replaces an older file. No
// half file is left, and an older file stays as it was.
TEST_F(ZipFront, AFileThatCannotBeWrittenIsNamedByItsPathAndWhy)
{
    // 440 KB of text in the second folder's file: it packs small and fills the small disk.
    const QByteArray gross = QByteArray("Sendung;Titel;Beginn\r\n").repeated(20000);
    ASSERT_TRUE(ZipTest::Archiv(P("006.zip"), {{"1/006.tv1", "daten"}, {"2/006.tv2", gross}}, kPasswortAnsi));
    struct Fall {
        const char* name;
        QString grund;
        std::function<void(const QString& ziel)> vorbereiten;
        rlim_t grenze;  // 0: none
        bool kleinesDateisystem;
        QByteArray alt = {};  // the file there before
    } const faelle[] = {
        {"a file where its folder goes", QStringLiteral("Ein Teil des Pfades ist kein Ordner."),
         [](const QString& ziel) { Schreiben(ziel + "/2", "belegt"); }, 0, false},
        {"a folder where the file goes", QStringLiteral("An dieser Stelle liegt ein Ordner."),
         [](const QString& ziel) { QDir().mkpath(ziel + "/2/006.tv2/belegt"); }, 0, false},
        {"a file-size limit", QStringLiteral("Die Datei wäre größer, als für dieses Programm erlaubt ist."), {},
         64 * 1024, false},
        {"a full disk", QStringLiteral("Nicht genügend Speicherplatz auf dem Datenträger."), {}, 0, true},
        {"a file-size limit over an older file",
         QStringLiteral("Die Datei wäre größer, als für dieses Programm erlaubt ist."), {}, 64 * 1024, false, "alt"},
        {"a full disk over an older file", QStringLiteral("Nicht genügend Speicherplatz auf dem Datenträger."), {}, 0,
         true, "alt"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        if (f.kleinesDateisystem && ::geteuid() != 0) {
            std::cout << "Der volle Datenträger wird nur als root geprüft (ein kleines tmpfs wird eingehängt)." << std::endl;
            continue;
        }
        std::optional<KleinesDateisystem> fs;
        if (f.kleinesDateisystem) {
            fs.emplace(64);
            ASSERT_TRUE(fs->eingehaengt) << std::strerror(errno);
        }
        const QString ziel = (fs ? fs->ort.path() : P(QStringLiteral("Fall%1").arg(&f - faelle))) + "/Temp/Download";
        ASSERT_TRUE(QDir().mkpath(ziel));
        if (f.vorbereiten)
            f.vorbereiten(ziel);
        if (!f.alt.isEmpty())
            Schreiben(ziel + "/2/006.tv2", f.alt);
        Archiventpacker entpacker;
        bool entpackt = false;
        {
            std::optional<Schreibgrenze> grenze;
            if (f.grenze) {
                ASSERT_TRUE(grenze.emplace(f.grenze).Gesetzt());
            }
            entpackt = entpacker.Unzippen(P("006.zip"), ziel, kPasswort);
        }
        EXPECT_FALSE(entpackt);
        EXPECT_TRUE(entpacker.NichtGeschrieben());
        EXPECT_EQ(entpacker.Fehlergrund(), "Die entpackten Dateien können nicht geschrieben werden. (" + ziel +
                                               "/2/006.tv2: kann nicht geschrieben werden: " + f.grund + ")");
        EXPECT_EQ(Lesen(ziel + "/1/006.tv1"), "daten");
        if (f.alt.isEmpty()) {
            EXPECT_FALSE(QFileInfo(ziel + "/2/006.tv2").isFile()) << "half a file left";
        } else {
            EXPECT_EQ(Lesen(ziel + "/2/006.tv2"), f.alt);
        }
        EXPECT_EQ(QDir(ziel + "/2").entryList(QDir::Files | QDir::Hidden).size(), f.alt.isEmpty() ? 0 : 1)
            << QDir(ziel + "/2").entryList(QDir::Files | QDir::Hidden).join(' ').toStdString();
    }
    // The neighbour: an archive refused for its password is no write failure.
    Archiventpacker entpacker;
    EXPECT_FALSE(entpacker.Unzippen(P("006.zip"), P("Passwort"), "falsch"));
    EXPECT_FALSE(entpacker.NichtGeschrieben());
    EXPECT_TRUE(entpacker.Fehlergrund().startsWith("Das Kennwort des Archivs ist falsch.")) << entpacker.Fehlergrund().toStdString();
}

TEST(ZipEntpacken, FileListRules)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(ZipTest::Archiv(tmp.filePath("x.zip"), {{"a/eins.txt", "1"}, {"zwei.txt", "2"}, {"drei.txt", "3"}}));
    cZipEntpacken uz;
    EXPECT_FALSE(uz.Unzip()) << "no archive set";
    uz.ZipFile(tmp.filePath("x.zip"));
    uz.Directory();
    uz.Directory();
    EXPECT_EQ(uz.FileCount(), 6) << "listing again appends";
    uz.ZipFile(tmp.filePath("x.zip"));
    EXPECT_EQ(uz.FileCount(), 0) << "setting the archive empties the list";
    uz.Directory();
    for (int index : {0, 4}) {
        try {
            uz.FileName(index);
            ADD_FAILURE() << index;
        } catch (const Laufzeitfehler& f) {
            EXPECT_EQ(f.Nummer, 9);
        }
    }
    // A deselected entry stays in the archive.
    uz.FileSelected(2, false);
    uz.UseFolderNames(true);
    uz.UnzipFolder(tmp.filePath("ziel"));
    EXPECT_TRUE(uz.Unzip());
    EXPECT_EQ(Dateien(tmp.filePath("ziel")), QStringList({"a/eins.txt", "drei.txt"}));
}

TEST(ZipEntpacken, DeclinedPasswordIsNotAskedAgainInTheSameCall)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(ZipTest::Archiv(tmp.filePath("x.zip"), {{"eins.txt", "1"}, {"zwei.txt", "2"}}, kPasswortAnsi));
    cZipEntpacken uz;
    int gefragt = 0;
    uz.Ereignis.PasswordRequest = [&](QString& p, bool&) {
        ++gefragt;
        p = "   ";
    };
    uz.ZipFile(tmp.filePath("x.zip"));
    uz.UnzipFolder(tmp.filePath("ziel"));
    uz.Directory();
    EXPECT_FALSE(uz.Unzip());
    EXPECT_EQ(gefragt, 1);
    EXPECT_TRUE(Dateien(tmp.filePath("ziel")).isEmpty());

    // An error inside the handler does not reach the library; the query counts as declined.
    uz.Ereignis.PasswordRequest = [&](QString&, bool&) { throw Laufzeitfehler(5); };
    EXPECT_FALSE(uz.Unzip());
}

TEST(ZipEntpacken, LongPasswordIsCutTo254Bytes)
{
    QTemporaryDir tmp;
    const QString lang(300, u'%');
    ASSERT_TRUE(ZipTest::Archiv(tmp.filePath("x.zip"), {{"x.txt", "x"}}, QByteArray(254, '%')));
    FormZipsVerarbeiten form;
    EXPECT_TRUE(form.ZipTesten(tmp.filePath("x.zip"), lang));
    EXPECT_FALSE(form.ZipTesten(tmp.filePath("x.zip"), lang.left(253)));
}

TEST(ZipErstellen, OptionFields)
{
    cZipErstellen z;
    EXPECT_FALSE(z.StoreDirectories());
    EXPECT_EQ(z.Optionen().fNoDirEntries, 1);
    EXPECT_EQ(z.Optionen().fJunkDir, 1);
    z.RecurseSubDirs(true);
    EXPECT_EQ(z.Optionen().fRecurse, 2);
    EXPECT_TRUE(z.RecurseSubDirs());
    struct Fall {
        int setzen, lesen;
    } faelle[] = {{0, 0}, {1, 1}, {2, 2}, {3, 2}};
    for (const Fall& f : faelle) {
        z.MessageLevel(2);
        z.MessageLevel(f.setzen);
        EXPECT_EQ(z.MessageLevel(), f.lesen) << f.setzen;
    }
    z.AddFileSpec("a");
    EXPECT_EQ(z.FileSpec(1).ToString(), "a");
    EXPECT_THROW(z.FileSpec(2), Laufzeitfehler);
}

TEST(ZipErstellen, DeleteKeepsTheResultOfTheLastZip)
{
    QTemporaryDir tmp;
    Schreiben(tmp.filePath("a.txt"), "a");
    Schreiben(tmp.filePath("b.txt"), "b");
    cZipErstellen z;
    z.ZipFile(tmp.filePath("x.zip"));
    z.AddFileSpec(tmp.filePath("a.txt"));
    z.AddFileSpec(tmp.filePath("b.txt"));
    z.Zip();
    ASSERT_TRUE(z.Success());
    z.ClearFileSpecs();
    z.AddFileSpec(tmp.filePath("fehlt.txt"));
    z.Zip();
    EXPECT_FALSE(z.Success());
    z.ClearFileSpecs();
    z.AddFileSpec("a.txt");
    z.Delete();
    EXPECT_FALSE(z.Success());
    cZipEntpacken uz;
    uz.ZipFile(tmp.filePath("x.zip"));
    uz.Directory();
    ASSERT_EQ(uz.FileCount(), 1);
    EXPECT_EQ(uz.FileName(1), "b.txt");
}

}
