// Pointer input, clicks, drag and drop, height changes, animation, scrolling, the
// wheel, the pointer leaving the panel and the search text box.
#include "controls/PanelStrip/PanelStrip.h"

#include "controls/PanelStrip/PanelStripIntern.h"
#include "controls/common/MsgHook.h"
#include "platform/core/Datum.h"
#include "platform/core/Laufzeitfehler.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <cmath>
#include <cstdlib>

using PanelStripIntern::Runden;
using namespace panelstrip;

namespace {

int Knopfmaske(Qt::MouseButtons b)
{
    int m = 0;
    if (b & Qt::LeftButton) m |= 1;
    if (b & Qt::RightButton) m |= 2;
    if (b & Qt::MiddleButton) m |= 4;
    return m;
}

int Umschaltmaske(Qt::KeyboardModifiers mod)
{
    int m = 0;
    if (mod & Qt::ShiftModifier) m |= 1;
    if (mod & Qt::ControlModifier) m |= 2;
    if (mod & Qt::AltModifier) m |= 4;
    return m;
}

bool Praefix(const QString& befehl, const char* wort)
{
    const QLatin1String w(wort);
    return befehl.left(w.size()).toLower() == w;
}

}

std::pair<int, int> PanelStrip::GetElementBereichIndex(int x, int y) const
{
    for (int i = 1; i <= colElemente.Count(); ++i) {
        const cElement& e = *colElemente.Item(i);
        if (!e.InElement(y))
            continue;
        for (int b = 1; b <= e.Bereiche.Count(); ++b)
            if (e.Bereiche.Item(b)->InBereich(e, x, y))
                return {i, b};
        return {i, 0};
    }
    return {0, 0};
}

void PanelStrip::PictureBar_MouseDown(int Button, int, float x, float y)
{
    const int X = Runden(x);
    const int Y = Runden(y);
    IndexMouseDownElement = 0;
    const auto [e, b] = GetElementBereichIndex(X, Y);
    IndexMouseDownElement = IndexMouseOverElement = e;
    IndexMouseDownBereich = IndexMouseOverBereich = b;
    if (Button != 1 || e <= 0)
        return;
    cElement& el = ElementAn(e);
    MausDownX = X;
    MausDownY = Y;
    if (EnableDragAndDrop) {
        ElementRefX = MausDownX;
        ElementRefY = MausDownY - el.CurrentY;
    }
    if (b > 0) {
        const cBereich& a = *el.Bereiche.Item(b);
        BereichRefX = MausDownX - a.x;
        BereichRefY = (MausDownY - el.CurrentY) - a.y;
        const bool groesse = a.Befehl == QLatin1String("resize");
        SetBereichModus(e, b, 1);
        if (groesse) {
            IndexResizeElement = e;
            ResizeElementStartHeight = el.CurrentHeight;
        }
    }
}

