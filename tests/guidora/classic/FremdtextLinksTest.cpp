// Listings whose texts hold link commands: the pages of both looks link them, and a
// click on such a link runs only the command the page wrote, with the listings' text as
// its plain argument.
#include "guidora/builders/Seitenrahmen.h"
#include "guidora/builders/cSeitenbauer5.h"
#include "guidora/classic/Seitenrahmen4.h"
#include "guidora/classic/cSeitenbauer4.h"
#include "guidora/pages/ModulHTMLFragmente.h"
#ifdef QUINTARO_WEBENGINE
#include "guidora/pages/Seitenbrowser.h"
#endif
#include "guidora/pages/Testfenster.h"
#include "platform/core/Cp1252.h"
#include "platform/core/Laufzeitfehler.h"
#include "shared/Einstellungen.h"
#include "shared/GemeinsamesModulSender.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <set>

namespace {

// Every command the dispatcher knows, closed as a page would write it.
const char* const kBefehle[] = {
    "'Sendungsvorschau:1'", "'Sendungsoptionen:1'", "[Wiederholungssuche:1]", "[Weckora:1;ZurFavoritenliste]",
    "[AufzeichnungHinzu:1;]", "[Weckora:CreateTermin]", "[Outlook:1]", "[ShowFavoritenliste]",
    "[SortFavoritenListeNachTitel]", "[SortFavoritenListeNachBeginn]", "[SortArchivNachTitel]", "[SortArchivNachBeginn]",
    "[Favoritenliste:1;ZurFavoritenliste]", "[NeuerSuchEintragInFavoritenListe]", "[AusFavoritenListeErinnern:1]",
    "[AusFavoritenListeNichtErinnern:1]", "[AusFavoritenListeAufzeichnen:1]", "[AusFavoritenListeNichtAufzeichnen:1]",
    "[AusFavoritenListeEntfernen:1]", "[AlteAusFavoritenListeEntfernen]", "[AlleAusFavoritenListeEntfernen]",
    "[ZurFavoritenliste]", "[ZurDownloadsuche]", "[FinderDefinieren]", "[ArchivHinzu:1;ZumArchiv]", "[ArchivEntfernen:1]",
    "[Addon001:1]", "[Sendungsoptionenkonfig]", "[ZurTabellarischenUebersicht]", "[ZurEinzelsicht]",
    "[SenderHinzufuegen]", "[GotoSenderWebseite:1]", "[GotoBildergalerie:x]", "[StartFreshKick]",
    "[ShowTagesprogramm:ard]", "[SucheRegie:x]", "[SucheDarsteller:x]", "[Find]"};

// Each command as it stands, in lower case, percent-encoded, and encoded in lower case.
QStringList Fremdtexte()
{
    QStringList liste;
    for (const char* b : kBefehle) {
        const QString t = QString::fromLatin1(b);
        const QString kodiert = QString::fromLatin1(QUrl::toPercentEncoding(t));
        liste << t << t.toLower() << kodiert << kodiert.toLower();
    }
    return liste;
}

class Rahmen5 : public Seitenrahmen {
public:
    void FehlerAnzeigen(const QString& text, const Laufzeitfehler& f) override { fehler << text + u' ' + f.Beschreibung; }
    QStringList fehler;
};
class Rahmen4 : public Seitenrahmen4 {
public:
    void FehlerAnzeigen(const QString& text, const Laufzeitfehler& f) override { fehler << text + u' ' + f.Beschreibung; }
    QStringList fehler;
};

struct Link {
    QString seite, href;
};

class FremdtextLinks : public ::testing::Test {
protected:
    void SetUp() override
    {
        u.d.SenderAnlegen(QStringLiteral("ard"), true, 1);
        int nr = 2;
        const double morgen = u.d.Um(6, 0, 1);
        for (const QString& t : texte) {
            Testdaten::Sender s;
            s.key = QStringLiteral("F%1 ").arg(nr) + t;  // keys compare without regard to case
            s.favorit = true;
            s.sortNr = nr;
            u.d.SenderAnlegen(s);
            const double beginn = morgen + nr / 1440.0;
            const int32_t pos = u.d.SendungAnlegen(s.key, beginn, beginn + 1 / 1440.0, QStringLiteral("Fremd Titel ") + t,
                                                   {{"Regie", Variant(QStringLiteral("Fremd ") + t)},
                                                    {"Keywords", Variant(QStringLiteral("Fremd ") + t)}});
            u.d.DetailsAnlegen(pos, QStringLiteral("Beschreibung"), QStringLiteral("Fremd ") + t);
            sendungen.push_back(pos);
            ++nr;
        }
        GemeinsamesModul::FillAlleSenderUndFavoritenSender();
        Einstellungen.MaximalAnzahlDatensätze = 1000;
    }

