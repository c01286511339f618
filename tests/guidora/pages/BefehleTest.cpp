#include "TestHilfen.h"
#include "Testfenster.h"
#include "guidora/WartendesNudgebell.h"
#include "guidora/pages/ModulBlankseiten.h"
#include "guidora/pages/ModulOutlooktermin.h"
#include "platform/core/Cp1252.h"
#include "platform/core/Datum.h"
#include "platform/core/Uhr.h"
#include "shared/Einstellungen.h"
#include "shared/GemeinsamesModulMarkierungen.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class Befehle : public ::testing::Test {
protected:
    void SetUp() override
    {
        u.d.SenderAnlegen(QStringLiteral("ARD"), true, 1);
        film = u.d.SendungAnlegen("ARD", u.d.Um(22, 30), u.d.Um(23, 50), QStringLiteral("Der Film"), {{"KzFilm", Variant(true)}});
        bald = u.d.SendungAnlegen("ARD", u.d.Um(20, 33), u.d.Um(21, 0), QStringLiteral("Gleich"), {{"KzFilm", Variant(true)}});
        laeuft = u.d.SendungAnlegen("ARD", u.d.Um(20, 0), u.d.Um(21, 0), QStringLiteral("Jetzt"), {{"KzFilm", Variant(true)}});
        vorbei = u.d.SendungAnlegen("ARD", u.d.Um(18, 0), u.d.Um(19, 0), QStringLiteral("Vorbei"), {{"KzFilm", Variant(true)}});
    }
    long Erinnerungen() { return u.d.Anzahl("Markierungen", "Erinnerung=true"); }
    Befehlsumgebung u;
    int32_t film = 0, bald = 0, laeuft = 0, vorbei = 0;
};

// A command's line that has to wait in the running reminder program counts as taken: the
// program is started only once that line turns out not to be, as for a line refused at once.
TEST_F(Befehle, EineInNudgebellWartendeZeileStartetEsErstWennSieDortNichtGenommenWird)
{
    using Danach = WartendesNudgebell::Danach;
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    WartendesNudgebell nudgebell(ordner.path());
    ASSERT_TRUE(nudgebell.Laeuft());
    Einstellungen.ErinnerungsTypDefault = 0;
    const struct {
        const char* name;
        QString link, zeile, start;
    } befehle[] = {
        {"a new appointment", QStringLiteral("[Weckora:CreateTermin]"), QStringLiteral("CreateTermin"),
         QStringLiteral("nudgebell.exe /CreateTermin")},
        {"a reminder", QStringLiteral("[Weckora:%1;]").arg(film), QStringLiteral("TerminUpdate"), QStringLiteral("nudgebell.exe /m")},
    };
    for (const auto& b : befehle)
        for (const auto& a : WartendesNudgebell::Ausgaenge) {
            SCOPED_TRACE(std::string(b.name) + ", " + a.name);
            u.gestartet.clear();
            QStringList beimSenden{QStringLiteral("nicht gesendet")};
            ASSERT_TRUE(nudgebell.ImHandler(
                [&] {
                    u.Link(b.link);
                    beimSenden = u.gestartet;
                },
                a.danach));
            EXPECT_EQ(beimSenden, QStringList{}) << "started while its line waits";
            EXPECT_EQ(nudgebell.zeilen, a.danach == Danach::NieGelaufen ? QStringList{QStringLiteral("vorne")}
                                                                       : (QStringList{QStringLiteral("vorne"), b.zeile}));
            EXPECT_EQ(u.gestartet, a.gestartet ? QStringList{b.start} : QStringList{});
        }
}

