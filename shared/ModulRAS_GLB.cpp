#include "shared/ModulRAS_GLB.h"

#include "platform/core/Laufzeitfehler.h"
#include "shared/RASEngine.h"

#include <QComboBox>
#include <QListWidget>

namespace ModulRAS_GLB {

namespace {
std::shared_ptr<Plattform::RasApi>& Eingesetzt()
{
    static std::shared_ptr<Plattform::RasApi> api;
    return api;
}

template <typename Liste>
void Einlesen(Liste* liste)
{
    if (!liste)
        return;
    try {
        RASEngine engine;
        liste->clear();
        const qint16 anzahl = engine.PhoneEntries()->Count();
        for (int i = 0; i < anzahl; ++i)
            liste->addItem(engine.PhoneEntries(i)->EntryName());
    } catch (...) {
        liste->clear();
    }
}
}

Zustand& Gemeinsam()
{
    static Zustand z;
    return z;
}

std::shared_ptr<Plattform::RasApi> Api()
{
    return Eingesetzt() ? Eingesetzt() : Plattform::RasApiStandard();
}

void ApiSetzen(std::shared_ptr<Plattform::RasApi> api)
{
    Eingesetzt() = std::move(api);
}

QString TrimNullChar(const QString& text)
{
    const qsizetype null = text.indexOf(QChar(0));
    return null < 0 ? text : text.left(null);
}

bool DFUEVerfuegbar()
{
    const auto api = Api();
    return api && !dynamic_cast<Plattform::KeineRasApi*>(api.get());
}

QString AktiveDFUEVerbindung()
{
    if (!DFUEVerfuegbar())
        return {};
    QList<Plattform::RasVerbindungsdaten> liste;
    if (Api()->EnumConnections(liste) != 0 || liste.isEmpty())
        return {};
    return TrimNullChar(liste.first().EntryName);
}

void DFUEVerbindungenEinlesen(QComboBox* liste)
{
    Einlesen(liste);
}

void DFUEVerbindungenEinlesen(QListWidget* liste)
{
    Einlesen(liste);
}

void FehlerMerken(qint32 code)
{
    Gemeinsam().FehlerNummer = code;
    Gemeinsam().FehlerText = RASError().fcnRASErrorString();
}

void Ausloesen(qint32 code, const QString& quelle, const QString& beschreibung)
{
    throw Laufzeitfehler(long(qint32(quint32(ObjektfehlerBasis) + quint32(code))), beschreibung, quelle);
}

void SchreibenPruefen()
{
    if (Gemeinsam().FuellFlag)
        return;
    Gemeinsam().FehlerNummer = NichtAenderbar;
    Gemeinsam().FehlerText = QStringLiteral("Property Not Updateable");
    Ausloesen(NichtAenderbar, QStringLiteral("RAS Failure"), QStringLiteral("Property Not Updateable"));
}

}
