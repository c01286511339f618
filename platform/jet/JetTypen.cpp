// Jet type words, index names, date literals and the error text of the Jet functions.
#include "platform/jet/JetSql.h"

#include "platform/core/Datum.h"
#include "platform/core/Laufzeitfehler.h"

#include <QDate>
#include <QRegularExpression>

namespace Jet {

namespace {
bool Eines(const QString& w, std::initializer_list<const char*> liste)
{
    for (const char* e : liste)
        if (w.compare(QLatin1String(e), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}
}  // namespace

QString SpaltenTyp(const QString& jetTypwort, int groesse)
{
    const QString w = jetTypwort.trimmed();
    if (Eines(w, {"text", "varchar", "char", "string", "nvarchar", "nchar", "alphanumeric", "character"})) {
        const int n = groesse > 0 ? groesse : 255;
        if (n > 255)
            throw Laufzeitfehler(3292, QStringLiteral("Syntaxfehler in Felddefinition."), QStringLiteral("Jet"));
        return QStringLiteral("VARCHAR(%1) COLLATE JET").arg(n);
    }
    if (Eines(w, {"memo", "longtext", "longchar", "note", "ntext", "hyperlink"}))
        return QStringLiteral("LONGTEXT COLLATE JET");
    if (Eines(w, {"long", "int", "integer", "integer4", "longinteger"}))
        return QStringLiteral("INTEGER");
    if (Eines(w, {"short", "smallint", "integer2"}))
        return QStringLiteral("SMALLINT");
    if (Eines(w, {"byte", "tinyint", "integer1"}))
        return QStringLiteral("TINYINT");
    if (Eines(w, {"single", "real", "float4", "ieeesingle"}))
        return QStringLiteral("FLOAT4");
    if (Eines(w, {"double", "float", "float8", "number", "ieeedouble", "numeric", "decimal", "dec"}))
        return QStringLiteral("DOUBLE");
    if (Eines(w, {"currency", "money"}))
        return QStringLiteral("CURRENCY");
    if (Eines(w, {"datetime", "date", "time", "timestamp"}))
        return QStringLiteral("DATETIME");
    if (Eines(w, {"yesno", "bit", "logical", "logical1", "boolean"}))
        return QStringLiteral("BIT");
    if (Eines(w, {"counter", "autoincrement", "identity", "autonumber"}))
        return QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT");
    if (Eines(w, {"binary", "varbinary", "longbinary", "oleobject", "general", "image"}))
        return QStringLiteral("BLOB");
    if (Eines(w, {"guid", "uniqueidentifier"}))
        return QStringLiteral("GUID");
    throw Laufzeitfehler(3292, QStringLiteral("Syntaxfehler in Felddefinition."), QStringLiteral("Jet"));
}

FeldTyp FeldTypAusDeklaration(const QString& deklarierterTyp)
{
    static const QRegularExpression muster(QStringLiteral("^\\s*([A-Za-z0-9_]+)\\s*(?:\\(\\s*(\\d+)\\s*\\))?"));
    const auto m = muster.match(deklarierterTyp);
    if (!m.hasMatch())
        return {};
    const QString w = m.captured(1).toUpper();
    const int n = m.captured(2).isEmpty() ? 255 : m.captured(2).toInt();
    if (w == QLatin1String("TEXT") || w == QLatin1String("VARCHAR") || w == QLatin1String("CHAR"))
        return {10, n};
    if (w == QLatin1String("LONGTEXT") || w == QLatin1String("MEMO"))
        return {12, 0};
    if (w == QLatin1String("INTEGER") || w == QLatin1String("INT"))
        return {4, 4};
    if (w == QLatin1String("SMALLINT"))
        return {3, 2};
    if (w == QLatin1String("TINYINT"))
        return {2, 1};
    if (w == QLatin1String("FLOAT4"))
        return {6, 4};
    if (w == QLatin1String("DOUBLE") || w == QLatin1String("REAL") || w == QLatin1String("NUM"))
        return {7, 8};
    if (w == QLatin1String("CURRENCY"))
        return {5, 8};
    if (w == QLatin1String("DATETIME"))
        return {8, 8};
    if (w == QLatin1String("BIT") || w == QLatin1String("YESNO") || w == QLatin1String("BOOLEAN"))
        return {1, 1};
    if (w == QLatin1String("BLOB"))
        return {11, 0};
    if (w == QLatin1String("GUID"))
        return {15, 16};
    return {};
}

QString IndexName(const QString& tabelle, const QString& index)
{
    return tabelle + QLatin1Char('.') + index;
}

QString JetIndexName(const QString& tabelle, const QString& sqliteIndex)
{
    const QString vorne = tabelle + QLatin1Char('.');
    if (sqliteIndex.size() > vorne.size() && sqliteIndex.startsWith(vorne, Qt::CaseInsensitive))
        return sqliteIndex.mid(vorne.size());
    return {};
}

namespace {
int Jahrhundert(int j)
{
    if (j < 30)
        return 2000 + j;
    if (j < 100)
        return 1900 + j;
    return j;
}

bool TagGueltig(int jahr, int monat, int tag)
{
    return monat >= 1 && monat <= 12 && tag >= 1 && tag <= QDate(Jahrhundert(jahr), monat, 1).daysInMonth();
}

bool ZeitLesen(const QRegularExpressionMatch& m, int erste, double& zeit)
{
    int h = m.captured(erste).toInt();
    const int n = m.captured(erste + 1).toInt();
    const int s = m.captured(erste + 2).isEmpty() ? 0 : m.captured(erste + 2).toInt();
    const QString ampm = m.captured(erste + 3).toUpper();
    if (!ampm.isEmpty()) {
        if (h < 1 || h > 12)
            return false;
        if (ampm == QLatin1String("AM"))
            h = h == 12 ? 0 : h;
        else
            h = h == 12 ? 12 : h + 12;
    }
    if (h > 23 || n > 59 || s > 59)
        return false;
    zeit = Plattform::TimeSerial(h, n, s);
    return true;
}
}  // namespace

bool DatumsLiteral(const QString& innen, double& wert)
{
    static const QString zeitteil = QStringLiteral("(\\d{1,2}):(\\d{1,2})(?::(\\d{1,2}))?\\s*(AM|PM)?");
    static const QRegularExpression nurZeit(QStringLiteral("^\\s*") + zeitteil + QStringLiteral("\\s*$"),
                                            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression datum(QStringLiteral("^\\s*(\\d{1,4})([-/.])(\\d{1,2})\\2(\\d{1,4})(?:\\s+") + zeitteil +
                                              QStringLiteral(")?\\s*$"),
                                          QRegularExpression::CaseInsensitiveOption);
    try {
        auto z = nurZeit.match(innen);
        if (z.hasMatch()) {
            double zeit = 0;
            if (!ZeitLesen(z, 1, zeit))
                return false;
            wert = zeit;
            return true;
        }
        auto m = datum.match(innen);
        if (!m.hasMatch())
            return false;
        const int a = m.captured(1).toInt();
        const int b = m.captured(3).toInt();
        const int c = m.captured(4).toInt();
        int jahr, monat, tag;
        if (m.captured(1).size() > 2) {
            jahr = a;
            monat = b;
            tag = c;
        } else if (TagGueltig(c, a, b)) {   // month first, as the engine reads literals
            jahr = c;
            monat = a;
            tag = b;
        } else {                            // else day first
            jahr = c;
            monat = b;
            tag = a;
        }
        if (!TagGueltig(jahr, monat, tag))
            return false;
        double zeit = 0;
        if (!m.captured(5).isEmpty() && !ZeitLesen(m, 5, zeit))
            return false;
        wert = Plattform::DateSerial(jahr, monat, tag) + zeit;
        return true;
    } catch (const Laufzeitfehler&) {
        return false;
    }
}

bool FehlerAusMeldung(const QString& meldung, long& nummer, QString& beschreibung)
{
    static const QRegularExpression muster(QStringLiteral("Jet-Fehler (\\d+): (.*)$"),
                                           QRegularExpression::DotMatchesEverythingOption);
    const auto m = muster.match(meldung);
    if (!m.hasMatch())
        return false;
    nummer = m.captured(1).toLong();
    beschreibung = m.captured(2);
    return true;
}

}  // namespace Jet
