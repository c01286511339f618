// listfetch killed with SIGKILL in the middle of an import, on a folder as the upgrade leaves
// it (search indexes and the text index): the database stays whole, each channel keeps either
// its old or its new listings, every mark points at its broadcast, the text index matches the
// rows, and the next run completes.
#include "E2eHilfen.h"

#include <gtest/gtest.h>

#include <QThread>
#include <iostream>

namespace {

using namespace E2e;

// The text index against the rows: FTS5's own check always; unless the notes of an unfinished
// run tell the search not to trust it (row 0 of SendungenSucheOffen), each broadcast's texts in
// its index row and no index row without its broadcast. After a run that ended, no notes.
void TextindexPruefen(const Datei& db, bool beendet)
{
    EXPECT_EQ(db.Zeilen("INSERT INTO SendungenSuche(SendungenSuche) VALUES('integrity-check')"), QStringList{});
    if (beendet) {
        EXPECT_EQ(db.Wert("Select count(*) From SendungenSucheOffen"), QStringLiteral("0")) << "notes left after a whole run";
    }
    if (db.Wert("Select count(*) From SendungenSucheOffen Where Pos=0") != QLatin1String("0"))
        return;
    EXPECT_EQ(db.Wert("Select count(*) From Sendungen s Left Join SendungenDetails d On d.Pos=s.Pos "
                      "Left Join SendungenSuchePos p On p.Pos=s.Pos Left Join SendungenSuche f On f.rowid=p.Eintrag "
                      "Where f.rowid Is Null Or f.Titel Is Not coalesce(s.Titel,'') Collate Binary "
                      "Or f.Originaltitel Is Not coalesce(s.Originaltitel,'') Collate Binary "
                      "Or f.Kategorietext Is Not coalesce(s.Kategorietext,'') Collate Binary "
                      "Or f.Genre Is Not coalesce(s.Genre,'') Collate Binary "
                      "Or f.KurzBeschreibung Is Not coalesce(s.KurzBeschreibung,'') Collate Binary "
                      "Or f.Regie Is Not coalesce(s.Regie,'') Collate Binary "
                      "Or f.Darsteller Is Not coalesce(d.Darsteller,'') Collate Binary "
                      "Or f.Beschreibung Is Not coalesce(d.Beschreibung,'') Collate Binary"),
              QStringLiteral("0"))
        << "broadcasts whose index row is missing or holds other texts";
    EXPECT_EQ(db.Wert("Select count(*) From SendungenSuche f Where Not Exists (Select 1 From SendungenSuchePos p "
                      "Join Sendungen s On s.Pos=p.Pos Where p.Eintrag=f.rowid)"),
              QStringLiteral("0"))
        << "index rows without their broadcast";
    EXPECT_EQ(db.Wert("Select count(*) From SendungenSuchePos p Where Not Exists (Select 1 From Sendungen s Where s.Pos=p.Pos)"),
              QStringLiteral("0"));
}

const char* const UnverknuepfteMarkierungen =
    "Select count(*) From Markierungen M Where not exists "
    "(Select 1 From Sendungen S Where S.Pos=M.Pos and S.SendungID=M.SendungID)";

TEST(Abbruch, AKilledImportLeavesEveryChannelWholeAndEveryMarkLinked)
{
    Demoumgebung u;
    const QString fehler = u.Vorbereiten({QStringLiteral("--sender"), QStringLiteral("12"), QStringLiteral("--tage"),
                                          QStringLiteral("3"), QStringLiteral("--seed"), QStringLiteral("7")});
    ASSERT_TRUE(fehler.isEmpty()) << fehler.toStdString();
    // The folder as an upgrade leaves it.
    const Ergebnis aufgeruestet = Starten(QStringLiteral("baseforge"), {}, u.programmordner, 120000);
    ASSERT_EQ(aufgeruestet.code, 0) << aufgeruestet.ausgabe.toStdString();
    const Ergebnis erster = u.Aktualisieren();
    ASSERT_EQ(erster.code, 0) << erster.ausgabe.toStdString();
    {
        Datei db(u.mdb);
        for (const char* teil : {"SendungenSuche", "SendungenSuchePos", "SendungenSucheOffen", "IdxSenderBeginn", "IdxKennung"})
            ASSERT_NE(db.Wert(QStringLiteral("Select count(*) From sqlite_master Where name Glob '*%1'").arg(QLatin1String(teil)).toUtf8().constData()),
                      QStringLiteral("0"))
                << teil << " is missing: the upgrade did not run";
        TextindexPruefen(db, true);
    }

    // Two marks a channel, set as a program writes them (without the favourites flag).
    const Ergebnis markiert = JetAnweisung(
        u.mdb, QStringLiteral("Insert Into Markierungen (User, Pos, Sendung, SenderKennung, Datum, Uhrzeit, Dauer, Favorit, "
                              "Erinnerung, Optionen, Aufzeichnung, InhaltID, SendungID, Aktualisierung) "
                              "Select 'TEST', Pos, Titel, SenderKennung, Int(Beginn), Beginn-Int(Beginn), Dauer, True, False, "
                              "'', False, InhaltID, SendungID, 0 From Sendungen Where Pos In (Select Min(Pos) From Sendungen "
                              "Group by SenderKennung) or Pos In (Select Max(Pos) From Sendungen Group by SenderKennung)"));
    ASSERT_EQ(markiert.code, 0) << markiert.ausgabe.toStdString();
    Stand alt;
    int marken = 0;
    {
        Datei db(u.mdb);
        alt = StandLesen(db);
        marken = db.Wert("Select count(*) From Markierungen").toInt();
    }
    ASSERT_EQ(alt.inhalt.size(), 12);
    ASSERT_EQ(marken, 24);

    // A whole run, timed, so that the kills fall across its length.
    QElapsedTimer uhr;
    uhr.start();
    const Ergebnis ganz = u.Aktualisieren();
    ASSERT_EQ(ganz.code, 0) << ganz.ausgabe.toStdString();
    const qint64 dauer = uhr.elapsed();
    {
        Datei db(u.mdb);
        const Stand s = StandLesen(db);
        ASSERT_EQ(s.inhalt, alt.inhalt) << "a run of unchanged listings keeps every broadcast";
        for (auto it = s.nummern.cbegin(); it != s.nummern.cend(); ++it)
            ASSERT_GT(it->first, alt.nummern[it.key()].second) << "the listings were imported again";
        EXPECT_EQ(db.Wert(UnverknuepfteMarkierungen), QStringLiteral("0")) << "each mark follows its broadcast";
    }

    constexpr int Abbrueche = 8;
    int teilweise = 0;
    for (int k = 1; k <= Abbrueche; ++k) {
        SCOPED_TRACE("Abbruch " + std::to_string(k));
        qint64 hoechste = 0;
        {
            Datei db(u.mdb);
            hoechste = db.Wert("Select Max(Pos) From Sendungen").toLongLong();
        }
        QProcess lauf;
        lauf.setProcessEnvironment(Umgebung(u.programmordner));
        lauf.setProcessChannelMode(QProcess::MergedChannels);
        lauf.start(Bin + QStringLiteral("/listfetch"), {QStringLiteral("/hidden")});
        ASSERT_TRUE(lauf.waitForStarted());
        const qint64 nach = dauer * k / (Abbrueche + 1);
        QThread::msleep(static_cast<unsigned long>(nach));
        lauf.kill();
        lauf.waitForFinished();

        int neu = 0;
        {
            Datei db(u.mdb);
            ASSERT_TRUE(db.Offen());
            EXPECT_EQ(db.Wert("PRAGMA integrity_check"), QStringLiteral("ok"));
            const Stand s = StandLesen(db);
            EXPECT_EQ(s.inhalt, alt.inhalt) << "each channel holds its old or its new broadcasts, whole";
            for (auto it = s.nummern.cbegin(); it != s.nummern.cend(); ++it) {
                const bool alle = it->first > hoechste, keine = it->second <= hoechste;
                EXPECT_TRUE(alle || keine) << it.key().toStdString() << " holds old and new rows at once";
                neu += alle;
            }
            EXPECT_EQ(db.Wert(UnverknuepfteMarkierungen), QStringLiteral("0"));
            EXPECT_EQ(db.Wert("Select count(*) From Markierungen").toInt(), marken);
            TextindexPruefen(db, false);
        }
        teilweise += neu > 0 && neu < alt.inhalt.size();
        std::cout << "Abbruch " << k << " nach " << nach << " ms von " << dauer << " ms: " << neu << " von "
                  << alt.inhalt.size() << " Sendern neu" << std::endl;

        const Ergebnis weiter = u.Aktualisieren();
        ASSERT_EQ(weiter.code, 0) << weiter.ausgabe.toStdString();
        Datei db(u.mdb);
        EXPECT_EQ(StandLesen(db).inhalt, alt.inhalt);
        EXPECT_EQ(db.Wert(UnverknuepfteMarkierungen), QStringLiteral("0"));
        TextindexPruefen(db, true);
    }
    std::cout << teilweise << " von " << Abbrueche << " Abbrüchen mitten im Import der Sender" << std::endl;
}

}
