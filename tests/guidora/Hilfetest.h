#pragma once
// What reaches the desktop's handler of the help page while f runs: a program folder with
// "guidorahelp.html" in it, and a handler that notes each file it gets.
#include "guidora/core/Hilfeseite.h"
#include "platform/core/Programmordner.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>

inline QStringList HilfeseiteGeoeffnet(const std::function<void()>& f, QString* seite = nullptr)
{
    QTemporaryDir ordner;
    QFile datei(ordner.filePath(QStringLiteral("guidorahelp.html")));
    if (!datei.open(QIODevice::WriteOnly))
        return {QStringLiteral("<keine Hilfeseite>")};
    datei.close();
    if (seite)
        *seite = datei.fileName();
    const QString vorher = Plattform::Programmordner();
    Plattform::ProgrammordnerSetzen(ordner.path());
    QStringList geoeffnet;
    Hilfeseite::OeffnerSetzen([&](const QString& d, Hilfeseite::Fertig fertig) {
        geoeffnet << d;
        fertig(true, {});
    });
    f();
    Hilfeseite::OeffnerSetzen({});
    Plattform::ProgrammordnerSetzen(vorher);
    return geoeffnet;
}
