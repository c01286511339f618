#pragma once
// Authenticity of program files received through an update: a detached Ed25519 signature
// "<file>.sig" beside the file, checked against the public keys the installation trusts.
// Those keys live outside the program folder ("/etc/quintaro/updatekeys/*.pub"), where no
// update can write, so a compromised server cannot bring its own key along.
//
// Formats, all one line of base64: a public key (32 bytes), a private key (its 32-byte
// seed) and a signature (64 bytes). The signed message binds the installed name to the
// content, so a signed file cannot be passed off under another name:
//   "Quintaro-Update\n" + <installed file name> + "\n" + <content as installed>.
// The command file update.inf is signed the same way under a name that holds a "/" and
// so can never be an installed file's: one name for each of its two uses.
#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace ModulSignatur {

inline const QString Schluesselordner = QStringLiteral("/etc/quintaro/updatekeys");

// A file that runs code: an ELF file (programs, shared libraries, plug-ins), a script with
// "#!", a name ending in ".so" or holding ".so.", or a file marked executable.
bool IstProgrammdatei(const QString& pfad);

// Keys the caller's environment adds (base64, separated by blanks or commas), for a demo or
// test folder: the environment is the user's own, never a file an update or a server writes.
// The demo's key is known to all, so every file such a key lets through is noted (below).
inline constexpr char Umgebungsschluessel[] = "QUINTARO_UPDATESCHLUESSEL";

// The trusted public keys: those set for tests, else the ".pub" files of the key folder and
// the keys of the environment.
QList<QByteArray> VertrauteSchluessel();
// Tests put their own keys in place; none returns to the key folder.
void VertrauteSchluesselSetzen(std::optional<QList<QByteArray>> schluessel);

// True when Signaturdatei holds a valid signature of one trusted key over Datei, taken as
// the file installed under Zielname.
bool DateiPruefen(const QString& Datei, const QString& Signaturdatei, const QString& Zielname);

// The note of the names DateiPruefen let through only by a key of the environment, since
// the last clearing: the German text a run gives for them in its log and result (empty: none).
void UmgebungsschluesselNotizLeeren();
QString UmgebungsschluesselHinweis();

// The pin of a delivered file in update.inf: the SHA-256 of the file as it is served (a
// packed "x.gz" as packed), written before its "download" line.
QByteArray Pruefsumme(const QByteArray& inhalt);
QString PinZeile(const QByteArray& inhalt);
// 64 hex digits, in lower case; empty when the text is no SHA-256.
QByteArray PinLesen(const QString& text);

QByteArray Nachricht(const QString& zielname, const QByteArray& inhalt);

// The two uses of update.inf and the name each is signed under.
enum class Steuerdatei { Einstellungsupdate, Programmupdate };
QString SignaturName(Steuerdatei verwendung);

// Raw keys; false when the crypto library fails.
bool SchluesselpaarErzeugen(QByteArray& privat, QByteArray& oeffentlich);
// The public key of a private one; empty when it is unusable.
QByteArray OeffentlicherSchluessel(const QByteArray& privat);
// Empty when the key is unusable.
QByteArray Signieren(const QByteArray& privat, const QByteArray& nachricht);
bool Pruefen(const QByteArray& oeffentlich, const QByteArray& nachricht, const QByteArray& signatur);

// One line of base64 in a file, decoded; empty when missing or malformed.
QByteArray Base64Lesen(const QString& datei);
bool Base64Schreiben(const QString& datei, const QByteArray& daten, bool privat = false);

}
