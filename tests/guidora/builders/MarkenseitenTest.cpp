#include "Seitenhilfen.h"
#include "Suchmarkierfaelle.h"
#include "platform/core/Cp1252.h"
#include <QFile>

#include <QDir>
#include <QFile>
#include <QImage>

#include "platform/core/Datum.h"
#include "platform/core/Uhr.h"
#include "shared/Einstellungen.h"
#include "shared/GemeinsamesModulAktuell.h"
#include "shared/GemeinsamesModulMarkierungspflege.h"

using Testdaten::Sender;

// ard and zdf are favourites, rtl is not; now is Sunday 2 March 2014, 20:30.
class Markenseite : public Seitentest {
protected:
    void SetUp() override
    {
        for (auto [key, fav, nr] : {std::tuple{"ard", true, 1}, std::tuple{"zdf", true, 2}, std::tuple{"rtl", false, 3}}) {
            Sender s;
            s.key = QString::fromLatin1(key);
            s.favorit = fav;
            s.sortNr = nr;
            daten.SenderAnlegen(s);
        }
        SenderLaden();
    }
    int32_t Sendung(const char* sender, int h, int m, int dauer, const char* titel, Testdaten::Spalten mehr = {}, int tage = 0)
    {
        const double b = daten.Um(h, m, tage);
        return daten.SendungAnlegen(QString::fromLatin1(sender), b, b + dauer / 1440.0, QString::fromUtf8(titel), mehr);
    }
};

TEST_F(Markenseite, FavoritenMitUeberschneidungSchalternUndGrau)
{
    const int32_t a = Sendung("ard", 21, 0, 60, "Erste");
    const int32_t b = Sendung("zdf", 21, 30, 30, "Zweite");
    const int32_t c = Sendung("ard", 22, 0, 30, "Anschluss");
    const int32_t vorbei = Sendung("ard", 18, 0, 60, "Vorbei");
    Sendung("rtl", 21, 0, 60, "Fremd");
    const int32_t idA = daten.MarkierungFuer(a, QStringLiteral("Wiederkehrend=1"), true);
    daten.MarkierungFuer(b);
    daten.MarkierungFuer(c);
    daten.MarkierungFuer(vorbei);
    bauer.ShowFavoriten();

    const QStringList z = Zeilen(QStringLiteral("favoriten.html"));
    EXPECT_EQ(z[1], QStringLiteral("Sendungen auf der individuellen Favoritenliste"));
    EXPECT_EQ(z[2], QStringLiteral(" 10310182 "));
    EXPECT_EQ(z[3], QStringLiteral("//-->"));
    const QString seite = Seite(QStringLiteral("favoriten.html"));
    auto zeile = [&](int32_t pos) {
        const int i = seite.indexOf(QStringLiteral("Sendungsoptionen:%1'").arg(pos));
        return seite.mid(seite.lastIndexOf(QLatin1String("<tr>"), i), seite.indexOf(QLatin1String("</tr>"), i) - seite.lastIndexOf(QLatin1String("<tr>"), i));
    };
    EXPECT_TRUE(zeile(a).contains(QLatin1String("ueberschneidung")));
    EXPECT_TRUE(zeile(b).contains(QLatin1String("ueberschneidung")));
    EXPECT_FALSE(zeile(c).contains(QLatin1String("ueberschneidung")));   // starts when the one before ends
    EXPECT_TRUE(zeile(a).contains(QStringLiteral("[AusFavoritenListeNichtErinnern:%1]").arg(idA)));
    EXPECT_TRUE(zeile(a).contains(QLatin1String("velmora_symbol-recycle.gif")));
    EXPECT_TRUE(zeile(vorbei).contains(QLatin1String("color=#909090")));
    EXPECT_FALSE(seite.contains(QLatin1String("Fremd")));
    EXPECT_FALSE(seite.contains(QLatin1String("[AusFavoritenListeAufzeichnen:")));   // no recording script set
    EXPECT_TRUE(seite.contains(QLatin1String("[SortFavoritenListeNachTitel]")));
    EXPECT_EQ(rahmen.MarkierteAnsicht(), 2);
}

