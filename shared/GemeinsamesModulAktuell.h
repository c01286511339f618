#pragma once
// What runs now, what comes next and the evening pick, for all favourite channels
// with one query.
#include <QString>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class cSender;
class cSendung;

namespace GemeinsamesModul {

// ";" + the Pos of each broadcast running at the last full mode-1 run + ";" each
// (";" when none runs); empty before the first run.
extern QString AktuellPosListe;
// The clock minute ("yyyymmddhhnn") of the last full mode-1 run.
extern QString AktuellZeitstempel;

// Zeit: a time of day on day zero; Datum: a day at 00:00. For each channel of
// colFavoritenSender a copy of the hit goes into SendungTemp:
//  1  the broadcast running at the moment (also into SendungAktuell; a second call in
//     the same clock minute only copies SendungAktuell into SendungTemp);
//  2  the next one beginning at or after the moment, 3  the next one beginning after it
//     (a channel without a hit keeps its SendungTemp);
//  4  the evening pick of the day: beginning 21:00 to 23:59:59, ending before 02:00,
//     films first, then the shortest by Dauer.
// Other modes, or no favourite channel, change nothing.
void AktuelleSendungenSetzen(double Zeit, double Datum, int16_t Modus);

// What the now-and-next pages take: every channel's SendungTemp emptied first, then
// AktuelleSendungenSetzen. Mode 1 fills every slot itself and may then use the emptied
// records again; should it fail, the slots are left empty all the same.
void SendungenFuerSeiteSetzen(double Zeit, double Datum, int16_t Modus);

// Mode 3 for several moments (Zeit, Datum) with one statement: for each moment, what
// AktuelleSendungenSetzen(Zeit, Datum, 3) puts into the channels' SendungTemp, in the
// order it puts it there. Changes no slot.
using NaechsteTreffer = std::vector<std::pair<cSender*, std::shared_ptr<cSendung>>>;
std::vector<NaechsteTreffer> NaechsteSendungen(const std::vector<std::pair<double, double>>& Momente);

}
