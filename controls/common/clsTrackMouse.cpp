#include "controls/common/clsTrackMouse.h"

#include "platform/core/Laufzeitfehler.h"

#include <QEvent>
#include <QHash>

namespace {
// The active trackers by watched widget.
QHash<const QWidget*, clsTrackMouse*>& Trackers()
{
    static QHash<const QWidget*, clsTrackMouse*> t;
    return t;
}
}

clsTrackMouse::clsTrackMouse(QObject* parent) : QObject(parent)
{
    m_hover.setSingleShot(true);
    m_hover.setInterval(Hoverzeit);
    connect(&m_hover, &QTimer::timeout, this, [this] {
        if (m_tracking)
            emit MouseOver();
    });
}

clsTrackMouse::~clsTrackMouse()
{
    StopTracking();
}

void clsTrackMouse::StartTracking()
{
    if (!m_objekt)
        return;
    if (m_tracking)
        StopTracking();
    auto& t = Trackers();
    if (t.contains(m_objekt.data()))
        throw Laufzeitfehler(457);
    t.insert(m_objekt.data(), this);
    // Moves without a pressed button must reach the filter, as the platform sends them.
    m_objekt->setMouseTracking(true);
    m_objekt->installEventFilter(this);
    const QWidget* w = m_objekt.data();
    connect(m_objekt.data(), &QObject::destroyed, this, [this, w] {
        auto& tr = Trackers();
        const auto it = tr.find(w);
        if (it != tr.end() && *it == this)
            tr.erase(it);
        m_tracking = false;
        m_hover.stop();
    });
    m_tracking = true;
    // Hovering needs the pointer over the widget; elsewhere only its first move arms it.
    if (m_objekt->underMouse())
        Scharfmachen();
    else
        m_verlassenScharf = true;
}

void clsTrackMouse::StopTracking()
{
    m_hover.stop();
    m_verlassenScharf = false;
    if (!m_objekt) {
        m_tracking = false;
        return;
    }
    m_objekt->removeEventFilter(this);
    disconnect(m_objekt.data(), &QObject::destroyed, this, nullptr);
    auto& t = Trackers();
    const auto it = t.find(m_objekt.data());
    if (it != t.end() && *it == this)
        t.erase(it);
    m_tracking = false;
}

void clsTrackMouse::setTrackObject(QWidget* objekt)
{
    if (m_objekt && m_objekt != objekt)
        StopTracking();
    if (!objekt) {
        StopTracking();
        m_objekt = nullptr;
        return;
    }
    m_objekt = objekt;
    StartTracking();
}

void clsTrackMouse::Scharfmachen()
{
    m_verlassenScharf = true;
    m_hover.start();
}

bool clsTrackMouse::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_objekt.data() || !m_tracking)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::Enter:
    case QEvent::HoverMove:
        Scharfmachen();
        break;
    case QEvent::Leave:
        m_hover.stop();
        if (m_verlassenScharf) {
            m_verlassenScharf = false;
            emit MouseOut();
        }
        break;
    default:
        break;
    }
    return false;
}
