#include "controls/GlossKnob/GlossKnob.h"
#include "controls/Steuerhilfen/Steuerhilfen.h"
#include "controls/common/clsTrackMouse.h"
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

GlossKnob::GlossKnob(QWidget* eltern) : QWidget(eltern)
{
    m_pictureButton = new QLabel(this);
    m_pictureButton->setObjectName(QStringLiteral("PictureButton"));
    m_pictureButton->setAutoFillBackground(true);
    QPalette p = m_pictureButton->palette();
    p.setColor(QPalette::Window, Qt::white);
    m_pictureButton->setPalette(p);
    m_pictureButton->installEventFilter(this);
    Groesse();
}

GlossKnob::~GlossKnob() = default;

void GlossKnob::Zeigen(const QImage& bild)
{
    // The button's white background shows through transparent parts of the face.
    QImage flach(bild.size(), QImage::Format_RGB32);
    flach.fill(Qt::white);
    if (!bild.isNull()) {
        QPainter p(&flach);
        p.drawImage(0, 0, bild);
    }
    m_gezeigt = flach;
    m_pictureButton->setPixmap(QPixmap::fromImage(flach));
    m_pictureButton->resize(flach.size());
}

void GlossKnob::Groesse()
{
    m_pictureButton->move(0, 0);
    resize(m_pictureButton->size());
}

void GlossKnob::LoadPictureNormal(const QString& BildDatei)
{
    m_pictureNormal = Steuerhilfen::BildLaden(BildDatei);
    Zeigen(m_pictureNormal);
    Groesse();
}

void GlossKnob::LoadPictureMouseOver(const QString& BildDatei)
{
    m_pictureMouseOver = Steuerhilfen::BildLaden(BildDatei);
}

void GlossKnob::LoadPictureMouseDown(const QString& BildDatei)
{
    m_pictureMouseDown = Steuerhilfen::BildLaden(BildDatei);
}

void GlossKnob::SetTooltipptext(const QString& Tooltipptext)
{
    m_pictureButton->setToolTip(Tooltipptext);
}

void GlossKnob::SubclassingEin()
{
    m_subClassPictureButton.reset();  // the old tracker stops as it goes
    m_subClassPictureButton = std::make_unique<clsTrackMouse>();
    connect(m_subClassPictureButton.get(), &clsTrackMouse::MouseOver, this, &GlossKnob::MouseOverMelden);
    connect(m_subClassPictureButton.get(), &clsTrackMouse::MouseOut, this, &GlossKnob::MouseOutMelden);
    m_subClassPictureButton->setTrackObject(m_pictureButton);
    m_subclassingAktiv = true;
}

void GlossKnob::SubclassingAus()
{
    if (m_subclassingAktiv)
        m_subClassPictureButton.reset();
    m_subclassingAktiv = false;
}

void GlossKnob::MouseOverMelden()
{
    if (!m_mausGedrueckt)
        Zeigen(m_pictureMouseOver);
    m_pictureButton->setCursor(Steuerhilfen::Zeigehand());
}

void GlossKnob::MouseOutMelden()
{
    Zeigen(m_pictureNormal);
    m_pictureButton->unsetCursor();
}

bool GlossKnob::eventFilter(QObject* o, QEvent* e)
{
    if (o != m_pictureButton)
        return QWidget::eventFilter(o, e);
    if (e->type() == QEvent::MouseButtonPress) {
        auto* m = static_cast<QMouseEvent*>(e);
        m_mausGedrueckt = true;
        if (m->button() == Qt::LeftButton)
            Zeigen(m_pictureMouseDown);
        return true;
    }
    if (e->type() == QEvent::MouseButtonRelease) {
        auto* m = static_cast<QMouseEvent*>(e);
        m_mausGedrueckt = false;
        Zeigen(m_pictureNormal);
        const int16_t taste = Steuerhilfen::TastenCode(m->button());
        const int16_t shift = Steuerhilfen::UmschaltCode(m->modifiers());
        if (taste == 1)
            emit Click();
        emit MouseUp(taste, shift);
        return true;
    }
    return QWidget::eventFilter(o, e);
}
