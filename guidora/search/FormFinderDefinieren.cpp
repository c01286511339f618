#include "guidora/search/FormFinderDefinieren.h"

#include "guidora/core/ModulMain.h"
#include "guidora/core/ModulSteuerelemente.h"
#include "guidora/search/Dialoghilfen.h"
#include "guidora/search/ModulFinderLauf.h"
#include "guidora/search/frmWizard.h"
#include "platform/core/Prompter.h"
#include "shared/ModulGrundbefehle.h"
#include "shared/ModulTextZeile2CollectionArray.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
FormFinderDefinieren* g_instanz = nullptr;
const int SQLRolle = Qt::UserRole;

QString CrLfZeilen(QString t)
{
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return t;
}
}

FormFinderDefinieren::FormFinderDefinieren(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormFinderDefinieren"));
    setWindowTitle(QStringLiteral("Finder definieren"));
    resize(453, 275);
    auto* haupt = new QVBoxLayout(this);
    haupt->setContentsMargins(0, 0, 0, 0);
    auto* bannerText = Dialoghilfen::BannerEinrichten(
        this, QStringLiteral("In diesem Bereich können Sie eigene Suchfunktionen definieren oder vorhandene "
                             "Suchfunktionen (Finder) editieren. "));
    haupt->addWidget(bannerText->parentWidget());
    FrameDisableling = new QWidget(this);
    haupt->addWidget(FrameDisableling, 1);
    auto* zeile = new QHBoxLayout(FrameDisableling);
    auto* links = new QVBoxLayout;
    links->addWidget(new QLabel(QStringLiteral("Aktuell definierte Finder :")));
    ListViewFinder = new QTreeWidget;
    ListViewFinder->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Beschreibung")});
    ListViewFinder->setRootIsDecorated(false);
    ListViewFinder->header()->resizeSection(0, 100);
    links->addWidget(ListViewFinder);
    zeile->addLayout(links, 1);
    auto* knoepfe = new QVBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("&OK"));
    ok->setDefault(true);
    auto* abbrechen = new QPushButton(QStringLiteral("&Abbrechen"));
    auto* hilfe = new QPushButton(QStringLiteral("&Hilfe"));
    auto* hinzu = new QPushButton(QStringLiteral("Hin&zufügen .."));
    cmdEditieren = new QPushButton(QStringLiteral("&Editieren .."));
    cmdEntfernen = new QPushButton(QStringLiteral("Ent&fernen"));
    for (QPushButton* b : {ok, abbrechen, hilfe})
        knoepfe->addWidget(b);
    knoepfe->addSpacing(20);
    for (QPushButton* b : {hinzu, cmdEditieren, cmdEntfernen})
        knoepfe->addWidget(b);
    knoepfe->addStretch(1);
    zeile->addLayout(knoepfe);
    haupt->addWidget(new QStatusBar(this));
    connect(ok, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(abbrechen, &QPushButton::clicked, this, [this] { cmdAbbrechen_Click(); });
    connect(hilfe, &QPushButton::clicked, this, [] { Dialoghilfen::HilfeOeffnen(); });
    connect(hinzu, &QPushButton::clicked, this, [this] { cmdHinzufügen_Click(); });
    connect(cmdEditieren, &QPushButton::clicked, this, [this] { cmdEditieren_Click(); });
    connect(cmdEntfernen, &QPushButton::clicked, this, [this] { cmdEntfernen_Click(); });
    connect(ListViewFinder, &QTreeWidget::itemDoubleClicked, this, [this] { cmdEditieren_Click(); });
    g_instanz = this;
}

FormFinderDefinieren& FormFinderDefinieren::Instanz()
{
    if (!g_instanz)
        new FormFinderDefinieren;
    return *g_instanz;
}

bool FormFinderDefinieren::Geladen()
{
    return g_instanz != nullptr;
}

void FormFinderDefinieren::SetFinderInListview()
{
    ListViewFinder->clear();
    for (int i = 1; i <= ModulMain::colFinder.Count(); ++i) {
        const cFinder& f = ModulMain::colFinder(i);
        auto* z = new QTreeWidgetItem(ListViewFinder, {f.Name, f.Beschreibung});
        z->setData(0, SQLRolle, f.SQLCode);
    }
}

void FormFinderDefinieren::GetFinderVonListview()
{
    FinderListe neu;
    for (int i = 0; i < ListViewFinder->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* z = ListViewFinder->topLevelItem(i);
        cFinder f{z->text(0), z->text(1), z->data(0, SQLRolle).toString()};
        f.Name = ModulGrundbefehle::GetEindeutigenSchluessel(neu, f.Name);
        neu.Add(f, f.Name);
    }
    ModulMain::colFinder = neu;
}

void FormFinderDefinieren::Sortieren()
{
    ListViewFinder->sortItems(0, Qt::AscendingOrder);
}

