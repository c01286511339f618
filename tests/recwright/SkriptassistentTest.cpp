// The script wizard: the script list, the choice in guidora.cfg and the test recording.
#include "TestHilfen.h"

#include "platform/core/Programmordner.h"
#include "platform/core/Prompter.h"
#include "recwright/FormSkriptassistent.h"
#include "recwright/ModulSkriptassistent.h"
#include "recwright/script/ModulAufzeichnungsskript.h"
#include "recwright/script/ModulStummschaltung.h"
#include "shared/Einstellungsslots.h"
#include "shared/ModulDatenbankzugriff.h"
#include "shared/ModulEinstellungsarray.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

using namespace ModulSkriptassistent;
namespace S = ModulAufzeichnungsskript;

// The test process itself stands in for a running TV application.
QString EigenesProgramm()
{
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName();
}

class Assistent : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_ordner.isValid());
        Plattform::ProgrammordnerSetzen(m_ordner.path());
        m_prompter = std::make_shared<SkriptPrompter>();
        Plattform::PrompterSetzen(m_prompter);
        S::Werkzeuge w;
        w.FensterAktivieren = [this](const QString& t) { m_protokoll << QStringLiteral("aktiviere ") + t; };
        w.TastenSenden = [this](const QStringList& t) { m_protokoll << QStringLiteral("tasten ") + t.join(QLatin1Char(' ')); };
        w.Warten = [this](int s) { m_protokoll << QStringLiteral("warte %1").arg(s); };
        w.Beep = [this] { m_protokoll << QStringLiteral("beep"); };
        S::WerkzeugeSetzen(w);
        ModulStummschaltung::MixerSetzen({[this] { return std::optional<bool>(m_stumm); },
                                          [this](bool an) {
                                              m_stumm = an;
                                              m_protokoll << (an ? QStringLiteral("stumm") : QStringLiteral("laut"));
                                          }});
        S::SkriptEntladen();
    }
    void TearDown() override
    {
        S::WerkzeugeSetzen({});
        ModulStummschaltung::MixerSetzen({});
        S::SkriptEntladen();
        Plattform::PrompterSetzen(nullptr);
        Plattform::ProgrammordnerSetzen({});
    }

    void Datei(const QString& name, const QByteArray& inhalt)
    {
        QFile f(QDir(m_ordner.path()).filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }
    // A settings file with other values around the three the wizard writes.
    void Einstellungsdatei()
    {
        Variant feld = ModulEinstellungsarray::NeuesEinstellungsarray();
        feld(Slot::SkriptDateiname) = QStringLiteral("C:\\Programme\\Quintaro\\b.qrx");
        feld(Slot::TVAnwendungPfadProgramm) = QStringLiteral("/opt/alt");
        feld(Slot::TVAnwendungPCMute) = Variant(false);
        feld(Slot::TVAnwendungPfadAufzeichnungen) = QStringLiteral("/srv/aufnahmen");
        feld(Slot::TVAnwendungUmschalten) = Variant(true);
        ModulEinstellungsarray::SetEinstellungsarray(feld);
    }
    static QByteArray Skript(const QString& programm)
    {
        return ("Beschreibung=Test-TV mit Aufnahme\r\nTVAnwendungDatei=" + programm.toUtf8() +
                "\r\n"
                "AnwendungStarten=warten 1\r\n"
                "KanalWechseln=fensteraktivieren \"Test-TV\"\r\n"
                "KanalWechseln=tastensenden \"[Kanal]{ENTER}\"\r\n"
                "AufnahmeStarten=tastensenden \"^r\"\r\n"
                "AufnahmeBeenden=tastensenden \"{ESC}\"\r\n"
                "AnwendungBeenden=beep\r\n");
    }
    QString Ordner() const { return m_ordner.path(); }

    QTemporaryDir m_ordner;
    std::shared_ptr<SkriptPrompter> m_prompter;
    QStringList m_protokoll;
    bool m_stumm = false;
};

