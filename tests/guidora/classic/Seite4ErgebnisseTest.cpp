#include "Klassikhilfen.h"

#include "guidora/classic/ModulListenabfragen4.h"
#include "platform/core/Datum.h"
#include <QRegularExpression>
#include "shared/Einstellungen.h"
#include "shared/GemeinsamesModulMarkierungspflege.h"

using GemeinsamesModul::colAlleSender;

// ard and zdf are favourites, rtl is not; "weg" is not in the channel table. Now is
// Sunday 2 March 2014, 20:30.
class Ergebnisseite : public Klassiktest {
protected:
    void SetUp() override { Sender({{"ard", true, 1}, {"zdf", true, 2}, {"rtl", false, 3}}); }
    // The broadcast counts as the one running on its channel.
    void Laeuft(const char* sender, int32_t pos)
    {
        auto s = std::make_shared<cSendung>();
        s->Pos = pos;
        colAlleSender(QString::fromLatin1(sender))->SendungAktuell.Set(s);
    }
    // The "<tr"/"<TR" line of the row with the broadcast's options link.
    static QString Zeilenkopf(const QString& seite, int32_t pos)
    {
        const qsizetype i = seite.indexOf(QStringLiteral("Sendungsoptionen:%1'").arg(pos));
        const qsizetype a = seite.lastIndexOf(QRegularExpression(QStringLiteral("<tr"), QRegularExpression::CaseInsensitiveOption), i);
        return seite.mid(a, seite.indexOf(QLatin1String("\r\n"), a) - a);
    }
    static QString Zeile(const QString& seite, int32_t pos)
    {
        const qsizetype i = seite.indexOf(QStringLiteral("Sendungsoptionen:%1'").arg(pos));
        const qsizetype a = seite.lastIndexOf(QRegularExpression(QStringLiteral("<tr"), QRegularExpression::CaseInsensitiveOption), i);
        return seite.mid(a, seite.indexOf(QRegularExpression(QStringLiteral("</tr>"), QRegularExpression::CaseInsensitiveOption), i) - a);
    }
};

TEST_F(Ergebnisseite, ArchivLeerOhneBefehlszeile)
{
    bauer.ShowArchiv();
    const QString s = Seite(QStringLiteral("archiv.html"));
    EXPECT_TRUE(s.contains(QStringLiteral("<b>\r\nSendungen im Archiv nach Beginn sortiert :\r\n</b><BR><BR>")));
    EXPECT_TRUE(s.contains(QStringLiteral("<font face=Verdana size=2>\r\n<tr><td></td><td>Noch keine Sendungen im Archiv..</td></tr>\r\n</font>\r\n</table>\r\n</body>\r\n</html>\r\n")));
    EXPECT_FALSE(s.contains(QLatin1String("mini-dreieck")));
    EXPECT_EQ(rahmen.ZuletztNavigiert(), Pfad(QStringLiteral("archiv.html")));
    EXPECT_TRUE(rahmen.LeistenFreigegeben());
}

