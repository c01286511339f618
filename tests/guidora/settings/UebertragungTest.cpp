// Ausfüllen and Auslesen: the record into the pages and back.
#include "Einstellungsumgebung.h"
#include "platform/core/Datum.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

void Schreiben(const QString& pfad, const QByteArray& inhalt)
{
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
}

// Fill, then read back at once.
bool Durchlauf(FormEinstellungen& f)
{
    f.Ausfüllen();
    return f.Auslesen();
}

}

TEST(FormEinstellungenUebertragung, UnveraenderteSeitenLassenDieEinstellungen)
{
    Einstellungsumgebung u;
    Einstellungssatz& e = Einstellungen;
    e.GUIName = QStringLiteral("quintaro4");
    e.BootWindow = 0;
    e.JetztAnsichtBeiStart = true;
    e.StartseiteBeiStart = false;
    e.StartWindowState = 2;
    e.EndeZeitAnzeigen = true;
    e.IEKontextMenü = true;
    e.DarstellungsStartzeit = Plattform::TimeSerial(8, 0, 0);
    e.DarstellungsEndzeit = Plattform::TimeSerial(20, 15, 0);
    e.TagesLeisteAnzeigeTage = 7;
    e.StandardTerminVorlauf = 10;
    e.ZeitZone = -13;
    e.MaximalAnzahlDatensätze = 1000;
    e.EinwahlArt = 2;
    e.EinwahlDFUEVerbindung = QStringLiteral("T-Online");
    e.FilmvorschauDownload = false;
    e.FilmvorschauDownloadNurBeste = true;
    e.Liveupdate = true;
    e.LiveUpdateIntervall = 2;
    e.LiveUpdateStartZeiten = QStringLiteral("011111018:30");
    e.NetzwerkDatenablage = false;
    e.MaximalesDatenAlter = 30;
    e.OutlookTerminBetreff = QStringLiteral("[Titel] ([Sender] [Uhrzeit])");
    e.OutlookTerminStatus = 3;
    e.OutlookTerminPrivat = false;
    e.OutlookTermineInsVCSFormat = true;
    e.ShowSOArchivieren = false;
    e.ErinnerungsTypDefault = 2;
    e.FavoritenlisteSofortBereinigen = true;
    e.AnzeigeRegelmässigAktualisieren = false;
    e.TVAnwendungNutzen = true;
    e.TVAnwendungPfadProgramm = QStringLiteral("/opt/tv");
    e.TVAnwendungVorlaufzeit = 7;
    e.TVAnwendungNachlaufzeit = 15;
    e.TVAnwendungDebugInfo = true;
    ModulEinstellungsarray::SetEinstellung(127, Variant(int32_t(-1)));
    const Einstellungssatz vorher = e;

    FormEinstellungen& f = u.Dialog();
    ASSERT_TRUE(Durchlauf(f));
    EXPECT_TRUE(f.FehlgeschlageneAbschnitte.isEmpty());
    const Einstellungssatz& n = Einstellungen;
    EXPECT_EQ(n.GUIName, vorher.GUIName);
    EXPECT_FALSE(f.NeustartNötig);
    EXPECT_EQ(n.BootWindow, 0);
    EXPECT_TRUE(n.JetztAnsichtBeiStart);
    EXPECT_FALSE(n.StartseiteBeiStart);
    EXPECT_EQ(n.StartWindowState, 2);
    EXPECT_TRUE(n.EndeZeitAnzeigen);
    EXPECT_TRUE(n.IEKontextMenü);
    EXPECT_NEAR(n.DarstellungsStartzeit, vorher.DarstellungsStartzeit, 1e-9);
    EXPECT_NEAR(n.DarstellungsEndzeit, vorher.DarstellungsEndzeit, 1e-9);
    EXPECT_EQ(n.TagesLeisteAnzeigeTage, 7);
    EXPECT_EQ(n.StandardTerminVorlauf, 10);
    EXPECT_EQ(n.ZeitZone, -13);
    EXPECT_EQ(f.ComboZeitZone->currentText(), QStringLiteral("GMT-12"));
    EXPECT_EQ(n.MaximalAnzahlDatensätze, 1000);
    EXPECT_EQ(n.EinwahlArt, 2);
    EXPECT_EQ(n.EinwahlDFUEVerbindung, QStringLiteral("T-Online"));
    EXPECT_FALSE(n.FilmvorschauDownload);
    EXPECT_TRUE(n.FilmvorschauDownloadNurBeste);
    EXPECT_FALSE(f.OptionDownloadFilmbilderNurBeste->isEnabled());
    EXPECT_TRUE(n.Liveupdate);
    EXPECT_EQ(n.LiveUpdateIntervall, 2);
    EXPECT_EQ(n.LiveUpdateStartZeiten, QStringLiteral("011111018:30"));
    EXPECT_TRUE(f.CheckLiveUpdateWochentag[1]->isChecked());
    EXPECT_FALSE(f.CheckLiveUpdateWochentag[0]->isChecked());
    EXPECT_EQ(n.MaximalesDatenAlter, 30);
    EXPECT_EQ(n.VersucheBeiZugriffskollision, -1);
    EXPECT_EQ(f.TextVersucheBeiZugriffskollision->text(), QStringLiteral("10"));
    EXPECT_FALSE(f.TextVersucheBeiZugriffskollision->isEnabled());
    EXPECT_EQ(n.OutlookTerminBetreff, vorher.OutlookTerminBetreff);
    EXPECT_EQ(n.OutlookTerminInhalt, vorher.OutlookTerminInhalt);
    EXPECT_EQ(n.OutlookTerminStatus, 3);
    EXPECT_FALSE(n.OutlookTerminPrivat);
    EXPECT_TRUE(n.OutlookTermineInsVCSFormat);
    EXPECT_FALSE(f.ComboStatus->isEnabled());
    EXPECT_FALSE(n.ShowSOArchivieren);
    EXPECT_TRUE(n.ShowSOAufzeichnen);
    EXPECT_EQ(n.ErinnerungsTypDefault, 2);
    EXPECT_TRUE(n.FavoritenlisteSofortBereinigen);
    EXPECT_FALSE(n.AnzeigeRegelmässigAktualisieren);
    EXPECT_EQ(n.EigeneWaveDatei, vorher.EigeneWaveDatei);
    EXPECT_EQ(f.TextWeckoraEigeneWave->text(), QStringLiteral("moviesound.wav"));
    EXPECT_TRUE(n.TVAnwendungNutzen);
    EXPECT_EQ(n.TVAnwendungPfadProgramm, QStringLiteral("/opt/tv"));
    EXPECT_EQ(n.TVAnwendungVorlaufzeit, 7);
    EXPECT_EQ(n.TVAnwendungNachlaufzeit, 15);
    EXPECT_TRUE(n.TVAnwendungDebugInfo);
    EXPECT_EQ(ModulEinstellungsarray::GetEinstellung(127).ToLong(), -1);
    // A fresh fill counts as unchanged.
    EXPECT_FALSE(f.FavoritenGeändert);
    EXPECT_FALSE(f.ErinnerungseinstellungenGeändert);
}

