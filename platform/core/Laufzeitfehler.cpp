#include "Laufzeitfehler.h"

#include <QFileInfo>

Laufzeitfehler::Laufzeitfehler(long nummer, QString beschreibung, QString quelle, const Quellort& ort)
    : Nummer(nummer), Beschreibung(beschreibung.isEmpty() ? StandardBeschreibung(nummer) : std::move(beschreibung)),
      Quelle(std::move(quelle)), m_ort(ort)
{
    m_what = QStringLiteral("(%1) %2").arg(Nummer).arg(Beschreibung).toStdString();
}

QString Laufzeitfehler::Ort() const
{
    const QString name = Prozedurname(m_ort.function_name());
    return name.isEmpty() ? QFileInfo(QString::fromUtf8(m_ort.file_name())).completeBaseName() : name;
}

namespace {

// Where an operator's name begins ("Variant::operator()" gives the position of "operator"), -1 for none.
qsizetype OperatorAn(const QString& s)
{
    for (qsizetype i = s.indexOf(QLatin1String("operator")); i >= 0; i = s.indexOf(QLatin1String("operator"), i + 1)) {
        const QChar vor = i > 0 ? s[i - 1] : QChar(u' ');
        const QChar nach = i + 8 < s.size() ? s[i + 8] : QChar(u' ');
        if ((vor == u' ' || vor == u':') && !nach.isLetterOrNumber() && nach != u'_')
            return i;
    }
    return -1;
}

}

QString Laufzeitfehler::Prozedurname(const char* signatur)
{
    QString s = QString::fromUtf8(signatur ? signatur : "");
    const qsizetype with = s.indexOf(QLatin1String(" [with "));
    if (with >= 0)
        s.truncate(with);
    // Template arguments and a lambda's own signature go; an operator keeps its signs.
    const qsizetype op = OperatorAn(s);
    QString ohne;
    int tiefe = 0;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        const bool zeichenDesOperators = op >= 0 && i >= op + 8 && i < op + 11 && tiefe == 0;
        if (c == u'<' && !zeichenDesOperators)
            ++tiefe;
        else if (c == u'>' && tiefe > 0)
            --tiefe;
        else if (tiefe == 0)
            ohne += c;
    }
    ohne.remove(QLatin1String("{anonymous}::"));
    ohne.remove(QLatin1String("(anonymous namespace)::"));
    // The parameter list's bracket; in "operator()" the first pair is the name's.
    const qsizetype name = OperatorAn(ohne);
    const bool aufruf = name >= 0 && ohne.mid(name + 8, 2) == QLatin1String("()");
    const qsizetype klammer = ohne.indexOf(u'(', name < 0 ? 0 : aufruf ? name + 10 : name + 8);
    const QString kopf = (klammer >= 0 ? ohne.left(klammer) : ohne).trimmed();
    // What stands before the last blank outside the name is the result type.
    const qsizetype nameAn = OperatorAn(kopf);
    const qsizetype blank = nameAn >= 0 ? kopf.lastIndexOf(u' ', nameAn) : kopf.lastIndexOf(u' ');
    return kopf.mid(blank + 1);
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
