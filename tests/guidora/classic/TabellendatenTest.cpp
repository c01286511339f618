#include "Klassikhilfen.h"

#include "guidora/builders/ModulSeitenrahmen.h"
#include "guidora/classic/ModulTabellendaten.h"
#include "platform/core/Cp1252.h"
#include "platform/core/Datum.h"
#include "platform/core/DeutschesFormat.h"
#include "shared/Einstellungen.h"

using namespace ModulTabellendaten;
using GemeinsamesModul::colFavoritenSender;

namespace {

// "<days after the shown day> hh:nn:ss"
QString Moment(double tag, double wert)
{
    return QString::number(int(Plattform::NurTag(wert) - tag)) + QLatin1Char(' ') + Plattform::FormatDatum(wert, QStringLiteral("hh:nn:ss"));
}

struct Fall {
    int start, ende;   // hours of the day window
    int spanne;
    const char* beginne;   // the seven section starts
    const char* ende7;
    const char* bis;
};

}  // namespace

TEST(Tageseinteilung, SpanneAbschnitteUndGrenzen)
{
    const double tag = Plattform::DateSerial(2014, 3, 2);
    const Fall faelle[] = {
        {5, 5, 24, "0 05:00:00|0 10:00:00|0 14:00:00|0 18:00:00|0 20:00:00|0 22:00:00|1 00:00:00", "1 04:59:59", "1 04:59:59"},
        // A day of 24 hours that starts inside a section begins with the next whole one.
        {6, 6, 24, "0 10:00:00|0 14:00:00|0 18:00:00|0 20:00:00|0 22:00:00|1 00:00:00|1 05:00:00", "1 09:59:59", "1 05:59:59"},
        {5, 6, 25, "0 05:00:00|0 10:00:00|0 14:00:00|0 18:00:00|0 20:00:00|0 22:00:00|1 00:00:00", "1 05:59:59", "1 05:59:59"},
        {4, 6, 26, "0 04:00:00|0 10:00:00|0 14:00:00|0 18:00:00|0 20:00:00|0 22:00:00|1 00:00:00", "1 05:59:59", "1 05:59:59"},
        {5, 3, 22, "0 05:00:00|0 10:00:00|0 14:00:00|0 18:00:00|0 20:00:00|0 22:00:00|1 00:00:00", "1 04:59:59", "1 02:59:59"},
        {0, 0, 24, "0 00:00:00|0 05:00:00|0 10:00:00|0 14:00:00|0 18:00:00|0 20:00:00|0 22:00:00", "0 23:59:59", "0 23:59:59"},
        {23, 23, 24, "1 00:00:00|1 05:00:00|1 10:00:00|1 14:00:00|1 18:00:00|1 20:00:00|1 22:00:00", "1 23:59:59", "1 22:59:59"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.start << " bis " << f.ende);
        const Tageseinteilung t = Einteilen(tag + 0.5, Plattform::TimeSerial(f.start, 0, 0), Plattform::TimeSerial(f.ende, 0, 0));
        EXPECT_EQ(t.Spanne, f.spanne);
        QStringList beginne;
        for (int k = 1; k <= 7; ++k)
            beginne << Moment(tag, t.Abschnitt[k].Beginn);
        EXPECT_EQ(beginne.join(QLatin1Char('|')), QString::fromLatin1(f.beginne));
        EXPECT_EQ(Moment(tag, t.Abschnitt[7].Ende), QString::fromLatin1(f.ende7));
        EXPECT_EQ(Moment(tag, t.Von), QStringLiteral("0 %1:00:00").arg(f.start, 2, 10, QLatin1Char('0')));
        EXPECT_EQ(Moment(tag, t.Bis), QString::fromLatin1(f.bis));
        // Without gap or overlap from the first start to the last end.
        for (int k = 2; k <= 7; ++k)
            EXPECT_EQ(Moment(tag, t.Abschnitt[k - 1].Ende + Plattform::TimeSerial(0, 0, 1)), Moment(tag, t.Abschnitt[k].Beginn));
    }
    // Hour boundaries crossed, not elapsed time.
    EXPECT_EQ(Tagesspanne(Plattform::TimeSerial(5, 30, 0), Plattform::TimeSerial(6, 10, 0)), 25);
    EXPECT_EQ(Tagesspanne(Plattform::TimeSerial(5, 10, 0), Plattform::TimeSerial(5, 50, 0)), 24);
}

