// What the drawing shows and the hit areas it registers.
#include "PanelFixture.h"

#include "platform/core/Uhr.h"

#include <QLabel>
#include <cstdlib>

namespace {
// Pixels of a colour inside a rectangle of the image.
int Anzahl(const QImage& bild, const QRect& r, QColor farbe)
{
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (bild.valid(x, y) && bild.pixelColor(x, y).rgb() == farbe.rgb())
                ++n;
    return n;
}
}

TEST_F(PanelTest, AlleSechsTypenWerdenGezeichnet)
{
    panel->AddElement("ansicht", 4, Optionen({"Überblick", "Favoriten", "Velmora Tipps"}, 2));
    panel->AddElement("sender", 3, Senderliste({"ard", "zdf", "rtl", "sat1", "pro7"}));
    panel->AddElement("suchen", 5, Suchfeld("Suchbegriff eingeben:", "Krimi"));
    panel->AddElement("extras", 6, Buttonliste({{"Drucken", "drucken", ""}, {"Einstellungen", "einstellungen", ""}}));
    panel->AddElement("kalender", 2, Kalender(Plattform::DateSerial(2010, 2, 10)));
    panel->AddElement("text", 1, Textelement("Fernseh-Programm heute und morgen im Überblick"));
    panel->resize(180, 900);
    panel->Paint();
    const QImage& bild = panel->PictureBarBild();
    if (const char* ziel = std::getenv("PANEL_BILD"))
        bild.save(QString::fromLocal8Bit(ziel));
    // Each element's title band is drawn at its top.
    for (int i = 1; i <= 6; ++i)
        EXPECT_GT(Anzahl(bild, QRect(0, E(i).CurrentY, 150, 10), QColor(0x40, 0x40, 0x40)), 100) << i;
    // The active option carries the red marker.
    EXPECT_GT(Anzahl(bild, QRect(3, E(1).CurrentY + 16, 12, 30), QColor(255, 0, 0)), 50);
}
