#include "ZipTesthilfen.h"
#include "bench/Demodaten.h"
#include "listfetch/DatenfeldDatei.h"
#include "listfetch/FormZipsVerarbeiten.h"
#include "listfetch/ModulSignatur.h"

#include "platform/core/Cp1252.h"
#include "platform/core/Datum.h"

#include <QImage>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString kPasswort = QStringLiteral("#+$%&*!");

class Demogen : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ordner = new QTemporaryDir;
        DemoOptionen o;
        o.Saat = 7;
        o.Sender = 4;
        o.Tage = 2;
        o.Start = QDate(2026, 12, 14);
        o.Ausgabe = ordner->filePath("server");
        o.Url = "http://127.0.0.1:9999";
        o.Passwort = kPasswort;
        ASSERT_TRUE(DemodatenErzeugen(o, &fehler, &ergebnis)) << fehler.toStdString();
    }
    static void TearDownTestSuite() { delete ordner; }
    static QString P(const QString& rel) { return ordner->filePath("server/" + rel); }
    static QStringList Zeilen(const QString& rel)
    {
        return Plattform::AusCp1252(ZipTest::Lesen(P(rel))).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }
    // Unpacks one listed archive and reads its two files.
    static void Entpacken(const QString& archiv, const QString& datenNr, DatenfeldDatei& tv1, DatenfeldDatei& tv2)
    {
        QTemporaryDir ziel;
        FormZipsVerarbeiten form;
        ASSERT_TRUE(form.Unzippen(P("daten/" + archiv), ziel.path(), kPasswort));
        EXPECT_EQ(ZipTest::Dateien(ziel.path()), QStringList({datenNr + ".tv1", datenNr + ".tv2"}));
        QString grund;
        ASSERT_TRUE(tv1.Lesen(ziel.filePath(datenNr + ".tv1"), &grund)) << grund.toStdString();
        ASSERT_TRUE(tv2.Lesen(ziel.filePath(datenNr + ".tv2"), &grund)) << grund.toStdString();
    }

    static QTemporaryDir* ordner;
    static QString fehler;
    static DemoErgebnis ergebnis;
};
QTemporaryDir* Demogen::ordner = nullptr;
QString Demogen::fehler;
DemoErgebnis Demogen::ergebnis;

