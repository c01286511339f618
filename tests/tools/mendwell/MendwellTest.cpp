// Repair and compaction of a listings database through the tool's window.
#include "TestHilfen.h"
#include "platform/core/Programmordner.h"
#include "platform/core/Prompter.h"
#include "platform/dao/Dao.h"
#include "shared/ModulDatenbankSchema.h"
#include "shared/ModulEinstellungsarray.h"
#include "tools/mendwell/Form1.h"

#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

namespace {

class Mendwell : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        Plattform::ProgrammordnerSetzen(tmp.path());
        Plattform::ProgrammDateinameSetzen(QStringLiteral("mendwell"));
        prompter = std::make_shared<SkriptPrompter>();
        Plattform::PrompterSetzen(prompter);
        pfad = tmp.filePath(QStringLiteral("tvdaten.mdb"));
        Dao::Database db = Dao::DBEngine().CreateDatabase(pfad);
        ModulDatenbankSchema::SchemaAnlegen(db);
        db.BeginTrans();
        for (int i = 0; i < 2000; ++i)
            db.Execute(QStringLiteral("Insert Into Sender (SenderKennung,DatenNr,Zeichen,Webseite,GueltigAb,GueltigBis,"
                                      "SortNr,Favorit,Bezeichnung,BezeichnungKurz) Values ('S%1','1','','',#1/1/2000#,"
                                      "#12/31/2099#,%1,0,'Sender %1','S')")
                           .arg(i));
        db.CommitTrans();
        db.Execute(QStringLiteral("Delete From Sender Where SortNr>=3"));
        db.Close();
        Dao::DBEngine::Idle();
    }
    void TearDown() override
    {
        Plattform::PrompterSetzen(nullptr);
        Plattform::ProgrammordnerSetzen({});
        Plattform::ProgrammDateinameSetzen({});
    }
    QStringList Sender() const
    {
        Dao::Database db = Dao::DBEngine().OpenDatabase(pfad);
        Dao::Recordset rs = db.OpenRecordset(QStringLiteral("Select SenderKennung From Sender Order By SortNr"));
        QStringList s;
        for (; !rs.Eof(); rs.MoveNext())
            s << rs.Fields(QStringLiteral("SenderKennung")).Value().ToString();
        rs.Close();
        db.Close();
        Dao::DBEngine::Idle();
        return s;
    }

    QTemporaryDir tmp;
    QString pfad;
    std::shared_ptr<SkriptPrompter> prompter;
};

TEST_F(Mendwell, ASilentRunCompactsTheFile)
{
    const qint64 vorher = QFileInfo(pfad).size() + QFileInfo(pfad + QStringLiteral("-wal")).size();
    QFile stale(pfad + QStringLiteral(".cmp"));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write("Rest eines abgebrochenen Laufs");
    stale.close();
    Form1 form(pfad);
    form.Form_Load();
    EXPECT_TRUE(prompter->gezeigt.empty()) << "a silent run shows no success message";
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(QFile::exists(pfad + QStringLiteral(".cmp")));
    EXPECT_LT(QFileInfo(pfad).size(), vorher);
    EXPECT_EQ(Sender(), (QStringList{QStringLiteral("S0"), QStringLiteral("S1"), QStringLiteral("S2")}));
}

TEST_F(Mendwell, AQuotedPathAsADesktopOrShellPassesItFindsTheFile)
{
    Form1 form(u'"' + pfad + u'"');
    EXPECT_TRUE(form.Form_Load());
    EXPECT_TRUE(prompter->gezeigt.empty()) << prompter->gezeigt[0].text.toStdString();
    EXPECT_EQ(Sender().size(), 3);
}

