#include "GemeinsamesModulSender.h"

#include <algorithm>

#include "shared/Einstellungen.h"
#include "shared/GemeinsamesModulAktuell.h"
#include "shared/ModulDatenbankzugriff.h"
#include "shared/ModulGrundbefehle.h"
#include "shared/ModulTextZeile2CollectionArray.h"

namespace GemeinsamesModul {

SenderListe colAlleSender;
SenderListe colFavoritenSender;

namespace {

using ModulGrundbefehle::NullErsetzen;

QString Text(const Dao::Recordset& rs, const char* spalte)
{
    return NullErsetzen(rs.Fields(QLatin1String(spalte)).Value(), Variant(QString())).ToString();
}

// A missing standard sort number sorts last within its group, never before the favourites.
const char* const SenderAbfrage =
    "Select * from Sender Order by Favorit*10000000+Nz(SortNr,0)*10000+Nz(SortNrVelmora,9999)";

}  // namespace

void FillAlleSenderUndFavoritenSender(const TextListe* colSenderFilter)
{
    Dao::Database db = ModulDatenbankzugriff::DatenbankOeffnen(Einstellungen.DBDatei);
    Dao::Recordset rs = ModulDatenbankzugriff::RecordsetOeffnen(db, QLatin1String(SenderAbfrage), Dao::dbOpenSnapshot,
                                                                Dao::dbForwardOnly);
    colAlleSender = SenderListe();
    colFavoritenSender = SenderListe();
    // New records hold no running broadcast yet: the next mode-1 run must query.
    AktuellZeitstempel.clear();
    while (!rs.Eof()) {
        auto s = std::make_shared<cSender>();
        s->Bezeichnung = Text(rs, "Bezeichnung");
        s->BezeichnungKurz = Text(rs, "BezeichnungKurz");
        s->KzBezeichnungSchützen =
            NullErsetzen(rs.Fields(QStringLiteral("KzBezeichnungSchützen")).Value(), Variant(int16_t(0))).ToInteger();
        s->Key = Text(rs, "SenderKennung");
        s->SenderDatenNr = Text(rs, "DatenNr");
        s->SenderZeichen = Text(rs, "Zeichen");
        if (ModulTextZeile2CollectionArray::LeerzeichenTrimmen(s->SenderZeichen).isEmpty())
            s->SenderZeichen = QStringLiteral("velmora_sender32x32_unbekannt.gif");
        s->SenderWebseite = Text(rs, "Webseite");
        s->GueltigAb = rs.Fields(QStringLiteral("GueltigAb")).Value().ToDatum();
        s->GueltigBis = rs.Fields(QStringLiteral("GueltigBis")).Value().ToDatum();
        s->Favorit = rs.Fields(QStringLiteral("Favorit")).Value().ToBool();
        s->Gruppe = Text(rs, "Gruppe");

        colAlleSender.Add(s, s->Key);
        if (colSenderFilter && (!colSenderFilter->Enthaelt(s->Key) || colSenderFilter->Item(s->Key).isEmpty()))
            s->Favorit = false;
        if (s->Favorit)
            colFavoritenSender.Add(s, s->Key);
        rs.MoveNext();
    }
    ModulDatenbankzugriff::DBObjektSchliessen(rs);
    ModulDatenbankzugriff::DBObjektSchliessen(db);
}

int16_t GetSenderIndex(const QString& SenderKennung)
{
    const QString gesucht = SenderKennung.toLower();
    for (int i = 1; i <= colAlleSender.Count(); ++i)
        if (colAlleSender.Item(i)->Key.toLower() == gesucht)
            return int16_t(i);
    return 0;
}

void SenderReihenfolgeSetzen(const QString& Reihenfolge)
{
    using namespace ModulTextZeile2CollectionArray;
    const QString trenner = QStringLiteral(";");
    QString liste = Reihenfolge;
    if (liste.startsWith(trenner))
        liste.remove(0, 1);
    if (liste.endsWith(trenner))
        liste.chop(1);

    TextListe stuecke = TextZeile2Collection(liste, trenner, QString(), true, true, false);
    TextListe bekannte;
    for (const QString& stueck : stuecke)
        if (colAlleSender.Enthaelt(stueck))
            bekannte.Add(stueck);
    QString neu = Collection2TextZeile(bekannte, trenner, false);

    const QString vergleich = trenner + liste.toLower() + trenner;
    for (const auto& s : colAlleSender) {
        if (vergleich.contains(trenner + s->Key.toLower() + trenner))
            continue;
        if (!neu.isEmpty() && !neu.endsWith(trenner))
            neu += trenner;
        neu += s->Key;
    }
    if (liste.isEmpty())
        return;

    std::vector<std::shared_ptr<cSender>> folge;
    for (const QString& stueck : TextZeile2Collection(neu, trenner, QString(), true, true, false))
        if (colAlleSender.Enthaelt(stueck))
            folge.push_back(colAlleSender.Item(stueck));
    colAlleSender = SenderListe();
    for (const auto& s : folge)
        if (!colAlleSender.Enthaelt(s->Key))
            colAlleSender.Add(s, s->Key);
}

const QString& Kennungsliste(const SenderListe& sender)
{
    thread_local std::vector<QString> keys;
    thread_local QString liste;
    bool gleich = keys.size() == std::size_t(sender.Count());
    for (int i = 0; gleich && i < sender.Count(); ++i)
        gleich = keys[std::size_t(i)] == sender.Item(i + 1)->Key;
    if (!gleich) {
        keys.clear();
        QStringList teile;
        for (const auto& s : sender) {
            keys.push_back(s->Key);
            teile << ModulGrundbefehle::SQLText(s->Key);
        }
        liste = teile.join(QLatin1Char(','));
    }
    return liste;
}

Favoritenstand& Favoritenstand::Aktuell()
{
    thread_local Favoritenstand stand;
    stand.Pruefen();
    return stand;
}

int Favoritenstand::Position(QByteArrayView utf8)
{
    const std::string_view bytes(utf8.data(), std::size_t(utf8.size()));
    if (const auto it = m_positionen.find(bytes); it != m_positionen.end())
        return it->second;
    const int position = colFavoritenSender.IndexVon(QString::fromUtf8(utf8));
    if (m_positionen.size() >= 4096)
        m_positionen.clear();
    m_positionen.emplace(std::string(bytes), position);
    return position;
}

void Favoritenstand::Pruefen()
{
    // The channels' keys are set before they join the list, so a list of the same stand
    // holds the same keys.
    if (m_stand == colFavoritenSender.Stand())
        return;
    m_stand = colFavoritenSender.Stand();
    const int n = colFavoritenSender.Count();
    bool gleich = m_keys.size() == n;
    for (int i = 1; gleich && i <= n; ++i)
        gleich = m_keys[i - 1] == colFavoritenSender.Item(i)->Key && m_schluessel[i - 1] == colFavoritenSender.Schluessel(i);
    if (gleich)
        return;
    m_keys.clear();
    m_schluessel.clear();
    m_positionen.clear();
    for (int i = 1; i <= n; ++i) {
        m_keys << colFavoritenSender.Item(i)->Key;
        m_schluessel << colFavoritenSender.Schluessel(i);
    }
}

}  // namespace GemeinsamesModul
