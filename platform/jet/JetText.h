#pragma once
// Text compare and Like of the engine (internal): case- and umlaut-insensitive order
// after DIN 5007 (ä sorts as a, ß as ss), accents only deciding between otherwise
// equal texts; Like ignores case but not accents.
#include <QString>
#include <memory>
#include <string>
#include <vector>

namespace Jet::Intern {

// Compares two UTF-8 texts; the collation "JET".
int KollationVergleich(const char* a, int na, const char* b, int nb);

struct Muster;
// Raises error 93 for a pattern with an unclosed "[".
std::shared_ptr<const Muster> MusterUebersetzen(const QString& muster);
bool MusterPasst(const Muster& m, const QString& text);

}