TEST_F(Befehle, ErinnerungPrueftEinzeltermine)
{
    Einstellungen.ErinnerungsTypDefault = 0;
    EXPECT_TRUE(u.Link(QStringLiteral("[weckora:%1;zurfavoritenliste]").arg(film)));
    ASSERT_EQ(u.vorgaben.size(), 1u);
    EXPECT_EQ(u.vorgaben[0].AnzeigeModus, 2);
    EXPECT_EQ(u.vorgaben[0].VorgabeErinnerungstyp, 1);
    EXPECT_EQ(Erinnerungen(), 1);
    EXPECT_TRUE(u.aufrufe.contains("ShowFavoriten"));
    EXPECT_EQ(u.gestartet, QStringList{"nudgebell.exe /m"});

    const struct {
        int32_t pos;
        const char* meldung;
    } abgelehnt[] = {{bald, "Die Sendung beginnt demnächst."}, {laeuft, "Die Sendung läuft bereits."},
                     {vorbei, "Die Sendung liegt in der Vergangenheit."}};
    for (const auto& a : abgelehnt) {
        u.d.Prompter().gezeigt.clear();
        u.antwortTyp = 1;
        u.Link(QStringLiteral("[Weckora:%1;]").arg(a.pos));
        ASSERT_EQ(u.Meldungen().size(), 1u) << a.meldung;
        EXPECT_TRUE(u.Meldungen()[0].startsWith(QStringLiteral("Erinnerung: ") + QString::fromUtf8(a.meldung)));
    }
    EXPECT_EQ(Erinnerungen(), 1);
    // A recurring choice goes without the checks.
    u.antwortTyp = 2;
    u.Link(QStringLiteral("[Weckora:%1;]").arg(laeuft));
    EXPECT_EQ(Erinnerungen(), 2);
    // Cancelled: nothing.
    u.antwortTyp = 0;
    u.Link(QStringLiteral("[Weckora:%1;]").arg(bald));
    EXPECT_EQ(Erinnerungen(), 2);
}

TEST_F(Befehle, VorlaufNullLehntNurLaufendeAb)
{
    Einstellungen.StandardTerminVorlauf = 0;
    u.antwortTyp = 1;
    u.Link(QStringLiteral("[Weckora:%1;]").arg(bald));
    EXPECT_EQ(Erinnerungen(), 1);
    Einstellungen.StandardTerminVorlauf = 5;
}

TEST_F(Befehle, AufzeichnungNurMitSkript)
{
    u.d.Prompter().antworten = {Box::No};
    u.Link(QStringLiteral("[AufzeichnungHinzu:%1;]").arg(laeuft));
    ASSERT_EQ(u.Meldungen().size(), 1u);
    EXPECT_TRUE(u.Meldungen()[0].startsWith(QStringLiteral("Sendung aufzeichnen: ")));
    EXPECT_EQ(u.d.Anzahl("Markierungen"), 0);

    Einstellungen.TVAnwendungNutzen = true;
    Einstellungen.SkriptDateiname = QStringLiteral("skript.txt");
    u.antwortTyp = 1;
    u.d.Prompter().gezeigt.clear();
    u.Link(QStringLiteral("[AufzeichnungHinzu:%1;]").arg(laeuft));  // running: a recording is still possible
    EXPECT_EQ(u.d.Anzahl("Markierungen", "Aufzeichnung=true"), 1);
    u.Link(QStringLiteral("[AufzeichnungHinzu:%1;]").arg(vorbei));
    EXPECT_EQ(u.d.Anzahl("Markierungen", "Aufzeichnung=true"), 1);
    Einstellungen.TVAnwendungNutzen = false;
    Einstellungen.SkriptDateiname.clear();
}

TEST_F(Befehle, SeiteFragtMitAnzahl)
{
    u.Seite(QStringLiteral("aktuell.html"), {film, bald, laeuft});
    u.d.Prompter().antworten = {Box::Yes};
    u.Link("[Weckora:seite;ZurFavoritenliste]");
    ASSERT_FALSE(u.Meldungen().empty());
    EXPECT_EQ(u.Meldungen()[0], QStringLiteral("Termine: Möchten Sie an 3 Sendungen erinnert werden ?"));
    EXPECT_EQ(Erinnerungen(), 3);
    EXPECT_TRUE(u.vorgaben.empty());

    u.Seite(QStringLiteral("leer.html"), {});
    u.d.Prompter().gezeigt.clear();
    EXPECT_TRUE(u.Link("[Weckora:seite;]"));
    EXPECT_TRUE(u.Meldungen().empty());
}

