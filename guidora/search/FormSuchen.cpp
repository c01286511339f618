#include "guidora/search/FormSuchen.h"

#include "guidora/core/Hauptfenster.h"
#include "guidora/core/ModulMain.h"
#include "guidora/core/Sanduhr.h"
#include "guidora/search/Dialoghilfen.h"
#include "platform/core/Prompter.h"
#include "shared/Einstellungen.h"
#include "shared/ModulJokerErsetzen.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QString Entfernen = QStringLiteral("(Einträge entfernen)");

struct Feld {
    const char* beschriftung;
    bool vorgabe;
    const char* merktext;
    const char* liste;
};
const Feld kFelder[8] = {
    {"Sendung&titel", true, "titel;", "Titel,"},
    {"&Originaltitel", false, "originaltitel;", "Originaltitel,"},
    {"Kategorie, &Genre", false, "kategorie;", "Kategorietext,"},
    {"&Kurzbeschreibung", false, "kurzbeschreibung;", "Kurzbeschreibung,"},
    {"&Langbeschreibung", false, "langbeschreibung;", "Beschreibung,"},
    {"&Regie", false, "regie;", "Regie,"},
    {"&Darstellerliste", true, "darsteller;", "Darsteller,"},
    {"Sender&name", true, "sendername;", "Bezeichnung,"},
};
// Screen order: Titel, Originaltitel, Kategorie, Regie, Darsteller, Kurz-, Langbeschreibung, Sendername.
const int kBildschirm[8] = {0, 1, 2, 5, 6, 3, 4, 7};

}  // namespace

