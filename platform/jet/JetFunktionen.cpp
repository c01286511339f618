// The Jet functions, the collation "JET" and Like, registered on an SQLite connection.
#include "platform/jet/JetSql.h"

#include "platform/core/Cp1252.h"
#include "platform/core/Datum.h"
#include "platform/core/DeutschesFormat.h"
#include "platform/core/Laufzeitfehler.h"
#include "platform/core/Uhr.h"
#include "platform/core/Variant.h"
#include "platform/jet/JetText.h"

#include <atomic>
#include <cmath>
#include <limits>
#include <sqlite3.h>

namespace Jet {
namespace {

std::atomic<double> g_anzeigeDatum{-1};

[[noreturn]] void Fehler(long nummer)
{
    throw Laufzeitfehler(nummer, Laufzeitfehler::StandardBeschreibung(nummer), QStringLiteral("Jet"));
}

bool IstNull(sqlite3_value* v)
{
    return sqlite3_value_type(v) == SQLITE_NULL;
}

QString RohText(sqlite3_value* v)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(v)), sqlite3_value_bytes(v));
}

// A value as text, numbers written the German way.
QString Text(sqlite3_value* v)
{
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
        return QString::number(sqlite3_value_int64(v));
    case SQLITE_FLOAT:
        return Plattform::ZahlZuText(sqlite3_value_double(v));
    case SQLITE_NULL:
        return {};
    default:
        return RohText(v);
    }
}

bool TextAlsZahl(const QString& t, double& d)
{
    if (Plattform::TextZuZahl(t, d))
        return true;
    bool ok = false;
    d = t.trimmed().toDouble(&ok);
    return ok;
}

double Zahl(sqlite3_value* v)
{
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
        return double(sqlite3_value_int64(v));
    case SQLITE_FLOAT:
        return sqlite3_value_double(v);
    case SQLITE_NULL:
        Fehler(Fehlernummer::UnzulaessigesNull);
    default: {
        double d = 0;
        if (!TextAlsZahl(RohText(v), d))
            Fehler(Fehlernummer::TypenUnvertraeglich);
        return d;
    }
    }
}

double Datum(sqlite3_value* v)
{
    if (sqlite3_value_type(v) == SQLITE_TEXT) {
        double d = 0;
        const QString t = RohText(v);
        if (Plattform::TextZuDatumLokal(t, d) || TextAlsZahl(t, d))
            return d;
        Fehler(Fehlernummer::TypenUnvertraeglich);
    }
    return Zahl(v);
}

qint64 Ganz(sqlite3_value* v, qint64 min = std::numeric_limits<int>::min(), qint64 max = std::numeric_limits<int>::max())
{
    const double d = Plattform::RundeGerade(Zahl(v));
    if (!(d >= double(min) && d <= double(max)))
        Fehler(Fehlernummer::Ueberlauf);
    return qint64(d);
}

void ErgebnisText(sqlite3_context* c, const QString& s)
{
    const QByteArray u = s.toUtf8();
    sqlite3_result_text(c, u.constData(), u.size(), SQLITE_TRANSIENT);
}

// Whole numbers stay whole; others as REAL.
void ErgebnisZahl(sqlite3_context* c, double d)
{
    if (std::floor(d) == d && std::fabs(d) < 9.0e15)
        sqlite3_result_int64(c, qint64(d));
    else
        sqlite3_result_double(c, d);
}

// Most functions give Null for any Null argument.
bool NullDurchreichen(sqlite3_context* c, int argc, sqlite3_value** argv)
{
    for (int i = 0; i < argc; ++i)
        if (IstNull(argv[i])) {
            sqlite3_result_null(c);
            return true;
        }
    return false;
}

void Argumente(int argc, int min, int max)
{
    if (argc < min || argc > max)
        Fehler(Fehlernummer::UngueltigerAufruf);
}

#define JET_FUNKTION(name) void name(sqlite3_context* c, int argc, sqlite3_value** argv)
#define NULL_WEITER                            \
    if (NullDurchreichen(c, argc, argv))       \
        return;

// ---- clock ---------------------------------------------------------------
JET_FUNKTION(FDate) { (void)argc; (void)argv; sqlite3_result_double(c, Plattform::Heute()); }
JET_FUNKTION(FNow) { (void)argc; (void)argv; sqlite3_result_double(c, Plattform::Jetzt()); }
JET_FUNKTION(FTime) { (void)argc; (void)argv; sqlite3_result_double(c, Plattform::Zeit()); }
JET_FUNKTION(FDateAnz) { (void)argc; (void)argv; sqlite3_result_double(c, AnzeigeDatum()); }

// ---- dates ---------------------------------------------------------------
int ErsterTag(int argc, sqlite3_value** argv, int index)
{
    if (argc <= index || IstNull(argv[index]))
        return 1;
    const int t = int(Ganz(argv[index], 0, 7));
    return t == 0 ? 2 : t;   // 0: the system's, Monday here
}

