#include "DatenbankHilfen.h"
#include "shared/ModulRegistrierung.h"
#include <QFileInfo>
#include <sqlite3.h>
#include <gtest/gtest.h>

using namespace ModulDatenbankReorganisation;

namespace {

class Reorganisation : public MitDatenbank {
protected:
    void SetUp() override
    {
        MitDatenbank::SetUp();
        kopie = pfad + QStringLiteral(".cmp");
        // Some rows, most of them deleted again: the compaction has room to win.
        Dao::Database db = Dao::DBEngine().OpenDatabase(pfad);
        db.BeginTrans();
        for (int i = 0; i < 3000; ++i)
            db.Execute(QStringLiteral("INSERT INTO Liste (Name) VALUES ('n%1')").arg(i));
        db.CommitTrans();
        db.Execute(QStringLiteral("DELETE FROM Liste WHERE ID>3"));
        db.Close();
        Dao::DBEngine::Idle();
        vorher = Zeilen();
        ASSERT_EQ(vorher.size(), 3);
    }

    // The file holds a whole database with the same rows, usable for writing, and nothing
    // is left beside it.
    void Unversehrt()
    {
        EXPECT_EQ(Zeilen(), vorher);
        EXPECT_EQ(Pruefbefund(), "ok");
        Dao::Database db = Dao::DBEngine().OpenDatabase(pfad);
        db.Execute(QStringLiteral("INSERT INTO Liste (Name) VALUES ('danach')"), Dao::dbFailOnError);
        db.Close();
        EXPECT_FALSE(QFile::exists(kopie));
        EXPECT_FALSE(QFile::exists(pfad + QStringLiteral(".bak")));
    }

