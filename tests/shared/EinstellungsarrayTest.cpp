#include "TestOrdner.h"
#include "platform/core/Datum.h"
#include "platform/core/Laufzeitfehler.h"
#include "shared/ModulEinstellungsarray.h"
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <set>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace ModulEinstellungsarray;

namespace {

class Einstellungsdatei : public MitProgrammordner {
protected:
    QString Datei() const { return Pfad("guidora.cfg"); }

    // The error of a call, or number 0.
    template <typename F>
    static Laufzeitfehler Fehler(F f)
    {
        try {
            f();
        } catch (const Laufzeitfehler& e) {
            return e;
        }
        return Laufzeitfehler(0, QStringLiteral("kein Fehler"));
    }
};

const QString kNichtInitialisiert = QStringLiteral(
    "Der Quintaro ist nicht initialisiert. Die Datei \"guidora.cfg\" exisitiert nicht. Starten Sie das "
    "Hilfsprogramm \"baseforge.exe\", um dieses Problem zu korrigieren.");

TEST_F(Einstellungsdatei, JedeArtUebersteht)
{
    Variant feld = NeuesEinstellungsarray();
    feld(1) = Variant(QStringLiteral("/opt/q/tvdaten.mdb"));
    feld(7) = Variant(int16_t(-5));
    feld(24) = Variant(int32_t(2000000000));
    feld(9) = Variant(true);
    feld(22) = Variant::Datum(Plattform::TimeSerial(5, 0, 0));
    feld(122) = Variant::Datum(Plattform::DateSerial(2014, 3, 2) + Plattform::TimeSerial(20, 15, 9));
    feld(51) = Variant(QStringLiteral("Zeile\r\nmit Ümlaut \"und\" \0 NUL"));
    feld(60) = Variant(1.25);
    feld(61) = Variant::Single(0.5f);
    feld(62) = Variant::Byte(200);
    feld(63) = Variant::Null();
    feld(64) = Variant(QString());
    Variant liste = Variant::Array1(1, 3);
    liste(1) = "ein";
    liste(2) = "zwei";
    liste(3) = "";
    feld(109) = liste;
    // Finders: 3 fields by 2 entries.
    Variant finder = Variant::Array2(1, 3, 1, 2);
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 2; ++j)
            finder(i, j) = Variant(QStringLiteral("F%1E%2").arg(i).arg(j));
    feld(115) = finder;
    Variant termine = Variant::Array2(1, 4, 1, 1);
    termine(1, 1) = Variant::Datum(Plattform::DateSerial(2014, 3, 2));
    termine(2, 1) = "Geburtstag";
    termine(3, 1) = Variant(int32_t(7));
    termine(4, 1) = Variant(false);
    feld(125) = termine;
    Variant schief = Variant::Array2(-2, 0, 5, 6);  // other bounds
    schief(-2, 6) = Variant::Array1(0, 0);         // an array inside an array
    feld(200) = schief;
    feld(201) = Variant::Array1(1, 0);  // no elements

    SetEinstellungsarray(feld);
    const Variant gelesen = GetEinstellungsarray();
    EXPECT_TRUE(gelesen == feld);
    EXPECT_EQ(gelesen(7).Typ(), VarTyp::Integer);
    EXPECT_EQ(gelesen(24).Typ(), VarTyp::Long);
    EXPECT_EQ(gelesen(122).Typ(), VarTyp::Date);
    EXPECT_EQ(gelesen(61).Typ(), VarTyp::Single);
    EXPECT_EQ(gelesen(115).Dimensionen(), 2);
    EXPECT_EQ(gelesen(115).UBound(1), 3);
    EXPECT_EQ(gelesen(115).UBound(2), 2);
    EXPECT_EQ(gelesen(115)(3, 1).ToString(), "F3E1");
    EXPECT_EQ(gelesen(200).LBound(1), -2);
    EXPECT_EQ(gelesen(200).LBound(2), 5);
    EXPECT_TRUE(gelesen(200)(-2, 6).IstArray());
    EXPECT_TRUE(gelesen(133).IstEmpty());
    EXPECT_EQ(gelesen(133).ToLong(), 0);
    EXPECT_EQ(gelesen(140).ToString(), "");
    EXPECT_TRUE(Lesen(Datei()).startsWith("QTEA"));
}

