#include "guidora/builders/Seitentext.h"

#include "guidora/builders/Bildkopien.h"
#include "guidora/core/ModulTextfunktionen.h"
#include "guidora/pages/ModulHTML.h"
#include "guidora/pages/ModulHTMLFragmente.h"
#include "guidora/pages/ModulSuchausdruck.h"
#include "platform/core/Programmordner.h"
#include "shared/Einstellungen.h"
#include "shared/ModulDatenbankzugriff.h"
#include "platform/dao/Dao.h"

#include <QDir>
#include <optional>

namespace Seitentext {

QString HTMLText(const QString& text) { return ModulHTML::HTMLText(text); }

QString HTMLTextMitFormat(const QString& text) { return ModulHTML::HTMLTextMitFormat(text); }

QString LeerzeichenZuNbsp(const QString& text) { return ModulTextfunktionen::LeerzeichenZuNbsp(text); }

QString SendungKurztextHTML(const QString& g, const QString& k, bool f, const QString& o, bool w)
{
    return ModulHTMLFragmente::SendungKurztextHTML(g, k, f, o, w);
}

QString SuchbegriffeHervorheben(const QString& text, const TextListe* woerter)
{
    return ModulHTMLFragmente::SuchbegriffeHervorheben(text, woerter);
}

QString TextZuHex(const QString& text) { return ModulTextfunktionen::TextZuHex(text); }

QString GetEmpfehlungsMailto(const QString& titel, const QString& sendungID)
{
    return ModulHTMLFragmente::GetEmpfehlungsMailto(titel, sendungID);
}

namespace {
// With more candidates than this the query reads by start and stops after its rows; with
// fewer it reads the candidates and sorts them.
constexpr long VieleKandidaten = 1000;
// A first choice of several words' rows is taken up to this many: each row's test of the
// words then costs about 10 µs, what reading the words' trigrams in order would save.
constexpr long VorauswahlGrenze = 200;

// n: -1 when the text index cannot be used (missing, or an import's notes left behind);
// otherwise the number of broadcasts the index query finds, counted no further than one
// past VieleKandidaten. nummern: their index rows, where they were read (the page's query
// looks up their broadcasts). ohneSendernamen: no channel's name holds a word of the index
// query, seen in the snapshot the query reads. vorauswahl: the rows are the index's first
// choice (TextindexVorauswahl), which the words' conditions then narrow down.
struct Kandidaten {
    long n = -1;
    std::optional<QList<qint64>> nummern;
    bool ohneSendernamen = false;
    bool vorauswahl = false;
};

QString Obergrenze() { return QString::number(VieleKandidaten + 1); }

// One statement, so the index is read once for the choice.
Kandidaten Zaehlen(Dao::Database& db, const QString& indexausdruck)
{
    const QString gezaehlt = indexausdruck.isEmpty()
                                 ? Obergrenze()
                                 : QStringLiteral("(Select Count(*) From (Select Top ") + Obergrenze()
                                       + QStringLiteral(" rowid From SendungenSuche Where SendungenSuche='") + indexausdruck
                                       + QStringLiteral("'))");
    Kandidaten k;
    try {
        // Traced in service mode as the other lookups are.
        const QString sql = QStringLiteral("Select (Select Count(*) From SendungenSucheOffen), ") + gezaehlt;
        ModulDatenbankzugriff::SqlSpurSchreiben(sql);
        Dao::Recordset rs = db.OpenRecordset(sql, Dao::dbOpenSnapshot, Dao::dbForwardOnly);
        if (rs.Fields(0).Value().ToLong() == 0)
            k.n = rs.Fields(1).Value().ToLong();
        rs.Close();
    } catch (const Laufzeitfehler&) {
        k.n = -1;
    }
    return k;
}

// What the condition is made of that depends on the words and fields alone, made again
// only for another search: a page asks the same search build after build. The condition
// with the index's rows is kept beside it with the rows and choices it was made of.
struct Ausdruckstexte {
    QStringList woerter, namen;
    bool gemacht = false;
    QString bedingung, mitIndex, indexausdruck, vorauswahl, sendernamen;
    QList<qint64> nummern;
    bool ohneSendernamen = false, ausVorauswahl = false, mitNummernGemacht = false;
    QString mitNummern;
};

bool GleicheWoerter(const QStringList& a, const TextListe& b)
{
    if (a.size() != b.Count())
        return false;
    qsizetype i = 0;
    for (const QString& w : b)
        if (a[i++] != w)
            return false;
    return true;
}

Ausdruckstexte& Texte(const ModulSuchausdruck::Suchausdruck& ausdruck)
{
    thread_local Ausdruckstexte t;
    if (t.gemacht && t.namen == ausdruck.namen && GleicheWoerter(t.woerter, ausdruck.woerter))
        return t;
    t = Ausdruckstexte();
    for (const QString& w : ausdruck.woerter)
        t.woerter << w;
    t.namen = ausdruck.namen;
    t.bedingung = ModulSuchausdruck::SuchausdruckZuSQL(ausdruck);
    t.mitIndex = ModulSuchausdruck::SuchausdruckMitTextindex(ausdruck, false);
    t.indexausdruck = ModulSuchausdruck::TextindexAusdruck(ausdruck);
    t.vorauswahl = ModulSuchausdruck::TextindexVorauswahl(ausdruck);
    t.sendernamen = ModulSuchausdruck::SendernamenAbfrage(ausdruck);
    t.gemacht = true;
    return t;
}

// kandidaten(index query) gives the Kandidaten; asked only when a word goes through the
// index.
template <typename Frage>
QString MitTextindex(const ModulSuchausdruck::Suchausdruck& ausdruck, Frage kandidaten)
{
    // Copies: asking for the candidates may look at the texts again.
    const Ausdruckstexte& texte = Texte(ausdruck);
    const QString bedingung = texte.bedingung, mitIndex = texte.mitIndex, indexausdruck = texte.indexausdruck;
    // No word matches nothing.
    if (bedingung.trimmed().isEmpty())
        return QStringLiteral("1=2");
    if (mitIndex.isEmpty())
        return bedingung;
    const Kandidaten k = kandidaten(indexausdruck);
    if (k.n < 0)
        return bedingung;
    if (k.n > VieleKandidaten)
        return ModulSuchausdruck::SuchausdruckMitTextindex(ausdruck, true, nullptr, k.ohneSendernamen);
    if (!k.nummern)
        return mitIndex;
    Ausdruckstexte& t = Texte(ausdruck);
    if (!t.mitNummernGemacht || t.nummern != *k.nummern || t.ohneSendernamen != k.ohneSendernamen || t.ausVorauswahl != k.vorauswahl) {
        t.mitNummern = ModulSuchausdruck::SuchausdruckMitTextindex(ausdruck, false, &*k.nummern, k.ohneSendernamen, k.vorauswahl);
        t.nummern = *k.nummern;
        t.ohneSendernamen = k.ohneSendernamen;
        t.ausVorauswahl = k.vorauswahl;
        t.mitNummernGemacht = true;
    }
    return t.mitNummern;
}

// Traced in service mode, as the access layer traces its own statements.
Dao::Zeilenleser Lesen(Dao::Database& db, const QString& sql)
{
    ModulDatenbankzugriff::SqlSpurSchreiben(sql);
    return Dao::Zeilenleser(db, sql);
}
}  // namespace

QString SuchausdruckZuSQL(const QString& ausdruck, const QString& felder)
{
    return MitTextindex(ModulSuchausdruck::Suchausdruck(ausdruck, felder), [](const QString& indexausdruck) {
        try {
            // No retry question here: the page's own opening asks it.
            Dao::Database db = Dao::DBEngine().OpenDatabase(Einstellungen.DBDatei, false, true);
            const Kandidaten k = Zaehlen(db, indexausdruck);
            db.Close();
            return k;
        } catch (const Laufzeitfehler&) {
            return Kandidaten{};
        }
    });
}

Suchbedingung::Suchbedingung(const QString& ausdruck, const QString& felder, Dao::Database& db)
    : Suchbedingung(ModulSuchausdruck::Suchausdruck(ausdruck, felder), db)
{
}

Suchbedingung::Suchbedingung(const ModulSuchausdruck::Suchausdruck& ausdruck, Dao::Database& db)
{
    m_sql = MitTextindex(ausdruck, [&](const QString& indexausdruck) {
        if (indexausdruck.isEmpty())
            return Zaehlen(db, indexausdruck);
        Kandidaten k;
        try {
            // At its one row this reader keeps db's read snapshot for the numbers and the query.
            // Where no channel's name holds a word, the condition leaves the names out; the
            // snapshot then stays until the query is open.
            const QString namen = Texte(ausdruck).sendernamen;
            m_stand = Lesen(db, QStringLiteral("Select (Select Count(*) From SendungenSucheOffen)")
                                    + (namen.isEmpty() ? QString() : QStringLiteral(", Exists (") + namen + u')'));
            if (m_stand.Wert(0).ToLong() != 0) {
                Freigeben();
                return k;
            }
            k.ohneSendernamen = !namen.isEmpty() && m_stand.Wert(1).ToLong() == 0;
            // The index's rows: where there are many, their count is all that is needed.
            auto eintraegeLesen = [&](const QString& abfrage, long grenze) {
                QList<qint64> eintraege;
                eintraege.reserve(grenze + 1);
                Dao::Zeilenleser z = Lesen(db, QStringLiteral("Select Top ") + QString::number(grenze + 1)
                                                   + QStringLiteral(" rowid From SendungenSuche Where SendungenSuche='") + abfrage + u'\'');
                for (; !z.Eof(); z.MoveNext()) {
                    double zahl = 0;
                    eintraege << (z.Zahl(0, Dao::dbLong, zahl) ? qint64(zahl) : qint64(z.Wert(0).ToDouble()));
                }
                z.Close();
                return eintraege;
            };
            // Several words: first the rows that may hold them all, where they are few.
            QList<qint64> eintraege;
            if (namen.isEmpty() || k.ohneSendernamen) {
                const QString vorauswahl = Texte(ausdruck).vorauswahl;
                if (!vorauswahl.isEmpty()) {
                    eintraege = eintraegeLesen(vorauswahl, VorauswahlGrenze);
                    k.vorauswahl = eintraege.size() <= VorauswahlGrenze;
                }
            }
            if (!k.vorauswahl)
                eintraege = eintraegeLesen(indexausdruck, VieleKandidaten);
            k.n = eintraege.size();
            if (k.n > VieleKandidaten) {
                if (!k.ohneSendernamen)
                    Freigeben();
                return k;
            }
            k.nummern = std::move(eintraege);
        } catch (const Laufzeitfehler&) {
            Freigeben();
            k = {};
        }
        return k;
    });
}

void Suchbedingung::Freigeben() { m_stand.Close(); }

QString BildVerkleinern(const QString& quelle, int breite, int hoehe)
{
    return Bildkopien::Verkleinert(quelle, breite, hoehe, QDir(Plattform::Programmordner()).filePath(QStringLiteral("Temp")));
}

}  // namespace Seitentext
