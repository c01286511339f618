#include "tools/lowrights/ModulLowrights.h"

#include "platform/core/Cp1252.h"
#include "platform/core/Laufzeitfehler.h"
#include "platform/core/Programmordner.h"
#include "platform/core/Prompter.h"
#include "shared/ModulArchivschluessel.h"
#include "shared/ModulGrundbefehle.h"
#include "shared/ModulRegistrierung.h"
#include "tools/lowrights/FormOberfläche.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace ModulLowrights {

using namespace ModulRegistrierung;

namespace {

const QString kMarke = QStringLiteral("5E2A9");
// Digit i becomes kErsatz[i]; kRauschen are the noise letters. Both sets are disjoint
// from each other and from A to F.
const QString kErsatz = QStringLiteral("GHIJKLMNOP");
const QString kRauschen = QStringLiteral("QRSTUVWXYZ");
const QString kGeheim = QStringLiteral("geheim:");

std::function<bool(Konto&)>& Dialog()
{
    static std::function<bool(Konto&)> f;
    return f;
}
std::function<int(const Konto&, const QString&)>& Starter()
{
    static std::function<int(const Konto&, const QString&)> f;
    return f;
}

[[noreturn]] void NichtDecodierbar()
{
    throw Laufzeitfehler(1, QStringLiteral("Daten können nicht decodiert werden."));
}

QString Hex2(int wert) { return QStringLiteral("%1").arg(wert, 2, 16, QLatin1Char('0')).toUpper(); }

// The key is this machine's and this user's.
QByteArray Zweck()
{
    return QByteArrayLiteral("Quintaro Kontokennwort ") + QByteArray::number(getuid());
}

QString Lesen(const QString& name, const QString& vorgabe)
{
    Variant v{vorgabe};
    RegWertLesen(HKEY_CURRENT_USER, Startschluessel, name, v);
    return v.IstText() ? v.RohText() : v.ToString();
}

void Melden(const QString& text)
{
    Plattform::MsgBox(text, Box::Exclamation | Box::OKOnly, QStringLiteral("Eingeschränktes Benutzerkonto"));
}

// Waits up to `ms` for output on the terminal; false at the end or the time limit. The
// output is thrown away except for `zuletzt`, which keeps the tail to spot the prompt.
bool TerminalLesen(int fd, int ms, QByteArray& zuletzt)
{
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, ms) <= 0)
        return false;
    char puffer[256];
    const ssize_t n = ::read(fd, puffer, sizeof puffer);
    if (n <= 0)
        return false;
    zuletzt = (zuletzt + QByteArray(puffer, int(n))).right(64);
    return true;
}

// Ends the helper process and tells whether it ended on its own, with its code.
bool Beendet(pid_t pid, int& code, bool warten)
{
    int status = 0;
    const pid_t r = ::waitpid(pid, &status, warten ? 0 : WNOHANG);
    if (r != pid)
        return false;
    code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return true;
}

// The step between the switch and the program reports on its standard output.
constexpr const char* kGestartet = "QUINTARO-GESTARTET";
constexpr const char* kStartfehler = "QUINTARO-STARTFEHLER ";

// This program's own file, which the other account runs as the step to the program.
QString EigeneDatei() { return Plattform::Programmdatei(); }

// The error code and German reason for a program the step could not start.
int Startfehler(const QString& name, const QString& programm, int fehler)
{
    Melden(QStringLiteral("Das Programm \"%1\" konnte unter dem Benutzerkonto \"%2\" nicht gestartet werden: %3.")
               .arg(programm, name, QString::fromLocal8Bit(std::strerror(fehler))));
    return fehler == ENOENT ? 2 : (fehler == EACCES || fehler == EPERM) ? 5 : 1;
}