void PanelStrip::PictureBar_MouseMove(int Button, int Shift, float x, float y)
{
    emit m_ereignisse.MouseMove(Button, Shift, x, y);
    const int X = Runden(x);
    const int Y = Runden(y);
    LetzteMausX = X;
    LetzteMausY = Y;
    const auto [e, b] = GetElementBereichIndex(X, Y);
    IndexMouseOverElement = e;
    IndexMouseOverBereich = b;

    enum { Keiner, Ziehen, Groesse, Text } modus = Keiner;
    int zeiger = 0;
    if (IndexDragAndDropElement > 0) {
        modus = Ziehen;
        zeiger = 99;
    } else if (IndexResizeElement > 0) {
        modus = Groesse;
        zeiger = 7;
    } else if (e > 0 && b > 0 && b <= colElemente.Item(e)->Bereiche.Count()) {
        cElement& el = ElementAn(e);
        const std::shared_ptr<cBereich> a = el.Bereiche.Item(b);
        m_bar->setToolTip(a->Tooltipptext);
        if ((el.Solly == el.CurrentY || el.Solly == 0) && el.SollHeight == el.CurrentHeight)
            SetBereichModus(e, b, 2);
        const QString befehl = a->Befehl.toLower();
        if (a->Klickbar || a->DragAndDropFähig || befehl == QLatin1String("draganddrop") ||
            befehl == QLatin1String("minmax")) {
            modus = Ziehen;
            zeiger = 99;
        } else if (befehl == QLatin1String("resize")) {
            modus = Groesse;
            zeiger = 7;
        } else if (befehl == QLatin1String("textbox")) {
            modus = Text;
            zeiger = 3;
        }
    }
    if (SanduhrPointer == 0 && m_barPointer != zeiger)
        ZeigerSetzen(zeiger);

    if (Button == 0) {
        if (IndexDragAndDropElement > 0) {
            IndexDragAndDropElement = 0;
            emit m_ereignisse.DragAndDropStop();
        }
        if (IndexResizeElement > 0)
            IndexResizeElement = 0;
        return;
    }
    if (Button != 1)
        return;
    const int T = m_bar->y();

    if (modus == Groesse && EnableResizeElement) {
        if (IndexMouseDownElement <= 0)
            return;
        cElement& el = ElementAn(IndexMouseDownElement);
        const bool bereichDa = IndexMouseDownBereich > 0 && IndexMouseDownBereich <= el.Bereiche.Count();
        if (IndexResizeElement == 0 && bereichDa &&
            el.Bereiche.Item(IndexMouseDownBereich)->Befehl == QLatin1String("resize")) {
            IndexResizeElement = IndexMouseDownElement;
            ResizeElementStartHeight = el.CurrentHeight;
        }
        if (IndexResizeElement > 0) {
            int H = (LetzteMausY - MausDownY) + ResizeElementStartHeight;
            if (H < el.MinHeight + 26)
                H = el.MinHeight + 26;
            if (m_bar->height() < H)
                H = m_bar->height();
            if (H != el.FullHeight) {
                el.FullHeight = H;
                el.CurrentHeight = H;
                CacheLeeren(el);
                m_timerAnimation.start();
                emit m_ereignisse.ChangeElementHeight(el.Name, H);
            }
        }
        return;
    }
    if (modus != Ziehen || !EnableDragAndDrop)
        return;

    if (IndexDragAndDropElement == 0 && IndexMouseDownElement > 0 && IndexMouseDownBereich > 0) {
        cElement& el = ElementAn(IndexMouseDownElement);
        if (IndexMouseDownBereich <= el.Bereiche.Count() &&
            (std::abs(MausDownY - LetzteMausY) >= 4 || std::abs(MausDownX - LetzteMausX) >= 4)) {
            const cBereich& a = *el.Bereiche.Item(IndexMouseDownBereich);
            if (a.Befehl == QLatin1String("draganddrop")) {
                IndexDragAndDropElement = IndexMouseDownElement;
                IndexDragAndDropBereich = 0;
                emit m_ereignisse.DragAndDropStart(IndexMouseDownElement, 0, T + el.CurrentY, MausDownX,
                                                   MausDownY - T, PanelBreite(), el.CurrentHeight);
            } else if (a.DragAndDropFähig) {
                IndexDragAndDropBereich = IndexMouseDownBereich;
                IndexDragAndDropElement = IndexMouseDownElement;
                if (a.Befehl != QLatin1String("moveupdown"))
                    emit m_ereignisse.DragAndDropStartBereich(IndexMouseDownElement, IndexMouseDownBereich, a.x,
                                                              T + el.CurrentY + a.y, MausDownX, MausDownY - T, a.w,
                                                              a.h);
            }
        }
    }
    if (IndexDragAndDropElement <= 0)
        return;
    if (IndexDragAndDropBereich != 0) {
        cElement& el = ElementAn(IndexMouseDownElement);
        const bool daumen = IndexMouseDownBereich > 0 && IndexMouseDownBereich <= el.Bereiche.Count() &&
                            el.Bereiche.Item(IndexMouseDownBereich)->Befehl == QLatin1String("moveupdown");
        if (daumen) {
            if (y > MausDownY) {
                for (int i = 0; i < 3; ++i)
                    if (el.AnzahlSenderUnvollstaendig > 0) {
                        el.IndexSenderStart += 2;
                        CacheLeeren(el);
                        Paint();
                        MausDownY = Y;
                    }
            } else if (y < MausDownY) {
                for (int i = 0; i < 3; ++i)
                    if (el.IndexSenderStart > 2) {
                        el.IndexSenderStart -= 2;
                        CacheLeeren(el);
                        Paint();
                        MausDownY = Y;
                    }
            }
        } else {
            emit m_ereignisse.DragAndDropMouseMoveBereich(IndexMouseDownElement, IndexMouseDownBereich, X, T + Y,
                                                          BereichRefX, BereichRefY);
        }
        m_timerAnimation.start();
    } else {
        emit m_ereignisse.DragAndDropMouseMove(IndexDragAndDropElement, X, T + Y, ElementRefX, ElementRefY);
        m_timerAnimation.start();
    }
}

