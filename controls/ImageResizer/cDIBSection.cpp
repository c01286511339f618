#include "controls/ImageResizer/cDIBSection.h"
#include "platform/core/Prompter.h"
#include "platform/core/Variant.h"
#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>
#include <QRandomGenerator>
#include <QTime>
#include <algorithm>
#include <cmath>

bool cDIBSection::Create(int32_t lWidth, int32_t lHeight)
{
    ClearUp();
    if (lWidth < 1 || lHeight < 1)
        return false;
    m_breite = lWidth;
    m_hoehe = lHeight;
    const int64_t groesse = int64_t(BytesPerScanLine()) * lHeight;
    if (groesse > (int64_t(1) << 31)) {
        ClearUp();
        return false;
    }
    m_bits.assign(static_cast<std::size_t>(groesse), 0);
    return true;
}

void cDIBSection::ClearUp()
{
    m_bits.clear();
    m_bits.shrink_to_fit();
    m_breite = 0;
    m_hoehe = 0;
}

int32_t cDIBSection::BytesPerScanLine() const
{
    return (m_breite * 3 + 3) & ~3;
}

void cDIBSection::CreateFromPicture(const QImage& picThis)
{
    if (Create(picThis.width(), picThis.height()))
        LoadPictureBlt(picThis);
}

void cDIBSection::LoadPictureBlt(const QImage& quelle, int32_t lSrcLeft, int32_t lSrcTop, int32_t lSrcWidth,
                                 int32_t lSrcHeight)
{
    if (IstLeer())
        return;
    if (lSrcWidth < 0)
        lSrcWidth = m_breite;
    if (lSrcHeight < 0)
        lSrcHeight = m_hoehe;
    // Transparent parts of a picture come out white, as on a white picture box.
    QImage flach(quelle.size(), QImage::Format_RGB32);
    flach.fill(Qt::white);
    {
        QPainter p(&flach);
        p.drawImage(0, 0, quelle);
    }
    const int32_t zeile = BytesPerScanLine();
    for (int32_t y = 0; y < std::min(lSrcHeight, m_hoehe); ++y) {
        const int32_t sy = lSrcTop + y;
        if (sy < 0 || sy >= flach.height())
            continue;
        const auto* q = reinterpret_cast<const QRgb*>(flach.constScanLine(sy));
        uint8_t* z = m_bits.data() + std::size_t(m_hoehe - 1 - y) * zeile;
        for (int32_t x = 0; x < std::min(lSrcWidth, m_breite); ++x) {
            const int32_t sx = lSrcLeft + x;
            if (sx < 0 || sx >= flach.width())
                continue;
            z[3 * x] = uint8_t(qBlue(q[sx]));
            z[3 * x + 1] = uint8_t(qGreen(q[sx]));
            z[3 * x + 2] = uint8_t(qRed(q[sx]));
        }
    }
}

void cDIBSection::PaintPicture(QImage& ziel, int32_t lDestLeft, int32_t lDestTop, int32_t lDestWidth,
                               int32_t lDestHeight, int32_t lSrcLeft, int32_t lSrcTop) const
{
    if (IstLeer() || ziel.isNull())
        return;
    if (lDestWidth < 0)
        lDestWidth = m_breite;
    if (lDestHeight < 0)
        lDestHeight = m_hoehe;
    if (ziel.format() != QImage::Format_RGB32 && ziel.format() != QImage::Format_ARGB32)
        ziel = ziel.convertToFormat(QImage::Format_RGB32);
    const int32_t zeile = BytesPerScanLine();
    for (int32_t y = 0; y < lDestHeight; ++y) {
        const int32_t dy = lDestTop + y, sy = lSrcTop + y;
        if (dy < 0 || dy >= ziel.height() || sy < 0 || sy >= m_hoehe)
            continue;
        const uint8_t* q = m_bits.data() + std::size_t(m_hoehe - 1 - sy) * zeile;
        auto* z = reinterpret_cast<QRgb*>(ziel.scanLine(dy));
        for (int32_t x = 0; x < lDestWidth; ++x) {
            const int32_t dx = lDestLeft + x, sx = lSrcLeft + x;
            if (dx < 0 || dx >= ziel.width() || sx < 0 || sx >= m_breite)
                continue;
            z[dx] = qRgb(q[3 * sx + 2], q[3 * sx + 1], q[3 * sx]);
        }
    }
}