TEST_F(Demogen, IndexFilesAndChannelList)
{
    EXPECT_EQ(ergebnis.Sender, 4);
    EXPECT_EQ(Zeilen("daten/datainfo.txt").value(0), "20261214");
    EXPECT_TRUE(Zeilen("velmora.cfg").contains("tvdatenseiteqrtv=http://127.0.0.1:9999/daten/"));
    EXPECT_TRUE(Plattform::AusCp1252(ZipTest::Lesen(P("datumzeit.html"))).startsWith("14.12.2026 - 06:00"));
    const QStringList inf = Zeilen("einstellungen/530/update.inf");
    EXPECT_TRUE(inf.contains("datum=14.12.2026"));
    ASSERT_EQ(inf.filter("sender=").size(), 1);
    EXPECT_TRUE(inf.filter("sender=").value(0).contains(",http://127.0.0.1:9999/sender/")) << inf.join('|').toStdString();
    // The file it delivers is pinned by its content, on the line before its download.
    const qsizetype download = inf.indexOf("download=demoupdate.txt");
    ASSERT_GT(download, 0) << inf.join('|').toStdString();
    EXPECT_EQ(inf[download - 1], "naechstedateisha256=" +
                                     ModulSignatur::Pruefsumme(ZipTest::Lesen(P("einstellungen/530/demoupdate.txt"))));

    DatenfeldDatei sender;
    ASSERT_TRUE(sender.Lesen(P("daten/sender.lst")));
    ASSERT_EQ(sender.Datensaetze(), 4);
    // The update run reads the channel list by field number.
    EXPECT_EQ(sender.Zelle(1, 1).ToString(), "ARD");
    EXPECT_EQ(sender.Zelle(2, 1).ToString(), "001");
    EXPECT_EQ(sender.Wert(4, "SenderKennung").ToString(), "SAT1");
    EXPECT_EQ(sender.Wert(4, "Zeichen").ToString(), "velmora_sender32x32_sat1.gif");
    for (int r = 1; r <= 4; ++r) {
        const QImage logo(P("daten/logos/" + sender.Wert(r, "Zeichen").ToString()));
        EXPECT_EQ(logo.size(), QSize(32, 32)) << r;
        // A screen in the channel's shades on a clear ground.
        EXPECT_EQ(logo.pixelColor(0, 0).alpha(), 0) << r;
        EXPECT_EQ(logo.pixelColor(16, 20).alpha(), 255) << r;
        QSet<QRgb> farben;
        for (int y = 13; y < 27; ++y)
            farben.insert(logo.pixel(6, y));
        EXPECT_GT(farben.size(), 3) << r;
    }

    const QStringList verzeichnis = Zeilen("daten/dirinfo.lst");
    ASSERT_GE(verzeichnis.size(), 5);
    EXPECT_EQ(verzeichnis[0], "Art;Datei;Groesse;DatenNr;Von;Bis");
    EXPECT_EQ(verzeichnis[1], QString("TV;tv/001_20261214_2.zip;%1;001;20261214;20261215")
                                  .arg(QFileInfo(P("daten/tv/001_20261214_2.zip")).size()));
    for (const QString& zeile : verzeichnis.mid(1)) {
        const QStringList f = zeile.split(u';');
        ASSERT_EQ(f.size(), 6) << zeile.toStdString();
        EXPECT_EQ(QFileInfo(P("daten/" + f[1])).size(), f[2].toLongLong()) << zeile.toStdString();
        FormZipsVerarbeiten form;
        EXPECT_TRUE(form.ZipTesten(P("daten/" + f[1]), kPasswort)) << zeile.toStdString();
        EXPECT_FALSE(form.ZipTesten(P("daten/" + f[1]), "falsch")) << zeile.toStdString();
    }
}

TEST_F(Demogen, ArchivesHoldAGaplessDayOfBroadcasts)
{
    static const QStringList felder = {
        "Pos", "SenderKennung", "Beginn", "Ende", "Titel", "SendungID", "InhaltID", "Aktualisierung", "Showview",
        "ShowviewVPS", "VPS", "Kategorietext", "Kurzbeschreibung", "Bewertung", "Bilddateiname", "Dauer", "Genre",
        "Herstellungsjahr", "Herstellungsland", "Originaltitel", "Regie", "Bewertungen", "Kurzkritik", "FSK", "Keywords",
        "KzFilm", "Kz16zu9", "KzDolby", "KzDolbyDigital", "KzDolbySurround", "KzLive", "KzStereo", "KzSchwarzweis",
        "KzTelefon", "KzUncoded", "KzUntertitel", "KzZweikanalton", "KzAudiodescription", "KzBilddateiHeruntergeladen",
        "KzInFavoritenliste", "KzImArchiv", "KzWiederholung"};
    const QStringList kennungen = {"ARD", "ZDF", "RTL", "SAT1"}, nummern = {"001", "002", "004", "005"};
    QSet<QString> bilder;
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(kennungen[i].toStdString());
        DatenfeldDatei tv1, tv2;
        Entpacken(QString("tv/%1_20261214_2.zip").arg(nummern[i]), nummern[i], tv1, tv2);
        if (HasFatalFailure())
            return;
        for (const QString& f : felder)
            EXPECT_TRUE(tv1.FeldVorhanden(f)) << f.toStdString();
        EXPECT_FALSE(tv1.FeldVorhanden("KzHDTV"));
        ASSERT_GT(tv1.Datensaetze(), 30);
        ASSERT_EQ(tv2.Datensaetze(), tv1.Datensaetze());
        QSet<QString> ids;
        double ende = Plattform::DateSerial(2026, 12, 14) + Plattform::TimeSerial(5, 0, 0);
        for (int r = 1; r <= tv1.Datensaetze(); ++r) {
            EXPECT_EQ(tv1.Wert(r, "Pos").ToLong(), r);
            EXPECT_EQ(tv2.Wert(r, "Pos").ToLong(), r);
            EXPECT_EQ(tv1.Wert(r, "SenderKennung").ToString(), kennungen[i]);
            EXPECT_TRUE(tv1.Wert(r, "Beginn").IstDatum());
            EXPECT_NEAR(tv1.Wert(r, "Beginn").ToDatum(), ende, 1e-6) << r;
            ende = tv1.Wert(r, "Ende").ToDatum();
            EXPECT_FALSE(tv1.Wert(r, "Titel").ToString().isEmpty());
            ids.insert(tv1.Wert(r, "SendungID").ToString());
            if (tv1.Wert(r, "KzBilddateiHeruntergeladen").ToBool())
                bilder.insert(tv1.Wert(r, "Bilddateiname").ToString());
        }
        EXPECT_NEAR(ende, Plattform::DateSerial(2026, 12, 16) + Plattform::TimeSerial(5, 0, 0), 1e-6);
        EXPECT_EQ(ids.size(), tv1.Datensaetze()) << "SendungID is unique";
    }
    // Every picture a broadcast names is in a picture archive.
    QTemporaryDir ziel;
    auto bilderEntpacken = [&] {
        for (const QString& zeile : Zeilen("daten/dirinfo.lst"))
            if (zeile.startsWith("BILD;")) {
                FormZipsVerarbeiten form;
                ASSERT_TRUE(form.Unzippen(P("daten/" + zeile.section(u';', 1, 1)), ziel.path(), kPasswort));
            }
    };
    bilderEntpacken();
    ASSERT_FALSE(bilder.isEmpty());
    for (const QString& bild : bilder)
        EXPECT_FALSE(QImage(ziel.filePath(bild)).isNull()) << bild.toStdString();
    // The next update over the same listings writes no picture again.
    const auto vorher = ZipTest::Spuren(ziel.path());
    bilderEntpacken();
    EXPECT_EQ(ZipTest::Spuren(ziel.path()), vorher);
}

