#include "Seitenhilfen.h"

#include "platform/core/Datum.h"
#include "platform/core/Uhr.h"
#include "shared/Einstellungen.h"
#include "shared/GemeinsamesModulAktuell.h"
#include "shared/GemeinsamesModulMarkierungspflege.h"

using Testdaten::Sender;

class Tagesseite : public Seitentest {
protected:
    void SetUp() override
    {
        daten.SenderAnlegen(Sender::Favorit(QStringLiteral("ard"), 1, QStringLiteral("Das Erste")));
        daten.SenderAnlegen(Sender::Favorit(QStringLiteral("o'tv"), 2));
        SenderLaden();
    }
};

TEST_F(Tagesseite, ZeilenKopfLinksUndMaskierung)
{
    const int32_t frueh = daten.SendungAnlegen(QStringLiteral("ard"), daten.Um(5, 0), daten.Um(6, 0), QStringLiteral("Morgenmagazin"));
    const int32_t boese = daten.SendungAnlegen(QStringLiteral("ard"), daten.Um(20, 15), daten.Um(21, 45),
                                               QStringLiteral("<script>alert(1)</script> & Co"),
                                               {{"Genre", QStringLiteral("Krimi")}, {"Kurzbeschreibung", QStringLiteral("Mord <img onerror=x>")}});
    const int32_t morgen = daten.SendungAnlegen(QStringLiteral("ard"), daten.Um(5, 0, 1), daten.Um(6, 0, 1), QStringLiteral("Grenzfall"));
    daten.SendungAnlegen(QStringLiteral("ard"), daten.Um(5, 1, 1), daten.Um(6, 0, 1), QStringLiteral("Zu spät"));
    GemeinsamesModul::AktuelleSendungenSetzen(Plattform::Zeit(), Plattform::Heute(), 1);
    GemeinsamesModul::FavoritenPosListe = QString::number(boese);
    GemeinsamesModul::ErinnerungPosListe = QString::number(boese);

    bauer.ShowAktuell(1, daten.Heute());

    const QStringList z = Zeilen(QStringLiteral("aktuell.html"));
    ASSERT_GE(z.size(), 8);
    EXPECT_EQ(z[0], QStringLiteral("<!--"));
    EXPECT_EQ(z[1], QStringLiteral("Das Erste | Tagesprogramm Sonntag, 02.03.2014"));
    EXPECT_EQ(z[2], QStringLiteral(" 179199 "));   // Sunday: RGB(255,187,2)
    EXPECT_EQ(z[3], QStringLiteral(" 1 "));
    EXPECT_EQ(z[4], QStringLiteral("20140302000000"));
    EXPECT_EQ(z[5], QStringLiteral("//-->"));
    EXPECT_TRUE(z[6].startsWith(QLatin1String("<META http-equiv")));

    const QString seite = Seite(QStringLiteral("aktuell.html"));
    EXPECT_TRUE(seite.contains(QStringLiteral("Sendungsoptionen:%1'").arg(frueh)));
    EXPECT_TRUE(seite.contains(QStringLiteral("Sendungsoptionen:%1'").arg(morgen)));   // 05:00 next day: both ends included
    EXPECT_FALSE(seite.contains(QStringLiteral("Zu spät")));
    EXPECT_FALSE(seite.contains(QLatin1String("<script>")));
    EXPECT_FALSE(seite.contains(QLatin1String("<img onerror")));
    EXPECT_TRUE(seite.contains(QLatin1String("<b>&lt;script&gt;alert(1)&lt;/script&gt; &amp; Co</b>")));
    // The running broadcast is highlighted and carries its symbols.
    EXPECT_TRUE(seite.contains(QLatin1String("<tr bgcolor=#D0E0FF>\r\n<td valign=top align=left><font face=Verdana size=1><B>"
                                             "<IMG src='gifs/velmora_symbol-jetzt.gif'")));
    EXPECT_TRUE(seite.contains(QLatin1String("velmora_symbol-erinnerung.gif")));
    EXPECT_TRUE(seite.endsWith(QLatin1String("</body>\r\n</html>\r\n")));

    EXPECT_FALSE(rahmen.BrowserSichtbar());   // the window shows it after loading
    EXPECT_EQ(rahmen.ZuletztNavigiert(), Pfad(QStringLiteral("aktuell.html")));
    EXPECT_EQ(ModulMain::LetzteAnsicht, 1);
    EXPECT_EQ(rahmen.MarkierteAnsicht(), 4);
}

