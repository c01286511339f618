#include "ModulRegistrierung.h"
#include "platform/core/AtomareDatei.h"
#include "platform/ipc/Prozesse.h"
#include "shared/ModulBenutzerkopie.h"
#include "shared/ModulGrundbefehle.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <algorithm>

using namespace Plattform;

namespace ModulRegistrierung {
namespace {

const QString kBoolean = QStringLiteral("typboolean:");
const QString kDatum = QStringLiteral("typdate:");

RegDaten Text(QString text)
{
    if (!text.endsWith(QChar(0)))
        text += QChar(0);
    return RegDaten{RegTyp::SZ, text.toUtf8()};
}

const QString kRun = QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Run");
const QByteArray kMarke = "X-Quintaro-Run=";

bool IstRunWert(HKEY wurzel, const QString& schluessel, const QString& wertname)
{
    static const QRegularExpression name(QStringLiteral("^[A-Za-z0-9_.-]+$"));
    return wurzel == HKEY_CURRENT_USER && schluessel.compare(kRun, Qt::CaseInsensitive) == 0 && name.match(wertname).hasMatch();
}

// One argument quoted as the desktop-entry format wants it, before its string escaping.
QString ExecArgument(const QString& argument)
{
    static const QString reserviert = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    QString a = argument;
    a.replace(QLatin1Char('%'), QStringLiteral("%%"));
    if (!a.isEmpty() && std::none_of(a.begin(), a.end(), [](QChar c) { return reserviert.contains(c); }))
        return a;
    QString q;
    for (QChar c : a) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            q += QLatin1Char('\\');
        q += c;
    }
    return QLatin1Char('"') + q + QLatin1Char('"');
}

bool AutostartSchreiben(const QString& wertname, const QString& befehlszeile)
{
    const QString datei = AutostartDatei(wertname);
    if (datei.isEmpty() || !QDir().mkpath(QFileInfo(datei).absolutePath()))
        return false;
    QString exec = AutostartBefehl(befehlszeile);
    exec.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    // A desktop skips the entry once its program is gone (the package removed).
    QString programm = AutostartProgramm(befehlszeile);
    QByteArray tryExec;
    if (QDir::isAbsolutePath(programm))
        tryExec = "\nTryExec=" + programm.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).toUtf8();
    const QByteArray inhalt = "[Desktop Entry]\nType=Application\nName=" + wertname.toUtf8() + "\nExec=" + exec.toUtf8() +
                              tryExec + "\nNoDisplay=true\nX-GNOME-Autostart-enabled=true\n" + kMarke + wertname.toUtf8() +
                              "\n";
    return AtomarSchreiben(datei, inhalt);
}

// Only an entry this mirror wrote is removed.
void AutostartEntfernen(const QString& wertname)
{
    const QString datei = AutostartDatei(wertname);
    QFile f(datei);
    if (datei.isEmpty() || !f.open(QIODevice::ReadOnly))
        return;
    const bool unseres = f.read(64 * 1024).split('\n').contains(kMarke + wertname.toUtf8());
    f.close();
    if (unseres)
        QFile::remove(datei);
}

}  // namespace

QString AutostartDatei(const QString& wertname)
{
    const QString basis = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (basis.isEmpty())
        return {};
    return basis + QStringLiteral("/autostart/") + wertname.toLower() + QStringLiteral(".desktop");
}

QString AutostartProgramm(const QString& befehlszeile)
{
    const QStringList teile = BefehlszeileZerlegen(befehlszeile);
    if (teile.isEmpty())
        return {};
    // Programs here carry no ".exe"; a program file that exists is named by its full path.
    const QString gefunden = ProgrammFinden(teile.first());
    if (gefunden.isEmpty())
        return OhneExe(teile.first());
    // A per-user copy's program starts through the installation it follows, so the entry
    // dies with the installation.
    const QFileInfo info(gefunden);
    const QString installation = ModulBenutzerkopie::Installationsordner(info.absolutePath());
    return installation.isEmpty() ? gefunden : installation + u'/' + info.fileName();
}

QString AutostartBefehl(const QString& befehlszeile)
{
    QStringList teile = BefehlszeileZerlegen(befehlszeile);
    if (teile.isEmpty())
        return {};
    teile.first() = AutostartProgramm(befehlszeile);
    QStringList exec;
    for (const QString& t : teile)
        exec << ExecArgument(t);
    return exec.join(QLatin1Char(' '));
}

bool RegSchluesselVorhanden(HKEY wurzel, const QString& schluessel) { return RegSchluesselExistiert(wurzel, schluessel); }

bool RegSchluesselAnlegen(HKEY wurzel, const QString& schluessel, const QString& klasse)
{
    bool neu = false;
    return RegSchluesselErstellen(wurzel, schluessel, klasse, &neu) == RegErgebnis::Ok && neu;
}

bool RegWertSchreiben(HKEY wurzel, const QString& schluessel, const QString& wertname, const Variant& wert)
{
    RegDaten daten;
    switch (wert.Typ()) {
    case VarTyp::Integer:
    case VarTyp::Long: daten = RegDWordDaten(static_cast<int32_t>(wert.RohGanz())); break;
    case VarTyp::Date: daten = Text(kDatum + ModulGrundbefehle::DatumZuZeitstempel(wert.RohDouble())); break;
    case VarTyp::String: daten = Text(wert.RohText()); break;
    case VarTyp::Boolean: daten = Text(kBoolean + (wert.RohBool() ? QStringLiteral("true") : QStringLiteral("false"))); break;
    default: return false;  // a kind the registry does not hold: nothing stored
    }
    if (RegWertSetzen(wurzel, schluessel, wertname, daten) != RegErgebnis::Ok)
        return false;
    if (wert.Typ() == VarTyp::String && IstRunWert(wurzel, schluessel, wertname) && !AutostartSchreiben(wertname, wert.RohText())) {
        // A start at log-on that cannot happen must not look as if it were set.
        RegWertEntfernen(wurzel, schluessel, wertname);
        return false;
    }
    return true;
}

bool RegSchluesselLoeschen(HKEY wurzel, const QString& schluessel)
{
    return RegSchluesselEntfernen(wurzel, schluessel) == RegErgebnis::Ok;
}

bool RegWertLoeschen(HKEY wurzel, const QString& schluessel, const QString& wertname)
{
    const bool geloescht = RegWertEntfernen(wurzel, schluessel, wertname) == RegErgebnis::Ok;
    if (IstRunWert(wurzel, schluessel, wertname))
        AutostartEntfernen(wertname);
    return geloescht;
}

bool RegWertLesen(HKEY wurzel, const QString& schluessel, const QString& wertname, Variant& wert, bool roh)
{
    RegDaten daten;
    if (RegWertAbfragen(wurzel, schluessel, wertname, daten) != RegErgebnis::Ok)
        return false;
    if (daten.typ == RegTyp::SZ) {
        QByteArray b = daten.bytes;
        if (b.endsWith('\0'))
            b.chop(1);
        const QString text = QString::fromUtf8(b);
        if (!roh && text.startsWith(kBoolean))
            wert = Variant(text.mid(kBoolean.size(), 4) == QLatin1String("true"));
        else if (!roh && text.startsWith(kDatum))
            wert = Variant::Datum(ModulGrundbefehle::TextZuDatum(text.mid(kDatum.size())));
        else
            wert = Variant(text);
    } else if (int32_t v; RegDWordWert(daten, v)) {
        wert = Variant(v);
    }
    return true;
}

}
