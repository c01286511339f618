#pragma once
// Helpers of the process and channel tests: copies of the helper program under names of
// their own (tests run in parallel), and waiting with the event loop running.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QUuid>
#include <functional>
#include <memory>

namespace IpcTest {

// A name no other test uses, starting with the given word.
inline QString EinzigerName(const QString& wort)
{
    return wort + QUuid::createUuid().toString(QUuid::Id128).left(10);
}

// Runs the event loop until the condition holds; false when it did not within the time.
inline bool WartenBis(const std::function<bool()>& bedingung, int ms = 15000)
{
    QDeadlineTimer frist(ms);
    while (!bedingung()) {
        if (frist.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// Copies the helper program to <ordner>/<name> (executable).
inline QString HelferKopieren(const QString& ordner, const QString& name)
{
    const QString ziel = ordner + QLatin1Char('/') + name;
    QFile::remove(ziel);
    if (!QFile::copy(QStringLiteral(IPC_HELFER), ziel))
        return {};
    QFile::setPermissions(ziel, QFile::permissions(ziel) | QFileDevice::ExeOwner);
    return ziel;
}

// A started helper whose output lines are collected while the event loop runs.
struct Helfer {
    std::unique_ptr<QProcess> prozess = std::make_unique<QProcess>();
    QStringList zeilen;

    bool Starten(const QString& programm, const QStringList& argumente)
    {
        QObject::connect(prozess.get(), &QProcess::readyReadStandardOutput, [this] {
            while (prozess->canReadLine())
                zeilen << QString::fromUtf8(prozess->readLine()).chopped(1);
        });
        prozess->start(programm, argumente);
        return prozess->waitForStarted(10000);
    }
    bool WartenAufZeile(const QString& zeile) { return WartenBis([&] { return zeilen.contains(zeile); }); }
    bool WartenAufEnde() { return WartenBis([&] { return prozess->state() == QProcess::NotRunning; }); }
    void Schreiben(const QString& zeile) { prozess->write((zeile + QLatin1Char('\n')).toUtf8()); }
    ~Helfer()
    {
        if (prozess->state() != QProcess::NotRunning) {
            prozess->kill();
            prozess->waitForFinished(5000);
        }
    }
};

}
