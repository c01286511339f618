#include "Fensterhilfe.h"

#include "platform/core/Laufzeitfehler.h"
#include "platform/core/OhneBenutzer.h"
#include "platform/core/Programmordner.h"
#include "shared/ModulAlwaysOnTop.h"
#include "shared/ModulDateiAuswählen.h"
#include "shared/ModulFenstertitelHoehe.h"
#include "shared/ModulForceFore.h"
#include "shared/ModulFreierBildschirmbereich.h"
#include "shared/ModulListviewZusatz.h"
#include "shared/ModulMausCursorPosition.h"
#include "shared/ModulMenueBitmaps.h"
#include "shared/ModulSystem.h"
#include "shared/ModulWaveAbspielen.h"
#include "shared/Twips.h"
#include "shared/cDialogBox.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QCursor>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QTableView>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <csignal>
#include <map>

namespace {

void Schreiben(const QString& pfad, const QByteArray& inhalt, bool ausfuehrbar = false)
{
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(inhalt);
    f.close();
    if (ausfuehrbar)
        f.setPermissions(f.permissions() | QFile::ExeOwner);
}

// A private desktop: its own search path, data and configuration folders, and fake
// programs that write their arguments, one a line, into <name>.args.
class Schreibtisch : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* v : {"PATH", "XDG_DATA_HOME", "XDG_DATA_DIRS", "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS"})
            alt[v] = qgetenv(v);
        qputenv("PATH", Pfad("bin").toLocal8Bit());
        qputenv("XDG_DATA_HOME", Pfad("data").toLocal8Bit());
        qputenv("XDG_DATA_DIRS", (Pfad("sysdata") + ':' + NurMime()).toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", Pfad("config").toLocal8Bit());
        qputenv("XDG_CONFIG_DIRS", Pfad("sysconfig").toLocal8Bit());
    }
    // A data folder with nothing but the system's MIME database, for the whole run (the
    // database keeps what it found).
    static QString NurMime()
    {
        static QTemporaryDir nurMime;
        QFile::link("/usr/share/mime", nurMime.path() + "/mime");
        return nurMime.path();
    }
    void TearDown() override
    {
        for (const auto& [v, wert] : alt)
            qputenv(v.c_str(), wert);
    }
    QString Pfad(const QString& rest) const { return ordner.path() + '/' + rest; }
    QString Programm(const QString& name)
    {
        const QString pfad = Pfad("bin/" + name);
        Schreiben(pfad, "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.args.tmp\" && /bin/mv \"$0.args.tmp\" \"$0.args\"\n", true);
        return pfad;
    }
    void Anwendung(const QString& ordnerRel, const QString& id, const QByteArray& exec, bool versteckt = false)
    {
        Schreiben(Pfad(ordnerRel + "/applications/" + id),
                  "[Desktop Entry]\nType=Application\nName=Test\nExec=" + exec + "\n" +
                      (versteckt ? "Hidden=true\n" : ""));
    }
    // Waits for a fake program's record of its arguments.
    QStringList Argumente(const QString& programm)
    {
        QFile f(programm + ".args");
        QDeadlineTimer frist(20000);
        while (!f.exists() && !frist.hasExpired())
            QThread::msleep(20);
        if (!f.open(QIODevice::ReadOnly))
            return {"<nicht gestartet>"};
        return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
    }

    QTemporaryDir ordner;
    std::map<std::string, QByteArray> alt;
};

TEST_F(Schreibtisch, OhneVerknuepfungKeinBrowser)
{
    Schreiben(Pfad("seite.html"), "<html></html>");
    EXPECT_TRUE(ModulSystem::Browseraufruf("http://example.org").isEmpty());
    EXPECT_FALSE(ModulSystem::URLImStandardbrowserOeffnen("http://example.org"));
    EXPECT_EQ(ModulSystem::GetVerknuepftesProgramm(Pfad("seite.html")), "");
}

