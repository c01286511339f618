#include "shared/ModulWaveAbspielen.h"

#include "platform/core/OhneBenutzer.h"
#include "platform/core/Programmordner.h"
#include "platform/core/Protokoll.h"
#include "platform/ipc/Prozesse.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace ModulWaveAbspielen {

void Protokollieren(const QString& text)
{
    qWarning("%s", qPrintable(text));
    Plattform::ZeileAnhaengen(QDir(Plattform::Programmordner()).filePath(Plattform::Programmlog()),
                              Plattform::Protokollzeile(text, true, false));
}

void SystemtonStatt(const QString& grund, const QString& datei)
{
    Protokollieren(QStringLiteral("Klang: %1; statt \"%2\" ertönt der Systemton.").arg(grund, datei));
}

namespace {
Abspieler g_abspieler;

bool Lesbar(const QString& datei)
{
    const QFileInfo info(datei);
    return !datei.isEmpty() && info.isFile() && info.isReadable();
}

// The sound's length in seconds: the data chunk over the byte rate of a wave header. The
// header's byte rate counts only when it is what its sample rate, channels and bits give, and
// never below 8000 bytes a second (8 kHz, 8 bits, mono, the slowest usual rate); a file
// without such a header counts its whole size at that rate, so that the limit never cuts a
// usual sound short and a lying header cannot stretch it to hours.
double Klanglaenge(const QString& datei)
{
    constexpr quint64 langsamste = 8000;
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const qint64 groesse = f.size();
    const QByteArray kopf = f.read(64 * 1024);
    quint64 bytesProSekunde = 0;
    qint64 daten = -1;
    if (kopf.startsWith("RIFF") && kopf.mid(8, 4) == "WAVE") {
        for (qint64 p = 12; p + 8 <= kopf.size();) {
            const QByteArray art = kopf.mid(p, 4);
            const quint32 n = qFromLittleEndian<quint32>(kopf.constData() + p + 4);
            if (art == "fmt " && n >= 16 && p + 24 <= kopf.size()) {
                const char* fmt = kopf.constData() + p + 8;
                const quint64 kanaele = qFromLittleEndian<quint16>(fmt + 2);
                const quint64 abtastrate = qFromLittleEndian<quint32>(fmt + 4);
                const quint64 angegeben = qFromLittleEndian<quint32>(fmt + 8);
                const quint64 bits = qFromLittleEndian<quint16>(fmt + 14);
                if (angegeben > 0 && angegeben == abtastrate * kanaele * ((bits + 7) / 8))
                    bytesProSekunde = angegeben;
            } else if (art == "data") {
                // A header written while recording may give no size, or more than the file holds.
                daten = std::min<qint64>(n, groesse - (p + 8));
                break;
            }
            p += 8 + qint64(n) + (n & 1);
        }
    }
    if (bytesProSekunde > 0 && daten >= 0)
        return double(daten) / double(std::max(bytesProSekunde, langsamste));
    return double(groesse) / double(langsamste);
}

// The player runs on its own; how it ended is seen when it has ended, so that a player
// without a sound server to play to still gives a sound. One that does not end (it waits for
// a sound server that does not answer) is ended after the limit and counts as failed.
bool MaschineAbspielen(const QString& datei)
{
    const QStringList befehl = Abspielbefehl(datei);
    if (befehl.isEmpty()) {
        SystemtonStatt(QStringLiteral("Kein Abspielprogramm gefunden (pw-play, paplay oder aplay)"), datei);
        return false;
    }
    auto* spieler = new QProcess(QCoreApplication::instance());
    spieler->setProgram(befehl.first());
    spieler->setArguments(befehl.mid(1));
    spieler->setStandardOutputFile(QProcess::nullDevice());
    Plattform::OhneGeerbteDateien(*spieler, true);
    const QString name = QFileInfo(befehl.first()).fileName();
    auto abgebrochen = std::make_shared<bool>(false);
    QObject::connect(spieler, &QProcess::finished, spieler, [spieler, name, datei, abgebrochen](int code, QProcess::ExitStatus art) {
        if (*abgebrochen) {
            // Said and beeped when the limit ended it.
        } else if (art != QProcess::NormalExit || code != 0) {
            const QString meldung = QString::fromLocal8Bit(spieler->readAllStandardError()).trimmed().section(u'\n', -1).trimmed();
            const QString grund = art != QProcess::NormalExit ? QStringLiteral("\"%1\" brach ab").arg(name)
                                                              : QStringLiteral("\"%1\" endete mit Fehler %2").arg(name).arg(code);
            SystemtonStatt(meldung.isEmpty() ? grund : grund + QStringLiteral(" (") + meldung + u')', datei);
            Systemton();
        }
        spieler->deleteLater();
    });
    QObject::connect(spieler, &QProcess::errorOccurred, spieler, [spieler](QProcess::ProcessError fehler) {
        if (fehler == QProcess::FailedToStart)
            spieler->deleteLater();
    });
    spieler->start();
    if (!spieler->waitForStarted(10000)) {
        SystemtonStatt(QStringLiteral("\"%1\" konnte nicht gestartet werden").arg(befehl.first()), datei);
        return false;
    }
    const int grenzeMs = SpielgrenzeMs(datei);
    const int sekunden = grenzeMs / 1000;
    auto* grenze = new QTimer(spieler);
    grenze->setSingleShot(true);
    QObject::connect(grenze, &QTimer::timeout, spieler, [spieler, name, datei, abgebrochen, sekunden] {
        if (spieler->state() == QProcess::NotRunning)
            return;
        *abgebrochen = true;
        SystemtonStatt(QStringLiteral("\"%1\" endete nicht binnen %2 Sekunden und wurde beendet").arg(name).arg(sekunden), datei);
        Systemton();
        spieler->kill();
    });
    grenze->start(grenzeMs);
    return true;
}
}

