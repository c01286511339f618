#pragma once
// What the classic pages' rows read from a row reader: the columns found once per
// statement, the numbers in one call where they are stored as their kinds say, the marks'
// bytes.
#include "guidora/classic/ModulSeitenrahmen4.h"
#include "platform/dao/Dao.h"

#include <QByteArray>
#include <span>
#include <utility>
#include <vector>

namespace ModulZeilen4 {

// The columns the rows read, found once for the statement's columns.
struct Spalten4 {
    int pos = 0, beginn = 0, aktualisierung = 0, kzFilm = 0, bewertung = 0, titel = 0, showview = 0, showviewVPS = 0;
    int genre = 0, kurz = 0, original = 0, kzWiederholung = 0, sender = 0, ende = 0;
    std::vector<int> merkmale;
    // The row's numbers, each with the kind it is read as in one call: position, start,
    // update mark, rating, film and repeat marks, then the features.
    std::vector<std::pair<int, int>> zahlen;
};

const Spalten4& Spalten(const Dao::Zeilenleser& zeilen);

// A number, a mark or a time as FeldZahl, FeldWahr and FeldDatum give it, straight from
// the row where it is stored as its column's kind says.
int32_t Zahl(const Dao::Zeilenleser& z, int spalte, int32_t ersatz = 0);
bool Wahr(const Dao::Zeilenleser& z, int spalte);
double Zeitpunkt(const Dao::Zeilenleser& z, int spalte);

// A row's numbers, read in one call where each is stored as its column's kind says, else
// one by one as the helpers above read them.
struct Zahlen4 {
    int32_t pos = 0, aktualisierung = 0, bewertung = 0;
    double beginn = 0;
    bool kzFilm = false, kzWiederholung = false;
};

Zahlen4 ZahlenLesen(const Dao::Zeilenleser& z, const Spalten4& sp, std::span<bool> merkmale);

// A mark's bytes, made once.
const QByteArray& Marke1252(ModulSeitenrahmen4::Marke m);

// The row's title escaped from its stored bytes (else through TitelHTML).
void TitelAnhaengen(Seitenbytes& b, const Dao::Zeilenleser& z, const Spalten4& sp);
// The row's codes where the settings show them, else the empty block's bytes leer.
void ShowviewAnhaengen(Seitenbytes& b, const ModulSeitenrahmen4::Werte4& w, const Dao::Zeilenleser& z, const Spalten4& sp,
                       const QByteArray& leer);
// The row's short text from its stored bytes (else through SendungKurztextHTML).
void KurzblockAnhaengen(Seitenbytes& b, const Dao::Zeilenleser& z, const Spalten4& sp, const Zahlen4& n);

// The row's symbols and, where the broadcast has them, its recording and reminder marks.
void SymboleUndMarkenAnhaengen(Seitenbytes& b, const Zahlen4& n, std::span<const bool> merkmale,
                               ModulSeitenrahmen4::Marke aufzeichnung, ModulSeitenrahmen4::Marke erinnerung);

}  // namespace ModulZeilen4
