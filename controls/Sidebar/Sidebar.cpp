// Buttons, their list operations and the control's surfaces.
#include "controls/Sidebar/Sidebar.h"
#include "controls/Steuerhilfen/Steuerhilfen.h"
#include "controls/common/MsgHook.h"
#include "controls/common/clsTrackMouse.h"
#include "platform/core/Laufzeitfehler.h"
#include <QLabel>
#include <QPainter>
#include <QPixmap>

namespace {
QImage Leer(int b, int h, const QColor& farbe)
{
    if (b <= 0 || h <= 0)
        return {};
    QImage bild(b, h, QImage::Format_RGB32);
    bild.fill(farbe);
    return bild;
}

// A picture-list key that is already taken.
void BildHinzu(QHash<QString, QImage>& liste, const QString& key, const QImage& bild)
{
    if (liste.contains(key))
        throw Laufzeitfehler(35602, QStringLiteral("Schlüssel ist in der Auflistung nicht eindeutig"),
                             QStringLiteral("ImageList"));
    liste.insert(key, bild);
}
}

Sidebar::Sidebar(QWidget* eltern) : QWidget(eltern)
{
    m_backColor = palette().color(QPalette::Button);
    auto flaeche = [](QWidget* in, const char* name) {
        auto* l = new QLabel(in);
        l->setObjectName(QString::fromUtf8(name));
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return l;
    };
    auto* hintergrund = flaeche(this, "PictureBackground");
    m_pictureBackground = hintergrund;
    m_pictureButtons = flaeche(hintergrund, "PictureButtons");
    m_pictureUp = flaeche(hintergrund, "PictureUp");
    m_pictureDown = flaeche(hintergrund, "PictureDown");
    for (QLabel* l : {m_pictureButtons, m_pictureUp, m_pictureDown}) {
        l->setMouseTracking(true);
        l->installEventFilter(this);
        l->resize(0, 0);
    }
    m_pictureUp->raise();
    m_pictureDown->raise();
    m_pictureButtons->move(0, 0);
    m_pictureUp->move(0, 0);
    m_pictureDown->move(0, height() - m_pictureDown->height());
    HintergrundZeigen();

    m_timerAnimation.setInterval(10);
    m_timerScrolling.setInterval(50);
    connect(&m_timerAnimation, &QTimer::timeout, this, [this] {
        try {
            AnimationSchritt();
        } catch (const Laufzeitfehler& e) {
            m_timerAnimation.stop();
            qWarning("Sidebar: %s", e.what());
        }
    });
    connect(&m_timerScrolling, &QTimer::timeout, this, &Sidebar::ScrollSchritt);
}

Sidebar::~Sidebar()
{
    if (SubclassingAktiv)
        SubclassingAus();
}

void Sidebar::Clear()
{
    Buttons.Clear();
    m_imageListButtons.clear();
    m_imageListButtonsUpDown.clear();
    m_imageListButtonCache.clear();
    m_imageListSenderLogos.clear();
    // Every surface is wiped and keeps its size.
    m_streifen = Leer(m_streifen.width(), m_streifen.height(), m_backColor);
    StreifenZeigen();
    for (QLabel* pfeil : {m_pictureUp, m_pictureDown})
        pfeil->setPixmap(QPixmap::fromImage(Leer(pfeil->width(), pfeil->height(), m_backColor)));
    m_pfeilFace.clear();
    for (Grundface* g : {&m_grundNormal, &m_grundMouseOver, &m_grundMouseDown})
        if (!g->bild.isNull())
            g->bild = Leer(g->bild.width(), g->bild.height(), m_backColor);
    MouseOverIndex = 0;
    ButtonSenderlogoAnzeigen = false;
    ButtonSenderLinksbündig = false;
}

void Sidebar::SetBackColor(int32_t Color)
{
    m_backColor = Steuerhilfen::Farbe(Color);
    m_hintergrund = Leer(width(), height(), m_backColor);
    HintergrundZeigen();
    m_streifen = Leer(m_streifen.width(), m_streifen.height(), m_backColor);
    StreifenZeigen();
}

void Sidebar::SetBackgroundgrafik(const QImage& PictureboxMitGrafik)
{
    m_kachel = PictureboxMitGrafik;
}

