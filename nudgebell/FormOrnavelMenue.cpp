#include "nudgebell/FormOrnavelMenue.h"

#include "nudgebell/ModulErinnerungen.h"
#include "nudgebell/ModulMenue.h"
#include "nudgebell/ModulNudgebell.h"
#include "platform/core/DeutschesFormat.h"
#include "platform/core/Uhr.h"
#include "platform/core/Datum.h"
#include "recwright/script/ModulAufzeichnungsskript.h"
#include "shared/GemeinsamesModulMarkierungen.h"
#include "shared/GemeinsamesModulMarkierungspflege.h"
#include "shared/GemeinsamesModulSender.h"
#include "shared/ModulFreierBildschirmbereich.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QScreen>
#include <QTimer>
#include <QToolTip>

MenueFlaeche::MenueFlaeche(QWidget* eltern) : QLabel(eltern)
{
    setMouseTracking(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void MenueFlaeche::Zeigen()
{
    setPixmap(QPixmap::fromImage(Bild));
}

void MenueFlaeche::mouseMoveEvent(QMouseEvent* e)
{
    emit MausBewegt(int(e->position().y()));
}

void MenueFlaeche::mouseReleaseEvent(QMouseEvent* e)
{
    emit MausLos(e->button(), int(e->position().y()), e->globalPosition().toPoint());
}

namespace {

QColor Flaeche()
{
    return QApplication::palette().color(QPalette::Button);
}
QColor Hervor()
{
    return QApplication::palette().color(QPalette::Highlight);
}
QColor Schrift(bool hervor)
{
    return QApplication::palette().color(hervor ? QPalette::HighlightedText : QPalette::ButtonText);
}

bool InListe(const QString& liste, int32_t pos)
{
    const QString p = QString::number(pos);
    for (const QString& t : liste.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        if (t.trimmed() == p)
            return true;
    return false;
}

// The seven symbols, drawn rather than loaded.
QImage Symbol(const QString& name)
{
    QImage bild(16, 16, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    auto stern = [&p](QColor farbe, QColor rand) {
        QPainterPath pfad;
        for (int i = 0; i < 10; ++i) {
            const double r = (i % 2) ? 3.2 : 7.5;
            const double w = -M_PI / 2 + i * M_PI / 5;
            const QPointF pt(8 + r * std::cos(w), 8.5 + r * std::sin(w));
            i == 0 ? pfad.moveTo(pt) : pfad.lineTo(pt);
        }
        pfad.closeSubpath();
        p.setPen(rand);
        p.setBrush(farbe);
        p.drawPath(pfad);
    };
    if (name == QStringLiteral("bewertung1"))
        stern(QColor(170, 170, 170), QColor(110, 110, 110));
    else if (name == QStringLiteral("bewertung2"))
        stern(QColor(240, 150, 190), QColor(200, 90, 140));
    else if (name == QStringLiteral("bewertung3"))
        stern(QColor(220, 30, 30), QColor(150, 0, 0));
    else if (name == QStringLiteral("bewertung5"))
        stern(QColor(250, 210, 0), QColor(220, 30, 30));
    else if (name == QStringLiteral("bewertung4")) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(210, 20, 20));
        p.drawRoundedRect(0, 1, 16, 14, 3, 3);
        QFont f = p.font();
        f.setPixelSize(6);
        f.setBold(true);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(QRect(0, 1, 16, 7), Qt::AlignCenter, QStringLiteral("TAGES"));
        p.drawText(QRect(0, 8, 16, 7), Qt::AlignCenter, QStringLiteral("TIPP"));
    } else if (name == QStringLiteral("favorit")) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 70, 170));
        p.drawRect(1, 1, 14, 14);
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygon({QPoint(5, 4), QPoint(12, 8), QPoint(5, 12)}));
    } else if (name == QStringLiteral("erinnerung")) {
        p.setPen(QColor(120, 90, 0));
        p.setBrush(QColor(240, 200, 40));
        p.drawEllipse(QRectF(4.5, 3, 7, 9));
        p.drawRect(QRectF(4, 10, 8, 2));
        p.drawArc(QRectF(0.5, 3, 3, 8), 90 * 16, 180 * 16);
        p.drawArc(QRectF(12.5, 3, 3, 8), 270 * 16, 180 * 16);
    }
    return bild;
}

