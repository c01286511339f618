// The browsers' find bar on a real page.
#include "TestHilfen.h"

#ifdef QUINTARO_WEBENGINE
#include "guidora/pages/Seitenbrowser.h"
#include "guidora/pages/Suchleiste.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

template <typename F>
bool Warten(F&& bedingung, int ms = 20000)
{
    QDeadlineTimer frist(ms);
    while (!bedingung() && !frist.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    return bedingung();
}

void Taste(QWidget* w, int taste, Qt::KeyboardModifiers mod = Qt::NoModifier)
{
    QKeyEvent e(QEvent::KeyPress, taste, mod);
    QApplication::sendEvent(w, &e);
}

}  // namespace

TEST(Suchleiste, FindetBlaettertUndSchliesst)
{
    QTemporaryDir ordner;
    QFile f(QDir(ordner.path()).filePath(QStringLiteral("seite.html")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<html><body><p>Krimi am Abend</p><p>Oper</p><p>Noch ein Krimi</p><p>Krimi zuletzt</p></body></html>");
    f.close();

    Seitenbrowser browser(nullptr, QStringLiteral("WebBrowser"), ordner.path());
    browser.resize(500, 300);
    browser.show();
    bool geladen = false;
    QObject::connect(&browser, &QWebEngineView::loadFinished, [&](bool ok) { geladen = ok; });
    browser.Navigate(f.fileName());
    ASSERT_TRUE(Warten([&] { return geladen; }));

    // One bar per browser, hidden until asked for.
    Suchleiste* leiste = Suchleiste::Von(&browser);
    ASSERT_NE(leiste, nullptr);
    EXPECT_EQ(Suchleiste::Von(&browser), leiste);
    EXPECT_FALSE(leiste->isVisible());

    leiste->Oeffnen();
    EXPECT_TRUE(leiste->isVisible());
    EXPECT_LE(leiste->geometry().right(), browser.width());
    leiste->Feld()->setText(QStringLiteral("Krimi"));
    Taste(leiste->Feld(), Qt::Key_Return);
    EXPECT_TRUE(Warten([&] { return leiste->Treffertext() == QLatin1String("1 von 3"); })) << leiste->Treffertext().toStdString();
    Taste(leiste->Feld(), Qt::Key_Return);
    EXPECT_TRUE(Warten([&] { return leiste->Treffertext() == QLatin1String("2 von 3"); })) << leiste->Treffertext().toStdString();
    Taste(leiste->Feld(), Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_TRUE(Warten([&] { return leiste->Treffertext() == QLatin1String("1 von 3"); })) << leiste->Treffertext().toStdString();

    leiste->Feld()->setText(QStringLiteral("Western"));
    leiste->Weiter();
    EXPECT_TRUE(Warten([&] { return leiste->Treffertext() == QLatin1String("Keine Treffer"); })) << leiste->Treffertext().toStdString();

    Taste(leiste->Feld(), Qt::Key_Escape);
    EXPECT_FALSE(leiste->isVisible());
    EXPECT_TRUE(leiste->Treffertext().isEmpty());
    // Opened again, it keeps the last text.
    leiste->Oeffnen();
    EXPECT_EQ(leiste->Feld()->text(), QStringLiteral("Western"));
}
#endif
