// The help balloon, the special-button list and the handlers that keep the pages
// consistent while the user edits.
#include "Einstellungsumgebung.h"
#include "shared/ModulGrundbefehle.h"
#include "shared/ModulNetworkManager.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

void Maus(QWidget* w)
{
    static qint64 zeit = 1000;
    QMouseEvent e(QEvent::MouseMove, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    e.setTimestamp(quint64(++zeit));
    QCoreApplication::sendEvent(w, &e);
}

cSpezialButton Knopf(const QString& text, bool system)
{
    cSpezialButton k;
    k.Programmfunktion = system ? QStringLiteral("ansicht") : QStringLiteral("start");
    k.Tooltiptext = text;
    k.Grafik = QStringLiteral("tv");
    k.SystemButton = system;
    return k;
}

}

TEST(FormEinstellungenHilfe, BallonZeigenVerzoegernAusblenden)
{
    Einstellungsumgebung u;
    FormEinstellungen& f = u.Geoeffnet();
    f.ShowFrame(1);
    FormEinstellungen::werkzeuge.Mausposition = [&f](int& x, int& y) {
        const QPoint p = f.mapToGlobal(QPoint(40, 80));
        x = p.x();
        y = p.y();
    };
    Maus(f.CheckStartMaximiert);
    EXPECT_TRUE(f.TimerToolTipp->isActive());
    EXPECT_FALSE(f.FrameTooltipp->isVisible());
    EXPECT_EQ(f.LabelTooltipp->text(), QStringLiteral("Ist diese Option aktiviert, startet der ") + ModulMain::AppName() +
                                           QStringLiteral(" das Hauptfenster immer maximiert."));
    const QPoint ort = f.FrameTooltipp->pos();
    f.TimerToolTipp_Timer();
    EXPECT_TRUE(f.FrameTooltipp->isVisible());
    EXPECT_FALSE(f.TimerToolTipp->isActive());
    // More moves over the same box neither move the balloon nor arm it again.
    FormEinstellungen::werkzeuge.Mausposition = [&f](int& x, int& y) {
        const QPoint p = f.mapToGlobal(QPoint(90, 120));
        x = p.x();
        y = p.y();
    };
    Maus(f.CheckStartMaximiert);
    EXPECT_EQ(f.FrameTooltipp->pos(), ort);
    EXPECT_FALSE(f.TimerToolTipp->isActive());
    // A control without a text keeps it; the page background hides it; back on the box it waits again.
    Maus(f.ComboMaximaleSuchergebnisse);
    EXPECT_TRUE(f.FrameTooltipp->isVisible());
    Maus(f.FrameOberfläche);
    EXPECT_FALSE(f.FrameTooltipp->isVisible());
    EXPECT_EQ(f.LabelTooltipp->text(), QString());
    Maus(f.CheckStartMaximiert);
    EXPECT_FALSE(f.FrameTooltipp->isVisible());
    EXPECT_TRUE(f.TimerToolTipp->isActive());
    // Moving straight to another explained control while shown: new text at once.
    f.TimerToolTipp_Timer();
    Maus(f.CheckEndeZeitAnzeigen);
    EXPECT_TRUE(f.FrameTooltipp->isVisible());
    EXPECT_TRUE(f.LabelTooltipp->text().contains(QStringLiteral("Ende-Zeiten")));
    // Neighbours with one text share the balloon without a new delay.
    f.ShowFrame(4);
    Maus(f.CheckVersucheBeiZugriffskollision);
    f.TimerToolTipp_Timer();
    Maus(f.LabelVersucheBeiZugriffskollision);
    Maus(f.TextVersucheBeiZugriffskollision);
    EXPECT_FALSE(f.TimerToolTipp->isActive());
    EXPECT_TRUE(f.FrameTooltipp->isVisible());
    // Page 13 neither shows nor hides.
    f.ShowFrame(13);
    Maus(f.FrameTVAufzeichnung);
    EXPECT_TRUE(f.FrameTooltipp->isVisible());
    Maus(f.cmdOK);
    EXPECT_FALSE(f.FrameTooltipp->isVisible());

    // Near the right and bottom edges the balloon is pushed inside the window.
    FormEinstellungen::werkzeuge.Mausposition = [&f](int& x, int& y) {
        const QPoint p = f.mapToGlobal(QPoint(f.width() - 2, f.height() - 2));
        x = p.x();
        y = p.y();
    };
    f.TooltippAnzeigen(f.Hilfetext(QStringLiteral("CheckWeckoraStartMitSystemstart")));
    EXPECT_EQ(f.FrameTooltipp->x() + f.FrameTooltipp->width(), f.width());
    EXPECT_EQ(f.FrameTooltipp->y() + f.FrameTooltipp->height(), f.height());
    EXPECT_GT(f.FrameTooltipp->height(), f.LabelTooltipp->fontMetrics().height() * 2);
    // The show procedure with an empty text after a hide does nothing.
    f.TooltippAusblenden();
    f.TooltippAnzeigen(QString());
    EXPECT_FALSE(f.TimerToolTipp->isActive());
}

