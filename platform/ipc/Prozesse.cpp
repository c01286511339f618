#include "platform/ipc/Prozesse.h"

#include "platform/core/Laufzeitfehler.h"
#include "platform/core/Programmordner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace Plattform {

namespace {
const char* const kAnzeigeVariable = "QUINTARO_ANZEIGE";

QString ExeLesen(qint64 pid)
{
    // A program file replaced while it runs (an update) keeps its name in the list.
    return ProgrammdateiDesProzesses(pid);
}

// True while the process exists and is not a zombie.
bool Lebt(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray zeile = stat.readAll();
    const qsizetype klammer = zeile.lastIndexOf(')');
    if (klammer < 0 || klammer + 2 >= zeile.size())
        return false;
    const char zustand = zeile.at(klammer + 2);
    return zustand != 'Z' && zustand != 'X';
}

QProcessEnvironment UmgebungMitAnzeige(int anzeige)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kAnzeigeVariable), QString::number(anzeige));
    return env;
}

bool IstProgrammdatei(const QFileInfo& fi)
{
    return fi.isFile() && fi.isExecutable();
}

bool IstAdresse(const QString& datei)
{
    static const QRegularExpression schema(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    return schema.match(datei).hasMatch()
        && (datei.contains(QStringLiteral("://")) || datei.startsWith(QStringLiteral("mailto:"), Qt::CaseInsensitive));
}

// Between fork and exec: every descriptor beyond the standard channels closes at exec; only
// calls a child of a threaded program may make.
void NurStandardkanaeleBehalten()
{
    if (::close_range(3, ~0U, CLOSE_RANGE_CLOEXEC) == 0)
        return;
    // Kernels before 5.11.
    rlimit grenze {};
    const rlim_t bis = ::getrlimit(RLIMIT_NOFILE, &grenze) == 0 && grenze.rlim_cur != RLIM_INFINITY
                           ? std::min<rlim_t>(grenze.rlim_cur, 1 << 20)
                           : 65536;
    for (rlim_t fd = 3; fd < bis; ++fd)
        ::fcntl(int(fd), F_SETFD, FD_CLOEXEC);
}

// One record of the starter's report pipe: the started program's pid, or why it did not start.
struct Bericht {
    enum Art : int { Pid, Fehler } art;
    qint64 wert;
};

void Berichten(int fd, Bericht::Art art, qint64 wert)
{
    const Bericht b{art, wert};
    [[maybe_unused]] const ssize_t n = ::write(fd, &b, sizeof b);
}

int MitXdgOeffnen(const QString& ziel)
{
    const QString xdg = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (xdg.isEmpty())
        return Shell::KeineZuordnung;
    QProcess p;
    p.setProgram(xdg);
    p.setArguments({ziel});
    return LosgeloestStarten(p) ? Shell::Erfolg : Shell::KeineZuordnung;
}
}

void OhneGeerbteDateien(QProcess& p, bool mitDiesemEnden)
{
    if (!mitDiesemEnden) {
        p.setChildProcessModifier(NurStandardkanaeleBehalten);
        return;
    }
    const pid_t eltern = ::getpid();
    p.setChildProcessModifier([eltern] {
        NurStandardkanaeleBehalten();
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        // This program ended before the request took hold: nobody would send the signal.
        if (::getppid() != eltern)
            ::_exit(127);
    });
}

