// The reminder program's control-line socket goes with it, however it ends with code to run:
// also at its X server's end, after which it leaves at once without its destructors.
#include "EigeneAnzeige.h"
#include "NudgebellHilfen.h"
#include "Socketdateien.h"
#include "Umgebungswert.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>

namespace {

class SocketEnde : public MitWeckora {};

TEST_F(SocketEnde, KeinSocketBleibtNachDemEnde)
{
    if (!EigeneAnzeige::Moeglich())
        GTEST_SKIP() << "Xvfb oder xdotool fehlt";
    DatenUndSeitenordnerEinstellen();
    struct Weg {
        const char* name;
        int signal;  // 0: the X server ends
        int exitCode;
    };
    for (const Weg& w : {Weg{"the X server ends", 0, 1}, Weg{"SIGTERM", SIGTERM, 0}, Weg{"SIGHUP", SIGHUP, 0}}) {
        SCOPED_TRACE(w.name);
        QTemporaryDir laufzeit;
        QFile::setPermissions(laufzeit.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        EigeneAnzeige xvfb;
        const QString anzeige = xvfb.Starten();
        ASSERT_FALSE(anzeige.isEmpty()) << "Xvfb meldet keine Anzeige";
        const Umgebungswert display("DISPLAY", anzeige.toLatin1());
        QProcessEnvironment env = AufDerAnzeige(anzeige);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), laufzeit.path());
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(QUINTARO_NUDGEBELL), {QStringLiteral("/m")});
        ASSERT_TRUE(p.waitForStarted(10000));
        // Its sign of life: the notice that the desktop has no tray, shown from the event loop.
        EXPECT_TRUE(FensterKommt(p, QStringLiteral("^Weckora$"))) << "no notice on the screen";
        EXPECT_FALSE(Sockets(laufzeit.path()).isEmpty()) << "the program serves nothing";
        const bool beendet = EndenDurch(p, xvfb, w.signal);
        ASSERT_TRUE(beendet) << "still running";
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << p.readAllStandardError().toStdString();
        EXPECT_EQ(p.exitCode(), w.exitCode);
        EXPECT_EQ(Sockets(laufzeit.path()).join(u' ').toStdString(), "");
    }
}

}
