// The search through the text index finds exactly what its condition alone finds.
#include "Seitenhilfen.h"
#include "guidora/builders/Seitentext.h"
#include "guidora/pages/ModulSuchausdruck.h"
#include "shared/ModulDatenbankSchema.h"

#include <gtest/gtest.h>

namespace {

class Suchindex : public Seitentest {
protected:
    void SetUp() override
    {
        for (auto [key, nr] : {std::pair{"ard", 1}, std::pair{"zdf", 2}}) {
            Testdaten::Sender s;
            s.key = QString::fromLatin1(key);
            s.favorit = true;
            s.sortNr = nr;
            daten.SenderAnlegen(s);
        }
        SenderLaden();
        int minute = 0;
        auto sendung = [&](const char* titel, Testdaten::Spalten mehr, const char* beschreibung, const char* darsteller) {
            const double b = daten.Um(6, 0) + (minute += 30) / 1440.0;
            const int32_t pos = daten.SendungAnlegen(QStringLiteral("ard"), b, b + 25 / 1440.0, QString::fromUtf8(titel), mehr);
            if (beschreibung)
                daten.DetailsAnlegen(pos, QString::fromUtf8(beschreibung), QString::fromUtf8(darsteller));
            return pos;
        };
        sendung("Die Straße der ÄRZTE", {{"Regie", QStringLiteral("Jürgen Groß")}}, "Über Krimis", "Anna Müller");
        sendung("STRASSENFEGER", {{"Originaltitel", QStringLiteral("Street Sweeper")}}, nullptr, nullptr);
        sendung("ärztekammer", {{"Kategorietext", QStringLiteral("Magazin")}, {"Genre", QStringLiteral("Gesundheit")}},
                "die Großstadt", "Özil");
        sendung("Krimi am Abend", {{"KurzBeschreibung", QStringLiteral("Ein kRIMI mit Müll")}}, "", "");
        sendung("Tatort", {{"Regie", QStringLiteral("Regina groß")}}, "Der Große Krimi", "Uwe Straßner");
        sendung("Oper", {}, nullptr, nullptr);
        ModulDatenbankSchema::SuchindizesAnlegen(daten.Db());
        ModulDatenbankSchema::TextindexAnlegen(daten.Db());
    }

    // The positions the search finds, with and without the index.
    QStringList Treffer(const QString& bedingung)
    {
        return daten.Spalte(QStringLiteral("Select Sendungen.Pos from (Sendungen Inner Join Sender on Sendungen.SenderKennung"
                                           " = Sender.SenderKennung) Left Join SendungenDetails on Sendungen.Pos ="
                                           " SendungenDetails.Pos Where (")
                            + bedingung + QStringLiteral(") Order by Sendungen.Pos"));
    }

    void Vergleichen()
    {
        static const char* const ausdruecke[] = {
            "straße",   "STRASSE", "ärzte", "ÄRZTE",   "Ärz",  "krimi",      "KRIMI -oper", "\"Krimi\"", "groß",
            "GROSS",    "müll",    "özil",  "stadt",   "Kr",   "ü",          "-krimi",      "str*e",     "\"der große\"",
            "gesund",   "abend\"", "x'y",   "a|b",     "jürgen groß", "sweeper", "nichts", "ÖFFENTLICH",
        };
        static const char* const felder[] = {
            "Sendung,Originaltitel,Kategorietext,Kurzbeschreibung,Beschreibung,Regie,Darsteller",
            "Titel",
            "Sendung,Regie,Kategorietext",
            "Titel,Bezeichnung",
            "Titel,Herstellungsland",
        };
        for (const char* f : felder)
            for (const char* a : ausdruecke) {
                const QString ausdruck = QString::fromUtf8(a), feldliste = QString::fromUtf8(f);
                const QString mitIndex = Seitentext::SuchausdruckZuSQL(ausdruck, feldliste);
                EXPECT_EQ(Treffer(mitIndex), Treffer(ModulSuchausdruck::SuchausdruckZuSQL(ausdruck, feldliste)))
                    << a << " in " << f << ": " << mitIndex.toStdString();
            }
    }
};

TEST_F(Suchindex, FindetGenauWasDieBedingungFindet)
{
    EXPECT_TRUE(Seitentext::SuchausdruckZuSQL(QStringLiteral("Krimi"), QStringLiteral("Titel")).contains(QLatin1String("SendungenSuche")));
    EXPECT_FALSE(Seitentext::SuchausdruckZuSQL(QStringLiteral("Kr"), QStringLiteral("Titel")).contains(QLatin1String("SendungenSuche")));
    EXPECT_EQ(Treffer(Seitentext::SuchausdruckZuSQL(QStringLiteral("GROSS"), QStringLiteral("Regie"))).size(), 0);
    EXPECT_EQ(Treffer(Seitentext::SuchausdruckZuSQL(QStringLiteral("groß"), QStringLiteral("Regie"))).size(), 2);
    Vergleichen();
}

TEST_F(Suchindex, BleibtMitDenZeilenImSchritt)
{
    const double b = daten.Um(22, 0);
    const int32_t neu = daten.SendungAnlegen(QStringLiteral("zdf"), b, b + 0.02, QStringLiteral("Neuer KRIMI"));
    daten.DetailsAnlegen(neu, QStringLiteral("Straßenfest"), QStringLiteral("Jürgen"));
    daten.Ausfuehren(QStringLiteral("Update Sendungen Set Titel='Oper der Ärzte' Where Titel='Tatort'"));
    daten.Ausfuehren(QStringLiteral("Update SendungenDetails Set Beschreibung='ohne' Where Beschreibung='Über Krimis'"));
    daten.Ausfuehren(QStringLiteral("Delete from SendungenDetails Where Darsteller='Özil'"));
    daten.Ausfuehren(QStringLiteral("Delete from Sendungen Where Titel='STRASSENFEGER'"));
    daten.Ausfuehren(QStringLiteral("Update Sender Set Bezeichnung='Öffentliches Erstes' Where SenderKennung='ard'"));
    Vergleichen();
    EXPECT_EQ(Treffer(Seitentext::SuchausdruckZuSQL(QStringLiteral("straßenfest"), QStringLiteral("Beschreibung"))),
              QStringList{QString::number(neu)});
    EXPECT_EQ(Treffer(Seitentext::SuchausdruckZuSQL(QStringLiteral("öffentlich"), QStringLiteral("Bezeichnung"))).size(), 5);

    // The page lists the same rows through the index.
    EXPECT_TRUE(bauer.ShowSuche(QStringLiteral("krimi"), QString(), QString(), QStringLiteral("Sendung,Beschreibung")));
    const QString seite = Seite(QStringLiteral("suche.html"));
    EXPECT_TRUE(seite.contains(QLatin1String("Neuer ")));
    EXPECT_TRUE(seite.contains(QLatin1String("Oper der ")));
}

}  // namespace
