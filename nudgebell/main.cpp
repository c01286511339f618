// The reminder tray program.
#include "nudgebell/FormNudgebell.h"
#include "nudgebell/ModulNudgebell.h"
#include "platform/core/Uhr.h"
#include "platform/core/Datum.h"
#include "platform/ipc/Open.h"
#include "shared/ModulSystem.h"

#include <QApplication>
#include <QThread>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    ModulSystem::DeutscheQtTexteLaden();
    QStringList argumente = app.arguments().mid(1);
    ModulNudgebell::Kommandozeile = argumente.join(QLatin1Char(' '));

    if (ModulNudgebell::Schalter(QStringLiteral("/pcstart"))) {
        // Give the desktop a minute to settle after log-on.
        const double beginn = Plattform::Jetzt();
        while (Plattform::DatumDifferenz(QStringLiteral("s"), beginn, Plattform::Jetzt()) <= 60) {
            QCoreApplication::processEvents();
            QThread::msleep(1000);
        }
    }

    FormNudgebell* fenster = nullptr;
    Ipc::OpenServer open(QStringLiteral("Nudgebell.Open"), [&fenster](const QString& steuertext) {
        if (fenster)
            fenster->SteuerzeileEmpfangen(steuertext);
    });
    if (!open.Aktiv())
        return 0;   // another instance runs; it is not told
    FormNudgebell form;
    fenster = &form;
    if (!form.Form_Load())
        return 0;
    return app.exec();
}
