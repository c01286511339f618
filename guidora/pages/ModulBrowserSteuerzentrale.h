#pragma once
// The link-command dispatcher every navigation of the program's browsers passes through,
// and the reader of the status texts the page scripts write. Commands are taken only
// from "sendung.html" links of the program's own pages in the program folder (or from
// the program's own callers, which pass the bare command text), and a page navigation
// counts only when the user clicked it.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

class Browser;
class Hauptfenster;
class QUrl;

namespace Dao {
class Recordset;
}

namespace ModulBrowserSteuerzentrale {

// The last link address under the mouse, the text selected at the last right click, the
// status text handled last and the empty status texts since the link was set.
extern QString LetzterLinkText;
extern QString RechtsklickText;
extern QString LetzterStatustext;
extern int32_t LeereStatustexte;

// Runs the link command in url (a bare command text such as "[Weckora:5;]" from the
// program itself, or a navigation address); cancel becomes true when the navigation is
// not to happen (never false again). Errors inside a command are shown, never passed on.
void BrowserNavigationSteuern(Browser* browser, const QString& url, bool& cancel);

// For the browsers' before-navigation hook: true when the navigation may go on. A
// "sendung.html?…" address of the program folder runs its command, but only when klick
// is true; other addresses are no commands.
bool NavigationPruefen(Browser* browser, const QUrl& url, bool klick);
// The dispatcher's text for such an address ("<path>?<query as the page wrote it>"), or
// empty when the address is no command link of the program folder.
QString Befehlsadresse(const QUrl& url);
// The query of a link as the page wrote it: its arguments still percent-encoded, so that
// no text inside them can pass for a command.
QString Befehlsabfrage(const QUrl& url);

// A page's status text (Form: the main window holding the browser, nullptr for the
// second browser window).
void StatusTextAuswerten(Hauptfenster* form, Browser* browser, const QString& text);
void WebbrowserFokusTimerStarten();
// A page asks for a new window: the details of the broadcast under the last link go to
// the second window instead.
void NeuesFensterAbfangen(bool& cancel);

// "SV: … | SV(VPS): … | VPS: …" of a broadcast row.
QString ShowViewText(const QString& showview, const QString& showviewVPS, const QString& vps);
QString ShowViewText(const Dao::Recordset& rs);

// The pieces of a main window the commands use that its interface does not carry; the
// window sets them when it is made (a test sets fakes). Unset entries do nothing.
struct Anbindung {
    // The page popup menu at the mouse.
    std::function<void()> PopupBrowserZeigen;
    // The deferred-job timer (TimerNavJob / TimerNavigate): its tag, and whether it starts.
    std::function<void(const QString& tag, bool starten)> NavJobSetzen;
    // TimerWebbrowserFocus: 10 ms, enabled.
    std::function<void()> FokusTimerStarten;
    // The side panel's search box has the keyboard focus.
    std::function<bool()> PanelTextboxHatFokus;
    // The preview pane is visible; the Pos it shows (its frame's tag, read leniently).
    std::function<bool()> VorschauSichtbar;
    std::function<int32_t()> VorschauPos;
};
extern Anbindung Hauptfensteranbindung;

// What the reminder dialog and the favourites-by-word dialog answer.
struct ErinnerungsVorgabe {
    int16_t AnzeigeModus = 2;   // 1 favourites entry, 2 reminder, 3 recording
    QString Sendung;
    QString Sender;
    int16_t VorgabeErinnerungstyp = 1;
    bool VorgabeMitWiederholung = false;
    bool VorgabeSenderEgal = false;
    bool Film = false;
    QString SenderBezeichnung;
};
struct ErinnerungsAuswahl {
    int16_t Erinnerungstyp = 0;  // 0 cancelled, 1 single, 2 recurring
    bool WiederholungErinnern = false;
    bool SenderIstEgal = false;
};
struct SuchEintragAuswahl {
    bool Auswahlabgebrochen = true;
    QStringList Titel;
    bool Wiederholungen = false;
    bool Erinnern = false;
    bool Aufzeichnen = false;
};
struct Dialoge {
    // automatisch 0: show the dialog and wait for it; 1 or 2: confirm that kind at once.
    std::function<ErinnerungsAuswahl(const ErinnerungsVorgabe&, int16_t automatisch)> Erinnerung;
    std::function<SuchEintragAuswahl()> FavoritenlisteHinzu;
    // Starting a program of the family (nudgebell, add-ons) from an argument list.
    std::function<void(const QString& programm, const QStringList& argumente)> ProgrammStarten;
    // Opening an address in the web browser.
    std::function<bool(const QString& adresse)> WebseiteOeffnen;
};
extern Dialoge Dialogdienste;

// Tells the reminder program its appointments changed; with the fallback it is started
// ("/m") when the line is not delivered.
void TerminUpdate(bool startFallback);

}
