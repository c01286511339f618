#include "cSendung.h"

#include "platform/core/Datum.h"
#include "platform/core/Laufzeitfehler.h"
#include "shared/Einstellungen.h"
#include "shared/ModulDatenbankzugriff.h"
#include "shared/ModulGrundbefehle.h"

#include <QFileInfo>
#include <QStringList>
#include <array>
#include <cstdint>

namespace {

using ModulGrundbefehle::NullErsetzen;

enum class Art { Lang, Text, Datum, Ganz16, Kennzeichen };

// One column of Sendungen: its name, the member it fills and the field it binds.
struct Spalte {
    const char* name;
    Art art;
    int schnitt;   // longest text stored; 0: whole
    Dao::Field cSendung::*feld;
    int32_t cSendung::*lang = nullptr;
    QString cSendung::*text = nullptr;
    double cSendung::*datum = nullptr;
    int16_t cSendung::*ganz = nullptr;
    bool cSendung::*kz = nullptr;
};

Spalte S(const char* n, int32_t cSendung::*m, Dao::Field cSendung::*f)
{
    Spalte s{n, Art::Lang, 0, f};
    s.lang = m;
    return s;
}
Spalte S(const char* n, QString cSendung::*m, Dao::Field cSendung::*f, int schnitt = 0)
{
    Spalte s{n, Art::Text, schnitt, f};
    s.text = m;
    return s;
}
Spalte S(const char* n, double cSendung::*m, Dao::Field cSendung::*f)
{
    Spalte s{n, Art::Datum, 0, f};
    s.datum = m;
    return s;
}
Spalte S(const char* n, int16_t cSendung::*m, Dao::Field cSendung::*f)
{
    Spalte s{n, Art::Ganz16, 0, f};
    s.ganz = m;
    return s;
}
Spalte S(const char* n, bool cSendung::*m, Dao::Field cSendung::*f)
{
    Spalte s{n, Art::Kennzeichen, 0, f};
    s.kz = m;
    return s;
}

#define SP(name, ...) S(#name, &cSendung::name, &cSendung::rsfield_##name __VA_OPT__(,) __VA_ARGS__)

const std::vector<Spalte>& Spalten()
{
    static const std::vector<Spalte> spalten = {
        SP(Pos),
        SP(SenderKennung),
        SP(Beginn),
        SP(Ende),
        SP(Titel, 255),
        SP(SendungID, 50),
        SP(InhaltID),
        SP(Aktualisierung),
        SP(Showview, 50),
        SP(ShowviewVPS, 50),
        SP(VPS, 50),
        SP(Kategorietext, 50),
        S("KurzBeschreibung", &cSendung::Kurzbeschreibung, &cSendung::rsfield_KurzBeschreibung),
        SP(Bewertung),
        SP(Bilddateiname, 50),
        SP(Dauer, 50),
        SP(Genre, 50),
        SP(Herstellungsjahr, 50),
        SP(Herstellungsland, 50),
        SP(Originaltitel, 255),
        SP(Regie, 255),
        SP(Bewertungen),
        SP(Kurzkritik, 255),
        SP(FSK),
        SP(Keywords),
        SP(KzFilm),
        SP(Kz16zu9),
        SP(KzDolby),
        SP(KzDolbyDigital),
        SP(KzDolbySurround),
        SP(KzLive),
        SP(KzStereo),
        SP(KzSchwarzweis),
        SP(KzTelefon),
        SP(KzUncoded),
        SP(KzUntertitel),
        SP(KzZweikanalton),
        SP(KzAudiodescription),
        SP(KzBilddateiHeruntergeladen),
        SP(KzInFavoritenliste),
        SP(KzImArchiv),
        SP(KzWiederholung),
        SP(KzHDTV),
    };
    return spalten;
}

#undef SP

// Null gives the member's default.
void Zuweisen(cSendung& s, const Spalte& sp, const Variant& wert)
{
    const bool null = wert.IstNull();
    switch (sp.art) {
    case Art::Lang:
        s.*sp.lang = null ? 0 : wert.ToLong();
        break;
    case Art::Text:
        s.*sp.text = null ? QString() : wert.ToString();
        break;
    case Art::Datum:
        s.*sp.datum = null ? 0 : wert.ToDatum();
        break;
    case Art::Ganz16:
        s.*sp.ganz = null ? int16_t(0) : wert.ToInteger();
        break;
    case Art::Kennzeichen:
        s.*sp.kz = null ? false : wert.ToBool();
        break;
    }
}

Variant Wert(const cSendung& s, const Spalte& sp)
{
    switch (sp.art) {
    case Art::Lang:
        return Variant(s.*sp.lang);
    case Art::Text:
        return Variant(sp.schnitt > 0 ? (s.*sp.text).left(sp.schnitt) : s.*sp.text);
    case Art::Datum:
        return Variant::Datum(s.*sp.datum);
    case Art::Ganz16:
        return Variant(s.*sp.ganz);
    case Art::Kennzeichen:
        return Variant(s.*sp.kz);
    }
    return {};
}

QString AlsText(const Variant& wert) { return NullErsetzen(wert, Variant(QString())).ToString(); }

// Opens one snapshot row by key, reads it with lesen and closes everything.
template <typename Lesen>
void ZeileLaden(const QString& sql, Lesen lesen)
{
    Dao::Database db = ModulDatenbankzugriff::DatenbankOeffnen(Einstellungen.DBDatei);
    Dao::Recordset rs = ModulDatenbankzugriff::RecordsetOeffnen(db, sql, Dao::dbOpenSnapshot, Dao::dbForwardOnly);
    if (!rs.Eof())
        lesen(rs);
    ModulDatenbankzugriff::DBObjektSchliessen(rs);
    ModulDatenbankzugriff::DBObjektSchliessen(db);
}

}  // namespace

