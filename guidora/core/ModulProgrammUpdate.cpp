#include "guidora/core/ModulProgrammUpdate.h"

#include "guidora/core/ModulKonfiguration.h"
#include "guidora/core/ModulMain.h"
#include "platform/core/Laufzeitfehler.h"
#include "platform/core/Prompter.h"
#include "shared/ModulDateiStarten.h"
#include "shared/ModulProzessliste.h"

namespace ModulProgrammUpdate {

using namespace ModulMain;

namespace {
const QString kCRLF = QStringLiteral("\r\n");
const QString kTitel = QStringLiteral("Modul noch im Zugriff");

// Asks while the program runs; beenden ends it on OK. False when the user cancelled.
bool WartenBisBeendet(const QString& programm, const QString& text, bool beenden)
{
    for (;;) {
        if (!ModulProzessliste::ProzessLaeuft(programm))
            return true;
        if (Plattform::MsgBox(text, Box::OKCancel | Box::Exclamation, kTitel) != Box::OK)
            return false;
        if (beenden && ModulProzessliste::ProzessLaeuft(programm))
            ModulProzessliste::ProzessBeenden(programm);
    }
}
}

void ProgrammUpdateStarten()
{
    const QString frage = QStringLiteral("Über diese Funktion werden die Programmdateien des ") + AppName() +
                          QStringLiteral("s über das Internet aktualisiert und auf den neusten Stand gebracht.") + kCRLF +
                          kCRLF + QStringLiteral("Möchten Sie jetzt das Update-Programm starten ?");
    if (Plattform::MsgBox(frage, Box::OKCancel | Box::Question, QStringLiteral("Programm-Update")) != Box::OK)
        return;
    const QString weckora =
        QStringLiteral("Das Erinnerungsmodul \"Weckora\" ist noch geladen.") + kCRLF + kCRLF +
        QStringLiteral("Während des Updatevorgangs muss der Weckora geschlossen sein, damit") + kCRLF +
        QStringLiteral("dieser ausgetauscht werden kann. Suchen Sie in der Taskleiste, bei der") + kCRLF +
        QStringLiteral("Uhrzeit-Anzeige, das Tamsel-Symbol und schließen Sie es.") + kCRLF +
        QStringLiteral("Setzen Sie dann diesen Updatevorgang fort.");
    if (!WartenBisBeendet(QStringLiteral("nudgebell.exe"), weckora, true))
        return;
    const QString tvUpdate =
        QStringLiteral("Der Velmora Quintaro aktualisiert gerade die TV-Daten.") + kCRLF + kCRLF +
        QStringLiteral("Warten Sie, bis die Aktualisierung der TV-Daten abgeschlossen ist, oder") + kCRLF +
        QStringLiteral("brechen Sie den Vorgang ab. Das TV-Update-Modul muss geschlossen sein,") + kCRLF +
        QStringLiteral("damit es, während des Programm-Updates, ausgetauscht werden kann.") + kCRLF +
        QStringLiteral("Beenden Sie den TV-Update und setzen Sie erst danach diesen Update-") + kCRLF +
        QStringLiteral("vorgang fort.");
    if (!WartenBisBeendet(QStringLiteral("listfetch.exe"), tvUpdate, false))
        return;
    try {
        ModulKonfiguration::KonfigurationSpeichern();
    } catch (...) {
    }
    try {
        ModulDateiStarten::DateiStarten(ProgrammPath + QStringLiteral("selfrenew.exe"), QString(), 1);
    } catch (const Laufzeitfehler& e) {
        // Ending without the updater would look like a finished update.
        Plattform::MsgBox(QStringLiteral("Das Update-Programm konnte nicht gestartet werden:") + kCRLF + kCRLF + e.Beschreibung,
                          Box::Exclamation, QStringLiteral("Programm-Update"));
        return;
    }
    ProgrammBeenden();
}

}
