#pragma once
// What every fuzz target shares: a quiet offscreen application, a private program folder,
// message boxes answered as in a run without a user, and the input written to a file for
// the readers that take a path.
#include "platform/core/Laufzeitfehler.h"
#include "platform/core/Programmordner.h"
#include "platform/core/Prompter.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace Fuzz {

class StillerPrompter : public Prompter {
public:
    int Nachricht(const QString&, int stil, const QString&) override { return Plattform::FensterloseAntwort(stil); }
    QString Eingabe(const QString&, const QString&, const QString& vorgabe) override { return vorgabe; }
};

// In memory where the machine has it: each input is written anew, and a disk would flush each time.
inline QTemporaryDir& Ordner()
{
    static QTemporaryDir ordner(QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm/quintaro-fuzz-XXXXXX")
                                                                          : QDir::tempPath() + QStringLiteral("/quintaro-fuzz-XXXXXX"));
    return ordner;
}

inline void Vorbereiten()
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::setenv("TZ", "Europe/Berlin", 1);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    if (!Ordner().isValid())
        std::abort();
    Plattform::ProgrammordnerSetzen(Ordner().path());
    Plattform::PrompterSetzen(std::make_shared<StillerPrompter>());
}

// The input as a file of the program folder; its path.
inline QString AlsDatei(const QString& name, const uint8_t* daten, size_t groesse)
{
    const QString pfad = QDir(Ordner().path()).filePath(name);
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        f.write(reinterpret_cast<const char*>(daten), qint64(groesse)) != qint64(groesse))
        std::abort();
    return pfad;
}

inline QByteArray Bytes(const uint8_t* daten, size_t groesse)
{
    return QByteArray(reinterpret_cast<const char*>(daten), qsizetype(groesse));
}

}

// Each target defines Lesen(); a reader may refuse its input only with a run-time error.
void Lesen(const uint8_t* daten, size_t groesse);

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Fuzz::Vorbereiten();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    try {
        Lesen(daten, groesse);
    } catch (const Laufzeitfehler& e) {
        if (e.Beschreibung.isEmpty())
            std::abort();  // a refusal must say why
    }
    return 0;
}
