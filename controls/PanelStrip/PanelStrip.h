#pragma once
// The side panel control: a vertical strip of stacked, collapsible elements (text,
// month calendar, channel list, option list, search box, button list) that it draws
// itself, with drag and drop of elements and channel buttons, height changes, an
// open/close animation, scrolling by arrows and wheel, and a search text box.
//
// The host fills it with Clear, LoadGrafiken, AddElement per element and Paint, and
// learns of user actions through the signals of Ereignisse(). Coordinates are pixels
// of the drawing surface PictureBar; element and hit-area indices are 1-based, 0 none.
// Colours are platform colour values (red + 256 × green + 65536 × blue), −1 unset.
#include "controls/PanelStrip/PanelStripElemente.h"
#include "platform/core/Variant.h"
#include "shared/Collection.h"

#include <QFont>
#include <QHash>
#include <QImage>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <vector>

class QLabel;
class QLineEdit;
class MsgHook;
class clsTrackMouse;

// The control's events, under their own names; all are raised synchronously.
class PanelStripEreignisse : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
signals:
    void DragAndDropStart(int Index, int Elementx, int ElementY, int MausX, int MausY, int ElementWidth,
                          int ElementHeight);
    void DragAndDropMouseMove(int Index, int x, int y, int DragDropStartMausRefX, int DragDropStartMausRefY);
    void DragAndDropStop();
    void DragAndDropStartBereich(int ElementIndex, int BereichIndex, int BereichX, int BereichY, int MausX,
                                 int MausY, int BereichWidth, int BereichHeight);
    void DragAndDropMouseMoveBereich(int ElementIndex, int BereichIndex, int x, int y, int DragDropStartMausRefX,
                                     int DragDropStartMausRefY);
    void DragAndDropStopBereich();
    void ClickKalenderDatum(const QString& ElementName, double NeuesDatum);
    void ClickProgrammeItem(const QString& ElementName, const QString& Key);
    void ClickOptionsItem(const QString& ElementName, int OptionsIndex);
    void ClickSuchbutton(const QString& ElementName, const QString& SuchText);
    void ClickButton(const QString& ElementName, const QString& Key, const QString& Befehl,
                     const QString& Parameter);
    void ChangeElementPosition(const QString& NeueRehenfolge);
    void ChangeElementAufZu(const QString& NeueOffenenElemente);
    void ChangeElementHeight(const QString& ElementName, int NewHeight);
    void MouseUp(int Button, int Shift, float x, float y);
    void MouseMove(int Button, int Shift, float x, float y);
    void ChangeProgrammeItemPosition(const QString& ElementName, const QString& KeySwitch1,
                                     const QString& KeySwitch2);
    void RemoveProgrammeItem(const QString& ElementName, const QString& Key);
};

class PanelStrip : public QWidget {
    Q_OBJECT
public:
    using cElement = panelstrip::cElement;
    using cBereich = panelstrip::cBereich;
    using cSenderButton = panelstrip::cSenderButton;
    using cButton = panelstrip::cButton;

    explicit PanelStrip(QWidget* parent = nullptr);
    ~PanelStrip() override;

    PanelStripEreignisse* Ereignisse() { return &m_ereignisse; }

    // Properties: plain stored values.
    Collection<std::shared_ptr<cElement>> colElemente;
    bool EnableDragAndDrop = false;
    bool EnableResizeElement = false;
    int IndexDragAndDropElement = 0;
    int IndexDragAndDropBereich = 0;
    int IndexMouseOverElement = 0;
    int IndexMouseOverBereich = 0;
    int IndexMouseDownElement = 0;
    int IndexMouseDownBereich = 0;
    int IndexResizeElement = 0;
    int IndexResizeBereich = 0;
    int ResizeElementStartHeight = 0;
    bool TextboxHasFocus = false;

