#pragma once
// Procedures of the libraries above the core (link commands, pages, dialogs) that the
// core calls. Each library sets its entries when the program starts (or a test sets
// fakes); an entry not set does nothing, or what its comment says.
#include <QString>
#include <functional>

class Browser;

namespace Aufrufe {

// The link-command dispatcher: runs a link command for the browser; cancel set true when
// the navigation is not to happen.
extern std::function<void(Browser* browser, const QString& url, bool& cancel)> BrowserNavigationSteuern;
// Shows the current view of the main window again.
extern std::function<void()> AnsichtDarstellen;
// Writes the blank pages / deletes the temporary pictures.
extern std::function<void()> BlankHTMLerstellen;
extern std::function<void()> TempBilderLoeschen;
// The second browser window: shows the file with the title; returns its browser.
extern std::function<Browser*(const QString& datei, const QString& titel)> NeuesFensterNavigateAndShow;
// The new-data search result page (not set: the main window's ShowDownloadsuche).
extern std::function<void()> DownloadsucheAnzeigen;
// The settings dialog: fills it from the record unless it is open and visible, shows the
// page FrameIndex and brings it to the front.
extern std::function<void(int FrameIndex)> EinstellungenZeigen;

// Runs the entry when set.
template <typename F, typename... A>
void Rufen(const std::function<F>& f, A&&... a)
{
    if (f)
        f(std::forward<A>(a)...);
}

}
