// The stored account: the older scrambled form, the encrypted password and the run.
#include "TestHilfen.h"
#include "platform/core/Programmordner.h"
#include "platform/core/Prompter.h"
#include "platform/registry/Registrierungsspeicher.h"
#include "shared/ModulArchivschluessel.h"
#include "shared/ModulRegistrierung.h"
#include "tools/lowrights/FormOberfläche.h"
#include "tools/lowrights/ModulLowrights.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ModulLowrights;
using namespace ModulRegistrierung;

namespace {

TEST(LowrightsScrambling, RoundTripAndBounds)
{
    const QRegularExpression nurKleinbuchstaben(QStringLiteral("^[a-z]*$"));
    for (const QString& text : {QString(), QStringLiteral("geheim"), QStringLiteral("Grüße 42!"), QString(255, u'x')}) {
        const QString a = DatenCodieren({0, {text}});
        EXPECT_TRUE(nurKleinbuchstaben.match(a).hasMatch()) << a.toStdString();
        EXPECT_GE(a.size(), 9 + 2 + 2 * text.size());
        const Datenfeld d = DatenDecodieren(a);
        EXPECT_EQ(d.Untergrenze, 0);
        EXPECT_EQ(d.Elemente, QStringList{text});
    }
    const Datenfeld mehrere{3, {QStringLiteral("a"), QString(), QStringLiteral("c")}};
    const Datenfeld zurueck = DatenDecodieren(DatenCodieren(mehrere));
    EXPECT_EQ(zurueck.Untergrenze, 3);
    EXPECT_EQ(zurueck.Elemente, mehrere.Elemente);

    const Datenfeld zuViel[] = {{0, {QString(256, u'x')}}, {-1, {QStringLiteral("a")}}, {255, {QStringLiteral("a"), QStringLiteral("b")}}};
    for (const Datenfeld& d : zuViel)
        EXPECT_EQ(FehlerVon([&] { DatenCodieren(d); }).Beschreibung, QStringLiteral("Daten können nicht codiert werden."));
    EXPECT_NO_THROW(DatenCodieren({255, {QStringLiteral("a")}}));

    const QString gut = DatenCodieren({0, {QStringLiteral("geheim")}});
    for (const QString& schlecht : {QStringLiteral("abc"), gut.left(gut.size() - 3), QStringLiteral("a") + gut})
        EXPECT_EQ(FehlerVon([&] { DatenDecodieren(schlecht); }).Beschreibung,
                  QStringLiteral("Daten können nicht decodiert werden."))
            << schlecht.toStdString();
}

class Lowrights : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        Plattform::ProgrammordnerSetzen(tmp.filePath(QStringLiteral("programm")));
        alteKonfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(tmp.filePath(QStringLiteral("konfig"))));
        ModulArchivschluessel::MaschinenkennungSetzen("test-rechner");
        StarterSetzen([this](const Konto& k, const QString& ordner) {
            gestartet.push_back({k, ordner});
            return startErgebnis;
        });
    }
    void TearDown() override
    {
        StarterSetzen({});
        DialogSetzen({});
        ModulArchivschluessel::MaschinenkennungSetzen({});
        Plattform::ProgrammordnerSetzen({});
        qputenv("XDG_CONFIG_HOME", alteKonfig);
    }
    static QString Wert(const QString& name)
    {
        Variant v;
        return RegWertLesen(HKEY_CURRENT_USER, Startschluessel, name, v) ? v.ToString() : QStringLiteral("<fehlt>");
    }

    QTemporaryDir tmp;
    QByteArray alteKonfig;
    std::vector<std::pair<Konto, QString>> gestartet;
    int startErgebnis = 0;
};

TEST_F(Lowrights, TheDialogShowsDefaultsAndCancelWritesNothing)
{
    Konto gezeigt;
    DialogSetzen([&](Konto& k) {
        gezeigt = k;
        return false;
    });
    Main();
    EXPECT_EQ(gezeigt.Benutzername, QStringLiteral("Administrator"));
    EXPECT_EQ(gezeigt.Passwort, QString());
    EXPECT_EQ(gezeigt.Programm, tmp.filePath(QStringLiteral("programm/launchgate")));
    EXPECT_TRUE(gestartet.empty());
    EXPECT_FALSE(RegSchluesselVorhanden(HKEY_CURRENT_USER, Startschluessel));
}

