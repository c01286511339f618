// Password-protected zip archives of the listings: listing, testing and unpacking.
#include "Fuzzhilfen.h"
#include "platform/zip/UnzipBibliothek.h"

#include <QDirIterator>

void Lesen(const uint8_t* daten, size_t groesse)
{
    using namespace Plattform;
    const QString archiv = Fuzz::AlsDatei(QStringLiteral("daten.zip"), daten, groesse);
    const QString ziel = QDir(Fuzz::Ordner().path()).filePath(QStringLiteral("ziel"));
    QDir(ziel).removeRecursively();
    QDir().mkpath(ziel);
    USERFUNCTIONS r;
    r.password = [](QByteArray& puffer, int groesse, const QString&, const QString&) {
        puffer = QByteArray("geheim").left(groesse - 1);
        return 0;
    };
    r.replace = [](const QString&) { return IDM_REPLACE::YES; };
    r.SendApplicationMessage = [](const UnzipListenEintrag& e) {
        if (!ZipEintragspfadSicher(e.pfad))
            (void)e.pfad.size();
    };
    for (int art = 0; art < 3; ++art) {
        DCL o;
        o.lpszZipFN = archiv;
        o.lpszExtractDir = ziel;
        o.nvflag = art == 0;
        o.ntflag = art == 1;
        o.ndflag = 1;
        o.noflag = 1;
        o.fQuiet = 2;
        const int ergebnis = Wiz_SingleEntryUnzip({}, {}, o, r);
        if (art == 2 && ergebnis == UnzipErgebnis::Formatfehler) {
            // A refused archive is refused whole: nothing was written.
            if (!QDir(ziel).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
                std::abort();
        }
    }
    // Nothing may land outside the target folder.
    for (const QString& n : QDir(Fuzz::Ordner().path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
        if (n != QLatin1String("daten.zip") && n != QLatin1String("ziel"))
            std::abort();
}