TEST(FormEinstellungenSchaltflaechen, ListeAuswahlUndBefehle)
{
    Einstellungsumgebung u;
    FormEinstellungen& f = u.Geoeffnet();
    f.ShowFrame(8);
    EXPECT_FALSE(f.CommandEdit->isEnabled());
    EXPECT_FALSE(f.CommandLöschen->isEnabled());
    EXPECT_TRUE(f.CommandNeu->isEnabled());
    EXPECT_FALSE(f.PictureSpezialButton.first()->isVisible());

    ModulMain::colSpezialButtons.Add(Knopf(QStringLiteral("Jetzt"), true));
    ModulMain::colSpezialButtons.Add(
        Knopf(QStringLiteral("Ein sehr langer Tooltiptext, der in der schmalen Liste über mehrere Zeilen läuft"), false));
    ModulMain::colSpezialButtons.Add(Knopf(QStringLiteral("Kurz"), false));
    f.SpezialButtonListeAufbauen(0);
    const cSpezialButton& b1 = ModulMain::colSpezialButtons(1);
    const cSpezialButton& b2 = ModulMain::colSpezialButtons(2);
    const cSpezialButton& b3 = ModulMain::colSpezialButtons(3);
    EXPECT_EQ(b1.Top, 6);
    EXPECT_GT(f.LabelSpezialButton[1]->height(), f.LabelSpezialButton[2]->height());
    EXPECT_EQ(b3.Top, b2.Top + b2.Height + 4);

    // A system button cannot be edited; a user button can.
    f.SpezialButton_Click(1);
    EXPECT_FALSE(f.CommandEdit->isEnabled());
    f.SpezialButton_Click(3);
    EXPECT_TRUE(f.CommandEdit->isEnabled());
    EXPECT_TRUE(f.CommandLöschen->isEnabled());
    EXPECT_EQ(f.LabelSpezialButton[2]->palette().color(QPalette::Window), QColor(0, 0, 128));
    // A press on the band's first and last line chooses the row; in the gap nothing.
    f.PictureButtons_MouseDown(b2.Top);
    EXPECT_EQ(f.SpezialButtonAuswahl, 2);
    f.PictureButtons_MouseDown(b1.Top + b1.Height);
    EXPECT_EQ(f.SpezialButtonAuswahl, 1);
    f.PictureButtons_MouseDown(b1.Top + b1.Height + 2);
    EXPECT_EQ(f.SpezialButtonAuswahl, 1);

    // The commands go to the editor; a change rebuilds the list without a row.
    int entfernt = 0;
    FormEinstellungen::werkzeuge.SchaltflaecheEntfernen = [&](int pos) {
        ++entfernt;
        ModulMain::colSpezialButtons.Remove(pos);
        return true;
    };
    f.SpezialButton_Click(3);
    QKeyEvent entf(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QCoreApplication::sendEvent(f.PictureButtons, &entf);
    EXPECT_EQ(entfernt, 1);
    EXPECT_EQ(ModulMain::colSpezialButtons.Count(), 2);
    EXPECT_TRUE(f.SpezialButtonsGeändert);
    EXPECT_FALSE(f.CommandLöschen->isEnabled());
    EXPECT_FALSE(f.PictureSpezialButton[2]->isVisible());
    // Delete without an enabled delete button does nothing.
    QCoreApplication::sendEvent(f.PictureButtons, &entf);
    EXPECT_EQ(entfernt, 1);

    // 30 buttons: no more; the list scrolls.
    while (ModulMain::colSpezialButtons.Count() < 30)
        ModulMain::colSpezialButtons.Add(Knopf(QStringLiteral("Noch einer"), false));
    f.SpezialButtonListeAufbauen(0);
    EXPECT_FALSE(f.CommandNeu->isEnabled());
    EXPECT_TRUE(f.VScroll->isVisibleTo(&f));
    EXPECT_EQ(f.VScroll->minimum(), 1);
    EXPECT_EQ(f.VScroll->maximum(), f.PictureButtons->height() - f.PictureRahmenButtons->height());
    f.VScroll->setValue(f.VScroll->maximum());
    EXPECT_EQ(f.PictureButtons->y() + f.PictureButtons->height(), f.PictureRahmenButtons->height());
    while (ModulMain::colSpezialButtons.Count() > 2)
        ModulMain::colSpezialButtons.Remove(ModulMain::colSpezialButtons.Count());
    f.SpezialButtonListeAufbauen(0);
    EXPECT_TRUE(f.CommandNeu->isEnabled());
    EXPECT_FALSE(f.VScroll->isVisibleTo(&f));
}

TEST(FormEinstellungenSchaltflaechen, FehlendesBildLaesstDasBisherigeStehen)
{
    Einstellungsumgebung u;
    FormEinstellungen& f = u.Geoeffnet();
    QDir().mkpath(ModulMain::ProgrammPath + QStringLiteral("gifs"));
    QImage rot(40, 40, QImage::Format_RGB32);
    rot.fill(Qt::red);
    ASSERT_TRUE(rot.save(ModulMain::ProgrammPath + QStringLiteral("gifs/rot.gif"), "PNG"));
    for (const char* name : {"rot", "fehlt"}) {
        cSpezialButtonGrafik g;
        g.Name = QString::fromLatin1(name);
        g.GrafikDatei1 = g.Name + QStringLiteral(".gif");
        ModulMain::colSpezialButtonGrafiken.Add(g, g.Name);
    }
    cSpezialButton k = Knopf(QStringLiteral("TV-Daten aktualisieren"), true);
    k.Grafik = QStringLiteral("rot");
    ModulMain::colSpezialButtons.Add(k);
    f.ShowFrame(8);
    const QImage vorher = f.PictureSpezialButton.first()->pixmap().toImage();
    ASSERT_FALSE(vorher.isNull());
    EXPECT_LE(vorher.width(), f.PictureSpezialButton.first()->width());
    // A set whose file is missing, then no set at all: the picture stays.
    for (const char* grafik : {"fehlt", "keins"}) {
        ModulMain::colSpezialButtons(1).Grafik = QString::fromLatin1(grafik);
        f.SpezialButtonListeAufbauen(1);
        EXPECT_EQ(f.PictureSpezialButton.first()->pixmap().toImage(), vorher) << grafik;
    }
}

TEST(FormEinstellungenHandler, AbhaengigeSteuerelemente)
{
    Einstellungsumgebung u;
    FormEinstellungen& f = u.Geoeffnet();

    // Live update off greys its options, days, time, status box and labels.
    f.CheckLiveUpdateAktiv->setChecked(true);
    f.Ausfüllen();
    EXPECT_FALSE(f.ErinnerungseinstellungenGeändert);
    EXPECT_FALSE(f.OptionLiveUpdateIntervall[0]->isEnabled());
    f.CheckLiveUpdateAktiv->setChecked(true);
    EXPECT_TRUE(f.OptionLiveUpdateIntervall[0]->isEnabled());
    f.CheckLiveUpdateAktiv->setChecked(false);
    for (QRadioButton* o : f.OptionLiveUpdateIntervall)
        EXPECT_FALSE(o->isEnabled());
    for (QCheckBox* c : f.CheckLiveUpdateWochentag)
        EXPECT_FALSE(c->isEnabled());
    EXPECT_FALSE(f.TextLiveUpdateUhrzeit->isEnabled());
    EXPECT_FALSE(f.LabelLiveUpdateIntervall[2]->isEnabled());
    EXPECT_TRUE(f.ErinnerungseinstellungenGeändert);
    // Without NetworkManager the page says that the two dial-up rules need it.
    EXPECT_EQ(f.LabelLiveUpdateNetworkManager->isVisibleTo(f.LabelLiveUpdateNetworkManager->parentWidget()),
              !ModulNetworkManager::Vorhanden());
    f.CheckLiveUpdateAktiv->setChecked(true);
    f.LabelLiveUpdateIntervall_Click(3);
    EXPECT_TRUE(f.OptionLiveUpdateIntervall[3]->isChecked());

    // The short form: the box and the option pair always agree.
    f.chkSendungsOptionenInKurzform->setChecked(true);
    EXPECT_TRUE(f.OptionSendungsoptionenKurz->isChecked());
    f.OptionSendungsoptionenAusführlich->setChecked(true);
    EXPECT_FALSE(f.chkSendungsOptionenInKurzform->isChecked());

    // vCalendar files: the calendar-only choices greyed.
    f.CheckTermineInsVCSFormat->setChecked(true);
    EXPECT_FALSE(f.ComboPrivat->isEnabled());
    f.CheckTermineInsVCSFormat->setChecked(false);
    EXPECT_TRUE(f.ComboReminder->isEnabled());

    // The picture options follow their box; the label chooses its option only while enabled.
    f.CheckDownloadFilmbilder->setChecked(false);
    f.OptionDownloadFilmbilderNurBesteLabel_Click();
    EXPECT_FALSE(f.OptionDownloadFilmbilderNurBeste->isChecked());
    f.CheckDownloadFilmbilder->setChecked(true);
    f.OptionDownloadFilmbilderNurBesteLabel_Click();
    EXPECT_TRUE(f.OptionDownloadFilmbilderNurBeste->isChecked());

    // The dial-up box with the choice of who dials; the day bar's favourites mark.
    f.optEinwahlSelbst->setChecked(true);
    EXPECT_TRUE(f.cmbDFUEVerbindung->isEnabled());
    f.optEinwahlWindows->setChecked(true);
    EXPECT_FALSE(f.cmbDFUEVerbindung->isEnabled());
    f.chkTagesleisteMitHeuteBeginnen->toggle();
    EXPECT_TRUE(f.FavoritenGeändert);

    // The recording page: greyed fields take the button face and grey text, usable ones the window colours.
    f.TVAufzeichnungFreigeben(true, false);
    const QPalette system = QApplication::palette();
    EXPECT_EQ(f.TextTVApplikation->palette().color(QPalette::Window), system.color(QPalette::Base));
    for (QWidget* w : std::initializer_list<QWidget*>{f.TextTVApplikationPfad, f.ComboTVAufzeichnungVorlauf}) {
        EXPECT_FALSE(w->isEnabled());
        EXPECT_EQ(w->palette().color(QPalette::Disabled, QPalette::Base), system.color(QPalette::Button));
        EXPECT_EQ(w->palette().color(QPalette::Disabled, QPalette::Text), QColor(128, 128, 128));
    }
    f.TVAufzeichnungFreigeben(false, true);
    EXPECT_EQ(f.TextTVApplikation->palette().color(QPalette::Window), system.color(QPalette::Button));
    EXPECT_EQ(f.TextTVApplikationPfad->palette().color(QPalette::Base), system.color(QPalette::Base));
    EXPECT_TRUE(f.cmdTVAppPfadSuchen->isEnabled());

    // The data page's number boxes follow their check boxes.
    f.CheckDatenAlterBegrenzen->setChecked(false);
    EXPECT_FALSE(f.TextMaximalesDatenAlter->isEnabled());
    f.CheckDatenAlterBegrenzen->setChecked(true);
    EXPECT_TRUE(f.TextMaximalesDatenAlter->isEnabled());
}

TEST(FormEinstellungenHandler, PruefungenUndWarnungen)
{
    Einstellungsumgebung u;
    FormEinstellungen& f = u.Geoeffnet();
    auto& boxen = u.d.Prompter().gezeigt;

    f.TextLiveUpdateUhrzeit->setText(QStringLiteral("20:15"));
    f.TextLiveUpdateUhrzeit_LostFocus();
    EXPECT_TRUE(boxen.empty());
    for (const char* schlecht : {"20.15", "abc", ""}) {
        f.TextLiveUpdateUhrzeit->setText(QString::fromUtf8(schlecht));
        f.TextLiveUpdateUhrzeit_LostFocus();
        ASSERT_FALSE(boxen.empty());
        EXPECT_EQ(boxen.back().text, QStringLiteral("Ungültige Eingabe."));
        EXPECT_EQ(f.TextLiveUpdateUhrzeit->text(), QString());
        boxen.clear();
    }

    f.TextDarstellungsUhrzeit->setEditText(QStringLiteral("25:00"));
    f.TextDarstellungsUhrzeit_LostFocus();
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen.back().titel, QStringLiteral("Ungültige Uhrzeit"));
    EXPECT_EQ(f.TextDarstellungsUhrzeit->currentText(), QStringLiteral("25:00"));
    f.TextDarstellungsUhrzeit->setEditText(QStringLiteral("20:15"));
    f.TextDarstellungsUhrzeit_LostFocus();
    EXPECT_EQ(boxen.size(), 1u);

    f.ComboTagesLeisteAnzeigeTage->setEditText(QStringLiteral("25"));
    f.ComboTagesLeisteAnzeigeTage_LostFocus();
    EXPECT_EQ(f.ComboTagesLeisteAnzeigeTage->currentText(), QStringLiteral("21"));
    f.ComboTagesLeisteAnzeigeTage->setEditText(QString());
    f.ComboTagesLeisteAnzeigeTage_LostFocus();
    EXPECT_EQ(f.ComboTagesLeisteAnzeigeTage->currentText(), QStringLiteral("1"));

    // The time zone warns when the user chooses one, never during the fill.
    boxen.clear();
    f.Ausfüllen();
    EXPECT_TRUE(boxen.empty());
    f.ComboZeitZone->setCurrentIndex(15);
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen.back().titel, QStringLiteral("Änderung der Zeitzone"));
    EXPECT_EQ(f.ComboZeitZone->currentIndex(), 15);

    // The clock: refused privilege unticks the box with a message; the fill never asks.
    boxen.clear();
    FormEinstellungen::werkzeuge.UhrStellenErlaubt = [] { return false; };
    Einstellungen.DownloadDatumZeitSynchronisieren = true;
    f.Ausfüllen();
    EXPECT_TRUE(f.CheckDatumZeitSynchronisieren->isChecked());
    EXPECT_TRUE(boxen.empty());
    f.CheckDatumZeitSynchronisieren->setChecked(false);
    f.CheckDatumZeitSynchronisieren->setChecked(true);
    EXPECT_FALSE(f.CheckDatumZeitSynchronisieren->isChecked());
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen.back().titel, QStringLiteral("Systemzeit synchronisieren"));
    EXPECT_TRUE(boxen.back().text.contains(ModulMain::AppName()));

    // Under another account the file dialogs and the script wizard are refused.
    boxen.clear();
    ModulMain::Kommandozeile = QStringLiteral("/differentuser");
    f.TextTVApplikationTag = QStringLiteral("x.qrx");
    f.cmdTVAppPfadSuchen_Click();
    f.cmdWeckoraEigeneWaveDurchsuchen_Click();
    f.cmdTVApplikationHinzu_Click();
    ASSERT_EQ(boxen.size(), 3u);
    for (const auto& b : boxen)
        EXPECT_EQ(b.titel, QStringLiteral("Eingeschränktes Benutzerkonto"));
    EXPECT_TRUE(u.gestartet.isEmpty());
}