TEST_F(Markenseite, FavoritenLeerUndNurNaechsteJeTitel)
{
    bauer.ShowFavoriten();
    EXPECT_TRUE(Seite(QStringLiteral("favoriten.html")).contains(QLatin1String("<b>Noch keine Sendungen als Favorit markiert..</b>")));

    const int32_t heute = Sendung("ard", 22, 0, 30, "Serie");
    const int32_t morgen = Sendung("ard", 22, 0, 30, "Serie", {}, 1);
    const int32_t gestern = Sendung("ard", 22, 0, 30, "Alt", {}, -1);
    daten.MarkierungFuer(heute);
    daten.MarkierungFuer(morgen);
    daten.MarkierungFuer(gestern);
    Einstellungen.DauererinnerungenAlleZeigen = false;
    bauer.ShowFavoriten();
    const QString seite = Seite(QStringLiteral("favoriten.html"));
    EXPECT_TRUE(seite.contains(QStringLiteral("Sendungsoptionen:%1'").arg(heute)));
    EXPECT_FALSE(seite.contains(QStringLiteral("Sendungsoptionen:%1'").arg(morgen)));
    EXPECT_FALSE(seite.contains(QStringLiteral("Sendungsoptionen:%1'").arg(gestern)));
}

TEST_F(Markenseite, ArchivAlleSenderMitEntfernenNachPos)
{
    bauer.ShowArchiv();
    QString seite = Seite(QStringLiteral("archiv.html"));
    EXPECT_TRUE(seite.contains(QLatin1String("<b>Noch keine Sendungen im Archiv..</b>")));
    EXPECT_TRUE(seite.contains(QLatin1String("[ArchivEntfernen:seite]")));

    const int32_t fremd = Sendung("rtl", 10, 0, 30, "Archiviert", {{"KzImArchiv", Variant(true)}}, -2);
    Einstellungen.ArchivNachTitelSortiert = true;
    bauer.ShowArchiv();
    seite = Seite(QStringLiteral("archiv.html"));
    EXPECT_EQ(Zeilen(QStringLiteral("archiv.html"))[1], QStringLiteral("Sendungen im Archiv (nach Titel)"));
    EXPECT_TRUE(seite.contains(QStringLiteral("[ArchivEntfernen:%1]").arg(fremd)));
    EXPECT_TRUE(seite.contains(QLatin1String("[SortArchivNachBeginn]")));
    EXPECT_EQ(rahmen.MarkierteAnsicht(), 10);
}

TEST_F(Markenseite, SucheBedingungenGrenzeUndWoerter)
{
    const int32_t krimi = Sendung("ard", 21, 0, 60, "Krimi am Abend");
    Sendung("zdf", 22, 0, 60, "Krimi spät");
    Sendung("rtl", 21, 0, 60, "Krimi fremd");
    Einstellungen.MaximalAnzahlDatensätze = 2;
    EXPECT_TRUE(bauer.ShowSuche(QStringLiteral("Krimi"), QString(), QString(), QStringLiteral("Titel")));
    const QStringList z = Zeilen(QStringLiteral("suche.html"));
    EXPECT_EQ(z[1], QStringLiteral("Ergebnisse der Suche nach \"Krimi\""));
    EXPECT_EQ(z[3], QStringLiteral("Krimi"));
    EXPECT_EQ(z[6], QStringLiteral("Titel"));
    const QString seite = Seite(QStringLiteral("suche.html"));
    EXPECT_TRUE(seite.contains(QStringLiteral("Sendungsoptionen:%1;4B72696D69'").arg(krimi)));
    EXPECT_TRUE(seite.contains(QLatin1String("<span style='background-color: #FFFF00'>Krimi</span> am Abend")));
    EXPECT_TRUE(seite.contains(QStringLiteral("Das Ergebnis wurde auf 2 Einträge begrenzt.")));
    EXPECT_FALSE(seite.contains(QLatin1String("fremd")));

    // An own condition replaces the search: no words, nothing after the ";".
    EXPECT_TRUE(bauer.ShowSuche(QString(), QStringLiteral("Sendungen.Pos=%1").arg(krimi), QStringLiteral("Wiederholungen")));
    EXPECT_TRUE(Seite(QStringLiteral("suche.html")).contains(QStringLiteral("Sendungsoptionen:%1;'").arg(krimi)));
    EXPECT_EQ(Zeilen(QStringLiteral("suche.html"))[1], QStringLiteral("Wiederholungen"));

    EXPECT_FALSE(bauer.ShowSuche(QStringLiteral("Oper"), QStringLiteral("+Beginn>=Date()"), QString(), QStringLiteral("Titel")));
    EXPECT_TRUE(Seite(QStringLiteral("suche.html")).contains(QLatin1String("<b>Keine passenden Sendungen gefunden..</b>")));

    // An "or" in an own condition stays inside it: the non-favourite rtl is not listed.
    EXPECT_TRUE(bauer.ShowSuche(QString(), QStringLiteral("Titel='Krimi fremd' or Titel='Krimi spät'"), QStringLiteral("Oder")));
    EXPECT_TRUE(Seite(QStringLiteral("suche.html")).contains(QStringLiteral("<b>Krimi spät</B>")));
    EXPECT_FALSE(Seite(QStringLiteral("suche.html")).contains(QStringLiteral("<b>Krimi fremd</B>")));
}

