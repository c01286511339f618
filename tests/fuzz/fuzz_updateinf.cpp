// The update server's command file update.inf, first phase (reading and collecting), with
// the record of an earlier run beside it, and the check of the statements it collected.
#include "Fuzzhilfen.h"
#include "listfetch/ModulInfDateiInternet.h"
#include "platform/jet/JetSql.h"
#include "shared/ModulStatus.h"

#include <cstring>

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
    // What stands before a NUL byte is the record of lines that went through, as an earlier
    // run leaves it beside the file.
    const auto* trenner = groesse ? static_cast<const uint8_t*>(std::memchr(daten, 0, groesse)) : nullptr;
    QString inf;
    if (trenner) {
        const size_t laenge = size_t(trenner - daten);
        ErledigtFuehren(Fuzz::AlsDatei(QStringLiteral("update.inf.erledigt"), daten, laenge), 47000.0);
        inf = Fuzz::AlsDatei(QStringLiteral("update.inf"), trenner + 1, groesse - laenge - 1);
    } else {
        ErledigtFuehren({}, 0);
        inf = Fuzz::AlsDatei(QStringLiteral("update.inf"), daten, groesse);
    }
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
