// The search through the text index finds exactly what its condition alone finds.
#include "Seitenhilfen.h"
#include "guidora/builders/Seitentext.h"
#include "guidora/pages/ModulSuchausdruck.h"
#include "shared/ModulDatenbankSchema.h"

#include <QChar>
#include <gtest/gtest.h>
#include <map>
#include <sqlite3.h>
#include <vector>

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
            "-groß",    "krimi -ärzte", "\"krimi\" abend", "-\"tatort\"", "erstes",  "ÄRZTE -öffentlich", "Ärz[t]e",
            // Words found in the channel's name beside words of the texts.
            "krimi erstes", "ard krimi", "öffentlich straße groß", "\"erstes\" tatort", "erstes -krimi",
            // Several words with a negated one, a pattern and a short one beside them.
            "groß krimi -oper", "krim* groß", "über krimis kr",
        };
        static const char* const felder[] = {
            "Sendung,Originaltitel,Kategorietext,Kurzbeschreibung,Beschreibung,Regie,Darsteller",
            "Titel",
            "Sendung,Regie,Kategorietext",
            "Titel,Bezeichnung",
            "Titel,Herstellungsland",
            "Regie",
            "Bezeichnung",
            "Sendungen.Titel,SendungenDetails.Darsteller,Sender.Bezeichnung",
        };
        for (const char* f : felder)
            for (const char* a : ausdruecke) {
                const QString ausdruck = QString::fromUtf8(a), feldliste = QString::fromUtf8(f);
                const QString mitIndex = Seitentext::SuchausdruckZuSQL(ausdruck, feldliste);
                const QStringList erwartet = Treffer(ModulSuchausdruck::SuchausdruckZuSQL(ausdruck, feldliste));
                EXPECT_EQ(Treffer(mitIndex), erwartet) << a << " in " << f << ": " << mitIndex.toStdString();
                const Seitentext::Suchbedingung such(ausdruck, feldliste, daten.Db());
                EXPECT_EQ(Treffer(such.Sql()), erwartet) << a << " in " << f << ": " << such.Sql().toStdString();
                // Both ways through the index: driven by its rows, and looked up per row; without
                // the channel's names where none holds a word.
                const QString namen = ModulSuchausdruck::SendernamenAbfrage(ModulSuchausdruck::Suchausdruck(ausdruck, feldliste));
                const bool ohneNamen = !namen.isEmpty() && daten.Spalte(namen).isEmpty();
                // The first choice of several words' rows, their conditions telling the rows.
                const ModulSuchausdruck::Suchausdruck geteilt(ausdruck, feldliste);
                const QString vorauswahl = ModulSuchausdruck::TextindexVorauswahl(geteilt);
                if (!vorauswahl.isEmpty()) {
                    QList<qint64> kandidaten;
                    for (const QString& e :
                         daten.Spalte(QStringLiteral("Select rowid From SendungenSuche Where SendungenSuche='%1'").arg(vorauswahl)))
                        kandidaten << e.toLongLong();
                    for (const bool ohne : {false, true}) {
                        if (ohne && !ohneNamen && !namen.isEmpty())
                            continue;
                        const QString gewaehlt = ModulSuchausdruck::SuchausdruckMitTextindex(geteilt, false, &kandidaten, ohne, true);
                        EXPECT_EQ(Treffer(gewaehlt), erwartet) << a << " in " << f << ": " << gewaehlt.toStdString();
                    }
                }
                for (const bool nachBeginn : {false, true}) {
                    const QString direkt = ModulSuchausdruck::SuchausdruckMitTextindex(ausdruck, feldliste, nachBeginn);
                    if (!direkt.isEmpty()) {
                        EXPECT_EQ(Treffer(direkt), erwartet) << a << " in " << f << ": " << direkt.toStdString();
                    }
                    if (ohneNamen) {
                        const QString ohne = ModulSuchausdruck::SuchausdruckMitTextindex(ausdruck, feldliste, nachBeginn, nullptr, true);
                        EXPECT_EQ(Treffer(ohne), erwartet) << a << " in " << f << ": " << ohne.toStdString();
                    }
                }
            }
    }
};

