#pragma once
// What reaches the desktop's handler of the help page while f runs: a program folder with
// "guidorahelp.html" in it, and a handler that notes each file it gets.
#include "shared/Hilfeseite.h"
#include "platform/core/Programmordner.h"
#include "shared/FormSysFehler.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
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

// What the desktop's handler gets while f runs in the build's own program folder bin/:
// xdg-open is a stand-in on the PATH that notes its argument. The error windows that come
// up meanwhile are answered and their texts kept.
struct Hilfeaufruf {
    QString datei;        // the argument xdg-open got, empty when it was not started
    QStringList fehler;   // texts of the error windows
};

inline Hilfeaufruf HilfeseiteDesBuildsGeoeffnet(const std::function<void()>& f)
{
    Hilfeaufruf ergebnis;
    QTemporaryDir pfad;
    const QString protokoll = pfad.filePath(QStringLiteral("aufruf"));
    QFile skript(pfad.filePath(QStringLiteral("xdg-open")));
    if (!skript.open(QIODevice::WriteOnly)) {
        ergebnis.fehler << QStringLiteral("<kein xdg-open>");
        return ergebnis;
    }
    skript.write("#!/bin/sh\nprintf '%s' \"$1\" > '" + QFile::encodeName(protokoll) + ".neu'; /bin/mv '" +
                 QFile::encodeName(protokoll) + ".neu' '" + QFile::encodeName(protokoll) + "'\n");
    skript.close();
    skript.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QTimer faenger;
    faenger.setInterval(5);
    QObject::connect(&faenger, &QTimer::timeout, [&ergebnis] {
        FormSysFehler& box = FormSysFehler::Instanz();
        if (box.isVisible()) {
            ergebnis.fehler << box.LabelText->text();
            box.cmdOK_Click();
        }
    });
    faenger.start();
    const QByteArray alterPfad = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(pfad.path()));
    const QString vorher = Plattform::Programmordner();
    Plattform::ProgrammordnerSetzen(QStringLiteral(QUINTARO_BIN_DIR));
    Hilfeseite::OeffnerSetzen({});
    f();
    // The stand-in's note, then its end (the handler's process is gone once it answered).
    QDeadlineTimer frist(60000);
    while (!frist.hasExpired() && ergebnis.fehler.isEmpty() &&
           (!QFile::exists(protokoll) || !qApp->findChildren<QProcess*>().isEmpty())) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QThread::msleep(5);
    }
    QCoreApplication::processEvents();
    faenger.stop();
    FormSysFehler::Entladen();
    Plattform::ProgrammordnerSetzen(vorher);
    qputenv("PATH", alterPfad);
    QFile notiz(protokoll);
    if (notiz.open(QIODevice::ReadOnly))
        ergebnis.datei = QString::fromUtf8(notiz.readAll());
    return ergebnis;
}
