// A file-size limit (ulimit -f) or a full disk makes the programs' writes fail and go through
// their failure messages, instead of SIGXFSZ ending them without a word.
#include "E2eHilfen.h"
#include "VollerDatentraeger.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <cstring>
#include <iostream>
#include <optional>
#include <sys/resource.h>
#include <unistd.h>

namespace {

using namespace E2e;

// Runs a program under a file-size limit of the given bytes.
Ergebnis MitSchreibgrenze(const QString& programm, const QStringList& argumente, const QString& programmordner, rlim_t grenze)
{
    QProcess p;
    p.setProcessEnvironment(Umgebung(programmordner));
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.setChildProcessModifier([grenze] {
        const rlimit r{grenze, grenze};
        ::setrlimit(RLIMIT_FSIZE, &r);
    });
    p.start(Bin + u'/' + programm, argumente);
    if (!p.waitForFinished(120000)) {
        p.kill();
        p.waitForFinished();
        return {-1, QStringLiteral("Zeit überschritten")};
    }
    const QString ausgabe = QString::fromUtf8(p.readAll());
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, ausgabe};
}

TEST(Schreibgrenze, ProgrammeMeldenDieGrenzeUndEndenMitFehler)
{
    Demoumgebung u;
    const QString fehler = u.Vorbereiten({QStringLiteral("--sender"), QStringLiteral("6"), QStringLiteral("--tage"),
                                          QStringLiteral("2"), QStringLiteral("--seed"), QStringLiteral("3")});
    ASSERT_TRUE(fehler.isEmpty()) << fehler.toStdString();
    struct Fall {
        const char* name;
        QString programm;
        QStringList argumente;
        rlim_t grenze;
    };
    const Fall faelle[] = {
        {"a new database", QStringLiteral("mdbtool"), {QStringLiteral("--schema"), u.tmp.filePath(QStringLiteral("neu.mdb"))}, 8192},
        {"a listings update", QStringLiteral("listfetch"), {QStringLiteral("/hidden")}, 256 * 1024},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const Ergebnis e = MitSchreibgrenze(f.programm, f.argumente, u.programmordner, f.grenze);
        EXPECT_GT(e.code, 0) << "-1: ended by a signal; 0: success reported\n" << e.ausgabe.toStdString();
    }
    // The limit cost nothing: the database is whole and the next run goes through.
    Datei db(u.mdb);
    EXPECT_EQ(db.Wert("PRAGMA integrity_check"), QStringLiteral("ok"));
    const Ergebnis weiter = u.Aktualisieren();
    EXPECT_EQ(weiter.code, 0) << weiter.ausgabe.toStdString();
}