TEST_F(Lowrights, ThePasswordIsStoredEncryptedAndAutologinSkipsTheDialog)
{
    int dialoge = 0;
    DialogSetzen([&](Konto& k) {
        ++dialoge;
        k.Benutzername = QStringLiteral("verwalter");
        k.Passwort = QStringLiteral("Sehr-Geheim-123");
        k.Programm = QStringLiteral("/anderswo/launchgate");
        k.Autologin = true;
        return true;
    });
    Main();
    ASSERT_EQ(gestartet.size(), 1u);
    EXPECT_EQ(gestartet[0].first.Programm, QStringLiteral("/anderswo/launchgate"));
    EXPECT_EQ(gestartet[0].second, QStringLiteral("/anderswo"));
    EXPECT_EQ(Wert(QStringLiteral("Username")), QStringLiteral("verwalter"));
    EXPECT_EQ(Wert(QStringLiteral("Autologin")), QStringLiteral("1"));
    const QString gespeichert = Wert(QStringLiteral("Passwort"));
    EXPECT_FALSE(gespeichert.contains(QStringLiteral("Geheim")));
    EXPECT_EQ(PasswortAusSpeicherform(gespeichert), QStringLiteral("Sehr-Geheim-123"));
    QFile store(Plattform::RegSpeicherPfad(Plattform::RegWurzel::CurrentUser));
    ASSERT_TRUE(store.open(QIODevice::ReadOnly));
    EXPECT_FALSE(store.readAll().contains("Sehr-Geheim")) << "never in the clear";
    // Another machine cannot read it.
    ModulArchivschluessel::MaschinenkennungSetzen("anderer-rechner");
    EXPECT_EQ(FehlernummerVon([&] { PasswortAusSpeicherform(gespeichert); }), 1);
    ModulArchivschluessel::MaschinenkennungSetzen("test-rechner");

    // The next run starts at once, with the stored account and the default path.
    Main();
    EXPECT_EQ(dialoge, 1);
    ASSERT_EQ(gestartet.size(), 2u);
    EXPECT_EQ(gestartet[1].first.Benutzername, QStringLiteral("verwalter"));
    EXPECT_EQ(gestartet[1].first.Passwort, QStringLiteral("Sehr-Geheim-123"));
    EXPECT_EQ(gestartet[1].first.Programm, tmp.filePath(QStringLiteral("programm/launchgate")));

    // A failed start shows the dialog again next time.
    startErgebnis = 5;
    const Laufzeitfehler e = FehlerVon([] { Main(); });
    EXPECT_EQ(e.Nummer, 5);
    EXPECT_EQ(e.Beschreibung, QStringLiteral("Fehler beim Starten"));
    EXPECT_EQ(Wert(QStringLiteral("Autologin")), QStringLiteral("0"));
}

TEST_F(Lowrights, AnOlderScrambledPasswordIsReadAndReplaced)
{
    RegSchluesselAnlegen(HKEY_CURRENT_USER, Startschluessel, QStringLiteral("Anwendungsdaten"));
    RegWertSchreiben(HKEY_CURRENT_USER, Startschluessel, QStringLiteral("Passwort"),
                     Variant(DatenCodieren({0, {QStringLiteral("alt")}})));
    Konto gezeigt;
    DialogSetzen([&](Konto& k) {
        gezeigt = k;
        return true;
    });
    Main();
    EXPECT_EQ(gezeigt.Passwort, QStringLiteral("alt"));
    EXPECT_TRUE(Wert(QStringLiteral("Passwort")).startsWith(QStringLiteral("geheim:")));

    RegWertSchreiben(HKEY_CURRENT_USER, Startschluessel, QStringLiteral("Passwort"), Variant("kaputt"));
    EXPECT_EQ(FehlerVon([] { Main(); }).Beschreibung, QStringLiteral("Daten können nicht decodiert werden."));
}

TEST_F(Lowrights, AnUnknownAccountIsRefusedWithAGermanMessage)
{
    StarterSetzen({});
    auto prompter = std::make_shared<SkriptPrompter>();
    Plattform::PrompterSetzen(prompter);
    Konto k;
    k.Benutzername = QStringLiteral("gibt-es-nicht-4711");
    k.Programm = tmp.filePath(QStringLiteral("programm/launchgate"));
    EXPECT_NE(AlsBenutzerStarten(k, tmp.path()), 0);
    ASSERT_EQ(prompter->gezeigt.size(), 1u);
    EXPECT_TRUE(prompter->gezeigt[0].text.contains(QStringLiteral("gibt es auf diesem Rechner nicht")));
    Plattform::PrompterSetzen(nullptr);
}

}

namespace {

TEST(LowrightsDialog, ShowsTheAccountMaskedAndGivesItBack)
{
    Konto k;
    k.Benutzername = QStringLiteral("verwalter");
    k.Passwort = QStringLiteral("geheim");
    k.Programm = QStringLiteral("/opt/quintaro/launchgate");
    FormOberfläche form(k);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Eingeschränktes Benutzerkonto"));
    EXPECT_EQ(form.TextPasswort->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(form.cmdOk->isDefault());
    form.TextDomäne->setText(QStringLiteral("haus"));
    form.CheckAutoLogin->setChecked(true);
    const Konto w = form.Werte();
    EXPECT_EQ(w.Benutzername, k.Benutzername);
    EXPECT_EQ(w.Passwort, k.Passwort);
    EXPECT_EQ(w.Domaene, QStringLiteral("haus"));
    EXPECT_EQ(w.Programm, k.Programm);
    EXPECT_TRUE(w.Autologin);
}

}
