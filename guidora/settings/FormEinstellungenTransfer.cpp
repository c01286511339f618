// Ausfüllen and Auslesen: the settings record into the pages and back, section by
// section. A section that fails is reported with its label; a failed read-back leaves
// the whole record as it was, and a section that could not be filled is not read back.
#include "guidora/settings/FormEinstellungen.h"

#include "guidora/core/ModulMain.h"
#include "guidora/core/Sanduhr.h"
#include "guidora/settings/FormEinstellungenIntern.h"
#include "guidora/settings/ModulEinstellungsregeln.h"
#include "platform/core/Laufzeitfehler.h"
#include "platform/core/Prompter.h"
#include "recwright/script/ModulAufzeichnungsskript.h"
#include "shared/Einstellungen.h"
#include "shared/ModulEinstellungsarray.h"
#include "shared/ModulGrundbefehle.h"

#include <QCheckBox>
#include <QComboBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace EinstellungenIntern;
using namespace ModulEinstellungsregeln;

namespace {

void Haken(QCheckBox* c, bool wert)
{
    c->setChecked(wert);
}

bool Haken(const QCheckBox* c)
{
    return c->isChecked();
}

// A dropdown list's index; a value outside the list selects nothing.
void Index(QComboBox* c, int wert)
{
    c->setCurrentIndex(wert >= 0 && wert < c->count() ? wert : -1);
}

QString ZeilenZuCrLf(const QString& text)
{
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\n'), CrLf);
    return t;
}

}

void FormEinstellungen::OptionSetzen(QRadioButton* option, bool wert)
{
    if (wert || !option->isChecked()) {
        option->setChecked(wert);
        return;
    }
    // An exclusive option button cannot be cleared by itself.
    const bool exklusiv = option->autoExclusive();
    option->setAutoExclusive(false);
    option->setChecked(false);
    option->setAutoExclusive(exklusiv);
}

bool FormEinstellungen::Abschnitt(const QString& Fehlerort, const std::function<void()>& arbeit)
{
    QString text;
    try {
        arbeit();
        return true;
    } catch (const Laufzeitfehler& e) {
        text = QStringLiteral("(") + QString::number(e.Nummer) + QStringLiteral(") ") + e.Beschreibung;
    } catch (const std::exception& e) {
        text = QStringLiteral("(0) ") + QString::fromLocal8Bit(e.what());
    }
    EreignisseUnterdrücken = false;
    Plattform::MsgBox(text + CrLf + CrLf + QStringLiteral("Die gespeicherten Einstellungen bleiben unverändert."), Box::Critical,
                      Fehlerort);
    return false;
}

