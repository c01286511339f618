#include "platform/core/Fensterbesitzer.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace {

std::function<QWidget*()>& Hauptfensterquelle()
{
    static std::function<QWidget*()> quelle;
    return quelle;
}

// A shown window of its own kind; not the dialog, nor one the dialog owns (that would
// make the two own each other).
QWidget* Geeignet(QWidget* w, const QWidget* dialog)
{
    if (!w)
        return nullptr;
    w = w->window();
    if (w == dialog || !w->isVisible() || !w->windowHandle())
        return nullptr;
    switch (w->windowType()) {
    case Qt::Popup:
    case Qt::ToolTip:
    case Qt::SplashScreen:
    case Qt::Desktop:
        return nullptr;
    default:
        break;
    }
    const QWindow* eigenes = dialog ? dialog->windowHandle() : nullptr;
    for (const QWindow* t = w->windowHandle(); t && eigenes; t = t->transientParent())
        if (t == eigenes)
            return nullptr;
    return w;
}

// Sees every window shown: a dialog without a parent gets its owner before the window
// system maps it (the show event comes first).
class Dialogbindung : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::Show || !o->isWidgetType())
            return false;
        auto* dialog = static_cast<QWidget*>(o);
        if (!dialog->isWindow() || dialog->windowType() != Qt::Dialog || dialog->parentWidget() || !dialog->windowHandle())
            return false;
        QWidget* besitzer = Plattform::Dialogbesitzer(dialog);
        dialog->windowHandle()->setTransientParent(besitzer ? besitzer->windowHandle() : nullptr);
        // The focus only while the user works in this program; the window system
        // activates it once it is mapped.
        if (QApplication::activeWindow() && !dialog->testAttribute(Qt::WA_ShowWithoutActivating))
            dialog->activateWindow();
        return false;
    }
};

}

namespace Plattform {

void DialogeAnFensterBinden(std::function<QWidget*()> hauptfenster)
{
    Hauptfensterquelle() = std::move(hauptfenster);
    static QPointer<Dialogbindung> bindung;
    if (!bindung && qApp) {
        bindung = new Dialogbindung(qApp);
        qApp->installEventFilter(bindung);
    }
}

QWidget* Dialogbesitzer(const QWidget* dialog)
{
    for (QWidget* w : {QApplication::activeModalWidget(), QApplication::activeWindow()})
        if (QWidget* besitzer = Geeignet(w, dialog))
            return besitzer;
    const auto& quelle = Hauptfensterquelle();
    return Geeignet(quelle ? quelle() : nullptr, dialog);
}

}
