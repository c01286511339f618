// Pointer, hover, arrows, scrolling, the sliding animation and drag and drop.
#include "controls/Sidebar/Sidebar.h"
#include "controls/Steuerhilfen/Steuerhilfen.h"
#include "controls/common/MsgHook.h"
#include "controls/common/clsTrackMouse.h"
#include "platform/core/Laufzeitfehler.h"
#include "platform/core/Variant.h"
#include <QLabel>
#include <QMouseEvent>
#include <cmath>

namespace {
int32_t Ganz(double v)
{
    return int32_t(Plattform::RundeGerade(v));
}

bool ImBand(const cButton& b, int32_t hoehe, double y)
{
    const double zeile = std::floor(y);
    return zeile >= b.CurrentY && zeile <= b.CurrentY + hoehe - 1;
}
}

int Sidebar::HitIndex(double y) const
{
    for (int i = 1; i <= Buttons.Count(); ++i)
        if (Buttons(i)->Visible && ImBand(*Buttons(i), ButtonHeight, y))
            return i;
    return 0;
}

void Sidebar::SubclassingEin()
{
    SubclassingAus();
    m_tmLinkUp = std::make_unique<clsTrackMouse>();
    m_tmLinkDown = std::make_unique<clsTrackMouse>();
    m_tmLinkButtons = std::make_unique<clsTrackMouse>();
    connect(m_tmLinkUp.get(), &clsTrackMouse::MouseOut, this,
            [this] { PfeilFace(m_pictureUp, QStringLiteral("upnormal")); });
    connect(m_tmLinkDown.get(), &clsTrackMouse::MouseOut, this,
            [this] { PfeilFace(m_pictureDown, QStringLiteral("downnormal")); });
    connect(m_tmLinkButtons.get(), &clsTrackMouse::MouseOver, this, [this] {
        // So that wheel turns reach the bar.
        if (window()->isActiveWindow())
            m_pictureButtons->setFocus();
    });
    connect(m_tmLinkButtons.get(), &clsTrackMouse::MouseOut, this, &Sidebar::StreifenMouseOut);
    m_tmLinkUp->setTrackObject(m_pictureUp);
    m_tmLinkDown->setTrackObject(m_pictureDown);
    m_tmLinkButtons->setTrackObject(m_pictureButtons);
    m_msg = std::make_unique<MsgHook>();
    connect(m_msg.get(), &MsgHook::Before, this, [this](int& uMsg, int32_t& wParam, int32_t&, int32_t&) {
        if (uMsg == Fenstermeldung::WM_MOUSEWHEEL)
            Rad(Fenstermeldung::WheelDelta(wParam));
    });
    m_msg->Hook(this, {Fenstermeldung::WM_MOUSEWHEEL});
    SubclassingAktiv = true;
}

void Sidebar::SubclassingAus()
{
    m_tmLinkUp.reset();
    m_tmLinkDown.reset();
    m_tmLinkButtons.reset();
    if (m_msg)
        m_msg->Unhook();
    m_msg.reset();
    SubclassingAktiv = false;
}

void Sidebar::StreifenMouseOut()
{
    try {
        if (MouseOverIndex > 0 && MouseOverIndex <= Buttons.Count())
            ButtonNeuZeichnen(*Buttons(MouseOverIndex), false);
    } catch (const Laufzeitfehler& e) {
        qWarning("Sidebar: %s", e.what());
    }
    MouseOverIndex = 0;
    m_pictureButtons->setToolTip(QString());
}

void Sidebar::Rad(int d)
{
    if (d > 0) {
        m_scrollRichtung = QStringLiteral("up");
        ScrollSchritt();
    } else if (d < 0) {
        m_scrollRichtung = QStringLiteral("down");
        ScrollSchritt();
    }
}

