// The grid in the program's page browser: the frames reach each other, the header and
// hour frames follow the grid's scrolling, and a broadcast link reaches the program.
#include "Klassikhilfen.h"

#ifdef QUINTARO_WEBENGINE
#include "guidora/pages/Seitenbrowser.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>
#include <QWebEnginePage>

namespace {

QVariant Skript(QWebEnginePage* seite, const QString& code)
{
    QVariant ergebnis;
    QEventLoop schleife;
    seite->runJavaScript(code, [&](const QVariant& v) {
        ergebnis = v;
        schleife.quit();
    });
    QTimer::singleShot(10000, &schleife, &QEventLoop::quit);
    schleife.exec();
    return ergebnis;
}

// Runs the event loop until the script yields true or the deadline passes.
bool Warten(QWebEnginePage* seite, const QString& bedingung)
{
    QDeadlineTimer frist(30000);
    while (!frist.hasExpired()) {
        if (Skript(seite, bedingung).toBool())
            return true;
        QEventLoop schleife;
        QTimer::singleShot(50, &schleife, &QEventLoop::quit);
        schleife.exec();
    }
    return false;
}

}  // namespace

TEST_F(Klassiktest, TabelleImBrowserScrolltKopfUndStundenMit)
{
    std::initializer_list<std::tuple<const char*, bool, int>> kanaele{{"k1", true, 1}, {"k2", true, 2}, {"k3", true, 3}, {"k4", true, 4},
                                                                      {"k5", true, 5}, {"k6", true, 6}, {"k7", true, 7}, {"k8", true, 8}};
    Sender(kanaele);
    for (const auto& [key, fav, nr] : kanaele)
        for (int h = 5; h < 24; ++h)
            Sendung(key, h, 0, 60, QStringLiteral("Sendung %1").arg(h));
    bauer.ShowTabelle(daten.Heute());

    Seitenbrowser browser(nullptr, QStringLiteral("WebBrowser"), daten.Ordner());
    QString befehl;
    // As the dispatcher: commands are taken, pages load.
    browser.VorNavigation = [&](const QString& text) {
        if (!text.contains(QLatin1String("Sendungsoptionen")))
            return false;
        befehl = text;
        return true;
    };
    browser.resize(420, 300);
    browser.show();
    browser.Navigate(Pfad(QStringLiteral("tabelle.html")));
    QWebEnginePage* seite = browser.page();
    ASSERT_TRUE(Warten(seite, QStringLiteral("(function(){try{return ['FrameNav0','FrameTop','FrameLeft','FrameDaten'].every(function(n){"
                                             "return frames[n].document.readyState=='complete';});}catch(e){return false;}})()")));

    // On a busy machine the frames may not be laid out yet when they report ready, and a
    // frame that is not laid out cannot follow: the grid is scrolled again (by one pixel
    // either way, so each try fires a scroll) until all three agree.
    EXPECT_TRUE(Warten(seite, QStringLiteral("(function(){var d=frames.FrameDaten;"
                                             "var gleich=frames.FrameLeft.document.body.scrollTop==d.document.body.scrollTop"
                                             " && frames.FrameTop.document.body.scrollLeft==d.document.body.scrollLeft"
                                             " && d.document.body.scrollTop>0 && d.document.body.scrollLeft>0;"
                                             "if(!gleich)d.scrollTo(160,d.document.body.scrollTop==230?229:230);"
                                             "return gleich;})()")))
        << Skript(seite, QStringLiteral("[frames.FrameDaten.document.body.scrollTop, frames.FrameLeft.document.body.scrollTop,"
                                        " frames.FrameDaten.document.body.scrollLeft, frames.FrameTop.document.body.scrollLeft].join(',')"))
               .toString()
               .toStdString();

    // A broadcast link of the grid frame goes to the program, not into the frame.
    Skript(seite, QStringLiteral("frames.FrameDaten.document.querySelector(\"a[href*='Sendungsoptionen']\").click();"));
    QDeadlineTimer frist(10000);
    while (befehl.isEmpty() && !frist.hasExpired()) {
        QEventLoop schleife;
        QTimer::singleShot(50, &schleife, &QEventLoop::quit);
        schleife.exec();
    }
    EXPECT_TRUE(befehl.contains(QStringLiteral("sendung.html?'Sendungsoptionen:"))) << befehl.toStdString();
    EXPECT_TRUE(browser.url().fileName() == QLatin1String("tabelle.html"));
}
#endif
