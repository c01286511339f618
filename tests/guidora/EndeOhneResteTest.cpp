// The guide leaves nothing of its own behind in its folder (the previous files of its pages it
// keeps while it runs) or in the runtime folder (its sockets), however it ends with code to
// run: its window's close box, a signal, its X server going. What a guide killed with -9
// left, its next start removes, and nothing else: a running guide's files and a user's files
// of a similar name stay.
#include "EigeneAnzeige.h"
#include "Socketdateien.h"
#include "X11Schliessfeld.h"
#include "fixtures/Fernsehdaten.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <cstring>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

const char* const kSeiten[] = {"startseite.html", "startseite0.html", "startseite1.html", "vorschau.html"};

// A program folder with a channel and a broadcast, whose pages are there from an earlier run:
// the first write of each already keeps the file it replaces.
void OrdnerAnlegen(Testdaten::Fernsehdaten& daten)
{
    daten.SenderAnlegen(QStringLiteral("ZDF"), true, 1);
    daten.SendungAnlegen(QStringLiteral("ZDF"), daten.Um(20, 15), daten.Um(21, 45), QStringLiteral("Krimi"));
    QFile cfg(daten.Ordner() + QStringLiteral("/velmora.cfg"));
    ASSERT_TRUE(cfg.open(QIODevice::WriteOnly));
    cfg.write("appname=Velmora Quintaro\r\n");
    cfg.close();
    QDir().mkpath(daten.Ordner() + QStringLiteral("/Hyperlinks"));
    for (const char* seite : kSeiten) {
        QFile f(daten.Ordner() + u'/' + QLatin1String(seite));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<html>vom letzten Lauf</html>");
    }
    // The reminder program the first start starts: a stand-in that ends at once.
    QFile glocke(daten.Ordner() + QStringLiteral("/nudgebell"));
    ASSERT_TRUE(glocke.open(QIODevice::WriteOnly));
    glocke.write("#!/bin/sh\nexit 0\n");
    glocke.close();
    ASSERT_TRUE(glocke.setPermissions(glocke.permissions() | QFile::ExeOwner));
}

// The files of the folder that a process with this number made beside its pages.
QStringList Reste(const QString& ordner, qint64 pid)
{
    const QString marke = QStringLiteral(".tmp%1").arg(pid);
    QStringList gefunden;
    for (const QString& name : QDir(ordner).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        if (name.endsWith(marke) || name.contains(marke + u'.'))
            gefunden << name;
    return gefunden;
}

std::string Text(const QStringList& namen)
{
    return namen.join(u' ').toStdString();
}

// Whether a program listens on the socket file.
bool Hoert(const QString& pfad)
{
    const QByteArray datei = QFile::encodeName(pfad);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un a {};
    a.sun_family = AF_UNIX;
    std::memcpy(a.sun_path, datei.constData(), std::min(sizeof a.sun_path - 1, size_t(datei.size())));
    const bool ja = fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    if (fd >= 0)
        ::close(fd);
    return ja;
}

// A runtime folder of the test's own, closed to others as the programs want it.
struct Laufzeitordner {
    QTemporaryDir dir;
    Laufzeitordner() { QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); }
    QString Pfad() const { return dir.path(); }
};

// A guide on the folder, ended by the test if it still runs.
class Guide {
public:
    ~Guide()
    {
        if (p.state() != QProcess::NotRunning) {
            p.kill();
            p.waitForFinished(30000);
        }
    }
    // Started; true once its start page is on the screen (its sign of life).
    bool Starten(const QProcessEnvironment& env, const QStringList& argumente = {QStringLiteral("/noinitwindow")})
    {
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(GUIDORA_PROGRAMM), argumente);
        if (!p.waitForStarted(10000))
            return false;
        for (QDeadlineTimer frist(120000); !ausgabe.contains("startmarke ") && p.state() == QProcess::Running && !frist.hasExpired();) {
            p.waitForReadyRead(1000);
            ausgabe += p.readAllStandardError();
        }
        return ausgabe.contains("startmarke ");
    }
    // Waits for the kept file of the start page, which its start's writes make.
    bool SeiteBehalten(const QString& ordner)
    {
        const QString datei = ordner + QStringLiteral("/.startseite.html.tmp%1").arg(p.processId());
        for (QDeadlineTimer frist(60000); !QFileInfo::exists(datei) && p.state() == QProcess::Running && !frist.hasExpired();)
            QThread::msleep(50);
        return QFileInfo::exists(datei);
    }
    bool Beendet()
    {
        const bool ja = p.waitForFinished(60000);
        ausgabe += p.readAllStandardError();
        return ja;
    }
    QProcess p;
    QByteArray ausgabe;
};

