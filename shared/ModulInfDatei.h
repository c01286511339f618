#pragma once
// The configuration file velmora.cfg (Windows-1252, key=value lines): the product's
// display name, the server addresses, limits and the tips, read into one process-wide
// record. Each value is named after its key.
#include <QString>
#include <QStringList>
#include <cstdint>

namespace ModulInfDatei {

constexpr int MaximaleAnzahlTipps = 1000;

struct Konfigurationswerte {
    QString appname;
    QString wwwupdateprogramm;       // with "/" at its end
    QString wwwupdateeinstellungen;  // with "/" at its end
    QString wwwcounterinstall;
    QString wwwcounterfreshkick;
    QString wwwhomepage;
    QString wwwsendungdetailsqr;
    QString wwwsendungdetailsweb;
    QString guidorabrowserkennung;
    QString wwwdatumzeitsynchronisation;
    QString wwwonlinefaq;
    QString wwwskinsdownload;
    QString wwwbilderdetails;
    QString tvdatenseiteqrtv;
    QStringList tips;                 // tip i (from 1) is tips[i - 1]; "#" stands for a line break
    int32_t tipwechselintervall = 0;  // milliseconds; the main program presets 30000
    int32_t tvdatenanzahltage = 0;

    // Every value back to empty and 0 (tests read twice; programs then set their presets).
    void Zuruecksetzen() { *this = Konfigurationswerte(); }
};

// The values of the running program.
extern Konfigurationswerte Konfiguration;

// Reads the file at the full path into Konfiguration. A missing file changes nothing.
// The tips start empty on every read. An unreadable file or a bad value stops the
// reading at that line (earlier lines keep their effect) and raises the error again,
// after a line "Fehler in InfDateiAuslesen : (<n>) <text>" in guidora.log in service mode.
void InfDateiAuslesen(const QString& pfad);

}