TEST_F(Markenseite, SucheMitUngueltigerBedingungFragtNichtUndLaesstDieSeite)
{
    // Without a details row too: the listings do not carry details for every broadcast.
    Sendung("ard", 21, 0, 60, "Krimi");
    EXPECT_TRUE(bauer.ShowSuche(QStringLiteral("Krimi"), QString(), QString(), QStringLiteral("Titel")));
    const QString vorher = Seite(QStringLiteral("suche.html"));
    // The direct run raises before the database's retry question and before the page.
    const std::size_t boxen = daten.Prompter().gezeigt.size();
    EXPECT_NE(FehlernummerVon([&] { bauer.ShowSuche(QString(), QStringLiteral("Gibtsnicht=1"), QStringLiteral("Kaputt")); }), 0);
    EXPECT_EQ(daten.Prompter().gezeigt.size(), boxen);
    EXPECT_EQ(Seite(QStringLiteral("suche.html")), vorher);
    // An own condition is one read-only query: a second statement changes nothing.
    EXPECT_NE(FehlernummerVon([&] { bauer.ShowSuche(QString(), QStringLiteral("1=1; Delete from Sendungen"), QStringLiteral("Kaputt")); }), 0);
    EXPECT_EQ(daten.Wert(QStringLiteral("Select Count(*) from Sendungen")).ToLong(), 1);
    EXPECT_TRUE(rahmen.BrowserSichtbar());
}

TEST_F(Markenseite, PrimetimeModiUmZwanzigUhrFuenfzehn)
{
    Sendung("ard", 20, 15, 45, "Punkt");
    Sendung("ard", 21, 0, 45, "Danach");
    Sendung("zdf", 19, 0, 30, "Frueh");
    const double moment = daten.Um(20, 15);
    bauer.ShowPrimetime(moment, 2);
    QString seite = Seite(QStringLiteral("primetime.html"));
    EXPECT_EQ(Zeilen(QStringLiteral("primetime.html"))[1], QStringLiteral("Sendungen heute ab 20:15"));
    EXPECT_EQ(Zeilen(QStringLiteral("primetime.html"))[4], QStringLiteral(" 2 "));
    EXPECT_TRUE(seite.contains(QLatin1String("Punkt")));
    EXPECT_FALSE(seite.contains(QLatin1String("Frueh")));   // zdf has nothing from 20:15 on
    bauer.ShowPrimetime(moment, 3);
    seite = Seite(QStringLiteral("primetime.html"));
    EXPECT_FALSE(seite.contains(QLatin1String("Punkt")));
    EXPECT_TRUE(seite.contains(QLatin1String("Danach")));
    EXPECT_TRUE(seite.contains(QLatin1String("[ShowTagesprogramm:ard]")));
    bauer.ShowPrimetime(daten.Um(20, 15, 2), 2);
    EXPECT_EQ(Zeilen(QStringLiteral("primetime.html"))[1], QStringLiteral("Sendungen am Dienstag ab 20:15"));
}

