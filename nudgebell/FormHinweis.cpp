#include "nudgebell/FormHinweis.h"

#include "nudgebell/FormNudgebell.h"
#include "nudgebell/ModulNudgebell.h"
#include "nudgebell/ModulTermine.h"
#include "platform/core/Datum.h"
#include "platform/core/Uhr.h"
#include "shared/ModulGrundbefehle.h"
#include <QAbstractItemView>
#include <QCloseEvent>

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

namespace {
QPointer<FormHinweis> g_hinweis;
const QString Kopf = QStringLiteral("Sie wollten sich erinnern lassen.");
}

FormHinweis& FormHinweis::Instanz()
{
    if (!g_hinweis)
        g_hinweis = new FormHinweis();
    return *g_hinweis;
}

bool FormHinweis::Geladen()
{
    return !g_hinweis.isNull();
}

void FormHinweis::Entladen()
{
    delete g_hinweis.data();
}

FormHinweis::FormHinweis() : QWidget(nullptr, Qt::Dialog)
{
    setWindowTitle(QStringLiteral("TV-Erinnerung"));
    QFont verdana(QStringLiteral("Verdana"));
    verdana.setPointSizeF(8.25);
    setFont(verdana);
    HinweisPicture = new QLabel(this);
    HinweisPicture->setGeometry(11, 14, 30, 25);
    HinweisPicture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(25, 25));
    LabelHinweisTitel = new QLabel(QStringLiteral("Achtung !"), this);
    QFont fett = verdana;
    fett.setBold(true);
    LabelHinweisTitel->setFont(fett);
    LabelHinweisTitel->setGeometry(49, 12, 261, 16);
    LabelHinweisText = new QLabel(QStringLiteral("Der Zeitpunkt für die TV-Erinnerung ist erreicht."), this);
    LabelHinweisText->setWordWrap(true);
    LabelHinweisText->setTextFormat(Qt::PlainText);
    LabelHinweisText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LabelHinweisText->setGeometry(49, 28, 264, 60);
    FrameComboFunktion = new QFrame(this);
    FrameComboFunktion->setGeometry(49, 87, 146, 19);
    ComboFunktion = new QComboBox(FrameComboFunktion);
    ComboFunktion->setGeometry(-2, -2, 149, 21);
    ComboFunktion->addItems({QStringLiteral("Termin schließen"), QStringLiteral("Erneut erinnern in 2 Minuten"),
                             QStringLiteral("Erneut erinnern in 5 Minuten"), QStringLiteral("Erneut erinnern in 10 Minuten"),
                             QStringLiteral("Erneut erinnern in 15 Minuten"), QStringLiteral("Erneut erinnern in 30 Minuten"),
                             QStringLiteral("Erneut erinnern in 45 Minuten"), QStringLiteral("Erneut erinnern in 60 Minuten"),
                             QStringLiteral("Erneut erinnern in 2 Stunden"), QStringLiteral("Erneut erinnern in 3 Stunden"),
                             QStringLiteral("Erneut erinnern in 4 Stunden"), QStringLiteral("Erneut erinnern in 5 Stunden")});
    ComboFunktion->installEventFilter(this);
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setGeometry(204, 87, 101, 33);
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, [this] { ModulNudgebell::Abgesichert([this] { cmdOK_Click(); }); });
    TimerOKErlaubt = new QTimer(this);
    TimerOKErlaubt->setSingleShot(true);
    connect(TimerOKErlaubt, &QTimer::timeout, this, [this] { TimerOKErlaubtTag = QStringLiteral("ok"); });
    resize(311, 128);
}

int FormHinweis::Schlummerminuten(int index)
{
    static const int minuten[] = {0, 2, 5, 10, 15, 30, 45, 60, 120, 180, 240, 300};
    return index >= 0 && index < 12 ? minuten[index] : 0;
}

QString FormHinweis::SchlummerText(const QString& hinweistext)
{
    QString text = hinweistext;
    if (text.startsWith(Kopf + QStringLiteral("\r\n")))
        text = text.mid(Kopf.size() + 2);
    if (text.startsWith(Kopf))
        text = text.mid(Kopf.size());
    return text;
}

void FormHinweis::Fit()
{
    if (isVisible() && (windowState() & Qt::WindowMinimized))
        setWindowState(Qt::WindowNoState);
    LabelHinweisText->setFixedHeight(LabelHinweisText->heightForWidth(LabelHinweisText->width()));
    const int hoehe = LabelHinweisText->height();
    const int oben = hoehe <= 50 ? 81 : LabelHinweisText->y() + hoehe + 10;
    cmdOK->move(cmdOK->x(), oben);
    resize(width(), oben + cmdOK->height() + 35 - 23);   // outer height minus the caption bar
    FrameComboFunktion->move(FrameComboFunktion->x(), oben + (cmdOK->height() - FrameComboFunktion->height()) / 2);
    ComboFunktion->view()->setMinimumWidth(180);
    ComboFunktion->setMaxVisibleItems(12);
    ComboFunktion->setCurrentIndex(0);
}

void FormHinweis::cmdOK_Click()
{
    if (TimerOKErlaubtTag != QStringLiteral("ok"))
        return;
    const double jetzt = Plattform::Jetzt();
    const double minute = ModulGrundbefehle::DatumMitZeit(Plattform::NurTag(jetzt), Plattform::TimeSerial(Plattform::Stunde(jetzt), Plattform::Minute(jetzt), 0));
    const int index = ComboFunktion->currentIndex();
    if (index >= 1) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        auto t = std::make_shared<cTermin>();
        t->WeckZeit = Plattform::DatumAddieren(QStringLiteral("n"), Schlummerminuten(index), minute);
        t->WeckText = SchlummerText(LabelHinweisText->text());
        t->Aktiv = true;
        t->Typ = 0;
        t->Intervall = 0;
        ModulNudgebell::colTermine.Add(t);
        if (FormNudgebell* f = FormNudgebell::Aktuell())
            f->Ausfüllen();
        ModulNudgebell::Abgesichert([] { ModulTermine::TermineSpeichern(); });
        QApplication::restoreOverrideCursor();
    }
    hide();
    emit Geschlossen();
}

bool FormHinweis::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate) {
        TimerOKErlaubtTag.clear();
        TimerOKErlaubt->start(200);
    }
    return QWidget::event(e);
}

void FormHinweis::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Escape) {
        cmdOK_Click();
        return;
    }
    QWidget::keyPressEvent(e);
}

bool FormHinweis::eventFilter(QObject* o, QEvent* e)
{
    if (o == ComboFunktion && e->type() == QEvent::KeyPress) {
        const int taste = static_cast<QKeyEvent*>(e)->key();
        if (taste == Qt::Key_Space || taste == Qt::Key_Return || taste == Qt::Key_Enter || taste == Qt::Key_Escape) {
            cmdOK_Click();
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

void FormHinweis::closeEvent(QCloseEvent* e)
{
    // The close box hides it, as OK would without a choice.
    e->ignore();
    hide();
}
