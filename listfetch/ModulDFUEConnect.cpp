#include "listfetch/ModulDFUEConnect.h"

#include "platform/core/Laufzeitfehler.h"
#include "shared/FormSysFehler.h"
#include "shared/ModulRAS_GLB.h"
#include "shared/RASEngine.h"

namespace ModulDFUEConnectPlus {

std::unique_ptr<RASEngine> DFUEEngine;
std::shared_ptr<Connection> DFUEVerbindung;

namespace {
QString Schluessel(const QString& name) { return name.trimmed().toLower(); }
}

void DFUEVerbindungWaehlen(const QString& Eintragsname)
{
    try {
        // An engine's end releases the objects every engine shares, so the old one goes first.
        DFUEVerbindung.reset();
        DFUEEngine.reset();
        DFUEEngine = std::make_unique<RASEngine>();
        const int anzahl = DFUEEngine->PhoneEntries()->Count();
        int gewaehlt = 0;
        for (int i = 0; i < anzahl; ++i) {
            if (Schluessel(DFUEEngine->PhoneEntries(i)->EntryName()) == Schluessel(Eintragsname)) {
                gewaehlt = i;
                break;
            }
        }
        DFUEVerbindung = DFUEEngine->PhoneEntries(gewaehlt)->DialEntry(false);
    } catch (const Laufzeitfehler&) {
        // a failed dial shows in the download itself
    }
}

void DFUEVerbindungAuflegen(const QString& Eintragsname)
{
    try {
        if (!DFUEEngine)
            throw Laufzeitfehler(Fehlernummer::ObjektNichtFestgelegt,
                                 Laufzeitfehler::StandardBeschreibung(Fehlernummer::ObjektNichtFestgelegt),
                                 QStringLiteral("DFUEVerbindungAuflegen"));
        const auto verbindungen = DFUEEngine->Connections();
        const int anzahl = verbindungen->Count();
        for (int i = 0; i < anzahl; ++i) {
            if (Schluessel(DFUEEngine->Connections(i)->EntryName()) == Schluessel(Eintragsname)) {
                verbindungen->RemoveConnection(i);
                break;
            }
        }
    } catch (const Laufzeitfehler& f) {
        FormSysFehler::ShowFehler(QStringLiteral("Fehler beim Trennen der Verbindung \"") + Eintragsname + u'"', f, QString(),
                                  QStringLiteral("Fehler"), false, false, false);
    }
    DFUEVerbindung.reset();
    DFUEEngine.reset();
}

}

namespace ModulDFUEConnect {

int32_t DFUELetzterFehler = 0;

bool DFUEVerfuegbar()
{
    return ModulRAS_GLB::DFUEVerfuegbar();
}

void DFUEVerbindungTrennen()
{
    if (!DFUEVerfuegbar())
        return;
    const auto api = ModulRAS_GLB::Api();
    QList<Plattform::RasVerbindungsdaten> liste;
    DFUELetzterFehler = api->EnumConnections(liste);
    if (DFUELetzterFehler != 0)
        return;
    for (const auto& v : liste.mid(0, 256))
        DFUELetzterFehler = api->HangUp(v.hRasConn);
}

QString GetAktiveDFUEVerbindung()
{
    return ModulRAS_GLB::AktiveDFUEVerbindung();
}

}
