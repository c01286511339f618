#include "DatenbankHilfen.h"
#include "Fensterhilfe.h"
#include "platform/core/Datum.h"
#include "shared/Einstellungen.h"
#include "shared/FormSysFehler.h"
#include "shared/ModulDatenbankSchema.h"
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <future>
#include <gtest/gtest.h>

using namespace ModulDatenbankzugriff;

namespace {

const QString CrLf = QStringLiteral("\r\n");
const QString Kollisionstext =
    QStringLiteral("Eine andere Funktion verhindert gerade die Datenfreigabe aufgrund eines längeres Zugriffs.\r\n"
                   "Bitte warten Sie einen Augenblick und klicken Sie dann auf [Wiederholen].");
const QString Updatetext = QStringLiteral(
    "Ein Update kann nicht durchgeführt werden. Möglicherweise verhindert eine andere Funktion gerade die Datenfreigabe.");

QString Fehlerteil(const Laufzeitfehler& e)
{
    return CrLf + QStringLiteral("Der genaue Fehler lautet:") + CrLf + CrLf + QStringLiteral("(%1) ").arg(e.Nummer)
        + e.Beschreibung;
}

using Datenbankzugriff = MitDatenbank;

// ---- Lock collisions with a second program ------------------------------------------

enum class Vorgang { Abfrage, Anweisung, Aktualisieren, Transaktion };

struct Kollisionsfall {
    const char* name;
    Vorgang vorgang;
    const char* sperre;
    Dao::Journalmodus journal;
    QString titel;   // empty: the program's display name
    QString text;
    QStringList zeilen;   // table Liste afterwards
};

void PrintTo(const Kollisionsfall& f, std::ostream* os) { *os << f.name; }

class Kollision : public MitDatenbank, public ::testing::WithParamInterface<Kollisionsfall> {};

// Index 127 = 2: two silent waits, then the box; Retry while the lock is still held shows
// the box again at once; Retry after the other program let go succeeds.
TEST_P(Kollision, ZweiStilleWartezeitenDannBoxDannErfolg)
{
    const Kollisionsfall f = GetParam();
    Dao::DBEngine::JournalmodusFestlegen(f.journal);
    Zugriffsversuche(int32_t(2));
    Dao::Database db = DatenbankOeffnen(pfad);
    // A reader open across the collision keeps the database from being closed and reopened.
    Dao::Recordset offen = RecordsetOeffnen(db, QStringLiteral("Select * from Liste"), Dao::dbOpenDynaset);
    ZweitesProgramm anderes;
    ASSERT_TRUE(anderes.Halten(QString::fromLatin1(f.sperre), pfad));
    prompter->antworten = {Box::Retry, Box::Retry};
    prompter->beiBox = [&](int nummer) {
        if (nummer == 2) {
            ASSERT_TRUE(anderes.Freigeben());
        }
    };

    switch (f.vorgang) {
    case Vorgang::Abfrage: {
        Dao::Recordset rs = RecordsetOeffnen(db, QStringLiteral("Select Name from Liste"), Dao::dbOpenSnapshot, Dao::dbForwardOnly);
        ASSERT_FALSE(rs.IstNichts());
        EXPECT_EQ(rs.Fields(0).Value().ToString(), QStringLiteral("eins"));
        break;
    }
    case Vorgang::Anweisung:
        SQLAusfuehren(db, QStringLiteral("INSERT INTO Liste (Name) VALUES ('zwei')"));
        break;
    case Vorgang::Transaktion:
        TransaktionBeginnen(db);
        SQLAusfuehren(db, QStringLiteral("INSERT INTO Liste (Name) VALUES ('zwei')"));
        db.CommitTrans();
        break;
    case Vorgang::Aktualisieren:
        offen.Edit();
        offen.Fields(QStringLiteral("Name")).SetValue(QStringLiteral("zwei"));
        RecordsetAktualisieren(offen);
        break;
    }

    EXPECT_EQ(wartezeiten, (std::vector<int>{3000, 3999}));
    ASSERT_EQ(prompter->gezeigt.size(), 2u);
    const QString titel = f.titel.isEmpty() ? QStringLiteral("Velmora Quintaro") : f.titel;
    for (const auto& box : prompter->gezeigt) {
        EXPECT_TRUE(box.text.startsWith(f.text)) << box.text.toStdString();
        EXPECT_EQ(box.titel, titel);
        EXPECT_EQ(box.stil & 7, Box::RetryCancel);
        EXPECT_EQ(box.stil & 0x70, Box::Exclamation);
        EXPECT_EQ(bool(box.stil & Box::SetForeground), f.vorgang != Vorgang::Aktualisieren);
    }
    offen.Close();
    EXPECT_EQ(Zeilen(), f.zeilen);
    // Four failed attempts are logged; writing back a record logs nothing.
    const QStringList log = Protokollzeilen();
    if (f.vorgang == Vorgang::Aktualisieren) {
        EXPECT_TRUE(log.isEmpty());
    } else {
        ASSERT_EQ(log.size(), 4);
        for (const QString& zeile : log)
            EXPECT_TRUE(zeile.contains(QStringLiteral(": Fehler"))) << zeile.toStdString();
    }
    db.Close();
}

INSTANTIATE_TEST_SUITE_P(
    Vorgaenge, Kollision,
    ::testing::Values(
        // Readers only collide with a lock that keeps them out, which the rollback journal shows.
        Kollisionsfall{"Abfrage", Vorgang::Abfrage, "allein", Dao::Journalmodus::Delete,
                       QStringLiteral("Datenzugriffskollision"), Kollisionstext, {"1:eins"}},
        Kollisionsfall{"Anweisung", Vorgang::Anweisung, "schreiben", Dao::Journalmodus::Wal, QString(), Kollisionstext,
                       {"1:eins", "2:zwei"}},
        Kollisionsfall{"Transaktion", Vorgang::Transaktion, "schreiben", Dao::Journalmodus::Wal, QString(), Kollisionstext,
                       {"1:eins", "2:zwei"}},
        Kollisionsfall{"Aktualisieren", Vorgang::Aktualisieren, "schreiben", Dao::Journalmodus::Wal, QString(), Updatetext,
                       {"1:zwei"}}),
    [](const auto& info) { return std::string(info.param.name); });

struct Versuchsfall {
    Variant einstellung;
    int wartezeiten;
};

// The count of automatic retries comes from index 127; empty and 0 mean 10. After Cancel
// the engine's error reaches the caller with the program as source, and the caller's
// variable holds a reopened database. Suppressed messages do not silence a collision.
TEST_F(Datenbankzugriff, ZugriffsversucheAusEinstellung)
{
    FehlermeldungUnterdruecken = true;
    const std::vector<Versuchsfall> faelle = {{Variant(), 10}, {int32_t(0), 10}, {int32_t(1), 1}, {int32_t(3), 3}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.einstellung.IstEmpty() ? std::string("leer") : f.einstellung.ToString().toStdString());
        Zugriffsversuche(f.einstellung);
        wartezeiten.clear();
        prompter->gezeigt.clear();
        prompter->antworten = {Box::Cancel};
        Dao::Database db = DatenbankOeffnen(pfad);
        Dao::Database vorher = db;
        ZweitesProgramm anderes;
        ASSERT_TRUE(anderes.Halten(QStringLiteral("schreiben"), pfad));
        const Laufzeitfehler e = FehlerVon([&] { SQLAusfuehren(db, QStringLiteral("DELETE FROM Liste")); });
        EXPECT_TRUE(IstZugriffskollision(e.Nummer)) << e.Nummer;
        EXPECT_EQ(e.Quelle, QStringLiteral("guidora"));
        EXPECT_EQ(int(wartezeiten.size()), f.wartezeiten);
        EXPECT_EQ(MaxZugriffsversuche, f.wartezeiten);
        ASSERT_EQ(prompter->gezeigt.size(), 1u);
        EXPECT_EQ(prompter->gezeigt[0].text, Kollisionstext);
        EXPECT_FALSE(vorher.IstOffen());
        EXPECT_TRUE(db.IstOffen());
        ASSERT_TRUE(anderes.Freigeben());
        db.Close();
    }
    EXPECT_EQ(Zeilen(), QStringList{QStringLiteral("1:eins")});
}

