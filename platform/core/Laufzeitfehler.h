#pragma once
// The numbered run-time error the programs raise and catch: number, German description, source.
#include <QString>
#include <exception>
#include <string>
#include <version>

#if defined(__cpp_lib_source_location)
#include <source_location>
using Quellort = std::source_location;
#else
// clang 14 with libstdc++ 12 (the fuzz build) has no std::source_location; the plain names do there.
struct Quellort {
    static constexpr Quellort current(const char* datei = __builtin_FILE(),
                                      const char* funktion = __builtin_FUNCTION()) noexcept {
        Quellort ort;
        ort.m_datei = datei;
        ort.m_funktion = funktion;
        return ort;
    }
    constexpr const char* file_name() const noexcept { return m_datei; }
    constexpr const char* function_name() const noexcept { return m_funktion; }
    const char* m_datei = "";
    const char* m_funktion = "";
};
#endif

class Laufzeitfehler : public std::exception {
public:
    Laufzeitfehler(long nummer, QString beschreibung = {}, QString quelle = {},
                   const Quellort& ort = Quellort::current());

    long Nummer;
    QString Beschreibung;
    QString Quelle;  // as the raiser gave it, empty when it named none

    // The procedure that raised it, whatever the raiser gave.
    QString Ort() const;
    // What the error window shows after "Fehlerort:": the source, else the raising procedure.
    QString Fehlerort() const { return Quelle.isEmpty() ? Ort() : Quelle; }

    const char* what() const noexcept override { return m_what.c_str(); }

    // The standard German description of a run-time error number ("Überlauf" for 6 …).
    static QString StandardBeschreibung(long nummer);

    // A procedure's short name from the compiler's signature of it:
    // "std::size_t Collection<T>::Position(const QString&) const [with T = …]" gives
    // "Collection::Position"; a lambda is named after the procedure it is in.
    static QString Prozedurname(const char* signatur);

private:
    std::string m_what;
    Quellort m_ort;  // read only when asked: errors are raised far more often than shown
};

// Common run-time error numbers.
namespace Fehlernummer {
constexpr long UngueltigerAufruf = 5;
constexpr long Ueberlauf = 6;
constexpr long IndexAusserhalb = 9;
constexpr long DivisionDurchNull = 11;
constexpr long TypenUnvertraeglich = 13;
constexpr long DateiNichtGefunden = 53;
constexpr long ZugriffVerweigert = 70;
constexpr long PfadNichtGefunden = 76;
constexpr long ObjektNichtFestgelegt = 91;
constexpr long UnzulaessigesNull = 94;
}
