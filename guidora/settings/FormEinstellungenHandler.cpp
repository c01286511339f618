// The handlers of the settings pages that keep the pages consistent while the user
// edits: enabling rules, checks of typed values, the clock privilege, the dial-up list,
// the script wizard, the file choices and the placeholders of the calendar templates.
#include "guidora/settings/FormEinstellungen.h"

#include "guidora/core/Hauptfenster.h"
#include "guidora/core/ModulMain.h"
#include "guidora/core/Sanduhr.h"
#include "guidora/settings/FormEinstellungenIntern.h"
#include "guidora/settings/ModulEinstellungsregeln.h"
#include "platform/core/Laufzeitfehler.h"
#include "platform/core/Prompter.h"
#include "recwright/script/ModulAufzeichnungsskript.h"
#include "shared/Einstellungen.h"
#include "shared/ModulDateiAuswählen.h"
#include "shared/ModulEinstellungsarray.h"
#include "shared/ModulGrundbefehle.h"
#include "shared/ModulProzessliste.h"
#include "shared/ModulRAS_GLB.h"
#include "shared/ModulWaveAbspielen.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QThread>
#include <QTreeWidget>

using namespace EinstellungenIntern;

namespace {

const QString TitelEingeschraenkt = QStringLiteral("Eingeschränktes Benutzerkonto");

bool AndererBenutzer()
{
    return ModulMain::KommandozeileEnthaelt(QStringLiteral("/differentuser"));
}

void DateiDialogVerweigern()
{
    Plattform::MsgBox(QStringLiteral("Der \"Datei öffnen\"-Dialog kann nicht angezeigt werden, da das Programm unter einen "
                                     "anderen Benutzerkonto gestartet wurde."),
                      Box::Information, TitelEingeschraenkt);
}

// Whether this process may set the system clock: the capability CAP_SYS_TIME (25) in its
// effective set. Read instead of writing the date, so the clock is never touched.
bool UhrStellenErlaubtStandard()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& zeile : status.readAll().split('\n')) {
        if (!zeile.startsWith("CapEff:"))
            continue;
        bool ok = false;
        const qulonglong bits = zeile.mid(7).trimmed().toULongLong(&ok, 16);
        return ok && (bits & (1ull << 25));
    }
    return false;
}

bool ProzessLaeuft(const QString& programm)
{
    return FormEinstellungen::werkzeuge.ProzessLaeuft ? FormEinstellungen::werkzeuge.ProzessLaeuft(programm)
                                                      : ModulProzessliste::ProzessLaeuft(programm);
}

QString DateiAuswaehlen(const QString& filter, const QString& start, const QString& name)
{
    return FormEinstellungen::werkzeuge.DateiAuswaehlen ? FormEinstellungen::werkzeuge.DateiAuswaehlen(filter, start, name)
                                                        : ModulDateiAuswählen::DateiAuswaehlen(filter, start, name);
}

void ArbeitsordnerZurueck()
{
    try {
        ModulGrundbefehle::SetzeArbeitsOrdner();
    } catch (const Laufzeitfehler&) {
        // The current folder matters to no later step here.
    }
}

// The element of a control array that is this widget; -1 when none.
int Position(const QList<QLabel*>& feld, const QWidget* w)
{
    for (int i = 0; i < feld.size(); ++i)
        if (feld[i] == w)
            return i;
    return -1;
}

void Warten(int ms)
{
    QCoreApplication::processEvents();
    QThread::msleep(ulong(ms));
}

}

