#pragma once
// Vertical bar of equally sized picture buttons with scrolling arrows, hover faces,
// an animation that slides buttons to their places, and drag and drop of buttons.
// Mode 0 paints each button from its own three faces, mode 1 composes the faces from
// three shared base faces, a channel logo and the caption. Colours are platform colour
// values (red + 256 x green + 65536 x blue).
#include "controls/Sidebar/cButton.h"
#include <QColor>
#include <QHash>
#include <QImage>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <memory>

class QLabel;
class clsTrackMouse;
class MsgHook;

class Sidebar : public QWidget {
    Q_OBJECT
public:
    explicit Sidebar(QWidget* eltern = nullptr);
    ~Sidebar() override;

    // Public state; plain stored values that take effect at the next Paint.
    SidebarButtons Buttons;
    int32_t ButtonWidth = 0;
    int32_t ButtonHeight = 0;
    int16_t ButtonPaintMode = 0;
    QString LastMouseOverButtonKey;
    bool DragUndDropErlauben = false;
    int32_t MouseOverIndex = 0;
    int32_t MouseOverIndexVorher = 0;
    bool ButtonSenderlogoAnzeigen = false;
    bool ButtonSenderLinksbündig = false;
    QString ButtonToolbarsFontName;
    int32_t ButtonToolbarsFontSize = 0;
    bool ButtonToolbarsFontBold = false;
    int32_t ButtonToolbarSenderLogoPosX = 0;
    int32_t ButtonToolbarSenderLogoPosY = 0;
    double MausDownX = 0;
    double MausDownY = 0;
    bool DragAndDropAktiv = false;
    std::shared_ptr<cButton> DragAndDropButton;
    int32_t MausDiffX = 0;
    int32_t MausDiffY = 0;
    int32_t DragMausX = 0;
    int32_t DragMausY = 0;
    QString SichtbareButtonKeys;
    bool SubclassingAktiv = false;

    void Clear();
    void SetBackColor(int32_t Color);
    void SetBackgroundgrafik(const QImage& PictureboxMitGrafik);
    void SetUpDownButtons(const QImage& PictureboxNormal, const QImage& PictureboxMouseOver,
                          const QImage& PictureboxMouseDown, int32_t PfeilFarbe);
    void AddButton(const QString& ButtonKey, bool ButtonVisible, const QString& ButtonTag,
                   const QString& ButtonTooltiptext, const QImage& PictureboxNormal,
                   const QImage& PictureboxMouseOver, const QImage& PictureboxMouseDown);
    void Redraw();
    void Paint();
    // A position from 1 (a number) or a key (a text).
    void ClickButton(const Variant& IndexOderKey);
    void SubclassingEin();
    void SubclassingAus();
    void AddButton2(const QString& ButtonText, const QString& ButtonSenderLogo,
                    const QString& ButtonSenderIndex, const QString& ButtonKey, bool ButtonVisible,
                    const QString& ButtonTag, const QString& ButtonTooltiptext);
    void SetButtons(const QImage& PictureboxNormal, const QImage& PictureboxMouseOver,
                    const QImage& PictureboxMouseDown, int32_t SchriftFarbeNormal,
                    int32_t SchriftFarbeMouseOver, int32_t SchriftFarbeMouseDown,
                    bool ButtonSenderlogoAnzeigen, bool ButtonSenderLinksbündig,
                    const QString& ButtonToolbarsFontName, int32_t ButtonToolbarsFontSize,
                    bool ButtonToolbarsFontBold, int32_t ButtonToolbarSenderLogoPosX,
                    int32_t ButtonToolbarSenderLogoPosY);
    void PaintButton2(cButton& ButtonX, bool MouseOver);
    void AddSenderLogo(const QString& Key, const QImage& PictureboxSymbol);
    void AddButton2b(const QString& ButtonText, const QString& ButtonSenderLogo,
                     const QString& ButtonSenderIndex, const QString& ButtonKey, bool ButtonVisible,
                     const QString& ButtonTag, const QString& ButtonTooltiptext,
                     const QString& ButtonGruppe = QString());
    // PictureBoxX nullptr: the strip; x -1: 0; y -1: the button's CurrentY.
    void PaintButton2b(cButton& ButtonX, bool MouseOver, QImage* PictureBoxX = nullptr,
                       int32_t x = -1, int32_t y = -1);
    // Draws a button into the host's picture (for the image that follows a drag).
    void PaintButtonExtern(const QString& ButtonKey, bool MouseOver, QImage& PictureBoxX,
                           int32_t x, int32_t y);
    void ShowGruppe(const QString& GruppenKennung);
    void ShowButton(const QString& ButtonKey, bool Visible);
    void SetButtonPos(const QString& ButtonKey, const QString& BeforeButtonKey);