TEST_F(Assistent, SkripteMitBeschreibungUndVorauswahl)
{
    Datei(QStringLiteral("b.qrx"), Skript(QStringLiteral("tv.exe")));
    Datei(QStringLiteral("A.QRX"), "TVAnwendungDatei=a.exe\r\n");
    Datei(QStringLiteral("notiz.txt"), "Beschreibung=keins\r\n");
    Einstellungsdatei();
    const QList<Skripteintrag> l = SkripteAuflisten();
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l[0].Datei, QStringLiteral("A.QRX"));
    EXPECT_EQ(l[0].Beschreibung, QString());
    EXPECT_EQ(l[1].Beschreibung, QStringLiteral("Test-TV mit Aufnahme"));

    // The window shows the stored choice (only the file name of index 10 counts).
    FormSkriptassistent f;
    ASSERT_EQ(f.ListeSkripte->topLevelItemCount(), 2);
    ASSERT_NE(f.ListeSkripte->currentItem(), nullptr);
    EXPECT_EQ(f.ListeSkripte->currentItem()->text(0), QStringLiteral("b.qrx"));
    EXPECT_EQ(f.TextAnwendungsordner->text(), QStringLiteral("/opt/alt"));
    EXPECT_FALSE(f.CheckStummschalten->isChecked());

    // In the wizard the database layer's title is the program's file name in capitals.
    const QString vorher = Plattform::ProgrammDateiname();
    Plattform::ProgrammDateinameSetzen(QStringLiteral("recwright"));
    EXPECT_EQ(ModulDatenbankzugriff::GetProgrammTitel(), QStringLiteral("RECWRIGHT"));
    Plattform::ProgrammDateinameSetzen(vorher);
}

TEST_F(Assistent, OkSchreibtDreiWerteAbbrechenNichts)
{
    Datei(QStringLiteral("b.qrx"), Skript(QStringLiteral("tv.exe")));
    Datei(QStringLiteral("c.qrx"), Skript(QStringLiteral("tv2.exe")));
    Einstellungsdatei();
    const QString cfg = ModulEinstellungsarray::EinstellungsdateiPfad();
    const auto inhalt = [&] {
        QFile f(cfg);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    };
    const QByteArray vorher = inhalt();
    {
        FormSkriptassistent f;
        f.ListeSkripte->setCurrentItem(f.ListeSkripte->topLevelItem(1));
        f.CheckStummschalten->setChecked(true);
        f.cmdAbbrechen_Click();
        EXPECT_EQ(f.result(), QDialog::Rejected);
    }
    EXPECT_EQ(inhalt(), vorher);

    FormSkriptassistent f;
    f.ListeSkripte->setCurrentItem(f.ListeSkripte->topLevelItem(1));
    f.TextAnwendungsordner->setText(QStringLiteral(" ") + Ordner() + QStringLiteral(" "));
    f.CheckStummschalten->setChecked(true);
    f.cmdOK_Click();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_TRUE(m_prompter->gezeigt.empty());
    const Variant feld = ModulEinstellungsarray::GetEinstellungsarray();
    EXPECT_EQ(feld(Slot::SkriptDateiname).ToString(), QStringLiteral("c.qrx"));
    EXPECT_EQ(feld(Slot::TVAnwendungPfadProgramm).ToString(), Ordner());
    EXPECT_TRUE(feld(Slot::TVAnwendungPCMute).ToBool());
    EXPECT_EQ(feld(Slot::TVAnwendungPfadAufzeichnungen).ToString(), QStringLiteral("/srv/aufnahmen"));
    EXPECT_TRUE(feld(Slot::TVAnwendungUmschalten).ToBool());
    const Auswahl a = AuswahlLesen();
    EXPECT_EQ(a.Skript, QStringLiteral("c.qrx"));
    EXPECT_TRUE(a.Stummschalten);
}

TEST_F(Assistent, UngueltigeWahlWirdGemeldetUndNichtsGeschrieben)
{
    Datei(QStringLiteral("gut.qrx"), Skript(QStringLiteral("tv.exe")));
    Datei(QStringLiteral("kaputt.qrx"), "TVAnwendungDatei=tv.exe\r\nAnwendungStarten=format c:\r\n");
    struct Fall {
        int zeile;           // 0 none, else the list row
        const char* ordner;  // nullptr: the temporary folder
        const char* meldung;
    };
    const Fall faelle[] = {
        {0, nullptr, "Bitte wählen Sie ein Aufzeichnungsskript aus."},
        {2, nullptr, "unbekannter Befehl \"format\""},
        {1, "/gibt/es/nicht", "Der Ordner \"/gibt/es/nicht\" der TV-Anwendung existiert nicht."},
    };
    Einstellungsdatei();
    for (const Fall& fall : faelle) {
        m_prompter->gezeigt.clear();
        FormSkriptassistent f;
        f.ListeSkripte->clearSelection();
        if (fall.zeile)
            f.ListeSkripte->topLevelItem(fall.zeile - 1)->setSelected(true);
        f.TextAnwendungsordner->setText(fall.ordner ? QString::fromUtf8(fall.ordner) : Ordner());
        f.cmdOK_Click();
        EXPECT_NE(f.result(), QDialog::Accepted) << fall.meldung;
        ASSERT_EQ(m_prompter->gezeigt.size(), 1u);
        EXPECT_TRUE(m_prompter->gezeigt[0].text.contains(QString::fromUtf8(fall.meldung))) << m_prompter->gezeigt[0].text.toStdString();
        EXPECT_EQ(ModulEinstellungsarray::GetEinstellung(Slot::TVAnwendungPfadProgramm).ToString(), QStringLiteral("/opt/alt"));
    }

    // Without a settings file the window says so and stays open.
    QFile::remove(ModulEinstellungsarray::EinstellungsdateiPfad());
    m_prompter->gezeigt.clear();
    FormSkriptassistent f;
    f.ListeSkripte->setCurrentItem(f.ListeSkripte->topLevelItem(0));
    f.TextAnwendungsordner->clear();
    f.cmdOK_Click();
    EXPECT_NE(f.result(), QDialog::Accepted);
    ASSERT_EQ(m_prompter->gezeigt.size(), 1u);
    EXPECT_TRUE(m_prompter->gezeigt[0].text.startsWith(QStringLiteral("(1) Der Quintaro ist nicht initialisiert.")));
}