TEST_F(Suchindex, FindetGenauWasDieBedingungFindet)
{
    EXPECT_TRUE(Seitentext::SuchausdruckZuSQL(QStringLiteral("Krimi"), QStringLiteral("Titel")).contains(QLatin1String("SendungenSuche")));
    EXPECT_FALSE(Seitentext::SuchausdruckZuSQL(QStringLiteral("Kr"), QStringLiteral("Titel")).contains(QLatin1String("SendungenSuche")));
    // Asked on the page's connection, the few candidates stand in the condition as numbers
    // of the index's rows: the index is read once.
    const Seitentext::Suchbedingung krimi(QStringLiteral("Krimi"), QStringLiteral("Titel"), daten.Db());
    EXPECT_TRUE(krimi.Sql().contains(QLatin1String("Sendungen.Pos In (Select Pos From SendungenSuchePos Where Eintrag In (")))
        << krimi.Sql().toStdString();
    EXPECT_FALSE(krimi.Sql().contains(QLatin1String("From SendungenSuche "))) << krimi.Sql().toStdString();
    EXPECT_EQ(Treffer(Seitentext::SuchausdruckZuSQL(QStringLiteral("GROSS"), QStringLiteral("Regie"))).size(), 0);
    EXPECT_EQ(Treffer(Seitentext::SuchausdruckZuSQL(QStringLiteral("groß"), QStringLiteral("Regie"))).size(), 2);
    Vergleichen();
}

TEST_F(Suchindex, NenntDieSendernamenNurWennEinerDasWortTraegt)
{
    // The channels are named "ard" and "zdf".
    const struct {
        const char* ausdruck;
        bool mitNamen;
    } faelle[] = {{"krimi", false}, {"krimi -oper", false}, {"ard", true}, {"krimi ard", true},
                  {"krimi -zdf", true}};
    const QString felder = QStringLiteral("Sendung,Kurzbeschreibung,Beschreibung,Regie,Bezeichnung");
    for (const auto& fall : faelle) {
        const QString ausdruck = QString::fromUtf8(fall.ausdruck);
        const Seitentext::Suchbedingung such(ausdruck, felder, daten.Db());
        EXPECT_EQ(such.Sql().contains(QLatin1String("Bezeichnung")), fall.mitNamen) << fall.ausdruck << ": " << such.Sql().toStdString();
        EXPECT_EQ(Treffer(such.Sql()), Treffer(ModulSuchausdruck::SuchausdruckZuSQL(ausdruck, felder))) << fall.ausdruck;
    }
}

