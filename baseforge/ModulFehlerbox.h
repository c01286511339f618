#pragma once
// The run's error box: every statement of the upgrade runs through Anweisung. A failure
// shows "Fehler" with Abort, Retry and Ignore: Retry runs the same statement again,
// Ignore goes on with the next one, Abort ends the run (Abbruch reaches Main).
#include <QString>
#include <exception>
#include <functional>

namespace ModulFehlerbox {

class Abbruch : public std::exception {
public:
    const char* what() const noexcept override { return "Abbruch"; }
};

// True when the statement ran; false when the user chose Ignore. Throws Abbruch on Abort.
bool Anweisung(const std::function<void()>& anweisung);
// For steps whose failures do not matter: a failure is dropped; true when it ran.
bool OhneFehlerbox(const std::function<void()>& anweisung);

// The box text for an error.
QString Fehlertext(long nummer, const QString& beschreibung);

// What runs after each choice in the box (the status window repaints itself).
void NachDerWahlSetzen(std::function<void()> aktion);

}
