#include "GemeinsamesModul.h"
#include "platform/core/Programmordner.h"
#include "platform/core/Protokoll.h"
#include <QDir>
#include <atomic>

namespace GemeinsamesModul {
namespace {
std::atomic<bool> g_aus{false};
}

int64_t GetFreierSpeicher() { return Plattform::FreierSpeicher(); }

QString LogZeile(const QString& text, bool mitDatumZeit, bool mitSpeicher)
{
    return Plattform::Protokollzeile(text, mitDatumZeit, mitSpeicher);
}

void LogZeilenAbschalten(bool aus) { g_aus = aus; }

void LogZeileSchreiben(const QString& datei, const QString& text, bool mitDatumZeit, bool mitSpeicher)
{
    if (g_aus || datei.isEmpty())
        return;
    Plattform::ZeileAnhaengen(QDir(Plattform::Programmordner()).filePath(datei), LogZeile(text, mitDatumZeit, mitSpeicher));
}

}
