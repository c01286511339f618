#include "shared/ModulWaveAbspielen.h"

#include "shared/ModulSystem.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace ModulWaveAbspielen {

QStringList Abspielbefehl(const QString& datei)
{
    const QFileInfo info(datei);
    if (datei.isEmpty() || !info.isFile() || !info.isReadable())
        return {};
    // An absolute path can never be read as an option.
    const QString pfad = info.absoluteFilePath();
    if (const QString pa = QStandardPaths::findExecutable("paplay"); !pa.isEmpty())
        return {pa, pfad};
    if (const QString a = QStandardPaths::findExecutable("aplay"); !a.isEmpty())
        return {a, "-q", pfad};
    return {};
}

void WaveAbspielen(const QString& datei)
{
    ModulSystem::OhneWartenStarten(Abspielbefehl(datei));
}

}
