#pragma once
// Pictures of the windows a program opens itself: waits for the window, for the pages it
// shows to load and for a moment of rest, saves it and closes it again.
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace Aufnahme {
void ZielSetzen(const QString& ordner);
// The files written, and what could not be taken.
QStringList& Geschrieben();
QStringList& Fehler();

// Saves the window as <name>.png once its pages have loaded; a picture of one flat colour
// counts as failed.
bool Speichern(QWidget* fenster, const QString& name);
// Calls oeffnen, waits for the window it opens (finden, else the first new window), saves
// it, calls danach with it and closes it; also when oeffnen waits in a modal loop.
bool Fenster(const QString& name, const std::function<void()>& oeffnen, const std::function<QWidget*()>& finden = {},
             const std::function<void(QWidget*)>& danach = {});
// Closes boxes nobody asked for while no picture is taken, naming them on standard error,
// so that nothing waits for a user.
void WaechterStarten();
void Warten(int ms);
}