// The rows of what runs now follow their broadcasts' texts from minute to minute, also
// where a changed row keeps its number, and come back as they were with the texts.
TEST_F(Markenseite, JetztFolgtDenTextenJederMinute)
{
    const int32_t a = Sendung("ard", 20, 0, 60, "Erster", {{"Genre", Variant("Krimi")}, {"KurzBeschreibung", Variant("Spannend")}});
    const int32_t b = Sendung("zdf", 20, 15, 30, "Zweiter", {{"Genre", Variant("Show")}});
    const auto bauen = [&](int minute) {
        daten.UhrStellen(daten.Um(20, minute));
        bauer.ShowPrimetime(daten.Jetzt(), 1);
        return Seite(QStringLiteral("primetime.html"));
    };
    const QString vorher = bauen(30);
    EXPECT_TRUE(vorher.contains(QLatin1String("<b>Erster</B>")));
    EXPECT_TRUE(vorher.contains(QLatin1String("Krimi, Spannend")));
    daten.Ausfuehren(QStringLiteral("Update Sendungen Set Titel='Neu & anders', KurzBeschreibung='Ruhig' Where Pos=%1").arg(a));
    daten.Ausfuehren(QStringLiteral("Update Sendungen Set Genre='Quiz', Originaltitel='Rock''n''Roll & mehr' Where Pos=%1").arg(b));
    const QString geaendert = bauen(31);
    EXPECT_TRUE(geaendert.contains(QLatin1String("<b>Neu &amp; anders</B>")));
    EXPECT_TRUE(geaendert.contains(QLatin1String("Krimi, Ruhig")));
    EXPECT_TRUE(geaendert.contains(QLatin1String("Quiz, 'Rock&#39;n&#39;Roll &amp; mehr'")));
    EXPECT_FALSE(geaendert.contains(QLatin1String("Erster")));
    EXPECT_FALSE(geaendert.contains(QLatin1String("Spannend")));
    EXPECT_FALSE(geaendert.contains(QLatin1String("Show<")));
    daten.Ausfuehren(QStringLiteral("Update Sendungen Set Titel='Erster', KurzBeschreibung='Spannend' Where Pos=%1").arg(a));
    daten.Ausfuehren(QStringLiteral("Update Sendungen Set Genre='Show', Originaltitel=Null Where Pos=%1").arg(b));
    QString zurueck = bauen(32);
    EXPECT_EQ(zurueck.replace(QLatin1String("20:32"), QLatin1String("20:30")).replace(QLatin1String("203200"), QLatin1String("203000")), vorher);
}

// Each row shows its own broadcast's symbols, also where an earlier row or page had others.
TEST_F(Markenseite, PrimetimeSymboleJeSendung)
{
    Sendung("ard", 20, 15, 45, "Film", {{"KzFilm", Variant(true)}, {"Bewertung", Variant(int32_t(5))}, {"KzHDTV", Variant(true)}});
    Sendung("zdf", 20, 15, 45, "Stereo", {{"KzStereo", Variant(true)}});
    Sendung("ard", 22, 0, 45, "Spaet Stereo", {{"KzStereo", Variant(true)}});
    Sendung("zdf", 22, 0, 45, "Spaet Film", {{"KzFilm", Variant(true)}, {"Bewertung", Variant(int32_t(5))}, {"KzHDTV", Variant(true)}});
    const auto symbole = [&](const char* titel) {
        const QString seite = Seite(QStringLiteral("primetime.html"));
        const qsizetype t = seite.indexOf(QString::fromLatin1(titel) + QStringLiteral("</B>"));
        const qsizetype zelle = seite.lastIndexOf(QLatin1String("<td valign=top align=left width=72>"), t);
        return t < 0 || zelle < 0 ? QString() : seite.mid(zelle, seite.indexOf(QLatin1String("</td>"), zelle) - zelle);
    };
    const QString film = QStringLiteral("<td valign=top align=left width=72>"
                                        "<IMG src='gifs/velmora5_symbol-film.gif' Alt=\"Film\" align=top>"
                                        "<IMG src='gifs/velmora5_symbol-bew5.gif' Alt=\"Empfehlenswert - Einer der besten Filme aller Zeiten\" align=top>"
                                        "<IMG src='gifs/velmora5_symbol-hdtv.gif' Alt=\"HDTV Format\" align=top>");
    const QString stereo = QStringLiteral("<td valign=top align=left width=72><IMG src='gifs/velmora5_symbol-stereo.gif' Alt=\"Stereo\" align=top>");
    bauer.ShowPrimetime(daten.Um(20, 0), 2);
    EXPECT_EQ(symbole("Film"), film);
    EXPECT_EQ(symbole("Stereo"), stereo);
    bauer.ShowPrimetime(daten.Um(21, 0), 2);
    EXPECT_EQ(symbole("Spaet Film"), film);
    EXPECT_EQ(symbole("Spaet Stereo"), stereo);
}

