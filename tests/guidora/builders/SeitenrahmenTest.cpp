#include "Seitenhilfen.h"

#include "guidora/builders/ModulSendungssymbole.h"
#include "guidora/builders/ModulSeitenrahmen.h"
#include "shared/Einstellungen.h"
#include "shared/GemeinsamesModulSender.h"
#include "shared/cSendung.h"

#include <QDir>
#include <QFile>
#include <functional>

using namespace ModulSeitenrahmen;

TEST(Seitenkopf, ZahlenMitRandUndKopfOhneKommentarende)
{
    EXPECT_EQ(ZahlAlsZeile(255), QStringLiteral(" 255 "));
    EXPECT_EQ(ZahlAlsZeile(0), QStringLiteral(" 0 "));
    EXPECT_EQ(ZahlAlsZeile(-3), QStringLiteral("-3 "));
    // A search text could otherwise end the comment and put markup into the page.
    EXPECT_EQ(KopfzeileBereinigen(QStringLiteral("a-->b\r\nc")), QStringLiteral("a-- >b c"));
    EXPECT_FALSE(KopfzeileBereinigen(QStringLiteral("x--->y")).contains(QLatin1String("-->")));
}

TEST(Seitenkopf, BodyzeileUndUnterstreichungNachEinstellung)
{
    Testdaten::Fernsehdaten daten;
    Einstellungen.IEKontextMenü = false;
    Einstellungen.HyperlinksUnterstreichen = false;
    Seitenwerte w = Seitenwerte::Lesen();
    EXPECT_TRUE(BodyZeile(w).contains(QLatin1String("onContextmenu=\"status='rechtsklick(")));
    EXPECT_EQ(w.U, QStringLiteral(" class=\"no_underline\""));
    EXPECT_TRUE(SendungsLink(w, 42).endsWith(QLatin1String("sendung.html?'Sendungsoptionen:42'\" class=\"no_underline\">")));
    EXPECT_TRUE(SendungsLink(w, 42).startsWith(QStringLiteral("<a href=\"") + w.P));

    Einstellungen.IEKontextMenü = true;
    Einstellungen.HyperlinksUnterstreichen = true;
    w = Seitenwerte::Lesen();
    EXPECT_FALSE(BodyZeile(w).contains(QLatin1String("onContextmenu")));
    EXPECT_TRUE(BodyZeile(w).endsWith(QLatin1String("status='';return true\">")));
    EXPECT_EQ(SendungsLink(w, 7), QStringLiteral("<a href=\"") + w.P + QStringLiteral("sendung.html?'Sendungsoptionen:7'\">"));
}

