#include "guidora/core/ModulSeitenanzeige.h"
#include "guidora/core/Startmarke.h"

#include "guidora/core/Aufrufe.h"
#include "guidora/core/Browser.h"
#include "guidora/core/Hauptfenster.h"
#include "guidora/core/ModulMain.h"
#include "guidora/core/ModulTextfunktionen.h"
#include "platform/core/Datum.h"
#include "platform/core/Uhr.h"
#include "shared/Einstellungen.h"
#include "shared/GemeinsamesModulAktuell.h"
#include "shared/ModulDatenbankzugriff.h"

#include <QEventLoop>
#include <QTimer>
#include <cmath>
#include <utility>

namespace ModulSeitenanzeige {

using namespace ModulMain;

namespace {
QEventLoop* g_runde = nullptr;  // the round of the innermost wait

// One round: the event loop runs until a page load ends, at most 50 ms.
void StandardWarten()
{
    QEventLoop runde;
    QTimer uhr;
    uhr.setSingleShot(true);
    QObject::connect(&uhr, &QTimer::timeout, &runde, &QEventLoop::quit);
    uhr.start(50);
    QEventLoop* aussen = std::exchange(g_runde, &runde);
    runde.exec();
    g_runde = aussen;
}
void (*g_warten)() = StandardWarten;
}

void WartenSetzen(void (*warten)())
{
    g_warten = warten ? warten : StandardWarten;
}

void SeiteAnzeigen(const QString& Dateiname, bool LeistenZuruecksetzen, QString TiteltextBeiNeuemFenster,
                   bool NeuesFensterErzwingen)
{
    using ModulTextfunktionen::GetSeitenname;
    Hauptfenster* f = FormOberfläche();
    const QString aktuell = AktiverBrowser ? GetSeitenname(AktiverBrowser->LocationURL()) : QString();
    const QString neu = GetSeitenname(Dateiname);
    AktiverBrowser = f ? f->WebBrowser() : nullptr;
    bool neuesFenster = false;
    if (Einstellungen.GUIName == QStringLiteral("quintaro4") && Einstellungen.ModusTabellarischeSicht &&
        (aktuell == QStringLiteral("blank.html") || aktuell == QStringLiteral("tabelle.html") || aktuell.isEmpty()))
        neuesFenster = true;
    if (neu == QStringLiteral("tabelle.html"))
        neuesFenster = false;
    if (NeuesFensterErzwingen)
        neuesFenster = true;
    if (!neuesFenster) {
        if (!AktiverBrowser)
            return;
        AktiverBrowser->Navigate(Dateiname);
        WartenBisBrowserBereit(AktiverBrowser);
        if (!AbbruchAngefordert && LeistenZuruecksetzen && f) {
            f->FavoritenLeisteZurücksetzen();
            f->PrimeTimeLeisteZurücksetzen();
        }
        return;
    }
    if (TiteltextBeiNeuemFenster.isEmpty())
        TiteltextBeiNeuemFenster = AppName();
    if (Aufrufe::NeuesFensterNavigateAndShow)
        if (Browser* b = Aufrufe::NeuesFensterNavigateAndShow(Dateiname, TiteltextBeiNeuemFenster))
            AktiverBrowser = b;
}

void WartenBisBrowserBereit(Browser* b)
{
    if (!b || b->ReadyState() == Browser::Fertig)
        return;
    b->Tag = QStringLiteral("busy");
    // The load's end wakes the round at once; the rounds only bound the wait.
    QObject wache;
    b->BeiLadeende(&wache, [] {
        if (g_runde)
            g_runde->quit();
    });
    const double ab = Startmarke::Aktiv() ? Startmarke::Millisekunden() : 0;
    for (int runden = 0; runden < 11 && b->ReadyState() != Browser::Fertig; ++runden)
        g_warten();
    b->Tag.clear();
    if (Startmarke::Aktiv())
        Startmarke::Gewartet(Startmarke::Millisekunden() - ab);
}

void SetDatenVerfügbarVonBisDaten()
{
    Dao::Database db = ModulDatenbankzugriff::DatenbankOeffnen(Einstellungen.DBDatei);
    Dao::Recordset rs = ModulDatenbankzugriff::RecordsetOeffnen(
        // Each bound on its own is one step in IdxBeginn; both in one aggregate scan the index.
        db,
        QStringLiteral("Select (Select min(Sendungen.Beginn) FROM Sendungen) as MinBeginn, "
                       "(Select max(Sendungen.Beginn) FROM Sendungen) as MaxBeginn;"),
        Dao::dbOpenSnapshot, Dao::dbForwardOnly);
    double von = Plattform::DateSerial(1976, 8, 3);
    double bis = 0;
    if (rs && !rs.Eof()) {
        const Variant min = rs.Fields(QStringLiteral("MinBeginn")).Value();
        const Variant max = rs.Fields(QStringLiteral("MaxBeginn")).Value();
        if (!min.IstNull() && !min.IstEmpty())
            von = min.ToDatum();
        if (!max.IstNull() && !max.IstEmpty())
            bis = max.ToDatum();
    }
    ModulDatenbankzugriff::DBObjektSchliessen(rs);
    ModulDatenbankzugriff::DBObjektSchliessen(db);
    // Compared in whole seconds, so a broadcast at the start time itself stays on its day.
    if (bis != 0 && std::lround(Plattform::NurZeit(bis) * 86400) < std::lround(Einstellungen.DarstellungsStartzeit * 86400))
        bis -= 1;
    DatenVerfügbarVonDatum = Plattform::NurTag(von);
    DatenVerfügbarBisDatum = Plattform::NurTag(bis);
}

void AktuelleSendungenPruefen()
{
    ++AktuelleSendungenZaehler;
    if (AktuelleSendungenZaehler >= 30) {
        AktuelleSendungenZaehler = 0;
        GemeinsamesModul::AktuelleSendungenSetzen(Plattform::Zeit(), Plattform::Heute(), 1);
    }
}

}
