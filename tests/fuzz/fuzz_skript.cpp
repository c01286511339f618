// Recording scripts (.qrx) and the key texts they send.
#include "Fuzzhilfen.h"
#include "recwright/script/ModulAufzeichnungsskript.h"

void Lesen(const uint8_t* daten, size_t groesse)
{
    using namespace ModulAufzeichnungsskript;
    const Skript s = SkriptDateiLesen(Fuzz::AlsDatei(QStringLiteral("fuzz.qrx"), daten, groesse));
    for (const auto* liste : {&s.BefehlAnwendungStarten, &s.BefehlKanalWechseln, &s.BefehlAufnahmeStarten,
                              &s.BefehlAufnahmeBeenden, &s.BefehlAnwendungBeenden})
        for (const Befehl& b : *liste) {
            const QString argument = PlatzhalterErsetzen(b.Argument);
            if (b.Art == Befehlsart::TastenSenden)
                (void)TastenZuXdotool(argument);
            (void)Berichtstext(b, argument);
        }
}
