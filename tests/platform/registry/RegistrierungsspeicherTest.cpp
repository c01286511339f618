#include "platform/core/AtomareDatei.h"
#include "platform/core/Programmordner.h"
#include "platform/registry/Registrierungsspeicher.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Plattform;

namespace {

class Speicher : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ProgrammordnerSetzen(dir.path());
        alteKonfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath("konfig")));
    }
    void TearDown() override
    {
        SchreibschutzSimulieren({});
        ProgrammordnerSetzen({});
        qputenv("XDG_CONFIG_HOME", alteKonfig);
    }
    static QByteArray Lesen(const QString& pfad)
    {
        QFile f(pfad);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void Schreiben(const QString& pfad, const QByteArray& inhalt)
    {
        QDir().mkpath(QFileInfo(pfad).absolutePath());
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }
    QTemporaryDir dir;
    QByteArray alteKonfig;
};

const QString kSchluessel = QStringLiteral("Software\\Ornavel\\Guidora\\Gemeinsames");

TEST_F(Speicher, OrteDerBeidenWurzeln)
{
    EXPECT_EQ(RegSpeicherPfad(HKEY_LOCAL_MACHINE), dir.path() + "/registry/HKEY_LOCAL_MACHINE.reg");
    EXPECT_EQ(RegSpeicherPfad(HKEY_CURRENT_USER), dir.path() + "/konfig/ornavel/registry/HKEY_CURRENT_USER.reg");
    ASSERT_EQ(RegSchluesselErstellen(HKEY_CURRENT_USER, "Software\\Ornavel\\Quintaro\\Start", "Anwendungsdaten"),
              RegErgebnis::Ok);
    EXPECT_TRUE(QFile::exists(RegSpeicherPfad(HKEY_CURRENT_USER)));
    EXPECT_FALSE(RegSchluesselExistiert(HKEY_LOCAL_MACHINE, "Software\\Ornavel\\Quintaro\\Start"));
}

TEST_F(Speicher, AnlegenMitElternKlasseUndGrossKleinschreibung)
{
    bool neu = false;
    ASSERT_EQ(RegSchluesselErstellen(HKEY_LOCAL_MACHINE, kSchluessel, "Anwendungsdaten", &neu), RegErgebnis::Ok);
    EXPECT_TRUE(neu);
    EXPECT_TRUE(RegSchluesselExistiert(HKEY_LOCAL_MACHINE, "Software\\Ornavel"));
    EXPECT_TRUE(RegSchluesselExistiert(HKEY_LOCAL_MACHINE, "SOFTWARE\\ornavel\\GUIDORA\\gemeinsames"));
    EXPECT_TRUE(RegSchluesselExistiert(HKEY_LOCAL_MACHINE, "\\Software\\Ornavel\\"));
    EXPECT_TRUE(RegSchluesselExistiert(HKEY_LOCAL_MACHINE, ""));  // the root itself
    ASSERT_EQ(RegSchluesselErstellen(HKEY_LOCAL_MACHINE, "software\\ORNAVEL\\Guidora\\Gemeinsames", "Anders", &neu),
              RegErgebnis::Ok);
    EXPECT_FALSE(neu);
    QString klasse;
    ASSERT_EQ(RegKlasseLesen(HKEY_LOCAL_MACHINE, kSchluessel, klasse), RegErgebnis::Ok);
    EXPECT_EQ(klasse, "Anwendungsdaten");

    QStringList namen;
    ASSERT_EQ(RegSchluesselErstellen(HKEY_LOCAL_MACHINE, "Software\\Ornavel\\Guidora\\Guidora", "x"), RegErgebnis::Ok);
    ASSERT_EQ(RegUnterschluesselAuflisten(HKEY_LOCAL_MACHINE, "software\\ornavel\\guidora", namen), RegErgebnis::Ok);
    EXPECT_EQ(namen, QStringList({"Gemeinsames", "Guidora"}));
    ASSERT_EQ(RegUnterschluesselAuflisten(HKEY_LOCAL_MACHINE, "", namen), RegErgebnis::Ok);
    EXPECT_EQ(namen, QStringList({"Software"}));
    EXPECT_EQ(RegUnterschluesselAuflisten(HKEY_LOCAL_MACHINE, "Software\\Fehlt", namen), RegErgebnis::NichtGefunden);
}