// What the step wrote: 0 started, an errno when the start failed, -1 when it said nothing.
int Schrittmeldung(const QByteArray& ausgabe)
{
    if (ausgabe.contains(kGestartet))
        return 0;
    const qsizetype i = ausgabe.lastIndexOf(kStartfehler);
    if (i < 0)
        return -1;
    bool ok = false;
    const int fehler = ausgabe.mid(i + qsizetype(std::strlen(kStartfehler))).trimmed().toInt(&ok);
    return ok && fehler > 0 ? fehler : EIO;
}

// An ordinary user starts the program under another account with its password: su asks
// for it on a terminal of our own and runs this program's file as the step that puts the
// program into a session of its own, away from that terminal, and says whether it started.
// The program is run directly, never through a shell; the password goes only to su.
int MitKennwortStarten(const QString& name, QByteArray kennwort, const QString& programm, const QString& ordner)
{
    const QString su = QStandardPaths::findExecutable(QStringLiteral("su"));
    const QString schritt = EigeneDatei();
    if (su.isEmpty() || schritt.isEmpty()) {
        kennwort.fill('\0');
        Melden(QStringLiteral("Der Start unter dem Benutzerkonto \"%1\" ist nicht möglich: Auf diesem System fehlt das "
                              "Programm \"%2\", das den Benutzer wechselt.")
                   .arg(name, su.isEmpty() ? QStringLiteral("su") : QStringLiteral("lowrights")));
        return 5;
    }
    const QByteArrayList teile = {QFile::encodeName(su), QByteArrayLiteral("su"), QByteArrayLiteral("-s"), QFile::encodeName(schritt),
                                  QByteArrayLiteral("--"), name.toLocal8Bit(), QByteArray(Abkoppelschalter),
                                  QFile::encodeName(programm)};
    std::vector<char*> argv;
    for (qsizetype i = 1; i < teile.size(); ++i)
        argv.push_back(const_cast<char*>(teile[i].constData()));
    argv.push_back(nullptr);
    const QByteArray arbeitsordner = QFile::encodeName(ordner);

    int terminal = -1;
    const pid_t pid = ::forkpty(&terminal, nullptr, nullptr, nullptr);
    if (pid < 0) {
        kennwort.fill('\0');
        return 8;
    }
    if (pid == 0) {
        if (!arbeitsordner.isEmpty() && ::chdir(arbeitsordner.constData()) != 0)
            ::_exit(126);
        ::execv(teile[0].constData(), argv.data());
        ::_exit(127);
    }

    // su asks with a line that ends in a colon; it may also start at once without asking.
    QElapsedTimer uhr;
    uhr.start();
    QByteArray zuletzt;
    int code = -1;
    bool gefragt = false, fertig = false;
    while (!gefragt && !fertig && uhr.elapsed() < 15000) {
        if (TerminalLesen(terminal, 100, zuletzt))
            gefragt = zuletzt.trimmed().endsWith(':');
        else
            fertig = Beendet(pid, code, false);
    }
    // What remains on the terminal once su has ended.
    while (fertig && TerminalLesen(terminal, 0, zuletzt)) {
    }
    if (gefragt) {
        kennwort += '\n';
        const bool geschrieben = ::write(terminal, kennwort.constData(), size_t(kennwort.size())) == kennwort.size();
        // A refused password takes su a few seconds (the failure delay).
        uhr.restart();
        while (geschrieben && !fertig && uhr.elapsed() < 30000) {
            if (!TerminalLesen(terminal, 100, zuletzt))
                fertig = Beendet(pid, code, false);
        }
        while (fertig && TerminalLesen(terminal, 0, zuletzt)) {
        }
    }
    kennwort.fill('\0');
    const int meldung = Schrittmeldung(zuletzt);
    zuletzt.fill('\0');
    if (!fertig) {
        ::kill(pid, SIGKILL);
        Beendet(pid, code, true);
        code = -1;
    }
    ::close(terminal);
    if (code == 0 && meldung == 0)
        return 0;
    if (meldung > 0)
        return Startfehler(name, programm, meldung);
    if (code == 0) {
        // su ended well, but the step never said that the program runs.
        Melden(QStringLiteral("Der Start unter dem Benutzerkonto \"%1\" ist fehlgeschlagen: Das Programm \"%2\" hat seinen "
                              "Start nicht bestätigt.")
                   .arg(name, programm));
        return 1460;
    }
    if (code == 1) {
        Melden(QStringLiteral("Das Kennwort für das Benutzerkonto \"%1\" wurde nicht angenommen.").arg(name));
        return 1326;
    }
    Melden(QStringLiteral("Der Start unter dem Benutzerkonto \"%1\" ist fehlgeschlagen: Der Benutzerwechsel %2.")
               .arg(name, code < 0 ? QStringLiteral("hat nicht rechtzeitig geantwortet")
                                   : QStringLiteral("endete mit dem Fehler %1").arg(code)));
    return code < 0 ? 1460 : 1;
}

