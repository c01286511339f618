#pragma once
// One button of the side bar; the bar creates them, the host reads and may change them.
#include "platform/core/Variant.h"
#include "shared/Collection.h"
#include <QString>
#include <cstdint>
#include <memory>

enum eStatus : int16_t { tbrUnpressed = 0, tbrPressed = 1 };

class cButton {
public:
    QString Key;
    bool Visible = false;
    Variant Tag;
    eStatus Status = tbrUnpressed;
    QString TooltipText;
    int32_t Y1 = 0;
    int32_t Y2 = 0;
    QString Text;
    QString SenderLogo;
    QString SenderIndex;
    int32_t CurrentY = 0;
    int32_t SollY = 0;
    bool Border = false;
    QString Gruppe;
};

// The bar's buttons in column order, keyed by Key; the records are shared with the host.
using SidebarButtons = Collection<std::shared_ptr<cButton>>;