    // Removes all elements; nothing else is reset and nothing repainted.
    void Clear();
    // The fifteen image files, indices 1 to 15: background, repeated background,
    // minimize normal/pressed/over, maximize normal/pressed/over, scroll-up three,
    // scroll-down three, option highlight.
    void LoadGrafiken(const Variant& ArrayGrafikdateien);
    // Appends an element built from its settings array (indexed from 0); does not draw.
    void AddElement(const QString& Name, int Typ, const Variant& Einstellungen);
    // Lays the panel out and draws its elements; the panel's picture is composed from them
    // when it is next painted or asked for, so that several calls before that compose once.
    void Paint();
    // Draws element Index into the picture with its top-left corner at (PosX, PosY).
    void PaintElement(int Index, QImage& PictureBoxDraw, int PosX, int PosY);
    // Draws one channel-button hit area at the picture's top-left corner.
    void PaintBereich(int ElementIndex, int BereichIndex, QImage& PictureBoxDraw, int PosX, int PosY);
    // Pictures for a host's floating drag image, sized to the element or the button.
    QImage ElementBild(int Index);
    QImage BereichBild(int ElementIndex, int BereichIndex);
    void RemoveElement(int Index);
    // Moves the element in front of NewIndex (0 or less: to the end); returns its new position.
    int PositionElement(int Index, int NewIndex);
    void ClickProgrammeItem(const QString& ElementName, const QString& Key);
    void SubclassingEin();
    void SubclassingAus();
    QString GetElementePositionString() const;
    QString GetElementeOffenString() const;
    void ClickProgrammeNext(const QString& ElementName, const QString& Key);
    void ClickProgrammePrev(const QString& ElementName, const QString& Key);
    void ClickOptionsItem(const QString& ElementName, int OptionsIndex);
    void SetMousecursorSanduhr(bool Ein);

    // The panel width in pixels (the drawing surface's width).
    int PanelBreite() const { return m_barBreite; }
    // The title height shared by every panel of the process (16 at the start).
    static int TitelHoehe();

    // The drawing surface, the viewport, the arrows and the search text box.
    QWidget* PictureBar() const;
    QWidget* PictureFrame() const;
    QLabel* PictureScrollUp() const { return m_scrollUp; }
    QLabel* PictureScrollDown() const { return m_scrollDown; }
    QLineEdit* TextboxEingabe() const { return m_textbox; }
    // What the drawing surface shows now.
    const QImage& PictureBarBild();
    int PictureBarTop() const;
    int PictureBarHeight() const;
    void SetPictureBarTop(int top);
    // The pointer shape of the drawing surface: 0 arrow, 3 text, 7 up-down, 11 hourglass, 99 hand.
    int PictureBarMousePointer() const { return m_barPointer; }
    bool AnimationLaeuft() const;
    bool ScrollLaeuft() const;
    QString TimerScrollTag() const { return m_timerScrollTag; }

    // Handlers of the drawing surface, the arrows, the timers, the wheel hook, the
    // hover tracker and the text box; the Qt events of the child widgets call them.
    void PictureBar_MouseDown(int Button, int Shift, float x, float y);
    void PictureBar_MouseMove(int Button, int Shift, float x, float y);
    void PictureBar_MouseUp(int Button, int Shift, float x, float y);
    void PictureBar_DblClick();
    void TimerAnimation_Timer();
    void TimerScroll_Timer();
    void PictureScroll_MouseDown(bool hoch);
    void PictureScroll_MouseMove(bool hoch, int Button);
    void PictureScroll_MouseUp(bool hoch);
    void Msg_Before(int& uMsg, int32_t& wParam, int32_t& lParam, int32_t& retVal);
    void MouseOut_MouseOver();
    void MouseOut_MouseOut();
    void TextboxEingabe_GotFocus();
    // Returns the key code as it goes on (0 when swallowed).
    int TextboxEingabe_KeyPress(int KeyAscii);
    void TextboxEingabe_LostFocus();

    // The element's drawing cache (a null image when empty) and its emptying.
    const QImage& Cache(const cElement& e) const;
    void CacheLeeren(cElement& e);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Bildkasten;
    struct Bildliste;

