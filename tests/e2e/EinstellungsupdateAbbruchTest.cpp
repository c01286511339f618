// listfetch killed with SIGKILL while it applies a long settings update and while it goes on
// with the listings after it: the next run applies what is left, and no line of the file
// takes effect twice.
#include "E2eHilfen.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <iostream>

namespace {

using namespace E2e;

constexpr int Anweisungen = 300;

bool OrdnerKopieren(const QString& von, const QString& nach)
{
    QDirIterator it(von, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString quelle = it.next();
        const QString ziel = nach + u'/' + QDir(von).relativeFilePath(quelle);
        if (!QDir().mkpath(QFileInfo(ziel).path()) || !QFile::copy(quelle, ziel))
            return false;
    }
    return true;
}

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
    const QString privat = u.tmp.filePath(QStringLiteral("update.key")), oeffentlich = u.tmp.filePath(QStringLiteral("update.pub"));
    const Ergebnis schluessel = Starten(QStringLiteral("updatesign"), {QStringLiteral("keygen"), privat, oeffentlich});
    ASSERT_EQ(schluessel.code, 0) << schluessel.ausgabe.toStdString();
    QFile pub(oeffentlich);
    ASSERT_TRUE(pub.open(QIODevice::ReadOnly));
    const QString vertraut = QString::fromLatin1(pub.readAll()).trimmed();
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

}
