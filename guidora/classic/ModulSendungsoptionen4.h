#pragma once
// The broadcast options of the classic details page: rows of the page's main table with
// a picture, a bold link and a help text each (long form), or one line of small links
// (short form), as the settings choose them.
#include "guidora/builders/Seitendatei.h"
#include "guidora/classic/ModulSeitenrahmen4.h"

#include <QString>
#include <cstdint>

namespace ModulSendungsoptionen4 {

// The broadcast of the options: its Pos, and title and SendungID for the recommendation.
struct Optionssendung {
    int32_t Pos = 0;
    QString Titel;
    QString SendungID;
};

// anwendungsname: the display name of the program (the archive help text names it).
void SendungsoptionenSchreiben(Seitendatei& f, const ModulSeitenrahmen4::Werte4& w, const Optionssendung& s,
                               const QString& anwendungsname);

// The web site of the broadcast pages, as the recommendation's help text names it.
QString Empfehlungsseite();

}
