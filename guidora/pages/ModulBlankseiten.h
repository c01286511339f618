#pragma once
// Placeholder pages written at start, the rotating temporary pictures, and the re-show of
// the current view.
#include <QString>
#include <functional>

namespace ModulBlankseiten {

// The thirteen view pages of the program folder: "blank.html" in the style of the look,
// the others "<html>" and "</html>".
void BlankHTMLerstellen();
// The path of a scaled copy "bild<NN>.bmp" in the temporary folder (by the height when
// it is 1 or more, else by the width); empty when the scaling failed.
QString BildVerkleinern(const QString& quelle, int32_t breite, int32_t hoehe);
// Deletes the temporary pictures; files still in use stay.
void TempBilderLoeschen();

// The scaler (source, target, size, by height); tests set a fake, empty restores the
// built-in one.
void SkaliererSetzen(std::function<bool(const QString&, const QString&, int32_t, bool)> skalierer);
// Back to the first picture name.
void BildzaehlerZuruecksetzen();

}

namespace ModulDarstellung {
// Shows the current view of the main window again.
void AnsichtDarstellen();
}