void FormEinstellungen::HandlerVerbinden()
{
    // Setting a value from code raises the same handler as a user's change; handlers that
    // must not react to the fill test EreignisseUnterdrücken.
    connect(chkSendungsOptionenInKurzform, &QCheckBox::toggled, this, [this](bool an) {
        if (an)
            OptionSendungsoptionenKurz->setChecked(true);
        else
            OptionSendungsoptionenAusführlich->setChecked(true);
    });
    connect(OptionSendungsoptionenKurz, &QRadioButton::toggled, this, [this](bool an) {
        if (an)
            chkSendungsOptionenInKurzform->setChecked(true);
    });
    connect(OptionSendungsoptionenAusführlich, &QRadioButton::toggled, this, [this](bool an) {
        if (an)
            chkSendungsOptionenInKurzform->setChecked(false);
    });
    connect(ComboZeitZone, &QComboBox::currentIndexChanged, this, [this] { ComboZeitZone_Click(); });
    for (QCheckBox* c : {CheckSenderlogoAnzeigen, chkTagesleisteMitHeuteBeginnen})
        connect(c, &QCheckBox::toggled, this, [this] { FavoritenGeändert = true; });

    connect(optEinwahlSelbst, &QRadioButton::toggled, this, [this] { DFUEFreigeben(); });
    connect(optEinwahlWindows, &QRadioButton::toggled, this, [this] { DFUEFreigeben(); });

    connect(CheckDatumZeitSynchronisieren, &QCheckBox::toggled, this, [this] { CheckDatumZeitSynchronisieren_Click(); });
    connect(CheckDownloadFilmbilder, &QCheckBox::toggled, this, [this] { CheckDownloadFilmbilder_Click(); });
    connect(CheckLiveUpdateAktiv, &QCheckBox::toggled, this, [this] { CheckLiveUpdateAktiv_Click(); });
    for (QRadioButton* o : OptionLiveUpdateIntervall)
        connect(o, &QRadioButton::toggled, this, [this](bool an) {
            if (an)
                ErinnerungseinstellungenGeändert = true;
        });
    for (QCheckBox* c : CheckLiveUpdateWochentag)
        connect(c, &QCheckBox::toggled, this, [this] { ErinnerungseinstellungenGeändert = true; });
    connect(CheckLiveUpdateShowFreshKick, &QCheckBox::toggled, this, [this] { ErinnerungseinstellungenGeändert = true; });
    connect(TextLiveUpdateUhrzeit, &QLineEdit::textChanged, this, [this] { ErinnerungseinstellungenGeändert = true; });

    connect(CheckVersucheBeiZugriffskollision, &QCheckBox::toggled, this,
            [this] { ZahlfeldFreigeben(CheckVersucheBeiZugriffskollision, TextVersucheBeiZugriffskollision); });
    connect(CheckDatenAlterBegrenzen, &QCheckBox::toggled, this,
            [this] { ZahlfeldFreigeben(CheckDatenAlterBegrenzen, TextMaximalesDatenAlter); });
    connect(DatenImNetzwerk, &QRadioButton::toggled, this, [this](bool an) {
        if (an)
            cmdSetzteNetzwerkPfade->setEnabled(true);
    });
    connect(DatenLokal, &QRadioButton::toggled, this, [this](bool an) {
        if (an)
            cmdSetzteNetzwerkPfade->setEnabled(false);
    });
    connect(cmdSetzteNetzwerkPfade, &QPushButton::clicked, this, [this] { cmdSetzteNetzwerkPfade_Click(); });
    connect(CacheLöschen, &QPushButton::clicked, this, [this] { CacheLöschen_Click(); });
    connect(cmdDatenbankKomprimieren, &QPushButton::clicked, this, [this] { cmdDatenbankKomprimieren_Click(); });

    connect(cmdFavoritHinzu, &QPushButton::clicked, this, [this] { cmdFavoritHinzu_Click(); });
    connect(cmdFavoritHinzuAlle, &QPushButton::clicked, this, [this] { cmdFavoritHinzuAlle_Click(); });
    connect(cmdFavoritEntfernen, &QPushButton::clicked, this, [this] { cmdFavoritEntfernen_Click(); });
    connect(cmdFavoritEntfernenAlle, &QPushButton::clicked, this, [this] { cmdFavoritEntfernenAlle_Click(); });
    connect(cmdFavoritNachOben, &QPushButton::clicked, this, [this] { cmdFavoritNachOben_Click(); });
    connect(cmdFavoritNachUnten, &QPushButton::clicked, this, [this] { cmdFavoritNachUnten_Click(); });
    connect(cmdFavoritNummerieren, &QPushButton::clicked, this, [this] { cmdFavoritNummerieren_Click(); });
    connect(cmdFavoritUmbenennen, &QPushButton::clicked, this, [this] { cmdFavoritUmbenennen_Click(); });
    connect(popupFavoritHinzuAlleSender, &QAction::triggered, this, [this] { popupFavoritHinzuAlleSender_Click(); });
    connect(popupFavoritHinzuFreeSender, &QAction::triggered, this, [this] { popupFavoritHinzuFreeSender_Click(); });
    connect(ListViewAlleSender->header(), &QHeaderView::sectionClicked, this, [this] { ListViewAlleSender_ColumnClick(); });
    connect(ListViewAlleSender, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (cmdFavoritHinzu->isEnabled())
            cmdFavoritHinzu_Click();
    });
    connect(ListViewFavoritenSender, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (cmdFavoritUmbenennen->isEnabled())
            cmdFavoritUmbenennen_Click();
    });

    connect(cmdEinstellungenGrundstellen, &QPushButton::clicked, this, [this] { cmdEinstellungenGrundstellen_Click(); });
    connect(cmdExport, &QPushButton::clicked, this, [this] { cmdExport_Click(); });
    connect(cmdImport, &QPushButton::clicked, this, [this] { cmdImport_Click(); });

    connect(CheckTermineInsVCSFormat, &QCheckBox::toggled, this, [this] { CheckTermineInsVCSFormat_Click(); });
    connect(cmdOutlookFeldliste, &QPushButton::clicked, this, [this] { cmdOutlookFeldliste_Click(); });

    connect(CommandNeu, &QPushButton::clicked, this, [this] { CommandNeu_Click(); });
    connect(CommandEdit, &QPushButton::clicked, this, [this] { CommandEdit_Click(); });
    connect(CommandLöschen, &QPushButton::clicked, this, [this] { CommandLöschen_Click(); });
    connect(VScroll, &QScrollBar::valueChanged, this, [this] { VScroll_Change(); });
    PictureButtons->MausGedrueckt = [this](int y) { PictureButtons_MouseDown(y); };
    PictureButtons->TasteGedrueckt = [this](int taste) {
        if (taste == Qt::Key_Delete && CommandLöschen->isEnabled())
            CommandLöschen_Click();
    };

    connect(ListViewGUIs, &QListWidget::itemClicked, this, [this] { ListViewGUIs_ItemClick(); });
    connect(ListViewGUIs, &QListWidget::itemDoubleClicked, this, [this] { ListViewGUIs_DblClick(); });

    connect(cmdWeckoraEigeneWaveDurchsuchen, &QPushButton::clicked, this, [this] { cmdWeckoraEigeneWaveDurchsuchen_Click(); });
    connect(TextWeckoraEigeneWave, &QLineEdit::textChanged, this, [this] {
        // The record takes the file at once; the browse button starts from it.
        Einstellungen.EigeneWaveDatei = ModulEinstellungsregeln::WaveSpeichern(TextWeckoraEigeneWave->text(), ModulMain::ProgrammPath);
        ErinnerungseinstellungenGeändert = true;
    });
    for (QCheckBox* c : {CheckWeckoraMitDoppelklickZumQuintaro, CheckWeckoraBalkenAnzeigen, CheckWeckoraStartMitSystemstart,
                         CheckWeckoraTagesTippAnzeigen, CheckWeckoraTerminePassivAnzeigen})
        connect(c, &QCheckBox::toggled, this, [this] { ErinnerungseinstellungenGeändert = true; });
    // The reminder program reads the lead time as well: a changed one, typed or chosen, is
    // saved with OK and sent on, not only kept in this program's record.
    connect(ComboStandardTerminVorlauf, &QComboBox::editTextChanged, this, [this] { ErinnerungseinstellungenGeändert = true; });
    connect(ComboStandardTerminVorlauf, &QComboBox::currentIndexChanged, this,
            [this] { ErinnerungseinstellungenGeändert = true; });

    connect(CheckTVAufzeichnungAktivieren, &QCheckBox::toggled, this, [this] { CheckTVAufzeichnungAktivieren_Click(); });
    connect(cmdTVApplikationHinzu, &QPushButton::clicked, this, [this] { cmdTVApplikationHinzu_Click(); });
    connect(cmdTVAppPfadSuchen, &QPushButton::clicked, this, [this] { cmdTVAppPfadSuchen_Click(); });
    for (QComboBox* c : {ComboTVAufzeichnungVorlauf, ComboTVAufzeichnungNachlauf}) {
        connect(c, &QComboBox::editTextChanged, this, [this] { ErinnerungseinstellungenGeändert = true; });
        connect(c, &QComboBox::currentIndexChanged, this, [this] { ErinnerungseinstellungenGeändert = true; });
    }
    connect(TextTVApplikationPfad, &QLineEdit::textChanged, this, [this] { ErinnerungseinstellungenGeändert = true; });
    connect(CheckTVAufzeichnungStumm, &QCheckBox::toggled, this, [this] {
        if (!EreignisseUnterdrücken)
            ErinnerungseinstellungenGeändert = true;
    });
}

