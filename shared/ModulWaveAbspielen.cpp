#include "shared/ModulWaveAbspielen.h"

#include "platform/core/OhneBenutzer.h"
#include "platform/core/Programmordner.h"
#include "platform/core/Protokoll.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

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


// The player runs on its own; how it ended is seen when it has ended, so that a player
// without a sound server to play to still gives a sound.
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
    const QString name = QFileInfo(befehl.first()).fileName();
    QObject::connect(spieler, &QProcess::finished, spieler, [spieler, name, datei](int code, QProcess::ExitStatus art) {
        if (art != QProcess::NormalExit || code != 0) {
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
    return true;
}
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
