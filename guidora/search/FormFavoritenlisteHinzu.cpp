#include "guidora/search/FormFavoritenlisteHinzu.h"

#include "guidora/core/ModulMain.h"
#include "guidora/core/Sanduhr.h"
#include "guidora/pages/ModulSuchausdruck.h"
#include "guidora/search/Dialoghilfen.h"
#include "platform/core/Prompter.h"
#include "shared/Einstellungen.h"
#include "shared/ModulDatenbankzugriff.h"
#include "shared/ModulGrundbefehle.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

FormFavoritenlisteHinzu::FormFavoritenlisteHinzu(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormFavoritenlisteHinzu"));
    setWindowTitle(QStringLiteral("Sendung hinzufügen"));
    resize(380, 420);
    auto* haupt = new QVBoxLayout(this);
    haupt->setContentsMargins(0, 0, 0, 8);
    haupt->addWidget(Dialoghilfen::BannerEinrichten(this, QStringLiteral("Bitte bestimmen Sie die Sendung (oder die Sendungen) "
                                                                         "die Sie zur Favoritenliste hinzufügen möchten."))
                         ->parentWidget());
    auto* rest = new QVBoxLayout;
    rest->setContentsMargins(8, 0, 8, 0);
    haupt->addLayout(rest, 1);
    rest->addWidget(new QLabel(QStringLiteral("Suchbegriff (aus Titel oder Darsteller) :")));
    auto* suche = new QHBoxLayout;
    TextSuchbegriff = new QLineEdit;
    cmdSuchen = new QPushButton(QStringLiteral("&Suchen"));
    suche->addWidget(TextSuchbegriff, 1);
    suche->addWidget(cmdSuchen);
    auto* bild = Dialoghilfen::JetztSuchenKnopf(this);
    suche->addWidget(bild);
    connect(bild, &QToolButton::clicked, this, [this] {
        if (cmdSuchen->isEnabled())
            cmdSuchen_Click();
    });
    rest->addLayout(suche);
    rest->addWidget(new QLabel(QStringLiteral("Gefundene Sendungen :")));
    ListErgebnis = new QListWidget;
    rest->addWidget(ListErgebnis, 1);
    rest->addWidget(new QLabel(QStringLiteral("Gewünschte Aktion :")));
    CheckWiederholungen = new QCheckBox(QStringLiteral("Wiederholungen ebenfalls berücksichtigen"));
    CheckErinnern = new QCheckBox(QStringLiteral("An diese Sendung künfig immer erinnern"));
    CheckAufzeichnen = new QCheckBox(QStringLiteral("Diese Sendung künftig immer aufzeichnen"));
    for (QCheckBox* c : {CheckWiederholungen, CheckErinnern, CheckAufzeichnen})
        rest->addWidget(c);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    cmdHinzufügen = new QPushButton(QStringLiteral("&Hinzufügen"));
    cmdHinzufügen->setDefault(true);
    auto* abbrechen = new QPushButton(QStringLiteral("&Abbrechen"));
    knoepfe->addWidget(cmdHinzufügen);
    knoepfe->addWidget(abbrechen);
    rest->addLayout(knoepfe);
    connect(cmdSuchen, &QPushButton::clicked, this, [this] { cmdSuchen_Click(); });
    TextSuchbegriff->installEventFilter(this);
    connect(cmdHinzufügen, &QPushButton::clicked, this, [this] { cmdHinzufügen_Click(); });
    connect(abbrechen, &QPushButton::clicked, this, [this] { cmdAbbrechen_Click(); });
}

FormFavoritenlisteHinzu& FormFavoritenlisteHinzu::Instanz()
{
    static FormFavoritenlisteHinzu* f = new FormFavoritenlisteHinzu;
    return *f;
}

void FormFavoritenlisteHinzu::FillAndShow(const QString& VoreingestellterSuchtext)
{
    TextSuchbegriff->setText(VoreingestellterSuchtext);
    ListErgebnis->clear();
    show();
    TextSuchbegriff->setFocus();
}

