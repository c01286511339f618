// The whole run on a fresh program folder and on an installation of the old single-table layout.
#include "shared/TestOrdner.h"
#include "Umgebungswert.h"
#include "baseforge/ModulMarkierungenMigration.h"
#include "baseforge/ModulRegistrierschluessel.h"
#include "baseforge/ModulSenderdaten.h"
#include "baseforge/ModulUpdate.h"
#include "platform/core/Datum.h"
#include "platform/core/Prompter.h"
#include "platform/dao/Dao.h"
#include "shared/ModulDatenbankSchema.h"
#include "shared/ModulEinstellungsarray.h"
#include "shared/ModulFinder.h"
#include "shared/ModulGrundbefehle.h"
#include "shared/ModulRegistrierung.h"
#include <QDirIterator>
#include <gtest/gtest.h>

using namespace ModulRegistrierung;
using Plattform::DateSerial;
using Plattform::TimeSerial;

namespace {

class UpdateLauf : public MitProgrammordner {
protected:
    void SetUp() override
    {
        MitProgrammordner::SetUp();
        prompter = std::make_shared<SkriptPrompter>();
        // A failure that nobody expects ends the run instead of retrying forever.
        prompter->antworten = {Box::Abort};
        Plattform::PrompterSetzen(prompter);
        db = Pfad("tvdaten.mdb");
    }
    void TearDown() override
    {
        Dao::DBEngine::Idle();
        Plattform::PrompterSetzen(nullptr);
        MitProgrammordner::TearDown();
    }
    int Lauf(const QString& schalter = {})
    {
        QStringList argumente{QStringLiteral("baseforge")};
        if (!schalter.isEmpty())
            argumente << schalter;
        const int r = ModulUpdate::Main(argumente);
        Dao::DBEngine::Idle();
        return r;
    }
    static void Wert(const QString& k, const QString& n, const Variant& v)
    {
        RegSchluesselAnlegen(HKEY_LOCAL_MACHINE, k, QStringLiteral("Anwendungsdaten"));
        ASSERT_TRUE(RegWertSchreiben(HKEY_LOCAL_MACHINE, k, n, v));
    }
    static Variant RegLesen(const QString& k, const QString& n)
    {
        Variant v;
        RegWertLesen(HKEY_LOCAL_MACHINE, k, n, v);
        return v;
    }
    // Every row of the tables, as text.
    QString Inhalt()
    {
        Dao::Database d = Dao::DBEngine().OpenDatabase(db);
        QString text;
        for (const char* t : {"Informationen", "Markierungen", "Keywords", "Sender", "Sendungen", "SendungenDetails"}) {
            Dao::Recordset rs = d.OpenRecordset(QStringLiteral("Select * from %1 Order by 1").arg(QLatin1String(t)), Dao::dbOpenSnapshot);
            for (; !rs.Eof(); rs.MoveNext()) {
                for (int i = 0; i < rs.Fields().Count(); ++i)
                    text += rs.Fields(i).Value().IstNull() ? QStringLiteral("<null>|") : rs.Fields(i).Value().ToString() + "|";
                text += "\n";
            }
            rs.Close();
        }
        d.Close();
        return text;
    }
    QVariantList Zeile(const QString& sql)
    {
        Dao::Database d = Dao::DBEngine().OpenDatabase(db);
        Dao::Recordset rs = d.OpenRecordset(sql, Dao::dbOpenSnapshot);
        QVariantList werte;
        if (!rs.Eof())
            for (int i = 0; i < rs.Fields().Count(); ++i) {
                const Variant v = rs.Fields(i).Value();
                werte << (v.IstNull() ? QVariant() : v.IstZahl() || v.IstDatum() ? QVariant(v.ToDouble()) : QVariant(v.ToString()));
            }
        rs.Close();
        d.Close();
        return werte;
    }
    double Zahl(const QString& sql)
    {
        const QVariantList z = Zeile(sql);
        return z.isEmpty() ? -1 : z[0].toDouble();
    }
    QByteArray Dateien()
    {
        QByteArray alles;
        QDirIterator it(dir.path(), QDir::Files, QDirIterator::Subdirectories);
        QStringList namen;
        while (it.hasNext())
            namen << it.next();
        namen.sort();
        for (const QString& n : namen)
            if (!n.endsWith(QStringLiteral(".mdb")) && !n.contains(QStringLiteral(".lock")) && !n.endsWith(QStringLiteral(".log")))
                alles += n.toUtf8() + "\n" + Lesen(n) + "\n";
        return alles;
    }

