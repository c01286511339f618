#include "shared/Hilfeseite.h"

#include "platform/core/Programmordner.h"
#include "platform/ipc/Prozesse.h"
#include "shared/FormSysFehler.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <memory>

namespace Hilfeseite {
namespace {
Oeffner oeffner;

void Melden(const QString& text, const QString& datei)
{
    const QString details =
        QStringLiteral("Hilfeseite: %1\r\n\r\n"
                       "Die Hilfeseite ist eine gewöhnliche Webseite: Jeder Webbrowser zeigt sie, auch über "
                       "\"Datei öffnen\". Ist kein Webbrowser eingerichtet, bringt ihn die Paketverwaltung, etwa mit "
                       "\"sudo apt install firefox-esr\"; das Programm \"xdg-open\", das ihn aufruft, gehört zum Paket "
                       "\"xdg-utils\".")
            .arg(datei);
    FormSysFehler::ShowFehler(text, 0L, QString(), QString(), details, QStringLiteral("Hilfe"), false, false, false);
}

// xdg-open may stay until the browser it started ends, so its answer comes later; the
// process deletes itself once it has answered.
void MitXdgOpen(const QString& datei, Fertig fertig)
{
    const QString programm = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (programm.isEmpty()) {
        fertig(false, QStringLiteral("Das Programm \"xdg-open\", das Dateien mit dem Standardprogramm des Desktops "
                                     "öffnet, ist nicht installiert."));
        return;
    }
    auto* p = new QProcess(QCoreApplication::instance());
    p->setProgram(programm);
    p->setArguments({datei});
    p->setStandardOutputFile(QProcess::nullDevice());
    p->setStandardErrorFile(QProcess::nullDevice());
    // The browser it starts may stay open long after this program; xdg-open itself goes with it.
    Plattform::OhneGeerbteDateien(*p, true);
    QObject::connect(p, &QProcess::errorOccurred, p, [p, fertig](QProcess::ProcessError e) {
        if (e != QProcess::FailedToStart)
            return;
        fertig(false, QStringLiteral("\"xdg-open\" konnte nicht gestartet werden."));
        p->deleteLater();
    });
    // When this program ends, xdg-open goes with it while its browser shows the page: that
    // end is no failure and is not reported.
    const auto programmEndet = std::make_shared<bool>(false);
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, p, [programmEndet] { *programmEndet = true; });
    QObject::connect(p, &QProcess::finished, p, [p, fertig, programmEndet](int code, QProcess::ExitStatus status) {
        if (status != QProcess::NormalExit) {
            if (!*programmEndet && !QCoreApplication::closingDown())
                fertig(false, QStringLiteral("\"xdg-open\" wurde abgebrochen."));
        } else if (code != 0)
            fertig(false, QStringLiteral("\"xdg-open\" meldet den Fehler %1; vermutlich ist kein Programm für "
                                         "Webseiten eingerichtet.")
                              .arg(code));
        else
            fertig(true, QString());
        p->deleteLater();
    });
    p->start();
}
}

QString Pfad()
{
    return QDir(Plattform::Programmordner()).filePath(QStringLiteral("guidorahelp.html"));
}

void Oeffnen()
{
    const QString datei = QDir::toNativeSeparators(Pfad());
    if (!QFileInfo(datei).isFile()) {
        Melden(QStringLiteral("Die Hilfeseite \"%1\" ist nicht vorhanden. Sie gehört in den Programmordner; eine "
                              "neue Installation des Quintaro bringt sie wieder.")
                   .arg(datei),
               datei);
        return;
    }
    const Fertig fertig = [datei](bool geoeffnet, const QString& grund) {
        if (!geoeffnet)
            Melden(QStringLiteral("Die Hilfeseite \"%1\" kann nicht geöffnet werden.\r\n\r\n%2").arg(datei, grund), datei);
    };
    if (oeffner)
        oeffner(datei, fertig);
    else
        MitXdgOpen(datei, fertig);
}

void OeffnerSetzen(Oeffner o)
{
    oeffner = std::move(o);
}
}
