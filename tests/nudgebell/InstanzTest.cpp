// Only this user's own running reminder program ends a second start without a word; a name
// held by another account is said and the start fails.
#include "nudgebell/FormNudgebell.h"
#include "platform/ipc/LokalerKanal.h"

#include <QLocalSocket>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

TEST(NudgebellInstanz, NurDieEigeneLaufendeInstanzEndetDenStartStill)
{
    Ipc::KanalServer laufend(QStringLiteral("Nudgebell.Open"), [](QLocalSocket*, const QStringList&) {});
    ASSERT_TRUE(laufend.Aktiv());
    QStringList gemeldet;
    FormNudgebell::FehlerAnzeigeSetzen([&](const QString& text, long, const QString&) { gemeldet << text; });
    struct Fall {
        const char* name;
        std::optional<unsigned> halter;
        int code;
        bool meldung;
    };
    const Fall faelle[] = {
        {"this user's instance", unsigned(geteuid()), 0, false},
        {"another account's socket", unsigned(geteuid()) + 1, 1, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        gemeldet.clear();
        const std::optional<unsigned> halter = f.halter;
        Ipc::PeerUidLeserSetzen([halter](qintptr) { return halter; });
        EXPECT_EQ(FormNudgebell::Programm({QStringLiteral("/m")}), f.code);
        Ipc::PeerUidLeserSetzen({});
        ASSERT_EQ(gemeldet.size(), f.meldung ? 1 : 0);
        if (f.meldung) {
            EXPECT_TRUE(gemeldet[0].contains(QStringLiteral("Benutzerkonto"))) << gemeldet[0].toStdString();
        }
    }
    FormNudgebell::FehlerAnzeigeSetzen({});
}

}
