// The page "Datenbestand": deleting stored data by category, the compaction, the wizard
// of the network paths.
#include "Einstellungsumgebung.h"
#include "guidora/search/frmWizard.h"
#include "guidora/settings/ModulDatenLoeschen.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

using Testdaten::Fernsehdaten;

struct Bestand {
    int32_t gestern, heute, morgen, archiv;
    QString bilder;
};

// One broadcast yesterday, today, tomorrow and an archived one, each with details and a
// downloaded picture; marks of this user and of another computer; keywords.
Bestand Anlegen(Fernsehdaten& d)
{
    d.SenderAnlegen(QStringLiteral("ARD"), true, 1);
    Bestand b;
    b.bilder = d.Ordner() + QStringLiteral("/Hyperlinks/");
    QDir().mkpath(b.bilder);
    const auto sendung = [&](const char* titel, double beginn, bool archiv, const char* bild) {
        const int32_t pos = d.SendungAnlegen(QStringLiteral("ARD"), beginn, beginn + 1.0 / 24, QString::fromUtf8(titel),
                                             {{"KzImArchiv", Variant(archiv)},
                                              {"Bilddateiname", Variant(QString::fromUtf8(bild))},
                                              {"KzBilddateiHeruntergeladen", Variant(true)}});
        d.DetailsAnlegen(pos, QStringLiteral("Beschreibung"));
        QFile f(b.bilder + QString::fromUtf8(bild));
        f.open(QIODevice::WriteOnly);
        f.write("bild");
        return pos;
    };
    b.gestern = sendung("Gestern", d.Um(20, 15, -1), false, "gestern.jpg");
    b.heute = sendung("Heute", d.Um(21, 0), false, "heute.jpg");
    b.morgen = sendung("Morgen", d.Um(20, 15, 1), false, "morgen.jpg");
    b.archiv = sendung("Archiv", d.Um(20, 15, -30), true, "archiv.jpg");
    QFile fremd(b.bilder + QStringLiteral("fremd.jpg"));
    fremd.open(QIODevice::WriteOnly);
    d.MarkierungFuer(b.gestern);
    d.MarkierungFuer(b.morgen);
    Testdaten::Markierung m;
    m.user = QStringLiteral("ANDERER");
    m.pos = b.morgen;
    m.sendung = QStringLiteral("Morgen");
    m.senderKennung = QStringLiteral("ARD");
    m.beginn = d.Um(20, 15, 1);
    d.MarkierungAnlegen(m);
    d.Ausfuehren(QStringLiteral("Insert into Keywords (Keyword) values ('Krimi')"));
    return b;
}

QStringList Titel(Fernsehdaten& d)
{
    return d.Spalte(QStringLiteral("Select Titel from Sendungen Order by Beginn"));
}

}

TEST(FormEinstellungenDaten, VergangeneDaten)
{
    Einstellungsumgebung u;
    const Bestand b = Anlegen(u.d);
    FormEinstellungen& f = u.Geoeffnet();
    f.CheckDatenLöschenVergangenheit->setChecked(true);
    u.d.Prompter().antworten = {Box::Yes};
    f.CacheLöschen_Click();
    EXPECT_EQ(u.d.Prompter().gezeigt.front().titel, QStringLiteral("Daten löschen"));
    EXPECT_EQ(Titel(u.d), (QStringList{"Archiv", "Heute", "Morgen"}));
    EXPECT_EQ(u.d.Anzahl(QStringLiteral("SendungenDetails"), QStringLiteral("Pos=") + QString::number(b.gestern)), 0);
    EXPECT_EQ(u.d.Anzahl(QStringLiteral("SendungenDetails")), 3);
    EXPECT_FALSE(QFile::exists(b.bilder + QStringLiteral("gestern.jpg")));
    EXPECT_TRUE(QFile::exists(b.bilder + QStringLiteral("heute.jpg")));
    EXPECT_TRUE(QFile::exists(b.bilder + QStringLiteral("fremd.jpg")));
    // The mark of the vanished broadcast lost its Pos; the keywords stay; the file was compacted.
    EXPECT_EQ(u.d.Anzahl(QStringLiteral("Markierungen"), QStringLiteral("Pos=0")), 1);
    EXPECT_EQ(u.d.Anzahl(QStringLiteral("Keywords")), 1);
    EXPECT_EQ(u.repariert, QStringList{u.d.Pfad()});
}

