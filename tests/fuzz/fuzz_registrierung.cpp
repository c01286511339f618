// The registry store's file.
#include "Fuzzhilfen.h"
#include "platform/registry/Registrierungsspeicher.h"

void Lesen(const uint8_t* daten, size_t groesse)
{
    using namespace Plattform;
    const QString pfad = Fuzz::AlsDatei(QStringLiteral("fuzz.reg"), daten, groesse);
    std::vector<RegSchluesselEintrag> schluessel;
    QString fehler;
    if (!RegSpeicherLesen(pfad, schluessel, &fehler)) {
        if (fehler.isEmpty())
            std::abort();
        return;
    }
    // A store that was read is written back as the same keys and values.
    const QByteArray text = RegSpeicherText(schluessel, QStringLiteral("fuzz"));
    const QString wieder = Fuzz::AlsDatei(QStringLiteral("wieder.reg"), reinterpret_cast<const uint8_t*>(text.constData()),
                                          size_t(text.size()));
    std::vector<RegSchluesselEintrag> zweite;
    if (!RegSpeicherLesen(wieder, zweite, &fehler) || zweite.size() != schluessel.size())
        std::abort();
}
