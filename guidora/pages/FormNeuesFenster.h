#pragma once
// The second browser window: a generated page under a banner, with a back button and a
// close button, placed at the right-hand side of the main window. Its links and status
// texts go to the same dispatcher and status reader as the main browser's.
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

class Browser;
class QLabel;
class QPushButton;

class FormNeuesFenster : public QWidget {
public:
    explicit FormNeuesFenster(QWidget* eltern = nullptr);
    ~FormNeuesFenster() override;

    void NavigateAndShow(const QString& HTMLSeite, const QString& Fenstertitel);
    Browser* WebBrowserNeuesFenster() const { return m_browser; }

    // Where a new window goes (pixels): the main window's frame, whether it is minimised,
    // the screen, this window's width and the top-left corners of the windows already open.
    struct Platz {
        int links = 0, oben = 0, hoehe = 0;
    };
    static Platz Platzieren(bool hauptMinimiert, const QRect& haupt, const QSize& bildschirm, int breite,
                            const std::vector<QPoint>& andere);
    // Whether the back button shows for a page (lower-case page name p, history length h).
    static bool ZurueckZeigen(const QString& seite, int historie, bool zurueckMoeglich);

    // The browser's events, wired by whoever makes the browser.
    bool BrowserVorNavigation(const QString& befehl);  // true: cancelled
    void BrowserStatusText(const QString& text);
    bool BrowserNeuesFenster();                        // true: taken over
    void BrowserNavigationFertig(const QString& url);
    void BrowserZurueckMoeglich(bool moeglich);
    void BrowserFokus();
    void BackButtonPruefen(const QString& url);
    bool BackButtonSichtbar() const;
    QPixmap BackButtonBild() const;
    int BannerHoehe() const;

    // Makes the window's browser (the main window's library sets this; without it the
    // window has no browser and shows nothing).
    static std::function<Browser*(QWidget* eltern, FormNeuesFenster* fenster)> BrowserErzeugen;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Zurueck();
    void BackDruecken();
    void BackLoslassen();
    void BannerKacheln();

    Browser* m_browser = nullptr;
    QWidget* m_browserWidget = nullptr;
    QLabel* m_banner = nullptr;
    QLabel* m_kachel = nullptr;
    QLabel* m_fussLinks = nullptr;
    QLabel* m_fussRechts = nullptr;
    QLabel* m_back = nullptr;
    QPixmap m_backNormal, m_backGedrueckt;
    QPushButton* m_schliessen = nullptr;
    int m_kachelStart = 0;
    bool m_zurueckMoeglich = false;
};