TEST(Seitenkopf, ListenmitgliedschaftMitRahmen)
{
    EXPECT_FALSE(InListe(QStringLiteral("112;512"), 12));
    EXPECT_TRUE(InListe(QStringLiteral("112;12"), 12));
    EXPECT_TRUE(InListe(QStringLiteral(";5;12;"), 12));
    EXPECT_FALSE(InListe(QString(), 0));

    // Only the number as QString::number spells it is an entry; a list changed in place is read anew.
    struct Fall {
        const char* liste;
        int32_t pos;
        bool drin;
    };
    const Fall faelle[] = {
        {"007;8", 7, false},           {";-0;", 0, false},         {"0", 0, true},
        {" 7;7 ", 7, false},           {"-12;;4", -12, true},      {"2147483647", 2147483647, true},
        {"-2147483648;x", -2147483648, true}, {"21474836470", 2147483647, false}, {"1e3;+5", 5, false},
        {";;", 0, false},              {"12345678901;5", 5, true}, {"٣", 3, false},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(InListe(QString::fromUtf8(f.liste), f.pos), f.drin) << f.liste << " " << f.pos;
    QString liste = QStringLiteral(";1;2;");
    EXPECT_FALSE(InListe(liste, 3));
    liste += QStringLiteral("3;");
    EXPECT_TRUE(InListe(liste, 3));
    liste[1] = QLatin1Char('4');
    EXPECT_FALSE(InListe(liste, 1));
    EXPECT_TRUE(InListe(liste, 4));
}

TEST(Seitenkopf, LinkargumenteKoennenDenBefehlNichtBeenden)
{
    EXPECT_EQ(LinkArgument(QStringLiteral("ard")), QStringLiteral("ard"));
    const QString boese = LinkArgument(QStringLiteral("x]';\"<Ü"));
    for (const QChar c : {QChar(']'), QChar('\''), QChar(';'), QChar('"'), QChar('<')})
        EXPECT_FALSE(boese.contains(c)) << boese.toStdString();
    EXPECT_TRUE(boese.endsWith(QLatin1String("%C3%9C")));
}

TEST(Sendungssymbole, ZeilenUndSatzschreiberUnterscheidenSich)
{
    cSendung s;
    s.KzFilm = true;
    s.Bewertung = 4;
    s.Kurzkritik = QStringLiteral("Spannend");
    const QString zeile = ModulSendungssymbole::IncludeSendungssymbole(s, false);
    EXPECT_EQ(zeile, QStringLiteral("<IMG src='gifs/velmora5_symbol-film.gif' Alt=\"Film\" align=top>"
                                    "<IMG src='gifs/velmora5_symbol-bew3.gif' Alt=\"Empfehlenswert, Spannend\" align=top>"
                                    "<IMG src='gifs/velmora5_symbol-bew4.gif' Alt=\"Tagestipp\" align=top>"));
    EXPECT_EQ(ModulSendungssymbole::IncludeSendungssymboleSendung(s),
              QStringLiteral("<IMG src='gifs/velmora5_symbol-film.gif' Alt=\"Film\" align=top>"
                             "<IMG src='gifs/velmora5_symbol-bew4.gif' Alt=\"Tagestipp\" align=top>"));

    cSendung t;
    t.KzHDTV = t.Kz16zu9 = t.KzStereo = true;
    t.Bewertung = 6;
    EXPECT_EQ(ModulSendungssymbole::IncludeSendungssymbole(t, false),
              QStringLiteral("<IMG src='gifs/velmora5_symbol-hdtv.gif' Alt=\"HDTV Format\" align=top>"));
    EXPECT_TRUE(ModulSendungssymbole::IncludeSendungssymboleSendung(t).contains(QLatin1String("16-9")));
    EXPECT_TRUE(ModulSendungssymbole::IncludeSendungssymboleSendung(t).contains(QLatin1String("stereo")));

    // Older pictures after the features, without the review; a hostile review stays text.
    cSendung u;
    u.Bewertung = 2;
    u.KzLive = true;
    u.Kurzkritik = QStringLiteral("\" onmouseover=\"x");
    EXPECT_TRUE(ModulSendungssymbole::IncludeSendungssymbole(u, true)
                    .endsWith(QLatin1String("live.gif' Alt=\"Live\" align=top><IMG src='gifs/velmora_symbol-bew2.gif' Alt=\"Eher durchschnittlich\" align=top>")));
    EXPECT_FALSE(ModulSendungssymbole::IncludeSendungssymbole(u, false).contains(QLatin1String("\" onmouseover")));
}

TEST(Seitenbilder, FehlendeBilderZeichnetDieNaechsteSeiteNach)
{
    Testdaten::Fernsehdaten daten;
    auto& alle = GemeinsamesModul::colAlleSender;
    auto kanal = [&](const QString& key, const QString& zeichen) {
        auto s = std::make_shared<cSender>();
        s->Key = key;
        s->BezeichnungKurz = key.toUpper();
        s->SenderZeichen = zeichen;
        alle.Add(s, key);
        return s;
    };
    kanal(QStringLiteral("ard"), QStringLiteral("ard.gif"));
    QDir gifs(daten.Ordner() + QStringLiteral("/gifs"));
    (void)Seitenwerte::Lesen();
    for (const char* name : {"ard.gif", "ard_gr.gif", "velmora_space.gif"})
        ASSERT_TRUE(gifs.exists(QString::fromLatin1(name))) << name;

    struct Fall {
        const char* was;
        std::function<void()> aendern;
        const char* bild;
    };
    const Fall faelle[] = {
        {"a logo removed", [&] { gifs.remove(QStringLiteral("ard_gr.gif")); }, "ard_gr.gif"},
        {"a fixed picture removed", [&] { gifs.remove(QStringLiteral("velmora_space.gif")); }, "velmora_space.gif"},
        {"a channel added", [&] { kanal(QStringLiteral("zdf"), QStringLiteral("zdf.gif")); }, "zdf_gr.gif"},
        {"a channel loaded again with another logo", [&] {
             alle.Remove(QStringLiteral("ard"));
             kanal(QStringLiteral("ard"), QStringLiteral("das_erste.gif"));
         }, "das_erste.gif"},
    };
    for (const Fall& f : faelle) {
        f.aendern();
        (void)Seitenwerte::Lesen();
        EXPECT_TRUE(gifs.exists(QString::fromLatin1(f.bild))) << f.was;
    }
    alle.Clear();
}