std::shared_ptr<cSendung> cSendung::GenerateCopy() const
{
    auto kopie = std::make_shared<cSendung>();
    for (const Spalte& sp : Spalten()) {
        switch (sp.art) {
        case Art::Lang: kopie.get()->*sp.lang = this->*sp.lang; break;
        case Art::Text: kopie.get()->*sp.text = this->*sp.text; break;
        case Art::Datum: kopie.get()->*sp.datum = this->*sp.datum; break;
        case Art::Ganz16: kopie.get()->*sp.ganz = this->*sp.ganz; break;
        case Art::Kennzeichen: kopie.get()->*sp.kz = this->*sp.kz; break;
        }
    }
    kopie->Temp_DetailsGeladen = Temp_DetailsGeladen;
    kopie->Temp_Beschreibung = Temp_Beschreibung;
    kopie->Temp_Darsteller = Temp_Darsteller;
    kopie->Temp_HTMLSeite = Temp_HTMLSeite;
    return kopie;
}

void cSendung::LeseVonDatensatz1(const Dao::Recordset& rsSendungen)
{
    for (const Spalte& sp : Spalten())
        Zuweisen(*this, sp, rsSendungen.Fields(QLatin1String(sp.name)).Value());
    Temp_DetailsGeladen = false;
}

void cSendung::LeseVonDatensatz1(const SendungsSpalten& spalten)
{
    const auto& liste = Spalten();
    if (spalten.m_nummern.empty()) {
        std::vector<int> nummern;
        nummern.reserve(liste.size());
        for (const Spalte& sp : liste)
            nummern.push_back(spalten.m_rs.Feldnummer(QLatin1String(sp.name)));
        spalten.m_nummern = std::move(nummern);
    }
    for (std::size_t i = 0; i < liste.size(); ++i)
        Zuweisen(*this, liste[i], spalten.m_rs.Wert(spalten.m_nummern[i]));
    Temp_DetailsGeladen = false;
}

