#pragma once
// The import side of the update run: the listings database for the whole run, the
// channels of the user's channel table, one import per downloaded channel archive, and
// after the last import the new keywords and the upkeep of the marks.
#include "listfetch/ModulDatenImport.h"
#include "listfetch/ModulMasterTVDownload.h"
#include "platform/dao/Dao.h"
#include "shared/Collection.h"

#include <functional>
#include <memory>
#include <vector>

namespace ModulTVImport {

// The rows of table Sender that name a data number, in their sort order.
std::vector<ModulMasterTVDownload::cSender> SenderDerDatenbank(Dao::Database& db);

// Marks whose broadcast is gone follow the row with the same SendungID, InhaltID and title.
void MarkierungenNachImportVerknuepfen(Dao::Database& db);

// The marks upkeep run after all imports (the shared one once it is there); empty: none.
using Markierungspflege = std::function<void(Dao::Database& db)>;
void MarkierungspflegeSetzen(Markierungspflege pflege);

class Datenbankimport {
public:
    // Opens the database and reads its channels and keywords; raises when it cannot be opened.
    Datenbankimport(const QString& DBDatei, const ImportEinstellungen& Einstellungen);
    ~Datenbankimport();

    const std::vector<ModulMasterTVDownload::cSender>& Sender() const { return m_Sender; }
    // Takes one channel's archive over (the file moves away) and imports it with the
    // next few (Importstapel). A failed channel is reported in the result window and the
    // run goes on with the next; its rows stay as they were.
    void Importieren(const QString& Archiv, double Starttag, const ModulMasterTVDownload::cSender& Sender);
    // Imports what waits, stores the keywords the imports found and re-links the marks; once.
    void Abschliessen();

    int Importiert() const { return m_Stapel->Importiert(); }
    int Fehlgeschlagen() const { return m_Stapel->Fehlgeschlagen(); }

private:
    Dao::Database m_Db;
    ImportEinstellungen m_Einstellungen;
    std::vector<ModulMasterTVDownload::cSender> m_Sender;
    Collection<QString> m_Keywords;
    int m_KeywordsVorher = 0;
    std::unique_ptr<Importstapel> m_Stapel;
    bool m_Abgeschlossen = false;
};

}