int Starten(const Konto& k, const QString& ordner)
{
    const passwd* eigenes = getpwuid(geteuid());
    const QString ich = eigenes ? QString::fromLocal8Bit(eigenes->pw_name) : QString();
    QString name = k.Benutzername.trimmed();
    // The administrator's account is called root here.
    if (name.compare(QLatin1String("Administrator"), Qt::CaseInsensitive) == 0 && !getpwnam(name.toLocal8Bit().constData()))
        name = QStringLiteral("root");
    // A name that su would read as an option is no account either.
    if (name.isEmpty() || name.startsWith(QLatin1Char('-')) || !getpwnam(name.toLocal8Bit().constData())) {
        Melden(QStringLiteral("Das Benutzerkonto \"%1\" gibt es auf diesem Rechner nicht.").arg(k.Benutzername));
        return 1317;
    }
    const QFileInfo datei(k.Programm);
    if (!datei.isFile())
        return 2;
    const QString programm = datei.absoluteFilePath();
    if (name == ich)
        return QProcess::startDetached(programm, {}, ordner) ? 0 : 1;
    if (geteuid() == 0) {
        // The administrator needs no password to start for another account.
        const QString runuser = QStandardPaths::findExecutable(QStringLiteral("runuser"));
        if (runuser.isEmpty()) {
            Melden(QStringLiteral("Der Start unter dem Benutzerkonto \"%1\" ist nicht möglich: Auf diesem System fehlt das "
                                  "Programm \"runuser\", das den Benutzer wechselt.")
                       .arg(name));
            return 5;
        }
        QProcess wechsel;
        wechsel.setWorkingDirectory(ordner);
        wechsel.setStandardInputFile(QProcess::nullDevice());
        wechsel.start(runuser, {QStringLiteral("-u"), name, QStringLiteral("--"), EigeneDatei(),
                                QString::fromLatin1(Abkoppelschalter), programm});
        if (!wechsel.waitForFinished(30000)) {
            wechsel.kill();
            wechsel.waitForFinished();
            Melden(QStringLiteral("Der Start unter dem Benutzerkonto \"%1\" ist fehlgeschlagen: Der Benutzerwechsel hat nicht "
                                  "rechtzeitig geantwortet.")
                       .arg(name));
            return 1460;
        }
        const int meldung = Schrittmeldung(wechsel.readAllStandardOutput());
        if (meldung == 0 && wechsel.exitStatus() == QProcess::NormalExit && wechsel.exitCode() == 0)
            return 0;
        if (meldung > 0)
            return Startfehler(name, programm, meldung);
        Melden(QStringLiteral("Der Start unter dem Benutzerkonto \"%1\" ist fehlgeschlagen: Der Benutzerwechsel endete mit "
                              "dem Fehler %2.")
                   .arg(name)
                   .arg(wechsel.exitCode()));
        return 1460;
    }
    return MitKennwortStarten(name, k.Passwort.toUtf8(), programm, ordner);
}
}