TEST_F(Befehle, FavoritenlisteEintraege)
{
    Einstellungen.ErinnerungsTypDefault = 2;
    u.Link(QStringLiteral("[Favoritenliste:%1;]").arg(film));
    EXPECT_EQ(u.d.Anzahl("Markierungen", "Favorit=true and Erinnerung=false"), 1);
    EXPECT_EQ(u.d.Wert("Select Optionen from Markierungen").ToString().contains("Wiederkehrend=1"), true);
    Einstellungen.ErinnerungsTypDefault = 0;

    u.Seite(QStringLiteral("suche.html"), {bald});
    u.d.Prompter().antworten = {Box::Yes};
    u.Link("[FavoritenListe:seite;ZurFavoritenliste]");
    EXPECT_EQ(u.Meldungen().back(), QStringLiteral("Favoritenliste: Möchten Sie 1 Sendung zur Favoritenliste hinzufügen ?"));
    EXPECT_EQ(u.d.Anzahl("Markierungen"), 2);
}

TEST_F(Befehle, ErinnernBehaeltErinnerungszeit)
{
    const int32_t mit = u.d.MarkierungFuer(film, "Erinnerungszeit=201403022200 Wiederkehrend=0");
    const int32_t ohne = u.d.MarkierungFuer(bald);
    u.Link(QStringLiteral("[AusFavoritenListeErinnern:%1]").arg(mit));
    u.Link(QStringLiteral("[AusFavoritenListeErinnern:%1]").arg(ohne));
    EXPECT_TRUE(u.d.Wert(QStringLiteral("Select Optionen from Markierungen Where ID=%1").arg(mit)).ToString().contains("Erinnerungszeit=201403022200"));
    EXPECT_TRUE(u.d.Wert(QStringLiteral("Select Optionen from Markierungen Where ID=%1").arg(ohne)).ToString().contains("Erinnerungszeit=201403022028"));
    EXPECT_EQ(Erinnerungen(), 2);
    u.Link(QStringLiteral("[AusFavoritenListeNichtErinnern:%1]").arg(ohne));
    EXPECT_EQ(Erinnerungen(), 1);
}

TEST_F(Befehle, SerieEntfernenNurEigeneUndWoertlich)
{
    const int32_t a = u.d.SendungAnlegen("ARD", u.d.Um(21, 0, 1), u.d.Um(22, 0, 1), QStringLiteral("Quiz*: Folge 1"));
    const int32_t b = u.d.SendungAnlegen("ARD", u.d.Um(21, 0, 2), u.d.Um(22, 0, 2), QStringLiteral("Quiz*: Folge 2"));
    const int32_t c = u.d.SendungAnlegen("ARD", u.d.Um(21, 0, 3), u.d.Um(22, 0, 3), QStringLiteral("Quizabend: Folge 3"));
    const QString serie = QStringLiteral("Wiederkehrend=1 OhneWiederholung=1 SenderEgal=0");
    const int32_t id = u.d.MarkierungFuer(a, serie);
    u.d.MarkierungFuer(b, serie);
    u.d.MarkierungFuer(c, serie);
    u.d.MarkierungFuer(b, serie, false, false, QStringLiteral("ANDERER"));
    u.d.Prompter().antworten = {Box::Yes};
    u.Link(QStringLiteral("[AusFavoritenListeEntfernen:%1]").arg(id));
    EXPECT_EQ(u.d.Spalte("Select Sendung from Markierungen Order by Sendung, User"),
              (QStringList{"Quiz*: Folge 2", "Quizabend: Folge 3"}));

    // No: a coming broadcast is hidden, one that has ended is deleted.
    const int32_t kommend = u.d.MarkierungFuer(film, serie);
    const int32_t alt = u.d.MarkierungFuer(vorbei, serie);
    u.d.Prompter().antworten = {Box::No, Box::No};
    u.Link(QStringLiteral("[AusFavoritenListeEntfernen:%1]").arg(kommend));
    u.Link(QStringLiteral("[AusFavoritenListeEntfernen:%1]").arg(alt));
    EXPECT_EQ(u.d.Wert(QStringLiteral("Select KzAusblenden from Markierungen Where ID=%1").arg(kommend)).ToLong(), 1);
    EXPECT_EQ(u.d.Anzahl("Markierungen", QStringLiteral("ID=%1").arg(alt)), 0);
}

TEST_F(Befehle, AlteEintraegeEntfernen)
{
    Testdaten::Markierung gestern;
    gestern.pos = 0;
    gestern.sendung = "Gestern";
    gestern.senderKennung = "ARD";
    gestern.beginn = u.d.Um(20, 0, -1);
    u.d.MarkierungAnlegen(gestern);
    Testdaten::Markierung fremd = gestern;
    fremd.user = "ANDERER";
    u.d.MarkierungAnlegen(fremd);
    u.d.MarkierungFuer(film);
    u.d.Prompter().antworten = {Box::Yes};
    u.Link("[AlteAusFavoritenListeEntfernen]");
    EXPECT_EQ(u.d.Spalte("Select Sendung from Markierungen Order by Sendung"), (QStringList{"Der Film", "Gestern"}));
}

