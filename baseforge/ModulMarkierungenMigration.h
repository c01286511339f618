#pragma once
// Marks from the older stores: the favourites flag of the old broadcast table and the
// reminders the reminder program kept in the registry; the later columns of Markierungen.
#include "platform/dao/Dao.h"
#include <QString>
#include <vector>

class cTermin463 {
public:
    double WeckZeit = 0;
    QString WeckText;
    bool Woechendlich = false;
    bool Wiederkehrend = false;
    bool OhneWiederholung = false;
    bool Aktiv = true;
};

namespace ModulMarkierungenMigration {

// The user of the marks: the computer's short name in capitals, at most 15 characters.
QString Benutzername();

// A reminder text "<time> <title> (<channel>)": its parts, false when it has not that form.
bool ErinnerungZerlegen(const QString& text, QString& zeitwort, QString& titel, QString& kanal);
// The insert of a converted reminder.
QString ErinnerungEinfuegen(const cTermin463& termin, const QString& zeitwort, const QString& titel, const QString& kanal);

// In the run that creates Markierungen.
void AlteFavoritenUebernehmen(Dao::Database& db);
void ErinnerungenUebernehmen(Dao::Database& db);
// Every run.
void AufzeichnungErgaenzen(Dao::Database& db);
void KennungenErgaenzen(Dao::Database& db);

}