// A database inside the program folder is stored relative to it: a copied installation
// uses its own database. A stored path into another installation's folder is found again
// here; a database elsewhere stays where it is.
TEST_F(Einstellungsdatei, DatenbankImProgrammordnerZiehtMit)
{
    QTemporaryDir woanders;
    const QString kopie = woanders.filePath("kopie"), netz = woanders.filePath("netz");
    QDir().mkpath(kopie);
    QDir().mkpath(netz);
    Schreiben(Pfad("tvdaten.mdb"), "alt");
    Variant feld = NeuesEinstellungsarray();
    feld(1) = Variant(Pfad("tvdaten.mdb"));
    SetEinstellungsarray(feld);
    EXPECT_EQ(EinstellungsarrayLesen(Datei())(1).ToString(), "tvdaten.mdb");
    EXPECT_EQ(GetEinstellung(1).ToString(), Pfad("tvdaten.mdb"));
    EXPECT_EQ(feld(1).ToString(), Pfad("tvdaten.mdb")) << "the caller's array is left as it was";
    SetEinstellung(1, Variant(Pfad("daten/tv.mdb")));
    EXPECT_EQ(EinstellungsarrayLesen(Datei())(1).ToString(), "daten/tv.mdb");
    SetEinstellung(1, Variant(Pfad("tvdaten.mdb")));

    // The folder copied elsewhere.
    for (const char* n : {"guidora.cfg", "tvdaten.mdb"})
        ASSERT_TRUE(QFile::copy(Pfad(n), kopie + "/" + n));
    Plattform::ProgrammordnerSetzen(kopie);
    EXPECT_EQ(GetEinstellung(1).ToString(), kopie + "/tvdaten.mdb");

    // Settings written with absolute paths: another installation's folder, or a share.
    Schreiben(netz + "/tvdaten.mdb", "netz");
    struct Fall {
        QString gespeichert, erwartet;
    } const faelle[] = {
        {Pfad("tvdaten.mdb"), kopie + "/tvdaten.mdb"},
        {woanders.filePath("weg/tvdaten.mdb"), kopie + "/tvdaten.mdb"},
        {netz + "/tvdaten.mdb", netz + "/tvdaten.mdb"},
        {Pfad("andere.mdb"), Pfad("andere.mdb")},
    };
    for (const Fall& f : faelle) {
        Variant alt = NeuesEinstellungsarray();
        alt(1) = Variant(f.gespeichert);
        EinstellungsarraySchreiben(kopie + "/guidora.cfg", alt);
        EXPECT_EQ(GetEinstellung(1).ToString(), f.erwartet) << f.gespeichert.toStdString();
        EXPECT_EQ(GetEinstellungsarray()(1).ToString(), f.erwartet);
    }
}

// The pictures folder moves with the program folder in the same way, keeping its closing
// separator.
TEST_F(Einstellungsdatei, BilderordnerImProgrammordnerZiehtMit)
{
    QTemporaryDir woanders;
    const QString kopie = woanders.filePath("kopie"), netz = woanders.filePath("netz/Bilder");
    for (const QString& o : {Pfad("Hyperlinks"), kopie + "/Hyperlinks", netz})
        QDir().mkpath(o);
    SetEinstellungsarray(NeuesEinstellungsarray());
    SetEinstellung(6, Variant(Pfad("Hyperlinks/")));
    EXPECT_EQ(EinstellungsarrayLesen(Datei())(6).ToString(), "Hyperlinks/");
    EXPECT_EQ(GetEinstellung(6).ToString(), Pfad("Hyperlinks/"));
    Variant feld = GetEinstellungsarray();
    feld(6) = Variant(Pfad("Hyperlinks"));
    SetEinstellungsarray(feld);
    EXPECT_EQ(EinstellungsarrayLesen(Datei())(6).ToString(), "Hyperlinks");

    // The folder copied elsewhere, and settings written with absolute paths.
    ASSERT_TRUE(QFile::copy(Datei(), kopie + "/guidora.cfg"));
    Plattform::ProgrammordnerSetzen(kopie);
    EXPECT_EQ(GetEinstellung(6).ToString(), kopie + "/Hyperlinks");
    struct Fall {
        QString gespeichert, erwartet;
    } const faelle[] = {
        {Pfad("Hyperlinks/"), kopie + "/Hyperlinks/"},
        {woanders.filePath("weg/Hyperlinks/"), kopie + "/Hyperlinks/"},
        {netz + "/", netz + "/"},
        {"Hyperlinks/", kopie + "/Hyperlinks/"},
    };
    for (const Fall& f : faelle) {
        Variant alt = NeuesEinstellungsarray();
        alt(6) = Variant(f.gespeichert);
        EinstellungsarraySchreiben(kopie + "/guidora.cfg", alt);
        EXPECT_EQ(GetEinstellung(6).ToString(), f.erwartet) << f.gespeichert.toStdString();
    }
}

