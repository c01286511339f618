#pragma once
// What every page of the classic look shares: the settings a build reads, the head and
// body lines with the page scripts, the font-size rule, the heading block, the mark
// symbols, the film/rating/feature symbols of a row, the pieces of the title cell, the
// row colours, the spacer cells, the command links and the hand-over to the window.
//
// Texts from the listings, the servers or the user always go through H() (or one of the
// pieces below that call it); fragments composed here are HTML already. Pages are
// gathered in a Seitendatei and written whole, in Windows-1252, when closed.
#include "guidora/builders/ModulSendungssymbole.h"
#include "guidora/builders/Seitendatei.h"
#include "platform/dao/Dao.h"
#include "shared/Collection.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <cstdint>
#include <span>
#include <vector>

class Seitenbytes;
class Seitenrahmen4;

namespace ModulSeitenrahmen4 {

// The settings a classic page reads, taken once per build.
struct Werte4 {
    int16_t SchriftKorrektur = 0;
    QString P;   // program folder with "/" at the end, escaped for attribute values
    bool HyperlinksUnterstreichen = false;
    bool IEKontextMenü = false;
    bool EndeZeitAnzeigen = false;
    bool DatumstrennlinieAnzeigen = true;
    bool ShowViewCodes = false;      // ShowViewCodesInÜbersichtZeigen
    bool ShowViewVPSCodes = false;   // ShowViewVPSCodesInÜbersichtZeigen
    bool MehrfachOptionen = true;    // ShowSOMehrfachOptionen
    bool SOErinnern = true;
    bool SOOutlook = true;
    bool SOFavoritenliste = true;
    bool SOArchivieren = true;
    bool SOTabellarischeUebersicht = true;
    double DarstellungsStartzeit = 5.0 / 24;
    double DarstellungsEndzeit = 5.0 / 24;
    int32_t MaximalAnzahlDatensaetze = 300;