void PanelStrip::PictureBar_MouseUp(int Button, int Shift, float x, float y)
{
    if (Button == 1) {
        if (IndexDragAndDropElement == 0 && IndexMouseOverElement > 0 && IndexMouseOverBereich > 0 &&
            IndexMouseOverElement <= colElemente.Count()) {
            const std::shared_ptr<cElement> E = colElemente.Item(IndexMouseOverElement);
            if (IndexMouseOverBereich <= E->Bereiche.Count()) {
                const std::shared_ptr<cBereich> A = E->Bereiche.Item(IndexMouseOverBereich);
                const QString W = A->Befehl;
                if (Praefix(W, "minmax")) {
                    E->IsOpen = !E->IsOpen;
                    E->SollHeight = E->IsOpen ? E->FullHeight : E->MinHeight;
                    CacheLeeren(*E);
                    m_timerAnimation.start();
                    emit m_ereignisse.ChangeElementAufZu(GetElementeOffenString());
                }
                switch (E->Typ) {
                case 2:
                    if (Praefix(W, "gotodate")) {
                        const QString D = W.mid(9);
                        auto teil = [&D](int ab, int n) {
                            return static_cast<int>(Variant::Integer(Runden(Plattform::Val(D.mid(ab, n)))).ToInteger());
                        };
                        E->AnzeigeDatum = Plattform::DateSerial(teil(0, 4), teil(4, 2), teil(6, 2));
                        CacheLeeren(*E);
                        Paint();
                        emit m_ereignisse.ClickKalenderDatum(E->Name, E->AnzeigeDatum);
                    }
                    if (Praefix(W, "nextmonth")) {
                        E->AnzeigeMonat = Plattform::DatumAddieren(QStringLiteral("m"), 1, E->AnzeigeMonat);
                        CacheLeeren(*E);
                        Paint();
                    }
                    if (Praefix(W, "prevmonth")) {
                        E->AnzeigeMonat = Plattform::DatumAddieren(QStringLiteral("m"), -1, E->AnzeigeMonat);
                        CacheLeeren(*E);
                        Paint();
                    }
                    break;
                case 3:
                    if (Praefix(W, "gotosender")) {
                        E->IndexSenderAktiviert = 0;
                        const QString tag = A->TagText();
                        for (int i = 1; i <= E->SenderButtons.Count(); ++i)
                            if (E->SenderButtons.Item(i)->Key == tag) {
                                E->IndexSenderAktiviert = i;
                                break;
                            }
                        SetBereichModus(IndexMouseOverElement, IndexMouseOverBereich, 0);
                        CacheLeeren(*E);
                        Paint();
                        emit m_ereignisse.ClickProgrammeItem(E->Name, W.mid(11));
                    }
                    if (Praefix(W, "scrollsenderup") && E->IndexSenderStart > 2) {
                        E->IndexSenderStart -= 2;
                        CacheLeeren(*E);
                        Paint();
                        LetzterModusBereich = 0;
                    }
                    if (Praefix(W, "scrollsenderdown") && E->AnzahlSenderUnvollstaendig >= 1) {
                        E->IndexSenderStart += 2;
                        CacheLeeren(*E);
                        Paint();
                        LetzterModusBereich = 0;
                    }
                    break;
                case 4:
                    if (Praefix(W, "setoption")) {
                        const int n = Runden(Plattform::Val(W.mid(10)));
                        E->IndexAktiveOption = n;
                        CacheLeeren(*E);
                        Paint();
                        emit m_ereignisse.ClickOptionsItem(E->Name, n);
                    }
                    break;
                case 5:
                    if (Praefix(W, "eingabe"))
                        SuchfeldOeffnen(*E, *A);
                    if (Praefix(W, "suchen"))
                        emit m_ereignisse.ClickSuchbutton(E->Name, E->SuchText);
                    break;
                case 6:
                    if (Praefix(W, "action:")) {
                        const cButton& b = *E->Buttons.Item(W.mid(7));
                        emit m_ereignisse.ClickButton(E->Name, b.Key, b.Befehl, b.Parameter);
                    }
                    break;
                default:
                    break;
                }
            }
        }
        if (EnableDragAndDrop && IndexDragAndDropElement > 0) {
            if (IndexDragAndDropBereich == 0) {
                if (x < 0 || x > PanelBreite()) {
                    RemoveElement(IndexDragAndDropElement);
                } else {
                    int neu = 0;
                    for (int i = 1; i <= colElemente.Count(); ++i)
                        if (i != IndexDragAndDropElement && colElemente.Item(i)->CurrentY >= y) {
                            neu = i;
                            break;
                        }
                    neu = PositionElement(IndexDragAndDropElement, neu);
                    colElemente.Item(neu)->CurrentY = Runden(y - ElementRefY);
                }
                m_timerAnimation.start();
                IndexDragAndDropElement = 0;
                emit m_ereignisse.DragAndDropStop();
            } else if (IndexMouseDownElement > 0 && IndexMouseDownElement <= colElemente.Count()) {
                cElement& E = ElementAn(IndexMouseDownElement);
                const std::shared_ptr<cBereich> gedrueckt =
                    IndexMouseDownBereich > 0 && IndexMouseDownBereich <= E.Bereiche.Count()
                        ? E.Bereiche.Item(IndexMouseDownBereich)
                        : nullptr;
                if (!gedrueckt || gedrueckt->Befehl != QLatin1String("moveupdown")) {
                    const std::shared_ptr<cBereich> A = IndexDragAndDropBereich <= E.Bereiche.Count()
                                                            ? E.Bereiche.Item(IndexDragAndDropBereich)
                                                            : nullptr;
                    if (A) {
                        if (x < 0 || x > PanelBreite() || y < E.CurrentY || y > E.CurrentY + E.CurrentHeight) {
                            RemoveSenderButton(E, A->TagText());
                        } else {
                            const int X = Runden(x), Y = Runden(y);
                            for (const auto& B : E.Bereiche)
                                if (B->InBereich(E, X, Y)) {
                                    SwitchSenderButtons(E, A->TagText(), B->TagText());
                                    break;
                                }
                        }
                    }
                    CacheLeeren(E);
                    Paint();
                    emit m_ereignisse.DragAndDropStopBereich();
                }
            }
        }
    }
    IndexDragAndDropBereich = 0;
    IndexDragAndDropElement = 0;
    IndexResizeElement = 0;
    IndexResizeBereich = 0;
    IndexMouseDownElement = 0;
    IndexMouseDownBereich = 0;
    IndexMouseOverElement = 0;
    IndexMouseOverBereich = 0;
    emit m_ereignisse.MouseUp(Button, Shift, x, y);
}