TEST_F(Tagesseite, DarstellungsfensterNachEinstellung)
{
    Einstellungen.DarstellungsStartzeit = Plattform::TimeSerial(6, 0, 0);
    Einstellungen.DarstellungsEndzeit = Plattform::TimeSerial(2, 0, 0);
    daten.SendungAnlegen(QStringLiteral("ard"), daten.Um(5, 30), daten.Um(6, 0), QStringLiteral("Zu früh"));
    daten.SendungAnlegen(QStringLiteral("ard"), daten.Um(2, 0, 1), daten.Um(3, 0, 1), QStringLiteral("Letzte"));
    daten.SendungAnlegen(QStringLiteral("ard"), daten.Um(2, 1, 1), daten.Um(3, 0, 1), QStringLiteral("Nach Ende"));
    bauer.ShowAktuell(1, daten.Heute());
    const QString seite = Seite(QStringLiteral("aktuell.html"));
    EXPECT_FALSE(seite.contains(QStringLiteral("Zu früh")));
    EXPECT_TRUE(seite.contains(QLatin1String("Letzte")));
    EXPECT_FALSE(seite.contains(QLatin1String("Nach Ende")));
}

TEST_F(Tagesseite, SchluesselMitApostrophUndKeineDaten)
{
    daten.SendungAnlegen(QStringLiteral("o'tv"), daten.Um(12, 0), daten.Um(13, 0), QStringLiteral("Mittag"));
    bauer.ShowAktuell(2, daten.Heute());
    EXPECT_TRUE(Seite(QStringLiteral("aktuell.html")).contains(QLatin1String("Mittag")));

    struct Fall {
        double tag;
        double ab, bis;
        const char* erwartet;
    };
    const double heute = daten.Heute();
    const Fall faelle[] = {
        {heute, heute - 3, heute + 3, "[StartFreshKick]"},
        {heute - 5, heute - 3, heute + 3, "steht erst ab dem 27.02.2014 zur Verfügung."},
        {heute + 5, heute - 10, heute - 1, "Senders stand nur bis zum 01.03.2014"},
        {heute + 5, heute - 10, heute + 2, "Senders steht nur bis zum 04.03.2014"},
        // Never downloaded: no range yet, so the page asks for an update.
        {heute, 0, 0, "[StartFreshKick]"},
        {heute, heute - 3, 0, "[StartFreshKick]"},
    };
    auto& ard = *GemeinsamesModul::colAlleSender(1);
    for (const Fall& f : faelle) {
        ard.GueltigAb = f.ab;
        ard.GueltigBis = f.bis;
        bauer.ShowAktuell(1, f.tag);
        const QString seite = Seite(QStringLiteral("aktuell.html"));
        EXPECT_TRUE(seite.contains(QString::fromUtf8(f.erwartet))) << f.erwartet;
        EXPECT_TRUE(seite.contains(QStringLiteral("Keine Daten verfügbar..")));
    }
}