TEST_F(Schreibtisch, VerknuepftesProgrammNachRangfolge)
{
    const QString browser = Programm("browser");
    const QString anderer = Programm("anderer");
    const QString editor = Programm("editor");
    Schreiben(Pfad("seite.html"), "<html></html>");
    Schreiben(Pfad("notiz.txt"), "Text");
    Schreiben(Pfad("protokoll.log"), "Zeile");

    // Installed handlers only.
    Anwendung("sysdata", "anderer.desktop", anderer.toUtf8() + " %U");
    Schreiben(Pfad("sysdata/applications/mimeinfo.cache"), "[MIME Cache]\ntext/html=anderer.desktop;\n");
    EXPECT_EQ(ModulSystem::GetVerknuepftesProgramm(Pfad("seite.html")), anderer);

    // The user's default wins; a hidden entry does not count.
    Anwendung("data", "versteckt.desktop", editor.toUtf8(), true);
    Anwendung("data", "browser.desktop", "\"" + browser.toUtf8() + "\" --neu %u");
    Schreiben(Pfad("config/mimeapps.list"),
              "[Default Applications]\ntext/html=versteckt.desktop;browser.desktop;\n"
              "[Added Associations]\ntext/plain=anderer.desktop;\n");
    EXPECT_EQ(ModulSystem::GetVerknuepftesProgramm(Pfad("seite.html")), browser);

    // A type without its own handler takes its parent type's (a log file is plain text).
    Anwendung("data", "editor.desktop", editor.toUtf8() + " %f");
    Schreiben(Pfad("data/applications/mimeapps.list"), "[Default Applications]\ntext/plain=editor.desktop\n");
    EXPECT_EQ(ModulSystem::GetVerknuepftesProgramm(Pfad("notiz.txt")), editor);
    EXPECT_EQ(ModulSystem::GetVerknuepftesProgramm(Pfad("protokoll.log")), editor);

    // A file that does not exist has no program.
    EXPECT_EQ(ModulSystem::GetVerknuepftesProgramm(Pfad("fehlt.html")), "");
}

TEST_F(Schreibtisch, BrowserBekommtDieAdresseAlsEinArgument)
{
    const QString browser = Programm("browser");
    Anwendung("data", "browser.desktop", browser.toUtf8() + " --neu %u");
    Schreiben(Pfad("config/mimeapps.list"), "[Default Applications]\ntext/html=browser.desktop\n");
    const QString adresse = "file:///opt/Hilfe mit Leer\"zeichen.html";
    EXPECT_EQ(ModulSystem::Browseraufruf(adresse), QStringList({browser, "--neu", adresse}));

    ASSERT_TRUE(ModulSystem::URLImStandardbrowserOeffnen(adresse));
    EXPECT_EQ(Argumente(browser), QStringList({"--neu", adresse}));

    // Where xdg-open is present it starts the address.
    const QString xdgOpen = Programm("xdg-open");
    EXPECT_EQ(ModulSystem::Browseraufruf(adresse), QStringList({xdgOpen, adresse}));
}

TEST_F(Schreibtisch, WaveUeberPaplayOderAplay)
{
    const QString wave = Pfad("klingel.wav");
    Schreiben(wave, "RIFF");
    EXPECT_TRUE(ModulWaveAbspielen::Abspielbefehl(wave).isEmpty());  // no player

    const QString aplay = Programm("aplay");
    EXPECT_EQ(ModulWaveAbspielen::Abspielbefehl(wave), QStringList({aplay, "-q", wave}));
    const QString paplay = Programm("paplay");
    EXPECT_EQ(ModulWaveAbspielen::Abspielbefehl(wave), QStringList({paplay, wave}));
    EXPECT_TRUE(ModulWaveAbspielen::Abspielbefehl(Pfad("fehlt.wav")).isEmpty());
    EXPECT_TRUE(ModulWaveAbspielen::Abspielbefehl("").isEmpty());

    // A relative name is played from the current folder, as an absolute path.
    const QString vorher = QDir::currentPath();
    QDir::setCurrent(ordner.path());
    EXPECT_EQ(ModulWaveAbspielen::Abspielbefehl("klingel.wav"), QStringList({paplay, wave}));
    ModulWaveAbspielen::WaveAbspielen("klingel.wav");
    QDir::setCurrent(vorher);
    EXPECT_EQ(Argumente(paplay), QStringList({wave}));

    // The session's own sound server's player comes first where it is present.
    const QString pwPlay = Programm("pw-play");
    EXPECT_EQ(ModulWaveAbspielen::Abspielbefehl(wave), QStringList({pwPlay, wave}));
}