FormSuchen::FormSuchen(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormSuchen"));
    setWindowTitle(QStringLiteral("Einfache Textsuche"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    setFixedWidth(254);
    // The narrow window is laid out for this font; in a wider one the captions run past
    // their buttons.
    QFont schrift(QStringLiteral("Verdana"));
    schrift.setPointSizeF(8.25);
    setFont(schrift);
    Dialoghilfen::BannerEinrichten(this, QStringLiteral("Diese Suchfunktion durchsucht die Sendungen nach dem angegebenen Suchtext."))
        ->parentWidget()->setFixedWidth(254);
    auto* label = new QLabel(QStringLiteral("Suchbegriff :"), this);
    label->setGeometry(7, 56, 238, 15);
    TextSuchtext = new QComboBox(this);
    TextSuchtext->setEditable(true);
    TextSuchtext->setInsertPolicy(QComboBox::NoInsert);
    TextSuchtext->setGeometry(6, 72, 240, 24);
    cmdSuchen = new QPushButton(QStringLiteral("&Suchen"), this);
    cmdSuchen->setGeometry(6, 104, 94, 30);
    cmdSuchen->setDefault(true);
    cmdAbbrechenKnopf = new QPushButton(QStringLiteral("&Abbrechen"), this);
    cmdAbbrechenKnopf->setGeometry(102, 104, 71, 30);
    cmdErweitert = new QPushButton(QStringLiteral("&Erweitert >>"), this);
    cmdErweitert->setGeometry(175, 104, 71, 30);
    // The etched separator above the extended part: dark line, light line below it.
    const std::pair<const char*, QColor> linien[] = {{"Linie1", QColor(0x40, 0x40, 0x40)}, {"Linie2", QColor(0xE0, 0xE0, 0xE0)}};
    for (int i = 0; i < 2; ++i) {
        auto* linie = new QFrame(this);
        linie->setObjectName(QString::fromLatin1(linien[i].first));
        linie->setGeometry(5, 146 + i, 240, 1);
        linie->setAutoFillBackground(true);
        QPalette p = linie->palette();
        p.setColor(QPalette::Window, linien[i].second);
        linie->setPalette(p);
    }
    auto* erw = new QLabel(QStringLiteral("Suchbegriff suchen in :"), this);
    erw->setGeometry(6, 152, 208, 15);
    for (int i = 0; i < 8; ++i) {
        Felder[size_t(i)] = new QCheckBox(QString::fromUtf8(kFelder[i].beschriftung), this);
        Felder[size_t(i)]->setChecked(kFelder[i].vorgabe);
    }
    for (int s = 0; s < 8; ++s)
        Felder[size_t(kBildschirm[s])]->setGeometry(7, 169 + s * 14, 150, 14);
    Hilfe = new QPushButton(QStringLiteral("&Hilfe"), this);
    Hilfe->setGeometry(173, 246, 71, 30);

    connect(cmdSuchen, &QPushButton::clicked, this, [this] { cmdSuchen_Click(); });
    connect(cmdAbbrechenKnopf, &QPushButton::clicked, this, [this] { cmdAbbrechen_Click(); });
    connect(cmdErweitert, &QPushButton::clicked, this, [this] { cmdErweitert_Click(); });
    connect(Hilfe, &QPushButton::clicked, this, [] { Dialoghilfen::HilfeOeffnen(); });
    connect(TextSuchtext, &QComboBox::activated, this, [this] { TextSuchtext_Click(); });
    for (QCheckBox* c : Felder)
        connect(c, &QCheckBox::clicked, this, [this] {
            if (!m_laden)
                SuchfelderMerken();
        });

    // The remembered choice; ";" alone counts as nothing remembered.
    const QString gemerkt = Einstellungen.SuchfelderAuswahl;
    if (!gemerkt.isEmpty() && gemerkt != QStringLiteral(";")) {
        m_laden = true;
        for (int i = 0; i < 8; ++i)
            Felder[size_t(i)]->setChecked(
                gemerkt.contains(QStringLiteral(";") + QString::fromUtf8(kFelder[i].merktext), Qt::CaseInsensitive));
        m_laden = false;
    }
    HoeheSetzen();
}

FormSuchen& FormSuchen::Instanz()
{
    static FormSuchen* f = new FormSuchen;
    return *f;
}

void FormSuchen::HoeheSetzen()
{
    setFixedHeight(m_erweitert ? 290 : 147);
}

void FormSuchen::FillAndShow()
{
    TextSuchtext->clear();
    TextSuchtext->setEditText(QString());
    for (int i = 1; i <= ModulMain::colSuchtexte.Count(); ++i)
        TextSuchtext->addItem(ModulMain::colSuchtexte(i));
    if (ModulMain::colSuchtexte.Count() >= 1)
        TextSuchtext->addItem(Entfernen);
    TextSuchtext->setEditText(QString());
    Suchtext.clear();
    Suchfelder.clear();
    show();
    TextSuchtext->setFocus();
}

QString FormSuchen::SuchtextBereinigen(const QString& text)
{
    QString t = text.trimmed();
    for (const char* z : {"%", "_", "*", ";"})
        t = ModulJokerErsetzen::JokerErsetzen(t, QString::fromLatin1(z), QStringLiteral(" "));
    return t.trimmed();
}

QString FormSuchen::Suchfeldliste() const
{
    QString liste;
    for (int i = 0; i < 8; ++i)
        if (Felder[size_t(i)]->isChecked())
            liste += QString::fromUtf8(kFelder[i].liste);
    if (liste.endsWith(QLatin1Char(',')))
        liste.chop(1);
    return liste;
}

void FormSuchen::cmdSuchen_Click()
{
    const QString text = SuchtextBereinigen(TextSuchtext->currentText());
    TextSuchtext->setEditText(text);
    if (text.isEmpty()) {
        Plattform::MsgBox(QStringLiteral("Moment!\nSie haben das Feld für den Suchtext leer gelassen."), Box::Information,
                          QStringLiteral("Kein Suchkriterium"));
        return;
    }
    for (int i = 0; i < TextSuchtext->count(); ++i)
        if (TextSuchtext->itemText(i).trimmed().toLower() == text.toLower()) {
            TextSuchtext->removeItem(i);
            break;
        }
    TextSuchtext->insertItem(0, text);
    if (TextSuchtext->itemText(TextSuchtext->count() - 1) != Entfernen)
        TextSuchtext->addItem(Entfernen);
    TextSuchtext->setEditText(text);
    TextListe neu;
    for (int i = 0; i < TextSuchtext->count(); ++i) {
        const QString t = TextSuchtext->itemText(i);
        if (t != Entfernen && !t.isEmpty())
            neu.Add(t);
    }
    ModulMain::colSuchtexte = neu;

    Suchtext = text;
    Suchfelder = Suchfeldliste();
    Sanduhr::Ein();
    if (Hauptfenster* f = FormOberfläche())
        f->ShowSuche(Suchtext, QString(), QString(), Suchfelder);
    Sanduhr::Aus();
    hide();
}

void FormSuchen::cmdAbbrechen_Click()
{
    Suchtext.clear();
    Suchfelder.clear();
    hide();
}

void FormSuchen::reject()
{
    cmdAbbrechen_Click();
}

bool FormSuchen::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate)
        TextSuchtext->setFocus();
    return QDialog::event(e);
}

void FormSuchen::cmdErweitert_Click()
{
    m_erweitert = !m_erweitert;
    cmdErweitert->setText(m_erweitert ? QStringLiteral("&Erweitert <<") : QStringLiteral("&Erweitert >>"));
    HoeheSetzen();
}

void FormSuchen::TextSuchtext_Click()
{
    if (TextSuchtext->currentText() != Entfernen)
        return;
    if (Plattform::MsgBox(QStringLiteral("Alle Einträge aus der Suchhistorie entfernen ?"), Box::YesNo | Box::Exclamation,
                          QStringLiteral("Einträge entfernen")) == Box::Yes) {
        ModulMain::colSuchtexte = TextListe();
        TextSuchtext->clear();
        TextSuchtext->setEditText(QString());
    }
}

void FormSuchen::SuchfelderMerken()
{
    QString t = QStringLiteral(";");
    for (int i = 0; i < 8; ++i)
        if (Felder[size_t(i)]->isChecked())
            t += QString::fromUtf8(kFelder[i].merktext);
    Einstellungen.SuchfelderAuswahl = t;
}

void FormSuchen::closeEvent(QCloseEvent* e)
{
    // The close box only hides; the program's exit deletes the window.
    if (ModulMain::AbbruchAngefordert) {
        e->accept();
        return;
    }
    e->ignore();
    hide();
}
