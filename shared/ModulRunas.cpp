#include "ModulRunas.h"
#include "platform/core/AtomareDatei.h"
#include "platform/core/Programmordner.h"
#include "shared/ModulGrundbefehle.h"
#include "shared/ModulRegistrierung.h"
#include <QFile>

namespace ModulRunas {

bool SchreibrechteTesten()
{
    using namespace ModulRegistrierung;
    try {
        const QString schluessel = QStringLiteral("Software\\Ornavel\\Guidora\\Gemeinsames");
        const QString wert = QStringLiteral("Zugriffok");
        if (!RegSchluesselVorhanden(HKEY_LOCAL_MACHINE, schluessel))
            RegSchluesselAnlegen(HKEY_LOCAL_MACHINE, schluessel, QStringLiteral("Anwendungsdaten"));
        RegWertSchreiben(HKEY_LOCAL_MACHINE, schluessel, wert, Variant(QStringLiteral("123")));
        Variant gelesen{QString()};
        RegWertLesen(HKEY_LOCAL_MACHINE, schluessel, wert, gelesen, false);
        RegWertLoeschen(HKEY_LOCAL_MACHINE, schluessel, wert);
        if (!gelesen.IstText() || gelesen.RohText() != QLatin1String("123"))
            return true;

        const QString pfad = ModulGrundbefehle::BackslashAnhaengen(Plattform::Programmordner()) + QStringLiteral("temp.dat.exe");
        if (Plattform::SchreibenVerweigert(pfad))
            return true;
        QFile datei(pfad);
        if (!datei.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return true;
        const bool geschrieben = datei.write("---\r\n") == 5;
        datei.close();
        if (!datei.remove() || !geschrieben)
            return true;
        return false;
    } catch (...) {
        return true;
    }
}

}