TEST(Tageseinteilung, EineAbfrageUeberAlleFavoriten)
{
    SenderListe liste;
    for (const char* key : {"ard", "o'tv"}) {
        auto s = std::make_shared<cSender>();
        s->Key = QString::fromLatin1(key);
        liste.Add(s, s->Key);
    }
    const double von = Plattform::DateSerial(2014, 3, 2) + Plattform::TimeSerial(5, 0, 0);
    const QString erwartet = QStringLiteral(" Select * from Sendungen Where SenderKennung in('ard','o''tv') and Beginn>=#3/2/2014 5:00:00#"
                                            " and Beginn<=#3/3/2014 4:59:59# Order by SenderKennung asc, Beginn asc;");
    EXPECT_EQ(Abfrage(liste, von, von + 1 - Plattform::TimeSerial(0, 0, 1)), erwartet);
    // The keys' list follows a key changed in place, one more and one fewer, and back.
    liste.Item(1)->Key = QStringLiteral("zdf");
    EXPECT_TRUE(Abfrage(liste, von, von + 1).contains(QLatin1String("in('zdf','o''tv')")));
    auto dritter = std::make_shared<cSender>();
    dritter->Key = QStringLiteral("3sat");
    liste.Add(dritter, dritter->Key);
    EXPECT_TRUE(Abfrage(liste, von, von + 1).contains(QLatin1String("in('zdf','o''tv','3sat')")));
    liste.Remove(3);
    liste.Item(1)->Key = QStringLiteral("ard");
    EXPECT_EQ(Abfrage(liste, von, von + 1 - Plattform::TimeSerial(0, 0, 1)), erwartet);
}

// ard, zdf and arte are favourites, rtl is not; now is Sunday 2 March 2014, 20:30.
class Einordnung : public Klassiktest {
protected:
    void SetUp() override { Sender({{"ard", true, 1}, {"zdf", true, 2}, {"arte", true, 3}, {"rtl", false, 4}}); }
    std::shared_ptr<cSender> Kanal(const char* key) { return colFavoritenSender(QString::fromLatin1(key)); }
    static int Nummer(const char* key)
    {
        for (int c = 1; c <= colFavoritenSender.Count(); ++c)
            if (colFavoritenSender(c)->Key == QLatin1String(key))
                return c;
        return 0;
    }
    // The titles of a channel's section, as the cells show them.
    static QStringList Titel(const Tagesraster& r, const char* key, int k)
    {
        QStringList t;
        for (const int i : r.Abschnitt(Nummer(key), k)) {
            const Rasterzeilen::Rasterzeile& z = r.Zeilen[std::size_t(i)];
            t << Plattform::AusCp1252(r.Texte.mid(z.titel, z.kritik - z.titel));
        }
        return t;
    }
};