namespace {
// The record's columns a list names (all for none), found once per list: the pages pass
// the same few lists build after build.
const std::vector<std::size_t>& Auswahl(const QStringList& nur)
{
    thread_local std::vector<std::pair<QStringList, std::vector<std::size_t>>> bekannt;
    for (const auto& [liste, spalten] : bekannt)
        if (liste == nur)
            return spalten;
    std::vector<std::size_t> spalten;
    const auto& liste = Spalten();
    for (std::size_t i = 0; i < liste.size(); ++i)
        if (nur.isEmpty() || nur.contains(QLatin1String(liste[i].name), Qt::CaseInsensitive))
            spalten.push_back(i);
    if (bekannt.size() >= 16)
        bekannt.clear();
    bekannt.emplace_back(nur, std::move(spalten));
    return bekannt.back().second;
}
}  // namespace

SendungsZeilen::SendungsZeilen(const Dao::Zeilenleser& z, const QStringList& nur) : m_z(z)
{
    // A page reads the same statement build after build: the positions found by name for
    // one of its readers hold for the next.
    struct Gefunden {
        std::shared_ptr<const void> kopf;
        QStringList nur;
        std::vector<std::pair<std::size_t, int>> spalten;
    };
    thread_local std::array<Gefunden, 8> gefunden;
    thread_local std::size_t naechste = 0;
    const std::shared_ptr<const void> kopf = z.Spaltenkopf();
    if (kopf)
        for (const Gefunden& g : gefunden)
            if (g.kopf == kopf && g.nur == nur) {
                m_spalten = g.spalten;
                return;
            }
    const auto& liste = Spalten();
    const std::vector<std::size_t>& auswahl = Auswahl(nur);
    m_spalten.reserve(auswahl.size());
    for (const std::size_t i : auswahl)
        m_spalten.emplace_back(i, z.Feldnummer(QLatin1String(liste[i].name)));
    if (kopf) {
        gefunden[naechste] = Gefunden{kopf, nur, m_spalten};
        naechste = (naechste + 1) % gefunden.size();
    }
}

namespace {

// Column nummer of the reader's current row into the member of sp, as LeseVonZeile reads it.
void SpalteLesen(cSendung& s, const Spalte& sp, const Dao::Zeilenleser& z, int nummer)
{
    double zahl = 0;
    switch (sp.art) {
    case Art::Text: s.*sp.text = z.Text(nummer); return;
    case Art::Lang:
        if (z.Zahl(nummer, Dao::dbLong, zahl)) {
            s.*sp.lang = int32_t(zahl);
            return;
        }
        break;
    case Art::Ganz16:
        // A rating stored as Long.
        if (z.Zahl(nummer, Dao::dbInteger, zahl) || (z.Zahl(nummer, Dao::dbLong, zahl) && zahl >= -32768 && zahl <= 32767)) {
            s.*sp.ganz = int16_t(zahl);
            return;
        }
        break;
    case Art::Kennzeichen:
        if (z.Zahl(nummer, Dao::dbBoolean, zahl)) {
            s.*sp.kz = zahl != 0;
            return;
        }
        break;
    case Art::Datum:
        if (z.Zahl(nummer, Dao::dbDate, zahl)) {
            s.*sp.datum = zahl;
            return;
        }
        break;
    }
    Zuweisen(s, sp, z.Wert(nummer));
}

}  // namespace

void cSendung::LeseVonZeile(const SendungsZeilen& spalten)
{
    const auto& liste = Spalten();
    for (const auto& [i, nummer] : spalten.m_spalten)
        SpalteLesen(*this, liste[i], spalten.m_z, nummer);
    Temp_DetailsGeladen = false;
}

