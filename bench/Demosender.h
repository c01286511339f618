#pragma once
// The channels of the demo listings: the rows of the channel table with their data
// numbers, logos, groups and standard sort numbers.
#include <QString>
#include <vector>

// What a channel broadcasts, for the programme planner.
enum class Senderart { Oeffentlich, Privat, Nachrichten, Sport, Kinder, Musik, Shopping, Film, Serie, Doku, Regional, Ausland, Spezial };

struct DemoSender {
    QString Kennung;          // SenderKennung
    QString DatenNr;          // three digits
    QString Bezeichnung;
    QString BezeichnungKurz;
    QString Zeichen;          // logo file name, empty for channels without logo
    QString Gruppe;
    int SortNrVelmora = 0;
    double GueltigAb = 0;
    double GueltigBis = 0;
    Senderart Art = Senderart::Privat;
    bool Bezahlsender = false;
    bool HD = false;
};

// Every channel of the table, in the order of the standard sort number.
const std::vector<DemoSender>& DemoSenderliste();
