// fensterbild <out-dir>: pictures of the error window with its details open and of the
// status window with tips and of the side panel, drawn offscreen, for checking their looks.
#include "shared/FormStatus.h"
#include "shared/FormSysFehler.h"
#include "shared/ModulInfDatei.h"
#include "shared/ModulStatus.h"
#include "shared/ModulSystem.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <cstdio>
#include <cstdlib>

bool PanelBildSchreiben(const QString& datei);

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "Aufruf: fensterbild <Ausgabeordner>\n");
        return 2;
    }
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    ModulSystem::DeutscheQtTexteLaden();
    const QString ziel = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(ziel)) {
        std::fprintf(stderr, "Ordner %s kann nicht angelegt werden.\n", argv[1]);
        return 1;
    }

    FormSysFehler::ShowFehler("Beim Anzeigen der Seite ist ein Fehler aufgetreten.", 3260, "SeiteDarstellen",
                              "Die Tabelle 'Sendungen' ist durch einen anderen Benutzer gesperrt.",
                              "Select * From Sendungen Where Pos=4711", "Fehler", true, true, true);
    const bool fehlerOk = FormSysFehler::Instanz().grab().save(ziel + "/FormSysFehler.png");

    ModulInfDatei::Konfiguration.tips = {"Wussten Sie schon?#Mit einem Doppelklick auf eine Sendung öffnen Sie ihre Details."};
    ModulStatus::StatusfensterAnzeigen(2);
    ModulStatus::StatusAktualisieren(2, 3, "Importiere Programmdaten..", "Download Status", 20, 90);
    FormStatus::Instanz().TipsTimer_Timer();
    const bool statusOk = FormStatus::Instanz().grab().save(ziel + "/FormStatus.png");

    const bool panelOk = PanelBildSchreiben(ziel + "/PanelStrip.png");

    if (!fehlerOk || !statusOk || !panelOk) {
        std::fprintf(stderr, "Bilder konnten nicht geschrieben werden.\n");
        return 1;
    }
    std::printf("%s/FormSysFehler.png\n%s/FormStatus.png\n%s/PanelStrip.png\n", argv[1], argv[1], argv[1]);
    return 0;
}