bool AbkoppelnAusfuehren(int argc, char** argv, int& code)
{
    if (argc != 3 || std::strcmp(argv[1], Abkoppelschalter) != 0)
        return false;
    // The switch's terminal may hang up from now on; the program must not go with it.
    ::signal(SIGHUP, SIG_IGN);
    int meldeweg[2];
    if (::pipe2(meldeweg, O_CLOEXEC) != 0) {
        std::printf("\n%s%d\n", kStartfehler, errno);
        code = 3;
        return true;
    }
    const pid_t pid = ::fork();
    if (pid < 0) {
        std::printf("\n%s%d\n", kStartfehler, errno);
        code = 3;
        return true;
    }
    if (pid == 0) {
        ::close(meldeweg[0]);
        // A session of its own has no terminal that could hang up on it.
        ::setsid();
        const int leer = ::open("/dev/null", O_RDWR);
        if (leer >= 0) {
            for (int fd = 0; fd < 3; ++fd)
                ::dup2(leer, fd);
            if (leer > 2)
                ::close(leer);
        }
        ::signal(SIGHUP, SIG_DFL);
        char* args[] = {argv[2], nullptr};
        ::execv(argv[2], args);
        const int fehler = errno;
        [[maybe_unused]] const ssize_t n = ::write(meldeweg[1], &fehler, sizeof fehler);
        ::_exit(127);
    }
    ::close(meldeweg[1]);
    // The pipe closes at the program's exec: nothing read means it runs.
    int fehler = 0;
    ssize_t n;
    do
        n = ::read(meldeweg[0], &fehler, sizeof fehler);
    while (n < 0 && errno == EINTR);
    ::close(meldeweg[0]);
    if (n == 0) {
        std::printf("\n%s\n", kGestartet);
        code = 0;
    } else {
        std::printf("\n%s%d\n", kStartfehler, n == sizeof fehler ? fehler : EIO);
        code = 3;
    }
    std::fflush(stdout);
    return true;
}

void DialogSetzen(std::function<bool(Konto&)> f) { Dialog() = std::move(f); }
void StarterSetzen(std::function<int(const Konto&, const QString&)> f) { Starter() = std::move(f); }

QString DatenCodieren(const Datenfeld& Daten)
{
    const int lb = Daten.Untergrenze, ub = Daten.Obergrenze();
    bool gueltig = lb >= 0 && lb <= 255 && ub <= 255 && ub >= 0;
    for (const QString& e : Daten.Elemente)
        gueltig = gueltig && e.size() < 256;
    if (!gueltig)
        throw Laufzeitfehler(1, QStringLiteral("Daten können nicht codiert werden."));
    QString klar = kMarke + Hex2(lb) + Hex2(ub);
    for (const QString& e : Daten.Elemente) {
        klar += Hex2(int(e.size()));
        for (const char c : Plattform::ZuCp1252(e))
            klar += Hex2(static_cast<unsigned char>(c));
    }
    QString ergebnis;
    auto* zufall = QRandomGenerator::global();
    for (const QChar c : klar) {
        if (zufall->bounded(2))
            ergebnis += kRauschen[zufall->bounded(int(kRauschen.size()))];
        ergebnis += c.isDigit() ? kErsatz[c.digitValue()] : c;
    }
    return ergebnis.toLower();
}

Datenfeld DatenDecodieren(const QString& Text)
{
    QString klar;
    for (const QChar roh : Text.toUpper()) {
        if (kRauschen.contains(roh))
            continue;
        const qsizetype ziffer = kErsatz.indexOf(roh);
        klar += ziffer >= 0 ? QChar(u'0' + char16_t(ziffer)) : roh;
    }
    if (!klar.startsWith(kMarke))
        NichtDecodierbar();
    qsizetype pos = kMarke.size();
    auto hex = [&]() {
        if (pos + 2 > klar.size())
            NichtDecodierbar();
        bool ok = false;
        const int wert = klar.mid(pos, 2).toInt(&ok, 16);
        if (!ok)
            NichtDecodierbar();
        pos += 2;
        return wert;
    };
    Datenfeld d;
    d.Untergrenze = hex();
    const int ub = hex();
    if (ub < d.Untergrenze)
        NichtDecodierbar();
    for (int i = d.Untergrenze; i <= ub; ++i) {
        const int laenge = hex();
        QByteArray bytes;
        for (int j = 0; j < laenge; ++j)
            bytes += char(hex());
        d.Elemente << Plattform::AusCp1252(bytes);
    }
    return d;
}

