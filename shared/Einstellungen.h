#pragma once
// The running program's settings record: one named field per setting, filled at start
// from the settings file and the registry. The shared foundation reads these fields.
#include <QString>
#include <cstdint>

struct Einstellungssatz {
    QString DBDatei;                              // slot 1; VorgabenSetzen: program folder + "tvdaten.mdb"
    int32_t StandardTerminVorlauf = 5;            // slot 7, minutes
    bool FavoritenlisteSofortBereinigen = false;  // slot 79
    int16_t MaximalesDatenAlter = 14;             // slot 87, days
    bool DoppelPunktimTitelRegelAnwenden = true;  // slot 137
    QString KonfigINFDatei = QStringLiteral("velmora.cfg");
    bool SuchbegriffeMarkieren = true;            // slot 56

    // Back to the defaults (the database path from the current program folder).
    void VorgabenSetzen();
};

// The record of the running program.
extern Einstellungssatz Einstellungen;
