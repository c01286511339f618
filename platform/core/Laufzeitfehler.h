#pragma once
// The numbered run-time error the programs raise and catch: number, German description, source.
#include <QString>
#include <exception>
#include <source_location>
#include <string>

class Laufzeitfehler : public std::exception {
public:
    Laufzeitfehler(long nummer, QString beschreibung = {}, QString quelle = {},
                   const std::source_location& ort = std::source_location::current());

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
    std::source_location m_ort;  // read only when asked: errors are raised far more often than shown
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