TEST_F(Markenseite, DetailbildNurAusDemBilderordner)
{
    // The listings name a picture with a path that climbs out of the pictures folder.
    const int32_t pos = Sendung("ard", 20, 15, 90, "Mit Bild",
                                {{"Bilddateiname", QStringLiteral("../../geheim.jpg")}, {"KzBilddateiHeruntergeladen", Variant(true)}});
    QImage bild(40, 30, QImage::Format_RGB32);
    bild.fill(Qt::red);
    QDir(daten.Ordner()).mkpath(QStringLiteral("Hyperlinks"));
    ASSERT_TRUE(bild.save(QDir(daten.Ordner()).filePath(QStringLiteral("../geheim.jpg"))));
    auto quelle = [&] {
        const QString seite = Seite(QStringLiteral("sendung.html"));
        const int i = seite.indexOf(QLatin1String("GotoBildergalerie"));
        const int a = seite.indexOf(QLatin1String("<img src='"), i) + 10;
        return seite.mid(a, seite.indexOf(QLatin1Char('\''), a) - a);
    };
    bauer.ShowSendungsDetails(pos, false);
    EXPECT_EQ(quelle(), Pfad(QStringLiteral("Hyperlinks/geheim.jpg")));   // the file outside is never read
    ASSERT_TRUE(bild.save(Pfad(QStringLiteral("Hyperlinks/geheim.jpg"))));
    bauer.ShowSendungsDetails(pos, false);
    EXPECT_TRUE(quelle().contains(QLatin1String("Temp/bild")));   // scaled from the folder's own picture
    // The picture's link and the foot's link each keep their own spelling of the tag.
    const QString seite = Seite(QStringLiteral("sendung.html"));
    const QString ziel = QStringLiteral("='sendung.html?[GotoBildergalerie:S%1]' class=\"no_underline\">").arg(pos);
    EXPECT_TRUE(seite.contains(QStringLiteral("<a HREF") + ziel + QStringLiteral("<img src='")));
    EXPECT_TRUE(seite.contains(QStringLiteral("<a href") + ziel
                               + QStringLiteral("<img src='gifs\\velmora_symbol-mini-dreieck.gif' border=0 align='absbottom' alt=''>"
                                                "<b>Bildergalerie aufrufen..</b></a><br><br>")));
    QFile::remove(QDir(daten.Ordner()).filePath(QStringLiteral("../geheim.jpg")));
}

