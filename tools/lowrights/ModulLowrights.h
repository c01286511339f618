#pragma once
// The start of the system under another, stored account. The account's password is kept
// encrypted under a key of this machine and user; the older scrambled form is still read
// and replaced by the encrypted one at the next save.
#include <QString>
#include <QStringList>
#include <functional>

namespace ModulLowrights {

inline const QString Startschluessel = QStringLiteral("Software\\Ornavel\\Quintaro\\Start");

struct Konto {
    QString Benutzername = QStringLiteral("Administrator");
    QString Passwort;
    QString Domaene;
    bool Autologin = false;
    QString Programm;  // the launcher to start, for this run
};

// A one-dimensional array of texts with its lower bound.
struct Datenfeld {
    int Untergrenze = 0;
    QStringList Elemente;
    int Obergrenze() const { return Untergrenze + int(Elemente.size()) - 1; }
};

// The older key-less scrambled form (lower-case letters only; different on every call).
// Error 1 "Daten können nicht codiert werden." for a bound outside 0..255 or an element of
// 256 or more characters; error 1 "Daten können nicht decodiert werden." for a text that
// is not such a form.
QString DatenCodieren(const Datenfeld& Daten);
Datenfeld DatenDecodieren(const QString& Text);

// The stored form of a password and back (raises the decoding error for a damaged one).
QString PasswortSpeicherform(const QString& Passwort);
QString PasswortAusSpeicherform(const QString& Gespeichert);

// Starts the program under the account in its folder; 0 once the program runs, else an
// error code after a German message that says why (1460 when the switch did not confirm the
// start in time). The own account starts it directly, the administrator through runuser;
// anyone else switches with su, which is given the password on a terminal of its own.
// Under the other account this program's own file is the step to the program (see
// AbkoppelnAusfuehren). "Administrator" names root where no such account exists. The
// domain has no meaning here.
int AlsBenutzerStarten(const Konto& Konto, const QString& Arbeitsordner);

// The step run by the switch under the other account: "<this program> <Abkoppelschalter>
// <program>" starts the program in a session of its own, away from the switch's terminal
// and its hang-up, and writes on standard output whether it started. Called first in main:
// true (with the exit code) when the arguments asked for the step.
inline constexpr const char* Abkoppelschalter = "--quintaro-abkoppeln";
bool AbkoppelnAusfuehren(int argc, char** argv, int& code);

// The whole program. Raises "Fehler beim Starten" with the error code when the start fails.
void Main();

// Tests replace the dialog (true: confirmed, the account filled in) and the start.
void DialogSetzen(std::function<bool(Konto&)> f);
void StarterSetzen(std::function<int(const Konto&, const QString& Arbeitsordner)> f);

}
