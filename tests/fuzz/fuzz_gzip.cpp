// Downloaded gzip files.
#include "Fuzzhilfen.h"
#include "listfetch/ModulGZEntpacken.h"

void Lesen(const uint8_t* daten, size_t groesse)
{
    const QByteArray gz = Fuzz::Bytes(daten, groesse);
    (void)ModulGZEntpacken::TextRaenderKuerzen(ModulGZEntpacken::GZDatenDekomprimieren(gz));
    // The file form replaces the file only on success and leaves a refused one as it was.
    const QString pfad = Fuzz::AlsDatei(QStringLiteral("download.gz"), daten, groesse);
    try {
        ModulGZEntpacken::GZDateiDekomprimieren(pfad);
    } catch (const Laufzeitfehler&) {
        QFile f(pfad);
        if (!f.open(QIODevice::ReadOnly) || f.readAll() != gz)
            std::abort();
        throw;
    }
}
