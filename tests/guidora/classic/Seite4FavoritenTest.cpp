#include "Klassikhilfen.h"

#include "shared/Einstellungen.h"

#include <QRegularExpression>

// ard and zdf are favourites, rtl is not; now is Sunday 2 March 2014, 20:30.
class Favoriten4 : public Klassiktest {
protected:
    void SetUp() override { Sender({{"ard", true, 1}, {"zdf", true, 2}, {"rtl", false, 3}}); }
    QString Liste()
    {
        bauer.ShowFavoriten();
        return Seite(QStringLiteral("favoriten.html"));
    }
    // The row of the broadcast, from its "<TR" line to its "</TR>".
    static QString Zeile(const QString& seite, int32_t pos)
    {
        const qsizetype i = seite.indexOf(QStringLiteral("Sendungsoptionen:%1'").arg(pos));
        if (i < 0)
            return {};
        const qsizetype a = seite.lastIndexOf(QLatin1String("<TR "), i);
        return seite.mid(a, seite.indexOf(QLatin1String("</TR>"), i) - a);
    }
    static QString Kopf(const QString& zeile) { return zeile.left(zeile.indexOf(QLatin1String("\r\n"))); }
    static bool Ueberschneidet(const QString& zeile) { return zeile.contains(QLatin1String("velmora_symbol-ueberschneidung.gif")); }
};

TEST_F(Favoriten4, LeerOderNurVerborgeneOhneBefehlszeile)
{
    QString s = Liste();
    EXPECT_TRUE(s.contains(QStringLiteral("<b>\r\nSendungen auf der individuellen Favoritenliste nach Beginn sortiert :\r\n</b><BR><BR>")));
    EXPECT_TRUE(s.contains(QStringLiteral("<FONT FACE=Verdana SIZE=2>\r\n<tr><td></td><td>Noch keine Sendungen als Favorit markiert..</td></tr>\r\n</Font>\r\n</table>\r\n</body>")));
    EXPECT_FALSE(s.contains(QLatin1String("mini-dreieck")));

    Testdaten::Markierung m;
    m.pos = Sendung("ard", 21, 0, 30, QStringLiteral("Versteckt"));
    m.sendung = QStringLiteral("Versteckt");
    m.senderKennung = QStringLiteral("ard");
    m.beginn = daten.Um(21, 0);
    m.kzAusblenden = 1;
    daten.MarkierungAnlegen(m);
    s = Liste();
    EXPECT_TRUE(s.contains(QLatin1String("Noch keine Sendungen als Favorit markiert..")));
    EXPECT_FALSE(s.contains(QLatin1String("Versteckt")));
    EXPECT_TRUE(rahmen.LeistenFreigegeben());
}

TEST_F(Favoriten4, UeberschneidungenNurMitDerVorigenSendung)
{
    // 21:00 is compared with 20:30-20:40 only, not with 20:00-22:00.
    const int32_t lang = Sendung("ard", 20, 0, 120, QStringLiteral("Lang"), {}, 1);
    const int32_t kurz = Sendung("zdf", 20, 30, 10, QStringLiteral("Kurz"), {}, 1);
    const int32_t spaeter = Sendung("zdf", 21, 0, 30, QStringLiteral("Spaeter"), {}, 1);
    const int32_t danach = Sendung("ard", 22, 0, 30, QStringLiteral("Danach"), {}, 1);
    // Chained: each overlaps only the one before it.
    const int32_t k1 = Sendung("ard", 20, 0, 60, QStringLiteral("Kette1"), {}, 2);
    const int32_t k2 = Sendung("zdf", 20, 30, 30, QStringLiteral("Kette2"), {}, 2);
    const int32_t k3 = Sendung("ard", 20, 45, 45, QStringLiteral("Kette3"), {}, 2);
    for (int32_t p : {lang, kurz, spaeter, danach, k1, k2, k3})
        daten.MarkierungFuer(p);
    const QString s = Liste();
    EXPECT_TRUE(Ueberschneidet(Zeile(s, lang)));
    EXPECT_TRUE(Ueberschneidet(Zeile(s, kurz)));
    EXPECT_FALSE(Ueberschneidet(Zeile(s, spaeter)));
    EXPECT_FALSE(Ueberschneidet(Zeile(s, danach)));
    for (int32_t p : {k1, k2, k3})
        EXPECT_TRUE(Ueberschneidet(Zeile(s, p))) << p;
}

