#pragma once
// How the engine's connections read a database file.

namespace Dao {

// For a program that stays open for hours: its connections read through their own
// bounded page cache instead of mapping the file. A mapped file counts towards the
// program's memory in blocks of 64 kB around every page read and grows towards the
// file's size; the cache stays at its limit, and the pages stay in the system's file
// cache either way. Call before the first connection.
void OhneSpeicherabbildung();

// Each connection's page cache at most this many kB, in place of the larger cache for the
// import's transactions: for a program that mostly reads and keeps more than one
// connection open, each caching the same pages of the file again. Call before the first
// connection.
void SeitencacheBegrenzen(int kilobyte);
// The guide's bound: each of its page builds reads a few MB of the file, and a page that
// fell out of the cache comes back from the system's file cache.
inline constexpr int GuideSeitencacheKB = 4096;

}
