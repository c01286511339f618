// The reminder program started on the first start from what the installation brings: the
// product's name from the maker's velmora.cfg in its tray menu at once, the channels and the
// running broadcasts once demoordner and the listings update changed the folder behind its
// back. A tool's change of another folder does not reach it. The bell is nudgebell's own
// program code with a reader of its menu, placed in the folder as "nudgebell".
#include "E2eHilfen.h"
#include "platform/ipc/Open.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDeadlineTimer>
#include <QProcess>
#include <QThread>
#include <algorithm>
#include <functional>
#include <utility>

namespace {

using namespace E2e;

const QString kEintrag = QStringLiteral("befehl\tVelmora Quintaro starten ..");

// What an installation puts into a program folder for its first start: velmora.cfg and the
// empty database. QUINTARO_INSTALLATION names an installed program folder (the package
// test's); else the build's files for an installation.
struct Installation {
    QString konfig, datenbank;
};
Installation DieInstallation()
{
    const QString ordner = qEnvironmentVariable("QUINTARO_INSTALLATION");
    if (!ordner.isEmpty())
        return {ordner + QStringLiteral("/velmora.cfg"), ordner + QStringLiteral("/vorlage/tvdaten.mdb")};
    return {QStringLiteral(QUINTARO_PAKETBAU "/vorlage/velmora.cfg"), QStringLiteral(QUINTARO_PAKETBAU "/leer/tvdaten.mdb")};
}

// A program folder as the first start finds it: the installation's files and folders, the
// settings the set-up program makes. Empty when all is there, else what failed.
QString OrdnerWieInstalliert(const QString& ordner)
{
    const Installation inst = DieInstallation();
    for (const char* unter : {"Hyperlinks", "Temp", "registry"})
        if (!QDir().mkpath(ordner + u'/' + QLatin1String(unter)))
            return QStringLiteral("kein Ordner ") + ordner;
    for (const auto& [von, nach] : {std::pair{inst.konfig, QStringLiteral("velmora.cfg")},
                                    std::pair{inst.datenbank, QStringLiteral("tvdaten.mdb")}})
        if (!QFile::copy(von, ordner + u'/' + nach))
            return QStringLiteral("die Installation bringt keine Datei ") + von;
    const Ergebnis eingerichtet = Starten(QStringLiteral("baseforge"), {}, ordner);
    return eingerichtet.code == 0 ? QString() : eingerichtet.ausgabe;
}

int Sendungszeilen(const QStringList& menue)
{
    return int(std::count_if(menue.begin(), menue.end(), [](const QString& z) { return z.startsWith(QStringLiteral("sendung\t")); }));
}

// A running bell of a program folder, its menu read line by line.
class Glocke {
public:
    ~Glocke()
    {
        if (m_p.state() == QProcess::NotRunning)
            return;
        m_p.closeWriteChannel();
        if (!m_p.waitForFinished(30000)) {
            m_p.kill();
            m_p.waitForFinished(5000);
        }
    }

    // Started from <ordner>/nudgebell; true once it has loaded.
    bool Starten(const QString& ordner)
    {
        const QString programm = ordner + QStringLiteral("/nudgebell");
        if (!QFile::copy(QStringLiteral(NUDGEBELL_LAUF), programm) ||
            !QFile::setPermissions(programm, QFile::permissions(programm) | QFileDevice::ExeOwner))
            return false;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("QUINTARO_PROGRAMMORDNER"));  // its folder is that of its file
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        m_p.setProcessEnvironment(env);
        m_p.start(programm, {QStringLiteral("beobachten"), QStringLiteral("/m")});
        if (m_p.waitForStarted(30000) && Zeile() == QStringLiteral("bereit"))
            return true;
        ADD_FAILURE() << "nudgebell: " << QString::fromUtf8(m_p.readAllStandardError()).toStdString();
        return false;
    }

