#pragma once
// Look-ups in the program's collections (channels, finders, picture sets), two reads from
// the database, channel sorting for menus and channel names that carry a number.
#include "guidora/core/cSpezialButton.h"
#include "shared/GemeinsamesModulSender.h"
#include <QString>
#include <array>
#include <cstdint>

namespace ModulNachschlagen {

// Position of the first favourite in colAlleSender; 0 when there is none.
int16_t ErsteGewählteSenderNr();
// Positions from 1, 0 when absent; names and keys compared trimmed and in lower case.
int32_t SenderIndexErmitteln(const QString& Key);
int32_t FinderIndexErmitteln(const QString& Name);
int32_t SpezialButtonGrafikIndexErmitteln(const QString& Name);
// The channel's Bezeichnung; the key itself when no channel has it.
QString GetSenderBezeichnung(const QString& Key);
// The picture set under the key (without regard to case); nullptr when there is none.
const cSpezialButtonGrafik* GetSpezialButtonGrafik(const QString& Key);

// The channel key of the broadcast with this Pos; empty when there is none.
QString GetSenderkennungVonPos(int32_t Pos);
// Every Keyword of table Keywords in order, trimmed.
TextListe GetKeywordListe();

// colFavoritenSender anew: every favourite of colAlleSender in its order, keyed by Key.
void FavoritenSenderNeuAufbauen();
// The same channels sorted (stable) by Bezeichnung, or by group and Bezeichnung with the
// group "Hauptsender" first.
SenderListe SenderSortieren(const SenderListe& sender, bool NachGruppe);
// Whether the user numbered the channel list ("1 ARD" / "1 ARD"): only the first channel counts.
bool SenderlisteNummeriert();
// Number, name and short name of a channel with the number split off (indices 1 to 3 of
// the result are elements 0 to 2).
std::array<QString, 3> SenderNummerTrennen(const cSender& c);

}