QString FormFavoritenlisteHinzu::TitelSQL(const QString& suchwort)
{
    const QString bedingung = ModulSuchausdruck::SuchausdruckZuSQL(
        suchwort, QStringLiteral("Sendung,Originaltitel,Kategorietext,Regie,Darsteller"));
    if (bedingung.isEmpty())
        return {};
    return QStringLiteral(" Select Distinct Sendungen.Titel from (Sendungen Inner Join Sender On Sendungen.SenderKennung = "
                          "Sender.SenderKennung) Inner Join SendungenDetails On Sendungen.Pos = SendungenDetails.Pos Where ") +
           bedingung + QStringLiteral(" and Sender.Favorit=true  Order by Sendungen.Titel;");
}

QString FormFavoritenlisteHinzu::PosSQL(const QStringList& titel)
{
    QString sql = QStringLiteral(" Select Distinct Sendungen.Pos from (Sendungen Inner Join Sender On "
                                 "Sendungen.SenderKennung=Sender.SenderKennung) Inner Join SendungenDetails On "
                                 "Sendungen.Pos=SendungenDetails.Pos Where Titel in('---'");
    for (const QString& t : titel)
        sql += QStringLiteral(",") + ModulGrundbefehle::SQLText(t);
    return sql + QStringLiteral(" ) and Sender.Favorit=true");
}

void FormFavoritenlisteHinzu::cmdSuchen_Click()
{
    const QString sql = TitelSQL(TextSuchbegriff->text().trimmed());
    if (TextSuchbegriff->text().trimmed().isEmpty() || sql.isEmpty()) {
        Plattform::MsgBox(QStringLiteral("Moment!\nSie haben das Feld für den Suchtext leer gelassen."), Box::Information,
                          QStringLiteral("Kein Suchkriterium"));
        return;
    }
    Sanduhr::Ein();
    try {
        Dao::Database db = ModulDatenbankzugriff::DatenbankOeffnen(Einstellungen.DBDatei);
        Dao::Recordset rs = ModulDatenbankzugriff::RecordsetOeffnen(db, sql, 4, 256);
        ListErgebnis->clear();
        for (; !rs.Eof(); rs.MoveNext()) {
            auto* e = new QListWidgetItem(rs.Fields(0).Value().ToString(), ListErgebnis);
            e->setFlags(e->flags() | Qt::ItemIsUserCheckable);
            e->setCheckState(Qt::Unchecked);
        }
        ModulDatenbankzugriff::DBObjektSchliessen(rs);
        ModulDatenbankzugriff::DBObjektSchliessen(db);
    } catch (...) {
        Sanduhr::Aus();
        throw;
    }
    const int n = ListErgebnis->count();
    if (n == 1 || n == 2)
        for (int i = 0; i < n; ++i)
            ListErgebnis->item(i)->setCheckState(Qt::Checked);
    if (n >= 1)
        ListErgebnis->setFocus();
    Sanduhr::Aus();
}

QStringList FormFavoritenlisteHinzu::GewählteTitel() const
{
    QStringList l;
    for (int i = 0; i < ListErgebnis->count(); ++i)
        if (ListErgebnis->item(i)->checkState() == Qt::Checked)
            l << ListErgebnis->item(i)->text();
    return l;
}

void FormFavoritenlisteHinzu::cmdHinzufügen_Click()
{
    Auswahlabgebrochen = false;
    hide();
}

void FormFavoritenlisteHinzu::cmdAbbrechen_Click()
{
    Auswahlabgebrochen = true;
    hide();
}

void FormFavoritenlisteHinzu::reject()
{
    cmdAbbrechen_Click();
}

bool FormFavoritenlisteHinzu::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate)
        TextSuchbegriff->setFocus();
    return QDialog::event(e);
}

bool FormFavoritenlisteHinzu::eventFilter(QObject* o, QEvent* e)
{
    // Enter in the search box searches; everywhere else it confirms.
    if (o == TextSuchbegriff && e->type() == QEvent::FocusIn)
        cmdSuchen->setDefault(true);
    else if (o == TextSuchbegriff && e->type() == QEvent::FocusOut)
        cmdHinzufügen->setDefault(true);
    return QDialog::eventFilter(o, e);
}

void FormFavoritenlisteHinzu::closeEvent(QCloseEvent* e)
{
    if (ModulMain::AbbruchAngefordert) {
        e->accept();
        return;
    }
    Auswahlabgebrochen = true;
    e->ignore();
    hide();
}
