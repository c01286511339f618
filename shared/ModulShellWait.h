#pragma once
#include <QString>

namespace ModulShellWait {
// Starts a command line (program path and arguments as one text, never through a shell)
// and blocks until the process has ended. Returns its exit code; raises Laufzeitfehler when
// it cannot be started or its end cannot be waited for.
int ProzessendeAbwarten(const QString& befehlszeile, int fensterstil);
}