QProcessEnvironment Umgebung(const Testdaten::Fernsehdaten& daten, const Laufzeitordner& laufzeit)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QUINTARO_PROGRAMMORDNER"), daten.Ordner());
    env.insert(QStringLiteral("QUINTARO_STARTMARKE"), QStringLiteral("1"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), laufzeit.Pfad());
    env.insert(QStringLiteral("QUINTARO_KANALRAUM"), QStringLiteral("reste%1").arg(::getpid()));
    env.remove(QStringLiteral("SESSION_MANAGER"));
    return env;
}

enum class Weg { Schliessfeld, XServerEndet, Signal };

struct Ende {
    const char* name;
    Weg weg;
    int signal;
    int code;
};

void PrintTo(const Ende& ende, std::ostream* os)
{
    *os << ende.name;
}

class EndeOhneReste : public ::testing::TestWithParam<Ende> {};

TEST_P(EndeOhneReste, KeineSeitenresteUndKeineSockets)
{
    const Ende& ende = GetParam();
    if (!EigeneAnzeige::Moeglich())
        GTEST_SKIP() << "Xvfb oder xdotool fehlt";
    Testdaten::Fernsehdaten daten;
    OrdnerAnlegen(daten);
    Laufzeitordner laufzeit;

    EigeneAnzeige xvfb;
    const QByteArray anzeige = xvfb.Starten().toLatin1();
    ASSERT_FALSE(anzeige.isEmpty()) << "Xvfb meldet keine Anzeige";

    QProcessEnvironment env = Umgebung(daten, laufzeit);
    env.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(anzeige));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    Guide guide;
    ASSERT_TRUE(guide.Starten(env)) << guide.ausgabe.toStdString();
    const qint64 pid = guide.p.processId();
    ASSERT_TRUE(guide.SeiteBehalten(daten.Ordner())) << Reste(daten.Ordner(), pid).join(u' ').toStdString();
    ASSERT_FALSE(Sockets(laufzeit.Pfad()).isEmpty()) << "the guide serves nothing";

    switch (ende.weg) {
    case Weg::Schliessfeld: {
        QProcess suche;
        QProcessEnvironment x = QProcessEnvironment::systemEnvironment();
        x.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(anzeige));
        suche.setProcessEnvironment(x);
        suche.start(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                                                QStringLiteral("^Velmora Quintaro$")});
        ASSERT_TRUE(suche.waitForFinished(30000));
        const QStringList fenster = QString::fromLatin1(suche.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        ASSERT_FALSE(fenster.isEmpty()) << "no main window";
        ASSERT_TRUE(X11::SchliessenBitten(anzeige.constData(), fenster.first().toULong()));
        break;
    }
    case Weg::XServerEndet:
        xvfb.Beenden();
        break;
    case Weg::Signal:
        ::kill(pid_t(pid), ende.signal);
        break;
    }
    ASSERT_TRUE(guide.Beendet()) << "the guide still runs";
    EXPECT_EQ(guide.p.exitStatus(), QProcess::NormalExit) << guide.ausgabe.toStdString();
    EXPECT_EQ(guide.p.exitCode(), ende.code);
    EXPECT_EQ(Text(Reste(daten.Ordner(), pid)), "");
    EXPECT_EQ(Text(Sockets(laufzeit.Pfad())), "");
    for (const char* seite : kSeiten)
        EXPECT_TRUE(QFileInfo::exists(daten.Ordner() + u'/' + QLatin1String(seite))) << seite;
}

// Qt ends a program whose X server went with 1.
INSTANTIATE_TEST_SUITE_P(Wege, EndeOhneReste,
                         ::testing::Values(Ende{"Schliessfeld", Weg::Schliessfeld, 0, 0},
                                           Ende{"XServerEndet", Weg::XServerEndet, 0, 1},
                                           Ende{"SIGTERM", Weg::Signal, SIGTERM, 0},
                                           Ende{"SIGHUP", Weg::Signal, SIGHUP, 0}),
                         [](const ::testing::TestParamInfo<Ende>& info) { return std::string(info.param.name); });

// A process of another program that runs until the object goes.
struct AndererProzess {
    QProcess p;
    AndererProzess()
    {
        p.start(QStringLiteral("sleep"), {QStringLiteral("600")});
        p.waitForStarted(10000);
    }
    ~AndererProzess()
    {
        p.kill();
        p.waitForFinished(10000);
    }
};

void DateiAnlegen(const QString& pfad)
{
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << pfad.toStdString();
    f.write("des Benutzers");
}