bool FormEinstellungen::eventFilter(QObject* objekt, QEvent* ereignis)
{
    auto* w = qobject_cast<QWidget*>(objekt);
    if (!w)
        return false;
    switch (ereignis->type()) {
    case QEvent::MouseMove: {
        auto* m = static_cast<QMouseEvent*>(ereignis);
        if (m->buttons() != Qt::NoButton)
            break;
        // An unhandled move travels on to the parents; the first (innermost) one decides.
        const QPoint pos = m->globalPosition().toPoint();
        if (qint64(m->timestamp()) == m_letzteMaus && pos == m_letzteMausPos)
            break;
        m_letzteMaus = qint64(m->timestamp());
        m_letzteMausPos = pos;
        MausBewegt(w);
        break;
    }
    case QEvent::MouseButtonPress: {
        const int bild = Position(PictureSpezialButton, w);
        const int text = Position(LabelSpezialButton, w);
        if (bild >= 0 || text >= 0) {
            SpezialButton_Click((bild >= 0 ? bild : text) + 1);
            if (bild >= 0)
                w->setFocus();
            return true;
        }
        break;
    }
    case QEvent::MouseButtonRelease: {
        if (static_cast<QMouseEvent*>(ereignis)->button() != Qt::LeftButton)
            break;
        for (int i = 0; i < 4; ++i)
            if (w == LabelLiveUpdateIntervall[size_t(i)]) {
                LabelLiveUpdateIntervall_Click(i);
                return true;
            }
        if (w == OptionDownloadFilmbilderNurBesteLabel) {
            OptionDownloadFilmbilderNurBesteLabel_Click();
            return true;
        }
        if (w == LabelWeitereErinnerungseinstellungen) {
            TooltippAusblenden();
            return true;
        }
        if (w == PictureCacheLöschen) {
            CacheLöschen_Click();
            return true;
        }
        break;
    }
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(ereignis)->key() == Qt::Key_Delete &&
            Position(PictureSpezialButton, w) >= 0 && CommandLöschen->isEnabled()) {
            CommandLöschen_Click();
            return true;
        }
        break;
    case QEvent::FocusIn:
        if (w == TextBetreff)
            TextBetreff_GotFocus();
        else if (w == TextInhalt)
            TextInhalt_GotFocus();
        else if (w == cmbDFUEVerbindung)
            cmbDFUEVerbindung_GotFocus();
        break;
    case QEvent::FocusOut: {
        const auto reason = static_cast<QFocusEvent*>(ereignis)->reason();
        // A popup (the combo's own list, a menu) or another window takes the focus for a
        // moment only: no loss of the focus.
        if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason)
            break;
        if (w == TextInhalt)
            TextInhalt_LostFocus();
        else if (w == TextLiveUpdateUhrzeit)
            TextLiveUpdateUhrzeit_LostFocus();
        else if (w == TextDarstellungsUhrzeit)
            TextDarstellungsUhrzeit_LostFocus();
        else if (w == ComboTagesLeisteAnzeigeTage)
            ComboTagesLeisteAnzeigeTage_LostFocus();
        break;
    }
    default:
        break;
    }
    return false;
}