namespace {
// Starts p's program in a session of its own with nothing of this program's open: as a
// grandchild that nobody waits for (losgeloest), or as this program's child.
bool Starten(const QProcess& p, bool ohneAusgabe, bool losgeloest, qint64* pid)
{
    // A path is taken from this program's current folder, not from the started one's.
    const QString programm = p.program().contains(QLatin1Char('/')) ? QFileInfo(p.program()).absoluteFilePath()
                                                                     : QStandardPaths::findExecutable(p.program());
    if (programm.isEmpty())
        return false;
    // Everything the child needs is made before the fork.
    std::vector<QByteArray> teile{QFile::encodeName(programm)};
    for (const QString& a : p.arguments())
        teile.push_back(a.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& t : teile)
        argv.push_back(t.data());
    argv.push_back(nullptr);
    std::vector<QByteArray> umgebung;
    std::vector<char*> envp;
    char** env = environ;
    if (!p.processEnvironment().isEmpty()) {
        for (const QString& zeile : p.processEnvironment().toStringList())
            umgebung.push_back(zeile.toLocal8Bit());
        for (QByteArray& z : umgebung)
            envp.push_back(z.data());
        envp.push_back(nullptr);
        env = envp.data();
    }
    const QByteArray ordner = QFile::encodeName(p.workingDirectory());
    const QByteArray nichts = QFile::encodeName(QProcess::nullDevice());

    int rohr[2];
    if (::pipe2(rohr, O_CLOEXEC) != 0)
        return false;
    const pid_t kind = ::fork();
    if (kind < 0) {
        ::close(rohr[0]);
        ::close(rohr[1]);
        return false;
    }
    if (kind == 0) {
        ::close(rohr[0]);
        ::setsid();
        const pid_t enkel = losgeloest ? ::fork() : 0;
        if (enkel == 0) {
            ::signal(SIGPIPE, SIG_DFL);
            if (ohneAusgabe) {
                const int leer = ::open(nichts.constData(), O_WRONLY);
                if (leer >= 0) {
                    ::dup2(leer, STDOUT_FILENO);
                    ::dup2(leer, STDERR_FILENO);
                    if (leer > STDERR_FILENO)
                        ::close(leer);
                }
            }
            if (!ordner.isEmpty() && ::chdir(ordner.constData()) != 0) {
                Berichten(rohr[1], Bericht::Fehler, errno);
                ::_exit(127);
            }
            NurStandardkanaeleBehalten();
            ::execve(argv[0], argv.data(), env);
            Berichten(rohr[1], Bericht::Fehler, errno);
            ::_exit(127);
        }
        Berichten(rohr[1], enkel < 0 ? Bericht::Fehler : Bericht::Pid, enkel < 0 ? errno : enkel);
        ::_exit(0);
    }
    ::close(rohr[1]);
    int status = 0;
    if (losgeloest)
        while (::waitpid(kind, &status, 0) < 0 && errno == EINTR) {
        }
    // The pipe ends when the program runs (its end closes at exec) or its start failed.
    qint64 gestartet = losgeloest ? -1 : kind;
    bool fehler = false;
    Bericht b {};
    for (;;) {
        const ssize_t n = ::read(rohr[0], &b, sizeof b);
        if (n < 0 && errno == EINTR)
            continue;
        if (n != ssize_t(sizeof b))
            break;
        if (b.art == Bericht::Pid)
            gestartet = b.wert;
        else
            fehler = true;
    }
    ::close(rohr[0]);
    if (fehler && !losgeloest)
        while (::waitpid(kind, &status, 0) < 0 && errno == EINTR) {
        }
    if (fehler || gestartet <= 0)
        return false;
    if (pid)
        *pid = gestartet;
    return true;
}
}

bool LosgeloestStarten(const QProcess& p, bool ohneAusgabe, qint64* pid)
{
    return Starten(p, ohneAusgabe, true, pid);
}

bool BegleitetStarten(const QProcess& p, qint64* pid)
{
    return Starten(p, false, false, pid);
}

std::optional<int> Prozessergebnis(qint64 pid)
{
    if (pid <= 0)
        return -1;
    int status = 0;
    pid_t r;
    while ((r = ::waitpid(pid_t(pid), &status, WNOHANG)) < 0 && errno == EINTR) {
    }
    if (r == 0)
        return std::nullopt;
    if (r < 0)
        return -1;
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}

QList<ProzessInfo> LaufendeProzesse()
{
    QList<ProzessInfo> liste;
    const QStringList namen = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QList<qint64> pids;
    for (const QString& n : namen) {
        bool zahl = false;
        const qint64 pid = n.toLongLong(&zahl);
        if (zahl && pid > 0)
            pids << pid;
    }
    std::sort(pids.begin(), pids.end());
    for (qint64 pid : pids) {
        ProzessInfo p;
        p.pid = pid;
        p.pfad = ExeLesen(pid);
        if (p.pfad.isEmpty())
            continue;  // kernel threads, other users' processes, processes gone meanwhile
        struct stat st {};
        if (::stat(QByteArray("/proc/" + QByteArray::number(pid)).constData(), &st) != 0)
            continue;
        p.uid = unsigned(st.st_uid);
        liste << p;
    }
    return liste;
}

QString OhneExe(const QString& name)
{
    if (name.endsWith(QStringLiteral(".exe"), Qt::CaseInsensitive))
        return name.left(name.size() - 4);
    return name;
}

bool ProzessEnden(qint64 pid)
{
    if (pid <= 0 || ::kill(pid_t(pid), SIGTERM) != 0)
        return false;
    for (int i = 0; i < 40; ++i) {
        if (!Lebt(pid))
            return true;
        QThread::msleep(50);
    }
    return ::kill(pid_t(pid), SIGKILL) == 0 || !Lebt(pid);
}

