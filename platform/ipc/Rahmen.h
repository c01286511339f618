#pragma once
// Frames of the local channels between the programs: a 4-byte big-endian length, then
// the payload: a 2-byte field count and each field as 4-byte length plus UTF-8 text.
// Sizes are bounded; anything else is malformed and ends the connection.
#include <QByteArray>
#include <QStringList>

namespace Ipc {
constexpr qint64 MaxRahmen = 256 * 1024;  // payload bytes
constexpr int MaxFelder = 16;

// Empty when the fields do not fit into one frame.
QByteArray RahmenBauen(const QStringList& felder);

// Collects bytes from a stream and hands out whole frames.
class RahmenLeser {
public:
    enum class Ergebnis { Unvollstaendig, Fertig, Fehler };
    void Anhaengen(const QByteArray& daten);
    // Fertig: one frame taken into felder. Fehler stays until the reader is dropped.
    Ergebnis Naechster(QStringList& felder);

private:
    QByteArray m_puffer;
    bool m_fehler = false;
};

// Decodes one payload (without the length prefix); false when malformed.
bool NutzlastLesen(const QByteArray& nutzlast, QStringList& felder);
}