// --- "Programmoberfläche" -----------------------------------------------------------------

void FormEinstellungen::ComboZeitZone_Click()
{
    if (EreignisseUnterdrücken)
        return;
    Plattform::MsgBox(QStringLiteral("Achtung! Damit die Änderung der Zeitzone wirksam wird, müssen alle aktuell "
                                     "gespeicherten TV-Daten gelöscht und neu heruntergeladen werden. Alle vorhandenen Daten "
                                     "sind bereits der zur Zeit eingestellten Zeitzone angepasst."),
                      Box::Exclamation, QStringLiteral("Änderung der Zeitzone"));
}

void FormEinstellungen::TextDarstellungsUhrzeit_LostFocus()
{
    if (ModulGrundbefehle::IstDatum(TextDarstellungsUhrzeit->currentText()))
        return;
    Plattform::MsgBox(QStringLiteral("Die Uhrzeit kann nicht ausgewertet werden.") + CrLf +
                          QStringLiteral("Bitte formatieren Sie die Uhrzeit etwa so:") + CrLf +
                          QStringLiteral("5:00, 12:00 oder 20:15"),
                      Box::Information, QStringLiteral("Ungültige Uhrzeit"));
}

void FormEinstellungen::ComboTagesLeisteAnzeigeTage_LostFocus()
{
    const QString neu = ModulEinstellungsregeln::TagesLeisteTextBegrenzen(ComboTagesLeisteAnzeigeTage->currentText());
    if (neu != ComboTagesLeisteAnzeigeTage->currentText())
        ComboTagesLeisteAnzeigeTage->setEditText(neu);
}

