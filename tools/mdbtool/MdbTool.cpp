#include "MdbTool.h"
#include "platform/dao/Dao.h"
#include "platform/jet/JetSql.h"
#include "shared/ModulDatenbankSchema.h"
#include <QFileInfo>

namespace MdbTool {

namespace {
using namespace Dao;

const char* const Hilfe =
    "Aufruf:\n"
    "  mdbtool <datei> \"<Jet-SQL>\"   führt die Anweisung aus: zeigt das übersetzte SQL und die Zeilen\n"
    "  mdbtool --create <datei>        legt eine leere Datenbank mit dem aktuellen Schema an\n"
    "  mdbtool --schema <datei>        wie --create; eine vorhandene Datei bekommt fehlende Teile des Schemas\n"
    "  mdbtool --tables <datei>        zeigt Tabellen mit Spalten, Arten und Indizes sowie die Abfragen\n";

QString Art(const Field& f)
{
    switch (f.Type()) {
    case dbText: return QStringLiteral("Text(%1)").arg(f.Size());
    case dbMemo: return QStringLiteral("Memo");
    case dbLong: return (f.Attributes() & dbAutoIncrField) ? QStringLiteral("AutoWert") : QStringLiteral("Long");
    case dbInteger: return QStringLiteral("Integer");
    case dbByte: return QStringLiteral("Byte");
    case dbBoolean: return QStringLiteral("Ja/Nein");
    case dbDate: return QStringLiteral("Datum/Uhrzeit");
    case dbSingle: return QStringLiteral("Single");
    case dbDouble: return QStringLiteral("Double");
    case dbCurrency: return QStringLiteral("Währung");
    case dbLongBinary: return QStringLiteral("Binär");
    default: return QStringLiteral("?");
    }
}

QString Wert(const Variant& v)
{
    if (v.IstNull())
        return {};
    QString t = v.ToString();
    t.replace('\t', ' ').replace('\r', ' ').replace('\n', ' ');
    return t;
}

void Tabellen(Database& db, QTextStream& aus)
{
    const TableDefs tds = db.TableDefs();
    for (int i = 0; i < tds.Count(); ++i) {
        const TableDef td = tds.Item(i);
        const Fields felder = td.Fields();
        aus << td.Name() << " (" << felder.Count() << " Spalten)\n";
        for (int j = 0; j < felder.Count(); ++j) {
            const Field f = felder.Item(j);
            QStringList merkmale;
            if (f.Required())
                merkmale << QStringLiteral("Pflicht");
            if (f.AllowZeroLength())
                merkmale << QStringLiteral("leer erlaubt");
            aus << "  " << f.Name() << '\t' << Art(f) << (merkmale.isEmpty() ? QString() : '\t' + merkmale.join(", ")) << '\n';
        }
        const Indexes ix = td.Indexes();
        for (int j = 0; j < ix.Count(); ++j) {
            const Index x = ix.Item(j);
            QStringList spalten;
            for (int k = 0; k < x.Fields().Count(); ++k)
                spalten << x.Fields().Item(k).Name();
            aus << "  Index " << x.Name() << " (" << spalten.join(", ") << ')'
                << (x.Primary() ? " primär" : x.Unique() ? " eindeutig" : "") << '\n';
        }
    }
    const QueryDefs qds = db.QueryDefs();
    for (int i = 0; i < qds.Count(); ++i)
        aus << "Abfrage " << qds.Item(i).Name() << ": " << qds.Item(i).SQL().trimmed() << '\n';
}

void Anweisung(Database& db, const QString& sql, QTextStream& aus)
{
    try {
        aus << "-- SQLite: " << Jet::Uebersetzen(sql) << '\n';
    } catch (const Laufzeitfehler&) {
        aus << "-- SQLite: (von der Datenbankschicht selbst ausgeführt)\n";
    }
    Recordset rs;
    try {
        rs = db.OpenRecordset(sql, dbOpenSnapshot, dbForwardOnly);
    } catch (const Laufzeitfehler& f) {
        // Not a query that reads: an action statement.
        if (f.Nummer != Fehler::UngueltigeOperation && f.Nummer != 3129)
            throw;
        db.Execute(sql, dbFailOnError);
        aus << db.RecordsAffected() << " Zeilen betroffen\n";
        return;
    }
    const Fields felder = rs.Fields();
    QStringList kopf;
    for (int i = 0; i < felder.Count(); ++i)
        kopf << felder.Item(i).Name();
    aus << kopf.join('\t') << '\n';
    std::vector<Field> f;
    for (int i = 0; i < felder.Count(); ++i)
        f.push_back(felder.Item(i));
    long zeilen = 0;
    while (!rs.Eof()) {
        QStringList z;
        for (const Field& x : f)
            z << Wert(x.Value());
        aus << z.join('\t') << '\n';
        ++zeilen;
        rs.MoveNext();
    }
    aus << "-- " << zeilen << " Zeilen\n";
}
}

int Ausfuehren(const QStringList& a, QTextStream& aus, QTextStream& fehler)
{
    try {
        if (a.size() == 2 && a[0] == QLatin1String("--create")) {
            ModulDatenbankSchema::LeereDatenbankErzeugen(a[1]);
            return 0;
        }
        if (a.size() == 2 && a[0] == QLatin1String("--schema")) {
            if (!QFileInfo::exists(a[1])) {
                ModulDatenbankSchema::LeereDatenbankErzeugen(a[1]);
                return 0;
            }
            Database db = DBEngine().OpenDatabase(a[1]);
            ModulDatenbankSchema::SchemaAnlegen(db);
            db.Close();
            return 0;
        }
        if (a.size() == 2 && a[0] == QLatin1String("--tables")) {
            Database db = DBEngine().OpenDatabase(a[1], false, true);
            Tabellen(db, aus);
            db.Close();
            return 0;
        }
        if (a.size() == 2 && !a[0].startsWith(QLatin1String("--"))) {
            Database db = DBEngine().OpenDatabase(a[0]);
            Anweisung(db, a[1], aus);
            db.Close();
            return 0;
        }
    } catch (const Laufzeitfehler& f) {
        aus.flush();
        fehler << "Fehler " << f.Nummer << ": " << f.Beschreibung << '\n';
        return 1;
    }
    fehler << Hilfe;
    return 2;
}

}
