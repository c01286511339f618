#pragma once
// Opening a file or starting a program, with fixed English error texts.
#include <QString>

namespace ModulDateiStarten {
// Window styles: 0 hidden, 1 normal with focus, 2 minimised, 3 maximised, 4 normal without
// focus, 6 minimised without focus. A program is started from an argument list (never a
// shell) in its own folder; a document through xdg-open. A file text "<program> /<switches>"
// with empty parameters is split there. Raises Laufzeitfehler 1 with the reason, CR LF and
// the file when the start fails. With begleitet, a program stays this program's child and its
// pid is stored there, for Plattform::Prozessergebnis.
void DateiStarten(const QString& datei, const QString& parameter = {}, int fensterstil = 1, qint64* begleitet = nullptr);

// The show command for a window style (other styles: 1, normal).
int Anzeigebefehl(int fensterstil);
// The English text of a shell result of 32 or less.
QString Fehlertext(int shellErgebnis);
}
