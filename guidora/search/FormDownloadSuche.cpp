#include "guidora/search/FormDownloadSuche.h"

#include "guidora/core/ModulMain.h"
#include "guidora/core/Sanduhr.h"
#include "guidora/search/Dialoghilfen.h"
#include "guidora/search/FormDownloadSucheEingabe.h"
#include "guidora/core/ModulDownloadsuche.h"
#include "guidora/search/ModulDownloadsucheLauf.h"
#include "platform/core/Prompter.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
FormDownloadSuche* g_instanz = nullptr;
const QString CrLf = QStringLiteral("\r\n");
const QString Titel = QStringLiteral("Neudaten-Suche");
QString Eins(const QCheckBox* c)
{
    return c->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
}
}

FormDownloadSuche::FormDownloadSuche(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormDownloadSuche"));
    setWindowTitle(Titel);
    resize(560, 330);
    auto* haupt = new QVBoxLayout(this);
    haupt->setContentsMargins(0, 0, 0, 0);
    haupt->addWidget(Dialoghilfen::BannerEinrichten(
                         this, QStringLiteral("Diese Suchfunktion sucht direkt nach jedem TV-Update, nach den unten angegebenen "
                                              "Schlüsselwörtern. Sie können diese Funktion nutzen, wenn Sie auf bestimmte "
                                              "Filme oder Sendungen warten, die zur Zeit nicht gesendet werden."))
                         ->parentWidget());
    auto* zeile = new QHBoxLayout;
    haupt->addLayout(zeile, 1);
    auto* links = new QVBoxLayout;
    links->addWidget(new QLabel(QStringLiteral("Suchtexte :")));
    ListViewSuchbegriffe = new QTreeWidget;
    ListViewSuchbegriffe->setRootIsDecorated(false);
    ListViewSuchbegriffe->setHeaderLabels({QStringLiteral("Suchetext"), QStringLiteral("Bereiche"), QStringLiteral("Anzeigen"),
                                           QStringLiteral("Favoritenliste"), QStringLiteral("Erinnerung"),
                                           QStringLiteral("Aufzeichnung")});
    links->addWidget(ListViewSuchbegriffe);
    zeile->addLayout(links, 1);
    auto* rechts = new QVBoxLayout;
    struct K {
        const char* text;
        void (FormDownloadSuche::*handler)();
    };
    const K knoepfe[] = {{"&OK", &FormDownloadSuche::cmdok_Click},
                         {"&Abbrechen", &FormDownloadSuche::cmdAbbrechen_Click},
                         {"&Hilfe", nullptr},
                         {"Hin&zufügen ..", &FormDownloadSuche::cmdHinzufügen_Click},
                         {"&Editieren ..", &FormDownloadSuche::cmdEditieren_Click},
                         {"En&tfernen", &FormDownloadSuche::cmdEntfernen_Click},
                         {"&Nach oben", &FormDownloadSuche::cmdNachOben_Click},
                         {"Nach &unten", &FormDownloadSuche::cmdNachUnten_Click},
                         {"&Sortieren", &FormDownloadSuche::cmdSortieren_Click},
                         {"Jetzt &suchen", &FormDownloadSuche::cmdDownloadsucheJetzt_Click}};
    for (const K& k : knoepfe) {
        auto* b = new QPushButton(QString::fromUtf8(k.text));
        rechts->addWidget(b);
        if (k.handler)
            connect(b, &QPushButton::clicked, this, [this, h = k.handler] { (this->*h)(); });
        else
            connect(b, &QPushButton::clicked, this, [] { Dialoghilfen::HilfeOeffnen(); });
        if (k.handler == &FormDownloadSuche::cmdok_Click)
            b->setDefault(true);
    }
    auto* bild = Dialoghilfen::JetztSuchenKnopf(this);
    connect(bild, &QToolButton::clicked, this, [this] { cmdDownloadsucheJetzt_Click(); });
    rechts->addWidget(bild, 0, Qt::AlignHCenter);
    rechts->addStretch(1);
    zeile->addLayout(rechts);
    haupt->addWidget(new QStatusBar(this));
    connect(ListViewSuchbegriffe, &QTreeWidget::itemDoubleClicked, this, [this] { cmdEditieren_Click(); });
    ListViewSuchbegriffe->installEventFilter(this);
    ModulDownloadsuche::ListeAusSuchbegriffenFuellen(ListViewSuchbegriffe);
    g_instanz = this;
}

