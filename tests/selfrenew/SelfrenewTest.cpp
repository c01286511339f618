// The self-update against the local update server: the copy and restart, the settings,
// and update runs that install, refuse and stop.
#include "Listingsserver.h"
#include "TestHilfen.h"
#include "Umgebungswert.h"
#include "listfetch/ModulInfDateiInternet.h"
#include "listfetch/ModulSignatur.h"
#include "listfetch/ModulZustand.h"
#include "platform/core/AtomareDatei.h"
#include "platform/core/Builddatum.h"
#include "platform/core/Datum.h"
#include "platform/core/Programmordner.h"
#include "platform/core/Prompter.h"
#include "selfrenew/FormIUpdate.h"
#include "selfrenew/ModulSelfrenew.h"
#include "shared/ModulEinstellungsarray.h"
#include "shared/ModulStatus.h"

#include <QDir>
#include <QMap>
#include <QPushButton>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/resource.h>

namespace {

const QByteArray kAlt = QByteArray("\x7f" "ELF\x02\x01\x01", 7) + QByteArray(40, 'a');
const QByteArray kNeu = QByteArray("\x7f" "ELF\x02\x01\x01", 7) + QByteArray(48, 'n');
// The day of the tests' update.inf files, the build's day they set.
const QByteArray kDatum = "datum=01.06.2025\r\n";

// Also keeps the preset of every input box.
class Prompter : public SkriptPrompter {
public:
    QStringList vorgaben;
    QString Eingabe(const QString& frage, const QString& titel, const QString& vorgabe) override
    {
        vorgaben << vorgabe;
        return SkriptPrompter::Eingabe(frage, titel, vorgabe);
    }
};

class Selfrenew : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        ordner = tmp.filePath(QStringLiteral("programm"));
        server = tmp.filePath(QStringLiteral("server"));
        QDir().mkpath(ordner);
        QDir().mkpath(server + QStringLiteral("/530"));
        Plattform::ProgrammordnerSetzen(ordner);
        Plattform::ProgrammDateinameSetzen(QStringLiteral("selfrenew_"));
        prompter = std::make_shared<Prompter>();
        ModulSelfrenew::Zustand = {};
        ModulSelfrenew::Zustand.Programmordner = ordner + u'/';
        Plattform::PrompterSetzen(prompter);
        Plattform::BuilddatumSetzen(Plattform::DateSerial(2025, 6, 1));
        ASSERT_TRUE(ModulSignatur::SchluesselpaarErzeugen(privat, oeffentlich));
        ModulSignatur::VertrauteSchluesselSetzen(QList<QByteArray>{oeffentlich});
        Variant e = ModulEinstellungsarray::NeuesEinstellungsarray();
        e(1) = Variant(QStringLiteral("tvdaten.mdb"));
        e(3) = Variant(QStringLiteral("direkt"));
        e(4) = Variant(QStringLiteral("530"));
        ModulEinstellungsarray::SetEinstellungsarray(e);
        Schreiben(ordner + QStringLiteral("/werkzeug"), kAlt);
        QFile::setPermissions(ordner + QStringLiteral("/werkzeug"), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                                        QFileDevice::ExeOwner);
    }
    void TearDown() override
    {
        ModulSelfrenew::StarterSetzen({});
        ModulSelfrenew::LaufendeProgrammeSetzen({});
        ModulSignatur::VertrauteSchluesselSetzen(std::nullopt);
        Plattform::BuilddatumSetzen(std::nullopt);
        Plattform::PrompterSetzen(nullptr);
        Plattform::ProgrammordnerSetzen({});
        Plattform::ProgrammDateinameSetzen({});
        ModulZustand::Zustand.Zuruecksetzen();
        ModulStatus::Abbrechen = false;
    }
    static void Schreiben(const QString& pfad, const QByteArray& inhalt)
    {
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(inhalt);
    }
    static QByteArray Lesen(const QString& pfad)
    {
        QFile f(pfad);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
    }
    void Konfiguration(const QString& adresse)
    {
        Schreiben(ordner + QStringLiteral("/velmora.cfg"), ("wwwupdateprogramm=" + adresse + "\r\n").toUtf8());
    }
    // A file on the server with its signature by the given key for the installed name.
    void Anbieten(const QString& name, const QByteArray& inhalt, const QByteArray& schluessel)
    {
        Schreiben(server + QStringLiteral("/530/") + name, inhalt);
        Schreiben(server + QStringLiteral("/530/") + name + QStringLiteral(".sig"),
                  ModulSignatur::Signieren(schluessel, ModulSignatur::Nachricht(name, inhalt)).toBase64());
    }
    // The command file on the server with its signature for the program update.
    void InfAnbieten(const QByteArray& inf)
    {
        Schreiben(server + QStringLiteral("/530/update.inf"), inf);
        Schreiben(server + QStringLiteral("/530/update.inf.sig"),
                  ModulSignatur::Signieren(privat, ModulSignatur::Nachricht(ModulSignatur::SignaturName(
                                                                                ModulSignatur::Steuerdatei::Programmupdate),
                                                                            inf))
                      .toBase64());
    }
    // One run of the copy on a signed command file; its log lines.
    QStringList Lauf(const QByteArray& inf)
    {
        InfAnbieten(inf);
        return LaufOhneNeueDatei();
    }
    // One run on the command file the server has.
    QStringList LaufOhneNeueDatei()
    {
        Listingsserver http(server);
        EXPECT_FALSE(http.Adresse().isEmpty()) << "the update server did not start";
        Konfiguration(http.Adresse());
        EXPECT_TRUE(ModulSelfrenew::EinstellungenLaden());
        FormIUpdate form;
        ModulSelfrenew::UpdateDurchfuehren(form);
        EXPECT_EQ(form.CmdAbbrechen->text(), QStringLiteral("&OK"));
        QStringList zeilen = form.ProtokollText().split(QStringLiteral("\r\n"));
        if (!zeilen.isEmpty() && zeilen.last().isEmpty())
            zeilen.removeLast();
        return zeilen;
    }
    // The pin line of update.inf for a file delivered with this content.
    static QByteArray Pin(const QByteArray& inhalt) { return ModulSignatur::PinZeile(inhalt).toLatin1() + "\r\n"; }
    QStringList Reste() const
    {
        return QDir(ordner).entryList({QStringLiteral("update_*"), QStringLiteral("*.alt")}, QDir::Files | QDir::Hidden);
    }

    QTemporaryDir tmp;
    QString ordner, server;
    std::shared_ptr<Prompter> prompter;
    QByteArray privat, oeffentlich;
};

