// The stored account: the older scrambled form, the encrypted password, the run and the
// switch to another account.
#include "TestHilfen.h"
#include "platform/core/Programmordner.h"
#include "platform/core/Prompter.h"
#include "platform/registry/Registrierungsspeicher.h"
#include "shared/ModulArchivschluessel.h"
#include "shared/ModulRegistrierung.h"
#include "tools/lowrights/FormOberfläche.h"
#include "tools/lowrights/ModulLowrights.h"

#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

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

namespace {

// Throw-away accounts for the switch; removed again at the end.
struct Wegwerfkonten {
    QStringList namen;
    bool Anlegen(const QString& name, const QString& kennwort)
    {
        if (QProcess::execute(QStringLiteral("useradd"), {QStringLiteral("-M"), QStringLiteral("-s"), QStringLiteral("/bin/sh"), name}) != 0)
            return false;
        namen << name;
        if (kennwort.isEmpty())
            return true;
        QProcess p;
        p.start(QStringLiteral("chpasswd"));
        p.write((name + QLatin1Char(':') + kennwort + QLatin1Char('\n')).toUtf8());
        p.closeWriteChannel();
        return p.waitForFinished(30000) && p.exitCode() == 0;
    }
    ~Wegwerfkonten()
    {
        for (const QString& n : namen)
            QProcess::execute(QStringLiteral("userdel"), {n});
    }
};

// A launcher stand-in in `ordner` that notes the account it runs under in `wer`; its path.
QString Notierer(const QString& ordner, const QString& wer)
{
    QFile skript(QDir(ordner).filePath(QStringLiteral("launchgate")));
    if (!skript.open(QIODevice::WriteOnly))
        return {};
    // Written aside and renamed, so a reader never sees half a name.
    skript.write(QStringLiteral("#!/bin/sh\nid -un > '%1.neu' && mv '%1.neu' '%1'\n").arg(wer).toUtf8());
    skript.close();
    skript.setPermissions(skript.permissions() | QFileDevice::ExeOwner | QFileDevice::ReadOther | QFileDevice::ExeOther);
    return skript.fileName();
}

// The account the stand-in noted, once it has run. lowrights reports a start only once the
// program runs, so its note is on the way; the limit only keeps a lost start from hanging.
QString Notiert(const QString& wer)
{
    QElapsedTimer uhr;
    uhr.start();
    while (QFileInfo(wer).size() == 0 && uhr.elapsed() < 120000)
        QThread::msleep(20);
    QFile f(wer);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).trimmed() : QString();
}

TEST(LowrightsKonto, AnOrdinaryUserStartsUnderAnotherAccountWithItsPassword)
{
    for (const char* p : {"useradd", "userdel", "chpasswd", "runuser", "su"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(p)).isEmpty())
            GTEST_SKIP() << p << " missing";
    if (geteuid() != 0)
        GTEST_SKIP() << "creating accounts needs root";
    const QString kennung = QString::number(getpid());
    const QString ziel = QStringLiteral("qlrz") + kennung, quelle = QStringLiteral("qlrq") + kennung;
    const QString kennwort = QStringLiteral("Kw-") + QString::number(QRandomGenerator::global()->generate(), 16) + QStringLiteral(" ä");
    Wegwerfkonten konten;
    ASSERT_TRUE(konten.Anlegen(ziel, kennwort));
    ASSERT_TRUE(konten.Anlegen(quelle, {}));

    // A launcher that notes who runs it, in a folder everybody may read.
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    QFile(tmp.path()).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                     | QFileDevice::ReadOther | QFileDevice::ExeOther);
    QDir(tmp.path()).mkdir(QStringLiteral("ergebnis"));
    ::chmod(QFile::encodeName(tmp.filePath(QStringLiteral("ergebnis"))).constData(), 0777);
    const QString wer = tmp.filePath(QStringLiteral("ergebnis/wer"));
    const QString launcher = Notierer(tmp.path(), wer);
    ASSERT_FALSE(launcher.isEmpty());

    // The helper runs from there too: the build folder may be closed to other accounts.
    const QString helfer = tmp.filePath(QStringLiteral("kontostart"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(KONTOSTART), helfer));
    QFile(helfer).setPermissions(QFile(helfer).permissions() | QFileDevice::ReadOther | QFileDevice::ExeOther);
    if (QProcess::execute(QStringLiteral("runuser"), {QStringLiteral("-u"), quelle, QStringLiteral("--"), QStringLiteral("test"),
                                                      QStringLiteral("-x"), helfer}) != 0)
        GTEST_SKIP() << "the temporary folder is closed to other accounts";

    const auto starten = [&](const QString& mitKennwort, const QString& programm) {
        QProcess p;
        p.start(QStringLiteral("runuser"), {QStringLiteral("-u"), quelle, QStringLiteral("--"), helfer, ziel, programm, tmp.path()});
        p.write((mitKennwort + QLatin1Char('\n')).toUtf8());
        p.closeWriteChannel();
        EXPECT_TRUE(p.waitForFinished(60000));
        return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    };

    // A wrong password: refused in German, nothing started.
    const QString abgelehnt = starten(QStringLiteral("falsch"), launcher);
    EXPECT_EQ(abgelehnt, QStringLiteral("Das Kennwort für das Benutzerkonto \"%1\" wurde nicht angenommen.\n1326").arg(ziel));
    EXPECT_FALSE(QFile::exists(wer));

    // A program the other account may not run: the start error, not a success.
    const QString gesperrt = tmp.filePath(QStringLiteral("gesperrt"));
    ASSERT_TRUE(QFile::copy(launcher, gesperrt));
    ::chmod(QFile::encodeName(gesperrt).constData(), 0700);
    const QString verweigert = starten(kennwort, gesperrt);
    EXPECT_TRUE(verweigert.endsWith(QStringLiteral("\n5"))) << verweigert.toStdString();
    EXPECT_TRUE(verweigert.contains(QStringLiteral("konnte unter dem Benutzerkonto \"%1\" nicht gestartet werden").arg(ziel)))
        << verweigert.toStdString();
    EXPECT_FALSE(QFile::exists(wer));

    // The right one: the launcher runs under the other account and outlives the switch.
    EXPECT_EQ(starten(kennwort, launcher), QStringLiteral("0"));
    EXPECT_EQ(Notiert(wer), ziel);
}

TEST(LowrightsKonto, TheAdministratorIsRootHere)
{
    if (geteuid() != 0 || getpwnam("Administrator"))
        GTEST_SKIP() << "needs root and no account named Administrator";
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString wer = tmp.filePath(QStringLiteral("wer"));
    Konto k;
    k.Programm = Notierer(tmp.path(), wer);
    EXPECT_EQ(AlsBenutzerStarten(k, tmp.path()), 0);
    EXPECT_EQ(Notiert(wer), QStringLiteral("root"));
}

}
