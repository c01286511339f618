#include "Protokoll.h"
#include "AtomareDatei.h"
#include "DeutschesFormat.h"
#include "Uhr.h"
#include <QFile>
#include <fcntl.h>
#include <sys/sysinfo.h>
#include <unistd.h>

namespace Plattform {
namespace {
int64_t VerfuegbarAusMeminfo()
{
    QFile f(QStringLiteral("/proc/meminfo"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    // A /proc file reports no size, so it is read whole rather than up to atEnd().
    for (const QByteArray& zeile : f.readAll().split('\n')) {
        if (zeile.startsWith("MemAvailable:")) {
            bool ok = false;
            const qint64 kb = zeile.mid(13).trimmed().split(' ').value(0).toLongLong(&ok);
            return ok ? kb * 1024 : -1;
        }
    }
    return -1;
}
}

int64_t FreierSpeicher()
{
    const int64_t frei = VerfuegbarAusMeminfo();
    if (frei >= 0)
        return frei;
    struct sysinfo si {};
    return sysinfo(&si) == 0 ? static_cast<int64_t>(si.freeram) * si.mem_unit : 0;
}

QString Protokollzeile(const QString& text, bool mitDatumZeit, bool mitSpeicher)
{
    QString zeile;
    if (mitDatumZeit)
        zeile += AllgemeinesDatum(Jetzt()) + QStringLiteral(" | ");
    if (mitSpeicher)
        zeile += QString::number(FreierSpeicher()) + QStringLiteral(" Bytes frei | ");
    return zeile + text;
}

void ZeileAnhaengen(const QString& pfad, const QString& zeile)
{
    if (pfad.isEmpty() || SchreibenVerweigert(pfad))
        return;
    const QByteArray daten = (zeile + QStringLiteral("\r\n")).toUtf8();
    const int fd = ::open(QFile::encodeName(pfad).constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0)
        return;
    [[maybe_unused]] const ssize_t n = ::write(fd, daten.constData(), static_cast<size_t>(daten.size()));
    ::close(fd);
}
}