TEST_F(Ergebnisseite, ArchivWechseltDieZeilenUndMarkiertLaufendes)
{
    const Testdaten::Spalten archiv{{"KzImArchiv", Variant(true)}};
    const int32_t a = Sendung("ard", 18, 0, 30, QStringLiteral("Frueh"), archiv);
    const int32_t b = Sendung("zdf", 20, 0, 60, QStringLiteral("Laeuft"), archiv);
    const int32_t c = Sendung("ard", 22, 0, 30, QStringLiteral("Spaeter"), archiv);
    const int32_t d = Sendung("rtl", 10, 0, 30, QStringLiteral("Morgen"), archiv, 1);
    Sendung("weg", 9, 0, 30, QStringLiteral("Verwaist"), archiv);
    Sendung("ard", 19, 0, 30, QStringLiteral("Nicht archiviert"));
    Laeuft("zdf", b);
    bauer.ShowArchiv();
    const QString s = Seite(QStringLiteral("archiv.html"));
    EXPECT_EQ(Zeilenkopf(s, a), QStringLiteral("<TR bgcolor='#EBEBEB'>"));
    EXPECT_EQ(Zeilenkopf(s, b), QStringLiteral("<TR bgcolor='#C0C0FF'>"));
    EXPECT_EQ(Zeilenkopf(s, c), QStringLiteral("<TR bgcolor='#EBEBEB'>"));
    EXPECT_EQ(Zeilenkopf(s, d), QStringLiteral("<TR >"));
    EXPECT_TRUE(Zeile(s, b).contains(QLatin1String("velmora_symbol-jetzt.gif")));
    EXPECT_TRUE(Zeile(s, c).contains(QLatin1String("velmora_symbol-kalender.gif")));
    EXPECT_FALSE(Zeile(s, a).contains(QLatin1String("velmora_symbol-kalender.gif")));
    EXPECT_FALSE(Zeile(s, a).contains(QLatin1String("velmora_symbol-jetzt.gif")));
    EXPECT_TRUE(Zeile(s, d).contains(QStringLiteral("'>03.03.2014</TD>")));
    EXPECT_TRUE(Zeile(s, d).contains(QStringLiteral("<nobr>RTL Eins</nobr>")));
    EXPECT_TRUE(Zeile(s, a).contains(QStringLiteral("<A HREF='sendung.html?[ArchivEntfernen:%1]' class=\"no_underline\">").arg(a)));
    EXPECT_FALSE(s.contains(QLatin1String("Verwaist")));
    EXPECT_FALSE(s.contains(QLatin1String("Nicht archiviert")));
    EXPECT_LT(s.indexOf(QLatin1String("Frueh")), s.indexOf(QLatin1String("Laeuft")));
    EXPECT_TRUE(s.contains(QStringLiteral("[SortArchivNachTitel]")));
    EXPECT_TRUE(s.contains(QStringLiteral("Width=30 Height=1 BORDER=0 ALT=''></td>\r\n<td><img src='")));
}

TEST_F(Ergebnisseite, ArchivNachTitelEndzeitCodesUndBefehle)
{
    Einstellungen.ArchivNachTitelSortiert = true;
    Einstellungen.EndeZeitAnzeigen = true;
    Einstellungen.ShowViewCodesInÜbersichtZeigen = true;
    Einstellungen.ShowViewVPSCodesInÜbersichtZeigen = true;
    Einstellungen.ShowSOMehrfachOptionen = false;
    const int32_t spaet = Sendung("ard", 23, 30, 90, QStringLiteral("Zebra <Nacht>  "),
                                  {{"KzImArchiv", Variant(true)}, {"Showview", Variant(QStringLiteral("123"))}, {"ShowviewVPS", Variant(QStringLiteral("456"))}});
    Sendung("ard", 23, 0, 30, QStringLiteral("Anton"), {{"KzImArchiv", Variant(true)}}, 1);
    bauer.ShowArchiv();
    const QString s = Seite(QStringLiteral("archiv.html"));
    EXPECT_TRUE(s.contains(QStringLiteral("Sendungen im Archiv nach Titel sortiert :")));
    EXPECT_LT(s.indexOf(QLatin1String("Anton")), s.indexOf(QLatin1String("Zebra")));
    EXPECT_TRUE(Zeile(s, spaet).contains(QStringLiteral("'>23:30 - 1:00</TD>")));
    EXPECT_TRUE(Zeile(s, spaet).contains(QStringLiteral("\">Zebra &lt;Nacht&gt;</A></B>")));
    EXPECT_TRUE(Zeile(s, spaet).contains(QStringLiteral("<FONT FACE=Verdana Size = 1> 123456</FONT>")));
    EXPECT_TRUE(s.contains(QStringLiteral("gifs\\velmora_space.gif' Width=80 Height=1")));
    const QString befehle = s.mid(s.indexOf(QLatin1String("<FONT Color='#000000'")));
    EXPECT_EQ(befehle.count(QLatin1String("<A HREF=")), 2);
    EXPECT_TRUE(befehle.contains(QLatin1String("[SortArchivNachBeginn]")));
    EXPECT_TRUE(befehle.contains(QLatin1String("[ArchivEntfernen:seite]")));
}

