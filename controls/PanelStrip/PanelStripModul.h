#pragma once
// Small procedures of the side panel: word wrap, clamp at zero, Monday of the week,
// and the quoted list splitter of the search text box.
#include "shared/Collection.h"

#include <QFont>
#include <QString>
#include <functional>

namespace PanelStripModul {

// The value, or 0 when it is below 0.
inline double NichtNegativ(double wert) { return wert < 0 ? 0 : wert; }

// Splits the text into lines no wider than breite: pieces end after each blank and
// hyphen, are trimmed and joined with one blank; a piece wider than breite stands on
// a line of its own. textBreite measures a text.
Collection<QString> ZeilenUmbrechen(const QString& text, const std::function<double(const QString&)>& textBreite,
                                    double breite);
// The same, measured in a font.
Collection<QString> ZeilenUmbrechen(const QString& text, const QFont& schrift, double breite);

// The Monday on or before the date, with the same time of day.
double MontagDerWoche(double datum);
inline double GetWochenanfang(double datum) { return MontagDerWoche(datum); }

// Splits the trimmed text at the separator (and at the second one when it is not
// empty); a field that begins with a double quote runs to the closing quote and the
// character after it is taken as the separator. Fields are trimmed, lose a leading
// line feed and, when asked, one pair of surrounding quotes. An empty text gives no
// field. A quote that opens a later field and is never closed raises error 5.
Collection<QString> TextZeile2Collection(const QString& text, const QString& trennzeichen,
                                         const QString& trennzeichen2, bool anfuehrungszeichenEntfernen);

// The panel's text font: Verdana where it is installed, else Arial; 8 points.
QFont Schrift(bool fett = false, bool kursiv = false);

// A colour value of the platform (red in the low byte) as a Qt colour.
QColor Farbe(int32_t wert);

}
