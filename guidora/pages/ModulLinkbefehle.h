#pragma once
// The command branches of the dispatcher, one function per keyword group. Each gets its
// own command of the address and the browser; the dispatcher has already cancelled the
// navigation.
#include "ModulBefehlsteile.h"

#include <QString>
#include <vector>

class Browser;

namespace ModulLinkbefehle {

using ModulBefehlsteile::Befehl;

void Wiederholungssuche(const Befehl& befehl);
void ErinnerungOderAufzeichnung(Browser* browser, const Befehl& befehl, bool aufzeichnung);
void TerminAnlegen();
void Kalenderexport(Browser* browser, const Befehl& befehl);
// The favourites-list commands among the address's commands.
void Favoritenbefehle(Browser* browser, const std::vector<Befehl>& befehle, bool& cancel);
void ArchivHinzu(Browser* browser, const Befehl& befehl);
void ArchivEntfernen(Browser* browser, const Befehl& befehl);
void ArchivSortieren(bool nachTitel);
void AddOnBefehl(const Befehl& befehl);

// The "[Wiederholungssuche:" condition and caption for a title (exposed for tests).
void WiederholungsBedingung(const QString& titel, QString& bedingung, QString& beschriftung);

}