// The panel's background: film strip at the left, star and heading at the top.
QImage TippHintergrund()
{
    QImage bild(153, 79, QImage::Format_ARGB32_Premultiplied);
    bild.fill(QColor(240, 248, 254));
    QPainter p(&bild);
    p.fillRect(0, 0, 15, 79, QColor(20, 40, 110));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    for (int y = 4; y < 79; y += 10)
        p.drawRect(4, y, 6, 5);
    p.drawImage(20, 8, Symbol(QStringLiteral("bewertung3")));
    QFont f = p.font();
    f.setPixelSize(12);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(200, 20, 20));
    p.drawText(40, 21, QStringLiteral("TAGESTIPP"));
    return bild;
}

}  // namespace

FormOrnavelMenue::FormOrnavelMenue(QWidget* eltern) : QFrame(eltern, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("FormOrnavelMenue"));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(Rahmen);
    PicPaint = new MenueFlaeche(this);
    PicPaint->move(Rahmen, Rahmen);
    PictureTagestipp = new QLabel(this);
    m_tippBild = TippHintergrund();
    PictureTagestipp->setGeometry(Rahmen, Rahmen, 153, 79);
    PictureTagestipp->setCursor(Qt::PointingHandCursor);
    PictureTagestipp->setMouseTracking(true);
    PictureTagestipp->installEventFilter(this);
    PictureTagestipp->hide();

    TimerEinblendung = new QTimer(this);
    TimerUnload = new QTimer(this);
    connect(TimerEinblendung, &QTimer::timeout, this, &FormOrnavelMenue::TimerEinblendung_Timer);
    connect(TimerUnload, &QTimer::timeout, this, &FormOrnavelMenue::TimerUnload_Timer);
    connect(PicPaint, &MenueFlaeche::MausBewegt, this, &FormOrnavelMenue::PicPaint_MouseMove);
    connect(PicPaint, &MenueFlaeche::MausLos, this, [this](Qt::MouseButton k, int y, QPoint g) {
        ModulNudgebell::Abgesichert([&] { PicPaint_MouseUp(k, y, g); });
    });

    MenueMenue = new QMenu(this);
    MenueAnzeigen = MenueMenue->addAction(QStringLiteral("&Anzeigen"));
    Trennleiste1 = MenueMenue->addSeparator();
    MenueImTVZeigen = MenueMenue->addAction(QStringLiteral("Im TV zeigen .."));
    Trennleiste2 = MenueMenue->addSeparator();
    MenueErinnern = MenueMenue->addAction(QStringLiteral("&Erinnern .."));
    MenueMenue->setDefaultAction(MenueAnzeigen);
    connect(MenueAnzeigen, &QAction::triggered, this, [this] { ModulNudgebell::Abgesichert([this] { MenueAnzeigen_Click(); }); });
    connect(MenueImTVZeigen, &QAction::triggered, this, [this] { ModulNudgebell::Abgesichert([this] { MenueImTVZeigen_Click(); }); });
    connect(MenueErinnern, &QAction::triggered, this, [this] { ModulNudgebell::Abgesichert([this] { MenueErinnern_Click(); }); });
    connect(MenueMenue, &QMenu::aboutToShow, this, &FormOrnavelMenue::MenueMenue_Click);

    // Load: the TV item only with a script and the TV application switched on.
    const bool tv = !ModulAufzeichnungsskript::SkriptDateiname.isEmpty() && ModulNudgebell::TVAnwendungNutzen;
    MenueImTVZeigen->setVisible(tv);
    Trennleiste2->setVisible(tv);
    ModulMenue::Angemeldet(this);
    PaintMenue(0, 0);
}

FormOrnavelMenue::~FormOrnavelMenue()
{
    ModulMenue::Abgemeldet(this);
}