JET_FUNKTION(FDateAdd)
{
    Argumente(argc, 3, 3);
    NULL_WEITER
    sqlite3_result_double(c, Plattform::DatumAddieren(Text(argv[0]), Zahl(argv[1]), Datum(argv[2])));
}

JET_FUNKTION(FDateDiff)
{
    Argumente(argc, 3, 5);
    if (IstNull(argv[0]) || IstNull(argv[1]) || IstNull(argv[2]))
        return sqlite3_result_null(c);
    sqlite3_result_int64(c, Plattform::DatumDifferenz(Text(argv[0]), Datum(argv[1]), Datum(argv[2]), ErsterTag(argc, argv, 3)));
}

double ErsteWoche(int jahr, int ersterTag, int ersteWoche)
{
    const double neujahr = Plattform::DateSerial(jahr, 1, 1);
    const int wt = Plattform::Wochentag(neujahr, ersterTag);
    if (ersteWoche == 2)
        return wt <= 4 ? neujahr - (wt - 1) : neujahr + (8 - wt);
    if (ersteWoche == 3)
        return wt == 1 ? neujahr : neujahr + (8 - wt);
    return neujahr - (wt - 1);
}

JET_FUNKTION(FDatePart)
{
    Argumente(argc, 2, 4);
    if (IstNull(argv[0]) || IstNull(argv[1]))
        return sqlite3_result_null(c);
    const QString i = Text(argv[0]).toLower();
    const double d = Datum(argv[1]);
    const int erster = ErsterTag(argc, argv, 2);
    qint64 r = 0;
    if (i == QLatin1String("yyyy"))
        r = Plattform::Jahr(d);
    else if (i == QLatin1String("q"))
        r = (Plattform::Monat(d) - 1) / 3 + 1;
    else if (i == QLatin1String("m"))
        r = Plattform::Monat(d);
    else if (i == QLatin1String("y"))
        r = qint64(Plattform::NurTag(d) - Plattform::DateSerial(Plattform::Jahr(d), 1, 1)) + 1;
    else if (i == QLatin1String("d"))
        r = Plattform::Tag(d);
    else if (i == QLatin1String("w"))
        r = Plattform::Wochentag(d, erster);
    else if (i == QLatin1String("ww")) {
        int ersteWoche = argc > 3 && !IstNull(argv[3]) ? int(Ganz(argv[3], 0, 3)) : 1;
        if (ersteWoche == 0)
            ersteWoche = 2;
        int jahr = Plattform::Jahr(d);
        double beginn = ErsteWoche(jahr, erster, ersteWoche);
        if (Plattform::NurTag(d) < beginn)
            beginn = ErsteWoche(jahr - 1, erster, ersteWoche);
        r = qint64(std::floor((Plattform::NurTag(d) - beginn) / 7)) + 1;
    } else if (i == QLatin1String("h"))
        r = Plattform::Stunde(d);
    else if (i == QLatin1String("n"))
        r = Plattform::Minute(d);
    else if (i == QLatin1String("s"))
        r = Plattform::Sekunde(d);
    else
        Fehler(Fehlernummer::UngueltigerAufruf);
    sqlite3_result_int64(c, r);
}

JET_FUNKTION(FDateSerial)
{
    Argumente(argc, 3, 3);
    NULL_WEITER
    sqlite3_result_double(c, Plattform::DateSerial(int(Ganz(argv[0])), int(Ganz(argv[1])), int(Ganz(argv[2]))));
}

JET_FUNKTION(FTimeSerial)
{
    Argumente(argc, 3, 3);
    NULL_WEITER
    sqlite3_result_double(c, Plattform::TimeSerial(int(Ganz(argv[0])), int(Ganz(argv[1])), int(Ganz(argv[2]))));
}

JET_FUNKTION(FDateValue) { Argumente(argc, 1, 1); NULL_WEITER sqlite3_result_double(c, Plattform::NurTag(Datum(argv[0]))); }
JET_FUNKTION(FTimeValue) { Argumente(argc, 1, 1); NULL_WEITER sqlite3_result_double(c, Plattform::NurZeit(Datum(argv[0]))); }
JET_FUNKTION(FCDate) { Argumente(argc, 1, 1); NULL_WEITER sqlite3_result_double(c, Datum(argv[0])); }
JET_FUNKTION(FYear) { Argumente(argc, 1, 1); NULL_WEITER sqlite3_result_int(c, Plattform::Jahr(Datum(argv[0]))); }
JET_FUNKTION(FMonth) { Argumente(argc, 1, 1); NULL_WEITER sqlite3_result_int(c, Plattform::Monat(Datum(argv[0]))); }
JET_FUNKTION(FDay) { Argumente(argc, 1, 1); NULL_WEITER sqlite3_result_int(c, Plattform::Tag(Datum(argv[0]))); }
JET_FUNKTION(FHour) { Argumente(argc, 1, 1); NULL_WEITER sqlite3_result_int(c, Plattform::Stunde(Datum(argv[0]))); }
JET_FUNKTION(FMinute) { Argumente(argc, 1, 1); NULL_WEITER sqlite3_result_int(c, Plattform::Minute(Datum(argv[0]))); }
JET_FUNKTION(FSecond) { Argumente(argc, 1, 1); NULL_WEITER sqlite3_result_int(c, Plattform::Sekunde(Datum(argv[0]))); }

