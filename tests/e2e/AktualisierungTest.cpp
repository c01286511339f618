// The listings update as a user runs it: demo listings on the local server, a prepared
// program folder, listfetch as its own process, the database checked afterwards.
#include "E2eHilfen.h"

#include <gtest/gtest.h>

#include <QDate>
#include <functional>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>
#include <sys/stat.h>

namespace {

using namespace E2e;

// Lines "SenderKennung<TAB>Beginn<TAB>Titel" of the listings, sorted.
QStringList Sendungen(const QString& mdb, const QString& bedingung = QStringLiteral("1=1"))
{
    const Ergebnis e = Starten(Bin + QStringLiteral("/mdbtool"),
                               {mdb, QStringLiteral("Select SenderKennung, Beginn, Titel, SendungID from Sendungen Where ") +
                                         bedingung + QStringLiteral(" order by SenderKennung, Beginn, SendungID")});
    QStringList zeilen;
    for (const QString& z : e.ausgabe.split(u'\n'))
        if (!z.isEmpty() && !z.startsWith(QStringLiteral("--")) && !z.startsWith(QStringLiteral("SenderKennung\t")) &&
            z.contains(u'\t'))
            zeilen << z;
    return zeilen;
}

class Aktualisierung : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        demo = tmp.filePath(QStringLiteral("demo"));
        programmordner = tmp.filePath(QStringLiteral("programm"));
    }
    Ergebnis Demo(const QStringList& argumente)
    {
        return Starten(Bin + QStringLiteral("/demogen"), QStringList{QStringLiteral("-o"), demo} + argumente);
    }

    QString ServerStarten()
    {
        server = std::make_unique<Listingsserver>(demo);
        return server->Adresse();
    }

    QTemporaryDir tmp;
    QString demo, programmordner;
    std::unique_ptr<Listingsserver> server;
};

