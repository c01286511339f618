#pragma once
// The guide started in this process on the executable's own X server, and ended again.
#include "fixtures/Fernsehdaten.h"
#include "guidora/core/Browser.h"
#include "guidora/core/Hauptfenster.h"
#include "guidora/core/ModulKonfiguration.h"
#include "guidora/core/ModulMain.h"
#include "shared/Einstellungen.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>

namespace Guidestart {

// Starts the program in a look on the fixture's folder, with the saved state the opposite
// of the switch, and waits for the main browser's first page.
inline QWidget* Starten(Testdaten::Fernsehdaten& daten, const char* look, const char* schalter, int gespeicherterZustand)
{
    ModulMain::ProgrammPath = daten.Ordner() + QLatin1Char('/');
    Einstellungen.GUIName = QString::fromLatin1(look);
    Einstellungen.StartWindowState = static_cast<int16_t>(gespeicherterZustand);
    Einstellungen.FormOberflächeLeft = 100 * 15;
    Einstellungen.FormOberflächeTop = 80 * 15;
    Einstellungen.FormOberflächeWidth = 700 * 15;
    Einstellungen.FormOberflächeHeight = 600 * 15;
    ModulKonfiguration::KonfigurationSpeichern();
    daten.SenderAnlegen(QStringLiteral("ZDF"), true, 1);
    daten.SendungAnlegen(QStringLiteral("ZDF"), daten.Um(20, 15), daten.Um(21, 45), QStringLiteral("Der Alte"));
    QFile cfg(daten.Ordner() + QStringLiteral("/velmora.cfg"));
    if (!cfg.open(QIODevice::WriteOnly))
        return nullptr;
    cfg.write("appname=Velmora Quintaro\r\n");
    cfg.close();
    QDir().mkpath(daten.Ordner() + QStringLiteral("/Hyperlinks"));
    if (ModulMain::Main({QStringLiteral("/noinitwindow"), QString::fromLatin1(schalter)}) != ModulMain::Startergebnis::Laeuft)
        return nullptr;
    Browser* b = FormOberfläche()->WebBrowser();
    const QDeadlineTimer schranke(60000);  // only a guard against a hanging engine
    while ((b->ReadyState() != Browser::Fertig || b->LocationURL().isEmpty()) && !schranke.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QCoreApplication::processEvents();
    return FormOberfläche()->Fenster();
}

inline void Beenden()
{
    ModulMain::ProgrammBeenden();
    FormOberflächeSetzen(nullptr);
    ModulMain::EinzigeInstanzFreigeben();
    ModulMain::ProgrammPath.clear();
    ModulMain::ProgrammWirdBeendet = false;
}

}