const QStringList kBis = {QStringLiteral("Aktuelle Version: 530"), QStringLiteral("Verbinde zur Homepage ..."),
                          QStringLiteral("Steuerdatei wird gelesen ..."), QStringLiteral("Download wird gestartet ...")};
const QStringList kSchritte = {QStringLiteral("Dateien werden ausgetauscht ..."),
                               QStringLiteral("Systemdateien werden registriert ..."),
                               QStringLiteral("Sender werden aktualisiert ..."),
                               QStringLiteral("Datenbank wird aktualisiert ..."),
                               QStringLiteral("Hinweise werden angezeigt ..."),
                               QStringLiteral("Hinweise werden angezeigt ...")};

TEST_F(Selfrenew, ASignedProgramFileIsInstalledWithTheFullLog)
{
    Anbieten(QStringLiteral("werkzeug"), kNeu, privat);
    const QStringList log = Lauf(kDatum + Pin(kNeu) + "download=werkzeug\r\nmsgbox=Neu: Werkzeug\r\n");
    const QStringList ende{QStringLiteral("Update abgeschlossen."), QStringLiteral("Sie können jetzt offline gehen.")};
    EXPECT_EQ(log, kBis + kSchritte + ende);
    EXPECT_EQ(ModulSelfrenew::Rueckgabewert(), 0);
    EXPECT_EQ(Lesen(ordner + QStringLiteral("/werkzeug")), kNeu);
    EXPECT_TRUE(QFileInfo(ordner + QStringLiteral("/werkzeug")).isExecutable());
    EXPECT_TRUE(Reste().isEmpty()) << Reste().join(u' ').toStdString();
    ASSERT_EQ(prompter->gezeigt.size(), 1u);
    EXPECT_EQ(prompter->gezeigt[0].text, QStringLiteral("Neu: Werkzeug"));
}

