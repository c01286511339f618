// A picture of the side panel filled with one element of every type, drawn from
// generated images, for checking its looks.
#include "controls/PanelStrip/PanelStrip.h"
#include "platform/core/Laufzeitfehler.h"
#include "platform/core/Uhr.h"

#include <QColor>
#include <QImage>
#include <QTemporaryDir>
#include <cstdio>

namespace {

Variant Grund(bool offen, int obergrenze, const QString& caption)
{
    Variant a = Variant::Array1(0, obergrenze);
    a(0) = offen;
    a(1) = int32_t(0x7A4A1E);
    a(2) = int32_t(0x5C3812);
    a(3) = int32_t(-1);
    a(4) = int32_t(-1);
    a(5) = QString();
    a(6) = QString();
    a(7) = caption;
    return a;
}

}

bool PanelBildSchreiben(const QString& datei)
{
    QTemporaryDir d;
    int nr = 0;
    auto bild = [&d, &nr](int w, int h, QColor farbe) {
        QImage b(w, h, QImage::Format_ARGB32);
        b.fill(farbe);
        const QString pfad = d.filePath(QString("b%1.png").arg(++nr));
        b.save(pfad);
        return pfad;
    };
    try {
        PanelStrip panel;
        panel.resize(180, 760);
        Variant g = Variant::Array1(1, 15);
        g(1) = bild(180, 40, QColor(0xEE, 0xEE, 0xF4));
        g(2) = bild(180, 10, QColor(0xE4, 0xE4, 0xEE));
        for (int i = 3; i <= 8; ++i)
            g(i) = bild(11, 9, QColor(0xF0, 0xC0 - 10 * i, 0x40));
        for (int i = 9; i <= 14; ++i)
            g(i) = bild(180, 22, QColor(0x50, 0x50, 0x80));
        g(15) = bild(165, 16, QColor(0x2E, 0x6D, 0xB4));
        panel.EnableDragAndDrop = true;
        panel.EnableResizeElement = true;
        panel.LoadGrafiken(g);

        Variant ansicht = Grund(true, 8, "Ansicht");
        Variant optionen = Variant::Array1(0, 4);
        optionen(0) = int32_t(2);
        optionen(1) = QString("Überblick");
        optionen(2) = QString("Favoriten");
        optionen(3) = QString("Velmora Tipps");
        optionen(4) = QString("Sendungen jetzt");
        ansicht(8) = optionen;
        panel.AddElement("ansicht", 4, ansicht);

        Variant sender = Grund(true, 26, "Sender");
        for (int i = 8; i <= 19; ++i)
            sender(i) = bild(82, 24, i == 11 ? QColor(0x2E, 0x6D, 0xB4) : QColor(0x3A, 0x28, 0x18));
        sender(20) = int32_t(0xFFFFFF);
        const char* namen[] = {"Das Erste", "ZDF", "RTL", "SAT.1", "ProSieben", "3sat", "arte"};
        Variant tabelle = Variant::Array2(1, 7, 1, 4);
        for (int r = 1; r <= 7; ++r) {
            tabelle(r, 1) = QString("k%1").arg(r);
            tabelle(r, 2) = QString(namen[r - 1]);
            tabelle(r, 3) = QString();
            tabelle(r, 4) = QString(namen[r - 1]);
        }
        sender(21) = tabelle;
        sender(22) = int32_t(90);
        sender(23) = int32_t(1);
        sender(24) = int32_t(2);
        sender(25) = false;
        sender(26) = false;
        panel.AddElement("sender", 3, sender);

        Variant suchen = Grund(true, 12, "Suchen");
        suchen(8) = QString("Suchbegriff eingeben:");
        suchen(9) = QString("Tatort");
        suchen(10) = bild(32, 22, QColor(0x2E, 0x6D, 0xB4));
        suchen(11) = bild(32, 22, QColor(0x1E, 0x4D, 0x94));
        suchen(12) = bild(32, 22, QColor(0x4E, 0x8D, 0xD4));
        panel.AddElement("suchen", 5, suchen);

        Variant extras = Grund(true, 11, "Extras");
        extras(8) = bild(150, 20, QColor(0x3A, 0x28, 0x18));
        extras(9) = bild(150, 20, QColor(0x2A, 0x18, 0x08));
        extras(10) = bild(150, 20, QColor(0x4A, 0x38, 0x28));
        Variant knoepfe = Variant::Array2(0, 2, 1, 4);
        knoepfe(1, 1) = QString("Drucken");
        knoepfe(1, 2) = bild(16, 16, QColor(0xF0, 0xA0, 0x30));
        knoepfe(1, 3) = QString("drucken");
        knoepfe(1, 4) = QString();
        knoepfe(2, 1) = QString("Einstellungen");
        knoepfe(2, 2) = bild(16, 16, QColor(0x60, 0xC0, 0x60));
        knoepfe(2, 3) = QString("einstellungen");
        knoepfe(2, 4) = QString();
        extras(11) = knoepfe;
        panel.AddElement("extras", 6, extras);

        Variant kalender = Grund(true, 11, "Kalender");
        kalender(8) = Variant::Datum(Plattform::Heute());
        kalender(9) = int32_t(0x7A4A1E);
        kalender(10) = int32_t(0xB46D2E);
        kalender(11) = int32_t(0xFFFFFF);
        panel.AddElement("kalender", 2, kalender);

        Variant text = Grund(true, 8, "Hinweis");
        text(3) = int32_t(0xFFFFFF);
        text(8) = QString("Ziehen Sie die Titel, um die Reihenfolge zu ändern, oder ziehen Sie einen Sender aus der Liste.");
        panel.AddElement("text", 1, text);

        panel.Paint();
        return panel.PictureBarBild().save(datei);
    } catch (const Laufzeitfehler& f) {
        std::fprintf(stderr, "Seitenleiste: %ld %s\n", f.Nummer, qPrintable(f.Beschreibung));
        return false;
    }
}
