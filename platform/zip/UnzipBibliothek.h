#pragma once
// The unzip library the listings update calls: one list-and-extract call with an
// option record and a table of callbacks, as the Windows unzip library offers it,
// here on libzip. The records keep the library's field names; texts are QString,
// passwords bytes in the ANSI code page.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

namespace Plattform {

// Option record of one call.
struct DCL {
    int32_t ExtractOnlyNewer = 0;   // extract only entries newer than the file on disk
    int32_t SpaceToUnderscore = 0;  // blanks in file names become underscores
    int32_t PromptToOverwrite = 0;  // ask (replace) before overwriting
    int32_t fQuiet = 0;             // 0 all messages, 1 fewer, 2 none
    int32_t ncflag = 0;             // to standard output: not offered, ignored
    int32_t ntflag = 0;             // test the entries (decrypt, CRC) instead of extracting
    int32_t nvflag = 0;             // 1 = list only
    int32_t nfflag = 0;             // freshen: only files already on disk, when newer
    int32_t nzflag = 0;             // archive comment: ignored
    int32_t ndflag = 0;             // recreate the stored folder names
    int32_t noflag = 0;             // always overwrite
    int32_t naflag = 0;             // end-of-line conversion: ignored
    int32_t nZIflag = 0;            // detailed information: ignored
    int32_t C_flag = 0;             // match include and exclude names without regard to case
    int32_t fPrivilege = 0;         // access rights: ignored
    QString lpszZipFN;              // archive path
    QString lpszExtractDir;         // target folder; empty (or one zero character) is the current folder
};

// One entry as the listing reports it.
struct UnzipListenEintrag {
    uint64_t groesse = 0;         // uncompressed
    uint64_t gepackt = 0;         // compressed
    int32_t faktor = 0;           // space saved, in percent
    int monat = 0, tag = 0, jahr = 0, stunde = 0, minute = 0;
    char kennung = ' ';           // '*' for an entry whose data is not deflated or stored
    QString pfad;                 // entry path as stored, "/" between folders
    QString methode;              // "Stored", "Defl:N", …
    uint32_t crc = 0;
    char verschluesselung = ' ';  // 'E' for an encrypted entry (bit 0x40 set), ' ' otherwise
};

// Callback table. Every slot may stay empty.
struct USERFUNCTIONS {
    // A message of the library; result ignored.
    std::function<int(const QString& text)> print;
    // An existing file is about to be replaced; answer one of the IDM_REPLACE codes.
    std::function<int(const QString& pfad)> replace;
    // The password for an encrypted entry: fill puffer (up to groesse-1 bytes; the
    // bytes up to the first zero byte count) and answer 0, or answer 1 for none.
    std::function<int(QByteArray& puffer, int groesse, const QString& prompt, const QString& eintrag)> password;
    // Listing report, once per entry (folder entries included).
    std::function<void(const UnzipListenEintrag& eintrag)> SendApplicationMessage;
    // Service report before each entry is processed; a non-zero answer ends the call.
    std::function<int(const QString& eintrag, int64_t groesse)> ServCallBk;
};

// Answers to the replace query.
namespace IDM_REPLACE {
constexpr int NO = 100, TEXT = 101, YES = 102, ALL = 103, NONE = 104;
}

// Result codes of the call.
namespace UnzipErgebnis {
constexpr int Ok = 0;
constexpr int Warnung = 1;           // some entries skipped (wrong password for some, not replaced)
constexpr int Fehler = 2;            // an entry could not be read (CRC, damaged data) or written
constexpr int Formatfehler = 3;      // the archive is damaged, or an entry name is refused
constexpr int KeinArchiv = 9;        // no such file, or not a zip archive
constexpr int Optionen = 10;         // the records are not usable
constexpr int KeineTreffer = 11;     // no entry matched the include names
constexpr int Platte = 50;           // the target could not be written (full disk, no rights)
constexpr int Abgebrochen = 80;      // the service report asked to stop
constexpr int NichtUnterstuetzt = 81;  // compression or encryption not supported
constexpr int FalschesPasswort = 82;   // no entry could be decrypted
}

// Lists (nvflag 1), tests (ntflag 1) or extracts the archive's entries: all of them
// when include is empty, else those whose stored path matches an include name
// ("*" and "?" allowed), less those matching an exclude name.
// Before a test or an extraction, every entry of the archive is checked: an absolute
// path, a ".." step, a link entry, or a target path that would pass through a link on
// disk refuses the archive whole (Formatfehler), and nothing is written.
int Wiz_SingleEntryUnzip(const QStringList& include, const QStringList& exclude,
                         const DCL& optionen, const USERFUNCTIONS& rueckrufe);

// Version record of the library.
struct UzpVer2 {
    int32_t structlen = 64;
    int32_t flag = 0;
    QString betalevel;   // 10 characters
    QString date;        // 20 characters
    QString zlib_version;
    struct Gruppe { int major = 0, minor = 0, patchlevel = 0, not_used = 0; };
    Gruppe unzip, zipinfo, os2dll, windll;
};
void UzpVersion2(UzpVer2& version);

// True when the stored entry path may be written below a target folder: relative,
// without ".." steps, "\" counted as a separator too.
bool ZipEintragspfadSicher(const QString& pfad);

}
