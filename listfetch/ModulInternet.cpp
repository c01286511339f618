#include "listfetch/ModulInternet.h"

#include "listfetch/ModulGZEntpacken.h"
#include "listfetch/ModulInternetDirekt.h"
#include "platform/core/AtomareDatei.h"
#include "platform/core/Cp1252.h"
#include "platform/core/Datum.h"
#include "platform/core/Laufzeitfehler.h"
#include "platform/core/Programmordner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTime>
#include <cerrno>
#include <cstdio>

namespace ModulInternet {

std::atomic<int32_t> DownloadZaehler = 0;

namespace {

QString Ordnerdatei(const QString& name) { return QDir(Plattform::Programmordner()).filePath(name); }

// Moves the file aside and deletes it, as the platform frees a locked name.
void Entfernen(const QString& datei)
{
    if (!QFile::exists(datei))
        return;
    const QString beiseite = datei + u'_';
    QFile::remove(beiseite);
    if (QFile::rename(datei, beiseite))
        QFile::remove(beiseite);
}

// Replaces the target in one step: the old file stays until the new one has its name.
bool Ersetzen(const QString& quelle, const QString& ziel)
{
    return std::rename(QFile::encodeName(quelle).constData(), QFile::encodeName(ziel).constData()) == 0;
}

QString Wahrheit(bool b) { return b ? QStringLiteral("Wahr") : QStringLiteral("Falsch"); }

void LogAnhaengen(const QString& zeile)
{
    QFile f(Ordnerdatei(QStringLiteral("download.log")));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append))
        throw Laufzeitfehler(Fehlernummer::ZugriffVerweigert, QStringLiteral("download.log kann nicht geschrieben werden."),
                             QStringLiteral("DateiHerunterladen"));
    f.write(Plattform::ZuCp1252(zeile) + "\r\n");
}

// Leading-number rule: digits up to the first other character, blanks skipped.
int Zahl(const QString& text)
{
    int n = 0;
    for (const QChar c : text) {
        if (c == u' ')
            continue;
        if (!c.isDigit())
            break;
        n = n * 10 + c.digitValue();
        if (n > 100000)
            break;
    }
    return n;
}

QString Zeichen(const QString& text, int pos, int laenge = 1) { return text.mid(pos - 1, laenge); }

QString TextLesen(const QString& datei)
{
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly))
        throw Laufzeitfehler(Fehlernummer::DateiNichtGefunden, Laufzeitfehler::StandardBeschreibung(Fehlernummer::DateiNichtGefunden),
                             QStringLiteral("ModulInternet"));
    return Plattform::AusCp1252(f.readAll());
}

}

QString TemporaereDatei(int32_t nummer)
{
    return Ordnerdatei(QStringLiteral("download%1.$$$").arg(nummer, 5, 10, QLatin1Char('0')));
}

bool GroesseAkzeptiert(int32_t Sollgroesse, qint64 Ist)
{
    if (Sollgroesse > 0)
        return Ist >= Sollgroesse && Ist <= qint64(Sollgroesse) + 2;
    return Ist > 0;
}