void FormEinstellungen::Ausfüllen()
{
    Einstellungssatz& e = Einstellungen;
    FehlgeschlageneAbschnitte.clear();
    const auto abschnitt = [this](const QString& label, const std::function<void()>& arbeit) {
        if (!Abschnitt(label, arbeit))
            FehlgeschlageneAbschnitte.insert(label);
    };

    abschnitt(Abschnitt::Oberflaeche, [&] {
        Index(ComboBootWindow, e.BootWindow <= ComboBootWindow->count() - 1 ? e.BootWindow : ComboBootWindow->count() - 1);
        int start = 0;
        const bool flags[5] = {e.DownloadSucheBeiStart, e.JetztAnsichtBeiStart, e.FavoritenListeBeiStart, e.StartseiteBeiStart,
                               e.TabSichtBeiStart};
        for (int i = 0; i < 5; ++i)
            if (flags[i])
                start = i + 1;
        ComboProgrammstart->setCurrentIndex(start);
        Haken(CheckStartMaximiert, e.StartWindowState == 2);
        Haken(CheckEndeZeitAnzeigen, e.EndeZeitAnzeigen);
        Haken(CheckHyperlinksUnterstreichen, e.HyperlinksUnterstreichen);
        Haken(CheckSuchbegriffeMarkieren, e.SuchbegriffeMarkieren);
        Haken(CheckIEKontextMenü, e.IEKontextMenü);
        TextDarstellungsUhrzeit->setEditText(ZeitText(e.DarstellungsStartzeit));
        TextDarstellungsEndzeit->setEditText(ZeitText(e.DarstellungsEndzeit));
        ComboTagesLeisteAnzeigeTage->setEditText(QString::number(e.TagesLeisteAnzeigeTage));
        ComboStandardTerminVorlauf->setEditText(QString::number(e.StandardTerminVorlauf) + QStringLiteral(" min"));
        Haken(CheckSenderlogoAnzeigen, e.SenderlogoAnzeigen);
        Haken(chkSendungsOptionenInKurzform, e.SendungsOptionenInKurzForm);
        Haken(CheckShowViewCodesZeigen, e.ShowViewCodesInÜbersichtZeigen);
        Haken(CheckShowViewVPSCodesZeigen, e.ShowViewVPSCodesInÜbersichtZeigen);
        Haken(CheckDatumstrennlinieAnzeigen, e.DatumstrennlinieAnzeigen);
        Haken(chkSendungsOptionenMassenaktionen, e.ShowSOMehrfachOptionen);
        Haken(chkSendungsOptionenTabellarischeUebersicht, e.ShowSOTabellarischeUebersicht);
        EreignisseUnterdrücken = true;
        ComboZeitZone->setCurrentIndex(e.ZeitZone >= -13 && e.ZeitZone <= 11 ? e.ZeitZone + 13 : -1);
        EreignisseUnterdrücken = false;
        Haken(chkTagesleisteMitHeuteBeginnen, e.TagesleisteMitHeuteBeginnen);
        ComboMaximaleSuchergebnisse->setCurrentIndex(
            ComboMaximaleSuchergebnisse->findText(QString::number(e.MaximalAnzahlDatensätze), Qt::MatchExactly));
        // The option pair of page 10 always shows the same choice as the box.
        if (e.SendungsOptionenInKurzForm)
            OptionSendungsoptionenKurz->setChecked(true);
        else
            OptionSendungsoptionenAusführlich->setChecked(true);
    });

    abschnitt(Abschnitt::Internetverbindung, [&] {
        OptionSetzen(optEinwahlWindows, e.EinwahlArt == 0);
        OptionSetzen(optEinwahlSelbst, e.EinwahlArt == 2);
        cmbDFUEVerbindung->setEditText(e.EinwahlDFUEVerbindung);
        DFUEFreigeben();
    });

    abschnitt(Abschnitt::TVUpdate, [&] {
        EreignisseUnterdrücken = true;
        Haken(CheckTippsBeimDownload, e.TippsBeimDownload);
        Haken(CheckDatumZeitSynchronisieren, e.DownloadDatumZeitSynchronisieren);
        Haken(CheckDownloadOKBestätigung, e.DownloadOKBestätigung);
        Haken(CheckDownloadFilmbilder, e.FilmvorschauDownload);
        OptionSetzen(OptionDownloadFilmbilderAlles, !e.FilmvorschauDownloadNurBeste);
        CheckDownloadFilmbilder_Click();
        OptionSetzen(OptionDownloadFilmbilderNurBeste, e.FilmvorschauDownloadNurBeste);
        EreignisseUnterdrücken = false;
    });

    abschnitt(Abschnitt::Liveupdate, [&] {
        Haken(CheckLiveUpdateAktiv, e.Liveupdate);
        CheckLiveUpdateAktiv_Click();
        for (int i = 0; i < 4; ++i)
            OptionSetzen(OptionLiveUpdateIntervall[size_t(i)], e.LiveUpdateIntervall == i);
        // An empty schedule is corrected in the record itself.
        if (e.LiveUpdateStartZeiten.isEmpty())
            e.LiveUpdateStartZeiten = QStringLiteral("000000000:00");
        const std::array<bool, 7> tage = LiveUpdateTage(e.LiveUpdateStartZeiten);
        for (int i = 0; i < 7; ++i)
            Haken(CheckLiveUpdateWochentag[size_t(i)], tage[size_t(i)]);
        TextLiveUpdateUhrzeit->setText(LiveUpdateUhrzeit(e.LiveUpdateStartZeiten));
        Haken(CheckLiveUpdateShowFreshKick, e.ShowFreshKick);
    });

    abschnitt(Abschnitt::Datenbestand, [&] {
        Haken(CheckDatenAlterBegrenzen, e.DatenAlterBegrenzen);
        TextMaximalesDatenAlter->setText(QString::number(e.MaximalesDatenAlter));
        OptionSetzen(DatenLokal, !e.NetzwerkDatenablage);
        OptionSetzen(DatenImNetzwerk, e.NetzwerkDatenablage);
        cmdSetzteNetzwerkPfade->setEnabled(e.NetzwerkDatenablage);
        // Without a settings file (a program never saved) the entry was never set.
        const int32_t n =
            ModulEinstellungsarray::EinstellungsdateiVorhanden() ? ModulEinstellungsarray::GetEinstellung(127).ToLong() : 0;
        if (n == -1) {
            Haken(CheckVersucheBeiZugriffskollision, false);
            TextVersucheBeiZugriffskollision->setText(QStringLiteral("10"));
        } else {
            Haken(CheckVersucheBeiZugriffskollision, true);
            TextVersucheBeiZugriffskollision->setText(QString::number(n));
        }
        ZahlfeldFreigeben(CheckDatenAlterBegrenzen, TextMaximalesDatenAlter);
        ZahlfeldFreigeben(CheckVersucheBeiZugriffskollision, TextVersucheBeiZugriffskollision);
    });

    abschnitt(Abschnitt::Favoritensender, [&] { FavoritenFuellen(); });

    abschnitt(Abschnitt::Outlook, [&] {
        TextBetreff->setText(e.OutlookTerminBetreff);
        TextInhalt->setPlainText(QString(e.OutlookTerminInhalt).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        Index(ComboStatus, e.OutlookTerminStatus);
        ComboPrivat->setCurrentIndex(e.OutlookTerminPrivat ? 1 : 0);
        ComboReminder->setCurrentIndex(e.OutlookTerminReminder ? 1 : 0);
        Haken(CheckTermineInsVCSFormat, e.OutlookTermineInsVCSFormat);
        CheckTermineInsVCSFormat_Click();
    });

    abschnitt(Abschnitt::Skins, [&] { LooksFuellen(); });

    abschnitt(Abschnitt::Sendungsoptionen, [&] {
        EreignisseUnterdrücken = true;
        const bool werte[9] = {false,
                               e.ShowSOWiederholung,
                               e.ShowSOErinnern,
                               e.ShowSOOutlook,
                               e.ShowSOFavoritenliste,
                               e.ShowSOEmpfehlung,
                               e.ShowSOArchivieren,
                               e.ShowSOAufzeichnen,
                               e.ShowSOSendungoptionen};
        for (int i = 1; i <= 8; ++i)
            Haken(CheckSendungsoption[size_t(i)], werte[i]);
        EreignisseUnterdrücken = false;
    });

    abschnitt(Abschnitt::Weckora, [&] {
        TextWeckoraEigeneWave->setText(WaveAnzeige(e.EigeneWaveDatei, ModulMain::ProgrammPath));
        OptionSetzen(OptionErinnerungstyp0, e.ErinnerungsTypDefault == 0);
        OptionSetzen(OptionErinnerungstyp1, e.ErinnerungsTypDefault == 1);
        OptionSetzen(OptionErinnerungstyp2, e.ErinnerungsTypDefault == 2);
        Haken(CheckDauererinnerungenAlleZeigen, e.DauererinnerungenAlleZeigen);
        Haken(CheckDoppelPunktimTitelRegelAnwenden, e.DoppelPunktimTitelRegelAnwenden);
        Haken(CheckFavoritenlisteSofortBereinigen, e.FavoritenlisteSofortBereinigen);
        Haken(CheckAnzeigeAktualisieren, e.AnzeigeRegelmässigAktualisieren);
        Haken(CheckWeckoraMitDoppelklickZumQuintaro, e.MitDoppelklickZumQuintaro);
        Haken(CheckWeckoraTagesTippAnzeigen, e.TagesTippAnzeigen);
        Haken(CheckWeckoraTerminePassivAnzeigen, e.TerminePassivAnzeigen);
        Haken(CheckWeckoraStartMitSystemstart, e.WeckoraStartmitSystemstart);
        Haken(CheckWeckoraBalkenAnzeigen, e.WeckoraBalkenAnzeigen);
    });

    abschnitt(Abschnitt::Spezialbuttons, [&] { SpezialButtonListeAufbauen(0); });

    abschnitt(Abschnitt::TVAufzeichnungen, [&] {
        EreignisseUnterdrücken = true;
        Haken(CheckTVAufzeichnungAktivieren, e.TVAnwendungNutzen);
        // A script that is gone is forgotten in the record itself.
        if (!e.SkriptDateiname.isEmpty() &&
            !ModulGrundbefehle::DateiVorhanden(ModulMain::ProgrammPath + ModulGrundbefehle::GetDateiname(e.SkriptDateiname)))
            e.SkriptDateiname.clear();
        if (e.SkriptDateiname.isEmpty()) {
            TextTVApplikation->clear();
            TextTVApplikationTag.clear();
        } else {
            TextTVApplikationTag = ModulGrundbefehle::GetDateiname(e.SkriptDateiname);
            TextTVApplikation->setText(
                ModulAufzeichnungsskript::SkriptWertLesen(TextTVApplikationTag, QStringLiteral("Beschreibung")));
        }
        TextTVApplikationPfad->setText(e.TVAnwendungPfadProgramm);
        ComboTVAufzeichnungVorlauf->setEditText(QString::number(e.TVAnwendungVorlaufzeit) + QStringLiteral(" min eher beginnen"));
        ComboTVAufzeichnungNachlauf->setEditText(QString::number(e.TVAnwendungNachlaufzeit) +
                                                 QStringLiteral(" min später beenden"));
        Haken(CheckTVAufzeichnungStumm, e.TVAnwendungPCMute);
        Haken(CheckTVAufzeichnungHinweis, e.TVAnwendungHinweis);
        Haken(CheckTVAufzeichnungUmschalten, e.TVAnwendungUmschalten);
        Haken(CheckTVAufzeichnungDebugInfo, e.TVAnwendungDebugInfo);
        Haken(CheckTVAufzeichnungenVerbinden, e.TVAufzeichnungenVerbinden);
        const bool an = CheckTVAufzeichnungAktivieren->isChecked();
        TVAufzeichnungFreigeben(an, an && !TextTVApplikationTag.isEmpty());
        EreignisseUnterdrücken = false;
    });

    // A freshly filled dialog counts as unchanged.
    ErinnerungseinstellungenGeändert = false;
    FavoritenGeändert = false;
    SpezialButtonsGeändert = false;
}

bool FormEinstellungen::Auslesen()
{
    Sanduhr::Ein();
    // The pages go into a copy; the record takes it only when every section was read.
    Einstellungssatz neu = Einstellungen;
    Einstellungssatz& e = neu;
    bool neustart = NeustartNötig;
    bool ok = true;
    bool versucheGelesen = false;
    const auto abschnitt = [&](const QString& label, const std::function<void()>& arbeit) {
        if (ok && !FehlgeschlageneAbschnitte.contains(label))
            ok = Abschnitt(label, arbeit);
    };

    abschnitt(Abschnitt::Oberflaeche, [&] {
        e.BootWindow = int16_t(ComboBootWindow->currentIndex());
        e.DownloadSucheBeiStart = e.JetztAnsichtBeiStart = e.FavoritenListeBeiStart = e.StartseiteBeiStart = e.TabSichtBeiStart =
            false;
        switch (ComboProgrammstart->currentIndex()) {
        case 1:
            e.DownloadSucheBeiStart = true;
            break;
        case 2:
            e.JetztAnsichtBeiStart = true;
            break;
        case 3:
            e.FavoritenListeBeiStart = true;
            break;
        case 4:
            e.StartseiteBeiStart = true;
            break;
        case 5:
            e.TabSichtBeiStart = true;
            break;
        default:
            break;
        }
        e.StartWindowState = Haken(CheckStartMaximiert) ? 2 : 0;
        e.EndeZeitAnzeigen = Haken(CheckEndeZeitAnzeigen);
        e.HyperlinksUnterstreichen = Haken(CheckHyperlinksUnterstreichen);
        e.SuchbegriffeMarkieren = Haken(CheckSuchbegriffeMarkieren);
        e.IEKontextMenü = Haken(CheckIEKontextMenü) && !ModulMain::KommandozeileEnthaelt(QStringLiteral("/differentuser"));
        e.DarstellungsStartzeit = ZeitAusText(TextDarstellungsUhrzeit->currentText(), e.DarstellungsStartzeit);
        e.DarstellungsEndzeit = ZeitAusText(TextDarstellungsEndzeit->currentText(), e.DarstellungsEndzeit);
        e.TagesLeisteAnzeigeTage = TagesLeisteTage(ComboTagesLeisteAnzeigeTage->currentText(), e.TagesLeisteAnzeigeTage);
        e.StandardTerminVorlauf = FuehrendeZahlLong(ComboStandardTerminVorlauf->currentText());
        e.SenderlogoAnzeigen = Haken(CheckSenderlogoAnzeigen);
        e.SendungsOptionenInKurzForm = Haken(chkSendungsOptionenInKurzform);
        e.ShowViewCodesInÜbersichtZeigen = Haken(CheckShowViewCodesZeigen);
        e.ShowViewVPSCodesInÜbersichtZeigen = Haken(CheckShowViewVPSCodesZeigen);
        e.DatumstrennlinieAnzeigen = Haken(CheckDatumstrennlinieAnzeigen);
        e.ShowSOMehrfachOptionen = Haken(chkSendungsOptionenMassenaktionen);
        e.ShowSOTabellarischeUebersicht = Haken(chkSendungsOptionenTabellarischeUebersicht);
        if (ComboZeitZone->currentIndex() >= 0)
            e.ZeitZone = int16_t(ComboZeitZone->currentIndex() - 13);
        e.TagesleisteMitHeuteBeginnen = Haken(chkTagesleisteMitHeuteBeginnen);
        e.MaximalAnzahlDatensätze = ComboMaximaleSuchergebnisse->currentIndex() >= 0
                                        ? ComboMaximaleSuchergebnisse->currentText().toInt()
                                        : 300;
    });

    abschnitt(Abschnitt::Internetverbindung, [&] {
        if (optEinwahlWindows->isChecked())
            e.EinwahlArt = 0;
        else if (optEinwahlSelbst->isChecked())
            e.EinwahlArt = 2;
        e.EinwahlDFUEVerbindung = cmbDFUEVerbindung->currentText();
    });

    abschnitt(Abschnitt::TVUpdate, [&] {
        e.TippsBeimDownload = Haken(CheckTippsBeimDownload);
        e.DownloadDatumZeitSynchronisieren = Haken(CheckDatumZeitSynchronisieren);
        e.DownloadOKBestätigung = Haken(CheckDownloadOKBestätigung);
        e.FilmvorschauDownload = Haken(CheckDownloadFilmbilder);
        e.FilmvorschauDownloadNurBeste = OptionDownloadFilmbilderNurBeste->isChecked();
    });

    abschnitt(Abschnitt::Liveupdate, [&] {
        e.Liveupdate = Haken(CheckLiveUpdateAktiv);
        for (int i = 0; i < 4; ++i)
            if (OptionLiveUpdateIntervall[size_t(i)]->isChecked()) {
                e.LiveUpdateIntervall = int16_t(i);
                break;
            }
        std::array<bool, 7> tage{};
        for (int i = 0; i < 7; ++i)
            tage[size_t(i)] = Haken(CheckLiveUpdateWochentag[size_t(i)]);
        e.LiveUpdateStartZeiten = LiveUpdateStartZeiten(tage, TextLiveUpdateUhrzeit->text());
        e.ShowFreshKick = Haken(CheckLiveUpdateShowFreshKick);
    });

    abschnitt(Abschnitt::Datenbestand, [&] {
        e.DatenAlterBegrenzen = Haken(CheckDatenAlterBegrenzen);
        e.MaximalesDatenAlter = FuehrendeZahlInteger(TextMaximalesDatenAlter->text());
        if (DatenLokal->isChecked()) {
            e.NetzwerkDatenablage = false;
            e.DBDatei = ModulMain::ProgrammPath + QStringLiteral("tvdaten.mdb");
            e.ProgrammHyperlinksPath = ModulMain::ProgrammPath + QStringLiteral("Hyperlinks/");
        } else if (DatenImNetzwerk->isChecked()) {
            e.NetzwerkDatenablage = true;
            e.DBDatei = e.NetzwerkDatenbankPath;
            e.ProgrammHyperlinksPath = ModulGrundbefehle::BackslashAnhaengen(e.NetzwerkHyperlinksPath);
        }
        e.VersucheBeiZugriffskollision =
            Zugriffsversuche(Haken(CheckVersucheBeiZugriffskollision), TextVersucheBeiZugriffskollision->text());
        versucheGelesen = true;
    });

    // The channel write-back runs after every page was read (below); the calendar
    // templates are read under this section's label.
    abschnitt(Abschnitt::Favoritensender, [&] {
        if (FehlgeschlageneAbschnitte.contains(Abschnitt::Outlook))
            return;
        e.OutlookTerminBetreff = TextBetreff->text();
        e.OutlookTerminInhalt = ZeilenZuCrLf(TextInhalt->toPlainText());
        e.OutlookTerminStatus = ComboStatus->currentIndex();
        e.OutlookTerminPrivat = ComboPrivat->currentIndex() == 1;
        e.OutlookTerminReminder = ComboReminder->currentIndex() == 1;
        e.OutlookTermineInsVCSFormat = Haken(CheckTermineInsVCSFormat);
    });

    abschnitt(Abschnitt::Skin, [&] {
        if (FehlgeschlageneAbschnitte.contains(Abschnitt::Skins))
            return;
        if (e.GUIName.toLower() != LabelAktuellesErscheinungsbildTag.toLower()) {
            e.GUIName = LabelAktuellesErscheinungsbildTag;
            neustart = true;
        }
    });

    abschnitt(Abschnitt::Sendungsoptionen, [&] {
        bool* werte[9] = {nullptr,
                          &e.ShowSOWiederholung,
                          &e.ShowSOErinnern,
                          &e.ShowSOOutlook,
                          &e.ShowSOFavoritenliste,
                          &e.ShowSOEmpfehlung,
                          &e.ShowSOArchivieren,
                          &e.ShowSOAufzeichnen,
                          &e.ShowSOSendungoptionen};
        for (int i = 1; i <= 8; ++i)
            *werte[i] = Haken(CheckSendungsoption[size_t(i)]);
    });

    abschnitt(Abschnitt::Weckora, [&] {
        e.EigeneWaveDatei = WaveSpeichern(TextWeckoraEigeneWave->text(), ModulMain::ProgrammPath);
        e.ErinnerungsTypDefault = 0;
        if (OptionErinnerungstyp1->isChecked())
            e.ErinnerungsTypDefault = 1;
        if (OptionErinnerungstyp2->isChecked())
            e.ErinnerungsTypDefault = 2;
        e.DauererinnerungenAlleZeigen = Haken(CheckDauererinnerungenAlleZeigen);
        e.DoppelPunktimTitelRegelAnwenden = Haken(CheckDoppelPunktimTitelRegelAnwenden);
        e.FavoritenlisteSofortBereinigen = Haken(CheckFavoritenlisteSofortBereinigen);
        e.AnzeigeRegelmässigAktualisieren = Haken(CheckAnzeigeAktualisieren);
        e.MitDoppelklickZumQuintaro = Haken(CheckWeckoraMitDoppelklickZumQuintaro);
        e.TagesTippAnzeigen = Haken(CheckWeckoraTagesTippAnzeigen);
        e.TerminePassivAnzeigen = Haken(CheckWeckoraTerminePassivAnzeigen);
        e.WeckoraStartmitSystemstart = Haken(CheckWeckoraStartMitSystemstart);
        e.WeckoraBalkenAnzeigen = Haken(CheckWeckoraBalkenAnzeigen);
    });

    abschnitt(Abschnitt::TVAufzeichnungen, [&] {
        e.TVAnwendungNutzen = Haken(CheckTVAufzeichnungAktivieren);
        e.SkriptDateiname = TextTVApplikationTag;
        e.TVAnwendungPfadProgramm = OhneEndtrenner(TextTVApplikationPfad->text());
        e.TVAnwendungVorlaufzeit = FuehrendeZahlLong(ComboTVAufzeichnungVorlauf->currentText());
        e.TVAnwendungNachlaufzeit = FuehrendeZahlLong(ComboTVAufzeichnungNachlauf->currentText());
        e.TVAnwendungPCMute = Haken(CheckTVAufzeichnungStumm);
        e.TVAnwendungHinweis = Haken(CheckTVAufzeichnungHinweis);
        e.TVAnwendungUmschalten = Haken(CheckTVAufzeichnungUmschalten);
        e.TVAnwendungDebugInfo = Haken(CheckTVAufzeichnungDebugInfo);
        e.TVAufzeichnungenVerbinden = Haken(CheckTVAufzeichnungenVerbinden);
    });

    // What goes beyond the record: the retries into the settings file at once (the save
    // of the whole configuration does not write them), the channels into table Sender.
    if (ok && versucheGelesen)
        ok = Abschnitt(Abschnitt::Datenbestand,
                       [&] {
                           const Variant wert(e.VersucheBeiZugriffskollision);
                           if (ModulEinstellungsarray::EinstellungsdateiVorhanden()) {
                               ModulEinstellungsarray::SetEinstellung(127, wert);
                           } else {
                               // The save of the whole configuration keeps what it finds in the file.
                               Variant feld = ModulEinstellungsarray::NeuesEinstellungsarray();
                               feld(127) = wert;
                               ModulEinstellungsarray::SetEinstellungsarray(feld);
                           }
                       });
    if (ok && FavoritenGeändert && !FehlgeschlageneAbschnitte.contains(Abschnitt::Favoritensender))
        ok = Abschnitt(Abschnitt::Favoritensender, [&] { FavoritenZurueckschreiben(e.DBDatei); });
    if (ok) {
        Einstellungen = neu;
        NeustartNötig = neustart;
    }
    Sanduhr::Aus();
    return ok;
}

void FormEinstellungen::LooksFuellen()
{
    ListViewGUIs->clear();
    LabelAktuellesErscheinungsbildTag = Einstellungen.GUIName;
    const struct {
        const char* key;
        const char* text;
        const char* bild;
    } looks[] = {{"quintaro4", "Quintaro Classic", "velmora4_guisample.gif"},
                 {"quintaro5", "Quintaro Modern", "velmora5_guisample.gif"}};
    for (const auto& l : looks) {
        const QString key = QString::fromUtf8(l.key);
        // A missing sample picture leaves the entry without a picture.
        const QPixmap bild(ModulMain::ProgrammPath + QStringLiteral("gifs/") + QString::fromUtf8(l.bild));
        auto* z = new QListWidgetItem(bild.isNull() ? QIcon() : QIcon(bild), QString::fromUtf8(l.text), ListViewGUIs);
        z->setData(Qt::UserRole, key);
        if (Einstellungen.GUIName == key) {
            EreignisseUnterdrücken = true;
            ListViewGUIs->setCurrentItem(z);
            LabelAktuellesErscheinungsbild->setText(z->text());
            LabelAktuellesErscheinungsbildTag = key;
            EreignisseUnterdrücken = false;
        }
    }
}
