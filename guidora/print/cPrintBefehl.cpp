#include "guidora/print/cPrintBefehl.h"
#include "guidora/print/Druckziel.h"

#include <QBitmap>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>

namespace {

// The picture composed on its background: magenta pixels let the background show.
QImage BildAufHintergrund(const QString& datei, int32_t hintergrund)
{
    QImageReader leser(datei);
    leser.setDecideFormatFromContent(true);
    const QImage bild = leser.read();
    if (bild.isNull()) {
        QImage leer(1, 1, QImage::Format_RGB32);
        leer.fill(FarbeAusRGB(hintergrund));
        return leer;
    }
    QImage fertig(bild.size(), QImage::Format_RGB32);
    fertig.fill(FarbeAusRGB(hintergrund));
    QImage maske = bild.convertToFormat(QImage::Format_ARGB32);
    const QRgb magenta = qRgb(255, 0, 255);
    for (int y = 0; y < maske.height(); ++y) {
        auto* zeile = reinterpret_cast<QRgb*>(maske.scanLine(y));
        for (int x = 0; x < maske.width(); ++x)
            if ((zeile[x] | 0xFF000000u) == magenta)
                zeile[x] = 0;
    }
    QPainter maler(&fertig);
    maler.drawImage(0, 0, maske);
    return fertig;
}

}

void cPrintBefehl::Execute(Druckziel& ziel, float RandLinks, float RandRechts, float RandOben, float RandUnten)
{
    const float rechts = float(ziel.ScaleWidth()) - RandRechts;
    const float unten = float(ziel.ScaleHeight()) - RandUnten;
    switch (Befehl) {
    case Linie:
        if (x1 < RandLinks)
            x1 = RandLinks;
        if (x2 > rechts)
            x2 = rechts;
        if (y1 < RandOben)
            y1 = RandOben;
        if (y2 > unten)
            y2 = unten;
        if (!b && f)
            return;
        ziel.Line(x1, y1, x2, y2, Color, b, f);
        return;
    case Text_: {
        ziel.ForeColor = Color;
        const double x = ziel.CurrentX, y = ziel.CurrentY;
        if (x >= RandLinks && y >= RandOben && x <= rechts && y <= unten)
            ziel.Print(Text, Wert.ToBool());
        return;
    }
    case FontName:
        ziel.SetFontName(Wert.ToString());
        return;
    case FontSize:
        ziel.SetFontSize(Wert.ToDouble());
        return;
    case FontBold:
        ziel.SetFontBold(Wert.ToBool());
        return;
    case CurrentX:
    case CurrentY: {
        const float untere = Befehl == CurrentX ? RandLinks : RandOben;
        const float obere = Befehl == CurrentX ? rechts : unten;
        float wert = float(Wert.ToDouble());
        if (wert < untere)
            wert = untere;
        if (wert > obere)
            wert = obere;
        Wert = Variant::Single(wert);
        (Befehl == CurrentX ? ziel.CurrentX : ziel.CurrentY) = wert;
        return;
    }
    case Bild: {
        if (x1 < RandLinks)
            x1 = RandLinks;
        if (y1 < RandOben)
            y1 = RandOben;
        if (x2 > rechts) {
            const float w = x2 - x1;
            x2 = rechts;
            x1 = x2 - w;
        }
        if (y2 > unten) {
            const float h = y2 - y1;
            y2 = unten;
            y1 = y2 - h;
        }
        ziel.PaintPicture(BildAufHintergrund(Wert.ToString(), Color), x1, y1, x2 - x1, y2 - y1);
        return;
    }
    default:
        return;
    }
}

cPrintBefehl BefehlLinie(float x1, float y1, float x2, float y2, int32_t Color, bool b, bool f, int32_t Ebene)
{
    cPrintBefehl c;
    c.Befehl = cPrintBefehl::Linie;
    c.x1 = x1;
    c.y1 = y1;
    c.x2 = x2;
    c.y2 = y2;
    c.Color = Color;
    c.b = b;
    c.f = f;
    c.Ebene = Ebene;
    return c;
}

cPrintBefehl BefehlText(const QString& Text, bool Zeilenende, int32_t Color)
{
    cPrintBefehl c;
    c.Befehl = cPrintBefehl::Text_;
    c.Text = Text;
    c.Wert = Variant(Zeilenende);
    c.Color = Color;
    return c;
}

namespace {
cPrintBefehl MitWert(int32_t befehl, const Variant& wert)
{
    cPrintBefehl c;
    c.Befehl = befehl;
    c.Wert = wert;
    return c;
}
}

cPrintBefehl BefehlFontName(const QString& Name) { return MitWert(cPrintBefehl::FontName, Variant(Name)); }
cPrintBefehl BefehlFontSize(int32_t Groesse) { return MitWert(cPrintBefehl::FontSize, Variant(Groesse)); }
cPrintBefehl BefehlFontBold(bool Fett) { return MitWert(cPrintBefehl::FontBold, Variant(Fett)); }
cPrintBefehl BefehlCurrentX(float x) { return MitWert(cPrintBefehl::CurrentX, Variant::Single(x)); }
cPrintBefehl BefehlCurrentY(float y) { return MitWert(cPrintBefehl::CurrentY, Variant::Single(y)); }

cPrintBefehl BefehlBild(const QString& Datei, float x1, float y1, float x2, float y2, int32_t Color, int32_t Ebene)
{
    cPrintBefehl c = MitWert(cPrintBefehl::Bild, Variant(Datei));
    c.x1 = x1;
    c.y1 = y1;
    c.x2 = x2;
    c.y2 = y2;
    c.Color = Color;
    c.Ebene = Ebene;
    return c;
}

void BefehleAbspielen(PrintBefehlListe& befehle, Druckziel& ziel, float RandLinks, float RandRechts, float RandOben,
                      float RandUnten)
{
    for (int ebene = -1; ebene <= 1; ++ebene)
        for (cPrintBefehl& befehl : befehle)
            if (befehl.Ebene == ebene)
                befehl.Execute(ziel, RandLinks, RandRechts, RandOben, RandUnten);
}