QString ProgrammFinden(const QString& datei)
{
    if (datei.isEmpty())
        return {};
    const bool mitOrdner = datei.contains(QLatin1Char('/'));
    for (const QString& kandidat : {datei, OhneExe(datei)}) {
        if (mitOrdner) {
            if (IstProgrammdatei(QFileInfo(kandidat)))
                return QFileInfo(kandidat).absoluteFilePath();
        } else {
            const QString gefunden = QStandardPaths::findExecutable(kandidat);
            if (!gefunden.isEmpty())
                return gefunden;
        }
    }
    return {};
}

QStringList BefehlszeileZerlegen(const QString& befehlszeile)
{
    const QString text = befehlszeile.trimmed();
    if (text.isEmpty())
        return {};
    if (text.startsWith(QLatin1Char('"'))) {
        const qsizetype ende = text.indexOf(QLatin1Char('"'), 1);
        if (ende < 0)
            return {text.mid(1)};
        return QStringList{text.mid(1, ende - 1)} + QProcess::splitCommand(text.mid(ende + 1));
    }
    // An unquoted program path may hold blanks: the shortest run of words naming a program wins.
    const QStringList woerter = text.split(QLatin1Char(' '));
    for (qsizetype n = 1; n <= woerter.size(); ++n) {
        const QString programm = woerter.mid(0, n).join(QLatin1Char(' '));
        if (!ProgrammFinden(programm).isEmpty())
            return QStringList{programm} + QProcess::splitCommand(woerter.mid(n).join(QLatin1Char(' ')));
    }
    return QProcess::splitCommand(text);
}

int ShellAusfuehren(const QString& datei, const QString& parameter, const QString& ordner, int anzeige, qint64* begleitet)
{
    if (datei.trimmed().isEmpty())
        return Shell::DateiNichtGefunden;
    if (IstAdresse(datei))
        return MitXdgOeffnen(datei);

    const bool mitOrdner = datei.contains(QLatin1Char('/'));
    QString programm = ProgrammFinden(datei);
    if (programm.isEmpty()) {
        const QFileInfo fi(datei);
        if (fi.exists())
            return fi.isReadable() ? MitXdgOeffnen(fi.absoluteFilePath()) : Shell::ZugriffVerweigert;
        if (mitOrdner && !fi.absoluteDir().exists())
            return Shell::PfadNichtGefunden;
        return Shell::DateiNichtGefunden;
    }

    QProcess p;
    p.setProgram(programm);
    p.setArguments(QProcess::splitCommand(parameter));
    if (!ordner.isEmpty()) {
        if (!QFileInfo(ordner).isDir())
            return Shell::PfadNichtGefunden;
        p.setWorkingDirectory(ordner);
    }
    p.setProcessEnvironment(UmgebungMitAnzeige(anzeige));
    const bool gestartet = begleitet ? BegleitetStarten(p, begleitet) : LosgeloestStarten(p);
    return gestartet ? Shell::Erfolg : Shell::UngueltigesProgramm;
}

int StartenUndWarten(const QStringList& argumente, int anzeige)
{
    const QString programm = argumente.isEmpty() ? QString() : ProgrammFinden(argumente.first());
    if (programm.isEmpty())
        throw Laufzeitfehler(Fehlernummer::DateiNichtGefunden);
    QProcess p;
    p.setProgram(programm);
    p.setArguments(argumente.mid(1));
    p.setProcessEnvironment(UmgebungMitAnzeige(anzeige));
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    p.setInputChannelMode(QProcess::ForwardedInputChannel);
    OhneGeerbteDateien(p);
    p.start();
    if (!p.waitForStarted(-1))
        throw Laufzeitfehler(Fehlernummer::UngueltigerAufruf);
    if (!p.waitForFinished(-1))
        throw Laufzeitfehler(Fehlernummer::UngueltigerAufruf);
    if (p.exitStatus() == QProcess::CrashExit)
        return 128 + p.exitCode();
    return p.exitCode();
}

int StartAnzeige()
{
    bool ok = false;
    const int wert = qEnvironmentVariableIntValue(kAnzeigeVariable, &ok);
    return ok ? wert : 1;
}

QString Kernelversion()
{
    struct utsname u {};
    if (::uname(&u) != 0)
        return {};
    return QString::fromLocal8Bit(u.release);
}

}
