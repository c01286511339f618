#include "controls/PanelStrip/PanelStrip.h"

#include "controls/PanelStrip/PanelStripIntern.h"
#include "controls/common/MsgHook.h"
#include "controls/common/clsTrackMouse.h"
#include "platform/core/Datum.h"
#include "platform/core/Laufzeitfehler.h"
#include "platform/core/Vorlesen.h"

#include <QCursor>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QResizeEvent>
#include <cmath>

namespace PanelStripIntern {

QImage BildLaden(const QString& datei)
{
    if (datei.isEmpty())
        return QImage();
    if (!QFileInfo(datei).isFile())
        throw Laufzeitfehler(Fehlernummer::DateiNichtGefunden, {}, datei);
    QImage bild = Plattform::VorgelesenesBild(datei);
    if (bild.isNull())
        bild.load(datei);
    if (bild.isNull())
        throw Laufzeitfehler(481, QStringLiteral("Ungültiges Bild"), datei);
    return bild.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

int Runden(double x)
{
    return static_cast<int>(Plattform::RundeGerade(x));
}

}

using PanelStripIntern::BildLaden;
using PanelStripIntern::Runden;
using namespace panelstrip;

namespace {

// Shared by every panel of the process.
int g_titelHoehe = 16;

constexpr int PfeilHoehe = 22;

// The drawing surface: shows the panel's composed image.
class Zeichenflaeche : public QWidget {
public:
    Zeichenflaeche(QWidget* parent, PanelStrip* panel) : QWidget(parent), m_panel(panel)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setMouseTracking(true);
    }

protected:
    void paintEvent(QPaintEvent* e) override
    {
        QPainter p(this);
        p.fillRect(e->rect(), palette().color(QPalette::HighlightedText));
        p.drawImage(QPoint(0, 0), m_panel->PictureBarBild());
    }

private:
    PanelStrip* m_panel;
};

QString Fehlertext(const Laufzeitfehler& f)
{
    return QStringLiteral("%1 %2").arg(f.Nummer).arg(f.Beschreibung);
}

}

PanelStrip::PanelStrip(QWidget* parent)
    : QWidget(parent),
      ImageListMinMaxButtons(std::make_unique<Bildliste>()),
      ImageListScrollButtons(std::make_unique<Bildliste>()),
      ImageListButtonLogos(std::make_unique<Bildliste>()),
      ImageListSenderLogos(std::make_unique<Bildliste>())
{
    // Index 0 is the design-time member; elements take 1 onwards.
    PictureCache.push_back(std::make_unique<Bildkasten>());
    PictureBackgroundTitel.emplace_back();
    PictureBackgroundBody.emplace_back();

    m_frame = new QWidget(this);
    m_bar = new Zeichenflaeche(m_frame, this);
    m_bar->installEventFilter(this);
    // A click on the drawing takes the focus, so that an open search text box loses it.
    m_bar->setFocusPolicy(Qt::ClickFocus);
    m_scrollUp = new QLabel(this);
    m_scrollDown = new QLabel(this);
    for (QLabel* l : {m_scrollUp, m_scrollDown}) {
        l->setMouseTracking(true);
        l->installEventFilter(this);
        l->hide();
    }
    m_textbox = new QLineEdit(this);
    m_textbox->setFont(PanelStripModul::Schrift());
    m_textbox->setFrame(false);
    m_textbox->hide();
    m_textbox->installEventFilter(this);

    m_timerAnimation.setInterval(10);
    m_timerScroll.setInterval(10);
    connect(&m_timerAnimation, &QTimer::timeout, this, [this] {
        try {
            TimerAnimation_Timer();
        } catch (const Laufzeitfehler& f) {
            m_timerAnimation.stop();
            qWarning("PanelStrip: %s", qPrintable(Fehlertext(f)));
        }
    });
    connect(&m_timerScroll, &QTimer::timeout, this, [this] {
        try {
            TimerScroll_Timer();
        } catch (const Laufzeitfehler& f) {
            m_timerScroll.stop();
            qWarning("PanelStrip: %s", qPrintable(Fehlertext(f)));
        }
    });
    UserControl_Initialize();
}

