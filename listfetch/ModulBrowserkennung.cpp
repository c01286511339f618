#include "listfetch/ModulBrowserkennung.h"

#include "platform/ipc/Prozesse.h"

#include <QProcess>
#include <QStandardPaths>

namespace ModulBrowserkennung {

QString GetWindowsKennung() { return QStringLiteral("Linux ") + Plattform::Kernelversion(); }

QString GetBrowserkennung()
{
    return QStringLiteral("Mozilla/4.0 (compatible; Quintaro " QUINTARO_VERSION "; ") + GetWindowsKennung() + u')';
}

}

namespace ModulOfflineModus {

namespace {

// nmcli's answer to one call, empty when it is not there or does not answer in time.
QString Nmcli(const QStringList& argumente)
{
    const QString nmcli = QStandardPaths::findExecutable(QStringLiteral("nmcli"));
    if (nmcli.isEmpty())
        return {};
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    p.setProcessEnvironment(env);
    p.start(nmcli, argumente);
    if (!p.waitForFinished(5000)) {
        p.kill();
        p.waitForFinished(1000);
        return {};
    }
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0
               ? QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed()
               : QString();
}

}

// The user's "offline" is NetworkManager's networking switched off; without NetworkManager
// the machine counts as online.
bool IstOfflineModus() { return Nmcli({QStringLiteral("networking")}) == u"disabled"; }

void SetOfflineModus(bool Offline)
{
    if (!Offline && IstOfflineModus())
        Nmcli({QStringLiteral("networking"), QStringLiteral("on")});
}

}