void PanelStrip::RemoveSenderButton(cElement& e, const QString& Key)
{
    if (Key.isEmpty())
        return;
    e.SenderButtons.Remove(Key);
    emit m_ereignisse.RemoveProgrammeItem(e.Name, Key);
}

void PanelStrip::SwitchSenderButtons(cElement& e, const QString& Key1, const QString& Key2)
{
    if (Key1.isEmpty() || Key2.isEmpty() || Key1 == Key2)
        return;
    auto& sb = e.SenderButtons;
    const QString zwischen = QStringLiteral("[switch]");
    sb.Add(sb.Item(Key2), zwischen, sb.IndexVon(Key1));
    const auto b1 = sb.Item(Key1);
    sb.Remove(Key1);
    sb.Add(b1, Key1, sb.IndexVon(Key2));
    const auto b2 = sb.Item(Key2);
    sb.Remove(Key2);
    sb.Add(b2, Key2, sb.IndexVon(zwischen));
    sb.Remove(zwischen);
    emit m_ereignisse.ChangeProgrammeItemPosition(e.Name, Key1, Key2);
}

void PanelStrip::SuchfeldOeffnen(cElement& e, const cBereich& a)
{
    m_textbox->setGeometry(a.x, m_bar->y() + e.CurrentY + a.y, a.w + 1, a.h);
    m_textbox->setText(e.SuchText);
    m_textbox->setCursorPosition(static_cast<int>(e.SuchText.size()));
    m_textbox->show();
    m_textbox->raise();
    m_textboxTag = QString::number(IndexMouseOverElement) + QLatin1Char(',') + a.TagText();
    m_textbox->setFocus(Qt::MouseFocusReason);
}

