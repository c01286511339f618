// The built program starts on a program folder and ends in order, without a display.
#include "Prozessende.h"
#include "fixtures/Fernsehdaten.h"
#include "shared/ModulEinstellungsarray.h"
#include "shared/ModulSteuertext.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

namespace {
void OrdnerOhneSender(Testdaten::Fernsehdaten& daten)
{
    QFile cfg(daten.Ordner() + QStringLiteral("/velmora.cfg"));
    ASSERT_TRUE(cfg.open(QIODevice::WriteOnly));
    cfg.write("appname=Velmora Quintaro\r\n");
    cfg.close();
    QDir().mkpath(daten.Ordner() + QStringLiteral("/Hyperlinks"));
}

void Programmordner(Testdaten::Fernsehdaten& daten)
{
    daten.SenderAnlegen(QStringLiteral("ZDF"), true, 1);
    daten.SendungAnlegen(QStringLiteral("ZDF"), daten.Um(20, 15), daten.Um(21, 45), QStringLiteral("Krimi"));
    OrdnerOhneSender(daten);
}

// The guide offscreen on the folder, with one more variable of the test's.
QProcessEnvironment OhneBildschirm(const Testdaten::Fernsehdaten& daten, const QString& name = {}, const QString& wert = {})
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QUINTARO_PROGRAMMORDNER"), daten.Ordner());
    if (!name.isEmpty())
        env.insert(name, wert);
    return env;
}

// Starts the built guide on the folder with nobody to answer and waits for its end: the
// start must fail with a non-zero exit code and no window left waiting. The log it wrote.
QString GescheiterterStart(const Testdaten::Fernsehdaten& daten, const QProcessEnvironment& env, const QStringList& argumente,
                           int wartenMs)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(GUIDORA_PROGRAMM), argumente);
    EXPECT_TRUE(p.waitForStarted(10000));
    const bool beendet = p.waitForFinished(wartenMs);
    if (!beendet)
        p.kill();
    EXPECT_TRUE(beendet) << "wartet auf ein Fenster";
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_NE(p.exitCode(), 0);
    QFile log(daten.Ordner() + QStringLiteral("/guidora.log"));
    EXPECT_TRUE(log.open(QIODevice::ReadOnly));
    return QString::fromUtf8(log.readAll());
}
}

TEST(Programmstart, StartetUndEndetOhneBildschirm)
{
    Testdaten::Fernsehdaten daten;
    Programmordner(daten);

    QProcess p;
    p.setProcessEnvironment(OhneBildschirm(daten, QStringLiteral("QUINTARO_NACH_START_BEENDEN"), QStringLiteral("1")));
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

// An ordinary start says nothing of the web engine's set-up; a user who asks for it with
// QT_LOGGING_RULES still gets it.
TEST(Programmstart, AnOrdinaryStartIsQuietUnlessTheUserAsksForTheEnginesAccount)
{
    const struct {
        const char* regeln;  // nullptr: not set
        bool bericht;
    } faelle[] = {{nullptr, false}, {"qt.webenginecontext.info=true", true}, {"qt.webenginecontext=true", true}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.regeln ? fall.regeln : "without QT_LOGGING_RULES");
        Testdaten::Fernsehdaten daten;
        Programmordner(daten);
        QProcessEnvironment env = OhneBildschirm(daten, QStringLiteral("QUINTARO_NACH_START_BEENDEN"), QStringLiteral("1"));
        env.remove(QStringLiteral("QT_LOGGING_RULES"));
        if (fall.regeln)
            env.insert(QStringLiteral("QT_LOGGING_RULES"), QString::fromLatin1(fall.regeln));
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(GUIDORA_PROGRAMM), {QStringLiteral("/noinitwindow")});
        ASSERT_TRUE(p.waitForStarted(10000));
        const bool beendet = p.waitForFinished(90000);
        if (!beendet)
            p.kill();
        const QByteArray fehlerausgabe = p.readAllStandardError();
        ASSERT_TRUE(beendet) << fehlerausgabe.toStdString();
        EXPECT_EQ(p.exitCode(), 0) << fehlerausgabe.toStdString();
        EXPECT_EQ(fehlerausgabe.contains("qt.webenginecontext:"), fall.bericht) << fehlerausgabe.toStdString();
    }
}

// The web engine names a variable for the graphics driver while the start's workers read
// the database and the pictures (libjpeg asks the environment for each picture). A name new
// to the environment then moves its array under their reads, and the guide fell over in
// getenv now and then. Once it has started a thread, the guide adds no variable.
TEST(Programmstart, AddsNoEnvironmentVariableOnceThreadsRun)
{
    Testdaten::Fernsehdaten daten;
    Programmordner(daten);
    const QString protokoll = daten.Ordner() + QStringLiteral("/umgebung.txt");
    QProcessEnvironment env = OhneBildschirm(daten, QStringLiteral("QUINTARO_NACH_START_BEENDEN"), QStringLiteral("1"));
    // A test process that made a web engine of its own has the variable already.
    env.remove(QStringLiteral("force_s3tc_enable"));
    env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(UMGEBUNGSWACHE));
    env.insert(QStringLiteral("UMGEBUNGSWACHE_PROTOKOLL"), protokoll);

    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(GUIDORA_PROGRAMM), {});
    ASSERT_TRUE(p.waitForStarted(10000));
    const bool beendet = p.waitForFinished(90000);
    if (!beendet)
        p.kill();
    ASSERT_TRUE(beendet) << p.readAllStandardError().toStdString();
    EXPECT_EQ(p.exitCode(), 0);
    EXPECT_TRUE(QFile::exists(daten.Ordner() + QStringLiteral("/startseite.html")));
    QFile f(protokoll);
    const QByteArray neu = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    EXPECT_TRUE(neu.isEmpty()) << neu.toStdString();
}