JET_FUNKTION(FWeekday)
{
    Argumente(argc, 1, 2);
    if (IstNull(argv[0]))
        return sqlite3_result_null(c);
    sqlite3_result_int(c, Plattform::Wochentag(Datum(argv[0]), ErsterTag(argc, argv, 1)));
}

JET_FUNKTION(FWeekdayName)
{
    Argumente(argc, 1, 3);
    if (IstNull(argv[0]))
        return sqlite3_result_null(c);
    const int n = int(Ganz(argv[0], 1, 7));
    const bool kurz = argc > 1 && !IstNull(argv[1]) && Zahl(argv[1]) != 0;
    const int erster = argc > 2 ? ErsterTag(argc, argv, 2) : 2;
    ErgebnisText(c, Plattform::Wochentagname((n - 1 + erster - 1) % 7 + 1, kurz));
}

JET_FUNKTION(FMonthName)
{
    Argumente(argc, 1, 2);
    if (IstNull(argv[0]))
        return sqlite3_result_null(c);
    const bool kurz = argc > 1 && !IstNull(argv[1]) && Zahl(argv[1]) != 0;
    ErgebnisText(c, Plattform::Monatsname(int(Ganz(argv[0], 1, 12)), kurz));
}

// ---- Format --------------------------------------------------------------
// Pattern letters outside quotes decide between a date and a number pattern.
bool Datumsmuster(const QString& m)
{
    bool zitat = false;
    for (int i = 0; i < m.size(); ++i) {
        const QChar z = m[i];
        if (z == QLatin1Char('"')) {
            zitat = !zitat;
        } else if (!zitat && z == QLatin1Char('\\')) {
            ++i;
        } else if (!zitat && QStringLiteral("dmyhnswqtDMYHNSWQT").contains(z)) {
            return true;
        }
    }
    return false;
}

JET_FUNKTION(FFormat)
{
    Argumente(argc, 1, 4);
    if (IstNull(argv[0]))
        return sqlite3_result_null(c);
    // A number's day or time of day as digits, the form conditions compare row by row.
    const int art = sqlite3_value_type(argv[0]);
    if (argc == 2 && (art == SQLITE_FLOAT || art == SQLITE_INTEGER) && sqlite3_value_type(argv[1]) == SQLITE_TEXT) {
        const char* m = reinterpret_cast<const char*>(sqlite3_value_text(argv[1]));
        const int n = sqlite3_value_bytes(argv[1]);
        if ((n == 8 && sqlite3_strnicmp(m, "yyyymmdd", 8) == 0) || (n == 6 && sqlite3_strnicmp(m, "hhnnss", 6) == 0)) {
            char z[8];
            if (Plattform::DatumsziffernSchreiben(sqlite3_value_double(argv[0]), n == 8, z))
                return sqlite3_result_text(c, z, n, SQLITE_TRANSIENT);
        }
    }
    const QString muster = argc > 1 && !IstNull(argv[1]) ? Text(argv[1]) : QString();
    if (muster.isEmpty())
        return ErgebnisText(c, Text(argv[0]));
    const QString m = muster.toLower();
    struct Benannt {
        const char* name;
        const char* datum;
    };
    static const Benannt datumsformate[] = {{"long date", "dddd, d. mmmm yyyy"}, {"medium date", "dd. mmm yy"},
                                            {"short date", "dd.mm.yyyy"},        {"long time", "hh:nn:ss"},
                                            {"medium time", "hh:nn"},            {"short time", "hh:nn"}};
    for (const Benannt& b : datumsformate)
        if (m == QLatin1String(b.name))
            return ErgebnisText(c, Plattform::FormatDatum(Datum(argv[0]), QLatin1String(b.datum)));
    if (m == QLatin1String("general date"))
        return ErgebnisText(c, Plattform::AllgemeinesDatum(Datum(argv[0])));
    if (m == QLatin1String("general number"))
        return ErgebnisText(c, Plattform::ZahlZuText(Zahl(argv[0])));
    if (m == QLatin1String("currency"))
        return ErgebnisText(c, Plattform::FormatZahl(Zahl(argv[0]), QStringLiteral("#,##0.00")) + QStringLiteral(" €"));
    if (m == QLatin1String("fixed"))
        return ErgebnisText(c, Plattform::FormatZahl(Zahl(argv[0]), QStringLiteral("0.00")));
    if (m == QLatin1String("standard"))
        return ErgebnisText(c, Plattform::FormatZahl(Zahl(argv[0]), QStringLiteral("#,##0.00")));
    if (m == QLatin1String("percent"))
        return ErgebnisText(c, Plattform::FormatZahl(Zahl(argv[0]) * 100, QStringLiteral("0.00")) + QStringLiteral("%"));
    if (m == QLatin1String("yes/no"))
        return ErgebnisText(c, Zahl(argv[0]) != 0 ? QStringLiteral("Ja") : QStringLiteral("Nein"));
    if (m == QLatin1String("true/false"))
        return ErgebnisText(c, Zahl(argv[0]) != 0 ? QStringLiteral("Wahr") : QStringLiteral("Falsch"));
    if (m == QLatin1String("on/off"))
        return ErgebnisText(c, Zahl(argv[0]) != 0 ? QStringLiteral("Ein") : QStringLiteral("Aus"));
    if (Datumsmuster(muster))
        return ErgebnisText(c, Plattform::FormatDatum(Datum(argv[0]), muster));
    if (muster.contains(QLatin1Char('0')) || muster.contains(QLatin1Char('#'))) {
        const QString teil = muster.section(QLatin1Char(';'), 0, 0);
        if (teil.endsWith(QLatin1Char('%')))
            return ErgebnisText(c, Plattform::FormatZahl(Zahl(argv[0]) * 100, teil.chopped(1)) + QLatin1Char('%'));
        return ErgebnisText(c, Plattform::FormatZahl(Zahl(argv[0]), teil));
    }
    if (muster.startsWith(QLatin1Char('>')))
        return ErgebnisText(c, Text(argv[0]).toUpper());
    if (muster.startsWith(QLatin1Char('<')))
        return ErgebnisText(c, Text(argv[0]).toLower());
    ErgebnisText(c, Text(argv[0]));
}

