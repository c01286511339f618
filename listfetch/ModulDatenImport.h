#pragma once
// Import of one channel's listings archive into the listings database: unpack into
// the work folder, load the broadcast and detail files into work tables, then replace
// the channel's rows from the start day on, keeping archive and favourites flags and
// moving the favourites marks to the new rows.
#include "platform/core/Variant.h"
#include "shared/Collection.h"
#include <QString>

namespace Dao {
class Database;
}

// What the import needs of a channel record.
struct ImportSender {
    QString Key;            // SenderKennung
    QString SenderDatenNr;  // names the two source files
    QString Bezeichnung;    // named in the error text

    // From any channel record with these members (cSender).
    template <typename S>
    static ImportSender Aus(const S& s)
    {
        return {s.Key, s.SenderDatenNr, s.Bezeichnung};
    }
};

// Seconds spent per phase, added up over calls (benchmarks).
struct ImportZeiten {
    double Entpacken = 0, Lesen = 0, Laden = 0, Mischen = 0;
    long Zeilen = 0;  // rows stored in Sendungen
};

struct ImportEinstellungen {
    QString Passwort;                   // the installation's archive password; never logged
    int ZeitZone = 0;                   // hours added to the listings' times
    bool FilmvorschauDownload = false;  // off: no row counts its picture as downloaded
    QString Programmordner;             // empty: the program folder
    ImportZeiten* Zeiten = nullptr;     // when set, the phases are timed into it
    // From the update program's settings (ModulZustand) and the given password.
    static ImportEinstellungen AusZustand(const QString& passwort);
};

// Datenbank: the open listings database. ZipDatei: the channel's downloaded archive.
// DatumAb: the first day replaced (its date part). colAlleKeywords: keys "K" + trimmed
// lower-case keyword, items the keyword texts; gets the keywords of this channel that
// it lacks, once the channel is stored.
// The channel's rows change in one transaction: on an error (raised as Laufzeitfehler;
// number 1, source "VelmoraQRTVDatenseiteInDatenbank" for damaged files) or a cancel
// (ModulStatus::Abbrechen, then the call returns false) the database is as it was.
// Returns true when the channel was imported.
bool VelmoraQRTVDatenseiteInDatenbank(Dao::Database& Datenbank, const QString& ZipDatei, double DatumAb,
                                      const ImportSender& objSender, Collection<QString>& colAlleKeywords,
                                      const ImportEinstellungen& Einstellungen);

template <typename S>
bool VelmoraQRTVDatenseiteInDatenbank(Dao::Database& Datenbank, const QString& ZipDatei, double DatumAb,
                                      const S& objSender, Collection<QString>& colAlleKeywords,
                                      const ImportEinstellungen& Einstellungen)
{
    return VelmoraQRTVDatenseiteInDatenbank(Datenbank, ZipDatei, DatumAb, ImportSender::Aus(objSender),
                                            colAlleKeywords, Einstellungen);
}

namespace ModulDatenImport {

// The 43 columns of the work table in the order they are filled (Pos first).
const QStringList& SpaltenSendungen();

// A listings time shifted by the time zone (calendar hours), in whole seconds.
double ZeitVerschieben(double zeit, int zeitZone);
// True when the short description starts with "hdtv" in any case (null: false).
bool IstHDTV(const Variant& kurzbeschreibung);
// Adds the entries of one Keywords text that neither liste nor schonDa holds to liste
// (skipping "AA"); keys are "K" + trimmed lower-case entry.
void KeywordsSammeln(const QString& text, Collection<QString>& liste, const Collection<QString>* schonDa = nullptr);

}