namespace {

// True when b is well-formed UTF-8 whose characters are exactly t's, so that
// QString::fromUtf8(b) gives t. False for anything else, also for what this does not
// judge outside ASCII: a byte order mark, the noncharacters U+FFFE and U+FFFF.
bool GleicherText(QByteArrayView b, QStringView t)
{
    // ASCII, nearly every text of the listings, is its own UTF-16.
    const QLatin1StringView latin1(b.data(), b.size());
    if (QtPrivate::isAscii(latin1))
        return b.size() == t.size() && QtPrivate::equalStrings(t, latin1);
    const auto* p = reinterpret_cast<const unsigned char*>(b.data());
    const unsigned char* const ende = p + b.size();
    const char16_t* q = t.utf16();
    const char16_t* const qEnde = q + t.size();
    while (p < ende) {
        const unsigned char c = *p;
        if (c < 0x80) {
            if (q == qEnde || *q != c)
                return false;
            ++p;
            ++q;
            continue;
        }
        int folge = 0;
        char32_t u = 0;
        if (c >= 0xC2 && c <= 0xDF) {
            folge = 1;
            u = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            folge = 2;
            u = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            folge = 3;
            u = c & 0x07;
        } else {
            return false;
        }
        if (ende - p <= folge)
            return false;
        for (int i = 1; i <= folge; ++i) {
            if ((p[i] & 0xC0) != 0x80)
                return false;
            u = (u << 6) | (p[i] & 0x3F);
        }
        if ((folge == 2 && u < 0x800) || (folge == 3 && (u < 0x10000 || u > 0x10FFFF)) || (u >= 0xD800 && u <= 0xDFFF)
            || u == 0xFEFF || u == 0xFFFE || u == 0xFFFF)
            return false;
        p += folge + 1;
        if (u < 0x10000) {
            if (q == qEnde || *q != u)
                return false;
            ++q;
        } else {
            if (qEnde - q < 2 || q[0] != QChar::highSurrogate(u) || q[1] != QChar::lowSurrogate(u))
                return false;
            q += 2;
        }
    }
    return q == qEnde;
}

// The same text in the same place: an assignment would change nothing.
bool Dasselbe(const QString& a, const QString& b)
{
    return a.constData() == b.constData() && a.size() == b.size() && a.isSharedWith(b);
}

void Leeren(QString& t)
{
    if (!t.isNull())
        t = QString();
}

}  // namespace

void cSendung::NeuBisAufSpaltentexte()
{
    // A new record takes the texts over; the rest, whatever members it has, is a new
    // record's, and what this held goes with the record moved out.
    cSendung neu;
    for (const Spalte& sp : Spalten())
        if (sp.art == Art::Text)
            neu.*sp.text = std::move(this->*sp.text);
    *this = std::move(neu);
}

void cSendung::NeuLesenVonZeile(const SendungsZeilen& spalten)
{
    NeuBisAufSpaltentexte();
    const auto& liste = Spalten();
    // The texts of columns not read are a new record's; those read are kept where they
    // already hold the row's text.
    if (spalten.m_spalten.size() != liste.size()) {
        std::uint64_t gelesen = 0;
        for (const auto& [i, nummer] : spalten.m_spalten)
            gelesen |= i < 64 ? std::uint64_t(1) << i : 0;
        for (std::size_t i = 0; i < liste.size(); ++i)
            if (liste[i].art == Art::Text && (i >= 64 || !(gelesen & (std::uint64_t(1) << i))))
                Leeren(this->*liste[i].text);
    }
    for (const auto& [i, nummer] : spalten.m_spalten) {
        const Spalte& sp = liste[i];
        if (sp.art == Art::Text) {
            // As Zeilenleser::Text gives it, where the text held is not already that.
            QString& text = this->*sp.text;
            QByteArrayView utf8;
            if (!spalten.m_z.Utf8(nummer, utf8))
                text = spalten.m_z.Text(nummer);
            else if (utf8.isNull())
                Leeren(text);
            else if (utf8.isEmpty() ? text.isNull() || !text.isEmpty() : !GleicherText(utf8, text))
                text = QString::fromUtf8(utf8);
            continue;
        }
        SpalteLesen(*this, sp, spalten.m_z, nummer);
    }
}