bool Sidebar::eventFilter(QObject* o, QEvent* e)
{
    const QEvent::Type typ = e->type();
    if (typ != QEvent::MouseButtonPress && typ != QEvent::MouseButtonDblClick && typ != QEvent::MouseButtonRelease
        && typ != QEvent::MouseMove)
        return QWidget::eventFilter(o, e);
    if (o != m_pictureButtons && o != m_pictureUp && o != m_pictureDown)
        return QWidget::eventFilter(o, e);
    auto* m = static_cast<QMouseEvent*>(e);
    const int16_t shift = Steuerhilfen::UmschaltCode(m->modifiers());
    const double x = m->position().x(), y = m->position().y();
    const int16_t taste = Steuerhilfen::TastenCode(typ == QEvent::MouseMove ? m->buttons() : m->button());
    // A failure inside an input handler has no caller to go to.
    try {
        if (o == m_pictureButtons) {
            if (typ == QEvent::MouseMove)
                StreifenMove(taste, shift, x, y);
            else if (typ == QEvent::MouseButtonRelease)
                StreifenUp(taste, shift, x, y);
            else
                StreifenDown(taste, shift, x, y);
        } else {
            const QString richtung = o == m_pictureUp ? QStringLiteral("up") : QStringLiteral("down");
            if (typ == QEvent::MouseMove)
                PfeilMove(richtung, taste);
            else if (typ == QEvent::MouseButtonRelease)
                PfeilUp(richtung, taste, shift, x, y);
            else
                PfeilDown(richtung, taste, shift, x, y);
        }
    } catch (const Laufzeitfehler& f) {
        qWarning("Sidebar: %s", f.what());
    }
    return true;
}

void Sidebar::StreifenMove(int16_t taste, int16_t shift, double x, double y)
{
    MouseOverIndexVorher = MouseOverIndex;
    MouseOverIndex = HitIndex(y);
    if (MouseOverIndex > 0)
        LastMouseOverButtonKey = Buttons(MouseOverIndex)->Key;
    if (taste == 0) {
        if (DragAndDropAktiv)
            DragAbbrechen();
        if (MouseOverIndex > 0) {
            if (MouseOverIndexVorher > 0 && MouseOverIndexVorher != MouseOverIndex
                && MouseOverIndexVorher <= Buttons.Count())
                ButtonNeuZeichnen(*Buttons(MouseOverIndexVorher), false);
            PfeilFace(m_pictureUp, QStringLiteral("upnormal"));
            PfeilFace(m_pictureDown, QStringLiteral("downnormal"));
            if (MouseOverIndex != MouseOverIndexVorher) {
                cButton& b = *Buttons(MouseOverIndex);
                ButtonNeuZeichnen(b, true);
                m_pictureButtons->setToolTip(b.TooltipText);
            }
        }
        const bool hand = MouseOverIndex > 0;
        if (hand != (m_pictureButtons->cursor().shape() == Qt::BitmapCursor)) {
            if (hand)
                m_pictureButtons->setCursor(Steuerhilfen::Zeigehand());
            else
                m_pictureButtons->unsetCursor();
        }
    } else if (taste == 1) {
        if (DragAndDropAktiv) {
            m_timerAnimation.start();
            DragMausX = Ganz(x);
            DragMausY = Ganz(y);
            emit DragAndDropMouseMove(DragAndDropButton ? DragAndDropButton->Key : QString(), Ganz(x),
                                      StreifenTop() + Ganz(y), MausDiffX, MausDiffY);
            const double zeile = StreifenTop() + y;
            const bool inSpalten = x >= 0 && x <= ButtonWidth;
            if (!m_pictureUp->isHidden() && inSpalten && zeile >= m_pictureUp->y()
                && zeile <= m_pictureUp->y() + m_pictureUp->height())
                PfeilDown(QStringLiteral("up"), 1, 0, 0, 0);
            if (!m_pictureDown->isHidden() && inSpalten && zeile >= m_pictureDown->y()
                && zeile <= m_pictureDown->y() + m_pictureDown->height())
                PfeilDown(QStringLiteral("down"), 1, 0, 0, 0);
        } else if ((std::abs(x - MausDownX) > 3 || std::abs(y - MausDownY) > 3) && DragUndDropErlauben
                   && MouseOverIndex >= 1) {
            DragStarten(MouseOverIndex, x, y);
        }
    }
    emit MouseMove(taste, shift, float(x), float(y));
}

