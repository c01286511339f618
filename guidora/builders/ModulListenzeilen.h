#pragma once
// The broadcast rows of the list pages (tips, time window, new-data search, category,
// finder): the page run around the file, the page frame, the column-width row, one row
// per broadcast in the page's row form, the no-match row, the page-wide option links
// and the page end.
#include "guidora/builders/ModulSeitenrahmen.h"
#include "guidora/builders/Seitenbytes.h"
#include "guidora/pages/ModulHTMLFragmente.h"
#include "shared/Collection.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>
#include <cstring>
#include <memory>
#include <vector>

class cSendung;
class Seitenbytes;
class Seitenrahmen;

namespace ModulListenzeilen {

enum class Status { Laufend, SpaeterHeute, Favorit, Aktualisiert };

struct Zeilenform {
    std::vector<Status> Statussymbole;
    bool GrauFuerVergangene = true;
    QString Zeitformat = QStringLiteral("dd\\.mm\\.yyyy ddd h:nn");
    bool Tagestrennlinien = false;
    bool Zeitfenster = false;   // the time-window page's variant of the pieces
    bool Downloadsuche = false; // the new-data search page's channel font
    // The search page's own pieces: its channel font, no symbols on past rows, the title's
    // font inside its link.
    bool Suchseite = false;

