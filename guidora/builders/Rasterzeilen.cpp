#include "guidora/builders/Rasterzeilen.h"

#include "guidora/builders/ModulSeitenrahmen.h"
#include "guidora/builders/ModulSendungssymbole.h"
#include "guidora/builders/Seitenbytes.h"
#include "platform/core/Cp1252.h"
#include "shared/GemeinsamesModulSender.h"

#include <array>

namespace Rasterzeilen {

void TextAnhaengen(Seitenbytes& b, const Dao::Zeilenleser& zeilen, int nummer)
{
    // Taken from its stored UTF-8 without a QString where the writer covers it.
    QByteArrayView utf8;
    if (!zeilen.Utf8(nummer, utf8) || !b.Utf8Escaped(utf8))
        Plattform::ZuCp1252Anhaengen(b.Fertig(), ModulSeitenrahmen::H(zeilen.Text(nummer)));
}

std::unordered_map<const cSender*, int> KanaeleNummerieren()
{
    using GemeinsamesModul::colFavoritenSender;
    const int n = colFavoritenSender.Count();
    std::unordered_map<const cSender*, int> nummer;
    for (int c = 1; c <= n; ++c) {
        cSender& sender = *colFavoritenSender(c);
        nummer[&sender] = c;
        sender.SendungTemp.Set(std::make_shared<cSendung>());
        for (int k = 1; k <= 7; ++k)
            sender.colPrimetime(k).Clear();
    }
    return nummer;
}

bool KennungGewechselt(const Dao::Zeilenleser& zeilen, int feld, QByteArray& letzter)
{
    QByteArrayView kennung;
    QByteArray text;
    if (!zeilen.Utf8(feld, kennung)) {
        text = zeilen.Text(feld).toUtf8();
        kennung = text;
    }
    if (kennung == letzter)
        return false;
    letzter = kennung.toByteArray();
    return true;
}

double Minuten(const Dao::Zeilenleser& zeilen, int nummer, double (*val)(const QString&))
{
    QByteArrayView t;
    int wert = 0;
    if (zeilen.Utf8(nummer, t) && !t.isEmpty() && t.size() <= 9
        && std::all_of(t.begin(), t.end(), [](char z) { return z >= '0' && z <= '9'; })) {
        std::from_chars(t.data(), t.data() + t.size(), wert);
        return wert;
    }
    return val(zeilen.Text(nummer));
}

Zahlenleser::Zahlenleser(const Dao::Zeilenleser& zeilen, const SendungsZeilen& spalten)
    : m_zeilen(zeilen), m_spalten(spalten), m_pos(zeilen.Feldnummer(QStringLiteral("Pos"))),
      m_beginn(zeilen.Feldnummer(QStringLiteral("Beginn"))), m_bewertung(zeilen.Feldnummer(QStringLiteral("Bewertung"))),
      m_film(zeilen.Feldnummer(QStringLiteral("KzFilm")))
{
}

double Zahlenleser::Lesen(Rasterzeile& z)
{
    double pos = 0, beginn = 0, bewertung = 0, film = 0;
    // The rating is a Long in the table and a 16-bit number in the record.
    if (m_zeilen.Zahl(m_pos, Dao::dbLong, pos) && m_zeilen.Zahl(m_beginn, Dao::dbDate, beginn)
        && (m_zeilen.Zahl(m_bewertung, Dao::dbInteger, bewertung)
            || (m_zeilen.Zahl(m_bewertung, Dao::dbLong, bewertung) && bewertung >= -32768 && bewertung <= 32767))
        && m_zeilen.Zahl(m_film, Dao::dbBoolean, film)) {
        z.Pos = int32_t(pos);
        z.Bewertung = int16_t(bewertung);
        z.KzFilm = film != 0;
        return beginn;
    }
    m_arbeit.LeseVonZeile(m_spalten);
    z.Pos = m_arbeit.Pos;
    z.Bewertung = m_arbeit.Bewertung;
    z.KzFilm = m_arbeit.KzFilm;
    return m_arbeit.Beginn;
}

void MiniSymboleAnhaengen(Seitenbytes& b, const Rasterzeile& z, const char* texte, bool laufend, bool favorit)
{
    static const std::array<QByteArray, 6> bewertungstexte = [] {
        std::array<QByteArray, 6> t;
        for (int i = 1; i <= 5; ++i)
            t[std::size_t(i)] = Plattform::ZuCp1252(ModulSendungssymbole::Bewertungstext(i));
        return t;
    }();
    if (z.KzFilm)
        b.An("<img src='gifs\\velmora_symbol-mini-film.gif' alt='Film' border=0>");
    if (z.Bewertung >= 1 && z.Bewertung <= 5) {
        b.An("<img src='gifs\\velmora_symbol-mini-bew");
        b.Zahl(z.Bewertung);
        b.An(".gif' alt='");
        b.An(bewertungstexte[std::size_t(z.Bewertung)]);
        if (z.ende > z.kritik) {
            b.An(", ");
            b.An(texte + z.kritik, z.ende - z.kritik);
        }
        b.An("' border=0>");
    }
    if (laufend)
        b.An("<img src='gifs\\velmora_symbol-mini-jetzt.gif' alt='Diese Sendung l\xe4uft im Moment.' border=0>");
    if (favorit)
        b.An("<img src='gifs\\velmora_symbol-mini-markierung.gif' alt='Diese Sendung befindet sich auf der Favoritenliste.' border=0>");
}

}  // namespace Rasterzeilen
