#include "guidora/search/frmWizard.h"

#include "guidora/core/ModulMain.h"
#include "guidora/search/Dialoghilfen.h"
#include "guidora/search/ModulFinderLauf.h"
#include "platform/core/OhneBenutzer.h"
#include "platform/core/Prompter.h"
#include "guidora/core/Hauptfenster.h"
#include "guidora/search/FormFinderDefinieren.h"
#include "platform/core/Cp1252.h"
#include "platform/core/Programmordner.h"
#include "platform/ipc/Prozesse.h"
#include "shared/ModulSystem.h"
#include "shared/cDialogBox.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <QCheckBox>
#include <QCloseEvent>
#include <QRadioButton>
#include <QCoreApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QThread>
#include <QVBoxLayout>
#include <algorithm>

std::function<void(frmWizard&)> frmWizard::Seitenbeobachter;

namespace {
enum Seite { Datei = 0, Liste, SQL, Anzeige, Haekchen, Option };
const int SeitenHoehe = 231;

// A prompt grows with its text, never below its design height; returns its bottom.
int PromptUnterkante(QLabel* l, int designHoehe)
{
    l->resize(l->width(), std::max(designHoehe, l->heightForWidth(l->width())));
    return l->y() + l->height();
}
}

frmWizard::frmWizard(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmWizard"));
    setFixedSize(431, 294);
    WizardPicture = new QLabel(this);
    WizardPicture->setGeometry(10, 10, 120, 231);
    WizardPicture->setPixmap(Dialoghilfen::Wizardbild());
    m_seiten = new QStackedWidget(this);
    m_seiten->setGeometry(140, 10, 294, 231);

    auto* datei = new QWidget;
    m_dateiLabel = new QLabel(datei);
    m_dateiLabel->setWordWrap(true);
    m_dateiLabel->setGeometry(7, 4, 275, 40);
    m_dateiLabel2 = new QLabel(QStringLiteral("Dateiname:"), datei);
    m_dateiLabel2->setGeometry(6, 48, 274, 14);
    ShapeDateinameAuswählenDateiname = new QLineEdit(datei);
    ShapeDateinameAuswählenDateiname->setGeometry(6, 62, 276, 23);
    m_durchsuchen = new QPushButton(QStringLiteral("&Durchsuchen.."), datei);
    m_durchsuchen->setGeometry(6, 91, 105, 23);
    m_seiten->addWidget(datei);

    auto* liste = new QWidget;
    m_listeLabel = new QLabel(liste);
    m_listeLabel->setWordWrap(true);
    m_listeLabel->setGeometry(7, 4, 275, 60);
    ShapeAusListeauswählenListe = new QListWidget(liste);
    ShapeAusListeauswählenListe->setGeometry(7, 73, 269, 121);
    m_seiten->addWidget(liste);

    auto* sql = new QWidget;
    auto* sqlLabel = new QLabel(QStringLiteral("Bitte bestimmen Sie jetzt die Bedinungen, denen die gesuchten Sendungen "
                                               "entsprechen müssen :"),
                                sql);
    sqlLabel->setWordWrap(true);
    sqlLabel->setGeometry(6, 3, 285, 30);
    ShapeSQLText = new QPlainTextEdit(sql);
    ShapeSQLText->setFont(QFont(QStringLiteral("Courier New"), 8));
    ShapeSQLText->setLineWrapMode(QPlainTextEdit::NoWrap);
    ShapeSQLText->setGeometry(6, 33, 286, 169);
    const char* knoepfe[] = {"Neu", "Testen", "Extern", "&Hilfe"};
    QPushButton* k[4];
    for (int i = 0; i < 4; ++i) {
        k[i] = new QPushButton(QString::fromUtf8(knoepfe[i]), sql);
        k[i]->setGeometry(7 + i * 70, 203, 69, 21);
        k[i]->setAutoDefault(false);
    }
    connect(k[2], &QPushButton::clicked, this, [this] { ShapecmdSQLExtern_Click(); });
    connect(k[0], &QPushButton::clicked, this, [this] { ShapecmdSQLNeu_Click(); });
    connect(k[1], &QPushButton::clicked, this, [this] { ShapecmdSQLTesten_Click(); });
    connect(k[3], &QPushButton::clicked, this, [] { Dialoghilfen::HilfeOeffnen(); });
    m_seiten->addWidget(sql);

    auto* anzeige = new QWidget;
    auto* al = new QVBoxLayout(anzeige);
    ShapeNurAnzeigeÜberschrift = new QLabel(anzeige);
    QFont f(QStringLiteral("Verdana"), 10);
    f.setBold(true);
    ShapeNurAnzeigeÜberschrift->setFont(f);
    ShapeNurAnzeigeÜberschrift->setWordWrap(true);
    ShapeNurAnzeigeLabel = new QLabel(anzeige);
    ShapeNurAnzeigeLabel->setWordWrap(true);
    ShapeNurAnzeigeLabel->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    al->addWidget(ShapeNurAnzeigeÜberschrift);
    al->addWidget(ShapeNurAnzeigeLabel, 1);
    m_seiten->addWidget(anzeige);

    auto* haekchen = new QWidget;
    m_haekchenLabel = new QLabel(haekchen);
    m_haekchenLabel->setWordWrap(true);
    m_haekchenLabel->setGeometry(7, 4, 275, 50);
    ShapeHäkchenSetzenCheck = new QCheckBox(haekchen);
    ShapeHäkchenSetzenCheck->setGeometry(8, 57, 268, 20);
    connect(ShapeHäkchenSetzenCheck, &QCheckBox::toggled, this, [this] { Eingaberegel(); });
    m_seiten->addWidget(haekchen);

    m_optionSeite = new QWidget;
    m_optionLabel = new QLabel(m_optionSeite);
    m_optionLabel->setWordWrap(true);
    m_optionLabel->setGeometry(6, 4, 275, 40);
    m_seiten->addWidget(m_optionSeite);

    cmdAbbrechen = new QPushButton(QStringLiteral("Abbrechen"), this);
    cmdZurück = new QPushButton(QStringLiteral("< &Zurück"), this);
    cmdWeiter = new QPushButton(QStringLiteral("&Weiter >"), this);
    cmdFertigstellen = new QPushButton(QStringLiteral("Fertigstellen"), this);
    cmdZurück->setGeometry(189, 264, 76, 24);
    cmdWeiter->setGeometry(265, 264, 77, 24);
    cmdFertigstellen->setGeometry(351, 264, 75, 24);
    const auto gedrueckt = [this](bool frmWizard::*flag) {
        return [this, flag] {
            this->*flag = true;
            blnBenutzerFertig = true;
        };
    };
    connect(cmdAbbrechen, &QPushButton::clicked, this, gedrueckt(&frmWizard::blnBenutzerAbbrechenGedrückt));
    connect(cmdZurück, &QPushButton::clicked, this, gedrueckt(&frmWizard::blnBenutzerZurückGedrückt));
    connect(cmdWeiter, &QPushButton::clicked, this, gedrueckt(&frmWizard::blnBenutzerWeiterGedrückt));
    connect(cmdFertigstellen, &QPushButton::clicked, this, gedrueckt(&frmWizard::blnBenutzerFertigstellenGedrückt));
    connect(ShapeDateinameAuswählenDateiname, &QLineEdit::textChanged, this, [this] { Eingaberegel(); });
    connect(ShapeAusListeauswählenListe, &QListWidget::itemSelectionChanged, this, [this] { Eingaberegel(); });
    connect(m_durchsuchen, &QPushButton::clicked, this, [this] { ShapeDateinameAuswählenDurchsuchen_Click(); });
}