    QStringList Menue()
    {
        m_p.write("menue\n");
        QStringList zeilen;
        for (QString z = Zeile(); z != QStringLiteral("ende"); z = Zeile()) {
            if (z.isNull())
                return zeilen << QStringLiteral("(keine Antwort; Fehlerausgabe: %1)").arg(QString::fromUtf8(m_p.readAllStandardError()));
            zeilen << z;
        }
        return zeilen;
    }

    // The menu once it shows what the condition wants, or its last state after a minute.
    QStringList MenueBis(const std::function<bool(const QStringList&)>& bedingung)
    {
        QDeadlineTimer frist(60000);
        QStringList menue = Menue();
        while (!bedingung(menue) && !frist.hasExpired()) {
            QThread::msleep(50);
            menue = Menue();
        }
        return menue;
    }

private:
    // The next line of its output; null when none came within a minute or it ended.
    QString Zeile()
    {
        QDeadlineTimer frist(60000);
        // The wait is false once it has ended or the minute is over.
        while (!m_p.canReadLine() && !frist.hasExpired() &&
               m_p.waitForReadyRead(int(std::max<qint64>(frist.remainingTime(), 1)))) {
        }
        return m_p.canReadLine() ? QString::fromUtf8(m_p.readLine()).chopped(1) : QString();
    }

    QProcess m_p;
};

class ErsterStart : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        // Listings from yesterday on, so that something runs now on every channel.
        const Ergebnis erzeugt = Starten(QStringLiteral("demogen"),
                                         {QStringLiteral("-o"), demo, QStringLiteral("--sender"), QStringLiteral("4"),
                                          QStringLiteral("--tage"), QStringLiteral("3"), QStringLiteral("--start"),
                                          QDate::currentDate().addDays(-1).toString(Qt::ISODate)});
        ASSERT_EQ(erzeugt.code, 0) << erzeugt.ausgabe.toStdString();
        server = std::make_unique<Listingsserver>(demo);
        ASSERT_FALSE(server->Adresse().isEmpty()) << "the server did not start";
    }
    Ergebnis Demoordner(const QString& ordner)
    {
        return Starten(QStringLiteral("demoordner"), {QStringLiteral("--programmordner"), ordner, QStringLiteral("--demo"), demo,
                                                      QStringLiteral("--url"), server->Adresse()});
    }

    QTemporaryDir tmp;
    QString demo = tmp.filePath(QStringLiteral("demo"));
    // With a blank, as the per-user copy's folder.
    QString ordner = tmp.filePath(QStringLiteral("Velmora Quintaro"));
    std::unique_ptr<Listingsserver> server;
};

TEST_F(ErsterStart, TheBellShowsTheNameAtOnceAndTheChannelsAndBroadcastsTheFolderGetsLater)
{
    ASSERT_EQ(OrdnerWieInstalliert(ordner), QString());
    Glocke glocke;
    ASSERT_TRUE(glocke.Starten(ordner));
    QStringList menue = glocke.Menue();
    EXPECT_TRUE(menue.contains(kEintrag)) << menue.join(u'\n').toStdString();
    EXPECT_EQ(Sendungszeilen(menue), 0) << "no channels yet";

    // The maker's file names no server: the update says so, as it does without the file.
    const Ergebnis ohneServer = Starten(QStringLiteral("listfetch"), {QStringLiteral("/hidden")}, ordner);
    EXPECT_EQ(ohneServer.code, 1);
    EXPECT_TRUE(ohneServer.ausgabe.contains(QStringLiteral("Es ist kein TV-Server eingestellt (tvdatenseiteqrtv in ") + ordner +
                                            QStringLiteral("/velmora.cfg).")))
        << ohneServer.ausgabe.toStdString();

    // The README's lines for the demo listings, with the bell running.
    const Ergebnis vorbereitet = Demoordner(ordner);
    ASSERT_EQ(vorbereitet.code, 0) << vorbereitet.ausgabe.toStdString();
    menue = glocke.MenueBis([](const QStringList& m) { return Sendungszeilen(m) == 4; });
    ASSERT_EQ(Sendungszeilen(menue), 4) << menue.join(u'\n').toStdString();
    EXPECT_TRUE(menue.contains(kEintrag)) << menue.join(u'\n').toStdString();

    // The update's end tells the bell, which then shows the listings on those rows: what runs
    // now on each channel, though it was read without listings a moment ago, and what begins
    // next.
    const Ergebnis aktualisiert = Starten(QStringLiteral("listfetch"), {QStringLiteral("/hidden")}, ordner, 120000);
    ASSERT_EQ(aktualisiert.code, 0) << aktualisiert.ausgabe.toStdString();
    const QString naechste = QStringLiteral("unter\tals nächstes beginnend..\t");
    const auto gefuellt = [&](const QStringList& m) {
        const auto zeilen = std::count_if(m.begin(), m.end(), [&](const QString& z) { return z.startsWith(naechste); });
        return zeilen == 4 && Sendungszeilen(m) == 4 && std::none_of(m.begin(), m.end(), [&](const QString& z) {
                   return (z.startsWith(naechste) || z.startsWith(QStringLiteral("sendung\t"))) &&
                          z.endsWith(QStringLiteral("\t<keine Daten>"));
               });
    };
    menue = glocke.MenueBis(gefuellt);
    EXPECT_TRUE(gefuellt(menue)) << "what runs now and begins next on each channel\n" << menue.join(u'\n').toStdString();
}

