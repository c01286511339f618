#include "Cp1252.h"
#include <array>

namespace Plattform {
namespace {
// 0x80..0x9F; 0 where the code page has no character (kept as the C1 control).
constexpr std::array<char16_t, 32> k80 = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};
}

QString AusCp1252(const QByteArray& bytes)
{
    QString s;
    s.resize(bytes.size());
    QChar* out = s.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b >= 0x80 && b < 0xA0 && k80[b - 0x80])
            out[i] = QChar(k80[b - 0x80]);
        else
            out[i] = QChar(b);
    }
    return s;
}

namespace {
char Zeichen(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF) || (c < 0xA0 && !k80[c - 0x80]))
        return static_cast<char>(c);
    for (int k = 0; k < 32; ++k)
        if (k80[k] == c)
            return static_cast<char>(0x80 + k);
    return '?';
}
}  // namespace

char ZuCp1252Zeichen(char16_t zeichen) { return Zeichen(zeichen); }

void ZuCp1252Anhaengen(QByteArray& ziel, QStringView text)
{
    const qsizetype anfang = ziel.size();
    const qsizetype n = text.size();
    ziel.resize(anfang + n);
    char* o = ziel.data() + anfang;
    const char16_t* in = text.utf16();
    // Pages are nearly all ASCII: blocks of it are narrowed in loops the compiler widens.
    constexpr qsizetype Block = 32;
    qsizetype i = 0;
    for (; i + Block <= n; i += Block) {
        char16_t oder = 0;
        for (qsizetype k = 0; k < Block; ++k)
            oder |= in[i + k];
        if (oder < 0x80)
            for (qsizetype k = 0; k < Block; ++k)
                o[i + k] = static_cast<char>(in[i + k]);
        else
            for (qsizetype k = 0; k < Block; ++k)
                o[i + k] = Zeichen(in[i + k]);
    }
    for (; i < n; ++i)
        o[i] = Zeichen(in[i]);
}

QByteArray ZuCp1252(QStringView text)
{
    QByteArray out;
    ZuCp1252Anhaengen(out, text);
    return out;
}

QByteArray ZuCp1252(const QString& text) { return ZuCp1252(QStringView(text)); }
}
