// Drawing of the panel's elements into their caches, hit areas, area states and
// channel buttons.
#include "controls/PanelStrip/PanelStrip.h"

#include "controls/PanelStrip/PanelStripIntern.h"
#include "platform/core/Datum.h"
#include "platform/core/Laufzeitfehler.h"
#include "platform/core/Uhr.h"

#include <QLineEdit>
#include <QLocale>
#include <algorithm>
#include <cmath>

using PanelStripIntern::BildLaden;
using PanelStripIntern::Runden;
using namespace panelstrip;
using PanelStripModul::Farbe;
using PanelStripModul::NichtNegativ;

namespace {
const QColor Weiss(255, 255, 255);
const QColor Schwarz(0, 0, 0);

QColor FarbeOder(int32_t wert, const QColor& ersatz)
{
    return wert == -1 ? ersatz : Farbe(wert);
}

std::shared_ptr<cBereich> NeuerBereich(int x, int y, int w, int h, const QString& befehl = {})
{
    auto a = std::make_shared<cBereich>();
    a->x = x;
    a->y = y;
    a->w = w;
    a->h = h;
    a->Befehl = befehl;
    return a;
}
}

void PanelStrip::PaintElement(int Index, QImage& PictureBoxDraw, int PosX, int PosY)
{
    cElement& e = ElementAn(Index);
    Bildkasten& k = CacheKasten(e.CacheIndex);
    if (!k.gefuellt)
        ElementZeichnen(e, k);
    e.SollHeight = e.IsOpen ? e.FullHeight : e.MinHeight;
    const int zeilen = std::min(e.CurrentHeight, k.Bild.height());
    if (zeilen <= 0 || PictureBoxDraw.isNull())
        return;
    QPainter p(&PictureBoxDraw);
    p.drawImage(QPoint(PosX, PosY), k.Bild, QRect(0, 0, k.Bild.width(), zeilen));
}

QImage PanelStrip::ElementBild(int Index)
{
    const cElement& e = ElementAn(Index);
    QImage bild(std::max(m_barBreite, 1), std::max(e.CurrentHeight, 1), QImage::Format_ARGB32_Premultiplied);
    bild.fill(palette().color(QPalette::HighlightedText));
    PaintElement(Index, bild, 0, 0);
    return bild;
}

void PanelStrip::PaintBereich(int ElementIndex, int BereichIndex, QImage& PictureBoxDraw, int, int)
{
    cElement& e = ElementAn(ElementIndex);
    if (e.Typ != 3)
        return;
    const cBereich& a = *e.Bereiche.Item(BereichIndex);
    const QString tag = a.TagText();
    if (tag.isEmpty())
        return;
    Bildkasten ziel;
    ziel.Bild = PictureBoxDraw;
    int x = 0, y = 0;
    PaintSenderButton(ziel, e, tag, x, y);
    PictureBoxDraw = ziel.Bild;
}