PanelStrip::~PanelStrip()
{
    if (SubclassingAktiv)
        SubclassingAus();
    // The children outlive the members; their last events must not reach the handlers.
    for (QObject* o : {static_cast<QObject*>(m_bar), static_cast<QObject*>(m_scrollUp),
                       static_cast<QObject*>(m_scrollDown), static_cast<QObject*>(m_textbox)})
        o->removeEventFilter(this);
    m_timerAnimation.stop();
    m_timerScroll.stop();
}

int PanelStrip::TitelHoehe()
{
    return g_titelHoehe;
}

QWidget* PanelStrip::PictureBar() const
{
    return m_bar;
}

QWidget* PanelStrip::PictureFrame() const
{
    return m_frame;
}

int PanelStrip::PictureBarTop() const
{
    return m_bar->y();
}

int PanelStrip::PictureBarHeight() const
{
    return m_bar->height();
}

void PanelStrip::SetPictureBarTop(int top)
{
    m_bar->move(0, top);
}

void PanelStrip::BarHoeheSetzen(int h)
{
    m_bar->resize(m_frame->width(), std::max(h, 0));
}

bool PanelStrip::AnimationLaeuft() const
{
    return m_timerAnimation.isActive();
}

bool PanelStrip::ScrollLaeuft() const
{
    return m_timerScroll.isActive();
}

PanelStrip::Bildkasten& PanelStrip::CacheKasten(int index)
{
    if (index < 0 || index >= static_cast<int>(PictureCache.size()))
        throw Laufzeitfehler(Fehlernummer::IndexAusserhalb);
    return *PictureCache[static_cast<std::size_t>(index)];
}

cElement& PanelStrip::ElementAn(int index)
{
    return *colElemente.Item(index);
}

const QImage& PanelStrip::Cache(const cElement& e) const
{
    static const QImage leer;
    if (e.CacheIndex < 0 || e.CacheIndex >= static_cast<int>(PictureCache.size()))
        return leer;
    const Bildkasten& k = *PictureCache[static_cast<std::size_t>(e.CacheIndex)];
    return k.gefuellt ? k.Bild : leer;
}

void PanelStrip::CacheLeeren(cElement& e)
{
    CacheKasten(e.CacheIndex).Leeren();
}

// ---- start, size, images, reset -------------------------------------------------

void PanelStrip::UserControl_Initialize()
{
    m_bar->move(0, 0);
    m_bar->resize(m_frame->width(), 2 * height());
    g_titelHoehe = 16;
    ImageListButtonLogos->Clear();
    ImageListButtonLogos->Tag.clear();
    ImageListSenderLogos->Clear();
    ImageListSenderLogos->Tag.clear();
}

void PanelStrip::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    try {
        UserControl_Resize();
    } catch (const Laufzeitfehler& f) {
        qWarning("PanelStrip: %s", qPrintable(Fehlertext(f)));
    }
}

void PanelStrip::UserControl_Resize()
{
    Anordnen();
    Paint();
}

void PanelStrip::AnordnenWennNoetig()
{
    // A hidden control gets its resize event only when it is shown; the host may fill
    // and paint it before that.
    if (m_frame->size() != size())
        Anordnen();
}

void PanelStrip::Anordnen()
{
    const int w = width();
    const int h = height();
    m_frame->setGeometry(0, 0, w, h);
    m_scrollUp->setGeometry(0, 0, w, PfeilHoehe);
    m_scrollDown->setGeometry(0, std::max(0, h - PfeilHoehe), w, PfeilHoehe);
    m_bar->setGeometry(0, m_bar->y(), m_frame->width(), m_bar->height());
    m_barBreite = m_bar->width();
}

