#pragma once
// One generated page: its text is gathered in memory as Windows-1252 and written whole,
// with CR LF line ends, when the page is closed, so that a browser never reads half a page.
#include <QByteArray>
#include <QList>
#include <QString>
#include <initializer_list>

class Seitendatei {
public:
    // dateiname: a bare file name in the program folder, or a full path.
    explicit Seitendatei(const QString& dateiname);
    ~Seitendatei();
    Seitendatei(const Seitendatei&) = delete;
    Seitendatei& operator=(const Seitendatei&) = delete;

    // Text without a line end.
    Seitendatei& Schreiben(const QString& text);
    // Text followed by CR LF.
    Seitendatei& Zeile(const QString& text = {});
    // Text already in Windows-1252 (a piece written to several pages), followed by CR LF. A
    // large piece is kept as it is, not copied, and written from there.
    Seitendatei& ZeileCp1252(const QByteArray& text);
    // The page's bytes so far, in its code page, for pieces written straight into them.
    QByteArray& Puffer() { return m_daten; }
    // A number on a line of its own: a leading blank in place of a sign, one trailing blank.
    Seitendatei& ZahlZeile(long long zahl);

    // Writes the file; raises the run-time error 75 when it cannot be written. A page
    // never closed is not written at all.
    void Schliessen();
    bool Offen() const { return m_offen; }
    // Schliessen for the files of one view, the large ones written side by side: a frame of
    // megabytes costs the kernel's copy of its bytes. All are tried; the first that could
    // not be written then raises as Schliessen does.
    static void AlleSchliessen(std::initializer_list<Seitendatei*> seiten);

    QString Pfad() const { return m_pfad; }
    // The text so far, as the browser will read it.
    QString Inhalt() const;

    // The full path of a page file in the program folder.
    static QString PfadImProgrammordner(const QString& dateiname);

private:
    struct Schreibauftrag;
    // Schliessen in its three steps: whether the file is to be written, the write, which may
    // run on another thread (Ersetzen), and the note of what was written (or the error).
    bool Vorbereiten(Schreibauftrag& a);
    void Abschliessen(const Schreibauftrag& a);
    QList<QByteArray> Teile() const;

    QString m_pfad;
    QList<QByteArray> m_teile;   // the text before m_daten, large shared pieces among them
    QByteArray m_daten;
    qsizetype m_eigen = 0;       // the longest run of m_daten so far
    bool m_offen = true;
};

// The number form of the page header: " 255 ", "-3 ".
QString ZahlAlsZeile(long long zahl);
