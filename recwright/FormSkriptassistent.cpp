#include "recwright/FormSkriptassistent.h"

#include "platform/core/Laufzeitfehler.h"
#include "platform/core/Prompter.h"
#include "recwright/script/ModulAufzeichnungsskript.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

const QString kTitel = QStringLiteral("Aufzeichnungsskript");

void FehlerZeigen(const Laufzeitfehler& e, const QString& titel)
{
    Plattform::MsgBox(QStringLiteral("(%1) ").arg(e.Nummer) + e.Beschreibung, Box::Critical, titel);
}

}

FormSkriptassistent::FormSkriptassistent(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormSkriptassistent"));
    setWindowTitle(QStringLiteral("Aufzeichnungsskript einrichten"));

    auto* banner = new QLabel(QStringLiteral("Wählen Sie das Aufzeichnungsskript Ihrer TV-Anwendung, den Ordner, in dem die "
                                             "Anwendung liegt, und ob der PC während einer Aufnahme stumm geschaltet wird. "
                                             "Mit einer Testaufnahme können Sie das Skript ausprobieren."),
                              this);
    banner->setWordWrap(true);
    banner->setAutoFillBackground(true);
    banner->setMargin(8);
    banner->setStyleSheet(QStringLiteral("background-color: rgb(0, 132, 198); color: white;"));

    ListeSkripte = new QTreeWidget(this);
    ListeSkripte->setHeaderLabels({QStringLiteral("Skript"), QStringLiteral("Beschreibung")});
    ListeSkripte->setRootIsDecorated(false);
    ListeSkripte->setSelectionMode(QAbstractItemView::SingleSelection);
    ListeSkripte->header()->setStretchLastSection(true);
    ListeSkripte->setMinimumHeight(140);

    TextAnwendungsordner = new QLineEdit(this);
    cmdOrdnerWaehlen = new QPushButton(QStringLiteral("&Durchsuchen.."), this);
    cmdOrdnerLaufend = new QPushButton(QStringLiteral("Ordner der &laufenden Anwendung"), this);
    CheckStummschalten = new QCheckBox(QStringLiteral("PC während der Aufnahme &stumm schalten"), this);
    TextKanal = new QLineEdit(QStringLiteral("1"), this);
    TextKanal->setMaximumWidth(80);
    cmdTestaufnahme = new QPushButton(this);
    LabelHinweis = new QLabel(this);
    LabelHinweis->setWordWrap(true);
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdAbbrechen = new QPushButton(QStringLiteral("&Abbrechen"), this);
    cmdOK->setDefault(true);

    auto* raster = new QGridLayout;
    raster->addWidget(new QLabel(QStringLiteral("Ordner der TV-Anwendung:"), this), 0, 0, 1, 3);
    raster->addWidget(TextAnwendungsordner, 1, 0);
    raster->addWidget(cmdOrdnerWaehlen, 1, 1);
    raster->addWidget(cmdOrdnerLaufend, 1, 2);
    raster->addWidget(CheckStummschalten, 2, 0, 1, 3);

    auto* test = new QHBoxLayout;
    test->addWidget(new QLabel(QStringLiteral("Kanal für die Testaufnahme:"), this));
    test->addWidget(TextKanal);
    test->addWidget(cmdTestaufnahme);
    test->addStretch();

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(cmdOK);
    knoepfe->addWidget(cmdAbbrechen);

    auto* haupt = new QVBoxLayout(this);
    haupt->addWidget(banner);
    haupt->addWidget(new QLabel(QStringLiteral("Aufzeichnungsskripte im Programmordner:"), this));
    haupt->addWidget(ListeSkripte, 1);
    haupt->addLayout(raster);
    haupt->addLayout(test);
    haupt->addWidget(LabelHinweis);
    haupt->addLayout(knoepfe);
    resize(560, 440);

    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdAbbrechen, &QPushButton::clicked, this, [this] { cmdAbbrechen_Click(); });
    connect(cmdTestaufnahme, &QPushButton::clicked, this, [this] { cmdTestaufnahme_Click(); });
    connect(cmdOrdnerLaufend, &QPushButton::clicked, this, [this] { cmdOrdnerLaufend_Click(); });
    connect(cmdOrdnerWaehlen, &QPushButton::clicked, this, [this] { cmdOrdnerWaehlen_Click(); });
    connect(ListeSkripte, &QTreeWidget::itemDoubleClicked, this, [this] { cmdOK_Click(); });

    const ModulSkriptassistent::Auswahl a = ModulSkriptassistent::AuswahlLesen();
    TextAnwendungsordner->setText(a.Anwendungsordner);
    CheckStummschalten->setChecked(a.Stummschalten);
    SkripteAnzeigen(a.Skript);
    TestknopfBeschriften();
}

FormSkriptassistent::~FormSkriptassistent() = default;

