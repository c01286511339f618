#include "recwright/script/ModulStummschaltung.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace ModulStummschaltung {

namespace {
Mixer g_mixer;
bool g_gemerkt = false;
bool g_vorher = false;

// Runs a tool from its argument list and returns its output; nothing when it is missing or fails.
std::optional<QString> Ausgabe(const QString& programm, const QStringList& argumente)
{
    const QString pfad = QStandardPaths::findExecutable(programm);
    if (pfad.isEmpty())
        return std::nullopt;
    QProcess p;
    p.start(pfad, argumente);
    if (!p.waitForFinished(3000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        p.kill();
        p.waitForFinished(500);
        return std::nullopt;
    }
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

std::optional<bool> SystemLesen()
{
    if (auto a = Ausgabe(QStringLiteral("pactl"), {QStringLiteral("get-sink-mute"), QStringLiteral("@DEFAULT_SINK@")}))
        if (auto s = PactlAntwortLesen(*a))
            return s;
    if (auto a = Ausgabe(QStringLiteral("amixer"), {QStringLiteral("get"), QStringLiteral("Master")}))
        return AmixerAntwortLesen(*a);
    return std::nullopt;
}

void SystemSetzen(bool stumm)
{
    if (Ausgabe(QStringLiteral("pactl"), {QStringLiteral("set-sink-mute"), QStringLiteral("@DEFAULT_SINK@"),
                                          stumm ? QStringLiteral("1") : QStringLiteral("0")}))
        return;
    Ausgabe(QStringLiteral("amixer"), {QStringLiteral("-q"), QStringLiteral("set"), QStringLiteral("Master"),
                                       stumm ? QStringLiteral("mute") : QStringLiteral("unmute")});
}

std::optional<bool> Lesen()
{
    return g_mixer.Lesen ? g_mixer.Lesen() : SystemLesen();
}

void Setzen(bool stumm)
{
    if (g_mixer.Setzen)
        g_mixer.Setzen(stumm);
    else
        SystemSetzen(stumm);
}
}

void MixerSetzen(const Mixer& m)
{
    g_mixer = m;
    g_gemerkt = false;
}

std::optional<bool> PactlAntwortLesen(const QString& ausgabe)
{
    static const QRegularExpression muster(QStringLiteral("Mute:\\s*(yes|no)"), QRegularExpression::CaseInsensitiveOption);
    const auto treffer = muster.match(ausgabe);
    if (!treffer.hasMatch())
        return std::nullopt;
    return treffer.captured(1).compare(QStringLiteral("yes"), Qt::CaseInsensitive) == 0;
}

std::optional<bool> AmixerAntwortLesen(const QString& ausgabe)
{
    static const QRegularExpression muster(QStringLiteral("\\[(on|off)\\]"));
    const auto treffer = muster.match(ausgabe);
    if (!treffer.hasMatch())
        return std::nullopt;
    return treffer.captured(1) == QStringLiteral("off");
}

void PCStummSchalten()
{
    const auto zustand = Lesen();
    g_vorher = zustand.value_or(false);
    g_gemerkt = true;
    Setzen(true);
}

void PCStummschaltungZuruecksetzen()
{
    if (!g_gemerkt)
        return;
    g_gemerkt = false;
    Setzen(g_vorher);
}

}
