#include "guidora/search/ModulFinderLauf.h"

#include "platform/core/Laufzeitfehler.h"
#include "platform/core/Prompter.h"
#include "shared/Einstellungen.h"
#include "shared/GemeinsamesModulMarkierungen.h"
#include "shared/ModulDatenbankzugriff.h"
#include "shared/ModulGrundbefehle.h"
#include "shared/ModulJokerErsetzen.h"

#include <QStringList>

namespace ModulFinderLauf {

using ModulJokerErsetzen::JokerErsetzen;

namespace {
const QString CrLf = QStringLiteral("\r\n");
}

QString FinderVorlage()
{
    const QStringList zeilen{QStringLiteral("Select * from FinderBasis "), QStringLiteral("Where Beginn>=Date()"),
                             QStringLiteral("and ("), QStringLiteral("     {hier eigene Bedingung}"),
                             QStringLiteral("    )"), QStringLiteral("Order by Beginn;")};
    return zeilen.join(CrLf) + CrLf;
}

QString DateAnzErsetzen(const QString& sql, double datum)
{
    return JokerErsetzen(sql, QStringLiteral("DateAnz()"), ModulGrundbefehle::SQLDatum(datum));
}

bool FinderSQLVorbereiten(QString& sql, double datum)
{
    QString s = DateAnzErsetzen(sql, datum);
    if (!GemeinsamesModul::FinderPlatzhalterErsetzen(s))
        return false;
    sql = s;
    return true;
}

QString QuelleReparieren(const QString& sql)
{
    return JokerErsetzen(sql, QStringLiteral("Select * from TVDaten"), QStringLiteral("Select * from FinderBasis"));
}

QString SortierungReparieren(const QString& sql)
{
    return JokerErsetzen(sql, QStringLiteral("Order by Datum,Uhrzeit,Sendersorter"),
                         QStringLiteral("Order by Datum,Uhrzeit"));
}

Zaehlung SQLZaehlen(const QString& sql)
{
    Zaehlung z;
    // The derived table needs the statement without its closing semicolon.
    QString innen = sql.trimmed();
    while (innen.endsWith(QLatin1Char(';')))
        innen = innen.left(innen.size() - 1).trimmed();
    const bool vorher = ModulDatenbankzugriff::FehlermeldungUnterdruecken;
    try {
        Dao::Database db = ModulDatenbankzugriff::DatenbankOeffnen(Einstellungen.DBDatei);
        ModulDatenbankzugriff::FehlermeldungUnterdruecken = true;
        try {
            // The inner statement is checked on its own first: one read-only statement.
            Dao::Recordset probe = ModulDatenbankzugriff::RecordsetOeffnen(db, innen, 4, 256);
            ModulDatenbankzugriff::DBObjektSchliessen(probe);
            Dao::Recordset rs = ModulDatenbankzugriff::RecordsetOeffnen(
                db, QStringLiteral("Select count(*) from (") + innen + QStringLiteral(") as t1"), 4, 256);
            z.Anzahl = rs.Eof() ? 0 : long(rs.Fields(0).Value().ToLong());
            ModulDatenbankzugriff::DBObjektSchliessen(rs);
        } catch (const Laufzeitfehler& e) {
            z.Anzahl = -1;
            z.Grund = QStringLiteral("(") + QString::number(e.Nummer) + QStringLiteral(") ") + e.Beschreibung;
        }
        ModulDatenbankzugriff::FehlermeldungUnterdruecken = vorher;
        try {
            ModulDatenbankzugriff::DBObjektSchliessen(db);
        } catch (...) {
        }
    } catch (const Laufzeitfehler& e) {
        ModulDatenbankzugriff::FehlermeldungUnterdruecken = vorher;
        z.Anzahl = -1;
        z.Grund = QStringLiteral("(") + QString::number(e.Nummer) + QStringLiteral(") ") + e.Beschreibung;
    }
    return z;
}

long SQLTesten(const QString& text, double datum)
{
    QString sql = text;
    while (sql.startsWith(QLatin1Char(' ')))
        sql.remove(0, 1);
    while (sql.endsWith(QLatin1Char(' ')))
        sql.chop(1);
    const QString titel = QStringLiteral("Testen");
    if (sql.contains(QStringLiteral("{hier eigene Bedingung}"), Qt::CaseInsensitive)) {
        Plattform::MsgBox(QStringLiteral("Die SQL-Anweisung ist noch nicht vollständig. Statt dem Platzhalter "
                                         "\"{hier eigene Bedingung}\" müssen Sie die gewünschten Bedingungen "
                                         "einfügen. Klicken Sie auf \"Hilfe\", um mehr zu erfahren."),
                          Box::Information, titel);
        return -2;
    }
    if (sql.left(6).toLower() != QStringLiteral("select")) {
        Plattform::MsgBox(QStringLiteral("Die SQL-Anweisung kann nicht getestet werden,") + CrLf +
                              QStringLiteral("da es sich nicht um eine \"Select\"-Anweisung handelt."),
                          Box::Information, titel);
        return -2;
    }
    if (!FinderSQLVorbereiten(sql, datum))
        return -2;
    const Zaehlung z = SQLZaehlen(sql);
    const QString richtig = QStringLiteral("Die SQL-Anweisung ist syntaktisch richtig.") + CrLf;
    if (z.Anzahl < 0)
        Plattform::MsgBox(QStringLiteral("Die SQL-Anweisung wird aus folgendem Grund von der Datenbank abgewiesen:") +
                              CrLf + CrLf + z.Grund,
                          Box::Critical, QStringLiteral("Fehler"));
    else if (z.Anzahl == 0)
        Plattform::MsgBox(richtig + QStringLiteral("Es wurden jedoch keine passenden Datensätze gefunden."),
                          Box::Exclamation, titel);
    else if (z.Anzahl == 1)
        Plattform::MsgBox(richtig + QStringLiteral("Es wurde 1 Sendung gefunden."), Box::Information, titel);
    else
        Plattform::MsgBox(richtig + QStringLiteral("Es wurden ") + QString::number(z.Anzahl) +
                              QStringLiteral(" Sendungen gefunden."),
                          Box::Information, titel);
    return z.Anzahl;
}

}

