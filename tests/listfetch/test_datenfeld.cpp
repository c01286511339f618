#include "ZipTesthilfen.h"
#include "listfetch/DatenfeldDatei.h"

#include "platform/core/Datum.h"
#include "platform/core/Laufzeitfehler.h"

#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Hand-made container bytes.
struct Roh {
    QByteArray b;
    template <class T>
    Roh& Zahl(T w)
    {
        w = qToLittleEndian(w);
        b.append(reinterpret_cast<const char*>(&w), sizeof(T));
        return *this;
    }
    Roh& Kopf(const char* r, const char* f)
    {
        b.append(QByteArray(r).leftJustified(10, ' ', true));
        b.append(QByteArray(f).leftJustified(10, ' ', true));
        return *this;
    }
    Roh& Tabelle(quint32 n1, qint32 lb1, quint32 n2, qint32 lb2)
    {
        return Zahl<quint16>(0x200C).Zahl<quint16>(2).Zahl(n1).Zahl(lb1).Zahl(n2).Zahl(lb2);
    }
    Roh& Text(const QByteArray& t) { return Zahl<quint16>(8).Zahl<quint16>(quint16(t.size())).Roh_(t); }
    Roh& Roh_(const QByteArray& t)
    {
        b.append(t);
        return *this;
    }
};

Variant Zeitpunkt(int j, int m, int t, int h, int n)
{
    return Variant::Datum(Plattform::DateSerial(j, m, t) + Plattform::TimeSerial(h, n, 0));
}

TEST(DatenfeldDatei, RoundTripKeepsEveryCellTypeInEitherDimensionOrder)
{
    const QStringList namen = {"Pos", "Titel", "Beginn", "KzFilm", "Bewertung", "FSK",
                               "Anteil", "Dauer", "Leer", "Originaltitel", "Zusatz"};
    DatenfeldDatei schreiber(namen);
    const std::vector<std::vector<Variant>> werte = {
        {Variant(int32_t(1)), Variant(QString::fromUtf8("Schöne Grüße – für 5 €")), Zeitpunkt(2026, 12, 14, 20, 15),
         Variant(true), Variant(int16_t(-6)), Variant::Byte(16), Variant::Single(0.5f), Variant(89.25), Variant(),
         Variant::Null(), Variant(QString())},
        {Variant(int32_t(70000)), Variant(QString("Nachrichten")), Zeitpunkt(2026, 12, 31, 23, 59), Variant(false),
         Variant(int16_t(0)), Variant::Byte(0), Variant::Single(-1.25f), Variant(0.0), Variant(), Variant(QString("News")),
         Variant(QString(300, u'x'))},
    };
    for (const auto& satz : werte) {
        const int r = schreiber.DatensatzAnfuegen();
        for (int f = 0; f < namen.size(); ++f)
            schreiber.Setzen(r, namen[f], satz[size_t(f)]);
    }
    for (const auto folge : {DatenfeldDatei::Folge::FelderZuerst, DatenfeldDatei::Folge::DatensaetzeZuerst}) {
        const QByteArray bytes = schreiber.Kodieren(folge);
        EXPECT_TRUE(bytes.contains("Sch\xF6ne Gr\xFC\xDF" "e \x96 f\xFCr 5 \x80")) << "texts are Windows-1252";
        DatenfeldDatei leser;
        QString grund;
        ASSERT_TRUE(leser.Dekodieren(bytes, &grund)) << grund.toStdString();
        ASSERT_EQ(leser.Datensaetze(), 2);
        ASSERT_EQ(leser.Felder(), namen.size());
        for (int r = 1; r <= 2; ++r)
            for (int f = 1; f <= namen.size(); ++f) {
                const Variant& v = leser.Zelle(f, r);
                EXPECT_TRUE(v.Gleich(werte[size_t(r - 1)][size_t(f - 1)])) << r << "/" << f << ": " << v.Text().toStdString();
            }
        EXPECT_EQ(leser.Wert(1, "TITEL").ToString(), QString::fromUtf8("Schöne Grüße – für 5 €"));
        EXPECT_EQ(leser.Feldnummer("kzfilm"), 4);
        EXPECT_FALSE(leser.FeldVorhanden("KzHDTV"));
    }
}

TEST(DatenfeldDatei, ReadsHandMadeFileWithLargerTableThanTheHeader)
{
    // Header R = 2, F = 3 (blanks around the numbers); the array holds 4 fields and 4
    // records, records first. Only the header's part is read.
    Roh roh;
    roh.Kopf("         2", "  3.0").Tabelle(4, 0, 4, 1);
    const char* namen[] = {"pos", "KURZBESCHREIBUNG", "Preis", "Extra"};
    for (const char* n : namen)
        roh.Text(n);
    for (int r = 1; r <= 3; ++r) {
        roh.Zahl<quint16>(3).Zahl<qint32>(r);
        roh.Text("HDTV: Film " + QByteArray::number(r));
        roh.Zahl<quint16>(6).Zahl<qint64>(12345678 * r);
        roh.Zahl<quint16>(11).Zahl<quint16>(0xFFFF);
    }
    roh.Roh_("trailing bytes are ignored");
    DatenfeldDatei d;
    QString grund;
    ASSERT_TRUE(d.Dekodieren(roh.b, &grund)) << grund.toStdString();
    EXPECT_EQ(d.Felder(), 3);
    EXPECT_EQ(d.Datensaetze(), 2);
    EXPECT_EQ(d.Wert(2, "Pos").ToLong(), 2);
    EXPECT_EQ(d.Wert(2, "Kurzbeschreibung").ToString(), "HDTV: Film 2");
    EXPECT_DOUBLE_EQ(d.Wert(1, "preis").ToDouble(), 1234.5678);
    EXPECT_FALSE(d.FeldVorhanden("Extra"));
    EXPECT_THROW(d.Zelle(1, 3), Laufzeitfehler);
}

