#pragma once
// Registers an outside program as an add-on of the main program, or removes one: the key
// "AddOn_<name>" with its nine values below "Software\Ornavel\Guidora\Guidora" and the
// name in that key's list value "AddOns".
#include "shared/Collection.h"

#include <QString>
#include <QStringList>
#include <cstdint>

namespace ModulPlugwire {

inline const QString AddOnOrdner = QStringLiteral("Software\\Ornavel\\Guidora\\Guidora");

struct AddOn {
    QString AddOnName;
    int32_t EinbindungsModus = 1;
    QString ExeDateiname;
    QString ParameterFest;
    int32_t ParameterZusatz = 2;
    QString KurzBeschreibung;
    QString LangBeschreibung;
    QString SpezialButtonGrafikName = QStringLiteral("AddOn");
    QString SpezialButtonToolTiptext;
};

enum class Aktion { Keine, Registrieren, Entfernen };

struct Auftrag {
    Aktion aktion = Aktion::Keine;
    bool leise = false;
    AddOn addOn;
};

// Splits at the separator (and the second one, when given). A field that starts with a
// double quote runs to the next double quote, and the character after it counts as the
// separator (so a blank there leaves an empty field before the next comma). Each field is
// trimmed and loses one leading line feed and one pair of surrounding quotes. A text
// ending in a separator gives a last, empty field.
TextListe ListeAufteilen(const QString& Text, const QString& Trennzeichen, const QString& Trennzeichen2 = {});

// The first character of the name that is not allowed, lower-cased; empty when all are.
QString UngueltigesZeichenImNamen(const QString& Name);

// The command line as an order: "-s" silent, the field count choosing the action.
// A program name without a folder gets the given folder in front.
Auftrag KommandozeileAuswerten(const QString& Kommandozeile, const QString& EigenerOrdner);

// False when a value could not be written.
bool Registrieren(const AddOn& a);
bool Entfernen(const QString& Name);

// The text of the usage message.
QString Verwendung();

// True when the installed main program is too old (the download offer then follows).
bool VersionZuAlt(const QString& Version);

// The whole run of the window's load event; false when nothing was done.
bool Ausfuehren(const QString& Kommandozeile);

}