TEST(EndeOhneRestePerKill, DerNaechsteStartRaeumtNurAufWasEinBeendeterGuideLiess)
{
    Testdaten::Fernsehdaten daten;
    OrdnerAnlegen(daten);
    Laufzeitordner laufzeit;
    QProcessEnvironment env = Umgebung(daten, laufzeit);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const QString ordner = daten.Ordner();

    // A guide killed with -9 runs no code at its end: its files and sockets stay.
    qint64 getoetet = 0;
    {
        Guide a;
        ASSERT_TRUE(a.Starten(env)) << a.ausgabe.toStdString();
        getoetet = a.p.processId();
        ASSERT_TRUE(a.SeiteBehalten(ordner));
        a.p.kill();
        ASSERT_TRUE(a.Beendet());
    }
    const QStringList seinerWaren = Reste(ordner, getoetet);
    ASSERT_FALSE(seinerWaren.isEmpty());
    const QStringList alteSockets = Sockets(laufzeit.Pfad());
    ASSERT_FALSE(alteSockets.isEmpty());

    AndererProzess anderer;
    ASSERT_GT(anderer.p.processId(), 0);
    struct Fall {
        const char* fall;
        QString name;
        bool bleibt;
    };
    const QString tot = QString::number(getoetet);
    const std::vector<Fall> faelle{
        {"a page not written at the start, of the killed guide", ".tabelle.html.tmp" + tot, false},
        {"a page's file whose number is now another program's", ".startseite.html.tmp" + QString::number(anderer.p.processId()), false},
        {"a user's file: letters after tmp", ".startseite.html.tmp12ab", true},
        {"a user's file: not hidden", "startseite.html.tmp" + tot, true},
        {"a user's file: beside no page", ".notiz.txt.tmp" + tot, true},
    };
    for (const Fall& f : faelle)
        DateiAnlegen(ordner + u'/' + f.name);

    Guide b;
    ASSERT_TRUE(b.Starten(env)) << b.ausgabe.toStdString();
    ASSERT_TRUE(b.SeiteBehalten(ordner));
    EXPECT_EQ(Text(Reste(ordner, getoetet)), Text(QStringList{".notiz.txt.tmp" + tot, "startseite.html.tmp" + tot}))
        << "only the user's files of that number stay";
    for (const Fall& f : faelle)
        EXPECT_EQ(QFileInfo::exists(ordner + u'/' + f.name), f.bleibt) << f.fall;
    // The stale sockets were taken over: the new guide listens on them.
    const QStringList sockets = Sockets(laufzeit.Pfad());
    EXPECT_EQ(Text(sockets), Text(alteSockets));
    for (const QString& s : sockets)
        EXPECT_TRUE(Hoert(laufzeit.Pfad() + u'/' + s)) << s.toStdString();

    // A second instance on the same folder while the first runs leaves the first one's files
    // alone, also one of a page the first has not written.
    const QStringList laufender = Reste(ordner, b.p.processId());
    const QString ungeschrieben = ".archiv.html.tmp" + QString::number(b.p.processId());
    DateiAnlegen(ordner + u'/' + ungeschrieben);
    Guide c;
    ASSERT_TRUE(c.Starten(env, {QStringLiteral("/noinitwindow"), QStringLiteral("/instanz")})) << c.ausgabe.toStdString();
    for (const QString& name : laufender + QStringList{ungeschrieben})
        EXPECT_TRUE(QFileInfo::exists(ordner + u'/' + name)) << name.toStdString();

    // Each ends by a signal: the second's end leaves the first's sockets, the first's takes its own.
    const qint64 zweiter = c.p.processId();
    ::kill(pid_t(zweiter), SIGTERM);
    ASSERT_TRUE(c.Beendet());
    EXPECT_EQ(c.p.exitCode(), 0) << c.ausgabe.toStdString();
    EXPECT_EQ(Text(Reste(ordner, zweiter)), "");
    EXPECT_EQ(Text(Sockets(laufzeit.Pfad())), Text(sockets));
    for (const QString& s : sockets)
        EXPECT_TRUE(Hoert(laufzeit.Pfad() + u'/' + s)) << s.toStdString();
    const qint64 erster = b.p.processId();
    ::kill(pid_t(erster), SIGTERM);
    ASSERT_TRUE(b.Beendet());
    EXPECT_EQ(b.p.exitCode(), 0) << b.ausgabe.toStdString();
    EXPECT_EQ(Text(Reste(ordner, erster)), Text(QStringList{ungeschrieben})) << "the kept files went, the user's stays";
    EXPECT_EQ(Text(Sockets(laufzeit.Pfad())), "");
    for (const Fall& f : faelle) {
        if (f.bleibt) {
            EXPECT_TRUE(QFileInfo::exists(ordner + u'/' + f.name)) << f.fall;
        }
    }
}

}
