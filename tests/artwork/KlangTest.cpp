// The reminder chime the build makes into the program folder: a wave file a player takes.
#include <QFile>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

TEST(Klang, DerErinnerungsklangIstEineGueltigeWaveDatei)
{
    QFile f(QStringLiteral(QUINTARO_BIN_DIR "/moviesound.wav"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "the build made no moviesound.wav";
    const QByteArray d = f.readAll();
    ASSERT_GE(d.size(), 44);
    const auto u16 = [&d](int at) { return qFromLittleEndian<quint16>(d.constData() + at); };
    const auto u32 = [&d](int at) { return qFromLittleEndian<quint32>(d.constData() + at); };
    EXPECT_EQ(d.mid(0, 4), "RIFF");
    EXPECT_EQ(u32(4), quint32(d.size() - 8));
    EXPECT_EQ(d.mid(8, 4), "WAVE");
    EXPECT_EQ(d.mid(12, 4), "fmt ");
    EXPECT_EQ(u32(16), 16u);
    EXPECT_EQ(u16(20), 1) << "PCM";
    const int kanaele = u16(22), rate = int(u32(24)), bits = u16(34);
    EXPECT_EQ(kanaele, 1);
    EXPECT_EQ(bits, 16);
    EXPECT_GE(rate, 8000);
    EXPECT_EQ(u32(28), quint32(rate * kanaele * bits / 8));
    EXPECT_EQ(u16(32), kanaele * bits / 8);
    ASSERT_EQ(d.mid(36, 4), "data");
    const int bytes = int(u32(40));
    ASSERT_EQ(bytes, d.size() - 44);

    // A short sound that is heard: not silent, not clipped, and it ends in silence.
    const int n = bytes / 2;
    const double sekunden = double(n) / rate;
    EXPECT_GT(sekunden, 0.3);
    EXPECT_LT(sekunden, 3.0);
    int spitze = 0;
    for (int i = 0; i < n; ++i)
        spitze = std::max(spitze, std::abs(int(qint16(u16(44 + 2 * i)))));
    EXPECT_GT(spitze, 8000);
    EXPECT_LT(spitze, 32767);
    EXPECT_LT(std::abs(int(qint16(u16(44 + 2 * (n - 1))))), 64);
}

}
