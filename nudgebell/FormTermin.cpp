#include "nudgebell/FormTermin.h"

#include "platform/core/Datum.h"
#include "platform/core/DeutschesFormat.h"
#include "platform/core/OhneBenutzer.h"
#include "platform/core/Programmordner.h"
#include "platform/core/Prompter.h"
#include "platform/core/Uhr.h"
#include "shared/ModulForceFore.h"
#include "shared/ModulGrundbefehle.h"
#include "shared/Twips.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QThread>

FormTermin::FormTermin() : QWidget(nullptr, Qt::Dialog)
{
    setWindowTitle(QStringLiteral("Erinnerung"));
    QFont verdana(QStringLiteral("Verdana"));
    verdana.setPointSizeF(8.25);
    setFont(verdana);
    auto r = [this](int l, int o, int b, int h) { return Twips::Rechteck(l, o, b, h, this); };
    FrameTermin = new QFrame(this);
    FrameTermin->setFrameShape(QFrame::StyledPanel);
    FrameTermin->setGeometry(r(0, 0, 5925, 3585));
    // The decorative picture of the program folder; the box stays empty without it.
    PictureWizTermin = new QLabel(this);
    PictureWizTermin->setGeometry(r(60, 75, 1815, 3435));
    PictureWizTermin->setPixmap(QPixmap(Plattform::Programmordner() + QStringLiteral("/gifs/nudgebell-wiztermin.png")));
    TextDatum = new QLineEdit(this);
    TextDatum->setGeometry(r(2805, 75, 1125, 285));
    TextUhrzeit = new QLineEdit(this);
    TextUhrzeit->setGeometry(r(2805, 345, 1125, 285));
    TextInhalt = new QPlainTextEdit(this);
    TextInhalt->setGeometry(r(2805, 615, 2985, 1620));
    TextInhalt->installEventFilter(this);
    OptionNichtWiederkehrend = new QRadioButton(QStringLiteral("Einmalig"), this);
    OptionNichtWiederkehrend->setGeometry(r(2805, 2325, 3225, 225));
    OptionTaeglichWiederkehrend = new QRadioButton(QStringLiteral("Täglich wiederkehrend"), this);
    OptionTaeglichWiederkehrend->setGeometry(r(2805, 2565, 3225, 225));
    OptionWerkTaeglichWiederkehrend = new QRadioButton(QStringLiteral("Werktäglich wiederkehrend"), this);
    OptionWerkTaeglichWiederkehrend->setGeometry(r(2805, 2805, 3225, 225));
    OptionWoechentlichWiederkehrend = new QRadioButton(QStringLiteral("Wöchentlich wiederkehrend"), this);
    OptionWoechentlichWiederkehrend->setGeometry(r(2805, 3060, 3225, 225));
    auto* gruppe = new QButtonGroup(this);
    for (QRadioButton* o : {OptionNichtWiederkehrend, OptionTaeglichWiederkehrend, OptionWerkTaeglichWiederkehrend,
                            OptionWoechentlichWiederkehrend})
        gruppe->addButton(o);
    const char* beschriftung[] = {"Datum", "Uhrzeit", "Text"};
    const int oben[] = {75, 345, 615};
    for (int i = 0; i < 3; ++i) {
        auto* l = new QLabel(QString::fromUtf8(beschriftung[i]), this);
        l->setGeometry(r(2025, oben[i] + 30, 660, 255));
        auto* d = new QLabel(QStringLiteral(":"), this);
        d->setGeometry(r(2685, oben[i] + 30, 100, 255));
    }
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setGeometry(r(1755, 3720, 1305, 450));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("&Abbrechen"), this);
    cmdCancel->setGeometry(r(3090, 3720, 1305, 450));
    connect(cmdOK, &QPushButton::clicked, this, &FormTermin::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &FormTermin::cmdCancel_Click);
    setFixedSize(Twips::ZuPixel(5925, this), Twips::ZuPixel(4260, this));
}