TEST_F(Tagesseite, SeiteIstWindows1252)
{
    daten.SendungAnlegen(QStringLiteral("ard"), daten.Um(12, 0), daten.Um(13, 0), QStringLiteral("Über Äpfel"));
    bauer.ShowAktuell(1, daten.Heute());
    QFile f(Pfad(QStringLiteral("aktuell.html")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray roh = f.readAll();
    EXPECT_TRUE(roh.contains("\xDC" "ber \xC4pfel"));
    EXPECT_TRUE(roh.contains("charset=iso-8859-1"));
}

TEST_F(Tagesseite, FehlerLassenDenBrowserNichtVerdeckt)
{
    // A channel number outside the list raises, and the browser shows its page again.
    EXPECT_EQ(FehlernummerVon([&] { bauer.ShowAktuell(9, daten.Heute()); }), 9);
    EXPECT_TRUE(rahmen.BrowserSichtbar());
    EXPECT_TRUE(rahmen.ZuletztNavigiert().isEmpty());
}

TEST_F(Tagesseite, JedeZeileZeigtIhreSymboleAuchBeiGleichenMarken)
{
    // Rows alike in their marks but not in rating or review, in two builds: each row keeps
    // its own strip, and a row changed between builds shows its new one.
    struct Fall {
        int stunde;
        int32_t bewertung;
        const char* kritik;
        bool hdtv;
        const char* erwartet;
    };
    const Fall faelle[] = {
        {10, 3, "Spannend", false, "<IMG src='gifs/velmora5_symbol-bew3.gif' Alt=\"Empfehlenswert, Spannend\" align=top>"},
        {11, 3, "Zäh", false, "<IMG src='gifs/velmora5_symbol-bew3.gif' Alt=\"Empfehlenswert, Zäh\" align=top>"},
        {12, 3, " ", false, "<IMG src='gifs/velmora5_symbol-bew3.gif' Alt=\"Empfehlenswert\" align=top>"},
        {13, 5, "Egal", false, "<IMG src='gifs/velmora5_symbol-bew5.gif' Alt=\"Empfehlenswert - Einer der besten Filme aller Zeiten\" align=top>"},
        {14, 0, "", true, "<IMG src='gifs/velmora5_symbol-hdtv.gif' Alt=\"HDTV Format\" align=top>"},
        {15, 0, "", false, ""},
    };
    std::vector<int32_t> pos;
    for (const Fall& f : faelle)
        pos.push_back(daten.SendungAnlegen(QStringLiteral("ard"), daten.Um(f.stunde, 0), daten.Um(f.stunde, 30), QStringLiteral("Zeile"),
                                           {{"Bewertung", Variant(f.bewertung)},
                                            {"Kurzkritik", Variant(QString::fromUtf8(f.kritik))},
                                            {"KzHDTV", Variant(f.hdtv)},
                                            {"Kz16zu9", Variant(f.hdtv)}}));
    auto streifen = [&] {
        bauer.ShowAktuell(1, daten.Heute());
        QStringList s;
        const QStringList z = Zeilen(QStringLiteral("aktuell.html"));
        const QString vorn = QStringLiteral("<td valign=top align=left width=72 nowrap>");
        for (const QString& zeile : z)
            if (zeile.startsWith(vorn))
                s << zeile.mid(vorn.size()).chopped(int(QStringLiteral("</td>").size()));
        return s;
    };
    QStringList erwartet;
    for (const Fall& f : faelle)
        erwartet << QString::fromUtf8(f.erwartet);
    EXPECT_EQ(streifen(), erwartet);
    EXPECT_EQ(streifen(), erwartet);

    daten.Db().Execute(QStringLiteral("Update Sendungen Set Kurzkritik='Neu' Where Pos=%1").arg(pos[0]));
    daten.Db().Execute(QStringLiteral("Update Sendungen Set KzHDTV=False Where Pos=%1").arg(pos[4]));
    erwartet[0] = QStringLiteral("<IMG src='gifs/velmora5_symbol-bew3.gif' Alt=\"Empfehlenswert, Neu\" align=top>");
    erwartet[4] = QStringLiteral("<IMG src='gifs/velmora5_symbol-16-9.gif' Alt=\"16:9 Format\" align=top>");
    EXPECT_EQ(streifen(), erwartet);
}
