// Cold start of the guide to its first page shown, against a bare web view showing the
// same page file, and the proportional memory (PSS) of each process tree after that page.
// Both print the start marker (QUINTARO_STARTMARKE); the two alternate, round by round.
// Each round then also shows 20 pages one after another on both sides: the guide runs its
// own page commands (QUINTARO_SEITENFOLGE: the caller's list, or the grid, day pages and
// searches below), the bare view loads the page files the guide showed, in the same order.
// The guide's own share is its tree's PSS less the bare view's, after the first page and
// after the 20 pages. Each run ends with a collection of the script engine's garbage on
// both sides (the engine started with --js-flags=--expose-gc) before the memory is read.
//
//   bench_start <program folder> [rounds] [guide arguments…]
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

double Jetzt()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

QString Last()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()).section(QLatin1Char(' '), 0, 2) : QString();
}

// The process and every descendant, from /proc.
std::vector<qint64> Baum(qint64 wurzel)
{
    std::vector<std::pair<qint64, qint64>> eltern;
    for (const QString& name : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool zahl = false;
        const qint64 pid = name.toLongLong(&zahl);
        if (!zahl)
            continue;
        QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QByteArray stat = f.readAll();
        const QList<QByteArray> teile = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
        if (teile.size() > 1)
            eltern.emplace_back(pid, teile[1].toLongLong());
    }
    std::vector<qint64> baum{wurzel};
    for (size_t i = 0; i < baum.size(); ++i)
        for (const auto& [pid, ppid] : eltern)
            if (ppid == baum[i])
                baum.push_back(pid);
    return baum;
}

// The PSS of a process tree, and how it divides: the tree's first process (the program)
// and the web engine's processes, each also as its anonymous part. The anonymous part
// hardly depends on what else runs on the machine; the rest, the files' pages, is shared
// with every other process that maps the same libraries.
struct Speicher {
    double gesamt = 0, haupt = 0, hauptAnonym = 0, engine = 0, engineAnonym = 0;
    double anonym() const { return hauptAnonym + engineAnonym; }
    int engineProzesse = 0;
};

Speicher PssMB(const std::vector<qint64>& baum)
{
    Speicher s;
    for (size_t i = 0; i < baum.size(); ++i) {
        QFile f(QStringLiteral("/proc/%1/smaps_rollup").arg(baum[i]));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        double pss = 0, anonym = 0;
        for (const QByteArray& zeile : f.readAll().split('\n')) {
            if (zeile.startsWith("Pss:"))
                pss = zeile.mid(4).trimmed().split(' ').value(0).toDouble() / 1024;
            else if (zeile.startsWith("Pss_Anon:"))
                anonym = zeile.mid(9).trimmed().split(' ').value(0).toDouble() / 1024;
        }
        s.gesamt += pss;
        if (i == 0) {
            s.haupt = pss;
            s.hauptAnonym = anonym;
        } else {
            s.engine += pss;
            s.engineAnonym += anonym;
            ++s.engineProzesse;
        }
    }
    return s;
}

bool Lebt(qint64 pid)
{
    return QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid));
}

void Beenden(QProcess& p, const std::vector<qint64>& baum)
{
    p.terminate();
    if (!p.waitForFinished(5000)) {
        p.kill();
        p.waitForFinished(2000);
    }
    for (int versuch = 0; versuch < 30; ++versuch) {
        bool offen = false;
        for (size_t i = 1; i < baum.size(); ++i)
            offen = offen || Lebt(baum[i]);
        if (!offen)
            return;
        QThread::msleep(100);
    }
    for (size_t i = 1; i < baum.size(); ++i)
        if (Lebt(baum[i]))
            ::kill(pid_t(baum[i]), SIGKILL);
}

