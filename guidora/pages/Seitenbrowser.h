#pragma once
// The window's page browsers. Every navigation is checked here first: the program's own
// pages (files in the program folder) may hand link commands to the program, and only
// from a user's click or the program's own navigation; a page from elsewhere can neither
// run a command nor reach a file. Status texts of the pages (their "status=" scripts and
// the link under the pointer) are forwarded the same way, from own pages only.
#include "guidora/core/Browser.h"
#include <QString>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <functional>

class FormNeuesFenster;
class Seitenbrowser;

class Browserseite : public QWebEnginePage {
    Q_OBJECT
public:
    explicit Browserseite(Seitenbrowser* browser);

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType typ, bool isMainFrame) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& meldung, int zeile,
                                  const QString& quelle) override;
    QWebEnginePage* createWindow(WebWindowType typ) override;

private:
    Seitenbrowser* m_browser;
};

class Seitenbrowser : public QWebEngineView, public Browser {
    Q_OBJECT
public:
    Seitenbrowser(QWidget* eltern, const QString& name, const QString& programmordner);

    enum class Entscheid { Laden, Befehl, Abgelehnt };
    // What to do with a navigation from the page at quelle to ziel.
    static Entscheid NavigationPruefen(const QUrl& quelle, const QUrl& ziel, QWebEnginePage::NavigationType typ,
                                       const QString& programmordner);
    static bool IstEigeneSeite(const QUrl& url, const QString& programmordner);
    // The text handed to the dispatcher: the local path (or the address) with the query
    // as the page wrote it, its arguments still encoded.
    static QString Befehlstext(const QUrl& url);
    // The address with every part decoded ("file:///…/sendung.html?'Sendungsoptionen:12'").
    static QString Klartext(const QUrl& url);
    // A link under the mouse: the address with its path decoded and its query as the page
    // wrote it.
    static QString Linktext(const QUrl& url);

    // Current address as text ("" before the first page).
    QString LocationURL() const override;
    // Navigates to a file path of the program folder or to an address.
    void Navigate(const QString& ziel) override;
    // 1 while loading, 4 when done.
    int ReadyState() const override { return m_bereit; }
    void Refresh() override { reload(); }
    void Stop() override { stop(); }
    QWidget* Widget() override { return this; }
    int HistoryLength() const override;
    void HistoryGo(int schritte) override;
    bool BeiLadeende(QObject* kontext, std::function<void()> f) override;
    void SkriptAusfuehren(const QString& skript, std::function<void()> f) override;
    const QString& Programmordner() const { return m_ordner; }

    // Handlers set by the window. VorNavigation gets the command text and returns true
    // when the program handled it (the navigation is then cancelled).
    std::function<bool(const QString&)> VorNavigation;
    std::function<void(const QString&)> StatusTextChange;
    std::function<bool()> NeuesFenster;  // true: taken over by the program
    std::function<void()> FokusErhalten;

    // The browser of the second window, wired to that window's handlers.
    static Seitenbrowser* FuerNeuesFenster(QWidget* eltern, FormNeuesFenster* fenster, const QString& programmordner);

    // Runs the navigation rule as the page would for a link (used by tests and the window).
    bool NavigationAnfragen(const QUrl& ziel, QWebEnginePage::NavigationType typ);

signals:
    void NavigateComplete(const QString& url);
    void DownloadComplete();

private:
    friend class Browserseite;
    QString m_ordner;
    int m_bereit = 4;
};