TEST_F(Assistent, TestaufnahmeMitStummschaltung)
{
    Datei(QStringLiteral("tv.qrx"), Skript(EigenesProgramm()));
    Datei(QStringLiteral("fehlt.qrx"), Skript(QStringLiteral("laeuft-nicht-%1").arg(QCoreApplication::applicationPid())));
    FormSkriptassistent f;
    f.ListeSkripte->setCurrentItem(f.ListeSkripte->topLevelItem(1));
    f.TextAnwendungsordner->setText(Ordner());
    f.CheckStummschalten->setChecked(true);
    f.TextKanal->setText(QStringLiteral(" 7 "));

    // The application runs already: it is not started again.
    f.cmdTestaufnahme_Click();
    ASSERT_TRUE(f.TestaufnahmeLaeuft()) << (m_prompter->gezeigt.empty() ? "" : m_prompter->gezeigt[0].text.toStdString());
    EXPECT_EQ(f.cmdTestaufnahme->text(), QStringLiteral("Testaufnahme &beenden"));
    EXPECT_EQ(m_protokoll, (QStringList{QStringLiteral("stumm"), QStringLiteral("aktiviere Test-TV"),
                                        QStringLiteral("tasten 7 Return"), QStringLiteral("tasten ctrl+r")}));
    m_protokoll.clear();
    f.cmdTestaufnahme_Click();
    EXPECT_FALSE(f.TestaufnahmeLaeuft());
    EXPECT_EQ(m_protokoll, (QStringList{QStringLiteral("tasten Escape"), QStringLiteral("beep"), QStringLiteral("laut")}));
    EXPECT_FALSE(m_stumm);
    EXPECT_TRUE(m_prompter->gezeigt.empty());

    // An application that does not come up: the start list ran, the mute is back, the
    // recording was not started and the user is told why.
    m_protokoll.clear();
    f.ListeSkripte->setCurrentItem(f.ListeSkripte->topLevelItem(0));
    f.cmdTestaufnahme_Click();
    EXPECT_FALSE(f.TestaufnahmeLaeuft());
    EXPECT_EQ(m_protokoll, (QStringList{QStringLiteral("stumm"), QStringLiteral("warte 1"), QStringLiteral("laut")}));
    ASSERT_EQ(m_prompter->gezeigt.size(), 1u);
    EXPECT_EQ(m_prompter->gezeigt[0].titel, QStringLiteral("Testaufnahme"));
    EXPECT_TRUE(m_prompter->gezeigt[0].text.contains(QStringLiteral("läuft nicht")));

    // A running test ends with the window.
    f.ListeSkripte->setCurrentItem(f.ListeSkripte->topLevelItem(1));
    f.cmdTestaufnahme_Click();
    ASSERT_TRUE(f.TestaufnahmeLaeuft());
    m_protokoll.clear();
    f.cmdAbbrechen_Click();
    EXPECT_FALSE(f.TestaufnahmeLaeuft());
    EXPECT_EQ(m_protokoll.last(), QStringLiteral("laut"));
}

TEST_F(Assistent, OrdnerDerLaufendenAnwendung)
{
    EXPECT_EQ(OrdnerDerLaufendenAnwendung(EigenesProgramm()), QCoreApplication::applicationDirPath());
    EXPECT_EQ(OrdnerDerLaufendenAnwendung(EigenesProgramm() + QStringLiteral(".exe")), QCoreApplication::applicationDirPath());
    EXPECT_EQ(OrdnerDerLaufendenAnwendung(QStringLiteral("gibt-es-nicht.exe")), QString());

    Datei(QStringLiteral("tv.qrx"), Skript(EigenesProgramm()));
    FormSkriptassistent f;
    f.ListeSkripte->setCurrentItem(f.ListeSkripte->topLevelItem(0));
    f.cmdOrdnerLaufend_Click();
    EXPECT_EQ(f.TextAnwendungsordner->text(), QCoreApplication::applicationDirPath());
}

}
