#include "guidora/classic/ModulSendungsoptionen4.h"

#include "guidora/builders/Seitentext.h"
#include "guidora/core/ModulMain.h"
#include "shared/Einstellungen.h"
#include "shared/ModulInfDatei.h"

#include <QStringList>
#include <QUrl>
#include <vector>

namespace ModulSendungsoptionen4 {

using namespace ModulSeitenrahmen4;

namespace {

struct Option {
    QString ziel;                  // the link target as it stands in the attribute
    bool einfacheAnfuehrung;       // HREF='…' instead of href="…"
    QString bild;
    QString langtext;
    QString kurztext;
    QStringList hilfe;             // the help text's pieces, one line each
};

QString Vorlauf()
{
    const int32_t minuten = Einstellungen.StandardTerminVorlauf;
    return QString::number(minuten) + (minuten == 1 ? QStringLiteral(" Minute") : QStringLiteral(" Minuten"));
}

std::vector<Option> Optionen(const Optionssendung& s, const QString& anwendungsname)
{
    const Einstellungssatz& e = Einstellungen;
    const QString pos = QString::number(s.Pos);
    auto befehl = [](const QString& b) { return QStringLiteral("sendung.html?[") + b + QStringLiteral("]"); };
    std::vector<Option> o;
    if (e.ShowSOWiederholung)
        o.push_back({befehl(QStringLiteral("Wiederholungssuche:") + pos), false, QStringLiteral("gifs\\velmora4_so-wiederholung.gif"),
                     QStringLiteral("<B>Wiederholung suchen..</B>"), QStringLiteral("Wiederholung&nbsp;suchen"),
                     {QStringLiteral("<BR>Klicken Sie hier, um zu prüfen, ob und wann diese Sendung wiederholt wird."),
                      QStringLiteral("Diese Funktion ist nützlich, wenn eine Sendung verpasst wurde oder Sie bei Serien "),
                      QStringLiteral("erfahren möchten, wann die nächste Folge gesendet wird.<BR>")}});
    if (e.ShowSOErinnern)
        o.push_back({befehl(QStringLiteral("Weckora:") + pos + QStringLiteral(";ZurFavoritenliste")), false,
                     QStringLiteral("gifs\\velmora4_so-erinnerung.gif"), QStringLiteral("<B>An Sendetermin erinnern..</B>"),
                     QStringLiteral("An&nbsp;Sendetermin&nbsp;erinnern"),
                     {QStringLiteral("<BR>Klicken Sie hier, um den Sendetermin dieser Sendung direkt an den Weckora als "),
                      QStringLiteral("Termin zu übergeben. Sie werden dann ") + Vorlauf() + QStringLiteral(" vor Sendungsbeginn an diese Sendung "),
                      QStringLiteral("automatisch erinnert. Dies geschieht auch dann, wenn der Velmora Quintaro nicht "),
                      QStringLiteral("geladen ist.<BR>")}});
    if (e.ShowSOFavoritenliste)
        o.push_back({befehl(QStringLiteral("FavoritenListe:") + pos + QStringLiteral(";ZurFavoritenliste")), false,
                     QStringLiteral("gifs\\velmora4_so-favoritenliste.gif"), QStringLiteral("<B>Zur Favoritenliste hinzufügen..</B>"),
                     QStringLiteral("Zur&nbsp;Favoritenliste&nbsp;hinzufügen"),
                     {QStringLiteral("<BR>Klicken Sie hier, um diese Sendung zu Ihrer Favoritenliste hinzuzufügen. Sie können "),
                      QStringLiteral("interessante Sendungen auf Ihrer Favoritenliste sammeln und sich so Ihr eigenes "),
                      QStringLiteral("individuelles Fernsehprogramm zusammenstellen.<BR>")}});
    if (e.ShowSOOutlook)
        o.push_back({befehl(QStringLiteral("Outlook:") + pos), false, QStringLiteral("gifs\\velmora4_so-outlook.gif"),
                     QStringLiteral("<B>Nach Outlook übertragen..</B>"), QStringLiteral("Nach&nbsp;Outlook&nbsp;übertragen"),
                     {QStringLiteral("<BR>Klicken Sie hier, um den Sendetermin dieser Sendung direkt als Termin nach "),
                      QStringLiteral("Microsoft Outlook zu übertragen. Sie werden dann über Outlook, ") + Vorlauf() + QStringLiteral(" vor "),
                      QStringLiteral("Sendungsbeginn, an diese Sendung erinnert. Per Outlook können solche Termine "),
                      QStringLiteral("regulär mit einen Palm- oder Pocket PC synchronisiert werden.<BR>")}});
    if (e.ShowSOEmpfehlung)
        o.push_back({H(Seitentext::GetEmpfehlungsMailto(s.Titel, s.SendungID)), true, QStringLiteral("gifs\\velmora4_so-weiterempfehlen.gif"),
                     QStringLiteral("<B>Sendung weiterempfehlen..</B>"), QStringLiteral("Sendung&nbsp;weiterempfehlen"),
                     {QStringLiteral("<BR>Klicken Sie hier, um diese Sendung einem Freund oder einer Freundin weiterzuempfehlen. "),
                      QStringLiteral("Hierzu wird Ihnen eine neue ungesendete E-Mail erstellt, die einen Verweis auf die entsprechende Seite "),
                      QStringLiteral("der ") + H(Empfehlungsseite())
                          + QStringLiteral(" enthält. Sie können diese E-Mail beliebig ändern, bevor Sie sie versenden.<BR>")}});
    if (e.ShowSOArchivieren)
        o.push_back({befehl(QStringLiteral("ArchivHinzu:") + pos + QStringLiteral(";ZumArchiv")), false,
                     QStringLiteral("gifs\\velmora4_so-archiv.gif"), QStringLiteral("<B>Sendung archivieren..</B>"),
                     QStringLiteral("Sendung&nbsp;archivieren"),
                     {QStringLiteral("<BR>Klicken Sie hier, um diese Sendung mit dem \"Archiv\"-Kennzeichen zu versehen. Diese Sendung "),
                      QStringLiteral("wird dann nicht regulär mit anderen Sendungen gelöscht, sondern bleibt immer im der Datenbank "),
                      QStringLiteral("des ") + H(anwendungsname) + QStringLiteral("s enthalten.<BR>")}});
    if (e.ShowSOAufzeichnen)
        o.push_back({befehl(QStringLiteral("AufzeichnungHinzu:") + pos + QStringLiteral(";ZurFavoritenliste")), true,
                     QStringLiteral("gifs\\velmora4_so-aufzeichnung.gif"), QStringLiteral("<B>Sendung digital aufzeichnen..</B>"),
                     QStringLiteral("Sendung&nbsp;digital&nbsp;aufzeichnen"),
                     {QStringLiteral("<BR>Mit einer handelsüblichen TV-Karte und deren Aufzeichnungsmöglichkeit, können Sie diese Sendung digital "),
                      QStringLiteral("auf Ihre Festplatte aufzeichnen und als Video-Datei (AVI) speichern. Der Velmora Quintaro kann dann als "),
                      QStringLiteral("digitaler Ersatz für einen Videorecorder verwendet werden.<BR>")}});
    int nummer = 0;
    for (const cAddOn& a : ModulMain::AddOnListe) {
        ++nummer;
        if (!a.SichtbarFuerSendungsoptionen())
            continue;
        // The add-on's texts come from the registry: escaped like any outside text.
        o.push_back({befehl(QStringLiteral("Addon%1:").arg(nummer, 3, 10, QLatin1Char('0')) + pos), false,
                     QStringLiteral("gifs\\velmora4_so-addon.gif"), QStringLiteral("<B>") + a.GetKurzBeschreibungFuerHTML() + QStringLiteral("</B>"),
                     a.GetKurzBeschreibungFuerHTML(), {QStringLiteral("<BR>") + H(a.LangBeschreibung) + QStringLiteral("<BR>")}});
    }
    if (e.ShowSOSendungoptionen)
        o.push_back({befehl(QStringLiteral("Sendungsoptionenkonfig")), false, QStringLiteral("gifs\\velmora4_so-sendungsoptionen.gif"),
                     QStringLiteral("<B>Sendungsoptionen verwalten..</B>"), QStringLiteral("Sendungsoptionen&nbsp;verwalten"),
                     {QStringLiteral("<BR>Klicken Sie hier, um Sendungsoptionen in dieser Ansicht hinzuzufügen oder zu entfernen. "),
                      QStringLiteral("Wahlweise können Sie alle Optionen in Kurzform anzeigen, wenn Sie diese Hilfetexte nicht mehr "),
                      QStringLiteral("benötigen.<BR>")}});
    return o;
}

}  // namespace

QString Empfehlungsseite()
{
    const QString host = QUrl(ModulInfDatei::Konfiguration.wwwsendungdetailsweb.trimmed()).host();
    return host.isEmpty() ? QStringLiteral("Velmora-Webseite") : QStringLiteral("Webseite ") + host;
}

void SendungsoptionenSchreiben(Seitendatei& f, const Werte4& w, const Optionssendung& s, const QString& anwendungsname)
{
    const std::vector<Option> optionen = Optionen(s, anwendungsname);
    if (Einstellungen.SendungsOptionenInKurzForm) {
        f.Zeile(QStringLiteral("<tr>"));
        f.Zeile(QStringLiteral("<td colspan=3 valign=top align=left>"));
        f.Schreiben(QStringLiteral("<FONT COLOR='#000000' FACE=Verdana Size=") + Groesse(w, 1) + QStringLiteral(">"));
        for (const Option& o : optionen)
            f.Schreiben(QStringLiteral("<IMG SRC='gifs\\velmora_symbol-mini-dreieck.gif' BORDER=0 Align='absbottom' ALT=''><A HREF='") + o.ziel
                        + QStringLiteral("'><FONT COLOR='#000000'>") + o.kurztext + QStringLiteral("</FONT></A> "));
        f.Zeile(QStringLiteral("<br></FONT>"));
        f.Zeile(QStringLiteral("</td>"));
        f.Zeile(QStringLiteral("</tr>"));
        return;
    }
    for (const Option& o : optionen) {
        f.Zeile(QStringLiteral("<tr>"));
        f.Zeile(QStringLiteral("<td colspan=3 valign=top align=left>"));
        f.Zeile(QStringLiteral("<table cellspacing=0 cellpadding=1><tr><td valign=top align=left>"));
        f.Zeile(QStringLiteral("<IMG SRC='") + o.bild + QStringLiteral("' BORDER=0 ALT=''>"));
        f.Zeile(QStringLiteral("</td><td valign=top align=left>"));
        f.Zeile(QStringLiteral("<FONT FACE=Verdana SIZE=") + Groesse(w, 2) + QStringLiteral(">"));
        const QString link = o.einfacheAnfuehrung ? QStringLiteral("<A HREF='") + o.ziel + QStringLiteral("'")
                                                  : QStringLiteral("<A href=\"") + o.ziel + QStringLiteral("\"");
        f.Zeile(link + LinkKlasse(w) + QStringLiteral(">") + o.langtext + QStringLiteral("</A>"));
        f.Zeile(QStringLiteral("</Font><FONT FACE=Verdana SIZE=") + Groesse(w, 1) + QStringLiteral(">"));
        for (const QString& stueck : o.hilfe)
            f.Zeile(stueck);
        f.Zeile(QStringLiteral("<BR>"));
        f.Zeile(QStringLiteral("</FONT>"));
        f.Zeile(QStringLiteral("</td></tr></table>"));
        f.Zeile(QStringLiteral("</td>"));
        f.Zeile(QStringLiteral("</tr>"));
    }
}

}  // namespace ModulSendungsoptionen4
