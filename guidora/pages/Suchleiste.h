#pragma once
// The find bar of a page browser: the browser's own page search, as Ctrl+F opens it in a
// browser. It lies over the browser's top right corner; Enter finds the next place,
// Shift+Enter the one before, Escape closes it and clears the marks. Both main windows
// and the second window share it through their browsers.
#include <QFrame>

class QLabel;
class QLineEdit;
class QToolButton;
class QWebEngineView;

class Suchleiste : public QFrame {
    Q_OBJECT
public:
    // The bar of this browser, created on first use; Ctrl+F in the browser opens it.
    static Suchleiste* Von(QWebEngineView* browser);

    // Shows the bar with its text selected and the focus in it.
    void Oeffnen();
    // Hides the bar, clears the marks on the page and gives the focus back to the page.
    void Schliessen();
    void Weiter();
    void Zurueck();

    QLineEdit* Feld() const { return m_feld; }
    // "2 von 5", "Keine Treffer" or empty.
    QString Treffertext() const;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    explicit Suchleiste(QWebEngineView* browser);
    void Suchen(bool rueckwaerts);
    void Platzieren();

    QWebEngineView* m_browser;
    QLineEdit* m_feld;
    QLabel* m_treffer;
    QToolButton* m_zurueck;
    QToolButton* m_weiter;
    QToolButton* m_zu;
};