TEST_F(Aktualisierung, EveryChannelArrivesAndANewDataRangeReplacesOnlyItsDays)
{
    const QDate start(2026, 3, 10);
    const Ergebnis erzeugt = Demo({QStringLiteral("--sender"), QStringLiteral("8"), QStringLiteral("--tage"), QStringLiteral("3"),
                                   QStringLiteral("--start"), start.toString(Qt::ISODate), QStringLiteral("--seed"),
                                   QStringLiteral("1")});
    ASSERT_EQ(erzeugt.code, 0) << erzeugt.ausgabe.toStdString();
    const QString url = ServerStarten();
    ASSERT_FALSE(url.isEmpty()) << "the server did not start";
    const Ergebnis vorbereitet = Starten(Bin + QStringLiteral("/demoordner"),
                                         {QStringLiteral("--programmordner"), programmordner, QStringLiteral("--demo"), demo,
                                          QStringLiteral("--url"), url});
    ASSERT_EQ(vorbereitet.code, 0) << vorbereitet.ausgabe.toStdString();
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(programmordner + QStringLiteral("/registry/archiv.key")).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u) << "the archive password is for the owner only";

    const Ergebnis lauf1 = Starten(Bin + QStringLiteral("/listfetch"), {QStringLiteral("/hidden")}, programmordner);
    ASSERT_EQ(lauf1.code, 0) << lauf1.ausgabe.toStdString();
    const QString mdb = programmordner + QStringLiteral("/tvdaten.mdb");
    const QStringList vorher = Sendungen(mdb);
    QSet<QString> sender;
    for (const QString& z : vorher)
        sender.insert(z.section(u'\t', 0, 0));
    EXPECT_EQ(sender.size(), 8) << "every demo channel has broadcasts";
    const QRegularExpression zahl(QStringLiteral("(\\d+) Sendungen"));
    EXPECT_EQ(vorher.size(), zahl.match(erzeugt.ausgabe).captured(1).toInt());
    EXPECT_FALSE(QDir(programmordner + QStringLiteral("/Hyperlinks")).isEmpty()) << "the pictures were unpacked";

    const QString tag2 = start.addDays(1).toString(QStringLiteral("MM/dd/yyyy"));
    const QString ab = QStringLiteral("Beginn>=#%1#").arg(tag2), vor = QStringLiteral("Beginn<#%1#").arg(tag2);
    const QStringList ersterTag = Sendungen(mdb, vor), spaeterVorher = Sendungen(mdb, ab);
    ASSERT_FALSE(ersterTag.isEmpty());
    ASSERT_EQ(ersterTag.size() + spaeterVorher.size(), vorher.size());

    // New listings for the last two days, as the server has them after a change.
    const Ergebnis neu = Demo({QStringLiteral("--sender"), QStringLiteral("8"), QStringLiteral("--tage"), QStringLiteral("2"),
                               QStringLiteral("--start"), start.addDays(1).toString(Qt::ISODate), QStringLiteral("--seed"),
                               QStringLiteral("2"), QStringLiteral("--url"), url});
    ASSERT_EQ(neu.code, 0) << neu.ausgabe.toStdString();
    const Ergebnis lauf2 = Starten(Bin + QStringLiteral("/listfetch"), {QStringLiteral("/hidden")}, programmordner);
    ASSERT_EQ(lauf2.code, 0) << lauf2.ausgabe.toStdString();

    EXPECT_EQ(Sendungen(mdb, vor), ersterTag) << "the first day stays as it was";
    const QStringList spaeter = Sendungen(mdb, ab);
    EXPECT_EQ(spaeter.size(), zahl.match(neu.ausgabe).captured(1).toInt()) << "the changed days hold the new listings only";
    EXPECT_NE(spaeter, spaeterVorher) << "the changed days got the new listings";

    // A mark on a broadcast of the replaced days follows it to its new row.
    const auto abfrage = [&](const QString& sql) { return Starten(Bin + QStringLiteral("/mdbtool"), {mdb, sql}); };
    ASSERT_EQ(abfrage(QStringLiteral("Insert Into Markierungen (User, Pos, Sendung, SenderKennung, Datum, Uhrzeit, Dauer, "
                                     "Favorit, Erinnerung, Optionen, Aufzeichnung, InhaltID, SendungID, Aktualisierung) "
                                     "Select Top 1 'TEST', Pos, Titel, SenderKennung, Int(Beginn), Beginn-Int(Beginn), Dauer, "
                                     "True, False, '', False, InhaltID, SendungID, 0 From Sendungen Where ") +
                      ab + QStringLiteral(" Order by Pos"))
                  .code,
              0);
    const auto markierung = [&] {
        const QString aus =
            abfrage(QStringLiteral("Select M.Pos, S.Pos From Markierungen M, Sendungen S "
                                   "Where M.User='TEST' and S.SendungID=M.SendungID"))
                .ausgabe;
        for (const QString& z : aus.split(u'\n'))
            if (!z.isEmpty() && z[0].isDigit())
                return z.split(u'\t');
        return QStringList();
    };
    const QStringList alt = markierung();
    ASSERT_EQ(alt.size(), 2);
    const Ergebnis lauf3 = Starten(Bin + QStringLiteral("/listfetch"), {QStringLiteral("/hidden")}, programmordner);
    ASSERT_EQ(lauf3.code, 0) << lauf3.ausgabe.toStdString();
    const QStringList jetzt = markierung();
    ASSERT_EQ(jetzt.size(), 2);
    EXPECT_NE(jetzt[1], alt[1]) << "the broadcast was imported again under a new number";
    EXPECT_EQ(jetzt[0], jetzt[1]) << "the mark points at the broadcast's new row";
}

