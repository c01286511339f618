#pragma once
// The reminder program's program-wide state: the settings it reads from guidora.cfg, the
// application name from velmora.cfg, the command line, its three lists, and the start-up
// and shutdown procedures that need no window. The database path and the upkeep settings
// live in the shared settings record (Einstellungen), the script settings in the script engine.
#include "nudgebell/cTermin.h"
#include "platform/core/Laufzeitfehler.h"
#include "shared/cSender.h"
#include "shared/cSendung.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

namespace ModulNudgebell {

// Settings (slot numbers of the settings array).
extern QString ProgrammHyperlinksPath;     // 6, with its separator
extern bool TVAnwendungNutzen;             // 9
extern int32_t TVAnwendungVorlaufzeit;     // 13, minutes
extern int32_t TVAnwendungNachlaufzeit;    // 14
extern bool TVAnwendungPCMute;             // 15
extern bool TVAnwendungHinweis;            // 16
extern bool Liveupdate;                    // 98
extern int16_t LiveUpdateIntervall;        // 99
extern QString LiveUpdateStartZeiten;      // 100
extern bool ShowFreshKick;                 // 101
extern QString EigeneWaveDatei;            // 102
extern bool MitDoppelklickZumQuintaro;     // 103
extern bool TagesTippAnzeigen;             // 104
extern bool TerminePassivAnzeigen;         // 105
extern bool WeckoraStartmitSystemstart;    // 106
extern bool WeckoraBalkenAnzeigen;         // 107
extern double LetztesFreshKick;            // 122
extern bool TVAufzeichnungenVerbinden;     // 139
extern QString EinwahlDFUEVerbindung;      // 89, the dial-up connection the user chose

extern QString ProgrammPath;   // the program folder with its separator
extern QString Kommandozeile;  // the arguments, joined by blanks
extern QString KonfigDatei;    // "velmora.cfg"
extern QString AppName;        // key appname of velmora.cfg

extern TerminListe colTermine;        // own appointments, Typ 0
extern TerminListe colErinnerungen;   // reminders from the favourites list, Typ 1
extern SendungListe colAufzeichnungen;

// Switch tests on the command line: "/m", "/CreateTermin", "/pcstart", "/differentuser"
// in any case, "/?" and "/notrayreaction" exactly.
bool Schalter(const QString& schalter);
bool SchalterExakt(const QString& schalter);

// The defaults before the settings file is read.
void StandardwerteSetzen();
// Copies the settings file into the values above and loads the script and the own
// appointments. False when the user answered No to a missing database or hyperlinks
// folder: the program ends then.
bool EinstellungenLaden();
// Reads the key appname; a missing file is created empty.
void AppNameLesen(const QString& dateipfad);

// The Run value under HKEY_CURRENT_USER (and the one under HKEY_LOCAL_MACHINE removed).
constexpr const char* RunSchluessel = "Software\\Microsoft\\Windows\\CurrentVersion\\Run";
QString AutostartText();
void AutostartEintragSetzen(bool setzen);
// The autostart question; false means cancel.
bool BeendenNachfragen();

// True when the machine has a sound output (an ALSA playback device or a sound server).
bool SoundkarteVorhanden();

// The key of a recording: the general text form of its start, "|" and its channel key.
QString AufnahmeSchluessel(const cSendung& s);
std::shared_ptr<cSendung> LaufendeAufnahme(bool NurNeue);
std::shared_ptr<cSendung> AufnahmeZuSchluessel(const QString& schluessel);
std::shared_ptr<cSendung> AufnahmeInEinerMinute();

// Lets pending window events run.
void DoEvents();

// The error window (caption "Fehler") for an error no procedure handled; tests put a recorder in.
void FehlerMelden(const Laufzeitfehler& e);
void FehlerAnzeigeSetzen(std::function<void(const QString& text, long nummer, const QString& quelle)> f);
// Runs a handler of a window event; its errors go to the error window instead of ending the program.
template <typename F>
void Abgesichert(F&& f)
{
    try {
        f();
    } catch (const Laufzeitfehler& e) {
        FehlerMelden(e);
    } catch (const std::exception& e) {
        FehlerMelden(Laufzeitfehler(5, QString::fromLocal8Bit(e.what())));
    }
}

}