void FormOrnavelMenue::IntervallSetzen(QTimer* t, int ms)
{
    if (ms <= 0) {
        t->stop();
        return;
    }
    t->start(ms);
}

void FormOrnavelMenue::PaintMenue(float, float)
{
    const int band = TagesTippAnzeigen ? PictureTagestipp->height() + 1 : 0;
    QFont normal = font();
    QFont fett = normal;
    fett.setBold(true);
    const QFontMetrics mNormal(normal), mFett(fett);

    int hoehe = band + Zeilenhoehe * MenuePunkte.Count();
    if (const QScreen* s = QGuiApplication::primaryScreen(); s && s->geometry().height() < hoehe)
        hoehe = s->geometry().height();

    int tippBreite = 0;
    QFont tippTitel(QStringLiteral("Verdana"));
    tippTitel.setPointSizeF(10);
    tippTitel.setBold(true);
    QFont tippKlein(QStringLiteral("Verdana"));
    tippKlein.setPointSizeF(8);
    QFont tippFett = tippKlein;
    tippFett.setBold(true);
    if (TagesTippAnzeigen) {
        const int w1 = qRound(double(QFontMetrics(tippTitel).horizontalAdvance(TagesTippTitel + QLatin1Char(' '))) + 20);
        int w2 = QFontMetrics(tippKlein).horizontalAdvance(TagesTippGenre) + 20;
        w2 += QFontMetrics(tippFett).horizontalAdvance(QLatin1Char(' ') + TagesTippSender);
        w2 += QFontMetrics(tippKlein).horizontalAdvance(QLatin1Char(' ') + TagesTippUhrzeit + QLatin1Char(' '));
        tippBreite = std::max(w1, w2) + (TagesTippBilddatei.isEmpty() ? 0 : 101);
    }
    PictureTagestipp->setVisible(TagesTippAnzeigen);

    SenderSpaltenbreite = 70;
    for (const auto& p : MenuePunkte) {
        if (!p->Visible)
            continue;
        const int w = mNormal.horizontalAdvance(p->Sender);
        if (w > SenderSpaltenbreite)
            SenderSpaltenbreite = w + 38;
    }
    int inhalt = 0;
    for (const auto& p : MenuePunkte) {
        if (!p->Visible)
            continue;
        if (p->Typ == cMenuePunkt::Befehl)
            inhalt = std::max(inhalt, mFett.horizontalAdvance(p->Text) + 18);
        else if (p->Typ == cMenuePunkt::Sendung)
            inhalt = std::max(inhalt, mFett.horizontalAdvance(p->Beschreibung) + SenderSpaltenbreite + 48 + 18);
    }
    const int breite = TagesTippAnzeigen ? std::max(tippBreite, inhalt) : inhalt;

    PicPaint->Bild = QImage(std::max(breite, 1), std::max(hoehe, 1), QImage::Format_ARGB32_Premultiplied);
    PicPaint->Bild.fill(Flaeche());
    m_y = band;
    int32_t y = band;
    for (const auto& p : MenuePunkte)
        if (p->Visible)
            PaintMenueItem(*p, y, false);
    const int fensterHoehe = m_y + 8;

    if (TagesTippAnzeigen) {
        QPainter p(&PicPaint->Bild);
        p.setPen(Qt::white);
        p.drawLine(0, 0, breite, 0);
        p.setPen(QColor(128, 128, 128));
        p.drawLine(0, band - 1, breite, band - 1);
        // The panel is as wide as the surface; its background picture is cut where it ends.
        QImage tipp(std::max(breite, 1), 79, QImage::Format_ARGB32_Premultiplied);
        tipp.fill(QColor(240, 248, 254));
        QPainter t(&tipp);
        t.drawImage(0, 0, m_tippBild);
        t.setPen(Schrift(false));
        t.setFont(tippTitel);
        t.drawText(20, 35 + QFontMetrics(tippTitel).ascent(), TagesTippTitel);
        int x = 20;
        t.setFont(tippKlein);
        t.drawText(x, 57 + QFontMetrics(tippKlein).ascent(), TagesTippGenre);
        x += QFontMetrics(tippKlein).horizontalAdvance(TagesTippGenre);
        t.setFont(tippFett);
        t.drawText(x, 57 + QFontMetrics(tippFett).ascent(), QLatin1Char(' ') + TagesTippSender);
        x += QFontMetrics(tippFett).horizontalAdvance(QLatin1Char(' ') + TagesTippSender);
        t.setFont(tippKlein);
        t.drawText(x, 57 + QFontMetrics(tippKlein).ascent(), QLatin1Char(' ') + TagesTippUhrzeit);
        if (!TagesTippBilddatei.isEmpty()) {
            // Scaled in memory; a picture that cannot be read leaves the panel without one.
            const QImage bild(TagesTippBilddatei);
            if (!bild.isNull())
                t.drawImage(QRect(tipp.width() - 101, 2, 99, 75), bild.scaledToHeight(75, Qt::SmoothTransformation));
        }
        t.end();
        PictureTagestipp->setFixedSize(tipp.size());
        PictureTagestipp->setPixmap(QPixmap::fromImage(tipp));
    }
    PicPaint->setFixedSize(PicPaint->Bild.size());
    PicPaint->Zeigen();
    // The frame takes 3 pixels a side of the window's height, which ends 8 below the last text.
    resize(breite + 2 * Rahmen, fensterHoehe);

    // Into the work area.
    int32_t oben = 0, links = 0, rechts = 0, unten = 0;
    ModulFreierBildschirmbereich::GetFreierBildschirmbereich(oben, links, rechts, unten);
    QPoint pos = this->pos();
    if (pos.y() < oben)
        pos.setY(oben);
    if (pos.y() + height() > unten)
        pos.setY(unten - height());
    if (pos.x() < links)
        pos.setX(links);
    if (pos.x() + width() > rechts)
        pos.setX(rechts - width());
    if (rechts > 0 || unten > 0)
        move(pos);
}