TEST(FormEinstellungenDaten, KategorienUndBilder)
{
    Einstellungsumgebung u;
    const Bestand b = Anlegen(u.d);
    ModulDatenLoeschen::Auswahl a;
    a.Zukunft = a.Vergangenheit = true;
    const auto erg = ModulDatenLoeschen::Loeschen(u.d.Pfad(), b.bilder, a);
    ASSERT_TRUE(erg.Ok);
    EXPECT_EQ(Titel(u.d), QStringList{"Archiv"});
    EXPECT_EQ(u.d.Anzahl(QStringLiteral("Keywords")), 0);
    EXPECT_TRUE(QFile::exists(b.bilder + QStringLiteral("archiv.jpg")));

    // All three: every file of the picture folder, also pictures of no broadcast.
    a.Archiv = true;
    ASSERT_TRUE(ModulDatenLoeschen::Loeschen(u.d.Pfad(), b.bilder, a).Ok);
    EXPECT_EQ(u.d.Anzahl(QStringLiteral("Sendungen")), 0);
    EXPECT_TRUE(QDir(b.bilder).entryList(QDir::Files).isEmpty());

    // The favourites list: this computer's marks only.
    ModulDatenLoeschen::Auswahl nurListe;
    nurListe.Favoritenliste = true;
    ASSERT_TRUE(ModulDatenLoeschen::Loeschen(u.d.Pfad(), b.bilder, nurListe).Ok);
    EXPECT_EQ(u.d.Spalte(QStringLiteral("Select User from Markierungen")), QStringList{"ANDERER"});
}

TEST(FormEinstellungenDaten, BildnamenBleibenImBilderordner)
{
    Einstellungsumgebung u;
    const Bestand b = Anlegen(u.d);
    QFile aussen(u.d.Ordner() + QStringLiteral("/wichtig.txt"));
    ASSERT_TRUE(aussen.open(QIODevice::WriteOnly));
    aussen.close();
    u.d.Ausfuehren(QStringLiteral("Update Sendungen Set Bilddateiname='../wichtig.txt' Where Titel='Gestern'"));
    ModulDatenLoeschen::Auswahl a;
    a.Vergangenheit = true;
    ASSERT_TRUE(ModulDatenLoeschen::Loeschen(u.d.Pfad(), b.bilder, a).Ok);
    EXPECT_TRUE(QFile::exists(u.d.Ordner() + QStringLiteral("/wichtig.txt")));
}

TEST(FormEinstellungenDaten, AbbruchUndNeinLassenAllesStehen)
{
    Einstellungsumgebung u;
    const Bestand b = Anlegen(u.d);
    FormEinstellungen& f = u.Geoeffnet();
    f.CheckDatenLöschenZukunft->setChecked(true);
    f.CheckDatenLöschenFavoritenliste->setChecked(true);
    u.d.Prompter().antworten = {Box::No};
    f.CacheLöschen_Click();
    EXPECT_EQ(u.d.Anzahl(QStringLiteral("Sendungen")), 4);
    EXPECT_TRUE(u.repariert.isEmpty());

    // Cancelled between the steps: the rows already deleted come back.
    int schritte = 0;
    ModulDatenLoeschen::Rueckmeldung r;
    r.Abbruch = [&schritte] { return ++schritte == 2; };
    ModulDatenLoeschen::Auswahl a;
    a.Zukunft = a.Favoritenliste = true;
    const auto erg = ModulDatenLoeschen::Loeschen(u.d.Pfad(), b.bilder, a, r);
    EXPECT_FALSE(erg.Ok);
    EXPECT_TRUE(erg.Abgebrochen);
    EXPECT_EQ(u.d.Anzahl(QStringLiteral("SendungenDetails")), 4);
    EXPECT_EQ(u.d.Anzahl(QStringLiteral("Markierungen")), 3);
    EXPECT_TRUE(QFile::exists(b.bilder + QStringLiteral("morgen.jpg")));

    // A failing statement: nothing deleted, reported in German.
    u.d.Ausfuehren(QStringLiteral("Drop Table Keywords"));
    a.Vergangenheit = true;
    const auto fehler = ModulDatenLoeschen::Loeschen(u.d.Pfad(), b.bilder, a);
    EXPECT_FALSE(fehler.Ok);
    EXPECT_FALSE(fehler.Abgebrochen);
    EXPECT_TRUE(fehler.Fehler.startsWith(QStringLiteral("Die Daten konnten nicht gelöscht werden")));
    EXPECT_EQ(u.d.Anzahl(QStringLiteral("Sendungen")), 4);
    EXPECT_EQ(u.d.Anzahl(QStringLiteral("Markierungen")), 3);
}

