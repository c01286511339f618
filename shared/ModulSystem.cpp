#include "shared/ModulSystem.h"

#include "platform/core/Programmordner.h"
#include "platform/ipc/Prozesse.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QTextStream>
#include <QTranslator>
#include <cstdio>
#include <cstring>

namespace ModulSystem {

namespace {
QStringList Pfadliste(const char* variable, const QString& vorgabe)
{
    QString wert = qEnvironmentVariable(variable);
    if (wert.isEmpty())
        wert = vorgabe;
    return wert.split(':', Qt::SkipEmptyParts);
}

QString Konfigordner()
{
    const QString k = qEnvironmentVariable("XDG_CONFIG_HOME");
    return k.isEmpty() ? QDir::homePath() + "/.config" : k;
}

QString Datenordner()
{
    const QString d = qEnvironmentVariable("XDG_DATA_HOME");
    return d.isEmpty() ? QDir::homePath() + "/.local/share" : d;
}

// The applications folders, most personal first.
QStringList Anwendungsordner()
{
    QStringList ordner{Datenordner() + "/applications"};
    for (const QString& d : Pfadliste("XDG_DATA_DIRS", "/usr/local/share:/usr/share"))
        ordner << d + "/applications";
    return ordner;
}

// The value of one key in one group of a desktop-style file.
QString Wert(const QString& datei, const QString& gruppe, const QString& schluessel)
{
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QTextStream in(&f);
    bool drin = false;
    while (!in.atEnd()) {
        const QString zeile = in.readLine().trimmed();
        if (zeile.startsWith('[')) {
            drin = zeile == '[' + gruppe + ']';
            continue;
        }
        const int gleich = zeile.indexOf('=');
        if (drin && gleich > 0 && zeile.left(gleich).trimmed() == schluessel)
            return zeile.mid(gleich + 1).trimmed();
    }
    return {};
}

QStringList Eintraege(const QString& datei, const QString& gruppe, const QString& schluessel)
{
    return Wert(datei, gruppe, schluessel).split(';', Qt::SkipEmptyParts);
}

// Splits an Exec value: blanks separate, double quotes group, a backslash inside quotes
// escapes the next character.
QStringList ExecZerlegen(const QString& exec)
{
    QStringList teile;
    QString teil;
    bool inAnf = false, hat = false;
    for (int i = 0; i < exec.size(); ++i) {
        const QChar c = exec.at(i);
        if (inAnf) {
            if (c == '\\' && i + 1 < exec.size())
                teil += exec.at(++i);
            else if (c == '"')
                inAnf = false;
            else
                teil += c;
        } else if (c == '"') {
            inAnf = hat = true;
        } else if (c == ' ' || c == '\t') {
            if (hat || !teil.isEmpty())
                teile << teil;
            teil.clear();
            hat = false;
        } else {
            teil += c;
        }
    }
    if (hat || !teil.isEmpty())
        teile << teil;
    return teile;
}

QString DesktopDatei(const QString& id)
{
    for (const QString& ordner : Anwendungsordner()) {
        const QString pfad = ordner + '/' + id;
        if (QFileInfo(pfad).isFile())
            return pfad;
    }
    return {};
}

// The command of a desktop entry that can run here; empty otherwise.
QStringList Aufruf(const QString& id)
{
    const QString datei = DesktopDatei(id);
    if (datei.isEmpty() || Wert(datei, "Desktop Entry", "Hidden") == "true")
        return {};
    const QStringList teile = ExecZerlegen(Wert(datei, "Desktop Entry", "Exec"));
    if (teile.isEmpty())
        return {};
    const QString programm = QStandardPaths::findExecutable(teile.first());
    if (programm.isEmpty())
        return {};
    QStringList ergebnis = teile;
    ergebnis[0] = programm;
    return ergebnis;
}

QStringList HandlerFuer(const QString& typ)
{
    QStringList listen{Konfigordner() + "/mimeapps.list"};
    for (const QString& d : Pfadliste("XDG_CONFIG_DIRS", "/etc/xdg"))
        listen << d + "/mimeapps.list";
    for (const QString& d : Anwendungsordner())
        listen << d + "/mimeapps.list";
    QStringList ids;
    for (const QString& liste : listen)
        ids << Eintraege(liste, "Default Applications", typ);
    for (const QString& d : Anwendungsordner())
        ids << Eintraege(d + "/mimeinfo.cache", "MIME Cache", typ);
    return ids;
}

QStringList AufrufFuerTyp(const QMimeType& typ)
{
    QStringList typen{typ.name()};
    typen << typ.allAncestors();
    for (const QString& t : typen)
        for (const QString& id : HandlerFuer(t)) {
            const QStringList aufruf = Aufruf(id);
            if (!aufruf.isEmpty())
                return aufruf;
        }
    return {};
}

QStringList FeldcodesErsetzen(const QStringList& aufruf, const QString& adresse)
{
    QStringList ergebnis{aufruf.first()};
    bool eingesetzt = false;
    for (int i = 1; i < aufruf.size(); ++i) {
        const QString& a = aufruf.at(i);
        if (a == "%u" || a == "%U" || a == "%f" || a == "%F") {
            ergebnis << adresse;
            eingesetzt = true;
        } else if (a.size() == 2 && a.startsWith('%') && a != "%%") {
            continue;  // %i, %c, %k and the deprecated codes
        } else {
            ergebnis << QString(a).replace("%%", "%");
        }
    }
    if (!eingesetzt)
        ergebnis << adresse;
    return ergebnis;
}
}

QStringList VerknuepfterAufruf(const QString& mimeTyp)
{
    const QMimeType typ = QMimeDatabase().mimeTypeForName(mimeTyp);
    if (!typ.isValid())
        return {};
    return AufrufFuerTyp(typ);
}

QStringList AufrufMitDatei(const QString& mimeTyp, const QString& datei)
{
    const QStringList aufruf = VerknuepfterAufruf(mimeTyp);
    return aufruf.isEmpty() ? QStringList{} : FeldcodesErsetzen(aufruf, datei);
}

QString GetVerknuepftesProgramm(const QString& datei)
{
    const QFileInfo info(datei);
    if (!info.isFile())
        return {};
    const QStringList aufruf = AufrufFuerTyp(QMimeDatabase().mimeTypeForFile(info));
    return aufruf.isEmpty() ? QString() : aufruf.first();
}

QStringList Browseraufruf(const QString& adresse)
{
    const QStringList browser = VerknuepfterAufruf("text/html");
    if (browser.isEmpty())
        return {};
    if (const QString xdgOpen = QStandardPaths::findExecutable("xdg-open"); !xdgOpen.isEmpty())
        return {xdgOpen, adresse};
    return FeldcodesErsetzen(browser, adresse);
}

bool URLImStandardbrowserOeffnen(const QString& adresse)
{
    const QStringList aufruf = Browseraufruf(adresse);
    if (aufruf.isEmpty())
        return false;
    const bool gestartet = OhneWartenStarten(aufruf);
    QCoreApplication::processEvents();
    return gestartet;
}

bool OhneWartenStarten(const QStringList& befehl)
{
    if (befehl.isEmpty())
        return false;
    QProcess p;
    p.setProgram(befehl.first());
    p.setArguments(befehl.mid(1));
    return Plattform::LosgeloestStarten(p, true);
}

bool DeutscheQtTexteLaden()
{
    static QTranslator* geladen = nullptr;
    if (geladen)
        return true;
    auto* t = new QTranslator(QCoreApplication::instance());
    if (!t->load(QLocale(QLocale::German, QLocale::Germany), "qtbase", "_",
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete t;
        return false;
    }
    QCoreApplication::installTranslator(t);
    geladen = t;
    return true;
}

QIcon Programmsymbol(const QString& name, const QString& ordner)
{
    const QString datei = QStringLiteral("de.velmora.") + name;
    const QDir thema((ordner.isEmpty() ? QFileInfo(Plattform::Programmdatei()).absolutePath() : ordner) +
                     QStringLiteral("/share/icons/hicolor"));
    QIcon symbol;
    for (const int n : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString pfad = thema.filePath(QStringLiteral("%1x%1/apps/%2.png").arg(n).arg(datei));
        if (QFileInfo::exists(pfad))
            symbol.addFile(pfad, QSize(n, n));
    }
    return symbol.isNull() ? QIcon::fromTheme(datei) : symbol;
}

void ProgrammsymbolSetzen(const QString& name)
{
    const QIcon symbol = Programmsymbol(name);
    if (!symbol.isNull())
        QGuiApplication::setWindowIcon(symbol);
}

bool HilfeAusgeben(int argc, char** argv, const char* text)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(text, stdout);
            std::fflush(stdout);
            return true;
        }
    }
    return false;
}