void FormOrnavelMenue::PaintMenueItem(cMenuePunkt& MenueItemX, int32_t& StartPosY, bool IsSelected)
{
    QImage& bild = PicPaint->Bild;
    if (bild.isNull())
        return;
    const int W = bild.width();
    const int S = StartPosY;
    QPainter p(&bild);
    QFont normal = font();
    QFont fett = normal;
    fett.setBold(true);
    const QColor hinten = IsSelected ? Hervor() : Flaeche();
    p.setFont(normal);
    const int grund = S + 2 + QFontMetrics(normal).ascent();

    QColor rest, vergangen;
    if (ModulNudgebell::WeckoraBalkenAnzeigen) {
        if (IsSelected) {
            const QColor h = Hervor();
            rest = QColor(std::min(h.red() + 65, 255), std::min(h.green() + 65, 255), std::min(h.blue() + 65, 255));
            vergangen = QColor(std::min(h.red() + 35, 255), std::min(h.green() + 35, 255), std::min(h.blue() + 35, 255));
        } else {
            const QColor h = bild.pixelColor(1, 1);
            rest = QColor(std::max(h.red() - 15, 0), std::max(h.green() - 15, 0), std::max(h.blue() - 5, 0));
            vergangen = QColor(std::max(h.red() - 25, 0), std::max(h.green() - 25, 0), std::max(h.blue() - 5, 0));
        }
    }

    switch (MenueItemX.Typ) {
    case cMenuePunkt::Trennlinie:
        MenueItemX.Y1 = Variant(int32_t(S));
        p.setPen(QColor(128, 128, 128));
        p.drawLine(0, S + 3, W, S + 3);
        p.setPen(QColor(224, 224, 224));
        p.drawLine(0, S + 4, W, S + 4);
        m_y = S + Trennerhoehe;
        MenueItemX.Y2 = Variant(int32_t(S + Trennerhoehe));
        StartPosY = S + Trennerhoehe;
        break;
    case cMenuePunkt::Sendung: {
        MenueItemX.Y1 = Variant(int32_t(S));
        p.fillRect(QRect(QPoint(0, S), QPoint(W, S + Zeilenhoehe)), hinten);
        p.setPen(Schrift(IsSelected));
        p.drawText(18, grund, MenueItemX.Sender);
        p.fillRect(QRect(QPoint(SenderSpaltenbreite, S), QPoint(W, S + Zeilenhoehe)), hinten);
        p.drawText(SenderSpaltenbreite, grund, Plattform::FormatDatum(MenueItemX.Zeit, QStringLiteral("hh\\:nn")));
        QString symbol;
        if (MenueItemX.DBPos != 0 && InListe(GemeinsamesModul::FavoritenPosListe, MenueItemX.DBPos))
            symbol = QStringLiteral("favorit");
        else if (MenueItemX.DBPos != 0 && InListe(GemeinsamesModul::ErinnerungPosListe, MenueItemX.DBPos))
            symbol = QStringLiteral("erinnerung");
        else if (MenueItemX.Star >= 1 && MenueItemX.Star <= 5)
            symbol = QStringLiteral("bewertung%1").arg(MenueItemX.Star);
        if (!symbol.isEmpty())
            p.drawImage(SenderSpaltenbreite + 32, S, Symbol(symbol));
        const double jetzt = Plattform::Jetzt();
        if (ModulNudgebell::WeckoraBalkenAnzeigen && MenueItemX.Beginn <= jetzt && jetzt <= MenueItemX.Ende && MenueItemX.Beginn != 0) {
            const qint64 gesamt = Plattform::DatumDifferenz(QStringLiteral("n"), MenueItemX.Beginn, MenueItemX.Ende);
            const qint64 vorbei = Plattform::DatumDifferenz(QStringLiteral("n"), MenueItemX.Beginn, jetzt);
            const int balken = (W - 10) - (SenderSpaltenbreite + 52);
            // A broadcast within one minute counts as just begun.
            const int gefuellt = gesamt > 0 ? int(double(balken) / double(gesamt) * double(vorbei)) : 0;
            const int x0 = SenderSpaltenbreite + 51;
            p.fillRect(QRect(QPoint(x0, S + 1), QPoint(x0 + gefuellt, S + 16)), vergangen);
            p.fillRect(QRect(QPoint(x0 + gefuellt + 2, S + 1), QPoint(W - 10, S + 16)), rest);
        }
        p.setFont(fett);
        p.drawText(SenderSpaltenbreite + 52, grund, MenueItemX.Beschreibung);
        m_y = S + 2 + QFontMetrics(fett).height();
        MenueItemX.Y2 = Variant(int32_t(S + Zeilenhoehe));
        StartPosY = S + Zeilenhoehe;
        break;
    }
    case cMenuePunkt::Befehl: {
        MenueItemX.Y1 = Variant(int32_t(S));
        p.fillRect(QRect(QPoint(0, S), QPoint(W, S + Zeilenhoehe)), hinten);
        p.setPen(Schrift(IsSelected));
        p.drawText(18, grund, MenueItemX.Text);
        if (MenueItemX.UnterMenue) {
            const int y = int(Plattform::RundeGerade(S + 5.5));
            p.setPen(IsSelected ? Qt::white : Qt::black);
            const int c[] = {0, 1, 2, 3, 2, 1, 0};
            for (int k = 0; k < 7; ++k)
                p.drawLine(W - 10, y + k, W - 10 + c[k], y + k);
        }
        m_y = S + 2 + QFontMetrics(normal).height();
        MenueItemX.Y2 = Variant(int32_t(S + Zeilenhoehe));
        StartPosY = S + Zeilenhoehe;
        break;
    }
    default:
        return;
    }
    p.end();
    PicPaint->Zeigen();
}