TEST(FormEinstellungenUebertragung, WerteAusserhalbDerListen)
{
    Einstellungsumgebung u;
    Einstellungssatz& e = Einstellungen;
    e.BootWindow = 5;
    e.StartWindowState = 1;
    e.DownloadSucheBeiStart = e.FavoritenListeBeiStart = e.TabSichtBeiStart = true;
    e.TagesLeisteAnzeigeTage = 40;
    e.ZeitZone = 12;
    e.MaximalAnzahlDatensätze = 250;
    e.EinwahlArt = 1;
    e.LiveUpdateIntervall = 5;
    e.ErinnerungsTypDefault = 5;
    e.OutlookTerminStatus = 7;
    e.GUIName = QStringLiteral("Quintaro5");
    e.LiveUpdateStartZeiten.clear();
    e.SkriptDateiname = QStringLiteral("weg.qrx");
    ModulMain::Kommandozeile = QStringLiteral("/differentuser");
    e.IEKontextMenü = true;

    FormEinstellungen& f = u.Dialog();
    f.Ausfüllen();
    // The two corrections of the fill stay in the record, also when the dialog is cancelled.
    EXPECT_EQ(e.LiveUpdateStartZeiten, QStringLiteral("000000000:00"));
    EXPECT_EQ(e.SkriptDateiname, QString());
    EXPECT_EQ(f.TextTVApplikation->text(), QString());
    EXPECT_EQ(f.ComboZeitZone->currentIndex(), -1);
    EXPECT_EQ(f.ComboMaximaleSuchergebnisse->currentIndex(), -1);
    EXPECT_EQ(f.ComboStatus->currentIndex(), -1);
    EXPECT_FALSE(f.optEinwahlWindows->isChecked());
    EXPECT_FALSE(f.optEinwahlSelbst->isChecked());
    EXPECT_FALSE(f.OptionErinnerungstyp0->isChecked());
    EXPECT_FALSE(f.OptionErinnerungstyp2->isChecked());
    for (QRadioButton* o : f.OptionLiveUpdateIntervall)
        EXPECT_FALSE(o->isChecked());
    EXPECT_EQ(f.ListViewGUIs->currentItem(), nullptr);
    f.cmdAbbrechen_Click();
    EXPECT_EQ(e.LiveUpdateStartZeiten, QStringLiteral("000000000:00"));

    ASSERT_TRUE(f.Auslesen());
    EXPECT_EQ(e.BootWindow, 1);
    EXPECT_EQ(e.StartWindowState, 0);
    EXPECT_TRUE(e.TabSichtBeiStart);
    EXPECT_FALSE(e.DownloadSucheBeiStart);
    EXPECT_FALSE(e.FavoritenListeBeiStart);
    EXPECT_EQ(e.TagesLeisteAnzeigeTage, 21);
    EXPECT_EQ(e.ZeitZone, 12);
    EXPECT_EQ(e.MaximalAnzahlDatensätze, 300);
    EXPECT_EQ(e.EinwahlArt, 1);
    EXPECT_EQ(e.LiveUpdateIntervall, 5);
    EXPECT_EQ(e.ErinnerungsTypDefault, 0);
    EXPECT_EQ(e.OutlookTerminStatus, -1);
    EXPECT_FALSE(e.IEKontextMenü);
    // Another spelling of the same look is no change of look.
    EXPECT_EQ(e.GUIName, QStringLiteral("Quintaro5"));
    EXPECT_FALSE(f.NeustartNötig);
}