void PanelStrip::LoadGrafiken(const Variant& ArrayGrafikdateien)
{
    auto datei = [&ArrayGrafikdateien](int i) { return ArrayGrafikdateien(i).ToString(); };
    PictureBackground = BildLaden(datei(1));
    PictureBackgroundRepeat = BildLaden(datei(2));
    static const char* const minmax[] = {"minimize-normal", "minimize-mousedown", "minimize-mouseover",
                                         "maximize-normal", "maximize-mousedown", "maximize-mouseover"};
    ImageListMinMaxButtons->Clear();
    for (int i = 0; i < 6; ++i)
        ImageListMinMaxButtons->Add(QLatin1String(minmax[i]), BildLaden(datei(3 + i)));
    static const char* const scroll[] = {"scrollup-normal",   "scrollup-mousedown",   "scrollup-mouseover",
                                         "scrolldown-normal", "scrolldown-mousedown", "scrolldown-mouseover"};
    ImageListScrollButtons->Clear();
    for (int i = 0; i < 6; ++i)
        ImageListScrollButtons->Add(QLatin1String(scroll[i]), BildLaden(datei(9 + i)));
    PictureOptionMouseOverHighlight = BildLaden(datei(15));
    ScrollBild(true, QStringLiteral("normal"));
    ScrollBild(false, QStringLiteral("normal"));
}

void PanelStrip::ScrollBild(bool hoch, const QString& zustand)
{
    const QString key = (hoch ? QStringLiteral("scrollup-") : QStringLiteral("scrolldown-")) + zustand;
    QLabel* l = hoch ? m_scrollUp : m_scrollDown;
    if (ImageListScrollButtons->Enthaelt(key))
        l->setPixmap(QPixmap::fromImage(ImageListScrollButtons->Item(key)));
}

void PanelStrip::Clear()
{
    colElemente.Clear();
}

// ---- elements -----------------------------------------------------------------------

