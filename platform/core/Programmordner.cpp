#include "Programmordner.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <atomic>
#include <climits>
#include <cstdlib>
#include <mutex>
#include <unistd.h>

namespace Plattform {
namespace {
std::mutex g_mutex;
QString g_ordner;
QString g_name;
std::atomic<bool> g_service{false};

// The program file as it was when the process began. An update replaces the file while the
// program runs (a new file renamed over it); /proc/self/exe then names "… (deleted)", and
// the running program must still find its folder and its name as they were.
QString Startdatei()
{
    if (char* echt = ::realpath("/proc/self/exe", nullptr)) {
        const QString pfad = QFile::decodeName(echt);
        std::free(echt);
        return pfad;
    }
    return QDir::cleanPath(ProgrammdateiDesProzesses(::getpid()));
}

const QString& SelbstPfad()
{
    static const QString pfad = Startdatei();
    return pfad;
}

// Read before main, before any caller can ask and before any update can replace the file.
[[maybe_unused]] const bool g_festgehalten = !SelbstPfad().isNull();
}

QString ProgrammdateiDesProzesses(qint64 pid)
{
    const QByteArray verweis = "/proc/" + QByteArray::number(pid) + "/exe";
    char puffer[PATH_MAX];
    const ssize_t n = ::readlink(verweis.constData(), puffer, sizeof puffer - 1);
    if (n <= 0)
        return {};
    QString pfad = QFile::decodeName(QByteArray(puffer, int(n)));
    const QString geloescht = QStringLiteral(" (deleted)");
    if (pfad.endsWith(geloescht))
        pfad.chop(geloescht.size());
    return pfad;
}

QString Programmdatei() { return SelbstPfad(); }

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