void FormEinstellungen::ListViewGUIs_ItemClick()
{
    QListWidgetItem* z = ListViewGUIs->currentItem();
    if (!z)
        return;
    LabelAktuellesErscheinungsbild->setText(z->text());
    LabelAktuellesErscheinungsbildTag = z->data(Qt::UserRole).toString();
}

void FormEinstellungen::ListViewGUIs_DblClick()
{
    cmdOK_Click();
}

// --- "Internetverbindung", "TV-Update" ------------------------------------------------------

void FormEinstellungen::DFUEFreigeben()
{
    cmbDFUEVerbindung->setEnabled(optEinwahlSelbst->isChecked());
}

void FormEinstellungen::cmbDFUEVerbindung_GotFocus()
{
    if (cmbDFUEVerbindung->count() > 0)
        return;
    const QString text = cmbDFUEVerbindung->currentText();
    ModulRAS_GLB::DFUEVerbindungenEinlesen(cmbDFUEVerbindung);
    cmbDFUEVerbindung->setEditText(text);
}

void FormEinstellungen::CheckDatumZeitSynchronisieren_Click()
{
    if (EreignisseUnterdrücken || !CheckDatumZeitSynchronisieren->isChecked())
        return;
    const bool erlaubt = werkzeuge.UhrStellenErlaubt ? werkzeuge.UhrStellenErlaubt() : UhrStellenErlaubtStandard();
    if (erlaubt)
        return;
    Plattform::MsgBox(QStringLiteral("Die Systemzeit kann beim TV-Update nicht synchronisiert werden. Das System erlaubt dem ") +
                          ModulMain::AppName() +
                          QStringLiteral(" nicht, diese Werte zu verändern. Vermutlich ist Ihr Benutzerkonto in diesem "
                                         "Punkt eingeschränkt."),
                      Box::Critical, QStringLiteral("Systemzeit synchronisieren"));
    CheckDatumZeitSynchronisieren->setChecked(false);
}

void FormEinstellungen::CheckDownloadFilmbilder_Click()
{
    const bool an = CheckDownloadFilmbilder->isChecked();
    OptionDownloadFilmbilderAlles->setEnabled(an);
    OptionDownloadFilmbilderNurBeste->setEnabled(an);
    OptionDownloadFilmbilderNurBesteLabel->setEnabled(an);
}

void FormEinstellungen::OptionDownloadFilmbilderNurBesteLabel_Click()
{
    if (OptionDownloadFilmbilderNurBeste->isEnabled())
        OptionDownloadFilmbilderNurBeste->setChecked(true);
}

