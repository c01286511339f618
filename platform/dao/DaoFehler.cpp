// Jet error numbers and texts for SQLite failures, and the Jet column kinds.
#include "DaoIntern.h"
#include "platform/jet/JetSql.h"
#include <QRegularExpression>
#include <cerrno>
#include <mutex>

namespace Dao {

QString JetBeschreibung(long nummer, const QString& e)
{
    switch (nummer) {
    case 3010: return QStringLiteral("Tabelle '%1' ist bereits vorhanden.").arg(e);
    case 3012: return QStringLiteral("Objekt '%1' ist bereits vorhanden.").arg(e);
    case 3020: return QStringLiteral("Update oder CancelUpdate ohne AddNew oder Edit.");
    case 3021: return QStringLiteral("Kein aktueller Datensatz.");
    case 3022:
        return QStringLiteral(
            "Die von Ihnen vorgenommenen Änderungen an der Tabelle konnten nicht vorgenommen werden, da der "
            "Index, der Primärschlüssel oder die Beziehung mehrfach vorkommende Werte enthalten würde. Ändern "
            "Sie die Daten in den Feldern, die gleiche Daten enthalten, entfernen Sie den Index, oder definieren "
            "Sie den Index neu, damit doppelte Einträge möglich sind, und versuchen Sie es erneut.");
    case 3024: return QStringLiteral("Datei '%1' nicht gefunden.").arg(e);
    case 3026: return QStringLiteral("Nicht genügend Speicherplatz auf dem Datenträger.");
    case 3027: return QStringLiteral("Aktualisieren nicht möglich. Datenbank oder Objekt ist schreibgeschützt.");
    case 3034:
        return QStringLiteral("Sie haben versucht, eine Transaktion festzuschreiben oder zurückzusetzen, "
                              "ohne sie zuvor mit BeginTrans zu beginnen.");
    case 3003: return QStringLiteral("Keine weiteren Transaktionen möglich: zu viele verschachtelte Transaktionen.");
    case 3043: return QStringLiteral("Datenträger- oder Netzwerkfehler.");
    case 3044: return QStringLiteral("'%1' ist kein zulässiger Pfad. Stellen Sie sicher, dass der Pfad richtig "
                                     "eingegeben wurde und dass eine Verbindung mit dem Server besteht.").arg(e);
    case 3045: return QStringLiteral("Datei '%1' konnte nicht verwendet werden; sie wird bereits verwendet.").arg(e);
    case 3050: return QStringLiteral("Datei konnte nicht gesperrt werden.");
    case 3051:
        return QStringLiteral("Die Datei '%1' kann nicht geöffnet werden. Sie wird bereits exklusiv von einem "
                              "anderen Benutzer verwendet, oder Sie benötigen die Berechtigung, ihre Daten "
                              "anzuzeigen und zu schreiben.").arg(e);
    case 3058: return QStringLiteral("Index oder Primärschlüssel kann keinen Nullwert enthalten.");
    case 3061: return QStringLiteral("Zu wenig Parameter. Erwartet 1.");
    case 3073: return QStringLiteral("Operation muss eine aktualisierbare Abfrage verwenden.");
    case 3075: return QStringLiteral("Syntaxfehler in Abfrageausdruck '%1'.").arg(e);
    case 3078:
        return QStringLiteral("Das Datenbankmodul findet die Eingabetabelle oder -abfrage '%1' nicht. Stellen "
                              "Sie sicher, dass sie existiert und dass ihr Name richtig eingegeben wurde.").arg(e);
    case 3079:
        return QStringLiteral("Das angegebene Feld '%1' kann sich auf mehrere Tabellen beziehen, die im "
                              "FROM-Abschnitt Ihrer SQL-Anweisung aufgeführt sind.").arg(e);
    case 3085: return QStringLiteral("Undefinierte Funktion '%1' in Ausdruck.").arg(e);
    case 3127:
        return QStringLiteral("Die INSERT INTO-Anweisung enthält den folgenden unbekannten Feldnamen: '%1'. "
                              "Stellen Sie sicher, dass Sie den Namen richtig eingegeben haben, und wiederholen "
                              "Sie den Vorgang.").arg(e);
    case 3142: return QStringLiteral("Zeichen nach dem Ende der SQL-Anweisung gefunden.");
    case 3163:
        return QStringLiteral("Das Feld ist zu klein für die Datenmenge, die Sie hinzufügen wollten. Versuchen "
                              "Sie, weniger Daten einzufügen.");
    case 3164: return QStringLiteral("Feld kann nicht aktualisiert werden.");
    case 3167: return QStringLiteral("Datensatz ist gelöscht.");
    case 3191: return QStringLiteral("Feld '%1' kann nicht mehr als einmal definiert werden.").arg(e);
    case 3204: return QStringLiteral("Datenbank ist bereits vorhanden.");
    case 3219: return QStringLiteral("Ungültige Operation.");
    case 3259: return QStringLiteral("Ungültiger Felddatentyp.");
    case 3251: return QStringLiteral("Der Vorgang wird für diesen Objekttyp nicht unterstützt.");
    case 3260: return QStringLiteral("Aktualisieren nicht möglich; gegenwärtig durch einen anderen Benutzer gesperrt.");
    case 3261: return QStringLiteral("Die Tabelle ist exklusiv durch einen anderen Benutzer gesperrt.");
    case 3265: return QStringLiteral("Element in dieser Auflistung nicht gefunden.");
    case 3280:
        return QStringLiteral("Ein Feld, das Teil eines Indexes ist oder das von einer Beziehung benötigt wird, "
                              "kann nicht gelöscht werden.");
    case 3283: return QStringLiteral("Primärschlüssel ist bereits vorhanden.");
    case 3290: return QStringLiteral("Syntaxfehler in CREATE TABLE-Anweisung.");
    case 3291: return QStringLiteral("Syntaxfehler in CREATE INDEX-Anweisung.");
    case 3292: return QStringLiteral("Syntaxfehler in Felddefinition.");
    case 3293: return QStringLiteral("Syntaxfehler in ALTER TABLE-Anweisung.");
    case 3295: return QStringLiteral("Syntaxfehler in DROP TABLE- oder DROP INDEX-Anweisung.");
    case 3314:
        return QStringLiteral("Das Feld '%1' kann keinen Nullwert enthalten, weil die Eigenschaft 'Eingabe "
                              "erforderlich' für dieses Feld auf 'Wahr' gesetzt ist. Geben Sie einen Wert in "
                              "dieses Feld ein.").arg(e);
    case 3315: return QStringLiteral("Das Feld '%1' kann keine Zeichenfolge der Länge Null sein.").arg(e);
    case 3317:
        return QStringLiteral("Einer oder mehrere Werte werden von der Gültigkeitsregel '%1' verhindert.").arg(e);
    case 3343: return QStringLiteral("Nicht erkanntes Datenbankformat '%1'.").arg(e);
    case 3349: return QStringLiteral("Überlauf des numerischen Feldes.");
    case 3375: return QStringLiteral("Die Tabelle enthält bereits einen Index namens '%1'.").arg(e);
    case 3376: return QStringLiteral("Tabelle '%1' ist nicht vorhanden.").arg(e);
    case 3420: return QStringLiteral("Objekt ist ungültig oder nicht mehr festgelegt.");
    case 3421: return QStringLiteral("Datentypkonvertierungsfehler.");
    default: return QStringLiteral("Reservierter Fehler (%1); es gibt keine Meldung für diesen Fehler.").arg(nummer);
    }
}

void JetFehler(long nummer, const QString& quelle, const QString& einsetzen)
{
    throw Laufzeitfehler(nummer, JetBeschreibung(nummer, einsetzen), quelle);
}

bool IstSperrfehler(long nummer)
{
    switch (nummer) {
    case 3186: case 3187: case 3188: case 3260: case 3261: case 3167: case 3050: return true;
    default: return false;
    }
}

// SQLite calls a full disk SQLITE_FULL only where a plain write came short; the pages of the
// shared-memory file, a write over a quota and a sync fail as I/O errors, with the system's
// reason kept on the connection.
long Schreibfehlernummer(sqlite3* db, int rc)
{
    if ((rc & 0xff) == SQLITE_FULL)
        return Fehler::DatentraegerVoll;
    if ((rc & 0xff) == SQLITE_IOERR && db) {
        const int grund = sqlite3_system_errno(db);
        if (grund == ENOSPC || grund == EDQUOT)
            return Fehler::DatentraegerVoll;
    }
    return 3043;
}

namespace {
QString NachDoppelpunkt(const QString& meldung)
{
    const int i = meldung.indexOf(QLatin1String(": "));
    QString rest = i >= 0 ? meldung.mid(i + 2) : meldung;
    if (rest.startsWith(QLatin1String("main.")))
        rest = rest.mid(5);
    return rest;
}
}

void SqliteFehler(sqlite3* db, int rc, Vorgang vorgang, const QString& quelle, const QString& pfad,
                  const QString& tabelle)
{
    const QString meldung = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
    // A Jet function that failed inside the statement keeps its own number.
    long nummer = 0;
    QString beschreibung;
    if (Jet::FehlerAusMeldung(meldung, nummer, beschreibung))
        throw Laufzeitfehler(nummer, beschreibung, quelle);
    switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        if (vorgang == Vorgang::Oeffnen)
            JetFehler(Fehler::DateiNichtGesperrt, quelle);
        JetFehler(vorgang == Vorgang::Lesen ? Fehler::TabelleExklusivGesperrt : Fehler::GesperrtDurchBenutzer, quelle);
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        JetFehler(Fehler::UnbekanntesFormat, quelle, pfad);
    case SQLITE_READONLY: JetFehler(Fehler::Schreibgeschuetzt, quelle);
    case SQLITE_FULL:
    case SQLITE_IOERR: JetFehler(Schreibfehlernummer(db, rc), quelle);
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_AUTH: JetFehler(3051, quelle, pfad);
    case SQLITE_MISMATCH: JetFehler(Fehler::Datentypkonvertierung, quelle);
    case SQLITE_CONSTRAINT: {
        const int erw = rc;
        const QString ziel = NachDoppelpunkt(meldung);
        if (erw == SQLITE_CONSTRAINT_UNIQUE || erw == SQLITE_CONSTRAINT_PRIMARYKEY)
            JetFehler(Fehler::DoppelterSchluessel, quelle);
        if (erw == SQLITE_CONSTRAINT_NOTNULL)
            JetFehler(Fehler::FeldErforderlich, quelle, ziel);
        if (erw == SQLITE_CONSTRAINT_CHECK) {
            // Our rules are named "Q<number> <column>".
            static const QRegularExpression regel(QStringLiteral("^Q(\\d{4}) (.*)$"));
            const auto m = regel.match(ziel);
            if (m.hasMatch()) {
                const long nummer = m.captured(1).toLong();
                const QString feld = tabelle.isEmpty() ? m.captured(2) : tabelle + '.' + m.captured(2);
                JetFehler(nummer, quelle, feld);
            }
            JetFehler(3317, quelle, ziel);
        }
        JetFehler(3317, quelle, ziel);
    }
    default: break;
    }
    // Plain SQL errors: name the Jet condition where the text tells it.
    struct Muster { const char* anfang; long nummer; };
    static const Muster muster[] = {
        {"no such table: ", Fehler::TabelleNichtGefunden},
        {"no such view: ", Fehler::TabelleNichtGefunden},
        {"no such column: ", Fehler::ZuWenigParameter},
        {"no such function: ", 3085},
        {"ambiguous column name: ", 3079},
        {"table ", 0},
        {"index ", 0},
    };
    for (const auto& m : muster) {
        const QLatin1String anfang(m.anfang);
        if (!meldung.startsWith(anfang))
            continue;
        QString rest = meldung.mid(anfang.size());
        if (rest.startsWith(QLatin1String("main.")))
            rest = rest.mid(5);
        if (m.nummer)
            JetFehler(m.nummer, quelle, rest);
        static const QRegularExpression keineSpalte(QStringLiteral("^table (\\S+) has no column named (.+)$"));
        static const QRegularExpression schonDa(QStringLiteral("^(table|index) (\\S+) already exists$"));
        if (auto t = keineSpalte.match(meldung); t.hasMatch())
            JetFehler(3127, quelle, t.captured(2));
        if (auto t = schonDa.match(meldung); t.hasMatch()) {
            QString n = t.captured(2);
            n.remove('"');
            if (t.captured(1) == QLatin1String("table"))
                JetFehler(3010, quelle, n);
            JetFehler(3375, quelle, n.mid(n.indexOf('.') + 1));
        }
    }
    if (meldung.startsWith(QLatin1String("cannot modify ")) && meldung.endsWith(QLatin1String("because it is a view")))
        JetFehler(3073, quelle);
    static const QRegularExpression syntax(QStringLiteral("^near \"(.*)\": syntax error$"));
    if (auto t = syntax.match(meldung); t.hasMatch())
        JetFehler(3075, quelle, t.captured(1));
    if (meldung.contains(QLatin1String("syntax error")) || meldung.contains(QLatin1String("incomplete input")))
        JetFehler(3075, quelle, meldung);
    throw Laufzeitfehler(3000, QStringLiteral("Reservierter Fehler (%1); %2").arg(rc).arg(meldung), quelle);
}

