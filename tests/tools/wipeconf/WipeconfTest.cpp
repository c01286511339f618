// Removing the settings: the confirmation, the key list and what stays.
#include "TestHilfen.h"
#include "platform/core/Programmordner.h"
#include "platform/core/Prompter.h"
#include "shared/ModulRegistrierung.h"
#include "tools/wipeconf/ModulWipeconf.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ModulRegistrierung;

namespace {

const QString kG = QStringLiteral("Software\\Ornavel\\Guidora");
const QString kRun = QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Run");
const QString kStart = QStringLiteral("Software\\Ornavel\\Quintaro\\Start");

class Wipeconf : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        Plattform::ProgrammordnerSetzen(tmp.path());
        alteKonfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(tmp.filePath(QStringLiteral("konfig"))));
        prompter = std::make_shared<SkriptPrompter>();
        Plattform::PrompterSetzen(prompter);
        for (const QString& s : ModulWipeconf::Schluessel())
            RegSchluesselAnlegen(HKEY_LOCAL_MACHINE, s, QStringLiteral("Anwendungsdaten"));
        RegWertSchreiben(HKEY_LOCAL_MACHINE, kG + QStringLiteral("\\Guidora"), QStringLiteral("AddOns"), Variant("x"));
        for (HKEY w : {HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER}) {
            RegSchluesselAnlegen(w, kRun, {});
            RegWertSchreiben(w, kRun, QStringLiteral("Nudgebell"), Variant("/opt/nudgebell"));
            RegWertSchreiben(w, kRun, QStringLiteral("Anderes"), Variant("bleibt"));
        }
        RegSchluesselAnlegen(HKEY_CURRENT_USER, kStart, QStringLiteral("Anwendungsdaten"));
        RegWertSchreiben(HKEY_CURRENT_USER, kStart, QStringLiteral("Username"), Variant("verwalter"));
        QFile cfg(tmp.filePath(QStringLiteral("guidora.cfg")));
        ASSERT_TRUE(cfg.open(QIODevice::WriteOnly));
        cfg.write("Einstellungen");
    }
    void TearDown() override
    {
        Plattform::PrompterSetzen(nullptr);
        Plattform::ProgrammordnerSetzen({});
        qputenv("XDG_CONFIG_HOME", alteKonfig);
    }
    int Uebrig() const
    {
        int n = 0;
        for (const QString& s : ModulWipeconf::Schluessel())
            n += RegSchluesselVorhanden(HKEY_LOCAL_MACHINE, s);
        return n;
    }
    bool Cfg() const { return QFile::exists(tmp.filePath(QStringLiteral("guidora.cfg"))); }

    QTemporaryDir tmp;
    QByteArray alteKonfig;
    std::shared_ptr<SkriptPrompter> prompter;
};

TEST_F(Wipeconf, OnlyAnAnsweredYesOrAWholeSwitchDeletes)
{
    const struct {
        QStringList argumente;
        int antwort;  // 0: no question expected
        bool geloescht;
    } faelle[] = {
        {{}, Box::No, false},
        {{"/hidden"}, 0, false},
        {{"/tmp/a/jahr.txt"}, 0, false},
        {{"/jahr"}, 0, false},
        {{}, Box::Yes, true},
    };
    for (const auto& f : faelle) {
        prompter->gezeigt.clear();
        if (f.antwort)
            prompter->antworten = {f.antwort};
        ModulWipeconf::Main(f.argumente);
        EXPECT_EQ(prompter->gezeigt.size(), f.antwort ? 1u : 0u) << f.argumente.join(' ').toStdString();
        EXPECT_EQ(Uebrig() == 0, f.geloescht) << f.argumente.join(' ').toStdString();
        EXPECT_EQ(Cfg(), !f.geloescht);
    }
    EXPECT_EQ(prompter->gezeigt[0].titel, QStringLiteral("Standard wiederherstellen"));
}

TEST_F(Wipeconf, ConfirmedItDeletesKeysAutostartAndSettingsButLeavesTheRest)
{
    for (const char* schalter : {"/JA", "/yes"}) {
        SCOPED_TRACE(schalter);
        ModulWipeconf::Main({QStringLiteral("/hidden"), QString::fromLatin1(schalter)});
        EXPECT_TRUE(prompter->gezeigt.empty());
        EXPECT_EQ(Uebrig(), 0);
        EXPECT_FALSE(Cfg());
        for (HKEY w : {HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER}) {
            Variant v;
            EXPECT_FALSE(RegWertLesen(w, kRun, QStringLiteral("Nudgebell"), v));
            EXPECT_TRUE(RegWertLesen(w, kRun, QStringLiteral("Anderes"), v));
        }
        Variant konto;
        EXPECT_TRUE(RegWertLesen(HKEY_CURRENT_USER, kStart, QStringLiteral("Username"), konto)) << "the account stays";
    }
}

TEST_F(Wipeconf, AnAddOnKeyKeepsItsParents)
{
    RegSchluesselAnlegen(HKEY_LOCAL_MACHINE, kG + QStringLiteral("\\Guidora\\AddOn_Etikettor"), QStringLiteral("Anwendungsdaten"));
    ModulWipeconf::Main({QStringLiteral("/ja")});
    EXPECT_EQ(Uebrig(), 2);
    EXPECT_TRUE(RegSchluesselVorhanden(HKEY_LOCAL_MACHINE, kG + QStringLiteral("\\Guidora")));
    EXPECT_TRUE(RegSchluesselVorhanden(HKEY_LOCAL_MACHINE, kG));
    EXPECT_FALSE(RegSchluesselVorhanden(HKEY_LOCAL_MACHINE, kG + QStringLiteral("\\Gemeinsames")));
}

}
