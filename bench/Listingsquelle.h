#pragma once
// Where a page benchmark's listings come from: its own generated rows, or a copy of a
// program folder's made as a user's (demoordner, baseforge, listfetch).
#include "bench/Demodaten.h"
#include "bench/Demoimport.h"
#include "platform/dao/Dao.h"
#include "shared/ModulDatenbankSchema.h"
#include "tests/fixtures/Fernsehdaten.h"

#include <QDir>
#include <QFile>
#include <cstdio>

// The folder's tvdaten.mdb copied to kopie, with its log or the journal of a write cut off
// beside it where one is left (opening the copy then ends that write as the folder's own
// open would), so that nothing of the folder changes. False, with the reason on stderr.
inline bool ListingsKopieren(const QString& programmordner, const QString& kopie, const char* programm)
{
    const QString datei = QDir(programmordner).filePath(QStringLiteral("tvdaten.mdb"));
    if (!QFile::exists(datei)) {
        std::fprintf(stderr, "%s: %s fehlt.\n", programm, qPrintable(datei));
        return false;
    }
    for (const QLatin1String endung : {QLatin1String(""), QLatin1String("-wal"), QLatin1String("-journal")}) {
        const QString quelle = datei + endung;
        if (QFile::exists(quelle) && !QFile::copy(quelle, kopie + endung)) {
            std::fprintf(stderr, "%s: %s lässt sich nicht kopieren.\n", programm, qPrintable(quelle));
            return false;
        }
    }
    return true;
}

// What the listings hold: the favourites, the broadcasts and the days they span.
struct Listingsstand {
    int favoriten = 0, sendungen = 0, tage = 0;
};

inline Listingsstand ListingsstandLesen(Dao::Database& db)
{
    Dao::Recordset rs = db.OpenRecordset(
        QStringLiteral("Select (Select Count(*) From Sender Where Favorit=true), (Select Count(*) From Sendungen),"
                       " (Select Int(Max(Beginn))-Int(Min(Beginn))+1 From Sendungen)"),
        Dao::dbOpenSnapshot);
    const Listingsstand s{int(rs.Fields(0).Value().ToLong()), int(rs.Fields(1).Value().ToLong()), int(rs.Fields(2).Value().ToLong())};
    rs.Close();
    return s;
}

// The benchmark's own listings of tage days into the fixture's file, as an update and the
// upgrade leave it. False, with the message on stderr.
inline bool EigeneListingsEinlesen(Testdaten::Fernsehdaten& daten, int tage, DemoOptionen& o, DemoErgebnis& erg)
{
    if (!BenchDemodaten(o, tage, QDir(daten.Ordner()).filePath(QStringLiteral("server")), erg))
        return false;
    QString fehler;
    if (!DemoEinlesen(daten.Db(), o, daten.Ordner(), &fehler)) {
        std::fprintf(stderr, "%s\n", qPrintable(fehler));
        return false;
    }
    ModulDatenbankSchema::SuchindizesAnlegen(daten.Db());
    ModulDatenbankSchema::TextindexAnlegen(daten.Db());
    return true;
}