void Sidebar::StreifenDown(int16_t taste, int16_t shift, double x, double y)
{
    if (taste == 1) {
        for (auto& b : Buttons) {
            if (!b->Visible)
                continue;
            const bool drin = ImBand(*b, ButtonHeight, y);
            if (!drin && b->Status != tbrUnpressed) {
                b->Status = tbrUnpressed;
                ButtonNeuZeichnen(*b, false);
            } else if (drin && b->Status != tbrPressed) {
                b->Status = tbrPressed;
                ButtonNeuZeichnen(*b, false);
                m_pictureButtons->setToolTip(b->TooltipText);
                MausDownX = x;
                MausDownY = y;
            }
        }
    }
    emit MouseDown(taste, shift, float(x), float(y));
}

void Sidebar::StreifenUp(int16_t taste, int16_t shift, double x, double y)
{
    emit MouseUp(taste, shift, float(x), float(y));
    if (taste != 1)
        return;
    if (DragAndDropAktiv) {
        if (x < 0 || x > ButtonWidth) {
            DragAndDropAktiv = false;
            emit DragAndDropStop();
            Redraw();
            m_timerAnimation.start();
        } else {
            Ablegen(y);
        }
        return;
    }
    int getroffen = 0;
    for (int i = 1; i <= Buttons.Count(); ++i)
        if (Buttons(i)->Visible && ImBand(*Buttons(i), ButtonHeight, y))
            getroffen = i;
    if (getroffen > 0)
        Auswaehlen(getroffen);
}

void Sidebar::Auswaehlen(int index)
{
    MouseOverIndex = index;
    for (auto& b : Buttons)
        if (b->Status == tbrPressed) {
            b->Status = tbrUnpressed;
            if (b->Visible)
                ButtonNeuZeichnen(*b, false);
        }
    cButton& b = *Buttons(index);
    b.Status = tbrPressed;
    ButtonNeuZeichnen(b, true);
    m_pictureButtons->setToolTip(b.TooltipText);
    emit ButtonClick(b.Key, b.Tag.IstNull() ? QString() : b.Tag.ToString());
}

void Sidebar::ClickButton(const Variant& IndexOderKey)
{
    int index = 0;
    try {
        if (IndexOderKey.IstText())
            index = Buttons.IndexVon(IndexOderKey.ToString());
        else {
            const int32_t i = IndexOderKey.ToLong();
            index = i >= 1 && i <= Buttons.Count() ? i : 0;
        }
    } catch (const Laufzeitfehler&) {
        index = 0;
    }
    if (index > 0) {
        const int32_t y = Buttons(index)->CurrentY + 1;
        emit MouseUp(1, 0, 1, float(y));
        if (DragAndDropAktiv)
            Ablegen(y);
        else
            Auswaehlen(index);
    }
    Redraw();
}

void Sidebar::DragStarten(int index, double x, double y)
{
    const auto b = Buttons(index);
    MausDiffX = Ganz(x);
    MausDiffY = Ganz(y - b->CurrentY);
    DragAndDropButton = b;
    b->Status = tbrUnpressed;
    b->Visible = false;
    DragAndDropAktiv = true;
    emit DragAndDropStart(b->Key, 0, StreifenTop() + b->CurrentY, MausDiffX, MausDiffY, ButtonWidth, ButtonHeight);
    m_timerAnimation.start();
}

void Sidebar::Ablegen(double y)
{
    QString ziel;
    for (const auto& b : Buttons)
        if (b->Visible && b->CurrentY >= y) {
            ziel = b->Key;
            break;
        }
    const auto b = DragAndDropButton;
    if (b && Buttons.Enthaelt(b->Key)) {
        b->Visible = true;
        b->CurrentY = DragMausY - MausDiffY;
        b->Border = true;
        Buttons.Remove(b->Key);
        if (ziel.isEmpty())
            Buttons.Add(b, b->Key);
        else
            Buttons.Add(b, b->Key, Buttons.IndexVon(ziel));
    }
    DragAndDropAktiv = false;
    emit DragAndDropStop();
    Redraw();
    m_timerAnimation.start();
}

