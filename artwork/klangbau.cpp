// Makes the reminder chime: three bell-like tones rising over a little more than a second,
// each a few partials with their own decay, written as a 16-bit mono PCM wave file.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

constexpr int Abtastrate = 22050;
constexpr double Dauer = 1.4;   // seconds
constexpr double Pi = 3.14159265358979323846;

struct Ton {
    double beginn;     // seconds
    double frequenz;   // Hz
};

void Wort(std::FILE* f, uint32_t v, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        std::fputc(int((v >> (8 * i)) & 0xFF), f);
}

}

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "Aufruf: klangbau ZIEL.wav\n");
        return 2;
    }
    // E6, G6 and C7: a major chord's tones one after the other.
    const Ton toene[] = {{0.0, 1318.5}, {0.16, 1568.0}, {0.32, 2093.0}};
    // A bell's partials, with their strength and how fast each dies away.
    const double teile[][3] = {{1.0, 1.0, 3.2}, {2.0, 0.35, 5.0}, {2.76, 0.18, 7.5}, {5.4, 0.06, 11.0}};
    const int n = int(Abtastrate * Dauer);
    std::vector<double> klang(n, 0.0);
    for (const Ton& t : toene) {
        const int start = int(t.beginn * Abtastrate);
        for (int i = start; i < n; ++i) {
            const double s = double(i - start) / Abtastrate;
            // A short rise keeps the onset from clicking.
            const double anschlag = std::min(1.0, s / 0.004);
            double wert = 0;
            for (const auto& teil : teile)
                wert += teil[1] * std::exp(-teil[2] * s) * std::sin(2 * Pi * t.frequenz * teil[0] * s);
            klang[i] += anschlag * wert;
        }
    }
    double spitze = 0;
    for (double w : klang)
        spitze = std::max(spitze, std::fabs(w));
    // The last 50 ms fade to silence, so the file ends without a click.
    const int ausklang = Abtastrate / 20;
    std::vector<int16_t> pcm(n);
    for (int i = 0; i < n; ++i) {
        double w = klang[i] / spitze * 0.7;
        if (i >= n - ausklang)
            w *= double(n - i) / ausklang;
        pcm[i] = int16_t(std::lround(w * 32767));
    }

    std::FILE* f = std::fopen(argv[1], "wb");
    if (!f) {
        std::fprintf(stderr, "klangbau: %s kann nicht geschrieben werden\n", argv[1]);
        return 1;
    }
    const uint32_t daten = uint32_t(n) * 2;
    std::fputs("RIFF", f);
    Wort(f, 36 + daten, 4);
    std::fputs("WAVE", f);
    std::fputs("fmt ", f);
    Wort(f, 16, 4);
    Wort(f, 1, 2);                 // PCM
    Wort(f, 1, 2);                 // mono
    Wort(f, Abtastrate, 4);
    Wort(f, Abtastrate * 2, 4);    // bytes a second
    Wort(f, 2, 2);                 // bytes a frame
    Wort(f, 16, 2);                // bits a sample
    std::fputs("data", f);
    Wort(f, daten, 4);
    for (int16_t s : pcm)
        Wort(f, uint16_t(s), 2);
    const bool ok = !std::ferror(f);
    if (std::fclose(f) != 0 || !ok) {
        std::fprintf(stderr, "klangbau: %s konnte nicht vollständig geschrieben werden\n", argv[1]);
        return 1;
    }
    return 0;
}
