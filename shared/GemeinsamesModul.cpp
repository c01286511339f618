#include "GemeinsamesModul.h"
#include "platform/core/AtomareDatei.h"
#include "platform/core/DeutschesFormat.h"
#include "platform/core/Programmordner.h"
#include "platform/core/Uhr.h"
#include <QDir>
#include <QFile>
#include <atomic>
#include <climits>
#include <fcntl.h>
#include <sys/sysinfo.h>
#include <unistd.h>

namespace GemeinsamesModul {
namespace {
std::atomic<bool> g_aus{false};

qint64 VerfuegbarAusMeminfo()
{
    QFile f(QStringLiteral("/proc/meminfo"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    while (!f.atEnd()) {
        const QByteArray zeile = f.readLine();
        if (zeile.startsWith("MemAvailable:")) {
            bool ok = false;
            const qint64 kb = zeile.mid(13).trimmed().split(' ').value(0).toLongLong(&ok);
            return ok ? kb * 1024 : -1;
        }
    }
    return -1;
}
}  // namespace

int32_t GetFreierSpeicher()
{
    qint64 frei = VerfuegbarAusMeminfo();
    if (frei < 0) {
        struct sysinfo si {};
        frei = sysinfo(&si) == 0 ? static_cast<qint64>(si.freeram) * si.mem_unit : 0;
    }
    return static_cast<int32_t>(std::min<qint64>(frei, INT32_MAX));
}

QString LogZeile(const QString& text, bool mitDatumZeit, bool mitSpeicher)
{
    QString zeile;
    if (mitDatumZeit)
        zeile += Plattform::AllgemeinesDatum(Plattform::Jetzt()) + QStringLiteral(" | ");
    if (mitSpeicher)
        zeile += QString::number(GetFreierSpeicher()) + QStringLiteral(" Bytes frei | ");
    return zeile + text;
}

void LogZeilenAbschalten(bool aus) { g_aus = aus; }

void LogZeileSchreiben(const QString& datei, const QString& text, bool mitDatumZeit, bool mitSpeicher)
{
    if (g_aus || datei.isEmpty())
        return;
    const QString pfad = QDir(Plattform::Programmordner()).filePath(datei);
    if (Plattform::SchreibenVerweigert(pfad))
        return;
    const QByteArray zeile = (LogZeile(text, mitDatumZeit, mitSpeicher) + QStringLiteral("\r\n")).toUtf8();
    // One append of the whole line: lines of several programs never interleave, and a
    // crash can cost at most the line being written.
    const int fd = ::open(QFile::encodeName(pfad).constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0)
        return;
    [[maybe_unused]] const ssize_t n = ::write(fd, zeile.constData(), static_cast<size_t>(zeile.size()));
    ::close(fd);
}

}
