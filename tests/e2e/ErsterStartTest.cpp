// The reminder program started on the first start from what the installation brings: the
// product's name from the maker's velmora.cfg in its tray menu at once, the channels and the
// running broadcasts once demoordner and the listings update changed the folder behind its
// back. A tool's change of another folder does not reach it. The bell is nudgebell's own
// program code with a reader of its menu, placed in the folder as "nudgebell".
#include "E2eHilfen.h"
#include "EigeneAnzeige.h"
#include "Prozessende.h"
#include "platform/core/DeutschesFormat.h"
#include "shared/GemeinsamesModulMarkierungen.h"
#include "shared/ModulGrundbefehle.h"
#include "platform/core/Datum.h"
#include "platform/core/Programmordner.h"
#include "platform/ipc/Open.h"
#include "shared/ModulSteuertext.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDeadlineTimer>
#include <QProcess>
#include <QThread>
#include <algorithm>
#include <csignal>
#include <cstdio>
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

    // Started from <ordner>/nudgebell, offscreen or on the X display given; true once it has loaded.
    bool Starten(const QString& ordner, const QString& anzeige = {})
    {
        const QString programm = ordner + QStringLiteral("/nudgebell");
        if (!QFile::copy(QStringLiteral(NUDGEBELL_LAUF), programm) ||
            !QFile::setPermissions(programm, QFile::permissions(programm) | QFileDevice::ExeOwner))
            return false;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("QUINTARO_PROGRAMMORDNER"));  // its folder is that of its file
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), anzeige.isEmpty() ? QStringLiteral("offscreen") : QStringLiteral("xcb"));
        if (!anzeige.isEmpty())
            env.insert(QStringLiteral("DISPLAY"), anzeige);
        m_p.setProcessEnvironment(env);
        m_p.start(programm, {QStringLiteral("beobachten"), QStringLiteral("/m")});
        if (m_p.waitForStarted(30000) && Zeile() == QStringLiteral("bereit"))
            return true;
        ADD_FAILURE() << "nudgebell: " << QString::fromUtf8(m_p.readAllStandardError()).toStdString();
        return false;
    }

    QStringList Menue() { return Frage("menue"); }
    // The titles of its shown windows ("fenster<TAB>title[<TAB>popup text]").
    QStringList Fenster() { return Frage("fenster"); }
    // Hands a line to the main program as the bell's menu does.
    QStringList AnGuidora(const QString& zeile) { return Frage("guidora " + zeile.toUtf8()); }

    QString Fehlerausgabe() { return QString::fromUtf8(m_p.readAllStandardError()); }

    // The rows of its answer to one line of its input, up to "ende".
    QStringList Frage(const QByteArray& zeile)
    {
        m_p.write(zeile + '\n');
        QStringList zeilen;
        for (QString z = Zeile(); z != QStringLiteral("ende"); z = Zeile()) {
            if (z.isNull())
                return zeilen << QStringLiteral("(keine Antwort; Fehlerausgabe: %1)").arg(QString::fromUtf8(m_p.readAllStandardError()));
            zeilen << z;
        }
        return zeilen;
    }

    // The menu once it shows what the condition wants, or its last state after a minute.
    QStringList MenueBis(const std::function<bool(const QStringList&)>& bedingung) { return FrageBis("menue", bedingung); }
    QStringList FrageBis(const QByteArray& zeile, const std::function<bool(const QStringList&)>& bedingung, int fristMs = 60000)
    {
        QDeadlineTimer frist(fristMs);
        QStringList antwort = Frage(zeile);
        while (!bedingung(antwort) && !frist.hasExpired()) {
            QThread::msleep(50);
            antwort = Frage(zeile);
        }
        return antwort;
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


// What the copy's refresh does to a program file that changed: the new file is written beside
// it and renamed over it, while the program may still run from the old one.
bool WieBeimAbgleichErsetzen(const QString& datei)
{
    const QString neu = datei + QStringLiteral(".neu");
    return QFile::copy(datei, neu) && std::rename(QFile::encodeName(neu).constData(), QFile::encodeName(datei).constData()) == 0;
}

// The processes whose program file is (or was, before it was replaced) `datei`.
int LaufendeVon(const QString& datei)
{
    int n = 0;
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        const QString exe = QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid));
        n += exe == datei || exe == datei + QStringLiteral(" (deleted)");
    }
    return n;
}