TEST(Kategorieabfrage, WoerterWoertlichUndNurDieErstenZehnImTitel)
{
    TextListe k;
    for (int i = 1; i <= 12; ++i)
        k.Add(QStringLiteral("K%1").arg(i));
    EXPECT_EQ(ModulListenabfragen4::KategorieUeberschrift(k), QStringLiteral("K1,K2,K3,K4,K5,K6,K7,K8,K9,K10"));
    TextListe zwei;
    zwei.Add(QStringLiteral("Kinder's"));
    zwei.Add(QStringLiteral("Thr*"));
    EXPECT_EQ(ModulListenabfragen4::KategorieAbfrage(zwei),
              QStringLiteral("Select * from Sendungen Where Beginn>=Date() and ((',' & Keywords & ',') Like '*,Kinder''s,*'"
                             " or (',' & Keywords & ',') Like '*,Thr[*],*') Order by Beginn;"));
}

TEST_F(Ergebnisseite, KategorieFindetGanzeWoerterAbHeute)
{
    const int32_t krimi = Sendung("ard", 21, 0, 30, QStringLiteral("Krimi"), {{"Keywords", Variant(QStringLiteral("Krimi,Thriller"))}});
    const int32_t kinder = Sendung("zdf", 9, 0, 30, QStringLiteral("Kinder"), {{"Keywords", Variant(QStringLiteral("Kinder's,Trick"))}}, 1);
    Sendung("ard", 21, 0, 30, QStringLiteral("Gestern"), {{"Keywords", Variant(QStringLiteral("Thriller"))}}, -1);
    Sendung("ard", 22, 0, 30, QStringLiteral("Stern"), {{"Keywords", Variant(QStringLiteral("Thr*"))}});

    TextListe krim;
    krim.Add(QStringLiteral("Krim"));
    EXPECT_FALSE(bauer.ShowFilter(krim));
    QString s = Seite(QStringLiteral("filter.html"));
    EXPECT_TRUE(s.contains(QStringLiteral("<B>Kategorie-Suche:</b> Krim\r\n<BR><BR>")));
    EXPECT_TRUE(s.contains(QStringLiteral("<tr><td></td><td>Keine passenden Sendungen gefunden..</td></tr>\r\n</Font>\r\n</table>\r\n</body>")));
    EXPECT_FALSE(s.contains(QLatin1String("mini-dreieck")));

    TextListe woerter;
    for (const char* w : {"thriller", "Kinder's", "Thr?"})
        woerter.Add(QString::fromLatin1(w));
    EXPECT_TRUE(bauer.ShowFilter(woerter));
    s = Seite(QStringLiteral("filter.html"));
    EXPECT_TRUE(s.contains(QStringLiteral("<B>Kategorie-Suche:</b> thriller,Kinder&#39;s,Thr?")));
    EXPECT_TRUE(s.contains(QStringLiteral("Sendungsoptionen:%1'").arg(krimi)));
    EXPECT_TRUE(s.contains(QStringLiteral("Sendungsoptionen:%1'").arg(kinder)));
    EXPECT_FALSE(s.contains(QLatin1String("Gestern")));
    EXPECT_FALSE(s.contains(QLatin1String("Stern")));   // "Thr?" is no pattern
    EXPECT_TRUE(s.contains(QStringLiteral("[Find]'><FONT COLOR='#000000'>Diese&nbsp;Seite&nbsp;durchsuchen</FONT></A> <br></FONT>")));
    EXPECT_TRUE(rahmen.LeistenFreigegeben());
}

