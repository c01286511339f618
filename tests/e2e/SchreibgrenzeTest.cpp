// A file-size limit (ulimit -f) makes the programs' writes fail and go through their failure
// messages, instead of SIGXFSZ ending them without a word.
#include "E2eHilfen.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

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

}
