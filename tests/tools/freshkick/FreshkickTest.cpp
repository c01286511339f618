// The wait switch and the start of the listings update with the unchanged command line.
#include "TestHilfen.h"
#include "platform/core/Programmordner.h"
#include "tools/freshkick/ModulFreshkick.h"
#include "tools/launchgate/ModulLaunchgate.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

TEST(Freshkick, TheWaitSwitch)
{
    const struct {
        const char* zeile;
        int sekunden;
    } faelle[] = {
        {"", 0},
        {"/hidden", 0},
        {"/warten:5", 5},
        {"/WARTEN:5 /hidden", 5},
        {"/hidden /Warten:12", 12},
        {"/warten:2.5", 2},
        {"/warten:3.5", 4},
        {"/warten:0", 0},
        {"/warten:-4", 0},
        {"/warten:", 0},
        {"/warten:fünf", 0},
        {"/warten:5x", 0},
        {"/warten:7/hidden", 0},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(ModulFreshkick::Wartezeit(QString::fromUtf8(f.zeile)), f.sekunden) << f.zeile;
}

TEST(Freshkick, WaitsThenStartsListfetchWithTheWholeCommandLine)
{
    Plattform::ProgrammordnerSetzen(QStringLiteral("/opt/quintaro"));
    QStringList ablauf;
    ModulFreshkick::WartenSetzen([&](int s) { ablauf << QStringLiteral("warten %1").arg(s); });
    ModulLaunchgate::StarterSetzen([&](const QString& p, const QStringList& a) { ablauf << p + u'|' + a.join(u'|'); });
    ModulFreshkick::Main({QStringLiteral("/WARTEN:5"), QStringLiteral("/hidden")});
    ModulFreshkick::Main({});
    EXPECT_EQ(ablauf, (QStringList{QStringLiteral("warten 5"), QStringLiteral("/opt/quintaro/listfetch|/WARTEN:5|/hidden"),
                                   QStringLiteral("/opt/quintaro/listfetch|")}));
    ModulFreshkick::WartenSetzen({});
    ModulLaunchgate::StarterSetzen({});
    Plattform::ProgrammordnerSetzen({});
}

}
