// updatesign as a release runs it: keys, then an update.inf signed for one of its uses.
#include "listfetch/ModulInfDateiInternet.h"
#include "listfetch/ModulSignatur.h"

#include <QCryptographicHash>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

int Aufruf(const QStringList& argumente)
{
    QProcess p;
    p.start(QStringLiteral(QUINTARO_BIN_DIR "/updatesign"), argumente);
    if (!p.waitForFinished(30000))
        return -1;
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

TEST(Updatesign, SignsAnUpdateInfForItsUseOnly)
{
    QTemporaryDir tmp;
    const QString privat = tmp.filePath("maker.key"), oeffentlich = tmp.filePath("maker.pub");
    const QString inf = tmp.filePath("update.inf");
    ASSERT_EQ(Aufruf({"keygen", privat, oeffentlich}), 0);
    {
        QFile f(inf);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("datum=03.05.2024\r\nsql=\"Update Sender Set Webseite='x'\"\r\n");
    }
    ASSERT_EQ(Aufruf({"sign-inf", privat, inf, "einstellungen"}), 0);
    struct Fall {
        QStringList argumente;
        int code;
    } const faelle[] = {
        {{"verify-inf", oeffentlich, inf, "einstellungen"}, 0},
        {{"verify-inf", oeffentlich, inf, "programm"}, 1},
        {{"verify", oeffentlich, inf}, 1},
        {{"sign-inf", privat, inf, "sonstwas"}, 2},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Aufruf(f.argumente), f.code) << f.argumente.join(' ').toStdString();

    // The settings update takes what updatesign signed.
    ModulSignatur::VertrauteSchluesselSetzen(QList<QByteArray>{ModulSignatur::Base64Lesen(oeffentlich)});
    EXPECT_EQ(ModulInfDateiInternet::SignaturVerweigert(inf, ModulSignatur::Steuerdatei::Einstellungsupdate), QString());
    EXPECT_FALSE(ModulInfDateiInternet::SignaturVerweigert(inf, ModulSignatur::Steuerdatei::Programmupdate).isEmpty());
    ModulSignatur::VertrauteSchluesselSetzen(std::nullopt);
}

// "pin" prints the line that pins a file in update.inf; the processor reads it as that
// file's SHA-256.
TEST(Updatesign, PrintsThePinLineOfAFile)
{
    QTemporaryDir tmp;
    const QString datei = tmp.filePath("werkzeug");
    {
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("\x7f" "ELF werkzeug");
    }
    QProcess p;
    p.start(QStringLiteral(QUINTARO_BIN_DIR "/updatesign"), {"pin", datei});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0);
    const QByteArray zeile = p.readAllStandardOutput().trimmed();
    EXPECT_EQ(zeile, "naechstedateisha256=" + QCryptographicHash::hash("\x7f" "ELF werkzeug", QCryptographicHash::Sha256).toHex());
    EXPECT_EQ(ModulSignatur::PinLesen(QString::fromLatin1(zeile.mid(zeile.indexOf('=') + 1))),
              ModulSignatur::Pruefsumme("\x7f" "ELF werkzeug"));
    EXPECT_EQ(Aufruf({"pin", tmp.filePath("fehlt")}), 1);
}

}