TEST_F(Demogen, SameSeedSameListingsOtherSeedOthers)
{
    auto erzeugen = [](uint64_t saat, const QString& aus) {
        DemoOptionen o;
        o.Saat = saat;
        o.Sender = 1;
        o.Tage = 1;
        o.Start = QDate(2026, 12, 14);
        o.Ausgabe = aus;
        o.Passwort = kPasswort;
        o.Bilder = false;
        QString f;
        EXPECT_TRUE(DemodatenErzeugen(o, &f)) << f.toStdString();
        QTemporaryDir ziel;
        FormZipsVerarbeiten form;
        EXPECT_TRUE(form.Unzippen(aus + "/daten/tv/001_20261214_1.zip", ziel.path(), kPasswort));
        return ZipTest::Lesen(ziel.filePath("001.tv1"));
    };
    const QByteArray a = erzeugen(7, ordner->filePath("a")), b = erzeugen(7, ordner->filePath("b"));
    const QByteArray c = erzeugen(8, ordner->filePath("c"));
    EXPECT_FALSE(a.isEmpty());
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    // Writing again into its own folder is fine.
    EXPECT_EQ(erzeugen(7, ordner->filePath("a")), a);
}

TEST_F(Demogen, RefusesForeignFolderAndBadOptions)
{
    ZipTest::Schreiben(ordner->filePath("fremd/wichtig.txt"), "bleibt");
    DemoOptionen o;
    o.Ausgabe = ordner->filePath("fremd");
    o.Sender = 1;
    o.Tage = 1;
    QString f;
    EXPECT_FALSE(DemodatenErzeugen(o, &f));
    EXPECT_TRUE(f.contains("nicht leer")) << f.toStdString();
    EXPECT_EQ(ZipTest::Lesen(ordner->filePath("fremd/wichtig.txt")), "bleibt");

    o.Ausgabe = ordner->filePath("neu");
    for (auto [sender, tage] : {std::pair{0, 1}, std::pair{500, 1}, std::pair{1, 0}, std::pair{1, 29}}) {
        o.Sender = sender;
        o.Tage = tage;
        EXPECT_FALSE(DemodatenErzeugen(o, &f)) << sender << "/" << tage;
    }
}

}
