#pragma once
// The programme planner of the demo listings: broadcasts for one channel over a
// number of days, from 05:00 of the first day to 05:00 after the last.
#include "bench/Demosender.h"

#include <QString>
#include <cstdint>
#include <vector>

struct DemoSendung {
    QString SenderKennung;
    double Beginn = 0;
    double Ende = 0;
    int Dauer = 0;  // minutes
    QString Titel, SendungID, InhaltID;
    int Aktualisierung = 1;
    QString Showview, ShowviewVPS, VPS, Kategorietext, Kurzbeschreibung;
    int Bewertung = 0;
    QString Bilddateiname, Genre, Herstellungsjahr, Herstellungsland;
    QString Originaltitel, Regie;  // empty: null in the file
    QString Bewertungen, Kurzkritik;
    int FSK = 0;
    QString Keywords;
    bool KzFilm = false, Kz16zu9 = false, KzDolby = false, KzDolbyDigital = false, KzDolbySurround = false;
    bool KzLive = false, KzStereo = false, KzSchwarzweis = false, KzTelefon = false, KzUncoded = false;
    bool KzUntertitel = false, KzZweikanalton = false, KzAudiodescription = false;
    bool KzBilddateiHeruntergeladen = false, KzInFavoritenliste = false, KzImArchiv = false, KzWiederholung = false;
    // Details
    QString Beschreibung, Darsteller, HTMLSeite;
};

class Demoplaner {
public:
    explicit Demoplaner(uint64_t saat);
    // Broadcasts of the channel in time order; erster Tag is a date at 00:00.
    std::vector<DemoSendung> Planen(const DemoSender& sender, double ersterTag, int tage) const;

private:
    uint64_t m_Saat;
    std::vector<DemoSendung> m_Filme;
};