int32_t FormOrnavelMenue::Treffer(int y) const
{
    for (int i = 1; i <= MenuePunkte.Count(); ++i) {
        const cMenuePunkt& p = *MenuePunkte(i);
        if (p.Y1.IstEmpty())
            continue;
        if (p.Y1.ToLong() <= y && y < p.Y2.ToLong())
            return i;
    }
    return 0;
}

void FormOrnavelMenue::NormalZeichnen(int32_t i)
{
    if (i < 1 || i > MenuePunkte.Count() || MenuePunkte(i)->Y1.IstEmpty())
        return;
    int32_t y = MenuePunkte(i)->Y1.ToLong();
    PaintMenueItem(*MenuePunkte(i), y, false);
}

void FormOrnavelMenue::HervorZeichnen(int32_t i)
{
    if (i < 1 || i > MenuePunkte.Count() || MenuePunkte(i)->Y1.IstEmpty())
        return;
    int32_t y = MenuePunkte(i)->Y1.ToLong();
    PaintMenueItem(*MenuePunkte(i), y, true);
}

void FormOrnavelMenue::PicPaint_MouseMove(int y)
{
    if (MenuePunkte.Count() > 0 && MenuePunkte(1)->ParentForm)
        MenuePunkte(1)->ParentForm->ActivateParent(this);
    const int32_t i = Treffer(y);
    if (i == 0)
        return;
    m_aktuellerPunkt = i;
    if (i == m_letzterPunkt)
        return;
    if (m_letzterPunkt > 0) {
        NormalZeichnen(m_letzterPunkt);
        m_einblendungsPunkt = 0;
        EinblendungsCounter = 3;
        IntervallSetzen(TimerEinblendung, 100);
    }
    HervorZeichnen(i);
    PicPaint->setToolTip(MenuePunkte(i)->Tooltiptext);
    m_letzterPunkt = i;
    if (MenuePunkte(i)->UnterMenue) {
        m_einblendungsPunkt = i;
        EinblendungsCounter = 3;
        IntervallSetzen(TimerEinblendung, 100);
    }
}

