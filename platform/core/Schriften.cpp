#include "Schriften.h"
#include "Programmordner.h"

#include <QDir>
#include <QFileInfo>

namespace Plattform {

QString Schriftkonfiguration()
{
    const QString name = QStringLiteral("fonts.conf");
    for (const QString& ordner : {Programmordner(), QFileInfo(Programmdatei()).absolutePath()}) {
        const QFileInfo datei(QDir(ordner).filePath(name));
        if (!ordner.isEmpty() && datei.isFile())
            return datei.absoluteFilePath();
    }
    return {};
}

bool SchriftenVorbereiten()
{
    const QString datei = Schriftkonfiguration();
    if (datei.isEmpty())
        return false;
    if (qEnvironmentVariableIsEmpty("FONTCONFIG_FILE"))
        qputenv("FONTCONFIG_FILE", QFile::encodeName(datei));
    return true;
}

QString Seitenschrift()
{
    return QStringLiteral("DejaVu Sans");
}
}