void PanelStrip::TextboxEingabe_GotFocus()
{
    TextboxHasFocus = true;
}

int PanelStrip::TextboxEingabe_KeyPress(int KeyAscii)
{
    if (KeyAscii != 13)
        return KeyAscii;
    const auto teile = PanelStripModul::TextZeile2Collection(m_textboxTag, QStringLiteral(","), QString(), true);
    if (teile.Count() == 0)
        return 0;
    TextboxEingabe_LostFocus();
    const int ei = Runden(Plattform::Val(teile.Item(1)));
    const int bi = teile.Count() >= 2 ? Runden(Plattform::Val(teile.Item(2))) : 0;
    if (ei < 1 || ei > colElemente.Count())
        return 0;
    const cElement& e = ElementAn(ei);
    if (bi < 1 || bi > e.Bereiche.Count())
        return 0;
    const cBereich& a = *e.Bereiche.Item(bi);
    const float x = static_cast<float>(a.x + 1);
    const float y = static_cast<float>(e.CurrentY + a.y + 1);
    PictureBar_MouseDown(1, 0, x, y);
    PictureBar_MouseUp(1, 0, x, y);
    return 0;
}

void PanelStrip::TextboxEingabe_LostFocus()
{
    const auto teile = PanelStripModul::TextZeile2Collection(m_textboxTag, QStringLiteral(","), QString(), true);
    if (teile.Count() >= 1) {
        const int ei = Runden(Plattform::Val(teile.Item(1)));
        const QString text = m_textbox->text();
        m_textbox->setText(QString());
        m_textboxTag.clear();
        if (ei >= 1 && ei <= colElemente.Count()) {
            cElement& e = ElementAn(ei);
            e.SuchText = text;
            CacheLeeren(e);
        }
        Paint();
        m_textbox->hide();
    }
    TextboxHasFocus = false;
}

// ---- animation, scrolling, wheel, leave ------------------------------------------