TEST(FormEinstellungenHandler, PlatzhalterUndDateiwahl)
{
    Einstellungsumgebung u;
    FormEinstellungen& f = u.Geoeffnet();
    f.ShowFrame(7);
    EXPECT_FALSE(f.cmdOutlookFeldliste->isEnabled());
    f.OutlookFeldEinfügen(QStringLiteral("[Titel]"));  // no field yet: nothing
    EXPECT_EQ(f.TextBetreff->text(), Einstellungen.OutlookTerminBetreff);

    f.TextBetreff->setText(QStringLiteral("Film "));
    f.TextBetreff_GotFocus();
    f.TextBetreff->setCursorPosition(5);
    f.OutlookFeldEinfügen(QStringLiteral("[Sender]"));
    EXPECT_EQ(f.TextBetreff->text(), QStringLiteral("Film [Sender]"));
    EXPECT_EQ(f.TextBetreff->cursorPosition(), 13);
    EXPECT_TRUE(f.cmdOutlookFeldliste->isEnabled());
    // The placeholder button takes no focus, so the subject keeps the selected word it replaces.
    EXPECT_EQ(f.cmdOutlookFeldliste->focusPolicy(), Qt::NoFocus);
    f.TextBetreff->setText(QStringLiteral("Film ABC heute"));
    f.TextBetreff->setSelection(5, 3);
    f.cmdOutlookFeldliste->setFocus();
    f.OutlookFeldEinfügen(QStringLiteral("[Sender]"));
    EXPECT_EQ(f.TextBetreff->text(), QStringLiteral("Film [Sender] heute"));

    f.TextInhalt->setPlainText(QStringLiteral("Heute abc im TV"));
    f.TextInhalt_GotFocus();
    EXPECT_FALSE(f.cmdOK->isDefault());
    QTextCursor c = f.TextInhalt->textCursor();
    c.setPosition(6);
    c.setPosition(9, QTextCursor::KeepAnchor);
    f.TextInhalt->setTextCursor(c);
    f.OutlookFeldEinfügen(QStringLiteral("[Sender]"));
    EXPECT_EQ(f.TextInhalt->toPlainText(), QStringLiteral("Heute [Sender] im TV"));
    EXPECT_EQ(f.TextInhalt->textCursor().position(), 14);
    f.TextInhalt_LostFocus();
    EXPECT_TRUE(f.cmdOK->isDefault());

    // The wave file: one in the program folder by its name, another with its path; played once.
    QStringList gespielt;
    QString antwort = ModulMain::ProgrammPath + QStringLiteral("klang.wav");
    FormEinstellungen::werkzeuge.DateiAuswaehlen = [&](const QString& filter, const QString&, const QString&) {
        EXPECT_EQ(filter, QStringLiteral("Audio-Dateien (*.wav)|*.wav|Alle Dateien (*.*)|*.*"));
        return antwort;
    };
    FormEinstellungen::werkzeuge.WaveAbspielen = [&](const QString& d) { gespielt << d; };
    f.cmdWeckoraEigeneWaveDurchsuchen_Click();
    EXPECT_EQ(f.TextWeckoraEigeneWave->text(), QStringLiteral("klang.wav"));
    antwort = QStringLiteral("/anderswo/ton.wav");
    f.cmdWeckoraEigeneWaveDurchsuchen_Click();
    EXPECT_EQ(f.TextWeckoraEigeneWave->text(), QStringLiteral("/anderswo/ton.wav"));
    EXPECT_EQ(gespielt.size(), 2);
    // The field goes into the record at once, and the next browse starts from there.
    EXPECT_EQ(Einstellungen.EigeneWaveDatei, QStringLiteral("/anderswo/ton.wav"));
    f.TextWeckoraEigeneWave->setText(QStringLiteral("glocke.wav"));
    EXPECT_EQ(Einstellungen.EigeneWaveDatei, ModulMain::ProgrammPath + QStringLiteral("glocke.wav"));
    FormEinstellungen::werkzeuge.DateiAuswaehlen = [&](const QString&, const QString& start, const QString& name) {
        EXPECT_EQ(ModulGrundbefehle::BackslashAnhaengen(start), ModulMain::ProgrammPath);
        EXPECT_EQ(name, QStringLiteral("glocke.wav"));
        return QString();
    };
    f.cmdWeckoraEigeneWaveDurchsuchen_Click();
    EXPECT_EQ(gespielt.size(), 2);

    // The TV application's folder: only with a script; the folder of the chosen file without its separator.
    FormEinstellungen::werkzeuge.DateiAuswaehlen = [&](const QString& filter, const QString&, const QString& name) {
        EXPECT_EQ(filter, QStringLiteral("TV-Applikation (tv.exe)|tv.exe|Alle Dateien (*.*)|*.*"));
        EXPECT_EQ(name, QStringLiteral("TV.exe"));
        return QStringLiteral("/opt/TV/tv.exe");
    };
    f.TextTVApplikationTag.clear();
    f.cmdTVAppPfadSuchen_Click();
    EXPECT_EQ(f.TextTVApplikationPfad->text(), QString());
    QFile skript(ModulMain::ProgrammPath + QStringLiteral("tv.qrx"));
    ASSERT_TRUE(skript.open(QIODevice::WriteOnly));
    skript.write("TVAnwendungdatei=TV.exe\r\n");
    skript.close();
    f.TextTVApplikationTag = QStringLiteral("tv.qrx");
    f.cmdTVAppPfadSuchen_Click();
    EXPECT_EQ(f.TextTVApplikationPfad->text(), QStringLiteral("/opt/TV"));
}

