#include "guidora/search/FormFiltersuche.h"

#include "guidora/core/Hauptfenster.h"
#include "guidora/core/ModulMain.h"
#include "guidora/core/ModulNachschlagen.h"
#include "guidora/core/ModulSteuerelemente.h"
#include "guidora/core/Sanduhr.h"
#include "guidora/search/Dialoghilfen.h"
#include "guidora/search/FormFinderDefinieren.h"
#include "guidora/search/ModulFinderLauf.h"
#include "platform/core/Prompter.h"
#include "shared/ModulGrundbefehle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {
FormFiltersuche* g_instanz = nullptr;
const QString CrLf = QStringLiteral("\r\n");
}

FormFiltersuche::FormFiltersuche(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormFiltersuche"));
    setWindowTitle(QStringLiteral("Kategorie-Suche"));
    setAttribute(Qt::WA_DeleteOnClose);  // the close box unloads; the buttons only hide
    resize(350, 382);
    auto* haupt = new QVBoxLayout(this);
    haupt->setContentsMargins(0, 0, 0, 0);
    haupt->addWidget(Dialoghilfen::BannerEinrichten(this, QStringLiteral("Mit dieser Suchfunktion können Sie alle Sendungen "
                                                                         "anzeigen lassen, die bestimmten Kategorien angehören."))
                         ->parentWidget());
    auto* zeile = new QHBoxLayout;
    zeile->setContentsMargins(51, 0, 8, 8);
    haupt->addLayout(zeile, 1);
    auto* links = new QVBoxLayout;
    auto* label = new QLabel(QStringLiteral("Verfügbare Kategorien :"));
    QFont fett = label->font();
    fett.setBold(true);
    label->setFont(fett);
    links->addWidget(label);
    ListKeywords = new QListWidget;
    links->addWidget(ListKeywords);
    zeile->addLayout(links, 1);
    auto* rechts = new QVBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("&OK"));
    ok->setDefault(true);
    auto* abbrechen = new QPushButton(QStringLiteral("&Abbrechen"));
    auto* keine = new QPushButton(QStringLiteral("&Keine markieren"));
    auto* finder = new QPushButton(QStringLiteral("&Finder erstellen.."));
    for (QPushButton* b : {ok, abbrechen, keine, finder})
        rechts->addWidget(b);
    rechts->addStretch(1);
    zeile->addLayout(rechts);
    haupt->addWidget(new QStatusBar(this));
    connect(ok, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(abbrechen, &QPushButton::clicked, this, [this] { cmdAbbrechen_Click(); });
    connect(keine, &QPushButton::clicked, this, [this] { cmdKeinenMarkieren_Click(); });
    connect(finder, &QPushButton::clicked, this, [this] { cmdFinderErstellen_Click(); });

    const TextListe kw = ModulNachschlagen::GetKeywordListe();
    for (int i = 1; i <= kw.Count(); ++i) {
        auto* e = new QListWidgetItem(kw(i), ListKeywords);
        e->setFlags(e->flags() | Qt::ItemIsUserCheckable);
        e->setCheckState(Qt::Unchecked);
    }
    ListKeywords->scrollToTop();
    g_instanz = this;
    connect(this, &QObject::destroyed, [] { g_instanz = nullptr; });
}

FormFiltersuche& FormFiltersuche::Instanz()
{
    if (!g_instanz)
        new FormFiltersuche;
    return *g_instanz;
}

QStringList FormFiltersuche::Markiert() const
{
    QStringList l;
    for (int i = 0; i < ListKeywords->count(); ++i)
        if (ListKeywords->item(i)->checkState() == Qt::Checked)
            l << ListKeywords->item(i)->text();
    return l;
}

void FormFiltersuche::cmdOK_Click()
{
    Sanduhr::Ein();
    const QStringList m = Markiert();
    if (m.size() > 40) {
        Plattform::MsgBox(QStringLiteral("Es sind zu viele Kategorien ausgewählt.\nBitte markieren Sie weniger Elemente."),
                          Box::Critical, QStringLiteral("Zu viele Elemente"));
    } else if (m.isEmpty()) {
        Plattform::MsgBox(QStringLiteral("Moment!\nBitte markieren Sie mindestens eine Kategorie."), Box::Information,
                          QStringLiteral("Keine Auswahl"));
    } else {
        TextListe kw;
        for (const QString& k : m)
            kw.Add(k);
        if (Hauptfenster* f = FormOberfläche())
            f->ShowFilter(kw);
        hide();
    }
    Sanduhr::Aus();
}

void FormFiltersuche::cmdAbbrechen_Click()
{
    hide();
}

void FormFiltersuche::cmdKeinenMarkieren_Click()
{
    const int oben = ListKeywords->verticalScrollBar()->value();
    for (int i = 0; i < ListKeywords->count(); ++i)
        ListKeywords->item(i)->setCheckState(Qt::Unchecked);
    ListKeywords->verticalScrollBar()->setValue(oben);
}

cFinder FormFiltersuche::KategorieFinder(const QStringList& keywords)
{
    QStringList terme;
    for (const QString& k : keywords)
        // A keyword from the listings is matched literally: quotes doubled, wildcards escaped.
        terme << QStringLiteral("','+Keywords+',' like ") +
                     ModulGrundbefehle::SQLText(QStringLiteral("*,") + ModulGrundbefehle::LikeMaskieren(k) + QStringLiteral(",*"));
    const QStringList zeilen{QStringLiteral("Select * from FinderBasis "), QStringLiteral("Where Datum>=date() "),
                             QStringLiteral(" and (") + terme.join(CrLf + QStringLiteral("  or  ")) + QStringLiteral(")"),
                             QStringLiteral("Order by Datum, Uhrzeit;")};
    return cFinder{QStringLiteral("Eigener Finder"),
                   QStringLiteral("Findet Sendungen der Kategorie: ") + keywords.join(QLatin1Char(',')), zeilen.join(CrLf)};
}

void FormFiltersuche::cmdFinderErstellen_Click()
{
    // With nothing ticked the condition stays empty for the user to fill in the wizard.
    cFinder f = KategorieFinder(Markiert());
    FormFinderDefinieren& fd = FormFinderDefinieren::Instanz();
    fd.hide();
    if (!fd.FinderDefinieren(f) || f.Name.isEmpty())
        return;
    f.Name = ModulGrundbefehle::GetEindeutigenSchluessel(ModulMain::colFinder, f.Name);
    ModulMain::colFinder.Add(f, f.Name);
    fd.SetFinderInListview();
    fd.GetFinderVonListview();
    ModulSteuerelemente::FinderMenueAufbauen();
}