FormDownloadSuche& FormDownloadSuche::Instanz()
{
    if (!g_instanz)
        new FormDownloadSuche;
    return *g_instanz;
}

bool FormDownloadSuche::Geladen()
{
    return g_instanz != nullptr;
}

void FormDownloadSuche::ZeileSetzen(QTreeWidgetItem* z)
{
    const FormDownloadSucheEingabe& e = FormDownloadSucheEingabe::Instanz();
    z->setText(0, e.ErgebnisSuchtext);
    z->setText(1, ModulDownloadsuche::SuchfelderAnzeige(e.ErgebnisSuchfelder));
    z->setText(2, Eins(e.CheckAnzeigen));
    z->setText(3, Eins(e.CheckFavoritenliste));
    z->setText(4, Eins(e.CheckFavoritenlisteErinnerung));
    z->setText(5, Eins(e.CheckFavoritenlisteAufzeichnung));
}

void FormDownloadSuche::cmdHinzufügen_Click()
{
    FormDownloadSucheEingabe& e = FormDownloadSucheEingabe::Instanz();
    e.FillAndShow(QString(), ModulDownloadsuche::AlleSuchfelder());
    e.CheckAnzeigen->setChecked(true);
    e.CheckFavoritenliste->setChecked(false);
    e.CheckFavoritenlisteErinnerung->setChecked(false);
    e.CheckFavoritenlisteAufzeichnung->setChecked(false);
    Dialoghilfen::DialogAbwarten(&e, 10);
    if (ModulMain::AbbruchAngefordert)
        return;
    if (e.Tag == QStringLiteral("ok"))
        ZeileSetzen(new QTreeWidgetItem(ListViewSuchbegriffe));
}

void FormDownloadSuche::cmdEditieren_Click()
{
    QTreeWidgetItem* z = ListViewSuchbegriffe->currentItem();
    if (!z || !z->isSelected()) {
        Plattform::MsgBox(QStringLiteral("Bitte klicken Sie zuerst auf den") + CrLf +
                              QStringLiteral("Eintrag, den Sie editieren möchten.") + CrLf,
                          Box::Information, Titel);
        return;
    }
    FormDownloadSucheEingabe& e = FormDownloadSucheEingabe::Instanz();
    const QString felder =
        z->text(1) == QStringLiteral("(alle)") ? ModulDownloadsuche::AlleSuchfelder() : z->text(1);
    e.Tag.clear();
    e.FillAndShow(z->text(0), felder);
    e.CheckAnzeigen->setChecked(z->text(2).toInt() != 0);
    e.CheckFavoritenliste->setChecked(z->text(3).toInt() != 0);
    e.CheckFavoritenlisteErinnerung->setChecked(z->text(4).toInt() != 0);
    e.CheckFavoritenlisteAufzeichnung->setChecked(z->text(5).toInt() != 0);
    // The row being edited, even when the user clicks another one meanwhile.
    const int index = ListViewSuchbegriffe->indexOfTopLevelItem(z);
    const QString text = z->text(0);
    Dialoghilfen::DialogAbwarten(&e, 10);
    if (ModulMain::AbbruchAngefordert || e.ErgebnisSuchtext.isEmpty() || e.Tag != QStringLiteral("ok"))
        return;
    QTreeWidgetItem* jetzt = ListViewSuchbegriffe->topLevelItem(index);
    if (jetzt && jetzt == z && jetzt->text(0) == text)
        ZeileSetzen(jetzt);
}