// The user's one "Nudgebell.Open" belongs to whichever folder its bell runs from.
TEST_F(ErsterStart, ATooledChangeOfAnotherFolderDoesNotReachTheBell)
{
    // No bell at all: demoordner says what it always says, and nothing else.
    const QString anderer = tmp.filePath(QStringLiteral("anderer"));
    Ergebnis lauf = Demoordner(anderer);
    ASSERT_EQ(lauf.code, 0) << lauf.ausgabe.toStdString();
    EXPECT_EQ(lauf.ausgabe, QStringLiteral("Programmordner %1: 4 Sender ergänzt\n").arg(anderer));

    ASSERT_EQ(OrdnerWieInstalliert(ordner), QString());
    Glocke glocke;
    ASSERT_TRUE(glocke.Starten(ordner));
    ASSERT_TRUE(glocke.Menue().contains(kEintrag));
    // A new name behind the bell's back shows which folder it read again.
    {
        QFile konfig(ordner + QStringLiteral("/velmora.cfg"));
        ASSERT_TRUE(konfig.open(QIODevice::WriteOnly | QIODevice::Truncate));
        konfig.write("appname=Andere Glocke\r\n");
    }

    for (const char* ziel : {"anderer", "dritter"}) {
        SCOPED_TRACE(ziel);
        lauf = Demoordner(tmp.filePath(QString::fromLatin1(ziel)));
        ASSERT_EQ(lauf.code, 0) << lauf.ausgabe.toStdString();
        EXPECT_TRUE(lauf.ausgabe.endsWith(QStringLiteral(" Sender ergänzt\n")) ||
                    lauf.ausgabe.endsWith(QStringLiteral(" Sender der Demo sind schon eingetragen\n")))
            << lauf.ausgabe.toStdString();
        // A line of this test's own comes after any line of the tool's.
        EXPECT_NE(Ipc::DoThisZustellen(QStringLiteral("Nudgebell.Open"), QStringLiteral("RefreshTVDaten")),
                  Ipc::Zustellung::NichtZugestellt);
        const QStringList menue = glocke.Menue();
        EXPECT_TRUE(menue.contains(kEintrag)) << menue.join(u'\n').toStdString();
        EXPECT_EQ(Sendungszeilen(menue), 0);
    }

    // Told, it reads its own folder's name again.
    EXPECT_NE(Ipc::DoThisZustellen(QStringLiteral("Nudgebell.Open"), QStringLiteral("refreshkonfig")),
              Ipc::Zustellung::NichtZugestellt);
    const QStringList menue = glocke.MenueBis(
        [](const QStringList& m) { return m.contains(QStringLiteral("befehl\tAndere Glocke starten ..")); });
    EXPECT_TRUE(menue.contains(QStringLiteral("befehl\tAndere Glocke starten .."))) << menue.join(u'\n').toStdString();
}

}
