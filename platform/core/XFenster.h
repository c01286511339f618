#pragma once
// Finding a window on the X display with xdotool.
#include <QString>
#include <QStringList>

namespace Plattform {

// The first window `xdotool <argumente>` (a search) names, as its id; empty where it finds
// none, xdotool is missing or it gives no answer within fristMs. Debian 12's xdotool gives
// up its search with an X error when any window goes while it looks (a menu closing, a
// dialog); it is asked again then, within the same time.
QString XFensterSuchen(const QStringList& argumente, int fristMs);

}
