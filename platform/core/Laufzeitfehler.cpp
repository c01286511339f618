#include "Laufzeitfehler.h"

Laufzeitfehler::Laufzeitfehler(long nummer, QString beschreibung, QString quelle)
    : Nummer(nummer), Beschreibung(beschreibung.isEmpty() ? StandardBeschreibung(nummer) : std::move(beschreibung)),
      Quelle(std::move(quelle))
{
    m_what = QStringLiteral("(%1) %2").arg(Nummer).arg(Beschreibung).toStdString();
}

QString Laufzeitfehler::StandardBeschreibung(long nummer)
{
    switch (nummer) {
    case 3: return QStringLiteral("Return ohne GoSub");
    case 5: return QStringLiteral("Unzulässiger Prozeduraufruf oder ungültiges Argument");
    case 6: return QStringLiteral("Überlauf");
    case 7: return QStringLiteral("Nicht genügend Speicher");
    case 9: return QStringLiteral("Index außerhalb des gültigen Bereichs");
    case 11: return QStringLiteral("Division durch Null");
    case 13: return QStringLiteral("Typen unverträglich");
    case 52: return QStringLiteral("Dateiname oder -nummer falsch");
    case 53: return QStringLiteral("Datei nicht gefunden");
    case 55: return QStringLiteral("Datei bereits geöffnet");
    case 57: return QStringLiteral("Fehler beim Geräte-E/A");
    case 58: return QStringLiteral("Datei existiert bereits");
    case 61: return QStringLiteral("Datenträger voll");
    case 62: return QStringLiteral("Einlesen hinter Dateiende");
    case 70: return QStringLiteral("Zugriff verweigert");
    case 71: return QStringLiteral("Datenträger nicht bereit");
    case 75: return QStringLiteral("Fehler beim Zugriff auf Pfad/Datei");
    case 76: return QStringLiteral("Pfad nicht gefunden");
    case 91: return QStringLiteral("Objektvariable oder With-Blockvariable nicht festgelegt");
    case 94: return QStringLiteral("Unzulässige Verwendung von Null");
    case 424: return QStringLiteral("Objekt erforderlich");
    case 429: return QStringLiteral("Objekterstellung durch ActiveX-Komponente nicht möglich");
    case 438: return QStringLiteral("Objekt unterstützt diese Eigenschaft oder Methode nicht");
    case 457: return QStringLiteral("Dieser Schlüssel ist bereits einem Element dieser Auflistung zugeordnet");
    default: return QStringLiteral("Anwendungs- oder objektdefinierter Fehler");
    }
}