void FormDownloadSuche::cmdEntfernen_Click()
{
    QTreeWidgetItem* z = ListViewSuchbegriffe->currentItem();
    if (!z || !z->isSelected()) {
        Plattform::MsgBox(QStringLiteral("Bitte klicken Sie zuerst auf den ") + CrLf +
                              QStringLiteral("Eintrag, den Sie löschen möchten.") + CrLf,
                          Box::Information, Titel);
        return;
    }
    if (Plattform::MsgBox(QStringLiteral("Möchten Sie den Eintrag") + CrLf + QStringLiteral("\"") + z->text(0) +
                              QStringLiteral("\"") + CrLf + QStringLiteral("wirklich löschen ?"),
                          Box::YesNo | Box::Exclamation, QStringLiteral("Suchbegriff löschen")) != Box::Yes)
        return;
    const int i = ListViewSuchbegriffe->indexOfTopLevelItem(z);
    delete z;
    ListViewSuchbegriffe->clearSelection();
    if (QTreeWidgetItem* n = ListViewSuchbegriffe->topLevelItem(i)) {
        ListViewSuchbegriffe->setCurrentItem(n);
        n->setSelected(true);
    }
}

void FormDownloadSuche::Verschieben(int um)
{
    QTreeWidgetItem* z = ListViewSuchbegriffe->currentItem();
    if (!z || !z->isSelected())
        return;
    const int i = ListViewSuchbegriffe->indexOfTopLevelItem(z);
    const int ziel = i + um;
    if (ziel < 0 || ziel >= ListViewSuchbegriffe->topLevelItemCount())
        return;
    ListViewSuchbegriffe->takeTopLevelItem(i);
    ListViewSuchbegriffe->insertTopLevelItem(ziel, z);
    ListViewSuchbegriffe->clearSelection();
    ListViewSuchbegriffe->setCurrentItem(z);
    z->setSelected(true);
}

void FormDownloadSuche::cmdNachOben_Click()
{
    Verschieben(-1);
}

void FormDownloadSuche::cmdNachUnten_Click()
{
    Verschieben(+1);
}

void FormDownloadSuche::cmdSortieren_Click()
{
    if (Plattform::MsgBox(QStringLiteral("Möchten Sie die Suchbegriffe nach Alphabet sortieren?"), Box::YesNo | Box::Question,
                          QStringLiteral("Sortieren")) != Box::Yes)
        return;
    Sanduhr::Ein();
    // Stable, by lower-cased character codes (umlauts after z).
    QList<QTreeWidgetItem*> zeilen;
    while (ListViewSuchbegriffe->topLevelItemCount() > 0)
        zeilen << ListViewSuchbegriffe->takeTopLevelItem(0);
    std::stable_sort(zeilen.begin(), zeilen.end(), [](const QTreeWidgetItem* a, const QTreeWidgetItem* b) {
        return a->text(0).toLower() < b->text(0).toLower();
    });
    ListViewSuchbegriffe->addTopLevelItems(zeilen);
    Sanduhr::Aus();
}

void FormDownloadSuche::cmdok_Click()
{
    Sanduhr::Ein();
    ModulDownloadsuche::SuchbegriffeAusListeLesen(ListViewSuchbegriffe);
    Sanduhr::Aus();
    hide();
}

void FormDownloadSuche::cmdDownloadsucheJetzt_Click()
{
    ModulDownloadsuche::SuchbegriffeAusListeLesen(ListViewSuchbegriffe);
    ModulDownloadsuche::DownloadsucheAnzeigen();
    hide();
}

void FormDownloadSuche::cmdAbbrechen_Click()
{
    ModulDownloadsuche::ListeAusSuchbegriffenFuellen(ListViewSuchbegriffe);
    hide();
}

void FormDownloadSuche::closeEvent(QCloseEvent* e)
{
    if (ModulMain::AbbruchAngefordert) {
        e->accept();
        return;
    }
    // The close box keeps the edits, as OK does; only Escape and "Abbrechen" drop them.
    e->ignore();
    cmdok_Click();
}

void FormDownloadSuche::reject()
{
    cmdAbbrechen_Click();
}

bool FormDownloadSuche::eventFilter(QObject* o, QEvent* e)
{
    if (o == ListViewSuchbegriffe && e->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete && static_cast<QKeyEvent*>(e)->modifiers() == Qt::NoModifier) {
        cmdEntfernen_Click();
        return true;
    }
    return QDialog::eventFilter(o, e);
}
