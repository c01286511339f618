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
bool SuchindexVorhanden()
{
    try {
        // No retry question here: the page's own opening asks it.
        Dao::Database db = Dao::DBEngine().OpenDatabase(Einstellungen.DBDatei, false, true);
        bool da = true;
        try {
            db.TableDefs().Item(QStringLiteral("SendungenSuche"));
        } catch (const Laufzeitfehler&) {
            da = false;
        }
        db.Close();
        return da;
    } catch (const Laufzeitfehler&) {
        return false;
    }
}
}  // namespace

QString SuchausdruckZuSQL(const QString& ausdruck, const QString& felder)
{
    // No word matches nothing.
    const QString bedingung = ModulSuchausdruck::SuchausdruckZuSQL(ausdruck, felder);
    if (bedingung.trimmed().isEmpty())
        return QStringLiteral("1=2");
    // The text index finds the candidates; the condition decides.
    const QString vorauswahl = ModulSuchausdruck::SuchausdruckVorauswahl(ausdruck, felder);
    if (vorauswahl.isEmpty() || !SuchindexVorhanden())
        return bedingung;
    return vorauswahl + QStringLiteral(" and (") + bedingung + u')';
}

QString BildVerkleinern(const QString& quelle, int breite, int hoehe)
{
    return Bildkopien::Verkleinert(quelle, breite, hoehe, QDir(Plattform::Programmordner()).filePath(QStringLiteral("Temp")));
}

}  // namespace Seitentext