// Every play that fails gives the system beep and a line in the log: a player that ends
// with an error (an installed player with no sound server to play to), a file that cannot
// be read, no player at all.
TEST_F(Schreibtisch, EinAbspielenDasScheitertGibtDenSystemtonUndEineZeile)
{
    Plattform::ProgrammordnerSetzen(ordner.path());
    const QString log = QDir(ordner.path()).filePath(Plattform::Programmlog());
    const QString wave = Pfad("klingel.wav");
    Schreiben(wave, "RIFF");
    const QByteArray gut = "#!/bin/sh\nexit 0\n";
    const struct {
        const char* name;
        QByteArray spieler;  // bin/paplay; empty: none
        QString datei;
        const char* zeile;
    } faelle[] = {
        {"a player that ends with an error", "#!/bin/sh\necho 'Verbindung verweigert' >&2\nexit 1\n", wave,
         "\"paplay\" endete mit Fehler 1 (Verbindung verweigert)"},
        {"a player that is killed", "#!/bin/sh\nkill -9 $$\n", wave, "\"paplay\" brach ab"},
        {"a file that cannot be read", gut, Pfad("fehlt.wav"), "Die Datei kann nicht gelesen werden"},
        {"no player", {}, wave, "Kein Abspielprogramm gefunden"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        QFile::remove(Pfad("bin/paplay"));
        if (!f.spieler.isEmpty())
            Schreiben(Pfad("bin/paplay"), f.spieler, true);
        QFile::remove(log);
        bool ton = false;
        ModulWaveAbspielen::AbspielerSetzen({{}, {}, [&ton] { ton = true; }});
        ModulWaveAbspielen::WaveAbspielen(f.datei);
        // The player's end is the sign to wait for; the deadline only keeps a broken run from hanging.
        for (QDeadlineTimer frist(60000); !ton && !frist.hasExpired();)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        ModulWaveAbspielen::AbspielerSetzen({});
        EXPECT_TRUE(ton);
        QFile protokoll(log);
        const QString text = protokoll.open(QIODevice::ReadOnly) ? QString::fromUtf8(protokoll.readAll()) : QString();
        EXPECT_TRUE(text.contains(QString::fromUtf8(f.zeile))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("ertönt der Systemton"))) << text.toStdString();
    }
    Plattform::ProgrammordnerSetzen({});
}

// A wave file's format: sample rate, channels, bits per sample and the byte rate it claims.
struct Waveformat {
    quint32 abtastrate;
    quint16 kanaele;
    quint16 bits;
    quint32 bytesProSekunde;
};

// A wave file's header: a chunk before the format where one is given, then the format, then
// the data chunk with the size it claims and the bytes it has.
QByteArray Wave(const Waveformat& format, quint32 angegeben, int vorhanden, const QByteArray& davor = {})
{
    const auto zahl = [](quint32 n, int breite) {
        QByteArray b;
        for (int i = 0; i < breite; ++i)
            b += char((n >> (8 * i)) & 0xff);
        return b;
    };
    QByteArray fmt = zahl(1, 2) + zahl(format.kanaele, 2) + zahl(format.abtastrate, 4) + zahl(format.bytesProSekunde, 4) +
                     zahl(quint32(format.kanaele * ((format.bits + 7) / 8)), 2) + zahl(format.bits, 2);
    QByteArray inhalt = "WAVE" + davor + "fmt " + zahl(quint32(fmt.size()), 4) + fmt + "data" + zahl(angegeben, 4) +
                        QByteArray(vorhanden, '\x80');
    return "RIFF" + zahl(quint32(inhalt.size()), 4) + inhalt;
}

