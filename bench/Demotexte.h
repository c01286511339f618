#pragma once
// Word pools and sentence building blocks of the demo listings, and the random source
// they are drawn with (the same seed gives the same listings on every machine).
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

class Zufall {
public:
    explicit Zufall(uint64_t saat);
    // Mixes further numbers into a seed, so that each channel and day has its own stream.
    static uint64_t Mischen(uint64_t saat, uint64_t a, uint64_t b = 0);
    uint64_t Roh();
    int Zahl(int n);                     // 0 .. n-1
    int Zwischen(int von, int bis);      // von .. bis
    bool Chance(int prozent);
    const QString& Wahl(const QStringList& liste);
    // Index drawn with the given weights.
    int Gewichtet(const std::vector<int>& gewichte);

private:
    uint64_t m_zustand;
};

namespace Demotexte {

// Fills {Ort}, {Insel}, {See}, {Landschaft}, {Land}, {Tiere}, {Vorname}, {VornameW}, {VornameM},
// {Nachname}, {Zahl}, {EnName}, {Verein}, {Thema}, {Beruf}, {Stadt}, {Komponist}
// with words from the pools; other placeholders stay.
QString Fuellen(const QString& vorlage, Zufall& z);
QString Person(Zufall& z, bool englisch = false);
QString Person(Zufall& z, bool englisch, bool weiblich);
// Replaces {er}, {sein}, {seine}, {seines}, {seiner} by the forms for a man or a woman.
QString Geschlecht(QString text, bool weiblich);
// "Name (Rolle), Name (Rolle), …" with n people.
QString Besetzung(Zufall& z, int n, bool englisch);

struct Filmgenre {
    QString genre;
    QStringList keywords;
    QStringList titel;
    QStringList englisch;
    QStringList rollen;
    QStringList handlung;   // completes "<Rolle> <Name> …"
    QStringList mehr;       // further sentences of the long description
    QStringList kritik;
    int gewicht;
    int fskMin, fskMax;
    int dauerMin, dauerMax;
    int jahrMin, jahrMax;
};
const std::vector<Filmgenre>& Filmgenres();

struct Seriengenre {
    QString genre;
    QStringList keywords;
    QStringList titel;
    bool ausland;           // mostly made abroad
    int dauer;              // minutes
    QStringList handlung;   // a whole sentence
};
const std::vector<Seriengenre>& Seriengenres();
const QStringList& Folgentitel();
const QStringList& Zeichentrick();
const QStringList& Kinderhandlung();
const QStringList& Dokutitel();   // "Genre|Titel"
const QStringList& Dokusaetze();
const QStringList& Sportarten();
const QStringList& Kurzkritiken();
const QStringList& Laender();
const QStringList& Tipps();

}
