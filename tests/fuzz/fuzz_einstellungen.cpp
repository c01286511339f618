// The settings file guidora.cfg.
#include "Fuzzhilfen.h"
#include "shared/ModulEinstellungsarray.h"

void Lesen(const uint8_t* daten, size_t groesse)
{
    using namespace ModulEinstellungsarray;
    const QString pfad = Fuzz::AlsDatei(QStringLiteral("guidora.cfg"), daten, groesse);
    const Variant feld = EinstellungsarrayLesen(pfad);
    // Whatever was read can be written and read again.
    EinstellungsarraySchreiben(pfad, feld);
    (void)EinstellungsarrayLesen(pfad);
}
