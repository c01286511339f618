// The guide's dialogs and boxes on the X display, as a task bar and a window manager read
// them: each belongs to the main window it is opened from (WM_TRANSIENT_FOR), stays out of the
// task bar, and is a dialog window without a minimise button; a box that names no title of
// its own carries the product's.
#include "EigeneAnzeige.h"
#include "Guidestart.h"
#include "guidora/print/FormDrucken.h"
#include "guidora/print/FormVorschau.h"
#include "guidora/search/FormErinnerung.h"
#include "guidora/settings/FormEinstellungen.h"
#include "platform/core/Prompter.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>
#include <xcb/xcb.h>

namespace {

xcb_connection_t* Verbindung()
{
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t Atom(const char* name) { return XAtom(Verbindung(), name); }

// A property's 32-bit values as the X server holds them.
QList<quint32> Werte(WId fenster, xcb_atom_t name)
{
    const QByteArray wert = XEigenschaft(Verbindung(), xcb_window_t(fenster), name);
    QList<quint32> werte;
    for (qsizetype i = 0; i + 4 <= wert.size(); i += 4)
        werte << *reinterpret_cast<const quint32*>(wert.constData() + i);
    return werte;
}

QWidget* SichtbareBox()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMessageBox*>(w) && w->isVisible())
            return w;
    return nullptr;
}

}

TEST(Dialoge, GehoerenZumHauptfensterUndStehenNichtInDerTaskleiste)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "kein X-Server (Xvfb fehlt)";
    Testdaten::Fernsehdaten daten;
    QWidget* haupt = Guidestart::Starten(daten, "quintaro5", "/fensternormal", 2);
    ASSERT_NE(haupt, nullptr);
    const xcb_atom_t zustand = Atom("_NET_WM_STATE");
    const xcb_atom_t ohneTaskleiste = Atom("_NET_WM_STATE_SKIP_TASKBAR");
    const xcb_atom_t motif = Atom("_MOTIF_WM_HINTS");
    constexpr quint32 motifFunktionen = 1, motifMinimieren = 8;
    struct Fall {
        const char* titel;
        std::function<QWidget*()> oeffnen;
        bool maximierbar;  // the preview shows a page that may take the whole screen
    };
    const Fall faelle[] = {
        {"Erinnerung",
         [] {
             auto* f = new FormErinnerung;
             f->setAttribute(Qt::WA_DeleteOnClose);
             f->Fill(2, QStringLiteral("Der Alte"), QStringLiteral("ZDF"), 1, 0, 0, false, QStringLiteral("ZDF"));
             f->show();
             return static_cast<QWidget*>(f);
         },
         false},
        {"Einstellungen",
         [] {
             FormEinstellungen::Zeigen(0);
             return static_cast<QWidget*>(&FormEinstellungen::Instanz());
         },
         false},
        {"Drucken",
         [] {
             FormDrucken& d = FormDrucken::Instanz();
             d.show();
             return static_cast<QWidget*>(&d);
         },
         false},
        {"Druckvorschau",
         [] {
             FormVorschau* v = FormVorschau::Instanz(true);
             v->show();
             return static_cast<QWidget*>(v);
         },
         true},
        {"Velmora Quintaro",
         [&daten] {
             // The box itself, not the fixture's script that answers in its place.
             Plattform::PrompterSetzen(nullptr);
             Plattform::Hinweis(QStringLiteral("Ein Hinweis ohne eigenen Titel."));
             Plattform::PrompterSetzen(std::shared_ptr<Prompter>(&daten.Prompter(), [](Prompter*) {}));
             return SichtbareBox();
         },
         false},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.titel);
        QApplication::setActiveWindow(haupt);
        QCoreApplication::processEvents();
        QWidget* dialog = fall.oeffnen();
        ASSERT_NE(dialog, nullptr);
        QCoreApplication::processEvents();
        ASSERT_NE(dialog->windowHandle(), nullptr);
        EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8(fall.titel));
        EXPECT_EQ(dialog->windowType(), Qt::Dialog);
        EXPECT_FALSE(dialog->windowFlags() & Qt::WindowMinimizeButtonHint);
        EXPECT_EQ(bool(dialog->windowFlags() & Qt::WindowMaximizeButtonHint), fall.maximierbar);
        EXPECT_EQ(dialog->windowHandle()->transientParent(), haupt->windowHandle());
        // What the X server holds for the window manager and the task bar.
        EXPECT_EQ(Werte(dialog->winId(), XCB_ATOM_WM_TRANSIENT_FOR), QList<quint32>{quint32(haupt->winId())});
        EXPECT_TRUE(Werte(dialog->winId(), zustand).contains(ohneTaskleiste));
        const QList<quint32> hinweise = Werte(dialog->winId(), motif);
        ASSERT_GE(hinweise.size(), 2);
        EXPECT_TRUE((hinweise[0] & motifFunktionen) && !(hinweise[1] & motifMinimieren)) << "the window can be minimised";
        if (qobject_cast<QMessageBox*>(dialog))
            dialog->close();
        else
            dialog->hide();
        QCoreApplication::processEvents();
    }
    // The main window itself is the program's entry in the task bar.
    EXPECT_FALSE(Werte(haupt->winId(), zustand).contains(ohneTaskleiste));
    Guidestart::Beenden();
}
