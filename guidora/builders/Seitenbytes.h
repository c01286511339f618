#pragma once
// A page's bytes written a few at a time straight into its buffer (Seitendatei::Puffer):
// room is made in large steps and each piece is one copy. Texts stored as UTF-8 go into
// the page's escaped code page without a QString, for the characters that cover nearly
// every listing; anything else is left to the QString way, which gives the same bytes.
#include <QByteArray>
#include <QByteArrayView>
#include <QStringView>
#include <cstring>

class Seitenbytes {
public:
    // Writes after the bytes ziel holds. Until Fertig (or the end of this object) ziel may
    // hold room not yet written, so nothing else writes to it meanwhile.
    explicit Seitenbytes(QByteArray& ziel) : m_b(ziel) {}
    ~Seitenbytes() { Fertig(); }
    Seitenbytes(const Seitenbytes&) = delete;
    Seitenbytes& operator=(const Seitenbytes&) = delete;

    void An(const char* text, qsizetype n)
    {
        if (m_ende - m_p < n || !m_p)
            Platz(n);
        std::memcpy(m_p, text, std::size_t(n));
        m_p += n;
    }
    // A literal, its length known: a copy of a known size, made in place.
    template <std::size_t N> void An(const char (&text)[N])
    {
        constexpr qsizetype n = qsizetype(N - 1);
        if (m_ende - m_p < n || !m_p)
            Platz(n);
        std::memcpy(m_p, text, std::size_t(n));
        m_p += n;
    }
    void An(const QByteArray& text) { An(text.constData(), text.size()); }
    void Bytes(QByteArrayView text) { An(text.data(), text.size()); }
    void Zeichen(char c)
    {
        if (m_p == m_ende)
            Platz(1);
        *m_p++ = c;
    }
    void Zahl(long long zahl);
    // Two digits, a leading zero included.
    void Zwei(int zahl)
    {
        Zeichen(char('0' + zahl / 10 % 10));
        Zeichen(char('0' + zahl % 10));
    }
    // Unicode text in the code page, as Plattform::ZuCp1252 converts it.
    void Text(QStringView text);
    // Plattform::ZuCp1252(H(QString::fromUtf8(utf8))): false, with nothing written, for a
    // text with characters this does not cover.
    bool Utf8Escaped(QByteArrayView utf8) { return Escaped(utf8, nullptr, nullptr); }
    // The same, adding the text's length in UTF-16 units (QString::size) to laenge and
    // telling in spitz whether it holds a "<".
    bool Utf8Escaped(QByteArrayView utf8, qsizetype& laenge, bool& spitz) { return Escaped(utf8, &laenge, &spitz); }
    // The same for the text's QString::trimmed() form.
    bool Utf8GetrimmtEscaped(QByteArrayView utf8);

    // Where the next byte goes; back to such a place, what came after it dropped.
    qsizetype Stelle() const { return m_p ? m_p - m_b.constData() : m_b.size(); }
    void Zurueck(qsizetype stelle);
    // What was written from such a place on; valid until the next piece.
    QByteArrayView Seit(qsizetype stelle) const { return QByteArrayView(m_b.constData() + stelle, Stelle() - stelle); }

    // How many characters the code page lacks were written so far (each as "?"), by Text
    // and the escaped writers.
    int Fremde() const { return m_fremde; }

    // The array with what was written, for writers that append to it themselves; the
    // next piece written here goes after theirs.
    QByteArray& Fertig();

private:
    void Platz(qsizetype n);
    bool Escaped(QByteArrayView utf8, qsizetype* laenge, bool* spitz);
    QByteArray& m_b;
    char* m_p = nullptr;      // the next byte to write; null while m_b holds no spare room
    char* m_ende = nullptr;
    int m_fremde = 0;
};