// ---- Jet column kinds --------------------------------------------------------

bool IstTextTyp(int typ) { return typ == dbText || typ == dbMemo; }

int StandardGroesse(int typ, int groesse)
{
    switch (typ) {
    case dbText: return groesse > 0 ? groesse : 255;
    case dbBoolean: case dbByte: return 1;
    case dbInteger: return 2;
    case dbLong: case dbSingle: return 4;
    case dbCurrency: case dbDouble: case dbDate: return 8;
    default: return 0;
    }
}

// The kinds and their declared types are the translator's, so that columns made by
// either side read back alike.
JetTyp TypAusDeklaration(const QString& deklaration)
{
    // Every recordset asks for each of its columns; the answers are few.
    static QHash<QString, JetTyp> bekannt;
    static std::mutex sperre;
    std::lock_guard<std::mutex> halten(sperre);
    auto it = bekannt.constFind(deklaration);
    if (it != bekannt.constEnd())
        return *it;
    const Jet::FeldTyp t = Jet::FeldTypAusDeklaration(deklaration);
    const JetTyp j{t.daoTyp, t.groesse};
    if (bekannt.size() < 1000)
        bekannt.insert(deklaration, j);
    return j;
}

QString DeklarationFuerTyp(int typ, int groesse)
{
    static const QHash<int, QString> worte = {
        {dbText, QStringLiteral("Text")},       {dbMemo, QStringLiteral("Memo")},         {dbLong, QStringLiteral("Long")},
        {dbInteger, QStringLiteral("Short")},   {dbByte, QStringLiteral("Byte")},         {dbBoolean, QStringLiteral("YesNo")},
        {dbDate, QStringLiteral("DateTime")},   {dbSingle, QStringLiteral("Single")},     {dbDouble, QStringLiteral("Double")},
        {dbCurrency, QStringLiteral("Currency")}, {dbLongBinary, QStringLiteral("LongBinary")},
    };
    const auto it = worte.constFind(typ);
    if (it == worte.constEnd())
        JetFehler(3259, QStringLiteral("DAO.Field"));
    return Jet::SpaltenTyp(*it, typ == dbText ? StandardGroesse(dbText, groesse) : -1);
}

