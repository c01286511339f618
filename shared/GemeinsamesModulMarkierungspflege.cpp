#include "GemeinsamesModulMarkierungspflege.h"

#include "platform/core/Datum.h"
#include "platform/core/Uhr.h"
#include "platform/core/Variant.h"
#include "platform/dao/Dao.h"
#include "shared/Einstellungen.h"
#include "shared/GemeinsamesModulMarkierungen.h"
#include "shared/GemeinsamesModulMarkierungenIntern.h"
#include "shared/ModulDatenbankzugriff.h"
#include "shared/ModulGrundbefehle.h"
#include "shared/ModulTextZeile2CollectionArray.h"
#include "shared/cSendung.h"

#include <QRegularExpression>
#include <QStringList>

namespace GemeinsamesModul {

int32_t LetzteMaxPos = 0;
QString FavoritenPosListe;
QString ErinnerungPosListe;
QString AufzeichnungPosListe;

namespace {

using namespace ModulGrundbefehle;
namespace Zugriff = ModulDatenbankzugriff;

Dao::Recordset Lesen(Dao::Database& db, const QString& sql)
{
    return Zugriff::RecordsetOeffnen(db, sql, Dao::dbOpenSnapshot, Dao::dbForwardOnly);
}

void Ausfuehren(Dao::Database& db, const QString& sql) { Zugriff::SQLAusfuehren(db, sql, false); }

Variant Feld(const Dao::Recordset& rs, const char* name) { return rs.Fields(QLatin1String(name)).Value(); }
QString Text(const Dao::Recordset& rs, const char* name)
{
    return NullErsetzen(Feld(rs, name), Variant(QString())).ToString();
}
bool Ja(const Dao::Recordset& rs, const char* name) { return NullErsetzen(Feld(rs, name), Variant(false)).ToBool(); }

void Anhaengen(QString& liste, int32_t pos)
{
    if (!liste.isEmpty())
        liste += QLatin1Char(';');
    liste += QString::number(pos);
}

// Minutes from the template's reminder moment to its broadcast; the standard lead time
// when the template has none, or none that reads as 12 digits.
int32_t Vorlauf(const QString& optionen, double markeBeginn)
{
    const QString moment = ModulTextZeile2CollectionArray::LeerzeichenTrimmen(
        GetOptionWert(optionen, QStringLiteral("Erinnerungszeit"), QString()));
    static const QRegularExpression zwoelfZiffern(QStringLiteral("^[0-9]{12}$"));
    if (!zwoelfZiffern.match(moment).hasMatch())
        return Einstellungen.StandardTerminVorlauf;
    const auto teil = [&moment](int ab, int laenge) { return moment.mid(ab, laenge).toInt(); };
    const double zeitpunkt = Plattform::DateSerial(teil(0, 4), teil(4, 2), teil(6, 2))
                             + Plattform::TimeSerial(teil(8, 2), teil(10, 2), 0);
    return int32_t(Plattform::DatumDifferenz(QStringLiteral("n"), zeitpunkt, markeBeginn));
}

struct Marke {
    int32_t pos = 0;
    QString titel;
    QString senderKennung;
    double beginn = 0;
    bool erinnerung = false;
    bool aufzeichnung = false;
    QString optionen;
};

// Marks the new broadcasts of a recurring mark's series that nobody has marked yet.
// Returns whether any candidate was found.
bool SerieErweitern(Dao::Database& db, const QString& benutzer, const Marke& m)
{
    QString sql = QStringLiteral(" Select * from Sendungen  Where Pos>") + QString::number(m.pos)
                  + QStringLiteral(" and Pos not in (Select Pos from Markierungen) and Beginn>=date()")
                  + TitelBedingung(m.titel, Einstellungen.DoppelPunktimTitelRegelAnwenden);
    if (GetOptionWert(m.optionen, QStringLiteral("SenderEgal"), QStringLiteral("0")) == u"0")
        sql += QStringLiteral(" and Senderkennung=") + SQLText(m.senderKennung);
    sql += QStringLiteral(" and Beginn>=") + SQLDatumUhrzeit(Plattform::Jetzt());
    if (GetOptionWert(m.optionen, QStringLiteral("OhneWiederholung"), QStringLiteral("0")) == u"1")
        sql += QStringLiteral(" and not KzWiederholung");   // no equality, so the planner keeps to a useful index
    sql += QStringLiteral(" Order by Beginn;");

    bool gefunden = false;
    Dao::Recordset rs = Lesen(db, sql);
    cSendung k;
    k.SetRsFields1(rs);
    while (!rs.Eof()) {
        gefunden = true;
        k.LeseVonRsFields1();
        if (!MarkierungDesBenutzers(db, benutzer, k.Pos)) {
            QString optionen = m.optionen;
            SetOptionWert(optionen, QStringLiteral("Erinnerungszeit"),
                          Zeitstempel12(Erinnerungsmoment(k.Beginn, Vorlauf(m.optionen, m.beginn))));
            Ausfuehren(db, MarkierungEinfuegenSQL(benutzer, k, m.erinnerung, optionen, m.aufzeichnung));
            Anhaengen(FavoritenPosListe, k.Pos);
            if (m.erinnerung)
                Anhaengen(ErinnerungPosListe, k.Pos);
            if (m.aufzeichnung)
                Anhaengen(AufzeichnungPosListe, k.Pos);
        }
        rs.MoveNext();
    }
    Zugriff::DBObjektSchliessen(rs);
    return gefunden;
}

// Rebuilds the lists and, unless nurListen, extends the recurring series (only the
// earliest mark of each title counts). Returns whether any candidate was found.
bool ListenUndSerien(Dao::Database& db, const QString& benutzer, bool nurListen)
{
    Dao::Recordset rs = Lesen(db, QStringLiteral(" Select *  from Markierungen  Where User=") + SQLText(benutzer)
                                      + QStringLiteral(" and Favorit=true  Order by Sendung asc, Datum+Uhrzeit asc "));
    FavoritenPosListe.clear();
    ErinnerungPosListe.clear();
    AufzeichnungPosListe.clear();
    bool gefunden = false;
    bool ersterTitel = true;
    QString vorherigerTitel;
    while (!rs.Eof()) {
        Marke m;
        m.pos = NullErsetzen(Feld(rs, "Pos"), Variant(int32_t(0))).ToLong();
        m.erinnerung = Ja(rs, "Erinnerung");
        m.aufzeichnung = Ja(rs, "Aufzeichnung");
        m.titel = Text(rs, "Sendung");
        Anhaengen(FavoritenPosListe, m.pos);
        if (m.erinnerung)
            Anhaengen(ErinnerungPosListe, m.pos);
        if (m.aufzeichnung)
            Anhaengen(AufzeichnungPosListe, m.pos);
        if (!nurListen && (ersterTitel || m.titel != vorherigerTitel)) {
            ersterTitel = false;
            vorherigerTitel = m.titel;
            m.optionen = Text(rs, "Optionen");
            if (GetOptionWert(m.optionen, QStringLiteral("Wiederkehrend"), QStringLiteral("0")) == u"1") {
                m.senderKennung = Text(rs, "SenderKennung");
                m.beginn = DatumMitZeit(Feld(rs, "Datum").ToDatum(), Feld(rs, "Uhrzeit").ToDatum());
                gefunden = SerieErweitern(db, benutzer, m) || gefunden;
            }
        }
        rs.MoveNext();
    }
    Zugriff::DBObjektSchliessen(rs);
    return gefunden;
}

void Ablauf(Dao::Database& db, const QString& benutzer)
{
    const QString user = SQLText(benutzer);
    const int alter = Einstellungen.MaximalesDatenAlter == 0 ? 14 : Einstellungen.MaximalesDatenAlter;
    const QString grenze = SQLDatum(Plattform::Heute() - alter);
    if (Einstellungen.FavoritenlisteSofortBereinigen)
        Ausfuehren(db, QStringLiteral(" Delete from Markierungen Where User=") + user
                           + QStringLiteral("  and  Dateadd('n',val(Dauer),Datum+Uhrzeit)<")
                           + SQLDatumUhrzeit(Plattform::Jetzt())
                           + QStringLiteral("  and  Optionen not Like '*Wiederkehrend=1*'"));
    else
        Ausfuehren(db, QStringLiteral(" Delete from Markierungen Where User=") + user + QStringLiteral("  and  Datum<")
                           + grenze + QStringLiteral("  and  Optionen not Like '*Wiederkehrend=1*'"));

    // The newest mark of every recurring series stays, however old.
    QStringList behalten;
    Dao::Recordset serien = Lesen(db, QStringLiteral(" Select Sendung,Max(Datum+Uhrzeit) as MaxDatumUhrzeit From "
                                                     "Markierungen Where User=")
                                          + user
                                          + QStringLiteral("  and  Optionen Like '*Wiederkehrend=1*' Group by Sendung"));
    while (!serien.Eof()) {
        Dao::Recordset neueste =
            Lesen(db, QStringLiteral(" Select ID From Markierungen Where User=") + user + QStringLiteral(" and Sendung=")
                          + SQLText(Text(serien, "Sendung")) + QStringLiteral(" and Datum+Uhrzeit=")
                          + SQLDatumUhrzeit(Feld(serien, "MaxDatumUhrzeit").ToDatum())
                          + QStringLiteral(" and Optionen Like '*Wiederkehrend=1*'"));
        if (!neueste.Eof())
            behalten << QString::number(Feld(neueste, "ID").ToLong());
        Zugriff::DBObjektSchliessen(neueste);
        serien.MoveNext();
    }
    Zugriff::DBObjektSchliessen(serien);
    QString sql = QStringLiteral(" Delete from Markierungen Where User=") + user + QStringLiteral("  and  Datum<")
                  + grenze + QStringLiteral("  and  Optionen Like '*Wiederkehrend=1*'");
    if (!behalten.isEmpty())
        sql += QStringLiteral("  and  ID not in(") + behalten.join(QLatin1Char(',')) + QLatin1Char(')');
    Ausfuehren(db, sql);
}

void VerweiseUndKennzeichen(Dao::Database& db, bool kennzeichenAbgleichen)
{
    // The marks of every user whose broadcast is gone (the same rows as the outer join
    // of Sendungen on Markierungen without a broadcast, without its cost).
    Ausfuehren(db, QStringLiteral("Update Markierungen Set Pos=0 Where Pos<>0 and Pos not in (Select Pos from Sendungen)"));
    if (!kennzeichenAbgleichen)
        return;
    const QString markiert = QStringLiteral("(Select Pos from Markierungen Where Pos>0)");
    Ausfuehren(db, QStringLiteral("Update Sendungen Set KzInFavoritenListe=") + SQLBoolean(true)
                       + QStringLiteral(" Where KzInFavoritenListe=") + SQLBoolean(false) + QStringLiteral(" and Pos in ")
                       + markiert + u';');
    Ausfuehren(db, QStringLiteral("Update Sendungen Set KzInFavoritenListe=") + SQLBoolean(false)
                       + QStringLiteral(" Where KzInFavoritenListe=") + SQLBoolean(true)
                       + QStringLiteral(" and not Pos in ") + markiert + u';');
}

// Marks without broadcast (Pos 0) that have an identical twin with one, of all users.
void ZwillingeOhneSendung(Dao::Database& db)
{
    const QString spalten = QStringLiteral("User,Sendung,Senderkennung,Datum,Uhrzeit,Dauer,Favorit,Erinnerung");
    Dao::Recordset rs = Lesen(db, QStringLiteral(" Select ") + spalten + QStringLiteral(" from Markierungen group by ")
                                      + spalten + QStringLiteral(" having min(pos) = 0 and max(pos)<>0"));
    while (!rs.Eof()) {
        Ausfuehren(db, QStringLiteral(" Delete from Markierungen Where User=") + SQLText(Text(rs, "User"))
                           + QStringLiteral("  and  Sendung=") + SQLText(Text(rs, "Sendung"))
                           + QStringLiteral("  and  Senderkennung=") + SQLText(Text(rs, "Senderkennung"))
                           + QStringLiteral("  and  Datum+Uhrzeit=")
                           + SQLDatumUhrzeit(DatumMitZeit(Feld(rs, "Datum").ToDatum(), Feld(rs, "Uhrzeit").ToDatum()))
                           + QStringLiteral("  and  Dauer=") + SQLText(Text(rs, "Dauer"))
                           + QStringLiteral("  and  Favorit=") + SQLBoolean(Ja(rs, "Favorit"))
                           + QStringLiteral("  and  Erinnerung=") + SQLBoolean(Ja(rs, "Erinnerung"))
                           + QStringLiteral("  and  Pos=0"));
        rs.MoveNext();
    }
    Zugriff::DBObjektSchliessen(rs);
}

}  // namespace

void MarkierungenAktualisieren(bool Erzwingen, bool NurListen)
{
    const QString benutzer = GetBenutzername();
    Dao::Database db = Zugriff::DatenbankOeffnen(Einstellungen.DBDatei);

    bool neueDaten = false;
    Dao::Recordset rs = Lesen(db, QStringLiteral("Select Max(Pos) as MaxPos from Sendungen"));
    if (!rs.Eof()) {
        const Variant maxPos = Feld(rs, "MaxPos");
        if (!maxPos.IstNull() && maxPos.ToLong() > LetzteMaxPos) {
            LetzteMaxPos = maxPos.ToLong();
            neueDaten = true;
        }
    }
    Zugriff::DBObjektSchliessen(rs);

    if (Erzwingen || neueDaten) {
        const bool kandidaten = ListenUndSerien(db, benutzer, NurListen);
        if (!NurListen) {
            Ablauf(db, benutzer);
            VerweiseUndKennzeichen(db, Erzwingen || kandidaten);
        }
        ZwillingeOhneSendung(db);
    }
    Zugriff::DBObjektSchliessen(db);
}

}  // namespace GemeinsamesModul