qint64 Ordnergroesse(const QString& ordner)
{
    qint64 summe = 0;
    QDirIterator it(ordner, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        summe += QFileInfo(it.next()).size();
    return summe;
}

// A signed settings file that came but could not be stored whole (a size limit, a full disk)
// is named as such, not as one without a valid signature; the file is not taken as done, so
// the next run with room applies it.
TEST(Schreibgrenze, ASettingsFileThatCannotBeStoredIsNamedSo)
{
    Demoumgebung u;
    const QString fehler = u.Vorbereiten({QStringLiteral("--sender"), QStringLiteral("2"), QStringLiteral("--tage"),
                                          QStringLiteral("1"), QStringLiteral("--seed"), QStringLiteral("4"),
                                          QStringLiteral("--ohne-bilder")});
    ASSERT_TRUE(fehler.isEmpty()) << fehler.toStdString();
    const Macherschluessel schluessel = MacherschluesselMachen(u.tmp.path());
    ASSERT_FALSE(schluessel.oeffentlich.isEmpty()) << schluessel.fehler.toStdString();
    const QString& privat = schluessel.privat;
    const QString& vertraut = schluessel.oeffentlich;
    // About 600 KB, most of it comment lines.
    QByteArray inf = "datum=31.12.2030\r\nsql=\"Insert Into Keywords (Keyword) Values ('gross')\"\r\n";
    while (inf.size() < 600 * 1024)
        inf += "' " + QByteArray(200, 'k') + "\r\n";
    const QString infDatei = u.demo + QStringLiteral("/einstellungen/530/update.inf");
    {
        QFile f(infDatei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(inf), inf.size());
    }
    ASSERT_EQ(Starten(QStringLiteral("updatesign"), {QStringLiteral("sign-inf"), privat, infDatei, QStringLiteral("einstellungen")})
                  .code,
              0);

    const auto lauf = [&](const QString& ordner, rlim_t grenze) {
        QProcess p;
        QProcessEnvironment env = Umgebung(ordner);
        env.insert(QStringLiteral("QUINTARO_UPDATESCHLUESSEL"), vertraut);
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.setChildProcessModifier([grenze] {
            const rlimit r{grenze, grenze};
            ::setrlimit(RLIMIT_FSIZE, &r);
        });
        p.start(Bin + QStringLiteral("/listfetch"), {QStringLiteral("/hidden")});
        if (!p.waitForFinished(120000)) {
            p.kill();
            p.waitForFinished();
            return Ergebnis{-1, QStringLiteral("Zeit überschritten")};
        }
        return Ergebnis{p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAll())};
    };
    struct Fall {
        const char* name;
        QString grund;
        bool nurAlsRoot;
    } const faelle[] = {
        {"a file-size limit", QStringLiteral("Die Datei wäre größer, als für dieses Programm erlaubt ist."), false},
        {"a full disk", QStringLiteral("Nicht genügend Speicherplatz auf dem Datenträger."), true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        if (f.nurAlsRoot && ::geteuid() != 0) {
            std::cout << "Der volle Datenträger wird nur als root geprüft (ein kleines tmpfs wird eingehängt)." << std::endl;
            continue;
        }
        // The folder on a disk with room for the run's own files but not for the settings file.
        std::optional<KleinesDateisystem> fs;
        if (f.nurAlsRoot) {
            fs.emplace(Ordnergroesse(u.programmordner) / 1024 + 400);
            ASSERT_TRUE(fs->eingehaengt) << std::strerror(errno);
        }
        const QString ordner = (fs ? fs->ort.path() : u.tmp.path()) + QStringLiteral("/ordner%1").arg(&f - faelle);
        ASSERT_TRUE(OrdnerKopieren(u.programmordner, ordner));
        const Ergebnis e = lauf(ordner, f.nurAlsRoot ? RLIM_INFINITY : rlim_t(256 * 1024));
        EXPECT_EQ(e.code, 1) << e.ausgabe.toStdString();
        EXPECT_TRUE(e.ausgabe.contains(QStringLiteral("Die Datei „%1/update.inf“ des Einstellungsupdates kann nicht "
                                                      "gespeichert werden: %2 Die Einstellungsdatei wird nicht ausgeführt.")
                                           .arg(ordner, f.grund)))
            << e.ausgabe.toStdString();
        EXPECT_FALSE(e.ausgabe.contains(QStringLiteral("Signatur"))) << e.ausgabe.toStdString();
        EXPECT_FALSE(e.ausgabe.contains(u'\\')) << "paths as the system writes them\n" << e.ausgabe.toStdString();
        if (!f.nurAlsRoot) {
            // With room again the file runs: it was not taken as done.
            const Ergebnis weiter = lauf(ordner, RLIM_INFINITY);
            EXPECT_EQ(weiter.code, 0) << weiter.ausgabe.toStdString();
            Datei db(ordner + QStringLiteral("/tvdaten.mdb"));
            EXPECT_EQ(db.Wert("Select count(*) From Keywords Where Keyword='gross'"), QStringLiteral("1"));
        }
    }
}

QByteArray Inhalt(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(fehlt)");
}

// The listings update on a folder with little room left: a signed update.inf brings a pinned
// velmora.cfg of 3 MB, and the channels' archives, their unpacking and the database fill the
// rest. The line of every channel that failed names the disk, whether the disk filled while
// its archive was stored, while it was unpacked or while the database took it, and so does
// the download line's box; none names the server, the archive or other programs alone. With
// too little room for the database's index file the database step cannot open the database,
// and says that the disk is full. Nothing is lost: velmora.cfg as it was, each channel its old
// or its new listings whole, and the next run with room applies the settings file and imports
// every channel.
TEST(Schreibgrenze, AFullDiskInTheListingsUpdateIsNamedAsSuch)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "Der volle Datenträger wird nur als root geprüft (ein kleines tmpfs wird eingehängt).";
    Demoumgebung u;
    const QString fehler = u.Vorbereiten({QStringLiteral("--sender"), QStringLiteral("50"), QStringLiteral("--tage"),
                                          QStringLiteral("2"), QStringLiteral("--seed"), QStringLiteral("3"),
                                          QStringLiteral("--ohne-bilder")});
    ASSERT_TRUE(fehler.isEmpty()) << fehler.toStdString();
    const Ergebnis erster = u.Aktualisieren();
    ASSERT_EQ(erster.code, 0) << erster.ausgabe.toStdString();
    const Stand alt = StandLesen(Datei(u.mdb));
    ASSERT_EQ(alt.inhalt.size(), 50);

    // The maker's velmora.cfg with 3 MB of comment lines, pinned in a signed update.inf.
    const Macherschluessel schluessel = MacherschluesselMachen(u.tmp.path());
    ASSERT_FALSE(schluessel.oeffentlich.isEmpty()) << schluessel.fehler.toStdString();
    const QByteArray cfgAlt = Inhalt(u.programmordner + QStringLiteral("/velmora.cfg"));
    QByteArray cfgNeu = cfgAlt;
    while (cfgNeu.size() < 3 * 1024 * 1024)
        cfgNeu += "' " + QByteArray(200, 'v') + "\r\n";
    const QString einstellungen = u.demo + QStringLiteral("/einstellungen/530/");
    {
        QFile f(einstellungen + QStringLiteral("velmora.cfg"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(cfgNeu), cfgNeu.size());
        QFile inf(einstellungen + QStringLiteral("update.inf"));
        ASSERT_TRUE(inf.open(QIODevice::WriteOnly | QIODevice::Truncate));
        inf.write("datum=31.12.2030\r\nnaechstedateisha256=" +
                  QCryptographicHash::hash(cfgNeu, QCryptographicHash::Sha256).toHex() + "\r\ndownload=velmora.cfg\r\n");
    }
    ASSERT_EQ(Starten(QStringLiteral("updatesign"), {QStringLiteral("sign-inf"), schluessel.privat,
                                                     einstellungen + QStringLiteral("update.inf"),
                                                     QStringLiteral("einstellungen")})
                  .code,
              0);
    const auto lauf = [&](const QString& ordner, const QStringList& schalter) {
        QProcess p;
        QProcessEnvironment env = Umgebung(ordner);
        env.insert(QStringLiteral("QUINTARO_UPDATESCHLUESSEL"), schluessel.oeffentlich);
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(Bin + QStringLiteral("/listfetch"), schalter);
        if (!p.waitForFinished(120000)) {
            p.kill();
            p.waitForFinished();
            return Ergebnis{-1, QStringLiteral("Zeit überschritten")};
        }
        return Ergebnis{p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAll())};
    };
    const QString platte = QStringLiteral("Nicht genügend Speicherplatz auf dem Datenträger.");
    const qint64 belegt = Ordnergroesse(u.programmordner) / 1024;
    // The room left beside the copied folder, in KB, and the step that meets the full disk.
    // Before the database is opened the run stores its small files (the data index, the
    // settings file's record, the channel list); the database's index file then needs 32 KB.
    // With this demo set that step fails from 24 to 56 KB free; the two sizes lie well inside.
    enum class Voll { BeiDenSendern, BeimOeffnenDerDatenbank };
    const struct {
        qint64 frei;
        Voll voll;
        const char* wo;
    } faelle[] = {
        {1564, Voll::BeiDenSendern, "room for some channels: the disk fills during the imports"},
        {400, Voll::BeiDenSendern, "room for none: the disk is full from the first archives on"},
        {32, Voll::BeimOeffnenDerDatenbank, "no room for the database's index file"},
        {48, Voll::BeimOeffnenDerDatenbank, "no room for the database's index file"},
    };
    for (const auto& f : faelle) {
        const qint64 frei = f.frei;
        SCOPED_TRACE(std::to_string(frei) + " KB frei, " + f.wo);
        KleinesDateisystem fs(2 * belegt + 8192);
        ASSERT_TRUE(fs.eingehaengt) << std::strerror(errno);
        const QString ordner = fs.ort.filePath(QStringLiteral("ordner"));
        ASSERT_TRUE(OrdnerKopieren(u.programmordner, ordner));
        ASSERT_TRUE(fs.FreiLassen(frei)) << std::strerror(errno);
        const Ergebnis e = lauf(ordner, {QStringLiteral("/hidden"), QStringLiteral("/service")});
        EXPECT_EQ(e.code, 1) << e.ausgabe.toStdString();
        EXPECT_FALSE(e.ausgabe.contains(QStringLiteral("Datenträger- oder Netzwerkfehler"))) << e.ausgabe.toStdString();
        EXPECT_FALSE(e.ausgabe.contains(u'"' + ordner)) << "a file of the folder is quoted „…“\n" << e.ausgabe.toStdString();
        const bool datenbank = f.voll == Voll::BeimOeffnenDerDatenbank;
        EXPECT_EQ(e.ausgabe.contains(QStringLiteral("TV-Update: Die Datenbankdatei kann nicht geöffnet werden. Der genaue "
                                                    "Fehler lautet: (3026) %1")
                                         .arg(platte)),
                  datenbank)
            << e.ausgabe.toStdString();
        // Nor is there room for the settings at the end.
        if (datenbank)
            EXPECT_TRUE(e.ausgabe.contains(QStringLiteral("Die Einstellungen konnten nicht gespeichert werden: Die Datei "
                                                          "„%1/guidora.cfg“ kann nicht geschrieben werden. %2")
                                               .arg(ordner, platte)))
                << e.ausgabe.toStdString();

        const QStringList zeilen = e.ausgabe.split(u'\n');
        QStringList kanaele;
        int beimLaden = 0, beimEntpacken = 0;
        for (const QString& z : zeilen) {
            if (!z.contains(QStringLiteral("Die TV-Daten für ")))
                continue;
            kanaele << z;
            EXPECT_TRUE(z.contains(platte)) << z.toStdString();
            beimLaden += z.contains(QStringLiteral("konnten nicht geladen werden"));
            beimEntpacken += z.contains(QStringLiteral("Die entpackten Dateien können nicht geschrieben werden."));
        }
        EXPECT_FALSE(e.ausgabe.contains(QStringLiteral("Der Download ist fehlgeschlagen."))) << e.ausgabe.toStdString();
        EXPECT_FALSE(e.ausgabe.contains(QStringLiteral("abgewiesen"))) << e.ausgabe.toStdString();
        EXPECT_FALSE(e.ausgabe.contains(QStringLiteral("Signatur"))) << e.ausgabe.toStdString();
        std::cout << kanaele.size() << " Sender nicht aktualisiert: " << beimLaden << " beim Speichern des Archivs, "
                  << beimEntpacken << " beim Entpacken, " << kanaele.size() - beimLaden - beimEntpacken
                  << " in der Datenbank" << std::endl;
        const QString box = zeilen.filter(QStringLiteral("Probleme beim Download: ")).value(0);
        EXPECT_TRUE(box.contains(QStringLiteral("Die Datei \"%1einstellungen/530/velmora.cfg\" kann nicht heruntergeladen "
                                                "werden.")
                                     .arg(u.server->Adresse())))
            << e.ausgabe.toStdString();
        EXPECT_TRUE(box.contains(QStringLiteral("Die Datei „%1/update_velmora.cfg“ kann nicht gespeichert werden: %2")
                                     .arg(ordner, platte)))
            << box.toStdString();

        // Nothing lost, and each line stands for a channel that kept its old listings. Reading
        // the database needs room for its index file too.
        ASSERT_TRUE(fs.FreiLassen(8192)) << std::strerror(errno);
        EXPECT_EQ(Inhalt(ordner + QStringLiteral("/velmora.cfg")), cfgAlt);
        Stand s;
        {
            Datei db(ordner + QStringLiteral("/tvdaten.mdb"));
            EXPECT_EQ(db.Wert("PRAGMA integrity_check"), QStringLiteral("ok"));
            s = StandLesen(db);
        }
        EXPECT_EQ(s.inhalt, alt.inhalt) << "each channel holds its old or its new broadcasts, whole";
        int unveraendert = 0;
        for (auto it = alt.nummern.cbegin(); it != alt.nummern.cend(); ++it) {
            const auto n = s.nummern.value(it.key());
            const bool neu = n.first > it->second, keine = n.second <= it->second;
            EXPECT_TRUE(neu || keine) << it.key().toStdString() << " holds old and new rows at once";
            unveraendert += keine;
        }
        EXPECT_GT(unveraendert, 0) << "the disk did not fill";
        if (datenbank) {
            // The run ended before the channels, with the line of the download as a whole.
            EXPECT_TRUE(kanaele.isEmpty()) << e.ausgabe.toStdString();
            EXPECT_EQ(unveraendert, alt.nummern.size());
            EXPECT_TRUE(zeilen.contains(QStringLiteral("Download: ") + platte)) << e.ausgabe.toStdString();
        } else {
            EXPECT_EQ(kanaele.size(), unveraendert) << e.ausgabe.toStdString();
        }

        // With room again, the settings file and every channel come.
        const QString weiter = u.tmp.filePath(QStringLiteral("weiter%1").arg(frei));
        ASSERT_TRUE(OrdnerKopieren(ordner, weiter));
        const Ergebnis danach = lauf(weiter, {QStringLiteral("/hidden")});
        EXPECT_EQ(danach.code, 0) << danach.ausgabe.toStdString();
        EXPECT_TRUE(Inhalt(weiter + QStringLiteral("/velmora.cfg")) == cfgNeu) << "the settings file was taken as done";
        const Stand n = StandLesen(Datei(weiter + QStringLiteral("/tvdaten.mdb")));
        EXPECT_EQ(n.inhalt, alt.inhalt);
        for (auto it = alt.nummern.cbegin(); it != alt.nummern.cend(); ++it)
            EXPECT_GT(n.nummern.value(it.key()).first, s.nummern.value(it.key()).second) << it.key().toStdString();
    }
}

}