bool DateiHerunterladen(QString& URL, const QString& Zieldatei, const QString& Verfahren, int32_t Sollgroesse,
                        QString Referrer, const QString& Browserkennung, QString* Speicherfehler)
{
    if (Speicherfehler)
        Speicherfehler->clear();
    int grund = 0;
    const QString temp = TemporaereDatei(++DownloadZaehler);
    if (QFile::exists(temp) && !QFile::remove(temp))
        throw Laufzeitfehler(Fehlernummer::ZugriffVerweigert, Laufzeitfehler::StandardBeschreibung(Fehlernummer::ZugriffVerweigert),
                             QStringLiteral("DateiHerunterladen"));

    if (IstLokalerPfad(URL)) {
        QString pfad = URL;
        if (pfad.size() > 2 && pfad[1] == u':')
            pfad.replace(u'\\', u'/');
        QFile::copy(pfad, temp);
    } else {
        grund = ModulInternetDirekt::HttpDateiLaden(URL, temp, Referrer, Browserkennung);
    }
    const qint64 ist = QFileInfo(temp).exists() ? QFileInfo(temp).size() : 0;

    QString kopie;
    if (Plattform::ServiceModus() && ist > 0) {
        const double sekunden = QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
        kopie = QStringLiteral("seite_%1.txt").arg(QString::number(float(sekunden * 100), 'g', 7));
        const QString kopiePfad = Ordnerdatei(kopie);
        QFile::remove(kopiePfad);
        if (QFile::copy(temp, kopiePfad)) {
            try {
                ModulGZEntpacken::GZDateiDekomprimieren(kopiePfad, false);
            } catch (const Laufzeitfehler&) {
                // not a gzip file: the copy stays as it came
            }
        }
    }

    bool ok = false;
    if (!grund && GroesseAkzeptiert(Sollgroesse, ist)) {
        ok = Ersetzen(temp, Zieldatei);
        if (!ok)
            grund = errno;
    }
    if (!ok)
        Entfernen(temp);
    if (grund && Speicherfehler)
        *Speicherfehler = Plattform::Dateifehlergrund(grund);

    if (Plattform::ServiceModus()) {
        QString zeile = QStringLiteral("Download (%1):\t%2->%3\tSoll=%4/Ist=%5\tok=%6")
                            .arg(Verfahren, URL, Zieldatei)
                            .arg(Sollgroesse)
                            .arg(ist)
                            .arg(Wahrheit(ok));
        if (!kopie.isEmpty())
            zeile += QStringLiteral(" Siehe: '%1'").arg(kopie);
        LogAnhaengen(zeile);
    }
    return ok;
}

QString NichtGespeichert(const QString& Zieldatei, const QString& Speicherfehler)
{
    return QStringLiteral("Die Datei „%1“ kann nicht gespeichert werden: %2").arg(Zieldatei, Speicherfehler);
}

bool IstLokalerPfad(const QString& Pfad)
{
    if (Pfad.mid(1, 2) == u":\\")
        return true;
    return Pfad.startsWith(u'/') && !Pfad.startsWith(u"//");
}

bool SeiteVollstaendig(const QString& Datei) { return TextLesen(Datei).toLower().contains(u"</body>"); }

double ServerDatumAusText(QString text)
{
    for (;;) {
        const qsizetype a = text.indexOf(u"<script", 0, Qt::CaseInsensitive);
        const qsizetype e = text.indexOf(u"</script>", 0, Qt::CaseInsensitive);
        if (a < 0 || e < 0 || e <= a)
            break;
        const QString block = text.mid(a, e + 9 - a);
        text.replace(block, QString(), Qt::CaseInsensitive);
    }
    text.remove(QStringLiteral("\r\n"));

    int tag = 0, monat = 0, jahr = 0, stunde = 0, minute = 0;
    if (Zeichen(text, 3) == u"." && Zeichen(text, 6) == u"." && Zeichen(text, 16) == u":") {
        tag = Zahl(Zeichen(text, 1, 2));
        monat = Zahl(Zeichen(text, 4, 2));
        jahr = Zahl(Zeichen(text, 7, 4));
        stunde = Zahl(Zeichen(text, 14, 2));
        minute = Zahl(Zeichen(text, 17, 2));
    } else if (Zeichen(text, 3) == u"." && Zeichen(text, 5) == u"." && Zeichen(text, 15) == u":") {
        tag = Zahl(Zeichen(text, 1, 2));
        monat = Zahl(Zeichen(text, 4));
        jahr = Zahl(Zeichen(text, 6, 4));
        stunde = Zahl(Zeichen(text, 13, 2));
        minute = Zahl(Zeichen(text, 16, 2));
    } else {
        return 0;
    }
    try {
        return Plattform::DateSerial(jahr, monat, tag) + Plattform::TimeSerial(stunde, minute, 0);
    } catch (const Laufzeitfehler&) {
        return 0;
    }
}

double GetServerDatum(QString& URL, const QString& Verfahren, const QString& Browserkennung, QString Zieldatei)
{
    if (Zieldatei.isEmpty())
        Zieldatei = Ordnerdatei(QStringLiteral("download.tmp"));
    if (!DateiHerunterladen(URL, Zieldatei, Verfahren, 0, QString(), Browserkennung))
        return 0;
    return ServerDatumAusText(TextLesen(Zieldatei));
}

}
