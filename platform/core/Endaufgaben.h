#pragma once
// What a process leaves in the file system while it runs and takes away at its end (kept
// page files, socket files), taken away at every end that runs code: a return from main and
// exit() (at the C library's atexit stage), and the fast end of Sitzungsende.h, which leaves
// by _exit before any static is destroyed. A kill -9 runs nothing; the next start clears up.
namespace Plattform {

// Adds a task, which must not raise and must hold on any thread, also while other threads
// still run. Each runs once, the last one added first.
void BeimEnde(void (*aufgabe)());

// Runs the tasks now, for an end that leaves without the atexit stage.
void EndaufgabenAusfuehren();

}