    // SQLite's own check of the file, past the engine.
    std::string Pruefbefund() const
    {
        sqlite3* k = nullptr;
        std::string befund = "nicht lesbar";
        sqlite3_stmt* s = nullptr;
        if (sqlite3_open_v2(QFile::encodeName(pfad).constData(), &k, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK
            && sqlite3_prepare_v2(k, "PRAGMA integrity_check", -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
            befund = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        sqlite3_finalize(s);
        sqlite3_close(k);
        return befund;
    }

    QString kopie;
    QStringList vorher;
};

TEST_F(Reorganisation, KopieErsetztDieDateiUndAltesWirdEntfernt)
{
    Schreiben(kopie, "alte Kopie eines abgebrochenen Laufs");
    const qint64 groesse = QFileInfo(pfad).size() + QFileInfo(pfad + QStringLiteral("-wal")).size();
    const ino_t inode = Inode(pfad);
    DatenbankReorganisieren(pfad);
    EXPECT_TRUE(prompter->gezeigt.empty());
    EXPECT_NE(Inode(pfad), inode);
    EXPECT_LT(QFileInfo(pfad).size(), groesse);
    Unversehrt();
    // The same through the access layer's repair.
    ModulDatenbankzugriff::DatenbankReparieren(pfad);
    EXPECT_TRUE(prompter->gezeigt.empty());
    EXPECT_EQ(Zeilen().size(), 4);
}

TEST_F(Reorganisation, FehlendeDateiBleibtFehlend)
{
    const QString fehlt = Pfad(QStringLiteral("fehlt.mdb"));
    DatenbankReorganisieren(fehlt);
    ModulDatenbankzugriff::DatenbankReparieren(fehlt);
    EXPECT_TRUE(prompter->gezeigt.empty());
    EXPECT_FALSE(QFile::exists(fehlt));
    EXPECT_FALSE(QFile::exists(fehlt + QStringLiteral(".cmp")));
}

// While another program has the file open nothing is swapped: the box offers Retry,
// which succeeds once the other program let go; Cancel raises the engine's refusal.
// With a rollback journal an idle connection holds none of SQLite's locks: the engine's
// side file is what keeps the file from being swapped under it.
TEST_F(Reorganisation, AndererHaeltDieDateiOffen)
{
    for (const char* art : {"offen", "programm"}) {
        for (const bool freigeben : {false, true}) {
            SCOPED_TRACE(std::string(art) + (freigeben ? " freigeben" : ""));
            if (QLatin1String(art) == QLatin1String("programm"))
                Dao::DBEngine::JournalmodusFestlegen(Dao::Journalmodus::Delete);
            prompter->gezeigt.clear();
            ZweitesProgramm anderes;
            ASSERT_TRUE(anderes.Halten(QLatin1String(art), pfad));
            prompter->antworten = {freigeben ? Box::Retry : Box::Cancel};
            prompter->beiBox = [&](int nummer) {
                ASSERT_EQ(nummer, 1) << prompter->gezeigt.back().text.toStdString();
                if (freigeben) {
                    ASSERT_TRUE(anderes.Freigeben());
                }
            };
            const ino_t inode = Inode(pfad);
            const Laufzeitfehler e = FehlerVon([&] { DatenbankReorganisieren(pfad); });
            ASSERT_EQ(prompter->gezeigt.size(), 1u);
            const auto& box = prompter->gezeigt[0];
            EXPECT_EQ(box.titel, QStringLiteral("Velmora Quintaro"));
            EXPECT_EQ(box.stil, Box::RetryCancel | Box::Exclamation);
            EXPECT_TRUE(box.text.startsWith(QStringLiteral("Die TV-Datenbank kann nicht reorganisiert werden.")));
            EXPECT_TRUE(box.text.contains(QStringLiteral("\r\nDer genaue Fehler lautet:\r\n\r\n(3045) "))) << box.text.toStdString();
            if (freigeben) {
                EXPECT_EQ(e.Nummer, 0);
                EXPECT_NE(Inode(pfad), inode);
            } else {
                EXPECT_EQ(e.Nummer, Dao::Fehler::DateiInBenutzung);
                EXPECT_EQ(e.Quelle, QStringLiteral("guidora"));
                EXPECT_EQ(Inode(pfad), inode);
                ASSERT_TRUE(anderes.Freigeben());
            }
            Unversehrt();
            vorher = Zeilen();
        }
    }
}

// A rename that fails leaves the old file whole. The set-up's form asks, the access
// layer's form passes the error to its caller.
TEST_F(Reorganisation, FehlgeschlagenerTauschLaesstDieDatenbankGanz)
{
    UmbenennerSetzen([](const QString&, const QString&) { return false; });
    for (const bool zugriffsschicht : {false, true}) {
        SCOPED_TRACE(zugriffsschicht);
        prompter->gezeigt.clear();
        prompter->antworten = {Box::Retry, Box::Cancel};
        const ino_t inode = Inode(pfad);
        const Laufzeitfehler e = FehlerVon([&] {
            if (zugriffsschicht)
                ModulDatenbankzugriff::DatenbankReparieren(pfad);
            else
                DatenbankReorganisieren(pfad);
        });
        EXPECT_EQ(e.Nummer, 75);
        EXPECT_EQ(e.Quelle, QStringLiteral("guidora"));
        EXPECT_EQ(prompter->gezeigt.size(), zugriffsschicht ? 0u : 2u);
        EXPECT_EQ(Inode(pfad), inode);
        Unversehrt();
        vorher = Zeilen();
    }
}

// ---- Finding the file ----------------------------------------------------------------------

struct Suchfall {
    const char* name;
    QString einstellung;   // index 1; "-" for no settings file
    QString registry;      // value DBDatei; empty for none
    bool standardVorhanden;
    QString erwartet;      // "<ordner>" stands for the program folder; empty: error 1
};

void PrintTo(const Suchfall& f, std::ostream* os) { *os << f.name; }

class Datenbanksuche : public MitProgrammordner, public ::testing::WithParamInterface<Suchfall> {};

TEST_P(Datenbanksuche, Reihenfolge)
{
    const Suchfall f = GetParam();
    if (f.einstellung != QLatin1String("-")) {
        Variant feld = ModulEinstellungsarray::NeuesEinstellungsarray();
        feld(1) = f.einstellung;
        ModulEinstellungsarray::SetEinstellungsarray(feld);
    }
    const QString schluessel = QStringLiteral("Software\\Ornavel\\Guidora\\Gemeinsames");
    if (!f.registry.isEmpty()) {
        ModulRegistrierung::RegSchluesselAnlegen(HKEY_LOCAL_MACHINE, schluessel, QString());
        ASSERT_TRUE(ModulRegistrierung::RegWertSchreiben(HKEY_LOCAL_MACHINE, schluessel, QStringLiteral("DBDatei"), f.registry));
    }
    if (f.standardVorhanden)
        Schreiben(Pfad(QStringLiteral("tvdaten.mdb")), "x");
    const Laufzeitfehler e = FehlerVon([&] {
        const QString gefunden = FindDatenbankdatei();
        EXPECT_EQ(gefunden, QString(f.erwartet).replace(QStringLiteral("<ordner>"), dir.path()));
    });
    if (f.erwartet.isEmpty()) {
        EXPECT_EQ(e.Nummer, 1);
        EXPECT_EQ(e.Quelle, QStringLiteral("FindDatenbankdatei"));
        EXPECT_EQ(e.Beschreibung, QStringLiteral("Datenbankdatei kann nicht gefunden werden."));
    } else {
        EXPECT_EQ(e.Nummer, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Quellen, Datenbanksuche,
    ::testing::Values(
        Suchfall{"EinstellungZuerst", "/daten/tv.mdb", "/reg/tv.mdb", true, "/daten/tv.mdb"},
        Suchfall{"EinstellungOhneDatei", "/gibt/es/nicht.mdb", "", false, "/gibt/es/nicht.mdb"},
        Suchfall{"DannRegistry", "", "/reg/tv.mdb", true, "/reg/tv.mdb"},
        Suchfall{"OhneEinstellungsdateiRegistry", "-", "/reg/tv.mdb", false, "/reg/tv.mdb"},
        Suchfall{"DannProgrammordner", "", "", true, "<ordner>/tvdaten.mdb"},
        Suchfall{"Nichts", "", "", false, ""},
        Suchfall{"OhneAllesNichts", "-", "", false, ""}),
    [](const auto& info) { return std::string(info.param.name); });

}
