// Painting of the bar: background tile, the strip of buttons, both button painters
// and the arrow faces.
#include "controls/Sidebar/Sidebar.h"
#include "controls/Steuerhilfen/Steuerhilfen.h"
#include "platform/core/Laufzeitfehler.h"
#include "platform/core/Variant.h"
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <cmath>

void Sidebar::Redraw()
{
    Paint();
}

void Sidebar::Paint()
{
    if (!m_kachel.isNull()) {
        m_hintergrund = QImage(width(), height(), QImage::Format_RGB32);
        m_hintergrund.fill(m_backColor);
        const int tw = m_kachel.width(), th = m_kachel.height();
        const int nx = (width() + tw - 1) / tw, ny = (height() + th - 1) / th;
        QPainter p(&m_hintergrund);
        for (int i = 0; i < nx; ++i)
            for (int j = 0; j < ny; ++j)
                p.drawImage(i * tw, j * th, m_kachel);
        p.end();
        HintergrundZeigen();
    }
    m_streifen = QImage();
    m_pictureUp->move(0, 0);
    m_pictureDown->move(0, std::max(m_pictureUp->y() + m_pictureUp->height(), height() - m_pictureDown->height()));
    int hoehe = 0;
    for (const auto& b : Buttons)
        if (b->Visible)
            hoehe = std::max(hoehe, b->CurrentY + ButtonHeight);
    StreifenHoeheSetzen(hoehe);
    std::vector<cButton*> umrandet;
    for (const auto& b : Buttons) {
        if (!b->Visible)
            continue;
        ZeichnenNachModus(*b, false, &m_streifen, 0, b->CurrentY);
        if (b->Border)
            umrandet.push_back(b.get());
    }
    for (cButton* b : umrandet)
        ZeichnenNachModus(*b, false, &m_streifen, 0, b->CurrentY);
    StreifenZeigen();
    if (StreifenHoehe() < height())
        StreifenTopSetzen(0);
    if (m_pictureButtons->x() != 0)
        m_pictureButtons->move(0, m_pictureButtons->y());
    PfeileSichtbarkeit();
}

void Sidebar::ZeichnenNachModus(cButton& b, bool mouseOver, QImage* ziel, int32_t x, int32_t y)
{
    if (ButtonPaintMode == 0)
        PaintButton(b, mouseOver, ziel, x, y);
    else if (ButtonPaintMode == 1)
        PaintButton2b(b, mouseOver, ziel, x, y);
}

void Sidebar::ButtonNeuZeichnen(cButton& b, bool mouseOver)
{
    ZeichnenNachModus(b, mouseOver, nullptr, 0, b.CurrentY);
}

void Sidebar::PaintButton(cButton& ButtonX, bool MouseOver, QImage* ziel, int32_t x, int32_t y)
{
    const bool aufStreifen = ziel == nullptr;
    if (aufStreifen)
        ziel = &m_streifen;
    if (x == -1)
        x = 0;
    if (y == -1)
        y = ButtonX.CurrentY;
    const QString key = (ButtonX.Status == tbrPressed ? QStringLiteral("d_")
                         : MouseOver                  ? QStringLiteral("o_")
                                                      : QStringLiteral("n_"))
                        + ButtonX.Key;
    const auto it = m_imageListButtons.constFind(key);
    if (it == m_imageListButtons.constEnd())
        throw Laufzeitfehler(35601, QStringLiteral("Element nicht gefunden"), QStringLiteral("ImageList"));
    if (!ziel->isNull()) {
        QPainter p(ziel);
        p.drawImage(x, y, *it);
    }
    if (aufStreifen)
        StreifenZeigen();
}

void Sidebar::PaintButton2(cButton& ButtonX, bool MouseOver)
{
    PaintButton2b(ButtonX, MouseOver);
}

