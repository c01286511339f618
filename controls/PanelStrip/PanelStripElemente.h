#pragma once
// The side panel's records: elements, their hit areas, channel buttons and buttons.
#include "platform/core/Variant.h"
#include "shared/Collection.h"

#include <QString>
#include <memory>

// The records live in the library's own namespace: other controls have records of the same names.
namespace panelstrip {

class cBereich;
class cSenderButton;
class cButton;

// One panel element (title bar and body); its type decides what the body shows.
class cElement {
public:
    QString Name;
    int16_t Typ = 0;  // 1 text, 2 month calendar, 3 channel list, 4 option list, 5 search box, 6 button list
    int32_t BackColorTitel = 0;
    int32_t BackColorBody = 0;
    int32_t ForeColorTitel = 0;
    int32_t ForeColorBody = 0;
    QString BackgroundTitel;
    QString BackgroundBody;
    QString BackgroundBodyRepeat;
    QString Caption;
    int32_t CurrentY = 0;
    int32_t CurrentHeight = 0;
    int32_t Solly = 0;
    int32_t SollHeight = 0;
    int32_t FullHeight = 0;
    int32_t MinHeight = 0;
    bool IsOpen = false;
    int32_t CacheIndex = 0;
    Collection<std::shared_ptr<cBereich>> Bereiche;
    int32_t BereichMausradUpClick = 0;
    int32_t BereichMausradDownClick = 0;
    QString Text;
    double AnzeigeDatum = 0;
    double AnzeigeMonat = 0;
    int32_t SpanColor = 0;
    int32_t TodayColor = 0;
    int32_t AnzeigeDatumColor = 0;
    int32_t IndexSenderAktiviert = 0;
    int32_t IndexSenderStart = 0;
    int32_t ForeColorSenderAktiv = 0;
    Collection<std::shared_ptr<cSenderButton>> SenderButtons;
    int32_t AnzahlSenderSichtbar = 0;
    int32_t AnzahlSenderUnvollstaendig = 0;
    bool SenderLogosAnzeigen = false;
    bool SenderLinksbündig = false;
    Collection<QString> Optionstexte;
    int32_t IndexAktiveOption = 0;
    QString SuchCaption;
    QString SuchText;
    Collection<std::shared_ptr<cButton>> Buttons;

    // Both ends count as inside.
    bool InElement(int32_t y) const { return CurrentY <= y && y <= CurrentY + CurrentHeight; }
};

// One rectangle of an element that reacts to the pointer; y counts from the element's top.
class cBereich {
public:
    int32_t x = 0;
    int32_t y = 0;
    int32_t w = 0;
    int32_t h = 0;
    Variant Tag;
    QString Text;
    QString Befehl;
    bool Rechtsbündig = false;
    int16_t ModusNormDownOver = 0;  // 0 normal, 1 pressed, 2 mouse over
    bool DragAndDropFähig = false;
    bool Klickbar = false;
    QString Tooltipptext;
    bool Aktiv = false;

    // x and y in the panel's content; all four edges count as inside.
    bool InBereich(const cElement& ParentElement, int32_t X, int32_t Y) const
    {
        const int32_t c = ParentElement.CurrentY;
        return x <= X && X <= x + w && c + y <= Y && Y <= c + y + h;
    }
    // The tag read as text (empty when never set).
    QString TagText() const { return Tag.IstEmpty() || Tag.IstNull() ? QString() : Tag.ToString(); }
};

// One channel button of a channel list.
class cSenderButton {
public:
    QString Key;
    QString Text;
    QString Grafikdatei;
    int32_t Nr = 0;
    QString Tooltipp;
};

// One button of a button list; Key is Befehl followed by Parameter.
class cButton {
public:
    QString Key;
    QString Caption;
    QString IconDatei;
    QString Befehl;
    QString Parameter;
};

}