    // The drawn surfaces, as the user sees them (for hosts and tests).
    const QImage& StreifenBild() const { return m_streifen; }
    QImage HintergrundBild() const { return m_hintergrund; }
    int StreifenTop() const;
    int StreifenHoehe() const;
    bool PfeilObenSichtbar() const;
    bool PfeilUntenSichtbar() const;
    bool AnimationLaeuft() const { return m_timerAnimation.isActive(); }
    bool ScrollenLaeuft() const { return m_timerScrolling.isActive(); }
    // One tick of each timer, as the timers run it.
    void AnimationSchritt();
    void ScrollSchritt();

signals:
    void ButtonClick(const QString& ButtonKey, const QString& ButtonTag);
    void MouseDown(int16_t Button, int16_t Shift, float x, float y);
    void MouseMove(int16_t Button, int16_t Shift, float x, float y);
    void MouseUp(int16_t Button, int16_t Shift, float x, float y);
    void DragAndDropStart(const QString& ButtonKey, int32_t ButtonX, int32_t ButtonY, int32_t MausDiffX,
                          int32_t MausDiffY, int32_t ButtonWidth, int32_t ButtonHeight);
    void DragAndDropMouseMove(const QString& ButtonKey, int32_t x, int32_t y,
                              int32_t DragDropStartMausRefX, int32_t DragDropStartMausRefY);
    void DragAndDropStop();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    struct Grundface {
        QImage bild;
        QColor schrift;
    };
    void PaintButton(cButton& ButtonX, bool MouseOver, QImage* ziel, int32_t x, int32_t y);
    void ButtonNeuZeichnen(cButton& b, bool mouseOver);
    void ZeichnenNachModus(cButton& b, bool mouseOver, QImage* ziel, int32_t x, int32_t y);
    void StreifenZeigen();
    void HintergrundZeigen();
    void StreifenHoeheSetzen(int h);
    void StreifenTopSetzen(int top);
    void PfeileSichtbarkeit();
    void PfeilFace(QLabel* pfeil, const QString& key);
    void PfeilZeichnen(QImage& bild, int x, int y, const QColor& farbe, int richtung);
    int HitIndex(double y) const;
    void Auswaehlen(int index);
    void DragStarten(int index, double x, double y);
    void Ablegen(double y);
    void DragAbbrechen();

    void StreifenMove(int16_t taste, int16_t shift, double x, double y);
    void StreifenDown(int16_t taste, int16_t shift, double x, double y);
    void StreifenUp(int16_t taste, int16_t shift, double x, double y);
    void PfeilDown(const QString& richtung, int16_t taste, int16_t shift, double x, double y);
    void PfeilMove(const QString& richtung, int16_t taste);
    void PfeilUp(const QString& richtung, int16_t taste, int16_t shift, double x, double y);
    void StreifenMouseOut();
    void Rad(int delta);

    QLabel* m_pictureBackground = nullptr;
    QLabel* m_pictureButtons = nullptr;
    QLabel* m_pictureUp = nullptr;
    QLabel* m_pictureDown = nullptr;
    QImage m_hintergrund;  // PictureBackground's picture
    QImage m_streifen;     // PictureButtons' picture
    QImage m_kachel;       // PictureBackgroundData
    QColor m_backColor;
    Grundface m_grundNormal, m_grundMouseOver, m_grundMouseDown;
    QHash<QString, QImage> m_imageListButtons;
    QHash<QString, QImage> m_imageListButtonsUpDown;
    QHash<QString, QImage> m_imageListButtonCache;
    QHash<QString, QImage> m_imageListSenderLogos;
    QHash<QLabel*, QString> m_pfeilFace;
    QTimer m_timerAnimation;
    QTimer m_timerScrolling;
    QString m_scrollRichtung;  // TimerScrolling's tag
    std::unique_ptr<clsTrackMouse> m_tmLinkUp, m_tmLinkDown, m_tmLinkButtons;
    std::unique_ptr<MsgHook> m_msg;
};
