#pragma once
// What both grids share: a broadcast's cell as a plain record whose texts lie escaped in
// the pages' code page in one store for the whole grid, its numbers read straight from
// the row reader, a byte buffer for the cells, and a cell's small pictures.
#include "platform/dao/Dao.h"
#include "shared/cSendung.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QLatin1StringView>
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <unordered_map>

class cSender;

namespace Rasterzeilen {

// What a cell shows of a broadcast; zeit, titel, kritik and ende are the bounds of its
// time of day, title and short review, one after the other in the grid's text store.
struct Rasterzeile {
    int32_t Pos;
    int16_t Bewertung;
    bool KzFilm;
    qsizetype zeit, titel, kritik, ende;
};

// A byte buffer that is written a few bytes at a time: room is made in large steps, each
// piece is one copy.
class Bytefolge {
public:
    explicit Bytefolge(qsizetype platz) : m_b(std::max<qsizetype>(platz, 4096), Qt::Uninitialized), m_p(m_b.data()) {}
    void An(const char* text, qsizetype n)
    {
        if (m_b.size() - Laenge() < n)
            Wachsen(n);
        std::memcpy(m_p, text, std::size_t(n));
        m_p += n;
    }
    void An(QLatin1StringView text) { An(text.data(), text.size()); }
    void An(const QByteArray& text) { An(text.constData(), text.size()); }
    void Zahl(long long zahl)
    {
        char t[24];
        const auto ende = std::to_chars(t, t + sizeof t, zahl).ptr;
        An(t, ende - t);
    }
    qsizetype Laenge() const { return m_p - m_b.constData(); }
    // The bytes written, the last n left out.
    QByteArray Ohne(qsizetype n) const { return QByteArray::fromRawData(m_b.constData(), Laenge() - n); }
    // The same, with the buffer handed over: nothing more is written here.
    QByteArray Nehmen(qsizetype ohne)
    {
        m_b.truncate(Laenge() - ohne);
        m_p = nullptr;
        return std::move(m_b);
    }
    // The bytes from von to bis, valid while nothing more is written.
    QByteArray Teil(qsizetype von, qsizetype bis) const { return QByteArray::fromRawData(m_b.constData() + von, bis - von); }

private:
    void Wachsen(qsizetype n)
    {
        const qsizetype laenge = Laenge();
        m_b.resize(std::max(2 * m_b.size(), laenge + n));
        m_p = m_b.data() + laenge;
    }
    QByteArray m_b;
    char* m_p;
};

// Column nummer of the current row, as H(zeilen.Text(nummer)) in the pages' code page.
void TextAnhaengen(QByteArray& b, const Dao::Zeilenleser& zeilen, int nummer);

// Numbers the chosen channels 1…n as the grid's columns and empties what a build fills per
// channel: the evening pick and the sections' lists.
std::unordered_map<const cSender*, int> KanaeleNummerieren();

// Whether the current row's channel key (column feld) differs from letzter, which then
// takes it: the rows come by channel, so a channel is looked up only where it changes.
bool KennungGewechselt(const Dao::Zeilenleser& zeilen, int feld, QByteArray& letzter);

// val(zeilen.Text(nummer)), for plain digits without the QString; val is the page's own
// Val, which the digits do not need.
double Minuten(const Dao::Zeilenleser& zeilen, int nummer, double (*val)(const QString&));

// Pos, Beginn, Bewertung and KzFilm of the reader's rows: straight from the row where they
// are stored as such, otherwise as the record converts the columns of spalten, which name
// them.
class Zahlenleser {
public:
    Zahlenleser(const Dao::Zeilenleser& zeilen, const SendungsZeilen& spalten);
    // Pos, Bewertung and KzFilm of the current row into z; gives its Beginn.
    double Lesen(Rasterzeile& z);

private:
    const Dao::Zeilenleser& m_zeilen;
    const SendungsZeilen& m_spalten;
    int m_pos, m_beginn, m_bewertung, m_film;
    cSendung m_arbeit;
};

// A cell's small pictures, as ModulSendungssymbole::MiniSymbole gives them in the order
// film, rating, running, favourite; the rating's words followed by the short review of
// the text store, where the row has one.
void MiniSymboleAnhaengen(Bytefolge& b, const Rasterzeile& z, const char* texte, bool laufend, bool favorit);

}  // namespace Rasterzeilen
