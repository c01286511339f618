#include "tools/freshkick/ModulFreshkick.h"

#include "platform/core/Programmordner.h"
#include "shared/ModulGrundbefehle.h"
#include "tools/launchgate/ModulLaunchgate.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QLocale>
#include <QTimer>
#include <cmath>

namespace ModulFreshkick {

namespace {

std::function<void(int)>& Warten()
{
    static std::function<void(int)> f;
    return f;
}

void SekundenWarten(int sekunden)
{
    for (int i = 0; i < sekunden; ++i) {
        QEventLoop schleife;
        QTimer::singleShot(1000, &schleife, &QEventLoop::quit);
        schleife.exec();
    }
}

}

int Wartezeit(const QString& Kommandozeile)
{
    const QString schalter = QStringLiteral("/warten:");
    const qsizetype pos = Kommandozeile.indexOf(schalter, 0, Qt::CaseInsensitive);
    if (pos < 0)
        return 0;
    const qsizetype anfang = pos + schalter.size();
    qsizetype ende = Kommandozeile.indexOf(u' ', anfang);
    if (ende < 0)
        ende = Kommandozeile.size();
    bool ok = false;
    const double zahl = QLocale::c().toDouble(Kommandozeile.mid(anfang, ende - anfang), &ok);
    if (!ok || !std::isfinite(zahl) || zahl <= 0)
        return 0;
    // The count of seconds is a whole number; a larger one waits as long as that allows.
    return int(std::nearbyint(std::min(zahl, 2147483647.0)));
}

void WartenSetzen(std::function<void(int)> f) { Warten() = std::move(f); }

void Main(const QStringList& Argumente)
{
    const int n = Wartezeit(Argumente.join(u' '));
    if (n > 0) {
        if (Warten())
            Warten()(n);
        else
            SekundenWarten(n);
    }
    ModulLaunchgate::Starten(ModulGrundbefehle::BackslashAnhaengen(Plattform::Programmordner()) + QStringLiteral("listfetch"),
                             Argumente);
}

}