    std::shared_ptr<SkriptPrompter> prompter;
    QString db;
};

TEST_F(UpdateLauf, FrischerProgrammordner)
{
    ModulDatenbankSchema::LeereDatenbankErzeugen(db);
    ASSERT_EQ(Lauf(), 0) << prompter->gezeigt[0].text.toStdString();
    EXPECT_TRUE(prompter->gezeigt.empty());

    const int zeilen = int(ModulSenderdaten::Erstellungszeilen().size());
    int zusatz = 0;
    for (int s = 1; s <= 4; ++s)
        zusatz += int(ModulSenderdaten::Zusatzzeilen(s).size());
    EXPECT_EQ(zeilen, 89);
    EXPECT_EQ(zusatz, 52);
    EXPECT_EQ(Zahl("Select count(*) from Sender"), zeilen + zusatz);
    EXPECT_EQ(Zeile("Select Bezeichnung, BezeichnungKurz, Gruppe, SortNrVelmora, SortNr, DatenNr, Zeichen from Sender Where SenderKennung='ARD'"),
              (QVariantList{"ARD", "ARD", "Hauptsender", 10.0, 1.0, "001", "velmora_sender32x32_ard.gif"}));
    EXPECT_EQ(Zeile("Select Zeichen, SortNr from Sender Where SenderKennung='SF 1'"),
              (QVariantList{"velmora_sender32x32_sf1.gif", 46.0}));
    EXPECT_EQ(Zeile("Select Zeichen from Sender Where SenderKennung='DK1'"), (QVariantList{""}));
    EXPECT_EQ(Zeile("Select Zeichen from Sender Where SenderKennung='Premiere 3'"), (QVariantList{"velmora_sender32x32_premiere3.gif"}));
    EXPECT_EQ(Zeile("Select Gruppe, SortNrVelmora, BezeichnungKurz from Sender Where SenderKennung='kabel eins classics'"),
              (QVariantList{"Kabel Digital Home", 1340.0, "k1 classics"}));
    EXPECT_EQ(Zahl("Select GueltigAb from Sender Where SenderKennung='Das Vierte'"), DateSerial(2005, 9, 29));
    EXPECT_EQ(Zahl("Select GueltigBis from Sender Where SenderKennung='MTV2'"), DateSerial(2005, 9, 16));
    EXPECT_EQ(Zahl("Select count(*) from Sender Where Gruppe is null or SortNrVelmora is null or Bezeichnung is null"), 0);

    const Variant feld = ModulEinstellungsarray::GetEinstellungsarray();
    EXPECT_EQ(feld(1).ToString(), dir.path() + "/tvdaten.mdb");
    EXPECT_EQ(feld(7).ToLong(), 5);
    EXPECT_EQ(RegLesen(Schluessel::Finder, "Finder").ToLong(), 6);
    EXPECT_EQ(RegLesen(Schluessel::Finder, "SQLCode5").ToString(), ModulFinder::UebersichtSQL(1));
    // The controls of the main program are not recorded while it is missing from the
    // folder; the common controls are the widget library's.
    EXPECT_EQ(ModulUpdate::Lauf.Registrierfehler,
              QStringList({"resizer.ocx", "datestrip.ocx", "sidebar.ocx", "glossknob.ocx", "panelstrip.ocx"}));
    EXPECT_TRUE(RegLesen("Software\\Classes\\MSComctlLib.Steuerelemente", "Pfad").ToString().contains("Qt6Widgets"));
    EXPECT_EQ(Zeile("Select Wert from Informationen Where Name='Version'"), (QVariantList{"5"}));

    const QString vorher = Inhalt();
    const QByteArray dateien = Dateien();
    ASSERT_EQ(Lauf(), 0);
    EXPECT_EQ(Inhalt(), vorher);
    EXPECT_EQ(Dateien(), dateien);
}

TEST_F(UpdateLauf, AlteEinzeltabelle)
{
    {
        Dao::Database d = Dao::DBEngine().CreateDatabase(db);
        d.Execute("Create Table TVDaten (Pos Counter Primary Key, SenderKennung Text(50), Datum DateTime, Uhrzeit DateTime,"
                  " Sendung Text(255), SendungID Text(50), Kennziffer Text(50), KurzBeschreibung Memo, Interessant Long,"
                  " Kategorietext Text(50), Film YesNo, F16zu9 YesNo, DolbySuround YesNo, Live YesNo, Stereo YesNo,"
                  " Schwarzweis YesNo, Telefon YesNo, Uncoded YesNo, Untertitel YesNo, Zweikanalton YesNo,"
                  " HyperLinkZielseite Text(255), HyperLink Text(255), Kurzkritik Text(50), Dauer Text(50),"
                  " InFavoritenliste YesNo, Keywords Memo, Darsteller Memo, Beschreibung Memo, SenderSorter Long)");
        d.Execute("Insert into TVDaten (Pos,SenderKennung,Datum,Uhrzeit,Sendung,SendungID,Dauer,Kurzkritik,InFavoritenliste,"
                  "Keywords,KurzBeschreibung,HyperLinkZielseite,Darsteller) Values (4711,'ARD',#3/2/2014#,#20:15:00#,"
                  "'Tatort','S1','90','spannend',-1,'Krimi, krimi ,Western,TV','HDTV Krimi','tatort.html','Kommissar')");
        d.Execute("Insert into TVDaten (Pos,SenderKennung,Datum,Uhrzeit,Sendung,SendungID,Dauer,InFavoritenliste) "
                  "Values (4712,'RTL2',#3/2/2014#,#22:00:00#,'Wer''s glaubt','S2','lang',0)");
        d.Execute("Create Table FavoritenSender (SenderKennung Text(50))");
        d.Execute("Insert into FavoritenSender (SenderKennung) Values ('ARD')");
        d.Execute("Insert into FavoritenSender (SenderKennung) Values ('ZDF')");
        d.Execute("Insert into FavoritenSender (SenderKennung) Values ('VOX')");
        d.Execute("Insert into FavoritenSender (SenderKennung) Values ('RTL2')");
        d.Close();
    }
    const QString G = Schluessel::Gemeinsames;
    Wert(G, "Version", QStringLiteral("4"));
    Wert(G, "SenderSortierreihenfolge", QStringLiteral("ZDF;ARD"));
    Wert(Schluessel::Finder, "Finder", Variant::Long(2));
    Wert(Schluessel::Finder, "Name1", QStringLiteral("Krimis"));
    Wert(Schluessel::Finder, "SQLCode1", QStringLiteral("Select * from TVDaten\r\nWhere Datum>=Date()\r\nOrder by Datum,Uhrzeit"));
    Wert(Schluessel::Finder, "Name2", QStringLiteral("Übersicht1-Finder"));
    Wert(Schluessel::Finder, "SQLCode2", QStringLiteral("Select * from TVDaten"));
    Wert(Schluessel::Termine, "Termine", Variant::Long(3));
    Wert(Schluessel::Termine, "Termine1", Variant::Datum(DateSerial(2014, 3, 3) + TimeSerial(7, 0, 0)));
    Wert(Schluessel::Termine, "TerminText1", QStringLiteral("Zahnarzt"));
    Wert(Schluessel::Termine, "TerminWoechendlich1", Variant(true));
    Wert(Schluessel::Termine, "Termine2", Variant::Datum(DateSerial(2014, 3, 2) + TimeSerial(20, 10, 0)));
    Wert(Schluessel::Termine, "TerminText2", QStringLiteral("20:15 Tatort (ARD)"));
    Wert(Schluessel::Termine, "Termine3", Variant::Datum(DateSerial(2014, 3, 4)));
    Wert(Schluessel::Termine, "TerminText3", QStringLiteral("Geburtstag"));
    Wert(Schluessel::Termine, "TerminWiederkehrend3", Variant(true));
    Schreiben(Pfad("tvquellen.inf"), "alt");

    ASSERT_EQ(Lauf(), 0) << prompter->gezeigt[0].text.toStdString();
    EXPECT_TRUE(prompter->gezeigt.empty());

    const double beginn = DateSerial(2014, 3, 2) + TimeSerial(20, 15, 0);
    EXPECT_EQ(Zeile("Select Beginn, Ende, Titel, SenderKennung, InhaltID, Kurzkritik, KzInFavoritenliste, KzHDTV from Sendungen Where Pos=4711"),
              (QVariantList{beginn, beginn + 90.0 / 1440, "Tatort", "ARD", "S1", "spannend", -1.0, -1.0}));
    EXPECT_EQ(Zeile("Select Darsteller, HtmlSeite from SendungenDetails Where Pos=4711"), (QVariantList{"Kommissar", "tatort.html"}));
    const QVariantList zweite = Zeile("Select Beginn, Ende, SenderKennung, Titel from Sendungen Where Pos=4712");
    ASSERT_EQ(zweite.size(), 4);
    EXPECT_EQ(zweite[0], zweite[1]) << "no number in Dauer: the end is the start";
    EXPECT_EQ(zweite[2], QVariant("RTL II"));
    EXPECT_EQ(zweite[3], QVariant("Wer's glaubt"));
    EXPECT_EQ(Zeile("Select Sendung, Kennziffer, Datum, Uhrzeit from TVDaten Where Pos=4711"),
              (QVariantList{"Tatort", QVariant(), DateSerial(2014, 3, 2), TimeSerial(20, 15, 0)}));

    EXPECT_EQ(Zeile("Select Favorit, SortNr from Sender Where SenderKennung='ZDF'"), (QVariantList{-1.0, 1.0}));
    EXPECT_EQ(Zeile("Select Favorit, SortNr from Sender Where SenderKennung='ARD'"), (QVariantList{-1.0, 2.0}));
    EXPECT_EQ(Zeile("Select Favorit, SortNr from Sender Where SenderKennung='VOX'"), (QVariantList{-1.0, 999.0}));
    EXPECT_EQ(Zeile("Select Favorit, SortNr from Sender Where SenderKennung='RTL II'"), (QVariantList{-1.0, 999.0}));
    EXPECT_FALSE(QFile::exists(Pfad("tvquellen.inf")));

    const QString benutzer = ModulMarkierungenMigration::Benutzername();
    EXPECT_EQ(Zeile("Select Pos, User, Sendung, Favorit, Erinnerung, Optionen, SendungID, InhaltID, Aufzeichnung from Markierungen Where Pos=4711"),
              (QVariantList{4711.0, benutzer, "Tatort", -1.0, 0.0, "Wiederkehrend=1 OhneWiederholung=1 SenderEgal=0", "S1", "S1", 0.0}));
    EXPECT_EQ(Zeile("Select Pos, Sendung, SenderKennung, Datum, Uhrzeit, Dauer, Favorit, Erinnerung, Optionen from Markierungen Where Pos=0"),
              (QVariantList{0.0, "Tatort", "ARD", DateSerial(2014, 3, 2), TimeSerial(20, 15, 0), "", -1.0, -1.0,
                            "Erinnerungszeit=201403022010 Wiederkehrend=1 OhneWiederholung=0 SenderEgal=0"}));
    EXPECT_EQ(Zahl("Select count(*) from Keywords"), 2);
    EXPECT_EQ(Zeile("Select Keyword from Keywords Order by ID"), (QVariantList{"Krimi"}));
    // The upgrade builds the text index over the rows it finds.
    EXPECT_EQ(Zeile("Select Pos from SendungenSuchePos Where Eintrag In (Select rowid From SendungenSuche Where SendungenSuche='krimi')"),
              (QVariantList{4711.0}));

    EXPECT_EQ(RegLesen(Schluessel::Termine, "Termine").ToLong(), 2);
    EXPECT_EQ(RegLesen(Schluessel::Termine, "TerminText2").ToString(), QStringLiteral("Geburtstag"));
    EXPECT_EQ(RegLesen(Schluessel::Termine, "TerminText3").ToString(), QStringLiteral("Geburtstag")) << "beyond the count, kept";
    const Variant feld = ModulEinstellungsarray::GetEinstellungsarray();
    EXPECT_EQ(feld(124).ToLong(), 2);
    EXPECT_EQ(feld(125)(2, 1).ToString(), QStringLiteral("Zahnarzt"));
    EXPECT_EQ(feld(125)(3, 1).ToLong(), 3) << "weekly stays weekly";
    EXPECT_EQ(feld(125)(3, 2).ToLong(), 1) << "recurring stays recurring";
    EXPECT_EQ(feld(115)(3, 1).ToString(), QStringLiteral("Select * from FinderBasis\r\nWhere Beginn>=Date()\r\nOrder by Beginn"));
    EXPECT_EQ(feld(115)(3, 2).ToString(), ModulFinder::UebersichtSQL(1)) << "old overview text replaced";
    EXPECT_EQ(RegLesen(Schluessel::FreshKick, "DownloadAlleFilme").ToBool(), true) << "version 4 sorts before 500";

    const QString vorher = Inhalt();
    ASSERT_EQ(Lauf(), 0);
    EXPECT_EQ(Inhalt(), vorher);
}

TEST_F(UpdateLauf, FehlschlagendeAnweisungenUndReparatur)
{
    {
        Dao::Database d = Dao::DBEngine().CreateDatabase(db);
        d.Execute("Create Table Leer (Name Text(50))");
        d.Close();
    }
    Schreiben(db + ".cmp", "alt");
    // The count query fails without either table: the access layer's own box and its
    // repair offer come first, then the run's error box.
    prompter->antworten = std::deque<int>(50, Box::Ignore);
    prompter->antworten.push_front(Box::No);
    prompter->antworten.push_front(Box::Cancel);
    ASSERT_EQ(Lauf("/FIRSTREPAIRx"), 0) << "Ignore goes on to the end";
    ASSERT_GE(prompter->gezeigt.size(), 3u);
    EXPECT_TRUE(prompter->gezeigt[0].text.startsWith(QStringLiteral("Es kann nicht auf die TV-Datenbank zugegriffen werden.")))
        << prompter->gezeigt[0].text.toStdString();
    EXPECT_EQ(prompter->gezeigt[1].text, QStringLiteral("Die Datenbank scheint defekt zu sein.\r\nMöchten Sie versuchen sie zu reparieren?"));
    EXPECT_EQ(prompter->gezeigt[2].titel, QStringLiteral("Fehler"));
    EXPECT_TRUE(prompter->gezeigt[2].text.startsWith(QStringLiteral("(")));
    EXPECT_FALSE(QFile::exists(db + ".cmp")) << "the repair at the start ran";
    EXPECT_EQ(Zahl("Select count(*) from Sender"), 141);

    prompter->gezeigt.clear();
    QFile::remove(db);
    QFile::remove(ModulEinstellungsarray::EinstellungsdateiPfad());
    prompter->antworten = {Box::Abort};
    EXPECT_EQ(Lauf(), 1);
    ASSERT_EQ(prompter->gezeigt.size(), 1u);
    EXPECT_EQ(prompter->gezeigt[0].text, QStringLiteral("(1) Datenbankdatei kann nicht gefunden werden."));
}

TEST_F(UpdateLauf, EineSperrdateiDieNichtAngelegtWerdenKannIstKeinZweiterLauf)
{
    // A file where the lock's folder should be, for the runtime and the cache folder alike.
    const QString datei = Pfad("keinordner");
    Schreiben(datei, "x");
    const Umgebungswert laufzeit("XDG_RUNTIME_DIR", QFile::encodeName(datei));
    const Umgebungswert cache("XDG_CACHE_HOME", QFile::encodeName(datei));
    EXPECT_EQ(Lauf(), 1);
    ASSERT_EQ(prompter->gezeigt.size(), 1u);
    EXPECT_TRUE(prompter->gezeigt[0].text.contains(QStringLiteral("XDG_RUNTIME_DIR"))) << prompter->gezeigt[0].text.toStdString();
    EXPECT_TRUE(prompter->gezeigt[0].text.contains(QStringLiteral("abgebrochen"))) << prompter->gezeigt[0].text.toStdString();
}

TEST_F(UpdateLauf, KomponentenMitIhremAnbieter)
{
    Schreiben(Pfad("guidora"), "programm");
    EXPECT_TRUE(ModulUpdate::KomponentenRegistrieren().isEmpty());
    int anzahl = 0;
    const ModulUpdate::Komponente* k = ModulUpdate::Komponenten(anzahl);
    ASSERT_EQ(anzahl, 7);
    for (int i = 0; i < anzahl; ++i) {
        const QString pfad = RegLesen(QStringLiteral("Software\\Classes\\") + QString::fromLatin1(k[i].progId), "Pfad").ToString();
        EXPECT_TRUE(QFileInfo(pfad).isFile()) << k[i].progId;
        if (k[i].anbieter == ModulUpdate::Anbieter::Guidora) {
            EXPECT_EQ(pfad, Pfad("guidora")) << k[i].progId;
        }
    }
}

TEST(Laufteile, SchalterUndSchwelle)
{
    for (const char* z : {"/firstrepair", "/FIRSTREPAIR", "x/FirstRepairy"})
        EXPECT_TRUE(ModulUpdate::ErsteReparaturVerlangt(QString::fromLatin1(z))) << z;
    EXPECT_FALSE(ModulUpdate::ErsteReparaturVerlangt(QStringLiteral("/first")));
    const std::pair<qint64, int> faelle[] = {{0, 0},           {50000, 0},       {50001, 50000},    {100000, 50000},
                                             {100001, 100000}, {500001, 500000}, {1000000, 500000}, {5000000, 1000000}};
    for (const auto& [anzahl, schwelle] : faelle)
        EXPECT_EQ(ModulUpdate::Schwellenwert(anzahl), schwelle) << anzahl;
    EXPECT_EQ(ModulUpdate::Schwellenmeldung(50000),
              QStringLiteral("In Ihrer Datenbankdatei befinden sich mehr als 50.000 Datensätze.\r\n"
                             "Dieser Aktualisierungsvorgang kann deshalb mehrere Minuten in Anspruch nehmen.\r\n"
                             "Haben Sie bitte etwas Geduld."));
}

TEST(Laufteile, ErinnerungstexteZerlegen)
{
    struct {
        const char* text;
        bool umgewandelt;
        const char* titel;
        const char* kanal;
    } const faelle[] = {
        {"20:15 Tatort (ARD)", true, "Tatort", "ARD"},
        {"20:15 Tatort (*)", true, "Tatort", "*"},
        {"20:15 Tatort ( * )", true, "Tatort", " * "},
        {"20:15 Casablanca (1942) (ARTE)", true, "Casablanca (1942)", "ARTE"},
        {"Einkaufen gehen", false, "", ""},
        {"Milch kaufen (Aldi)", false, "kaufen", "Aldi"},
        {"(x)20:15 Tatort", false, "", ""},
        {"20:15 Tatort (ARD", false, "Tatort", ""},
    };
    for (const auto& f : faelle) {
        QString zeit, titel, kanal;
        EXPECT_EQ(ModulMarkierungenMigration::ErinnerungZerlegen(QString::fromUtf8(f.text), zeit, titel, kanal), f.umgewandelt) << f.text;
        EXPECT_EQ(titel, QString::fromUtf8(f.titel)) << f.text;
        EXPECT_EQ(kanal, QString::fromUtf8(f.kanal)) << f.text;
    }
    cTermin463 t;
    t.WeckZeit = DateSerial(2014, 3, 2) + TimeSerial(20, 10, 0);
    EXPECT_TRUE(ModulMarkierungenMigration::ErinnerungEinfuegen(t, "20:15", "Tatort", " * ")
                    .endsWith("'Erinnerungszeit=201403022010 Wiederkehrend=1 OhneWiederholung=0 SenderEgal=1')"));
}

TEST(Laufteile, Logonamen)
{
    const std::pair<const char*, const char*> faelle[] = {
        {"ARD", "ard"},       {"Spi.Ka TV", "spikatv"},   {"münchen 2", "muenchen2"},   {"Toon Disney +1", "toondisney1"},
        {"RTL II", "rtl2"},   {"Phoenix", "Phoenix"},     {"Premiere 5", "premx"},      {"Bibel-TV", "bibeltv"},
    };
    for (const auto& [k, w] : faelle)
        EXPECT_EQ(ModulSenderdaten::Logodatei(QString::fromUtf8(k)),
                  QStringLiteral("velmora_sender32x32_") + QString::fromUtf8(w) + QStringLiteral(".gif"));
}

}
