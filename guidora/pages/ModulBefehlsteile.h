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

// One command of a link, as the page wrote it: from its "[" to its "]" (or from the
// quote of the quoted form to the closing quote). The arguments of an address from a
// page are percent-encoded and decoded only once they are cut out; a bare command text
// of the program itself stands as it is.
struct Befehl {
    QString text;
    bool kodiert = false;
};
// The commands of an address, in the order written: the text after its first "?" (the
// whole text when there is none), read from its start one command after the other.
// Nothing inside a command's arguments is ever read as a command.
std::vector<Befehl> Befehle(const QString& url);
// The first of them that begins with the keyword (without regard to case), or null.
const Befehl* Finden(const std::vector<Befehl>& befehle, const char* schluessel);
// An argument cut from the command's text, decoded when the command is encoded.
QString Argument(const Befehl& befehl, const QString& roh);
// The text between the first ":" and the first "]" (case-sensitive delimiters); false
// when either is missing.
bool EinArgument(const Befehl& befehl, QString& argument);
// First argument between ":" and ";", second between ";" and "]" (empty when "]" is
// missing); false when ":" or ";" is missing.
bool ZweiArgumente(const Befehl& befehl, QString& erstes, QString& zweites);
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