frmWizard::~frmWizard() = default;

void frmWizard::ShapeDateinameAuswählenDurchsuchen_Click()
{
    QString pfad;
    if (m_nurOrdner)
        pfad = QFileDialog::getExistingDirectory(
            this, QStringLiteral("Bitte wählen Sie einen Ordner der die zu durchsuchenden Dateien enthält:"));
    else if (ModulMain::KommandozeileEnthaelt(QStringLiteral("/differentuser")))
        Plattform::MsgBox(QStringLiteral("Der \"Datei öffnen\"-Dialog kann nicht angezeigt werden, da das Programm "
                                         "unter einen anderen Benutzerkonto gestartet wurde."),
                          Box::Information, QStringLiteral("Eingeschränktes Benutzerkonto"));
    else
        pfad = cDialogBox().OpenFile(m_filter.isEmpty() ? QStringLiteral("alle Dateien (*.*)|*.*") : m_filter);
    // A cancelled dialog keeps what the user had typed.
    if (!pfad.isEmpty())
        ShapeDateinameAuswählenDateiname->setText(pfad);
    if (cmdWeiter->isVisibleTo(this) && cmdWeiter->isEnabled())
        cmdWeiter->setFocus();
    if (cmdFertigstellen->isVisibleTo(this) && cmdFertigstellen->isEnabled())
        cmdFertigstellen->setFocus();
}

