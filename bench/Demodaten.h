#pragma once
// Writes the demo listings in the download server's layout:
//
//   <ausgabe>/velmora.cfg                      configuration for a program folder, pointing at <url>
//   <ausgabe>/datumzeit.html                   server date page ("dd.mm.yyyy - hh:mm" at its start)
//   <ausgabe>/einstellungen/530/update.inf     settings update: its date, one channel row and one
//                                              pinned file
//   <ausgabe>/einstellungen/530/demoupdate.txt the file it delivers
//   <ausgabe>/einstellungen/530/update.inf.sig its signature by the demo's update key
//   <ausgabe>/daten/datainfo.txt               line 1 first day, line 2 last day (yyyymmdd), line 3 days
//   <ausgabe>/daten/sender.lst                 channel list (data container)
//   <ausgabe>/daten/dirinfo.lst                directory list: "Art;Datei;Groesse;DatenNr;Von;Bis" lines
//   <ausgabe>/daten/tv/<DatenNr>_<yyyymmdd>_<Tage>.zip    per channel: <DatenNr>.tv1 and .tv2, encrypted
//   <ausgabe>/daten/bilder/bilder_<yyyymmdd>.zip          pictures first shown that day, encrypted
//   <ausgabe>/daten/logos/<logo>.gif           channel logos, 32 × 32
//
// Text files are Windows-1252 with CR LF. The same options give the same listings.
#include <QDate>
#include <QString>
#include <cstdint>

struct DemoOptionen {
    uint64_t Saat = 1;
    int Sender = 60;    // the first channels of the table by standard sort number
    int Tage = 14;
    QDate Start;        // first day; invalid: today
    QString Ausgabe;    // output folder
    QString Url = QStringLiteral("http://127.0.0.1:8765/");
    QString Passwort;   // archive password; empty: the demo's own
    bool Bilder = true;
};

struct DemoErgebnis {
    int Sender = 0;
    int Sendungen = 0;
    int Archive = 0;
    int Bilder = 0;
};

// The demo's own archive password (not an installation's).
QString DemoPasswort();

// The demo's own update key (not an installation's, and known to all): it signs the demo
// server's update.inf. Demo and test folders trust its public key through the environment
// (ModulSignatur::Umgebungsschluessel), never through a file of the folder or the server.
QByteArray DemoUpdateschluessel();
QByteArray DemoUpdateschluesselOeffentlich();

// Channels that can be asked for: those of the table valid on the day.
int DemoSenderVerfuegbar(const QDate& tag);

// Needs a running QApplication. False with a German message in fehler.
bool DemodatenErzeugen(const DemoOptionen& optionen, QString* fehler, DemoErgebnis* ergebnis = nullptr);

// The benchmarks' listings: up to 150 channels (BENCH_SENDER, when set) from 4 March 2024, no pictures, into ausgabe.
// False, with the message on stderr, when they cannot be made.
bool BenchDemodaten(DemoOptionen& o, int tage, const QString& ausgabe, DemoErgebnis& ergebnis);
