// listfetch killed with SIGKILL while it applies a long settings update and while it goes on
// with the listings after it: the next run applies what is left, and no line of the file
// takes effect twice. The same for folders that share one database.
#include "E2eHilfen.h"
#include "platform/core/Programmordner.h"
#include "shared/ModulEinstellungsarray.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <functional>
#include <iostream>
#include <vector>

namespace {

using namespace E2e;

constexpr int Anweisungen = 300;

// "<rows>\t<distinct tags>" of the update's rows.
QString Stand(const Datei& db)
{
    return db.Wert("Select count(*), count(distinct Keyword) From Keywords Where Keyword Like 'zeile%-aus-dem-update'");
}

TEST(EinstellungsupdateAbbruch, AKilledRunAppliesNoLineTwice)
{
    Demoumgebung u;
    const QString fehler = u.Vorbereiten({QStringLiteral("--sender"), QStringLiteral("8"), QStringLiteral("--tage"),
                                          QStringLiteral("2"), QStringLiteral("--seed"), QStringLiteral("5")});
    ASSERT_TRUE(fehler.isEmpty()) << fehler.toStdString();

    // The maker's key, trusted by the runs, and a signed file of one statement a line.
    const Macherschluessel schluessel = MacherschluesselMachen(u.tmp.path());
    ASSERT_FALSE(schluessel.oeffentlich.isEmpty()) << schluessel.fehler.toStdString();
    const QString& privat = schluessel.privat;
    const QString& vertraut = schluessel.oeffentlich;
    QByteArray inf = "datum=31.12.2030\r\n";
    for (int n = 1; n <= Anweisungen; ++n)
        inf += "sql=\"Insert Into Keywords (Keyword) Values ('zeile" + QByteArray::number(n) + "-aus-dem-update')\"\r\n";
    const QString infDatei = u.demo + QStringLiteral("/einstellungen/530/update.inf");
    {
        QFile f(infDatei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(inf), inf.size());
    }
    const Ergebnis signiert =
        Starten(QStringLiteral("updatesign"), {QStringLiteral("sign-inf"), privat, infDatei, QStringLiteral("einstellungen")});
    ASSERT_EQ(signiert.code, 0) << signiert.ausgabe.toStdString();

    const auto umgebung = [&](const QString& ordner) {
        QProcessEnvironment env = Umgebung(ordner);
        env.insert(QStringLiteral("QUINTARO_UPDATESCHLUESSEL"), vertraut);
        return env;
    };

    // Moments spread over the statements and the rest of the run, each told by what the run
    // has left behind so far; each holds from then on, so a run that ends first is no failure.
    struct Moment {
        const char* name;
        std::function<bool(const Datei& db, const QString& ordner)> erreicht;
    };
    const auto zeilen = [](const Datei& db) { return Stand(db).section(u'\t', 0, 0).toInt(); };
    const Moment momente[] = {
        {"after the first statement", [&](const Datei& db, const QString&) { return zeilen(db) >= 1; }},
        {"amid the statements", [&](const Datei& db, const QString&) { return zeilen(db) >= Anweisungen / 2; }},
        {"at the last statements", [&](const Datei& db, const QString&) { return zeilen(db) >= Anweisungen - 5; }},
        {"after the last statement", [&](const Datei& db, const QString&) { return zeilen(db) >= Anweisungen; }},
        {"after the date was stored",
         [&](const Datei& db, const QString& ordner) {
             return zeilen(db) >= Anweisungen && !QFile::exists(ordner + QStringLiteral("/update.inf.erledigt"));
         }},
        {"during the listings",
         [&](const Datei& db, const QString&) { return db.Wert("Select count(*) From Sendungen").toInt() > 0; }},
    };
    int nummer = 0;
    for (const Moment& m : momente) {
        SCOPED_TRACE(m.name);
        const QString ordner = u.tmp.filePath(QStringLiteral("lauf%1").arg(++nummer));
        ASSERT_TRUE(OrdnerKopieren(u.programmordner, ordner));
        const QString mdb = ordner + QStringLiteral("/tvdaten.mdb");

        QProcess lauf;
        lauf.setProcessEnvironment(umgebung(ordner));
        lauf.setProcessChannelMode(QProcess::MergedChannels);
        lauf.start(Bin + QStringLiteral("/listfetch"), {QStringLiteral("/hidden"), QStringLiteral("/service")});
        ASSERT_TRUE(lauf.waitForStarted());
        QString beimAbbruch;
        {
            Datei db(mdb);
            ASSERT_TRUE(db.Offen());
            QDeadlineTimer frist(120000);
            while (!m.erreicht(db, ordner) && !lauf.waitForFinished(2))
                ASSERT_FALSE(frist.hasExpired()) << "the run never got there";
            const bool laeuft = lauf.state() != QProcess::NotRunning;
            if (laeuft)
                lauf.kill();
            lauf.waitForFinished();
            beimAbbruch = Stand(db);
            std::cout << m.name << ": " << (laeuft ? "abgebrochen bei " : "schon beendet bei ") << beimAbbruch.toStdString()
                      << (QFile::exists(ordner + QStringLiteral("/update.inf.erledigt")) ? ", Protokoll da" : ", kein Protokoll")
                      << std::endl;
            EXPECT_EQ(db.Wert("PRAGMA integrity_check"), QStringLiteral("ok"));
            const QStringList t = beimAbbruch.split(u'\t');
            ASSERT_EQ(t.size(), 2);
            EXPECT_EQ(t[0], t[1]) << "a line applied twice";
        }

        // The next scheduled run.
        QProcess weiter;
        weiter.setProcessEnvironment(umgebung(ordner));
        weiter.setProcessChannelMode(QProcess::MergedChannels);
        weiter.start(Bin + QStringLiteral("/listfetch"), {QStringLiteral("/hidden")});
        ASSERT_TRUE(weiter.waitForFinished(120000));
        EXPECT_EQ(weiter.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(weiter.exitCode(), 0) << weiter.readAll().toStdString();
        Datei db(mdb);
        EXPECT_EQ(Stand(db), QStringLiteral("%1\t%1").arg(Anweisungen)) << "after " << beimAbbruch.toStdString();
        EXPECT_FALSE(QFile::exists(ordner + QStringLiteral("/update.inf.erledigt")));
    }
}

// Folders that share one database (a database on a share, entry 1 of each folder's
// settings naming it) through the maker's failed file and its corrected one: each folder
// applies each line once, whatever the other folders' runs did in between, a run killed
// after its statement or after its record went included; and once every folder is through,
// no row of their records is left in the database.
TEST(EinstellungsupdateAbbruch, FoldersOnOneDatabaseKeepEachOthersRecord)
{
    Demoumgebung u;
    const QString fehler = u.Vorbereiten({QStringLiteral("--sender"), QStringLiteral("3"), QStringLiteral("--tage"),
                                          QStringLiteral("1"), QStringLiteral("--seed"), QStringLiteral("7")});
    ASSERT_TRUE(fehler.isEmpty()) << fehler.toStdString();
    const Macherschluessel schluessel = MacherschluesselMachen(u.tmp.path());
    ASSERT_FALSE(schluessel.oeffentlich.isEmpty()) << schluessel.fehler.toStdString();
    const QString& privat = schluessel.privat;
    const QString& vertraut = schluessel.oeffentlich;
    const QString infDatei = u.demo + QStringLiteral("/einstellungen/530/update.inf");
    const auto anbieten = [&](const QByteArray& inf) {
        QFile f(infDatei);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(inf) != inf.size())
            return false;
        f.close();
        return Starten(QStringLiteral("updatesign"),
                       {QStringLiteral("sign-inf"), privat, infDatei, QStringLiteral("einstellungen")}).code == 0;
    };
    // The failed file stops at its missing page after its statement; the corrected one lacks it.
    const QByteArray einfuegen = "datum=21.12.2030\r\nsql=\"Insert Into Keywords (Keyword) Values ('gemeinsam')\"\r\n";
    const QByteArray gescheitert = einfuegen + "show=fehlt.html\r\n", korrigiert = einfuegen;

    enum class Abbruch { Keiner, NachDerAnweisung, NachDemProtokoll };
    struct Schritt {
        int ordner;
        bool korrigiert;
        Abbruch abbruch;
    };
    struct Fall {
        const char* name;
        int ordner;
        std::vector<Schritt> schritte;
    };
    const Fall faelle[] = {
        {"two folders", 2, {{0, false, Abbruch::Keiner}, {1, false, Abbruch::Keiner}, {0, true, Abbruch::Keiner},
                            {1, true, Abbruch::Keiner}}},
        {"three folders", 3, {{0, false, Abbruch::Keiner}, {1, false, Abbruch::Keiner}, {2, false, Abbruch::Keiner},
                              {0, true, Abbruch::Keiner}, {2, true, Abbruch::Keiner}, {1, true, Abbruch::Keiner}}},
        {"a failed run killed after its statement", 2,
         {{0, false, Abbruch::NachDerAnweisung}, {1, false, Abbruch::Keiner}, {0, false, Abbruch::Keiner},
          {1, true, Abbruch::Keiner}, {0, true, Abbruch::Keiner}}},
        {"a corrected run killed after its record went", 2,
         {{0, false, Abbruch::Keiner}, {1, false, Abbruch::Keiner}, {0, true, Abbruch::NachDemProtokoll},
          {1, true, Abbruch::Keiner}, {0, true, Abbruch::Keiner}}},
    };
    int nummer = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const QString fall = u.tmp.filePath(QStringLiteral("fall%1").arg(++nummer));
        const QString mdb = fall + QStringLiteral("/gemeinsam/tvdaten.mdb");
        ASSERT_TRUE(QDir().mkpath(fall + QStringLiteral("/gemeinsam")));
        ASSERT_TRUE(QFile::copy(u.mdb, mdb));
        QStringList ordner;
        for (int i = 0; i < f.ordner; ++i) {
            ordner << fall + QStringLiteral("/ordner%1").arg(i);
            ASSERT_TRUE(OrdnerKopieren(u.programmordner, ordner.last()));
            ASSERT_TRUE(QFile::remove(ordner.last() + QStringLiteral("/tvdaten.mdb")));
            Plattform::ProgrammordnerSetzen(ordner.last());
            ModulEinstellungsarray::SetEinstellung(1, Variant(mdb));
        }
        Plattform::ProgrammordnerSetzen({});
        Datei db(mdb);
        ASSERT_TRUE(db.Offen());
        const auto zeilen = [&] { return db.Wert("Select count(*) From Keywords Where Keyword='gemeinsam'").toInt(); };
        // Each folder's run adds its row once; the count after each step is known in advance.
        QSet<int> durch;
        for (const Schritt& s : f.schritte) {
            SCOPED_TRACE(QStringLiteral("folder %1, %2 file").arg(s.ordner).arg(s.korrigiert ? "corrected" : "failed").toStdString());
            ASSERT_TRUE(anbieten(s.korrigiert ? korrigiert : gescheitert));
            const QString erledigt = ordner[s.ordner] + QStringLiteral("/update.inf.erledigt");
            const int vorher = zeilen();
            const bool neu = !durch.contains(s.ordner);
            durch.insert(s.ordner);
            QProcessEnvironment env = Umgebung(ordner[s.ordner]);
            env.insert(QStringLiteral("QUINTARO_UPDATESCHLUESSEL"), vertraut);
            QProcess lauf;
            lauf.setProcessEnvironment(env);
            lauf.setProcessChannelMode(QProcess::MergedChannels);
            lauf.start(Bin + QStringLiteral("/listfetch"), {QStringLiteral("/hidden"), QStringLiteral("/service")});
            ASSERT_TRUE(lauf.waitForStarted());
            if (s.abbruch != Abbruch::Keiner) {
                // The moment is told by what the run leaves behind; a run that ends first is no failure.
                const auto erreicht = [&] {
                    return s.abbruch == Abbruch::NachDerAnweisung ? zeilen() > vorher : !QFile::exists(erledigt);
                };
                QDeadlineTimer frist(120000);
                while (!erreicht() && !lauf.waitForFinished(2))
                    ASSERT_FALSE(frist.hasExpired()) << "the run never got there";
                const bool laeuft = lauf.state() != QProcess::NotRunning;
                if (laeuft)
                    lauf.kill();
                std::cout << f.name << ": " << (laeuft ? "abgebrochen" : "schon beendet") << std::endl;
                ASSERT_TRUE(lauf.waitForFinished(120000));
            } else {
                ASSERT_TRUE(lauf.waitForFinished(120000));
                EXPECT_EQ(lauf.exitStatus(), QProcess::NormalExit);
                EXPECT_EQ(lauf.exitCode(), s.korrigiert ? 0 : 1) << lauf.readAll().toStdString();
            }
            EXPECT_EQ(zeilen(), vorher + (neu ? 1 : 0)) << "the folder's row came once";
        }
        EXPECT_EQ(zeilen(), f.ordner);
        EXPECT_EQ(db.Wert("Select count(*) From EinstellungsupdateErledigt"), QStringLiteral("0"))
            << "each folder took its record's rows away";
        EXPECT_EQ(db.Wert("PRAGMA integrity_check"), QStringLiteral("ok"));
        for (const QString& o : ordner)
            EXPECT_FALSE(QFile::exists(o + QStringLiteral("/update.inf.erledigt"))) << o.toStdString();
    }
}

}