void FormOrnavelMenue::TimerEinblendung_Timer()
{
    const ModulMenue::HandlerLaeuft laeuft;
    if (EinblendungsCounter < 0)
        return;
    if (--EinblendungsCounter > 0)
        return;
    // The events may run a control line that unloads every menu window, this one too.
    const QPointer<FormOrnavelMenue> selbst(this);
    for (int i = 1; i <= MenuePunkte.Count(); ++i) {
        cMenuePunkt& p = *MenuePunkte(i);
        if (i != m_einblendungsPunkt && p.UnterMenue && p.UnterMenue->isVisible()) {
            NormalZeichnen(i);
            p.ShowUnterMenue(false, this);
            QCoreApplication::processEvents();
            if (!selbst || !ModulMenue::MenueFenster().contains(this))
                return;
        }
    }
    if (m_einblendungsPunkt > 0 && m_einblendungsPunkt <= MenuePunkte.Count()) {
        cMenuePunkt& p = *MenuePunkte(m_einblendungsPunkt);
        if (p.UnterMenue && !p.UnterMenue->isVisible()) {
            m_aktuellerPunkt = m_einblendungsPunkt;
            HervorZeichnen(m_einblendungsPunkt);
            p.ShowUnterMenue(true, this);
        }
    }
    IntervallSetzen(TimerEinblendung, 0);
    QCoreApplication::processEvents();
}

void FormOrnavelMenue::ActivateParent(FormOrnavelMenue* kind)
{
    for (int i = 1; i <= MenuePunkte.Count(); ++i) {
        if (MenuePunkte(i)->UnterMenue != kind || i == m_aktuellerPunkt)
            continue;
        if (m_letzterPunkt > 0)
            NormalZeichnen(m_letzterPunkt);
        if (m_aktuellerPunkt > 0)
            NormalZeichnen(m_aktuellerPunkt);
        m_aktuellerPunkt = i;
        HervorZeichnen(i);
        m_einblendungsPunkt = i;
        IntervallSetzen(TimerEinblendung, 0);
    }
}