TEST_F(Selfrenew, ABadSignatureReplacesNothing)
{
    QByteArray fremd, fremdOeffentlich;
    ASSERT_TRUE(ModulSignatur::SchluesselpaarErzeugen(fremd, fremdOeffentlich));
    Anbieten(QStringLiteral("werkzeug"), kNeu, fremd);
    Schreiben(server + QStringLiteral("/530/hinweis.txt"), "ein Hinweis\r\n");
    const QStringList log = Lauf(kDatum + Pin("ein Hinweis\r\n") + "download=hinweis.txt\r\n" + Pin(kNeu) +
                                 "download=werkzeug\r\nmsgbox=nie gezeigt\r\n");
    const QStringList ende{QStringLiteral("Update abgebrochen !"), QString()};
    EXPECT_EQ(log, kBis + kSchritte.mid(0, 1) + ende);
    EXPECT_EQ(ModulSelfrenew::Rueckgabewert(), 1);
    EXPECT_EQ(Lesen(ordner + QStringLiteral("/werkzeug")), kAlt);
    EXPECT_FALSE(QFile::exists(ordner + QStringLiteral("/hinweis.txt"))) << "a file added before the refusal goes again";
    EXPECT_TRUE(Reste().isEmpty()) << Reste().join(u' ').toStdString();
}

TEST_F(Selfrenew, ARunningTargetIsNotReplaced)
{
    Anbieten(QStringLiteral("werkzeug"), kNeu, privat);
    ModulSelfrenew::LaufendeProgrammeSetzen(
        [&](const QString&) { return QStringList{QFileInfo(ordner + QStringLiteral("/werkzeug")).canonicalFilePath()}; });
    prompter->antworten = {Box::No};
    const QStringList log = Lauf(Pin(kNeu) + "download=werkzeug\r\n");
    EXPECT_EQ(log.mid(log.size() - 2), (QStringList{QStringLiteral("Update abgebrochen !"), QString()}));
    ASSERT_FALSE(prompter->gezeigt.empty());
    EXPECT_EQ(prompter->gezeigt[0].titel, QStringLiteral("Komponente aktualisieren"));
    EXPECT_EQ(Lesen(ordner + QStringLiteral("/werkzeug")), kAlt);
    EXPECT_TRUE(Reste().isEmpty()) << Reste().join(u' ').toStdString();
}

TEST_F(Selfrenew, ACommandFileThatCannotBeUsedRunsNothing)
{
    struct Fall {
        const char* name;
        QByteArray inf;  // empty: the server has none
        QStringList ende;
    } const faelle[] = {
        {"missing", {}, {QStringLiteral("Steuerdatei kann nicht geladen werden...")}},
        {"error page", "<html><body>Wartung</body></html>", {QStringLiteral("Steuerdatei kann nicht geladen werden...")}},
        {"cancel first", "vorgangabbrechen=ja\r\ndownload=werkzeug\r\n", {}},
    };
    Anbieten(QStringLiteral("werkzeug"), kNeu, privat);
    for (const Fall& f : faelle) {
        ModulStatus::Abbrechen = false;
        QFile::remove(server + QStringLiteral("/530/update.inf"));
        QStringList log;
        if (f.inf.isEmpty()) {
            Listingsserver http(server);
            Konfiguration(http.Adresse());
            ASSERT_TRUE(ModulSelfrenew::EinstellungenLaden());
            FormIUpdate form;
            ModulSelfrenew::UpdateDurchfuehren(form);
            log = form.ProtokollText().split(QStringLiteral("\r\n"));
            log.removeLast();
        } else {
            log = Lauf(f.inf);
        }
        const QStringList erwartet = f.ende.isEmpty() ? kBis : kBis.mid(0, 2) + f.ende;
        EXPECT_EQ(log, erwartet) << f.name;
        EXPECT_EQ(Lesen(ordner + QStringLiteral("/werkzeug")), kAlt) << f.name;
        EXPECT_TRUE(Reste().isEmpty()) << f.name;
    }
}

