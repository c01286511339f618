#pragma once
// A 24-bit bitmap stored bottom-up, three bytes a pixel (blue, green, red), rows padded
// to four bytes, with block transfers and bilinear resampling on the bytes themselves.
#include <QImage>
#include <cstdint>
#include <memory>
#include <vector>

class cDIBSection {
public:
    // True when a bitmap could be made; sizes below 1 make none.
    bool Create(int32_t lWidth, int32_t lHeight);
    void CreateFromPicture(const QImage& picThis);
    int32_t BytesPerScanLine() const;
    int32_t Width() const { return m_breite; }
    int32_t Height() const { return m_hoehe; }
    bool IstLeer() const { return m_bits.empty(); }
    // Copies from a picture at (lSrcLeft, lSrcTop) into this bitmap at (0, 0); negative
    // sizes mean this bitmap's width or height.
    void LoadPictureBlt(const QImage& quelle, int32_t lSrcLeft = 0, int32_t lSrcTop = 0,
                        int32_t lSrcWidth = -1, int32_t lSrcHeight = -1);
    // Copies this bitmap from (lSrcLeft, lSrcTop) into the picture at (lDestLeft, lDestTop).
    void PaintPicture(QImage& ziel, int32_t lDestLeft = 0, int32_t lDestTop = 0, int32_t lDestWidth = -1,
                      int32_t lDestHeight = -1, int32_t lSrcLeft = 0, int32_t lSrcTop = 0) const;
    uint8_t* DIBSectionBitsPtr() { return m_bits.empty() ? nullptr : m_bits.data(); }
    const uint8_t* DIBSectionBitsPtr() const { return m_bits.empty() ? nullptr : m_bits.data(); }
    void RandomiseBits(bool bGray);
    // Puts the bitmap on the clipboard as a picture; the DIB form is not offered.
    bool CopyToClipboard(bool bAsDIB);
    void ClearUp();
    // Bilinear resampling to the new size; none when no bitmap of that size can be made
    // or when this one is too small to interpolate (under 2 x 2) and the size changes.
    std::unique_ptr<cDIBSection> Resample(int32_t lNewHeight, int32_t lNewWidth) const;
    // The bitmap as a picture, top row first.
    QImage Bild() const;

private:
    void InterpolateInto(cDIBSection& ziel) const;
    int32_t m_breite = 0;
    int32_t m_hoehe = 0;
    std::vector<uint8_t> m_bits;
};
