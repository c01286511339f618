#include "nudgebell/ModulErinnerungen.h"

#include "nudgebell/ModulNudgebell.h"
#include "nudgebell/cWeckplan.h"
#include "platform/core/Datum.h"
#include "platform/core/DeutschesFormat.h"
#include "platform/core/Uhr.h"
#include "shared/Einstellungen.h"
#include "shared/GemeinsamesModulMarkierungen.h"
#include "shared/GemeinsamesModulSender.h"
#include "shared/ModulDatenbankzugriff.h"
#include "shared/ModulGrundbefehle.h"

namespace ModulErinnerungen {

using namespace ModulNudgebell;

namespace {
constexpr int16_t ForwardOnlySnapshot = 4;
constexpr int16_t ForwardOnly = 256;

QString Text(const Variant& v)
{
    return (v.IstEmpty() || v.IstNull()) ? QString() : v.ToString();
}
double Zahl(const Variant& v)
{
    return (v.IstEmpty() || v.IstNull()) ? 0 : v.ToDouble();
}

// Opens, reads every row through the callback, closes recordset and database.
template <typename F>
void Abfragen(const QString& sql, F&& zeile)
{
    Dao::Database db = ModulDatenbankzugriff::DatenbankOeffnen(Einstellungen.DBDatei);
    Dao::Recordset rs = ModulDatenbankzugriff::RecordsetOeffnen(db, sql, ForwardOnlySnapshot, ForwardOnly);
    try {
        while (!rs.Eof()) {
            if (!zeile(rs))
                break;
            rs.MoveNext();
        }
    } catch (...) {
        ModulDatenbankzugriff::DBObjektSchliessen(rs);
        ModulDatenbankzugriff::DBObjektSchliessen(db);
        throw;
    }
    ModulDatenbankzugriff::DBObjektSchliessen(rs);
    ModulDatenbankzugriff::DBObjektSchliessen(db);
}
}

QString SenderListe()
{
    QStringList keys;
    for (const auto& s : GemeinsamesModul::colFavoritenSender)
        keys << ModulGrundbefehle::SQLText(s->Key);
    if (keys.isEmpty())
        return {};
    return QStringLiteral(" and SenderKennung in(") + keys.join(QLatin1Char(',')) + QLatin1Char(')');
}

bool Erinnerungszeit(const QString& optionen, double& zeit)
{
    const QString w = GemeinsamesModul::GetOptionWert(optionen, QStringLiteral("Erinnerungszeit"), QString());
    if (w.isEmpty())
        return false;
    auto teil = [&w](int von, int laenge) { return int(Plattform::Val(w.mid(von, laenge))); };
    zeit = Plattform::DateSerial(teil(0, 4), teil(4, 2), teil(6, 2)) + Plattform::TimeSerial(teil(8, 2), teil(10, 2), 0);
    return true;
}

void ErinnerungenLaden()
{
    const QString sender = SenderListe();
    if (sender.isEmpty()) {
        colErinnerungen.Clear();
        return;
    }
    const QString sql = QStringLiteral("Select Distinct Optionen,Datum,Uhrzeit,Sendung,Senderkennung ") +
                        QStringLiteral("from Markierungen ") + QStringLiteral("Where User=") +
                        ModulGrundbefehle::SQLText(GemeinsamesModul::GetBenutzername()) + QStringLiteral(" and Erinnerung=true") +
                        QStringLiteral(" and KzAusblenden=0") + sender + QStringLiteral(" Order by Datum,Uhrzeit;");
    TerminListe gelesen;
    Abfragen(sql, [&](const Dao::Recordset& rs) {
        double zeit = 0;
        if (!Erinnerungszeit(Text(rs.Fields(QStringLiteral("Optionen")).Value()), zeit))
            return true;
        const double beginn =
            ModulGrundbefehle::DatumMitZeit(Zahl(rs.Fields(QStringLiteral("Datum")).Value()), Zahl(rs.Fields(QStringLiteral("Uhrzeit")).Value()));
        const QString key = Text(rs.Fields(QStringLiteral("Senderkennung")).Value());
        auto t = std::make_shared<cTermin>();
        t->WeckZeit = zeit;
        t->WeckText = Plattform::FormatDatum(beginn, QStringLiteral("hh:nn")) + QLatin1Char(' ') +
                      Text(rs.Fields(QStringLiteral("Sendung")).Value()) + QStringLiteral(" (") +
                      GemeinsamesModul::colAlleSender.Item(key)->Bezeichnung + QLatin1Char(')');
        t->Intervall = 0;
        t->Aktiv = true;
        t->Typ = 1;
        gelesen.Add(t);
        return true;
    });
    // Which past ones stay is the schedule's rule: those still waiting to be raised.
    cWeckplan(colTermine, colErinnerungen).ErinnerungenErsetzen(gelesen, Plattform::Jetzt());
}

void AufzeichnungenLaden()
{
    colAufzeichnungen.Clear();
    const QString sender = SenderListe();
    if (sender.isEmpty())
        return;
    const QString sql = QStringLiteral("Select Distinct Datum,Uhrzeit,Dauer,Sendung,SenderKennung ") +
                        QStringLiteral("from Markierungen ") + QStringLiteral("Where User=") +
                        ModulGrundbefehle::SQLText(GemeinsamesModul::GetBenutzername()) + QStringLiteral(" and Aufzeichnung=true ") +
                        QStringLiteral(" and KzAusblenden=0 ") + sender + QStringLiteral(" Order by Datum,Uhrzeit;");
    const double jetzt = Plattform::Jetzt();
    Abfragen(sql, [&](const Dao::Recordset& rs) {
        auto s = std::make_shared<cSendung>();
        s->Beginn = ModulGrundbefehle::DatumMitZeit(Zahl(rs.Fields(QStringLiteral("Datum")).Value()),
                                                    Zahl(rs.Fields(QStringLiteral("Uhrzeit")).Value()));
        s->Ende = Plattform::DatumAddieren(QStringLiteral("n"), Plattform::Val(Text(rs.Fields(QStringLiteral("Dauer")).Value())), s->Beginn);
        s->Titel = Text(rs.Fields(QStringLiteral("Sendung")).Value());
        s->SenderKennung = Text(rs.Fields(QStringLiteral("SenderKennung")).Value());
        if (s->Ende < jetzt)
            return true;
        s->AufnahmeBeginn = Plattform::DatumAddieren(QStringLiteral("n"), -TVAnwendungVorlaufzeit, s->Beginn);
        s->AufnahmeEnde = Plattform::DatumAddieren(QStringLiteral("n"), TVAnwendungNachlaufzeit, s->Ende);
        colAufzeichnungen.Add(s);
        return true;
    });

    // Overlapping neighbours meet in the middle of their overlap.
    const int n = colAufzeichnungen.Count();
    for (int i = 1; i <= n - 1; ++i) {
        cSendung& a = *colAufzeichnungen(i);
        cSendung& b = *colAufzeichnungen(i + 1);
        if (a.AufnahmeBeginn < b.AufnahmeBeginn && a.AufnahmeEnde > b.AufnahmeBeginn) {
            const qint64 halb = Plattform::DatumDifferenz(QStringLiteral("n"), b.AufnahmeBeginn, a.AufnahmeEnde) / 2;
            a.AufnahmeEnde = Plattform::DatumAddieren(QStringLiteral("n"), double(halb), b.AufnahmeBeginn);
            b.AufnahmeBeginn = a.AufnahmeEnde;
        }
    }
    if (!TVAufzeichnungenVerbinden)
        return;
    int i = 1;
    while (i <= colAufzeichnungen.Count() - 1) {
        cSendung& a = *colAufzeichnungen(i);
        const cSendung& b = *colAufzeichnungen(i + 1);
        if (a.Ende == b.Beginn && a.SenderKennung == b.SenderKennung) {
            a.Titel = a.Titel + QLatin1Char('+') + b.Titel;
            a.Ende = b.Ende;
            a.AufnahmeEnde = b.AufnahmeEnde;
            colAufzeichnungen.Remove(i + 1);
        } else {
            ++i;
        }
    }
}

std::shared_ptr<cSendung> GetTagestipp(double datum)
{
    const QString sql = QStringLiteral("Select * from Sendungen Where Format(Beginn,'YYYYMMDD')='") +
                        Plattform::FormatDatum(datum, QStringLiteral("yyyymmdd")) + QStringLiteral("' and Bewertung=4;");
    std::shared_ptr<cSendung> tipp;
    Abfragen(sql, [&](const Dao::Recordset& rs) {
        tipp = std::make_shared<cSendung>();
        tipp->LeseVonDatensatz1(rs);
        return false;
    });
    return tipp;
}

std::shared_ptr<cTermin> GetNaechsterTermin()
{
    const double jetzt = Plattform::Jetzt();
    std::shared_ptr<cTermin> bester;
    double besteZeit = 0;
    for (const TerminListe* liste : {&colTermine, &colErinnerungen}) {
        for (const auto& t : *liste) {
            if (!t->Aktiv || !(t->WeckZeit > jetzt))
                continue;
            if (besteZeit == 0 || t->WeckZeit < besteZeit) {
                bester = t;
                besteZeit = t->WeckZeit;
            }
        }
    }
    return bester;
}

}
