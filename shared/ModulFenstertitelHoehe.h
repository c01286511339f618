#pragma once
// Caption-bar height and outer window sizes in twips. The layouts give a window's outer
// height as caption height plus a fixed amount; the client area is that amount less the
// design frame (Twips::Rahmen), whatever frame the window manager draws.
class QWidget;

// Scale modes of a window (what its inner sizes are measured in).
namespace Skalierung {
constexpr int Benutzer = 0, Twips = 1, Punkte = 2, Pixel = 3, Zeichen = 4, Zoll = 5, Millimeter = 6,
              Zentimeter = 7;
}

namespace ModulFenstertitelHoehe {
// 0 for a minimized window. Only Twips and Pixel are supported; other scale modes raise
// error 1. Where the window manager reports no caption bar, 23 pixels are taken.
int GetFensterTitelHoeheInTwips(const QWidget* fenster, int scaleMode = Skalierung::Pixel);

// The window's outer height in twips: caption bar, client area and the design frame.
int FensterhoeheInTwips(const QWidget* fenster);
void FensterhoeheSetzen(QWidget* fenster, int hoeheTwips);
// The outer width in twips: client area and the design frame on both sides.
int FensterbreiteInTwips(const QWidget* fenster);
void FensterbreiteSetzen(QWidget* fenster, int breiteTwips);
// Left = (screen width − outer width) / 2, top = (screen height − outer height) / 2.
void AufBildschirmZentrieren(QWidget* fenster);
}