QString PasswortSpeicherform(const QString& Passwort)
{
    if (Passwort.isEmpty())
        return {};
    const auto geheim = ModulArchivschluessel::GeheimnisVerschluesseln(Passwort, Zweck());
    if (!geheim)
        throw Laufzeitfehler(1, QStringLiteral("Das Kennwort kann auf diesem Rechner nicht verschlüsselt gespeichert werden "
                                               "(die Rechnerkennung /etc/machine-id fehlt)."));
    return kGeheim + QString::fromLatin1(geheim->toBase64());
}

QString PasswortAusSpeicherform(const QString& Gespeichert)
{
    if (Gespeichert.isEmpty())
        return {};
    if (!Gespeichert.startsWith(kGeheim))
        return DatenDecodieren(Gespeichert).Elemente.value(0);
    const auto klar = ModulArchivschluessel::GeheimnisEntschluesseln(
        QByteArray::fromBase64(Gespeichert.mid(kGeheim.size()).toLatin1()), Zweck());
    if (!klar)
        NichtDecodierbar();
    return *klar;
}

int AlsBenutzerStarten(const Konto& Konto, const QString& Arbeitsordner)
{
    return Starter() ? Starter()(Konto, Arbeitsordner) : Starten(Konto, Arbeitsordner);
}

void Main()
{
    Konto k;
    k.Programm = ModulGrundbefehle::BackslashAnhaengen(Plattform::Programmordner()) + QStringLiteral("launchgate");
    k.Benutzername = Lesen(QStringLiteral("Username"), k.Benutzername);
    const QString gespeichert = Lesen(QStringLiteral("Passwort"), {});
    k.Domaene = Lesen(QStringLiteral("Domäne"), {});
    k.Autologin = Lesen(QStringLiteral("Autologin"), QStringLiteral("0")).trimmed().toInt() != 0;
    k.Passwort = PasswortAusSpeicherform(gespeichert);
    if (!k.Autologin) {
        const bool bestaetigt = Dialog() ? Dialog()(k) : FormOberfläche::Abfragen(k);
        if (!bestaetigt)
            return;
    }
    const QString klasse = QStringLiteral("Anwendungsdaten");
    for (const char* s : {"Software\\Ornavel", "Software\\Ornavel\\Quintaro", "Software\\Ornavel\\Quintaro\\Start"})
        RegSchluesselAnlegen(HKEY_CURRENT_USER, QString::fromLatin1(s), klasse);
    RegWertSchreiben(HKEY_CURRENT_USER, Startschluessel, QStringLiteral("Username"), Variant(k.Benutzername));
    RegWertSchreiben(HKEY_CURRENT_USER, Startschluessel, QStringLiteral("Passwort"), Variant(PasswortSpeicherform(k.Passwort)));
    RegWertSchreiben(HKEY_CURRENT_USER, Startschluessel, QStringLiteral("Domäne"), Variant(k.Domaene));
    RegWertSchreiben(HKEY_CURRENT_USER, Startschluessel, QStringLiteral("Autologin"),
                     Variant(k.Autologin ? QStringLiteral("1") : QStringLiteral("0")));
    const int code = AlsBenutzerStarten(k, ModulGrundbefehle::GetPfad(k.Programm));
    if (code == 0)
        return;
    RegWertSchreiben(HKEY_CURRENT_USER, Startschluessel, QStringLiteral("Autologin"), Variant(QStringLiteral("0")));
    throw Laufzeitfehler(code, QStringLiteral("Fehler beim Starten"));
}

}