// The demo's settings update is signed with the demo key the folder trusts: unsigned or cut
// short, none of it runs and the run fails, while the listings still come; signed, it runs.
TEST(Einstellungsupdate, WithoutAValidSignatureNothingOfItRunsButTheListingsCome)
{
    Demoumgebung u;
    ASSERT_EQ(u.Vorbereiten({QStringLiteral("--sender"), QStringLiteral("2"), QStringLiteral("--tage"), QStringLiteral("1"),
                             QStringLiteral("--ohne-bilder")}),
              QString());
    const QString inf = u.demo + QStringLiteral("/einstellungen/530/update.inf");
    QFile lesen(inf);
    ASSERT_TRUE(lesen.open(QIODevice::ReadOnly));
    const QByteArray ganz = lesen.readAll();
    lesen.close();
    const auto schreiben = [&](const QByteArray& inhalt) {
        QFile f(inf);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(inhalt);
    };
    const QString mitWebseite = QStringLiteral("Select count(*) From Sender Where Webseite Like 'http%'");
    struct Fall {
        const char* name;
        std::function<void()> anbieten;
        bool laeuft;
    } const faelle[] = {
        {"unsigned", [&] { ASSERT_TRUE(QFile::rename(inf + ".sig", inf + ".sig.beiseite")); }, false},
        {"cut short",
         [&] {
             ASSERT_TRUE(QFile::rename(inf + ".sig.beiseite", inf + ".sig"));
             schreiben(ganz.left(ganz.size() / 2));
         },
         false},
        {"signed", [&] { schreiben(ganz); }, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        f.anbieten();
        const Ergebnis e = u.Aktualisieren();
        EXPECT_EQ(e.code, f.laeuft ? 0 : 1) << e.ausgabe.toStdString();
        EXPECT_EQ(e.ausgabe.contains(QStringLiteral("Die Einstellungsdatei des Servers trägt keine gültige Signatur und "
                                                    "wird nicht ausgeführt.")),
                  !f.laeuft)
            << e.ausgabe.toStdString();
        Datei db(u.mdb);
        EXPECT_GT(db.Wert("Select count(*) From Sendungen").toInt(), 0) << "the listings came";
        EXPECT_EQ(db.Wert(mitWebseite.toUtf8().constData()), f.laeuft ? QStringLiteral("1") : QStringLiteral("0"));
        EXPECT_EQ(QFile::exists(u.programmordner + QStringLiteral("/demoupdate.txt")), f.laeuft)
            << "the pinned file it delivers";
        EXPECT_TRUE(QDir(u.programmordner).entryList({QStringLiteral("seite_*.txt")}, QDir::Files).isEmpty())
            << "no download pages outside service mode";
    }
}

}

// demoordner says what it added to the channel table, and says plainly that nothing was
// missing where the folder has every channel of the demo already (a second run, a table
// the set-up program filled).
TEST_F(Aktualisierung, TheDemoFolderSaysWhichChannelsItAdded)
{
    const Ergebnis erzeugt = Demo({QStringLiteral("--sender"), QStringLiteral("3"), QStringLiteral("--tage"), QStringLiteral("1"),
                                   QStringLiteral("--start"), QStringLiteral("2026-03-10"), QStringLiteral("--seed"),
                                   QStringLiteral("1")});
    ASSERT_EQ(erzeugt.code, 0) << erzeugt.ausgabe.toStdString();
    const QString mdb = programmordner + QStringLiteral("/tvdaten.mdb");
    const struct {
        const char* vorher;    // statement on the folder's database before the run
        const char* ausgabe;   // what the run says after the folder's name
    } faelle[] = {
        {nullptr, ": 3 Sender ergänzt"},
        {nullptr, ": alle 3 Sender der Demo sind schon eingetragen"},
        {"Delete from Sender Where SortNr=(Select Max(SortNr) from Sender)", ": 1 Sender ergänzt"},
    };
    for (const auto& fall : faelle) {
        if (fall.vorher) {
            ASSERT_EQ(JetAnweisung(mdb, QString::fromLatin1(fall.vorher)).code, 0) << fall.vorher;
        }
        const Ergebnis lauf = Starten(Bin + QStringLiteral("/demoordner"),
                                      {QStringLiteral("--programmordner"), programmordner, QStringLiteral("--demo"), demo,
                                       QStringLiteral("--url"), QStringLiteral("http://127.0.0.1:9/")});
        ASSERT_EQ(lauf.code, 0) << lauf.ausgabe.toStdString();
        EXPECT_EQ(lauf.ausgabe, QStringLiteral("Programmordner ") + programmordner + QString::fromUtf8(fall.ausgabe) + u'\n')
            << fall.ausgabe;
    }
}