QImage cDIBSection::Bild() const
{
    if (IstLeer())
        return {};
    QImage bild(m_breite, m_hoehe, QImage::Format_RGB32);
    PaintPicture(bild);
    return bild;
}

void cDIBSection::RandomiseBits(bool bGray)
{
    QRandomGenerator zufall(quint32(QTime::currentTime().msecsSinceStartOfDay()));
    const int32_t zeile = BytesPerScanLine();
    auto stufe = [&] { return uint8_t(Plattform::RundeGerade(zufall.generateDouble() * 255)); };
    if (bGray) {
        for (int32_t y = 0; y < m_hoehe; ++y)
            for (int32_t x = 0; x < m_breite; ++x) {
                const uint8_t g = stufe();
                uint8_t* p = m_bits.data() + std::size_t(y) * zeile + 3 * x;
                p[0] = p[1] = p[2] = g;
            }
    } else {
        for (int32_t x = 0; x < m_breite; ++x)
            for (int32_t y = 0; y < m_hoehe; ++y) {
                uint8_t* p = m_bits.data() + std::size_t(y) * zeile + 3 * x;
                p[0] = 0;
                p[1] = stufe();
                p[2] = stufe();
            }
    }
}

bool cDIBSection::CopyToClipboard(bool bAsDIB)
{
    if (bAsDIB) {
        Plattform::MsgBox(QStringLiteral("I don't know how to put a DIB on the clipboard! Copy as bitmap instead!!!"), Box::OKOnly);
        return false;
    }
    if (IstLeer())
        return false;
    QClipboard* ablage = QGuiApplication::clipboard();
    if (!ablage)
        return false;
    ablage->setImage(Bild());
    return !ablage->image().isNull();
}

std::unique_ptr<cDIBSection> cDIBSection::Resample(int32_t lNewHeight, int32_t lNewWidth) const
{
    auto neu = std::make_unique<cDIBSection>();
    if (!neu->Create(lNewWidth, lNewHeight))
        return nullptr;
    if (lNewWidth == m_breite && lNewHeight == m_hoehe) {
        neu->m_bits = m_bits;
        return neu;
    }
    // The 2 x 2 neighbourhood needs a second column and row.
    if (m_breite < 2 || m_hoehe < 2)
        return nullptr;
    InterpolateInto(*neu);
    return neu;
}

void cDIBSection::InterpolateInto(cDIBSection& ziel) const
{
    const int32_t sW = m_breite, sH = m_hoehe, tW = ziel.m_breite, tH = ziel.m_hoehe;
    const int32_t sZeile = BytesPerScanLine(), tZeile = ziel.BytesPerScanLine();
    const float xScale = float(double(sW - 1) / tW);
    const float yScale = float(double(sH - 1) / tH);
    const uint8_t* q = m_bits.data();
    uint8_t* t = ziel.m_bits.data();
    auto rund = [](double v) { return std::nearbyint(v); };  // halves to even (default rounding mode)
    for (int32_t y = 0; y < tH; ++y) {
        const float fY = float(double(y) * yScale);
        // float rounding can reach the last row on huge targets; its neighbour must stay inside.
        const int32_t iY = std::min(int32_t(std::floor(fY)), sH - 2);
        const float dY = fY - float(iY);
        const uint8_t* r0 = q + std::size_t(iY) * sZeile;
        const uint8_t* r1 = q + std::size_t(iY + 1) * sZeile;
        uint8_t* z = t + std::size_t(y) * tZeile;
        for (int32_t x = 0; x < tW; ++x) {
            const float fX = float(double(x) * xScale);
            const int32_t iX = std::min(int32_t(std::floor(fX)), sW - 2);
            const float dX = fX - float(iX);
            for (int b = 0; b < 3; ++b) {
                const int32_t l = 3 * iX + b, r = 3 * (iX + 1) + b;
                const double links = rund((1.0 - dY) * r0[l] + double(dY) * r1[l]);
                const double rechts = rund((1.0 - dY) * r0[r] + double(dY) * r1[r]);
                const double wert = rund((1.0 - dX) * links + double(dX) * rechts);
                z[3 * x + b] = uint8_t(std::clamp(wert, 0.0, 255.0));
            }
        }
    }
}
