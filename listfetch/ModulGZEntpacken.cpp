#include "listfetch/ModulGZEntpacken.h"

#include "platform/core/AtomareDatei.h"
#include "platform/core/Laufzeitfehler.h"

#include <QFile>
#include <zlib.h>

namespace ModulGZEntpacken {
namespace {

const QString kQuelle = QStringLiteral("GZDateiDekomprimieren");

[[noreturn]] void Fehler(const QString& text) { throw Laufzeitfehler(1, text, kQuelle); }

[[noreturn]] void Ungueltig()
{
    throw Laufzeitfehler(Fehlernummer::UngueltigerAufruf,
                         Laufzeitfehler::StandardBeschreibung(Fehlernummer::UngueltigerAufruf), kQuelle);
}

uint32_t Le32(const QByteArray& d, qsizetype ab)
{
    const auto* p = reinterpret_cast<const unsigned char*>(d.constData() + ab);
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

bool IstText(const QByteArray& d)
{
    for (const char c : d) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 && b != '\t' && b != '\n' && b != '\r' && b != '\f')
            return false;
    }
    return true;
}

}

QByteArray TextRaenderKuerzen(const QByteArray& daten)
{
    if (!IstText(daten))
        return daten;
    qsizetype a = 0, e = daten.size();
    while (a < e && daten[a] == ' ')
        ++a;
    while (e > a && daten[e - 1] == ' ')
        --e;
    return daten.mid(a, e - a);
}

QByteArray GZDatenDekomprimieren(const QByteArray& gz)
{
    if (gz.size() < 4)
        Ungueltig();
    if (static_cast<unsigned char>(gz[0]) != 0x1F || static_cast<unsigned char>(gz[1]) != 0x8B)
        Fehler(QStringLiteral("GZ-Datei hat ungültige Dateikennung."));
    const auto flg = static_cast<unsigned char>(gz[3]);
    qsizetype start = 10;
    if (flg == 8) {
        const qsizetype null = gz.indexOf('\0', 10);
        if (null < 0)
            Fehler(QStringLiteral("GZ-Datei ist unvollständig."));
        start = null + 1;
    } else if (flg != 0) {
        Fehler(QStringLiteral("Eintrittspunkt in GZ-Datei nicht gefunden."));
    }
    if (gz.size() < start + 8)
        Fehler(QStringLiteral("GZ-Datei ist unvollständig."));
    const uint32_t crcSoll = Le32(gz, gz.size() - 8);
    const uint32_t groesse = Le32(gz, gz.size() - 4);
    if (groesse > MaximaleGroesse)
        Fehler(QStringLiteral("GZ-Datei ist zu groß (mehr als 256 MB entpackt)."));
    // Deflate expands at most about 1032:1: a length beyond that is damage, and nothing is
    // reserved for it (a few bytes from a server would otherwise cost up to 256 MB).
    if (qint64(groesse) > qint64(gz.size() - 8 - start) * 1032 + 1024)
        Fehler(QStringLiteral("GZ-Datei ist beschädigt."));

    // One byte more than the trailer says shows a stream that is longer than announced.
    QByteArray aus(qsizetype(groesse) + 1, Qt::Uninitialized);
    z_stream z{};
    if (inflateInit2(&z, -MAX_WBITS) != Z_OK)
        Fehler(QStringLiteral("GZ-Datei kann nicht entpackt werden."));
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(gz.constData() + start));
    z.avail_in = uInt(gz.size() - 8 - start);
    z.next_out = reinterpret_cast<Bytef*>(aus.data());
    z.avail_out = uInt(aus.size());
    const int rc = inflate(&z, Z_FINISH);
    const uLong erzeugt = z.total_out;
    const uInt rest = z.avail_in;
    inflateEnd(&z);
    if (rc == Z_BUF_ERROR && rest == 0)
        Fehler(QStringLiteral("GZ-Datei ist unvollständig."));
    if (rc != Z_STREAM_END || rest != 0 || erzeugt != groesse)
        Fehler(QStringLiteral("GZ-Datei ist beschädigt."));
    aus.truncate(qsizetype(groesse));
    const uLong crc = crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(aus.constData()), uInt(aus.size()));
    if (crc != crcSoll)
        Fehler(QStringLiteral("GZ-Datei ist beschädigt (Prüfsumme falsch)."));
    return aus;
}

void GZDateiDekomprimieren(const QString& Dateiname, bool)
{
    QFile f(Dateiname);
    if (!f.open(QIODevice::ReadOnly))
        Ungueltig();
    const QByteArray gz = f.readAll();
    f.close();
    const QByteArray inhalt = TextRaenderKuerzen(GZDatenDekomprimieren(gz));
    QString meldung;
    if (!Plattform::AtomarSchreiben(Dateiname, inhalt, &meldung))
        throw Laufzeitfehler(Fehlernummer::ZugriffVerweigert, meldung, kQuelle);
}

}