void FormEinstellungen::CheckLiveUpdateAktiv_Click()
{
    const bool an = CheckLiveUpdateAktiv->isChecked();
    for (QRadioButton* o : OptionLiveUpdateIntervall)
        o->setEnabled(an);
    for (QCheckBox* c : CheckLiveUpdateWochentag)
        c->setEnabled(an);
    TextLiveUpdateUhrzeit->setEnabled(an);
    CheckLiveUpdateShowFreshKick->setEnabled(an);
    for (QLabel* l : LabelLiveUpdateIntervall)
        l->setEnabled(an);
    for (QLabel* l : {LabelLiveUpdateIntervallWochentag, LabelLiveUpdateIntervallStartzeit, LabelLiveUpdateIntervallStartzeitUhr})
        l->setEnabled(an);
    ErinnerungseinstellungenGeändert = true;
}

void FormEinstellungen::LabelLiveUpdateIntervall_Click(int Index)
{
    if (Index < 0 || Index > 3)
        return;
    OptionLiveUpdateIntervall[size_t(Index)]->setChecked(true);
    OptionLiveUpdateIntervall[size_t(Index)]->setFocus();
}

void FormEinstellungen::TextLiveUpdateUhrzeit_LostFocus()
{
    if (ModulEinstellungsregeln::LiveUpdateUhrzeitGueltig(TextLiveUpdateUhrzeit->text()))
        return;
    Plattform::MsgBox(QStringLiteral("Ungültige Eingabe."), Box::Critical, ModulMain::AppName());
    TextLiveUpdateUhrzeit->clear();
}

// --- "Datenbestand" (the enabling; the commands are in FormEinstellungenDaten.cpp) ------------

void FormEinstellungen::ZahlfeldFreigeben(QCheckBox* check, QLineEdit* feld)
{
    feld->setEnabled(check->isChecked());
}

// --- "Outlook-Termine" ----------------------------------------------------------------------

void FormEinstellungen::CheckTermineInsVCSFormat_Click()
{
    const bool outlook = !CheckTermineInsVCSFormat->isChecked();
    ComboStatus->setEnabled(outlook);
    ComboPrivat->setEnabled(outlook);
    ComboReminder->setEnabled(outlook);
}

void FormEinstellungen::cmdOutlookFeldliste_Click()
{
    popupOutlookFeldliste->popup(QCursor::pos());
}

void FormEinstellungen::TextBetreff_GotFocus()
{
    LetztesOutlookTextfeld = TextBetreff;
    cmdOutlookFeldliste->setEnabled(true);
}

void FormEinstellungen::TextInhalt_GotFocus()
{
    LetztesOutlookTextfeld = TextInhalt;
    cmdOutlookFeldliste->setEnabled(true);
    // Enter makes a new line in the body instead of confirming the dialog.
    cmdOK->setDefault(false);
}

void FormEinstellungen::TextInhalt_LostFocus()
{
    cmdOK->setDefault(true);
}

void FormEinstellungen::OutlookFeldEinfügen(const QString& Feldtext)
{
    if (LetztesOutlookTextfeld == TextBetreff) {
        const QString t = TextBetreff->text();
        const int s = TextBetreff->hasSelectedText() ? TextBetreff->selectionStart() : TextBetreff->cursorPosition();
        const int n = int(TextBetreff->selectedText().size());
        TextBetreff->setText(t.left(s) + Feldtext + t.mid(s + n));
        TextBetreff->setCursorPosition(s + int(Feldtext.size()));
        TextBetreff->deselect();
        TextBetreff->setFocus();
    } else if (LetztesOutlookTextfeld == TextInhalt) {
        QTextCursor c = TextInhalt->textCursor();
        const int s = c.selectionStart();
        const int n = c.selectionEnd() - s;
        const QString t = TextInhalt->toPlainText();
        TextInhalt->setPlainText(t.left(s) + Feldtext + t.mid(s + n));
        QTextCursor neu = TextInhalt->textCursor();
        neu.setPosition(s + int(Feldtext.size()));
        TextInhalt->setTextCursor(neu);
        TextInhalt->setFocus();
    }
}

// --- "TV-Aufzeichnung" ----------------------------------------------------------------------

