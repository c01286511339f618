#include "controls/ImageResizer/Resizer.h"
#include "controls/ImageResizer/cDIBSection.h"
#include "controls/Steuerhilfen/Steuerhilfen.h"
#include "platform/core/Variant.h"
#include <QImageWriter>
#include <QSaveFile>
#include <exception>

namespace {
// Written whole or not at all, so a failed write leaves the old file.
bool AlsBmpSchreiben(const QImage& bild, const QString& ziel)
{
    QString pfad = ziel;
    pfad.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly))
        return false;
    QImageWriter schreiber(&datei, "bmp");
    if (!schreiber.write(bild)) {
        datei.cancelWriting();
        return false;
    }
    return datei.commit();
}
}

bool Resizer::ResizeBikubisch(const QString& QuelleBilddatei, const QString& ZielBilddatei, int32_t NeueBreite)
{
    return Skalieren(QuelleBilddatei, ZielBilddatei, NeueBreite, 0, true);
}

bool Resizer::ResizeBikubischH(const QString& QuelleBilddatei, const QString& ZielBilddatei, int32_t NeueHöhe)
{
    return Skalieren(QuelleBilddatei, ZielBilddatei, 0, NeueHöhe, false);
}

bool Resizer::Skalieren(const QString& quelle, const QString& ziel, int32_t breite, int32_t hoehe, bool nachBreite)
{
    try {
        m_pictureWork = Steuerhilfen::BildLaden(quelle);
        const int32_t W = m_pictureWork.width(), H = m_pictureWork.height();
        const double seiten = double(W) / double(H);
        if (nachBreite)
            hoehe = int32_t(Plattform::RundeGerade(double(breite) / seiten));
        else
            breite = int32_t(Plattform::RundeGerade(seiten * double(hoehe)));
        if (breite < 1 || hoehe < 1)
            return false;
        // Only the width decides, in both variants: a picture whose width stays is
        // written as loaded.
        if (breite != W) {
            cDIBSection dib;
            dib.CreateFromPicture(m_pictureWork);
            const auto neu = dib.Resample(hoehe, breite);
            if (!neu)
                return false;
            m_pictureWork = neu->Bild();
        }
        return AlsBmpSchreiben(m_pictureWork, ziel);
    } catch (const std::exception&) {
        return false;
    }
}