TEST_F(Ergebnisseite, KategorieZeilenfarbenMarkenUndCodes)
{
    const Testdaten::Spalten kw{{"Keywords", Variant(QStringLiteral("Krimi"))}};
    const int32_t begonnen = Sendung("ard", 20, 0, 15, QStringLiteral("Begonnen"), kw);
    const int32_t laeuft = Sendung("zdf", 20, 15, 30, QStringLiteral("Laeuft"), kw);
    const int32_t heute = Sendung("ard", 21, 0, 90, QStringLiteral("Heute"),
                                  {{"Keywords", Variant(QStringLiteral("Krimi"))}, {"Showview", Variant(QStringLiteral(" 77 "))},
                                   {"ShowviewVPS", Variant(QStringLiteral("77"))}});
    const int32_t morgen = Sendung("ard", 20, 15, 90, QStringLiteral("Morgen"),
                                   {{"Keywords", Variant(QStringLiteral("Krimi"))}, {"Showview", Variant(QStringLiteral("88"))},
                                    {"ShowviewVPS", Variant(QStringLiteral("99"))}, {"Aktualisierung", Variant(int16_t(2))}}, 1);
    const int32_t uebermorgen = Sendung("ard", 10, 0, 30, QStringLiteral("Uebermorgen"), kw, 2);
    Laeuft("zdf", laeuft);
    GemeinsamesModul::FavoritenPosListe = QString::number(morgen);
    GemeinsamesModul::ErinnerungPosListe = QString::number(morgen);
    Einstellungen.EndeZeitAnzeigen = true;
    Einstellungen.ShowViewCodesInÜbersichtZeigen = true;
    Einstellungen.ShowViewVPSCodesInÜbersichtZeigen = true;
    TextListe krimi;
    krimi.Add(QStringLiteral("Krimi"));
    ASSERT_TRUE(bauer.ShowFilter(krimi));
    QString s = Seite(QStringLiteral("filter.html"));
    // Whole days alternate: white, grey, white; what has begun is grey without background.
    EXPECT_EQ(Zeilenkopf(s, begonnen), QStringLiteral("<tr >"));
    EXPECT_TRUE(Zeile(s, begonnen).contains(QLatin1String("Color='#C8C8C8'")));
    EXPECT_EQ(Zeilenkopf(s, laeuft), QStringLiteral("<tr bgcolor='#C0C0FF'>"));
    EXPECT_FALSE(Zeile(s, laeuft).contains(QLatin1String("#C8C8C8")));
    EXPECT_EQ(Zeilenkopf(s, heute), QStringLiteral("<tr >"));
    EXPECT_TRUE(Zeile(s, heute).contains(QLatin1String("velmora_symbol-kalender.gif")));
    EXPECT_TRUE(Zeile(s, heute).contains(QStringLiteral("<FONT FACE=Verdana Size = 1> 77</FONT>")));
    EXPECT_EQ(Zeilenkopf(s, morgen), QStringLiteral("<tr bgcolor='#EBEBEB'>"));
    EXPECT_TRUE(Zeile(s, morgen).contains(QStringLiteral("<FONT FACE=Verdana Size = 1> 88 (VPS:99) </FONT>")));
    EXPECT_TRUE(Zeile(s, morgen).contains(QStringLiteral("velmora_symbol-markierung.gif")));
    EXPECT_TRUE(Zeile(s, morgen).contains(QStringLiteral("velmora_symbol-aktualisierung.gif")));
    EXPECT_TRUE(Zeile(s, morgen).contains(QStringLiteral("<IMG src='gifs/velmora_symbol-erinnerung.gif' Alt=\"Erinnerung\" align=top> </TD>")));
    EXPECT_TRUE(Zeile(s, morgen).contains(QStringLiteral(">03.Mo</TD>")));
    EXPECT_TRUE(Zeile(s, morgen).contains(QStringLiteral("<TD valign=top ALIGN=Left><FONT FACE=Verdana SIZE=1 Color='#000000'>20:15 - 21:45\r\n</TD>")));
    EXPECT_EQ(Zeilenkopf(s, uebermorgen), QStringLiteral("<tr >"));
    EXPECT_TRUE(s.contains(QStringLiteral("gifs\\velmora_space.gif' Width=100 Height=1")));

    // Row by row: grey, white, grey.
    Einstellungen.DatumstrennlinieAnzeigen = false;
    Einstellungen.EndeZeitAnzeigen = false;
    ASSERT_TRUE(bauer.ShowFilter(krimi));
    s = Seite(QStringLiteral("filter.html"));
    EXPECT_EQ(Zeilenkopf(s, heute), QStringLiteral("<tr bgcolor='#EBEBEB'>"));
    EXPECT_EQ(Zeilenkopf(s, morgen), QStringLiteral("<tr >"));
    EXPECT_EQ(Zeilenkopf(s, uebermorgen), QStringLiteral("<tr bgcolor='#EBEBEB'>"));
    EXPECT_TRUE(Zeile(s, morgen).contains(QStringLiteral("<TD valign=top ALIGN=Right><FONT FACE=Verdana SIZE=1 Color='#000000'>20:15</TD>")));
}