    void UserControl_Initialize();
    void UserControl_Resize();
    void Anordnen();
    void AnordnenWennNoetig();
    void ScrollButtonsAktualisieren();
    void BarHoeheSetzen(int h);

    int GetTitelHeight(cElement& e);
    int GetElementHeight(cElement& e);
    std::pair<int, int> GetElementBereichIndex(int x, int y) const;
    void SetBereichModus(int e, int b, int modus);
    void PaintSenderButton(Bildkasten& ziel, cElement& e, const QString& Key, int& x, int& y);
    void RemoveSenderButton(cElement& e, const QString& Key);
    void SwitchSenderButtons(cElement& e, const QString& Key1, const QString& Key2);
    void SuchfeldOeffnen(cElement& e, const cBereich& a);
    void SenderWaehlen(const QString& ElementName, const QString& Key, int schritt);
    void ElementZeichnen(cElement& e, Bildkasten& k);
    void TitelbereicheAnlegen(cElement& e);
    void ZeichneText(cElement& e, Bildkasten& k);
    void ZeichneKalender(cElement& e, Bildkasten& k);
    void ZeichneSenderliste(cElement& e, Bildkasten& k);
    void ZeichneOptionen(cElement& e, Bildkasten& k);
    void ZeichneSuchfeld(cElement& e, Bildkasten& k);
    void ZeichneButtons(cElement& e, Bildkasten& k);
    void OptionsMarke(Bildkasten& k, int x0, int y0);
    void ZeigerSetzen(int zeiger);
    static QCursor Handzeiger();
    void ScrollBild(bool hoch, const QString& zustand);
    Bildkasten& CacheKasten(int index);
    cElement& ElementAn(int index);

    PanelStripEreignisse m_ereignisse;

    // Child widgets and timers.
    QWidget* m_frame = nullptr;
    QWidget* m_bar = nullptr;
    QLabel* m_scrollUp = nullptr;
    QLabel* m_scrollDown = nullptr;
    QLineEdit* m_textbox = nullptr;
    QString m_textboxTag;
    QTimer m_timerAnimation;
    QTimer m_timerScroll;
    QString m_timerScrollTag;
    QImage m_barBild;
    // The last Paint's heights, for the picture still to be composed.
    bool m_zusammensetzen = false;
    int m_bildHoehe = 0;
    int m_hintergrundHoehe = 0;
    void Zusammensetzen();
    int m_barBreite = 0;
    int m_barPointer = 0;

    // Pointer state.
    int MausDownX = 0, MausDownY = 0;
    int ElementRefX = 0, ElementRefY = 0;
    int BereichRefX = 0, BereichRefY = 0;
    int LetzteMausX = 0, LetzteMausY = 0;
    int SanduhrPointer = 0;
    int LetztesModusElement = 0, LetzterModusBereich = 0;
    bool SubclassingAktiv = false;
    std::unique_ptr<MsgHook> Msg;
    std::unique_ptr<clsTrackMouse> MouseOut;

    // Pictures: per element (by CacheIndex) and the control's own.
    std::vector<std::unique_ptr<Bildkasten>> PictureCache;
    std::vector<QImage> PictureBackgroundTitel;
    std::vector<QImage> PictureBackgroundBody;
    QImage PictureBackground, PictureBackgroundRepeat, PictureOptionMouseOverHighlight;
    QImage PictureButtonSuchen, PictureButtonSuchenMouseDown, PictureButtonSuchenMouseOver;
    QImage PictureButtonNormal, PictureButtonMouseDown, PictureButtonMouseOver;
    // Channel-button faces: [0] left, [1] right; normal, pressed, over, active, active pressed, active over.
    QImage PictureSender[2][6];
    std::unique_ptr<Bildliste> ImageListMinMaxButtons, ImageListScrollButtons, ImageListButtonLogos,
        ImageListSenderLogos;
};
