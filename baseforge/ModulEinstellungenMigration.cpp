#include "ModulEinstellungenMigration.h"
#include "ModulFehlerbox.h"
#include "platform/core/Programmordner.h"
#include "shared/ModulEinstellungsarray.h"
#include "shared/ModulGrundbefehle.h"
#include "shared/ModulRegistrierung.h"

using namespace ModulEinstellungsarray;
using ModulRegistrierung::RegWertLesen;

namespace ModulEinstellungenMigration {
namespace {

Variant InArt(const Variant& wert, SlotArt art)
{
    switch (art) {
    case SlotArt::Ganzzahl: return Variant::Long(wert.ToLong());
    case SlotArt::Boolean: return Variant(wert.ToBool());
    case SlotArt::Zeit:
    case SlotArt::Datum: return Variant::Datum(wert.ToDatum());
    default: return Variant(wert.ToString());
    }
}

QString Wertname(const char* muster, int i)
{
    return QString::fromUtf8(muster).replace(QStringLiteral("<i>"), QString::number(i));
}

Variant Lesen(const QString& schluessel, const QString& name, const Variant& vorgabe, SlotArt art)
{
    Variant wert = vorgabe;
    RegWertLesen(HKEY_LOCAL_MACHINE, schluessel, name, wert);
    return InArt(wert, art);
}

// Old reminders carry their repetition in the flags the mark migration writes back;
// an interval value of their own wins where a newer version left one.
Variant Intervall(const QString& schluessel, int i)
{
    Variant wert;
    if (RegWertLesen(HKEY_LOCAL_MACHINE, schluessel, Wertname("TerminIntervall<i>", i), wert))
        return Variant::Long(wert.ToLong());
    Variant woechentlich(false), wiederkehrend(false);
    RegWertLesen(HKEY_LOCAL_MACHINE, schluessel, Wertname("TerminWoechendlich<i>", i), woechentlich);
    RegWertLesen(HKEY_LOCAL_MACHINE, schluessel, Wertname("TerminWiederkehrend<i>", i), wiederkehrend);
    if (woechentlich.ToBool())
        return Variant::Long(3);
    return Variant::Long(wiederkehrend.ToBool() ? 1 : 0);
}

Variant Tabelle(const Einstellungsslot& slot, int n)
{
    const QString schluessel = QString::fromUtf8(slot.schluessel);
    if (slot.art == SlotArt::Textliste) {
        Variant liste = Variant::Array1(1, n);
        for (int i = 1; i <= n; ++i)
            ModulFehlerbox::Anweisung([&] { liste(i) = Lesen(schluessel, Wertname(slot.felder[0], i), QString(), SlotArt::Text); });
        return liste;
    }
    int felder = 0;
    while (felder < 6 && slot.felder[felder])
        ++felder;
    Variant tabelle = Variant::Array2(1, felder, 1, n);
    for (int i = 1; i <= n; ++i)
        for (int f = 1; f <= felder; ++f)
            ModulFehlerbox::Anweisung([&] {
                Variant& ziel = tabelle(f, i);
                if (slot.art == SlotArt::Werttabelle) {
                    switch (f) {
                    case 1: ziel = Lesen(schluessel, Wertname(slot.felder[0], i), Variant::Datum(0), SlotArt::Datum); break;
                    case 2: ziel = Lesen(schluessel, Wertname(slot.felder[1], i), QString(), SlotArt::Text); break;
                    case 3: ziel = Intervall(schluessel, i); break;
                    default: ziel = Lesen(schluessel, Wertname(slot.felder[3], i), Variant(true), SlotArt::Boolean); break;
                    }
                    return;
                }
                ziel = Lesen(schluessel, Wertname(slot.felder[f - 1], i), QString(), SlotArt::Text);
                if (slot.index == Slot::WeitereSchaltflaechen && f == 4)
                    ziel = ziel.ToString().trimmed().toLower();
            });
    return tabelle;
}

}  // namespace

Variant EinstellungsarrayAusRegistry()
{
    const QString ordner = ModulGrundbefehle::BackslashAnhaengen(Plattform::Programmordner());
    Variant feld = NeuesEinstellungsarray();
    int anzahl = 0;
    const Einstellungsslot* slotliste = SlotTabelle(anzahl);
    for (int s = 0; s < anzahl; ++s) {
        const Einstellungsslot& slot = slotliste[s];
        const bool tabelle = slot.art == SlotArt::Textliste || slot.art == SlotArt::Texttabelle
                             || slot.art == SlotArt::Werttabelle;
        if (tabelle) {
            const Variant& zahl = feld(slot.index - 1);
            const int n = zahl.IstEmpty() ? 0 : zahl.ToLong();
            if (n > 0)
                feld(slot.index) = Tabelle(slot, n);
            continue;
        }
        const Variant initial = SlotInitialwert(slot, ordner);
        if (initial.IstEmpty() && slot.vorgabe == SlotVorgabe::NichtGeschrieben)
            continue;
        feld(slot.index) = initial;
        if (slot.schluessel && slot.wert)
            ModulFehlerbox::Anweisung([&] {
                feld(slot.index) = Lesen(QString::fromUtf8(slot.schluessel), QString::fromUtf8(slot.wert), initial, slot.art);
            });
    }
    return feld;
}

bool EinstellungenMigrieren()
{
    if (EinstellungsdateiVorhanden())
        return false;
    const Variant feld = EinstellungsarrayAusRegistry();
    return ModulFehlerbox::Anweisung([&] { SetEinstellungsarray(feld); });
}

}