bool FormFinderDefinieren::FinderDefinieren(cFinder& FinderX)
{
    FrameDisableling->setEnabled(false);
    const bool neu = FinderX.Name.isEmpty();
    cFinder w = neu ? cFinder{QStringLiteral("Eigener Finder"), QStringLiteral("Sucht Sendungen nach benutzerdefinierten Vorgaben."),
                              ModulFinderLauf::FinderVorlage()}
                    : FinderX;
    const QString caption = QStringLiteral("Suchfunktion definieren");
    frmWizard wz;
    wz.ShapeSQLTextTag = ModulFinderLauf::FinderVorlage();
    bool fertig = false;
    int seite = 1;
    while (seite >= 1 && seite <= 5) {
        switch (seite) {
        case 1:
            wz.blnZurückAusgegraut = true;
            wz.blnAbbrechenUnSichtbar = false;
            wz.blnWeiterAusgegraut = false;
            wz.blnFertigstellenUnSichtbar = true;
            wz.ShowShapeNurAnzeige(
                neu ? QStringLiteral("Dieser Assistent unterstützt Sie, beim Einrichten einer neuen Suchfunktion. Klicken "
                                     "Sie auf [Weiter], um mit der Definition zu beginnen.")
                    : QStringLiteral("Dieser Assistent unterstützt Sie, beim Editieren der Suchfunktion \"") + FinderX.Name +
                          QStringLiteral("\". Klicken Sie auf [Weiter], um die Definition anzuzeigen."),
                caption, neu ? QStringLiteral("Neue Suchfunktion erstellen.") : QStringLiteral("Suchfunktion editieren."));
            break;
        case 2:
            wz.blnZurückAusgegraut = wz.blnAbbrechenUnSichtbar = wz.blnWeiterAusgegraut = wz.blnWeiterUnSichtbar = false;
            wz.blnFertigstellenUnSichtbar = true;
            w.Name = wz.ShowShapeTextzeileEingeben(QStringLiteral("Bitte geben Sie einen Namen für die Suchfunktion ein:"),
                                                   w.Name, caption, true);
            break;
        case 3:
            wz.blnZurückAusgegraut = wz.blnAbbrechenUnSichtbar = wz.blnWeiterAusgegraut = false;
            wz.blnFertigstellenUnSichtbar = true;
            w.Beschreibung = wz.ShowShapeTextzeileEingeben(QStringLiteral("Bitte geben Sie eine kurze Beschreibung ein:"),
                                                           w.Beschreibung, caption, false);
            break;
        case 4:
            wz.blnZurückAusgegraut = wz.blnAbbrechenUnSichtbar = wz.blnWeiterAusgegraut = false;
            wz.blnFertigstellenUnSichtbar = true;
            // Only blanks are trimmed: the text keeps its final line break.
            w.SQLCode = ModulFinderLauf::SortierungReparieren(ModulTextZeile2CollectionArray::LeerzeichenTrimmen(
                CrLfZeilen(wz.ShowShapeSQLTextEingeben(w.SQLCode, caption))));
            break;
        case 5:
            wz.blnZurückAusgegraut = false;
            wz.blnAbbrechenUnSichtbar = true;
            wz.blnWeiterAusgegraut = true;
            wz.blnFertigstellenUnSichtbar = false;
            wz.ShowShapeNurAnzeige(neu ? QStringLiteral("Die neue Suchfunktion ist nun vollständig definiert. Klicken Sie "
                                                        "auf [Fertigstellen], um sie anlegen zu lassen.")
                                       : QStringLiteral("Klicken Sie auf [Fertigstellen], um die Änderungen zu übernehmen."),
                                   caption, neu ? QStringLiteral("Suchfunktion definiert") : QStringLiteral("Suchfunktion geändert"));
            break;
        }
        if (wz.blnBenutzerAbbrechenGedrückt)
            break;
        if (seite > 1 && wz.blnBenutzerZurückGedrückt) {
            --seite;
            continue;
        }
        if (seite == 5)
            fertig = true;
        ++seite;
    }
    if (fertig)
        FinderX = w;
    if (Geladen())
        FrameDisableling->setEnabled(true);
    return fertig;
}

void FormFinderDefinieren::cmdOK_Click()
{
    GetFinderVonListview();
    ModulSteuerelemente::FinderMenueAufbauen();
    hide();
}

void FormFinderDefinieren::cmdAbbrechen_Click()
{
    hide();
}

void FormFinderDefinieren::cmdHinzufügen_Click()
{
    cFinder f;
    FinderDefinieren(f);
    f.SQLCode = ModulFinderLauf::QuelleReparieren(f.SQLCode);
    if (!f.Name.isEmpty()) {
        auto* z = new QTreeWidgetItem(ListViewFinder, {f.Name, f.Beschreibung});
        z->setData(0, SQLRolle, f.SQLCode);
        Sortieren();
    }
}

void FormFinderDefinieren::cmdEditieren_Click()
{
    QTreeWidgetItem* z = ListViewFinder->currentItem();
    if (!z || !z->isSelected())
        return;
    cFinder f{z->text(0), z->text(1), z->data(0, SQLRolle).toString()};
    FinderDefinieren(f);
    f.SQLCode = ModulFinderLauf::QuelleReparieren(f.SQLCode);
    if (!f.Name.isEmpty()) {
        z->setText(0, f.Name);
        z->setText(1, f.Beschreibung);
        z->setData(0, SQLRolle, f.SQLCode);
        Sortieren();
    }
}

void FormFinderDefinieren::cmdEntfernen_Click()
{
    QTreeWidgetItem* z = ListViewFinder->currentItem();
    if (!z || !z->isSelected())
        return;
    if (Plattform::MsgBox(QStringLiteral("Möchten Sie den Finder\r\n\"") + z->text(0) + QStringLiteral("\"\r\nwirklich löschen ?"),
                          Box::YesNo | Box::Exclamation, QStringLiteral("Suchbegriff löschen")) != Box::Yes)
        return;
    const int index = ListViewFinder->indexOfTopLevelItem(z);
    delete z;
    ListViewFinder->clearSelection();
    if (QTreeWidgetItem* n = ListViewFinder->topLevelItem(index)) {
        ListViewFinder->setCurrentItem(n);
        n->setSelected(true);
    }
}

void FormFinderDefinieren::closeEvent(QCloseEvent* e)
{
    if (ModulMain::AbbruchAngefordert) {
        e->accept();
        return;
    }
    e->ignore();
    hide();
}
