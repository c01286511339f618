#include "TestOrdner.h"
#include "platform/core/Datum.h"
#include "platform/core/Uhr.h"
#include "shared/GemeinsamesModul.h"
#include <QFile>
#include <QRegularExpression>
#include <cstdlib>
#include <gtest/gtest.h>

using namespace GemeinsamesModul;

namespace {

class Tracelog : public MitProgrammordner {
protected:
    void SetUp() override
    {
        MitProgrammordner::SetUp();
        Plattform::UhrFestsetzen(Plattform::DateSerial(2013, 12, 14) + Plattform::TimeSerial(21, 5, 3));
    }
    void TearDown() override
    {
        Plattform::UhrSetzen({});
        LogZeilenAbschalten(false);
        MitProgrammordner::TearDown();
    }
};

TEST_F(Tracelog, Zeilenform)
{
    const QRegularExpression voll(R"(^14\.12\.2013 21:05:03 \| \d+ Bytes frei \| SQL:Select \* from Sender$)");
    EXPECT_TRUE(voll.match(LogZeile("SQL:Select * from Sender", true, true)).hasMatch())
        << LogZeile("SQL:Select * from Sender", true, true).toStdString();
    EXPECT_EQ(LogZeile("Text", false, false), "Text");
    EXPECT_EQ(LogZeile("", true, false), "14.12.2013 21:05:03 | ");
    EXPECT_TRUE(QRegularExpression(R"(^\d+ Bytes frei \| x$)").match(LogZeile("x", false, true)).hasMatch());
    EXPECT_GT(GetFreierSpeicher(), 0);
}

TEST_F(Tracelog, FreierSpeicherIstDieEchteZahl)
{
    // What the system reports as available, not a figure capped to 32 bits.
    QFile f("/proc/meminfo");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    int64_t erwartet = -1;
    for (const QByteArray& z : f.readAll().split('\n'))
        if (z.startsWith("MemAvailable:"))
            erwartet = z.mid(13).trimmed().split(' ').value(0).toLongLong() * 1024;
    ASSERT_GT(erwartet, 0);
    const int64_t imText = LogZeile("x", false, true).section(' ', 0, 0).toLongLong();
    EXPECT_LT(std::llabs(imText - erwartet), int64_t(256) << 20) << imText << " / " << erwartet;
    EXPECT_LT(std::llabs(GetFreierSpeicher() - erwartet), int64_t(256) << 20);
}

TEST_F(Tracelog, AnhaengenImProgrammordner)
{
    QDir::setCurrent("/");
    LogZeileSchreiben("guidora.log", "Schritt 1", false, false);
    LogZeileSchreiben("guidora.log", "Größe", false, false);
    EXPECT_EQ(Lesen(Pfad("guidora.log")), QString("Schritt 1\r\nGröße\r\n").toUtf8());
    // A missing folder, a refused folder and a switched-off log write nothing and do not fail.
    LogZeileSchreiben(Pfad("fehlt/x.log"), "a");
    EXPECT_FALSE(QFile::exists(Pfad("fehlt")));
    Plattform::SchreibschutzSimulieren(dir.path());
    LogZeileSchreiben("guidora.log", "verweigert", false, false);
    Plattform::SchreibschutzSimulieren({});
    LogZeilenAbschalten(true);
    LogZeileSchreiben("guidora.log", "aus", false, false);
    EXPECT_EQ(Lesen(Pfad("guidora.log")), QString("Schritt 1\r\nGröße\r\n").toUtf8());
}

}