void FormOrnavelMenue::PicPaint_MouseUp(Qt::MouseButton knopf, int y, QPoint global)
{
    const ModulMenue::HandlerLaeuft laeuft;
    for (int i = 1; i <= MenuePunkte.Count(); ++i) {
        if (MenuePunkte(i)->Y1.IstEmpty())
            continue;
        const cMenuePunkt& p = *MenuePunkte(i);
        if (!(p.Y1.ToLong() <= y && y < p.Y2.ToLong()))
            continue;
        if (knopf == Qt::LeftButton && !p.UnterMenue) {
            m_aktuellerPunkt = i;
            EintragAusfuehren(*MenuePunkte(i));
            ModulMenue::MenuesAusblenden();
            return;
        }
        if (knopf == Qt::RightButton) {
            m_aktuellerPunkt = i;
            MenueMenue->popup(global.isNull() ? QCursor::pos() : global);
            return;
        }
    }
}

void FormOrnavelMenue::EintragAusfuehren(cMenuePunkt& p)
{
    ModulMenue::Aktionen* a = ModulMenue::AktionenHolen();
    static const QRegularExpression kurz(QStringLiteral("^MenueKurzZeit(\\d+)Min$"));
    const auto treffer = kurz.match(p.Name);
    if (treffer.hasMatch()) {
        ModulMenue::MenuesAusblenden();
        if (a)
            a->KurzZeitWeckerAktivieren(int16_t(treffer.captured(1).toInt()));
    } else if (p.Name == QStringLiteral("MenueNudgebellanzeigen")) {
        ModulMenue::MenuesAusblenden();
        if (a)
            a->HauptfensterAnzeigen();
    } else if (p.Name == QStringLiteral("MenueGuidoraStarten")) {
        ModulMenue::MenuesAusblenden();
        if (a)
            a->SteuertextAnGuidoraUebergeben(QStringLiteral("Aktivieren"));
    } else if (p.Name == QStringLiteral("mBeenden2")) {
        ModulMenue::MenuesAusblenden();
        if (a) {
            a->HauptfensterAnzeigen();
            a->WeckerBeenden(true);
        }
    } else {
        MenueAnzeigen_Click();
    }
}

void FormOrnavelMenue::PictureTagestipp_MouseMove()
{
    m_einblendungsPunkt = 0;
    EinblendungsCounter = 0;
    IntervallSetzen(TimerEinblendung, 0);
    m_letzterPunkt = 0;
    if (m_aktuellerPunkt > 0) {
        NormalZeichnen(m_aktuellerPunkt);
        m_aktuellerPunkt = 0;
    }
}

void FormOrnavelMenue::PictureTagestipp_MouseUp(Qt::MouseButton knopf)
{
    const ModulMenue::HandlerLaeuft laeuft;
    if (knopf == Qt::LeftButton && TagesTippPos != 0)
        if (ModulMenue::Aktionen* a = ModulMenue::AktionenHolen())
            a->SteuertextAnGuidoraUebergeben(QStringLiteral("OpenSendungDBPos=") + QString::number(TagesTippPos));
}

void FormOrnavelMenue::TimerUnload_Timer()
{
    if (!isVisible())
        return;
    QWidget* aktiv = QApplication::activeWindow();
    if (aktiv && aktiv->objectName() == QStringLiteral("FormOrnavelMenue"))
        return;
    // A context menu of a menu window still counts as the menu in use.
    if (QApplication::activePopupWidget())
        return;
    ModulMenue::MenuesAusblenden();
}

void FormOrnavelMenue::Form_Activate()
{
    NormalZeichnen(m_letzterPunkt);
    NormalZeichnen(m_aktuellerPunkt);
    m_letzterPunkt = 0;
    m_aktuellerPunkt = 0;
}

void FormOrnavelMenue::MenueMenue_Click()
{
    const bool an = m_aktuellerPunkt > 0 && m_aktuellerPunkt <= MenuePunkte.Count() && TagesTippAnzeigen &&
                    !MenuePunkte(m_aktuellerPunkt)->SenderKennung.isEmpty();
    MenueImTVZeigen->setEnabled(an);
}