// Mono, 8 bits, at the given rate.
QByteArray Wave(quint32 bytesProSekunde, quint32 angegeben, int vorhanden, const QByteArray& davor = {})
{
    return Wave({bytesProSekunde, 1, 8, bytesProSekunde}, angegeben, vorhanden, davor);
}

// The player's limit is the sound's length and five seconds, in whole seconds. The length
// comes from a byte rate the format bears out, never slower than 8000 bytes a second; else
// from the file's size at that rate (the header here is 44 bytes).
TEST_F(Schreibtisch, DieGrenzeDesAbspielensFolgtDerLaengeDesKlangs)
{
    const struct {
        const char* name;
        QByteArray inhalt;
        int grenzeMs;
    } faelle[] = {
        {"two seconds", Wave(8000, 16000, 16000), 7000},
        {"a part second rounds up", Wave(44100, 22050, 22050), 6000},
        {"stereo, 16 bits", Wave({44100, 2, 16, 176400}, 352800, 352800), 7000},
        {"a chunk before the format", Wave(8000, 24000, 24000, "LIST" + QByteArray(4, '\0')), 8000},
        {"a size the file does not hold", Wave(8000, 0xffffffffu, 24000), 8000},
        {"no header: the file's size at 8000 bytes a second", QByteArray(24000, 'x'), 8000},
        {"a rate of one byte a second counts as the slowest", Wave(1, 8000, 8000), 6000},
        {"a slow rate the format bears out counts as the slowest", Wave({4000, 1, 8, 4000}, 16000, 16000), 7000},
        {"a byte rate below what the format gives", Wave({44100, 2, 16, 1}, 15956, 15956), 7000},
        {"a byte rate above what the format gives", Wave({8000, 1, 8, 1000000}, 23956, 23956), 8000},
        {"no channels", Wave({8000, 0, 8, 8000}, 15956, 15956), 7000},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Schreiben(Pfad("klang.wav"), f.inhalt);
        EXPECT_EQ(ModulWaveAbspielen::SpielgrenzeMs(Pfad("klang.wav")), f.grenzeMs);
    }
}

// A player that never ends (one waiting for a sound server that does not answer) is ended at
// its limit: one beep, one line, no player left; each play the same.
TEST_F(Schreibtisch, EinAbspielerDerNichtEndetWirdBeendetUndDerSystemtonErtoent)
{
    Plattform::ProgrammordnerSetzen(ordner.path());
    const QString log = QDir(ordner.path()).filePath(Plattform::Programmlog());
    const QString wave = Pfad("klingel.wav");
    Schreiben(wave, Wave(8000, 800, 800));
    Schreiben(Pfad("bin/pw-play"), "#!/bin/sh\necho $$ >> \"" + Pfad("spieler.pid").toLocal8Bit() + "\"\nexec /bin/sleep 600\n", true);
    int toene = 0;
    ModulWaveAbspielen::AbspielerSetzen({{}, {}, [&toene] { ++toene; }});
    const auto spieler = [this] {
        QFile f(Pfad("spieler.pid"));
        QList<pid_t> pids;
        if (f.open(QIODevice::ReadOnly))
            for (const QByteArray& zeile : f.readAll().split('\n'))
                if (!zeile.trimmed().isEmpty())
                    pids << pid_t(zeile.trimmed().toInt());
        return pids;
    };
    const auto laeuft = [](pid_t pid) { return ::kill(pid, 0) == 0; };
    for (int runde = 1; runde <= 2; ++runde) {
        SCOPED_TRACE(runde);
        ModulWaveAbspielen::WaveAbspielen(wave);
        // The player's pid is its sign of life.
        for (QDeadlineTimer frist(60000); spieler().size() < runde && !frist.hasExpired();)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        ASSERT_EQ(spieler().size(), runde);
        // The beep, then the player gone (and reaped).
        for (QDeadlineTimer frist(60000); (toene < runde || laeuft(spieler().last())) && !frist.hasExpired();)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        EXPECT_EQ(toene, runde);
        EXPECT_FALSE(laeuft(spieler().last()));
    }
    ModulWaveAbspielen::AbspielerSetzen({});
    QFile protokoll(log);
    const QString text = protokoll.open(QIODevice::ReadOnly) ? QString::fromUtf8(protokoll.readAll()) : QString();
    EXPECT_EQ(text.count(QStringLiteral("Klang: \"pw-play\" endete nicht binnen 6 Sekunden und wurde beendet; statt \"") + wave +
                         QStringLiteral("\" ertönt der Systemton.")),
              2)
        << text.toStdString();
    EXPECT_EQ(text.count(QStringLiteral("Klang:")), 2) << text.toStdString();
    Plattform::ProgrammordnerSetzen({});
}

