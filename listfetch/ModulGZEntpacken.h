#pragma once
// Unpacks a downloaded gzip file in place: afterwards the file holds the unpacked bytes.
// Only members with no flags or with a stored name are taken. Sizes are bounded, the CRC
// and length in the trailer are checked, and a refused file stays exactly as it was.
#include <QByteArray>
#include <QString>
#include <cstdint>

namespace ModulGZEntpacken {

// The largest unpacked size taken (the trailer's length field).
constexpr uint32_t MaximaleGroesse = 256u * 1024u * 1024u;

// Raises Laufzeitfehler 1 (source "GZDateiDekomprimieren") for a wrong identification, an
// unsupported header, a size above the bound and damaged or truncated data; 5 for a missing,
// empty or too short file. The second argument is kept for the callers; it has no effect.
void GZDateiDekomprimieren(const QString& Dateiname, bool = false);

// The unpacked content of a gzip member in memory, with the same checks and errors.
QByteArray GZDatenDekomprimieren(const QByteArray& gz);

// Text (no control bytes but tab, line ends and form feed) loses its blanks at both ends;
// binary content is returned unchanged.
QByteArray TextRaenderKuerzen(const QByteArray& daten);

}