// ---- Values ------------------------------------------------------------------

Variant Normalisieren(const Variant& w, int typ)
{
    if (w.IstNull() || w.IstEmpty())
        return Variant::Null();
    try {
        switch (typ) {
        case dbText:
        case dbMemo: return Variant(w.ToString());
        case dbLong: return Variant(w.ToLong());
        case dbInteger: return Variant(w.ToInteger());
        case dbByte: {
            const int32_t l = w.ToLong();
            if (l < 0 || l > 255)
                throw Laufzeitfehler(Fehlernummer::Ueberlauf);
            return Variant::Byte(l);
        }
        case dbBoolean: return Variant(w.ToBool());
        case dbDate: return Variant::Datum(w.ToDatum());
        case dbSingle: return Variant::Single(static_cast<float>(w.ToDouble()));
        case dbDouble:
        case dbCurrency: return Variant(w.ToDouble());
        default: return w;
        }
    } catch (const Laufzeitfehler& f) {
        if (f.Nummer == Fehlernummer::Ueberlauf)
            JetFehler(3349, QStringLiteral("DAO.Field"));
        JetFehler(Fehler::Datentypkonvertierung, QStringLiteral("DAO.Field"));
    }
}

void Binden(sqlite3_stmt* s, int stelle, const Variant& w)
{
    struct Parameter {
        sqlite3_stmt* s;
        int stelle;
        void Null() { sqlite3_bind_null(s, stelle); }
        void Ganz(qint64 i) { sqlite3_bind_int64(s, stelle, i); }
        void Zahl(double d) { sqlite3_bind_double(s, stelle, d); }
        void Text(const QByteArray& u) { sqlite3_bind_text(s, stelle, u.constData(), int(u.size()), SQLITE_TRANSIENT); }
    };
    AlsSqliteWert(w, Parameter{s, stelle});
}

