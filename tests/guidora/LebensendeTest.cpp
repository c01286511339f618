// However the guide ends (its menu, its window's close box, its X server going, the desktop
// session manager ending the session, a signal; the last three also while a box waits for
// an answer), it ends as its menu's exit does: with an exit code, not by a signal, with what
// the session changed in its settings file, and nothing of it stays running: no process of
// its session, its web engine's helpers above all and the xdg-open of its help page, also
// when a program it started, the reminder program, goes on.
#include "EigeneAnzeige.h"
#include "X11Schliessfeld.h"
#include "fixtures/Fernsehdaten.h"
#include "shared/Einstellungsslots.h"
#include "shared/ModulEinstellungsarray.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <csignal>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <unistd.h>

namespace {

enum class Weg { Menue, Schliessfeld, XServerEndet, Sitzungsmanager, Signal };

struct Ende {
    const char* name;
    Weg weg;
    int signal;
    bool box = false;  // the help page is missing: F1 leaves its error box open, waiting
    int zweites = 0;   // a second signal straight after the first, as a log-out sends them
};

// The processes of a session, each as "pid command line".
QStringList Sitzung(qint64 sid)
{
    QStringList gefunden;
    for (const QString& eintrag : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool zahl = false;
        const qint64 pid = eintrag.toLongLong(&zahl);
        if (!zahl)
            continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray zeile = stat.readAll();
        // After the name in brackets: state, parent, group, session.
        const QList<QByteArray> felder = zeile.mid(zeile.lastIndexOf(')') + 2).split(' ');
        if (felder.size() < 4 || felder[3].toLongLong() != sid || felder[0] == "Z")
            continue;
        QFile befehl(QStringLiteral("/proc/%1/cmdline").arg(pid));
        const QByteArray text = befehl.open(QIODevice::ReadOnly) ? befehl.readAll().replace('\0', ' ') : QByteArray();
        gefunden << QStringLiteral("%1 %2").arg(pid).arg(QString::fromLocal8Bit(text).trimmed());
    }
    return gefunden;
}

QString Ausgabe(const QStringList& programm, const QByteArray& anzeige, QString* fehler = nullptr)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(anzeige));
    p.setProcessEnvironment(env);
    p.start(programm.first(), programm.mid(1));
    p.waitForFinished(30000);
    if (fehler)
        *fehler = QString::fromUtf8(p.readAllStandardError());
    return QString::fromUtf8(p.readAllStandardOutput());
}

// xdotool's search gives up with an X error when a window goes while it looks at it (a
// closing menu, a helper's window); it is asked again then, not read as no window.
QStringList SichtbareFenster(const QByteArray& anzeige, const QString& name = {})
{
    const QStringList programm{QStringLiteral("xdotool"), QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                               QStringLiteral("--name"), name.isEmpty() ? QStringLiteral(".*") : name};
    QString fehler;
    for (QDeadlineTimer frist(30000);;) {
        const QString ausgabe = Ausgabe(programm, anzeige, &fehler);
        if (!fehler.contains(QStringLiteral("X Error")) || frist.hasExpired())
            return ausgabe.split(u'\n', Qt::SkipEmptyParts);
    }
}

void PrintTo(const Ende& ende, std::ostream* os)
{
    *os << ende.name;
}

class Lebensende : public ::testing::TestWithParam<Ende> {
protected:
    void TearDown() override
    {
        if (m_guide.state() != QProcess::NotRunning) {
            m_guide.kill();
            m_guide.waitForFinished(30000);
        }
        // The stand-in for the reminder program goes on alone; the test ends it (and a
        // stand-in xdg-open left by a failed run).
        for (const char* name : {"/glocke.pid", "/hilfe.pid"}) {
            QFile pid(m_daten.Ordner() + QLatin1String(name));
            if (pid.open(QIODevice::ReadOnly))
                ::kill(pid_t(pid.readAll().trimmed().toLongLong()), SIGKILL);
        }
        // The session manager ends with its input, its sockets with it.
        if (m_leiter.state() != QProcess::NotRunning) {
            m_leiter.closeWriteChannel();
            if (!m_leiter.waitForFinished(30000))
                m_leiter.kill();
        }
        m_xvfb.Beenden();
    }

