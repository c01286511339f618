// The built program starts on a program folder and ends in order, without a display.
#include "fixtures/Fernsehdaten.h"
#include "shared/ModulEinstellungsarray.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

TEST(Programmstart, StartetUndEndetOhneBildschirm)
{
    Testdaten::Fernsehdaten daten;
    daten.SenderAnlegen(QStringLiteral("ZDF"), true, 1);
    daten.SendungAnlegen(QStringLiteral("ZDF"), daten.Um(20, 15), daten.Um(21, 45), QStringLiteral("Krimi"));
    QFile cfg(daten.Ordner() + QStringLiteral("/velmora.cfg"));
    ASSERT_TRUE(cfg.open(QIODevice::WriteOnly));
    cfg.write("appname=Velmora Quintaro\r\n");
    cfg.close();
    QDir().mkpath(daten.Ordner() + QStringLiteral("/Hyperlinks"));

    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QUINTARO_PROGRAMMORDNER"), daten.Ordner());
    env.insert(QStringLiteral("QUINTARO_NACH_START_BEENDEN"), QStringLiteral("1"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(GUIDORA_PROGRAMM), {QStringLiteral("/noinitwindow")});
    ASSERT_TRUE(p.waitForStarted(10000));
    const bool beendet = p.waitForFinished(90000);
    if (!beendet)
        p.kill();
    ASSERT_TRUE(beendet) << p.readAllStandardError().toStdString();
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0);
    // The orderly exit saved the configuration.
    const Variant feld = ModulEinstellungsarray::EinstellungsarrayLesen(daten.Ordner() + QStringLiteral("/guidora.cfg"));
    EXPECT_EQ(feld(5).ToString(), QStringLiteral("5.3"));
    EXPECT_EQ(feld(8).ToString(), QStringLiteral("quintaro5"));
}