TEST_F(Favoriten4, AufzeichnungskonflikteUndSchalter)
{
    const int32_t a = Sendung("ard", 20, 0, 120, QStringLiteral("A"), {}, 1);
    const int32_t b = Sendung("zdf", 20, 30, 10, QStringLiteral("B"), {}, 1);
    const int32_t c = Sendung("zdf", 21, 0, 30, QStringLiteral("C"), {}, 1);
    const int32_t frei = Sendung("ard", 23, 0, 30, QStringLiteral("Frei"), {}, 1);
    const int32_t idA = daten.MarkierungFuer(a, QStringLiteral("Wiederkehrend=0"), true, true);
    daten.MarkierungFuer(b);   // no recording: not a conflict
    const int32_t idC = daten.MarkierungFuer(c, QStringLiteral("Wiederkehrend=0"), false, true);
    const int32_t idFrei = daten.MarkierungFuer(frei, QStringLiteral("Wiederkehrend=0"), false, true);
    QString s = Liste();
    EXPECT_TRUE(Zeile(s, a).contains(QStringLiteral("<A HREF='sendung.html?[AusFavoritenListeNichtAufzeichnen:%1]' class=\"no_underline\">"
                                                    "<img src='gifs/velmora_fav_aufzeichnen2.gif'").arg(idA)));
    EXPECT_TRUE(Zeile(s, c).contains(QStringLiteral("[AusFavoritenListeNichtAufzeichnen:%1]' class=\"no_underline\"><img src='gifs/velmora_fav_aufzeichnen2.gif'").arg(idC)));
    EXPECT_TRUE(Zeile(s, frei).contains(QStringLiteral("[AusFavoritenListeNichtAufzeichnen:%1]' class=\"no_underline\"><img src='gifs/velmora_fav_aufzeichnen1.gif'").arg(idFrei)));
    EXPECT_TRUE(Zeile(s, b).contains(QLatin1String("velmora_fav_aufzeichnen0.gif")));
    EXPECT_TRUE(Zeile(s, a).contains(QStringLiteral("[AusFavoritenListeNichtErinnern:%1]").arg(idA)));
    EXPECT_TRUE(Zeile(s, a).contains(QStringLiteral("<IMG src='gifs/velmora_symbol-erinnerung.gif' Alt=\"Erinnerung\" align=top> ")));
    EXPECT_TRUE(Zeile(s, c).contains(QStringLiteral("[AusFavoritenListeErinnern:%1]").arg(idC)));
    EXPECT_TRUE(Zeile(s, c).contains(QStringLiteral("[AusFavoritenListeEntfernen:%1]").arg(idC)));

    Einstellungen.ShowSOAufzeichnen = false;
    s = Liste();
    EXPECT_FALSE(s.contains(QLatin1String("Aufzeichnen:")));
}

TEST_F(Favoriten4, NurDieNaechsteJeTitelUndKeineBegonnene)
{
    Einstellungen.DauererinnerungenAlleZeigen = false;
    const int32_t folge1 = Sendung("ard", 22, 0, 30, QStringLiteral("Serie"), {}, 1);
    const int32_t folge2 = Sendung("ard", 22, 0, 30, QStringLiteral("Serie"), {}, 8);
    const int32_t laeuft = Sendung("zdf", 20, 29, 30, QStringLiteral("Gerade"));
    const int32_t naechste = Sendung("zdf", 20, 29, 30, QStringLiteral("Gerade"), {}, 7);
    const int32_t vorbei = Sendung("ard", 19, 0, 30, QStringLiteral("Vorbei"));
    for (int32_t p : {folge1, folge2, laeuft, naechste, vorbei})
        daten.MarkierungFuer(p);
    const QString s = Liste();
    EXPECT_FALSE(Zeile(s, folge1).isEmpty());
    EXPECT_TRUE(Zeile(s, folge2).isEmpty());
    EXPECT_TRUE(Zeile(s, laeuft).isEmpty());   // began a minute ago
    EXPECT_FALSE(Zeile(s, naechste).isEmpty());
    EXPECT_TRUE(Zeile(s, vorbei).isEmpty());
}