// The guide's own work once its window stands: from the step after the window to the
// last step of the start, as the guide reports its steps (QUINTARO_STARTMARKE), less its
// waits for the browser, which are the engine's work.
const char* const kNachDemFenster = "Spezialbutton-Grafiken setzen";
const char* const kLetzterSchritt = "Webbrowser zeigen";

struct Lauf {
    double ms = -1;
    Speicher pss;
    double eigen = -1;
    QStringList seiten;   // the addresses of the pages of the sequence, as shown
    bool folgeFertig = false;
};

// Starts the program; at the end of its page sequence (for the guide without one: its first
// page), after the engine's garbage collection, the memory of its tree is read and the tree
// ended.
Lauf Starten(const QString& programm, const QStringList& argumente, const QProcessEnvironment& umgebung)
{
    QProcess p;
    p.setProcessEnvironment(umgebung);
    p.setStandardOutputFile(QProcess::nullDevice());
    p.setReadChannel(QProcess::StandardError);
    Lauf lauf;
    const double t0 = Jetzt();
    p.start(programm, argumente);
    if (!p.waitForStarted(10000)) {
        std::fprintf(stderr, "%s startet nicht\n", qPrintable(programm));
        return lauf;
    }
    QByteArray rest;
    double fensterDa = -1;
    double gewartet = 0;
    // Each page of a sequence has up to 20 s of its own.
    double frist = t0 + 30000;
    auto fertig = [&] { return lauf.ms >= 0 && lauf.folgeFertig; };
    while (!fertig() && Jetzt() < frist && p.state() == QProcess::Running) {
        p.waitForReadyRead(200);
        rest += p.readAllStandardError();
        qsizetype n;
        while ((n = rest.indexOf('\n')) >= 0) {
            const QByteArray zeile = rest.left(n);
            rest.remove(0, n + 1);
            if (zeile.startsWith("startmarke ")) {
                lauf.ms = zeile.mid(11).toDouble() - t0;
                frist = Jetzt() + 25000;
            } else if (zeile.startsWith("seitenmarke ")) {
                lauf.seiten << QString::fromUtf8(zeile.split(' ').value(3));
                frist = Jetzt() + 25000;
            } else if (zeile == "seitenfolge fertig") {
                lauf.folgeFertig = true;
            } else if (zeile.startsWith("startschritt ")) {
                const QByteArray rumpf = zeile.mid(13);
                const qsizetype leer = rumpf.indexOf(' ');
                const double t = rumpf.left(leer).toDouble();
                const QByteArray name = rumpf.mid(leer + 1);
                if (name == kNachDemFenster)
                    fensterDa = t;
                else if (name == kLetzterSchritt && fensterDa >= 0)
                    lauf.eigen = t - fensterDa - gewartet;
            } else if (zeile.startsWith("startwarten ") && fensterDa >= 0 && lauf.eigen < 0) {
                gewartet += zeile.mid(12).toDouble();
            }
        }
    }
    // The engine settles its processes first; the memory is read one second later.
    QThread::msleep(1000);
    p.readAllStandardError();
    const std::vector<qint64> baum = Baum(p.processId());
    lauf.pss = PssMB(baum);
    Beenden(p, baum);
    return lauf;
}

// Twenty pages: the day's grid, one channel's day pages, searches as the search box asks
// them and from the details' names, and the favourites list. The channels are among the
// first twelve of the demo listings.
const char* const kSeitenfolge = "Tabelle|[ShowTagesprogramm:ARD]|[ShowTagesprogramm:ZDF]|Suche:Krimi|[ShowTagesprogramm:RTL]|"
                                 "[SucheDarsteller:Michael]|[ShowTagesprogramm:SAT1]|Tabelle|[ShowTagesprogramm:PRO7]|"
                                 "Suche:Kommissar Flensburg|[ShowTagesprogramm:VOX]|[ShowTagesprogramm:Kabel]|[SucheRegie:John]|"
                                 "[ShowTagesprogramm:3SAT]|[ZurFavoritenliste]|[ShowTagesprogramm:WDR]|Suche:Cuxhaven|"
                                 "[ShowTagesprogramm:NDR]|Tabelle|[ShowTagesprogramm:ARD]";