TEST_F(Einordnung, AbschnitteAbendtippUndLaufendeSendung)
{
    Sendung("ard", 4, 59, 1, QStringLiteral("Davor"));
    Sendung("ard", 5, 0, 60, QStringLiteral("Frueh"));
    Sendung("ard", 9, 59, 1, QStringLiteral("Grenze"));
    Sendung("ard", 10, 0, 60, QStringLiteral("Vormittag"));
    const int32_t laufend = Sendung("ard", 20, 0, 60, QStringLiteral("Jetzt"), {{"Bewertung", Variant(int16_t(5))}});
    const int32_t drei = Sendung("ard", 20, 15, 10, QStringLiteral("Drei"), {{"Bewertung", Variant(int16_t(3))}});
    Sendung("ard", 21, 0, 30, QStringLiteral("Fuenf"), {{"Bewertung", Variant(int16_t(5))}});
    const int32_t vier = Sendung("ard", 22, 0, 30, QStringLiteral("Vier"), {{"Bewertung", Variant(int16_t(4))}});
    Sendung("ard", 4, 59, 1, QStringLiteral("Nacht"), {{"Bewertung", Variant(int16_t(4))}}, 1);
    Sendung("ard", 5, 0, 30, QStringLiteral("Morgen"), {{"Bewertung", Variant(int16_t(5))}}, 1);
    const int32_t zdfTipp = Sendung("zdf", 20, 15, 10, QStringLiteral("Bester"), {{"Bewertung", Variant(int16_t(5))}});
    Sendung("zdf", 23, 0, 60, QStringLiteral("Tagestipp"), {{"Bewertung", Variant(int16_t(4))}});
    Sendung("zdf", 20, 25, 30, QStringLiteral("Ohne Dauer"), {{"Dauer", Variant(QStringLiteral("ca."))}});
    Sendung("rtl", 20, 0, 60, QStringLiteral("Fremd"));

    // Leftovers of an earlier build are gone.
    Kanal("arte")->SendungTemp()->Pos = 4711;
    Kanal("arte")->colPrimetime3()->Add(std::make_shared<cSendung>());

    const Tagesraster r = SendungenEinordnen(daten.Heute());
    EXPECT_EQ(r.Einteilung.Spanne, 24);
    const cSender& ard = *Kanal("ard");
    EXPECT_EQ(Titel(r, "ard", 1), QStringList({QStringLiteral("Frueh"), QStringLiteral("Grenze")}));
    EXPECT_EQ(Titel(r, "ard", 2), QStringList({QStringLiteral("Vormittag")}));
    EXPECT_EQ(Titel(r, "ard", 5), QStringList({QStringLiteral("Jetzt"), QStringLiteral("Drei"), QStringLiteral("Fuenf")}));
    EXPECT_EQ(Titel(r, "ard", 6), QStringList({QStringLiteral("Vier")}));
    EXPECT_EQ(Titel(r, "ard", 7), QStringList({QStringLiteral("Nacht")}));
    EXPECT_EQ(Titel(r, "zdf", 5), QStringList({QStringLiteral("Bester"), QStringLiteral("Ohne Dauer")}));
    EXPECT_EQ(Titel(r, "zdf", 6), QStringList({QStringLiteral("Tagestipp")}));
    // Each row with its own numbers and time.
    const Rasterzeilen::Rasterzeile& jetzt = r.Zeilen[std::size_t(r.Abschnitt(Nummer("ard"), 5)[0])];
    EXPECT_EQ(jetzt.Pos, laufend);
    EXPECT_EQ(jetzt.Bewertung, 5);
    EXPECT_EQ(r.Texte.mid(jetzt.zeit, jetzt.titel - jetzt.zeit), QByteArray("20:00"));
    EXPECT_EQ(jetzt.ende, jetzt.kritik);   // no short review
    // 3, then 5 counted as 3 does not win, then 4 does; 20:00 is before the evening.
    EXPECT_EQ(ard.SendungTemp()->Pos, vier);
    EXPECT_NE(ard.SendungTemp()->Pos, drei);
    EXPECT_EQ(ard.SendungTemp()->Titel, QStringLiteral("Vier"));
    EXPECT_EQ(ard.SendungAktuell()->Pos, laufend);
    EXPECT_EQ(ard.SendungAktuell()->Titel, QStringLiteral("Jetzt"));

    const cSender& zdf = *Kanal("zdf");
    EXPECT_EQ(zdf.SendungTemp()->Pos, zdfTipp);   // a first 5 stays
    EXPECT_TRUE(zdf.SendungAktuell()->Pos == 0);   // a Dauer without a number never runs

    const cSender& arte = *Kanal("arte");
    EXPECT_EQ(arte.SendungTemp()->Pos, 0);
    for (int k = 1; k <= 7; ++k) {
        EXPECT_TRUE(arte.colPrimetime(k).IstLeer()) << k;
        EXPECT_TRUE(r.Abschnitt(Nummer("arte"), k).empty()) << k;
    }
}

TEST_F(Einordnung, LaufendeSendungAlsAbendtippIstEinSatz)
{
    // Now is 20:30: a running broadcast of the evening is the highlight and what runs, one
    // record with the running one's further columns.
    const int32_t pos = Sendung("ard", 20, 15, 60, QStringLiteral("Abendfilm"),
                                {{"Bewertung", Variant(int16_t(3))}, {"Originaltitel", Variant(QStringLiteral("Evening"))}});
    SendungenEinordnen(daten.Heute());
    const cSender& ard = *Kanal("ard");
    EXPECT_EQ(ard.SendungTemp()->Pos, pos);
    EXPECT_EQ(ard.SendungTemp().get(), ard.SendungAktuell().get());
    EXPECT_EQ(ard.SendungAktuell()->Originaltitel, QStringLiteral("Evening"));
}

TEST_F(Einordnung, SpaeterTagesbeginnBeginntMitDemErstenGanzenAbschnitt)
{
    Einstellungen.DarstellungsStartzeit = Plattform::TimeSerial(6, 0, 0);
    Einstellungen.DarstellungsEndzeit = Plattform::TimeSerial(6, 0, 0);
    Sendung("ard", 7, 0, 60, QStringLiteral("Morgenmagazin"));
    Sendung("ard", 5, 30, 30, QStringLiteral("Folgetag"), {}, 1);
    Sendung("ard", 6, 0, 30, QStringLiteral("Zu spaet"), {}, 1);
    const Tagesraster r = SendungenEinordnen(daten.Heute());
    // Read, but before the first section (10:00): in no row.
    for (int k = 1; k <= 7; ++k)
        EXPECT_FALSE(Titel(r, "ard", k).contains(QStringLiteral("Morgenmagazin"))) << k;
    EXPECT_EQ(Titel(r, "ard", 7), QStringList({QStringLiteral("Folgetag")}));
}