TEST_F(Favoriten4, GruppenVergangenesLaufendesUndUnbekannterSender)
{
    const int32_t vorbei = Sendung("ard", 18, 0, 60, QStringLiteral("Vorbei"), {{"KzFilm", Variant(true)}, {"Bewertung", Variant(int16_t(3))}});
    const int32_t laeuft = Sendung("zdf", 20, 15, 60, QStringLiteral("Laeuft"));
    const int32_t morgen1 = Sendung("ard", 10, 0, 30, QStringLiteral("Morgen"), {{"KzFilm", Variant(true)}}, 1);
    const int32_t morgen2 = Sendung("zdf", 23, 30, 60, QStringLiteral("Spaet"), {}, 1);
    const int32_t uebermorgen = Sendung("ard", 9, 0, 30, QStringLiteral("Uebermorgen"), {}, 2);
    daten.MarkierungFuer(vorbei, QStringLiteral("Wiederkehrend=1"), true);
    daten.MarkierungFuer(laeuft);
    daten.MarkierungFuer(morgen1, QStringLiteral("Wiederkehrend=1"), true);
    daten.MarkierungFuer(morgen2);
    daten.MarkierungFuer(uebermorgen);
    auto s0 = std::make_shared<cSendung>();
    s0->Pos = laeuft;
    GemeinsamesModul::colAlleSender(QStringLiteral("zdf"))->SendungAktuell.Set(s0);
    Einstellungen.EndeZeitAnzeigen = true;
    QString s = Liste();

    const QString v = Zeile(s, vorbei);
    EXPECT_EQ(Kopf(v), QStringLiteral("<TR >"));
    EXPECT_TRUE(v.contains(QLatin1String("Color='#C8C8C8'")));
    EXPECT_TRUE(v.contains(QLatin1String("velmora_symbol-recyclegrau.gif")));
    EXPECT_TRUE(v.contains(QLatin1String("velmora_symbol-erinnerunggrau.gif")));
    EXPECT_FALSE(v.contains(QLatin1String("velmora_symbol-film.gif")));
    EXPECT_TRUE(v.contains(QStringLiteral("Color='#C8C8C8'><B><A HREF=\"")));
    EXPECT_TRUE(v.contains(QStringLiteral("class=\"no_underline\"><FONT FACE=Verdana Size=2 Color='#C8C8C8'><B>Vorbei</B></FONT></A></B></FONT>")));
    const QString l = Zeile(s, laeuft);
    EXPECT_EQ(Kopf(l), QStringLiteral("<TR bgcolor='#C0C0FF'>"));
    EXPECT_TRUE(l.contains(QLatin1String("velmora_symbol-jetzt.gif")));
    // Days alternate: today none, tomorrow grey, the day after none.
    const QString m1 = Zeile(s, morgen1);
    EXPECT_EQ(Kopf(m1), QStringLiteral("<TR bgcolor='#EBEBEB'>"));
    EXPECT_TRUE(m1.contains(QLatin1String("velmora_symbol-recycle.gif")));
    EXPECT_TRUE(m1.contains(QLatin1String("velmora_symbol-film.gif")));
    EXPECT_TRUE(m1.contains(QStringLiteral("'>03.Mo</TD>")));
    EXPECT_EQ(Kopf(Zeile(s, morgen2)), QStringLiteral("<TR bgcolor='#EBEBEB'>"));
    EXPECT_TRUE(Zeile(s, morgen2).contains(QStringLiteral("'>23:30 - 0:30</TD>")));
    EXPECT_EQ(Kopf(Zeile(s, uebermorgen)), QStringLiteral("<TR >"));

    // Row by row the shading starts with a shaded row; sorted by title a past row keeps it.
    Einstellungen.DatumstrennlinieAnzeigen = false;
    Einstellungen.FavoritenlisteNachTitelSortiert = true;
    s = Liste();
    EXPECT_TRUE(s.contains(QLatin1String("nach Titel sortiert :")));
    EXPECT_TRUE(s.contains(QLatin1String("[SortFavoritenListeNachBeginn]")));
    EXPECT_EQ(Kopf(Zeile(s, laeuft)), QStringLiteral("<TR bgcolor='#C0C0FF'>"));   // "Laeuft" is first by title
    EXPECT_EQ(Kopf(Zeile(s, morgen1)), QStringLiteral("<TR >"));
    EXPECT_EQ(Kopf(Zeile(s, morgen2)), QStringLiteral("<TR bgcolor='#EBEBEB'>"));
    EXPECT_EQ(Kopf(Zeile(s, uebermorgen)), QStringLiteral("<TR >"));
    EXPECT_EQ(Kopf(Zeile(s, vorbei)), QStringLiteral("<TR bgcolor='#EBEBEB'>"));

    // A channel that is not in the program's list shows its key.
    Testdaten::Sender neu;
    neu.key = QStringLiteral("neu");
    neu.favorit = true;
    daten.SenderAnlegen(neu);
    const int32_t fremd = Sendung("neu", 21, 0, 30, QStringLiteral("Fremd"), {}, 1);
    daten.MarkierungFuer(fremd);
    s = Liste();
    EXPECT_TRUE(Zeile(s, fremd).contains(QStringLiteral("<B><nobr>neu</nobr></B></TD>")));
}

TEST_F(Favoriten4, Befehlszeile)
{
    daten.MarkierungFuer(Sendung("ard", 21, 0, 30, QStringLiteral("Eins"), {}, 1));
    QString s = Liste();
    QStringList befehle;
    const QRegularExpression re(QStringLiteral("sendung\\.html\\?\\[([^\\]]*)\\]'><FONT"));
    for (auto it = re.globalMatch(s); it.hasNext();)
        befehle << it.next().captured(1);
    EXPECT_EQ(befehle, QStringList({QStringLiteral("NeuerSuchEintragInFavoritenListe"), QStringLiteral("SortFavoritenListeNachTitel"),
                                    QStringLiteral("Weckora:seite;ZurFavoritenliste"), QStringLiteral("Outlook:seite"),
                                    QStringLiteral("ArchivHinzu:seite;ZumArchiv"), QStringLiteral("Weckora:CreateTermin"), QStringLiteral("Find"),
                                    QStringLiteral("AlteAusFavoritenListeEntfernen"), QStringLiteral("AlleAusFavoritenListeEntfernen")}));
    Einstellungen.ShowSOMehrfachOptionen = false;
    s = Liste();
    EXPECT_FALSE(s.contains(QLatin1String("[Find]")));
    EXPECT_FALSE(s.contains(QLatin1String("[Outlook:seite]")));
    EXPECT_TRUE(s.contains(QLatin1String("[AlleAusFavoritenListeEntfernen]")));
}
