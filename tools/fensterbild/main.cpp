// fensterbild [--programmordner ORDNER] AUSGABEORDNER: pictures of the family's windows,
// drawn offscreen, for checking their looks: the error and status windows and the side
// panel; with a program folder that holds listings also the main windows of both looks
// and in each look the second window, the settings, search, finder, reminder and print
// dialogs, the print preview (its first page, that page's end and the last page's) and the
// about window, the start-up window and the reminder program's window and menu.
// Each program runs in a process of its own on a copy of the folder, which stays unchanged.
#include "platform/core/AtomareDatei.h"
#include "platform/core/Schriften.h"
#include "shared/FormStatus.h"
#include "shared/FormSysFehler.h"
#include "shared/ModulInfDatei.h"
#include "shared/ModulStatus.h"
#include "shared/ModulSystem.h"
#include "tools/fensterbild/Aufnahme.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QPixmap>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

bool PanelBildSchreiben(const QString& datei);
int GuidoraBilder(const QString& look);
int NudgebellBilder();

namespace {

bool Kopieren(const QString& von, const QString& nach)
{
    if (!QDir().mkpath(nach))
        return false;
    for (const QFileInfo& e : QDir(von).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        // The programs and the temporary files stay behind.
        if (e.fileName() == QLatin1String("Temp") || (e.isFile() && e.isExecutable()))
            continue;
        const QString ziel = nach + QLatin1Char('/') + e.fileName();
        if (e.isDir() ? !Kopieren(e.filePath(), ziel) : !QFile::copy(e.filePath(), ziel))
            return false;
    }
    return true;
}

// Runs one part in a process of its own; its pictures' names come on standard output.
bool Teil(const QString& teil, const QString& ziel, const QProcessEnvironment& umgebung)
{
    QProcess p;
    p.setProcessEnvironment(umgebung);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--teil"), teil, ziel});
    if (!p.waitForFinished(300000)) {
        p.kill();
        p.waitForFinished();
        std::fprintf(stderr, "fensterbild: %s endete nicht\n", qPrintable(teil));
        return false;
    }
    std::fputs(p.readAllStandardOutput().constData(), stdout);
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

bool Programmbilder(const QString& programmordner, const QString& ziel)
{
    QTemporaryDir arbeit;
    const QString ordner = arbeit.filePath(QStringLiteral("programm"));
    if (!arbeit.isValid() || !Kopieren(programmordner, ordner)) {
        std::fprintf(stderr, "fensterbild: %s kann nicht kopiert werden\n", qPrintable(programmordner));
        return false;
    }
    QProcessEnvironment u = QProcessEnvironment::systemEnvironment();
    u.insert(QStringLiteral("QUINTARO_PROGRAMMORDNER"), ordner);
    u.insert(QStringLiteral("XDG_CONFIG_HOME"), arbeit.filePath(QStringLiteral("konfiguration")));
    u.insert(QStringLiteral("QUINTARO_KANALRAUM"), QStringLiteral("fensterbild-%1").arg(QCoreApplication::applicationPid()));
    // A desktop screen of the usual size, with frames around the windows, so that the
    // pictures show what fits on it.
    const QString schirm = arbeit.filePath(QStringLiteral("bildschirm.json"));
    QFile json(schirm);
    if (!json.open(QIODevice::WriteOnly)
        || json.write("{\"windowFrameMargins\": true, \"screens\": [{\"name\": \"Bildschirm\", \"x\": 0, \"y\": 0, "
                      "\"width\": 1920, \"height\": 1200, \"logicalDpi\": 96, \"logicalBpp\": 32, \"dpr\": 1}]}\n") < 0
        || !json.flush()) {
        std::fprintf(stderr, "fensterbild: %s kann nicht geschrieben werden\n", qPrintable(schirm));
        return false;
    }
    json.close();
    u.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + schirm);
    if (geteuid() == 0)
        u.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
    bool ok = true;
    for (const char* teil : {"modern", "klassisch", "nudgebell"})
        ok = Teil(QString::fromLatin1(teil), ziel, u) && ok;
    return ok;
}

int Eigene(const QString& ziel, const QString& programmordner)
{
    FormSysFehler::ShowFehler("Beim Anzeigen der Seite ist ein Fehler aufgetreten.", 3260, "SeiteDarstellen",
                              "Die Tabelle 'Sendungen' ist durch einen anderen Benutzer gesperrt.",
                              "Select * From Sendungen Where Pos=4711", "Fehler", true, true, true);
    const bool fehlerOk = FormSysFehler::Instanz().grab().save(ziel + "/FormSysFehler.png");

    ModulInfDatei::Konfiguration.tips = {"Wussten Sie schon?#Mit einem Doppelklick auf eine Sendung öffnen Sie ihre Details."};
    ModulStatus::StatusfensterAnzeigen(2);
    ModulStatus::StatusAktualisieren(2, 3, "Importiere Programmdaten..", "Download Status", 20, 90);
    FormStatus::Instanz().TipsTimer_Timer();
    const bool statusOk = FormStatus::Instanz().grab().save(ziel + "/FormStatus.png");

    const bool panelOk = PanelBildSchreiben(ziel + "/PanelStrip.png");

    if (!fehlerOk || !statusOk || !panelOk) {
        std::fprintf(stderr, "Bilder konnten nicht geschrieben werden.\n");
        return 1;
    }
    for (const char* name : {"FormSysFehler", "FormStatus", "PanelStrip"})
        std::printf("%s/%s.png\n", qPrintable(ziel), name);
    std::fflush(stdout);
    if (!programmordner.isEmpty() && !Programmbilder(programmordner, ziel)) {
        std::fprintf(stderr, "Nicht alle Fenster konnten aufgenommen werden.\n");
        return 1;
    }
    return 0;
}

}

