#pragma once
// The commands beside the special-button list of the settings dialog: "Hin&zufügen" and
// "&Editieren" drive the page wizard frmWizard through six pages, "Ent&fernen" asks and
// removes. Every change goes straight into ModulMain::colSpezialButtons.
//
// The dialog's CommandNeu_Click / CommandEdit_Click / CommandLöschen_Click call these;
// when one returns true, the dialog rebuilds its list with no row selected
// (SpezialButtonListeAufbauen(0)) and sets SpezialButtonsGeändert.
class QWidget;

namespace ModulSpezialButtonEditor {

// Wizard for a new button ("start" a file or run a "finder"), appended at the end of
// the list. True when a button was added; false after "Abbrechen", the close box, or
// while another run of the wizard is still open.
bool SchaltflaecheHinzufuegen(QWidget* parent);

// The same wizard, filled in, for the button at that 1-based position; it keeps its
// place. System buttons and buttons of older versions (neither "start" nor "finder")
// are refused with a message. True when the button was changed.
bool SchaltflaecheEditieren(QWidget* parent, int Position);

// Asks "Die Schaltfläche "…" wirklich löschen ?" and removes the button at that
// position on Yes. True when it was removed; a position outside the list changes nothing.
bool SchaltflaecheEntfernen(int Position);

// True while a wizard run waits for the user: the runs share the one wizard window, so
// a second command must not start (the functions above then return false at once).
bool WizardLaeuft();

}
