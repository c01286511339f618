#include "guidora/builders/ModulSendungsoptionen.h"

#include "guidora/builders/Seitenbytes.h"
#include "guidora/builders/Seitenrahmen.h"
#include "guidora/builders/Seitentext.h"
#include "platform/core/Cp1252.h"
#include "shared/cSendung.h"

#include <algorithm>
#include <array>

namespace ModulSendungsoptionen {

using namespace ModulSeitenrahmen;

namespace {

// The box as the settings and add-ons make it, in the page's code page, with the places
// where each broadcast's number and recommendation link go.
class Vorlage {
public:
    enum Luecke : char { Nummer, Empfehlung };

    void An(const QString& text) { Plattform::ZuCp1252Anhaengen(m_stuecke.back(), text); }
    void Platz(Luecke art)
    {
        m_luecken.push_back(art);
        m_stuecke.emplace_back();
    }
    void Schreiben(Seitenbytes& b, const QByteArray& nummer, const QByteArray& empfehlung) const
    {
        for (std::size_t i = 0; i < m_luecken.size(); ++i) {
            b.An(m_stuecke[i]);
            b.An(m_luecken[i] == Nummer ? nummer : empfehlung);
        }
        b.An(m_stuecke.back());
    }
    bool MitEmpfehlung() const { return std::find(m_luecken.begin(), m_luecken.end(), Empfehlung) != m_luecken.end(); }

private:
    std::vector<QByteArray> m_stuecke{QByteArray()};
    std::vector<Luecke> m_luecken;
};

// One line: the link around the icon and around the label. The link is written by its
// pieces: text, then a place, then text.
struct Verweis {
    QString vorn;
    Vorlage::Luecke luecke;
    QString hinten;
};

void Optionszeile(Vorlage& v, const Seitenwerte& w, const Verweis& link, const QString& icon, const QString& label)
{
    auto verweis = [&] {
        v.An(link.vorn);
        v.Platz(link.luecke);
        v.An(link.hinten + w.U + QLatin1Char('>'));
    };
    v.An(QStringLiteral("<tr><td bgcolor=#DCDDE1 valign=center align=left>\r\n"));
    verweis();
    v.An(icon + QStringLiteral("</a>\r\n</td><td valign=center align=left>\r\n<font face=Verdana size=") + w.N + QStringLiteral(">\r\n"));
    verweis();
    v.An(label + QStringLiteral("</a>\r\n</font>\r\n</td></tr>\r\n"));
}

Verweis Befehl(const QString& befehl, const QString& nachNummer = {})
{
    return {QStringLiteral("<a href=\"sendung.html?[") + befehl, Vorlage::Nummer, nachNummer + QStringLiteral("]\"")};
}

Vorlage Machen(const Seitenwerte& w, const std::vector<AddOnDaten>& addOns)
{
    Vorlage v;
    v.An(QStringLiteral("<table border=0 width=100% height=100% cellspacing=0 cellpadding=0>\r\n"));
    if (w.SOWiederholung)
        Optionszeile(v, w, Befehl(QStringLiteral("Wiederholungssuche:")),
                     QStringLiteral("<img src='gifs\\velmora4_so-wiederholung.gif' BORDER=0 ALT=''>"),
                     QStringLiteral("<nobr>Wiederholung suchen</nobr>"));
    if (w.SOErinnern)
        Optionszeile(v, w, Befehl(QStringLiteral("Weckora:"), QStringLiteral(";ZurFavoritenliste")),
                     QStringLiteral("<IMG SRC='gifs\\velmora4_so-erinnerung.gif' BORDER=0 ALT=''>"),
                     QStringLiteral("<nobr>An Sendetermin erinnern</nobr>"));
    if (w.SOFavoritenliste)
        Optionszeile(v, w, Befehl(QStringLiteral("FavoritenListe:"), QStringLiteral(";ZurFavoritenliste")),
                     QStringLiteral("<img src='gifs\\velmora4_so-favoritenliste.gif' BORDER=0 ALT=''>"),
                     QStringLiteral("<nobr>Zur Favoritenliste hinzufügen</nobr>"));
    if (w.SOOutlook)
        Optionszeile(v, w, Befehl(QStringLiteral("Outlook:")),
                     QStringLiteral("<img src='gifs\\velmora4_so-outlook.gif' BORDER=0 ALT=''>"),
                     QStringLiteral("<nobr>Nach Outlook übertragen</nobr>"));
    if (w.SOEmpfehlung)
        Optionszeile(v, w, {QStringLiteral("<a href='"), Vorlage::Empfehlung, QStringLiteral("'")},
                     QStringLiteral("<img src='gifs\\velmora4_so-weiterempfehlen.gif' BORDER=0 ALT=''>"),
                     QStringLiteral("<nobr>Sendung weiterempfehlen</nobr>"));
    if (w.SOArchivieren)
        Optionszeile(v, w, Befehl(QStringLiteral("ArchivHinzu:"), QStringLiteral(";ZumArchiv")),
                     QStringLiteral("<img src='gifs\\velmora4_so-archiv.gif' BORDER=0 ALT=''>"),
                     QStringLiteral("<nobr>Sendung archivieren</nobr>"));
    if (w.SOAufzeichnen)
        Optionszeile(v, w, {QStringLiteral("<a HREF='sendung.html?[AufzeichnungHinzu:"), Vorlage::Nummer, QStringLiteral(";ZurFavoritenliste]'")},
                     QStringLiteral("<img src='gifs\\velmora4_so-aufzeichnung.gif' BORDER=0 ALT=''>"),
                     QStringLiteral("<nobr>Sendung digital aufzeichnen</nobr>"));
    for (std::size_t i = 0; i < addOns.size(); ++i) {
        if (!addOns[i].SichtbarFuerSendungsoptionen)
            continue;
        QString beschreibung = H(addOns[i].KurzBeschreibung);
        beschreibung.replace(QLatin1Char(' '), QLatin1String("&nbsp;"));
        Optionszeile(v, w, Befehl(QStringLiteral("Addon%1:").arg(static_cast<int>(i + 1), 3, 10, QLatin1Char('0'))),
                     QStringLiteral("<img src='gifs\\velmora4_so-addon.gif' BORDER=0 ALT=''>"),
                     QStringLiteral("<nobr>") + beschreibung + QStringLiteral("</nobr>"));
    }
    if (w.SOSendungoptionen) {
        // The one link without the broadcast's number.
        const QString link = QStringLiteral("<a href=\"sendung.html?[Sendungsoptionenkonfig]\"");
        v.An(QStringLiteral("<tr><td bgcolor=#DCDDE1 valign=center align=left>\r\n") + link + w.U + QLatin1Char('>')
             + QStringLiteral("<img src='gifs\\velmora4_so-sendungsoptionen.gif' BORDER=0 ALT=''>")
             + QStringLiteral("</a>\r\n</td><td valign=center align=left>\r\n<font face=Verdana size=") + w.N + QStringLiteral(">\r\n")
             + link + w.U + QLatin1Char('>') + QStringLiteral("<nobr>Sendungsoptionen verwalten</nobr>")
             + QStringLiteral("</a>\r\n</font>\r\n</td></tr>\r\n"));
    }
    v.An(QStringLiteral("<tr><td bgcolor=#DCDDE1 valign=center align=left height=100%>\r\n</td><td valign=center align=left>\r\n"
                        "</td></tr>\r\n</table>\r\n"));
    return v;
}

// What the box depends on besides the broadcast.
struct Stand {
    QString n, u;
    std::array<bool, 8> wahl{};
    std::vector<std::pair<bool, QString>> addOns;
    bool operator==(const Stand&) const = default;
};

Stand StandVon(const Seitenwerte& w, const std::vector<AddOnDaten>& addOns)
{
    Stand s{w.N, w.U, {w.SOWiederholung, w.SOErinnern, w.SOFavoritenliste, w.SOOutlook, w.SOEmpfehlung, w.SOArchivieren,
                       w.SOAufzeichnen, w.SOSendungoptionen}, {}};
    s.addOns.reserve(addOns.size());
    for (const AddOnDaten& a : addOns)
        s.addOns.emplace_back(a.SichtbarFuerSendungsoptionen, a.KurzBeschreibung);
    return s;
}

}  // namespace

void IncludeSendungsoptionen(Seitenbytes& b, const Seitenwerte& w, const cSendung& s, const std::vector<AddOnDaten>& addOns)
{
    // Made once for the settings and add-ons of the pages that follow.
    struct Gemacht {
        Stand stand;
        Vorlage vorlage;
        bool da = false;
    };
    thread_local Gemacht g;
    Stand stand = StandVon(w, addOns);
    if (!g.da || !(stand == g.stand)) {
        g.vorlage = Machen(w, addOns);
        g.stand = std::move(stand);
        g.da = true;
    }
    const QByteArray empfehlung = g.vorlage.MitEmpfehlung()
                                      ? Plattform::ZuCp1252(H(Seitentext::GetEmpfehlungsMailto(s.Titel, s.SendungID)))
                                      : QByteArray();
    g.vorlage.Schreiben(b, QByteArray::number(s.Pos), empfehlung);
}

void IncludeSendungsoptionen(Seitendatei& f, const Seitenwerte& w, const cSendung& s, const std::vector<AddOnDaten>& addOns)
{
    Seitenbytes b(f.Puffer());
    IncludeSendungsoptionen(b, w, s, addOns);
}

}  // namespace ModulSendungsoptionen
