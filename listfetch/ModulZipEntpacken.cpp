#include "listfetch/ModulZipEntpacken.h"
#include "listfetch/ModulZipGemeinsam.h"
#include "listfetch/cZipEntpacken.h"

#include "platform/core/Cp1252.h"
#include "platform/core/Datum.h"
#include "platform/core/Laufzeitfehler.h"
#include "platform/core/Programmordner.h"

#include <algorithm>

namespace ModulZipEntpacken {

using namespace ModulZipGemeinsam;

namespace {

constexpr int32_t HoechstzahlNamen = 1023;
constexpr int PasswortHoechstlaenge = 254;

// The object whose call runs on this thread, and whether a password query was declined in it.
thread_local cZipEntpacken* g_Objekt = nullptr;
thread_local bool g_PasswortVerweigert = false;

int TextAusgabe(const QString& text)
{
    const qsizetype laenge = Plattform::ZuCp1252(text).size();
    if (laenge >= 2 && laenge <= 31999 && g_Objekt && g_Objekt->Ereignis.Progress)
        Geschuetzt([&] { g_Objekt->Ereignis.Progress(1, text); });
    return 0;
}

int Ersetzen(const QString& pfad)
{
    int32_t antwort = Plattform::IDM_REPLACE::NO;
    Geschuetzt([&] {
        if (g_Objekt && g_Objekt->Ereignis.OverwritePrompt)
            g_Objekt->Ereignis.OverwritePrompt(Rueckwaerts(BisNull(pfad)), antwort);
    });
    return antwort;
}

int Passwort(QByteArray& puffer, int groesse, const QString&, const QString&)
{
    if (g_PasswortVerweigert)
        return 1;
    int antwort = 1;
    Geschuetzt([&] {
        QString passwort;
        bool abbrechen = false;
        if (g_Objekt && g_Objekt->Ereignis.PasswordRequest)
            g_Objekt->Ereignis.PasswordRequest(passwort, abbrechen);
        passwort = Trim(passwort);
        if (passwort.isEmpty() || abbrechen) {
            g_PasswortVerweigert = true;
            return;
        }
        const QByteArray bytes = Plattform::ZuCp1252(passwort).left(std::min(PasswortHoechstlaenge, groesse - 1));
        puffer.fill('\0');
        std::copy(bytes.begin(), bytes.end(), puffer.begin());
        antwort = 0;
    });
    return antwort;
}

void Listenbericht(const Plattform::UnzipListenEintrag& e)
{
    Geschuetzt([&] {
        const QString pfad = Rueckwaerts(BisNull(e.pfad));
        const qsizetype trenner = pfad.lastIndexOf(u'\\');
        cZipEntpacken::DateiEintrag d;
        d.Ordner = trenner < 0 ? QString() : pfad.left(trenner);
        d.Name = pfad.mid(trenner + 1);
        if (d.Name.isEmpty() || d.Name == QString(QChar(0)) || !g_Objekt)
            return;
        d.Groesse = int32_t(e.groesse);
        d.Gepackt = int32_t(e.gepackt);
        d.Faktor = e.faktor;
        Geschuetzt([&] {
            d.Datum = Plattform::DateSerial(e.jahr, e.monat, e.tag) + Plattform::TimeSerial(e.stunde, e.minute, 0);
        });
        d.CRC = int32_t(e.crc);
        d.Methode = BisNull(e.methode);
        d.Verschluesselt = (e.verschluesselung & 0x40) != 0;
        d.Ausgewaehlt = true;
        g_Objekt->DateiHinzufuegen(d);
    });
}

int Dienstbericht(const QString& name, int64_t zahl)
{
    bool abbrechen = false;
    Geschuetzt([&] {
        if (zahl >= 2 && zahl <= 31999 && g_Objekt && g_Objekt->Ereignis.Cancel)
            g_Objekt->Ereignis.Cancel(BisNull(name), abbrechen);
    });
    return abbrechen ? 1 : 0;
}

}

int32_t VBUnzip(cZipEntpacken& cUnzipObject, Plattform::DCL& tDCL, int32_t lNumFiles, const QStringList& sInc,
                int32_t lNumExcFiles, const QStringList& sExc)
{
    try {
        g_Objekt = &cUnzipObject;
        Plattform::USERFUNCTIONS rueckrufe;
        rueckrufe.print = TextAusgabe;
        rueckrufe.replace = Ersetzen;
        rueckrufe.password = Passwort;
        rueckrufe.SendApplicationMessage = Listenbericht;
        rueckrufe.ServCallBk = Dienstbericht;
        if (lNumFiles > HoechstzahlNamen || lNumExcFiles > HoechstzahlNamen)
            throw Laufzeitfehler(Fehlernummer::IndexAusserhalb,
                                 Laufzeitfehler::StandardBeschreibung(Fehlernummer::IndexAusserhalb));
        const QStringList einschluss = sInc.mid(0, std::max(0, lNumFiles));
        const QStringList ausschluss = sExc.mid(0, std::max(0, lNumExcFiles));
        g_PasswortVerweigert = false;
        return Plattform::Wiz_SingleEntryUnzip(einschluss, ausschluss, tDCL, rueckrufe);
    } catch (const Laufzeitfehler& f) {
        g_Objekt = nullptr;
        throw Laufzeitfehler(f.Nummer, f.Beschreibung, Plattform::ProgrammDateiname() + QStringLiteral(".VBUnzip"));
    }
}

}
