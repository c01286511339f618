#pragma once
// Special buttons and their picture sets.
#include "shared/Collection.h"
#include <QString>
#include <cstdint>

// One button: a function word with its parameter ("start" with a file, "finder" with a
// name, "addon" with an add-on's number), its tooltip and its picture set.
class cSpezialButton {
public:
    QString Programmfunktion;
    QString ProgrammfunktionParameter;
    QString Tooltiptext;
    QString Grafik;             // key of the picture set, lower case
    bool SystemButton = false;  // made by the program itself; never saved
    int32_t Top = 0;            // row in the settings dialog's list (that dialog only)
    int32_t Height = 0;

    // The key of saved and built-in buttons.
    QString Schluessel() const { return Programmfunktion + ProgrammfunktionParameter; }
};

// One picture set: three faces of the classic look and the modern look's picture, bare
// file names in the folder "gifs".
class cSpezialButtonGrafik {
public:
    QString Name;  // lower case; its key
    QString GrafikDatei1;
    QString GrafikDatei2;
    QString GrafikDatei3;
    QString GrafikDatei4;
};

using SpezialButtonListe = Collection<cSpezialButton>;
using SpezialButtonGrafikListe = Collection<cSpezialButtonGrafik>;
