#include "nudgebell/ModulTermine.h"

#include "nudgebell/ModulNudgebell.h"
#include "platform/core/Datum.h"
#include "platform/core/Uhr.h"
#include "shared/ModulEinstellungsarray.h"
#include "shared/Einstellungsslots.h"

namespace ModulTermine {

using ModulNudgebell::colTermine;

void TermineSpeichern()
{
    const int n = colTermine.Count();
    Variant tabelle;
    if (n > 0) {
        tabelle = Variant::Array2(1, 4, 1, n);
        for (int i = 1; i <= n; ++i) {
            const cTermin& t = *colTermine(i);
            tabelle(1, i) = Variant::Datum(t.WeckZeit);
            tabelle(2, i) = Variant(t.WeckText);
            tabelle(3, i) = Variant(int32_t(t.Intervall));
            tabelle(4, i) = Variant(t.Aktiv);
        }
    }
    ModulEinstellungsarray::SetEinstellungen({{Slot::Termine, tabelle}, {Slot::AnzahlTermine, Variant(int32_t(n))}});
}

double NaechsterWerktag(double datum)
{
    double tag = datum;
    for (int i = 0; i < 3; ++i) {
        tag = Plattform::DatumAddieren(QStringLiteral("d"), 1, tag);
        const int wt = Plattform::Wochentag(tag);
        if (wt != 1 && wt != 7)
            break;
    }
    return tag;
}

bool EinSchritt(cTermin& t)
{
    switch (t.Intervall) {
    case 1: t.WeckZeit = Plattform::DatumAddieren(QStringLiteral("d"), 1, t.WeckZeit); return true;
    case 2: t.WeckZeit = NaechsterWerktag(t.WeckZeit); return true;
    case 3: t.WeckZeit = Plattform::DatumAddieren(QStringLiteral("d"), 7, t.WeckZeit); return true;
    default: return false;
    }
}

void TermineWeiterschalten()
{
    const double jetzt = Plattform::Jetzt();
    int i = 1;
    while (i <= colTermine.Count()) {
        cTermin& t = *colTermine(i);
        if (t.Aktiv) {
            ++i;
        } else if (t.Intervall == 0) {
            if (t.WeckZeit > jetzt)
                t.Aktiv = true;
            else
                colTermine.Remove(i);
        } else {
            if (EinSchritt(t)) {
                while (t.WeckZeit < jetzt)
                    EinSchritt(t);
            }
            if (t.WeckZeit > jetzt)
                t.Aktiv = true;
            ++i;
        }
    }
}

std::shared_ptr<cTermin> KurzZeitTerminAnlegen(int16_t minuten)
{
    auto t = std::make_shared<cTermin>();
    t->WeckZeit = Plattform::DatumAddieren(QStringLiteral("n"), minuten, Plattform::Jetzt());
    t->WeckText = QStringLiteral("(Kurzzeiterinnerung)");
    t->Intervall = 0;
    t->Aktiv = true;
    t->Typ = 0;
    colTermine.Add(t);
    return t;
}

}