TEST_F(Selfrenew, StartedUnderItsOwnNameItCopiesItselfAndStartsTheCopy)
{
    Plattform::ProgrammDateinameSetzen(QStringLiteral("selfrenew"));
    Schreiben(ordner + QStringLiteral("/selfrenew"), "#!/bin/sh\n");
    Schreiben(ordner + QStringLiteral("/selfrenew_"), "alte Kopie");
    Schreiben(ordner + QStringLiteral("/update001"), "alt");
    QString programm;
    QStringList argumente;
    ModulSelfrenew::StarterSetzen([&](const QString& p, const QStringList& a) {
        programm = p;
        argumente = a;
        return true;
    });
    EXPECT_FALSE(ModulSelfrenew::Main({QStringLiteral("/SERVICE"), QStringLiteral("x y")}));
    EXPECT_EQ(QFileInfo(programm).absoluteFilePath(), QFileInfo(ordner + QStringLiteral("/selfrenew_")).absoluteFilePath());
    EXPECT_EQ(argumente, (QStringList{QStringLiteral("/SERVICE"), QStringLiteral("x y")}));
    EXPECT_EQ(Lesen(ordner + QStringLiteral("/selfrenew_")), QByteArray("#!/bin/sh\n"));
    EXPECT_FALSE(QFile::exists(ordner + QStringLiteral("/update001")));
    EXPECT_TRUE(prompter->gezeigt.empty());

    // An earlier copy that still runs, or no program file to copy: the message, no start.
    ModulSelfrenew::LaufendeProgrammeSetzen(
        [&](const QString&) { return QStringList{QFileInfo(ordner + QStringLiteral("/selfrenew_")).canonicalFilePath()}; });
    programm.clear();
    EXPECT_FALSE(ModulSelfrenew::Main({}));
    EXPECT_TRUE(programm.isEmpty());
    EXPECT_EQ(Lesen(ordner + QStringLiteral("/selfrenew_")), QByteArray("#!/bin/sh\n")) << "the running copy stays";
    ModulSelfrenew::LaufendeProgrammeSetzen({});
    QFile::remove(ordner + QStringLiteral("/selfrenew"));
    EXPECT_FALSE(ModulSelfrenew::Main({}));
    EXPECT_TRUE(programm.isEmpty());
    ASSERT_EQ(prompter->gezeigt.size(), 2u);
    for (const auto& g : prompter->gezeigt)
        EXPECT_EQ(g.titel, QStringLiteral("Kopie kann nicht erstellt werden."));
    EXPECT_TRUE(prompter->gezeigt[0].text.startsWith(QStringLiteral("(70) ")));
}

TEST_F(Selfrenew, SettingsQuestionsAndTheBaseAddress)
{
    Variant e = ModulEinstellungsarray::GetEinstellungsarray();
    e(3) = Variant(QStringLiteral("msinet"));
    ModulEinstellungsarray::SetEinstellungsarray(e);
    Schreiben(ordner + QStringLiteral("/velmora.cfg"),
              "wwwupdateprogramm=http://a.invalid/x\r\n' wwwupdateprogramm=http://kommentar\r\n"
              "WWWUpdateProgramm = \"http://b.invalid/prog/\" ' zuletzt\r\n");
    ModulSelfrenew::Zustand.Kommandozeile = QStringLiteral("/servicemodus");
    prompter->eingaben = {QStringLiteral("direkt"), QStringLiteral("531"), QStringLiteral("velmora.cfg")};
    ASSERT_TRUE(ModulSelfrenew::EinstellungenLaden());
    ASSERT_EQ(prompter->gezeigt.size(), 3u);
    EXPECT_EQ(prompter->gezeigt[0].titel, QStringLiteral("Downloadverfahren"));
    EXPECT_EQ(prompter->gezeigt[1].titel, QStringLiteral("aktuelle Version des Guidoras"));
    EXPECT_EQ(prompter->gezeigt[2].titel, QStringLiteral("Konfigurationsdatei"));
    EXPECT_EQ(prompter->vorgaben, (QStringList{QStringLiteral("direkt"), QStringLiteral("530"), QStringLiteral("velmora.cfg")}))
        << "the preset of the method stands for msinet";
    EXPECT_EQ(ModulSelfrenew::Zustand.Version, QStringLiteral("531"));
    EXPECT_EQ(ModulSelfrenew::Zustand.Basisadresse, QStringLiteral("http://b.invalid/prog/"));

    // Without the switch nothing is asked; an empty version is asked, and an empty answer ends.
    ModulSelfrenew::Zustand.Kommandozeile.clear();
    e(4) = Variant(QString());
    ModulEinstellungsarray::SetEinstellungsarray(e);
    prompter->gezeigt.clear();
    EXPECT_FALSE(ModulSelfrenew::EinstellungenLaden());
    ASSERT_EQ(prompter->gezeigt.size(), 1u);
    EXPECT_EQ(prompter->gezeigt[0].titel, QStringLiteral("aktuelle Version des Guidoras"));

    // A missing configuration file is error 53.
    e(4) = Variant(QStringLiteral("530"));
    ModulEinstellungsarray::SetEinstellungsarray(e);
    QFile::remove(ordner + QStringLiteral("/velmora.cfg"));
    EXPECT_EQ(FehlernummerVon([] { ModulSelfrenew::EinstellungenLaden(); }), 53);
}