Terminalfrage TerminalfrageFinden(const QStringList& Argumente, QString* Schalter)
{
    for (const QString& a : Argumente) {
        if (a == u"-h" || a == u"--help")
            return Terminalfrage::Hilfe;
        if (a == u"--version")
            return Terminalfrage::Version;
        if (a.startsWith(u"--")) {
            if (Schalter)
                *Schalter = a;
            return Terminalfrage::Unbekannt;
        }
    }
    return Terminalfrage::Keine;
}

int TerminalfrageBeantworten(int argc, char** argv, const char* name, const char* version, const char* hilfe)
{
    QStringList argumente;
    for (int i = 1; i < argc; ++i)
        argumente << QString::fromLocal8Bit(argv[i]);
    QString schalter;
    switch (TerminalfrageFinden(argumente, &schalter)) {
    case Terminalfrage::Keine:
        return -1;
    case Terminalfrage::Hilfe:
        std::fputs(hilfe, stdout);
        break;
    case Terminalfrage::Version:
        std::printf("%s (Velmora Quintaro) %s\n", name, version);
        break;
    case Terminalfrage::Unbekannt:
        std::fprintf(stderr, "%s: unbekannter Schalter \"%s\"\n%s", name, schalter.toLocal8Bit().constData(), hilfe);
        std::fflush(stderr);
        return 2;
    }
    std::fflush(stdout);
    return 0;
}

}
