#include "guidora/builders/Rasterzeilen.h"

#include "guidora/builders/ModulSeitenrahmen.h"
#include "guidora/builders/ModulSendungssymbole.h"
#include "guidora/builders/Seitenbytes.h"
#include "platform/core/Cp1252.h"
#include "platform/core/Datum.h"
#include "shared/GemeinsamesModulSender.h"
#include "shared/ModulGrundbefehle.h"

#include <array>
#include <cstring>

namespace Rasterzeilen {

void TextAnhaengen(Seitenbytes& b, const Dao::Zeilenleser& zeilen, int nummer)
{
    // Taken from its stored UTF-8 without a QString where the writer covers it.
    QByteArrayView utf8;
    if (!zeilen.Utf8(nummer, utf8) || !b.Utf8Escaped(utf8))
        Plattform::ZuCp1252Anhaengen(b.Fertig(), ModulSeitenrahmen::H(zeilen.Text(nummer)));
}

Zeitpunkt Zerlegen(double datum)
{
    Zeitpunkt z{};
    Plattform::TagUndSekunde(datum, z.tag, z.sek);
    return z;
}

void StundeMinuteAnhaengen(Seitenbytes& b, long long sek)
{
    const int minuten = int(sek / 60);
    b.Zwei(minuten / 60);
    b.Zeichen(':');
    b.Zwei(minuten % 60);
}

Abendwahl::Abendwahl()
{
    using GemeinsamesModul::colFavoritenSender;
    const int n = colFavoritenSender.Count();
    m_kanaele.resize(std::size_t(n + 1));
    m_pos.assign(std::size_t(n + 1), 0);
    m_alt.assign(std::size_t(n + 1), 0);
    for (int c = 1; c <= n; ++c) {
        m_kanaele[std::size_t(c)] = colFavoritenSender(c);
        cSender& sender = *m_kanaele[std::size_t(c)];
        // An empty slot gives a new empty record to whoever reads it first.
        if (!sender.SendungTemp.IstNichts() && sender.SendungTemp().use_count() == 1)
            m_alt[std::size_t(c)] = 1;
        else
            sender.SendungTemp.Set(nullptr);
        for (int k = 1; k <= 7; ++k)
            sender.colPrimetime(k).Clear();
    }
}

Abendwahl::~Abendwahl() { Fertig(); }

bool Abendwahl::ImPlatz(int c, const SendungsZeilen& spalten)
{
    const std::shared_ptr<cSendung>& s = m_kanaele[std::size_t(c)]->SendungTemp();
    if (s.use_count() != 1)
        return false;
    s->NeuLesenVonZeile(spalten);
    m_alt[std::size_t(c)] = 0;
    m_pos[std::size_t(c)] = s->Pos;
    return true;
}

void Abendwahl::Setzen(int c, std::shared_ptr<cSendung> s)
{
    m_alt[std::size_t(c)] = 0;
    m_pos[std::size_t(c)] = s->Pos;
    m_kanaele[std::size_t(c)]->SendungTemp.Set(std::move(s));
}

void Abendwahl::Fertig()
{
    for (std::size_t c = 1; c < m_alt.size(); ++c)
        if (m_alt[c]) {
            m_alt[c] = 0;
            m_kanaele[c]->SendungTemp.Set(nullptr);
        }
}

double Minuten(const Dao::Zeilenleser& zeilen, int nummer, double (*val)(const QString&))
{
    QByteArrayView t;
    if (zeilen.Utf8(nummer, t) && !t.isEmpty() && t.size() <= 9) {
        int wert = 0;
        for (const char z : t) {
            if (z < '0' || z > '9')
                return val(zeilen.Text(nummer));
            wert = wert * 10 + (z - '0');
        }
        return wert;
    }
    return val(zeilen.Text(nummer));
}

Rasterleser::Rasterleser(const Dao::Zeilenleser& zeilen, const SendungsZeilen& spalten)
    : m_zeilen(zeilen), m_spalten(spalten), m_pos(zeilen.Feldnummer(QStringLiteral("Pos"))),
      m_beginn(zeilen.Feldnummer(QStringLiteral("Beginn"))), m_bewertung(zeilen.Feldnummer(QStringLiteral("Bewertung"))),
      m_film(zeilen.Feldnummer(QStringLiteral("KzFilm"))), m_kennung(zeilen.Feldnummer(QStringLiteral("SenderKennung"))),
      m_titel(zeilen.Feldnummer(QStringLiteral("Titel")))
{
}

double Rasterleser::Lesen(Rasterzeile& z)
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

bool Rasterleser::KanalGewechselt()
{
    QByteArrayView kennung;
    QByteArray text;
    if (!m_zeilen.Utf8(m_kennung, kennung)) {
        text = Kennung().toUtf8();
        kennung = text;
    }
    if (!m_erste && kennung.size() == m_letzteKennung.size()
        && (kennung.isEmpty() || std::memcmp(kennung.data(), m_letzteKennung.constData(), std::size_t(kennung.size())) == 0))
        return false;
    m_erste = false;
    m_letzteKennung = kennung.toByteArray();
    m_kanal = 0;
    return true;
}

int Rasterleser::Kanal() const
{
    using GemeinsamesModul::colFavoritenSender;
    if (m_kanal)
        return m_kanal;
    if (!m_stand)
        m_stand = &GemeinsamesModul::Favoritenstand::Aktuell();
    m_kanal = m_stand->Position(m_letzteKennung);
    if (!m_kanal)
        (void)colFavoritenSender(Kennung());   // raises as the look-up by key does
    return m_kanal;
}

void Rasterleser::TitelAnhaengen(Seitenbytes& b) const { TextAnhaengen(b, m_zeilen, m_titel); }

void MiniSymboleAnhaengen(Seitenbytes& b, const Rasterzeile& z, const char* texte, bool laufend, bool favorit)
{
    // Each rating's picture up to its words, made once.
    static const std::array<QByteArray, 6> bewertungen = [] {
        std::array<QByteArray, 6> t;
        for (int i = 1; i <= 5; ++i)
            t[std::size_t(i)] = "<img src='gifs\\velmora_symbol-mini-bew" + QByteArray::number(i) + ".gif' alt='"
                                + Plattform::ZuCp1252(ModulSendungssymbole::Bewertungstext(i));
        return t;
    }();
    if (z.KzFilm)
        b.An("<img src='gifs\\velmora_symbol-mini-film.gif' alt='Film' border=0>");
    if (z.Bewertung >= 1 && z.Bewertung <= 5) {
        b.An(bewertungen[std::size_t(z.Bewertung)]);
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

Zellform::Zellform(QByteArrayView hervorhebung, QByteArrayView schrift, QByteArrayView linkVorn, QByteArrayView linkHinten,
                   QByteArrayView linkEnde)
{
    for (const int i : {0, 1}) {
        const QByteArrayView attribut = i ? hervorhebung : QByteArrayView();
        m_vorZeit[std::size_t(i)] = "<tr><td valign=top align=left width=34 " + attribut.toByteArray() + ">" + schrift.toByteArray()
                                    + linkVorn.toByteArray();
        m_vorTitel[std::size_t(i)] = linkEnde.toByteArray() + "</font></td><td valign=top align=left " + attribut.toByteArray() + ">"
                                     + schrift.toByteArray() + linkVorn.toByteArray();
        const QByteArray fett = i ? "<b>" : "", fettEnde = i ? "</b>" : "";
        m_nachPos[std::size_t(i)] = linkHinten.toByteArray() + fett;
        m_nachZeit[std::size_t(i)] = "&nbsp;<br>" + fettEnde;
        m_ende[std::size_t(i)] = fettEnde + linkEnde.toByteArray() + "</font></td></tr>";
    }
}

void Zellform::Anhaengen(Seitenbytes& b, const Rasterzeile& z, const char* texte, bool laufend, bool favorit) const
{
    const QByteArrayView nummer(texte + z.nummer, z.zeit - z.nummer);
    const std::size_t film = z.KzFilm ? 1 : 0;
    b.An(m_vorZeit[laufend ? 1 : 0]);
    b.Bytes(nummer);
    b.An(m_nachPos[film]);
    b.An(texte + z.zeit, z.titel - z.zeit);
    b.An(m_nachZeit[film]);
    MiniSymboleAnhaengen(b, z, texte, laufend, favorit);
    b.An(m_vorTitel[laufend ? 1 : 0]);
    b.Bytes(nummer);
    b.An(m_nachPos[film]);
    b.An(texte + z.titel, z.kritik - z.titel);
    b.An(m_ende[film]);
}

}  // namespace Rasterzeilen