namespace {
const char* const kAufruf = "Aufruf: fensterbild [--programmordner ORDNER] AUSGABEORDNER\n";
const char* const kHilfe =
    "Aufruf: fensterbild [--programmordner ORDNER] AUSGABEORDNER\n"
    "Bilder der Fenster des Quintaros, ohne Bildschirm gezeichnet, als PNG-Dateien im\n"
    "AUSGABEORDNER: Fehler- und Statusfenster und die Seitenleiste; mit einem Programmordner\n"
    "mit TV-Daten auch die Hauptfenster beider Ansichten, ihre Dialoge und die Erinnerung.\n"
    "\n"
    "  --programmordner ORDNER  nimmt die Fenster auf einer Kopie dieses Ordners auf\n"
    "  -h, --help               zeigt diese Hilfe und endet\n";
}

int main(int argc, char** argv)
{
    if (ModulSystem::HilfeAusgeben(argc, argv, kHilfe))
        return 0;
    // A name that looks like a switch is no output folder.
    for (int i = 1; i < argc; ++i) {
        const bool schalter = std::strcmp(argv[i], "--programmordner") == 0 || std::strcmp(argv[i], "--teil") == 0;
        if (schalter && i + 1 < argc) {
            ++i;
            continue;
        }
        if (argv[i][0] == '-' && !schalter) {
            std::fprintf(stderr, "fensterbild: unbekannter Schalter \"%s\"\n%s", argv[i], kAufruf);
            return 2;
        }
    }
    Plattform::SchreibgrenzeAlsFehler();
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    Plattform::SchriftenVorbereiten();
    QApplication app(argc, argv);
    ModulSystem::DeutscheQtTexteLaden();
    QStringList argumente = app.arguments().mid(1);
    QString teil, programmordner;
    if (argumente.size() == 3 && argumente[0] == QLatin1String("--teil"))
        teil = argumente.takeAt(1);
    else if (argumente.size() == 3 && argumente[0] == QLatin1String("--programmordner"))
        programmordner = argumente.takeAt(1);
    if (argumente.size() == 2)
        argumente.removeFirst();
    if (argumente.size() != 1) {
        std::fputs(kAufruf, stderr);
        return 2;
    }
    const QString ziel = QDir(argumente[0]).absolutePath();
    if (!QDir().mkpath(ziel)) {
        std::fprintf(stderr, "Ordner %s kann nicht angelegt werden.\n", qPrintable(ziel));
        return 1;
    }
    if (teil.isEmpty())
        return Eigene(ziel, programmordner);

    Aufnahme::ZielSetzen(ziel);
    int rc = 1;
    if (teil == QLatin1String("modern") || teil == QLatin1String("klassisch"))
        rc = GuidoraBilder(teil == QLatin1String("modern") ? QStringLiteral("quintaro5") : QStringLiteral("quintaro4"));
    else if (teil == QLatin1String("nudgebell"))
        rc = NudgebellBilder();
    for (const QString& datei : Aufnahme::Geschrieben())
        std::printf("%s\n", qPrintable(datei));
    for (const QString& fehler : Aufnahme::Fehler())
        std::fprintf(stderr, "fensterbild: %s\n", qPrintable(fehler));
    std::fflush(stdout);
    std::fflush(stderr);
    // The windows' own teardown is not what is checked here.
    std::_Exit(rc == 0 && Aufnahme::Fehler().isEmpty() ? 0 : 1);
}