TEST_F(Mendwell, ASilentRunThatFailsEndsNonZeroWithItsMessage)
{
    struct Fall {
        const char* name;
        QString argument;
        bool inBenutzung;
        int code;
        const char* meldung;
    };
    const Fall faelle[] = {
        {"a quoted path", u'"' + pfad + u'"', false, 0, ""},
        {"a missing file", tmp.filePath(QStringLiteral("fehlt.mdb")), false, 1, "(53) "},
        {"a database another program uses", pfad, true, 1, "(3045) "},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        std::optional<Dao::Database> offen;
        if (f.inBenutzung)
            offen = Dao::DBEngine().OpenDatabase(pfad);
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QUINTARO_PROGRAMMORDNER"), tmp.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QStringLiteral(QUINTARO_BIN_DIR "/mendwell"), {f.argument});
        ASSERT_TRUE(p.waitForFinished(60000));
        const QString ausgabe = QString::fromUtf8(p.readAll());
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), f.code) << ausgabe.toStdString();
        EXPECT_TRUE(ausgabe.contains(QLatin1String(f.meldung))) << ausgabe.toStdString();
        if (offen) {
            offen->Close();
            Dao::DBEngine::Idle();
        }
    }
    EXPECT_EQ(Sender().size(), 3);
}

TEST_F(Mendwell, WithoutASettingsFileTheWindowDoesNotOpen)
{
    QFile::remove(tmp.filePath(QStringLiteral("guidora.cfg")));
    Form1 form;
    EXPECT_NE(FehlernummerVon([&] { form.Form_Load(); }), 0);
    EXPECT_FALSE(form.isVisible());
}

TEST_F(Mendwell, TheWindowFindsTheDatabaseAndReportsItsOutcome)
{
    Variant e = ModulEinstellungsarray::NeuesEinstellungsarray();
    e(1) = Variant(QStringLiteral("tvdaten.mdb"));
    ModulEinstellungsarray::SetEinstellungsarray(e);
    Form1 form;
    EXPECT_FALSE(form.cmdKomprimieren->isEnabled());
    form.Form_Load();
    EXPECT_EQ(form.TextDatenbankdatei->text(), tmp.filePath(QStringLiteral("tvdaten.mdb")))
        << "a stored bare name is the program folder's file";
    EXPECT_TRUE(form.cmdKomprimieren->isEnabled());
    EXPECT_TRUE(form.cmdKomprimieren_Click());
    ASSERT_EQ(prompter->gezeigt.size(), 1u);
    EXPECT_EQ(prompter->gezeigt[0].titel, QStringLiteral("Vorgang abgeschlossen"));

    // A file that is not there is an error, not a success.
    prompter->gezeigt.clear();
    form.TextDatenbankdatei->setText(tmp.filePath(QStringLiteral("fehlt.mdb")));
    EXPECT_FALSE(form.cmdKomprimieren_Click());
    ASSERT_EQ(prompter->gezeigt.size(), 1u);
    EXPECT_EQ(prompter->gezeigt[0].titel, QStringLiteral("Fehler"));
    EXPECT_TRUE(prompter->gezeigt[0].text.startsWith(QStringLiteral("(53) "))) << prompter->gezeigt[0].text.toStdString();
    form.TextDatenbankdatei->clear();
    EXPECT_FALSE(form.cmdKomprimieren->isEnabled());
}

TEST_F(Mendwell, ADatabaseInUseAsksAndStaysWhole)
{
    Dao::Database offen = Dao::DBEngine().OpenDatabase(pfad);
    Dao::Recordset rs = offen.OpenRecordset(QStringLiteral("Select * From Sender"));
    prompter->antworten = {Box::Cancel};
    Form1 form(pfad);
    form.Form_Load();
    ASSERT_EQ(prompter->gezeigt.size(), 2u);
    EXPECT_EQ(prompter->gezeigt[0].titel, QStringLiteral("Datenbank-Komprimierung"));
    EXPECT_EQ(prompter->gezeigt[0].stil & 7, Box::RetryCancel);
    EXPECT_EQ(prompter->gezeigt[1].titel, QStringLiteral("Fehler"));
    rs.Close();
    offen.Close();
    Dao::DBEngine::Idle();
    EXPECT_FALSE(QFile::exists(pfad + QStringLiteral(".cmp")));
    EXPECT_EQ(Sender().size(), 3);
}

}
