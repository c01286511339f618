#include "recwright/script/FormAufzeichnungsskript.h"

#include "shared/ModulFreierBildschirmbereich.h"
#include "shared/Twips.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QStyle>
#include <QThread>
#include <QTimer>

namespace {
QPointer<FormAufzeichnungsskript> g_fenster;
constexpr int MaxVerlauf = 20;
}

FormAufzeichnungsskript& FormAufzeichnungsskript::Instanz()
{
    if (!g_fenster)
        g_fenster = new FormAufzeichnungsskript();
    return *g_fenster;
}

bool FormAufzeichnungsskript::Geladen()
{
    return !g_fenster.isNull();
}

void FormAufzeichnungsskript::Entladen()
{
    delete g_fenster.data();
}

FormAufzeichnungsskript::FormAufzeichnungsskript()
    : QFrame(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QApplication::palette().color(QPalette::ToolTipBase));
    setPalette(p);
    setFrameStyle(QFrame::Box);
    const QString tipp =
        QStringLiteral("Zeigt aktuelle Steuerung der verknüpften TV-Anwendung an. Klicken für mehr Informationen.");
    PictureInfoSymbol = new QLabel(this);
    PictureInfoSymbol->setGeometry(Twips::Rechteck(45, 45, 255, 240, this));
    PictureInfoSymbol->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(16, 16));
    PictureInfoSymbol->setToolTip(tipp);
    LabelAktuelleAktion = new QLabel(QStringLiteral("Aktion"), this);
    LabelAktuelleAktion->setGeometry(Twips::Rechteck(375, 60, 2580, 615, this));
    LabelAktuelleAktion->setWordWrap(true);
    LabelAktuelleAktion->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LabelAktuelleAktion->setToolTip(tipp);
    LabelAktuelleAktion->installEventFilter(this);
    mnuPopupVerlauf = new QMenu(this);
    resize(Twips::ZuPixel(3000, this), Twips::ZuPixel(720, this));
    int32_t oben = 0, links = 0, rechts = 0, unten = 0;
    ModulFreierBildschirmbereich::GetFreierBildschirmbereich(oben, links, rechts, unten);
    move(std::max(0, rechts - width()), std::max(0, unten - height()));
}

QString FormAufzeichnungsskript::AktuelleAktion() const
{
    return LabelAktuelleAktion->text();
}

void FormAufzeichnungsskript::ShowDebugInfo(const QString& Aktionstext)
{
    LabelAktuelleAktion->setText(Aktionstext);
    ++m_aktionsNummer;
    m_verlauf << QStringLiteral("%1: ").arg(m_aktionsNummer, 2, 10, QLatin1Char('0')) + Aktionstext;
    while (m_verlauf.size() > MaxVerlauf)
        m_verlauf.removeFirst();
    show();
    raise();
    LabelAktuelleAktion->repaint();
    repaint();
}

void FormAufzeichnungsskript::ShowDebugInfoAddOk()
{
    LabelAktuelleAktion->setText(LabelAktuelleAktion->text() + QStringLiteral(" ..Ok"));
    LabelAktuelleAktion->repaint();
    repaint();
    QThread::msleep(200);
}

void FormAufzeichnungsskript::VerlaufZeigen(const QPoint& wo)
{
    mnuPopupVerlauf->clear();
    for (int i = 0; i < m_verlauf.size(); ++i) {
        QAction* a = mnuPopupVerlauf->addAction(m_verlauf[i]);
        a->setCheckable(true);
        a->setChecked(i == m_verlauf.size() - 1);
    }
    mnuPopupVerlauf->addSeparator();
    QAction* schliessen = mnuPopupVerlauf->addAction(QStringLiteral("Schließen"));
    connect(schliessen, &QAction::triggered, this, [] { QTimer::singleShot(0, [] { FormAufzeichnungsskript::Entladen(); }); });
    mnuPopupVerlauf->popup(wo);
}

void FormAufzeichnungsskript::mouseReleaseEvent(QMouseEvent* e)
{
    VerlaufZeigen(e->globalPosition().toPoint());
}

bool FormAufzeichnungsskript::eventFilter(QObject* o, QEvent* e)
{
    if (o == LabelAktuelleAktion && e->type() == QEvent::MouseButtonRelease)
        VerlaufZeigen(static_cast<QMouseEvent*>(e)->globalPosition().toPoint());
    return QFrame::eventFilter(o, e);
}
