#pragma once
// Pieces the command branches share (inside this library only).
#include <QString>
#include <cstdint>
#include <vector>

class Browser;
namespace Dao {
class Recordset;
}

namespace ModulBefehlsteile {

// The address from the first occurrence of the keyword (without regard to case) to its
// end; a null text when the keyword is missing.
QString Befehlstext(const QString& url, const QString& schluessel);
// The text between the first ":" and the first "]" (case-sensitive delimiters); false
// when either is missing.
bool EinArgument(const QString& befehl, QString& argument);
// First argument between ":" and ";", second between ";" and "]" (empty when "]" is
// missing); false when ":" or ";" is missing.
bool ZweiArgumente(const QString& befehl, QString& erstes, QString& zweites);
// Leading decimal digits (at most a 32-bit number); 0 without them.
int32_t FuehrendeZahl(const QString& text);
// The broadcasts linked on the browser's current page, in page order.
std::vector<int32_t> SeitenPositionen(Browser* browser);
// "in(<p>,<p>,…)"
QString InBedingung(const std::vector<int32_t>& positionen);
// n with the singular or the plural word, as in "3 Sendungen".
QString Anzahlwort(std::size_t n, const QString& einzahl, const QString& mehrzahl);
// A Yes/No question with the question icon; true for Yes.
bool Frage(const QString& text, const QString& titel);
// A column of the current row as text ("" for Null).
QString Spaltentext(const Dao::Recordset& rs, const QString& feld);

}
