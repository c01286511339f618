#include "recwright/script/ModulAufzeichnungsskript.h"

#include "recwright/script/FormAufzeichnungsskript.h"

#include "platform/core/Cp1252.h"
#include "platform/core/Laufzeitfehler.h"
#include "platform/core/Programmordner.h"
#include "platform/core/Prompter.h"
#include "platform/core/XFenster.h"
#include "shared/ModulDateiStarten.h"
#include "shared/ModulGrundbefehle.h"
#include "shared/ModulInfDateiGrundbefehle.h"
#include "shared/ModulProzessliste.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QThread>

namespace ModulAufzeichnungsskript {

QString SkriptDateiname;
QString TVAnwendungPfadProgramm;
QString TVAnwendungPfadAufzeichnungen;
bool TVAnwendungUmschalten = false;
bool TVAnwendungDebugInfo = false;
QString AufnahmeKanal;
QString AufnahmeTitel;

namespace {

const QString Quelle = QStringLiteral("SkriptEinladen");
Skript g_skript;
bool g_geladen = false;
Werkzeuge g_werkzeuge;

[[noreturn]] void Formatfehler(const QString& name, int zeile, const QString& grund)
{
    QString text = QStringLiteral("Die Aufzeichnungsskript-Datei \"%1\" hat ein falsches Format").arg(name);
    if (zeile > 0)
        text += QStringLiteral(" (Zeile %1)").arg(zeile);
    text += QStringLiteral(": ") + grund;
    throw Laufzeitfehler(1, text, Quelle);
}

// The text of a file: UTF-8 when it is valid UTF-8, else Windows-1252.
QString Dekodieren(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return Plattform::AusCp1252(bytes);
}

QString Lesbar(QString text)
{
    if (text.size() > 40)
        text = text.left(40) + QStringLiteral("…");
    return text;
}

Befehl BefehlLesen(const QString& wert, const QString& name, int zeile)
{
    Befehl b;
    b.Zeile = zeile;
    const QString text = wert.trimmed();
    const qsizetype leer = text.indexOf(QLatin1Char(' '));
    const QString wort = (leer < 0 ? text : text.left(leer)).toLower();
    const QString rest = leer < 0 ? QString() : text.mid(leer + 1).trimmed();

    static const QHash<QString, Befehlsart> arten = {
        {QStringLiteral("anwendungstarten"), Befehlsart::AnwendungStarten},
        {QStringLiteral("fensteraktivieren"), Befehlsart::FensterAktivieren},
        {QStringLiteral("tastensenden"), Befehlsart::TastenSenden},
        {QStringLiteral("warten"), Befehlsart::Warten},
        {QStringLiteral("terminieren"), Befehlsart::Terminieren},
        {QStringLiteral("beep"), Befehlsart::Beep},
    };
    const auto art = arten.constFind(wort);
    if (art == arten.constEnd())
        Formatfehler(name, zeile, QStringLiteral("unbekannter Befehl \"%1\".").arg(Lesbar(wort)));
    b.Art = *art;

    switch (b.Art) {
    case Befehlsart::Beep:
        if (!rest.isEmpty())
            Formatfehler(name, zeile, QStringLiteral("der Befehl \"beep\" nimmt kein Argument."));
        return b;
    case Befehlsart::Warten: {
        bool zahl = false;
        const int sekunden = rest.toInt(&zahl);
        if (!zahl || sekunden < 0 || sekunden > MaxWarteSekunden)
            Formatfehler(name, zeile,
                         QStringLiteral("\"warten\" braucht eine ganze Zahl von 0 bis %1 Sekunden.").arg(MaxWarteSekunden));
        b.Sekunden = sekunden;
        return b;
    }
    default:
        break;
    }

    QString argument;
    QString danach;
    if (rest.startsWith(QLatin1Char('"'))) {
        const qsizetype ende = rest.indexOf(QLatin1Char('"'), 1);
        if (ende < 0)
            Formatfehler(name, zeile, QStringLiteral("das schließende Anführungszeichen fehlt."));
        argument = rest.mid(1, ende - 1);
        danach = rest.mid(ende + 1).trimmed();
    } else if (b.Art == Befehlsart::AnwendungStarten) {
        const qsizetype l = rest.indexOf(QLatin1Char(' '));
        argument = l < 0 ? rest : rest.left(l);
        danach = l < 0 ? QString() : rest.mid(l + 1).trimmed();
    } else {
        argument = rest;
    }
    if (argument.isEmpty())
        Formatfehler(name, zeile, QStringLiteral("dem Befehl \"%1\" fehlt sein Argument.").arg(wort));
    if (!danach.isEmpty()) {
        if (b.Art != Befehlsart::AnwendungStarten)
            Formatfehler(name, zeile, QStringLiteral("hinter dem Argument von \"%1\" steht noch Text.").arg(wort));
        b.Parameter = danach;
    }
    b.Argument = argument;
    if (b.Art == Befehlsart::TastenSenden) {
        // Key names are checked now, so that a bad script never runs halfway.
        try {
            TastenZuXdotool(PlatzhalterErsetzen(argument));
        } catch (const Laufzeitfehler& e) {
            Formatfehler(name, zeile, e.Beschreibung);
        }
    }
    return b;
}

void StandardFensterAktivieren(const QString& titel)
{
    const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    if (xdotool.isEmpty())
        throw Laufzeitfehler(5, QStringLiteral("Das Fenster \"%1\" kann nicht aktiviert werden, weil xdotool nicht installiert ist.").arg(titel),
                             QStringLiteral("BefehlAusführen"));
    const QString fenster = Plattform::XFensterSuchen(
        {QStringLiteral("search"), QStringLiteral("--limit"), QStringLiteral("1"), QStringLiteral("--name"),
         QLatin1Char('^') + QRegularExpression::escape(titel)},
        5000);
    if (fenster.isEmpty())
        throw Laufzeitfehler(5, QStringLiteral("Das Fenster \"%1\" wurde nicht gefunden.").arg(titel), QStringLiteral("BefehlAusführen"));
    QProcess::execute(xdotool, {QStringLiteral("windowactivate"), QStringLiteral("--sync"), fenster});
}

void StandardTastenSenden(const QStringList& tasten)
{
    const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    if (xdotool.isEmpty())
        throw Laufzeitfehler(5, QStringLiteral("Tasten können nicht gesendet werden, weil xdotool nicht installiert ist."),
                             QStringLiteral("BefehlAusführen"));
    QStringList argumente = {QStringLiteral("key"), QStringLiteral("--clearmodifiers"), QStringLiteral("--delay"), QStringLiteral("50")};
    argumente += tasten;
    if (QProcess::execute(xdotool, argumente) != 0)
        throw Laufzeitfehler(5, QStringLiteral("Die Tasten konnten nicht gesendet werden."), QStringLiteral("BefehlAusführen"));
}

void StandardWarten(int sekunden)
{
    QElapsedTimer uhr;
    uhr.start();
    while (uhr.elapsed() < qint64(sekunden) * 1000) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
}

void ListeAusfuehren(std::vector<Befehl> (Skript::*liste), const char* fehlertext, const char* quelle)
{
    if (!g_geladen)
        throw Laufzeitfehler(5, QString::fromUtf8(fehlertext) + QStringLiteral("\r\nEs ist kein Aufzeichnungsskript geladen."),
                             QString::fromUtf8(quelle));
    // A copy: window events during a wait may load another script.
    const std::vector<Befehl> befehle = g_skript.*liste;
    for (const Befehl& b : befehle) {
        try {
            BefehlAusführen(b);
        } catch (const Laufzeitfehler& e) {
            throw Laufzeitfehler(e.Nummer, QString::fromUtf8(fehlertext) + QStringLiteral("\r\n") + e.Beschreibung,
                                 QString::fromUtf8(quelle));
        }
    }
}

}  // namespace

const Skript& GeladenesSkript()
{
    return g_skript;
}

bool SkriptGeladen()
{
    return g_geladen;
}

QString SkriptPfad(const QString& dateiname)
{
    const QString name = ModulGrundbefehle::GetDateiname(dateiname.trimmed());
    if (name.isEmpty())
        return {};
    return QDir(Plattform::Programmordner()).filePath(name);
}

Skript SkriptTextLesen(const QString& text, const QString& name)
{
    Skript s;
    const QStringList zeilen = text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    bool anwendung = false;
    for (int i = 0; i < zeilen.size(); ++i) {
        const int nr = i + 1;
        if (zeilen[i].size() > MaxZeilenlaenge)
            Formatfehler(name, nr, QStringLiteral("die Zeile ist länger als %1 Zeichen.").arg(MaxZeilenlaenge));
        if (zeilen[i].contains(QChar(0)))
            Formatfehler(name, nr, QStringLiteral("die Zeile enthält ein Nullzeichen."));
        const QString zeile = ModulInfDateiGrundbefehle::InfKommentarAbschneiden(zeilen[i]);
        if (zeile.trimmed().isEmpty())
            continue;
        if (!zeile.contains(QLatin1Char('=')))
            Formatfehler(name, nr, QStringLiteral("die Zeile hat die Form Schlüssel=Wert nicht."));
        const QString schluessel = ModulInfDateiGrundbefehle::GetInfSchluessel(zeile);
        const QString wert = ModulInfDateiGrundbefehle::GetInfWert(zeile);
        std::vector<Befehl>* liste = nullptr;
        if (schluessel == QStringLiteral("beschreibung")) {
            s.Beschreibung = wert;
        } else if (schluessel == QStringLiteral("tvanwendungdatei")) {
            s.TVAnwendungDatei = wert;
            anwendung = true;
        } else if (schluessel == QStringLiteral("anwendungstarten")) {
            liste = &s.BefehlAnwendungStarten;
        } else if (schluessel == QStringLiteral("kanalwechseln")) {
            liste = &s.BefehlKanalWechseln;
        } else if (schluessel == QStringLiteral("aufnahmestarten")) {
            liste = &s.BefehlAufnahmeStarten;
        } else if (schluessel == QStringLiteral("aufnahmebeenden")) {
            liste = &s.BefehlAufnahmeBeenden;
        } else if (schluessel == QStringLiteral("anwendungbeenden")) {
            liste = &s.BefehlAnwendungBeenden;
        } else {
            Formatfehler(name, nr, QStringLiteral("unbekannter Schlüssel \"%1\".").arg(Lesbar(schluessel)));
        }
        if (liste) {
            if (int(liste->size()) >= MaxBefehleJeListe)
                Formatfehler(name, nr, QStringLiteral("eine Befehlsliste darf höchstens %1 Befehle haben.").arg(MaxBefehleJeListe));
            liste->push_back(BefehlLesen(wert, name, nr));
        }
    }
    if (!anwendung || s.TVAnwendungDatei.trimmed().isEmpty())
        Formatfehler(name, 0, QStringLiteral("der Schlüssel \"TVAnwendungDatei\" fehlt."));
    if (s.TVAnwendungDatei.contains(QLatin1Char('/')) || s.TVAnwendungDatei.contains(QLatin1Char('\\')))
        Formatfehler(name, 0, QStringLiteral("\"TVAnwendungDatei\" darf nur einen Dateinamen ohne Ordner enthalten."));
    return s;
}

Skript SkriptDateiLesen(const QString& pfad)
{
    const QString name = ModulGrundbefehle::GetDateiname(pfad);
    QFile datei(pfad);
    if (!datei.exists())
        throw Laufzeitfehler(53, QStringLiteral("Die Aufzeichnungsskript-Datei \"%1\" wurde nicht gefunden.").arg(name), Quelle);
    if (datei.size() > MaxDateigroesse)
        throw Laufzeitfehler(1, QStringLiteral("Die Aufzeichnungsskript-Datei \"%1\" ist größer als %2 KB und wird nicht geladen.")
                                    .arg(name).arg(MaxDateigroesse / 1024),
                             Quelle);
    if (!datei.open(QIODevice::ReadOnly))
        throw Laufzeitfehler(70, QStringLiteral("Die Aufzeichnungsskript-Datei \"%1\" kann nicht gelesen werden.").arg(name), Quelle);
    const QByteArray bytes = datei.read(MaxDateigroesse + 1);
    if (bytes.size() > MaxDateigroesse)
        throw Laufzeitfehler(1, QStringLiteral("Die Aufzeichnungsskript-Datei \"%1\" ist größer als %2 KB und wird nicht geladen.")
                                    .arg(name).arg(MaxDateigroesse / 1024),
                             Quelle);
    return SkriptTextLesen(Dekodieren(bytes), name);
}

bool SkriptEinladen()
{
    SkriptEntladen();
    const QString pfad = SkriptPfad(SkriptDateiname);
    if (pfad.isEmpty())
        return false;
    try {
        g_skript = SkriptDateiLesen(pfad);
        g_geladen = true;
    } catch (const Laufzeitfehler& e) {
        Plattform::MsgBox(e.Beschreibung, Box::Exclamation, QStringLiteral("Aufzeichnungsskript"));
        return false;
    }
    return true;
}

void SkriptEntladen()
{
    g_skript = Skript();
    g_geladen = false;
}

void AnwendungStartenAusfuehren()
{
    ListeAusfuehren(&Skript::BefehlAnwendungStarten, "Fehler beim Starten der TV-Applikation.", "AnwendungStartenAusfuehren");
}

void KanalWechselnAusfuehren()
{
    if (!TVAnwendungUmschalten)
        return;
    ListeAusfuehren(&Skript::BefehlKanalWechseln, "Fehler beim Wechseln des Kanals.", "KanalWechselnAusfuehren");
}

void AufnahmeStartenAusfuehren()
{
    ListeAusfuehren(&Skript::BefehlAufnahmeStarten, "Fehler beim Starten der Aufzeichnung.", "AufnahmeStartenAusfuehren");
}

void AufnahmeBeendenAusfuehren()
{
    ListeAusfuehren(&Skript::BefehlAufnahmeBeenden, "Fehler beim Beenden der Aufzeichnung.", "AufnahmeBeendenAusfuehren");
}

void AnwendungBeendenAusfuehren()
{
    ListeAusfuehren(&Skript::BefehlAnwendungBeenden, "Fehler beim Beenden der TV-Applikation.", "AnwendungBeendenAusfuehren");
}

QString TitelFiltern(const QString& titel)
{
    QString ergebnis;
    for (const QChar c : titel) {
        if (c.isLetterOrNumber() || c == QLatin1Char(' ') || QStringLiteral("-_.,!?()").contains(c))
            ergebnis += c;
    }
    return ergebnis;
}

QString PlatzhalterErsetzen(const QString& text)
{
    QString t = text;
    t.replace(QStringLiteral("[TVSoftwarePfad]"), TVAnwendungPfadProgramm, Qt::CaseInsensitive);
    t.replace(QStringLiteral("[TVAufzeichnungenPfad]"), TVAnwendungPfadAufzeichnungen, Qt::CaseInsensitive);
    t.replace(QStringLiteral("[Kanal]"), AufnahmeKanal, Qt::CaseInsensitive);
    t.replace(QStringLiteral("[Titel]"), TitelFiltern(AufnahmeTitel), Qt::CaseInsensitive);
    return t;
}

QString Berichtstext(const Befehl& befehl, const QString& argument)
{
    const QChar q = QLatin1Char('"');
    switch (befehl.Art) {
    case Befehlsart::AnwendungStarten: return QStringLiteral("Starte ") + q + argument + q;
    case Befehlsart::FensterAktivieren: return QStringLiteral("Aktiviere ") + q + argument + q;
    case Befehlsart::TastenSenden: {
        static const QRegularExpression eineTaste(QStringLiteral("^\\{[^{}]+\\}$"));
        return (eineTaste.match(argument).hasMatch() ? QStringLiteral("Sende Taste ") : QStringLiteral("Sende Tasten ")) + q +
               argument + q;
    }
    case Befehlsart::Warten: return QStringLiteral("Warte %1 Sekunden").arg(befehl.Sekunden);
    case Befehlsart::Terminieren: return QStringLiteral("Terminiere ") + q + argument + q;
    case Befehlsart::Beep: return QStringLiteral("Beep");
    }
    return QStringLiteral("Unbekannter Befehl");
}

void BefehlAusführen(const Befehl& befehl)
{
    QString argument = PlatzhalterErsetzen(befehl.Argument);
    if (TVAnwendungDebugInfo) {
        if (g_werkzeuge.Bericht)
            g_werkzeuge.Bericht(Berichtstext(befehl, argument));
        else
            FormAufzeichnungsskript::Instanz().ShowDebugInfo(Berichtstext(befehl, argument));
    }
    switch (befehl.Art) {
    case Befehlsart::AnwendungStarten: {
        // Scripts write Windows paths; the program is started from its argument list.
        argument.replace(QLatin1Char('\\'), QLatin1Char('/'));
        ModulDateiStarten::DateiStarten(argument, PlatzhalterErsetzen(befehl.Parameter), 1);
        break;
    }
    case Befehlsart::FensterAktivieren:
        (g_werkzeuge.FensterAktivieren ? g_werkzeuge.FensterAktivieren : StandardFensterAktivieren)(argument);
        break;
    case Befehlsart::TastenSenden:
        (g_werkzeuge.TastenSenden ? g_werkzeuge.TastenSenden : StandardTastenSenden)(TastenZuXdotool(argument));
        break;
    case Befehlsart::Warten:
        (g_werkzeuge.Warten ? g_werkzeuge.Warten : StandardWarten)(befehl.Sekunden);
        break;
    case Befehlsart::Terminieren:
        ModulProzessliste::ProzessBeenden(ModulGrundbefehle::GetDateiname(argument));
        break;
    case Befehlsart::Beep:
        if (g_werkzeuge.Beep)
            g_werkzeuge.Beep();
        else
            QApplication::beep();
        break;
    }
    if (TVAnwendungDebugInfo) {
        if (g_werkzeuge.BerichtOk)
            g_werkzeuge.BerichtOk();
        else
            FormAufzeichnungsskript::Instanz().ShowDebugInfoAddOk();
    }
}

bool TVAnwendungLaeuft()
{
    if (!g_geladen || g_skript.TVAnwendungDatei.isEmpty())
        return false;
    return ModulProzessliste::ProzessLaeuft(g_skript.TVAnwendungDatei);
}

QStringList TastenZuXdotool(const QString& tasten)
{
    static const QHash<QString, QString> namen = {
        {QStringLiteral("ENTER"), QStringLiteral("Return")}, {QStringLiteral("TAB"), QStringLiteral("Tab")},
        {QStringLiteral("ESC"), QStringLiteral("Escape")},   {QStringLiteral("ESCAPE"), QStringLiteral("Escape")},
        {QStringLiteral("SPACE"), QStringLiteral("space")},  {QStringLiteral("BACKSPACE"), QStringLiteral("BackSpace")},
        {QStringLiteral("BS"), QStringLiteral("BackSpace")}, {QStringLiteral("DEL"), QStringLiteral("Delete")},
        {QStringLiteral("DELETE"), QStringLiteral("Delete")}, {QStringLiteral("INS"), QStringLiteral("Insert")},
        {QStringLiteral("INSERT"), QStringLiteral("Insert")}, {QStringLiteral("HOME"), QStringLiteral("Home")},
        {QStringLiteral("END"), QStringLiteral("End")},       {QStringLiteral("PGUP"), QStringLiteral("Prior")},
        {QStringLiteral("PGDN"), QStringLiteral("Next")},     {QStringLiteral("UP"), QStringLiteral("Up")},
        {QStringLiteral("DOWN"), QStringLiteral("Down")},     {QStringLiteral("LEFT"), QStringLiteral("Left")},
        {QStringLiteral("RIGHT"), QStringLiteral("Right")},   {QStringLiteral("+"), QStringLiteral("plus")},
        {QStringLiteral("^"), QStringLiteral("asciicircum")}, {QStringLiteral("%"), QStringLiteral("percent")},
        {QStringLiteral("~"), QStringLiteral("asciitilde")},  {QStringLiteral("{"), QStringLiteral("braceleft")},
        {QStringLiteral("}"), QStringLiteral("braceright")},
    };
    static const QHash<QChar, QString> zeichen = {
        {QLatin1Char(' '), QStringLiteral("space")},  {QLatin1Char('.'), QStringLiteral("period")},
        {QLatin1Char(','), QStringLiteral("comma")},  {QLatin1Char('-'), QStringLiteral("minus")},
        {QLatin1Char('/'), QStringLiteral("slash")},  {QLatin1Char(':'), QStringLiteral("colon")},
        {QLatin1Char(';'), QStringLiteral("semicolon")}, {QLatin1Char('_'), QStringLiteral("underscore")},
        {QLatin1Char('!'), QStringLiteral("exclam")}, {QLatin1Char('?'), QStringLiteral("question")},
        {QLatin1Char('('), QStringLiteral("parenleft")}, {QLatin1Char(')'), QStringLiteral("parenright")},
        {QLatin1Char('='), QStringLiteral("equal")},  {QLatin1Char('*'), QStringLiteral("asterisk")},
        {QLatin1Char('#'), QStringLiteral("numbersign")}, {QLatin1Char('\''), QStringLiteral("apostrophe")},
        {QLatin1Char('"'), QStringLiteral("quotedbl")},
    };
    QStringList ergebnis;
    QString halten;
    for (qsizetype i = 0; i < tasten.size(); ++i) {
        const QChar c = tasten[i];
        if (c == QLatin1Char('^')) {
            halten += QStringLiteral("ctrl+");
            continue;
        }
        if (c == QLatin1Char('%')) {
            halten += QStringLiteral("alt+");
            continue;
        }
        if (c == QLatin1Char('+')) {
            halten += QStringLiteral("shift+");
            continue;
        }
        QString taste;
        if (c == QLatin1Char('~')) {
            taste = QStringLiteral("Return");
        } else if (c == QLatin1Char('{')) {
            // "{}}" and "{{}" name the braces themselves.
            qsizetype ende = tasten.indexOf(QLatin1Char('}'), i + 2);
            if (i + 2 < tasten.size() && tasten[i + 1] == QLatin1Char('}') && tasten[i + 2] == QLatin1Char('}'))
                ende = i + 2;
            if (ende < 0)
                throw Laufzeitfehler(5, QStringLiteral("in der Tastenfolge \"%1\" fehlt die schließende Klammer.").arg(tasten));
            const QString name = tasten.mid(i + 1, ende - i - 1).toUpper();
            static const QRegularExpression fTaste(QStringLiteral("^F([1-9]|1[0-2])$"));
            if (namen.contains(name))
                taste = namen.value(name);
            else if (fTaste.match(name).hasMatch())
                taste = name;
            else
                throw Laufzeitfehler(5, QStringLiteral("unbekannte Taste \"{%1}\".").arg(tasten.mid(i + 1, ende - i - 1)));
            i = ende;
        } else if (c.isLetterOrNumber() && c.unicode() < 128) {
            taste = c;
        } else if (zeichen.contains(c)) {
            taste = zeichen.value(c);
        } else {
            taste = QStringLiteral("U%1").arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper();
        }
        ergebnis << halten + taste;
        halten.clear();
    }
    if (!halten.isEmpty())
        throw Laufzeitfehler(5, QStringLiteral("die Tastenfolge \"%1\" endet mit einer Umschalttaste.").arg(tasten));
    return ergebnis;
}

QString SkriptWertLesen(const QString& skriptdatei, const QString& schluessel)
{
    const QString pfad = SkriptPfad(skriptdatei);
    QFile datei(pfad);
    if (pfad.isEmpty() || !datei.open(QIODevice::ReadOnly))
        throw Laufzeitfehler(53, QStringLiteral("Die Datei \"%1\" kann nicht geöffnet werden.").arg(skriptdatei),
                             QStringLiteral("SkriptWertLesen"));
    const QString gesucht = schluessel.trimmed().toLower();
    const QString text = Dekodieren(datei.read(MaxDateigroesse));
    for (const QString& roh : text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")))) {
        const QString zeile = ModulInfDateiGrundbefehle::InfKommentarAbschneiden(roh);
        if (zeile.contains(QLatin1Char('=')) && ModulInfDateiGrundbefehle::GetInfSchluessel(zeile) == gesucht)
            return ModulInfDateiGrundbefehle::GetInfWert(zeile);
    }
    return {};
}

void WerkzeugeSetzen(const Werkzeuge& w)
{
    g_werkzeuge = w;
}

}
