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
// otherwise the number of broadcasts the index query finds.
long Kandidaten(const QString& indexausdruck)
{
    try {
        // No retry question here: the page's own opening asks it.
        Dao::Database db = Dao::DBEngine().OpenDatabase(Einstellungen.DBDatei, false, true);
        long n = -1;
        try {
            auto zahl = [&](const QString& sql) {
                Dao::Recordset rs = db.OpenRecordset(sql, Dao::dbOpenSnapshot, Dao::dbForwardOnly);
                const long z = rs.Fields(0).Value().ToLong();
                rs.Close();
                return z;
            };
            if (zahl(QStringLiteral("Select Count(*) From SendungenSucheOffen")) == 0)
                n = indexausdruck.isEmpty() ? VieleKandidaten + 1
                                            : zahl(QStringLiteral("Select Count(*) From SendungenSuche Where SendungenSuche='")
                                                   + indexausdruck + u'\'');
        } catch (const Laufzeitfehler&) {
            n = -1;
        }
        db.Close();
        return n;
    } catch (const Laufzeitfehler&) {
        return -1;
    }
}
}  // namespace

QString SuchausdruckZuSQL(const QString& ausdruck, const QString& felder)
{
    // No word matches nothing.
    const QString bedingung = ModulSuchausdruck::SuchausdruckZuSQL(ausdruck, felder);
    if (bedingung.trimmed().isEmpty())
        return QStringLiteral("1=2");
    const QString mitIndex = ModulSuchausdruck::SuchausdruckMitTextindex(ausdruck, felder, false);
    if (mitIndex.isEmpty())
        return bedingung;
    const long n = Kandidaten(ModulSuchausdruck::TextindexAusdruck(ausdruck, felder));
    if (n < 0)
        return bedingung;
    return n > VieleKandidaten ? ModulSuchausdruck::SuchausdruckMitTextindex(ausdruck, felder, true) : mitIndex;
}

QString BildVerkleinern(const QString& quelle, int breite, int hoehe)
{
    return Bildkopien::Verkleinert(quelle, breite, hoehe, QDir(Plattform::Programmordner()).filePath(QStringLiteral("Temp")));
}

}  // namespace Seitentext