TEST(FormEinstellungenUebertragung, EingabenDerSeiten)
{
    Einstellungsumgebung u;
    Einstellungen.NetzwerkDatenablage = true;
    Einstellungen.NetzwerkDatenbankPath = QStringLiteral("/netz/tvdaten.mdb");
    Einstellungen.NetzwerkHyperlinksPath = QStringLiteral("/netz/bilder");
    FormEinstellungen& f = u.Geoeffnet();
    EXPECT_TRUE(f.cmdSetzteNetzwerkPfade->isEnabled());
    ASSERT_TRUE(f.Auslesen());
    EXPECT_EQ(Einstellungen.DBDatei, QStringLiteral("/netz/tvdaten.mdb"));
    EXPECT_EQ(Einstellungen.ProgrammHyperlinksPath, QStringLiteral("/netz/bilder/"));

    f.DatenLokal->setChecked(true);
    EXPECT_FALSE(f.cmdSetzteNetzwerkPfade->isEnabled());
    f.TextDarstellungsUhrzeit->setEditText(QStringLiteral("25:99"));
    f.ComboTagesLeisteAnzeigeTage->setEditText(QStringLiteral("0"));
    f.ComboStandardTerminVorlauf->setEditText(QStringLiteral("7 min"));
    f.TextMaximalesDatenAlter->setText(QStringLiteral("viele"));
    f.CheckVersucheBeiZugriffskollision->setChecked(true);
    f.TextVersucheBeiZugriffskollision->setText(QStringLiteral("150"));
    f.TextLiveUpdateUhrzeit->setText(QStringLiteral("abends"));
    f.CheckLiveUpdateWochentag[6]->setChecked(true);
    f.TextWeckoraEigeneWave->setText(QStringLiteral("   "));
    f.TextTVApplikationPfad->setText(QStringLiteral("/opt/tv/"));
    f.ComboTVAufzeichnungVorlauf->setEditText(QStringLiteral("bald"));
    f.TextInhalt->setPlainText(QStringLiteral("Zeile 1\nZeile 2"));
    const double startzeit = Einstellungen.DarstellungsStartzeit;
    ASSERT_TRUE(f.Auslesen());
    const Einstellungssatz& e = Einstellungen;
    EXPECT_EQ(e.DBDatei, ModulMain::ProgrammPath + QStringLiteral("tvdaten.mdb"));
    EXPECT_EQ(e.ProgrammHyperlinksPath, ModulMain::ProgrammPath + QStringLiteral("Hyperlinks/"));
    EXPECT_FALSE(e.NetzwerkDatenablage);
    EXPECT_DOUBLE_EQ(e.DarstellungsStartzeit, startzeit);
    EXPECT_EQ(e.TagesLeisteAnzeigeTage, 1);
    EXPECT_EQ(e.StandardTerminVorlauf, 7);
    EXPECT_EQ(e.MaximalesDatenAlter, 0);
    EXPECT_EQ(e.VersucheBeiZugriffskollision, 99);
    EXPECT_EQ(ModulEinstellungsarray::GetEinstellung(127).ToLong(), 99);
    EXPECT_EQ(e.LiveUpdateStartZeiten, QStringLiteral("000000100:00"));
    EXPECT_EQ(e.EigeneWaveDatei, QString());
    EXPECT_EQ(e.TVAnwendungPfadProgramm, QStringLiteral("/opt/tv"));
    EXPECT_EQ(e.TVAnwendungVorlaufzeit, 0);
    EXPECT_EQ(e.OutlookTerminInhalt, QStringLiteral("Zeile 1\r\nZeile 2"));
}

