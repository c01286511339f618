#include "shared/ModulBenutzerkopie.h"
#include "platform/core/AtomareDatei.h"

#include <QDir>
#include <QFile>

namespace ModulBenutzerkopie {

QString HerkunftDatei(const QString& ordner) { return QDir(ordner).filePath(QStringLiteral("installationsordner.txt")); }

QString Installationsordner(const QString& ordner)
{
    QFile f(HerkunftDatei(ordner));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QString pfad = QString::fromUtf8(f.read(4096)).trimmed();
    return QDir::isAbsolutePath(pfad) ? QDir::cleanPath(pfad) : QString();
}

bool HerkunftSchreiben(const QString& ordner, const QString& installation, QString* fehler)
{
    if (Installationsordner(ordner) == QDir::cleanPath(installation))
        return true;
    return Plattform::AtomarSchreiben(HerkunftDatei(ordner), QDir::cleanPath(installation).toUtf8() + '\n', fehler);
}

}