void PanelStrip::AddElement(const QString& Name, int Typ, const Variant& Einstellungen)
{
    if (!Einstellungen.IstArray())
        throw Laufzeitfehler(1, QStringLiteral("Einstellungen ist kein Array."));
    AnordnenWennNoetig();
    auto e = std::make_shared<cElement>();
    e->Name = Name;
    e->Typ = Variant::Integer(Typ).ToInteger();
    const auto& s = Einstellungen;
    // A value item: the number at the start of its text form.
    auto wert = [&s](int i) { return Runden(Plattform::Val(s(i).ToString())); };
    e->IsOpen = s(0).ToBool();
    e->BackColorTitel = s(1).ToLong();
    e->BackColorBody = s(2).ToLong();
    e->ForeColorTitel = s(3).ToLong();
    e->ForeColorBody = s(4).ToLong();
    e->BackgroundTitel = s(5).ToString();
    e->BackgroundBody = s(6).ToString();
    e->Caption = s(7).ToString();
    if (Typ < 1 || Typ > 6)
        throw Laufzeitfehler(1, QStringLiteral("Der Typ \"%1\" ist kein zulässiger Typ.").arg(Typ));

    switch (Typ) {
    case 1:
        e->Text = s(8).ToString();
        break;
    case 2:
        e->AnzeigeDatum = s(8).ToDatum();
        e->AnzeigeMonat = Plattform::DateSerial(Plattform::Jahr(e->AnzeigeDatum), Plattform::Monat(e->AnzeigeDatum), 1);
        e->SpanColor = s(9).ToLong();
        e->TodayColor = s(10).ToLong();
        e->AnzeigeDatumColor = s(11).ToLong();
        break;
    case 3: {
        for (int i = 0; i < 12; ++i)
            PictureSender[i / 6][i % 6] = BildLaden(s(8 + i).ToString());
        e->ForeColorSenderAktiv = s(20).ToLong();
        const Variant& tabelle = s(21);
        if (!tabelle.IstArray())
            throw Laufzeitfehler(Fehlernummer::TypenUnvertraeglich);
        e->SenderButtons.Clear();
        for (int r = tabelle.LBound(1); r <= tabelle.UBound(1); ++r) {
            auto b = std::make_shared<cSenderButton>();
            b->Key = tabelle(r, 1).ToString();
            b->Text = tabelle(r, 2).ToString();
            b->Grafikdatei = tabelle(r, 3).ToString();
            b->Tooltipp = tabelle(r, 4).ToString();
            b->Nr = r;
            e->SenderButtons.Add(b, b->Key);
        }
        const int hoehe = wert(22);
        if (hoehe == 0) {
            const double S = PictureSender[0][0].height();
            const double R = std::ceil(e->SenderButtons.Count() / 2.0);
            e->FullHeight = Runden((S + 2) * R + g_titelHoehe + 3);
        } else {
            e->FullHeight = hoehe;
        }
        e->IndexSenderStart = wert(23);
        e->IndexSenderAktiviert = wert(24);
        e->SenderLogosAnzeigen = s(25).ToBool();
        e->SenderLinksbündig = s(26).ToBool();
        break;
    }
    case 4: {
        const Variant& liste = s(8);
        if (!liste.IstArray())
            throw Laufzeitfehler(Fehlernummer::TypenUnvertraeglich);
        e->IndexAktiveOption = liste(0).ToLong();
        e->Optionstexte.Clear();
        for (int i = 1; i <= liste.UBound(1); ++i)
            e->Optionstexte.Add(liste(i).ToString());
        break;
    }
    case 5:
        e->SuchCaption = s(8).ToString();
        e->SuchText = s(9).ToString();
        PictureButtonSuchen = BildLaden(s(10).ToString());
        PictureButtonSuchenMouseDown = BildLaden(s(11).ToString());
        PictureButtonSuchenMouseOver = BildLaden(s(12).ToString());
        break;
    case 6: {
        PictureButtonNormal = BildLaden(s(8).ToString());
        PictureButtonMouseDown = BildLaden(s(9).ToString());
        PictureButtonMouseOver = BildLaden(s(10).ToString());
        const Variant& tabelle = s(11);
        if (!tabelle.IstArray())
            throw Laufzeitfehler(Fehlernummer::TypenUnvertraeglich);
        e->Buttons.Clear();
        for (int r = 1; r <= tabelle.UBound(1); ++r) {
            auto b = std::make_shared<cButton>();
            b->Caption = tabelle(r, 1).ToString();
            b->IconDatei = tabelle(r, 2).ToString();
            b->Befehl = tabelle(r, 3).ToString();
            b->Parameter = tabelle(r, 4).ToString();
            b->Key = b->Befehl + b->Parameter;
            e->Buttons.Add(b, b->Key);
            // Each icon is loaded once per key for the life of the control.
            const QString liste = QLatin1Char(',') + ImageListButtonLogos->Tag.toCaseFolded() + QLatin1Char(',');
            if (!liste.contains(QLatin1Char(',') + b->Key.toCaseFolded() + QLatin1Char(','))) {
                const QString altesTag = ImageListButtonLogos->Tag;
                ImageListButtonLogos->Tag += QLatin1Char(',') + b->Key;
                try {
                    ImageListButtonLogos->Add(b->Key, BildLaden(b->IconDatei));
                } catch (...) {
                    // A failed icon is tried again with the next filling.
                    ImageListButtonLogos->Tag = altesTag;
                    throw;
                }
            }
        }
        break;
    }
    default:
        break;
    }

    e->CacheIndex = static_cast<int>(PictureCache.size());
    PictureCache.push_back(std::make_unique<Bildkasten>());
    PictureBackgroundTitel.push_back(BildLaden(e->BackgroundTitel));
    PictureBackgroundBody.push_back(BildLaden(e->BackgroundBody));
    const int titelBildHoehe = PictureBackgroundTitel.back().height();
    if (titelBildHoehe > g_titelHoehe)
        g_titelHoehe = titelBildHoehe;

    e->MinHeight = GetTitelHeight(*e);
    e->FullHeight = GetElementHeight(*e);
    e->SollHeight = e->IsOpen ? e->FullHeight : e->MinHeight;
    e->CurrentHeight = e->SollHeight;
    if (colElemente.IstLeer()) {
        e->CurrentY = 0;
    } else {
        const cElement& letztes = *colElemente.Item(colElemente.Count());
        e->CurrentY = letztes.CurrentY + (letztes.IsOpen ? letztes.FullHeight : letztes.MinHeight);
    }
    e->Solly = e->CurrentY;
    e->BereichMausradUpClick = 0;
    e->BereichMausradDownClick = 0;

    if (colElemente.Enthaelt(Name))
        throw Laufzeitfehler(
            1, QStringLiteral("Der Name \"%1\" wird bereits von einem anderen Element verwendet.").arg(Name));
    colElemente.Add(e, Name);
    const cElement& letztes = *colElemente.Item(colElemente.Count());
    BarHoeheSetzen(letztes.CurrentY + letztes.CurrentHeight);
}