void FormTermin::Fuellen(const cTermin* termin)
{
    const double zeit = termin ? termin->WeckZeit : Plattform::Jetzt();
    TextDatum->setText(Plattform::FormatDatum(zeit, QStringLiteral("dd\\.mm\\.yyyy")));
    TextUhrzeit->setText(Plattform::FormatDatum(zeit, QStringLiteral("hh\\:nn")));
    TextInhalt->setPlainText(termin ? termin->WeckText.trimmed() : QString());
    QRadioButton* optionen[] = {OptionNichtWiederkehrend, OptionTaeglichWiederkehrend, OptionWerkTaeglichWiederkehrend,
                                OptionWoechentlichWiederkehrend};
    const int intervall = termin ? termin->Intervall : 0;
    for (QRadioButton* o : optionen) {
        o->setAutoExclusive(false);
        o->setChecked(false);
    }
    if (intervall >= 0 && intervall <= 3)
        optionen[intervall]->setChecked(true);
    for (QRadioButton* o : optionen)
        o->setAutoExclusive(true);
}

std::shared_ptr<cTermin> FormTermin::Ergebnis() const
{
    auto t = std::make_shared<cTermin>();
    const double datum = Plattform::NurTag(ModulGrundbefehle::TextZuDatum(TextDatum->text()));
    const double zeit = Plattform::NurZeit(ModulGrundbefehle::TextZuDatum(TextUhrzeit->text()));
    t->WeckZeit = ModulGrundbefehle::DatumMitZeit(datum, zeit);
    t->WeckText = TextInhalt->toPlainText().trimmed();
    t->Aktiv = true;
    t->Typ = 0;
    t->Intervall = OptionTaeglichWiederkehrend->isChecked()       ? 1
                   : OptionWerkTaeglichWiederkehrend->isChecked() ? 2
                   : OptionWoechentlichWiederkehrend->isChecked() ? 3
                                                                  : 0;
    return t;
}

std::shared_ptr<cTermin> FormTermin::ShowAndGetTermin(const cTermin* termin)
{
    Fuellen(termin);
    Tag.clear();
    if (Plattform::FensterOhneBenutzerAbbrechen(windowTitle()))
        return nullptr;
    show();
    ModulForceFore::ForceForeground(this);
    while (isVisible()) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
    if (Tag != QStringLiteral("ok"))
        return nullptr;
    return Ergebnis();
}

void FormTermin::cmdOK_Click()
{
    if (!ModulGrundbefehle::IstDatum(TextDatum->text())) {
        Plattform::MsgBox(QStringLiteral("Das eingegebene Datum ist ungültig."), Box::Critical, QStringLiteral("Datum"));
        return;
    }
    if (!ModulGrundbefehle::IstDatum(TextUhrzeit->text())) {
        Plattform::MsgBox(QStringLiteral("Die eingegebene Uhrzeit ist ungültig."), Box::Critical, QStringLiteral("Uhrzeit"));
        return;
    }
    Tag = QStringLiteral("ok");
    hide();
}

void FormTermin::cmdCancel_Click()
{
    hide();
}

void FormTermin::closeEvent(QCloseEvent* e)
{
    // The close box is refused; the program closing the window is not.
    if (!e->spontaneous()) {
        e->accept();
        return;
    }
    e->ignore();
}

void FormTermin::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        cmdCancel_Click();
        return;
    }
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        cmdOK_Click();
        return;
    }
    QWidget::keyPressEvent(e);
}

bool FormTermin::eventFilter(QObject* o, QEvent* e)
{
    // Enter in the text starts a new line; everywhere else it confirms.
    if (o == TextInhalt && e->type() == QEvent::FocusIn)
        cmdOK->setDefault(false);
    else if (o == TextInhalt && e->type() == QEvent::FocusOut)
        cmdOK->setDefault(true);
    return QWidget::eventFilter(o, e);
}