TEST(DatenfeldDatei, EmptyTable)
{
    DatenfeldDatei leer(QStringList{"Pos", "Titel"});
    DatenfeldDatei d;
    ASSERT_TRUE(d.Dekodieren(leer.Kodieren()));
    EXPECT_EQ(d.Datensaetze(), 0);
    EXPECT_EQ(d.Feldnummer("titel"), 2);
}

TEST(DatenfeldDatei, DamagedFilesGiveErrorOneAndChangeNothing)
{
    DatenfeldDatei gut(QStringList{"Pos", "Titel"});
    const int r = gut.DatensatzAnfuegen();
    gut.Setzen(r, "Pos", Variant(int32_t(7)));
    gut.Setzen(r, "Titel", Variant(QString("Tagesthemen")));
    const QByteArray gueltig = gut.Kodieren();

    auto mitKopf = [&](const char* r, const char* f) { return Roh().Kopf(r, f).b + gueltig.mid(20); };
    auto zellen = [](const Roh& vorne) { return vorne.b; };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    quint64 nanBits;
    std::memcpy(&nanBits, &nan, 8);
    struct Fall {
        const char* was;
        QByteArray bytes;
    } faelle[] = {
        {"empty file", {}},
        {"header only", gueltig.left(20)},
        {"header not numeric", mitKopf("zwei", "2")},
        {"header negative", mitKopf("-1", "2")},
        {"header with text after the number", mitKopf("1x", "2")},
        {"header blank", mitKopf("", "2")},
        {"not an array of variants", Roh().Kopf("0", "1").Zahl<quint16>(0x2008).Zahl<quint16>(2).b + QByteArray(40, 0)},
        {"one dimension", Roh().Kopf("0", "1").Zahl<quint16>(0x200C).Zahl<quint16>(1).b + QByteArray(40, 0)},
        {"lower bounds not 1 and 0", zellen(Roh().Kopf("0", "1").Tabelle(1, 0, 1, 0).Text("Pos"))},
        {"fewer fields than the header", zellen(Roh().Kopf("0", "2").Tabelle(1, 1, 1, 0).Text("Pos").Text("X"))},
        {"fewer records than the header", zellen(Roh().Kopf("1", "1").Tabelle(1, 1, 1, 0).Text("Pos").Text("X"))},
        {"unknown cell type", zellen(Roh().Kopf("0", "1").Tabelle(1, 1, 1, 0).Zahl<quint16>(9).Zahl<quint32>(0))},
        {"text longer than the file", zellen(Roh().Kopf("0", "1").Tabelle(1, 1, 1, 0).Zahl<quint16>(8).Zahl<quint16>(500).Roh_("Pos"))},
        {"counts far beyond the file", zellen(Roh().Kopf("999999999", "99999").Tabelle(99999, 1, 1000000000, 0).Text("Pos"))},
        {"date not a number", zellen(Roh().Kopf("0", "1").Tabelle(1, 1, 1, 0).Zahl<quint16>(7).Zahl<quint64>(nanBits))},
    };
    QTemporaryDir tmp;
    const QString text = "Eine Quelldatei für ARD ist korrupt und kann nicht ausgewertet werden.";
    for (const Fall& f : faelle) {
        DatenfeldDatei d;
        ASSERT_TRUE(d.Dekodieren(gueltig));
        const QString pfad = tmp.filePath("001.tv1");
        ZipTest::Schreiben(pfad, f.bytes);
        try {
            d.Lesen(pfad, text, "VelmoraQRTVDatenseiteInDatenbank");
            ADD_FAILURE() << f.was << ": no error";
        } catch (const Laufzeitfehler& e) {
            EXPECT_EQ(e.Nummer, 1) << f.was;
            EXPECT_EQ(e.Beschreibung, text) << f.was;
            EXPECT_EQ(e.Quelle, "VelmoraQRTVDatenseiteInDatenbank") << f.was;
        }
        EXPECT_EQ(d.Datensaetze(), 1) << f.was;
        EXPECT_EQ(d.Wert(1, "Titel").ToString(), "Tagesthemen") << f.was;
    }
    DatenfeldDatei d;
    EXPECT_THROW(d.Lesen(tmp.filePath("fehlt.tv1"), text, "x"), Laufzeitfehler);
    // Every cut of a valid file is refused.
    for (qsizetype n = 0; n < gueltig.size(); ++n)
        EXPECT_FALSE(d.Dekodieren(gueltig.left(n))) << n;
}

TEST(DatenfeldDatei, FieldIndexErrors)
{
    auto fehlernummer = [](const std::function<void()>& schritt) {
        try {
            schritt();
        } catch (const Laufzeitfehler& f) {
            return f.Nummer;
        }
        return 0L;
    };
    DatenfeldDatei d;
    ASSERT_TRUE(d.Dekodieren(Roh().Kopf("0", "2").Tabelle(2, 1, 1, 0).Text("Titel").Text("TITEL").b));
    EXPECT_EQ(fehlernummer([&] { d.FeldindexAufbauen(); }), 457);
    ASSERT_TRUE(d.Dekodieren(Roh().Kopf("0", "2").Tabelle(2, 1, 1, 0).Text("Titel").Zahl<quint16>(1).b));
    EXPECT_EQ(fehlernummer([&] { d.FeldindexAufbauen(); }), 94);
    ASSERT_TRUE(d.Dekodieren(Roh().Kopf("0", "1").Tabelle(1, 1, 1, 0).Text("Titel").b));
    EXPECT_EQ(fehlernummer([&] { d.Feldnummer("Beginn"); }), 5);
}

}