int PanelStrip::GetTitelHeight(cElement& e)
{
    if (!e.BackgroundTitel.isEmpty())
        return PictureBackgroundTitel[static_cast<std::size_t>(e.CacheIndex)].height();
    return g_titelHoehe;
}

int PanelStrip::GetElementHeight(cElement& e)
{
    switch (e.Typ) {
    case 1: {
        const int titel = GetTitelHeight(e);
        Bildkasten& k = CacheKasten(e.CacheIndex);
        k.Schrift();
        const int zeilenhoehe = Runden(k.TextHeight());
        const auto zeilen = PanelStripModul::ZeilenUmbrechen(e.Text, k.Font, PanelStripModul::NichtNegativ(m_barBreite - 6));
        return titel + (zeilenhoehe + 1) * zeilen.Count() + 2;
    }
    case 2: return g_titelHoehe + 137;
    case 3: return e.FullHeight;
    case 4: return g_titelHoehe + 15 * e.Optionstexte.Count() + 6;
    case 5: return g_titelHoehe + 60;
    case 6: return Runden(g_titelHoehe + (PictureButtonNormal.height() + 2.0) * e.Buttons.Count() + 6);
    default: return 0;
    }
}

// ---- composing ------------------------------------------------------------------------

void PanelStrip::Paint()
{
    AnordnenWennNoetig();
    const int top = m_bar->y();
    const int frameH = m_frame->height();
    int hoehe = m_bar->height();
    if (hoehe - top < frameH)
        hoehe = frameH - top;
    // The bar's final height is known before drawing, so that nothing drawn is cut off.
    int bottom = 0;
    for (int i = 1; i <= colElemente.Count(); ++i) {
        if (i == IndexDragAndDropElement && IndexDragAndDropBereich == 0)
            continue;
        const cElement& e = *colElemente.Item(i);
        bottom = e.CurrentY + e.CurrentHeight;
    }
    if (frameH - top > bottom)
        bottom = frameH - top;

    // The elements are drawn now (their hit areas come with them); during the start the
    // panel is painted hidden, again when its window is shown and again for the first
    // page's marks, and only the last of these needs the whole picture.
    QImage keinBild;
    for (int i = 1; i <= colElemente.Count(); ++i) {
        if (i == IndexDragAndDropElement && IndexDragAndDropBereich == 0)
            continue;
        PaintElement(i, keinBild, 0, colElemente.Item(i)->CurrentY);
    }
    m_bildHoehe = bottom;
    m_hintergrundHoehe = std::max(hoehe, bottom);
    m_zusammensetzen = true;
    BarHoeheSetzen(bottom);
    m_bar->update();
    ScrollButtonsAktualisieren();
}

const QImage& PanelStrip::PictureBarBild()
{
    if (m_zusammensetzen)
        Zusammensetzen();
    return m_barBild;
}

void PanelStrip::Zusammensetzen()
{
    m_zusammensetzen = false;
    m_barBild = QImage(std::max(m_barBreite, 1), std::max(m_bildHoehe, 1), QImage::Format_ARGB32_Premultiplied);
    m_barBild.fill(palette().color(QPalette::HighlightedText));
    {
        QPainter p(&m_barBild);
        if (!PictureBackground.isNull()) {
            p.drawImage(QPoint(0, 0), PictureBackground);
            if (!PictureBackgroundRepeat.isNull() && PictureBackgroundRepeat.height() > 0) {
                int y = PictureBackground.height();
                while (m_hintergrundHoehe > y) {
                    p.drawImage(QPoint(0, y), PictureBackgroundRepeat);
                    y += PictureBackgroundRepeat.height();
                }
            }
        }
    }
    try {
        for (int i = 1; i <= colElemente.Count(); ++i) {
            if (i == IndexDragAndDropElement && IndexDragAndDropBereich == 0)
                continue;
            PaintElement(i, m_barBild, 0, colElemente.Item(i)->CurrentY);
        }
    } catch (const Laufzeitfehler& f) {
        qWarning("PanelStrip: %s", qPrintable(Fehlertext(f)));
    }
}

