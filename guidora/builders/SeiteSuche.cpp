// The search results page "suche.html".
#include "guidora/builders/Datenbankrahmen.h"
#include "guidora/builders/ModulListenzeilen.h"
#include "guidora/builders/Seitenrahmen.h"
#include "guidora/builders/Seitentext.h"
#include "guidora/builders/cSeitenbauer5.h"
#include "shared/Einstellungen.h"
#include "shared/ModulDatenbankzugriff.h"
#include "shared/ModulTextZeile2CollectionArray.h"
#include "shared/cSendung.h"

using namespace ModulListenzeilen;
using namespace ModulSeitenrahmen;

bool cSeitenbauer5::ShowSuche(const QString& Suchtext, const QString& EigeneWhereBedingung, const QString& EigenerBeschriftungstext,
                              const QString& Suchfelder)
{
    BrowserWache wache(m_r);
    using ModulTextZeile2CollectionArray::Collection2TextZeile;
    const Seitenwerte w = Seitenwerte::Lesen();
    const int32_t grenze = Einstellungen.MaximalAnzahlDatensätze;
    const QString titel = !EigenerBeschriftungstext.isEmpty()
                              ? EigenerBeschriftungstext
                              : QStringLiteral("Ergebnisse der Suche nach \"") + Suchtext + QStringLiteral("\"");
    Datenbankrahmen db;
    ListenseiteVorbereiten(m_r, w, titel, SuchseitenFarbe, false);

    // An own condition replaces the search; one that begins with "+" is added to it.
    TextListe woerter;
    bool mitWoertern = false;
    QString bedingung;
    Seitentext::Suchbedingung suche;
    if (!EigeneWhereBedingung.isEmpty() && !EigeneWhereBedingung.startsWith(QLatin1Char('+')))
        bedingung = EigeneWhereBedingung;
    else {
        // Split once: the condition, the index query and the marks take the same words.
        const ModulSuchausdruck::Suchausdruck ausdruck(Suchtext, Suchfelder);
        woerter = ausdruck.Markierwoerter();
        mitWoertern = true;
        suche = Seitentext::Suchbedingung(ausdruck, db.Db());
        bedingung = suche.Sql();
        if (!EigeneWhereBedingung.isEmpty()) {
            if (!bedingung.isEmpty())
                bedingung += QStringLiteral(" and");
            bedingung += QLatin1Char(' ') + EigeneWhereBedingung.mid(1);
        }
    }
    // Details are joined left: the import writes them only where the listings carry them,
    // and a broadcast without them must still be found by its title. The condition goes
    // in parentheses, so that an "or" in it cannot reach past the favourites rule. Only the
    // columns the rows show are read: the rows are sorted with all they carry.
    const QString sql = QStringLiteral(" Select Top ") + QString::number(grenze) + u' ' + Zeilenauswahl()
                        + QStringLiteral(" from (Sendungen Inner Join Sender on Sendungen.SenderKennung = Sender.SenderKennung)"
                                         " Left Join SendungenDetails on Sendungen.Pos = SendungenDetails.Pos Where (")
                        + bedingung + QStringLiteral(") and Sender.Favorit=true  Order by Sendungen.Beginn,Sender.SortNr;");

    // The query runs once, before the page is begun: a condition that does not hold raises
    // to the caller at once, without the database's question (lock collisions are still
    // waited for), and the old page stays.
    Dao::Zeilenleser zeilen;
    {
        const bool vorher = ModulDatenbankzugriff::FehlermeldungUnterdruecken;
        ModulDatenbankzugriff::FehlermeldungUnterdruecken = true;
        try {
            zeilen = db.Zeilen(sql);
            suche.Freigeben();
        } catch (...) {
            ModulDatenbankzugriff::FehlermeldungUnterdruecken = vorher;
            throw;
        }
        ModulDatenbankzugriff::FehlermeldungUnterdruecken = vorher;
    }

    Seitendatei f(QStringLiteral("suche.html"));
    SeitenkopfSchreiben(f, m_r.Titeltext(), m_r.Leistenfarbe(), {Suchtext, EigeneWhereBedingung, EigenerBeschriftungstext, Suchfelder});
    ListenseitenkopfSchreiben(f, w);
    const bool gefunden = !zeilen.Eof();
    int32_t anzahl = 0;
    if (!gefunden)
        KeineTrefferZeileSchreiben(f, w, QStringLiteral("<b>Keine passenden Sendungen gefunden..</b>"));
    else {
        SpaltenbreitenzeileSchreiben(f, w);
        Suchwoerter such;
        such.woerter = mitWoertern ? &woerter : nullptr;
        such.hex = mitWoertern ? Seitentext::TextZuHex(Collection2TextZeile(woerter, QStringLiteral(";"), false)) : QString();
        QString letzterTag;
        // Each row written from the reader's bytes.
        Zeilenschreiber zeile(zeilen);
        const Zeilenform form = Zeilenform::Suchform();
        for (; !zeilen.Eof(); zeilen.MoveNext()) {
            ++anzahl;
            zeile.Schreiben(f, w, form, letzterTag, &such);
        }
    }
    zeilen.Close();
    db.Schliessen();
    f.Zeile(QStringLiteral("</table>"));
    f.Schreiben(QStringLiteral("<font face=Verdana size=") + w.N + QStringLiteral(">") + QStringLiteral("<br>"));
    if (w.MehrfachOptionen) {
        if (anzahl >= grenze)
            f.Schreiben(QStringLiteral("Das Ergebnis wurde auf ") + QString::number(grenze) + QStringLiteral(" Einträge begrenzt.<br><br>"));
        SeitenoptionenSchreiben(f, w, {}, true, "ALT");
    }
    f.Zeile(QStringLiteral("<br></font>"));
    f.Zeile(QStringLiteral("</td></tr></table>"));
    f.Zeile(QStringLiteral("</body>"));
    f.Zeile(QStringLiteral("</html>"));
    f.Schliessen();
    ListenseiteZeigen(m_r, f);
    return gefunden;
}
