#pragma once
// An X server of a test's own: Xvfb picks a free display and writes its number once it takes
// connections. It keeps its state when its last client goes, and ends with the object.
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <csignal>
#include <cstdlib>
#include <xcb/xcb.h>

// An atom of the display, XCB_ATOM_NONE when it cannot be had.
inline xcb_atom_t XAtom(xcb_connection_t* c, const QByteArray& name)
{
    xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(name.size()), name.constData()), nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(r);
    return a;
}

// A window's property as the X server holds it, of the type given (any type by default);
// empty when it has none of that type.
inline QByteArray XEigenschaft(xcb_connection_t* c, xcb_window_t w, xcb_atom_t name, xcb_atom_t typ = XCB_GET_PROPERTY_TYPE_ANY)
{
    xcb_get_property_reply_t* r = xcb_get_property_reply(c, xcb_get_property(c, 0, w, name, typ, 0, 4096), nullptr);
    QByteArray wert;
    if (r && (typ == XCB_GET_PROPERTY_TYPE_ANY || r->type == typ))
        wert = QByteArray(static_cast<const char*>(xcb_get_property_value(r)), xcb_get_property_value_length(r));
    std::free(r);
    return wert;
}

// A connection of the test's own to an X display, with the root window of its screen.
struct XVerbindung {
    explicit XVerbindung(const QString& anzeige)
    {
        c = xcb_connect(anzeige.toLatin1().constData(), &nummer);
        if (xcb_connection_has_error(c))
            return;
        auto it = xcb_setup_roots_iterator(xcb_get_setup(c));
        for (int i = 0; i < nummer; ++i)
            xcb_screen_next(&it);
        wurzel = it.data->root;
    }
    XVerbindung(const XVerbindung&) = delete;
    XVerbindung& operator=(const XVerbindung&) = delete;
    ~XVerbindung() { xcb_disconnect(c); }
    bool Verbunden() const { return wurzel != 0; }
    xcb_atom_t Atom(const QByteArray& name) const { return XAtom(c, name); }

    xcb_connection_t* c = nullptr;
    xcb_window_t wurzel = 0;
    int nummer = 0;
};

class EigeneAnzeige {
public:
    // Whether Xvfb and xdotool, which the window tests need, are there.
    static bool Moeglich()
    {
        return !QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty() &&
               !QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty();
    }

    // ":<n>", or empty when the server gave no display within half a minute.
    QString Starten(const QString& bildschirm = QStringLiteral("1280x1024x24"))
    {
        m_xvfb.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                              QStringLiteral("0"), bildschirm, QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                                              QStringLiteral("-noreset")});
        QByteArray nummer;
        while (!nummer.contains('\n') && m_xvfb.waitForReadyRead(30000))
            nummer += m_xvfb.readAllStandardOutput();
        m_anzeige = nummer.contains('\n') ? QLatin1Char(':') + QString::fromLatin1(nummer.trimmed()) : QString();
        return m_anzeige;
    }
    QString Anzeige() const { return m_anzeige; }

    // Announces on the root window what every desktop's window manager offers and Xvfb alone
    // lacks: that it takes requests to activate a window (xdotool's windowactivate asks first).
    bool AktivierungAnsagen() const
    {
        const XVerbindung x(m_anzeige);
        if (!x.Verbunden())
            return false;
        const xcb_atom_t unterstuetzt = x.Atom("_NET_SUPPORTED"), aktiv = x.Atom("_NET_ACTIVE_WINDOW");
        const xcb_void_cookie_t k =
            xcb_change_property_checked(x.c, XCB_PROP_MODE_REPLACE, x.wurzel, unterstuetzt, XCB_ATOM_ATOM, 32, 1, &aktiv);
        xcb_generic_error_t* fehler = xcb_request_check(x.c, k);
        const bool ok = !fehler && unterstuetzt != XCB_ATOM_NONE && aktiv != XCB_ATOM_NONE;
        std::free(fehler);
        return ok;
    }

    // The end of the server, as at a log-out.
    void Beenden()
    {
        if (m_xvfb.state() == QProcess::NotRunning)
            return;
        m_xvfb.terminate();
        if (!m_xvfb.waitForFinished(30000)) {
            m_xvfb.kill();
            m_xvfb.waitForFinished(5000);
        }
    }
    ~EigeneAnzeige() { Beenden(); }

private:
    QProcess m_xvfb;
    QString m_anzeige;
};

// Waits for a program's end on the display, kills it after 30 s, then ends the X server;
// whether the program ended by itself.
inline bool EndeAbwarten(QProcess& p, EigeneAnzeige& x)
{
    const bool beendet = p.waitForFinished(30000);
    if (!beendet)
        p.kill();
    x.Beenden();
    return beendet;
}

// Ends a program by a signal, or with 0 by the end of its X server, and waits for its end.
inline bool EndenDurch(QProcess& p, EigeneAnzeige& x, int signal)
{
    if (signal)
        ::kill(pid_t(p.processId()), signal);
    else
        x.Beenden();
    return EndeAbwarten(p, x);
}