TEST_F(Ergebnisseite, FinderMitTagUndFragen)
{
    Sendung("ard", 21, 0, 30, QStringLiteral("Heute"));
    const int32_t morgen = Sendung("ard", 21, 0, 30, QStringLiteral("O'Brien"), {}, 1);
    ModulMain::GewähltesDatum = daten.Heute() + 1;
    EXPECT_TRUE(bauer.ShowFinder(QStringLiteral("Ab <Tag>"), QStringLiteral("Alles & mehr"),
                                 QStringLiteral("Select * from Sendungen Where Beginn>=dateanz() Order by Beginn")));
    QString s = Seite(QStringLiteral("finder.html"));
    EXPECT_TRUE(s.contains(QStringLiteral("<TITLE>Ab &lt;Tag&gt;</TITLE>")));
    EXPECT_TRUE(s.contains(QStringLiteral("<BR>\r\n<FONT FACE=Verdana SIZE=2>\r\n<B>Ab &lt;Tag&gt;</B> Alles &amp; mehr\r\n<BR><BR>\r\n</Font>")));
    EXPECT_FALSE(s.contains(QLatin1String(">Heute<")));
    EXPECT_TRUE(s.contains(QStringLiteral("Sendungsoptionen:%1'").arg(morgen)));
    EXPECT_TRUE(rahmen.LeistenFreigegeben());

    // A placeholder's answer is a value, never SQL.
    daten.Prompter().eingaben = {QStringLiteral("O'Brien")};
    EXPECT_TRUE(bauer.ShowFinder(QString(), QString(), QStringLiteral("Select * from Sendungen Where Titel=[Welcher Titel?]")));
    s = Seite(QStringLiteral("finder.html"));
    EXPECT_TRUE(s.contains(QStringLiteral("<TITLE></TITLE>")));
    EXPECT_TRUE(s.contains(QStringLiteral("<B></B> \r\n")));
    EXPECT_TRUE(s.contains(QStringLiteral("O&#39;Brien</A>")));

    // A second question left empty: no page, the last one stays.
    const QString vorher = Seite(QStringLiteral("finder.html"));
    daten.Prompter().eingaben = {QStringLiteral("Krimi")};
    EXPECT_FALSE(bauer.ShowFinder(QStringLiteral("Zwei"), QString(), QStringLiteral("Select * from Sendungen Where Genre=[Genre] and Titel=[Titel]")));
    EXPECT_EQ(Seite(QStringLiteral("finder.html")), vorher);
    EXPECT_TRUE(rahmen.fehlertexte.isEmpty());
}

TEST_F(Ergebnisseite, FinderOhneTrefferUndAbgewieseneAnweisungen)
{
    const int32_t pos = Sendung("ard", 21, 0, 30, QStringLiteral("Bleibt"));
    EXPECT_TRUE(bauer.ShowFinder(QStringLiteral("Leer"), QString(), QStringLiteral("Select * from Sendungen Where 1=2")));
    EXPECT_TRUE(Seite(QStringLiteral("finder.html")).contains(QStringLiteral("<tr><td></td><td>Keine passenden Sendungen gefunden..</td></tr>")));

    const QString vorher = Seite(QStringLiteral("finder.html"));
    for (const char* sql : {"Delete from Sendungen", "Select * from Sendungen; Delete from Sendungen", "Select Titel from Sendungen"}) {
        rahmen.fehlertexte.clear();
        EXPECT_FALSE(bauer.ShowFinder(QStringLiteral("Böse"), QString(), QString::fromLatin1(sql))) << sql;
        ASSERT_EQ(rahmen.fehlertexte.size(), 1) << sql;
        EXPECT_TRUE(rahmen.fehlertexte[0].startsWith(QStringLiteral("Beim Anwenden des Finders ist ein Fehler aufgetreten."))) << sql;
        EXPECT_EQ(Seite(QStringLiteral("finder.html")), vorher) << sql;
    }
    EXPECT_EQ(daten.Anzahl(QStringLiteral("Sendungen"), QStringLiteral("Pos=%1").arg(pos)), 1);
}
