#include "TestHilfen.h"
#include "fixtures/Fernsehdaten.h"
#include "guidora/pages/ModulSuchausdruck.h"
#include "shared/ModulTextZeile2CollectionArray.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using ModulSuchausdruck::SuchausdruckZuSQL;

namespace {

struct Fall {
    const char* ausdruck;
    const char* felder;
    const char* erwartet;
};

TEST(SuchausdruckZuSQL, Bedingungstexte)
{
    const Fall faelle[] = {
        {"", "Sendung", ""},
        {"   ", "Sendung", ""},
        {"krimi", "Sendung,Regie", "(Titel&' '&Regie like '*krimi*' )"},
        {"a  b", "Titel", "(Titel like '*a*' ) and (Titel like '*b*' )"},
        {"-a", "Titel", "(Titel not like '*a*' )"},
        {"-", "Titel", "(Titel like '*-*' )"},
        {"\"x\"", "Titel",
         "((Titel like '* x *' or Titel like 'x *' or Titel like '* x' or Titel like 'x' ))"},
        {"-\"x\"", "Titel",
         "((Titel not like '* x *' and Titel not like 'x *' and Titel not like '* x' and Titel not like 'x' ))"},
        {"\"a b\"", "Titel",
         "((Titel like '* a b *' or Titel like 'a b *' or Titel like '* a b' or Titel like 'a b' or "
         "Titel like '*a b*' ))"},
        {"x", "Sendung, kategorieTEXT", "(Titel&' '&kategorieTEXT&' '&Genre like '*x*' )"},
        {"O'Neill", "Titel", "(Titel like '*O''Neill*' )"},
        {"a|b", "Titel", "(Titel like '*a'+chr(124)+'b*' )"},
        {"x", "", "(1=2 like '*x*' )"},
        {"-x", "", "(1=2 not like '*x*' )"},
        {"\"a b\"", "", "(1=2)"},
        // Column names are the only unquoted part: anything else is left out.
        {"x", "Titel,1=1) or (1=1", "(Titel like '*x*' )"},
        {"x", "Titel;drop", "(1=2 like '*x*' )"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(SuchausdruckZuSQL(QString::fromUtf8(f.ausdruck), QString::fromUtf8(f.felder)),
                  QString::fromUtf8(f.erwartet))
            << f.ausdruck << " / " << f.felder;
}

// The conditions run through the database layer as the search pages run them.
class SuchausdruckDatenbank : public ::testing::Test {
protected:
    void SetUp() override
    {
        d.SenderAnlegen(QStringLiteral("ARD"), true);
        tatort = d.SendungAnlegen("ARD", d.Um(20, 15), d.Um(21, 45), QStringLiteral("Tatort: Über den Dächern"),
                                  {{"Regie", Variant::Null()}, {"Genre", Variant("Krimi")}});
        quiz = d.SendungAnlegen("ARD", d.Um(18, 0), d.Um(18, 50), QStringLiteral("Wer weiß 100% mehr?"),
                                {{"Regie", Variant("Anna Quist")}});
        d.SendungAnlegen("ARD", d.Um(22, 0), d.Um(23, 0), QStringLiteral("Wer weiß 1000 mehr"));
        d.DetailsAnlegen(tatort, QStringLiteral("Ein Kommissar ermittelt"));
    }
    QStringList Titel(const QString& ausdruck, const QString& felder)
    {
        return d.Spalte(QStringLiteral("Select Titel from Sendungen Left Join SendungenDetails on "
                                       "Sendungen.Pos=SendungenDetails.Pos Where (") +
                        SuchausdruckZuSQL(ausdruck, felder) + QStringLiteral(") Order by Titel"));
    }
    Testdaten::Fernsehdaten d;
    int32_t tatort = 0, quiz = 0;
};

TEST_F(SuchausdruckDatenbank, UmlauteOhneGrossKlein)
{
    EXPECT_EQ(Titel(QStringLiteral("über"), QStringLiteral("Sendung")), QStringList{"Tatort: Über den Dächern"});
    EXPECT_EQ(Titel(QStringLiteral("DÄCHERN krimi"), QStringLiteral("Sendung,Kategorietext")),
              QStringList{"Tatort: Über den Dächern"});
}

TEST_F(SuchausdruckDatenbank, NullSpalteVerhindertTrefferNicht)
{
    // No director and no details row: still found by title, and excluded by negation.
    EXPECT_EQ(Titel(QStringLiteral("tatort"), QStringLiteral("Sendung,Regie,Beschreibung")),
              QStringList{"Tatort: Über den Dächern"});
    EXPECT_EQ(Titel(QStringLiteral("-tatort"), QStringLiteral("Sendung,Regie")),
              (QStringList{"Wer weiß 100% mehr?", "Wer weiß 1000 mehr"}));
}

TEST_F(SuchausdruckDatenbank, ProzentIstKeinPlatzhalter)
{
    EXPECT_EQ(Titel(QStringLiteral("100%"), QStringLiteral("Sendung")), QStringList{"Wer weiß 100% mehr?"});
    // A user's "?" is a pattern.
    EXPECT_EQ(Titel(QStringLiteral("100?"), QStringLiteral("Sendung")),
              (QStringList{"Wer weiß 100% mehr?", "Wer weiß 1000 mehr"}));
}

TEST_F(SuchausdruckDatenbank, PhraseUndLeereFeldliste)
{
    EXPECT_TRUE(Titel(QStringLiteral("\"wei\""), QStringLiteral("Sendung")).isEmpty());
    EXPECT_EQ(Titel(QStringLiteral("\"1000\""), QStringLiteral("Sendung")), QStringList{"Wer weiß 1000 mehr"});
    EXPECT_TRUE(Titel(QStringLiteral("x"), QString()).isEmpty());
    EXPECT_TRUE(Titel(QStringLiteral("\"a b\""), QString()).isEmpty());
}


TEST(Suchausdruck, MarkierwoerterWieOhneAnfuehrungszeichenGeteilt)
{
    for (const char* a : {"krimi", "  Krimi   am Abend ", "\"der große\" krimi", "-\"ohne  \" -x", "\" a b \"", "-\"", "ab\"cd\"",
                          "\"offen", "-", "x -\"y\"z w", "\"\"", "-\"\""}) {
        const QString text = QString::fromUtf8(a);
        const TextListe erwartet =
            ModulTextZeile2CollectionArray::TextZeile2Collection(text, QStringLiteral(" "), QString(), true, true, false);
        const TextListe markiert = ModulSuchausdruck::Suchausdruck(text, QStringLiteral("Titel")).Markierwoerter();
        ASSERT_EQ(markiert.Count(), erwartet.Count()) << a;
        for (int i = 1; i <= erwartet.Count(); ++i)
            EXPECT_EQ(markiert(i), erwartet(i)) << a << " #" << i;
    }
}

TEST(Suchausdruck, NachBeginnNenntJedeIndexabfrageEinmal)
{
    // Each subquery is a list SQLite builds anew where it stands.
    static const QRegularExpression abfrage(QStringLiteral("\\(Select [^()]*(\\([^()]*\\))?[^()]*\\)"));
    const QString felder = QStringLiteral("Sendung,Originaltitel,Kategorietext,Kurzbeschreibung,Beschreibung,Regie,Darsteller,Bezeichnung");
    for (const char* a : {"Krimi", "Kommissar Flensburg", "Krimi -Oper"}) {
        const QString sql = ModulSuchausdruck::SuchausdruckMitTextindex(QString::fromUtf8(a), felder, true);
        ASSERT_TRUE(sql.contains(QLatin1String("SendungenSuche"))) << a;
        QStringList gesehen;
        for (auto it = abfrage.globalMatch(sql); it.hasNext();) {
            const QString teil = it.next().captured();
            EXPECT_FALSE(gesehen.contains(teil)) << a << ": " << teil.toStdString();
            gesehen << teil;
        }
    }
}

}