// An installed player is no sound output; a sound server of the session is.
TEST_F(Schreibtisch, EinAbspielprogrammAlleinIstKeineTonausgabe)
{
    if (!QDir(QStringLiteral("/dev/snd")).entryList({QStringLiteral("pcmC*p")}, QDir::System).isEmpty())
        GTEST_SKIP() << "this machine has a playback device of its own";
    Programm("paplay");
    Programm("pactl");
    const QByteArray altePulse = qgetenv("PULSE_SERVER");
    const QByteArray alteLaufzeit = qgetenv("XDG_RUNTIME_DIR");
    qunsetenv("PULSE_SERVER");
    qputenv("XDG_RUNTIME_DIR", Pfad("laufzeit").toLocal8Bit());
    QDir().mkpath(Pfad("laufzeit"));
    EXPECT_FALSE(ModulWaveAbspielen::AusgabeVorhanden());
    Schreiben(Pfad("laufzeit/pulse/native"), "");
    EXPECT_TRUE(ModulWaveAbspielen::AusgabeVorhanden());
    qputenv("XDG_RUNTIME_DIR", alteLaufzeit);
    if (!altePulse.isNull())
        qputenv("PULSE_SERVER", altePulse);
}

TEST(Dateidialog, FilterText)
{
    struct Fall {
        QString filter;
        QStringList erwartet;
    };
    const std::vector<Fall> faelle = {
        {"", {"Alle Dateien (*.*) (*)"}},
        {"Alle Dateien (*.*)|*.*", {"Alle Dateien (*.*) (*)"}},
        {"Wave-Dateien|*.wav|Alle Dateien (*.*)|*.*|", {"Wave-Dateien (*.wav)", "Alle Dateien (*.*) (*)"}},
        {"Wave-Dateien|*.wav|Alle Dateien (*.*)|*.*", {"Wave-Dateien (*.wav)", "Alle Dateien (*.*) (*)"}},
        {"Texte|*.txt;*.log", {"Texte (*.txt *.log)"}},
        {"TV-Applikation (tvapp.exe)|tvapp.exe|Alle Dateien (*.*)|*.*",
         {"TV-Applikation (tvapp.exe) (tvapp.exe tvapp)", "Alle Dateien (*.*) (*)"}},
        {"launchgate.exe", {"Alle Dateien (*.*) (*)"}},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(cDialogBox::FilterListe(f.filter), f.erwartet) << f.filter.toStdString();
}

class Dateidialoge : public ::testing::Test {
protected:
    void SetUp() override
    {
        Schreiben(ordner.path() + "/alt.cfg", "x");
    }
    // Acts on the open file dialog once it waits.
    static void ImDialog(std::function<void(QFileDialog&)> tat)
    {
        Fensterhilfe::Gleich([tat] {
            auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            tat(*d);
        });
    }
    QTemporaryDir ordner;
};

TEST_F(Dateidialoge, AbbrechenGibtLeerenText)
{
    cDialogBox box;
    ImDialog([](QFileDialog& d) { d.reject(); });
    EXPECT_EQ(box.OpenFile(), "");
    ImDialog([](QFileDialog& d) { d.reject(); });
    EXPECT_EQ(box.SaveFile("neu.cfg"), "");
    ImDialog([](QFileDialog& d) { d.reject(); });
    EXPECT_EQ(ModulDateiAuswählen::DateiAuswaehlen(), "");
}

TEST_F(Dateidialoge, OeffnenImStartordnerMitErstemFilter)
{
    QString ordnerGesehen, filterGesehen;
    bool mussExistieren = false;
    ImDialog([&](QFileDialog& d) {
        ordnerGesehen = d.directory().absolutePath();
        filterGesehen = d.selectedNameFilter();
        mussExistieren = d.fileMode() == QFileDialog::ExistingFile;
        d.selectFile(ordner.path() + "/alt.cfg");
        static_cast<QDialog&>(d).accept();
    });
    const QString gewaehlt = ModulDateiAuswählen::DateiAuswaehlen("Einstellungen|*.cfg|Alle Dateien (*.*)|*.*",
                                                                   ordner.path(), "alt.cfg");
    EXPECT_EQ(gewaehlt, ordner.path() + "/alt.cfg");
    EXPECT_EQ(ordnerGesehen, ordner.path());
    EXPECT_EQ(filterGesehen, "Einstellungen");
    EXPECT_TRUE(mussExistieren);
}

// The save dialog leaves an existing file to its caller: it is taken without a question.
TEST_F(Dateidialoge, SpeichernNimmtVorhandeneDateiOhneFrage)
{
    cDialogBox box;
    for (const char* name : {"/alt.cfg", "/neu.cfg"}) {
        bool gefragt = false;
        ImDialog([&](QFileDialog& d) {
            Fensterhilfe::Gleich([&] {
                if (auto* frage = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    gefragt = true;
                    frage->button(QMessageBox::No)->click();
                }
            });
            d.selectFile(ordner.path() + name);
            static_cast<QDialog&>(d).accept();
            if (d.isVisible())
                d.reject();
        });
        EXPECT_EQ(box.SaveFile("", "", ordner.path()), ordner.path() + name);
        EXPECT_FALSE(gefragt) << name;
    }
}

TEST(Fenstertitel, HoeheInTwips)
{
    QWidget w;
    w.resize(200, 100);
    w.show();
    // Offscreen reports no caption bar: 23 pixels are taken.
    EXPECT_EQ(ModulFenstertitelHoehe::GetFensterTitelHoeheInTwips(&w), Twips::AusPixel(23, &w));
    EXPECT_EQ(ModulFenstertitelHoehe::GetFensterTitelHoeheInTwips(&w, Skalierung::Twips), Twips::AusPixel(23, &w));
    try {
        ModulFenstertitelHoehe::GetFensterTitelHoeheInTwips(&w, Skalierung::Zoll);
        ADD_FAILURE() << "keine Ausnahme";
    } catch (const Laufzeitfehler& e) {
        EXPECT_EQ(e.Nummer, 1);
        EXPECT_EQ(e.Quelle, "GetFensterTitelHoeheInTwips");
        EXPECT_EQ(e.Beschreibung, "Nur Twips oder Pixel werden als Scalemode unterstützt.");
    }
    w.showMinimized();
    EXPECT_EQ(ModulFenstertitelHoehe::GetFensterTitelHoeheInTwips(&w), 0);
}

TEST(Twips, Umrechnung)
{
    QWidget w;
    ASSERT_EQ(w.logicalDpiY(), 96);
    EXPECT_EQ(Twips::ZuPixel(1500, &w), 100);
    EXPECT_EQ(Twips::AusPixel(23, &w), 345);
    // Neighbours meet: the edges are converted, not the sizes.
    const QRect a = Twips::Rechteck(0, 0, 100, 100, &w), b = Twips::Rechteck(100, 0, 100, 100, &w);
    EXPECT_EQ(a.right() + 1, b.left());
}

TEST(Fensterhelfer, MenueBild)
{
    QMainWindow fenster;
    QMenu* datei = fenster.menuBar()->addMenu("&Datei");
    QAction* versteckt = fenster.menuBar()->addMenu("Versteckt")->menuAction();
    versteckt->setVisible(false);
    QMenu* hilfe = fenster.menuBar()->addMenu("&Hilfe");
    datei->addAction("Öffnen");
    hilfe->addAction("Inhalt");
    hilfe->addSeparator();
    QAction* unsichtbar = hilfe->addAction("Unsichtbar");
    unsichtbar->setVisible(false);
    QAction* info = hilfe->addAction("Info");
    QPixmap bild(16, 16);
    bild.fill(Qt::red);

    // Hidden entries are not counted, separators are.
    ModulMenueBitmaps::MenueEintragBitmapSetzen(&fenster, 1, 2, bild);
    EXPECT_FALSE(info->icon().isNull());
    EXPECT_TRUE(unsichtbar->icon().isNull());
    // Positions outside the menu change nothing.
    ModulMenueBitmaps::MenueEintragBitmapSetzen(&fenster, 1, 7, bild);
    ModulMenueBitmaps::MenueEintragBitmapSetzen(&fenster, 5, 0, bild);
    EXPECT_TRUE(datei->actions().first()->icon().isNull());
}

TEST(Fensterhelfer, MausUndArbeitsbereich)
{
    QCursor::setPos(40, 70);
    int32_t x = 0, y = 0;
    ModulMausCursorPosition::GetMausCursorPosition(x, y);
    EXPECT_EQ(x, 40);
    EXPECT_EQ(y, 70);

    int32_t oben = -1, links = -1, rechts = -1, unten = -1;
    ModulFreierBildschirmbereich::GetFreierBildschirmbereich(oben, links, rechts, unten);
    const QRect r = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(oben, r.top());
    EXPECT_EQ(links, r.left());
    EXPECT_EQ(rechts, r.left() + r.width());
    EXPECT_EQ(unten, r.top() + r.height());
}

TEST(Fensterhelfer, ImmerObenUndZurueck)
{
    QWidget w;
    w.setGeometry(50, 60, 200, 100);
    w.show();
    const QRect ort = w.geometry();
    ModulAlwaysOnTop::AlwaysOnTopSetzen(&w, true);
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(w.geometry(), ort);
    for (int i = 0; i < 2; ++i) {
        ModulAlwaysOnTop::AlwaysOnTopSetzen(&w, false);
        EXPECT_TRUE(w.isVisible());
        EXPECT_FALSE(w.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        EXPECT_EQ(w.geometry(), ort);
    }
}

TEST(Fensterhelfer, ZeilenauswahlUndVordergrund)
{
    QTableView liste;
    ModulListviewZusatz::ListviewZeilenauswahl(&liste);
    EXPECT_EQ(liste.selectionBehavior(), QAbstractItemView::SelectRows);

    QWidget w;
    w.show();
    w.showMinimized();
    EXPECT_TRUE(ModulForceFore::ForceForeground(&w));
    EXPECT_FALSE(w.isMinimized());
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(ModulForceFore::ForceForeground(nullptr));
}

TEST(Fensterhelfer, DeutscheQtTexte)
{
    ASSERT_TRUE(ModulSystem::DeutscheQtTexteLaden());
    EXPECT_TRUE(ModulSystem::DeutscheQtTexteLaden());
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Abbrechen");
}

}
