#pragma once
// Trace log lines and the free-memory count they carry.
#include <QString>
#include <cstdint>

namespace GemeinsamesModul {

// Appends "<date time> | <n> Bytes frei | <text>" and CR LF to the log file (each part
// only with its switch on). A bare file name lies in the program folder. Never fails:
// a line that cannot be written is lost.
void LogZeileSchreiben(const QString& datei, const QString& text, bool mitDatumZeit = true, bool mitSpeicher = true);
// The line without its line end.
QString LogZeile(const QString& text, bool mitDatumZeit, bool mitSpeicher);
// Programs that keep no trace (the database set-up, the self-update) turn writing off.
void LogZeilenAbschalten(bool aus);
// Free physical memory in bytes (what the system can hand out without swapping), as a
// 64-bit count: machines with more than 2 GiB free show their true figure.
int64_t GetFreierSpeicher();

}
