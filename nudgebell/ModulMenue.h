#pragma once
// The what-is-on menu model: the tree of entries and menu windows, its rows filled from the
// favourite channels' broadcasts, the daily tip, and hiding or unloading every menu window.
#include "shared/cSendung.h"
#include <QList>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <memory>

class FormOrnavelMenue;

namespace ModulMenue {

// What the menu's actions ask of the reminder window.
class Aktionen {
public:
    virtual ~Aktionen() = default;
    virtual void KurzZeitWeckerAktivieren(int16_t minuten) = 0;
    virtual void HauptfensterAnzeigen() = 0;
    virtual bool WeckerBeenden(bool nachfragen) = 0;
    virtual void SteuertextAnGuidoraUebergeben(const QString& steuertext) = 0;
    virtual void RefreshTVDaten() = 0;
};
void AktionenSetzen(Aktionen* a);
Aktionen* AktionenHolen();

// The main menu window, created on first use (after MenuesEntladen a new one).
FormOrnavelMenue* HauptMenue();
// Every loaded menu window, in the order they were made.
QList<FormOrnavelMenue*> MenueFenster();
void Angemeldet(FormOrnavelMenue* f);
void Abgemeldet(FormOrnavelMenue* f);

// The row limit for a work area and a reserved height: (unten - oben - reserve - 140) / 17,
// halves to even, then lowered by one when above 1.
int32_t Zeilenlimit(int32_t oben, int32_t unten, int32_t reserve);

void MenueAufbauen();
void MenueSendungenSetzen(bool NurAnzeigen);
void MenuesAusblenden();
void MenuesEntladen();

// Held by a menu window's handler while it runs. A handler may wait with events running (a
// hand-over to the main program, a question, a pause), and a deferred deletion posted
// meanwhile would run inside that wait: windows unloaded while any such handler runs go
// once the outermost one has returned.
class HandlerLaeuft {
public:
    HandlerLaeuft();
    ~HandlerLaeuft();
    HandlerLaeuft(const HandlerLaeuft&) = delete;
    HandlerLaeuft& operator=(const HandlerLaeuft&) = delete;
};

// The held daily tip (nullptr: none).
extern std::shared_ptr<cSendung> Tagestipp;
// The value "[Kanal]" takes for a channel: its position among the favourites ("00"), or the
// number its name begins with.
QString KanalWert(const QString& senderKennung);

}
