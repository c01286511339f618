#pragma once
// Syntax tree and parser of the Jet dialect (internal to the translator).
#include <QString>
#include <memory>
#include <vector>

namespace Jet::Intern {

struct Token {
    enum Art { Ende, Name, Klammer, Zahl, Text, Datum, Zeichen } art = Ende;
    QString text;   // name, literal contents without delimiters, or the symbol
    int pos = 0;    // offset of the first character in the statement
    int ende = 0;   // offset after the last character
};

struct Abfrage;

struct Ausdruck {
    enum Art {
        Zahl, Text, Datum, Wahrheit, Null,
        Spalte,        // tabelle (may be empty) . name
        Stern,         // * or tabelle.*
        Funktion,      // name(kinder…); stern for Count(*)
        Unaer,         // op: "-", "+", "NOT"
        Binaer,        // op: + - * / \ MOD ^ & AND OR XOR EQV IMP
        Vergleich,     // op: = <> < > <= >=
        Wie,           // kinder[0] Like kinder[1]; negiert
        IstNull,       // kinder[0] Is [Not] Null
        Zwischen,      // kinder[0] [Not] Between kinder[1] And kinder[2]
        InListe,       // kinder[0] [Not] In (kinder[1…])
        InAbfrage,     // kinder[0] [Not] In (abfrage)
        Existiert,     // Exists (abfrage)
        Unterabfrage,  // (abfrage) as a value
    } art = Null;
    QString text;      // number text, text value, operator, function name, column name
    QString tabelle;   // qualifier of Spalte/Stern
    double wert = 0;   // date literal value
    bool negiert = false;
    bool stern = false;
    int pos = 0;
    std::vector<std::unique_ptr<Ausdruck>> kinder;
    std::unique_ptr<Abfrage> abfrage;
};
using AusdruckP = std::unique_ptr<Ausdruck>;

struct Quelle {
    enum Art { Tabelle, Unterabfrage, Verbund } art = Tabelle;
    QString name;       // table or saved query
    QString alias;
    std::unique_ptr<Abfrage> abfrage;
    // Verbund
    enum Verbundart { Inner, Links, Rechts, Kreuz } verbund = Inner;
    std::unique_ptr<Quelle> links, rechts;
    AusdruckP bedingung;
    int pos = 0;
};
using QuelleP = std::unique_ptr<Quelle>;

struct Spaltenangabe {
    AusdruckP ausdruck;
    QString alias;
};

struct Sortierung {
    AusdruckP ausdruck;
    bool absteigend = false;
};

struct Abfrage {
    bool distinct = false;
    bool distinctRow = false;
    QString top;              // number text, empty when none
    bool topProzent = false;
    std::vector<Spaltenangabe> spalten;
    QString into;             // Select … Into
    std::vector<QuelleP> von;
    AusdruckP wo, haben;
    std::vector<AusdruckP> gruppe;
    std::vector<Sortierung> ordnung;
    std::unique_ptr<Abfrage> vereinigung;   // next member of a UNION
    bool vereinigungAlle = false;
    int pos = 0;
};

struct Zuweisung {
    QString tabelle, spalte;
    AusdruckP wert;
    int pos = 0;
};

struct Spaltendefinition {
    QString name;
    QString typ;
    int groesse = -1;
    bool nichtNull = false;
    bool primaer = false;
    bool eindeutig = false;
    QString einschraenkung;   // CONSTRAINT name of a column constraint
    int pos = 0;
};

struct Anweisung {
    enum Art { Auswahl, Einfuegen, Aendern, Loeschen, TabelleAnlegen, IndexAnlegen,
               SichtAnlegen, TabelleAendern, Entfernen } art = Auswahl;
    std::unique_ptr<Abfrage> abfrage;    // Auswahl, Einfuegen … Select, SichtAnlegen
    // Einfuegen
    QString tabelle;
    std::vector<QString> spalten;
    std::vector<AusdruckP> werte;
    // Aendern, Loeschen
    QuelleP quelle;
    std::vector<Zuweisung> zuweisungen;
    AusdruckP wo;
    QString loeschZiel;                  // Delete T.* ; "*" for Delete *
    // DDL
    std::vector<Spaltendefinition> definitionen;
    std::vector<QString> primaerSchluessel;    // table-level PRIMARY KEY (…)
    QString schluesselName;
    std::vector<std::vector<QString>> eindeutigeSchluessel;
    QString indexName;
    std::vector<std::pair<QString, bool>> indexSpalten;   // name, descending
    bool indexEindeutig = false;
    bool indexOhneNull = false;          // WITH IGNORE NULL: rows with a null key stay out
    QString aenderung;                   // ADD, DROP
    QString objektart;                   // TABLE, INDEX, VIEW for Entfernen
    std::vector<QString> parameter;      // PARAMETERS names, in their order
    int pos = 0;
};

// Parses one statement; raises Laufzeitfehler with the Jet number and position.
std::unique_ptr<Anweisung> Parsen(const QString& text);

}