TEST_F(Einstellungsdatei, ZehnUndElfBytes)
{
    EXPECT_FALSE(EinstellungsdateiVorhanden());
    Schreiben(Datei(), QByteArray(10, 'x'));
    EXPECT_FALSE(EinstellungsdateiVorhanden());
    EXPECT_EQ(Fehler([] { GetEinstellungsarray(); }).Beschreibung, kNichtInitialisiert);
    Schreiben(Datei(), QByteArray(11, 'x'));
    EXPECT_TRUE(EinstellungsdateiVorhanden());  // whatever its content
    QDir(dir.path()).mkdir("ordner.cfg");
    Plattform::ProgrammordnerSetzen(Pfad("ordner.cfg"));
    EXPECT_FALSE(EinstellungsdateiVorhanden());
}

TEST_F(Einstellungsdatei, FehlendeDatei)
{
    for (auto f : {std::function<void()>([] { GetEinstellungsarray(); }), std::function<void()>([] { GetEinstellung(1); }),
                   std::function<void()>([] { SetEinstellung(1, Variant("x")); }),
                   std::function<void()>([] { SetEinstellung(600, Variant("x")); })}) {
        const Laufzeitfehler e = Fehler(f);
        EXPECT_EQ(e.Nummer, 1);
        EXPECT_EQ(e.Quelle, "GetEinstellungsarray");
        EXPECT_EQ(e.Beschreibung, kNichtInitialisiert);
    }
    EXPECT_FALSE(EinstellungsdateiVorhanden());
    EXPECT_FALSE(QFile::exists(Datei()));
}

TEST_F(Einstellungsdatei, EinzelnerIndex)
{
    SetEinstellungsarray(NeuesEinstellungsarray());
    SetEinstellung(87, Variant(int32_t(21)));
    SetEinstellung(599, Variant("letzter"));
    EXPECT_EQ(GetEinstellung(87).ToLong(), 21);
    EXPECT_EQ(GetEinstellung(599).ToString(), "letzter");
    const QByteArray vorher = Lesen(Datei());
    for (int index : {0, 600, -1}) {
        EXPECT_EQ(Fehler([&] { SetEinstellung(index, Variant("x")); }).Nummer, 9);
        EXPECT_EQ(Fehler([&] { GetEinstellung(index); }).Nummer, 9);
    }
    EXPECT_EQ(Lesen(Datei()), vorher);
    // Several indices land together, or none does when one is out of range.
    EXPECT_EQ(Fehler([] { SetEinstellungen({{124, Variant(int32_t(3))}, {600, Variant("x")}}); }).Nummer, 9);
    EXPECT_EQ(Lesen(Datei()), vorher);
    SetEinstellungen({{125, Variant("tabelle")}, {124, Variant(int32_t(1))}});
    EXPECT_EQ(GetEinstellung(124).ToLong(), 1);
    EXPECT_EQ(GetEinstellung(125).ToString(), "tabelle");
    EXPECT_EQ(GetEinstellung(87).ToLong(), 21);
    SetEinstellungsarray(NeuesEinstellungsarray());
    SetEinstellung(87, Variant(int32_t(21)));
    SetEinstellung(599, Variant("letzter"));
    // Only an array 1..599 is a settings array.
    EXPECT_EQ(Fehler([] { SetEinstellungsarray(Variant::Array1(0, 599)); }).Nummer, 5);
    EXPECT_EQ(Fehler([] { SetEinstellungsarray(Variant("x")); }).Nummer, 5);
    EXPECT_EQ(Lesen(Datei()), vorher);
}

