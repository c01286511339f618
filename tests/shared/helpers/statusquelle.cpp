// statusquelle <program name> [beenden]: a program with its status window, offscreen.
// Prints "bereit" once its status link listens; then takes stdin lines:
//   label=<text>  code=<text>  aktualisieren=<text>  abbrechen
// and prints "gesetzt" after each. With "beenden" a cancel ends it at once, as in the
// listings update. Ends when stdin closes.
#include "platform/core/Programmordner.h"
#include "shared/FormStatus.h"
#include "shared/ModulStatus.h"

#include <QApplication>
#include <QPushButton>
#include <QSocketNotifier>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {
void Zeile(const QString& z)
{
    FormStatus& f = FormStatus::Instanz();
    const QString wert = z.section('=', 1);
    if (z.startsWith("label="))
        f.StatusLabelSetzen(wert);
    else if (z.startsWith("code="))
        f.StatusCodeSetzen(wert);
    else if (z.startsWith("aktualisieren="))
        ModulStatus::StatusAktualisieren(1, 2, wert, "Download Status", 0, 100);
    else if (z == "abbrechen")
        f.StatusAbbrechen->click();
    std::puts("gesetzt");
    std::fflush(stdout);
}
}

int main(int argc, char** argv)
{
    if (argc < 2)
        return 64;
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    Plattform::ProgrammDateinameSetzen(QString::fromLocal8Bit(argv[1]));
    ModulStatus::AbbrechenBeendetProgramm = argc > 2 && std::string(argv[2]) == "beenden";
    ModulStatus::StatusfensterAnzeigen(0);
    if (!FormStatus::Instanz().LinkAktiv())
        return 3;

    std::string rest;
    QSocketNotifier melder(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&melder, &QSocketNotifier::activated, [&] {
        char puffer[1024];
        const ssize_t n = ::read(STDIN_FILENO, puffer, sizeof puffer);
        if (n <= 0) {
            melder.setEnabled(false);
            app.quit();
            return;
        }
        rest.append(puffer, size_t(n));
        for (size_t ende; (ende = rest.find('\n')) != std::string::npos; rest.erase(0, ende + 1))
            Zeile(QString::fromStdString(rest.substr(0, ende)));
    });
    std::puts("bereit");
    std::fflush(stdout);
    return app.exec();
}
