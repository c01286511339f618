#pragma once
// The control lines other programs send to the running main program (class Open,
// "Guidora.Open") or hand over with /commandtext=.
#include <QString>

namespace ModulSteuertextAuswerten {
// Runs one control line; lines outside the vocabulary do nothing. A position that is
// no number raises error 13 to the sender.
void SteuertextAuswerten(const QString& Steuertext);
}
