#pragma once
// Layout sizes of the windows are given in twips: 15 twips a pixel at 96 dpi, scaled by
// the screen's logical dpi, so the layouts keep their proportions on larger screens.
#include <QRect>

class QWidget;

namespace Twips {
constexpr int ProZoll = 1440;
// The fixed dialog frame the layouts' outer sizes include (3 pixels at 96 dpi).
constexpr int Rahmen = 45;
// Caption height taken where the window manager reports no caption bar (offscreen).
constexpr int TitelErsatzPixel = 23;

// The logical dpi of the widget's screen (the primary screen without a widget).
double Dpi(const QWidget* w = nullptr);
double ProPixel(const QWidget* w = nullptr);
int ZuPixel(int twips, const QWidget* w = nullptr);
int AusPixel(int pixel, const QWidget* w = nullptr);
// Edges are converted one by one, so neighbouring elements meet without gaps.
QRect Rechteck(int links, int oben, int breite, int hoehe, const QWidget* w = nullptr);
}