int SpielgrenzeMs(const QString& datei)
{
    constexpr double zugabe = 5;
    return int(std::min(std::ceil(Klanglaenge(datei) + zugabe), double(std::numeric_limits<int>::max() / 1000)) * 1000);
}

QStringList Abspielbefehl(const QString& datei)
{
    if (!Lesbar(datei))
        return {};
    // An absolute path can never be read as an option.
    const QString pfad = QFileInfo(datei).absoluteFilePath();
    if (const QString pw = QStandardPaths::findExecutable("pw-play"); !pw.isEmpty())
        return {pw, pfad};
    if (const QString pa = QStandardPaths::findExecutable("paplay"); !pa.isEmpty())
        return {pa, pfad};
    if (const QString a = QStandardPaths::findExecutable("aplay"); !a.isEmpty())
        return {a, "-q", pfad};
    return {};
}

bool AusgabeVorhanden()
{
    if (g_abspieler.ausgabeVorhanden)
        return g_abspieler.ausgabeVorhanden();
    if (!QDir(QStringLiteral("/dev/snd")).entryList({QStringLiteral("pcmC*p")}, QDir::System).isEmpty())
        return true;
    // A sound server of the session plays without a device of this machine (remote desktops).
    if (!qEnvironmentVariable("PULSE_SERVER").isEmpty())
        return true;
    const QString laufzeit = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !laufzeit.isEmpty() && (QFileInfo::exists(laufzeit + QStringLiteral("/pipewire-0")) ||
                                   QFileInfo::exists(laufzeit + QStringLiteral("/pulse/native")));
}

void Systemton()
{
    if (g_abspieler.systemton)
        g_abspieler.systemton();
    else
        QApplication::beep();
}

void WaveAbspielen(const QString& datei)
{
    if (!Lesbar(datei)) {
        SystemtonStatt(QStringLiteral("Die Datei kann nicht gelesen werden"), datei);
        Systemton();
        return;
    }
    const bool gereicht = g_abspieler.abspielen ? g_abspieler.abspielen(datei) : MaschineAbspielen(datei);
    if (!gereicht)
        Systemton();
}

void AbspielerSetzen(Abspieler abspieler)
{
    g_abspieler = std::move(abspieler);
}

}