void Sidebar::PaintButton2b(cButton& ButtonX, bool MouseOver, QImage* PictureBoxX, int32_t x, int32_t y)
{
    const bool aufStreifen = PictureBoxX == nullptr;
    QImage* ziel = aufStreifen ? &m_streifen : PictureBoxX;
    if (x == -1)
        x = 0;
    if (y == -1)
        y = ButtonX.CurrentY;
    if (ButtonToolbarsFontName.isEmpty() && ButtonToolbarsFontSize == 0)
        throw Laufzeitfehler(1, QStringLiteral("SetButtons muss zuerst aufgerufen werden."), QStringLiteral("Sidebar"));
    const bool normal = ButtonX.Status == tbrUnpressed && !MouseOver;
    if (normal) {
        const auto it = m_imageListButtonCache.constFind(ButtonX.Key);
        if (it != m_imageListButtonCache.constEnd()) {
            if (!ziel->isNull()) {
                QPainter p(ziel);
                p.drawImage(x, y, *it);
                if (ButtonX.Border) {
                    p.setPen(Qt::black);
                    p.drawRect(x, y, ButtonWidth - 1, ButtonHeight - 1);
                }
            }
            if (aufStreifen)
                StreifenZeigen();
            return;
        }
    }
    QFont font(QStringLiteral("Arial"));
    if (QFontDatabase::hasFamily(ButtonToolbarsFontName))
        font.setFamily(ButtonToolbarsFontName);
    font.setPointSize(std::max(1, ButtonToolbarsFontSize));
    font.setBold(ButtonToolbarsFontBold);

    const Grundface& grund = ButtonX.Status == tbrPressed ? m_grundMouseDown
                             : MouseOver                  ? m_grundMouseOver
                                                          : m_grundNormal;
    QImage work = grund.bild.convertToFormat(QImage::Format_RGB32);
    if (work.isNull()) {
        work = QImage(std::max(1, ButtonWidth), std::max(1, ButtonHeight), QImage::Format_RGB32);
        work.fill(m_backColor);
    }
    const QFontMetricsF m(font, &work);
    const double TH = std::round(m.height());
    const int L = ButtonSenderlogoAnzeigen ? ButtonToolbarSenderLogoPosX + 33 : 0;
    const double A = std::round(double(m_grundNormal.bild.width() - L));
    {
        QPainter p(&work);
        if (ButtonSenderlogoAnzeigen && !ButtonX.SenderLogo.isEmpty()) {
            const auto logo = m_imageListSenderLogos.constFind(ButtonX.SenderLogo);
            if (logo != m_imageListSenderLogos.constEnd())
                p.drawImage(ButtonToolbarSenderLogoPosX, ButtonToolbarSenderLogoPosY, *logo);
        }
        const double TW = std::round(m.horizontalAdvance(ButtonX.Text));
        const double tx = (A - 3 < TW || ButtonSenderLinksbündig) ? L + 3 : L + (A - TW) / 2;
        const double ty = (work.height() - TH) / 2;
        p.setFont(font);
        p.setPen(grund.schrift);
        p.drawText(QPointF(tx, ty + m.ascent()), ButtonX.Text);
    }
    if (normal)
        m_imageListButtonCache.insert(ButtonX.Key, work);
    if (ButtonX.Border) {
        QPainter p(&work);
        p.setPen(Qt::black);
        p.drawRect(0, 0, work.width() - 1, work.height() - 1);
    }
    if (!ziel->isNull()) {
        QPainter p(ziel);
        p.drawImage(x, y, work);
    }
    if (aufStreifen)
        StreifenZeigen();
}

void Sidebar::PaintButtonExtern(const QString& ButtonKey, bool MouseOver, QImage& PictureBoxX, int32_t x, int32_t y)
{
    auto& b = Buttons(ButtonKey);
    ZeichnenNachModus(*b, MouseOver, &PictureBoxX, x, y);
}

void Sidebar::SetUpDownButtons(const QImage& PictureboxNormal, const QImage& PictureboxMouseOver,
                               const QImage& PictureboxMouseDown, int32_t PfeilFarbe)
{
    m_imageListButtonsUpDown.clear();
    const struct {
        const char* key;
        const QImage* grund;
        int richtung;
        int versatz;
    } faces[] = {{"upnormal", &PictureboxNormal, 1, 0},     {"upmouseover", &PictureboxMouseOver, 1, 0},
                 {"upmousedown", &PictureboxMouseDown, 1, 1}, {"downnormal", &PictureboxNormal, 2, 0},
                 {"downmouseover", &PictureboxMouseOver, 2, 0}, {"downmousedown", &PictureboxMouseDown, 2, 1}};
    for (const auto& f : faces) {
        QImage work = f.grund->convertToFormat(QImage::Format_RGB32);
        const int cx = int(Plattform::RundeGerade(work.width() / 2.0));
        const int cy = int(Plattform::RundeGerade(work.height() / 2.0));
        PfeilZeichnen(work, cx + f.versatz, cy + f.versatz, Steuerhilfen::Farbe(PfeilFarbe), f.richtung);
        m_imageListButtonsUpDown.insert(QString::fromLatin1(f.key), work);
    }
    m_pfeilFace.clear();
    for (QLabel* pfeil : {m_pictureUp, m_pictureDown}) {
        const QString key = pfeil == m_pictureUp ? QStringLiteral("upnormal") : QStringLiteral("downnormal");
        const QImage& bild = m_imageListButtonsUpDown[key];
        pfeil->setPixmap(QPixmap::fromImage(bild));
        pfeil->resize(bild.size());
        m_pfeilFace[pfeil] = key;
    }
}

void Sidebar::PfeilZeichnen(QImage& bild, int x, int y, const QColor& farbe, int richtung)
{
    if (bild.isNull() || (richtung != 1 && richtung != 2))
        return;
    // Half widths of the four rows y-2 .. y+1; -1 draws the single tip column.
    static const int hoch[] = {0, 1, 2, 3};
    static const int runter[] = {3, 2, 1, 0};
    const int* breiten = richtung == 1 ? hoch : runter;
    QPainter p(&bild);
    p.setPen(farbe);
    for (int r = 0; r < 4; ++r)
        p.drawLine(x - breiten[r], y - 2 + r, x + breiten[r], y - 2 + r);
}

void Sidebar::PfeilFace(QLabel* pfeil, const QString& key)
{
    if (m_imageListButtonsUpDown.size() <= 5 || m_pfeilFace.value(pfeil) == key)
        return;
    const QImage& bild = m_imageListButtonsUpDown[key];
    pfeil->setPixmap(QPixmap::fromImage(bild));
    pfeil->resize(bild.size());
    m_pfeilFace[pfeil] = key;
}
