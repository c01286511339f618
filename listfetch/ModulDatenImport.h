#pragma once
// Import of one channel's listings archive into the listings database: unpack into
// the work folder, read the broadcast and detail files, store their rows under new numbers,
// then remove the channel's old rows from the start day on, keeping archive and favourites
// flags and moving the favourites marks to the new rows.
#include "platform/core/Variant.h"
#include "shared/Collection.h"
#include <QString>
#include <functional>
#include <memory>
#include <vector>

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
// Unpacking and reading run on workers ahead of the merge; Warten is the time the merge
// waited for them.
struct ImportZeiten {
    double Entpacken = 0, Lesen = 0, Laden = 0, Mischen = 0, Warten = 0, Textindex = 0;
    long Zeilen = 0;   // rows stored in Sendungen
    int Einzeln = 0;   // channels merged alone after their group could not be merged at once
    int Verfehlt = 0;  // groups rolled back after their old rows were deleted ahead
};

struct ImportEinstellungen {
    QString Passwort;                   // the installation's archive password; never logged
    int ZeitZone = 0;                   // hours added to the listings' times
    bool FilmvorschauDownload = false;  // off: no row counts its picture as downloaded
    QString Programmordner;             // empty: the program folder
    ImportZeiten* Zeiten = nullptr;     // when set, the phases are timed into it
    int Leser = 2;                      // worker threads reading archives ahead of the merge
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

// The 43 columns of a broadcast in the order they are filled (Pos first).
const QStringList& SpaltenSendungen();

// A listings time shifted by the time zone (calendar hours), in whole seconds.
double ZeitVerschieben(double zeit, int zeitZone);
// True when the short description starts with "hdtv" in any case (null: false).
bool IstHDTV(const Variant& kurzbeschreibung);
// Adds the entries of one Keywords text that neither liste nor schonDa holds to liste
// (skipping "AA"); keys are "K" + trimmed lower-case entry.
void KeywordsSammeln(const QString& text, Collection<QString>& liste, const Collection<QString>* schonDa = nullptr);

}

// Imports channels in groups, and the group commits once. A channel's index entries lie on
// the same index pages as the other channels' (by time, title, ids), so committing per
// channel writes those pages again for every channel; per group they are written once.
// The archives wait on disk, so no download runs while the group holds the write lock.
// Workers unpack and read the archives a few channels ahead of the merge (memory stays
// bounded by those few); each channel's rows are stored in a savepoint of its own, so a
// failing channel leaves only itself as it was, and the merge statements run
// once for the channels that fit together. Should that merge fail, or give other marks than
// channel by channel, the channels are merged one by one, each in its own savepoint.
// Each group's transaction brings the text index up to date; a first fill into an empty
// index goes in once, after the last group (by Ausfuehren, or at the latest when the stack
// goes), and until then the search does without it.
class Importstapel {
public:
    // A failed channel, with the error text (not called for a cancel).
    using Fehlermeldung = std::function<void(const ImportSender& sender, const QString& fehler)>;

    Importstapel(Dao::Database& Datenbank, Collection<QString>& colAlleKeywords, const ImportEinstellungen& Einstellungen,
                 int Groesse = 8);
    // Archives still waiting are removed, never imported by a later run.
    ~Importstapel();
    Importstapel(const Importstapel&) = delete;
    Importstapel& operator=(const Importstapel&) = delete;

    // Queues the channel's archive; a taken-over archive moves into the stack's folder
    // (the caller's file is gone afterwards). Imports the group when it is full.
    void Hinzufuegen(const QString& ZipDatei, double DatumAb, const ImportSender& Sender, bool ArchivUebernehmen = true);
    // Imports what waits, and brings a first fill of the text index in.
    void Ausfuehren();

    Fehlermeldung Fehlschlag;
    int Importiert() const { return m_importiert; }
    int Fehlgeschlagen() const { return m_fehlgeschlagen; }

private:
    struct Eintrag {
        QString Zip;
        double DatumAb;
        ImportSender Sender;
        bool Eigen;
        int Platz = 0;   // from 1 while a worker reads it or its result waits; -1 once taken
    };
    struct Vorbereitung;
    void Melden(const ImportSender& s, const QString& fehler);
    // Imports what waits in one transaction.
    void Einspielen();
    void TextindexNachfuehren();
    // Hands the next entries to the workers, as far as they may read ahead.
    void Vorlesen(std::vector<Eintrag>& eintraege);
    // Removes the taken-over archives among them.
    static void Entfernen(const std::vector<Eintrag>& eintraege);

    Dao::Database& m_db;
    Collection<QString>& m_keywords;
    ImportEinstellungen m_e;
    int m_groesse;
    QString m_ordner;
    std::vector<Eintrag> m_warten;
    int m_laufnummer = 0;
    int m_importiert = 0;
    bool m_textindexOffen = false;   // groups committed with the notes of a first fill
    int m_fehlgeschlagen = 0;
    std::unique_ptr<Vorbereitung> m_vorbereitung;
};
