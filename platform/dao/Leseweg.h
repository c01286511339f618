#pragma once
// How the engine's connections read a database file.

namespace Dao {

// For a program that stays open for hours: its connections read through their own
// bounded page cache instead of mapping the file. A mapped file counts towards the
// program's memory in blocks of 64 kB around every page read and grows towards the
// file's size; the cache stays at its limit, and the pages stay in the system's file
// cache either way. Call before the first connection.
void OhneSpeicherabbildung();

}