void PanelStrip::ScrollButtonsAktualisieren()
{
    const int top = m_bar->y();
    m_scrollUp->setHidden(!(top < 0));
    m_scrollDown->setHidden(!(top + m_bar->height() > m_frame->height()));
    m_scrollUp->raise();
    m_scrollDown->raise();
    if ((m_timerScrollTag == QLatin1String("up") && m_scrollUp->isHidden()) ||
        (m_timerScrollTag == QLatin1String("down") && m_scrollDown->isHidden())) {
        m_timerScrollTag.clear();
        m_timerScroll.stop();
    }
}

// ---- list operations ------------------------------------------------------------------

void PanelStrip::RemoveElement(int Index)
{
    CacheLeeren(ElementAn(Index));
    colElemente.Remove(Index);
    emit m_ereignisse.ChangeElementPosition(GetElementePositionString());
}

int PanelStrip::PositionElement(int Index, int NewIndex)
{
    if (Index != NewIndex) {
        auto e = colElemente.Item(Index);
        colElemente.Remove(Index);
        if (NewIndex < 1) {
            colElemente.Add(e, e->Name);
            NewIndex = colElemente.Count();
        } else {
            if (Index < NewIndex)
                --NewIndex;
            if (NewIndex > colElemente.Count()) {
                colElemente.Add(e, e->Name);
                NewIndex = colElemente.Count();
            } else {
                colElemente.Add(e, e->Name, NewIndex);
            }
        }
        if (NewIndex < 2) {
            e->CurrentY = 0;
        } else {
            const cElement& vor = *colElemente.Item(NewIndex - 1);
            e->CurrentY = vor.CurrentY + vor.CurrentHeight;
        }
        e->Solly = e->CurrentY;
    }
    emit m_ereignisse.ChangeElementPosition(GetElementePositionString());
    return NewIndex;
}

QString PanelStrip::GetElementePositionString() const
{
    QStringList namen;
    for (const auto& e : colElemente)
        namen << e->Name;
    return namen.join(QLatin1Char(','));
}

QString PanelStrip::GetElementeOffenString() const
{
    QStringList namen;
    for (const auto& e : colElemente)
        if (e->IsOpen)
            namen << e->Name;
    return namen.join(QLatin1Char(','));
}

namespace {
// Position of the channel button whose key matches, trimmed and without regard to case; 0 for none.
int SenderPosition(const cElement& e, const QString& Key)
{
    const QString k = Key.trimmed().toCaseFolded();
    for (int i = 1; i <= e.SenderButtons.Count(); ++i)
        if (e.SenderButtons.Item(i)->Key.trimmed().toCaseFolded() == k)
            return i;
    return 0;
}
}

void PanelStrip::SenderWaehlen(const QString& ElementName, const QString& Key, int schritt)
{
    cElement& e = *colElemente.Item(ElementName);
    const int i = SenderPosition(e, Key);
    if (i == 0)
        return;
    const int n = e.SenderButtons.Count();
    e.IndexSenderAktiviert = (i - 1 + schritt + n) % n + 1;
    CacheLeeren(e);
    Paint();
    // A plain selection reports the key as the caller gave it.
    emit m_ereignisse.ClickProgrammeItem(ElementName,
                                         schritt == 0 ? Key : e.SenderButtons.Item(e.IndexSenderAktiviert)->Key);
}

void PanelStrip::ClickProgrammeItem(const QString& ElementName, const QString& Key)
{
    SenderWaehlen(ElementName, Key, 0);
}

void PanelStrip::ClickProgrammeNext(const QString& ElementName, const QString& Key)
{
    SenderWaehlen(ElementName, Key, 1);
}

void PanelStrip::ClickProgrammePrev(const QString& ElementName, const QString& Key)
{
    SenderWaehlen(ElementName, Key, -1);
}

