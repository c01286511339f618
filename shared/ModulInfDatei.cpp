#include "ModulInfDatei.h"
#include "platform/core/Cp1252.h"
#include "platform/core/Laufzeitfehler.h"
#include "platform/core/Programmordner.h"
#include "platform/core/Variant.h"
#include "shared/GemeinsamesModul.h"
#include "shared/ModulGrundbefehle.h"
#include "shared/ModulInfDateiGrundbefehle.h"
#include "shared/ModulTextZeile2CollectionArray.h"
#include <QFile>

namespace ModulInfDatei {

Konfigurationswerte Konfiguration;

namespace {

void ZeileAuswerten(Konfigurationswerte& k, const QString& roh)
{
    using namespace ModulInfDateiGrundbefehle;
    const QString zeile = InfKommentarAbschneiden(roh);
    const QString s = GetInfSchluessel(zeile);
    if (s.isEmpty())
        return;
    const auto wert = [&] { return GetInfWert(zeile); };
    if (s == QLatin1String("appname"))
        k.appname = wert();
    else if (s == QLatin1String("wwwupdateprogramm"))
        k.wwwupdateprogramm = ModulGrundbefehle::SlashAnhaengen(wert());
    else if (s == QLatin1String("wwwupdateeinstellungen"))
        k.wwwupdateeinstellungen = ModulGrundbefehle::SlashAnhaengen(wert());
    else if (s == QLatin1String("wwwcounterinstall"))
        k.wwwcounterinstall = wert();
    else if (s == QLatin1String("wwwcounterfreshkick"))
        k.wwwcounterfreshkick = wert();
    else if (s == QLatin1String("wwwhomepage"))
        k.wwwhomepage = wert();
    else if (s == QLatin1String("wwwsendungdetailsqr"))
        k.wwwsendungdetailsqr = wert();
    else if (s == QLatin1String("wwwsendungdetailsweb"))
        k.wwwsendungdetailsweb = wert();
    else if (s == QLatin1String("guidorabrowserkennung"))
        k.guidorabrowserkennung = wert();
    else if (s == QLatin1String("wwwdatumzeitsynchronisation"))
        k.wwwdatumzeitsynchronisation = wert();
    else if (s == QLatin1String("wwwonlinefaq"))
        k.wwwonlinefaq = wert();
    else if (s == QLatin1String("wwwskinsdownload"))
        k.wwwskinsdownload = wert();
    else if (s == QLatin1String("wwwbilderdetails"))
        k.wwwbilderdetails = wert();
    else if (s == QLatin1String("tip") || s == QLatin1String("tipp")) {
        if (k.tips.size() < MaximaleAnzahlTipps)
            k.tips << wert();
    } else if (s == QLatin1String("tipwechselintervall") || s == QLatin1String("tippwechselintervall"))
        k.tipwechselintervall = Variant(Plattform::Val(wert())).ToLong();
    else if (s == QLatin1String("tvdatenanzahltage"))
        k.tvdatenanzahltage = Variant(wert()).ToLong();
    else if (s == QLatin1String("tvdatenseiteqrtv"))
        k.tvdatenseiteqrtv = wert();
    // Every other key, the recognised ones without effect included, is ignored.
}

}  // namespace

void InfDateiAuslesen(const QString& pfad)
{
    try {
        QFile datei(pfad);
        if (!datei.exists())
            return;
        if (!datei.open(QIODevice::ReadOnly))
            throw Laufzeitfehler(75, {}, QStringLiteral("InfDateiAuslesen"));
        const QString text = Plattform::AusCp1252(datei.readAll());
        datei.close();
        // CR LF ends a line; a lone LF (a file edited on this system) does too.
        const TextListe zeilen = ModulTextZeile2CollectionArray::TextZeile2Collection(
            text, QStringLiteral("\r\n"), QStringLiteral("\n"), true, true, false);
        Konfiguration.tips.clear();
        for (const QString& zeile : zeilen)
            ZeileAuswerten(Konfiguration, zeile);
    } catch (const Laufzeitfehler& e) {
        if (Plattform::ServiceModus())
            GemeinsamesModul::LogZeileSchreiben(
                QStringLiteral("guidora.log"),
                QStringLiteral("Fehler in InfDateiAuslesen : (%1) %2").arg(e.Nummer).arg(e.Beschreibung), true, true);
        throw;
    }
}

}