void frmWizard::DateiseiteOrdnen()
{
    // "Dateiname:" stands one label height below the prompt, whether shown or not.
    const int oben = PromptUnterkante(m_dateiLabel, 13) + m_dateiLabel2->height();
    m_dateiLabel2->move(m_dateiLabel2->x(), oben);
    QLineEdit* feld = ShapeDateinameAuswählenDateiname;
    feld->move(feld->x(), oben + m_dateiLabel2->height());
    m_durchsuchen->move(m_durchsuchen->x(), feld->y() + feld->height() + 3);
}

void frmWizard::Knopfeinrichtung()
{
    cmdAbbrechen->setVisible(!blnAbbrechenUnSichtbar);
    cmdZurück->setVisible(!blnZurückUnSichtbar);
    cmdWeiter->setVisible(!blnWeiterUnSichtbar);
    cmdFertigstellen->setVisible(!blnFertigstellenUnSichtbar);
    cmdAbbrechen->setEnabled(!blnAbbrechenAusgegraut);
    cmdZurück->setEnabled(!blnZurückAusgegraut);
    cmdWeiter->setEnabled(!blnWeiterAusgegraut);
    cmdFertigstellen->setEnabled(!blnFertigstellenAusgegraut);
    if (!blnAbbrechenUnSichtbar && blnFertigstellenUnSichtbar)
        cmdAbbrechen->setGeometry(cmdFertigstellen->geometry());
    else
        cmdAbbrechen->setGeometry(10, 264, 75, 24);
    const bool sql = m_seiten->currentIndex() == SQL;
    cmdFertigstellen->setDefault(!sql && !blnFertigstellenUnSichtbar && !blnFertigstellenAusgegraut);
    cmdWeiter->setDefault(!sql && !cmdFertigstellen->isDefault() && !(blnWeiterUnSichtbar && blnWeiterAusgegraut));
    for (QPushButton* b : {cmdAbbrechen, cmdZurück, cmdWeiter, cmdFertigstellen})
        b->setAutoDefault(false);
}

void frmWizard::Eingaberegel()
{
    bool fehlt = false;
    if (m_seiten->currentIndex() == Datei)
        fehlt = m_zwingend && ShapeDateinameAuswählenDateiname->text().trimmed().isEmpty();
    else if (m_seiten->currentIndex() == Liste)
        fehlt = m_zwingend && ShapeAusListeauswählenListe->selectedItems().isEmpty();
    else if (m_seiten->currentIndex() == Haekchen)
        fehlt = m_zwingend && !ShapeHäkchenSetzenCheck->isChecked();
    if (fehlt) {
        cmdWeiter->setEnabled(false);
        cmdFertigstellen->setEnabled(false);
    } else {
        Knopfeinrichtung();
    }
}

void frmWizard::SeiteBeginnen(int seite, const QString& caption)
{
    blnBenutzerWeiterGedrückt = blnBenutzerZurückGedrückt = blnBenutzerAbbrechenGedrückt =
        blnBenutzerFertigstellenGedrückt = blnBenutzerFertig = false;
    m_seiten->setCurrentIndex(seite);
    Knopfeinrichtung();
    setWindowTitle(caption);
}