// Several words are looked for among the rows holding a few trigrams of each, in any
// order and column; the words' conditions then tell the rows. With many such rows the
// index answers the words in order.
TEST_F(Suchindex, MehrereWoerterWerdenUnterDenKandidatenGeprueft)
{
    const double b = daten.Um(21, 0);
    // "Kom", "mis", "sar" and "Fle", "nsb", "urg", but neither word.
    const int32_t fast = daten.SendungAnlegen(QStringLiteral("zdf"), b, b + 0.01, QStringLiteral("Kommode, Mission, Basar"),
                                              {{"Regie", QStringLiteral("Fleck Hansburg")}});
    // Both words, in two columns.
    const int32_t beide = daten.SendungAnlegen(QStringLiteral("zdf"), b + 0.02, b + 0.03, QStringLiteral("Der KOMMISSAR"));
    daten.DetailsAnlegen(beide, QStringLiteral("Ein Fall in Flensburg"));
    // One of them in a column the search does not list.
    const int32_t ungelistet = daten.SendungAnlegen(QStringLiteral("zdf"), b + 0.035, b + 0.038, QStringLiteral("Flensburg"));
    daten.DetailsAnlegen(ungelistet, QStringLiteral("Hafen"), QStringLiteral("Kommissar Rex"));
    ModulDatenbankSchema::TextindexAnlegen(daten.Db());
    const QString felder = QStringLiteral("Sendung,Regie,Beschreibung");
    const ModulSuchausdruck::Suchausdruck ausdruck(QStringLiteral("kommissar flensburg"), felder);
    const QStringList erwartet = Treffer(ModulSuchausdruck::SuchausdruckZuSQL(ausdruck));
    ASSERT_EQ(erwartet, QStringList{QString::number(beide)});
    const QStringList kandidaten = daten.Spalte(QStringLiteral("Select Pos From SendungenSuchePos Where Eintrag In (Select rowid "
                                                               "From SendungenSuche Where SendungenSuche='%1') Order by Pos")
                                                    .arg(ModulSuchausdruck::TextindexVorauswahl(ausdruck)));
    EXPECT_EQ(kandidaten, (QStringList{QString::number(fast), QString::number(beide), QString::number(ungelistet)}));
    const Seitentext::Suchbedingung such(ausdruck, daten.Db());
    EXPECT_FALSE(such.Sql().contains(QLatin1String("From SendungenSuche "))) << such.Sql().toStdString();
    EXPECT_EQ(Treffer(such.Sql()), erwartet) << such.Sql().toStdString();
    // A single word: its index rows are its rows.
    EXPECT_TRUE(ModulSuchausdruck::TextindexVorauswahl(ModulSuchausdruck::Suchausdruck(QStringLiteral("kommissar -x"), felder)).isEmpty());

    // More rows that may hold both than are worth testing one by one.
    for (int i = 0; i < 240; ++i)
        daten.SendungAnlegen(QStringLiteral("ard"), b + 0.04 + i / 1440.0, b + 0.045 + i / 1440.0,
                             QStringLiteral("Basar der Kommode in Flensburg %1").arg(i), {{"Regie", QStringLiteral("Missar")}});
    const Seitentext::Suchbedingung viele(ausdruck, daten.Db());
    EXPECT_FALSE(viele.Sql().contains(QLatin1String("like"))) << viele.Sql().toStdString();
    EXPECT_EQ(Treffer(viele.Sql()), erwartet) << viele.Sql().toStdString();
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

    // A condition that does not hold raises before the page is begun: the old page stays,
    // and the next search sees rows written since.
    EXPECT_ANY_THROW(bauer.ShowSuche(QStringLiteral("krimi"), QStringLiteral("+Titel= and"), QString(), QStringLiteral("Sendung,Beschreibung")));
    EXPECT_EQ(Seite(QStringLiteral("suche.html")), seite);
    const int32_t spaet = daten.SendungAnlegen(QStringLiteral("zdf"), b + 0.05, b + 0.06, QStringLiteral("Spätkrimi"));
    EXPECT_TRUE(bauer.ShowSuche(QStringLiteral("krimi"), QString(), QString(), QStringLiteral("Sendung,Beschreibung")));
    EXPECT_TRUE(Seite(QStringLiteral("suche.html")).contains(QStringLiteral("Sendungsoptionen:%1;").arg(spaet)));
}

