#pragma once
// One entry of the what-is-on menu: a command item, a broadcast row or a separator.
#include "shared/Collection.h"
#include "platform/core/Variant.h"
#include <QPointer>
#include <QString>
#include <cstdint>
#include <memory>

class FormOrnavelMenue;

class cMenuePunkt {
public:
    static constexpr int32_t Befehl = 1, Sendung = 2, Trennlinie = 3;

    int32_t Typ = 0;
    QString Name;            // command name; the action is chosen by it
    QString Text;
    bool Trenner = false;
    QString Sender;
    double Zeit = 0;         // time of day of the broadcast's start; 0 without broadcast
    int16_t Star = 0;
    QString Beschreibung;
    QString Tag;
    QString SenderKennung;
    QPointer<FormOrnavelMenue> UnterMenue;
    Variant Y1;              // first pixel line on the painting surface, empty until painted
    Variant Y2;              // first line below the entry
    int32_t DBPos = 0;
    bool Visible = false;
    QPointer<FormOrnavelMenue> ParentForm;   // the main menu, on submenu entries
    double Beginn = 0;
    double Ende = 0;
    QString Tooltiptext;

    // Places and shows (true) or hides (false) the submenu next to the window that shows
    // this entry; nothing without a submenu.
    void ShowUnterMenue(bool MenueShow, FormOrnavelMenue* NebenForm);
};

using MenuePunktListe = Collection<std::shared_ptr<cMenuePunkt>>;
