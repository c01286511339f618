#pragma once
// A running reminder program for the guide's commands whose control line has to wait: its
// program file runs (the process list finds "nudgebell"), and its class Open is served in the
// test program, where a command run inside the handler of another line sends a line that
// waits behind that handler, as when the reminder program's handler waits for the guide.
#include "platform/core/Laufzeitfehler.h"
#include "platform/ipc/Open.h"

#include <QFile>
#include <QProcess>
#include <QStringList>
#include <functional>
#include <memory>

class WartendesNudgebell {
public:
    // What becomes of the waiting line once the handler in front of it has returned.
    enum class Danach { Laeuft, Scheitert, NieGelaufen };
    // Each of them, and whether the guide then starts the program itself.
    struct Ausgang {
        const char* name;
        Danach danach;
        bool gestartet;
    };
    static constexpr Ausgang Ausgaenge[] = {
        {"it runs", Danach::Laeuft, false},
        {"its handler raises", Danach::Scheitert, true},
        {"it never runs", Danach::NieGelaufen, true},
    };

    explicit WartendesNudgebell(const QString& ordner)
    {
        const QString datei = ordner + QStringLiteral("/nudgebell");
        QFile::remove(datei);
        if (QFile::copy(QStringLiteral("/bin/sleep"), datei)) {
            m_prozess.start(datei, {QStringLiteral("600")});
            m_prozess.waitForStarted(10000);
        }
    }
    ~WartendesNudgebell()
    {
        m_prozess.kill();
        m_prozess.waitForFinished(10000);
    }
    bool Laeuft() const { return m_prozess.state() == QProcess::Running; }

    // Runs befehl inside the handler of another line; false when the server could not listen.
    bool ImHandler(const std::function<void()>& befehl, Danach danach)
    {
        zeilen.clear();
        std::unique_ptr<Ipc::OpenServer> server;
        server = std::make_unique<Ipc::OpenServer>(QStringLiteral("Nudgebell.Open"), [&](const QString& zeile) {
            zeilen << zeile;
            if (zeile != QLatin1String("vorne")) {
                if (danach == Danach::Scheitert)
                    throw Laufzeitfehler(13, QStringLiteral("abgelehnt"));
                return;
            }
            befehl();
            // The program ends its server, as on its way out, before the waiting line ran.
            if (danach == Danach::NieGelaufen)
                server.reset();
        });
        if (!server->Aktiv())
            return false;
        Ipc::DoThisZustellen(QStringLiteral("Nudgebell.Open"), QStringLiteral("vorne"));
        return true;
    }

    QStringList zeilen;  // the lines its server ran, "vorne" first

private:
    QProcess m_prozess;
};