TEST_F(Befehle, Archiv)
{
    auto archiviert = [&] { return u.d.Anzahl("Sendungen", "KzImArchiv=true"); };
    u.Link(QStringLiteral("sendung.html?[ArchivHinzu:%1]").arg(film));
    EXPECT_EQ(archiviert(), 1);
    EXPECT_FALSE(u.aufrufe.contains("ShowArchiv"));
    u.Link(QStringLiteral("[ArchivHinzu:%1;ZumArchiv]").arg(bald));
    EXPECT_EQ(archiviert(), 2);
    EXPECT_TRUE(u.aufrufe.contains("ShowArchiv"));

    u.Seite(QStringLiteral("favoriten.html"), {laeuft, vorbei});
    u.d.Prompter().antworten = {Box::Yes};
    u.Link("[ArchivHinzu:SEITE;ZumArchiv]");
    EXPECT_EQ(u.Meldungen().back(), QStringLiteral("Sendungen archivieren: Möchten Sie 2 Sendungen ins Archiv übertragen ?"));
    EXPECT_EQ(archiviert(), 4);
    u.aufrufe.clear();
    u.Link(QStringLiteral("[ArchivEntfernen:%1;ZumArchiv]").arg(film));
    EXPECT_EQ(archiviert(), 4);
    u.Link(QStringLiteral("[ArchivEntfernen:%1]").arg(film));
    EXPECT_EQ(archiviert(), 3);
    EXPECT_EQ(u.aufrufe, QStringList{"ShowArchiv"});
}