TEST_F(Selfrenew, CancelAndTheCloseBoxEndTheProgramAtOnce)
{
    int beendet = 0;
    FormIUpdate::BeendenSetzen([&] { ++beendet; });
    FormIUpdate form;
    form.show();
    prompter->antworten = {Box::No, Box::Yes};
    form.CmdAbbrechen_Click();
    EXPECT_EQ(beendet, 0) << "No lets the run go on";
    form.CmdAbbrechen_Click();
    EXPECT_EQ(beendet, 1);
    ASSERT_EQ(prompter->gezeigt.size(), 2u);
    EXPECT_EQ(prompter->gezeigt[0].titel, QStringLiteral("Update abbrechen"));
    // The close box during the run ends without a question.
    form.close();
    EXPECT_EQ(beendet, 2);
    EXPECT_EQ(prompter->gezeigt.size(), 2u);

    form.LaufBeendet();
    form.CmdAbbrechen_Click();
    EXPECT_FALSE(form.isVisible()) << "OK closes without a question";
    EXPECT_EQ(beendet, 2);
    EXPECT_EQ(prompter->gezeigt.size(), 2u);
    FormIUpdate::BeendenSetzen({});
}

TEST_F(Selfrenew, FilesFetchedBeforeACancelAreInstalledByTheNextRun)
{
    // The second file cannot be fetched and the retry is declined: the reading stops.
    Anbieten(QStringLiteral("werkzeug"), kNeu, privat);
    QStringList log = Lauf(kDatum + Pin(kNeu) + "download=werkzeug\r\ndownload=fehlt.txt\r\nmsgbox=nie gezeigt\r\n");
    EXPECT_EQ(log, kBis);
    EXPECT_EQ(Lesen(ordner + QStringLiteral("/werkzeug")), kAlt);
    EXPECT_EQ(Reste(), (QStringList{QStringLiteral("update_werkzeug"), QStringLiteral("update_werkzeug.sig"),
                                    QStringLiteral("update_werkzeug.ziel")}));
    ASSERT_EQ(prompter->gezeigt.size(), 1u);
    EXPECT_EQ(prompter->gezeigt[0].titel, QStringLiteral("Probleme beim Download"));

    // The next run lists other files; its exchange installs the earlier one, signature checked.
    ModulStatus::Abbrechen = false;
    QFile::remove(server + QStringLiteral("/530/werkzeug"));
    log = Lauf("msgbox=Zweiter Lauf\r\n");
    EXPECT_EQ(log.mid(log.size() - 2), (QStringList{QStringLiteral("Update abgeschlossen."), QStringLiteral("Sie können jetzt offline gehen.")}));
    EXPECT_EQ(Lesen(ordner + QStringLiteral("/werkzeug")), kNeu);
    EXPECT_TRUE(Reste().isEmpty()) << Reste().join(u' ').toStdString();

    // A left-over program file without a valid signature is still refused.
    ModulStatus::Abbrechen = false;
    Schreiben(ordner + QStringLiteral("/update_werkzeug"), kAlt + "x");
    ModulInfDateiInternet::ZielstandFesthalten(ordner + QStringLiteral("/update_werkzeug"),
                                               ModulSignatur::Pruefsumme(kAlt + "x"), Plattform::DateSerial(2025, 6, 1));
    log = Lauf("msgbox=Dritter Lauf\r\n");
    EXPECT_EQ(log.mid(log.size() - 2), (QStringList{QStringLiteral("Update abgebrochen !"), QString()}));
    EXPECT_EQ(Lesen(ordner + QStringLiteral("/werkzeug")), kNeu);

    // A kept file fetched against an older installation is dropped and says so.
    ModulStatus::Abbrechen = false;
    Schreiben(ordner + QStringLiteral("/update_werkzeug"), kAlt);
    ModulInfDateiInternet::ZielstandFesthalten(ordner + QStringLiteral("/update_werkzeug"));
    Schreiben(ordner + QStringLiteral("/werkzeug"), kNeu + "neuer");
    log = Lauf("msgbox=Vierter Lauf\r\n");
    EXPECT_TRUE(log.contains(QStringLiteral("update_werkzeug verworfen: die Datei, die sie ersetzen sollte, hat sich "
                                            "seit dem Download geändert.")))
        << log.join(u'|').toStdString();
    EXPECT_EQ(log.mid(log.size() - 2), (QStringList{QStringLiteral("Update abgeschlossen."), QStringLiteral("Sie können jetzt offline gehen.")}));
    EXPECT_EQ(Lesen(ordner + QStringLiteral("/werkzeug")), kNeu + "neuer");
    EXPECT_TRUE(Reste().isEmpty()) << Reste().join(u' ').toStdString();

    // One without its record is dropped as well, and says that the record is missing.
    ModulStatus::Abbrechen = false;
    Schreiben(ordner + QStringLiteral("/update_werkzeug"), kAlt);
    log = Lauf("msgbox=Fünfter Lauf\r\n");
    EXPECT_TRUE(log.contains(QStringLiteral("update_werkzeug verworfen: ihr Datensatz update_werkzeug.ziel fehlt, der "
                                            "festhält, welche Datei sie ersetzen sollte.")))
        << log.join(u'|').toStdString();
    EXPECT_EQ(Lesen(ordner + QStringLiteral("/werkzeug")), kNeu + "neuer");
    EXPECT_TRUE(Reste().isEmpty()) << Reste().join(u' ').toStdString();
}

