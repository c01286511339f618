#include "Programmordner.h"
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <atomic>
#include <mutex>

namespace Plattform {
namespace {
std::mutex g_mutex;
QString g_ordner;
QString g_name;
std::atomic<bool> g_service{false};

QString SelbstPfad()
{
    // Works before a QCoreApplication exists.
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
}
}

QString Programmordner()
{
    std::lock_guard lock(g_mutex);
    if (!g_ordner.isEmpty())
        return g_ordner;
    const QByteArray env = qgetenv("QUINTARO_PROGRAMMORDNER");
    if (!env.isEmpty())
        return QDir::cleanPath(QString::fromLocal8Bit(env));
    return QFileInfo(SelbstPfad()).absolutePath();
}

void ProgrammordnerSetzen(const QString& ordner)
{
    std::lock_guard lock(g_mutex);
    g_ordner = ordner.isEmpty() ? QString() : QDir::cleanPath(ordner);
}

QString ProgrammDateiname()
{
    std::lock_guard lock(g_mutex);
    if (!g_name.isEmpty())
        return g_name;
    return QFileInfo(SelbstPfad()).completeBaseName();
}

void ProgrammDateinameSetzen(const QString& name)
{
    std::lock_guard lock(g_mutex);
    g_name = name;
}

bool ServiceModus() { return g_service; }
void ServiceModusSetzen(bool an) { g_service = an; }
}
