#include "guidora/builders/Seitenbytes.h"

#include "platform/core/Cp1252.h"

#include <QChar>
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>

namespace {

// The character at p as QString::fromUtf8 gives it: ASCII and the two- and three-byte
// forms of the Basic Multilingual Plane, nothing overlong, no surrogates, no byte order
// mark or non-characters. 0 with n 0 for anything else; n is the bytes it takes.
char16_t Zeichen(const char* p, const char* ende, int& n)
{
    const auto* u8 = reinterpret_cast<const unsigned char*>(p);
    const unsigned char c = u8[0];
    if (c < 0x80) {
        n = 1;
        return c;
    }
    if (c >= 0xC2 && c <= 0xDF && ende - p >= 2 && (u8[1] & 0xC0) == 0x80) {
        n = 2;
        return char16_t(((c & 0x1F) << 6) | (u8[1] & 0x3F));
    }
    if (c >= 0xE0 && c <= 0xEF && ende - p >= 3 && (u8[1] & 0xC0) == 0x80 && (u8[2] & 0xC0) == 0x80) {
        const auto u = char16_t(((c & 0x0F) << 12) | ((u8[1] & 0x3F) << 6) | (u8[2] & 0x3F));
        if (u >= 0x800 && (u < 0xD800 || u > 0xDFFF) && u < 0xFDD0) {
            n = 3;
            return u;
        }
    }
    n = 0;
    return 0;
}

// Eight bytes at p that go out as they are: ASCII without a character to escape. One look
// at the eight as a word, for the long plain runs of the listings' texts.
bool Schlicht8(const char* p)
{
    constexpr std::uint64_t eins = 0x0101010101010101u, hoch = 0x8080808080808080u;
    std::uint64_t w;
    std::memcpy(&w, p, sizeof w);
    const auto null = [](std::uint64_t v) { return (v - eins) & ~v & hoch; };
    return !((w & hoch) | null(w ^ (eins * '&')) | null(w ^ (eins * '<')) | null(w ^ (eins * '>')) | null(w ^ (eins * '"'))
             | null(w ^ (eins * '\'')));
}

}  // namespace

void Seitenbytes::Platz(qsizetype n)
{
    const qsizetype laenge = m_p ? m_p - m_b.constData() : m_b.size();
    // Room the array holds already is taken first: a writer made for each row of a page
    // would otherwise double the array row after row.
    m_b.resize(laenge + n <= m_b.capacity() ? m_b.capacity() : std::max({laenge + n, 2 * m_b.size(), qsizetype(4096)}));
    m_p = m_b.data() + laenge;
    m_ende = m_b.data() + m_b.size();
}

QByteArray& Seitenbytes::Fertig()
{
    if (m_p) {
        m_b.truncate(m_p - m_b.constData());
        m_p = m_ende = nullptr;
    }
    return m_b;
}

void Seitenbytes::Zahl(long long zahl)
{
    char t[24];
    const auto ende = std::to_chars(t, t + sizeof t, zahl).ptr;
    An(t, ende - t);
}

void Seitenbytes::Text(QStringView text)
{
    const qsizetype n = text.size();
    if (m_ende - m_p < n || !m_p)
        Platz(n);
    const char16_t* in = text.utf16();
    for (qsizetype i = 0; i < n; ++i) {
        m_p[i] = in[i] < 0x80 ? char(in[i]) : Plattform::ZuCp1252Zeichen(in[i]);
        m_fremde += in[i] >= 0x80 && m_p[i] == '?';
    }
    m_p += n;
}

void Seitenbytes::Zurueck(qsizetype stelle)
{
    if (m_p)
        m_p = m_b.data() + stelle;
    else
        m_b.truncate(stelle);
}

bool Seitenbytes::Escaped(QByteArrayView utf8, qsizetype* laenge, bool* spitz)
{
    const qsizetype anfang = Stelle();
    const char* p = utf8.data();
    const char* const ende = p + utf8.size();
    const char* lauf = p;   // plain ASCII not yet written
    qsizetype zeichen = 0;   // UTF-16 units before lauf
    const char* einzeln = p;   // before this, bytes are looked at one by one
    while (p < ende) {
        if (p >= einzeln && ende - p >= 8) {
            if (Schlicht8(p)) {
                p += 8;
                continue;
            }
            einzeln = p + 8;
        }
        const auto c = static_cast<unsigned char>(*p);
        if (c < 0x80 && c != '&' && c != '<' && c != '>' && c != '"' && c != '\'') {
            ++p;
            continue;
        }
        An(lauf, p - lauf);
        zeichen += p - lauf + 1;
        switch (c) {
        case '&': An("&amp;"); break;
        case '<':
            An("&lt;");
            if (spitz)
                *spitz = true;
            break;
        case '>': An("&gt;"); break;
        case '"': An("&quot;"); break;
        case '\'': An("&#39;"); break;
        default: {
            int n = 0;
            const char16_t u = ::Zeichen(p, ende, n);
            if (n == 0) {
                Zurueck(anfang);
                return false;
            }
            const char z = u <= 0xFF && u >= 0xA0 ? char(u) : Plattform::ZuCp1252Zeichen(u);
            m_fremde += z == '?';
            Zeichen(z);
            lauf = p += n;
            continue;
        }
        }
        lauf = ++p;
    }
    An(lauf, p - lauf);
    if (laenge)
        *laenge += zeichen + (p - lauf);
    return true;
}

bool Seitenbytes::Utf8GetrimmtEscaped(QByteArrayView utf8)
{
    const char* a = utf8.data();
    const char* e = a + utf8.size();
    while (a < e) {
        int n = 0;
        const char16_t u = ::Zeichen(a, e, n);
        if (n == 0)
            return false;
        if (!QChar::isSpace(u))
            break;
        a += n;
    }
    while (e > a) {
        const char* z = e - 1;
        while (z > a && z > e - 3 && (static_cast<unsigned char>(*z) & 0xC0) == 0x80)
            --z;
        int n = 0;
        const char16_t u = ::Zeichen(z, e, n);
        if (n != e - z)
            return false;
        if (!QChar::isSpace(u))
            break;
        e = z;
    }
    return Utf8Escaped(QByteArrayView(a, e - a));
}