// The program update takes a program file only as its signed update.inf pins it: an older
// signed build served in its place is refused, and so is one without a pin; nothing of the
// run is left installed.
TEST_F(Selfrenew, AProgramFileIsInstalledOnlyAsItsUpdateInfPinsIt)
{
    const QByteArray aelter = kAlt + "aelter";
    const QStringList abgebrochen{QStringLiteral("Update abgebrochen !"), QString()};
    const QStringList abgeschlossen{QStringLiteral("Update abgeschlossen."), QStringLiteral("Sie können jetzt offline gehen.")};
    struct Fall {
        const char* name;
        QByteArray pin;  // the lines before "download=werkzeug"
        QByteArray gesendet;
        bool installiert;
    } const faelle[] = {
        {"older signed build", Pin(kNeu), aelter, false},
        {"no pin", {}, kNeu, false},
        {"pinned", Pin(kNeu), kNeu, true},
    };
    Schreiben(server + QStringLiteral("/530/hinweis.txt"), "ein Hinweis\r\n");
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        ModulStatus::Abbrechen = false;
        prompter->gezeigt.clear();
        Anbieten(QStringLiteral("werkzeug"), f.gesendet, privat);
        const QStringList log = Lauf(kDatum + Pin("ein Hinweis\r\n") + "download=hinweis.txt\r\n" + f.pin +
                                     "download=werkzeug\r\n");
        EXPECT_EQ(log.mid(log.size() - 2), f.installiert ? abgeschlossen : abgebrochen);
        EXPECT_EQ(Lesen(ordner + QStringLiteral("/werkzeug")), f.installiert ? kNeu : kAlt);
        EXPECT_EQ(QFile::exists(ordner + QStringLiteral("/hinweis.txt")), f.installiert) << "a refusal rolls back";
        EXPECT_TRUE(Reste().isEmpty()) << Reste().join(u' ').toStdString();
        if (!f.installiert) {
            ASSERT_EQ(prompter->gezeigt.size(), 1u);
            EXPECT_EQ(prompter->gezeigt[0].titel, QStringLiteral("Komponente aktualisieren"));
            EXPECT_TRUE(prompter->gezeigt[0].text.contains(QStringLiteral("(nächstedateisha256)")))
                << prompter->gezeigt[0].text.toStdString();
        }
    }
}

// A key from the environment is trusted, but the demo's is public: the log names it and
// what it let through.
TEST_F(Selfrenew, AKeyFromTheEnvironmentIsNamedInTheLog)
{
    Umgebungswert wert(ModulSignatur::Umgebungsschluessel, oeffentlich.toBase64());
    ModulSignatur::VertrauteSchluesselSetzen(std::nullopt);
    Anbieten(QStringLiteral("werkzeug"), kNeu, privat);
    const QStringList log = Lauf(kDatum + Pin(kNeu) + "download=werkzeug\r\n");
    EXPECT_EQ(Lesen(ordner + QStringLiteral("/werkzeug")), kNeu);
    ASSERT_GE(log.size(), 3);
    EXPECT_TRUE(log[log.size() - 3].contains(QStringLiteral("Update-Schlüssel aus der Umgebungsvariablen "
                                                            "QUINTARO_UPDATESCHLUESSEL wurde verwendet für: "
                                                            "programm/update.inf, werkzeug.")))
        << log.join(u'|').toStdString();
    EXPECT_EQ(log.last(), QStringLiteral("Sie können jetzt offline gehen."));
}