TEST_F(Einstellungsdatei, BeschaedigteDateiBleibtUnveraendert)
{
    SetEinstellungsarray(NeuesEinstellungsarray());
    const QByteArray gut = Lesen(Datei());
    QByteArray riesig = gut.left(6);
    riesig += QByteArray("\x0c\x20\x01\x00\x01\x00\x00\x00\xff\xff\xff\x7f", 12);  // 2^31 elements
    riesig += QByteArray(20, '\0');
    QByteArray tiefe = gut.left(6);
    for (int i = 0; i < 40; ++i)
        tiefe += QByteArray("\x0c\x20\x01\x00\x01\x00\x00\x00\x01\x00\x00\x00", 12);
    const QByteArray kaputt[] = {
        gut.left(gut.size() - 1),               // cut short
        "XXXX" + gut.mid(4),                    // not our file
        gut.left(4) + "\x02\x00" + gut.mid(6),  // a later version
        riesig,
        tiefe,
        gut.left(6) + QByteArray("\x08\x00\xff\xff\x00\x00", 6) + QByteArray(10, 'a'),  // text too long
        gut.left(6) + QByteArray("\x63\x00", 2) + QByteArray(10, '\0'),                 // unknown kind
        gut.left(6) + QByteArray("\x08\x00\x01\x00\x00\x00", 6) + "a" + QByteArray(9, '\0'),  // no array
    };
    for (const QByteArray& inhalt : kaputt) {
        Schreiben(Datei(), inhalt);
        const Laufzeitfehler e = Fehler([] { GetEinstellungsarray(); });
        EXPECT_EQ(e.Nummer, 1);
        EXPECT_TRUE(e.Beschreibung.contains("beschädigt")) << e.Beschreibung.toStdString();
        EXPECT_EQ(Fehler([] { SetEinstellung(5, Variant("x")); }).Nummer, 1);
        EXPECT_EQ(Lesen(Datei()), inhalt);
    }
    // Bytes behind the record do not matter.
    Schreiben(Datei(), gut + "Rest");
    EXPECT_NO_THROW(GetEinstellungsarray());
}

// A folder where the file belongs is no missing file: it is read and refused as damaged,
// so no program starts on defaults and later fails to save them.
TEST_F(Einstellungsdatei, EinOrdnerAnStelleDerDateiIstBeschaedigt)
{
    ASSERT_TRUE(QDir().mkpath(Datei() + "/innen"));
    EXPECT_TRUE(EinstellungsdateiVorhanden());
    const Laufzeitfehler e = Fehler([] { GetEinstellungsarray(); });
    EXPECT_EQ(e.Nummer, 1);
    EXPECT_TRUE(e.Beschreibung.contains("beschädigt")) << e.Beschreibung.toStdString();
    EXPECT_TRUE(e.Beschreibung.contains("Ordner")) << e.Beschreibung.toStdString();
    EXPECT_EQ(Fehler([] { SetEinstellung(5, Variant("x")); }).Nummer, 1);
    EXPECT_TRUE(QFileInfo(Datei() + "/innen").isDir());
}

// The reason of a failed write is the one that happened: "Zugriff verweigert" only where
// access was refused.
TEST_F(Einstellungsdatei, DerGrundEinesFehlgeschlagenenSchreibensIstDerWahre)
{
    SetEinstellungsarray(NeuesEinstellungsarray());
    const QByteArray vorher = Lesen(Datei());
    Plattform::SchreibschutzSimulieren(dir.path());
    const Laufzeitfehler verweigert = Fehler([] { SetEinstellung(3, Variant("anders")); });
    Plattform::SchreibschutzSimulieren({});
    EXPECT_EQ(verweigert.Nummer, 70);
    EXPECT_EQ(verweigert.Beschreibung, "Zugriff verweigert: Die Datei „" + Datei() + "“ kann nicht geschrieben werden.");

    // A file-size limit, in a child process of its own.
    const QString zuGross =
        "Die Datei „" + Datei() + "“ kann nicht geschrieben werden. Die Datei wäre größer, als für dieses Programm erlaubt ist.";
    const pid_t kind = fork();
    if (kind == 0) {
        Plattform::SchreibgrenzeAlsFehler();
        const rlimit grenze{1000, 1000};
        setrlimit(RLIMIT_FSIZE, &grenze);
        const Laufzeitfehler e = Fehler([] { SetEinstellung(3, Variant(QString(3000, u'x'))); });
        _exit(e.Nummer != 70 ? 1 : e.Beschreibung.contains("Zugriff verweigert") ? 2 : e.Beschreibung != zuGross ? 3 : 0);
    }
    int status = 0;
    waitpid(kind, &status, 0);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: no write error, 2: access said to be refused, 3: not the file with its true "
                                         "reason";
    EXPECT_EQ(Lesen(Datei()), vorher);
}

