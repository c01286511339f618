// The settings export file read by the settings import.
#include "Fuzzhilfen.h"
#include "guidora/settings/ModulEinstellungenExport.h"

void Lesen(const uint8_t* daten, size_t groesse)
{
    const auto e = ModulEinstellungenExport::ExportdateiLesen(Fuzz::Bytes(daten, groesse));
    if (!e.Ok && !e.UnbekanntesFormat && e.Beschreibung.isEmpty())
        std::abort();  // a failed import says why
}
