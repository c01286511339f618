#include "ModulRegistrierung.h"
#include "shared/ModulGrundbefehle.h"

using namespace Plattform;

namespace ModulRegistrierung {
namespace {

const QString kBoolean = QStringLiteral("typboolean:");
const QString kDatum = QStringLiteral("typdate:");

RegDaten Text(QString text)
{
    if (!text.endsWith(QChar(0)))
        text += QChar(0);
    return RegDaten{RegTyp::SZ, text.toUtf8()};
}

}  // namespace

bool RegSchluesselVorhanden(HKEY wurzel, const QString& schluessel) { return RegSchluesselExistiert(wurzel, schluessel); }

bool RegSchluesselAnlegen(HKEY wurzel, const QString& schluessel, const QString& klasse)
{
    bool neu = false;
    return RegSchluesselErstellen(wurzel, schluessel, klasse, &neu) == RegErgebnis::Ok && neu;
}

bool RegWertSchreiben(HKEY wurzel, const QString& schluessel, const QString& wertname, const Variant& wert)
{
    RegDaten daten;
    switch (wert.Typ()) {
    case VarTyp::Integer:
    case VarTyp::Long: daten = RegDWordDaten(static_cast<int32_t>(wert.RohGanz())); break;
    case VarTyp::Date: daten = Text(kDatum + ModulGrundbefehle::DatumZuZeitstempel(wert.RohDouble())); break;
    case VarTyp::String: daten = Text(wert.RohText()); break;
    case VarTyp::Boolean: daten = Text(kBoolean + (wert.RohBool() ? QStringLiteral("true") : QStringLiteral("false"))); break;
    default: return false;  // a kind the registry does not hold: nothing stored
    }
    return RegWertSetzen(wurzel, schluessel, wertname, daten) == RegErgebnis::Ok;
}

bool RegSchluesselLoeschen(HKEY wurzel, const QString& schluessel)
{
    return RegSchluesselEntfernen(wurzel, schluessel) == RegErgebnis::Ok;
}

bool RegWertLoeschen(HKEY wurzel, const QString& schluessel, const QString& wertname)
{
    return RegWertEntfernen(wurzel, schluessel, wertname) == RegErgebnis::Ok;
}

bool RegWertLesen(HKEY wurzel, const QString& schluessel, const QString& wertname, Variant& wert, bool roh)
{
    RegDaten daten;
    if (RegWertAbfragen(wurzel, schluessel, wertname, daten) != RegErgebnis::Ok)
        return false;
    if (daten.typ == RegTyp::SZ) {
        QByteArray b = daten.bytes;
        if (b.endsWith('\0'))
            b.chop(1);
        const QString text = QString::fromUtf8(b);
        if (!roh && text.startsWith(kBoolean))
            wert = Variant(text.mid(kBoolean.size(), 4) == QLatin1String("true"));
        else if (!roh && text.startsWith(kDatum))
            wert = Variant::Datum(ModulGrundbefehle::TextZuDatum(text.mid(kDatum.size())));
        else
            wert = Variant(text);
    } else if (int32_t v; RegDWordWert(daten, v)) {
        wert = Variant(v);
    }
    return true;
}

}
