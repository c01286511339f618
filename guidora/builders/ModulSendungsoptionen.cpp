#include "guidora/builders/ModulSendungsoptionen.h"

#include "guidora/builders/Seitenrahmen.h"
#include "guidora/builders/Seitentext.h"
#include "platform/core/Cp1252.h"
#include "shared/cSendung.h"

namespace ModulSendungsoptionen {

using namespace ModulSeitenrahmen;

namespace {
void Optionszeile(Seitendatei& f, const Seitenwerte& w, const QString& link, const QString& icon, const QString& label)
{
    using Plattform::ZuCp1252Anhaengen;
    QByteArray& b = f.Puffer();
    b += "<tr><td bgcolor=#DCDDE1 valign=center align=left>\r\n";
    ZuCp1252Anhaengen(b, link);
    ZuCp1252Anhaengen(b, w.U);
    b += '>';
    ZuCp1252Anhaengen(b, icon);
    b += "</a>\r\n</td><td valign=center align=left>\r\n<font face=Verdana size=";
    ZuCp1252Anhaengen(b, w.N);
    b += ">\r\n";
    ZuCp1252Anhaengen(b, link);
    ZuCp1252Anhaengen(b, w.U);
    b += '>';
    ZuCp1252Anhaengen(b, label);
    b += "</a>\r\n</font>\r\n</td></tr>\r\n";
}

QString Befehl(const QString& befehl) { return QStringLiteral("<a href=\"sendung.html?[") + befehl + QStringLiteral("]\""); }
}  // namespace

void IncludeSendungsoptionen(Seitendatei& f, const Seitenwerte& w, const cSendung& s, const std::vector<AddOnDaten>& addOns)
{
    const QString pos = QString::number(s.Pos);
    f.Zeile(QStringLiteral("<table border=0 width=100% height=100% cellspacing=0 cellpadding=0>"));
    if (w.SOWiederholung)
        Optionszeile(f, w, Befehl(QStringLiteral("Wiederholungssuche:") + pos),
                     QStringLiteral("<img src='gifs\\velmora4_so-wiederholung.gif' BORDER=0 ALT=''>"),
                     QStringLiteral("<nobr>Wiederholung suchen</nobr>"));
    if (w.SOErinnern)
        Optionszeile(f, w, Befehl(QStringLiteral("Weckora:") + pos + QStringLiteral(";ZurFavoritenliste")),
                     QStringLiteral("<IMG SRC='gifs\\velmora4_so-erinnerung.gif' BORDER=0 ALT=''>"),
                     QStringLiteral("<nobr>An Sendetermin erinnern</nobr>"));
    if (w.SOFavoritenliste)
        Optionszeile(f, w, Befehl(QStringLiteral("FavoritenListe:") + pos + QStringLiteral(";ZurFavoritenliste")),
                     QStringLiteral("<img src='gifs\\velmora4_so-favoritenliste.gif' BORDER=0 ALT=''>"),
                     QStringLiteral("<nobr>Zur Favoritenliste hinzufügen</nobr>"));
    if (w.SOOutlook)
        Optionszeile(f, w, Befehl(QStringLiteral("Outlook:") + pos),
                     QStringLiteral("<img src='gifs\\velmora4_so-outlook.gif' BORDER=0 ALT=''>"),
                     QStringLiteral("<nobr>Nach Outlook übertragen</nobr>"));
    if (w.SOEmpfehlung)
        Optionszeile(f, w, QStringLiteral("<a href='") + H(Seitentext::GetEmpfehlungsMailto(s.Titel, s.SendungID)) + QStringLiteral("'"),
                     QStringLiteral("<img src='gifs\\velmora4_so-weiterempfehlen.gif' BORDER=0 ALT=''>"),
                     QStringLiteral("<nobr>Sendung weiterempfehlen</nobr>"));
    if (w.SOArchivieren)
        Optionszeile(f, w, Befehl(QStringLiteral("ArchivHinzu:") + pos + QStringLiteral(";ZumArchiv")),
                     QStringLiteral("<img src='gifs\\velmora4_so-archiv.gif' BORDER=0 ALT=''>"),
                     QStringLiteral("<nobr>Sendung archivieren</nobr>"));
    if (w.SOAufzeichnen)
        Optionszeile(f, w, QStringLiteral("<a HREF='sendung.html?[AufzeichnungHinzu:") + pos + QStringLiteral(";ZurFavoritenliste]'"),
                     QStringLiteral("<img src='gifs\\velmora4_so-aufzeichnung.gif' BORDER=0 ALT=''>"),
                     QStringLiteral("<nobr>Sendung digital aufzeichnen</nobr>"));
    for (std::size_t i = 0; i < addOns.size(); ++i) {
        if (!addOns[i].SichtbarFuerSendungsoptionen)
            continue;
        QString beschreibung = H(addOns[i].KurzBeschreibung);
        beschreibung.replace(QLatin1Char(' '), QLatin1String("&nbsp;"));
        Optionszeile(f, w,
                     Befehl(QStringLiteral("Addon%1:").arg(static_cast<int>(i + 1), 3, 10, QLatin1Char('0')) + pos),
                     QStringLiteral("<img src='gifs\\velmora4_so-addon.gif' BORDER=0 ALT=''>"),
                     QStringLiteral("<nobr>") + beschreibung + QStringLiteral("</nobr>"));
    }
    if (w.SOSendungoptionen)
        Optionszeile(f, w, Befehl(QStringLiteral("Sendungsoptionenkonfig")),
                     QStringLiteral("<img src='gifs\\velmora4_so-sendungsoptionen.gif' BORDER=0 ALT=''>"),
                     QStringLiteral("<nobr>Sendungsoptionen verwalten</nobr>"));
    f.Zeile(QStringLiteral("<tr><td bgcolor=#DCDDE1 valign=center align=left height=100%>"));
    f.Zeile(QStringLiteral("</td><td valign=center align=left>"));
    f.Zeile(QStringLiteral("</td></tr>"));
    f.Zeile(QStringLiteral("</table>"));
}

}  // namespace ModulSendungsoptionen