TEST(FormEinstellungenHandler, Skriptassistent)
{
    Einstellungsumgebung u;
    QFile skript(ModulMain::ProgrammPath + QStringLiteral("neu.qrx"));
    ASSERT_TRUE(skript.open(QIODevice::WriteOnly));
    skript.write("Beschreibung=Neue Karte\r\n");
    skript.close();
    Einstellungen.TVAnwendungNutzen = true;
    FormEinstellungen& f = u.Geoeffnet();
    // The wizard runs for two checks, then writes its choice into the settings file.
    int abfragen = 0;
    bool beschaeftigtWaehrend = false;
    bool gesperrtWaehrend = false;
    FormEinstellungen::werkzeuge.ProzessLaeuft = [&](const QString& p) {
        EXPECT_EQ(p, QStringLiteral("recwright.exe"));
        ++abfragen;
        if (abfragen == 2) {
            beschaeftigtWaehrend = ModulMain::ProgrammBeschäftigt;
            gesperrtWaehrend = !f.cmdOK->isEnabled() && !u.haupt->fenster.isEnabled();
            ModulEinstellungsarray::SetEinstellung(10, Variant(QStringLiteral("neu.qrx")));
            ModulEinstellungsarray::SetEinstellung(11, Variant(QStringLiteral("/opt/karte")));
            ModulEinstellungsarray::SetEinstellung(15, Variant(false));
        }
        return abfragen <= 2;
    };
    f.CheckEndeZeitAnzeigen->setChecked(true);
    f.cmdTVApplikationHinzu_Click();
    // The pages were read back and saved before the wizard started.
    EXPECT_TRUE(Einstellungen.EndeZeitAnzeigen);
    EXPECT_EQ(u.gespeichert, 1);
    EXPECT_EQ(u.gestartet, QStringList{ModulMain::ProgrammPath + QStringLiteral("recwright.exe|")});
    EXPECT_TRUE(beschaeftigtWaehrend);
    EXPECT_TRUE(gesperrtWaehrend);
    EXPECT_FALSE(ModulMain::ProgrammBeschäftigt);
    EXPECT_TRUE(f.cmdOK->isEnabled());
    EXPECT_EQ(f.TextTVApplikationTag, QStringLiteral("neu.qrx"));
    EXPECT_EQ(f.TextTVApplikation->text(), QStringLiteral("Neue Karte"));
    EXPECT_EQ(f.TextTVApplikationPfad->text(), QStringLiteral("/opt/karte"));
    EXPECT_FALSE(f.CheckTVAufzeichnungStumm->isChecked());
    EXPECT_TRUE(f.CheckTVAufzeichnungStumm->isEnabled());
    EXPECT_TRUE(f.ErinnerungseinstellungenGeändert);
}
