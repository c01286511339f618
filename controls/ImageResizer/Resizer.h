#pragma once
// Scales a picture file to a new width or height, keeping its proportions, and writes
// it as a BMP file. Both calls catch every error and answer false.
#include <QImage>
#include <QString>
#include <cstdint>

class Resizer {
public:
    bool ResizeBikubisch(const QString& QuelleBilddatei, const QString& ZielBilddatei, int32_t NeueBreite);
    bool ResizeBikubischH(const QString& QuelleBilddatei, const QString& ZielBilddatei, int32_t NeueHöhe);

private:
    bool Skalieren(const QString& quelle, const QString& ziel, int32_t breite, int32_t hoehe, bool nachBreite);
    QImage m_pictureWork;
};
