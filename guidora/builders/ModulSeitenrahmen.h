#pragma once
// What every page of the modern look shares: the values the pieces use, the page header
// comment, the skeleton with its style block and body scripts, the two link forms, the
// list membership test and the text forms of the listings' values.
#include "guidora/builders/Seitendatei.h"
#include "platform/dao/Dao.h"

#include <QString>
#include <QStringList>
#include <cstdint>

class cSendung;
class Seitenbytes;

namespace ModulSeitenrahmen {

// The settings a page reads, taken once per build.
struct Seitenwerte {
    int16_t SchriftKorrektur = 0;
    QString N;        // font size: SchriftKorrektur + 1
    QString N1;       // heading font size: SchriftKorrektur + 2
    QString P;        // program folder with its separator at the end
    QString U;        // underline class, empty when links are underlined
    QString K;        // right-click handler, empty with the browser's own menu
    bool EndeZeitAnzeigen = false;
    bool ShowViewCodes = false;
    bool ShowViewVPSCodes = false;
    bool Datumstrennlinie = true;
    bool MehrfachOptionen = true;
    bool SOWiederholung = true;
    bool SOErinnern = true;
    bool SOOutlook = true;
    bool SOFavoritenliste = true;
    bool SOEmpfehlung = true;
    bool SOArchivieren = true;
    bool SOAufzeichnen = true;
    bool SOSendungoptionen = true;
    bool VorschaufensterAnzeigen = true;
    bool HyperlinksUnterstreichen = false;
    double DarstellungsStartzeit = 5.0 / 24;
    double DarstellungsEndzeit = 5.0 / 24;
    QString Bilderordner;   // ProgrammHyperlinksPath, with its separator at the end
    // P, N and U in the page's code page.
    QByteArray P1252, N1252, U1252;

    static Seitenwerte Lesen();
};

// " class="no_underline"" when links are not underlined.
QString Unterstreichung();

// "<!--", title, colour, the parameter lines, "//-->". Header lines never hold a line
// break or the end of the comment.
void SeitenkopfSchreiben(Seitendatei& f, const QString& titel, int32_t farbe, const QStringList& parameter = {});
QString KopfzeileBereinigen(const QString& zeile);

// Lines 1 to 17 of the skeleton (META line to "</style>").
void KopfzeilenBisStyle(Seitendatei& f);
// Lines 1 to 18 (to "</head>").
void KopfzeilenBisHead(Seitendatei& f);
// The body handlers after the opening: right click (unless the browser's own menu),
// mouse over and key down, closing the tag.
QString BodyHandler(const Seitenwerte& w);
// The standard body line.
QString BodyZeile(const Seitenwerte& w);
// Header is written by the caller; this writes lines 1 to 19 and, with schriftzeile,
// the font line.
void SkelettSchreiben(Seitendatei& f, const Seitenwerte& w, bool schriftzeile = true);

// "<a href="<P>sendung.html?'Sendungsoptionen:<pos><zusatz>'"<U>>"
QString SendungsLink(const Seitenwerte& w, int32_t pos, const QString& zusatz = {});
// The same in the page's code page, zusatz already in it.
void SendungsLinkAnhaengen(Seitenbytes& b, const Seitenwerte& w, int32_t pos, QByteArrayView zusatz = {});
// "<a href="sendung.html?[ShowTagesprogramm:<key>]"<U>>"
QString SenderLink(const Seitenwerte& w, const QString& key);
// A text carried as an argument of a link command: every character but letters, digits
// and "-._~" percent-encoded (UTF-8), so it cannot end the command or the attribute.
QString LinkArgument(const QString& text);

// ";" + liste + ";" contains ";" + pos + ";".
bool InListe(const QString& liste, int32_t pos);

// Escaped text from the listings, the servers or the user.
QString H(const QString& text);
// Escaped text that keeps the listings' <br>, <b> and </b>.
QString HFormat(const QString& text);
// Channel names: escaped, then the blanks that must not wrap as "&nbsp;".
QString NameNbsp(const QString& name);

QString Fmt(double datum, const QString& muster);
// Fmt(datum, "h\\:nn") and Fmt(datum, "dd\\.mm\\.yyyy"), written from the numbers.
void UhrzeitAnhaengen(Seitenbytes& b, double datum);
void DatumAnhaengen(Seitenbytes& b, double datum);
// Fmt(datum, "hh:nn"), the same way.
void StundeMinuteAnhaengen(Seitenbytes& b, double datum);
// The numeric value at the start of a text (Val), 0 when there is none.
double Val(const QString& text);

// Width of the title column: 150, 220 or 280.
int Titelbreite(int16_t schriftKorrektur);
// The display window of a day: start and the number of hours.
struct Anzeigefenster {
    double Start = 0;
    double Ende = 0;
    int Stunden = 24;
};
Anzeigefenster DarstellungsFenster(double datum, const Seitenwerte& w);

// A broadcast's row joined with its details, by Pos.
QString DetailAbfrage(int32_t pos);
// A text column of the current row; Null and Empty give "".
QString Spaltentext(const Dao::Recordset& rs, const char* spalte);

// The short extra text of a broadcast, escaped.
QString Kurztext(const cSendung& s);
// The same from the stored UTF-8 of its texts, in the page's code page; false, with
// nothing written, for texts this does not cover (Kurztext then writes them).
bool KurztextAnhaengen(Seitenbytes& b, QByteArrayView genre, QByteArrayView kurzbeschreibung, bool kzFilm,
                       QByteArrayView originaltitel, bool kzWiederholung);

}