void frmWizard::Warten()
{
    if (Plattform::FensterOhneBenutzerAbbrechen(windowTitle())) {
        blnBenutzerAbbrechenGedrückt = true;
        blnBenutzerZurückGedrückt = false;
        return;
    }
    show();
    if (Seitenbeobachter)
        Seitenbeobachter(*this);
    do {
        QCoreApplication::processEvents();
        // Hidden by anything but a button (its parent went away, say): nobody can answer it.
        if (!blnBenutzerFertig && !isVisible())
            AlsAbbrechenBeenden();
        if (blnBenutzerFertig || ModulMain::AbbruchAngefordert)
            break;
        QThread::msleep(10);
    } while (!blnBenutzerFertig && !ModulMain::AbbruchAngefordert);
    if (ModulMain::AbbruchAngefordert) {
        blnBenutzerAbbrechenGedrückt = true;
        blnBenutzerZurückGedrückt = false;
    }
}

QString frmWizard::ShowShapeDateiAuswählen(const QString& BeschriftungsText, const QString& VorgabeDateiname,
                                          const QString& Fensterbeschriftung, const QString& DateisuchParameter,
                                          bool NurOrdnerAuswählen, bool AuswahlIstZwingend, const QString&)
{
    m_filter = DateisuchParameter;
    m_nurOrdner = NurOrdnerAuswählen;
    m_zwingend = AuswahlIstZwingend;
    SeiteBeginnen(Datei, Fensterbeschriftung);
    m_dateiLabel->setText(BeschriftungsText);
    m_dateiLabel2->show();
    m_durchsuchen->show();
    ShapeDateinameAuswählenDateiname->setText(VorgabeDateiname);
    DateiseiteOrdnen();
    Eingaberegel();
    Warten();
    return ShapeDateinameAuswählenDateiname->text();
}

QString frmWizard::ShowShapeTextzeileEingeben(const QString& BeschriftungsText, const QString& VorgabeText,
                                              const QString& Fensterbeschriftung, bool AuswahlIstZwingend)
{
    m_zwingend = AuswahlIstZwingend;
    SeiteBeginnen(Datei, Fensterbeschriftung);
    m_dateiLabel->setText(BeschriftungsText);
    m_dateiLabel2->hide();
    m_durchsuchen->hide();
    ShapeDateinameAuswählenDateiname->setText(VorgabeText);
    DateiseiteOrdnen();
    Eingaberegel();
    ShapeDateinameAuswählenDateiname->setFocus();
    ShapeDateinameAuswählenDateiname->end(false);
    Warten();
    return ShapeDateinameAuswählenDateiname->text();
}

QString frmWizard::ShowShapeSQLTextEingeben(const QString& VorgabeText, const QString& Fensterbeschriftung)
{
    m_zwingend = false;
    SeiteBeginnen(SQL, Fensterbeschriftung);
    ShapeSQLText->setPlainText(VorgabeText);
    ShapeSQLText->setFocus();
    Warten();
    return ShapeSQLText->toPlainText();
}

QString frmWizard::ShowShapeAusListeAuswählen(const QString& BeschriftungsText, const QString& Listeinträge,
                                              const QString& Fensterbeschriftung, const QString& VorgabeSelectionsIndexe,
                                              bool AuswahlIstZwingend, bool MehrfacheAuswahlIstMöglich)
{
    m_zwingend = AuswahlIstZwingend;
    m_mehrfach = MehrfacheAuswahlIstMöglich;
    SeiteBeginnen(Liste, Fensterbeschriftung);
    m_listeLabel->setText(BeschriftungsText);
    QListWidget* l = ShapeAusListeauswählenListe;
    l->clear();
    l->setSelectionMode(MehrfacheAuswahlIstMöglich ? QAbstractItemView::MultiSelection : QAbstractItemView::SingleSelection);
    QString rest = Listeinträge;
    while (!rest.isEmpty())
        l->addItem(StringStück(rest, QStringLiteral("\r"), true));
    const int oben = PromptUnterkante(m_listeLabel, 13) + 6;
    l->setGeometry(l->x(), oben, l->width(), std::max(0, SeitenHoehe - oben - 3));
    const QString vorgabe = QStringLiteral(";") + VorgabeSelectionsIndexe + QStringLiteral(";");
    for (int i = 0; i < l->count(); ++i) {
        const bool an = vorgabe.contains(QStringLiteral(";") + QString::number(i + 1) + QStringLiteral(";"));
        l->item(i)->setSelected(an);
        if (an && !MehrfacheAuswahlIstMöglich)
            break;
    }
    Eingaberegel();
    Warten();
    QStringList nummern;
    for (int i = 0; i < l->count(); ++i)
        if (l->item(i)->isSelected())
            nummern << QString::number(i + 1);
    return nummern.join(QLatin1Char(';'));
}

