// demogen: writes demo listings in the download server's layout (see Demodaten.h).
#include "bench/Demodaten.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QTextStream>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("demogen"));

    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral("Erzeugt Demo-Listings im Format des Download-Servers."));
    p.addHelpOption();
    const QCommandLineOption ausgabe({"o", "ausgabe"}, "Ausgabeordner (Vorgabe: demo).", "ordner", "demo");
    const QCommandLineOption saat("seed", "Startwert des Zufalls (Vorgabe: 1).", "zahl", "1");
    const QCommandLineOption sender("sender", "Zahl der Sender (Vorgabe: 60).", "zahl", "60");
    const QCommandLineOption tage("tage", "Zahl der Tage, 1 bis 28 (Vorgabe: 14).", "zahl", "14");
    const QCommandLineOption start("start", "Erster Tag, JJJJ-MM-TT (Vorgabe: heute).", "tag");
    const QCommandLineOption url("url", "Basisadresse des Servers (Vorgabe: http://127.0.0.1:8765/).", "adresse",
                                 "http://127.0.0.1:8765/");
    const QCommandLineOption passwort("passwort", "Archivpasswort (Vorgabe: das der Demo).", "text");
    const QCommandLineOption passwortDatei("passwort-datei", "Archivpasswort aus der ersten Zeile dieser Datei (UTF-8).", "datei");
    const QCommandLineOption ohneBilder("ohne-bilder", "Keine Bildarchive.");
    const QCommandLineOption schluessel("updateschluessel",
                                        "Nur den öffentlichen Update-Schlüssel der Demo ausgeben (base64), dem ein "
                                        "Demo-Programmordner über QUINTARO_UPDATESCHLUESSEL vertraut.");
    p.addOptions({ausgabe, saat, sender, tage, start, url, passwort, passwortDatei, ohneBilder, schluessel});
    p.process(app);
    if (p.isSet(schluessel)) {
        const QByteArray k = DemoUpdateschluesselOeffentlich();
        if (k.isEmpty()) {
            QTextStream(stderr) << "demogen: Der Update-Schlüssel der Demo kann nicht berechnet werden.\n";
            return 1;
        }
        QTextStream(stdout) << k.toBase64() << "\n";
        return 0;
    }

    QTextStream err(stderr);
    auto zahl = [&](const QCommandLineOption& opt, qulonglong& wert) {
        bool ok = false;
        wert = p.value(opt).toULongLong(&ok);
        if (!ok)
            err << "Keine Zahl für --" << opt.names().last() << ": " << p.value(opt) << "\n";
        return ok;
    };
    DemoOptionen o;
    qulonglong n = 0;
    if (!zahl(saat, n))
        return 2;
    o.Saat = n;
    if (!zahl(sender, n))
        return 2;
    o.Sender = int(std::min<qulonglong>(n, 100000));
    if (!zahl(tage, n))
        return 2;
    o.Tage = int(std::min<qulonglong>(n, 100000));
    if (p.isSet(start)) {
        o.Start = QDate::fromString(p.value(start), Qt::ISODate);
        if (!o.Start.isValid()) {
            err << "Kein gültiger Tag für --start: " << p.value(start) << "\n";
            return 2;
        }
    }
    o.Ausgabe = p.value(ausgabe);
    o.Url = p.value(url);
    o.Bilder = !p.isSet(ohneBilder);
    if (p.isSet(passwortDatei)) {
        QFile f(p.value(passwortDatei));
        if (!f.open(QIODevice::ReadOnly)) {
            err << "Passwortdatei nicht lesbar: " << p.value(passwortDatei) << "\n";
            return 2;
        }
        o.Passwort = QString::fromUtf8(f.readLine()).remove(u'\r').remove(u'\n');
    } else if (p.isSet(passwort)) {
        o.Passwort = p.value(passwort);
    }

    QString fehler;
    DemoErgebnis e;
    if (!DemodatenErzeugen(o, &fehler, &e)) {
        err << "demogen: " << fehler << "\n";
        return 1;
    }
    QTextStream(stdout) << e.Sender << " Sender, " << e.Sendungen << " Sendungen, " << e.Archive << " Archive, "
                        << e.Bilder << " Bilder in " << o.Ausgabe << "\n";
    return 0;
}
