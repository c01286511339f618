#include "guidora/core/Startmarke.h"

#include "guidora/core/Aufrufe.h"
#include "guidora/core/Browser.h"
#include "guidora/core/Hauptfenster.h"
#include "guidora/core/ModulMain.h"

#include <QEvent>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <ctime>

namespace Startmarke {

namespace {
bool g_gemeldet = false;

class Malwache : public QObject {
public:
    Malwache(QObject* eltern, std::function<void()> f) : QObject(eltern), m_f(std::move(f)) {}

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && m_f) {
            const std::function<void()> f = std::move(m_f);
            m_f = nullptr;
            deleteLater();
            f();
        }
        return false;
    }

private:
    std::function<void()> m_f;
};
QPointer<Malwache> g_wache;

// The page commands still to show, and the one whose page is awaited.
struct Seitenfolge {
    bool aktiv = false;      // QUINTARO_SEITENFOLGE set
    QStringList befehle;
    int gezeigt = 0;         // commands whose page was shown (or given up)
    bool wartet = false;     // command gezeigt + 1 ran; its page load is awaited
    Hauptfenster* fenster = nullptr;
    Browser* browser = nullptr;
};
Seitenfolge g_folge;

Malwache* Wache(QWidget* browser, std::function<void()> f)
{
    QWidget* flaeche = browser->focusProxy() ? browser->focusProxy() : browser;
    auto* w = new Malwache(flaeche, std::move(f));
    flaeche->installEventFilter(w);
    // A page that drew itself while it loaded may not draw again by itself.
    flaeche->update();
    return w;
}

void Zeile(const char* text)
{
    std::fputs(text, stderr);
    std::fflush(stderr);
}

void Seitenmarke(const QString& adresse)
{
    ++g_folge.gezeigt;
    std::fprintf(stderr, "seitenmarke %d %.1f %s\n", g_folge.gezeigt, Millisekunden(), adresse.toUtf8().constData());
    std::fflush(stderr);
}

void NaechsteSeite()
{
    Seitenfolge& f = g_folge;
    if (!f.fenster || f.wartet)
        return;
    if (f.gezeigt >= f.befehle.size()) {
        if (f.aktiv)
            f.browser->SkriptAusfuehren(QString::fromLatin1(kAufraeumen), [] { Zeile("seitenfolge fertig\n"); });
        f.aktiv = false;
        f.befehle.clear();
        return;
    }
    const int nummer = f.gezeigt + 1;
    const QString befehl = f.befehle[f.gezeigt];
    f.wartet = true;
    QTimer::singleShot(20000, [nummer] {
        if (g_folge.wartet && g_folge.gezeigt + 1 == nummer) {
            g_folge.wartet = false;
            Seitenmarke(QStringLiteral("-"));
            NaechsteSeite();
        }
    });
    if (befehl == QLatin1String("Tabelle")) {
        f.fenster->ShowTabelle(ModulMain::AnzeigeDatum);
    } else if (befehl.startsWith(QLatin1String("Suche:"))) {
        f.fenster->ShowSuche(befehl.mid(6));
    } else {
        bool abbrechen = false;
        Aufrufe::Rufen(Aufrufe::BrowserNavigationSteuern, f.browser, befehl, abbrechen);
    }
}
}

double Millisekunden()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

bool Aktiv()
{
    static const bool aktiv = qEnvironmentVariableIsSet("QUINTARO_STARTMARKE");
    return aktiv;
}

void NachDemMalen(QWidget* browser, std::function<void()> f)
{
    if (browser)
        Wache(browser, std::move(f));
}

void NachLadeende(QWidget* browser)
{
    if (!Aktiv() || !browser)
        return;
    if (!g_gemeldet) {
        if (g_wache)
            return;
        g_wache = Wache(browser, [] {
            g_gemeldet = true;
            std::fprintf(stderr, "startmarke %.1f\n", Millisekunden());
            std::fflush(stderr);
            QTimer::singleShot(0, NaechsteSeite);
        });
        return;
    }
    if (!g_folge.wartet)
        return;
    g_folge.wartet = false;
    Wache(browser, [] {
        Seitenmarke(g_folge.browser ? g_folge.browser->LocationURL() : QString());
        QTimer::singleShot(0, NaechsteSeite);
    });
}

void Schritt(const QString& name)
{
    if (Aktiv())
        std::fprintf(stderr, "startschritt %.1f %s\n", Millisekunden(), name.toUtf8().constData());
}

void Gewartet(double millisekunden)
{
    if (Aktiv() && !g_gemeldet)
        std::fprintf(stderr, "startwarten %.1f\n", millisekunden);
}

void SeitenfolgeVorbereiten(Hauptfenster& fenster, Browser& browser)
{
    if (!Aktiv())
        return;
    g_folge = {};
    if (!qEnvironmentVariableIsSet("QUINTARO_SEITENFOLGE"))
        return;
    for (const QString& befehl : qEnvironmentVariable("QUINTARO_SEITENFOLGE").split(QLatin1Char('|'), Qt::SkipEmptyParts))
        if (!befehl.trimmed().isEmpty())
            g_folge.befehle << befehl.trimmed();
    g_folge.aktiv = true;
    g_folge.fenster = &fenster;
    g_folge.browser = &browser;
}

}