TEST_F(Suchindex, ImportHaeltIhnImBlockAufDemStand)
{
    auto eintrag = [&](const QString& titel, int versatz = 0) {
        return daten.Wert(QStringLiteral("Select Eintrag From SendungenSuchePos Where Pos=(Select Pos+%1 From Sendungen Where Titel='%2')")
                              .arg(versatz)
                              .arg(titel))
            .ToLong();
    };
    const long tatort = eintrag(QStringLiteral("Tatort")), oper = eintrag(QStringLiteral("Oper"));
    const double b = daten.Um(23, 0);
    const int32_t bleibt = daten.SendungAnlegen(QStringLiteral("zdf"), b - 0.1, b - 0.05, QStringLiteral("Bleibt"));
    // As the import merges a channel: its rows and details go, the same rows come back
    // under new numbers, one of them changed, one new.
    Dao::Database& db = daten.Db();
    db.BeginTrans();
    ModulDatenbankSchema::TextindexSammeln(db);
    db.TemporaereTabellen({QStringLiteral("NeuS"), QStringLiteral("NeuD")});
    daten.Ausfuehren(QStringLiteral("Select * into NeuS from Sendungen"));
    daten.Ausfuehren(QStringLiteral("Select * into NeuD from SendungenDetails"));
    daten.Ausfuehren(QStringLiteral("Update NeuS Set Pos=Pos+1000"));
    daten.Ausfuehren(QStringLiteral("Update NeuD Set Pos=Pos+1000"));
    daten.Ausfuehren(QStringLiteral("Update NeuS Set Titel='Oper der Straße' Where Titel='Oper'"));
    daten.Ausfuehren(QStringLiteral("Update NeuD Set Beschreibung='Große Ärzte' Where Darsteller='Özil'"));
    daten.Ausfuehren(QStringLiteral("Delete from SendungenDetails"));
    daten.Ausfuehren(QStringLiteral("Delete from Sendungen Where SenderKennung='ard'"));
    daten.Ausfuehren(QStringLiteral("Insert into Sendungen Select * from NeuS"));
    daten.Ausfuehren(QStringLiteral("Insert into SendungenDetails Select * from NeuD"));
    daten.SendungAnlegen(QStringLiteral("zdf"), b, b + 0.02, QStringLiteral("Spätkrimi"));
    // A row the transaction only changes.
    daten.Ausfuehren(QStringLiteral("Update Sendungen Set Regie='Kurt Krimistein' Where Pos=%1").arg(bleibt));
    daten.DetailsAnlegen(bleibt, QStringLiteral("Eine Stunde Straßenkunst"));
    // While the notes are there, the search keeps its plain condition.
    ASSERT_GT(daten.Anzahl(QStringLiteral("SendungenSucheOffen")), 0);
    EXPECT_EQ(Seitentext::Suchbedingung(QStringLiteral("krimi"), QStringLiteral("Titel"), db).Sql(),
              ModulSuchausdruck::SuchausdruckZuSQL(QStringLiteral("krimi"), QStringLiteral("Titel")));
    ModulDatenbankSchema::TextindexNachfuehren(db);
    db.CommitTrans();

    Vergleichen();
    EXPECT_EQ(Treffer(Seitentext::SuchausdruckZuSQL(QStringLiteral("spätkrimi"), QStringLiteral("Titel"))).size(), 1);
    EXPECT_EQ(Treffer(Seitentext::SuchausdruckZuSQL(QStringLiteral("krimistein straßenkunst"), QStringLiteral("Regie,Beschreibung"))),
              QStringList{QString::number(bleibt)});
    // The row-by-row upkeep is back for every other writer.
    daten.Ausfuehren(QStringLiteral("Update Sendungen Set Titel='Nachtoper' Where Pos=%1").arg(bleibt));
    EXPECT_EQ(Treffer(Seitentext::SuchausdruckZuSQL(QStringLiteral("nachtoper"), QStringLiteral("Titel"))),
              QStringList{QString::number(bleibt)});
    // Unchanged texts keep their index rows, a changed one is indexed anew; nothing is left over.
    EXPECT_EQ(eintrag(QStringLiteral("Tatort")), tatort);
    EXPECT_NE(eintrag(QStringLiteral("Oper der Straße")), oper);
    EXPECT_EQ(daten.Wert(QStringLiteral("Select Count(*) From SendungenSuche")).ToLong(), daten.Anzahl(QStringLiteral("Sendungen")));
    EXPECT_EQ(daten.Anzahl(QStringLiteral("SendungenSucheOffen")), 0);
}

// The same search build after build, another between, the index's rows changed between:
// each condition is the one made afresh for its words, fields and rows.
TEST_F(Suchindex, DieBedingungFolgtDerSucheUndDenZeilen)
{
    const QString felder = QStringLiteral("Sendung,Regie,Beschreibung");
    const struct {
        const char* ausdruck;
        const char* felder;
    } folge[] = {{"krimi", nullptr},       {"krimi", nullptr},         {"groß", nullptr},       {"krimi", "Titel"},
                 {"krimi", nullptr},       {"groß krimi", nullptr},    {"krimi groß", nullptr}, {"krimi groß", "Titel,Regie"},
                 {"-krimi", nullptr},      {"krimi", nullptr}};
    auto pruefen = [&](const char* wann) {
        for (const auto& f : folge) {
            const QString ausdruck = QString::fromUtf8(f.ausdruck), liste = f.felder ? QString::fromUtf8(f.felder) : felder;
            const Seitentext::Suchbedingung such(ausdruck, liste, daten.Db());
            const QString frisch = ModulSuchausdruck::SuchausdruckZuSQL(ausdruck, liste);
            EXPECT_EQ(Treffer(such.Sql()), Treffer(frisch)) << wann << ": " << f.ausdruck << " in " << liste.toStdString() << ": "
                                                           << such.Sql().toStdString();
            EXPECT_EQ(Treffer(Seitentext::SuchausdruckZuSQL(ausdruck, liste)), Treffer(frisch)) << wann << ": " << f.ausdruck;
        }
    };
    pruefen("vorher");
    // New rows of both words, one that loses its word, the index made again: its row numbers
    // change under the same words.
    const double b = daten.Um(21, 0);
    daten.SendungAnlegen(QStringLiteral("zdf"), b, b + 0.02, QStringLiteral("Der große Krimi"));
    daten.SendungAnlegen(QStringLiteral("zdf"), b + 0.03, b + 0.04, QStringLiteral("Krimi"), {{"Regie", QStringLiteral("Groß")}});
    daten.Ausfuehren(QStringLiteral("Update Sendungen Set Titel='Abend' Where Titel='Krimi am Abend'"));
    ModulDatenbankSchema::TextindexAnlegen(daten.Db());
    ASSERT_EQ(daten.Anzahl(QStringLiteral("SendungenSucheOffen")), 0);
    pruefen("nachher");
    // The page lists them.
    EXPECT_TRUE(bauer.ShowSuche(QStringLiteral("krimi"), QString(), QString(), felder));
    EXPECT_TRUE(Seite(QStringLiteral("suche.html")).contains(QLatin1String("Der gro")));
}

