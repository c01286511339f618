#pragma once
// Rules of the modern main window that need no widget: hot keys, the back button's
// state, the day bar's pictures, time windows, the page header read-back and the side
// panel's element list edits. The window applies them to its controls.
#include "guidora/pages/ModulTastencodes.h"
#include <QString>
#include <Qt>
#include <cstdint>

namespace ModulFensterregeln {

// ---- hot keys (virtual key codes and the modifier value 1 Shift + 2 Ctrl + 4 Alt)
enum class Tastenaktion { Keine, Suchergebnis, Favorit, Auftrag, Esc };
struct Tastenwirkung {
    Tastenaktion Aktion = Tastenaktion::Keine;
    int FavoritNr = 0;   // 1..10 for Favorit
    QString Auftrag;     // job word for Auftrag
    bool Verbraucht = false;  // the caller's key code and modifier become 0
};
Tastenwirkung TasteAuswerten(int KeyCode, int Shift);
// The key codes of Qt key events (shared with the classic window).
using ModulTastencodes::VirtuellerTastencode;
using ModulTastencodes::Umschaltwert;

// ---- banner back button: "links" (history back), "übersicht" (start page) or "" (inactive)
QString ZurueckSchluessel(const QString& seitenname, bool zurueckMoeglich);

// ---- day bar
// "mo0" … "so2": weekday and state (0 in range, 1 the chosen day shown, 2 outside);
// with bis at 3 August 1976 (no range known yet) every day is in range.
QString TagesbildSchluessel(double tag, double gewaehlt, bool gewaehltenZeigen, double von, double bis);
// "dd.mm.yyyy", with " (heute)" for today.
QString TagesTooltip(double tag, double heute);
// First day of the day bar when going back to today.
double ErsterTagFuerHeute(bool mitHeuteBeginnen, double jetzt, double startzeit);

// ---- time windows of the prime-time command words
struct Zeitfenster {
    double Von = 0, Bis = 0;  // times of day
    int TagVersatz = 0;       // 1 for the hours after midnight
};
bool ZeitfensterVonBefehl(const QString& befehl, Zeitfenster& fenster);

// ---- page header read-back (lines 2 and 3 of a generated page)
struct Seitenkopf {
    bool Vorhanden = false;
    QString Titel;
    QString Farbzeile;
};
Seitenkopf SeitenkopfLesen(const QString& pfad);
// A numeric colour line (" 255 ") rounded to the nearest whole number; false otherwise.
bool FarbzeileLesen(const QString& zeile, int32_t& farbe);
// Line n (1-based) of a page file, "" when the file is shorter.
QString SeitenzeileLesen(const QString& pfad, int n);

// ---- side panel element list (setting 73)
// Adds the word (when absent) or removes every ",word," (when present).
QString ElementlisteUmschalten(const QString& liste, const QString& wort, bool vorhanden);
// The name between commas in the open list, without regard to case.
bool ElementOffen(const QString& offenListe, const QString& name);

// ---- title line: the channel part before the first "|", trimmed; "" when there is no "|".
QString TitelSenderteil(const QString& titel);

// ---- banner add-on tags: at least three digits
QString AddonNummer(int tag);

}
