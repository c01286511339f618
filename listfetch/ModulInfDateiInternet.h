#pragma once
// The processor of update.inf, the server's command file of the settings update. The first
// phase reads it line by line: downloads and program starts happen at once, the other
// commands are collected. The second phase is a fixed row of steps that the caller runs
// one after another while ModulStatus::Abbrechen is not set.
//
// Every file a command names is a plain name inside the program folder. A line
// "nächstedateisha256=<SHA-256>" pins the content of the next "download": every fetched
// file is installed (or started as "update_<name>") only when pinned, and another file
// under that name is refused. Program files (ELF, scripts, shared libraries, executables)
// also need a valid signature "<name>.sig" (ModulSignatur) and an update.inf whose "datum"
// is not before the day of the installed build (Plattform::Builddatum): every file the
// maker ever signed stays valid, so an older signed update.inf would bring older programs
// back. A stopped exchange leaves the installation as it was before it: replaced files
// get their backups back and added files are removed.
//
// The file itself runs only with a valid signature "update.inf.sig" for its use, and a
// fetched file kept from a cancelled run is installed only over the very file it was
// fetched against (its size and hash, its pin and the day of its update.inf are kept
// beside it in "<update file>.ziel").
#include "listfetch/ModulSignatur.h"
#include "shared/Collection.h"

#include <QString>
#include <QStringList>
#include <functional>

class Laufzeitfehler;

namespace ModulInfDateiInternet {

// What the first phase collected, in file order.
struct Sammlung {
    QStringList Registrieren, Show, SQL, Msgbox, Sender;
    bool VorgangAbbrechenDanach = false;
};
const Sammlung& Gesammelt();

// Why a downloaded update.inf may not run: empty when "<Datei>.sig" holds a valid signature
// of a trusted key for this use, else the German reason.
QString SignaturVerweigert(const QString& Datei, ModulSignatur::Steuerdatei Verwendung);

// A step of the file failed (not a stop by the user or by the file's own stop keys); set
// by the steps, cleared when the first phase starts.
bool Gescheitert();

// Writes beside a fetched "update_<name>" the state of the installed file it replaces, the
// pin update.inf gave it (empty: none) and the day of that update.inf (0: none).
void ZielstandFesthalten(const QString& UpdateDatei, const QByteArray& Pin = {}, double Infdatum = 0);
// The fetched files the last exchange dropped because the file they replace had changed,
// and those of them dropped because that record was missing.
const QStringList& Verworfen();
const QStringList& VerworfenOhneDatensatz();
// The program the last exchange refused because its update.inf is older than the installed
// build or has no date, as a line for a log ("<name> nicht installiert: <reason>").
const QStringList& Veraltet();

// Keeps in Datei a record of the lines that went through, so that a run after one that
// failed or stopped applies only the rest and no line twice. A line is known by what it
// says (its key and value, a download's with the pin and size that apply to it) and by how
// many lines of its file said the same before it; so the maker's corrected file skips what
// the failed one applied. "sql" and "sender" lines are noted in the listings database, in
// the transaction of their own statements; the others in Datei once they went through (a
// fetched file once the exchange has put it in place). The record holds until a file went
// through entirely: Datum is the date of the file about to run, and a record whose newest
// date the settings already hold as the last update is one of files that went through.
// Set before the first phase; empty keeps none (every line runs).
void ErledigtFuehren(const QString& Datei, double Datum);
// The whole file went through and its date is stored: its record goes, its rows in the
// database first (another folder's rows on the same database stay).
void ErledigtEntfernen();
// A record left by a run that ended after it stored its file's date: it goes once the stored
// date covers its newest file.
void AltesErledigtEntfernen(const QString& Datei);

// The lines of an update.inf, as both its date and its commands are read: cut at CR LF and
// at a line feed alone, a line that begins with a double quote running to the next one,
// line breaks included. False, with the German reason, when the file cannot be read.
bool InfZeilenLesen(const QString& Datei, QStringList& Zeilen, QString* Grund = nullptr);

// First phase. BasisURL gets a trailing "/" when it lacks one.
void InfDateiInternetAuslesen(const QString& InfDateiname, QString& BasisURL, bool DetailStatus);

// Second phase, in the order the caller runs them.
void DateienAustauschen();
void DateienRegistrieren();
void SenderAktualisieren();
void SQLBefehleAusfuehren();
void MeldungenAnzeigen();
void HinweisdateienAnzeigen();
void VorgangAbbrechenDanachPruefen();
// All seven, each only while Abbrechen is not set.
void SchritteAusfuehren();

// Opens a file with the desktop's handler; true when it was handed over.
bool MitVerknuepfungOeffnen(const QString& Datei);
// The file-name part holds ".jpg", ".gif", ".bmp" or ".ico" anywhere (any letter case).
bool IstGrafikdatei(const QString& Pfad);

// A name a command may use: a plain file name, nothing that leaves the program folder.
bool ErlaubterName(const QString& Name);
// Why a statement from the server is refused (another database, the engine's settings,
// transaction control, more than one statement); empty when it may run.
QString SQLVerweigert(const QString& Sql);

// The outside world, replaceable for tests; an empty function restores the default.
// Starts a program from an argument list without waiting (default ModulSystem::OhneWartenStarten).
void StarterSetzen(std::function<bool(const QStringList& Befehl)> f);
// Opens a document with the desktop (default: QDesktopServices).
void OeffnerSetzen(std::function<bool(const QString& Datei)> f);
// Registers a control of the family; plug-ins need no registration here, so the default
// only checks that the file is in place.
void RegistriererSetzen(std::function<void(const QString& Datei)> f);
// The error window: result 2 retries, anything else stops (default FormSysFehler::ShowFehler).
void FehleranzeigeSetzen(std::function<int(const QString& Text, const Laufzeitfehler& Fehler, const QString& Detail)> f);

}