// ---- conversions ---------------------------------------------------------
JET_FUNKTION(FVal)
{
    Argumente(argc, 1, 1);
    NULL_WEITER
    const int t = sqlite3_value_type(argv[0]);
    if (t == SQLITE_INTEGER || t == SQLITE_FLOAT)
        return sqlite3_result_value(c, argv[0]);
    ErgebnisZahl(c, Plattform::Val(RohText(argv[0])));
}

JET_FUNKTION(FStr)
{
    Argumente(argc, 1, 1);
    NULL_WEITER
    const double d = Zahl(argv[0]);
    const QString s = QString::number(d, 'g', 15);
    ErgebnisText(c, d < 0 ? s : QLatin1Char(' ') + s);
}

JET_FUNKTION(FCStr) { Argumente(argc, 1, 1); NULL_WEITER ErgebnisText(c, Text(argv[0])); }
JET_FUNKTION(FCInt) { Argumente(argc, 1, 1); NULL_WEITER sqlite3_result_int64(c, Ganz(argv[0], -32768, 32767)); }
JET_FUNKTION(FCLng) { Argumente(argc, 1, 1); NULL_WEITER sqlite3_result_int64(c, Ganz(argv[0])); }
JET_FUNKTION(FCByte) { Argumente(argc, 1, 1); NULL_WEITER sqlite3_result_int64(c, Ganz(argv[0], 0, 255)); }
JET_FUNKTION(FCDbl) { Argumente(argc, 1, 1); NULL_WEITER sqlite3_result_double(c, Zahl(argv[0])); }
JET_FUNKTION(FCCur)
{
    Argumente(argc, 1, 1);
    NULL_WEITER
    sqlite3_result_double(c, Plattform::RundeGerade(Zahl(argv[0]) * 10000) / 10000);
}

