#include "shared/ModulWaveAbspielen.h"

#include "platform/core/OhneBenutzer.h"
#include "platform/core/Programmordner.h"
#include "platform/core/Protokoll.h"
#include "shared/ModulSystem.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace ModulWaveAbspielen {

void Protokollieren(const QString& text)
{
    qWarning("%s", qPrintable(text));
    Plattform::ZeileAnhaengen(QDir(Plattform::Programmordner()).filePath(Plattform::Programmlog()),
                              Plattform::Protokollzeile(text, true, false));
}

namespace {
Abspieler g_abspieler;

bool MaschineAbspielen(const QString& datei)
{
    const QFileInfo info(datei);
    if (datei.isEmpty() || !info.isFile() || !info.isReadable()) {
        Protokollieren(QStringLiteral("Klang: Die Datei \"%1\" kann nicht gelesen werden.").arg(datei));
        return false;
    }
    const QStringList befehl = Abspielbefehl(datei);
    if (befehl.isEmpty()) {
        Protokollieren(QStringLiteral("Klang: Kein Abspielprogramm gefunden (pw-play, paplay oder aplay); \"%1\" wird nicht abgespielt.")
                   .arg(datei));
        return false;
    }
    if (!ModulSystem::OhneWartenStarten(befehl)) {
        Protokollieren(QStringLiteral("Klang: \"%1\" konnte nicht gestartet werden.").arg(befehl.first()));
        return false;
    }
    return true;
}
}

QStringList Abspielbefehl(const QString& datei)
{
    const QFileInfo info(datei);
    if (datei.isEmpty() || !info.isFile() || !info.isReadable())
        return {};
    // An absolute path can never be read as an option.
    const QString pfad = info.absoluteFilePath();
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
    if (!QStandardPaths::findExecutable(QStringLiteral("pactl")).isEmpty() &&
        !QStandardPaths::findExecutable(QStringLiteral("paplay")).isEmpty())
        return true;
    // A sound server of the session plays without a device of this machine (remote desktops).
    const QString laufzeit = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !laufzeit.isEmpty() && (QFileInfo::exists(laufzeit + QStringLiteral("/pipewire-0")) ||
                                   QFileInfo::exists(laufzeit + QStringLiteral("/pulse/native")));
}

void WaveAbspielen(const QString& datei)
{
    if (g_abspieler.abspielen)
        g_abspieler.abspielen(datei);
    else
        MaschineAbspielen(datei);
}

void AbspielerSetzen(Abspieler abspieler)
{
    g_abspieler = std::move(abspieler);
}

}