bool frmWizard::ShowShapeHäkchenSetzen(const QString& BeschriftungsText, const QString& CheckBoxText, bool VorgabeHäkchen,
                                      const QString& Fensterbeschriftung, bool AuswahlIstZwingend)
{
    m_zwingend = AuswahlIstZwingend;
    SeiteBeginnen(Haekchen, Fensterbeschriftung);
    m_haekchenLabel->setText(BeschriftungsText);
    ShapeHäkchenSetzenCheck->setText(CheckBoxText);
    ShapeHäkchenSetzenCheck->setChecked(VorgabeHäkchen);
    ShapeHäkchenSetzenCheck->move(ShapeHäkchenSetzenCheck->x(),
                                  PromptUnterkante(m_haekchenLabel, 13) + ShapeHäkchenSetzenCheck->height());
    Eingaberegel();
    Warten();
    return ShapeHäkchenSetzenCheck->isChecked();
}

int16_t frmWizard::ShowShapeOptionAuswählen(const QString& BeschriftungsText, const QString& Optionstexte,
                                           const QString& Fensterbeschriftung, int16_t VorAuswahlIndex)
{
    m_zwingend = false;
    SeiteBeginnen(Option, Fensterbeschriftung);
    m_optionLabel->setText(BeschriftungsText);
    qDeleteAll(ShapeOptionAuswählenOption);
    ShapeOptionAuswählenOption.clear();
    QString rest = Optionstexte;
    int oben = PromptUnterkante(m_optionLabel, 13) + 8;
    while (!rest.isEmpty() && ShapeOptionAuswählenOption.size() < 10) {
        const QString text = StringStück(rest, QStringLiteral("\r"), true);
        if (text.trimmed().isEmpty())
            continue;
        auto* o = new QRadioButton(text, m_optionSeite);
        o->setGeometry(10, oben, 270, std::max(16, o->sizeHint().height()));
        o->show();
        oben += o->height() + 4;
        ShapeOptionAuswählenOption << o;
    }
    const int wahl = VorAuswahlIndex > 0 ? VorAuswahlIndex : 1;
    if (wahl <= ShapeOptionAuswählenOption.size()) {
        ShapeOptionAuswählenOption[wahl - 1]->setChecked(true);
        ShapeOptionAuswählenOption[wahl - 1]->setFocus();
    }
    Warten();
    for (int i = 0; i < ShapeOptionAuswählenOption.size(); ++i)
        if (ShapeOptionAuswählenOption[i]->isChecked())
            return int16_t(i + 1);
    return 0;
}

void frmWizard::ShowShapeNurAnzeige(const QString& BeschriftungsText, const QString& Fensterbeschriftung,
                                    const QString& Überschrifttext)
{
    SeiteBeginnen(Anzeige, Fensterbeschriftung);
    ShapeNurAnzeigeLabel->setText(BeschriftungsText);
    ShapeNurAnzeigeÜberschrift->setText(Überschrifttext);
    ShapeNurAnzeigeÜberschrift->setVisible(!Überschrifttext.isEmpty());
    cmdFertigstellen->setFocus();
    if (blnZurückAusgegraut && blnWeiterAusgegraut && blnFertigstellenAusgegraut)
        blnBenutzerFertig = true;
    Warten();
}