    // The links of a written page, with what the browser makes of the attribute value.
    std::vector<Link> Links(const QString& seite) const
    {
        QFile f(ModulMain::ProgrammPath + seite);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << seite.toStdString();
        const QString text = Plattform::AusCp1252(f.readAll());
        static const QRegularExpression href(QStringLiteral("href\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)'|([^\\s>]+))"),
                                             QRegularExpression::CaseInsensitiveOption);
        std::vector<Link> links;
        for (auto it = href.globalMatch(text); it.hasNext();) {
            const auto m = it.next();
            QString wert = m.captured(1) + m.captured(2) + m.captured(3);
            for (const auto& [entity, zeichen] : {std::pair{"&#39;", "'"}, std::pair{"&quot;", "\""}, std::pair{"&lt;", "<"},
                                                  std::pair{"&gt;", ">"}, std::pair{"&amp;", "&"}})
                wert.replace(QLatin1String(entity), QLatin1String(zeichen));
            links.push_back({seite, wert});
        }
        return links;
    }

    // The address as the browser reports it: the characters it escapes in a query escaped.
    static QString WieDerBrowser(QString href)
    {
        const qsizetype frage = href.indexOf(u'?');
        if (frage < 0)
            return href;
        QString abfrage = href.mid(frage + 1);
        for (const auto& [zeichen, ersatz] :
             {std::pair{"'", "%27"}, std::pair{" ", "%20"}, std::pair{"\"", "%22"}, std::pair{"<", "%3C"}, std::pair{">", "%3E"}})
            abfrage.replace(QLatin1String(zeichen), QLatin1String(ersatz));
        return href.left(frage + 1) + abfrage;
    }

    // A click: the address resolved against the page, as the browser hands it over.
    QStringList Klicken(const Link& l)
    {
        u.aufrufe.clear();
        const QUrl seite = QUrl::fromLocalFile(ModulMain::ProgrammPath + l.seite);
        u.fenster->browser.adresse = seite.toString();
        ModulBrowserSteuerzentrale::NavigationPruefen(&u.fenster->browser, seite.resolved(QUrl(WieDerBrowser(l.href))), true);
        return u.aufrufe;
    }

    // The page's own command word of a link ("SucheRegie", "'Sendungsoptionen"), or empty.
    static QString Wort(const QString& href)
    {
        static const QRegularExpression wort(QStringLiteral("sendung\\.html\\?(\\[[A-Za-z0-9]+|'[A-Za-z]+)"));
        const auto m = wort.match(href);
        return m.hasMatch() ? m.captured(1) : QString();
    }

    // Clicks every link of the page that carries listings text and checks what it ran;
    // the number of such links.
    int Pruefen(const QString& seite, const QStringList& woerter = {})
    {
        int geprueft = 0;
        for (const Link& l : Links(seite)) {
            const QString wort = Wort(l.href);
            const std::string info = (seite + u' ' + l.href).toStdString();
            if (wort == u"[SucheRegie" || wort == u"[SucheDarsteller") {
                const QString feld = wort.mid(6);
                Zeigen(l, false);
                const QStringList a = Klicken(l);
                // The whole name of the listings, nothing run besides.
                const QString ende = QStringLiteral("|||") + feld;
                EXPECT_TRUE(a.size() == 1 && a[0].startsWith(QStringLiteral("ShowSuche ")) && a[0].endsWith(ende))
                    << info << " -> " << a.join(u',').toStdString();
                const QString name = a.value(0).mid(10, a.value(0).size() - 10 - ende.size());
                EXPECT_TRUE(namen.count(name)) << info << " -> " << name.toStdString();
                ++geprueft;
            } else if (wort == u"[ShowTagesprogramm") {
                Zeigen(l, false);
                const QStringList a = Klicken(l);
                const QStringList teile = a.value(0).split(u' ');
                const int n = teile.value(1).toInt();
                EXPECT_TRUE(a.size() == 1 && teile.value(0) == u"ShowAktuell" && n >= 1 &&
                            n <= GemeinsamesModul::colAlleSender.Count() &&
                            GemeinsamesModul::colAlleSender.Item(n)->Key.startsWith(u'F'))
                    << info << " -> " << a.join(u',').toStdString();
                ++geprueft;
            } else if (wort == u"'Sendungsoptionen") {
                Zeigen(l, true);
                const QStringList a = Klicken(l);
                const int32_t pos = ModulHTMLFragmente::SendungsoptionenPosAusLink(l.href);
                EXPECT_EQ(a, QStringList{QStringLiteral("ShowSendungsDetails %1 %2").arg(pos).arg(woerter.join(u'|'))}) << info;
                ++geprueft;
            }
        }
        return geprueft;
    }