void FormSkriptassistent::SkripteAnzeigen(const QString& auswahl)
{
    ListeSkripte->clear();
    for (const ModulSkriptassistent::Skripteintrag& e : ModulSkriptassistent::SkripteAuflisten()) {
        auto* z = new QTreeWidgetItem(ListeSkripte, {e.Datei, e.Beschreibung});
        if (!auswahl.isEmpty() && e.Datei.compare(auswahl, Qt::CaseInsensitive) == 0)
            ListeSkripte->setCurrentItem(z);
    }
    // There is no script editor here: scripts are text files written by hand.
    LabelHinweis->setText(ListeSkripte->topLevelItemCount() == 0
                              ? QStringLiteral("Im Programmordner liegt kein Aufzeichnungsskript (Dateien mit der Endung "
                                               "\".qrx\"). Legen Sie das Skript Ihrer TV-Anwendung dort ab und starten Sie "
                                               "den Assistenten erneut.")
                              : QStringLiteral("Eigene Skripte legen Sie als Textdatei mit der Endung \".qrx\" im "
                                               "Programmordner an."));
}

ModulSkriptassistent::Auswahl FormSkriptassistent::AktuelleAuswahl() const
{
    ModulSkriptassistent::Auswahl a;
    const QList<QTreeWidgetItem*> gewaehlt = ListeSkripte->selectedItems();
    if (!gewaehlt.isEmpty())
        a.Skript = gewaehlt.first()->text(0);
    a.Anwendungsordner = TextAnwendungsordner->text().trimmed();
    a.Stummschalten = CheckStummschalten->isChecked();
    return a;
}

void FormSkriptassistent::cmdOK_Click()
{
    const ModulSkriptassistent::Auswahl a = AktuelleAuswahl();
    const QString fehler = ModulSkriptassistent::AuswahlPruefen(a);
    if (!fehler.isEmpty()) {
        Plattform::MsgBox(fehler, Box::Exclamation, kTitel);
        return;
    }
    TestaufnahmeBeenden();
    try {
        ModulSkriptassistent::AuswahlSpeichern(a);
    } catch (const Laufzeitfehler& e) {
        FehlerZeigen(e, kTitel);
        return;
    }
    accept();
}

void FormSkriptassistent::cmdAbbrechen_Click()
{
    TestaufnahmeBeenden();
    reject();
}

void FormSkriptassistent::cmdTestaufnahme_Click()
{
    if (m_test.Laeuft()) {
        TestaufnahmeBeenden();
        return;
    }
    const ModulSkriptassistent::Auswahl a = AktuelleAuswahl();
    const QString fehler = ModulSkriptassistent::AuswahlPruefen(a);
    if (!fehler.isEmpty()) {
        Plattform::MsgBox(fehler, Box::Exclamation, QStringLiteral("Testaufnahme"));
        return;
    }
    cmdTestaufnahme->setEnabled(false);
    try {
        m_test.Starten(a, TextKanal->text());
    } catch (const Laufzeitfehler& e) {
        FehlerZeigen(e, QStringLiteral("Testaufnahme"));
    }
    cmdTestaufnahme->setEnabled(true);
    TestknopfBeschriften();
}

void FormSkriptassistent::cmdOrdnerLaufend_Click()
{
    const ModulSkriptassistent::Auswahl a = AktuelleAuswahl();
    if (a.Skript.isEmpty()) {
        Plattform::MsgBox(QStringLiteral("Bitte wählen Sie ein Aufzeichnungsskript aus."), Box::Exclamation, kTitel);
        return;
    }
    QString programm;
    try {
        programm = ModulAufzeichnungsskript::SkriptWertLesen(a.Skript, QStringLiteral("TVAnwendungDatei"));
    } catch (const Laufzeitfehler& e) {
        FehlerZeigen(e, kTitel);
        return;
    }
    const QString ordner = ModulSkriptassistent::OrdnerDerLaufendenAnwendung(programm);
    if (ordner.isEmpty()) {
        Plattform::MsgBox(QStringLiteral("Die TV-Anwendung \"") + programm +
                              QStringLiteral("\" läuft gerade nicht. Starten Sie sie und versuchen Sie es erneut, oder wählen "
                                             "Sie den Ordner mit [Durchsuchen..]."),
                          Box::Information, kTitel);
        return;
    }
    TextAnwendungsordner->setText(ordner);
}

void FormSkriptassistent::cmdOrdnerWaehlen_Click()
{
    const QString ordner =
        QFileDialog::getExistingDirectory(this, QStringLiteral("Ordner der TV-Anwendung"), TextAnwendungsordner->text());
    if (!ordner.isEmpty())
        TextAnwendungsordner->setText(ordner);
}

void FormSkriptassistent::closeEvent(QCloseEvent* e)
{
    TestaufnahmeBeenden();
    QDialog::closeEvent(e);
}

void FormSkriptassistent::TestaufnahmeBeenden()
{
    if (!m_test.Laeuft())
        return;
    try {
        m_test.Beenden();
    } catch (const Laufzeitfehler& e) {
        FehlerZeigen(e, QStringLiteral("Testaufnahme"));
    }
    TestknopfBeschriften();
}

void FormSkriptassistent::TestknopfBeschriften()
{
    cmdTestaufnahme->setText(m_test.Laeuft() ? QStringLiteral("Testaufnahme &beenden") : QStringLiteral("&Testaufnahme starten"));
}