Variant Umwandeln(int art, qint64 i, double d, const char* text, int laenge, int typ)
{
    if (art == SQLITE_NULL)
        return Variant::Null();
    if (art == SQLITE_TEXT || art == SQLITE_BLOB) {
        const QString s = QString::fromUtf8(text, laenge);
        if (typ == 0 || IstTextTyp(typ) || typ == dbLongBinary)
            return Variant(s);
        try {
            return Normalisieren(Variant(s), typ);
        } catch (const Laufzeitfehler&) {
            return Variant(s);
        }
    }
    if (art == SQLITE_INTEGER) {
        switch (typ) {
        case dbBoolean: return Variant(i != 0);
        case dbDate: return Variant::Datum(double(i));
        case dbDouble:
        case dbCurrency: return Variant(double(i));
        case dbSingle: return Variant::Single(float(i));
        case dbText:
        case dbMemo: return Variant(QString::number(i));
        case dbInteger:
            if (i >= -32768 && i <= 32767)
                return Variant(int16_t(i));
            break;
        case dbByte:
            if (i >= 0 && i <= 255)
                return Variant::Byte(int(i));
            break;
        default: break;
        }
        if (i >= INT32_MIN && i <= INT32_MAX)
            return Variant(int32_t(i));
        return Variant(double(i));
    }
    switch (typ) {
    case dbBoolean: return Variant(d != 0);
    case dbDate: return Variant::Datum(d);
    case dbSingle: return Variant::Single(float(d));
    case dbText:
    case dbMemo: return Variant(Plattform::ZahlZuText(d));
    case dbLong:
    case dbInteger:
        if (d == double(int32_t(d)))
            return Variant(int32_t(d));
        return Variant(d);
    default: return Variant(d);
    }
}

