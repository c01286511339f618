#pragma once
#include <QProcess>

// Kills a process the test started if it still runs when the scope ends, so that a failed
// assertion leaves nothing running behind.
struct Prozessende {
    QProcess& p;
    ~Prozessende()
    {
        if (p.state() != QProcess::NotRunning) {
            p.kill();
            p.waitForFinished(30000);
        }
    }
};
