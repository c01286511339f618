#include "XFenster.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QStandardPaths>
#include <algorithm>

namespace Plattform {

QString XFensterSuchen(const QStringList& argumente, int fristMs)
{
    const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    if (xdotool.isEmpty())
        return {};
    const QDeadlineTimer frist(fristMs);
    // A few tries: a window gone is a moment's race, not a state.
    for (int versuch = 0; versuch < 5; ++versuch) {
        QProcess suche;
        suche.start(xdotool, argumente);
        if (!suche.waitForFinished(int(std::max<qint64>(1, frist.remainingTime())))) {
            suche.kill();
            suche.waitForFinished();
            return {};
        }
        const QString fenster = QString::fromLocal8Bit(suche.readAllStandardOutput()).trimmed().section(QLatin1Char('\n'), 0, 0);
        if (!fenster.isEmpty() || !suche.readAllStandardError().contains("X Error") || frist.hasExpired())
            return fenster;
    }
    return {};
}

}
