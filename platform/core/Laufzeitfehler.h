#pragma once
// The numbered run-time error the programs raise and catch: number, German description, source.
#include <QString>
#include <exception>
#include <string>

class Laufzeitfehler : public std::exception {
public:
    Laufzeitfehler(long nummer, QString beschreibung = {}, QString quelle = {});

    long Nummer;
    QString Beschreibung;
    QString Quelle;

    const char* what() const noexcept override { return m_what.c_str(); }

    // The standard German description of a run-time error number ("Überlauf" for 6 …).
    static QString StandardBeschreibung(long nummer);

private:
    std::string m_what;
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