TEST(Zugriffskollision, NurDieSiebenSperrnummern)
{
    for (long n : {3186L, 3187L, 3188L, 3260L, 3261L, 3167L, 3050L})
        EXPECT_TRUE(IstZugriffskollision(n)) << n;
    for (long n : {0L, 3L, 31L, 318L, 3045L, 3078L, 3163L, 31860L, -3186L})
        EXPECT_FALSE(IstZugriffskollision(n)) << n;
}

// ---- Errors that are no collision ----------------------------------------------------

struct Fehlerfall {
    const char* name;
    bool anweisung;
    bool unterdrueckt;
    bool ignorieren;
    std::deque<int> antworten;
    int boxen;        // shown in all
    int reparaturen;  // repair runs asked for
    bool wirft;
    int zeilen;       // access-log lines
};

void PrintTo(const Fehlerfall& f, std::ostream* os) { *os << f.name; }

class KeineKollision : public MitDatenbank, public ::testing::WithParamInterface<Fehlerfall> {};

TEST_P(KeineKollision, BoxenUndReparaturangebot)
{
    const Fehlerfall f = GetParam();
    FehlermeldungUnterdruecken = f.unterdrueckt;
    std::vector<QString> repariert;
    ReparaturSetzen([&](const QString& p) { repariert.push_back(p); });
    prompter->antworten = f.antworten;
    Dao::Database db = DatenbankOeffnen(pfad);
    Dao::Database vorher = db;
    const QString sql = f.anweisung ? QStringLiteral("INSERT INTO Fehlt (Name) VALUES ('x')") : QStringLiteral("Select * from Fehlt");
    Laufzeitfehler e = FehlerVon([&] {
        if (f.anweisung)
            SQLAusfuehren(db, sql, f.ignorieren);
        else
            RecordsetOeffnen(db, sql, Dao::dbOpenSnapshot, Dao::dbForwardOnly);
    });
    // The engine's own error for the same text.
    Laufzeitfehler engine = FehlerVon([&] {
        Dao::Database d = Dao::DBEngine().OpenDatabase(pfad);
        f.anweisung ? d.Execute(sql, Dao::dbFailOnError) : void(d.OpenRecordset(sql));
    });
    ASSERT_NE(engine.Nummer, 0);
    ASSERT_FALSE(IstZugriffskollision(engine.Nummer));

    EXPECT_TRUE(wartezeiten.empty());
    EXPECT_EQ(int(prompter->gezeigt.size()), f.boxen);
    EXPECT_EQ(int(repariert.size()), f.reparaturen);
    if (f.reparaturen > 0) {
        EXPECT_EQ(repariert[0], pfad);
    }
    for (size_t i = 0; i < prompter->gezeigt.size(); ++i) {
        const auto& box = prompter->gezeigt[i];
        EXPECT_EQ(box.titel, QStringLiteral("Velmora Quintaro"));
        EXPECT_EQ(box.stil & 0x70, Box::Exclamation);
        if ((box.stil & 7) == Box::YesNo)
            EXPECT_EQ(box.text, QStringLiteral("Die Datenbank scheint defekt zu sein.\r\nMöchten Sie versuchen sie zu reparieren?"));
        else
            EXPECT_EQ(box.text, QStringLiteral("Es kann nicht auf die TV-Datenbank zugegriffen werden.") + Fehlerteil(engine));
    }
    if (f.wirft) {
        EXPECT_EQ(e.Nummer, engine.Nummer);
        EXPECT_EQ(e.Beschreibung, engine.Beschreibung);
        EXPECT_EQ(e.Quelle, QStringLiteral("guidora"));
    } else {
        EXPECT_EQ(e.Nummer, 0);
    }
    // The failed database had no recordsets open: it was closed, the variable reopened.
    EXPECT_EQ(vorher.IstOffen(), !f.wirft && f.ignorieren);
    EXPECT_TRUE(db.IstOffen());
    EXPECT_EQ(Protokollzeilen().size(), f.zeilen);
    db.Close();
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, KeineKollision,
    ::testing::Values(
        Fehlerfall{"AbfrageAbbrechenNein", false, false, false, {Box::Cancel, Box::No}, 2, 0, true, 1},
        // Yes repairs and tries again; the second failure asks again.
        Fehlerfall{"AbfrageReparierenDannAbbrechen", false, false, false, {Box::Cancel, Box::Yes, Box::Cancel, Box::No}, 4, 1,
                   true, 2},
        Fehlerfall{"AbfrageWiederholenDannAbbrechen", false, false, false, {Box::Retry, Box::Cancel, Box::No}, 3, 0, true, 2},
        Fehlerfall{"AbfrageUnterdrueckt", false, true, false, {}, 0, 0, true, 1},
        // Statements offer no repair.
        Fehlerfall{"AnweisungAbbrechen", true, false, false, {Box::Cancel}, 1, 0, true, 1},
        Fehlerfall{"AnweisungUnterdrueckt", true, true, false, {}, 0, 0, true, 1},
        Fehlerfall{"AnweisungIgnoriert", true, false, true, {}, 0, 0, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A failure leaves a database with open recordsets open and in the caller's variable.
TEST_F(Datenbankzugriff, OffeneRecordsetsHaltenDieDatenbankOffen)
{
    FehlermeldungUnterdruecken = true;
    Dao::Database db = DatenbankOeffnen(pfad);
    Dao::Database vorher = db;
    Dao::Recordset offen = RecordsetOeffnen(db, QStringLiteral("Select * from Liste"), Dao::dbOpenDynaset);
    EXPECT_NE(FehlerVon([&] { RecordsetOeffnen(db, QStringLiteral("Select * from Fehlt")); }).Nummer, 0);
    EXPECT_TRUE(vorher.IstOffen());
    EXPECT_EQ(db.Recordsets().Count(), 1);
    EXPECT_EQ(offen.Fields(QStringLiteral("Name")).Value().ToString(), QStringLiteral("eins"));
    offen.Close();
    db.Close();
}

// A statement retried from the box inside a transaction stays in it: the connection is
// not closed (which would roll back what the transaction did before).
TEST_F(Datenbankzugriff, WiederholungInEinerTransaktionBleibtDarin)
{
    Dao::Database db = DatenbankOeffnen(pfad);
    db.BeginTrans();
    SQLAusfuehren(db, QStringLiteral("Insert into Liste(ID,Name) Values(2,'zwei')"));
    prompter->antworten = {Box::Retry, Box::Cancel};
    EXPECT_NE(FehlerVon([&] { SQLAusfuehren(db, QStringLiteral("Insert into Liste(ID,Name) Values(3,'viel zu langer Name')")); })
                  .Nummer,
              0);
    EXPECT_TRUE(db.TransaktionOffen());
    db.Rollback();
    db.Close();
    EXPECT_EQ(Zeilen(), QStringList{QStringLiteral("1:eins")});
}

// Writing back a record retries any failure, a refused value too, before the box asks;
// Retry in the box tries once more and asks again at once.
TEST_F(Datenbankzugriff, AktualisierenWiederholtJedenFehler)
{
    Dao::Database db = DatenbankOeffnen(pfad);
    Dao::Recordset rs = RecordsetOeffnen(db, QStringLiteral("Select * from Liste"), Dao::dbOpenDynaset);
    rs.Edit();
    rs.Fields(QStringLiteral("Name")).SetValue(QStringLiteral("viel zu langer Name"));
    prompter->antworten = {Box::Retry, Box::Cancel};
    const Laufzeitfehler e = FehlerVon([&] { RecordsetAktualisieren(rs); });
    EXPECT_EQ(e.Nummer, Dao::Fehler::FeldZuKlein);
    EXPECT_EQ(e.Quelle, QStringLiteral("guidora"));
    EXPECT_EQ(wartezeiten.size(), 10u);
    ASSERT_EQ(prompter->gezeigt.size(), 2u);
    EXPECT_EQ(prompter->gezeigt[0].text, Updatetext + Fehlerteil(e));
    EXPECT_EQ(prompter->gezeigt[0].titel, QStringLiteral("Velmora Quintaro"));
    rs.CancelUpdate();
    rs.Close();
    db.Close();
    EXPECT_EQ(Zeilen(), QStringList{QStringLiteral("1:eins")});
}

// ---- The access log --------------------------------------------------------------------

struct Protokollfall {
    const char* name;
    bool anweisung;
    QString sql;
    double sekunden;   // the clock's step between the start and the end of an attempt
    bool ignorieren;
    QString erwartet;  // the line after the date; empty: no line
};

void PrintTo(const Protokollfall& f, std::ostream* os) { *os << f.name; }

class Zugriffsprotokoll : public MitDatenbank, public ::testing::WithParamInterface<Protokollfall> {};

TEST_P(Zugriffsprotokoll, ZeileNachDauerUndErgebnis)
{
    const Protokollfall f = GetParam();
    FehlermeldungUnterdruecken = true;
    Dao::Database db = DatenbankOeffnen(pfad);
    // Each reading of the clock moves it on by the case's step.
    double jetzt = Plattform::DateSerial(2013, 12, 14) + Plattform::TimeSerial(21, 5, 1);
    Plattform::UhrSetzen([&] {
        const double t = jetzt;
        jetzt += f.sekunden / 86400.0;
        return t;
    });
    const Laufzeitfehler e = FehlerVon([&] {
        if (f.anweisung)
            SQLAusfuehren(db, f.sql, f.ignorieren);
        else
            RecordsetOeffnen(db, f.sql, Dao::dbOpenSnapshot, Dao::dbForwardOnly);
    });
    Plattform::UhrSetzen({});
    const QStringList log = Protokollzeilen();
    if (f.erwartet.isEmpty()) {
        EXPECT_TRUE(log.isEmpty()) << log.join('|').toStdString();
    } else {
        const QString erwartet = QString(f.erwartet).replace(QStringLiteral("<n>"), QString::number(e.Nummer));
        ASSERT_EQ(log.size(), 1);
        EXPECT_EQ(log[0], QStringLiteral("14.12.2013 21:05:0") + erwartet);
    }
    db.Close();
}

INSTANTIATE_TEST_SUITE_P(
    Zeilen, Zugriffsprotokoll,
    ::testing::Values(
        Protokollfall{"SchnellNichts", false, QStringLiteral("Select * from Liste"), 1.999, false, QString()},
        Protokollfall{"ZweiSekundenOk", false, QStringLiteral("  Select * from Liste  "), 2, false,
                      QStringLiteral("3: Ok: 2s: Select * from Liste")},
        Protokollfall{"FehlerMitNummerEineZeile", false, QStringLiteral("Select *\r\nfrom Fehlt\r\nwhere ID=1"), 0, false,
                      QStringLiteral("1: Fehler<n>: 0s: Select * from Fehlt where ID=1")},
        Protokollfall{"AnweisungFehler", true, QStringLiteral("DELETE FROM Fehlt"), 1, false,
                      QStringLiteral("2: Fehler<n>: 1s: DELETE FROM Fehlt")},
        Protokollfall{"IgnoriertSchnellNichts", true, QStringLiteral("DELETE FROM Fehlt"), 1, true, QString()},
        Protokollfall{"IgnoriertLangsamOk", true, QStringLiteral("DELETE FROM Fehlt"), 3, true,
                      QStringLiteral("4: Ok: 3s: DELETE FROM Fehlt")}),
    [](const auto& info) { return std::string(info.param.name); });

// A log beyond 1 MiB starts afresh before the next line; one of exactly 1 MiB keeps growing.
TEST_F(Datenbankzugriff, ProtokollBeginntNachEinemMiBNeu)
{
    const QString datei = Pfad(QStringLiteral("vaultkeeper.log"));
    for (const qint64 groesse : {qint64(1048576), qint64(1048577)}) {
        SCOPED_TRACE(groesse);
        Schreiben(datei, QByteArray(groesse, 'x'));
        DBZugriffProtokollieren(QStringLiteral(" neue\r\nZeile\n "));
        const QByteArray inhalt = Lesen(datei);
        const QByteArray zeile = "neue Zeile\r\n";
        if (groesse > 1048576) {
            EXPECT_EQ(inhalt, zeile);
        } else {
            EXPECT_EQ(inhalt.size(), groesse + zeile.size());
            EXPECT_TRUE(inhalt.endsWith(zeile));
        }
    }
}

// ---- Service-mode trace --------------------------------------------------------------

TEST_F(Datenbankzugriff, SqlSpurNurImServicemodus)
{
    Dao::Database db = DatenbankOeffnen(pfad);
    SQLAusfuehren(db, QStringLiteral("UPDATE Liste SET Name='still'"));
    EXPECT_FALSE(QFile::exists(Pfad(QStringLiteral("freshkick.log"))));
    Plattform::ServiceModusSetzen(true);
    SQLAusfuehren(db, QStringLiteral("UPDATE Liste SET Name='laut'"));
    RecordsetOeffnen(db, QStringLiteral("Select * from Liste"), Dao::dbOpenSnapshot, Dao::dbForwardOnly).Close();
    const QStringList spur = QString::fromUtf8(Lesen(Pfad(QStringLiteral("freshkick.log")))).split(CrLf, Qt::SkipEmptyParts);
    ASSERT_EQ(spur.size(), 2);
    EXPECT_TRUE(spur[0].endsWith(QStringLiteral(" Bytes frei | SQL:UPDATE Liste SET Name='laut'"))) << spur[0].toStdString();
    EXPECT_TRUE(spur[1].endsWith(QStringLiteral(" Bytes frei | SQL:Select * from Liste"))) << spur[1].toStdString();
    db.Close();
}

// ---- Opening, recordset kinds, closing ---------------------------------------------------

TEST_F(Datenbankzugriff, OeffnenFehlgeschlagenFragtUndWirft)
{
    const QString fehlt = Pfad(QStringLiteral("fehlt.mdb"));
    prompter->antworten = {Box::Retry, Box::Cancel};
    const Laufzeitfehler e = FehlerVon([&] { DatenbankOeffnen(fehlt); });
    EXPECT_EQ(e.Nummer, Dao::Fehler::DateiNichtGefunden);
    EXPECT_EQ(e.Quelle, QStringLiteral("guidora"));
    ASSERT_EQ(prompter->gezeigt.size(), 2u);
    EXPECT_EQ(prompter->gezeigt[1].text, QStringLiteral("Die Datenbankdatei kann nicht geöffnet werden.") + Fehlerteil(e));
    EXPECT_EQ(prompter->gezeigt[1].stil, Box::RetryCancel | Box::Exclamation);
    EXPECT_FALSE(QFile::exists(fehlt));
}

TEST_F(Datenbankzugriff, TypUndOptionen)
{
    struct Fall {
        int16_t typ, optionen;
        bool offen;
        int aktualisierbar;   // -1: the engine's choice
    };
    Dao::Database db = DatenbankOeffnen(pfad);
    for (const Fall f : {Fall{0, 0, true, -1}, Fall{4, 256, true, 0}, Fall{2, 0, true, 1}, Fall{0, 256, false, -1}}) {
        SCOPED_TRACE(testing::Message() << f.typ << "/" << f.optionen);
        Dao::Recordset rs = RecordsetOeffnen(db, QStringLiteral("Select * from Liste"), f.typ, f.optionen);
        EXPECT_EQ(!rs.IstNichts(), f.offen);
        if (!rs.IstNichts() && f.aktualisierbar >= 0) {
            EXPECT_EQ(rs.Updatable(), f.aktualisierbar == 1);
        }
        DBObjektSchliessen(rs);
        EXPECT_TRUE(rs.IstNichts());
    }
    EXPECT_TRUE(prompter->gezeigt.empty());
    EXPECT_EQ(db.Recordsets().Count(), 0);
    DBObjektSchliessen(db);
    EXPECT_TRUE(db.IstNichts());
    DBObjektSchliessen(db);   // an empty variable is left alone
}

// ---- Display name ----------------------------------------------------------------------

TEST(ProgrammTitel, NachDateiname)
{
    const std::vector<std::pair<QString, QString>> faelle = {
        {"guidora", "Velmora Quintaro"},         {"GUIDORA", "Velmora Quintaro"}, {"freshkick", "TV-Update"},
        {"ListFetch", "TV-Update"},              {"nudgebell", "Weckora"},        {"baseforge", "Datenbank-Anpassung"},
        {"mendwell", "Datenbank-Komprimierung"}, {"recwright", "RECWRIGHT"},      {"guidora2", "GUIDORA2"},
    };
    for (const auto& [datei, titel] : faelle) {
        Plattform::ProgrammDateinameSetzen(datei);
        EXPECT_EQ(GetProgrammTitel(), titel) << datei.toStdString();
    }
    Plattform::ProgrammDateinameSetzen({});
}

// ---- Format check at start ---------------------------------------------------------------

struct Formatfall {
    const char* name;
    const char* aenderung;   // Jet statement on the current schema; empty for none
    bool ok;
    QString beschreibung;
};

void PrintTo(const Formatfall& f, std::ostream* os) { *os << f.name; }

class Formatpruefung : public MitDatenbank, public ::testing::WithParamInterface<Formatfall> {
protected:
    void TearDown() override
    {
        FormSysFehler::Entladen();
        Einstellungen.VorgabenSetzen();
        MitDatenbank::TearDown();
    }
    // A current database with the case's change.
    QString FallDatei(const QString& name)
    {
        const QString datei = Pfad(name);
        ModulDatenbankSchema::LeereDatenbankErzeugen(datei);
        if (*GetParam().aenderung) {
            Dao::Database d = Dao::DBEngine().OpenDatabase(datei);
            d.Execute(QString::fromUtf8(GetParam().aenderung));
            d.Close();
        }
        return datei;
    }
};

TEST_P(Formatpruefung, SpaltenzahlGenau)
{
    const Formatfall f = GetParam();
    const QString datei = FallDatei(QStringLiteral("schema.mdb"));
    Einstellungen.DBDatei = datei;
    struct Gesehen {
        bool gezeigt = false;
        QString titel, text, details;
        bool wiederholen = true;
    } g;
    if (!f.ok)
        Fensterhilfe::Gleich([&] {
            FormSysFehler& w = FormSysFehler::Instanz();
            g = {true, w.windowTitle(), w.LabelText->text(), w.TextDetails->toPlainText(), w.cmdWiederholen->isVisible()};
            w.cmdOK_Click();
        });
    EXPECT_EQ(DatenbankTesten(), f.ok);
    EXPECT_EQ(g.gezeigt, !f.ok);
    if (!f.ok) {
        EXPECT_EQ(g.titel, QStringLiteral("Fehler"));
        EXPECT_EQ(g.text, QStringLiteral("Auf die Datenbankdatei kann nicht zugegriffen werden."));
        EXPECT_TRUE(g.details.contains(QStringLiteral("(1) ") + f.beschreibung)) << g.details.toStdString();
        EXPECT_TRUE(g.details.contains(QStringLiteral("DatenbankTesten"))) << g.details.toStdString();
        EXPECT_FALSE(g.wiederholen);
        EXPECT_TRUE(Dao::Alleinbesitz(datei).Erhalten()) << "the file is free for the repair that may follow";
    }
    EXPECT_TRUE(prompter->gezeigt.empty());
}

// The start opens the database on a worker first: that reports nothing, keeps the connection
// for the check, and the check then fails or passes as it does on its own, the file left free
// for a repair.
TEST_P(Formatpruefung, NachDemVorbereitenGleich)
{
    const Formatfall f = GetParam();
    const QString datei = FallDatei(QStringLiteral("vorab.mdb"));
    Dao::DBEngine::Idle();
    std::future<void> vorab = DatenbankVorbereiten(datei);
    ASSERT_TRUE(vorab.valid());
    vorab.get();
    EXPECT_FALSE(FormSysFehler::Instanz().isVisible());
    EXPECT_FALSE(Dao::Alleinbesitz(datei).Erhalten()) << "the connection is kept for the check";

    Einstellungen.DBDatei = datei;
    QStringList texte;
    if (!f.ok)
        Fensterhilfe::Gleich([&] {
            FormSysFehler& w = FormSysFehler::Instanz();
            texte << w.LabelText->text() << w.TextDetails->toPlainText();
            w.cmdOK_Click();
        });
    EXPECT_EQ(DatenbankTesten(), f.ok);
    if (!f.ok) {
        ASSERT_EQ(texte.size(), 2);
        EXPECT_EQ(texte[0], QStringLiteral("Auf die Datenbankdatei kann nicht zugegriffen werden."));
        EXPECT_TRUE(texte[1].contains(QStringLiteral("(1) ") + f.beschreibung)) << texte[1].toStdString();
        EXPECT_TRUE(Dao::Alleinbesitz(datei).Erhalten());
    }
    EXPECT_TRUE(prompter->gezeigt.empty());
}

// A file that is missing or no database: the worker ends quietly, the check reports it.
TEST_F(MitDatenbank, VorbereitenOhneDatenbankMeldetNichts)
{
    const QString keine = Pfad(QStringLiteral("keine.mdb"));
    const QString text = Pfad(QStringLiteral("text.mdb"));
    QFile f(text);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("keine Datenbank\n");
    f.close();
    for (const QString& datei : {keine, text}) {
        DatenbankVorbereiten(datei).get();
        EXPECT_TRUE(prompter->gezeigt.empty());
    }
    EXPECT_FALSE(QFile::exists(keine));
    EXPECT_TRUE(Dao::Alleinbesitz(text).Erhalten());
}

INSTANTIATE_TEST_SUITE_P(
    Spalten, Formatpruefung,
    ::testing::Values(
        Formatfall{"Aktuell", "", true, QString()},
        Formatfall{"Sendungen42", "ALTER TABLE Sendungen DROP COLUMN KzHDTV", false,
                   QStringLiteral("Die Datenbankdatei hat ein älteres Format als dieser Quintaro. Die Tabelle \"Sendungen\" hat "
                                  "nur 42 Spalten.")},
        Formatfall{"Sendungen44", "ALTER TABLE Sendungen ADD COLUMN Extra LONG", false,
                   QStringLiteral("Die Datenbankdatei hat ein neueres Format als dieser Quintaro. Die Tabelle \"Sendungen\" hat "
                                  "44 Spalten.")},
        Formatfall{"Sender15", "ALTER TABLE Sender ADD COLUMN Extra LONG", false,
                   QStringLiteral("Die Datenbankdatei hat ein neueres Format als dieser Quintaro. Die Tabelle \"Sender\" hat 15 "
                                  "Spalten.")}),
    [](const auto& info) { return std::string(info.param.name); });

}