    static Zeilenform Standard();
    static Zeilenform MitSpaeterHeute();
    static Zeilenform Suchform();
    static Zeilenform Neudaten();
    static Zeilenform Zeitfensterform();
};

// Search words of a row: marked in title and extra text, carried in the title link.
struct Suchwoerter {
    const TextListe* woerter = nullptr;
    QString hex;   // the words joined by ";" in hex form
};

using ModulSeitenrahmen::Seitenwerte;

void ListenseitenkopfSchreiben(Seitendatei& f, const Seitenwerte& w);
void SpaltenbreitenzeileSchreiben(Seitendatei& f, const Seitenwerte& w);
void SendungszeileSchreiben(Seitendatei& f, const Seitenwerte& w, const cSendung& s, const Zeilenform& form,
                            QString& letzterTag, const Suchwoerter* such = nullptr);
// The same rows straight from a row reader that has Zeilenspalten() among its columns: the
// numbers read as numbers, the texts from their stored UTF-8, no record of all of a row.
class Zeilenschreiber {
public:
    explicit Zeilenschreiber(const Dao::Zeilenleser& zeilen);
    ~Zeilenschreiber();
    Zeilenschreiber(const Zeilenschreiber&) = delete;
    Zeilenschreiber& operator=(const Zeilenschreiber&) = delete;
    // The reader's current row.
    void Schreiben(Seitendatei& f, const Seitenwerte& w, const Zeilenform& form, QString& letzterTag,
                   const Suchwoerter* such = nullptr);

private:
    struct Kern;
    std::unique_ptr<Kern> m_k;
};
// The columns of Sendungen such a row shows, for reading no more of each row.
const QStringList& Zeilenspalten();
// The same as a select list: "Sendungen.Pos,Sendungen.SenderKennung,…".
const QString& Zeilenauswahl();
void KeineTrefferZeileSchreiben(Seitendatei& f, const Seitenwerte& w, const QString& meldung);
// Own links are written in front of the standard ones; alignKlein and altWort as in Optionslink.
void SeitenoptionenSchreiben(Seitendatei& f, const Seitenwerte& w, const QString& eigeneLinks = {}, bool alignKlein = false,
                             const char* altWort = "alt");
void ListenseitenendeSchreiben(Seitendatei& f, const Seitenwerte& w, bool mitOptionen, const QString& eigeneLinks = {});

// One page-wide link: the triangle, the command, U and the label.
QString Optionslink(const Seitenwerte& w, const QString& befehl, const QString& label, bool alignKlein = false,
                    const char* borderWort = "border", const char* altWort = "alt");

// Steps 1 to 6 of the list page run: refresh counter, browser hidden, title, bar colour,
// day bar, preview pane, layout. ansicht: the view entry to mark, -1 for none.
void ListenseiteVorbereiten(Seitenrahmen& r, const Seitenwerte& w, const QString& titel, int32_t farbe,
                            bool gewaehltenTagZeigen, int ansicht = -1);
// Step 8: the frame shown, the browser sent to the page.
void ListenseiteZeigen(Seitenrahmen& r, const Seitendatei& f);

// The column-width row's cells 16, -, -, 72, title width, -, -.
QString Spaltenbreitenzellen(const Seitenwerte& w);
// The recording and reminder pictures of a broadcast on the user's lists.
QString Markierungssymbole(int32_t pos);
// The same in the code page, appended to b.
void MarkierungssymboleAnhaengen(QByteArray& b, int32_t pos);
void MarkierungssymboleAnhaengen(Seitenbytes& b, int32_t pos);
// ModulSendungssymbole::IncludeSendungssymbole(s, false) in the code page; the strips of
// the same marks and rating are kept. Valid until the next call.
const QByteArray& Symbolleiste(const cSendung& s);
// The same written into b: the strip around a short review kept too. kritik: the review's
// stored UTF-8 that s.Kurzkritik was read from, if any.
void SymbolleisteAnhaengen(Seitenbytes& b, const cSendung& s, QByteArrayView kritik = {});
// ModulSendungssymbole::IncludeSendungssymboleSendung(s) in the code page, kept per set of
// marks and rating.
const QByteArray& Sendungssymbolleiste(const cSendung& s);
// Pieces of rows kept from build to build, one per row place under the key they were
// written for (what the piece is made of, compared by value): the pages of what runs now
// write the same broadcasts' texts minute after minute.
template <typename Schluessel>
class Stueckablage {
public:
    // What schreiben writes into b, or the bytes kept at platz where they were written for
    // an equal key.
    template <typename Schreiben>
    void Anhaengen(Seitenbytes& b, std::size_t platz, Schluessel schluessel, Schreiben schreiben)
    {
        if (platz >= m_plaetze.size())
            m_plaetze.resize(platz + 1);
        Platz& p = m_plaetze[platz];
        if (p.gueltig && p.schluessel == schluessel) {
            b.Bytes(p.bytes);
            return;
        }
        p.gueltig = false;
        const qsizetype anfang = b.Stelle();
        schreiben();
        // Into the room the place's last bytes had.
        const QByteArrayView neu = b.Seit(anfang);
        p.bytes.resize(neu.size());
        if (!neu.isEmpty())
            std::memcpy(p.bytes.data(), neu.data(), std::size_t(neu.size()));
        p.schluessel = std::move(schluessel);
        p.gueltig = true;
    }

private:
    struct Platz {
        bool gueltig = false;
        Schluessel schluessel{};
        QByteArray bytes;
    };
    std::vector<Platz> m_plaetze;
};

// Plattform::ZuCp1252(Seitentext::SendungKurztextHTML(…)) of the record's texts, the
// piece kept at platz.
void GemerkterKurztext(Seitenbytes& b, std::size_t platz, const cSendung& s);

// The escaped text written into b from anfang on gets the search words' marks of m, as
// SuchbegriffeHervorheben marks them; false, with the text taken back, where its bytes
// cannot tell (fremde: b.Fremde() before the text was written).
bool MarkiertGeschrieben(Seitenbytes& b, qsizetype anfang, int fremde, const ModulHTMLFragmente::Bytemarkierung& m);
// Fmt(beginn, "YYYYMMDD") = Fmt(jetzt, "YYYYMMDD") and Fmt(beginn, "HHNNSS") > Fmt(jetzt, "HHNNSS"):
// the broadcast begins later today.
bool SpaeterHeute(double beginn, double jetzt);
// Fmt(datum, muster) in the code page, written from the numbers for "h:nn", "dd.DDD" and
// "dd\\.mm\\.yyyy ddd h:nn".
void ZeitangabeAnhaengen(Seitenbytes& b, double datum, const QString& muster);

// Day and time of a listings date as FormatDatum takes them apart, once for a row's
// pieces below; gueltig when both are and the year has four digits.
struct Datumsteile {
    QDate tag;
    QTime zeit;
    int jahr = 0, monat = 0, tagImMonat = 0;
    bool gueltig;
    explicit Datumsteile(double datum);
    int Tageszahl() const { return jahr * 10000 + monat * 100 + tagImMonat; }        // as "YYYYMMDD" orders
    int Sekundenzahl() const { return zeit.hour() * 10000 + zeit.minute() * 100 + zeit.second(); }  // as "HHNNSS" orders
};
// The same as the functions above for the date z was taken from.
bool SpaeterHeute(const Datumsteile& z, double beginn, double jetzt);
void ZeitangabeAnhaengen(Seitenbytes& b, const Datumsteile& z, double datum, const QString& muster);
// letzterTag = Fmt(datum, "YYYYMMDD"), the form the rows' day lines compare; true where it
// held another, non-empty day before. A day equal to the last one makes no new text.
bool TagGewechselt(QString& letzterTag, const Datumsteile& z, double datum);

// The channel's display name (the all-channels list by key; a missing key raises).
QString SenderBezeichnung(const QString& key);
// The channel's link with its name in the code page:
// "<a href="sendung.html?[ShowTagesprogramm:<key>]"<U>><font color=#000000><b><name></b></font></a>",
// kept per channel while the name and the link form stay.
const QByteArray& Kanalverweis(const Seitenwerte& w, const QString& key, const QString& name);
// The same for the favourite at platz of colFavoritenSender, its key as the row's UTF-8,
// kept per place.
const QByteArray& Kanalverweis(const Seitenwerte& w, int platz, QByteArrayView kennung);

}