void Sidebar::AddButton(const QString& ButtonKey, bool ButtonVisible, const QString& ButtonTag,
                        const QString& ButtonTooltiptext, const QImage& PictureboxNormal,
                        const QImage& PictureboxMouseOver, const QImage& PictureboxMouseDown)
{
    auto b = std::make_shared<cButton>();
    b->Key = ButtonKey;
    b->Visible = ButtonVisible;
    b->Tag = Variant(ButtonTag);
    b->TooltipText = ButtonTooltiptext;
    BildHinzu(m_imageListButtons, QStringLiteral("n_") + ButtonKey, PictureboxNormal);
    BildHinzu(m_imageListButtons, QStringLiteral("o_") + ButtonKey, PictureboxMouseOver);
    BildHinzu(m_imageListButtons, QStringLiteral("d_") + ButtonKey, PictureboxMouseDown);
    ButtonWidth = PictureboxNormal.width();
    ButtonHeight = PictureboxNormal.height();
    b->CurrentY = Buttons.IstLeer() ? 0 : Buttons(Buttons.Count())->CurrentY + ButtonHeight;
    Buttons.Add(b, ButtonKey);
}

void Sidebar::AddButton2(const QString& ButtonText, const QString& ButtonSenderLogo,
                         const QString& ButtonSenderIndex, const QString& ButtonKey, bool ButtonVisible,
                         const QString& ButtonTag, const QString& ButtonTooltiptext)
{
    AddButton2b(ButtonText, ButtonSenderLogo, ButtonSenderIndex, ButtonKey, ButtonVisible, ButtonTag,
                ButtonTooltiptext, QString());
}

void Sidebar::AddButton2b(const QString& ButtonText, const QString& ButtonSenderLogo,
                          const QString& ButtonSenderIndex, const QString& ButtonKey, bool ButtonVisible,
                          const QString& ButtonTag, const QString& ButtonTooltiptext,
                          const QString& ButtonGruppe)
{
    auto b = std::make_shared<cButton>();
    b->Text = ButtonText;
    b->SenderLogo = ButtonSenderLogo;
    b->SenderIndex = ButtonSenderIndex;
    b->Key = ButtonKey;
    b->Visible = ButtonVisible;
    b->Tag = Variant(ButtonTag);
    b->TooltipText = ButtonTooltiptext;
    b->Gruppe = ButtonGruppe;
    if (ButtonVisible) {
        if (!SichtbareButtonKeys.isEmpty())
            SichtbareButtonKeys += QLatin1Char(',');
        SichtbareButtonKeys += ButtonKey;
    }
    b->CurrentY = 0;
    for (int i = Buttons.Count(); i >= 1; --i)
        if (Buttons(i)->Visible) {
            b->CurrentY = Buttons(i)->CurrentY + ButtonHeight;
            break;
        }
    Buttons.Add(b, ButtonKey);
}

void Sidebar::SetButtons(const QImage& PictureboxNormal, const QImage& PictureboxMouseOver,
                         const QImage& PictureboxMouseDown, int32_t SchriftFarbeNormal,
                         int32_t SchriftFarbeMouseOver, int32_t SchriftFarbeMouseDown,
                         bool ButtonSenderlogoAnzeigen_, bool ButtonSenderLinksbündig_,
                         const QString& ButtonToolbarsFontName_, int32_t ButtonToolbarsFontSize_,
                         bool ButtonToolbarsFontBold_, int32_t ButtonToolbarSenderLogoPosX_,
                         int32_t ButtonToolbarSenderLogoPosY_)
{
    m_grundNormal = {PictureboxNormal, Steuerhilfen::Farbe(SchriftFarbeNormal)};
    m_grundMouseOver = {PictureboxMouseOver, Steuerhilfen::Farbe(SchriftFarbeMouseOver)};
    m_grundMouseDown = {PictureboxMouseDown, Steuerhilfen::Farbe(SchriftFarbeMouseDown)};
    ButtonSenderlogoAnzeigen = ButtonSenderlogoAnzeigen_;
    ButtonSenderLinksbündig = ButtonSenderLinksbündig_;
    ButtonToolbarsFontName = ButtonToolbarsFontName_;
    ButtonToolbarsFontSize = ButtonToolbarsFontSize_;
    ButtonToolbarsFontBold = ButtonToolbarsFontBold_;
    ButtonToolbarSenderLogoPosX = ButtonToolbarSenderLogoPosX_;
    ButtonToolbarSenderLogoPosY = ButtonToolbarSenderLogoPosY_;
    ButtonWidth = PictureboxNormal.width();
    ButtonHeight = PictureboxNormal.height();
}

