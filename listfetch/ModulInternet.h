#pragma once
// The download of one address (or the copy of one local path) into a target file through a
// temporary file, with a size check and a target that is replaced in one rename; in service
// mode a line in download.log and a copy of each page. Also the page-complete test and the
// server date query.
#include <QString>
#include <atomic>
#include <cstdint>

namespace ModulInternet {

// Numbers the temporary files; grows for the life of the process. The channels' archives
// are fetched on a thread of their own while other downloads may run on the main thread.
extern std::atomic<int32_t> DownloadZaehler;

// "<program folder>/download<nnnnn>.$$$".
QString TemporaereDatei(int32_t nummer);

// True when Ist fits the expected size: Soll ≤ Ist ≤ Soll + 2, or Ist > 0 when Soll ≤ 0.
bool GroesseAkzeptiert(int32_t Sollgroesse, qint64 Ist);

// True when Zieldatei now holds the new download. A refused download leaves the target as
// it was and removes the temporary file. Speicherfehler, where given, gets the German reason
// when what came could not be stored whole (a full disk), and stays empty otherwise.
bool DateiHerunterladen(QString& URL, const QString& Zieldatei, const QString& Verfahren, int32_t Sollgroesse,
                        QString Referrer, const QString& Browserkennung, QString* Speicherfehler = nullptr);

// The text for a download that came but could not be stored: "Die Datei „<Zieldatei>“ kann
// nicht gespeichert werden: " and the reason DateiHerunterladen gave.
QString NichtGespeichert(const QString& Zieldatei, const QString& Speicherfehler);

// A drive path ("D:\…") or an absolute path of this system.
bool IstLokalerPfad(const QString& Pfad);
// The file's text holds "</body>" in any letter case.
bool SeiteVollstaendig(const QString& Datei);

// The date and time at the start of the server's date page; 0 when none can be read.
double GetServerDatum(QString& URL, const QString& Verfahren, const QString& Browserkennung, QString Zieldatei);
// The date read from a page's text (after scripts and line ends are removed); 0 for none.
double ServerDatumAusText(QString text);

}
