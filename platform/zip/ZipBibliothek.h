#pragma once
// The zip library: an archive is made from a list of file specifications in three
// calls (callbacks, options, archive), as the Windows zip library offers it, here on
// libzip. The records keep the library's field names; texts are QString, passwords
// and comments bytes in the ANSI code page.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

namespace Plattform {

// Option record.
struct ZPOPT {
    QString Date;             // date filters: not offered, ignored
    QString szRootDir;        // folder that relative specifications start from (the process folder stays)
    QString szTempDir;        // ignored: the archive is always written to a temporary file beside it
    int32_t fTemp = 0;
    int32_t fSuffix = 0;
    int32_t fEncrypt = 0;     // encrypt the entries (traditional encryption) with the password asked for
    int32_t fSystem = 0;      // hidden files ("." names) found while recursing are taken too
    int32_t fVolume = 0;
    int32_t fExtra = 0;
    int32_t fNoDirEntries = 0;  // add no folder entries
    int32_t fExcludeDate = 0;
    int32_t fIncludeDate = 0;
    int32_t fVerbose = 0;     // more messages
    int32_t fQuiet = 0;       // no messages but errors
    int32_t fCRLF_LF = 0;     // end-of-line conversion: ignored
    int32_t fLF_CRLF = 0;     // end-of-line conversion: ignored
    int32_t fJunkDir = 0;     // store file names without their folders
    int32_t fGrow = 0;        // add to an existing archive; otherwise the archive is made anew
    int32_t fForce = 0;
    int32_t fMove = 0;        // remove each added file once the archive is written
    int32_t fDeleteEntries = 0;  // delete the named entries from the archive
    int32_t fUpdate = 0;      // add or replace only with files newer than their entries
    int32_t fFreshen = 0;     // only replace entries already there, with newer files
    int32_t fJunkSFX = 0;
    int32_t fLatestTime = 0;
    int32_t fComment = 0;     // ask for an archive comment
    int32_t fOffsets = 0;
    int32_t fPrivilege = 0;
    int32_t fEncryption = 0;  // not used
    int32_t fRecurse = 0;     // non-zero: folders are taken with everything below them
    int32_t fRepair = 0;
    int32_t fLevel = 0;       // '0'…'9' (or 1…9) compression level; 0 the default
};

// Callback table.
struct ZIPUSERFUNCTIONS {
    std::function<int(const QString& text)> print;
    // Archive comment: fill puffer (4097 bytes; up to the first zero byte) and answer 0, or 1 for none.
    std::function<int(QByteArray& puffer)> comment;
    // Password: fill puffer (up to groesse-1 bytes) and answer 0, or 1 for none.
    // Asked twice, the second time to confirm; both answers must agree.
    std::function<int(QByteArray& puffer, int groesse, const QString& prompt, const QString& eintrag)> password;
    // Before each file is added; a non-zero answer ends the call and leaves the archive as it was.
    std::function<int(const QString& eintrag, int64_t groesse)> ServiceApplication;
};

// Archive call record.
struct ZCL {
    int32_t argc = 0;
    QString lpszZipFN;
    QStringList FNV;  // file specifications ("*" and "?" allowed in the last step), or entry names to delete
};

// Result codes.
namespace ZipErgebnis {
constexpr int Ok = 0;
constexpr int Format = 3;        // the existing archive is damaged
constexpr int Abbruch = 9;       // stopped by the service callback
constexpr int Nichts = 12;       // nothing to do: no specifications, or no entry to delete matched
constexpr int Name = 13;         // no archive name, or the archive to delete from is missing
constexpr int Schreiben = 14;    // the archive could not be written
constexpr int Parameter = 16;    // unusable options: no password, passwords differ, a name twice
constexpr int Oeffnen = 18;      // a named file is missing or unreadable
}

int ZpInit(const ZIPUSERFUNCTIONS& rueckrufe);
int ZpSetOptions(const ZPOPT& optionen);
// Uses the callbacks and options of the two calls before it (held per thread).
int ZpArchive(const ZCL& aufruf);

}