TEST_F(Suchindex, EinLueckenhafterWirdNeuAufgebaut)
{
    EXPECT_TRUE(ModulDatenbankSchema::TextindexVollstaendig(daten.Db()));
    // As a repair that could not read every index row leaves it.
    daten.Db().SqliteAusfuehren(QStringLiteral("DELETE FROM SendungenSuchePos WHERE Pos=(SELECT min(Pos) FROM Sendungen)"));
    EXPECT_FALSE(ModulDatenbankSchema::TextindexVollstaendig(daten.Db()));
    ModulDatenbankSchema::TextindexAnlegen(daten.Db());
    EXPECT_TRUE(ModulDatenbankSchema::TextindexVollstaendig(daten.Db()));
    Vergleichen();
}

// The index answers a word exactly where its case folding groups the same characters as
// Like's: every character of the Latin letters' range, against every other character.
TEST(SuchindexFaltung, GleichtDerVonLikeImLateinischenBereich)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "CREATE VIRTUAL TABLE f USING fts5(t, tokenize='trigram case_sensitive 0');"
                           "CREATE VIRTUAL TABLE v USING fts5vocab(f, 'instance'); BEGIN",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO f(rowid, t) VALUES(?1, ?2)", -1, &s, nullptr);
    for (char32_t c = 0x21; c < 0x10000; ++c) {
        if (c >= 0xd800 && c < 0xe000)
            continue;
        const QByteArray drei = QString::fromUcs4(&c, 1).repeated(3).toUtf8();
        sqlite3_bind_int64(s, 1, c);
        sqlite3_bind_text(s, 2, drei.constData(), int(drei.size()), SQLITE_TRANSIENT);
        sqlite3_step(s);
        sqlite3_reset(s);
    }
    sqlite3_finalize(s);
    std::vector<char32_t> index(0x10000, 0);
    sqlite3_prepare_v2(db, "SELECT term, doc FROM v", -1, &s, nullptr);
    while (sqlite3_step(s) == SQLITE_ROW)
        index[sqlite3_column_int64(s, 1)] =
            QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0))).toUcs4().value(0);
    sqlite3_finalize(s);
    sqlite3_close(db);
    // For each fold of a Latin character under Like, the index's fold of the same character.
    std::map<char32_t, char32_t> like, zurueck;
    for (char32_t x = 0x21; x < 0x250; ++x)
        if (x < 0x7f || x >= 0xa0) {
            like[QChar::toCaseFolded(uint(x))] = index[x];
            zurueck[index[x]] = QChar::toCaseFolded(uint(x));
        }
    for (char32_t c = 0x21; c < 0x10000; ++c) {
        if ((c >= 0xd800 && c < 0xe000) || index[c] == 0)
            continue;
        const auto l = like.find(QChar::toCaseFolded(uint(c)));
        if (l != like.end()) {
            EXPECT_EQ(index[c], l->second) << std::hex << uint(c);
        }
        const auto z = zurueck.find(index[c]);
        if (z != zurueck.end()) {
            EXPECT_EQ(QChar::toCaseFolded(uint(c)), z->second) << std::hex << uint(c);
        }
    }
}

}  // namespace
