#include "guidora/classic/ModulSeitenrahmen4.h"

#include "guidora/builders/ModulListenzeilen.h"
#include "guidora/builders/ModulSeitenrahmen.h"
#include "guidora/builders/Seitenbytes.h"
#include "guidora/builders/Seitentext.h"
#include "guidora/classic/Seitenrahmen4.h"
#include "platform/core/Cp1252.h"
#include "platform/core/Datum.h"
#include "platform/core/DeutschesFormat.h"
#include "platform/core/Programmordner.h"
#include "platform/core/Uhr.h"
#include "shared/Einstellungen.h"
#include "shared/GemeinsamesModulMarkierungspflege.h"
#include "shared/GemeinsamesModulSender.h"
#include "shared/cSendung.h"

#include <QDir>
#include <QFileInfo>
#include <array>

namespace ModulSeitenrahmen4 {

Werte4 Werte4::Lesen()
{
    // The modern reader also provides the stand-in pictures and logos.
    const ModulSeitenrahmen::Seitenwerte m = ModulSeitenrahmen::Seitenwerte::Lesen();
    const Einstellungssatz& e = Einstellungen;
    Werte4 w;
    w.SchriftKorrektur = e.SchriftKorrektur;
    w.P = H(m.P);
    w.HyperlinksUnterstreichen = e.HyperlinksUnterstreichen;
    w.IEKontextMenü = e.IEKontextMenü;
    w.EndeZeitAnzeigen = e.EndeZeitAnzeigen;
    w.DatumstrennlinieAnzeigen = e.DatumstrennlinieAnzeigen;
    w.ShowViewCodes = e.ShowViewCodesInÜbersichtZeigen;
    w.ShowViewVPSCodes = e.ShowViewVPSCodesInÜbersichtZeigen;
    w.MehrfachOptionen = e.ShowSOMehrfachOptionen;
    w.SOErinnern = e.ShowSOErinnern;
    w.SOOutlook = e.ShowSOOutlook;
    w.SOFavoritenliste = e.ShowSOFavoritenliste;
    w.SOArchivieren = e.ShowSOArchivieren;
    w.SOTabellarischeUebersicht = e.ShowSOTabellarischeUebersicht;
    w.DarstellungsStartzeit = e.DarstellungsStartzeit;
    w.DarstellungsEndzeit = e.DarstellungsEndzeit;
    w.MaximalAnzahlDatensaetze = e.MaximalAnzahlDatensätze;
    return w;
}

QString Groesse(const Werte4& w, int stufe) { return QString::number(int(w.SchriftKorrektur) + stufe); }

QString H(const QString& text) { return Seitentext::HTMLText(text); }

QString LinkArgument(const QString& text) { return ModulSeitenrahmen::LinkArgument(text); }

QString Fmt(double datum, const QString& muster) { return Plattform::FormatDatum(datum, muster); }

QString Endzeit(double uhrzeit, const QString& dauer)
{
    return Fmt(Plattform::DatumAddieren(QStringLiteral("n"), Plattform::Val(dauer), uhrzeit), QStringLiteral("h:nn"));
}

int Anzeigestunden(double DarstellungsStartzeit, double DarstellungsEndzeit)
{
    qint64 stunden = Plattform::DatumDifferenz(QStringLiteral("h"), Plattform::NurZeit(DarstellungsStartzeit),
                                               Plattform::NurZeit(DarstellungsEndzeit));
    if (stunden < 24)
        stunden += 24;
    return int(stunden);
}

// ---- Page file and head -------------------------------------------------------------

QString BodyOeffnungTagesseite()
{
    return QStringLiteral("<BODY BGCOLOR='#FFFFFF' TEXT='#000000' Link='#0000FF' VLINK='#800080' ");
}

QString BodyOeffnungPrimetime()
{
    return QStringLiteral("<BODY BGColor='#FFFEFF' TEXT='#000000'  Link='#0000FF' VLINK='#800080' ");
}

QString BodyOeffnungListe()
{
    return QStringLiteral("<BODY BGCOLOR='#FFFEFF' TEXT='#000000'  Link='#0000FF' VLINK='#800080' ");
}

void KopfSchreiben(Seitendatei& f, const Werte4& w, const QString& titel)
{
    f.Zeile(QStringLiteral("<META http-equiv=\"content-type\" content=\"text/html; charset=iso-8859-1\"> "));
    f.Zeile(QStringLiteral("<HTML><HEAD>"));
    f.Zeile(QStringLiteral("<TITLE>") + H(titel) + QStringLiteral("</TITLE>"));
    f.Zeile(QStringLiteral("<STYLE type=\"text/css\">"));
    f.Zeile(QStringLiteral("<!--"));
    if (!w.HyperlinksUnterstreichen)
        f.Zeile(QStringLiteral("a.no_underline {text-decoration: none;}"));
    f.Zeile(QStringLiteral("BODY {}"));
    f.Zeile(QStringLiteral("//-->"));
    f.Zeile(QStringLiteral("</STYLE>"));
    f.Zeile(QStringLiteral("</HEAD>"));
}

QString BodyHandler(const Werte4& w)
{
    QString s;
    if (!w.IEKontextMenü)
        s = QStringLiteral("onContextmenu=\"status='rechtsklick('+document.selection.createRange().text+')';status='';return false\"");
    s += QStringLiteral(" onMouseover=\"status='mouseover';status='';return false\""
                        " onKeydown=\"status='keydown'+event.keyCode+','+event.shiftKey+','+event.ctrlKey+','+event.altKey;status='';return true\">");
    return s;
}

QString BodyZeile(const Werte4& w, const QString& oeffnung) { return oeffnung + BodyHandler(w); }

void BodyZeileSchreiben(Seitendatei& f, const Werte4& w, const QString& oeffnung) { f.Zeile(BodyZeile(w, oeffnung)); }

void UeberschriftSchreiben(Seitendatei& f, const Werte4& w, const QString& html)
{
    f.Zeile(QStringLiteral("<BR>"));
    f.Zeile(QStringLiteral("<FONT FACE=Verdana SIZE=") + Groesse(w, 2) + QStringLiteral("><B>"));
    f.Zeile(QStringLiteral("<b>"));
    f.Zeile(html);
    f.Zeile(QStringLiteral("</b><BR><BR>"));
    f.Zeile(QStringLiteral("</B></Font>"));
}

void LeerhinweisSchreiben(Seitendatei& f, const Werte4& w, const QString& text)
{
    f.Zeile(QStringLiteral("<FONT FACE=Verdana SIZE=") + Groesse(w, 2) + QStringLiteral(">"));
    f.Zeile(QStringLiteral("<tr><td></td><td>") + text + QStringLiteral("</td></tr>"));
    f.Zeile(QStringLiteral("</Font>"));
    f.Zeile(QStringLiteral("</table>"));
}

void SeiteAbschliessen(Seitendatei& f)
{
    f.Zeile(QStringLiteral("</body>"));
    f.Zeile(QStringLiteral("</html>"));
    f.Schliessen();
}

void SeiteZeigen(Seitenrahmen4& r, const Seitendatei& f, bool leistenFreigeben, const QString& titelNeuesFenster,
                 bool neuesFensterErzwingen)
{
    r.KlassischeSeiteAnzeigen(f.Pfad(), leistenFreigeben, titelNeuesFenster, neuesFensterErzwingen);
}

// ---- Fields of the current row ------------------------------------------------------

namespace {
Variant Wert(const Dao::Recordset& rs, const char* spalte) { return rs.Wert(rs.Feldnummer(QString::fromLatin1(spalte))); }
}  // namespace

QString Feldtext(const Dao::Recordset& rs, const char* spalte) { return ModulSeitenrahmen::Spaltentext(rs, spalte); }
bool FeldWahr(const Dao::Recordset& rs, const char* spalte) { return FeldWahr(Wert(rs, spalte)); }
int32_t FeldZahl(const Dao::Recordset& rs, const char* spalte, int32_t ersatz) { return FeldZahl(Wert(rs, spalte), ersatz); }
double FeldDatum(const Dao::Recordset& rs, const char* spalte) { return FeldDatum(Wert(rs, spalte)); }

Variant Zeilenwerte::Wert(const char* spalte) const
{
    for (const auto& [name, nummer] : m_nummern)
        if (name == spalte)
            return nummer < 0 ? ::ModulSeitenrahmen4::Wert(m_rs, spalte) : m_rs.Wert(nummer);
    int nummer = -1;
    try {
        nummer = m_rs.Feldnummer(QString::fromLatin1(spalte));
    } catch (const Laufzeitfehler&) {
    }
    m_nummern.emplace_back(spalte, nummer);
    return nummer < 0 ? ::ModulSeitenrahmen4::Wert(m_rs, spalte) : m_rs.Wert(nummer);
}

QString Feldtext(const Zeilenwerte& z, const char* spalte) { return Feldtext(z.Wert(spalte)); }
bool FeldWahr(const Zeilenwerte& z, const char* spalte) { return FeldWahr(z.Wert(spalte)); }
int32_t FeldZahl(const Zeilenwerte& z, const char* spalte, int32_t ersatz) { return FeldZahl(z.Wert(spalte), ersatz); }
double FeldDatum(const Zeilenwerte& z, const char* spalte) { return FeldDatum(z.Wert(spalte)); }

QString Feldtext(const Variant& v) { return v.IstNull() || v.IstEmpty() ? QString() : v.ToString(); }

bool FeldWahr(const Variant& v)
{
    if (v.IstNull() || v.IstEmpty() || !v.IstZahl())
        return false;
    return v.ToDouble() != 0;
}

int32_t FeldZahl(const Variant& v, int32_t ersatz)
{
    if (v.IstNull() || v.IstEmpty() || !v.IstZahl())
        return ersatz;
    return v.ToLong();
}

double FeldDatum(const Variant& v) { return v.IstNull() || v.IstEmpty() ? 0 : v.ToDatum(); }

// ---- Mark symbols -------------------------------------------------------------------

QString Markensymbol(Marke m)
{
    switch (m) {
    case Marke::Favoritenliste:
        return QStringLiteral("<IMG src='gifs/velmora_symbol-markierung.gif' Alt='Diese Sendung befindet sich auf der Favoritenliste.' align=left>");
    case Marke::LaeuftJetzt:
        return QStringLiteral("<IMG src='gifs/velmora_symbol-jetzt.gif' Alt='Diese Sendung läuft im Moment.' align=left>");
    case Marke::HeuteNoch:
        return QStringLiteral("<IMG src='gifs/velmora_symbol-kalender.gif' Alt='Diese Sendung läuft heute noch.' align=left>");
    case Marke::Aktualisiert:
        return QStringLiteral("<IMG src='gifs/velmora_symbol-aktualisierung.gif' Alt='Diese Sendung wurde aktualisiert.' align=left>");
    case Marke::AufzeichnungListe:
        return QStringLiteral("<IMG src='gifs/velmora_symbol-aufzeichnung.gif' Alt=\"Aufzeichnung\" align=top> ");
    case Marke::ErinnerungListe:
        return QStringLiteral("<IMG src='gifs/velmora_symbol-erinnerung.gif' Alt=\"Erinnerung\" align=top> ");
    case Marke::AufzeichnungTagesseite:
        return QStringLiteral("<IMG src='gifs/velmora_symbol-aufzeichnung.gif' Alt='Aufzeichnung' align=left> ");
    case Marke::ErinnerungTagesseite:
        return QStringLiteral("<IMG src='gifs/velmora_symbol-erinnerung.gif' Alt='Erinnerung' align=left> ");
    }
    return {};
}

bool InListe(const QString& liste, int32_t pos) { return ModulSeitenrahmen::InListe(liste, pos); }
bool AufFavoritenliste(int32_t pos) { return InListe(GemeinsamesModul::FavoritenPosListe, pos); }
bool MitErinnerung(int32_t pos) { return InListe(GemeinsamesModul::ErinnerungPosListe, pos); }
bool MitAufzeichnung(int32_t pos) { return InListe(GemeinsamesModul::AufzeichnungPosListe, pos); }

bool LaeuftJetzt(const QString& senderKennung, int32_t pos)
{
    if (pos == 0)
        return false;
    return LaeuftJetzt(GemeinsamesModul::GetSenderIndex(senderKennung), pos);
}

bool LaeuftJetzt(int16_t senderIndex, int32_t pos)
{
    if (pos == 0 || senderIndex < 1)
        return false;
    const auto& sender = GemeinsamesModul::colAlleSender(senderIndex);
    return !sender->SendungAktuell.IstNichts() && sender->SendungAktuell->Pos == pos;
}

Senderplaetze::Senderplaetze()
{
    const int n = GemeinsamesModul::colAlleSender.Count();
    m_plaetze.reserve(n);
    for (int i = 1; i <= n; ++i) {
        const QString key = GemeinsamesModul::colAlleSender.Item(i)->Key.toLower();
        if (!m_plaetze.contains(key))
            m_plaetze.insert(key, int16_t(i));
    }
    for (int i = 1; i <= n; ++i) {
        const QString& key = GemeinsamesModul::colAlleSender.Item(i)->Key;
        if (!m_genau.contains(key))
            m_genau.insert(key, m_plaetze.value(key.toLower()));
    }
}

int16_t Senderplaetze::Index(const QString& senderKennung) const
{
    const auto genau = m_genau.constFind(senderKennung);
    return genau != m_genau.constEnd() ? *genau : m_plaetze.value(senderKennung.toLower(), 0);
}

bool LaeuftHeuteNoch(double beginn)
{
    return ModulListenzeilen::SpaeterHeute(beginn, Plattform::Jetzt());
}

QString AufzeichnungErinnerung(int32_t pos, bool tagesseite)
{
    QString s;
    if (MitAufzeichnung(pos))
        s += Markensymbol(tagesseite ? Marke::AufzeichnungTagesseite : Marke::AufzeichnungListe);
    if (MitErinnerung(pos))
        s += Markensymbol(tagesseite ? Marke::ErinnerungTagesseite : Marke::ErinnerungListe);
    return s;
}

// ---- Film, rating and feature symbols ---------------------------------------------

QString Bewertungsbild(int bewertung)
{
    if (bewertung < 1 || bewertung > 5)
        return {};
    return QStringLiteral("velmora_symbol-bew%1.gif").arg(bewertung);
}

namespace {
QString Symbol(const QString& bild, const QString& alt)
{
    return QStringLiteral("<IMG src='gifs/") + bild + QStringLiteral("' Alt=\"") + alt + QStringLiteral("\" align=top> ");
}

struct Merkmal {
    const char* spalte;
    const char* bild;
    const char* alt;
};

// In the order the symbols stand.
constexpr Merkmal Merkmale[] = {
    {"KzHDTV", "velmora_symbol-hdtv.gif", "HDTV Format"},
    {"KzDolby", "velmora_symbol-dolby.gif", "Dolby"},
    {"KzDolbySurround", "velmora_symbol-dolbysurround.gif", "Dolby Surround"},
    {"KzDolbyDigital", "velmora_symbol-dolbydigital.gif", "Dolby Digital"},
    {"Kz16zu9", "velmora_symbol-16-9.gif", "16:9 Format"},
    {"KzLive", "velmora_symbol-live.gif", "Live"},
    {"KzStereo", "velmora_symbol-stereo.gif", "Stereo"},
    {"KzSchwarzWeis", "velmora_symbol-sw.gif", "Schwarz/Weiß"},
    {"KzTelefon", "velmora_symbol-telefon.gif", ""},
    {"KzUncoded", "velmora_symbol-uncoded.gif", "Unverschlüsselt"},
    {"KzUntertitel", "velmora_symbol-untertitel.gif", "Untertitel"},
    {"KzZweikanalton", "velmora_symbol-zweikanal.gif", "Zweikanalton"},
    {"KzAudioDescription", "velmora_symbol-audiodescription.gif", "Audio-Description"},
};
}  // namespace

QString SendungSymboleHTML(const Dao::Recordset& rs, bool NurFilmUndBewertung)
{
    return SendungSymboleHTML(rs, Symbolspalten(rs), NurFilmUndBewertung);
}

Symbolspalten::Symbolspalten(const Dao::Recordset& rs)
{
    auto nummer = [&](const char* spalte) {
        try {
            return rs.Feldnummer(QString::fromLatin1(spalte));
        } catch (const Laufzeitfehler&) {
            return -1;   // asked by name again where it is read, with its error
        }
    };
    film = nummer("KzFilm");
    bewertung = nummer("Bewertung");
    for (const Merkmal& m : Merkmale)
        merkmale.push_back(nummer(m.spalte));
}

QString SendungSymboleHTML(const Dao::Recordset& rs, const Symbolspalten& spalten, bool NurFilmUndBewertung)
{
    // Each symbol's text, made once: film, the ratings 1 to 5, the features.
    static const auto symbole = [] {
        std::array<QString, 6 + std::size(Merkmale)> a;
        a[0] = Symbol(QStringLiteral("velmora_symbol-film.gif"), QStringLiteral("Film"));
        for (int i = 1; i <= 5; ++i)
            a[std::size_t(i)] = Symbol(Bewertungsbild(i), Bewertungstext(i));
        for (std::size_t i = 0; i < std::size(Merkmale); ++i)
            a[6 + i] = Symbol(QString::fromLatin1(Merkmale[i].bild), QString::fromUtf8(Merkmale[i].alt));
        return a;
    }();
    auto wahr = [&](int nummer, const char* spalte) {
        return nummer < 0 ? FeldWahr(rs, spalte) : FeldWahr(rs.Wert(nummer));
    };
    QString s;
    if (wahr(spalten.film, "KzFilm"))
        s += symbole[0];
    const int32_t bewertung = spalten.bewertung < 0 ? FeldZahl(rs, "Bewertung", 0) : FeldZahl(rs.Wert(spalten.bewertung), 0);
    if (bewertung >= 1 && bewertung <= 5)
        s += symbole[std::size_t(bewertung)];
    if (NurFilmUndBewertung)
        return s;
    for (std::size_t i = 0; i < std::size(Merkmale); ++i)
        if (wahr(spalten.merkmale[i], Merkmale[i].spalte))
            s += symbole[6 + i];
    return s;
}

std::span<const char* const> Merkmalspalten()
{
    static const auto spalten = [] {
        std::array<const char*, std::size(Merkmale)> a{};
        for (std::size_t i = 0; i < a.size(); ++i)
            a[i] = Merkmale[i].spalte;
        return a;
    }();
    return spalten;
}

void SendungSymboleAnhaengen(Seitenbytes& b, bool kzFilm, int32_t bewertung, std::span<const bool> merkmale)
{
    // Each symbol's bytes, made once: film, the ratings 1 to 5, the features.
    static const auto symbole = [] {
        std::array<QByteArray, 6 + std::size(Merkmale)> a;
        a[0] = Plattform::ZuCp1252(Symbol(QStringLiteral("velmora_symbol-film.gif"), QStringLiteral("Film")));
        for (int i = 1; i <= 5; ++i)
            a[std::size_t(i)] = Plattform::ZuCp1252(Symbol(Bewertungsbild(i), Bewertungstext(i)));
        for (std::size_t i = 0; i < std::size(Merkmale); ++i)
            a[6 + i] = Plattform::ZuCp1252(Symbol(QString::fromLatin1(Merkmale[i].bild), QString::fromUtf8(Merkmale[i].alt)));
        return a;
    }();
    if (kzFilm)
        b.An(symbole[0]);
    if (bewertung >= 1 && bewertung <= 5)
        b.An(symbole[std::size_t(bewertung)]);
    for (std::size_t i = 0; i < merkmale.size() && i < std::size(Merkmale); ++i)
        if (merkmale[i])
            b.An(symbole[6 + i]);
}

// ---- Title cell -------------------------------------------------------------------

QString LinkKlasse(const Werte4& w)
{
    return w.HyperlinksUnterstreichen ? QString() : QStringLiteral(" class=\"no_underline\"");
}

QString SendungsoptionenLink(const Werte4& w, int32_t pos, const QString& zusatz, bool mitProgrammordner)
{
    return QStringLiteral("<A HREF=\"") + (mitProgrammordner ? w.P : QString()) + QStringLiteral("sendung.html?'Sendungsoptionen:")
           + QString::number(pos) + zusatz + QStringLiteral("'\"") + LinkKlasse(w) + QStringLiteral(">");
}

Optionslinkteile SendungsoptionenLinkteile(const Werte4& w, const QString& ziel)
{
    return {Plattform::ZuCp1252(QStringLiteral("<A HREF=\"") + w.P + QStringLiteral("sendung.html?'Sendungsoptionen:")),
            Plattform::ZuCp1252(QStringLiteral("'\"") + LinkKlasse(w) + ziel + QStringLiteral(">"))};
}

QString TitelHTML(const QString& titel) { return H(titel.trimmed()); }

QString ShowviewBlock(const Werte4& w, const QString& showview, const QString& vps)
{
    QString s = QStringLiteral("<FONT FACE=Verdana Size = ") + Groesse(w, 1) + QStringLiteral("> ");
    const QString code = showview.trimmed();
    const QString vpsCode = vps.trimmed();
    if (w.ShowViewCodes)
        s += H(code);
    if (w.ShowViewVPSCodes && !vpsCode.isEmpty() && vpsCode != code)
        s += QStringLiteral(" (VPS:") + H(vpsCode) + QStringLiteral(") ");
    return s + QStringLiteral("</FONT>");
}

QString KurztextBlock(const Werte4& w, const QString& genre, const QString& kurzbeschreibung, bool kzFilm,
                      const QString& originaltitel, bool kzWiederholung)
{
    return QStringLiteral("<FONT FACE=Verdana Size = ") + Groesse(w, 2) + QStringLiteral("> ")
           + Seitentext::SendungKurztextHTML(genre, kurzbeschreibung, kzFilm, originaltitel, kzWiederholung);
}

QString KurztextBlock(const Werte4& w, const Dao::Recordset& rs)
{
    return KurztextBlock(w, Zeilenwerte(rs));
}

QString KurztextBlock(const Werte4& w, const Zeilenwerte& z)
{
    return KurztextBlock(w, Feldtext(z, "Genre"), Feldtext(z, "KurzBeschreibung"), FeldWahr(z, "KzFilm"),
                         Feldtext(z, "Originaltitel"), FeldWahr(z, "KzWiederholung"));
}

// ---- Cells of a list row ----------------------------------------------------------

QString Sendername(const QString& senderKennung)
{
    const int16_t index = GemeinsamesModul::GetSenderIndex(senderKennung);
    return index < 1 ? senderKennung : GemeinsamesModul::colAlleSender(index)->Bezeichnung;
}

QString Senderzelle(const QString& schrift, const QString& senderKennung)
{
    return Senderzelle(schrift, senderKennung, GemeinsamesModul::GetSenderIndex(senderKennung));
}

QString Senderzelle(const QString& schrift, const QString& senderKennung, int16_t senderIndex)
{
    const QString& name = senderIndex < 1 ? senderKennung : GemeinsamesModul::colAlleSender(senderIndex)->Bezeichnung;
    return QStringLiteral("<TD valign=top align=left>") + schrift + QStringLiteral("<B><nobr>") + H(name)
           + QStringLiteral("</nobr></B></TD>");
}

QString Zeilenmarken(const Dao::Recordset& rs, bool laufend, int32_t pos, double beginn)
{
    QString s;
    if (laufend)
        s += Markensymbol(Marke::LaeuftJetzt);
    if (AufFavoritenliste(pos))
        s += Markensymbol(Marke::Favoritenliste);
    if (LaeuftHeuteNoch(beginn))
        s += Markensymbol(Marke::HeuteNoch);
    if (FeldZahl(rs, "Aktualisierung") >= 2)
        s += Markensymbol(Marke::Aktualisiert);
    return s;
}

QString Symbolzelle(const Dao::Recordset& rs, int32_t pos)
{
    return Symbolzelle(rs, Symbolspalten(rs), pos);
}

QString Symbolzelle(const Dao::Recordset& rs, const Symbolspalten& spalten, int32_t pos)
{
    return QStringLiteral("<TD valign=top>") + SendungSymboleHTML(rs, spalten, false) + AufzeichnungErinnerung(pos, false)
           + QStringLiteral("</TD>");
}

QString Titelblock(const Werte4& w, const Dao::Recordset& rs, const QString& farbe, const QString& link, const TextListe* markieren)
{
    return Titelblock(w, Zeilenwerte(rs), farbe, link, markieren);
}

QString Titelblock(const Werte4& w, const Zeilenwerte& z, const QString& farbe, const QString& link, const TextListe* markieren)
{
    return QStringLiteral("<FONT FACE=Verdana Size=") + Groesse(w, 2) + QStringLiteral(" Color='") + farbe + QStringLiteral("'><B>") + link
           + Seitentext::SuchbegriffeHervorheben(TitelHTML(Feldtext(z, "Titel")), markieren) + QStringLiteral("</A></B>")
           + ShowviewBlock(w, Feldtext(z, "Showview"), Feldtext(z, "ShowviewVPS"))
           + Seitentext::SuchbegriffeHervorheben(KurztextBlock(w, z), markieren);
}

// ---- Row colours, spacer cells ----------------------------------------------------

QString Schattierung::Naechste(bool nachGruppe, const QString& schluessel)
{
    bool gewechselt = false;
    if (nachGruppe) {
        gewechselt = !letzterSchluessel.isEmpty() && schluessel != letzterSchluessel;
        letzterSchluessel = schluessel;
    }
    if (Grau(nachGruppe, gewechselt))
        return QStringLiteral("bgcolor='") + QLatin1String(FarbeSchattiert) + QStringLiteral("'");
    return {};
}

bool Schattierung::Grau(bool nachGruppe, bool gewechselt)
{
    if (!nachGruppe || gewechselt)
        ++zaehler;
    if (zaehler == 1)
        return true;
    if (zaehler == 2)
        zaehler = 0;
    return false;
}

QString Leerbildpfad(const Werte4& w) { return w.P + QStringLiteral("gifs\\velmora_space.gif"); }

QString Abstandszelle(const Werte4& w, const QString& td, const QString& bildattribute)
{
    return td + QStringLiteral("<img src='") + Leerbildpfad(w) + QStringLiteral("' ") + bildattribute
           + QStringLiteral(" BORDER=0 ALT=''></td>");
}

void SpaltenkopfSchreiben(Seitendatei& f, const Werte4& w, int zeitbreiteMitEnde, int freieSpalten)
{
    f.Zeile(QStringLiteral("<table width=100% border=0 cellspacing=0 cellpadding=0>"));
    f.Zeile(QStringLiteral("<tr>"));
    for (const int breite : {30, 2, w.EndeZeitAnzeigen ? zeitbreiteMitEnde : 30, 2, 30, 2})
        f.Zeile(Abstandszelle(w, QStringLiteral("<td>"), QStringLiteral("Width=%1 Height=1").arg(breite)));
    for (int i = 0; i < freieSpalten; ++i)
        f.Zeile(Abstandszelle(w, QStringLiteral("<td>"), QStringLiteral("Height=1")));
    f.Zeile(QStringLiteral("</tr>"));
}

// ---- Command links under a page ---------------------------------------------------

QString Befehlslink(const QString& befehl, const QString& text)
{
    return QStringLiteral("<IMG SRC='gifs\\velmora_symbol-mini-dreieck.gif' BORDER=0 Align='absbottom' ALT=''><A HREF='sendung.html?[")
           + befehl + QStringLiteral("]'><FONT COLOR='#000000'>") + text + QStringLiteral("</FONT></A> ");
}

QString Ansichtslinks(const Werte4& w)
{
    if (!w.SOTabellarischeUebersicht)
        return {};
    return QStringLiteral("<br><FONT COLOR='#000000' FACE=Verdana Size=") + Groesse(w, 1) + QStringLiteral(">")
           + Befehlslink(QStringLiteral("ZurTabellarischenUebersicht"), QStringLiteral("Tabellarische&nbsp;Übersicht&nbsp;anzeigen"))
           + Befehlslink(QStringLiteral("ZurFavoritenliste"), QStringLiteral("Favoritenliste&nbsp;anzeigen")) + QStringLiteral("</FONT>");
}

QString Listenbefehlslinks(const Werte4& w, bool mitSuchverwaltung)
{
    if (!w.MehrfachOptionen)
        return {};
    QString s;
    if (mitSuchverwaltung)
        s += Befehlslink(QStringLiteral("ZurDownloadsuche"), QStringLiteral("Sucheinträge&nbsp;verwalten"));
    if (w.SOErinnern)
        s += Befehlslink(QStringLiteral("Weckora:seite;ZurFavoritenliste"), QStringLiteral("An&nbsp;Sendungen&nbsp;erinnern"));
    if (w.SOOutlook)
        s += Befehlslink(QStringLiteral("Outlook:seite"), QStringLiteral("Sendungen&nbsp;nach&nbsp;Outlook"));
    if (w.SOFavoritenliste)
        s += Befehlslink(QStringLiteral("FavoritenListe:seite;ZurFavoritenliste"), QStringLiteral("Sendungen&nbsp;zur&nbsp;Favoritenliste"));
    if (w.SOArchivieren)
        s += Befehlslink(QStringLiteral("ArchivHinzu:seite;ZumArchiv"), QStringLiteral("Sendungen&nbsp;archivieren"));
    s += Befehlslink(QStringLiteral("Find"), QStringLiteral("Diese&nbsp;Seite&nbsp;durchsuchen"));
    return s;
}

// ---- Broadcast pictures -----------------------------------------------------------

QString Sendungsbildpfad(const QString& bilddateiname)
{
    QString ordner = Einstellungen.ProgrammHyperlinksPath;
    if (ordner.isEmpty())
        ordner = QDir(Plattform::Programmordner()).filePath(QStringLiteral("Hyperlinks"));
    ordner.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!ordner.endsWith(QLatin1Char('/')))
        ordner += QLatin1Char('/');
    return cSendung::Bildpfad(ordner, bilddateiname);
}

}  // namespace ModulSeitenrahmen4