void PanelStrip::ClickOptionsItem(const QString& ElementName, int OptionsIndex)
{
    if (!colElemente.Enthaelt(ElementName))
        return;
    cElement& e = *colElemente.Item(ElementName);
    e.IndexAktiveOption = OptionsIndex;
    CacheLeeren(e);
    Paint();
}

// ---- subclassing and pointer ------------------------------------------------------

void PanelStrip::SubclassingEin()
{
    Msg = std::make_unique<MsgHook>();
    connect(Msg.get(), &MsgHook::Before, this,
            [this](int& uMsg, int32_t& wParam, int32_t& lParam, int32_t& retVal) {
                try {
                    Msg_Before(uMsg, wParam, lParam, retVal);
                } catch (const Laufzeitfehler& f) {
                    qWarning("PanelStrip: %s", qPrintable(Fehlertext(f)));
                }
            });
    Msg->Hook(this, {Fenstermeldung::WM_MOUSEWHEEL});
    MouseOut = std::make_unique<clsTrackMouse>();
    connect(MouseOut.get(), &clsTrackMouse::MouseOut, this, [this] {
        try {
            MouseOut_MouseOut();
        } catch (const Laufzeitfehler& f) {
            qWarning("PanelStrip: %s", qPrintable(Fehlertext(f)));
        }
    });
    connect(MouseOut.get(), &clsTrackMouse::MouseOver, this, [this] { MouseOut_MouseOver(); });
    MouseOut->setTrackObject(m_bar);
    SubclassingAktiv = true;
}

void PanelStrip::SubclassingAus()
{
    if (!Msg || !MouseOut)
        throw Laufzeitfehler(Fehlernummer::ObjektNichtFestgelegt);
    // Only this panel's own hook: releasing every hook would silence other panels too.
    Msg->Unhook();
    Msg.reset();
    MouseOut->StopTracking();
    MouseOut.reset();
    SubclassingAktiv = false;
}

// The control's own pointer: a 32 x 32 pointing hand whose fingertip, at (12, 5), is the
// hot spot.
QCursor PanelStrip::Handzeiger()
{
    static const QCursor zeiger = [] {
        QPixmap bild(32, 32);
        bild.fill(Qt::transparent);
        QPainter p(&bild);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath hand;
        hand.moveTo(10.5, 4.5);              // the raised index finger
        hand.arcTo(10.5, 3, 4, 3, 180, -180);
        hand.lineTo(14.5, 13.5);
        hand.lineTo(17.5, 13);                // the folded fingers
        hand.lineTo(20.5, 13.5);
        hand.lineTo(23.5, 14.5);
        hand.lineTo(24.5, 16.5);
        hand.lineTo(24.5, 22.5);
        hand.lineTo(22.5, 27.5);
        hand.lineTo(13.5, 27.5);
        hand.lineTo(7.5, 20.5);               // the thumb
        hand.lineTo(6.5, 17.5);
        hand.lineTo(8, 16.5);
        hand.lineTo(10.5, 18.5);
        hand.closeSubpath();
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::white);
        p.drawPath(hand);
        p.drawLine(QPointF(17.5, 13), QPointF(17.5, 17));
        p.drawLine(QPointF(20.5, 13.5), QPointF(20.5, 17));
        return QCursor(bild, 12, 5);
    }();
    return zeiger;
}

void PanelStrip::ZeigerSetzen(int zeiger)
{
    m_barPointer = zeiger;
    switch (zeiger) {
    case 3: m_bar->setCursor(Qt::IBeamCursor); break;
    case 7: m_bar->setCursor(Qt::SizeVerCursor); break;
    case 11: m_bar->setCursor(Qt::WaitCursor); break;
    case 99: m_bar->setCursor(Handzeiger()); break;
    default: m_bar->unsetCursor(); break;
    }
}

void PanelStrip::SetMousecursorSanduhr(bool Ein)
{
    SanduhrPointer = Ein ? 11 : 0;
    ZeigerSetzen(SanduhrPointer);
    for (QWidget* w : {m_frame, static_cast<QWidget*>(m_scrollUp), static_cast<QWidget*>(m_scrollDown)}) {
        if (Ein)
            w->setCursor(Qt::WaitCursor);
        else
            w->unsetCursor();
    }
}
