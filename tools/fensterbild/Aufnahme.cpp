#include "tools/fensterbild/Aufnahme.h"

#include "guidora/core/Browser.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QSet>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace Aufnahme {
namespace {

QString g_ziel;
QStringList g_geschrieben;
QStringList g_fehler;
bool g_aufnahme = false;

// A grid of samples: fewer than three colours is an empty picture.
bool HatInhalt(const QImage& bild)
{
    QSet<QRgb> farben;
    for (int y = 0; y < bild.height(); y += std::max(1, bild.height() / 40))
        for (int x = 0; x < bild.width(); x += std::max(1, bild.width() / 40))
            farben.insert(bild.pixel(x, y));
    return farben.size() >= 3;
}

QList<Browser*> Browserliste(QWidget* fenster)
{
    QList<QWidget*> teile = fenster->findChildren<QWidget*>();
    teile << fenster;
    QList<Browser*> liste;
    for (QWidget* w : teile)
        if (auto* b = dynamic_cast<Browser*>(w); b && w->isVisible())
            liste << b;
    return liste;
}

// The window's page: its largest browser.
Browser* Hauptseite(QWidget* fenster)
{
    Browser* groesster = nullptr;
    int flaeche = 0;
    for (Browser* b : Browserliste(fenster)) {
        const QSize g = b->Widget() ? b->Widget()->size() : QSize();
        if (g.width() * g.height() > flaeche) {
            flaeche = g.width() * g.height();
            groesster = b;
        }
    }
    return groesster;
}

// Every page loaded and the window's page painted; a browser that has not navigated
// within the first seconds is left alone.
bool SeitenBereit(QWidget* fenster, bool anlaufVorbei)
{
    for (Browser* b : Browserliste(fenster)) {
        if (b->LocationURL().isEmpty() ? !anlaufVorbei : b->ReadyState() != Browser::Fertig)
            return false;
    }
    Browser* seite = Hauptseite(fenster);
    return !seite || seite->LocationURL().isEmpty() || HatInhalt(seite->Widget()->grab().toImage());
}

QWidget* NeuesFenster(const QSet<QWidget*>& vorher)
{
    if (QWidget* modal = QApplication::activeModalWidget(); modal && !vorher.contains(modal))
        return modal;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !vorher.contains(w) && w->windowType() != Qt::ToolTip && w->width() > 1)
            return w;
    return nullptr;
}

QSet<QWidget*> SichtbareFenster()
{
    QSet<QWidget*> s;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            s.insert(w);
    return s;
}

void Schliessen(QWidget* w)
{
    QPointer<QWidget> zeiger(w);
    if (auto* d = qobject_cast<QDialog*>(w))
        d->reject();
    if (zeiger && zeiger->isVisible())
        zeiger->close();
    if (zeiger && zeiger->isVisible())
        zeiger->hide();
}

}

void ZielSetzen(const QString& ordner) { g_ziel = ordner; }
QStringList& Geschrieben() { return g_geschrieben; }
QStringList& Fehler() { return g_fehler; }

void Warten(int ms)
{
    QEventLoop schleife;
    QTimer::singleShot(ms, &schleife, &QEventLoop::quit);
    schleife.exec();
}

bool Speichern(QWidget* fenster, const QString& name)
{
    QElapsedTimer uhr;
    uhr.start();
    bool bereit = false;
    while (!(bereit = SeitenBereit(fenster, uhr.elapsed() > 3000)) && uhr.elapsed() < 30000)
        Warten(200);
    if (!bereit) {
        g_fehler << name + QStringLiteral(": die Seite des Fensters blieb leer");
        return false;
    }
    // Some windows draw their content a moment after they show: the picture is taken once
    // two grabs half a second apart agree (a blinking cursor ends the wait after 5 s).
    QImage bild = fenster->grab().toImage();
    for (int i = 0; i < 10; ++i) {
        Warten(500);
        const QImage neu = fenster->grab().toImage();
        const bool gleich = neu == bild;
        bild = neu;
        if (gleich)
            break;
    }
    // A window reaching past the work area of its screen is a fault of its own, picture or not.
    if (const QScreen* schirm = fenster->screen()) {
        const QRect rahmen = fenster->frameGeometry(), bereich = schirm->availableGeometry();
        if (!bereich.contains(rahmen))
            g_fehler << name + QStringLiteral(": das Fenster (%1,%2 %3×%4) reicht über den Bildschirm (%5×%6) hinaus")
                                   .arg(rahmen.x()).arg(rahmen.y()).arg(rahmen.width()).arg(rahmen.height())
                                   .arg(bereich.width()).arg(bereich.height());
    }
    // Captions narrower than their text: told, for a look at the picture.
    QList<QWidget*> beschriftet;
    for (QAbstractButton* b : fenster->findChildren<QAbstractButton*>())
        beschriftet << b;
    for (QLabel* l : fenster->findChildren<QLabel*>())
        if (!l->wordWrap() && l->textFormat() != Qt::RichText)
            beschriftet << l;
    for (QWidget* w : beschriftet) {
        const QString text = w->property("text").toString();
        if (!text.isEmpty() && w->isVisibleTo(fenster) && w->width() < w->sizeHint().width())
            std::fprintf(stderr, "fensterbild: Hinweis: %s: \"%s\" ist %d statt %d Pixel breit\n", qPrintable(name),
                         qPrintable(text), w->width(), w->sizeHint().width());
    }
    const QString datei = g_ziel + QLatin1Char('/') + name + QStringLiteral(".png");
    if (bild.isNull() || !HatInhalt(bild)) {
        g_fehler << name + QStringLiteral(": das Bild ist leer");
        return false;
    }
    if (!bild.save(datei, "PNG")) {
        g_fehler << name + QStringLiteral(": ") + datei + QStringLiteral(" kann nicht geschrieben werden");
        return false;
    }
    g_geschrieben << datei;
    return true;
}

bool Fenster(const QString& name, const std::function<void()>& oeffnen, const std::function<QWidget*()>& finden,
             const std::function<void(QWidget*)>& danach)
{
    const QSet<QWidget*> vorher = SichtbareFenster();
    bool erledigt = false, ok = false;
    QEventLoop schleife;
    QTimer takt;
    takt.setInterval(100);
    QElapsedTimer uhr;
    uhr.start();
    QObject::connect(&takt, &QTimer::timeout, [&] {
        QWidget* w = finden ? finden() : NeuesFenster(vorher);
        if (!w || !w->isVisible()) {
            if (uhr.elapsed() > 30000) {
                takt.stop();
                g_fehler << name + QStringLiteral(": das Fenster erschien nicht");
                erledigt = true;
                schleife.quit();
            }
            return;
        }
        takt.stop();
        ok = Speichern(w, name);
        if (danach)
            danach(w);
        Schliessen(w);
        erledigt = true;
        schleife.quit();
    });
    const bool aussen = g_aufnahme;
    g_aufnahme = true;
    takt.start();
    oeffnen();
    if (!erledigt)
        schleife.exec();
    g_aufnahme = aussen;
    return ok;
}

void WaechterStarten()
{
    auto* waechter = new QTimer(qApp);
    QObject::connect(waechter, &QTimer::timeout, [] {
        if (g_aufnahme)
            return;
        if (QWidget* modal = QApplication::activeModalWidget()) {
            std::fprintf(stderr, "fensterbild: Fenster \"%s\" geschlossen\n", qPrintable(modal->windowTitle()));
            Schliessen(modal);
        }
    });
    waechter->start(250);
}

}