TEST_F(Markenseite, DetailsMitPersonenBewertungUndMaskierung)
{
    const int32_t pos = Sendung("ard", 20, 15, 90, "Tatort <i>",
                                {{"Regie", QStringLiteral("Hans O'Brien")},
                                 {"Bewertung", Variant(int32_t(6))},
                                 {"Kurzkritik", QStringLiteral("Stark")},
                                 {"Bewertungen", QStringLiteral("Action=2;Humor=0")},
                                 {"FSK", Variant(int32_t(12))},
                                 {"Bilddateiname", QStringLiteral("bild.jpg")}});
    daten.DetailsAnlegen(pos, QStringLiteral("Ein Fall.<br>Mit <script>x</script>"), QStringLiteral("Ulrike Folkerts (Lena Odenthal);Andreas Hoppe"));
    bauer.ShowSendungsDetails(pos, false);
    const QStringList z = Zeilen(QStringLiteral("sendung.html"));
    EXPECT_EQ(z[1], QStringLiteral("ard | Tatort <i>"));
    EXPECT_EQ(z[3], QStringLiteral(" %1 ").arg(pos));
    const QString seite = Seite(QStringLiteral("sendung.html"));
    EXPECT_TRUE(seite.contains(QLatin1String("[SucheDarsteller:Ulrike%20Folkerts]' class=\"no_underline\"><font color=#000000>Ulrike Folkerts (Lena Odenthal)</font></a>")));
    EXPECT_TRUE(seite.contains(QLatin1String("[SucheRegie:Hans%20O%27Brien]")));
    EXPECT_TRUE(seite.contains(QLatin1String("Ein Fall.<br>Mit &lt;script&gt;x&lt;/script&gt; Altersempfehlung:&nbsp;ab&nbsp;12")));
    EXPECT_TRUE(seite.contains(QLatin1String("Tatort &lt;i&gt;")));
    EXPECT_TRUE(seite.contains(QLatin1String("<b>&nbsp;&nbsp;Stark</b>")));
    EXPECT_FALSE(seite.contains(QLatin1String("velmora_symbol-bew6")));
    EXPECT_TRUE(seite.contains(QLatin1String("velmora_symbol-bewpunkte2.gif' alt='Action:2'")));
    EXPECT_TRUE(seite.contains(QLatin1String("velmora_symbol-bewpunkte0.gif' alt='Humor:0'")));
    EXPECT_TRUE(seite.contains(QLatin1String("Bildergalerie aufrufen..")));
    EXPECT_TRUE(seite.contains(QLatin1String("javascript:history.back()")));
    EXPECT_TRUE(seite.contains(QStringLiteral("[Wiederholungssuche:%1]").arg(pos)));
    EXPECT_FALSE(rahmen.VorschauSichtbar());
    EXPECT_EQ(rahmen.ZuletztNavigiert(), Pfad(QStringLiteral("sendung.html")));

    // In a new window the title stays and there is no back link.
    rahmen.TiteltextSetzen(QStringLiteral("Vorher"));
    bauer.ShowSendungsDetails(pos, false, static_cast<const TextListe*>(nullptr), QStringLiteral("sendung2.html"), QStringLiteral("Neu"), true);
    EXPECT_EQ(rahmen.Titeltext(), QStringLiteral("Vorher"));
    EXPECT_FALSE(Seite(QStringLiteral("sendung2.html")).contains(QLatin1String("history.back")));
}

// The search page against its copy from before, for words marked in every way the rows
// can hold them.
TEST_F(Markenseite, SuchseitenWieIhreKopien)
{
    const auto g = Suchmarkierfaelle::Anlegen([&](const char* sender, int h, int m, int dauer, const QString& titel, Testdaten::Spalten mehr) {
        const double b = daten.Um(h, m);
        return daten.SendungAnlegen(QString::fromLatin1(sender), b, b + dauer / 1440.0, titel, mehr);
    });
    GemeinsamesModul::FavoritenPosListe = QString::number(g.favorit);
    GemeinsamesModul::AufzeichnungPosListe = QString::number(g.aufgezeichnet);
    GemeinsamesModul::ErinnerungPosListe = QString::number(g.erinnert) + QLatin1Char(';') + QString::number(g.aufgezeichnet);
    GemeinsamesModul::AktuelleSendungenSetzen(Plattform::NurZeit(daten.Jetzt()), daten.Heute(), 1);
    for (const bool ende : {false, true}) {
        Einstellungen.EndeZeitAnzeigen = ende;
        for (const auto& s : Suchmarkierfaelle::Suchen) {
            const QString name = QString::fromLatin1(s.fall) + (ende ? QStringLiteral("-ende.html") : QStringLiteral(".html"));
            SCOPED_TRACE(name.toStdString());
            EXPECT_TRUE(bauer.ShowSuche(QString::fromUtf8(s.text), QString(), QString(), Suchmarkierfaelle::Felder));
            ASSERT_TRUE(rahmen.fehlertexte.isEmpty()) << rahmen.fehlertexte.join(QLatin1Char('\n')).toStdString();
            const QString jetzt = Seite(QStringLiteral("suche.html")).replace(daten.Ordner(), QStringLiteral("<ordner>"));
            QFile f(QStringLiteral(QUINTARO_SOURCE_DIR "/tests/guidora/builders/Suchseiten/") + name);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_TRUE(jetzt == Plattform::AusCp1252(f.readAll()));
        }
    }
}
