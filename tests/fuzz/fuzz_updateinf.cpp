// The update server's command file update.inf, first phase (reading and collecting), and
// the check of the statements it collected.
#include "Fuzzhilfen.h"
#include "listfetch/ModulInfDateiInternet.h"
#include "platform/jet/JetSql.h"
#include "shared/ModulStatus.h"

void Lesen(const uint8_t* daten, size_t groesse)
{
    using namespace ModulInfDateiInternet;
    static const bool einmal = [] {
        StarterSetzen([](const QStringList&) { return false; });
        OeffnerSetzen([](const QString&) { return false; });
        RegistriererSetzen([](const QString&) {});
        ModulStatus::StatusfensterVerstecken = true;
        return true;
    }();
    (void)einmal;
    ModulStatus::Abbrechen = false;
    const QString inf = Fuzz::AlsDatei(QStringLiteral("update.inf"), daten, groesse);
    // Downloads come from a local folder that holds nothing, so each one fails at once.
    QString basis = Fuzz::Ordner().path() + QStringLiteral("/leer/");
    InfDateiInternetAuslesen(inf, basis, false);
    for (const QString& sql : Gesammelt().SQL)
        if (SQLVerweigert(sql).isEmpty()) {
            try {
                (void)Jet::Uebersetzen(sql);
            } catch (const Laufzeitfehler&) {
            }
            Jet::CacheLeeren();
        }
    for (const QString& name : Gesammelt().Show + Gesammelt().Registrieren)
        (void)ErlaubterName(name);
}
