// The download server's table container (sender.lst, .tv1, .tv2).
#include "Fuzzhilfen.h"
#include "listfetch/DatenfeldDatei.h"

void Lesen(const uint8_t* daten, size_t groesse)
{
    DatenfeldDatei d;
    QString grund;
    if (!d.Dekodieren(Fuzz::Bytes(daten, groesse), &grund)) {
        if (grund.isEmpty())
            std::abort();
        return;
    }
    // What the import does next: the field index, every cell, and writing the table again.
    d.FeldindexAufbauen();
    for (int r = 1; r <= d.Datensaetze(); ++r)
        for (int f = 1; f <= d.Felder(); ++f)
            (void)d.Zelle(f, r);
    DatenfeldDatei wieder;
    if (!wieder.Dekodieren(d.Kodieren(), &grund) || wieder.Datensaetze() != d.Datensaetze() ||
        wieder.Felder() != d.Felder())
        std::abort();  // what was read must be written back readable
}
