#pragma once
// What the program uses of a browser control: navigating to a page, its ready state and
// address, and a free text (Tag) that other code reads ("busy" while the program waits
// for it). The main window, the preview pane and the second browser window each hold one;
// tests use a fake.
#include <QString>
#include <functional>

class QObject;
class QWidget;

class Browser {
public:
    virtual ~Browser() = default;

    // 4: the page is complete; anything else: still loading.
    static constexpr int Fertig = 4;

    virtual void Navigate(const QString& adresse) = 0;
    virtual int ReadyState() const = 0;
    // The address of the page shown, as a URL ("file:///…/tabelle.html"); empty before
    // the first page.
    virtual QString LocationURL() const = 0;
    virtual void Refresh() {}
    virtual void Stop() {}
    // Silent: no message boxes of the page's own (script errors, alerts).
    virtual void SetSilent(bool an) { m_silent = an; }
    virtual bool Silent() const { return m_silent; }
    // The control's widget, where it has one.
    virtual QWidget* Widget() { return nullptr; }
    // The page's history: its length, and going back (-n) or forward (n).
    virtual int HistoryLength() const { return 0; }
    virtual void HistoryGo(int /*schritte*/) {}
    // Calls f at the end of every page load while kontext lives, so a waiter wakes at once
    // instead of polling. False: this browser has no such signal.
    virtual bool BeiLadeende(QObject* /*kontext*/, std::function<void()> /*f*/) { return false; }
    // Runs a script in the page shown and then calls f; without a script engine f at once.
    virtual void SkriptAusfuehren(const QString& /*skript*/, std::function<void()> f) { f(); }

    QString Tag;

private:
    bool m_silent = false;
};
