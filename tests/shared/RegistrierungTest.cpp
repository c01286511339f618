#include "TestOrdner.h"
#include "platform/core/Datum.h"
#include "platform/core/Laufzeitfehler.h"
#include "shared/ModulRegistrierung.h"
#include "shared/ModulRunas.h"
#include <QDir>
#include <functional>
#include <gtest/gtest.h>

using namespace ModulRegistrierung;
using namespace Plattform;

namespace {

const QString kG = QStringLiteral("Software\\Ornavel\\Guidora\\Gemeinsames");

class Registrierung : public MitProgrammordner {
protected:
    void SetUp() override
    {
        MitProgrammordner::SetUp();
        ASSERT_TRUE(RegSchluesselAnlegen(HKEY_LOCAL_MACHINE, kG, "Anwendungsdaten"));
    }
    static RegDaten Roh(const QString& name)
    {
        RegDaten d;
        RegWertAbfragen(HKEY_LOCAL_MACHINE, kG, name, d);
        return d;
    }
};

TEST_F(Registrierung, TypisierteWerteHinUndZurueck)
{
    const double termin = DateSerial(2014, 3, 2) + TimeSerial(20, 15, 0);
    struct {
        const char* name;
        Variant wert;
        RegTyp typ;
        QByteArray gespeichert;
        Variant gelesen;
    } const faelle[] = {
        {"Wahr", Variant(true), RegTyp::SZ, QByteArray("typboolean:true\0", 16), Variant(true)},
        {"Falsch", Variant(false), RegTyp::SZ, QByteArray("typboolean:false\0", 17), Variant(false)},
        {"Datum", Variant::Datum(termin), RegTyp::SZ, QByteArray("typdate:20140302201500\0", 23), Variant::Datum(termin)},
        {"Integer", Variant(int16_t(-2)), RegTyp::DWord, QByteArray("\xfe\xff\xff\xff", 4), Variant(int32_t(-2))},
        {"Long", Variant(int32_t(530)), RegTyp::DWord, QByteArray("\x12\x02\0\0", 4), Variant(int32_t(530))},
        {"Leer", Variant(QString()), RegTyp::SZ, QByteArray("\0", 1), Variant("")},
        {"MitNUL", Variant(QString("abc") + QChar(0)), RegTyp::SZ, QByteArray("abc\0", 4), Variant("abc")},
        {"Text", Variant("Größe"), RegTyp::SZ, QString("Größe").toUtf8() + QByteArray(1, '\0'), Variant("Größe")},
    };
    for (const auto& f : faelle) {
        ASSERT_TRUE(RegWertSchreiben(HKEY_LOCAL_MACHINE, kG, f.name, f.wert)) << f.name;
        const RegDaten d = Roh(f.name);
        EXPECT_EQ(d.typ, f.typ) << f.name;
        EXPECT_EQ(d.bytes, f.gespeichert) << f.name;
        Variant gelesen;
        ASSERT_TRUE(RegWertLesen(HKEY_LOCAL_MACHINE, kG, f.name, gelesen));
        EXPECT_TRUE(gelesen == f.gelesen) << f.name << ": " << gelesen.ToString().toStdString();
    }
    Variant roh;
    ASSERT_TRUE(RegWertLesen(HKEY_LOCAL_MACHINE, kG, "Datum", roh, true));
    EXPECT_TRUE(roh == Variant("typdate:20140302201500"));
}

TEST_F(Registrierung, PraefixeMitGrossKleinschreibung)
{
    struct {
        const char* text;
        Variant gelesen;
    } const faelle[] = {
        {"typboolean:True", Variant(false)},
        {"typboolean:trueX", Variant(true)},
        {"Typboolean:true", Variant("Typboolean:true")},
        {"typdate:02.03.2014", Variant::Datum(DateSerial(2014, 3, 2))},
        {"TYPDATE:x", Variant("TYPDATE:x")},
    };
    for (const auto& f : faelle) {
        ASSERT_EQ(RegWertSetzen(HKEY_LOCAL_MACHINE, kG, "W", {RegTyp::SZ, QByteArray(f.text) + '\0'}), RegErgebnis::Ok);
        Variant v;
        ASSERT_TRUE(RegWertLesen(HKEY_LOCAL_MACHINE, kG, "W", v));
        EXPECT_TRUE(v == f.gelesen) << f.text;
    }
    // An unreadable date is the date parser's error.
    ASSERT_EQ(RegWertSetzen(HKEY_LOCAL_MACHINE, kG, "W", {RegTyp::SZ, "typdate:irgendwann"}), RegErgebnis::Ok);
    Variant v;
    try {
        RegWertLesen(HKEY_LOCAL_MACHINE, kG, "W", v);
        ADD_FAILURE();
    } catch (const Laufzeitfehler& e) {
        EXPECT_EQ(e.Nummer, 1);
        EXPECT_TRUE(e.Beschreibung.startsWith("Der Datumsausdruck \"irgendwann\""));
    }
}

TEST_F(Registrierung, VorgabeBleibtBeiFehlschlag)
{
    Variant v("Vorgabe");
    EXPECT_FALSE(RegWertLesen(HKEY_LOCAL_MACHINE, kG, "Fehlt", v));
    EXPECT_FALSE(RegWertLesen(HKEY_LOCAL_MACHINE, "Software\\Fehlt", "Wert", v));
    // Types this module does not read: found, and the variable keeps its value.
    for (RegTyp typ : {RegTyp::Binary, RegTyp::ExpandSZ, RegTyp::MultiSZ}) {
        ASSERT_EQ(RegWertSetzen(HKEY_LOCAL_MACHINE, kG, "Anders", {typ, QByteArray("x\0", 2)}), RegErgebnis::Ok);
        EXPECT_TRUE(RegWertLesen(HKEY_LOCAL_MACHINE, kG, "Anders", v));
    }
    EXPECT_TRUE(v == Variant("Vorgabe"));
}

TEST_F(Registrierung, NichtSpeicherbareArtenUndFehlendeSchluessel)
{
    for (const Variant& wert : {Variant(1.5), Variant(), Variant::Null(), Variant::Single(1), Variant::Byte(3),
                                Variant::Array1(1, 2)}) {
        EXPECT_FALSE(RegWertSchreiben(HKEY_LOCAL_MACHINE, kG, "Art", wert));
        EXPECT_EQ(Roh("Art").typ, RegTyp::None);
    }
    EXPECT_FALSE(RegWertSchreiben(HKEY_LOCAL_MACHINE, "Software\\Fehlt", "Wert", Variant("x")));
    EXPECT_FALSE(RegSchluesselVorhanden(HKEY_LOCAL_MACHINE, "Software\\Fehlt"));

    ASSERT_TRUE(RegWertSchreiben(HKEY_LOCAL_MACHINE, kG, "Bleibt", Variant("x")));
    EXPECT_FALSE(RegSchluesselAnlegen(HKEY_LOCAL_MACHINE, kG, "Andere Klasse"));
    QString klasse;
    RegKlasseLesen(HKEY_LOCAL_MACHINE, kG, klasse);
    EXPECT_EQ(klasse, "Anwendungsdaten");
    Variant v;
    EXPECT_TRUE(RegWertLesen(HKEY_LOCAL_MACHINE, kG, "Bleibt", v));

    EXPECT_TRUE(RegWertLoeschen(HKEY_LOCAL_MACHINE, kG, "bleibt"));
    EXPECT_FALSE(RegWertLoeschen(HKEY_LOCAL_MACHINE, kG, "bleibt"));
    EXPECT_FALSE(RegSchluesselLoeschen(HKEY_LOCAL_MACHINE, "Software\\Ornavel\\Guidora"));
    EXPECT_TRUE(RegSchluesselLoeschen(HKEY_LOCAL_MACHINE, kG));
    EXPECT_FALSE(RegSchluesselVorhanden(HKEY_LOCAL_MACHINE, kG));
}

TEST_F(Registrierung, BeideWurzelnGetrennt)
{
    const QString run = "Software\\Microsoft\\Windows\\CurrentVersion\\Run";
    ASSERT_TRUE(RegSchluesselAnlegen(HKEY_CURRENT_USER, run, "Run"));
    ASSERT_TRUE(RegWertSchreiben(HKEY_CURRENT_USER, run, "Nudgebell", Variant("launchgate nudgebell pcstart")));
    Variant v;
    EXPECT_FALSE(RegWertLesen(HKEY_LOCAL_MACHINE, run, "Nudgebell", v));
    EXPECT_TRUE(RegWertLesen(HKEY_CURRENT_USER, run, "nudgebell", v));
    EXPECT_TRUE(v == Variant("launchgate nudgebell pcstart"));
}

TEST_F(Registrierung, VerweigertesSchreiben)
{
    SchreibschutzSimulieren(Pfad("registry"));
    EXPECT_FALSE(RegWertSchreiben(HKEY_LOCAL_MACHINE, kG, "Wert", Variant("x")));
    EXPECT_FALSE(RegSchluesselAnlegen(HKEY_LOCAL_MACHINE, "Software\\Neu", "Anwendungsdaten"));
    EXPECT_TRUE(RegSchluesselVorhanden(HKEY_LOCAL_MACHINE, kG));
}

class Schreibrechte : public MitProgrammordner {};

TEST_F(Schreibrechte, AllesSchreibbar)
{
    EXPECT_FALSE(ModulRunas::SchreibrechteTesten());
    EXPECT_TRUE(RegSchluesselVorhanden(HKEY_LOCAL_MACHINE, kG));  // the created key stays
    Variant v("nichts");
    EXPECT_FALSE(RegWertLesen(HKEY_LOCAL_MACHINE, kG, "Zugriffok", v));
    EXPECT_FALSE(QFile::exists(Pfad("temp.dat.exe")));
}

TEST_F(Schreibrechte, SpeicherNichtSchreibbar)
{
    SchreibschutzSimulieren(Pfad("registry"));
    EXPECT_TRUE(ModulRunas::SchreibrechteTesten());
}

TEST_F(Schreibrechte, NurOrdnerNichtSchreibbar)
{
    Schreiben(Pfad("temp.dat.exe"), "alt");
    // The store lives elsewhere; only the program folder's own files are refused.
    ASSERT_TRUE(RegSchluesselAnlegen(HKEY_LOCAL_MACHINE, kG, "Anwendungsdaten"));
    SchreibschutzSimulieren(Pfad("temp.dat.exe"));
    EXPECT_TRUE(ModulRunas::SchreibrechteTesten());
    Variant v("nichts");
    EXPECT_FALSE(RegWertLesen(HKEY_LOCAL_MACHINE, kG, "Zugriffok", v));  // written and removed
    EXPECT_EQ(Lesen(Pfad("temp.dat.exe")), "alt");
}

// A failure that other rights would not mend carries its reason; a refusal carries none.
TEST_F(Schreibrechte, DerGrundIstDerWahre)
{
    const struct {
        const char* name;
        std::function<void()> hindernis;
        const char* grund;  // nullptr: a refusal of access, no reason
    } faelle[] = {
        {"store refused", [this] { SchreibschutzSimulieren(Pfad("registry")); }, nullptr},
        {"folder refused", [this] { SchreibschutzSimulieren(Pfad("temp.dat.exe")); }, nullptr},
        {"a file where the store's folder belongs", [this] { Schreiben(Pfad("registry"), "x"); },
         "ist kein Ordner"},
        {"a damaged store", [] { Schreiben(RegSpeicherPfad(HKEY_LOCAL_MACHINE), "Unsinn"); }, "beschädigt"},
        {"a folder where the test file goes", [this] { QDir().mkpath(Pfad("temp.dat.exe/x")); }, "Ordner"},
    };
    auto aufraeumen = [this] {
        SchreibschutzSimulieren({});
        QDir(Pfad("registry")).removeRecursively();
        QFile::remove(Pfad("registry"));
        QDir(Pfad("temp.dat.exe")).removeRecursively();
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        aufraeumen();
        f.hindernis();
        QString grund = QStringLiteral("unberührt");
        EXPECT_TRUE(ModulRunas::SchreibrechteTesten(&grund));
        if (f.grund) {
            EXPECT_TRUE(grund.contains(QString::fromUtf8(f.grund))) << grund.toStdString();
        } else {
            EXPECT_TRUE(grund.isEmpty()) << grund.toStdString();
        }
        aufraeumen();
        EXPECT_FALSE(ModulRunas::SchreibrechteTesten(&grund));
    }
}

TEST_F(Schreibrechte, BeschaedigterSpeicherZaehltAlsFehlschlag)
{
    Schreiben(RegSpeicherPfad(HKEY_LOCAL_MACHINE), "Unsinn");
    EXPECT_TRUE(ModulRunas::SchreibrechteTesten());
    EXPECT_EQ(Lesen(RegSpeicherPfad(HKEY_LOCAL_MACHINE)), "Unsinn");
}

// The Run value of the user is what the desktop starts at log-on.
TEST_F(Registrierung, RunWertSpiegeltDenAutostartEintrag)
{
    const QString run = QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Run");
    const QString eintrag = Pfad("konfig/autostart/nudgebell.desktop");
    EXPECT_EQ(AutostartDatei("Nudgebell"), eintrag);
    RegSchluesselAnlegen(HKEY_CURRENT_USER, run, {});
    Schreiben(Pfad("mein ordner/launchgate"), "#!/bin/sh\n");
    QFile(Pfad("mein ordner/launchgate")).setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const QString wert = QStringLiteral("\"") + Pfad("mein ordner/launchgate.exe") + QStringLiteral("\" nudgebell pcstart");
    ASSERT_TRUE(RegWertSchreiben(HKEY_CURRENT_USER, run.toUpper(), "Nudgebell", Variant(wert)));
    const QByteArray inhalt = Lesen(eintrag);
    EXPECT_TRUE(inhalt.startsWith("[Desktop Entry]\nType=Application\n")) << inhalt.toStdString();
    EXPECT_TRUE(inhalt.contains("\nExec=\"" + Pfad("mein ordner/launchgate").toUtf8() + "\" nudgebell pcstart\n"))
        << inhalt.toStdString();
    EXPECT_TRUE(inhalt.contains("\nTryExec=" + Pfad("mein ordner/launchgate").toUtf8() + "\n")) << inhalt.toStdString();

    // Quoting: the characters the format reserves, and a backslash written twice over.
    EXPECT_EQ(AutostartBefehl(QStringLiteral("/nirgends/prog.exe 50% \"a b\" x$y c\\d")),
              QStringLiteral("/nirgends/prog 50%% \"a b\" \"x\\$y\" \"c\\\\d\""));

    // Deleting the value removes the entry; a file the user made under that name stays.
    EXPECT_TRUE(RegWertLoeschen(HKEY_CURRENT_USER, run, "Nudgebell"));
    EXPECT_FALSE(QFile::exists(eintrag));
    Schreiben(eintrag, "[Desktop Entry]\nExec=meins\n");
    RegWertLoeschen(HKEY_CURRENT_USER, run, "Nudgebell");
    EXPECT_TRUE(QFile::exists(eintrag));
    QFile::remove(eintrag);

    // The machine's root and other kinds of value are not mirrored.
    RegSchluesselAnlegen(HKEY_LOCAL_MACHINE, run, {});
    EXPECT_TRUE(RegWertSchreiben(HKEY_LOCAL_MACHINE, run, "Nudgebell", Variant(wert)));
    EXPECT_TRUE(RegWertSchreiben(HKEY_CURRENT_USER, run, "Nudgebell", Variant(int32_t(1))));
    EXPECT_FALSE(QFile::exists(eintrag));

    // An entry that cannot be written leaves no Run value behind.
    SchreibschutzSimulieren(Pfad("konfig/autostart"));
    EXPECT_FALSE(RegWertSchreiben(HKEY_CURRENT_USER, run, "Nudgebell", Variant(wert)));
    Variant gelesen(QStringLiteral("vorher"));
    EXPECT_FALSE(RegWertLesen(HKEY_CURRENT_USER, run, "Nudgebell", gelesen));
    EXPECT_FALSE(QFile::exists(eintrag));
}

}
