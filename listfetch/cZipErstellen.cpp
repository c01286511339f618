#include "listfetch/cZipErstellen.h"
#include "listfetch/ModulZipErstellen.h"

#include "platform/core/Laufzeitfehler.h"

cZipErstellen::cZipErstellen()
{
    StoreDirectories(false);
    StoreFolderNames(false);
    RecurseSubDirs(false);
}

int32_t cZipErstellen::MessageLevel() const
{
    if (m_ZPOPT.fVerbose)
        return 0;
    return m_ZPOPT.fQuiet > 0 ? 1 : 2;
}

void cZipErstellen::MessageLevel(int32_t eLevel)
{
    switch (eLevel) {
    case 0: m_ZPOPT.fVerbose = 1; m_ZPOPT.fQuiet = 0; break;
    case 1: m_ZPOPT.fVerbose = 0; m_ZPOPT.fQuiet = 1; break;
    case 2: m_ZPOPT.fVerbose = 0; m_ZPOPT.fQuiet = 0; break;
    default: break;
    }
}

int32_t cZipErstellen::AddFileSpec(const QString& sSpec)
{
    m_Specs << sSpec;
    return 0;
}

Variant cZipErstellen::FileSpec(int32_t nIndex) const
{
    if (nIndex < 1 || nIndex > FileSpecCount())
        throw Laufzeitfehler(Fehlernummer::IndexAusserhalb,
                             Laufzeitfehler::StandardBeschreibung(Fehlernummer::IndexAusserhalb), "cZipErstellen");
    return Variant(m_Specs[nIndex - 1]);
}

void cZipErstellen::Zip()
{
    m_Ergebnis = 0;
    m_Ergebnis = ModulZipErstellen::ZipBibliothekAufrufen(*this, m_ZPOPT, m_Specs, FileSpecCount());
}

void cZipErstellen::Delete()
{
    m_ZPOPT.fDeleteEntries = 1;
    try {
        ModulZipErstellen::ZipBibliothekAufrufen(*this, m_ZPOPT, m_Specs, FileSpecCount());
    } catch (...) {
        m_ZPOPT.fDeleteEntries = 0;
        throw;
    }
    m_ZPOPT.fDeleteEntries = 0;
}