void FormEinstellungen::TVAufzeichnungFreigeben(bool Aktiviert, bool SkriptGewählt)
{
    // Fields show the window colours while usable, button face and grey text while not.
    const auto feld = [](QWidget* w, bool an) {
        const QPalette system = QApplication::palette();
        const QColor grund = system.color(an ? QPalette::Base : QPalette::Button);
        const QColor schrift = an ? system.color(QPalette::Text) : QColor(128, 128, 128);
        QPalette p = w->palette();
        for (const QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            for (const QPalette::ColorRole r : {QPalette::Base, QPalette::Window})
                p.setColor(g, r, grund);
            for (const QPalette::ColorRole r : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
                p.setColor(g, r, schrift);
        }
        w->setPalette(p);
        w->setEnabled(an);
    };
    feld(TextTVApplikation, Aktiviert);
    cmdTVApplikationHinzu->setEnabled(Aktiviert);
    for (QWidget* w : std::initializer_list<QWidget*>{TextTVApplikationPfad, ComboTVAufzeichnungVorlauf, ComboTVAufzeichnungNachlauf})
        feld(w, SkriptGewählt);
    for (QWidget* w : std::initializer_list<QWidget*>{cmdTVAppPfadSuchen, CheckTVAufzeichnungStumm, CheckTVAufzeichnungHinweis,
                                                      CheckTVAufzeichnungUmschalten, CheckTVAufzeichnungDebugInfo,
                                                      CheckTVAufzeichnungenVerbinden})
        w->setEnabled(SkriptGewählt);
}

void FormEinstellungen::CheckTVAufzeichnungAktivieren_Click()
{
    if (EreignisseUnterdrücken)
        return;
    const bool an = CheckTVAufzeichnungAktivieren->isChecked();
    TVAufzeichnungFreigeben(an, an && !TextTVApplikationTag.isEmpty());
    ErinnerungseinstellungenGeändert = true;
}

void FormEinstellungen::cmdTVApplikationHinzu_Click()
{
    if (AndererBenutzer()) {
        Plattform::MsgBox(QStringLiteral("Das Konfigurationsprogramm kann nicht gestartet werden, da der ") +
                              ModulMain::AppName() +
                              QStringLiteral(" unter einem anderen Benutzerkonto gestartet wurde. Melden Sie sich als "
                                             "\"Administrator\" oder \"Hauptbenutzer\" an, um diesen Teil der Einstellungen zu "
                                             "konfigurieren."),
                          Box::Information, TitelEingeschraenkt);
        return;
    }
    Sanduhr::Ein();
    // The wizard reads the current settings from the settings file.
    if (!Auslesen()) {
        Sanduhr::Aus();
        return;
    }
    try {
        KonfigurationSchreiben();
        ProgrammStarten(ModulMain::ProgrammPath + QStringLiteral("recwright.exe"), QString());
    } catch (const Laufzeitfehler& e) {
        Sanduhr::Aus();
        Plattform::MsgBox(QStringLiteral("Das Konfigurationsprogramm kann nicht gestartet werden.") + CrLf + CrLf +
                              e.Beschreibung,
                          Box::Critical, QStringLiteral("TV-Aufzeichnung"));
        return;
    }
    // The wizard must come up within a while; a program that never starts must not hang
    // the dialog.
    QCoreApplication::processEvents();
    QElapsedTimer uhr;
    uhr.start();
    while (!ProzessLaeuft(QStringLiteral("recwright.exe"))) {
        if (uhr.elapsed() > 15000 || ModulMain::AbbruchAngefordert) {
            Sanduhr::Aus();
            Plattform::MsgBox(QStringLiteral("Das Konfigurationsprogramm \"recwright\" wurde nicht gestartet."), Box::Critical,
                              QStringLiteral("TV-Aufzeichnung"));
            return;
        }
        Warten(200);
    }
    ModulMain::ProgrammBeschäftigt = true;
    for (QWidget* w : {static_cast<QWidget*>(cmdTVApplikationHinzu), static_cast<QWidget*>(cmdOK),
                       static_cast<QWidget*>(cmdAbbrechen), static_cast<QWidget*>(this)})
        w->setEnabled(false);
    Hauptfenster* haupt = FormOberfläche();
    if (haupt && haupt->Fenster())
        haupt->Fenster()->setEnabled(false);
    while (ProzessLaeuft(QStringLiteral("recwright.exe")) && !ModulMain::AbbruchAngefordert)
        Warten(200);
    try {
        const Variant feld = ModulEinstellungsarray::GetEinstellungsarray();
        TextTVApplikationTag = feld(Slot::SkriptDateiname).ToString();
        TextTVApplikationPfad->setText(feld(Slot::TVAnwendungPfadProgramm).ToString());
        CheckTVAufzeichnungStumm->setChecked(feld(Slot::TVAnwendungPCMute).ToBool());
        if (!TextTVApplikationTag.isEmpty())
            TextTVApplikation->setText(ModulAufzeichnungsskript::SkriptWertLesen(TextTVApplikationTag, QStringLiteral("Beschreibung")));
        else
            TextTVApplikation->clear();
    } catch (const Laufzeitfehler& e) {
        Plattform::MsgBox(QStringLiteral("(") + QString::number(e.Nummer) + QStringLiteral(") ") + e.Beschreibung, Box::Critical,
                          Abschnitt::TVAufzeichnungen);
    }
    for (QWidget* w : {static_cast<QWidget*>(cmdTVApplikationHinzu), static_cast<QWidget*>(cmdOK),
                       static_cast<QWidget*>(cmdAbbrechen)})
        w->setEnabled(true);
    ModulMain::ProgrammBeschäftigt = false;
    ErinnerungseinstellungenGeändert = true;
    setEnabled(true);
    if (haupt && haupt->Fenster())
        haupt->Fenster()->setEnabled(true);
    Sanduhr::Aus();
    const bool an = CheckTVAufzeichnungAktivieren->isChecked();
    TVAufzeichnungFreigeben(an, an && !TextTVApplikationTag.isEmpty());
}

void FormEinstellungen::cmdTVAppPfadSuchen_Click()
{
    if (TextTVApplikationTag.isEmpty())
        return;
    if (AndererBenutzer()) {
        DateiDialogVerweigern();
        return;
    }
    QString anwendung;
    try {
        anwendung = ModulAufzeichnungsskript::SkriptWertLesen(TextTVApplikationTag, QStringLiteral("TVAnwendungdatei"));
    } catch (const Laufzeitfehler& e) {
        Plattform::MsgBox(QStringLiteral("(") + QString::number(e.Nummer) + QStringLiteral(") ") + e.Beschreibung, Box::Critical,
                          Abschnitt::TVAufzeichnungen);
        return;
    }
    QString start = TextTVApplikationPfad->text();
    start = start.isEmpty() ? ModulMain::ProgrammPath : ModulGrundbefehle::BackslashAnhaengen(start);
    const QString klein = anwendung.toLower();
    const QString datei =
        DateiAuswaehlen(QStringLiteral("TV-Applikation (") + klein + QStringLiteral(")|") + klein +
                            QStringLiteral("|Alle Dateien (*.*)|*.*"),
                        start, anwendung);
    ArbeitsordnerZurueck();
    if (datei.isEmpty())
        return;
    TextTVApplikationPfad->setText(ModulEinstellungsregeln::OhneEndtrenner(ModulGrundbefehle::GetPfad(datei)));
    ErinnerungseinstellungenGeändert = true;
}

// --- "Erinnerungen" ------------------------------------------------------------------------

void FormEinstellungen::cmdWeckoraEigeneWaveDurchsuchen_Click()
{
    if (AndererBenutzer()) {
        DateiDialogVerweigern();
        return;
    }
    const QString bisher = Einstellungen.EigeneWaveDatei;
    QString start = ModulGrundbefehle::GetPfad(bisher);
    if (start.isEmpty())
        start = ModulMain::ProgrammPath;
    const QString datei = DateiAuswaehlen(QStringLiteral("Audio-Dateien (*.wav)|*.wav|Alle Dateien (*.*)|*.*"), start,
                                          ModulGrundbefehle::GetDateiname(bisher));
    ArbeitsordnerZurueck();
    if (datei.isEmpty())
        return;
    TextWeckoraEigeneWave->setText(ModulEinstellungsregeln::WaveAnzeige(datei, ModulMain::ProgrammPath));
    if (werkzeuge.WaveAbspielen)
        werkzeuge.WaveAbspielen(datei);
    else
        ModulWaveAbspielen::WaveAbspielen(datei);
    ErinnerungseinstellungenGeändert = true;
}