TEST(FormEinstellungenUebertragung, AufzeichnungsskriptUndLooks)
{
    Einstellungsumgebung u;
    Schreiben(ModulMain::ProgrammPath + QStringLiteral("meintv.qrx"),
              "Beschreibung=\"Mein TV-Programm\"\r\nTVAnwendungdatei=tv.exe\r\n");
    Einstellungen.SkriptDateiname = QStringLiteral("meintv.qrx");
    Einstellungen.TVAnwendungNutzen = true;
    FormEinstellungen& f = u.Geoeffnet();
    EXPECT_EQ(f.TextTVApplikation->text(), QStringLiteral("Mein TV-Programm"));
    EXPECT_EQ(f.TextTVApplikationTag, QStringLiteral("meintv.qrx"));
    EXPECT_TRUE(f.TextTVApplikationPfad->isEnabled());
    EXPECT_TRUE(f.CheckTVAufzeichnungStumm->isEnabled());

    // Switching recording off greys every control; on without a script only the label and its button.
    f.CheckTVAufzeichnungAktivieren->setChecked(false);
    EXPECT_FALSE(f.cmdTVApplikationHinzu->isEnabled());
    EXPECT_FALSE(f.CheckTVAufzeichnungenVerbinden->isEnabled());
    EXPECT_TRUE(f.ErinnerungseinstellungenGeändert);
    f.TextTVApplikationTag.clear();
    f.CheckTVAufzeichnungAktivieren->setChecked(true);
    EXPECT_TRUE(f.cmdTVApplikationHinzu->isEnabled());
    EXPECT_TRUE(f.TextTVApplikation->isEnabled());
    EXPECT_FALSE(f.TextTVApplikationPfad->isEnabled());
    EXPECT_FALSE(f.CheckTVAufzeichnungStumm->isEnabled());

    // Choosing the other look asks for a restart.
    ASSERT_EQ(f.ListViewGUIs->count(), 2);
    EXPECT_EQ(f.LabelAktuellesErscheinungsbild->text(), QStringLiteral("Quintaro Modern"));
    f.ListViewGUIs->setCurrentRow(0);
    f.ListViewGUIs_ItemClick();
    EXPECT_EQ(f.LabelAktuellesErscheinungsbildTag, QStringLiteral("quintaro4"));
    ASSERT_TRUE(f.Auslesen());
    EXPECT_EQ(Einstellungen.GUIName, QStringLiteral("quintaro4"));
    EXPECT_TRUE(f.NeustartNötig);
    EXPECT_EQ(Einstellungen.SkriptDateiname, QString());
}

TEST(FormEinstellungenUebertragung, OhneEinstellungsdatei)
{
    Einstellungsumgebung u;
    QFile::remove(ModulEinstellungsarray::EinstellungsdateiPfad());
    FormEinstellungen& f = u.Dialog();
    f.Ausfüllen();
    EXPECT_TRUE(f.FehlgeschlageneAbschnitte.isEmpty());
    f.TextVersucheBeiZugriffskollision->setText(QStringLiteral("12"));
    ASSERT_TRUE(f.Auslesen());
    EXPECT_EQ(ModulEinstellungsarray::GetEinstellung(127).ToLong(), 12);
}

TEST(FormEinstellungenUebertragung, FehlerEinesAbschnittsLaesstDieEinstellungenStehen)
{
    Einstellungsumgebung u;
    // A damaged settings file: the data page cannot show the retries.
    const QString cfg = ModulEinstellungsarray::EinstellungsdateiPfad();
    Schreiben(cfg, QByteArray(64, 'x'));
    Einstellungen.MaximalesDatenAlter = 21;
    FormEinstellungen& f = u.Dialog();
    f.Ausfüllen();
    EXPECT_TRUE(f.FehlgeschlageneAbschnitte.contains(QStringLiteral("Datenbestand")));
    bool gemeldet = false;
    for (const auto& b : u.d.Prompter().gezeigt)
        gemeldet = gemeldet || (b.titel == QStringLiteral("Datenbestand") && b.text.startsWith(QStringLiteral("(")));
    EXPECT_TRUE(gemeldet);
    f.TextMaximalesDatenAlter->setText(QStringLiteral("3"));
    f.ComboTVAufzeichnungVorlauf->setEditText(QStringLiteral("30 min eher beginnen"));
    f.CheckEndeZeitAnzeigen->setChecked(true);
    ASSERT_TRUE(f.Auslesen());
    EXPECT_EQ(Einstellungen.MaximalesDatenAlter, 21);
    EXPECT_TRUE(Einstellungen.EndeZeitAnzeigen);
    EXPECT_EQ(Einstellungen.TVAnwendungVorlaufzeit, 30);
    QFile gelesen(cfg);
    ASSERT_TRUE(gelesen.open(QIODevice::ReadOnly));
    EXPECT_EQ(gelesen.readAll(), QByteArray(64, 'x'));
}