void Sidebar::AddSenderLogo(const QString& Key, const QImage& PictureboxSymbol)
{
    if (Key.isEmpty() || PictureboxSymbol.isNull() || m_imageListSenderLogos.contains(Key))
        return;
    // Magenta is the logos' transparent colour.
    QImage logo = PictureboxSymbol.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < logo.height(); ++y) {
        auto* z = reinterpret_cast<QRgb*>(logo.scanLine(y));
        for (int x = 0; x < logo.width(); ++x)
            if ((z[x] & 0xFFFFFF) == 0xFF00FF)
                z[x] = 0;
    }
    m_imageListSenderLogos.insert(Key, logo);
}

void Sidebar::ShowGruppe(const QString& GruppenKennung)
{
    const QString liste = QLatin1Char(',') + SichtbareButtonKeys + QLatin1Char(',');
    int y = 0;
    for (auto& b : Buttons) {
        if (!GruppenKennung.isEmpty())
            b->Visible = b->Gruppe == GruppenKennung;
        else
            b->Visible = liste.contains(QLatin1Char(',') + b->Key + QLatin1Char(','));
        if (b->Visible) {
            b->CurrentY = y;
            y += ButtonHeight;
        }
    }
    Paint();
    m_timerAnimation.start();
}

void Sidebar::ShowButton(const QString& ButtonKey, bool Visible)
{
    auto& b = Buttons(ButtonKey);
    b->Visible = Visible;
    if (Visible)
        b->Border = true;
    Paint();
    m_timerAnimation.start();
}

void Sidebar::SetButtonPos(const QString& ButtonKey, const QString& BeforeButtonKey)
{
    // Both keys are checked first, so a failing call moves nothing.
    const auto b = Buttons(ButtonKey);
    if (!Buttons.Enthaelt(BeforeButtonKey) || Buttons.IndexVon(BeforeButtonKey) == Buttons.IndexVon(ButtonKey))
        throw Laufzeitfehler(Fehlernummer::UngueltigerAufruf);
    Buttons.Remove(ButtonKey);
    auto& vor = Buttons(BeforeButtonKey);
    b->CurrentY = vor->CurrentY;
    b->SollY = vor->CurrentY;
    vor->SollY = b->CurrentY + ButtonHeight;
    Buttons.Add(b, b->Key, Buttons.IndexVon(BeforeButtonKey));
}

int Sidebar::StreifenTop() const
{
    return m_pictureButtons->y();
}

bool Sidebar::PfeilObenSichtbar() const
{
    return !m_pictureUp->isHidden();
}

bool Sidebar::PfeilUntenSichtbar() const
{
    return !m_pictureDown->isHidden();
}

void Sidebar::HintergrundZeigen()
{
    if (m_hintergrund.size() != size()) {
        QImage neu = Leer(width(), height(), m_backColor);
        if (!neu.isNull() && !m_hintergrund.isNull()) {
            QPainter p(&neu);
            p.drawImage(0, 0, m_hintergrund);
        }
        m_hintergrund = neu;
    }
    m_pictureBackground->setPixmap(QPixmap::fromImage(m_hintergrund));
    m_pictureBackground->setGeometry(0, 0, width(), height());
}

void Sidebar::StreifenZeigen()
{
    m_pictureButtons->setPixmap(QPixmap::fromImage(m_streifen));
}

void Sidebar::StreifenHoeheSetzen(int h)
{
    QImage neu = Leer(ButtonWidth, h, m_backColor);
    if (!neu.isNull() && !m_streifen.isNull()) {
        QPainter p(&neu);
        p.drawImage(0, 0, m_streifen);
    }
    m_streifen = neu;
    m_pictureButtons->resize(std::max(0, ButtonWidth), std::max(0, h));
}

void Sidebar::StreifenTopSetzen(int top)
{
    m_pictureButtons->move(0, top);
}

void Sidebar::PfeileSichtbarkeit()
{
    const int top = StreifenTop();
    m_pictureUp->setVisible(top < 0);
    m_pictureDown->setVisible(StreifenHoehe() - std::abs(top) > height());
}

void Sidebar::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    HintergrundZeigen();
}

int Sidebar::StreifenHoehe() const
{
    return m_pictureButtons->height();
}