TEST_F(Befehle, KalenderexportUndDatei)
{
    u.d.DetailsAnlegen(film, QStringLiteral("Zeile 1<br>a=b"), QStringLiteral("Anna;Ben"));
    u.d.Ausfuehren(QStringLiteral("Update Sendungen Set Genre='Krimi & Co', KurzBeschreibung='Mit O''Neill' Where Pos=%1").arg(film));
    Einstellungen.OutlookTerminBetreff = QStringLiteral("[titel] ([Sender])");
    Einstellungen.OutlookTerminInhalt = QStringLiteral("[Langbeschreibung]|[Darsteller]|[Uhrzeit] [Datum]|[Kurzbeschreibung]");
    Einstellungen.OutlookTermineInsVCSFormat = true;
    QStringList dateien, texte;
    std::vector<bool> alsVCS;
    QStringList programm{QStringLiteral("/bin/true")};
    ModulOutlooktermin::KalenderprogrammSetzen([&](const QString& datei, bool vcs) {
        QFile f(datei);
        f.open(QIODevice::ReadOnly);
        dateien << datei;
        texte << Plattform::AusCp1252(f.readAll());
        alsVCS.push_back(vcs);
        return programm.isEmpty() ? QStringList{} : programm + QStringList{datei};
    });
    u.Link(QStringLiteral("[Outlook:%1]").arg(film));
    ASSERT_EQ(texte.size(), 1);
    EXPECT_EQ(dateien[0], ModulMain::ProgrammPath + QStringLiteral("temp.vcs"));
    const QStringList zeilen = texte[0].split(QStringLiteral("\r\n"));
    ASSERT_GE(zeilen.size(), 11);
    EXPECT_EQ(zeilen[0], QStringLiteral("BEGIN:VCALENDAR"));
    EXPECT_EQ(zeilen[3], QStringLiteral("DTSTART:20140302T213000Z"));  // 22:30 in winter is 21:30 UTC
    EXPECT_EQ(zeilen[4], QStringLiteral("DTEND:20140302T225000Z"));
    EXPECT_EQ(zeilen[5], QStringLiteral("UID:20140302203000001"));
    // The calendar gets plain text, no page references.
    EXPECT_EQ(zeilen[6], QStringLiteral("DESCRIPTION;ENCODING=QUOTED-PRINTABLE:Zeile 1=0D=0Aa=3Db|=0D=0AAnna=0D=0ABen|22:30 02.03.2014|"
                                        "Krimi & Co, Mit O'Neill"));
    EXPECT_EQ(zeilen[7], QStringLiteral("SUMMARY;ENCODING=QUOTED-PRINTABLE:Der Film (ARD)"));
    EXPECT_EQ(u.Meldungen().back(), QStringLiteral("Termin übertragen: Der Termin wurde erfolgreich an\nIhr Kalenderprogramm übertragen."));

    // A page whose broadcasts have partly begun hands over the coming ones only, each
    // in a "temp.vcs" of its own.
    dateien.clear();
    u.Seite(QStringLiteral("aktuell.html"), {film, vorbei, bald});
    u.d.Prompter().antworten = {Box::Yes};
    u.Link("[Outlook:seite]");
    EXPECT_EQ(dateien, (QStringList{ModulMain::ProgrammPath + "temp.vcs", ModulMain::TempPath + "termin2/temp.vcs"}));
    EXPECT_EQ(u.Meldungen().back(), QStringLiteral("Termine übertragen: 2 Termine übertragen."));

    // No program registered for vCalendar files: the file stays, nothing is opened.
    const std::size_t vorher = u.Meldungen().size();
    programm.clear();
    u.Link(QStringLiteral("[Outlook:%1]").arg(film));
    EXPECT_EQ(u.Meldungen().size(), vorher + 1);
    EXPECT_EQ(u.Meldungen().back(), QStringLiteral("Termin übertragen: Der Termin wurde erfolgreich an\nIhr Kalenderprogramm übertragen."));
    // The calendar-program choice without a calendar application of the desktop fails.
    Einstellungen.OutlookTermineInsVCSFormat = false;
    u.Link(QStringLiteral("[Outlook:%1]").arg(film));
    EXPECT_FALSE(alsVCS.back());
    EXPECT_EQ(u.Meldungen().back(), QStringLiteral("Fehler: Der Termin konnte nicht übertragen werden.\nMöglicherweise ist Ihr "
                                                   "Kalenderprogramm nicht korrekt installiert.\n\nEs ist keine kompatible "
                                                   "Version von MS Outlook installiert."));
    // A program that cannot be started is reported in a box of its own.
    programm = {QStringLiteral("/gibt/es/nicht")};
    u.Link(QStringLiteral("[Outlook:%1]").arg(film));
    const auto m = u.Meldungen();
    ASSERT_GE(m.size(), 2u);
    EXPECT_TRUE(m[m.size() - 2].startsWith(QStringLiteral("Fehler: Beim Starten der folgenden Datei ist ein Fehler aufgetreten:\r\n\r\n(1)")))
        << m[m.size() - 2].toStdString();
    ModulOutlooktermin::KalenderprogrammSetzen({});
    Einstellungen.VorgabenSetzen();
}