TEST_F(Einordnung, BessererAbendtippKommtOhneSpurenDesVorigen)
{
    // ard: a later, better broadcast of the evening replaces one with picture and genre; it
    // has neither.
    Sendung("ard", 20, 15, 10, QStringLiteral("Mit Bild"),
            {{"Bewertung", Variant(int16_t(1))}, {"Genre", Variant(QStringLiteral("Krimi"))},
             {"Bilddateiname", Variant(QStringLiteral("a.jpg"))}, {"KzBilddateiHeruntergeladen", Variant(true)}});
    const int32_t ohneBild = Sendung("ard", 21, 0, 30, QStringLiteral("Ohne Bild"), {{"Bewertung", Variant(int16_t(2))}});
    // zdf: the first highlight runs now, then a second running one takes what runs; the
    // better highlight after them carries nothing of the first one's further columns.
    Sendung("zdf", 20, 15, 60, QStringLiteral("Erster"),
            {{"Bewertung", Variant(int16_t(3))}, {"Originaltitel", Variant(QStringLiteral("First"))},
             {"Showview", Variant(QStringLiteral("12345"))}});
    const int32_t zweiter = Sendung("zdf", 20, 20, 60, QStringLiteral("Zweiter"), {{"Bewertung", Variant(int16_t(1))}});
    const int32_t dritter = Sendung("zdf", 21, 0, 30, QStringLiteral("Dritter"), {{"Bewertung", Variant(int16_t(4))}});

    // Twice: the second build starts from the first one's records.
    for (int lauf = 1; lauf <= 2; ++lauf) {
        SCOPED_TRACE(lauf);
        SendungenEinordnen(daten.Heute());
        const cSendung& ard = *Kanal("ard")->SendungTemp();
        EXPECT_EQ(ard.Pos, ohneBild);
        EXPECT_EQ(ard.Titel, QStringLiteral("Ohne Bild"));
        EXPECT_EQ(ard.Bewertung, 2);
        EXPECT_TRUE(ard.Genre.isEmpty());
        EXPECT_TRUE(ard.Bilddateiname.isEmpty());
        EXPECT_FALSE(ard.KzBilddateiHeruntergeladen);

        const cSender& zdf = *Kanal("zdf");
        EXPECT_EQ(zdf.SendungTemp()->Pos, dritter);
        EXPECT_TRUE(zdf.SendungTemp()->Originaltitel.isEmpty());
        EXPECT_TRUE(zdf.SendungTemp()->Showview.isEmpty());
        EXPECT_EQ(zdf.SendungAktuell()->Pos, zweiter);
        EXPECT_NE(zdf.SendungTemp().get(), zdf.SendungAktuell().get());
    }
}

TEST_F(Einordnung, TitelJederArtImTextspeicher)
{
    // Plain, escaped, outside the code page and beyond the Basic Multilingual Plane, each
    // followed by the next row's time and title in the same store.
    const QStringList titel = {QStringLiteral("Tatort"), QStringLiteral("Ärger & <Co> \"live\""), QStringLiteral("Ελλάδα €"),
                               QStringLiteral("Fisch \U0001F41F mit Stäbchen"), QStringLiteral("Schluss")};
    for (int i = 0; i < titel.size(); ++i)
        Sendung("ard", 10, 5 * i, 5, titel[i]);
    const Tagesraster r = SendungenEinordnen(daten.Heute());
    QStringList erwartet, zeiten;
    for (const QString& t : titel)
        erwartet << Plattform::AusCp1252(Plattform::ZuCp1252(ModulSeitenrahmen::H(t)));
    EXPECT_EQ(Titel(r, "ard", 2), erwartet);
    for (const int i : r.Abschnitt(Nummer("ard"), 2)) {
        const Rasterzeilen::Rasterzeile& z = r.Zeilen[std::size_t(i)];
        zeiten << QString::fromLatin1(r.Texte.mid(z.zeit, z.titel - z.zeit));
    }
    EXPECT_EQ(zeiten, QStringList({QStringLiteral("10:00"), QStringLiteral("10:05"), QStringLiteral("10:10"), QStringLiteral("10:15"),
                                   QStringLiteral("10:20")}));
}