    Testdaten::Fernsehdaten m_daten;
    EigeneAnzeige m_xvfb;
    QProcess m_leiter;
    QProcess m_guide;
};

TEST_P(Lebensende, NichtsVomGuideBleibtLaufen)
{
    const Ende& ende = GetParam();
    if (!EigeneAnzeige::Moeglich())
        GTEST_SKIP() << "Xvfb oder xdotool fehlt";

    const QByteArray anzeige = m_xvfb.Starten().toLatin1();
    ASSERT_FALSE(anzeige.isEmpty()) << "Xvfb meldet keine Anzeige";

    // A folder started for the first time, before any listings came: the guide starts the
    // reminder program from it, here a stand-in that stays.
    m_daten.SenderAnlegen(QStringLiteral("ZDF"), true, 1);
    QFile cfg(m_daten.Ordner() + QStringLiteral("/velmora.cfg"));
    ASSERT_TRUE(cfg.open(QIODevice::WriteOnly));
    cfg.write("appname=Velmora Quintaro\r\n");
    cfg.close();
    QDir().mkpath(m_daten.Ordner() + QStringLiteral("/Hyperlinks"));
    // Stand-ins that stay until they are ended, and tell they are there.
    const auto bleibend = [](const QString& programm, const QString& pidDatei) {
        QDir().mkpath(QFileInfo(programm).absolutePath());
        QFile f(programm);
        if (!f.open(QIODevice::WriteOnly))
            return false;
        f.write("#!/bin/sh\necho $$ > \"" + QFile::encodeName(pidDatei) + "\"\nexec /bin/sleep 600\n");
        f.close();
        return f.setPermissions(f.permissions() | QFile::ExeOwner);
    };
    const QString glocke = m_daten.Ordner() + QStringLiteral("/glocke.pid");
    ASSERT_TRUE(bleibend(m_daten.Ordner() + QStringLiteral("/nudgebell"), glocke));
    const QString hilfe = m_daten.Ordner() + QStringLiteral("/hilfe.pid");
    ASSERT_TRUE(bleibend(m_daten.Ordner() + QStringLiteral("/bin/xdg-open"), hilfe));
    if (!ende.box) {
        QFile seite(m_daten.Ordner() + QStringLiteral("/guidorahelp.html"));
        ASSERT_TRUE(seite.open(QIODevice::WriteOnly));
        seite.close();
    }

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(anzeige));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("QUINTARO_PROGRAMMORDNER"), m_daten.Ordner());
    env.insert(QStringLiteral("QUINTARO_STARTMARKE"), QStringLiteral("1"));
    env.insert(QStringLiteral("PATH"), m_daten.Ordner() + QStringLiteral("/bin:") + env.value(QStringLiteral("PATH")));
    env.remove(QStringLiteral("SESSION_MANAGER"));
    if (ende.weg == Weg::Sitzungsmanager) {
        // A session manager of the desktop's: it says its address once it listens.
        m_leiter.start(QStringLiteral(QUINTARO_SITZUNGSLEITER), {});
        QByteArray zeile;
        while (!zeile.contains('\n') && m_leiter.waitForReadyRead(30000))
            zeile += m_leiter.readAllStandardOutput();
        ASSERT_TRUE(zeile.startsWith("SESSION_MANAGER=")) << zeile.toStdString();
        env.insert(QStringLiteral("SESSION_MANAGER"), QString::fromLatin1(zeile.mid(16).trimmed()));
        env.insert(QStringLiteral("ICEAUTHORITY"), m_daten.Ordner() + QStringLiteral("/.ICEauthority"));
    }
    m_guide.setProcessEnvironment(env);
    // A session of its own: whatever of it runs carries its id.
    m_guide.setChildProcessModifier([] { ::setsid(); });
    m_guide.start(QStringLiteral(GUIDORA_PROGRAMM), {QStringLiteral("/noinitwindow")});
    ASSERT_TRUE(m_guide.waitForStarted(10000));
    const qint64 sid = m_guide.processId();

    // Its sign of life: the start page is on the screen.
    QByteArray fehlerausgabe;
    for (QDeadlineTimer frist(120000); !fehlerausgabe.contains("startmarke ") && m_guide.state() == QProcess::Running &&
                                       !frist.hasExpired();) {
        m_guide.waitForReadyRead(1000);
        fehlerausgabe += m_guide.readAllStandardError();
    }
    ASSERT_TRUE(fehlerausgabe.contains("startmarke ")) << fehlerausgabe.toStdString();
    for (QDeadlineTimer frist(60000); !QFile::exists(glocke) && !frist.hasExpired();)
        QThread::msleep(50);
    ASSERT_TRUE(QFile::exists(glocke)) << "the reminder program was not started";
    ASSERT_TRUE(Sitzung(sid).join(u'\n').contains(QStringLiteral("QtWebEngineProcess"))) << Sitzung(sid).join(u'\n').toStdString();
    const QStringList fenster = SichtbareFenster(anzeige, QStringLiteral("^Velmora Quintaro$"));
    ASSERT_FALSE(fenster.isEmpty());
    const auto tasten = [&](const QString& taste) {
        Ausgabe({QStringLiteral("xdotool"), QStringLiteral("windowfocus"), QStringLiteral("--sync"), fenster.first()}, anzeige);
        Ausgabe({QStringLiteral("xdotool"), QStringLiteral("key"), taste}, anzeige);
    };
    // On a failure below: whether the guide still ran, and what it said.
    const auto zustand = [&] {
        fehlerausgabe += m_guide.readAllStandardError();
        return (m_guide.state() == QProcess::Running ? std::string("; the guide runs; ")
                                                     : "; the guide ended with " + std::to_string(m_guide.exitCode()) + "; ") +
               fehlerausgabe.toStdString();
    };
    // A setting changed in the session: Strg+F4 hides the navigation bar. The menu that
    // opens after it on the same display shows the key has been handled.
    const QString einstellungen = m_daten.Ordner() + QStringLiteral("/guidora.cfg");
    if (QFile::exists(einstellungen)) {
        ASSERT_TRUE(ModulEinstellungsarray::EinstellungsarrayLesen(einstellungen)(Slot::NavigationsleisteAnzeigen).ToBool());
    }
    tasten(QStringLiteral("ctrl+F4"));
    {
        const qsizetype vorher = SichtbareFenster(anzeige).size();
        tasten(QStringLiteral("alt+d"));
        for (QDeadlineTimer frist(30000); SichtbareFenster(anzeige).size() <= vorher && !frist.hasExpired();)
            QThread::msleep(50);
        ASSERT_GT(SichtbareFenster(anzeige).size(), vorher) << "the menu did not open" << zustand();
        Ausgabe({QStringLiteral("xdotool"), QStringLiteral("key"), QStringLiteral("Escape")}, anzeige);
        for (QDeadlineTimer frist(30000); SichtbareFenster(anzeige).size() > vorher && !frist.hasExpired();)
            QThread::msleep(50);
        ASSERT_EQ(SichtbareFenster(anzeige).size(), vorher) << "the menu did not close" << zustand();
    }

    tasten(QStringLiteral("F1"));
    if (ende.box) {
        QStringList box = SichtbareFenster(anzeige, QStringLiteral("^Hilfe$"));
        for (QDeadlineTimer frist(60000); box.isEmpty() && !frist.hasExpired(); box = SichtbareFenster(anzeige, QStringLiteral("^Hilfe$")))
            QThread::msleep(50);
        ASSERT_FALSE(box.isEmpty()) << "the help's error box did not open";
    } else {
        // F1 opens the help page through xdg-open, which stays while its browser is open.
        for (QDeadlineTimer frist(60000); !QFile::exists(hilfe) && !frist.hasExpired();)
            QThread::msleep(50);
        ASSERT_TRUE(QFile::exists(hilfe)) << "the help page was not opened";
    }

    switch (ende.weg) {
    case Weg::Menue: {
        // Alt+D opens "Datei"; "B" there is "Beenden". The open menu is a window more.
        const qsizetype vorher = SichtbareFenster(anzeige).size();
        tasten(QStringLiteral("alt+d"));
        for (QDeadlineTimer frist(30000); SichtbareFenster(anzeige).size() <= vorher && !frist.hasExpired();)
            QThread::msleep(50);
        ASSERT_GT(SichtbareFenster(anzeige).size(), vorher) << "the menu did not open" << zustand();
        Ausgabe({QStringLiteral("xdotool"), QStringLiteral("key"), QStringLiteral("b")}, anzeige);
        break;
    }
    case Weg::Schliessfeld:
        ASSERT_TRUE(X11::SchliessenBitten(anzeige.constData(), fenster.first().toULong()));
        break;
    case Weg::XServerEndet:
        m_xvfb.Beenden();
        break;
    case Weg::Sitzungsmanager: {
        QByteArray zeilen = m_leiter.readAllStandardOutput();
        while (!zeilen.contains("angemeldet") && m_leiter.waitForReadyRead(30000))
            zeilen += m_leiter.readAllStandardOutput();
        ASSERT_TRUE(zeilen.contains("angemeldet")) << "the guide did not register with the session manager";
        m_leiter.write("ende\n");
        m_leiter.waitForBytesWritten(30000);
        break;
    }
    case Weg::Signal:
        ::kill(pid_t(sid), ende.signal);
        if (ende.zweites)
            ::kill(pid_t(sid), ende.zweites);
        break;
    }
    const bool beendet = m_guide.waitForFinished(60000);
    ASSERT_TRUE(beendet) << "the guide still runs; " << m_leiter.readAllStandardOutput().toStdString()
                         << m_guide.readAllStandardError().toStdString();
    // Qt ends a program whose X server went with 1.
    EXPECT_EQ(m_guide.exitStatus(), QProcess::NormalExit) << zustand();
    EXPECT_EQ(m_guide.exitCode(), ende.weg == Weg::XServerEndet ? 1 : 0);
    if (ende.weg == Weg::Sitzungsmanager) {
        m_leiter.waitForFinished(30000);
        EXPECT_TRUE(m_leiter.readAllStandardOutput().contains("gesichert")) << "the guide did not answer the save request";
    }
    ASSERT_TRUE(QFile::exists(einstellungen));
    EXPECT_FALSE(ModulEinstellungsarray::EinstellungsarrayLesen(einstellungen)(Slot::NavigationsleisteAnzeigen).ToBool());

    // Its help page stayed open: xdg-open ending with the guide is no error of the help.
    QFile log(m_daten.Ordner() + QStringLiteral("/guidora.log"));
    if (log.open(QIODevice::ReadOnly)) {
        EXPECT_FALSE(log.readAll().contains("xdg-open")) << "a false error of the help page in guidora.log";
    }

    // Its helpers end once they see it gone; the bound only guards a broken run.
    QStringList uebrig = Sitzung(sid);
    for (QDeadlineTimer frist(30000); !uebrig.isEmpty() && !frist.hasExpired(); uebrig = Sitzung(sid))
        QThread::msleep(100);
    EXPECT_TRUE(uebrig.isEmpty()) << uebrig.join(u'\n').toStdString();

    // The reminder program is a program of its own and goes on.
    QFile pid(glocke);
    ASSERT_TRUE(pid.open(QIODevice::ReadOnly));
    EXPECT_EQ(::kill(pid_t(pid.readAll().trimmed().toLongLong()), 0), 0);
}

INSTANTIATE_TEST_SUITE_P(Wege, Lebensende,
                         ::testing::Values(Ende{"Menue", Weg::Menue, 0}, Ende{"Schliessfeld", Weg::Schliessfeld, 0},
                                           Ende{"XServerEndet", Weg::XServerEndet, 0},
                                           Ende{"Sitzungsmanager", Weg::Sitzungsmanager, 0},
                                           Ende{"SIGTERM", Weg::Signal, SIGTERM}, Ende{"SIGHUP", Weg::Signal, SIGHUP},
                                           Ende{"SIGHUPundSIGTERM", Weg::Signal, SIGHUP, false, SIGTERM},
                                           Ende{"XServerEndetmitFehlerbox", Weg::XServerEndet, 0, true},
                                           Ende{"SIGTERMmitFehlerbox", Weg::Signal, SIGTERM, true},
                                           Ende{"SitzungsmanagermitFehlerbox", Weg::Sitzungsmanager, 0, true}),
                         [](const ::testing::TestParamInfo<Ende>& info) { return std::string(info.param.name); });

}
