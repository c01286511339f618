#include "platform/core/XFenster.h"
#include "tests/Umgebungswert.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// A search that meets a window going gives up with an X error and is asked again; no window
// found, an error every time or no xdotool at all give no window, each without hanging on.
TEST(XFenster, EinGegangenesFensterWirdNochmalGesucht)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString zaehler = ordner.filePath(QStringLiteral("aufrufe"));
    struct Fall {
        const char* name;
        const char* antwort;   // the stand-in's answer to its call number $n
        const char* fenster;
        int aufrufe;
    };
    const char* xfehler = "echo 'X Error of failed request:  BadWindow (invalid Window parameter)' >&2; exit 1";
    const QByteArray einmal = QByteArray("if [ $n -eq 1 ]; then ") + xfehler + "; fi; echo 4711; echo 4712";
    const QByteArray immer = xfehler;
    const Fall faelle[] = {
        {"an X error, then the window", einmal.constData(), "4711", 2},
        {"no such window", "exit 1", "", 1},
        {"an X error every time", immer.constData(), "", 5},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        QFile::remove(zaehler);
        QFile skript(ordner.filePath(QStringLiteral("xdotool")));
        ASSERT_TRUE(skript.open(QIODevice::WriteOnly | QIODevice::Truncate));
        skript.write("#!/bin/sh\necho x >> '" + QFile::encodeName(zaehler) + "'\nn=$(wc -l < '" + QFile::encodeName(zaehler)
                     + "')\n" + f.antwort + "\n");
        skript.close();
        ASSERT_TRUE(skript.setPermissions(skript.permissions() | QFile::ExeOwner));
        const Umgebungswert pfad("PATH", QFile::encodeName(ordner.path()) + ":/usr/bin:/bin");
        EXPECT_EQ(Plattform::XFensterSuchen({QStringLiteral("search"), QStringLiteral("--name"), QStringLiteral("^Quintaro")}, 30000),
                  QLatin1String(f.fenster));
        QFile aufrufe(zaehler);
        ASSERT_TRUE(aufrufe.open(QIODevice::ReadOnly));
        EXPECT_EQ(aufrufe.readAll().count('\n'), f.aufrufe);
    }
    const Umgebungswert ohne("PATH", QFile::encodeName(ordner.filePath(QStringLiteral("leer"))));
    EXPECT_TRUE(Plattform::XFensterSuchen({QStringLiteral("search")}, 30000).isEmpty());
}
