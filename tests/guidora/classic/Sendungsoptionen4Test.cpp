#include "Klassikhilfen.h"

#include "guidora/classic/ModulSendungsoptionen4.h"
#include "shared/Einstellungen.h"
#include "shared/ModulInfDatei.h"

using namespace ModulSendungsoptionen4;

class Optionsblock : public Klassiktest {
protected:
    QString Block()
    {
        Seitendatei f(QStringLiteral("optionen.html"));
        SendungsoptionenSchreiben(f, ModulSeitenrahmen4::Werte4::Lesen(), {4711, QStringLiteral("Tatort"), QStringLiteral("ID-9")},
                                  QStringLiteral("Velmora Quintaro"));
        return f.Inhalt();
    }
    static void AlleAus()
    {
        Einstellungssatz& e = Einstellungen;
        for (bool* b : {&e.ShowSOWiederholung, &e.ShowSOErinnern, &e.ShowSOOutlook, &e.ShowSOFavoritenliste, &e.ShowSOEmpfehlung,
                        &e.ShowSOArchivieren, &e.ShowSOAufzeichnen, &e.ShowSOSendungoptionen})
            *b = false;
    }
};

TEST_F(Optionsblock, OhneOptionenKeineZeileOderNurDerZeilenumbruch)
{
    AlleAus();
    EXPECT_EQ(Block(), QString());
    Einstellungen.SendungsOptionenInKurzForm = true;
    EXPECT_EQ(Block(), QStringLiteral("<tr>\r\n<td colspan=3 valign=top align=left>\r\n<FONT COLOR='#000000' FACE=Verdana Size=1><br></FONT>\r\n</td>\r\n</tr>\r\n"));
}

TEST_F(Optionsblock, ReihenfolgeLinksUndKlassen)
{
    const QString lang = Block();
    QStringList ziele;
    for (const char* z : {"[Wiederholungssuche:4711]", "[Weckora:4711;ZurFavoritenliste]", "[FavoritenListe:4711;ZurFavoritenliste]",
                          "[Outlook:4711]", "mailto:", "[ArchivHinzu:4711;ZumArchiv]", "[AufzeichnungHinzu:4711;ZurFavoritenliste]",
                          "[Sendungsoptionenkonfig]"})
        ziele << QString::fromLatin1(z);
    qsizetype vorher = -1;
    for (const QString& z : ziele) {
        const qsizetype i = lang.indexOf(z);
        EXPECT_GT(i, vorher) << z.toStdString();
        vorher = i;
    }
    EXPECT_TRUE(lang.contains(QStringLiteral("<A href=\"sendung.html?[Outlook:4711]\" class=\"no_underline\"><B>Nach Outlook übertragen..</B></A>")));
    EXPECT_TRUE(lang.contains(QStringLiteral("<A HREF='sendung.html?[AufzeichnungHinzu:4711;ZurFavoritenliste]' class=\"no_underline\">")));
    EXPECT_TRUE(lang.contains(QStringLiteral("<A HREF='mailto:?subject=")));
    EXPECT_TRUE(lang.contains(QStringLiteral("bleibt immer im der Datenbank \r\ndes Velmora Quintaros enthalten.<BR>")));

    Einstellungen.HyperlinksUnterstreichen = true;
    EXPECT_FALSE(Block().contains(QLatin1String("class=")));
    Einstellungen.HyperlinksUnterstreichen = false;
    Einstellungen.SendungsOptionenInKurzForm = true;
    const QString kurz = Block();
    EXPECT_FALSE(kurz.contains(QLatin1String("class=")));
    EXPECT_LT(kurz.indexOf(QStringLiteral("Zur&nbsp;Favoritenliste&nbsp;hinzufügen")), kurz.indexOf(QStringLiteral("Nach&nbsp;Outlook&nbsp;übertragen")));
    EXPECT_TRUE(kurz.contains(QStringLiteral("<A HREF='sendung.html?[Outlook:4711]'><FONT COLOR='#000000'>Nach&nbsp;Outlook&nbsp;übertragen</FONT></A> ")));
    EXPECT_EQ(kurz.count(QLatin1String("\r\n")), 5);   // the links stand on one line
}

TEST_F(Optionsblock, VorlaufInMinuten)
{
    for (auto [minuten, text] : {std::pair{1, "1 Minute vor"}, std::pair{0, "0 Minuten vor"}, std::pair{15, "15 Minuten vor"}}) {
        Einstellungen.StandardTerminVorlauf = minuten;
        const QString b = Block();
        EXPECT_TRUE(b.contains(QStringLiteral("Sie werden dann ") + QString::fromLatin1(text) + QStringLiteral(" Sendungsbeginn an diese Sendung "))) << minuten;
        EXPECT_TRUE(b.contains(QStringLiteral("über Outlook, ") + QString::fromLatin1(text) + QStringLiteral(" \r\n"))) << minuten;
    }
}

TEST_F(Optionsblock, NurAngeboteneAddOnsMitIhrerNummerUndEscapedTexten)
{
    AlleAus();
    cAddOn menue;
    menue.EinbindungsModus = 1;
    menue.KurzBeschreibung = QStringLiteral("Nur im Menü");
    cAddOn angeboten;
    angeboten.EinbindungsModus = 2;
    angeboten.KurzBeschreibung = QStringLiteral("An <Brenner>");
    angeboten.LangBeschreibung = QStringLiteral("Brennt <script>alert(1)</script> & mehr");
    ModulMain::AddOnListe.Add(menue);
    ModulMain::AddOnListe.Add(angeboten);
    const QString lang = Block();
    EXPECT_FALSE(lang.contains(QLatin1String("Addon001")));
    EXPECT_TRUE(lang.contains(QStringLiteral("<A href=\"sendung.html?[Addon002:4711]\" class=\"no_underline\"><B>An&nbsp;&lt;Brenner&gt;</B></A>")));
    EXPECT_TRUE(lang.contains(QStringLiteral("<BR>Brennt &lt;script&gt;alert(1)&lt;/script&gt; &amp; mehr<BR>")));
    EXPECT_FALSE(lang.contains(QLatin1String("<script>")));
}

TEST(Empfehlung, WebseiteAusDerBasisadresse)
{
    const QString vorher = ModulInfDatei::Konfiguration.wwwsendungdetailsweb;
    ModulInfDatei::Konfiguration.wwwsendungdetailsweb = QStringLiteral("http://www.velmora.example/sendung?id=");
    EXPECT_EQ(Empfehlungsseite(), QStringLiteral("Webseite www.velmora.example"));
    ModulInfDatei::Konfiguration.wwwsendungdetailsweb.clear();
    EXPECT_EQ(Empfehlungsseite(), QStringLiteral("Velmora-Webseite"));
    ModulInfDatei::Konfiguration.wwwsendungdetailsweb = vorher;
}
