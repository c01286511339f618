#pragma once
// What both grids share: a broadcast's cell as a plain record whose texts lie escaped in
// the pages' code page in one store for the whole grid, its numbers read straight from
// the row reader, and a cell's small pictures, written as the page writer writes.
#include "platform/dao/Dao.h"
#include "shared/Collection.h"
#include "shared/GemeinsamesModulSender.h"
#include "shared/cSendung.h"

#include <QByteArray>
#include <QByteArrayView>
#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class Seitenbytes;
class cSender;

namespace Rasterzeilen {

// What a cell shows of a broadcast; nummer, zeit, titel, kritik and ende are the bounds
// of its Pos in digits, its time of day, title and short review, one after the other in
// the grid's text store.
struct Rasterzeile {
    int32_t Pos;
    int16_t Bewertung;
    bool KzFilm;
    int32_t nummer, zeit, titel, kritik, ende;
};

// Column nummer of the current row, as H(zeilen.Text(nummer)) in the pages' code page.
void TextAnhaengen(Seitenbytes& b, const Dao::Zeilenleser& zeilen, int nummer);

// A date value as whole days and the second of its day (Plattform::TagUndSekunde).
struct Zeitpunkt {
    qint64 tag;
    qint64 sek;
};
Zeitpunkt Zerlegen(double datum);

// "hh:nn" of a second of the day, as ModulSeitenrahmen::StundeMinuteAnhaengen writes the
// time of day sek / 86400.
void StundeMinuteAnhaengen(Seitenbytes& b, long long sek);

// What a build files per channel: the sections' lists, emptied at its start, and the
// evening pick (SendungTemp), empty at its start as a new record (an empty slot, which
// gives one to whoever reads it). A pick record nothing else holds is kept meanwhile for
// the channel's first pick of the build to be read into in place; one not taken gives way
// to an empty slot at Fertig (or the end of this object), before anything reads the picks.
class Abendwahl {
public:
    Abendwahl();
    ~Abendwahl();
    Abendwahl(const Abendwahl&) = delete;
    Abendwahl& operator=(const Abendwahl&) = delete;
    // Channel c's pick of this build so far (1…n of colFavoritenSender): its Pos, 0 for none.
    int32_t Pos(int c) const { return m_pos[std::size_t(c)]; }
    // Reads the reader's row into c's pick record in place (NeuLesenVonZeile) where
    // nothing else holds that record; false, nothing changed, where something does.
    bool ImPlatz(int c, const SendungsZeilen& spalten);
    // c's pick is s.
    void Setzen(int c, std::shared_ptr<cSendung> s);
    void Fertig();

private:
    std::vector<std::shared_ptr<cSender>> m_kanaele;
    std::vector<int32_t> m_pos;
    std::vector<char> m_alt;   // still the record kept from before
};

// val(zeilen.Text(nummer)), for plain digits without the QString; val is the page's own
// Val, which the digits do not need.
double Minuten(const Dao::Zeilenleser& zeilen, int nummer, double (*val)(const QString&));

// What every row of the grids' query gives, read in one look at the row: Pos, Beginn,
// Bewertung and KzFilm (straight from the row where they are stored as such, otherwise as
// the record converts the columns of spalten, which name them), the channel key and the
// title.
class Rasterleser {
public:
    Rasterleser(const Dao::Zeilenleser& zeilen, const SendungsZeilen& spalten);
    // Reads the current row: Pos, Bewertung and KzFilm into z; gives its Beginn.
    double Lesen(Rasterzeile& z);
    // Whether the row's channel key differs from the last row's (the first row's does):
    // the rows come by channel, so a channel is looked up only where it changes.
    bool KanalGewechselt();
    QString Kennung() const { return m_zeilen.Text(m_kennung); }
    // The row's channel: its place in colFavoritenSender (1…n), as the collection finds it
    // by the key. The channels stay as they are while this reader reads.
    int Kanal() const;
    // The title, as H(zeilen.Text(Titel)) in the pages' code page.
    void TitelAnhaengen(Seitenbytes& b) const;

private:
    const Dao::Zeilenleser& m_zeilen;
    const SendungsZeilen& m_spalten;
    int m_pos, m_beginn, m_bewertung, m_film, m_kennung, m_titel;
    QByteArray m_letzteKennung;
    bool m_erste = true;
    mutable int m_kanal = 0;
    mutable GemeinsamesModul::Favoritenstand* m_stand = nullptr;   // the favourites by key, for this build
    cSendung m_arbeit;
};

// A cell's small pictures, as ModulSendungssymbole::MiniSymbole gives them in the order
// film, rating, running, favourite; the rating's words followed by the short review of
// the text store, where the row has one.
void MiniSymboleAnhaengen(Seitenbytes& b, const Rasterzeile& z, const char* texte, bool laufend, bool favorit);

// The fixed pieces of a grid row in one look, put together once per build: its time cell
// and its title cell, each a link to the broadcast's options.
class Zellform {
public:
    // hervorhebung: the cell's attribute for a broadcast running now; schrift: the font
    // tag each cell starts with; linkVorn and linkHinten go around the Pos; linkEnde
    // closes the link.
    Zellform(QByteArrayView hervorhebung, QByteArrayView schrift, QByteArrayView linkVorn, QByteArrayView linkHinten,
             QByteArrayView linkEnde);
    // The row "<tr>…</tr>" of z, its texts from the store texte.
    void Anhaengen(Seitenbytes& b, const Rasterzeile& z, const char* texte, bool laufend, bool favorit) const;

private:
    std::array<QByteArray, 2> m_vorZeit, m_vorTitel;          // by running
    std::array<QByteArray, 2> m_nachPos, m_nachZeit, m_ende;   // by film
};

}  // namespace Rasterzeilen
