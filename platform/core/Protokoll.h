#pragma once
// Trace lines: "<date time> | <n> Bytes frei | <text>", appended one write per line.
#include <QString>
#include <cstdint>

namespace Plattform {
// Free physical memory in bytes (what the system can hand out without swapping). A
// 64-bit count: the line is text, so nothing caps it.
int64_t FreierSpeicher();
// The line without its line end; each prefix only with its switch on.
QString Protokollzeile(const QString& text, bool mitDatumZeit, bool mitSpeicher);
// Appends the line and CR LF to the file with one write, so lines of several programs
// never interleave. Never fails: a line that cannot be written is lost.
void ZeileAnhaengen(const QString& pfad, const QString& zeile);
}
