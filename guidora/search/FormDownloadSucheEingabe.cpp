#include "guidora/search/FormDownloadSucheEingabe.h"

#include "guidora/core/ModulMain.h"
#include "guidora/search/Dialoghilfen.h"
#include "guidora/search/FormSuchen.h"
#include "platform/core/Prompter.h"
#include "shared/Einstellungen.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
struct Feld {
    const char* beschriftung;
    const char* name;
};
const Feld kFelder[8] = {{"Sendungtitel", "Titel"},         {"Originaltitel", "Originaltitel"},
                         {"Kategorie, Genre", "Kategorietext"}, {"Kurzbeschreibung", "Kurzbeschreibung"},
                         {"Langbeschreibung", "Beschreibung"}, {"Regie", "Regie"},
                         {"Darstellerliste", "Darsteller"},   {"Sendername", "Bezeichnung"}};
}

FormDownloadSucheEingabe::FormDownloadSucheEingabe(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormDownloadSucheEingabe"));
    setWindowTitle(QStringLiteral("Suchtext eingeben"));
    auto* haupt = new QVBoxLayout(this);
    haupt->setContentsMargins(0, 0, 0, 8);
    haupt->addWidget(Dialoghilfen::BannerEinrichten(this, QStringLiteral("Bitte geben Sie einen Suchtext ein."))->parentWidget());
    auto* rest = new QVBoxLayout;
    rest->setContentsMargins(8, 0, 8, 0);
    haupt->addLayout(rest);
    rest->addWidget(new QLabel(QStringLiteral("Suchbegriff :")));
    Suchtext = new QComboBox;
    Suchtext->setEditable(true);
    Suchtext->setInsertPolicy(QComboBox::NoInsert);
    rest->addWidget(Suchtext);
    rest->addWidget(new QLabel(QStringLiteral("Suchbegriff suchen in :")));
    auto* gitter = new QGridLayout;
    for (int i = 0; i < 8; ++i) {
        Felder[size_t(i)] = new QCheckBox(QString::fromUtf8(kFelder[i].beschriftung));
        gitter->addWidget(Felder[size_t(i)], i % 4, i / 4);
    }
    rest->addLayout(gitter);
    rest->addWidget(new QLabel(QStringLiteral("Gewünschte Aktion :")));
    CheckAnzeigen = new QCheckBox(QStringLiteral("Gefundene Sendungen anzeigen"));
    CheckFavoritenliste = new QCheckBox(QStringLiteral("Autom. zur Favoritenliste hinzufügen"));
    CheckFavoritenlisteErinnerung = new QCheckBox(QStringLiteral("Autom. zur Erinnerung kennzeichnen"));
    CheckFavoritenlisteAufzeichnung = new QCheckBox(QStringLiteral("Autom. zur Aufzeichnung kennzeichnen"));
    for (QCheckBox* c : {CheckAnzeigen, CheckFavoritenliste, CheckFavoritenlisteErinnerung, CheckFavoritenlisteAufzeichnung})
        rest->addWidget(c);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    auto* ok = new QPushButton(QStringLiteral("Ü&bernehmen"));
    ok->setDefault(true);
    auto* abbrechen = new QPushButton(QStringLiteral("&Abbrechen"));
    knoepfe->addWidget(ok);
    knoepfe->addWidget(abbrechen);
    rest->addLayout(knoepfe);
    connect(ok, &QPushButton::clicked, this, [this] { cmdUebernehmen_Click(); });
    connect(abbrechen, &QPushButton::clicked, this, [this] { cmdAbbrechen_Click(); });
    // The reminder and recording marks belong to favourites-list entries.
    connect(CheckFavoritenliste, &QCheckBox::toggled, this, [this](bool an) {
        if (!an) {
            CheckFavoritenlisteErinnerung->setChecked(false);
            CheckFavoritenlisteAufzeichnung->setChecked(false);
        }
    });
    for (QCheckBox* c : {CheckFavoritenlisteErinnerung, CheckFavoritenlisteAufzeichnung})
        connect(c, &QCheckBox::toggled, this, [this](bool an) {
            if (an)
                CheckFavoritenliste->setChecked(true);
        });
}

FormDownloadSucheEingabe& FormDownloadSucheEingabe::Instanz()
{
    static FormDownloadSucheEingabe* f = new FormDownloadSucheEingabe;
    return *f;
}

void FormDownloadSucheEingabe::FillAndShow(const QString& VoreingestellterSuchtext, const QString& VoreingestellteSuchfelder)
{
    Suchtext->clear();
    for (int i = 1; i <= ModulMain::colSuchtexte.Count(); ++i)
        Suchtext->addItem(ModulMain::colSuchtexte(i));
    ErgebnisSuchtext = VoreingestellterSuchtext;
    ErgebnisSuchfelder = VoreingestellteSuchfelder;
    Suchtext->setEditText(VoreingestellterSuchtext);
    Tag.clear();
    const QString liste = QStringLiteral(",") + VoreingestellteSuchfelder + QStringLiteral(",");
    const auto hat = [&](const char* name) {
        return liste.contains(QStringLiteral(",") + QString::fromUtf8(name) + QStringLiteral(","), Qt::CaseInsensitive);
    };
    for (int i = 0; i < 8; ++i)
        Felder[size_t(i)]->setChecked(hat(kFelder[i].name) || (i == 0 && hat("Sendung")));
    show();
}

bool FormDownloadSucheEingabe::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate) {
        Suchtext->setFocus();
        CheckFavoritenlisteAufzeichnung->setEnabled(Einstellungen.TVAnwendungNutzen && !Einstellungen.SkriptDateiname.isEmpty());
    }
    return QDialog::event(e);
}

void FormDownloadSucheEingabe::reject()
{
    cmdAbbrechen_Click();
}

void FormDownloadSucheEingabe::cmdUebernehmen_Click()
{
    const QString t = FormSuchen::SuchtextBereinigen(Suchtext->currentText());
    ErgebnisSuchtext = t;
    Suchtext->setEditText(t);
    if (t.isEmpty()) {
        Plattform::MsgBox(QStringLiteral("Moment!\nSie haben das Feld für den Suchtext leer gelassen."), Box::Information,
                          QStringLiteral("Kein Suchkriterium"));
        return;
    }
    bool vorhanden = false;
    for (int i = 0; i < Suchtext->count(); ++i)
        vorhanden = vorhanden || Suchtext->itemText(i) == t;
    if (!vorhanden)
        Suchtext->insertItem(0, t);
    Suchtext->setEditText(t);
    TextListe neu;
    for (int i = 0; i < Suchtext->count(); ++i)
        neu.Add(Suchtext->itemText(i));
    ModulMain::colSuchtexte = neu;
    QString felder;
    for (int i = 0; i < 8; ++i)
        if (Felder[size_t(i)]->isChecked())
            felder += QString::fromUtf8(kFelder[i].name) + QStringLiteral(",");
    if (felder.endsWith(QLatin1Char(',')))
        felder.chop(1);
    ErgebnisSuchfelder = felder;
    Tag = QStringLiteral("ok");
    hide();
}

void FormDownloadSucheEingabe::cmdAbbrechen_Click()
{
    ErgebnisSuchtext.clear();
    ErgebnisSuchfelder.clear();
    Tag.clear();
    hide();
}

void FormDownloadSucheEingabe::closeEvent(QCloseEvent* e)
{
    if (ModulMain::AbbruchAngefordert) {
        e->accept();
        return;
    }
    Tag.clear();
    e->ignore();
    hide();
}