void Sidebar::DragAbbrechen()
{
    DragAndDropAktiv = false;
    emit DragAndDropStop();
    Redraw();
}

void Sidebar::PfeilDown(const QString& richtung, int16_t taste, int16_t shift, double x, double y)
{
    PfeilFace(richtung == QLatin1String("up") ? m_pictureUp : m_pictureDown, richtung + QStringLiteral("mousedown"));
    m_scrollRichtung = richtung;
    m_timerScrolling.start();
    emit MouseDown(taste, shift, float(x), float(y));
    ScrollSchritt();
}

void Sidebar::PfeilMove(const QString& richtung, int16_t taste)
{
    if (taste == 0)
        PfeilFace(richtung == QLatin1String("up") ? m_pictureUp : m_pictureDown,
                  richtung + QStringLiteral("mouseover"));
    if (MouseOverIndex > 0 && MouseOverIndex <= Buttons.Count())
        ButtonNeuZeichnen(*Buttons(MouseOverIndex), false);
}

void Sidebar::PfeilUp(const QString&, int16_t taste, int16_t shift, double x, double y)
{
    m_scrollRichtung.clear();
    m_timerScrolling.stop();
    emit MouseUp(taste, shift, float(x), float(y));
}

void Sidebar::ScrollSchritt()
{
    int T = StreifenTop();
    if (m_scrollRichtung == QLatin1String("up"))
        T += ButtonHeight;
    else if (m_scrollRichtung == QLatin1String("down"))
        T -= ButtonHeight;
    else
        return;
    const int sichtbar = m_pictureBackground->height();
    const int h = StreifenHoehe();
    if (T > 0)
        T = 0;
    if (h + T < sichtbar)
        T = sichtbar - h;
    if (h <= sichtbar && T < 0)
        T = 0;
    if (T > 0)
        T = 0;
    StreifenTopSetzen(T);
    PfeileSichtbarkeit();
    if (m_pictureUp->isHidden()) {
        PfeilFace(m_pictureUp, QStringLiteral("upnormal"));
        if (m_scrollRichtung == QLatin1String("up"))
            m_timerScrolling.stop();
    }
    if (m_pictureDown->isHidden()) {
        PfeilFace(m_pictureDown, QStringLiteral("downnormal"));
        if (m_scrollRichtung == QLatin1String("down"))
            m_timerScrolling.stop();
    }
}

void Sidebar::AnimationSchritt()
{
    int32_t Y = 0;
    int V = 0;
    for (auto& b : Buttons) {
        if (!b->Visible)
            continue;
        ++V;
        b->SollY = Y;
        if (DragAndDropAktiv) {
            const int32_t L = DragMausX - MausDiffX;
            const bool ueber = (L >= 0 && L <= ButtonWidth) || (L + ButtonWidth >= 0 && L + ButtonWidth <= ButtonWidth);
            if (ueber && b->SollY < DragMausY && DragMausY < b->SollY + ButtonHeight)
                b->SollY += ButtonHeight + 10;
        }
        Y = b->SollY + ButtonHeight;
    }
    bool bewegt = false;
    for (auto& b : Buttons) {
        if (!b->Visible || b->CurrentY == b->SollY)
            continue;
        int32_t D = b->SollY - b->CurrentY;
        if (V < 50) {
            D /= 5;
            if (D == 0)
                D = b->SollY < b->CurrentY ? -1 : 1;
        }
        b->CurrentY += D;
        bewegt = true;
    }
    if (!bewegt) {
        for (auto& b : Buttons)
            b->Border = false;
        m_timerAnimation.stop();
    }
    Paint();
}
