// The built listfetch leaves no socket behind once it has ended: its status link, which the
// status window publishes and never closes, goes with it, also when a crashed run left one
// of that name first.
#include "Socketdateien.h"
#include "shared/ModulEinstellungsarray.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

TEST(ListfetchEnde, LaesstKeinenSocketZurueck)
{
    struct Fall {
        const char* fall;
        QStringList argumente;
        bool einstellungen;   // the guide's settings are there: the run goes on to the download
        bool verlassen;       // the status link's socket of a killed run is there first
        const char* meldung;
    };
    const char* const keinServer = "Es ist kein TV-Server eingestellt";
    const char* const keineEinstellungen = "Keine Einstellungensdaten des Quintaros";
    const Fall faelle[] = {
        {"a run with the status window, against no server", {}, true, false, keinServer},
        {"a hidden run against no server", {QStringLiteral("/hidden")}, true, false, keinServer},
        {"a hidden run that fails at once", {QStringLiteral("/hidden")}, false, false, keineEinstellungen},
        {"a run with the status window after a killed run", {}, true, true, keinServer},
        {"a hidden run after a killed run", {QStringLiteral("/hidden")}, true, true, keinServer},
        {"a hidden run that fails at once after a killed run", {QStringLiteral("/hidden")}, false, true, keineEinstellungen},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.fall);
        QTemporaryDir ordner, laufzeit;
        QFile::setPermissions(laufzeit.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile cfg(ordner.filePath(QStringLiteral("velmora.cfg")));
        ASSERT_TRUE(cfg.open(QIODevice::WriteOnly));
        cfg.write("appname=Velmora Quintaro\r\ntvdatenseiteqrtv=\r\n");
        cfg.close();
        if (f.einstellungen) {
            Variant e = ModulEinstellungsarray::NeuesEinstellungsarray();
            e(1) = Variant(QStringLiteral("tvdaten.mdb"));
            ModulEinstellungsarray::EinstellungsarraySchreiben(ordner.filePath(QStringLiteral("guidora.cfg")), e);
        }
        const QString raum = QStringLiteral("listfetchende%1").arg(::getpid());
        if (f.verlassen) {
            ASSERT_TRUE(VerlassenerSocket(laufzeit.filePath(QStringLiteral("ornavel-%1-%2-dde:listfetch|tvstatus").arg(::geteuid()).arg(raum))));
            ASSERT_EQ(Sockets(laufzeit.path()).size(), 1);
        }
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("QUINTARO_PROGRAMMORDNER"), ordner.path());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), laufzeit.path());
        env.insert(QStringLiteral("QUINTARO_KANALRAUM"), raum);
        p.setProcessEnvironment(env);
        p.setStandardInputFile(QProcess::nullDevice());
        p.start(QStringLiteral(LISTFETCH_PROGRAMM), f.argumente);
        ASSERT_TRUE(p.waitForStarted(10000));
        const bool beendet = p.waitForFinished(120000);
        if (!beendet)
            p.kill();
        ASSERT_TRUE(beendet) << "listfetch still runs";
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_NE(p.exitCode(), 0) << "no server, yet the update succeeded";
        const QByteArray ausgabe = p.readAllStandardError();
        EXPECT_TRUE(ausgabe.contains(f.meldung)) << ausgabe.toStdString();
        EXPECT_EQ(Sockets(laufzeit.path()), QStringList());
    }
}