std::shared_ptr<cSendung> SendungVonZeile(const SendungsZeilen& spalten, const std::shared_ptr<cSendung>& bisher)
{
    if (bisher && bisher.use_count() == 1) {
        bisher->NeuLesenVonZeile(spalten);
        return bisher;
    }
    auto neu = std::make_shared<cSendung>();
    neu->LeseVonZeile(spalten);
    return neu;
}

void cSendung::KopieWerdenVon(const cSendung& von)
{
    if (&von == this) {
        *this = std::move(*GenerateCopy());
        return;
    }
    NeuBisAufSpaltentexte();
    for (const Spalte& sp : Spalten()) {
        switch (sp.art) {
        case Art::Lang: this->*sp.lang = von.*sp.lang; break;
        case Art::Text:
            if (!Dasselbe(this->*sp.text, von.*sp.text))
                this->*sp.text = von.*sp.text;
            break;
        case Art::Datum: this->*sp.datum = von.*sp.datum; break;
        case Art::Ganz16: this->*sp.ganz = von.*sp.ganz; break;
        case Art::Kennzeichen: this->*sp.kz = von.*sp.kz; break;
        }
    }
    Temp_DetailsGeladen = von.Temp_DetailsGeladen;
    Temp_Beschreibung = von.Temp_Beschreibung;
    Temp_Darsteller = von.Temp_Darsteller;
    Temp_HTMLSeite = von.Temp_HTMLSeite;
}

void cSendung::LeseVonDatensatz2(const Dao::Recordset& rsSendungenDetails)
{
    Temp_DetailsGeladen = true;
    Temp_Beschreibung = AlsText(rsSendungenDetails.Fields(QStringLiteral("Beschreibung")).Value());
    Temp_Darsteller = AlsText(rsSendungenDetails.Fields(QStringLiteral("Darsteller")).Value());
    Temp_HTMLSeite = AlsText(rsSendungenDetails.Fields(QStringLiteral("HTMLSeite")).Value());
}

void cSendung::SpeichernInDatensatzAlles(Dao::Recordset& rsSendungen, Dao::Recordset& rsSendungenDetails)
{
    // Checked first, so that a broadcast is never stored without its details row.
    if (!Temp_DetailsGeladen)
        throw Laufzeitfehler(1,
                             QStringLiteral("Ein Programmfehler ist aufgetreten. Die Detailsfelder sollen gespeichert "
                                            "werden sind jedoch noch nicht initialisiert."),
                             QString());
    // Both rows in one transaction (the recordsets share their database): a failed details
    // row takes the broadcast row back with it.
    Dao::Database db = rsSendungen.Parent();
    db.BeginTrans();
    const int32_t altePos = Pos;
    try {
        rsSendungen.AddNew();
        Pos = rsSendungen.Fields(QStringLiteral("Pos")).Value().ToLong();
        const auto& spalten = Spalten();
        for (std::size_t i = 1; i < spalten.size(); ++i)
            rsSendungen.Fields(QLatin1String(spalten[i].name)).SetValue(Wert(*this, spalten[i]));
        ModulDatenbankzugriff::RecordsetAktualisieren(rsSendungen);

        rsSendungenDetails.AddNew();
        rsSendungenDetails.Fields(QStringLiteral("Pos")).SetValue(Variant(Pos));
        rsSendungenDetails.Fields(QStringLiteral("Beschreibung")).SetValue(Variant(Temp_Beschreibung));
        rsSendungenDetails.Fields(QStringLiteral("Darsteller")).SetValue(Variant(Temp_Darsteller));
        rsSendungenDetails.Fields(QStringLiteral("HTMLSeite")).SetValue(Variant(Temp_HTMLSeite.left(255)));
        ModulDatenbankzugriff::RecordsetAktualisieren(rsSendungenDetails);
        db.CommitTrans();
    } catch (...) {
        Pos = altePos;
        for (Dao::Recordset* rs : {&rsSendungen, &rsSendungenDetails}) {
            try {
                if (rs->EditMode() != Dao::dbEditNone)
                    rs->CancelUpdate();
            } catch (const Laufzeitfehler&) {
            }
        }
        try {
            if (db.IstOffen() && db.TransaktionOffen())
                db.Rollback();
        } catch (const Laufzeitfehler&) {
        }
        throw;
    }
}

