#pragma once
// One drawing step of a printed page. The page layout records a list of them and replays
// it on the printer or on the preview, so both show the same page.
#include "platform/core/Variant.h"
#include <QString>
#include <cstdint>
#include <vector>

class Druckziel;

class cPrintBefehl {
public:
    // Kinds of Befehl.
    static constexpr int32_t Linie = 1, Text_ = 2, FontName = 3, FontSize = 4, FontBold = 5,
                             CurrentX = 6, CurrentY = 7, Bild = 8;

    int32_t Befehl = 0;
    float x1 = 0;
    float x2 = 0;
    float y1 = 0;
    float y2 = 0;
    int32_t Color = 0;
    bool b = false;
    bool f = false;
    QString Text;
    Variant Wert;
    int32_t Ebene = 0;   // -1 background, 0 normal, 1 top

    // Draws the command inside the printable area; clamped coordinates and positions are
    // written back into the record.
    void Execute(Druckziel& PrintObject, float RandLinks, float RandRechts, float RandOben, float RandUnten);
};

using PrintBefehlListe = std::vector<cPrintBefehl>;

// The constructors the page layout records with.
cPrintBefehl BefehlLinie(float x1, float y1, float x2, float y2, int32_t Color, bool b, bool f, int32_t Ebene);
cPrintBefehl BefehlText(const QString& Text, bool Zeilenende, int32_t Color);
cPrintBefehl BefehlFontName(const QString& Name);
cPrintBefehl BefehlFontSize(int32_t Groesse);
cPrintBefehl BefehlFontBold(bool Fett);
cPrintBefehl BefehlCurrentX(float x);
cPrintBefehl BefehlCurrentY(float y);
cPrintBefehl BefehlBild(const QString& Datei, float x1, float y1, float x2, float y2, int32_t Color, int32_t Ebene);

// Replays the list in three passes: layer -1, 0, 1, each in list order; other layers are
// never drawn.
void BefehleAbspielen(PrintBefehlListe& befehle, Druckziel& ziel, float RandLinks, float RandRechts, float RandOben,
                      float RandUnten);
