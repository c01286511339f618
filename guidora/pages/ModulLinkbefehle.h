#pragma once
// The command branches of the dispatcher, one function per keyword group. Each gets the
// whole address and the browser; the dispatcher has already cancelled the navigation.
#include <QString>

class Browser;

namespace ModulLinkbefehle {

void Wiederholungssuche(const QString& url);
void ErinnerungOderAufzeichnung(Browser* browser, const QString& url, bool aufzeichnung);
void TerminAnlegen();
void Kalenderexport(Browser* browser, const QString& url);
// The favourites-list commands (keywords 8 to 21); false when the address holds none.
void Favoritenbefehle(Browser* browser, const QString& url, bool& cancel);
void ArchivHinzu(Browser* browser, const QString& url);
void ArchivEntfernen(Browser* browser, const QString& url);
void ArchivSortieren(bool nachTitel);
void AddOnBefehl(const QString& url);

// The "[Wiederholungssuche:" condition and caption for a title (exposed for tests).
void WiederholungsBedingung(const QString& titel, QString& bedingung, QString& beschriftung);

}