// The command file is code from the network: without a valid signature for the program
// update nothing of it runs, nothing is fetched and the folder stays byte for byte.
TEST_F(Selfrenew, ACommandFileWithoutAValidSignatureRunsNothing)
{
    QByteArray fremd, fremdOeffentlich;
    ASSERT_TRUE(ModulSignatur::SchluesselpaarErzeugen(fremd, fremdOeffentlich));
    Anbieten(QStringLiteral("werkzeug"), kNeu, privat);
    Schreiben(server + QStringLiteral("/530/hinweis.txt"), "ein Hinweis\r\n");
    const QByteArray inf = "download=werkzeug\r\ndownload=hinweis.txt\r\nmsgbox=nie gezeigt\r\n";
    const auto signatur = [&](const QByteArray& inhalt, ModulSignatur::Steuerdatei v, const QByteArray& schluessel) {
        return ModulSignatur::Signieren(schluessel, ModulSignatur::Nachricht(ModulSignatur::SignaturName(v), inhalt))
            .toBase64();
    };
    const QString ungueltig = QStringLiteral("Die Steuerdatei des Servers trägt keine gültige Signatur und wird nicht "
                                             "ausgeführt.");
    struct Fall {
        const char* name;
        QByteArray inf, sig;  // sig empty: none on the server
        bool schluessel;
        QString meldung;
    } const faelle[] = {
        {"unsigned", inf, {}, true, ungueltig},
        {"another key", inf, signatur(inf, ModulSignatur::Steuerdatei::Programmupdate, fremd), true, ungueltig},
        {"signed for the settings update", inf, signatur(inf, ModulSignatur::Steuerdatei::Einstellungsupdate, privat),
         true, ungueltig},
        {"truncated", inf.left(20), signatur(inf, ModulSignatur::Steuerdatei::Programmupdate, privat), true, ungueltig},
        {"no trusted key", inf, signatur(inf, ModulSignatur::Steuerdatei::Programmupdate, privat), false,
         QStringLiteral("Es ist kein Update-Schlüssel installiert (/etc/quintaro/updatekeys/*.pub): Die Steuerdatei des "
                        "Servers wird nicht ausgeführt.")},
    };
    const auto inhalt = [&] {
        QMap<QString, QByteArray> m;
        // velmora.cfg is the test's own, naming each run's server port.
        for (const QString& n : QDir(ordner).entryList(QDir::Files | QDir::Hidden))
            if (n != QStringLiteral("velmora.cfg"))
                m[n] = Lesen(ordner + u'/' + n);
        return m;
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        ModulStatus::Abbrechen = false;
        prompter->gezeigt.clear();
        ModulSignatur::VertrauteSchluesselSetzen(f.schluessel ? QList<QByteArray>{oeffentlich} : QList<QByteArray>{});
        Schreiben(server + QStringLiteral("/530/update.inf"), f.inf);
        QFile::remove(server + QStringLiteral("/530/update.inf.sig"));
        if (!f.sig.isEmpty())
            Schreiben(server + QStringLiteral("/530/update.inf.sig"), f.sig);
        const auto vorher = inhalt();
        const QStringList log = LaufOhneNeueDatei();
        EXPECT_EQ(log, kBis.mid(0, 2) + QStringList({f.meldung, QStringLiteral("Update abgebrochen !"), QString()}));
        EXPECT_EQ(inhalt(), vorher);
        EXPECT_EQ(ModulSelfrenew::Rueckgabewert(), 1);
        ASSERT_EQ(prompter->gezeigt.size(), 1u) << "no line of the file spoke";
        EXPECT_EQ(prompter->gezeigt[0].text, f.meldung);
    }
}

