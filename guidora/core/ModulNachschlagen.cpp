#include "guidora/core/ModulNachschlagen.h"

#include "guidora/core/ModulMain.h"
#include "platform/core/Variant.h"
#include "shared/Einstellungen.h"
#include "shared/ModulDatenbankzugriff.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace ModulNachschlagen {

using GemeinsamesModul::colAlleSender;
using GemeinsamesModul::colFavoritenSender;

namespace {
QString Vergleichsform(const QString& s)
{
    return s.trimmed().toLower();
}

// Position of the first item whose name matches; 0 when none.
template <typename Liste, typename Name>
int32_t ErstePosition(const Liste& liste, const QString& gesucht, Name name)
{
    const QString g = Vergleichsform(gesucht);
    int32_t i = 0;
    for (const auto& e : liste) {
        ++i;
        if (Vergleichsform(name(e)) == g)
            return i;
    }
    return 0;
}

// Opens the database, runs the read-only query and hands each row to the reader.
template <typename F>
void Lesen(const QString& sql, F zeile)
{
    Dao::Database db = ModulDatenbankzugriff::DatenbankOeffnen(Einstellungen.DBDatei);
    Dao::Recordset rs = ModulDatenbankzugriff::RecordsetOeffnen(db, sql, Dao::dbOpenSnapshot, Dao::dbForwardOnly);
    while (rs && !rs.Eof()) {
        if (!zeile(rs))
            break;
        rs.MoveNext();
    }
    ModulDatenbankzugriff::DBObjektSchliessen(rs);
    ModulDatenbankzugriff::DBObjektSchliessen(db);
}

QString Text(const Variant& v)
{
    return v.IstNull() ? QString() : v.ToString();
}

bool IstZahl(const QString& s)
{
    double d = 0;
    return !s.trimmed().isEmpty() && Plattform::TextZuZahl(s, d);
}
}

int16_t ErsteGewählteSenderNr()
{
    int16_t i = 0;
    for (const auto& s : colAlleSender) {
        ++i;
        if (s->Favorit)
            return i;
    }
    return 0;
}

int32_t SenderIndexErmitteln(const QString& Key)
{
    return ErstePosition(colAlleSender, Key, [](const std::shared_ptr<cSender>& s) { return s->Key; });
}

QString GetSenderBezeichnung(const QString& Key)
{
    const int32_t i = SenderIndexErmitteln(Key);
    return i > 0 ? colAlleSender(i)->Bezeichnung : Key;
}

int32_t FinderIndexErmitteln(const QString& Name)
{
    return ErstePosition(ModulMain::colFinder, Name, [](const cFinder& f) { return f.Name; });
}

int32_t SpezialButtonGrafikIndexErmitteln(const QString& Name)
{
    return ErstePosition(ModulMain::colSpezialButtonGrafiken, Name, [](const cSpezialButtonGrafik& g) { return g.Name; });
}

const cSpezialButtonGrafik* GetSpezialButtonGrafik(const QString& Key)
{
    auto& liste = ModulMain::colSpezialButtonGrafiken;
    const int i = liste.IndexVon(Key);
    return i > 0 ? &liste(i) : nullptr;
}

QString GetSenderkennungVonPos(int32_t Pos)
{
    QString kennung;
    Lesen(QStringLiteral("Select Senderkennung from Sendungen where Pos=") + QString::number(Pos) + QStringLiteral(";"),
          [&](Dao::Recordset& rs) {
              kennung = Text(rs.Fields(QStringLiteral("Senderkennung")).Value());
              return false;
          });
    return kennung;
}

TextListe GetKeywordListe()
{
    TextListe liste;
    Lesen(QStringLiteral("Select * from Keywords Order by Keyword;"), [&](Dao::Recordset& rs) {
        liste.Add(Text(rs.Fields(QStringLiteral("Keyword")).Value()).trimmed());
        return true;
    });
    return liste;
}

void FavoritenSenderNeuAufbauen()
{
    colFavoritenSender.Clear();
    for (const auto& s : colAlleSender)
        if (s->Favorit)
            colFavoritenSender.Add(s, s->Key);
}

SenderListe SenderSortieren(const SenderListe& sender, bool NachGruppe)
{
    auto sorttext = [NachGruppe](const cSender& c) {
        if (!NachGruppe)
            return c.Bezeichnung;
        const QString gruppe = Vergleichsform(c.Gruppe) == QStringLiteral("hauptsender") ? QStringLiteral("1") : c.Gruppe;
        return gruppe + QStringLiteral("|") + c.Bezeichnung;
    };
    // Stable, so that of equal names the earlier channel comes first; appended in order,
    // the list's key index grows without being rebuilt.
    std::vector<std::pair<QString, std::shared_ptr<cSender>>> folge;
    folge.reserve(std::size_t(sender.Count()));
    for (const auto& c : sender)
        folge.emplace_back(Vergleichsform(sorttext(*c)), c);
    std::stable_sort(folge.begin(), folge.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    SenderListe neu;
    for (const auto& [schluessel, c] : folge)
        neu.Add(c, c->Key);
    return neu;
}

std::array<QString, 3> SenderNummerTrennen(const cSender& c)
{
    std::array<QString, 3> e{QString(), c.Bezeichnung, c.BezeichnungKurz};
    const qsizetype p = c.Bezeichnung.indexOf(QLatin1Char(' '));  // 0-based: p characters before it
    if (p > 0) {
        const QString n = c.Bezeichnung.left(p);
        if (IstZahl(n) && c.BezeichnungKurz.left(p) == c.Bezeichnung.left(p)) {
            e[0] = n.trimmed();
            e[1] = c.Bezeichnung.mid(p + 1);
            e[2] = c.BezeichnungKurz.mid(p + 1);
        }
    }
    return e;
}

bool SenderlisteNummeriert()
{
    if (colAlleSender.IstLeer())
        return false;
    return !SenderNummerTrennen(*colAlleSender(1))[0].isEmpty();
}

}