// A calendar shows no markup: the data's own "<BR>" (any case and form) becomes a line break,
// its other tags go, its character references become their characters, and what only looks
// like markup stays. The short text stays whole, past the length at which a page cuts it.
TEST_F(Befehle, DerKalendereintragNimmtDieAuszeichnungDerDatenAlsKlartext)
{
    Einstellungen.OutlookTerminBetreff = QStringLiteral("[Titel]");
    Einstellungen.OutlookTerminInhalt = QStringLiteral("[Kurzbeschreibung]|[Langbeschreibung]");
    Einstellungen.OutlookTermineInsVCSFormat = true;
    QString beschreibungszeile;
    ModulOutlooktermin::KalenderprogrammSetzen([&](const QString& datei, bool) {
        QFile f(datei);
        f.open(QIODevice::ReadOnly);
        beschreibungszeile = Plattform::AusCp1252(f.readAll()).split(QStringLiteral("\r\n")).value(6);
        return QStringList{QStringLiteral("/bin/true"), datei};
    });
    u.d.DetailsAnlegen(film, QString());
    QString lang;
    for (int i = 0; lang.size() < 230; ++i)
        lang += QStringLiteral("Wort%1 ").arg(i);
    lang = lang.trimmed();
    const struct {
        const char* name;
        QString kurz, beschreibung;  // as the listings bring them
        QString erwartet;            // both, "|" between them, coded as the file holds them
    } faelle[] = {
        {"line breaks in any case and form", "Eins<BR>Zwei<br/>Drei<Br />Vier", "Zeile 1<br>Zeile 2<BR/>Zeile 3",
         "Eins=0D=0AZwei=0D=0ADrei=0D=0AVier|Zeile 1=0D=0AZeile 2=0D=0AZeile 3"},
        {"bold and other tags dropped", "<b>Tipp:</b> <font color=red>Neu</font>", "Mit <B>Anna</B> und <i>Ben</i>",
         "Tipp: Neu|Mit Anna und Ben"},
        {"references decoded", "Tom &amp; Jerry &quot;live&quot;", "&#228;&#x00FC;&nbsp;&lt;b&gt; &apos;x&apos;",
         QStringLiteral("Tom & Jerry \"live\"|äü\u00A0<b> 'x'")},
        {"what only looks like markup stays", "Krimi & Co, 3 < 4 > 2", "a <= b, x&y; &foo; &unbekannt; &#0;",
         "Krimi & Co, 3 < 4 > 2|a <=3D b, x&y; &foo; &unbekannt; &#0;"},
        {"a long short text stays whole", lang, "", lang + u'|'},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        u.d.Ausfuehren(QStringLiteral("Update Sendungen Set Genre=Null, KurzBeschreibung='%1' Where Pos=%2").arg(f.kurz).arg(film));
        u.d.Ausfuehren(QStringLiteral("Update SendungenDetails Set Beschreibung='%1' Where Pos=%2").arg(f.beschreibung).arg(film));
        beschreibungszeile.clear();
        u.Link(QStringLiteral("[Outlook:%1]").arg(film));
        EXPECT_EQ(beschreibungszeile, QStringLiteral("DESCRIPTION;ENCODING=QUOTED-PRINTABLE:") + f.erwartet);
    }
    ModulOutlooktermin::KalenderprogrammSetzen({});
    Einstellungen.VorgabenSetzen();
}

TEST(VCalendar, SommerzeitUndZeilenumbrueche)
{
    Plattform::UhrFestsetzen(Plattform::DateSerial(2014, 7, 1) + Plattform::TimeSerial(9, 8, 7));
    ModulOutlooktermin::Termin t;
    t.Betreff = QStringLiteral("Über \"x\"");
    t.Beginn = Plattform::DateSerial(2014, 7, 1) + Plattform::TimeSerial(20, 15, 0);
    t.Dauer = 90;
    t.Inhalt = QStringLiteral("a\nEND:VEVENT\rb");
    const QString text = ModulOutlooktermin::VCalendarText(t, 2);
    EXPECT_EQ(text, QStringLiteral("BEGIN:VCALENDAR\r\nVERSION:1.0\r\nBEGIN:VEVENT\r\nDTSTART:20140701T181500Z\r\n"
                                   "DTEND:20140701T194500Z\r\nUID:20140701090807002\r\n"
                                   "DESCRIPTION;ENCODING=QUOTED-PRINTABLE:a=0AEND:VEVENT=0Db\r\n"
                                   "SUMMARY;ENCODING=QUOTED-PRINTABLE:Über \"x\"\r\nPRIORITY:3\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n"));
    Plattform::UhrSetzen({});
}