// A start-up error with nobody to answer it: no window waits, the error is in the log and
// the exit code says the start failed. No display at all, not even a chosen platform.
TEST(Programmstart, StartfehlerOhneBildschirmEndetMitFehlercode)
{
    Testdaten::Fernsehdaten daten;
    Programmordner(daten);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("QUINTARO_PROGRAMMORDNER"), daten.Ordner());
    const QString text = GescheiterterStart(
        daten, env, {QStringLiteral("/noinitwindow"), QStringLiteral("/commandtext=\"OpenSendungDBPos=abc\"")}, 30000);
    EXPECT_TRUE(text.contains(QStringLiteral("Fehler: Typen unverträglich"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Fehler beim Programmstart: Wie möchten Sie vorgehen ?"))) << text.toStdString();
    EXPECT_FALSE(QFile::exists(daten.Ordner() + QStringLiteral("/guidora.cfg")));  // nothing reset or saved
}

// A pictures folder that is not there, with nobody to answer the question about it: the
// start ends at the question's "Nein" and says so in its exit code.
TEST(Programmstart, EinFehlenderBilderordnerOhneBildschirmEndetMitFehlercode)
{
    Testdaten::Fernsehdaten daten;
    Programmordner(daten);
    Variant feld = ModulEinstellungsarray::NeuesEinstellungsarray();
    feld(1) = Variant(daten.Pfad());
    feld(6) = Variant(QStringLiteral("/nirgends/Bilder/"));
    ModulEinstellungsarray::EinstellungsarraySchreiben(daten.Ordner() + QStringLiteral("/guidora.cfg"), feld);
    const QString text = GescheiterterStart(daten, OhneBildschirm(daten), {QStringLiteral("/noinitwindow")}, 60000);
    EXPECT_TRUE(text.contains(QStringLiteral("Hyperlinks-Ordner: Der Hyperlinks-Ordner \"/nirgends/Bilder/\""))) << text.toStdString();
}

// The guide runs on a folder without channels; channels and listings arrive, and the update
// ends with its lines: the broadcast the reminder program asks for is shown with its channel.
TEST(Programmstart, NimmtDieSenderEinesUpdatesImLauf)
{
    Testdaten::Fernsehdaten daten;
    OrdnerOhneSender(daten);
    QProcess p;
    p.setProcessEnvironment(OhneBildschirm(daten, QStringLiteral("QUINTARO_STARTMARKE"), QStringLiteral("1")));
    p.start(QStringLiteral(GUIDORA_PROGRAMM), {QStringLiteral("/noinitwindow")});
    ASSERT_TRUE(p.waitForStarted(10000));
    const Prozessende ende{p};
    // Its sign of life: the start page is on the screen.
    QByteArray fehlerausgabe;
    const QDeadlineTimer start(90000);
    while (!fehlerausgabe.contains("startmarke ") && p.state() == QProcess::Running && !start.hasExpired()) {
        p.waitForReadyRead(1000);
        fehlerausgabe += p.readAllStandardError();
    }
    ASSERT_TRUE(fehlerausgabe.contains("startmarke ")) << fehlerausgabe.toStdString();

    Testdaten::Sender zdf;
    zdf.key = QStringLiteral("ZDF");
    zdf.favorit = true;
    zdf.sortNr = 1;
    zdf.bezeichnung = QStringLiteral("ZDF TV");
    daten.SenderAnlegen(zdf);
    const int32_t pos = daten.SendungAnlegen(QStringLiteral("ZDF"), daten.Um(20, 15), daten.Um(21, 45), QStringLiteral("Krimi"));
    for (const char* zeile : {"FreshKickNeueDaten", "FreshKickEnde"})
        ModulSteuertext::SteuertextAnGuidoraSenden(QString::fromLatin1(zeile));
    ModulSteuertext::SteuertextAnGuidoraSenden(QStringLiteral("OpenSendungDBPos=%1").arg(pos));

    // The broadcast's page (its position in its head), once the guide has written it.
    const QString seite = daten.Ordner() + QStringLiteral("/sendung.html");
    QStringList zeilen;
    const QDeadlineTimer gezeigt(60000);
    while (zeilen.value(3) != QStringLiteral(" %1 ").arg(pos) && p.state() == QProcess::Running && !gezeigt.hasExpired()) {
        QThread::msleep(50);
        QFile f(seite);
        zeilen = f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n")) : QStringList();
    }
    ASSERT_EQ(zeilen.value(3).toStdString(), QStringLiteral(" %1 ").arg(pos).toStdString()) << "keine Seite der Sendung";
    EXPECT_EQ(zeilen.value(1).toStdString(), "ZDF TV | Krimi");
    EXPECT_EQ(p.state(), QProcess::Running);
    QFile log(daten.Ordner() + QStringLiteral("/guidora.log"));
    const QString text = log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
    EXPECT_FALSE(text.contains(QStringLiteral("Fehlerort"))) << text.toStdString();
}