// The next build reads into the records of the one before only where nothing else holds
// them, and what it reads into is what a new record reads: a held highlight or running
// record stays as it was, one with details, notes or a copy of all columns holds only the
// row's columns afterwards, a highlight without a broadcast this time becomes empty.
TEST_F(Einordnung, DerNaechsteLaufNimmtNurFreieSaetzeWieNeu)
{
    const int32_t ardTipp = Sendung("ard", 21, 0, 30, QStringLiteral("Tipp"), {{"Bewertung", Variant(int16_t(2))}});
    const int32_t ardJetzt = Sendung("ard", 20, 0, 60, QStringLiteral("Jetzt"), {{"Showview", Variant(QStringLiteral("111"))}});
    const int32_t zdfTipp = Sendung("zdf", 22, 0, 30, QStringLiteral("Spät"), {{"Genre", Variant(QStringLiteral("Krimi"))}});
    const int32_t arteTipp = Sendung("arte", 21, 30, 30, QStringLiteral("Einmal"));
    SendungenEinordnen(daten.Heute());
    // Held by others, or changed where a new record is empty.
    const std::shared_ptr<cSendung> gehaltenerTipp = Kanal("ard")->SendungTemp();
    const std::shared_ptr<cSendung> gehaltenesJetzt = Kanal("ard")->SendungAktuell();
    Kanal("zdf")->SendungTemp()->SetBeschreibung(QStringLiteral("geladen"));
    Kanal("zdf")->SendungTemp()->TempInfo = QStringLiteral("Notiz");
    daten.Ausfuehren(QStringLiteral("Delete From Sendungen Where Pos=%1").arg(arteTipp));
    daten.Ausfuehren(QStringLiteral("Update Sendungen Set Titel='Tipp neu' Where Pos=%1").arg(ardTipp));

    SendungenEinordnen(daten.Heute());
    EXPECT_EQ(gehaltenerTipp->Titel, QStringLiteral("Tipp"));
    EXPECT_EQ(gehaltenesJetzt->Showview, QStringLiteral("111"));
    const cSender& ard = *Kanal("ard");
    EXPECT_NE(ard.SendungTemp().get(), gehaltenerTipp.get());
    EXPECT_EQ(ard.SendungTemp()->Pos, ardTipp);
    EXPECT_EQ(ard.SendungTemp()->Titel, QStringLiteral("Tipp neu"));
    EXPECT_NE(ard.SendungAktuell().get(), gehaltenesJetzt.get());
    EXPECT_EQ(ard.SendungAktuell()->Pos, ardJetzt);
    const cSendung& zdf = *Kanal("zdf")->SendungTemp();
    EXPECT_EQ(zdf.Pos, zdfTipp);
    EXPECT_EQ(zdf.Genre, QStringLiteral("Krimi"));
    EXPECT_TRUE(zdf.Temp_Beschreibung.isNull());
    EXPECT_TRUE(zdf.TempInfo.isNull());
    EXPECT_EQ(Kanal("arte")->SendungTemp()->Pos, 0);
    EXPECT_TRUE(Kanal("arte")->SendungTemp()->Titel.isNull());

    // A copy of every column (as the running computation leaves it) keeps none of them.
    Kanal("zdf")->SendungTemp.Set(Kanal("ard")->SendungAktuell()->GenerateCopy());
    SendungenEinordnen(daten.Heute());
    EXPECT_EQ(Kanal("zdf")->SendungTemp()->Pos, zdfTipp);
    EXPECT_TRUE(Kanal("zdf")->SendungTemp()->Showview.isNull());
    EXPECT_EQ(Kanal("zdf")->SendungTemp()->SenderKennung, QStringLiteral("zdf"));
    // And the running one of ard, free now, is read in place with the same result as new.
    EXPECT_EQ(Kanal("ard")->SendungAktuell()->Showview, QStringLiteral("111"));
    EXPECT_EQ(Kanal("ard")->SendungAktuell()->Titel, QStringLiteral("Jetzt"));
}

// A row whose key differs from its channel's only in case is the channel's, as the
// channel list finds it.
TEST_F(Einordnung, EinSchluesselAndererSchreibungGehoertZuSeinemSender)
{
    Sendung("zdf", 10, 0, 30, QStringLiteral("Klein"));
    Sendung("ZDF", 10, 30, 30, QStringLiteral("Gross"));
    Sendung("arte", 10, 0, 30, QStringLiteral("Daneben"));
    const Tagesraster r = SendungenEinordnen(daten.Heute());
    EXPECT_EQ(Titel(r, "zdf", 2), QStringList({QStringLiteral("Klein"), QStringLiteral("Gross")}));
    EXPECT_EQ(Titel(r, "arte", 2), QStringList({QStringLiteral("Daneben")}));
}
