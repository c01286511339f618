#include "GemeinsamesModulMarkierungen.h"

#include "platform/core/Datum.h"
#include "platform/core/Laufzeitfehler.h"
#include "platform/core/Prompter.h"
#include "platform/core/Uhr.h"
#include "platform/core/Variant.h"
#include "shared/Einstellungen.h"
#include "shared/GemeinsamesModulMarkierungenIntern.h"
#include "shared/ModulDatenbankzugriff.h"
#include "shared/ModulGrundbefehle.h"
#include "shared/ModulTextZeile2CollectionArray.h"
#include "shared/cSendung.h"

#include <QRegularExpression>
#include <QStringList>
#include <unistd.h>

namespace GemeinsamesModul {

using ModulGrundbefehle::SQLText;
using ModulTextZeile2CollectionArray::LeerzeichenTrimmen;
namespace Zugriff = ModulDatenbankzugriff;

namespace {

// Start of the option's value: the index of its "=", or -1 when key or "=" is missing.
// ende: the index of the blank that ends the value, or the text's length.
qsizetype OptionFinden(const QString& optionen, const QString& schluessel, qsizetype& ende)
{
    const qsizetype k = optionen.indexOf(schluessel, 0, Qt::CaseInsensitive);
    if (k < 0)
        return -1;
    const qsizetype gleich = optionen.indexOf(QLatin1Char('='), k + 1);
    if (gleich < 0)
        return -1;
    qsizetype ab = gleich + 1;
    if (ab < optionen.size() && optionen[ab] == QLatin1Char(' '))
        ++ab;
    ende = optionen.indexOf(QLatin1Char(' '), ab);
    if (ende < 0)
        ende = optionen.size();
    return gleich;
}

QString LinksTrimmen(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == QLatin1Char(' '))
        ++i;
    return text.mid(i);
}

// Only "=<n>" and "in(<n>,…)" of whole numbers reach the SQL, rebuilt from the numbers.
QString PosbedingungPruefen(const QString& bedingung)
{
    static const QRegularExpression gleich(QStringLiteral(R"(^\s*=\s*([+-]?\d+)\s*$)"));
    static const QRegularExpression liste(QStringLiteral(R"(^\s*in\s*\(([\s\d,+-]*)\)\s*$)"),
                                          QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression zahl(QStringLiteral(R"(^\s*([+-]?\d+)\s*$)"));
    const auto fehler = [&] {
        return Laufzeitfehler(Fehlernummer::UngueltigerAufruf,
                              QStringLiteral("Ungültige Auswahl der Sendungen: %1").arg(bedingung),
                              QStringLiteral("MarkierungSetzen"));
    };
    const auto alsZahl = [&](const QString& text) {
        bool ok = false;
        const int32_t n = text.toInt(&ok);
        if (!ok)
            throw fehler();
        return QString::number(n);
    };
    if (const auto m = gleich.match(bedingung); m.hasMatch())
        return QLatin1Char('=') + alsZahl(m.captured(1));
    if (const auto m = liste.match(bedingung); m.hasMatch()) {
        QStringList zahlen;
        for (const QString& teil : m.captured(1).split(QLatin1Char(','))) {
            const auto z = zahl.match(teil);
            if (!z.hasMatch())
                throw fehler();
            zahlen << alsZahl(z.captured(1));
        }
        return QStringLiteral("in(") + zahlen.join(QLatin1Char(',')) + QLatin1Char(')');
    }
    throw fehler();
}


QString Optionen(bool erinnerung, double beginn, bool wiederkehrend, bool mitWiederholung, bool senderEgal)
{
    QString o;
    if (erinnerung)
        o += QStringLiteral(" Erinnerungszeit=") + Zeitstempel12(Erinnerungsmoment(beginn, Einstellungen.StandardTerminVorlauf));
    o += QStringLiteral(" Wiederkehrend=") + (wiederkehrend ? u'1' : u'0');
    o += QStringLiteral(" OhneWiederholung=") + (mitWiederholung ? u'0' : u'1');
    o += QStringLiteral(" SenderEgal=") + (senderEgal ? u'1' : u'0');
    return LeerzeichenTrimmen(o);
}

// Replaces the user's marks of the broadcast in one transaction, so that a failed
// insert leaves the old mark in place.
void MarkierungErsetzen(Dao::Database& db, const QString& benutzer, const cSendung& s, bool erinnerung,
                        const QString& optionen, bool aufzeichnung)
{
    db.BeginTrans();
    try {
        Zugriff::SQLAusfuehren(db,
                               QStringLiteral(" Delete from Markierungen Where User=") + SQLText(benutzer)
                                   + QStringLiteral(" and   Pos=") + QString::number(s.Pos),
                               false);
        Zugriff::SQLAusfuehren(db, MarkierungEinfuegenSQL(benutzer, s, erinnerung, optionen, aufzeichnung), false);
        db.CommitTrans();
    } catch (...) {
        try {
            if (db && db.IstOffen())
                db.Rollback();
        } catch (const Laufzeitfehler&) {
            // the layer reopened the database: the transaction ended with the old connection
        }
        throw;
    }
}

// Where a placeholder stands inside a quoted literal of the SQL text, the answer joins
// that literal; elsewhere it becomes a literal of its own.
QString AlsLiteral(const QString& sql, qsizetype stelle, const QString& antwort)
{
    QChar offen;
    for (qsizetype i = 0; i < stelle; ++i) {
        const QChar c = sql[i];
        if (offen.isNull()) {
            if (c == QLatin1Char('\'') || c == QLatin1Char('"'))
                offen = c;
        } else if (c == offen) {
            offen = QChar();
        }
    }
    if (offen.isNull())
        return SQLText(antwort);
    QString innen = antwort;
    return innen.replace(offen, QString(2, offen));
}

}  // namespace

double Erinnerungsmoment(double beginn, int32_t vorlaufMinuten)
{
    return Plattform::DatumAddieren(QStringLiteral("n"), -double(vorlaufMinuten), beginn);
}

bool MarkierungDesBenutzers(Dao::Database& db, const QString& benutzer, int32_t pos, bool* erinnerung,
                            bool* aufzeichnung)
{
    Dao::Recordset rs = Zugriff::RecordsetOeffnen(db,
                                                  QStringLiteral(" Select * from Markierungen Where User=")
                                                      + SQLText(benutzer) + QStringLiteral(" and   Pos=")
                                                      + QString::number(pos),
                                                  Dao::dbOpenSnapshot, Dao::dbForwardOnly);
    const bool da = !rs.Eof();
    if (da && erinnerung)
        *erinnerung = ModulGrundbefehle::NullErsetzen(rs.Fields(QStringLiteral("Erinnerung")).Value(), Variant(false)).ToBool();
    if (da && aufzeichnung)
        *aufzeichnung =
            ModulGrundbefehle::NullErsetzen(rs.Fields(QStringLiteral("Aufzeichnung")).Value(), Variant(false)).ToBool();
    Zugriff::DBObjektSchliessen(rs);
    return da;
}

QString GetOptionWert(const QString& optionen, const QString& schluessel, const QString& vorgabe)
{
    qsizetype ende = 0;
    const qsizetype gleich = OptionFinden(optionen, schluessel, ende);
    if (gleich < 0)
        return vorgabe;
    return LeerzeichenTrimmen(optionen.mid(gleich + 1, ende - gleich));
}

void SetOptionWert(QString& optionen, const QString& schluessel, const QString& wert)
{
    qsizetype ende = 0;
    const qsizetype gleich = OptionFinden(optionen, schluessel, ende);
    if (gleich < 0) {
        optionen = optionen + QLatin1Char(' ') + schluessel + QLatin1Char('=') + wert;
        return;
    }
    optionen = LeerzeichenTrimmen(LinksTrimmen(optionen.left(gleich + 1)) + wert + QLatin1Char(' ')
                                  + LeerzeichenTrimmen(optionen.mid(ende + 1)));
}

QString GetBenutzername()
{
    char puffer[256] = {};
    if (gethostname(puffer, sizeof puffer - 1) != 0)
        return {};
    QString name = QString::fromLocal8Bit(puffer);
    name = name.section(QLatin1Char('.'), 0, 0).toUpper().left(15);
    name.remove(QChar(0));
    return LeerzeichenTrimmen(name);
}

QString Zeitstempel12(double datum) { return ModulGrundbefehle::DatumZuZeitstempel(datum).left(12); }

QString TitelBedingung(const QString& titel, bool doppelpunktRegel, const QString& spalte)
{
    qsizetype p = titel.indexOf(QLatin1Char(':')) + 1;
    if (p > 0) {
        const qsizetype schraeg = titel.left(p - 1).indexOf(QLatin1Char('/'));
        if (schraeg >= 0)
            p = schraeg + 1;
    }
    if (p != 0 && doppelpunktRegel)
        return QStringLiteral(" and ") + spalte + QStringLiteral(" like '")
               + ModulGrundbefehle::LikeMaskieren(titel.left(p)).replace(u'\'', QStringLiteral("''")) + QStringLiteral("*'");
    return QStringLiteral(" and ") + spalte + u'=' + SQLText(titel);
}

QString MarkierungEinfuegenSQL(const QString& benutzer, const cSendung& s, bool erinnerung, const QString& optionen,
                               bool aufzeichnung)
{
    using namespace ModulGrundbefehle;
    const QString wahr = QStringLiteral("true"), falsch = QStringLiteral("false");
    return QStringLiteral("Insert Into Markierungen (User,Pos,Sendung,Senderkennung,Datum,Uhrzeit,Dauer,Favorit,"
                          "Erinnerung,Optionen,Aufzeichnung,SendungID,InhaltID,Aktualisierung,KzAusblenden) Values (")
           + SQLText(benutzer) + u',' + QString::number(s.Pos) + u',' + SQLText(s.Titel) + u','
           + SQLText(s.SenderKennung) + u',' + SQLDatum(Plattform::NurTag(s.Beginn)) + u','
           + SQLDatumUhrzeit(Plattform::NurZeit(s.Beginn)) + u',' + SQLText(s.Dauer) + QStringLiteral(",true,")
           + (erinnerung ? wahr : falsch) + u',' + SQLText(optionen) + u',' + (aufzeichnung ? wahr : falsch) + u','
           + SQLText(s.SendungID) + u',' + SQLText(s.InhaltID) + QStringLiteral(",0,0)");
}

void MarkierungSetzen(const QString& Posbedingung, bool Wiederkehrend, bool MitWiederholung, bool SenderEgal,
                      int16_t& Erinnerung, int16_t& Aufzeichnung)
{
    const QString bedingung = PosbedingungPruefen(Posbedingung);
    const QString benutzer = GetBenutzername();
    Dao::Database db = Zugriff::DatenbankOeffnen(Einstellungen.DBDatei);
    Dao::Recordset rs = Zugriff::RecordsetOeffnen(
        db,
        QStringLiteral("Select * from Sendungen Where Pos ") + bedingung
            + QStringLiteral(" Order by abs(Datediff('n',Beginn,date()+time())) desc;"),
        Dao::dbOpenSnapshot, Dao::dbForwardOnly);
    cSendung s;
    s.SetRsFields1(rs);
    while (!rs.Eof()) {
        s.LeseVonRsFields1();
        if (Erinnerung == -1 || Aufzeichnung == -1) {
            bool erinnerung = false, aufzeichnung = false;
            const bool da = MarkierungDesBenutzers(db, benutzer, s.Pos, &erinnerung, &aufzeichnung);
            if (Erinnerung == -1)
                Erinnerung = da && erinnerung ? 1 : 0;
            if (Aufzeichnung == -1)
                Aufzeichnung = da && aufzeichnung ? 1 : 0;
        }
        QString optionen = Optionen(Erinnerung == 1, s.Beginn, Wiederkehrend, MitWiederholung, SenderEgal);
        MarkierungErsetzen(db, benutzer, s, Erinnerung == 1, optionen, Aufzeichnung == 1);

        if (Wiederkehrend) {
            QString sql = QStringLiteral("Select * from Sendungen Where Beginn>")
                          + ModulGrundbefehle::SQLDatum(s.Beginn)
                          + TitelBedingung(s.Titel, Einstellungen.DoppelPunktimTitelRegelAnwenden);
            if (GetOptionWert(optionen, QStringLiteral("SenderEgal"), QStringLiteral("0")) == u"0")
                sql += QStringLiteral(" and Senderkennung=") + SQLText(s.SenderKennung);
            sql += QStringLiteral(" and Beginn>=") + ModulGrundbefehle::SQLDatumUhrzeit(Plattform::Jetzt());
            if (GetOptionWert(optionen, QStringLiteral("OhneWiederholung"), QStringLiteral("0")) == u"1")
                sql += QStringLiteral(" and not KzWiederholung");   // no equality: keeps the planner off IdxWiederholung
            sql += QStringLiteral(" Order by Beginn;");
            Dao::Recordset folge = Zugriff::RecordsetOeffnen(db, sql, Dao::dbOpenSnapshot, Dao::dbForwardOnly);
            cSendung f;
            f.SetRsFields1(folge);
            while (!folge.Eof()) {
                f.LeseVonRsFields1();
                if (!MarkierungDesBenutzers(db, benutzer, f.Pos)) {
                    if (Erinnerung == 1)
                        SetOptionWert(optionen, QStringLiteral("Erinnerungszeit"),
                                      Zeitstempel12(Erinnerungsmoment(f.Beginn, Einstellungen.StandardTerminVorlauf)));
                    Zugriff::SQLAusfuehren(db, MarkierungEinfuegenSQL(benutzer, f, Erinnerung == 1, optionen,
                                                                      Aufzeichnung == 1),
                                           false);
                }
                folge.MoveNext();
            }
            Zugriff::DBObjektSchliessen(folge);
        }
        rs.MoveNext();
    }
    Zugriff::DBObjektSchliessen(rs);
    Zugriff::DBObjektSchliessen(db);
}

Collection<int32_t> GetAufzeichnungen()
{
    Collection<int32_t> konflikte;
    const auto hinzu = [&konflikte](int32_t pos) {
        const QString schluessel = QStringLiteral("key") + QString::number(pos);
        if (!konflikte.Enthaelt(schluessel))
            konflikte.Add(pos, schluessel);
    };
    Dao::Database db = Zugriff::DatenbankOeffnen(Einstellungen.DBDatei);
    Dao::Recordset rs = Zugriff::RecordsetOeffnen(
        db,
        QStringLiteral("Select * from Markierungen Where User=") + SQLText(GetBenutzername())
            + QStringLiteral(" and Aufzeichnung=true and KzAusblenden=0 Order by Datum,Uhrzeit;"),
        Dao::dbOpenSnapshot, Dao::dbForwardOnly);
    // Recordings that have not ended at the current start, as (end, Pos). The rows come
    // in the order of their start, so every one of them overlaps the current row.
    std::vector<std::pair<QString, int32_t>> laufend;
    while (!rs.Eof()) {
        const int32_t pos = rs.Fields(QStringLiteral("Pos")).Value().ToLong();
        if (pos > 0) {
            const double beginn = ModulGrundbefehle::DatumMitZeit(rs.Fields(QStringLiteral("Datum")).Value().ToDatum(),
                                                                  rs.Fields(QStringLiteral("Uhrzeit")).Value().ToDatum());
            const double ende = Plattform::DatumAddieren(
                QStringLiteral("n"),
                Plattform::Val(ModulGrundbefehle::NullErsetzen(rs.Fields(QStringLiteral("Dauer")).Value(),
                                                               Variant(QString())).ToString()),
                beginn);
            const QString beginnText = ModulGrundbefehle::DatumZuZeitstempel(beginn);
            std::erase_if(laufend, [&](const auto& r) { return !(beginnText < r.first); });
            for (const auto& r : laufend) {
                hinzu(r.second);
                hinzu(pos);
            }
            laufend.emplace_back(ModulGrundbefehle::DatumZuZeitstempel(ende), pos);
        }
        rs.MoveNext();
    }
    Zugriff::DBObjektSchliessen(rs);
    Zugriff::DBObjektSchliessen(db);
    return konflikte;
}

bool FinderPlatzhalterErsetzen(QString& sql)
{
    QString kopie = sql;
    qsizetype ab = 0;
    for (;;) {
        const qsizetype a = kopie.indexOf(QLatin1Char('['), ab);
        if (a < 0)
            break;
        const qsizetype e = kopie.indexOf(QLatin1Char(']'), a + 1);
        if (e < 0)
            break;   // a lone "[": the SQL itself will report it
        const QString antwort = Plattform::InputBox(QStringLiteral("Bitte geben Sie noch ergänzende Daten an.\r\n\r\n")
                                                        + LeerzeichenTrimmen(kopie.mid(a + 1, e - a - 1)),
                                                    QStringLiteral("Finder ergänzen"), QString());
        if (antwort.isEmpty())
            return false;
        const QString literal = AlsLiteral(kopie, a, antwort);
        kopie.replace(a, e - a + 1, literal);
        // Brackets in the answer are the user's text, not further placeholders.
        ab = a + literal.size();
    }
    sql = kopie;
    return true;
}

}  // namespace GemeinsamesModul