void cSendung::FillAusDatenbank1(int32_t pos)
{
    Pos = 0;
    ZeileLaden(QStringLiteral("Select * from Sendungen where Pos=%1;").arg(pos),
               [this](const Dao::Recordset& rs) { LeseVonDatensatz1(rs); });
}

void cSendung::FillAusDatenbank2(int32_t pos)
{
    if (pos == 0)
        return;
    ZeileLaden(QStringLiteral("Select * from SendungenDetails where Pos=%1;").arg(pos),
               [this](const Dao::Recordset& rs) { LeseVonDatensatz2(rs); });
}

QString cSendung::GetFelderNamenSendungen()
{
    QStringList namen;
    const auto& spalten = Spalten();
    for (std::size_t i = 1; i < spalten.size(); ++i)
        namen << QLatin1String(spalten[i].name);
    return namen.join(QLatin1Char(','));
}

QString cSendung::GetFelderNamenSendungenDetails() { return QStringLiteral("Beschreibung,Darsteller,HTMLSeite"); }

void cSendung::SetRsFields1(const Dao::Recordset& rsSendungen)
{
    for (const Spalte& sp : Spalten())
        this->*sp.feld = rsSendungen.Fields(QLatin1String(sp.name));
}

void cSendung::SetRsFields2(const Dao::Recordset& rsSendungenDetails)
{
    rsfield_Pos = rsSendungenDetails.Fields(QStringLiteral("Pos"));
    rsfield_Beschreibung = rsSendungenDetails.Fields(QStringLiteral("Beschreibung"));
    rsfield_Darsteller = rsSendungenDetails.Fields(QStringLiteral("Darsteller"));
    rsfield_HTMLSeite = rsSendungenDetails.Fields(QStringLiteral("HTMLSeite"));
}

void cSendung::LeseVonRsFields1()
{
    for (const Spalte& sp : Spalten())
        Zuweisen(*this, sp, (this->*sp.feld).Value());
}

void cSendung::LeseVonRsFields2()
{
    Temp_DetailsGeladen = true;
    Temp_Beschreibung = AlsText(rsfield_Beschreibung.Value());
    Temp_Darsteller = AlsText(rsfield_Darsteller.Value());
    Temp_HTMLSeite = AlsText(rsfield_HTMLSeite.Value());
}

double cSendung::Datum() const
{
    return Plattform::DateSerial(Plattform::Jahr(Beginn), Plattform::Monat(Beginn), Plattform::Tag(Beginn));
}

double cSendung::Uhrzeit() const
{
    return Plattform::TimeSerial(Plattform::Stunde(Beginn), Plattform::Minute(Beginn), Plattform::Sekunde(Beginn));
}

void cSendung::DetailsBeiBedarf()
{
    if (!Temp_DetailsGeladen)
        FillAusDatenbank2(Pos);
}

QString cSendung::Beschreibung()
{
    DetailsBeiBedarf();
    return Temp_Beschreibung;
}

QString cSendung::Darsteller()
{
    DetailsBeiBedarf();
    return Temp_Darsteller;
}

QString cSendung::HTMLSeite()
{
    DetailsBeiBedarf();
    return Temp_HTMLSeite;
}

void cSendung::SetBeschreibung(const QString& wert)
{
    Temp_DetailsGeladen = true;
    Temp_Beschreibung = wert;
}

void cSendung::SetDarsteller(const QString& wert)
{
    Temp_DetailsGeladen = true;
    Temp_Darsteller = wert;
}

void cSendung::SetHTMLSeite(const QString& wert)
{
    Temp_DetailsGeladen = true;
    Temp_HTMLSeite = wert;
}

QString cSendung::Bildpfad(const QString& ordner, QString bilddateiname)
{
    bilddateiname.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return ordner + QFileInfo(bilddateiname).fileName();
}
