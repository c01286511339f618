#include "listfetch/ModulZipErstellen.h"
#include "listfetch/ModulZipGemeinsam.h"
#include "listfetch/cZipErstellen.h"

#include "platform/core/Cp1252.h"
#include "platform/core/Laufzeitfehler.h"

#include <algorithm>

namespace ModulZipErstellen {

using namespace ModulZipGemeinsam;

namespace {

constexpr int32_t HoechstzahlAngaben = 1022;
constexpr int PasswortPufferGrenze = 256;
constexpr int KommentarHoechstlaenge = 255;

// The object whose call runs; set once a query was declined; set after the first password.
cZipErstellen* g_Objekt = nullptr;
bool g_Abgebrochen = false;
bool g_Bestaetigen = false;

int TextAusgabe(const QString& text)
{
    const qsizetype laenge = Plattform::ZuCp1252(text).size();
    if (laenge >= 2 && laenge <= 1023 && g_Objekt && g_Objekt->Ereignis.Progress)
        Geschuetzt([&] { g_Objekt->Ereignis.Progress(1, text); });
    return 0;
}

int Passwort(QByteArray& puffer, int groesse, const QString&, const QString&)
{
    if (g_Abgebrochen)
        return 1;
    int antwort = 1;
    Geschuetzt([&] {
        QString passwort;
        bool abbrechen = false;
        if (g_Objekt && g_Objekt->Ereignis.PasswordRequest)
            g_Objekt->Ereignis.PasswordRequest(passwort, groesse, g_Bestaetigen, abbrechen);
        passwort = Trim(passwort);
        if (passwort.isEmpty() || abbrechen) {
            g_Abgebrochen = true;
            return;
        }
        const int platz = std::min(groesse, PasswortPufferGrenze);
        const QByteArray bytes = Plattform::ZuCp1252(passwort).left(platz - 1);
        puffer.fill('\0');
        std::copy(bytes.begin(), bytes.end(), puffer.begin());
        g_Bestaetigen = true;
        antwort = 0;
    });
    return antwort;
}

int Kommentar(QByteArray& puffer)
{
    if (g_Abgebrochen)
        return 1;
    int antwort = 1;
    Geschuetzt([&] {
        QString kommentar;
        bool abbrechen = false;
        if (g_Objekt && g_Objekt->Ereignis.CommentRequest)
            g_Objekt->Ereignis.CommentRequest(kommentar, abbrechen);
        kommentar = Trim(kommentar);
        if (kommentar.isEmpty() || abbrechen) {
            g_Abgebrochen = true;
            return;
        }
        const QByteArray bytes = Plattform::ZuCp1252(kommentar).left(KommentarHoechstlaenge);
        puffer.fill('\0');
        std::copy(bytes.begin(), bytes.end(), puffer.begin());
        antwort = 0;
    });
    return antwort;
}

int Dienstbericht(const QString& name, int64_t zahl)
{
    Geschuetzt([&] {
        if (g_Abgebrochen || zahl < 2 || zahl > 1023 || !g_Objekt || !g_Objekt->Ereignis.Cancel)
            return;
        bool abbrechen = false;
        g_Objekt->Ereignis.Cancel(BisNull(name), abbrechen);
        if (abbrechen)
            g_Abgebrochen = true;
    });
    return g_Abgebrochen ? 1 : 0;
}

}

int32_t ZipBibliothekAufrufen(cZipErstellen& cZipObject, Plattform::ZPOPT& tZPOPT, const QStringList& sSpecs,
                              int32_t lAnzahl)
{
    g_Abgebrochen = false;
    g_Bestaetigen = false;
    g_Objekt = &cZipObject;

    Plattform::ZIPUSERFUNCTIONS rueckrufe;
    rueckrufe.print = TextAusgabe;
    rueckrufe.comment = Kommentar;
    rueckrufe.password = Passwort;
    rueckrufe.ServiceApplication = Dienstbericht;
    Plattform::ZpInit(rueckrufe);
    Plattform::ZpSetOptions(tZPOPT);

    if (lAnzahl > HoechstzahlAngaben)
        throw Laufzeitfehler(Fehlernummer::IndexAusserhalb,
                             Laufzeitfehler::StandardBeschreibung(Fehlernummer::IndexAusserhalb), "ZipBibliothekAufrufen");
    Plattform::ZCL aufruf;
    aufruf.argc = lAnzahl;
    aufruf.lpszZipFN = cZipObject.ZipFile();
    aufruf.FNV = sSpecs.mid(0, std::max(0, lAnzahl));
    return Plattform::ZpArchive(aufruf);
}

}
