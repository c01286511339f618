#include "guidora/classic/Zeilen4.h"

#include "guidora/builders/Datenbankrahmen.h"
#include "guidora/builders/ModulSeitenrahmen.h"
#include "guidora/builders/Seitenbytes.h"
#include "guidora/builders/Seitentext.h"
#include "platform/core/Cp1252.h"

#include <array>

using namespace ModulSeitenrahmen4;

namespace ModulZeilen4 {

namespace {

// The kind the helpers below read a whole number of the column as first.
int Ganzzahltyp(const Dao::Zeilenleser& zeilen, int spalte)
{
    const int typ = zeilen.Spaltentyp(spalte);
    return typ == Dao::dbLong || typ == Dao::dbInteger ? typ : -1;
}

Spalten4 SpaltenSuchen(const Dao::Zeilenleser& zeilen)
{
    auto nummer = [&](const char* name) { return zeilen.Feldnummer(QString::fromLatin1(name)); };
    Spalten4 s;
    s.pos = nummer("Pos");
    s.beginn = nummer("Beginn");
    s.aktualisierung = nummer("Aktualisierung");
    s.kzFilm = nummer("KzFilm");
    s.bewertung = nummer("Bewertung");
    s.titel = nummer("Titel");
    s.showview = nummer("Showview");
    s.showviewVPS = nummer("ShowviewVPS");
    s.genre = nummer("Genre");
    s.kurz = nummer("KurzBeschreibung");
    s.original = nummer("Originaltitel");
    s.kzWiederholung = nummer("KzWiederholung");
    s.sender = nummer("SenderKennung");
    s.ende = nummer("Ende");
    for (const char* spalte : Merkmalspalten())
        s.merkmale.push_back(nummer(spalte));
    s.zahlen = {{s.pos, Ganzzahltyp(zeilen, s.pos)},
                {s.beginn, Dao::dbDate},
                {s.aktualisierung, Ganzzahltyp(zeilen, s.aktualisierung)},
                {s.bewertung, Ganzzahltyp(zeilen, s.bewertung)},
                {s.kzFilm, Dao::dbBoolean},
                {s.kzWiederholung, Dao::dbBoolean}};
    for (const int m : s.merkmale)
        s.zahlen.push_back({m, Dao::dbBoolean});
    return s;
}

}  // namespace

const Spalten4& Spalten(const Dao::Zeilenleser& zeilen) { return SpaltenJeKopf<Spalten4, SpaltenSuchen>(zeilen); }

int32_t Zahl(const Dao::Zeilenleser& z, int spalte, int32_t ersatz)
{
    double d = 0;
    if (z.Zahl(spalte, Dao::dbLong, d) || z.Zahl(spalte, Dao::dbInteger, d))
        return int32_t(d);
    return FeldZahl(z.Wert(spalte), ersatz);
}

bool Wahr(const Dao::Zeilenleser& z, int spalte)
{
    double d = 0;
    if (z.Zahl(spalte, Dao::dbBoolean, d))
        return d != 0;
    return FeldWahr(z.Wert(spalte));
}

double Zeitpunkt(const Dao::Zeilenleser& z, int spalte)
{
    double d = 0;
    if (z.Zahl(spalte, Dao::dbDate, d))
        return d;
    return FeldDatum(z.Wert(spalte));
}

Zahlen4 ZahlenLesen(const Dao::Zeilenleser& z, const Spalten4& sp, std::span<bool> merkmale)
{
    Zahlen4 n;
    std::array<double, 6 + 32> werte;
    if (sp.zahlen.size() == 6 + merkmale.size() && sp.zahlen.size() <= werte.size() && z.Zahlen(sp.zahlen, werte.data())) {
        n.pos = int32_t(werte[0]);
        n.beginn = werte[1];
        n.aktualisierung = int32_t(werte[2]);
        n.bewertung = int32_t(werte[3]);
        n.kzFilm = werte[4] != 0;
        n.kzWiederholung = werte[5] != 0;
        for (std::size_t i = 0; i < merkmale.size(); ++i)
            merkmale[i] = werte[6 + i] != 0;
        return n;
    }
    n.pos = Zahl(z, sp.pos);
    n.beginn = Zeitpunkt(z, sp.beginn);
    n.aktualisierung = Zahl(z, sp.aktualisierung);
    n.bewertung = Zahl(z, sp.bewertung, 0);
    n.kzFilm = Wahr(z, sp.kzFilm);
    n.kzWiederholung = Wahr(z, sp.kzWiederholung);
    for (std::size_t i = 0; i < merkmale.size(); ++i)
        merkmale[i] = Wahr(z, sp.merkmale[i]);
    return n;
}

// A mark's bytes, made once.
const QByteArray& Marke1252(Marke m)
{
    static const auto marken = [] {
        std::array<QByteArray, 8> a;
        for (int i = 0; i < 8; ++i)
            a[std::size_t(i)] = Plattform::ZuCp1252(Markensymbol(Marke(i)));
        return a;
    }();
    return marken[std::size_t(m)];
}

void TitelAnhaengen(Seitenbytes& b, const Dao::Zeilenleser& z, const Spalten4& sp)
{
    QByteArrayView utf8;
    if (!z.Utf8(sp.titel, utf8) || !b.Utf8GetrimmtEscaped(utf8))
        b.Text(TitelHTML(Feldtext(z.Wert(sp.titel))));
}

void ShowviewAnhaengen(Seitenbytes& b, const Werte4& w, const Dao::Zeilenleser& z, const Spalten4& sp, const QByteArray& leer)
{
    if (w.ShowViewCodes || w.ShowViewVPSCodes)
        b.Text(ShowviewBlock(w, Feldtext(z.Wert(sp.showview)), Feldtext(z.Wert(sp.showviewVPS))));
    else
        b.An(leer);
}

void KurzblockAnhaengen(Seitenbytes& b, const Dao::Zeilenleser& z, const Spalten4& sp, const Zahlen4& n)
{
    QByteArrayView genre, kurz, original;
    if (!z.Utf8(sp.genre, genre) || !z.Utf8(sp.kurz, kurz) || !z.Utf8(sp.original, original)
        || !ModulSeitenrahmen::KurztextAnhaengen(b, genre, kurz, n.kzFilm, original, n.kzWiederholung))
        b.Text(Seitentext::SendungKurztextHTML(Feldtext(z.Wert(sp.genre)), Feldtext(z.Wert(sp.kurz)), n.kzFilm,
                                               Feldtext(z.Wert(sp.original)), n.kzWiederholung));
}

void SymboleUndMarkenAnhaengen(Seitenbytes& b, const Zahlen4& n, std::span<const bool> merkmale, Marke aufzeichnung,
                               Marke erinnerung)
{
    ModulSeitenrahmen4::SendungSymboleAnhaengen(b, n.kzFilm, n.bewertung, merkmale);
    if (ModulSeitenrahmen4::MitAufzeichnung(n.pos))
        b.An(Marke1252(aufzeichnung));
    if (ModulSeitenrahmen4::MitErinnerung(n.pos))
        b.An(Marke1252(erinnerung));
}

}  // namespace ModulZeilen4
