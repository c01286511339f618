#include "platform/ipc/Rahmen.h"

#include <QtEndian>
#include <gtest/gtest.h>

using namespace Ipc;

namespace {

QByteArray U32(quint32 w)
{
    char b[4];
    qToBigEndian(w, b);
    return QByteArray(b, 4);
}
QByteArray U16(quint16 w)
{
    char b[2];
    qToBigEndian(w, b);
    return QByteArray(b, 2);
}

TEST(Rahmen, HinUndZurueckAuchStueckweise)
{
    const QStringList felder{QStringLiteral("DoThis"), QStringLiteral("Pos=5\r\nSender=\"Zweites Deutsches Fernsehen\" äöüß"),
                             QString()};
    const QByteArray rahmen = RahmenBauen(felder) + RahmenBauen({QStringLiteral("Ok")});
    RahmenLeser leser;
    QList<QStringList> gelesen;
    for (char c : rahmen) {
        leser.Anhaengen(QByteArray(1, c));
        QStringList f;
        const RahmenLeser::Ergebnis e = leser.Naechster(f);
        ASSERT_NE(e, RahmenLeser::Ergebnis::Fehler);
        if (e == RahmenLeser::Ergebnis::Fertig)
            gelesen << f;
    }
    EXPECT_EQ(gelesen, (QList<QStringList>{felder, {QStringLiteral("Ok")}}));
}

TEST(Rahmen, ZuGrosseRahmenWerdenNichtGebaut)
{
    EXPECT_TRUE(RahmenBauen({}).isEmpty());
    EXPECT_TRUE(RahmenBauen({QString(int(MaxRahmen), QLatin1Char('x'))}).isEmpty());
    QStringList viele;
    for (int i = 0; i <= MaxFelder; ++i)
        viele << QStringLiteral("a");
    EXPECT_TRUE(RahmenBauen(viele).isEmpty());
}

TEST(Rahmen, FehlerhafteRahmenWerdenAbgewiesen)
{
    const QByteArray ein = U16(1) + U32(2) + "ab";
    struct Fall {
        const char* was;
        QByteArray daten;
    } faelle[] = {
        {"Laenge ueber der Grenze", U32(quint32(MaxRahmen) + 1)},
        {"Laenge null", U32(0) + ein},
        {"keine Felder", U32(2) + U16(0)},
        {"zu viele Felder", U32(2) + U16(MaxFelder + 1)},
        {"Feld laenger als der Rahmen", U32(8) + U16(1) + U32(9) + "ab"},
        {"Bytes hinter dem letzten Feld", U32(ein.size() + 1) + ein + "x"},
        {"kein UTF-8", U32(8) + U16(1) + U32(2) + "\xff\xfe"},
    };
    for (const Fall& f : faelle) {
        RahmenLeser leser;
        leser.Anhaengen(f.daten);
        QStringList felder;
        EXPECT_EQ(leser.Naechster(felder), RahmenLeser::Ergebnis::Fehler) << f.was;
        // A broken stream stays broken.
        leser.Anhaengen(RahmenBauen({QStringLiteral("Ok")}));
        EXPECT_EQ(leser.Naechster(felder), RahmenLeser::Ergebnis::Fehler) << f.was;
    }
}

}
