// A file-size limit (ulimit -f) makes the programs' writes fail and go through their failure
// messages, instead of SIGXFSZ ending them without a word.
#include "E2eHilfen.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <cstring>
#include <iostream>
#include <optional>
#include <sys/mount.h>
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

// A small tmpfs of its own, unmounted again whatever the test does.
struct KleinesDateisystem {
    QTemporaryDir ort;
    bool eingehaengt = false;
    explicit KleinesDateisystem(qint64 kilobyte)
    {
        const QByteArray optionen = "size=" + QByteArray::number(kilobyte) + "k";
        eingehaengt = ort.isValid() && ::mount("tmpfs", QFile::encodeName(ort.path()).constData(), "tmpfs", 0,
                                               optionen.constData()) == 0;
    }
    ~KleinesDateisystem()
    {
        if (eingehaengt && ::umount(QFile::encodeName(ort.path()).constData()) != 0)
            ::umount2(QFile::encodeName(ort.path()).constData(), MNT_DETACH);
    }
};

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

}