JET_FUNKTION(FCBool)
{
    Argumente(argc, 1, 1);
    NULL_WEITER
    if (sqlite3_value_type(argv[0]) == SQLITE_TEXT) {
        const QString t = RohText(argv[0]).trimmed();
        if (t.compare(QLatin1String("wahr"), Qt::CaseInsensitive) == 0 || t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
            return sqlite3_result_int(c, -1);
        if (t.compare(QLatin1String("falsch"), Qt::CaseInsensitive) == 0 || t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
            return sqlite3_result_int(c, 0);
    }
    sqlite3_result_int(c, Zahl(argv[0]) != 0 ? -1 : 0);
}

JET_FUNKTION(FIsNumeric)
{
    Argumente(argc, 1, 1);
    const int t = sqlite3_value_type(argv[0]);
    double d = 0;
    const bool ja = t == SQLITE_INTEGER || t == SQLITE_FLOAT || (t == SQLITE_TEXT && TextAlsZahl(RohText(argv[0]), d));
    sqlite3_result_int(c, ja ? -1 : 0);
}

JET_FUNKTION(FIsDate)
{
    Argumente(argc, 1, 1);
    double d = 0;
    const bool ja = sqlite3_value_type(argv[0]) == SQLITE_TEXT && Plattform::TextZuDatumLokal(RohText(argv[0]), d);
    sqlite3_result_int(c, ja ? -1 : 0);
}

// ---- text ----------------------------------------------------------------
JET_FUNKTION(FMid)
{
    Argumente(argc, 2, 3);
    NULL_WEITER
    const qint64 start = Ganz(argv[1]);
    const qint64 laenge = argc > 2 ? Ganz(argv[2]) : -1;
    if (start < 1 || (argc > 2 && laenge < 0))
        Fehler(Fehlernummer::UngueltigerAufruf);
    ErgebnisText(c, Text(argv[0]).mid(int(qMin<qint64>(start - 1, std::numeric_limits<int>::max())), int(laenge)));
}

JET_FUNKTION(FLeft)
{
    Argumente(argc, 2, 2);
    NULL_WEITER
    const qint64 n = Ganz(argv[1]);
    if (n < 0)
        Fehler(Fehlernummer::UngueltigerAufruf);
    ErgebnisText(c, Text(argv[0]).left(int(n)));
}

JET_FUNKTION(FRight)
{
    Argumente(argc, 2, 2);
    NULL_WEITER
    const qint64 n = Ganz(argv[1]);
    if (n < 0)
        Fehler(Fehlernummer::UngueltigerAufruf);
    ErgebnisText(c, Text(argv[0]).right(int(n)));
}

Qt::CaseSensitivity Vergleichsart(int argc, sqlite3_value** argv, int index)
{
    if (argc > index && !IstNull(argv[index]) && Ganz(argv[index]) == 0)
        return Qt::CaseSensitive;
    return Qt::CaseInsensitive;   // the database's text compare
}

JET_FUNKTION(FInStr)
{
    Argumente(argc, 2, 4);
    qint64 start = 1;
    int a = 0;
    if (argc >= 3) {
        if (IstNull(argv[0]))
            Fehler(Fehlernummer::UnzulaessigesNull);
        start = Ganz(argv[0]);
        a = 1;
        if (start < 1)
            Fehler(Fehlernummer::UngueltigerAufruf);
    }
    if (IstNull(argv[a]) || IstNull(argv[a + 1]))
        return sqlite3_result_null(c);
    const QString s1 = Text(argv[a]), s2 = Text(argv[a + 1]);
    if (start > s1.size())
        return sqlite3_result_int(c, s2.isEmpty() && start == s1.size() + 1 ? int(start) : 0);
    if (s2.isEmpty())
        return sqlite3_result_int64(c, start);
    sqlite3_result_int64(c, s1.indexOf(s2, int(start - 1), Vergleichsart(argc, argv, 3)) + 1);
}

JET_FUNKTION(FInStrRev)
{
    Argumente(argc, 2, 4);
    if (IstNull(argv[0]) || IstNull(argv[1]))
        return sqlite3_result_null(c);
    const QString s1 = Text(argv[0]), s2 = Text(argv[1]);
    qint64 start = argc > 2 && !IstNull(argv[2]) ? Ganz(argv[2]) : -1;
    if (start == 0 || start < -1)
        Fehler(Fehlernummer::UngueltigerAufruf);
    if (start == -1)
        start = s1.size();
    if (start > s1.size())
        return sqlite3_result_int(c, 0);
    if (s2.isEmpty())
        return sqlite3_result_int64(c, start);
    const int von = int(start) - int(s2.size());
    if (von < 0)
        return sqlite3_result_int(c, 0);
    sqlite3_result_int64(c, s1.lastIndexOf(s2, von, Vergleichsart(argc, argv, 3)) + 1);
}

JET_FUNKTION(FLCase) { Argumente(argc, 1, 1); NULL_WEITER ErgebnisText(c, Text(argv[0]).toLower()); }
JET_FUNKTION(FUCase) { Argumente(argc, 1, 1); NULL_WEITER ErgebnisText(c, Text(argv[0]).toUpper()); }
JET_FUNKTION(FLen) { Argumente(argc, 1, 1); NULL_WEITER sqlite3_result_int64(c, Text(argv[0]).size()); }

QString Beschneiden(const QString& s, bool links, bool rechts)
{
    int a = 0, e = int(s.size());
    while (links && a < e && s[a] == QLatin1Char(' '))
        ++a;
    while (rechts && e > a && s[e - 1] == QLatin1Char(' '))
        --e;
    return s.mid(a, e - a);
}

JET_FUNKTION(FTrim) { Argumente(argc, 1, 1); NULL_WEITER ErgebnisText(c, Beschneiden(Text(argv[0]), true, true)); }
JET_FUNKTION(FLTrim) { Argumente(argc, 1, 1); NULL_WEITER ErgebnisText(c, Beschneiden(Text(argv[0]), true, false)); }
JET_FUNKTION(FRTrim) { Argumente(argc, 1, 1); NULL_WEITER ErgebnisText(c, Beschneiden(Text(argv[0]), false, true)); }

JET_FUNKTION(FSpace)
{
    Argumente(argc, 1, 1);
    NULL_WEITER
    const qint64 n = Ganz(argv[0]);
    if (n < 0)
        Fehler(Fehlernummer::UngueltigerAufruf);
    ErgebnisText(c, QString(int(n), QLatin1Char(' ')));
}

QString ZeichenAusCode(qint64 code)
{
    if (code < 0 || code > 255)
        Fehler(Fehlernummer::UngueltigerAufruf);
    return Plattform::AusCp1252(QByteArray(1, char(code)));
}

JET_FUNKTION(FString)
{
    Argumente(argc, 2, 2);
    NULL_WEITER
    const qint64 n = Ganz(argv[0]);
    if (n < 0)
        Fehler(Fehlernummer::UngueltigerAufruf);
    QString z;
    if (sqlite3_value_type(argv[1]) == SQLITE_TEXT) {
        z = RohText(argv[1]).left(1);
        if (z.isEmpty())
            Fehler(Fehlernummer::UngueltigerAufruf);
    } else {
        z = ZeichenAusCode(Ganz(argv[1]) % 256);
    }
    ErgebnisText(c, z.repeated(int(n)));
}

JET_FUNKTION(FReplace)
{
    Argumente(argc, 3, 6);
    NULL_WEITER
    const QString s = Text(argv[0]), suche = Text(argv[1]), ersatz = Text(argv[2]);
    const qint64 start = argc > 3 ? Ganz(argv[3]) : 1;
    qint64 anzahl = argc > 4 ? Ganz(argv[4]) : -1;
    if (start < 1 || anzahl < -1)
        Fehler(Fehlernummer::UngueltigerAufruf);
    const Qt::CaseSensitivity cs = argc > 5 && Ganz(argv[5]) != 0 ? Qt::CaseInsensitive : Qt::CaseSensitive;
    QString rest = s.mid(int(start - 1));
    if (suche.isEmpty())
        return ErgebnisText(c, rest);
    QString aus;
    int i = 0;
    while (anzahl != 0) {
        const int k = rest.indexOf(suche, i, cs);
        if (k < 0)
            break;
        aus += rest.mid(i, k - i) + ersatz;
        i = k + int(suche.size());
        if (anzahl > 0)
            --anzahl;
    }
    ErgebnisText(c, aus + rest.mid(i));
}

JET_FUNKTION(FStrComp)
{
    Argumente(argc, 2, 3);
    if (IstNull(argv[0]) || IstNull(argv[1]))
        return sqlite3_result_null(c);
    const QString a = Text(argv[0]), b = Text(argv[1]);
    const int r = argc > 2 && !IstNull(argv[2]) && Ganz(argv[2]) == 0 ? a.compare(b) : Vergleichen(a, b);
    sqlite3_result_int(c, r < 0 ? -1 : r > 0 ? 1 : 0);
}

JET_FUNKTION(FChr) { Argumente(argc, 1, 1); NULL_WEITER ErgebnisText(c, ZeichenAusCode(Ganz(argv[0]))); }

JET_FUNKTION(FChrW)
{
    Argumente(argc, 1, 1);
    NULL_WEITER
    const qint64 code = Ganz(argv[0], -32768, 65535);
    ErgebnisText(c, QString(QChar(char16_t(code < 0 ? code + 65536 : code))));
}

JET_FUNKTION(FAsc)
{
    Argumente(argc, 1, 1);
    NULL_WEITER
    const QString s = Text(argv[0]);
    if (s.isEmpty())
        Fehler(Fehlernummer::UngueltigerAufruf);
    sqlite3_result_int(c, quint8(Plattform::ZuCp1252(s.left(1)).at(0)));
}

// ---- numbers -------------------------------------------------------------
void ZahlGleicherArt(sqlite3_context* c, sqlite3_value* v, double d)
{
    if (sqlite3_value_type(v) == SQLITE_INTEGER && std::fabs(d) < 9.0e15)
        sqlite3_result_int64(c, qint64(d));
    else
        sqlite3_result_double(c, d);
}

JET_FUNKTION(FAbs) { Argumente(argc, 1, 1); NULL_WEITER ZahlGleicherArt(c, argv[0], std::fabs(Zahl(argv[0]))); }
JET_FUNKTION(FInt) { Argumente(argc, 1, 1); NULL_WEITER ZahlGleicherArt(c, argv[0], std::floor(Zahl(argv[0]))); }
JET_FUNKTION(FFix) { Argumente(argc, 1, 1); NULL_WEITER ZahlGleicherArt(c, argv[0], std::trunc(Zahl(argv[0]))); }

JET_FUNKTION(FSgn)
{
    Argumente(argc, 1, 1);
    NULL_WEITER
    const double d = Zahl(argv[0]);
    sqlite3_result_int(c, d > 0 ? 1 : d < 0 ? -1 : 0);
}

JET_FUNKTION(FSqr)
{
    Argumente(argc, 1, 1);
    NULL_WEITER
    const double d = Zahl(argv[0]);
    if (d < 0)
        Fehler(Fehlernummer::UngueltigerAufruf);
    sqlite3_result_double(c, std::sqrt(d));
}

JET_FUNKTION(FRound)
{
    Argumente(argc, 1, 2);
    NULL_WEITER
    const qint64 stellen = argc > 1 ? Ganz(argv[1], 0, 15) : 0;
    const double f = std::pow(10.0, double(stellen));
    ZahlGleicherArt(c, argv[0], Plattform::RundeGerade(Zahl(argv[0]) * f) / f);
}

JET_FUNKTION(FHex)
{
    Argumente(argc, 1, 1);
    NULL_WEITER
    const qint64 n = Ganz(argv[0]);
    ErgebnisText(c, QString::number(n < 0 ? quint32(qint32(n)) : quint64(n), 16).toUpper());
}

// Integer division and Mod round their operands first, as the engine does.
JET_FUNKTION(FGanzDiv)
{
    Argumente(argc, 2, 2);
    NULL_WEITER
    const qint64 a = Ganz(argv[0], std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
    const qint64 b = Ganz(argv[1], std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
    if (b == 0)
        Fehler(Fehlernummer::DivisionDurchNull);
    sqlite3_result_int64(c, a / b);
}

JET_FUNKTION(FMod)
{
    Argumente(argc, 2, 2);
    NULL_WEITER
    const qint64 a = Ganz(argv[0], std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
    const qint64 b = Ganz(argv[1], std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
    if (b == 0)
        Fehler(Fehlernummer::DivisionDurchNull);
    sqlite3_result_int64(c, a % b);
}

JET_FUNKTION(FPotenz)
{
    Argumente(argc, 2, 2);
    NULL_WEITER
    sqlite3_result_double(c, std::pow(Zahl(argv[0]), Zahl(argv[1])));
}

// + between two values whose kinds only the row knows: texts join, numbers add.
JET_FUNKTION(FPlus)
{
    Argumente(argc, 2, 2);
    NULL_WEITER
    const int ta = sqlite3_value_type(argv[0]), tb = sqlite3_value_type(argv[1]);
    if (ta == SQLITE_TEXT && tb == SQLITE_TEXT)
        return ErgebnisText(c, RohText(argv[0]) + RohText(argv[1]));
    if (ta == SQLITE_INTEGER && tb == SQLITE_INTEGER) {
        qint64 r = 0;
        if (!__builtin_add_overflow(sqlite3_value_int64(argv[0]), sqlite3_value_int64(argv[1]), &r))
            return sqlite3_result_int64(c, r);
    }
    sqlite3_result_double(c, Zahl(argv[0]) + Zahl(argv[1]));
}

// & joins texts; Null counts as the empty text, all Null gives Null.
JET_FUNKTION(FVerketten)
{
    QString s;
    bool wert = false;
    for (int i = 0; i < argc; ++i) {
        if (IstNull(argv[i]))
            continue;
        wert = true;
        s += Text(argv[i]);
    }
    if (!wert)
        return sqlite3_result_null(c);
    ErgebnisText(c, s);
}

// ---- Like ----------------------------------------------------------------
void MusterFreigeben(void* p)
{
    delete static_cast<std::shared_ptr<const Intern::Muster>*>(p);
}

JET_FUNKTION(FLike)
{
    Argumente(argc, 2, 2);
    NULL_WEITER
    auto* m = static_cast<std::shared_ptr<const Intern::Muster>*>(sqlite3_get_auxdata(c, 1));
    if (!m) {
        m = new std::shared_ptr<const Intern::Muster>(Intern::MusterUebersetzen(Text(argv[1])));
        sqlite3_set_auxdata(c, 1, m, MusterFreigeben);
        m = static_cast<std::shared_ptr<const Intern::Muster>*>(sqlite3_get_auxdata(c, 1));
        if (!m) {   // not kept (pattern not constant): match with a fresh one
            sqlite3_result_int(c, Intern::MusterPasst(*Intern::MusterUebersetzen(Text(argv[1])), Text(argv[0])) ? 1 : 0);
            return;
        }
    }
    sqlite3_result_int(c, Intern::MusterPasst(**m, Text(argv[0])) ? 1 : 0);
}

// ---- First / Last --------------------------------------------------------
struct Merker {
    sqlite3_value* wert;
    bool gesetzt;
};

void ErsterSchritt(sqlite3_context* c, int, sqlite3_value** argv)
{
    auto* m = static_cast<Merker*>(sqlite3_aggregate_context(c, sizeof(Merker)));
    if (m && !m->gesetzt) {
        m->wert = sqlite3_value_dup(argv[0]);
        m->gesetzt = true;
    }
}

void LetzterSchritt(sqlite3_context* c, int, sqlite3_value** argv)
{
    auto* m = static_cast<Merker*>(sqlite3_aggregate_context(c, sizeof(Merker)));
    if (m) {
        sqlite3_value_free(m->wert);
        m->wert = sqlite3_value_dup(argv[0]);
        m->gesetzt = true;
    }
}

void MerkerEnde(sqlite3_context* c)
{
    auto* m = static_cast<Merker*>(sqlite3_aggregate_context(c, 0));
    if (m && m->gesetzt) {
        sqlite3_result_value(c, m->wert);
        sqlite3_value_free(m->wert);
    } else {
        sqlite3_result_null(c);
    }
}

// ---- registration --------------------------------------------------------
using Umsetzung = void (*)(sqlite3_context*, int, sqlite3_value**);

struct Eintrag {
    const char* name;
    Umsetzung f;
    bool fest;   // same arguments, same result
};

void Aufruf(sqlite3_context* c, int argc, sqlite3_value** argv)
{
    const auto* e = static_cast<const Eintrag*>(sqlite3_user_data(c));
    try {
        e->f(c, argc, argv);
    } catch (const Laufzeitfehler& f) {
        const QString text = f.Beschreibung.isEmpty() ? Laufzeitfehler::StandardBeschreibung(f.Nummer) : f.Beschreibung;
        const QByteArray m = QStringLiteral("Jet-Fehler %1: %2").arg(f.Nummer).arg(text).toUtf8();
        sqlite3_result_error(c, m.constData(), m.size());
    } catch (const std::exception& x) {
        sqlite3_result_error(c, x.what(), -1);
    }
}

const Eintrag Funktionen[] = {
    {"JetDate", FDate, false},           {"JetNow", FNow, false},
    {"JetTime", FTime, false},           {"JetDateAnz", FDateAnz, false},
    {"JetDateAdd", FDateAdd, true},      {"JetDateDiff", FDateDiff, true},
    {"JetDatePart", FDatePart, true},    {"JetDateSerial", FDateSerial, true},
    {"JetTimeSerial", FTimeSerial, true}, {"JetDateValue", FDateValue, true},
    {"JetTimeValue", FTimeValue, true},  {"JetCDate", FCDate, true},
    {"JetYear", FYear, true},            {"JetMonth", FMonth, true},
    {"JetDay", FDay, true},              {"JetHour", FHour, true},
    {"JetMinute", FMinute, true},        {"JetSecond", FSecond, true},
    {"JetWeekday", FWeekday, true},      {"JetWeekdayName", FWeekdayName, true},
    {"JetMonthName", FMonthName, true},  {"JetFormat", FFormat, true},
    {"JetVal", FVal, true},              {"JetStr", FStr, true},
    {"JetCStr", FCStr, true},            {"JetCInt", FCInt, true},
    {"JetCLng", FCLng, true},            {"JetCByte", FCByte, true},
    {"JetCDbl", FCDbl, true},            {"JetCCur", FCCur, true},
    {"JetCBool", FCBool, true},          {"JetIsNumeric", FIsNumeric, true},
    {"JetIsDate", FIsDate, true},        {"JetMid", FMid, true},
    {"JetLeft", FLeft, true},            {"JetRight", FRight, true},
    {"JetInStr", FInStr, true},          {"JetInStrRev", FInStrRev, true},
    {"JetLCase", FLCase, true},          {"JetUCase", FUCase, true},
    {"JetLen", FLen, true},              {"JetTrim", FTrim, true},
    {"JetLTrim", FLTrim, true},          {"JetRTrim", FRTrim, true},
    {"JetSpace", FSpace, true},          {"JetString", FString, true},
    {"JetReplace", FReplace, true},      {"JetStrComp", FStrComp, true},
    {"JetChr", FChr, true},              {"JetChrW", FChrW, true},
    {"JetAsc", FAsc, true},              {"JetAbs", FAbs, true},
    {"JetSgn", FSgn, true},              {"JetInt", FInt, true},
    {"JetFix", FFix, true},              {"JetRound", FRound, true},
    {"JetSqr", FSqr, true},              {"JetHex", FHex, true},
    {"JetGanzDiv", FGanzDiv, true},      {"JetMod", FMod, true},
    {"JetPotenz", FPotenz, true},        {"JetPlus", FPlus, true},
    {"JetVerketten", FVerketten, true},  {"JetLike", FLike, true},
};

int KollationRuf(void*, int na, const void* a, int nb, const void* b)
{
    return Intern::KollationVergleich(static_cast<const char*>(a), na, static_cast<const char*>(b), nb);
}

}  // namespace

void FunktionenRegistrieren(sqlite3* db)
{
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DML, 0, static_cast<int*>(nullptr));
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DDL, 0, static_cast<int*>(nullptr));
    sqlite3_create_collation_v2(db, "JET", SQLITE_UTF8, nullptr, KollationRuf, nullptr);
    for (const Eintrag& e : Funktionen) {
        const int flags = SQLITE_UTF8 | SQLITE_INNOCUOUS | (e.fest ? SQLITE_DETERMINISTIC : 0);
        sqlite3_create_function_v2(db, e.name, -1, flags, const_cast<Eintrag*>(&e), Aufruf, nullptr, nullptr, nullptr);
    }
    const int agg = SQLITE_UTF8 | SQLITE_INNOCUOUS;
    sqlite3_create_function_v2(db, "JetFirst", 1, agg, nullptr, nullptr, ErsterSchritt, MerkerEnde, nullptr);
    sqlite3_create_function_v2(db, "JetLast", 1, agg, nullptr, nullptr, LetzterSchritt, MerkerEnde, nullptr);
}

void AnzeigeDatumSetzen(double tag)
{
    g_anzeigeDatum = tag;
}

double AnzeigeDatum()
{
    const double d = g_anzeigeDatum;
    return d < 0 ? Plattform::Heute() : d;
}

}  // namespace Jet
