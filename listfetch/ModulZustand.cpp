#include "listfetch/ModulZustand.h"

#include "platform/core/Datum.h"
#include "platform/core/Laufzeitfehler.h"
#include "platform/core/Variant.h"
#include "shared/GemeinsamesModul.h"
#include "shared/ModulEinstellungsarray.h"

#include <functional>

namespace ModulZustand {

Programmzustand Zustand;

double Nie() { return Plattform::DateSerial(1976, 8, 3); }

namespace {

// A field of the wrong type keeps its value.
void Nehmen(const std::function<void()>& f)
{
    try {
        f();
    } catch (const Laufzeitfehler&) {
    }
}

}

void EinstellungenLesen()
{
    Programmzustand& z = Zustand;
    z.TippsBeimDownload = true;
    z.KonfigDateiname = QStringLiteral("velmora.cfg");
    if (ModulEinstellungsarray::EinstellungsdateiVorhanden()) {
        const Variant e = ModulEinstellungsarray::GetEinstellungsarray();
        Nehmen([&] { z.DBDatei = e(1).ToString(); });
        Nehmen([&] { z.DownloadVerfahren = e(3).ToString(); });
        Nehmen([&] { z.ProgrammHyperlinksPath = e(6).ToString(); });
        Nehmen([&] { z.FilmvorschauDownload = e(81).ToBool(); });
        Nehmen([&] { z.DownloadOKBestaetigung = e(83).ToBool(); });
        Nehmen([&] { z.TippsBeimDownload = e(84).ToBool(); });
        Nehmen([&] { z.DatenAlterBegrenzen = e(86).ToBool(); });
        Nehmen([&] { z.MaximalesDatenAlter = e(87).ToInteger(); });
        Nehmen([&] { z.EinwahlArt = e(88).ToInteger(); });
        Nehmen([&] { z.EinwahlDFUEVerbindung = e(89).ToString(); });
        Nehmen([&] { z.DownloadDatumZeitSynchronisieren = e(97).ToBool(); });
        if (!e(120).IstEmpty() && !(e(120).IstText() && e(120).RohText().isEmpty())) {
            Nehmen([&] { z.AktuellerTippIndex = e(120).ToInteger(); });
            Nehmen([&] { z.Counterflag = e(121).ToBool(); });
            Nehmen([&] { z.LetztesFreshKick = e(122).ToDatum(); });
            Nehmen([&] { z.LetztesEinstellungsUpdate = e(123).ToDatum(); });
        }
        Nehmen([&] { z.ZeitZone = e(130).ToInteger(); });
        Nehmen([&] { z.FilmvorschauDownloadNurBeste = e(134).ToBool(); });
    }
    if (z.DownloadVerfahren == u"msinet" || z.DownloadVerfahren == u"mswinsck")
        z.DownloadVerfahren = QStringLiteral("direkt");
    if (z.EinwahlArt == 1)
        z.EinwahlArt = 0;
}

void EinstellungenSpeichern()
{
    // Each entry is changed on its own under the file's lock, so what another program
    // saved meanwhile stays.
    if (!ModulEinstellungsarray::EinstellungsdateiVorhanden())
        ModulEinstellungsarray::GetEinstellungsarray();  // raises for the missing file
    ModulEinstellungsarray::SetEinstellung(120, Variant(Zustand.AktuellerTippIndex));
    ModulEinstellungsarray::SetEinstellung(121, Variant(Zustand.Counterflag));
    ModulEinstellungsarray::SetEinstellung(122, Variant::Datum(Zustand.LetztesFreshKick));
    ModulEinstellungsarray::SetEinstellung(123, Variant::Datum(Zustand.LetztesEinstellungsUpdate));
}

void EinstellungsUpdateSpeichern()
{
    if (!ModulEinstellungsarray::EinstellungsdateiVorhanden())
        ModulEinstellungsarray::GetEinstellungsarray();  // raises for the missing file
    ModulEinstellungsarray::SetEinstellung(123, Variant::Datum(Zustand.LetztesEinstellungsUpdate));
}

void Log(const QString& text) { GemeinsamesModul::LogZeileSchreiben(ImProgrammordner(Logdatei), text, true, true); }

void ServiceLog(const QString& text)
{
    if (Zustand.Servicemodus)
        Log(text);
}

QString ImProgrammordner(const QString& name)
{
    QString ordner = Zustand.ProgrammOrdner;
    if (!ordner.isEmpty() && !ordner.endsWith(u'/'))
        ordner += u'/';
    return ordner + name;
}

}
