#pragma once
// Hover tracker for one widget: MouseOver when the pointer comes to rest over the
// widget after moving there, MouseOut once when it leaves; every move re-arms both.
// An event filter stands in for the subclassed window procedure; the widget's own
// mouse events still arrive unchanged. One widget is watched by at most one tracker.
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

class clsTrackMouse : public QObject {
    Q_OBJECT
public:
    explicit clsTrackMouse(QObject* parent = nullptr);
    ~clsTrackMouse() override;  // stops tracking

    // Starts or re-arms tracking of TrackObject; a widget that another tracker already
    // watches raises 457 and nothing is installed.
    void StartTracking();
    void StopTracking();

    QWidget* TrackObject() const { return m_objekt.data(); }
    // A widget starts tracking it (after stopping any other); nullptr stops tracking.
    void setTrackObject(QWidget* objekt);

    bool IsTracking() const { return m_tracking; }

    // The pointer's rest time before MouseOver.
    static constexpr int Hoverzeit = 1;

signals:
    void MouseOver();
    void MouseOut();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Scharfmachen();

    QPointer<QWidget> m_objekt;
    bool m_tracking = false;
    bool m_verlassenScharf = false;
    QTimer m_hover;
};
