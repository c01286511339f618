#include "guidora/core/Startmarke.h"

#include <QEvent>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstdio>
#include <ctime>

namespace Startmarke {

namespace {
bool g_gemeldet = false;


class Malwache : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && !g_gemeldet) {
            g_gemeldet = true;
            std::fprintf(stderr, "startmarke %.1f\n", Millisekunden());
            std::fflush(stderr);
            deleteLater();
        }
        return false;
    }
};
QPointer<Malwache> g_wache;
}

double Millisekunden()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

bool Aktiv()
{
    static const bool aktiv = qEnvironmentVariableIsSet("QUINTARO_STARTMARKE");
    return aktiv;
}

void NachLadeende(QWidget* browser)
{
    if (!Aktiv() || g_gemeldet || g_wache || !browser)
        return;
    // A web view draws its page in its focus proxy.
    QWidget* flaeche = browser->focusProxy() ? browser->focusProxy() : browser;
    g_wache = new Malwache(flaeche);
    flaeche->installEventFilter(g_wache);
}

void Schritt(const QString& name)
{
    if (Aktiv())
        std::fprintf(stderr, "startschritt %.1f %s\n", Millisekunden(), name.toUtf8().constData());
}

void Gewartet(double millisekunden)
{
    if (Aktiv() && !g_gemeldet)
        std::fprintf(stderr, "startwarten %.1f\n", millisekunden);
}

}