Variant WertAusSqlite(sqlite3_value* v, int typ)
{
    const int art = sqlite3_value_type(v);
    const char* text = nullptr;
    int laenge = 0;
    if (art == SQLITE_TEXT || art == SQLITE_BLOB) {
        text = reinterpret_cast<const char*>(sqlite3_value_text(v));
        laenge = sqlite3_value_bytes(v);
    }
    return Umwandeln(art, art == SQLITE_INTEGER ? sqlite3_value_int64(v) : 0,
                     art == SQLITE_FLOAT ? sqlite3_value_double(v) : 0, text, laenge, typ);
}

QString Bezeichner(const QString& name)
{
    QString n = name;
    n.replace('"', QLatin1String("\"\""));
    return '"' + n + '"';
}

QString Faltung(const QString& name) { return name.toCaseFolded(); }

void Namentafel::Eintragen(const QString& name, const QString& tabelle, int spalte)
{
    auto eintragen = [&](const QString& n) {
        auto it = gefaltet.constFind(Faltung(n));
        if (it == gefaltet.constEnd())
            it = gefaltet.insert(Faltung(n), spalte);
        genau.insert(n, *it);
    };
    eintragen(name);
    if (!tabelle.isEmpty())
        eintragen(tabelle + QLatin1Char('.') + name);
}

int Namentafel::Finden(const QString& name) const
{
    const auto treffer = genau.constFind(name);
    if (treffer != genau.constEnd())
        return *treffer;
    const auto it = gefaltet.constFind(Faltung(name));
    return it == gefaltet.constEnd() ? -1 : *it;
}

const char* const AbfragenTabelle = "QSysAbfragen";

bool IstSystemtabelle(const QString& name)
{
    return name.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive)
        || name.startsWith(QLatin1String("QSys"), Qt::CaseInsensitive);
}

}