void PanelStrip::TimerAnimation_Timer()
{
    const int n = colElemente.Count();
    const bool ganzesElement = IndexDragAndDropBereich == 0;
    int y = 0;
    for (int i = 1; i <= n; ++i) {
        if (i == IndexDragAndDropElement && ganzesElement)
            continue;
        cElement& e = ElementAn(i);
        e.Solly = y;
        if (ganzesElement && IndexDragAndDropElement > 0 && IndexDragAndDropElement <= n) {
            const int dx = LetzteMausX - ElementRefX;
            if (-m_barBreite <= dx && dx <= m_barBreite && e.Solly < LetzteMausY &&
                LetzteMausY < e.Solly + e.SollHeight) {
                const cElement& d = ElementAn(IndexDragAndDropElement);
                e.Solly += (d.IsOpen ? d.FullHeight : d.MinHeight) + 10;
            }
        }
        y = e.Solly + e.SollHeight;
    }
    auto schritt = [](int soll, int ist) {
        int s = (soll - ist) / 5;
        if (s == 0)
            s = soll < ist ? -1 : 1;
        return s;
    };
    bool bewegt = false;
    for (int i = 1; i <= n; ++i) {
        if (i == IndexDragAndDropElement)
            continue;
        cElement& e = ElementAn(i);
        if (e.Solly != e.CurrentY) {
            e.CurrentY += schritt(e.Solly, e.CurrentY);
            bewegt = true;
        }
    }
    for (int i = 1; i <= n; ++i) {
        if (i == IndexDragAndDropElement)
            continue;
        cElement& e = ElementAn(i);
        if (e.SollHeight != e.CurrentHeight) {
            e.CurrentHeight += schritt(e.SollHeight, e.CurrentHeight);
            bewegt = true;
        }
    }
    Paint();
    if (!bewegt)
        m_timerAnimation.stop();
}

void PanelStrip::TimerScroll_Timer()
{
    const int top = m_bar->y();
    const int barH = m_bar->height();
    const int frameH = m_frame->height();
    if (m_timerScrollTag == QLatin1String("up")) {
        const int verborgen = -top;
        const int s = std::max(Runden(verborgen / 20.0), 3);
        int neu = top + s;
        if (neu > 0)
            neu = 0;
        m_bar->move(0, neu);
    } else if (m_timerScrollTag == QLatin1String("down")) {
        const int rest = barH + top - frameH;
        const int s = std::max(Runden(rest / 20.0), 3);
        int neu = top - s;
        if (barH + neu < frameH)
            neu = frameH - barH;
        m_bar->move(0, neu);
    }
    ScrollButtonsAktualisieren();
}

void PanelStrip::PictureScroll_MouseDown(bool hoch)
{
    m_timerScrollTag = hoch ? QStringLiteral("up") : QStringLiteral("down");
    m_timerScroll.start();
    ScrollBild(hoch, QStringLiteral("mousedown"));
}

void PanelStrip::PictureScroll_MouseMove(bool hoch, int Button)
{
    if (Button == 0)
        ScrollBild(hoch, QStringLiteral("mouseover"));
}

void PanelStrip::PictureScroll_MouseUp(bool hoch)
{
    m_timerScroll.stop();
    ScrollBild(hoch, QStringLiteral("normal"));
}

void PanelStrip::Msg_Before(int&, int32_t& wParam, int32_t&, int32_t&)
{
    const int delta = Fenstermeldung::WheelDelta(wParam);
    if (delta == 0 || IndexMouseOverElement <= 0 || IndexMouseOverElement > colElemente.Count())
        return;
    const bool hoch = delta > 0;
    cElement& E = ElementAn(IndexMouseOverElement);
    const int nr = hoch ? E.BereichMausradUpClick : E.BereichMausradDownClick;
    if (nr < 1) {
        QLabel* pfeil = hoch ? m_scrollUp : m_scrollDown;
        if (!pfeil->isHidden()) {
            m_timerScrollTag = hoch ? QStringLiteral("up") : QStringLiteral("down");
            for (int i = 0; i < 5; ++i)
                TimerScroll_Timer();
        }
        return;
    }
    if (nr > E.Bereiche.Count())
        return;
    const cBereich& A = *E.Bereiche.Item(nr);
    const int gemerkt = IndexMouseOverElement;
    const float x = static_cast<float>(A.x + 1);
    const float y = static_cast<float>(E.CurrentY + A.y + 1);
    PictureBar_MouseDown(1, 0, x, y);
    PictureBar_MouseUp(1, 0, x, y);
    IndexMouseOverElement = gemerkt;
}

