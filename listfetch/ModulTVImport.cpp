#include "listfetch/ModulTVImport.h"

#include "listfetch/ModulFehler.h"
#include "listfetch/ModulZustand.h"
#include "platform/core/Laufzeitfehler.h"
#include "shared/ModulDatenbankzugriff.h"
#include "shared/ModulGrundbefehle.h"
#include "shared/ModulStatus.h"

#include <QCoreApplication>

namespace ModulTVImport {

using ModulMasterTVDownload::cSender;
using ModulZustand::ServiceLog;

namespace {

Markierungspflege& Pflege()
{
    static Markierungspflege p;
    return p;
}

QString Text(const Dao::Recordset& rs, const char* feld)
{
    const Variant v = rs.Fields(QString::fromLatin1(feld)).Value();
    return v.IstNull() || v.IstEmpty() ? QString() : v.ToString().trimmed();
}

}

void MarkierungspflegeSetzen(Markierungspflege pflege) { Pflege() = std::move(pflege); }

std::vector<cSender> SenderDerDatenbank(Dao::Database& db)
{
    std::vector<cSender> liste;
    Dao::Recordset rs = ModulDatenbankzugriff::RecordsetOeffnen(
        db, QStringLiteral("Select SenderKennung, DatenNr, Bezeichnung, Zeichen from Sender Where DatenNr<>'' Order by SortNr, ID"),
        Dao::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
        cSender s{Text(rs, "SenderKennung"), Text(rs, "DatenNr"), Text(rs, "Bezeichnung"), Text(rs, "Zeichen")};
        if (!s.SenderKennung.isEmpty() && !s.DatenNr.isEmpty())
            liste.push_back(s);
    }
    ModulDatenbankzugriff::DBObjektSchliessen(rs);
    return liste;
}

void MarkierungenNachImportVerknuepfen(Dao::Database& db)
{
    // A mark left on a number that no row holds any more finds its broadcast again when it
    // came back unchanged; a mark of the same user already on that row keeps it alone.
    ModulDatenbankzugriff::SQLAusfuehren(
        db, QStringLiteral("Update Markierungen inner join Sendungen on Markierungen.SendungID=Sendungen.SendungID and "
                           "Markierungen.InhaltID=Sendungen.InhaltID and Markierungen.Sendung=Sendungen.Titel and "
                           "Markierungen.Dauer=Sendungen.Dauer and Sendungen.Beginn=Markierungen.Datum+Markierungen.Uhrzeit "
                           "Set Markierungen.Pos=Sendungen.Pos Where Markierungen.SendungID<>'' and "
                           "Markierungen.Pos not in (Select Pos from Sendungen) and not exists (Select ID from "
                           "Markierungen as Zwilling Where Zwilling.User=Markierungen.User and Zwilling.Pos=Sendungen.Pos)"));
    // Then the marks whose broadcast no longer exists as it was, and the move to the
    // row that carries the same broadcast now. A mark whose own row still is its broadcast
    // is passed over by one look at that row: after an import those are all marks but the
    // ones on changed days whose broadcast did not come back, and the search for the
    // broadcast among all rows is left to these.
    const QString wieEr = QStringLiteral("Sendungen.SendungID=Markierungen.SendungID and "
                                         "Sendungen.InhaltID=Markierungen.InhaltID and Sendungen.Titel=Markierungen.Sendung and "
                                         "Sendungen.Dauer=Markierungen.Dauer and Sendungen.Beginn=Markierungen.Datum+Markierungen.Uhrzeit");
    ModulDatenbankzugriff::SQLAusfuehren(
        db, QStringLiteral("Update Markierungen Set Aktualisierung=-1 Where SendungID<>'' and not exists (Select Pos from "
                           "Sendungen Where Sendungen.Pos=Markierungen.Pos and %1) and not exists (Select Pos from "
                           "Sendungen Where %1)").arg(wieEr));
    ModulDatenbankzugriff::SQLAusfuehren(
        db, QStringLiteral("Update Markierungen inner join Sendungen on Markierungen.SendungID=Sendungen.SendungID and "
                           "Markierungen.InhaltID=Sendungen.InhaltID and Markierungen.Sendung=Sendungen.Titel Set "
                           "Markierungen.Datum=DateValue(Sendungen.Beginn), Markierungen.Uhrzeit=TimeValue(Sendungen.Beginn), "
                           "Markierungen.Dauer=Sendungen.Dauer, Markierungen.Sendung=Sendungen.Titel, "
                           "Markierungen.Pos=Sendungen.Pos, Markierungen.Aktualisierung=2 Where Markierungen.Aktualisierung=-1"));
    // Marks that found no row keep their place for the shared upkeep.
    ModulDatenbankzugriff::SQLAusfuehren(db, QStringLiteral("Update Markierungen Set Aktualisierung=0 Where Aktualisierung=-1"));
}

Datenbankimport::Datenbankimport(const QString& DBDatei, const ImportEinstellungen& Einstellungen)
    : m_Einstellungen(Einstellungen)
{
    m_Db = ModulDatenbankzugriff::DatenbankOeffnen(DBDatei);
    m_Sender = SenderDerDatenbank(m_Db);
    Dao::Recordset rs = ModulDatenbankzugriff::RecordsetOeffnen(m_Db, QStringLiteral("Select Keyword from Keywords;"),
                                                                Dao::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString k = Text(rs, "Keyword");
        const QString schluessel = QStringLiteral("K") + k.toLower();
        if (!m_Keywords.Enthaelt(schluessel))
            m_Keywords.Add(k, schluessel);
    }
    ModulDatenbankzugriff::DBObjektSchliessen(rs);
    m_KeywordsVorher = m_Keywords.Count();
    m_Stapel = std::make_unique<Importstapel>(m_Db, m_Keywords, m_Einstellungen);
    m_Stapel->Fehlschlag = [](const ImportSender& s, const QString& fehler) {
        ServiceLog(QStringLiteral("Import fehlgeschlagen: ") + s.Bezeichnung + QStringLiteral(": ") + fehler);
        ModulFehler::FehlerAnzeigen(
            QStringLiteral("Die TV-Daten für %1 konnten nicht übernommen werden: %2").arg(s.Bezeichnung, fehler));
    };
}

Datenbankimport::~Datenbankimport()
{
    m_Stapel.reset();
    try {
        ModulDatenbankzugriff::DBObjektSchliessen(m_Db);
    } catch (const Laufzeitfehler&) {
    }
}

void Datenbankimport::Importieren(const QString& Archiv, double Starttag, const cSender& Sender)
{
    m_Stapel->Hinzufuegen(Archiv, Starttag, ImportSender{Sender.SenderKennung, Sender.DatenNr, Sender.Bezeichnung});
}

void Datenbankimport::Abschliessen()
{
    if (m_Abgeschlossen)
        return;
    m_Abgeschlossen = true;
    m_Stapel->Ausfuehren();
    for (int i = m_KeywordsVorher + 1; i <= m_Keywords.Count(); ++i)
        ModulDatenbankzugriff::SQLAusfuehren(m_Db, QStringLiteral("Insert Into Keywords (Keyword) Values (") +
                                                       ModulGrundbefehle::SQLText(m_Keywords.Item(i)) + QStringLiteral(");"));
    ModulStatus::StatusLabelSetzen(QStringLiteral("Favoritenliste aktualisieren.."));
    QCoreApplication::processEvents();
    MarkierungenNachImportVerknuepfen(m_Db);
    if (Pflege())
        Pflege()(m_Db);
}

}