// The broadcast's page, once the guide has written it for that number (its head names it).
bool SendungsseiteFuer(const QString& ordner, const QString& pos)
{
    QDeadlineTimer frist(60000);
    while (!frist.hasExpired()) {
        QFile f(ordner + QStringLiteral("/sendung.html"));
        if (f.open(QIODevice::ReadOnly) && QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n")).value(3) ==
                                               QStringLiteral(" %1 ").arg(pos))
            return true;
        QThread::msleep(50);
    }
    return false;
}

// An update of the installation brings the per-user copy up to date at the next start,
// while the bell and the guide of the copy still run: they go on from their folder with their
// old version, the bell's line reaches the guide that runs, a second start of the guide ends
// at once, and a reminder due after the refresh comes.
TEST_F(ErsterStart, TheBellAndTheGuideGoOnFromTheirFolderWhenTheCopyReplacesTheirFiles)
{
    if (!EigeneAnzeige::Moeglich())
        GTEST_SKIP() << "Xvfb oder xdotool fehlt";
    ASSERT_EQ(OrdnerWieInstalliert(ordner), QString());
    const Ergebnis vorbereitet = Demoordner(ordner);
    ASSERT_EQ(vorbereitet.code, 0) << vorbereitet.ausgabe.toStdString();
    const Ergebnis aktualisiert = Starten(QStringLiteral("listfetch"), {QStringLiteral("/hidden")}, ordner, 120000);
    ASSERT_EQ(aktualisiert.code, 0) << aktualisiert.ausgabe.toStdString();
    const Datei db(ordner + QStringLiteral("/tvdaten.mdb"));
    const QStringList positionen = db.Zeilen("Select Pos From Sendungen Order by Pos Limit 2");
    ASSERT_EQ(positionen.size(), 2) << positionen.join(u' ').toStdString();

    // The guide from its own file in the copy, as the menu entry's launcher starts it; its
    // window is how the bell finds it.
    EigeneAnzeige x;
    const QString anzeige = x.Starten();
    ASSERT_FALSE(anzeige.isEmpty()) << "Xvfb meldet keine Anzeige";
    ASSERT_TRUE(x.AktivierungAnsagen());
    const QString guidora = ordner + QStringLiteral("/guidora");
    ASSERT_TRUE(QFile::copy(Bin + QStringLiteral("/guidora"), guidora));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QUINTARO_PROGRAMMORDNER"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("DISPLAY"), anzeige);
    env.insert(QStringLiteral("QUINTARO_STARTMARKE"), QStringLiteral("1"));
    QProcess guide;
    guide.setProcessEnvironment(env);
    guide.start(guidora, {QStringLiteral("/noinitwindow")});
    const Prozessende ende{guide};
    QByteArray fehlerausgabe;
    const QDeadlineTimer start(90000);
    while (!fehlerausgabe.contains("startmarke ") && guide.state() != QProcess::NotRunning && !start.hasExpired()) {
        guide.waitForReadyRead(1000);
        fehlerausgabe += guide.readAllStandardError();
    }
    ASSERT_TRUE(fehlerausgabe.contains("startmarke ")) << fehlerausgabe.toStdString();
    Glocke glocke;
    ASSERT_TRUE(glocke.Starten(ordner, anzeige));

    ASSERT_TRUE(WieBeimAbgleichErsetzen(ordner + QStringLiteral("/nudgebell")));
    ASSERT_TRUE(WieBeimAbgleichErsetzen(guidora));

    // The bell's line reaches the guide that runs: no second one is started for it.
    EXPECT_EQ(glocke.AnGuidora(QStringLiteral("OpenSendungDBPos=") + positionen[0]), QStringList());
    EXPECT_TRUE(SendungsseiteFuer(ordner, positionen[0])) << glocke.Fehlerausgabe().toStdString();
    EXPECT_EQ(LaufendeVon(guidora), 1);

    // A second start of the refreshed guide ends at once; the first serves the lines.
    QProcess zweiter;
    zweiter.setProcessEnvironment(env);
    zweiter.start(guidora, {});
    ASSERT_TRUE(zweiter.waitForFinished(60000));
    EXPECT_EQ(zweiter.exitCode(), 0) << zweiter.readAllStandardError().toStdString();
    Plattform::ProgrammordnerSetzen(ordner);
    EXPECT_EQ(Ipc::DoThisZustellen(ModulSteuertext::GuidoraDienst(), QStringLiteral("OpenSendungDBPos=") + positionen[1]),
              Ipc::Zustellung::Ausgefuehrt);
    Plattform::ProgrammordnerSetzen({});
    EXPECT_TRUE(SendungsseiteFuer(ordner, positionen[1]));

    // A reminder marked now, as the guide marks it, due at a coming minute: the bell reads the
    // marks again on the guide's line and raises it.
    const double jetzt = Plattform::AusQDateTime(QDateTime::currentDateTime());
    const QStringList kommend =
        db.Zeilen(QStringLiteral("Select SenderKennung, Titel, Beginn From Sendungen Where Beginn > %1 Order by Beginn Limit 1")
                      .arg(jetzt + 1.0 / 24, 0, 'f', 6)
                      .toUtf8()
                      .constData())
            .value(0)
            .split(u'\t');
    ASSERT_EQ(kommend.size(), 3) << kommend.join(u' ').toStdString();
    const double beginn = kommend[2].toDouble();
    QDateTime wann = QDateTime::currentDateTime().addSecs(75);
    wann.setTime(QTime(wann.time().hour(), wann.time().minute()));
    const Ergebnis markiert = JetAnweisung(
        ordner + QStringLiteral("/tvdaten.mdb"),
        QStringLiteral("Insert into Markierungen (User, Pos, Sendung, SenderKennung, Datum, Uhrzeit, Dauer, Favorit, Erinnerung, "
                       "Optionen, Aufzeichnung, InhaltID, SendungID, Aktualisierung, KzAusblenden) Values (%1, 0, %2, %3, #%4#, "
                       "#%5#, '30', False, True, 'Erinnerungszeit=%6 Wiederkehrend=0', False, '', '', 0, 0)")
            .arg(ModulGrundbefehle::SQLText(GemeinsamesModul::GetBenutzername()), ModulGrundbefehle::SQLText(kommend[1]),
                 ModulGrundbefehle::SQLText(kommend[0]), Plattform::FormatDatum(beginn, QStringLiteral("mm/dd/yyyy")),
                 Plattform::FormatDatum(beginn, QStringLiteral("hh:nn:ss")), wann.toString(QStringLiteral("yyyyMMddhhmm"))));
    ASSERT_EQ(markiert.code, 0) << markiert.ausgabe.toStdString();
    EXPECT_EQ(Ipc::DoThisZustellen(QStringLiteral("Nudgebell.Open"), QStringLiteral("TerminUpdate")), Ipc::Zustellung::Ausgefuehrt);
    const auto termin = [&](const QStringList& f) {
        return std::any_of(f.begin(), f.end(), [&](const QString& z) {
            return z.startsWith(QStringLiteral("fenster\tTermin\t")) && z.contains(kommend[1]);
        });
    };
    const QStringList fenster = glocke.FrageBis("fenster", termin, 150000);
    EXPECT_TRUE(termin(fenster)) << fenster.join(u'\n').toStdString();

    // It reads its own folder's velmora.cfg again, and its listings.
    {
        QFile konfig(ordner + QStringLiteral("/velmora.cfg"));
        ASSERT_TRUE(konfig.open(QIODevice::ReadWrite));
        QByteArray text = konfig.readAll();
        text.replace("appname=Velmora Quintaro", "appname=Nach dem Abgleich");
        ASSERT_TRUE(konfig.resize(0) && konfig.seek(0) && konfig.write(text) == text.size());
    }
    EXPECT_EQ(Ipc::DoThisZustellen(QStringLiteral("Nudgebell.Open"), QStringLiteral("refreshkonfig")), Ipc::Zustellung::Ausgefuehrt);
    const QStringList menue = glocke.MenueBis([](const QStringList& m) {
        return m.contains(QStringLiteral("befehl\tNach dem Abgleich starten ..")) && Sendungszeilen(m) == 4;
    });
    EXPECT_TRUE(menue.contains(QStringLiteral("befehl\tNach dem Abgleich starten ..")) && Sendungszeilen(menue) == 4)
        << menue.join(u'\n').toStdString();

    ::kill(pid_t(guide.processId()), SIGTERM);
    ASSERT_TRUE(guide.waitForFinished(60000));
    EXPECT_EQ(guide.exitCode(), 0) << guide.readAllStandardError().toStdString();
}

}