TEST(FormEinstellungenDaten, KomprimierenUndNetzwerkassistent)
{
    Einstellungsumgebung u;
    FormEinstellungen& f = u.Geoeffnet();
    f.cmdDatenbankKomprimieren_Click();
    EXPECT_EQ(u.repariert, QStringList{u.d.Pfad()});
    EXPECT_EQ(u.d.Prompter().gezeigt.back().text, QStringLiteral("Vorgang erfolgreich beendet."));
    FormEinstellungen::werkzeuge.DatenbankReparieren = [](const QString&) { throw Laufzeitfehler(3045, QStringLiteral("belegt")); };
    const size_t boxen = u.d.Prompter().gezeigt.size();
    f.cmdDatenbankKomprimieren_Click();
    EXPECT_EQ(u.d.Prompter().gezeigt.size(), boxen);

    // Wizard: next, next, a file, back to the file page (its choice stays), a folder, finish.
    const QString vorherDb = Einstellungen.NetzwerkDatenbankPath;
    QStringList vorgaben;
    int seite = 0;
    frmWizard::Seitenbeobachter = [&](frmWizard& wz) {
        ++seite;
        if (seite == 3) {
            wz.ShapeDateinameAuswählenDateiname->setText(QStringLiteral("/netz/tvdaten.mdb"));
        } else if (seite == 4) {
            wz.ShapeDateinameAuswählenDateiname->setText(QStringLiteral("/netz/bilder"));
            wz.cmdZurück->click();
            return;
        } else if (seite == 5) {
            vorgaben << wz.ShapeDateinameAuswählenDateiname->text();
        } else if (seite == 7) {
            EXPECT_TRUE(wz.cmdFertigstellen->isVisible());
            EXPECT_FALSE(wz.cmdAbbrechen->isVisible());
            wz.cmdFertigstellen->click();
            return;
        }
        wz.cmdWeiter->click();
    };
    f.cmdSetzteNetzwerkPfade_Click();
    frmWizard::Seitenbeobachter = nullptr;
    EXPECT_EQ(vorgaben, QStringList{"/netz/tvdaten.mdb"});
    EXPECT_EQ(Einstellungen.NetzwerkDatenbankPath, QStringLiteral("/netz/tvdaten.mdb"));
    EXPECT_EQ(Einstellungen.NetzwerkHyperlinksPath, QStringLiteral("/netz/bilder"));

    // Cancelled on any page: the paths stay.
    Einstellungen.NetzwerkDatenbankPath = vorherDb;
    seite = 0;
    frmWizard::Seitenbeobachter = [&](frmWizard& wz) {
        if (++seite == 3) {
            wz.ShapeDateinameAuswählenDateiname->setText(QStringLiteral("/anders.mdb"));
            wz.cmdAbbrechen->click();
        } else {
            wz.cmdWeiter->click();
        }
    };
    f.cmdSetzteNetzwerkPfade_Click();
    frmWizard::Seitenbeobachter = nullptr;
    EXPECT_EQ(Einstellungen.NetzwerkDatenbankPath, vorherDb);
}