QString frmWizard::StringStück(QString& GanzerString, const QString& Trennzeichen, bool chr10raustrimmen)
{
    const qsizetype p = (GanzerString + Trennzeichen).indexOf(Trennzeichen) + 1;
    QString stueck = GanzerString.left(p - 1);
    if (!stueck.isEmpty() && chr10raustrimmen && stueck.startsWith(QLatin1Char('\n')))
        stueck.remove(0, 1);
    GanzerString = GanzerString.mid(p);
    return stueck;
}

void frmWizard::ShapecmdSQLNeu_Click()
{
    if (Plattform::MsgBox(QStringLiteral("Möchten Sie die Abfrage zurücksetzen?"), Box::YesNo, QStringLiteral("Neu")) ==
        Box::Yes)
        ShapeSQLText->setPlainText(ShapeSQLTextTag);
}

void frmWizard::ShapecmdSQLTesten_Click()
{
    ModulFinderLauf::SQLTesten(ShapeSQLText->toPlainText(), ModulMain::AnzeigeDatum);
}

void frmWizard::ShapecmdSQLExtern_Click()
{
    if (ModulMain::KommandozeileEnthaelt(QStringLiteral("/differentuser"))) {
        Plattform::MsgBox(QStringLiteral("Das externe Textbearbeitungsprogramm kann nicht gestartet werden, da das Programm "
                                         "unter einen anderen Benutzerkonto gestartet wurde."),
                          Box::Information, QStringLiteral("Eingeschränktes Benutzerkonto"));
        return;
    }
    const QString datei = QDir(Plattform::Programmordner()).filePath(QStringLiteral("finder.txt"));
    QString text = ShapeSQLText->toPlainText();
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    {
        QFile f(datei);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return;
        f.write(Plattform::ZuCp1252(text + QStringLiteral("\r\n")));
    }
    const QString editor = ModulSystem::GetVerknuepftesProgramm(datei);
    if (editor.isEmpty()) {
        Plattform::MsgBox(QStringLiteral("Der Finder kann nicht extern angezeigt werden. Der Endung TXT ist keine Anwendung "
                                         "zugewiesen."),
                          Box::Critical, QStringLiteral("Finder definieren"));
        return;
    }
    QWidget* haupt = FormOberfläche() ? FormOberfläche()->Fenster() : nullptr;
    if (haupt)
        haupt->setEnabled(false);
    if (FormFinderDefinieren::Geladen())
        FormFinderDefinieren::Instanz().setEnabled(false);
    // Started from an argument list; the windows repaint while the editor runs.
    QProcess p;
    Plattform::OhneGeerbteDateien(p);
    p.start(editor, {datei});
    if (p.waitForStarted(5000))
        while (p.state() != QProcess::NotRunning) {
            p.waitForFinished(100);
            QCoreApplication::processEvents();
        }
    if (haupt)
        haupt->setEnabled(true);
    if (FormFinderDefinieren::Geladen())
        FormFinderDefinieren::Instanz().setEnabled(true);
    QCoreApplication::processEvents();
    QFile f(datei);
    if (f.open(QIODevice::ReadOnly))
        ShapeSQLText->setPlainText(Plattform::AusCp1252(f.readAll()));
    f.close();
    QFile::remove(datei);
}

void frmWizard::AlsAbbrechenBeenden()
{
    blnBenutzerWeiterGedrückt = blnBenutzerZurückGedrückt = blnBenutzerFertigstellenGedrückt = false;
    blnBenutzerAbbrechenGedrückt = true;
    blnBenutzerFertig = true;
}

void frmWizard::reject()
{
    // Escape presses "Abbrechen" where the page offers it; the window stays up for the caller.
    if (cmdAbbrechen->isVisibleTo(this) && cmdAbbrechen->isEnabled())
        cmdAbbrechen->click();
}

void frmWizard::closeEvent(QCloseEvent* e)
{
    // The close box cancels the dialogue: the page's fields go with the window.
    AlsAbbrechenBeenden();
    e->accept();
}