TEST(Blankseiten, DateienUndBilder)
{
    QTemporaryDir dir;
    ModulMain::ProgrammPath = dir.path() + u'/';
    ModulMain::TempPath = ModulMain::ProgrammPath + QStringLiteral("Temp/");
    auto lesen = [&](const char* name) {
        QFile f(ModulMain::ProgrammPath + QLatin1String(name));
        f.open(QIODevice::ReadOnly);
        return QString::fromLatin1(f.readAll());
    };
    for (const char* look : {"quintaro4", "Quintaro5", "anders"}) {
        for (const bool unterstreichen : {false, true}) {
            Einstellungen.GUIName = QLatin1String(look);
            Einstellungen.HyperlinksUnterstreichen = unterstreichen;
            ModulBlankseiten::BlankHTMLerstellen();
            const QString blank = lesen("blank.html");
            EXPECT_TRUE(blank.startsWith("<META http-equiv=\"content-type\" content=\"text/html; charset=iso-8859-1\"> \r\n<html>\r\n"));
            EXPECT_EQ(blank.contains("a.no_underline"), !unterstreichen);
            EXPECT_EQ(blank.contains("<body BGCOLOR='#FFFEFF'"), QLatin1String(look) == QLatin1String("quintaro4"));
            EXPECT_EQ(blank.contains("velmora5_background-offset.jpg"), QLatin1String(look) == QLatin1String("Quintaro5"));
            EXPECT_TRUE(blank.endsWith("</body>\r\n</html>\r\n"));
        }
    }
    EXPECT_EQ(lesen("aktuell.html"), QStringLiteral("<html>\r\n</html>\r\n"));
    EXPECT_EQ(lesen("startseite.html"), QStringLiteral("<html>\r\n</html>\r\n"));

    bool gelingt = true;
    std::vector<std::pair<int32_t, bool>> aufrufe;
    ModulBlankseiten::BildzaehlerZuruecksetzen();
    ModulBlankseiten::SkaliererSetzen([&](const QString&, const QString& ziel, int32_t g, bool h) {
        aufrufe.push_back({g, h});
        if (gelingt) {
            QDir().mkpath(QFileInfo(ziel).absolutePath());
            QFile f(ziel);
            f.open(QIODevice::WriteOnly);
        }
        return gelingt;
    });
    EXPECT_EQ(ModulBlankseiten::BildVerkleinern("a.jpg", 80, 0), ModulMain::TempPath + "bild01.bmp");
    gelingt = false;
    EXPECT_EQ(ModulBlankseiten::BildVerkleinern("a.jpg", 0, 40), QString());
    gelingt = true;
    EXPECT_EQ(ModulBlankseiten::BildVerkleinern("a.jpg", 0, 40), ModulMain::TempPath + "bild02.bmp");
    for (int i = 3; i <= 100; ++i)
        ModulBlankseiten::BildVerkleinern("a.jpg", 10, 0);
    EXPECT_EQ(ModulBlankseiten::BildVerkleinern("a.jpg", 10, 0), ModulMain::TempPath + "bild01.bmp");
    EXPECT_EQ(aufrufe[0], (std::pair<int32_t, bool>{80, false}));
    EXPECT_EQ(aufrufe[1], (std::pair<int32_t, bool>{40, true}));
    EXPECT_TRUE(QFile::exists(ModulMain::TempPath + "bild100.bmp"));
    QFile(ModulMain::TempPath + "anderes.bmp").open(QIODevice::WriteOnly);
    ModulBlankseiten::TempBilderLoeschen();
    EXPECT_EQ(QDir(ModulMain::TempPath).entryList(QDir::Files), QStringList{"anderes.bmp"});
    ModulBlankseiten::SkaliererSetzen({});
    ModulMain::ProgrammPath.clear();
    Einstellungen.VorgabenSetzen();
}

TEST_F(Befehle, AnsichtDarstellen)
{
    Einstellungen.GUIName = QStringLiteral("Quintaro5");
    ModulDarstellung::AnsichtDarstellen();
    EXPECT_EQ(u.aufrufe, QStringList{"SeiteDarstellen"});
    Einstellungen.GUIName = QStringLiteral("quintaro4");
    ModulMain::AnzeigeDatum = u.d.Heute();
    ModulMain::AnsichtsModus = 3;
    ModulMain::ZeitfensterUhrzeit = 0;
    u.aufrufe.clear();
    ModulDarstellung::AnsichtDarstellen();
    EXPECT_EQ(u.aufrufe, QStringList{QStringLiteral("ShowBereich 0 17999 %1").arg(u.d.Heute() + 1)});
    ModulMain::ZeitfensterUhrzeit = Plattform::TimeSerial(20, 15, 0);
    u.aufrufe.clear();
    ModulDarstellung::AnsichtDarstellen();
    EXPECT_EQ(u.aufrufe, QStringList{QStringLiteral("ShowBereich 72900 79199 %1").arg(u.d.Heute())});
    ModulMain::ZeitfensterUhrzeit = Plattform::TimeSerial(19, 0, 0);
    u.aufrufe.clear();
    ModulDarstellung::AnsichtDarstellen();
    EXPECT_TRUE(u.aufrufe.isEmpty());
    ModulMain::AnsichtsModus = 0;
    ModulMain::AnsichtSenderNr = 0;
    ModulDarstellung::AnsichtDarstellen();
    EXPECT_TRUE(u.aufrufe.isEmpty());
    Einstellungen.GUIName = QStringLiteral("quintaro5");
}

}