    // The mouse over the link: only a broadcast link of the page counts as one for the
    // popup menus and the new-window rule.
    void Zeigen(const Link& l, bool sendung)
    {
#ifdef QUINTARO_WEBENGINE
        using namespace ModulBrowserSteuerzentrale;
        const QUrl seite = QUrl::fromLocalFile(ModulMain::ProgrammPath + l.seite);
        StatusTextAuswerten(u.fenster, &u.fenster->browser, Seitenbrowser::Linktext(seite.resolved(QUrl(WieDerBrowser(l.href)))));
        EXPECT_EQ(ModulHTMLFragmente::SendungsoptionenPosAusLink(LetzterLinkText) > 0, sendung) << LetzterLinkText.toStdString();
        u.aufrufe.clear();
        bool cancel = false;
        NeuesFensterAbfangen(cancel);
        EXPECT_EQ(cancel, sendung) << LetzterLinkText.toStdString();
        StatusTextAuswerten(u.fenster, &u.fenster->browser, QString());
        StatusTextAuswerten(u.fenster, &u.fenster->browser, QStringLiteral("mouseover"));
        StatusTextAuswerten(u.fenster, &u.fenster->browser, QString());
#else
        (void)l;
        (void)sendung;
#endif
    }

    // Nothing else happened: no program, no web page, no message, no mark.
    void NichtsWeiter()
    {
        EXPECT_TRUE(u.gestartet.isEmpty()) << u.gestartet.join(u',').toStdString();
        EXPECT_TRUE(u.geoeffnet.isEmpty()) << u.geoeffnet.join(u',').toStdString();
        EXPECT_TRUE(u.vorgaben.empty());
        EXPECT_TRUE(u.Meldungen().empty()) << u.Meldungen().front().toStdString();
        EXPECT_EQ(u.d.Anzahl("Markierungen"), 0);
        EXPECT_EQ(u.d.Spalte("Select Pos from Sendungen Where KzImArchiv=true").size(), 0);
    }

    Befehlsumgebung u;
    const QStringList texte = Fremdtexte();
    std::vector<int32_t> sendungen;
    std::set<QString> namen = [this] {
        std::set<QString> n;
        // The director whole; the cast split at ";" into its actors.
        for (const QString& t : texte) {
            n.insert(QStringLiteral("Fremd ") + t);
            for (const QString& teil : (QStringLiteral("Fremd ") + t).split(u';'))
                n.insert(teil.trimmed());
        }
        return n;
    }();
};

TEST_F(FremdtextLinks, BeideLookRufenNurDenBefehlDerSeite)
{
    Rahmen5 r5;
    cSeitenbauer5 modern(r5);
    Rahmen4 r4;
    cSeitenbauer4 klassisch(r4);
    auto bauen = [&](auto& bauer, const char* look) {
        SCOPED_TRACE(look);
        // The search page: every broadcast with its channel link, the words as highlight terms.
        ASSERT_TRUE(bauer.ShowSuche(QStringLiteral("Fremd"), QString(), QString(), QStringLiteral("Sendung")));
        EXPECT_GE(Pruefen(QStringLiteral("suche.html"), {QStringLiteral("Fremd")}), int(texte.size()));
        // A title that spells a broadcast link adds nothing to the page's broadcasts.
        std::vector<int32_t> verlinkt;
        for (const Link& l : Links(QStringLiteral("suche.html")))
            if (const int32_t p = ModulHTMLFragmente::SendungsoptionenPosAusLink(l.href))
                verlinkt.push_back(p);
        EXPECT_EQ(ModulHTMLFragmente::GetSendungPositionenDerSeite(ModulMain::ProgrammPath + QStringLiteral("suche.html")), verlinkt);
        // Search words that hold commands come back as the plain highlight terms.
        for (qsizetype i = 0; i < texte.size(); i += 5) {
            const QString& wort = texte[i];
            ASSERT_TRUE(bauer.ShowSuche(QStringLiteral("Titel ") + wort, QString(), QString(), QStringLiteral("Sendung"))) << wort.toStdString();
            EXPECT_GE(Pruefen(QStringLiteral("suche.html"), {QStringLiteral("Titel"), wort}), 1) << wort.toStdString();
        }
        // The keywords page.
        TextListe stichwoerter;
        stichwoerter.Add(QStringLiteral("Fremd ") + texte[0]);
        stichwoerter.Add(QStringLiteral("Fremd ") + texte[3]);
        ASSERT_TRUE(bauer.ShowFilter(stichwoerter));
        EXPECT_GE(Pruefen(QStringLiteral("filter.html")), 2);
        // The details pages: director and cast as search links.
        for (const int32_t pos : sendungen) {
            bauer.ShowSendungsDetails(pos, true);
            EXPECT_GE(Pruefen(QStringLiteral("sendung.html")), 2) << pos;
        }
    };
    bauen(modern, "modern");
    bauen(klassisch, "klassisch");
    EXPECT_TRUE(r5.fehler.isEmpty()) << r5.fehler.join(u'\n').toStdString();
    EXPECT_TRUE(r4.fehler.isEmpty()) << r4.fehler.join(u'\n').toStdString();
    NichtsWeiter();
}

}  // namespace
