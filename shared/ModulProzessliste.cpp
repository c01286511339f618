#include "shared/ModulProzessliste.h"

#include "platform/ipc/Prozesse.h"

#include <QFileInfo>

#include <optional>
#include <unistd.h>

bool Prozessliste::Enthaelt(const QString& schluessel) const
{
    return !Item(schluessel).isEmpty();
}

QString Prozessliste::Item(const QString& schluessel) const
{
    // Keys are kept without ".exe"; callers name programs with it ("nudgebell.exe").
    const QString s = ModulProzessliste::Schluessel(schluessel);
    for (const ProzesslistenEintrag& e : Eintraege) {
        if (e.Schluessel == s)
            return e.Text;
    }
    return {};
}

void Prozessliste::Hinzufuegen(const QString& text, const QString& schluessel)
{
    const QString s = ModulProzessliste::Schluessel(schluessel);
    for (const ProzesslistenEintrag& e : Eintraege) {
        if (e.Schluessel == s)
            return;
    }
    Eintraege.append({s, text});
}

namespace ModulProzessliste {

namespace {
QString Dateiname(const QString& pfad)
{
    const qsizetype trenner = std::max(pfad.lastIndexOf(QLatin1Char('/')), pfad.lastIndexOf(QLatin1Char('\\')));
    return pfad.mid(trenner + 1);
}

// A bare file name, or empty when the name has a folder part.
QString GesuchterSchluessel(const QString& programmdatei)
{
    if (programmdatei.isEmpty() || programmdatei.contains(QLatin1Char('/')) || programmdatei.contains(QLatin1Char('\\')))
        return {};
    return Schluessel(programmdatei);
}
}

QString Schluessel(const QString& dateiname)
{
    return Plattform::OhneExe(dateiname).toLower();
}

Prozessliste GetProzessliste()
{
    Prozessliste liste;
    for (const Plattform::ProzessInfo& p : Plattform::LaufendeProzesse())
        liste.Hinzufuegen(p.pfad + QLatin1Char('|') + QString::number(p.pid), Schluessel(Dateiname(p.pfad)));
    return liste;
}

bool ProzessLaeuft(const QString& programmdatei)
{
    const QString gesucht = GesuchterSchluessel(programmdatei);
    return !gesucht.isEmpty() && GetProzessliste().Enthaelt(gesucht);
}

bool ProzessLaeuftIn(const QString& programmdatei, const QString& ordner)
{
    const QString gesucht = GesuchterSchluessel(programmdatei);
    // The process's path is the kernel's, free of links.
    const QString echt = QFileInfo(ordner).canonicalFilePath();
    if (gesucht.isEmpty() || echt.isEmpty())
        return false;
    for (const Plattform::ProzessInfo& p : Plattform::LaufendeProzesse()) {
        if (p.uid == unsigned(geteuid()) && Schluessel(Dateiname(p.pfad)) == gesucht &&
            QFileInfo(p.pfad).absolutePath() == echt)
            return true;
    }
    return false;
}

namespace {
// Every folder without a list; the process's path is the kernel's, free of links.
bool Beenden(const QString& programmdatei, const std::optional<QStringList>& ordner)
{
    const QString gesucht = GesuchterSchluessel(programmdatei);
    if (gesucht.isEmpty())
        return false;
    QStringList echte;
    if (ordner) {
        for (const QString& o : *ordner) {
            const QString echt = QFileInfo(o).canonicalFilePath();
            if (!echt.isEmpty())
                echte << echt;
        }
        if (echte.isEmpty())
            return false;
    }
    bool beendet = false;
    for (const Plattform::ProzessInfo& p : Plattform::LaufendeProzesse()) {
        if (p.uid != unsigned(geteuid()) || p.pid == qint64(getpid()) || Schluessel(Dateiname(p.pfad)) != gesucht)
            continue;
        if (ordner && !echte.contains(QFileInfo(p.pfad).absolutePath()))
            continue;
        if (Plattform::ProzessEnden(p.pid))
            beendet = true;
    }
    return beendet;
}
}

bool ProzessBeenden(const QString& programmdatei)
{
    return Beenden(programmdatei, std::nullopt);
}

bool ProzessBeenden(const QString& programmdatei, const QStringList& ordner)
{
    return Beenden(programmdatei, ordner);
}

QString NullAbschneiden(const QString& text)
{
    const qsizetype null = text.indexOf(QChar(0));
    return null < 0 ? text : text.left(null);
}

bool IstWindowsNT()
{
    return true;
}

}