TEST_F(Speicher, WerteJederArtUeberstehenDieDatei)
{
    ASSERT_EQ(RegSchluesselErstellen(HKEY_LOCAL_MACHINE, kSchluessel, "Anwendungsdaten"), RegErgebnis::Ok);
    const std::vector<std::pair<QString, RegDaten>> werte = {
        {"Text", {RegTyp::SZ, QByteArray("C:\\Pfad \"mit\" Zeichen\0", 22)}},
        {"Leer", {RegTyp::SZ, QByteArray("\0", 1)}},
        {"Umlaute und Zeilen", {RegTyp::SZ, QString("Größe\r\nzwei\tdrei").toUtf8()}},
        {"Kaputtes UTF-8", {RegTyp::SZ, QByteArray("a\xff\xc3(b\x7f")}},
        {"Zahl", {RegTyp::DWord, QByteArray("\xff\xff\xff\xff", 4)}},
        {"Binär", {RegTyp::Binary, QByteArray("\x00\x01\xfe", 3)}},
        {"LeerBinär", {RegTyp::Binary, QByteArray()}},
        {"Erweitert", {RegTyp::ExpandSZ, QByteArray("%HOME%\\x\0", 9)}},
        {"Mehrfach", {RegTyp::MultiSZ, QByteArray("a\0b\0\0", 5)}},
        {"Kurzes DWORD", {RegTyp::DWord, QByteArray("\x01\x02", 2)}},
        {"Anderer Typ", {static_cast<RegTyp>(11), QByteArray("\x01\x02\x03\x04\x05\x06\x07\x08", 8)}},
        {"", {RegTyp::SZ, QByteArray("Standardwert\0", 13)}},
    };
    for (const auto& [name, daten] : werte)
        ASSERT_EQ(RegWertSetzen(HKEY_LOCAL_MACHINE, kSchluessel, name, daten), RegErgebnis::Ok) << name.toStdString();
    for (const auto& [name, daten] : werte) {
        RegDaten gelesen;
        ASSERT_EQ(RegWertAbfragen(HKEY_LOCAL_MACHINE, kSchluessel, name.toUpper(), gelesen), RegErgebnis::Ok);
        EXPECT_EQ(gelesen.typ, daten.typ) << name.toStdString();
        EXPECT_EQ(gelesen.bytes, daten.bytes) << name.toStdString();
    }
    QStringList namen;
    ASSERT_EQ(RegWerteAuflisten(HKEY_LOCAL_MACHINE, kSchluessel, namen), RegErgebnis::Ok);
    EXPECT_EQ(namen.size(), static_cast<int>(werte.size()));
    // The file is readable text.
    const QByteArray text = Lesen(RegSpeicherPfad(HKEY_LOCAL_MACHINE));
    EXPECT_TRUE(text.startsWith("Quintaro-Registrierung 1\n"));
    EXPECT_TRUE(text.contains("[Software\\Ornavel\\Guidora\\Gemeinsames]\nKlasse=\"Anwendungsdaten\"\n"));
    EXPECT_TRUE(text.contains("\"Text\"=sz:\"C:\\\\Pfad \\\"mit\\\" Zeichen\\0\"\n"));
    EXPECT_TRUE(text.contains("\"Zahl\"=dword:4294967295\n"));
    EXPECT_TRUE(text.contains(QString("\"Umlaute und Zeilen\"=sz:\"Größe\\r\\nzwei\\tdrei\"").toUtf8()));
    EXPECT_TRUE(text.contains("\"Binär\"=binary:00 01 fe\n"));
}

TEST_F(Speicher, ErsetzenLoeschenUndSchluesselMitUnterschluesseln)
{
    ASSERT_EQ(RegSchluesselErstellen(HKEY_LOCAL_MACHINE, kSchluessel, "Anwendungsdaten"), RegErgebnis::Ok);
    ASSERT_EQ(RegWertSetzen(HKEY_LOCAL_MACHINE, kSchluessel, "Wert", {RegTyp::SZ, "a"}), RegErgebnis::Ok);
    ASSERT_EQ(RegWertSetzen(HKEY_LOCAL_MACHINE, kSchluessel, "WERT", {RegTyp::DWord, QByteArray(4, '\0')}),
              RegErgebnis::Ok);
    QStringList namen;
    RegWerteAuflisten(HKEY_LOCAL_MACHINE, kSchluessel, namen);
    EXPECT_EQ(namen, QStringList{"Wert"});
    EXPECT_EQ(RegWertSetzen(HKEY_LOCAL_MACHINE, "Software\\Fehlt", "Wert", {RegTyp::SZ, "a"}),
              RegErgebnis::NichtGefunden);
    EXPECT_FALSE(RegSchluesselExistiert(HKEY_LOCAL_MACHINE, "Software\\Fehlt"));

    EXPECT_EQ(RegWertEntfernen(HKEY_LOCAL_MACHINE, kSchluessel, "wert"), RegErgebnis::Ok);
    EXPECT_EQ(RegWertEntfernen(HKEY_LOCAL_MACHINE, kSchluessel, "wert"), RegErgebnis::NichtGefunden);

    EXPECT_EQ(RegSchluesselEntfernen(HKEY_LOCAL_MACHINE, "Software\\Ornavel\\Guidora"), RegErgebnis::HatUnterschluessel);
    EXPECT_TRUE(RegSchluesselExistiert(HKEY_LOCAL_MACHINE, kSchluessel));
    EXPECT_EQ(RegSchluesselEntfernen(HKEY_LOCAL_MACHINE, kSchluessel), RegErgebnis::Ok);
    EXPECT_FALSE(RegSchluesselExistiert(HKEY_LOCAL_MACHINE, kSchluessel));
    EXPECT_EQ(RegSchluesselEntfernen(HKEY_LOCAL_MACHINE, "Software\\Ornavel\\Guidora"), RegErgebnis::Ok);
    EXPECT_EQ(RegSchluesselEntfernen(HKEY_LOCAL_MACHINE, kSchluessel), RegErgebnis::NichtGefunden);
}