QImage PanelStrip::BereichBild(int ElementIndex, int BereichIndex)
{
    const cElement& e = ElementAn(ElementIndex);
    const cBereich& a = *e.Bereiche.Item(BereichIndex);
    QImage bild(std::max(a.w, 1), std::max(a.h, 1), QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    PaintBereich(ElementIndex, BereichIndex, bild, 0, 0);
    return bild;
}

void PanelStrip::TitelbereicheAnlegen(cElement& e)
{
    e.Bereiche.Clear();
    const int iw = ImageListMinMaxButtons->ImageWidth();
    const int ih = ImageListMinMaxButtons->ImageHeight();
    e.Bereiche.Add(NeuerBereich(0, 0, m_barBreite - iw - 5, e.MinHeight, QStringLiteral("draganddrop")));
    auto mm = NeuerBereich(m_barBreite - iw - 4, 5, iw, ih, QStringLiteral("minmax"));
    mm->Tooltipptext = QStringLiteral("verkleinern/vergrößern");
    e.Bereiche.Add(mm);
}

void PanelStrip::ElementZeichnen(cElement& e, Bildkasten& k)
{
    const int B = m_barBreite;
    const int T = TitelHoehe();
    k.Neu(B, e.FullHeight);
    if (e.BackColorTitel >= 0)
        k.Box(0, 0, B, T, Farbe(e.BackColorTitel), true);
    if (!e.BackgroundTitel.isEmpty())
        k.PaintPicture(PictureBackgroundTitel[static_cast<std::size_t>(e.CacheIndex)], 0, 0);
    const QString mmKey = e.IsOpen ? QStringLiteral("minimize-normal") : QStringLiteral("maximize-normal");
    if (ImageListMinMaxButtons->Enthaelt(mmKey))
        k.PaintPicture(ImageListMinMaxButtons->Item(mmKey), B - ImageListMinMaxButtons->ImageWidth() - 4, 5);
    if (!e.Caption.isEmpty()) {
        k.Schrift(true);
        k.ForeColor = FarbeOder(e.ForeColorTitel, Schwarz);
        k.CurrentX = 3;
        k.CurrentY = 2;
        k.Print(e.Caption);
    }
    if (e.BackColorBody >= 0)
        k.Box(0, T, B, e.FullHeight, Farbe(e.BackColorBody), true);
    if (!e.BackgroundBody.isEmpty()) {
        const QImage& body = PictureBackgroundBody[static_cast<std::size_t>(e.CacheIndex)];
        if (body.height() > 0)
            for (int y = T; y < e.FullHeight; y += body.height())
                k.PaintPicture(body, 0, y);
    }
    switch (e.Typ) {
    case 1: ZeichneText(e, k); break;
    case 2: ZeichneKalender(e, k); break;
    case 3: ZeichneSenderliste(e, k); break;
    case 4: ZeichneOptionen(e, k); break;
    case 5: ZeichneSuchfeld(e, k); break;
    case 6: ZeichneButtons(e, k); break;
    default: break;
    }
    k.gefuellt = true;
}

void PanelStrip::ZeichneText(cElement& e, Bildkasten& k)
{
    TitelbereicheAnlegen(e);
    if (e.Text.isEmpty())
        return;
    k.Schrift();
    k.ForeColor = FarbeOder(e.ForeColorTitel, Schwarz);
    const int L = Runden(k.TextHeight());
    const auto zeilen = PanelStripModul::ZeilenUmbrechen(e.Text, k.Font, NichtNegativ(m_barBreite - 6));
    for (int j = 1; j <= zeilen.Count(); ++j) {
        k.CurrentX = 3;
        k.CurrentY = TitelHoehe() + 1 + (j - 1) * (L + 1);
        k.Print(zeilen.Item(j));
    }
}

void PanelStrip::ZeichneKalender(cElement& e, Bildkasten& k)
{
    if (e.AnzeigeMonat == 0)
        return;
    const int B = m_barBreite;
    const int T = TitelHoehe();
    TitelbereicheAnlegen(e);
    if (e.SpanColor >= 0)
        k.Box(6, T + 8, B - 8, T + 24, Farbe(e.SpanColor), true);
    k.Schrift();
    k.ForeColor = FarbeOder(e.ForeColorBody, Weiss);
    const QLocale deutsch(QLocale::German, QLocale::Germany);
    const QString titel = deutsch.monthName(Plattform::Monat(e.AnzeigeMonat), QLocale::LongFormat) +
                          QLatin1Char(' ') + QString::number(Plattform::Jahr(e.AnzeigeMonat));
    const int w = Runden(k.TextWidth(titel));
    k.CurrentX = (B - w) / 2.0;
    k.CurrentY = T + 9;
    k.Print(titel);

    const QColor pfeil = FarbeOder(e.ForeColorTitel, Weiss);
    const int y0 = T + 16;
    k.Punkt(10, y0, pfeil);
    for (int i = 1; i <= 4; ++i)
        k.Linie(10 + i, y0 - i, 10 + i, y0 + i, pfeil);
    auto vor = NeuerBereich(8, T + 10, 8, 13, QStringLiteral("prevmonth"));
    vor->Klickbar = true;
    e.Bereiche.Add(vor);
    const int x0 = B - 13;
    k.Punkt(x0, y0, pfeil);
    for (int i = 1; i <= 4; ++i)
        k.Linie(x0 - i, y0 - i, x0 - i, y0 + i, pfeil);
    auto nach = NeuerBereich(B - 19, T + 10, 8, 13, QStringLiteral("nextmonth"));
    nach->Klickbar = true;
    e.Bereiche.Add(nach);

    for (int r = 1; r <= 7; ++r)
        for (int c = 1; c <= 7; ++c)
            e.Bereiche.Add(NeuerBereich(16 + 20 * (c - 1), 61 + 13 * (r - 1) + (r >= 2 ? 6 : 0), 17, 13));
    k.Schrift(true);
    static const char* const tage[] = {"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};
    for (int i = 0; i < 7; ++i)
        e.Bereiche.Item(5 + i)->Text = QLatin1String(tage[i]);
    double d = PanelStripModul::GetWochenanfang(e.AnzeigeMonat);
    for (int i = 12; i <= 53; ++i) {
        cBereich& a = *e.Bereiche.Item(i);
        a.Text = QString::number(Plattform::Tag(d));
        a.Befehl = QStringLiteral("gotodate:") + Plattform::ZuQDate(d).toString(QStringLiteral("yyyyMMdd"));
        a.Tag = Variant::Datum(d);
        a.Klickbar = true;
        a.Rechtsbündig = true;
        d = d + 1;
    }
    for (int i = 4; i <= e.Bereiche.Count(); ++i) {
        e.Bereiche.Item(i)->w = 17;
        e.Bereiche.Item(i)->h = 13;
    }
    k.Linie(16, 77, B - 16, 77, pfeil);

    const double heute = std::floor(Plattform::Heute());
    const double gewaehlt = std::floor(e.AnzeigeDatum);
    const int monat = Plattform::Monat(e.AnzeigeMonat);
    for (int i = 1; i <= e.Bereiche.Count(); ++i) {
        const cBereich& a = *e.Bereiche.Item(i);
        const bool mitDatum = a.Tag.IstDatum();
        const double tag = mitDatum ? std::floor(a.Tag.ToDatum()) : 0;
        k.Schrift(mitDatum && Plattform::Monat(tag) == monat);
        if (mitDatum && tag == heute)
            k.Box(a.x, a.y, a.x + a.w, a.y + a.h, Farbe(e.TodayColor), true);
        if (mitDatum && tag == gewaehlt)
            k.Box(a.x, a.y, a.x + a.w, a.y + a.h, Farbe(e.AnzeigeDatumColor), false);
        k.CurrentY = a.y;
        k.CurrentX = a.Rechtsbündig ? a.x + a.w - k.TextWidth(a.Text) : a.x;
        k.Print(a.Text);
    }
}

void PanelStrip::ZeichneSenderliste(cElement& e, Bildkasten& k)
{
    const int W = m_barBreite;
    const int T = TitelHoehe();
    const int H = e.FullHeight;
    TitelbereicheAnlegen(e);
    auto groesse = NeuerBereich(0, H - 7, W - 12, 7, QStringLiteral("resize"));
    groesse->Tooltipptext = QStringLiteral("Bereich anpassen");
    e.Bereiche.Add(groesse);
    for (int i = 0; i < 3; ++i)
        e.Bereiche.Add(std::make_shared<cBereich>());
    e.BereichMausradUpClick = 4;
    e.BereichMausradDownClick = 5;

    const int bw = PictureSender[0][0].width();
    const int bh = PictureSender[0][0].height();
    const int anzahl = e.SenderButtons.Count();
    int n = 0;
    int y = T + 1;
    e.AnzahlSenderSichtbar = 0;
    e.AnzahlSenderUnvollstaendig = 0;
    for (int p = std::max(e.IndexSenderStart, 1); p <= anzahl; ++p) {
        const cSenderButton& b = *e.SenderButtons.Item(p);
        ++n;
        auto a = std::make_shared<cBereich>();
        a->DragAndDropFähig = true;
        a->Klickbar = true;
        a->Befehl = QStringLiteral("gotosender:") + b.Key;
        a->Tag = b.Key;
        a->Text = b.Text;
        if (!b.Grafikdatei.isEmpty()) {
            const QString marke = QLatin1Char(';') + b.Key + QLatin1Char(';');
            if (!ImageListSenderLogos->Tag.contains(marke, Qt::CaseInsensitive)) {
                // A logo that cannot be read is left out rather than stopping the panel's drawing.
                ImageListSenderLogos->Tag += marke;
                try {
                    ImageListSenderLogos->Add(b.Key, BildLaden(b.Grafikdatei));
                } catch (const Laufzeitfehler& f) {
                    qWarning("PanelStrip: Senderlogo %s: %d", qPrintable(b.Grafikdatei), static_cast<int>(f.Nummer));
                }
            }
        }
        if (n % 2 == 1) {
            a->x = 0;
            a->y = y;
        } else {
            a->x = bw + 1;
            a->y = y;
            y += bh;
        }
        a->w = bw;
        a->h = bh;
        a->Tooltipptext = b.Tooltipp;
        e.Bereiche.Add(a, b.Key);
        e.AnzahlSenderSichtbar = p;
        if (y + bh > H && e.AnzahlSenderUnvollstaendig == 0)
            e.AnzahlSenderUnvollstaendig = anzahl - p;
        if (H < y)
            break;
    }
    for (int i = 1; i <= anzahl; ++i) {
        int x = -1, yy = -1;
        PaintSenderButton(k, e, e.SenderButtons.Item(i)->Key, x, yy);
    }
    if (e.IndexSenderStart < 2 && e.AnzahlSenderUnvollstaendig < 1)
        return;

    const QColor hellblau = Farbe(15782609);
    k.Box(W - 11, T, W - 1, H - 1, Schwarz, false);
    k.Box(W - 11, T, W - 1, T + 8, Schwarz, true);
    k.Box(W - 11, H - 9, W - 1, H - 1, Schwarz, true);
    k.Punkt(W - 6, T + 3, hellblau);
    k.Linie(W - 7, T + 4, W - 5, T + 4, hellblau);
    k.Linie(W - 8, T + 5, W - 4, T + 5, hellblau);
    cBereich& hoch = *e.Bereiche.Item(4);
    hoch.Befehl = QStringLiteral("scrollsenderup");
    hoch.DragAndDropFähig = false;
    hoch.Klickbar = true;
    hoch.x = W - 11;
    hoch.y = T;
    hoch.w = 11;
    hoch.h = 9;
    cBereich& runter = *e.Bereiche.Item(5);
    runter.Befehl = QStringLiteral("scrollsenderdown");
    runter.DragAndDropFähig = false;
    runter.Klickbar = true;
    runter.x = W - 11;
    runter.y = H - 9;
    runter.w = 11;
    runter.h = 9;
    k.Linie(W - 8, H - 6, W - 4, H - 6, hellblau);
    k.Linie(W - 7, H - 5, W - 5, H - 5, hellblau);
    k.Punkt(W - 6, H - 4, hellblau);

    const double L = NichtNegativ((H - 9) - (T + 9) - 1);
    const double verborgen = e.IndexSenderStart + e.AnzahlSenderUnvollstaendig - 1;
    const double N = anzahl;
    int K = Runden(L);
    int versatz = 0;
    // Without buttons or hidden ones the thumb fills the track.
    if (N > 0 && verborgen > 0) {
        K = Runden(L - L / 100 * (verborgen / 2 / N * 100));
        const double frei = L - K;
        versatz = Runden(frei / verborgen * (e.IndexSenderStart - 1));
    }
    // A start far beyond the buttons would give a negative thumb below the track.
    K = std::clamp(K, 0, Runden(L));
    versatz = std::clamp(versatz, 0, Runden(L) - K);
    cBereich& daumen = *e.Bereiche.Item(6);
    daumen.Befehl = QStringLiteral("moveupdown");
    daumen.DragAndDropFähig = true;
    daumen.x = W - 10;
    daumen.y = T + 9 + versatz;
    daumen.w = 8;
    daumen.h = K;
    k.Box(daumen.x, daumen.y, daumen.x + 8, daumen.y + K, Farbe(12828086), false);
    k.Box(daumen.x, daumen.y + 1, daumen.x + 8, daumen.y + K - 1, hellblau, true);
    runter.y = daumen.y + K;
    runter.h = H - daumen.y - K;
    hoch.h = daumen.y - T;
}

void PanelStrip::OptionsMarke(Bildkasten& k, int X, int Y)
{
    k.Box(X, Y, X + 9, Y + 10, QColor(255, 0, 0), true);
    k.Linie(X + 3, Y + 2, X + 3, Y + 8, Weiss);
    k.Linie(X + 4, Y + 3, X + 4, Y + 7, Weiss);
    k.Linie(X + 5, Y + 4, X + 5, Y + 6, Weiss);
    k.Linie(X + 5, Y + 5, X + 6, Y + 5, Weiss);
}

void PanelStrip::ZeichneOptionen(cElement& e, Bildkasten& k)
{
    TitelbereicheAnlegen(e);
    k.Schrift();
    k.ForeColor = FarbeOder(e.ForeColorBody, Weiss);
    for (int i = 1; i <= e.Optionstexte.Count(); ++i) {
        const int y = TitelHoehe() + 3 + 15 * (i - 1);
        const bool aktiv = i == e.IndexAktiveOption;
        if (aktiv)
            OptionsMarke(k, 3, y + 1);
        k.Schrift(aktiv);
        k.CurrentX = 16;
        k.CurrentY = y;
        k.Print(e.Optionstexte.Item(i));
        auto a = NeuerBereich(1, y, 165, 15, QStringLiteral("setoption:") + QString::number(i));
        a->Text = e.Optionstexte.Item(i);
        a->Aktiv = aktiv;
        a->Klickbar = true;
        e.Bereiche.Add(a);
    }
}

void PanelStrip::ZeichneSuchfeld(cElement& e, Bildkasten& k)
{
    const int T = TitelHoehe();
    TitelbereicheAnlegen(e);
    k.Schrift();
    k.ForeColor = FarbeOder(e.ForeColorBody, Weiss);
    const auto zeilen = PanelStripModul::ZeilenUmbrechen(e.SuchCaption, k.Font, NichtNegativ(m_barBreite - 6));
    for (int j = 1; j <= zeilen.Count(); ++j) {
        k.CurrentX = 3;
        k.CurrentY = T + 4 + 13 * (j - 1);
        k.Print(zeilen.Item(j));
    }
    auto feld = NeuerBereich(3, T + 34, 129, 18, QStringLiteral("eingabe"));
    feld->Tag = static_cast<int32_t>(e.Bereiche.Count() + 2);
    e.Bereiche.Add(feld);
    const QPalette pal = m_textbox->palette();
    k.Box(feld->x, feld->y, feld->x + feld->w, feld->y + feld->h, pal.color(QPalette::Base), true);
    k.Box(feld->x, feld->y, feld->x + feld->w, feld->y + feld->h, Schwarz, false);
    k.CurrentX = feld->x + 2;
    k.CurrentY = feld->y + 2;
    k.Schrift();
    k.ForeColor = pal.color(QPalette::Text);
    k.Print(e.SuchText);
    auto knopf = NeuerBereich(136, T + 32, PictureButtonSuchen.width(), PictureButtonSuchen.height(),
                              QStringLiteral("suchen"));
    knopf->Klickbar = true;
    knopf->ModusNormDownOver = 0;
    e.Bereiche.Add(knopf);
    k.PaintPicture(PictureButtonSuchen, 136, T + 32);
}

void PanelStrip::ZeichneButtons(cElement& e, Bildkasten& k)
{
    TitelbereicheAnlegen(e);
    k.Schrift();
    k.ForeColor = FarbeOder(e.ForeColorBody, Weiss);
    const int Wb = PictureButtonNormal.width();
    const int Hb = PictureButtonNormal.height();
    for (int i = 1; i <= e.Buttons.Count(); ++i) {
        const cButton& b = *e.Buttons.Item(i);
        const int y = Runden((Hb + 2.0) * (i - 1) + TitelHoehe() + 4);
        auto a = NeuerBereich(3, y, Wb, Hb, QStringLiteral("action:") + b.Key);
        a->Tag = b.Key;
        a->Klickbar = true;
        a->Text = b.Caption;
        e.Bereiche.Add(a);
        k.PaintPicture(PictureButtonNormal, 3, y);
        k.PaintPicture(ImageListButtonLogos->Item(b.Key), 3, y);
        k.CurrentX = 28;
        k.CurrentY = y + 5;
        k.Print(b.Caption);
    }
}

// ---- area states ----------------------------------------------------------------------

void PanelStrip::SetBereichModus(int eIndex, int bIndex, int modus)
{
    if (eIndex > 0 && bIndex > 0) {
        if (LetztesModusElement > 0 && LetzterModusBereich > 0 &&
            (LetztesModusElement != eIndex || LetzterModusBereich != bIndex))
            SetBereichModus(LetztesModusElement, LetzterModusBereich, 0);
        if (eIndex <= colElemente.Count() && bIndex <= colElemente.Item(eIndex)->Bereiche.Count()) {
            cElement& e = *colElemente.Item(eIndex);
            const std::shared_ptr<cBereich> a = e.Bereiche.Item(bIndex);
            Bildkasten& k = CacheKasten(e.CacheIndex);
            if (!k.gefuellt)
                ElementZeichnen(e, k);
            static const char* const zustand[] = {"normal", "mousedown", "mouseover"};
            const QString befehl = a->Befehl.toLower();
            const bool gueltig = modus >= 0 && modus <= 2;
            if (befehl == QLatin1String("minmax")) {
                a->ModusNormDownOver = static_cast<int16_t>(modus);
                const QString key = (e.IsOpen ? QStringLiteral("minimize-") : QStringLiteral("maximize-")) +
                                    (gueltig ? QLatin1String(zustand[modus]) : QLatin1String("?"));
                if (ImageListMinMaxButtons->Enthaelt(key))
                    k.PaintPicture(ImageListMinMaxButtons->Item(key), a->x, a->y);
            }
            if (e.Typ == 4 && befehl.left(10) == QLatin1String("setoption:")) {
                k.Leeren();
                ElementZeichnen(e, k);
                if (modus == 1 || modus == 2) {
                    k.PaintPicture(PictureOptionMouseOverHighlight, 0, a->y - 1, 165, 16);
                    k.Schrift(a->Aktiv);
                    k.ForeColor = FarbeOder(e.ForeColorBody, Weiss);
                    k.CurrentX = 16;
                    k.CurrentY = a->y;
                    k.Print(a->Text);
                    if (a->Aktiv)
                        OptionsMarke(k, a->x + 2, a->y + 1);
                }
            } else if (e.Typ == 5 && befehl == QLatin1String("suchen")) {
                a->ModusNormDownOver = static_cast<int16_t>(modus);
                const QImage* bilder[] = {&PictureButtonSuchen, &PictureButtonSuchenMouseDown,
                                          &PictureButtonSuchenMouseOver};
                if (gueltig)
                    k.PaintPicture(*bilder[modus], a->x, a->y);
            } else if (e.Typ == 6 && befehl.left(6) == QLatin1String("action")) {
                a->ModusNormDownOver = static_cast<int16_t>(modus);
                if (gueltig) {
                    k.Schrift();
                    k.ForeColor = FarbeOder(e.ForeColorBody, Weiss);
                    const QImage* bilder[] = {&PictureButtonNormal, &PictureButtonMouseDown, &PictureButtonMouseOver};
                    k.PaintPicture(*bilder[modus], a->x, a->y);
                    k.PaintPicture(ImageListButtonLogos->Item(a->TagText()), a->x, a->y);
                    k.CurrentX = a->x + 25;
                    k.CurrentY = a->y + 5;
                    k.Print(a->Text);
                }
            } else if (e.Typ == 3 && befehl.left(10) == QLatin1String("gotosender")) {
                a->ModusNormDownOver = static_cast<int16_t>(modus);
                int x = -1, y = -1;
                PaintSenderButton(k, e, a->Befehl.mid(11), x, y);
            }
        }
    }
    LetztesModusElement = eIndex;
    LetzterModusBereich = bIndex;
    Paint();
}

void PanelStrip::PaintSenderButton(Bildkasten& ziel, cElement& e, const QString& Key, int& x, int& y)
{
    const cSenderButton& b = *e.SenderButtons.Item(Key);
    if (!e.Bereiche.Enthaelt(b.Key))
        return;
    const cBereich& a = *e.Bereiche.Item(b.Key);
    if (x == -1)
        x = a.x;
    if (y == -1)
        y = a.y;
    bool aktiv = false;
    if (e.IndexSenderAktiviert > 0 && e.IndexSenderAktiviert <= e.SenderButtons.Count())
        aktiv = e.SenderButtons.Item(e.IndexSenderAktiviert)->Key == Key;
    const int modus = a.ModusNormDownOver;
    if (modus < 0 || modus > 2)
        return;
    ziel.PaintPicture(PictureSender[x >= 20 ? 1 : 0][(aktiv ? 3 : 0) + modus], x, y);
    if (aktiv)
        ziel.ForeColor = e.ForeColorSenderAktiv == -1 ? Farbe(e.ForeColorBody) : Farbe(e.ForeColorSenderAktiv);
    else
        ziel.ForeColor = FarbeOder(e.ForeColorBody, Weiss);
    bool logo = false;
    const QString tag = a.TagText();
    if (e.SenderLogosAnzeigen &&
        ImageListSenderLogos->Tag.contains(QLatin1Char(';') + tag + QLatin1Char(';'), Qt::CaseInsensitive) &&
        ImageListSenderLogos->Enthaelt(tag)) {
        ziel.PaintPicture(ImageListSenderLogos->Item(tag), x + 3, y + 2);
        logo = true;
    }
    ziel.Schrift(false, tag.startsWith(QLatin1Char('[')));
    const int einzug = logo ? 38 : 7;
    ziel.CurrentX = x + einzug;
    ziel.CurrentY = y + 7;
    QString text = a.Text;
    while (!text.isEmpty() && ziel.TextWidth(text) >= a.w - einzug)
        text.chop(1);
    ziel.Print(text);
}
