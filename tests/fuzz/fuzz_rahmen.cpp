// Frames of the control lines between the programs, as a stream cut at any point.
#include "Fuzzhilfen.h"
#include "platform/ipc/Rahmen.h"

void Lesen(const uint8_t* daten, size_t groesse)
{
    if (groesse == 0)
        return;
    // The first byte chooses where the stream is cut into pieces.
    const size_t schritt = size_t(daten[0]) + 1;
    const QByteArray strom = Fuzz::Bytes(daten + 1, groesse - 1);
    Ipc::RahmenLeser leser;
    QStringList felder;
    for (qsizetype pos = 0; pos < strom.size(); pos += qsizetype(schritt)) {
        leser.Anhaengen(strom.mid(pos, qsizetype(schritt)));
        for (;;) {
            const auto e = leser.Naechster(felder);
            if (e != Ipc::RahmenLeser::Ergebnis::Fertig)
                break;
            if (felder.size() > Ipc::MaxFelder)
                std::abort();
            // A frame that was read can be built again.
            if (Ipc::RahmenBauen(felder).isEmpty())
                std::abort();
        }
    }
    (void)Ipc::NutzlastLesen(strom, felder);
}