TEST_F(Speicher, VerweigertesSchreibenLaesstAllesStehen)
{
    ASSERT_EQ(RegSchluesselErstellen(HKEY_LOCAL_MACHINE, kSchluessel, "Anwendungsdaten"), RegErgebnis::Ok);
    const QByteArray vorher = Lesen(RegSpeicherPfad(HKEY_LOCAL_MACHINE));
    SchreibschutzSimulieren(dir.path());
    EXPECT_EQ(RegWertSetzen(HKEY_LOCAL_MACHINE, kSchluessel, "Wert", {RegTyp::SZ, "a"}), RegErgebnis::Verweigert);
    EXPECT_FALSE(RegLetzterFehler().isEmpty());
    EXPECT_EQ(RegSchluesselErstellen(HKEY_LOCAL_MACHINE, "Software\\Neu", "x"), RegErgebnis::Verweigert);
    EXPECT_EQ(RegSchluesselEntfernen(HKEY_LOCAL_MACHINE, kSchluessel), RegErgebnis::Verweigert);
    EXPECT_TRUE(RegSchluesselExistiert(HKEY_LOCAL_MACHINE, kSchluessel));  // reading still works
    EXPECT_EQ(Lesen(RegSpeicherPfad(HKEY_LOCAL_MACHINE)), vorher);
}

TEST_F(Speicher, BeschaedigterSpeicherWirdNichtUeberschrieben)
{
    const QString pfad = RegSpeicherPfad(HKEY_LOCAL_MACHINE);
    const std::vector<QByteArray> kaputt = {
        "kein Kopf\n",
        "Quintaro-Registrierung 1\n\"Wert\"=sz:\"a\"\n",                        // value before a key
        "Quintaro-Registrierung 1\n[Software]\n\"Wert\"=sz:\"a\n",              // open quote
        "Quintaro-Registrierung 1\n[Software]\n\"Wert\"=dword:4294967296\n",    // too large
        "Quintaro-Registrierung 1\n[Software]\n\"Wert\"=binary:0\n",            // half a byte
        "Quintaro-Registrierung 1\n[Software]\n\"Wert\"=text:\"a\"\n",          // unknown type
        "Quintaro-Registrierung 1\n[Software]\n\"W\"=sz:\"a\"\n\"w\"=sz:\"b\"\n",  // twice
        "Quintaro-Registrierung 1\n[Software]\n[software]\n",
        "Quintaro-Registrierung 1\n[Software]\n\"Wert\"=sz:\"a\\q\"\n",
    };
    for (const QByteArray& inhalt : kaputt) {
        Schreiben(pfad, inhalt);
        RegDaten d;
        EXPECT_EQ(RegWertAbfragen(HKEY_LOCAL_MACHINE, "Software", "Wert", d), RegErgebnis::Defekt) << inhalt.constData();
        EXPECT_EQ(RegSchluesselErstellen(HKEY_LOCAL_MACHINE, "Software\\Neu", "x"), RegErgebnis::Defekt);
        EXPECT_TRUE(RegLetzterFehler().contains("beschädigt")) << RegLetzterFehler().toStdString();
        EXPECT_EQ(Lesen(pfad), inhalt);
    }
}

TEST_F(Speicher, VonHandGeschriebeneDateiWirdGelesen)
{
    // Comments, blank lines, CR LF, a child before its parent, a missing parent.
    Schreiben(RegSpeicherPfad(HKEY_LOCAL_MACHINE),
              "Quintaro-Registrierung 1\r\n; Kommentar\r\n\r\n[Software\\A\\B]\r\n  \"x\" = dword: 7 \r\n"
              "[Software\\A]\r\nKlasse = \"K\"\r\n");
    RegDaten d;
    ASSERT_EQ(RegWertAbfragen(HKEY_LOCAL_MACHINE, "Software\\A\\B", "X", d), RegErgebnis::Ok);
    EXPECT_EQ(d.bytes, QByteArray("\x07\0\0\0", 4));
    QString klasse;
    ASSERT_EQ(RegKlasseLesen(HKEY_LOCAL_MACHINE, "Software\\A", klasse), RegErgebnis::Ok);
    EXPECT_EQ(klasse, "K");
    EXPECT_TRUE(RegSchluesselExistiert(HKEY_LOCAL_MACHINE, "Software"));
}

}
