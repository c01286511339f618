#include "guidora/builders/Seitentext.h"

#include "guidora/builders/Bildkopien.h"
#include "guidora/core/ModulTextfunktionen.h"
#include "guidora/pages/ModulHTML.h"
#include "guidora/pages/ModulHTMLFragmente.h"
#include "guidora/pages/ModulSuchausdruck.h"
#include "platform/core/Programmordner.h"
#include "shared/Einstellungen.h"
#include "platform/dao/Dao.h"

#include <QDir>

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

// -1 when the text index cannot be used (missing, or an import's notes left behind);
// otherwise the number of broadcasts the index query finds, counted no further than one
// past VieleKandidaten. One statement, so the index is read once for the choice.
long Kandidaten(Dao::Database& db, const QString& indexausdruck)
{
    const QString gezaehlt = indexausdruck.isEmpty()
                                 ? QString::number(VieleKandidaten + 1)
                                 : QStringLiteral("(Select Count(*) From (Select Top ") + QString::number(VieleKandidaten + 1)
                                       + QStringLiteral(" rowid From SendungenSuche Where SendungenSuche='") + indexausdruck
                                       + QStringLiteral("'))");
    try {
        Dao::Recordset rs = db.OpenRecordset(QStringLiteral("Select (Select Count(*) From SendungenSucheOffen), ") + gezaehlt,
                                             Dao::dbOpenSnapshot, Dao::dbForwardOnly);
        const long offen = rs.Fields(0).Value().ToLong(), n = rs.Fields(1).Value().ToLong();
        rs.Close();
        return offen == 0 ? n : -1;
    } catch (const Laufzeitfehler&) {
        return -1;
    }
}

// kandidaten(index query) counts as Kandidaten does; asked only when a word goes through
// the index.
template <typename Zaehlung>
QString MitTextindex(const QString& ausdruck, const QString& felder, Zaehlung kandidaten)
{
    // No word matches nothing.
    const QString bedingung = ModulSuchausdruck::SuchausdruckZuSQL(ausdruck, felder);
    if (bedingung.trimmed().isEmpty())
        return QStringLiteral("1=2");
    const QString mitIndex = ModulSuchausdruck::SuchausdruckMitTextindex(ausdruck, felder, false);
    if (mitIndex.isEmpty())
        return bedingung;
    const long n = kandidaten(ModulSuchausdruck::TextindexAusdruck(ausdruck, felder));
    if (n < 0)
        return bedingung;
    return n > VieleKandidaten ? ModulSuchausdruck::SuchausdruckMitTextindex(ausdruck, felder, true) : mitIndex;
}
}  // namespace

QString SuchausdruckZuSQL(const QString& ausdruck, const QString& felder)
{
    return MitTextindex(ausdruck, felder, [](const QString& indexausdruck) {
        try {
            // No retry question here: the page's own opening asks it.
            Dao::Database db = Dao::DBEngine().OpenDatabase(Einstellungen.DBDatei, false, true);
            const long n = Kandidaten(db, indexausdruck);
            db.Close();
            return n;
        } catch (const Laufzeitfehler&) {
            return -1L;
        }
    });
}

QString SuchausdruckZuSQL(const QString& ausdruck, const QString& felder, Dao::Database& db)
{
    return MitTextindex(ausdruck, felder, [&db](const QString& indexausdruck) { return Kandidaten(db, indexausdruck); });
}

QString BildVerkleinern(const QString& quelle, int breite, int hoehe)
{
    return Bildkopien::Verkleinert(quelle, breite, hoehe, QDir(Plattform::Programmordner()).filePath(QStringLiteral("Temp")));
}

}  // namespace Seitentext