// A command file that came but could not be stored whole (here a file-size limit, as a full
// disk) is named as such, not as one without a valid signature; nothing of it runs.
TEST_F(Selfrenew, ACommandFileThatCannotBeStoredIsNamedSo)
{
    Anbieten(QStringLiteral("werkzeug"), kNeu, privat);
    QByteArray inf = kDatum + Pin(kNeu) + "download=werkzeug\r\n";
    while (inf.size() < 100 * 1024)
        inf += "' " + QByteArray(200, 'k') + "\r\n";
    InfAnbieten(inf);
    // velmora.cfg is the test's own, naming the run's server port.
    const auto dateien = [&] {
        QStringList d = QDir(ordner).entryList(QDir::Files | QDir::Hidden);
        d.removeAll(QStringLiteral("velmora.cfg"));
        return d;
    };
    const QStringList vorher = dateien();
    Plattform::SchreibgrenzeAlsFehler();
    rlimit alt{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &alt), 0);
    rlimit grenze = alt;
    grenze.rlim_cur = 32 * 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &grenze), 0);
    const QStringList log = LaufOhneNeueDatei();
    setrlimit(RLIMIT_FSIZE, &alt);
    const QString meldung = QStringLiteral("Die Datei „%1/update.inf“ des Updates kann nicht gespeichert werden: Die Datei "
                                           "wäre größer, als für dieses Programm erlaubt ist.")
                                .arg(ordner);
    EXPECT_EQ(log, kBis.mid(0, 2) + QStringList({meldung, QStringLiteral("Update abgebrochen !"), QString()}));
    EXPECT_EQ(Lesen(ordner + QStringLiteral("/werkzeug")), kAlt);
    EXPECT_EQ(dateien(), vorher);
    EXPECT_EQ(ModulSelfrenew::Rueckgabewert(), 1);
    ASSERT_EQ(prompter->gezeigt.size(), 1u);
    EXPECT_EQ(prompter->gezeigt[0].text, meldung);
}

// A signed program update.inf older than the installed build, or of no date, brings no
// program: the log names the file and why, nothing of the run stays, and the program
// ends with 1; one of the build's day installs.
TEST_F(Selfrenew, AnUpdateInfOlderThanTheBuildInstallsNoProgram)
{
    const QString ohneDatum = QStringLiteral("werkzeug nicht installiert: Sie ist ein Programm aus einer update.inf ohne "
                                             "gültiges Datum (datum=); ob diese älter ist als die installierte "
                                             "Programmversion vom 01.06.2025, ist nicht zu erkennen.");
    const QStringList abgeschlossen{QStringLiteral("Update abgeschlossen."), QStringLiteral("Sie können jetzt offline gehen.")};
    struct Fall {
        const char* name;
        QByteArray datum;
        QString zeile;  // the log line of the refusal; empty: installed
    } const faelle[] = {
        {"a day older", "datum=31.05.2025\r\n",
         QStringLiteral("werkzeug nicht installiert: Sie ist ein Programm aus einer update.inf vom 31.05.2025, die älter "
                        "ist als die installierte Programmversion vom 01.06.2025.")},
        {"no date", {}, ohneDatum},
        {"the build's day", kDatum, {}},
    };
    Schreiben(server + QStringLiteral("/530/hinweis.txt"), "ein Hinweis\r\n");
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        ModulStatus::Abbrechen = false;
        prompter->gezeigt.clear();
        Anbieten(QStringLiteral("werkzeug"), kNeu, privat);
        const QStringList log = Lauf(f.datum + Pin("ein Hinweis\r\n") + "download=hinweis.txt\r\n" + Pin(kNeu) +
                                     "download=werkzeug\r\nmsgbox=Neu: Werkzeug\r\n");
        const bool installiert = f.zeile.isEmpty();
        const QStringList erwartet =
            installiert ? kBis + kSchritte + abgeschlossen
                        : kBis + kSchritte.mid(0, 1) + QStringList{f.zeile, QStringLiteral("Update abgebrochen !"), QString()};
        EXPECT_EQ(log, erwartet);
        EXPECT_EQ(Lesen(ordner + QStringLiteral("/werkzeug")), installiert ? kNeu : kAlt);
        EXPECT_EQ(QFile::exists(ordner + QStringLiteral("/hinweis.txt")), installiert) << "a refusal rolls back";
        EXPECT_TRUE(Reste().isEmpty()) << Reste().join(u' ').toStdString();
        EXPECT_EQ(ModulSelfrenew::Rueckgabewert(), installiert ? 0 : 1);
        if (!installiert) {
            ASSERT_FALSE(prompter->gezeigt.empty());
            EXPECT_EQ(prompter->gezeigt[0].titel, QStringLiteral("Komponente aktualisieren"));
        }
        QFile::remove(ordner + QStringLiteral("/hinweis.txt"));
        Schreiben(ordner + QStringLiteral("/werkzeug"), kAlt);
    }
}

}