struct Stat {
    double min, med, max;
};

Stat Statistik(std::vector<double> w)
{
    std::sort(w.begin(), w.end());
    return {w.front(), w[w.size() / 2], w.back()};
}

void Zeile(const char* was, const Stat& s, const char* einheit)
{
    const bool quotient = einheit[0] == 'x';
    std::printf(quotient ? "%-34s %8.2f / %8.2f / %8.2f %s\n" : "%-34s %8.1f / %8.1f / %8.1f %s\n", was, s.min, s.med,
                s.max, einheit);
}

}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "Aufruf: bench_start <Programmordner> [Runden] [Argumente des Guides…]\n");
        return 2;
    }
    const QString ordner = QDir(args[1]).absolutePath();
    const int runden = std::max(args.size() > 2 ? args[2].toInt() : 5, 1);
    const QStringList guideArgs = args.mid(3);
    const QString hier = QCoreApplication::applicationDirPath();
    const QString guide = QDir(hier).absoluteFilePath(QStringLiteral("../bin/guidora"));
    const QString ansicht = QDir(hier).absoluteFilePath(QStringLiteral("bench_start_ansicht"));
    const QString seite = ordner + QStringLiteral("/startseite.html");

    QTemporaryDir laufzeit;
    QFile::setPermissions(laufzeit.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), laufzeit.path());
    env.insert(QStringLiteral("TZ"), QStringLiteral("Europe/Berlin"));
    env.insert(QStringLiteral("QUINTARO_STARTMARKE"), QStringLiteral("1"));
    env.remove(QStringLiteral("QUINTARO_NACH_START_BEENDEN"));
    // Both sides end each run with a collection of the script engine's garbage, then the
    // memory is read: what the pages hold, not when the engine happens to collect.
    env.insert(QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS"),
               (env.value(QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS")) + QStringLiteral(" --js-flags=--expose-gc")).trimmed());
    QProcessEnvironment guideEnv = env;
    guideEnv.insert(QStringLiteral("QUINTARO_PROGRAMMORDNER"), ordner);
    guideEnv.insert(QStringLiteral("QUINTARO_KANALRAUM"), QStringLiteral("bench_start-%1").arg(QCoreApplication::applicationPid()));

    // The page sequence of the guide; the bare view is given the pages it showed.
    const QString folge = env.contains(QStringLiteral("QUINTARO_SEITENFOLGE")) ? env.value(QStringLiteral("QUINTARO_SEITENFOLGE"))
                                                                              : QString::fromLatin1(kSeitenfolge);
    QProcessEnvironment folgeEnv = guideEnv;
    folgeEnv.insert(QStringLiteral("QUINTARO_SEITENFOLGE"), folge);
    guideEnv.insert(QStringLiteral("QUINTARO_SEITENFOLGE"), QString());   // ends with the first page
    env.remove(QStringLiteral("QUINTARO_SEITENFOLGE"));

    std::printf("Programmordner %s, %d Runden, Last vorher %s\n", qPrintable(ordner), runden, qPrintable(Last()));
    // Warm-up: the guide writes its first page (the baseline's file) and the sequence's pages,
    // both fill the file cache.
    const Lauf a0 = Starten(guide, guideArgs, guideEnv);
    if (a0.ms < 0 || !QFileInfo::exists(seite)) {
        std::fprintf(stderr, "Der Guide zeigte keine erste Seite (%s)\n", qPrintable(seite));
        return 1;
    }
    Starten(ansicht, {seite}, env);
    const Lauf f0 = Starten(guide, guideArgs, folgeEnv);
    const int seitenZahl = int(folge.split(QLatin1Char('|'), Qt::SkipEmptyParts).size());
    if (!f0.folgeFertig || f0.seiten.size() != seitenZahl || f0.seiten.contains(QStringLiteral("-"))) {
        std::fprintf(stderr, "Der Guide zeigte nicht jede Seite der Folge (%lld von %d gezeigt: %s)\n", static_cast<long long>(f0.seiten.size()),
                     seitenZahl, qPrintable(f0.seiten.join(QLatin1Char(' '))));
        return 1;
    }
    const QStringList ansichtSeiten = QStringList{seite} + f0.seiten;
    Starten(ansicht, ansichtSeiten, env);
    std::printf("Seitenfolge (%d Seiten): %s\n", seitenZahl, qPrintable(folge));

    std::vector<double> zeitA, zeitB, pssA, pssB, quotient, pssQuotient, eigen, anteil1, anteil20, pss20A, pss20B;
    std::vector<double> anonym1, anonym20;
    std::vector<double> haupt20, hauptAnonym20, engine20, engineAnonym20, ansichtEngine20;
    for (int r = 0; r < runden; ++r) {
        Lauf a, b, a20, b20;
        if (r % 2 == 0) {
            a = Starten(guide, guideArgs, guideEnv);
            b = Starten(ansicht, {seite}, env);
            a20 = Starten(guide, guideArgs, folgeEnv);
            b20 = Starten(ansicht, ansichtSeiten, env);
        } else {
            // The bare view's sequence right after the last one (the guide's start rewrites
            // some of the sequence's files).
            b20 = Starten(ansicht, ansichtSeiten, env);
            a20 = Starten(guide, guideArgs, folgeEnv);
            b = Starten(ansicht, {seite}, env);
            a = Starten(guide, guideArgs, guideEnv);
        }
        if (a.ms < 0 || b.ms < 0 || !a.folgeFertig || !b.folgeFertig) {
            std::fprintf(stderr, "Runde %d: keine Startmarke (Guide %.0f, Ansicht %.0f)\n", r + 1, a.ms, b.ms);
            return 1;
        }
        if (!a20.folgeFertig || !b20.folgeFertig) {
            std::fprintf(stderr, "Runde %d: die Seitenfolge endete nicht (Guide %lld, Ansicht %lld Seiten)\n", r + 1,
                         static_cast<long long>(a20.seiten.size()), static_cast<long long>(b20.seiten.size()));
            return 1;
        }
        std::printf("Runde %d: Guide %7.1f ms %6.1f MB (eigene Arbeit nach dem Fenster %5.1f ms)   Ansicht %7.1f ms %6.1f MB   "
                    "%.2fx\n",
                    r + 1, a.ms, a.pss.gesamt, a.eigen, b.ms, b.pss.gesamt, a.ms / b.ms);
        std::printf("         nach %d Seiten: Guide %6.1f MB (Programm %5.1f, davon anonym %5.1f; %d Engine-Prozesse %5.1f, davon anonym %5.1f)"
                    "   Ansicht %6.1f MB (Programm %5.1f; Engine %5.1f)\n",
                    seitenZahl, a20.pss.gesamt, a20.pss.haupt, a20.pss.hauptAnonym, a20.pss.engineProzesse, a20.pss.engine,
                    a20.pss.engineAnonym, b20.pss.gesamt, b20.pss.haupt, b20.pss.engine);
        std::printf("         eigener Anteil des Guides: %5.1f MB nach der ersten Seite, %5.1f MB nach %d Seiten "
                    "(anonym %5.1f und %5.1f MB); Last %s\n",
                    a.pss.gesamt - b.pss.gesamt, a20.pss.gesamt - b20.pss.gesamt, seitenZahl, a.pss.anonym() - b.pss.anonym(),
                    a20.pss.anonym() - b20.pss.anonym(), qPrintable(Last()));
        std::fflush(stdout);
        if (a.eigen >= 0)
            eigen.push_back(a.eigen);
        zeitA.push_back(a.ms);
        zeitB.push_back(b.ms);
        pssA.push_back(a.pss.gesamt);
        pssB.push_back(b.pss.gesamt);
        quotient.push_back(a.ms / b.ms);
        pssQuotient.push_back(a.pss.gesamt / b.pss.gesamt);
        anteil1.push_back(a.pss.gesamt - b.pss.gesamt);
        anteil20.push_back(a20.pss.gesamt - b20.pss.gesamt);
        anonym1.push_back(a.pss.anonym() - b.pss.anonym());
        anonym20.push_back(a20.pss.anonym() - b20.pss.anonym());
        pss20A.push_back(a20.pss.gesamt);
        pss20B.push_back(b20.pss.gesamt);
        haupt20.push_back(a20.pss.haupt);
        hauptAnonym20.push_back(a20.pss.hauptAnonym);
        engine20.push_back(a20.pss.engine);
        engineAnonym20.push_back(a20.pss.engineAnonym);
        ansichtEngine20.push_back(b20.pss.engine);
    }
    std::printf("Last nachher %s\n\nmin / median / max\n", qPrintable(Last()));
    const Stat sa = Statistik(zeitA), sb = Statistik(zeitB), sq = Statistik(quotient);
    const Stat pa = Statistik(pssA), pb = Statistik(pssB), pq = Statistik(pssQuotient);
    const Stat s1 = Statistik(anteil1), s20 = Statistik(anteil20);
    Zeile("Guide bis zur ersten Seite", sa, "ms");
    Zeile("bloße Web-Ansicht, gleiche Seite", sb, "ms");
    Zeile("Verhältnis je Runde", sq, "x");
    const Stat se = eigen.empty() ? Stat{-1, -1, -1} : Statistik(eigen);
    Zeile("eigene Arbeit nach dem Fenster", se, "ms");
    Zeile("PSS Guide mit Browser", pa, "MB");
    Zeile("PSS bloße Web-Ansicht", pb, "MB");
    Zeile("PSS-Verhältnis je Runde", pq, "x");
    Zeile("eigener Anteil nach der ersten Seite", s1, "MB");
    Zeile("PSS Guide nach der Seitenfolge", Statistik(pss20A), "MB");
    Zeile("  davon das Programm", Statistik(haupt20), "MB");
    Zeile("    davon anonym", Statistik(hauptAnonym20), "MB");
    Zeile("  davon die Engine-Prozesse", Statistik(engine20), "MB");
    Zeile("    davon anonym", Statistik(engineAnonym20), "MB");
    Zeile("PSS Ansicht nach der Seitenfolge", Statistik(pss20B), "MB");
    Zeile("  davon die Engine-Prozesse", Statistik(ansichtEngine20), "MB");
    Zeile("eigener Anteil nach der Seitenfolge", s20, "MB");
    Zeile("  anonym, nach der ersten Seite", Statistik(anonym1), "MB");
    Zeile("  anonym, nach der Seitenfolge", Statistik(anonym20), "MB");
    std::printf("\nZiel Start <= 1.15x und eigene Arbeit nach dem Fenster <= 100 ms: %s (Median %.2fx, %.0f ms)\n",
                sq.med <= 1.15 && se.med >= 0 && se.med <= 100 ? "erreicht" : "verfehlt", sq.med, se.med);
    std::printf("Ziel PSS <= 1.3x und <= 250 MB: %s (Median %.2fx, %.1f MB)\n",
                pq.med <= 1.3 && pa.med <= 250 ? "erreicht" : "verfehlt", pq.med, pa.med);
    std::printf("Ziel eigener Anteil <= 40 MB nach der ersten Seite und nach %d Seiten: %s (Median %.1f und %.1f MB)\n", seitenZahl,
                s1.med <= 40 && s20.med <= 40 ? "erreicht" : "verfehlt", s1.med, s20.med);
    return 0;
}
