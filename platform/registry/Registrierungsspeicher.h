#pragma once
// The registry: one file-backed store per root, a human-readable UTF-8 text of keys
// (with their class text) and typed values. HKEY_LOCAL_MACHINE lives in "registry/"
// below the program folder (shared by the family installed there), HKEY_CURRENT_USER
// below $XDG_CONFIG_HOME/ornavel/. Every change takes the store's lock, reads the file
// again, changes it and writes it whole (temporary file renamed over the old one), so
// two programs never lose each other's changes and a crash never leaves half a store.
// Key paths use "\" between the levels; key and value names match without regard to case.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace Plattform {

enum class RegWurzel : uint32_t {
    CurrentUser = 0x80000001,
    LocalMachine = 0x80000002,
};

// Value types as the platform numbers them.
enum class RegTyp : uint32_t {
    None = 0,
    SZ = 1,
    ExpandSZ = 2,
    Binary = 3,
    DWord = 4,
    MultiSZ = 7,
};

struct RegDaten {
    RegTyp typ = RegTyp::None;
    QByteArray bytes;  // the data as stored (texts: UTF-8 with their terminating NUL)
};

// A DWORD value's 4 bytes (little-endian) and back; false when the data is no DWORD.
RegDaten RegDWordDaten(int32_t wert);
bool RegDWordWert(const RegDaten& daten, int32_t& wert);

enum class RegErgebnis {
    Ok,
    NichtGefunden,      // key or value missing
    Verweigert,         // store or folder cannot be written
    Defekt,             // the store file cannot be read; it is left as it is
    HatUnterschluessel, // a key with sub-keys is not deleted
    UngueltigerName,
};

// The file of a root's store.
QString RegSpeicherPfad(RegWurzel wurzel);
// A German text for the last failure of this thread (empty after success).
QString RegLetzterFehler();

bool RegSchluesselExistiert(RegWurzel wurzel, const QString& schluessel);
// Creates the key and any missing parents with the class text; neu tells whether the
// key itself did not exist before.
RegErgebnis RegSchluesselErstellen(RegWurzel wurzel, const QString& schluessel, const QString& klasse,
                                   bool* neu = nullptr);
// Removes one key with its values; a key that still has sub-keys stays.
RegErgebnis RegSchluesselEntfernen(RegWurzel wurzel, const QString& schluessel);
RegErgebnis RegKlasseLesen(RegWurzel wurzel, const QString& schluessel, QString& klasse);
RegErgebnis RegUnterschluesselAuflisten(RegWurzel wurzel, const QString& schluessel, QStringList& namen);
RegErgebnis RegWerteAuflisten(RegWurzel wurzel, const QString& schluessel, QStringList& namen);

// The key must exist; a value is replaced whole (its type may change).
RegErgebnis RegWertSetzen(RegWurzel wurzel, const QString& schluessel, const QString& name, const RegDaten& daten);
RegErgebnis RegWertAbfragen(RegWurzel wurzel, const QString& schluessel, const QString& name, RegDaten& daten);
RegErgebnis RegWertEntfernen(RegWurzel wurzel, const QString& schluessel, const QString& name);

// Reading a store file as a whole (for the dump tool).
struct RegWertEintrag {
    QString name;
    RegDaten daten;
};
struct RegSchluesselEintrag {
    QString pfad;  // as created, with "\" between the levels
    QString klasse;
    std::vector<RegWertEintrag> werte;
};
// False with a German text in fehler when the file is damaged; a missing file is an empty store.
bool RegSpeicherLesen(const QString& datei, std::vector<RegSchluesselEintrag>& schluessel, QString* fehler = nullptr);
// The text of a store as it is written to its file.
QByteArray RegSpeicherText(const std::vector<RegSchluesselEintrag>& schluessel, const QString& titel);

}

// The root handles under the platform's names.
using HKEY = Plattform::RegWurzel;
inline constexpr HKEY HKEY_CURRENT_USER = HKEY::CurrentUser;
inline constexpr HKEY HKEY_LOCAL_MACHINE = HKEY::LocalMachine;