void PanelStrip::PictureBar_DblClick()
{
    if (IndexMouseOverElement <= 0 || IndexMouseOverBereich <= 0 || IndexMouseOverElement > colElemente.Count())
        return;
    const cElement& E = ElementAn(IndexMouseOverElement);
    if (IndexMouseOverBereich > E.Bereiche.Count() ||
        E.Bereiche.Item(IndexMouseOverBereich)->Befehl.toLower() != QLatin1String("draganddrop"))
        return;
    const float x = static_cast<float>(m_barBreite - ImageListMinMaxButtons->ImageWidth() - 3);
    const float y = static_cast<float>(E.CurrentY + 7);
    PictureBar_MouseDown(1, 0, x, y);
    PictureBar_MouseUp(1, 0, x, y);
}

void PanelStrip::MouseOut_MouseOut()
{
    for (auto& k : PictureCache)
        k->Leeren();
    Paint();
}

void PanelStrip::MouseOut_MouseOver() {}

// ---- Qt events of the child widgets -----------------------------------------------

bool PanelStrip::eventFilter(QObject* watched, QEvent* event)
{
    try {
        if (watched == m_bar) {
            switch (event->type()) {
            case QEvent::MouseButtonPress: {
                const auto* m = static_cast<QMouseEvent*>(event);
                PictureBar_MouseDown(Knopfmaske(m->button()), Umschaltmaske(m->modifiers()),
                                     static_cast<float>(m->position().x()), static_cast<float>(m->position().y()));
                return true;
            }
            case QEvent::MouseMove: {
                const auto* m = static_cast<QMouseEvent*>(event);
                PictureBar_MouseMove(Knopfmaske(m->buttons()), Umschaltmaske(m->modifiers()),
                                     static_cast<float>(m->position().x()), static_cast<float>(m->position().y()));
                return true;
            }
            case QEvent::MouseButtonRelease: {
                const auto* m = static_cast<QMouseEvent*>(event);
                PictureBar_MouseUp(Knopfmaske(m->button()), Umschaltmaske(m->modifiers()),
                                   static_cast<float>(m->position().x()), static_cast<float>(m->position().y()));
                return true;
            }
            case QEvent::MouseButtonDblClick:
                PictureBar_DblClick();
                return true;
            default:
                break;
            }
        } else if (watched == m_scrollUp || watched == m_scrollDown) {
            const bool hoch = watched == m_scrollUp;
            switch (event->type()) {
            case QEvent::MouseButtonPress:
                PictureScroll_MouseDown(hoch);
                return true;
            case QEvent::MouseButtonDblClick:
                return true;   // the second press of a double click does not scroll
            case QEvent::MouseMove:
                PictureScroll_MouseMove(hoch, Knopfmaske(static_cast<QMouseEvent*>(event)->buttons()));
                return true;
            case QEvent::MouseButtonRelease:
                PictureScroll_MouseUp(hoch);
                return true;
            default:
                break;
            }
        } else if (watched == m_textbox) {
            switch (event->type()) {
            case QEvent::FocusIn:
                TextboxEingabe_GotFocus();
                break;
            case QEvent::FocusOut:
                // The field's own context menu takes the focus only for a moment.
                if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
                    TextboxEingabe_LostFocus();
                break;
            case QEvent::KeyPress: {
                const auto* k = static_cast<QKeyEvent*>(event);
                if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                    TextboxEingabe_KeyPress(13);
                    return true;
                }
                break;
            }
            default:
                break;
            }
        }
    } catch (const Laufzeitfehler& f) {
        qWarning("PanelStrip: %ld %s", f.Nummer, qPrintable(f.Beschreibung));
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
