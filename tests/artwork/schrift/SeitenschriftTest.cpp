// The families the pages ask for are drawn in the installed sans-serif families they are
// mapped to: the browser lays the same text out at the same width as in the mapped family.
#include "guidora/pages/Seitenbrowser.h"
#include "platform/core/Programmordner.h"
#include "platform/core/Schriften.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

void VorDerAnwendung()
{
    qunsetenv("FONTCONFIG_FILE");
    Plattform::ProgrammordnerSetzen(QStringLiteral(QUINTARO_BIN_DIR));
    if (!Plattform::SchriftenVorbereiten())
        qFatal("fonts.conf fehlt in %s", QUINTARO_BIN_DIR);
}

namespace {
bool Warten(QDeadlineTimer frist, const std::function<bool()>& fertig)
{
    while (!fertig() && !frist.hasExpired()) {
        QCoreApplication::processEvents();
        QThread::msleep(5);
    }
    return fertig();
}
}

TEST(Seitenschrift, GefragteFamilienErscheinenInDerZugeordneten)
{
    EXPECT_EQ(QString::fromLocal8Bit(qgetenv("FONTCONFIG_FILE")), QStringLiteral(QUINTARO_BIN_DIR "/fonts.conf"));
    QTemporaryDir ordner;
    const QString text = QStringLiteral("Sendungen heute Abend: Wetter, Nachrichten und Spielfilm 20:15 WXYZ äöüß");
    struct Fall {
        const char* id;
        const char* anfang;  // how the page asks for its font
        const char* ende;
    };
    const Fall faelle[] = {
        {"standard", "<span>", "</span>"},
        {"verdana", "<font face=\"Verdana\">", "</font>"},
        {"tahoma", "<span style=\"font-family:Tahoma\">", "</span>"},
        {"arial", "<font face=\"Arial, Helvetica\">", "</font>"},
        // A serif after the family shows the mapping itself, not the browser's fallback.
        {"verdana-serif", "<span style=\"font-family:Verdana,serif\">", "</span>"},
        {"tahoma-serif", "<span style=\"font-family:Tahoma,serif\">", "</span>"},
        {"dejavu", "<span style=\"font-family:'DejaVu Sans'\">", "</span>"},
        {"liberation", "<span style=\"font-family:'Liberation Sans'\">", "</span>"},
        {"serif", "<span style=\"font-family:'Liberation Serif'\">", "</span>"},
    };
    QByteArray html = "<html><body style=\"font-size:32px\">";
    for (const Fall& f : faelle)
        html += QByteArray("<div><span id=\"") + f.id + "\" style=\"white-space:nowrap\">" + f.anfang + text.toUtf8() + f.ende +
                "</span></div>";
    html += "</body></html>";
    QFile seite(ordner.filePath("schrift.html"));
    ASSERT_TRUE(seite.open(QIODevice::WriteOnly));
    seite.write(html);
    seite.close();

    Seitenbrowser browser(nullptr, QStringLiteral("Schrift"), ordner.path());
    browser.resize(2400, 600);
    browser.show();
    bool geladen = false;
    QObject::connect(&browser, &QWebEngineView::loadFinished, [&](bool ok) { geladen = ok; });
    browser.Navigate(seite.fileName());
    ASSERT_TRUE(Warten(QDeadlineTimer(120000), [&] { return geladen; }));

    QJsonObject breiten;
    bool gemessen = false;
    browser.page()->runJavaScript(
        QStringLiteral("(function(){var r={};for(const e of document.querySelectorAll('span[id]'))"
                       "r[e.id]=e.getBoundingClientRect().width;return JSON.stringify(r);})()"),
        [&](const QVariant& v) {
            breiten = QJsonDocument::fromJson(v.toString().toUtf8()).object();
            gemessen = true;
        });
    ASSERT_TRUE(Warten(QDeadlineTimer(60000), [&] { return gemessen; }));
    const auto breite = [&](const char* id) { return breiten.value(QLatin1String(id)).toDouble(); };
    ASSERT_GT(breite("dejavu"), 0);
    ASSERT_NE(breite("dejavu"), breite("serif"));
    ASSERT_NE(breite("liberation"), breite("serif"));
    const struct {
        const char* gefragt;
        const char* zugeordnet;
    } zuordnung[] = {{"standard", "dejavu"}, {"verdana", "dejavu"}, {"tahoma", "dejavu"}, {"arial", "liberation"},
                     {"verdana-serif", "dejavu"}, {"tahoma-serif", "dejavu"}};
    for (const auto& z : zuordnung)
        EXPECT_EQ(breite(z.gefragt), breite(z.zugeordnet)) << z.gefragt;
}