TEST_F(Einstellungsdatei, NichtSchreibbarerOrdner)
{
    Variant feld = NeuesEinstellungsarray();
    feld(3) = "direkt";
    SetEinstellungsarray(feld);
    const QByteArray vorher = Lesen(Datei());
    Plattform::SchreibschutzSimulieren(dir.path());
    EXPECT_EQ(Fehler([] { SetEinstellung(3, Variant("anders")); }).Nummer, 70);
    EXPECT_EQ(Fehler([&] { SetEinstellungsarray(feld); }).Nummer, 70);
    EXPECT_EQ(Lesen(Datei()), vorher);
    EXPECT_EQ(GetEinstellung(3).ToString(), "direkt");
}

TEST(Slottabelle, BedeutungenUndVorgaben)
{
    int anzahl = 0;
    const Einstellungsslot* tabelle = SlotTabelle(anzahl);
    EXPECT_EQ(anzahl, 136);  // 1..140 without 80, 126, 128, 129
    std::set<QString> namen;
    for (int i = 0; i < anzahl; ++i) {
        const Einstellungsslot& s = tabelle[i];
        EXPECT_EQ(SlotBeschreibung(s.index), &s);
        if (*s.name)
            EXPECT_TRUE(namen.insert(QString::fromUtf8(s.name)).second) << s.name;
        else
            EXPECT_TRUE(*s.beschreibung) << s.index;
    }
    for (int index : {0, 80, 126, 128, 129, 141, 599})
        EXPECT_EQ(SlotBeschreibung(index), nullptr) << index;

    const QString ordner = "/opt/q/";
    auto vorgabe = [&](int i) { return SlotInitialwert(*SlotBeschreibung(i), ordner); };
    EXPECT_TRUE(vorgabe(Slot::DBDatei) == Variant("/opt/q/tvdaten.mdb"));
    EXPECT_TRUE(vorgabe(Slot::ProgrammPath) == Variant("/opt/q/"));
    EXPECT_TRUE(vorgabe(Slot::ProgrammHyperlinksPath) == Variant("/opt/q/Hyperlinks/"));
    EXPECT_TRUE(vorgabe(Slot::EigeneWaveDatei) == Variant("/opt/q/moviesound.wav"));
    EXPECT_TRUE(vorgabe(Slot::StandardTerminVorlauf) == Variant(int32_t(5)));
    EXPECT_TRUE(vorgabe(Slot::TVAnwendungPCMute) == Variant(true));
    EXPECT_TRUE(vorgabe(Slot::DarstellungsStartzeit) == Variant::Datum(Plattform::TimeSerial(5, 0, 0)));
    EXPECT_TRUE(vorgabe(Slot::LetztesFreshKick) == Variant::Datum(0));
    EXPECT_TRUE(vorgabe(Slot::LiveUpdateStartZeiten) == Variant("000000000:00"));
    EXPECT_TRUE(vorgabe(19) == Variant(""));
    EXPECT_TRUE(vorgabe(Slot::MaximalAnzahlDatensätze).IstEmpty());
    EXPECT_TRUE(vorgabe(Slot::Finder).IstEmpty());
    EXPECT_TRUE(vorgabe(93).IstEmpty());
    EXPECT_EQ(vorgabe(Slot::OutlookTerminInhalt).ToString(),
              "[Titel] ([Sender] [Uhrzeit])\r\n[Showview]\r\n[Kurzbeschreibung]\r\n\r\n[Langbeschreibung]\r\n\r\n"
              "Mehr zu dieser Sendung unter: [Hyperlink]\r\n");

    const Einstellungsslot& finder = *SlotBeschreibung(Slot::Finder);
    EXPECT_EQ(finder.art, SlotArt::Texttabelle);
    EXPECT_STREQ(finder.schluessel, "Software\\Ornavel\\Guidora\\Guidora\\Finder");
    EXPECT_STREQ(finder.felder[2], "SQLCode<i>");
    EXPECT_STREQ(SlotBeschreibung(Slot::AnzahlFinder)->wert, "Finder");
    EXPECT_STREQ(SlotBeschreibung(Slot::MaximalesDatenAlter)->schluessel, "Software\\Ornavel\\Guidora\\FreshKick");
    EXPECT_STREQ(SlotBeschreibung(Slot::DruckSchriftgröße)->wert, "DruckSchriftgröße");
    EXPECT_EQ(SlotBeschreibung(Slot::FilmvorschauDownload)->schluessel, nullptr);
}

}