void FormOrnavelMenue::MenueAnzeigen_Click()
{
    const ModulMenue::HandlerLaeuft laeuft;
    if (m_aktuellerPunkt <= 0 || m_aktuellerPunkt > MenuePunkte.Count())
        return;
    const int32_t pos = MenuePunkte(m_aktuellerPunkt)->DBPos;
    ModulMenue::MenuesAusblenden();
    if (pos != 0)
        if (ModulMenue::Aktionen* a = ModulMenue::AktionenHolen())
            a->SteuertextAnGuidoraUebergeben(QStringLiteral("OpenSendungDBPos=") + QString::number(pos));
}

void FormOrnavelMenue::MenueErinnern_Click()
{
    const ModulMenue::HandlerLaeuft laeuft;
    if (m_aktuellerPunkt <= 0 || m_aktuellerPunkt > MenuePunkte.Count())
        return;
    const int32_t pos = MenuePunkte(m_aktuellerPunkt)->DBPos;
    ModulMenue::MenuesAusblenden();
    ModulMenue::Aktionen* a = ModulMenue::AktionenHolen();
    if (pos != 0 && a)
        a->SteuertextAnGuidoraUebergeben(QStringLiteral("AddTerminDBPos=") + QString::number(pos));
    GemeinsamesModul::MarkierungenAktualisieren(false, false);
    ModulErinnerungen::ErinnerungenLaden();
    ModulErinnerungen::AufzeichnungenLaden();
    if (a)
        a->RefreshTVDaten();
}

void FormOrnavelMenue::MenueImTVZeigen_Click()
{
    const ModulMenue::HandlerLaeuft laeuft;
    namespace S = ModulAufzeichnungsskript;
    if (m_aktuellerPunkt <= 0 || m_aktuellerPunkt > MenuePunkte.Count())
        return;
    const QString key = MenuePunkte(m_aktuellerPunkt)->SenderKennung;
    if (!S::TVAnwendungLaeuft())
        S::AnwendungStartenAusfuehren();
    ModulMenue::MenuesAusblenden();
    if (key.isEmpty())
        return;
    S::AufnahmeKanal = ModulMenue::KanalWert(key);
    if (S::TVAnwendungLaeuft() && !S::AufnahmeKanal.isEmpty())
        S::KanalWechselnAusfuehren();
}

void FormOrnavelMenue::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        ModulMenue::MenuesAusblenden();
        return;
    }
    QFrame::keyPressEvent(e);
}

bool FormOrnavelMenue::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate)
        Form_Activate();
    return QFrame::event(e);
}

bool FormOrnavelMenue::eventFilter(QObject* o, QEvent* e)
{
    if (o == PictureTagestipp) {
        if (e->type() == QEvent::MouseMove)
            PictureTagestipp_MouseMove();
        else if (e->type() == QEvent::MouseButtonRelease)
            ModulNudgebell::Abgesichert([&] { PictureTagestipp_MouseUp(static_cast<QMouseEvent*>(e)->button()); });
    }
    return QFrame::eventFilter(o, e);
}

void cMenuePunkt::ShowUnterMenue(bool MenueShow, FormOrnavelMenue* NebenForm)
{
    if (!UnterMenue || !NebenForm)
        return;
    int32_t oben = 0, links = 0, rechts = 0, unten = 0;
    ModulFreierBildschirmbereich::GetFreierBildschirmbereich(oben, links, rechts, unten);
    if (!MenueShow) {
        UnterMenue->hide();
        return;
    }
    if (UnterMenue->isVisible())
        return;
    UnterMenue->PaintMenue(0, 0);
    int top = NebenForm->y() + (Y1.IstEmpty() ? 0 : Y1.ToLong());
    if (top + UnterMenue->height() > unten)
        top = unten - UnterMenue->height();
    int left;
    if (rechts - (NebenForm->x() + NebenForm->width()) >= UnterMenue->width())
        left = NebenForm->x() + NebenForm->width();
    else
        left = NebenForm->x() - UnterMenue->width();
    if (left < 0)
        left = 0;
    UnterMenue->move(left, top);
    UnterMenue->show();
}