    // Reads the settings record; also puts the stand-in pictures and channel logos into
    // the program folder's "gifs" where the installation lacks them.
    static Werte4 Lesen();
};

// SchriftKorrektur + stufe as a plain signed whole number ("-1", "0", "3").
QString Groesse(const Werte4& w, int stufe);

// Escaped text (listings, user input): "&", "<", ">" and both quotes as references.
QString H(const QString& text);
// A text carried as an argument of a link command: percent-encoded, so it cannot end
// the command or the attribute.
QString LinkArgument(const QString& text);

// ---- Page file and head -------------------------------------------------------------

// The BODY openings (each ends with a blank).
QString BodyOeffnungTagesseite();   // channel day page: "#FFFFFF"
QString BodyOeffnungPrimetime();    // prime-time page: "BGColor='#FFFEFF'"
QString BodyOeffnungListe();        // list pages and the frame's standard body

// META line to "</HEAD>"; titel is plain text and is escaped here.
void KopfSchreiben(Seitendatei& f, const Werte4& w, const QString& titel);
// The right-click handler (empty with the browser's own menu) and the mouse and key
// handlers that close the tag, as appended to a BODY opening.
QString BodyHandler(const Werte4& w);
// One line: opening + handlers.
QString BodyZeile(const Werte4& w, const QString& oeffnung);
void BodyZeileSchreiben(Seitendatei& f, const Werte4& w, const QString& oeffnung = BodyOeffnungListe());
// "<BR>" and the standard heading block around html (composed or escaped by the caller):
// "<FONT FACE=Verdana SIZE=<SK+2>><B>", "<b>", html, "</b><BR><BR>", "</B></Font>".
void UeberschriftSchreiben(Seitendatei& f, const Werte4& w, const QString& html);
// The note of an empty list (text is the program's own): its font, one row and the
// table's end tag, as the list pages write it in place of the table.
void LeerhinweisSchreiben(Seitendatei& f, const Werte4& w, const QString& text);
// "</body>", "</html>" and the file written.
void SeiteAbschliessen(Seitendatei& f);
// Hands the written page to the window: leistenFreigeben releases the favourites and
// prime-time bar buttons after loading.
void SeiteZeigen(Seitenrahmen4& r, const Seitendatei& f, bool leistenFreigeben, const QString& titelNeuesFenster = {},
                 bool neuesFensterErzwingen = false);

// ---- Fields of the current row ------------------------------------------------------

// Null never raises here; a column the query lacks raises 3265 as usual.
// A text column; Null and Empty give "".
QString Feldtext(const Dao::Recordset& rs, const char* spalte);
// A yes/no column compared with True; Null gives false.
bool FeldWahr(const Dao::Recordset& rs, const char* spalte);
// A whole-number column; Null and non-numbers give ersatz.
int32_t FeldZahl(const Dao::Recordset& rs, const char* spalte, int32_t ersatz = 0);
// A date column; Null gives 0.
double FeldDatum(const Dao::Recordset& rs, const char* spalte);
// The same four from a column's value, however the row was read.
// The same values of a recordset's rows, each column looked up by its name once.
class Zeilenwerte {
public:
    explicit Zeilenwerte(const Dao::Recordset& rs) : m_rs(rs) {}
    Variant Wert(const char* spalte) const;
    const Dao::Recordset& Recordset() const { return m_rs; }

private:
    const Dao::Recordset& m_rs;
    mutable std::vector<std::pair<const char*, int>> m_nummern;   // -1: asked by name, with its error
};
QString Feldtext(const Zeilenwerte& z, const char* spalte);
bool FeldWahr(const Zeilenwerte& z, const char* spalte);
int32_t FeldZahl(const Zeilenwerte& z, const char* spalte, int32_t ersatz = 0);
double FeldDatum(const Zeilenwerte& z, const char* spalte);
QString Feldtext(const Variant& v);
bool FeldWahr(const Variant& v);
int32_t FeldZahl(const Variant& v, int32_t ersatz = 0);
double FeldDatum(const Variant& v);

// ---- Mark symbols -------------------------------------------------------------------

enum class Marke {
    Favoritenliste,        // Pos in FavoritenPosListe
    LaeuftJetzt,           // the channel's SendungAktuell
    HeuteNoch,             // later today
    Aktualisiert,          // Aktualisierung >= 2 (prime time: > 0)
    AufzeichnungListe,     // list-page forms, align=top
    ErinnerungListe,
    AufzeichnungTagesseite,   // channel day page forms, align=left
    ErinnerungTagesseite,
};
// The fragment of a mark (written without line break).
QString Markensymbol(Marke m);

// ";" + liste + ";" contains ";" + pos + ";".
bool InListe(const QString& liste, int32_t pos);
bool AufFavoritenliste(int32_t pos);
bool MitErinnerung(int32_t pos);
bool MitAufzeichnung(int32_t pos);
// pos is the Pos of SendungAktuell of the channel with that key; false when the channel
// is not in the all-channels list or pos is 0.
bool LaeuftJetzt(const QString& senderKennung, int32_t pos);
// The same for the channel at that place of the all-channels list (0: none).
bool LaeuftJetzt(int16_t senderIndex, int32_t pos);
// Begins today after the present time of day (compared in whole seconds).
bool LaeuftHeuteNoch(double beginn);
// The recording and reminder symbols of a row, in that order, each when it holds.
QString AufzeichnungErinnerung(int32_t pos, bool tagesseite);

// ---- Film, rating and feature symbols ---------------------------------------------

// "Eher uninteressant" … for the ratings 1 to 5, as on the modern pages; empty otherwise.
using ModulSendungssymbole::Bewertungstext;
// The picture file of a rating ("velmora_symbol-bew3.gif"); empty outside 1 to 5.
QString Bewertungsbild(int bewertung);
// The row's symbols, each `<IMG src='gifs/<picture>' Alt="<text>" align=top> `: film,
// rating, then (unless NurFilmUndBewertung) the feature flags.
QString SendungSymboleHTML(const Dao::Recordset& rs, bool NurFilmUndBewertung);
// The columns those symbols are read from, looked up once for a recordset's rows.
struct Symbolspalten {
    explicit Symbolspalten(const Dao::Recordset& rs);
    int film = -1, bewertung = -1;   // -1: not in the recordset
    std::vector<int> merkmale;
};
// The same symbols, the columns by their numbers.
QString SendungSymboleHTML(const Dao::Recordset& rs, const Symbolspalten& spalten, bool NurFilmUndBewertung);
// The columns of the feature flags, in the order their symbols stand.
std::span<const char* const> Merkmalspalten();
// The whole strip (film, rating, features) in the page's code page, from the values of
// KzFilm, Bewertung and the feature columns (FeldWahr and FeldZahl of each, in the order
// of Merkmalspalten).
void SendungSymboleAnhaengen(Seitenbytes& b, bool kzFilm, int32_t bewertung, std::span<const bool> merkmale);

// ---- Title cell -------------------------------------------------------------------

// `<A HREF="<P>sendung.html?'Sendungsoptionen:<pos><zusatz>'"<class>>`; the search page
// leaves out the program folder. zusatz is composed by the caller (";" + hex words).
QString SendungsoptionenLink(const Werte4& w, int32_t pos, const QString& zusatz = {}, bool mitProgrammordner = true);
// SendungsoptionenLink(w, pos) in the pages' code page as the bytes before and after the
// number, for rows written as bytes; ziel stands before the tag's end (" target='_top'"
// leaves the frame).
struct Optionslinkteile {
    QByteArray vorn, hinten;
};
Optionslinkteile SendungsoptionenLinkteile(const Werte4& w, const QString& ziel = {});
// ` class="no_underline"` when links are not underlined, else empty.
QString LinkKlasse(const Werte4& w);
// The title: Null as empty, trimmed, escaped.
QString TitelHTML(const QString& titel);
// "<FONT FACE=Verdana Size = <SK+1>> " + the Showview code and " (VPS:<code>) " under
// their settings (VPS only when not empty and not the Showview code) + "</FONT>".
QString ShowviewBlock(const Werte4& w, const QString& showview, const QString& vps);
// "<FONT FACE=Verdana Size = <SK+2>> " + the escaped extra text of the broadcast.
QString KurztextBlock(const Werte4& w, const QString& genre, const QString& kurzbeschreibung, bool kzFilm,
                      const QString& originaltitel, bool kzWiederholung);
// The same from the current row's columns.
QString KurztextBlock(const Werte4& w, const Dao::Recordset& rs);
QString KurztextBlock(const Werte4& w, const Zeilenwerte& z);

// ---- Cells of a list row ----------------------------------------------------------

// The channel's name, or its key when it is not in the all-channels list.
QString Sendername(const QString& senderKennung);
// `<TD valign=top align=left>` + schrift + `<B><nobr>` + the escaped name + `</nobr></B></TD>`.
QString Senderzelle(const QString& schrift, const QString& senderKennung);
// The same for the channel at that place of the all-channels list (0: the key itself).
QString Senderzelle(const QString& schrift, const QString& senderKennung, int16_t senderIndex);

// GetSenderIndex for the rows of one page: the first channel of the all-channels list
// whose key equals in lower case, the list's keys lowered once for the page instead of
// for every row. Holds while the list stays as it was when made.
class Senderplaetze {
public:
    Senderplaetze();
    int16_t Index(const QString& senderKennung) const;

private:
    QHash<QString, int16_t> m_plaetze;   // by the key in lower case
    QHash<QString, int16_t> m_genau;     // the same by each key as the list writes it
};
// The marks of a list row's first cell: running now, favourites list, later today,
// updated (Aktualisierung >= 2).
QString Zeilenmarken(const Dao::Recordset& rs, bool laufend, int32_t pos, double beginn);
// `<TD valign=top>` + the row's symbols and its recording and reminder marks + `</TD>`.
QString Symbolzelle(const Dao::Recordset& rs, int32_t pos);
QString Symbolzelle(const Dao::Recordset& rs, const Symbolspalten& spalten, int32_t pos);
// The title in its colour behind link (a SendungsoptionenLink), the codes and the extra
// text; with markieren the search words are marked in the title and the extra text.
QString Titelblock(const Werte4& w, const Dao::Recordset& rs, const QString& farbe, const QString& link,
                   const TextListe* markieren = nullptr);
QString Titelblock(const Werte4& w, const Zeilenwerte& z, const QString& farbe, const QString& link,
                   const TextListe* markieren = nullptr);

// ---- Row colours, spacer cells ----------------------------------------------------

inline constexpr const char* FarbeLaufend = "#C0C0FF";
inline constexpr const char* FarbeSchattiert = "#EBEBEB";

// The grey of every other row; with nachGruppe of every other group of rows, the group
// changing where the key (a day, a title) changes.
struct Schattierung {
    int zaehler = 0;
    QString letzterSchluessel;
    // The next row's background attribute: "bgcolor='#EBEBEB'" or empty.
    QString Naechste(bool nachGruppe = false, const QString& schluessel = {});
    // As Naechste, the group's change told by the caller (who keeps letzterSchluessel):
    // true where the row is grey.
    bool Grau(bool nachGruppe, bool gewechselt);
};

// The spacer picture's path: P + "gifs\velmora_space.gif".
QString Leerbildpfad(const Werte4& w);
// td + "<img src='" + Leerbildpfad + "' " + bildattribute + " BORDER=0 ALT=''></td>",
// e.g. ("<td Width=30>", "Width=30 Height=1").
QString Abstandszelle(const Werte4& w, const QString& td, const QString& bildattribute);
// The list table's opening and its row of spacer cells: date, time and channel columns
// 30 wide with a gap of 2 after each (the time column zeitbreiteMitEnde when end times
// show), then freieSpalten cells of no width.
void SpaltenkopfSchreiben(Seitendatei& f, const Werte4& w, int zeitbreiteMitEnde, int freieSpalten);

// ---- Command links under a page ---------------------------------------------------

// "<IMG SRC='gifs\velmora_symbol-mini-dreieck.gif' BORDER=0 Align='absbottom' ALT=''>"
// "<A HREF='sendung.html?[<befehl>]'><FONT COLOR='#000000'><text></FONT></A> ".
// befehl and text are the program's own (text with "&nbsp;"); arguments inside befehl
// that come from outside go through LinkArgument first.
QString Befehlslink(const QString& befehl, const QString& text);
// "ZurTabellarischenUebersicht" and "ZurFavoritenliste" in their font after a "<br>";
// empty unless ShowSOTabellarischeUebersicht.
QString Ansichtslinks(const Werte4& w);
// The bulk links of the list pages, each under its setting, then "Find"; with
// mitSuchverwaltung "ZurDownloadsuche" first. Empty unless ShowSOMehrfachOptionen.
QString Listenbefehlslinks(const Werte4& w, bool mitSuchverwaltung = false);

// ---- Broadcast pictures -----------------------------------------------------------

// The file of a broadcast picture in the pictures folder (ProgrammHyperlinksPath, else
// "Hyperlinks" in the program folder); a name from the listings never names a path.
QString Sendungsbildpfad(const QString& bilddateiname);

// ---- Dates ------------------------------------------------------------------------

// German date text of the platform's date format patterns ("dddd", "h:nn", "YYYYMMDD").
QString Fmt(double datum, const QString& muster);
// The end "h:nn" of a start time of day and a duration in minutes (a text, as stored).
QString Endzeit(double uhrzeit, const QString& dauer);
// The hours of a display day: the hour marks crossed from the start time of day to the
// end time of day, plus 24 when that is below 24 (5:00 to 3:00 gives 22, 5:00 to 5:00 24).
int Anzeigestunden(double DarstellungsStartzeit, double DarstellungsEndzeit);

}
