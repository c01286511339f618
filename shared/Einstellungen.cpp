#include "Einstellungen.h"
#include "platform/core/Programmordner.h"
#include "shared/ModulGrundbefehle.h"

#include <variant>

Einstellungssatz Einstellungen;

namespace {

using S = Einstellungssatz;
using Feldzeiger = std::variant<bool S::*, int16_t S::*, int32_t S::*, float S::*, double S::*, QString S::*>;

enum Regel : unsigned {
    Immer = 0,
    NichtLesen = 1,   // written only; the caller reads it with its checks
    NurMitWert = 2,   // read only when the index is not empty
};

struct Zuordnung {
    int index;
    Feldzeiger feld;
    unsigned regel = Immer;
};

// clang-format off
const Zuordnung kZuordnungen[] = {
    {1, &S::DBDatei, NichtLesen},
    {3, &S::DownloadVerfahren},
    {6, &S::ProgrammHyperlinksPath, NichtLesen},
    {7, &S::StandardTerminVorlauf},
    {8, &S::GUIName},
    {9, &S::TVAnwendungNutzen},
    {10, &S::SkriptDateiname},
    {11, &S::TVAnwendungPfadProgramm},
    {12, &S::TVAnwendungPfadAufzeichnungen},
    {13, &S::TVAnwendungVorlaufzeit},
    {14, &S::TVAnwendungNachlaufzeit},
    {15, &S::TVAnwendungPCMute},
    {16, &S::TVAnwendungHinweis},
    {17, &S::TVAnwendungUmschalten},
    {18, &S::TVAnwendungDebugInfo},
    {20, &S::NochUnbenutzt},
    {21, &S::StartWindowState},
    {22, &S::DarstellungsStartzeit},
    {23, &S::DarstellungsEndzeit},
    {24, &S::TagesLeisteAnzeigeTage},
    {25, &S::NetzwerkDatenbankPath},
    {26, &S::NetzwerkHyperlinksPath},
    {27, &S::NetzwerkDatenablage},
    {28, &S::DownloadSucheBeiStart},
    {29, &S::JetztAnsichtBeiStart},
    {30, &S::FavoritenListeBeiStart},
    {31, &S::StartseiteBeiStart},
    {32, &S::TabSichtBeiStart},
    {33, &S::EndeZeitAnzeigen},
    {34, &S::MehrSenderButtonAnzeigen},
    {35, &S::SchriftKorrektur},
    {36, &S::BootWindow},
    {37, &S::SendungsOptionenInKurzForm},
    {38, &S::ShowViewCodesInÜbersichtZeigen},
    {39, &S::DatumstrennlinieAnzeigen},
    {40, &S::ShowSOMehrfachOptionen},
    {41, &S::ShowSOWiederholung},
    {42, &S::ShowSOErinnern},
    {43, &S::ShowSOOutlook},
    {44, &S::ShowSOFavoritenliste},
    {45, &S::ShowSOEmpfehlung},
    {46, &S::ShowSOArchivieren},
    {47, &S::ShowSOAufzeichnen},
    {48, &S::ShowSOSendungoptionen},
    {49, &S::ShowSOTabellarischeUebersicht},
    {50, &S::OutlookTerminBetreff},
    {51, &S::OutlookTerminInhalt},
    {52, &S::OutlookTerminStatus},
    {53, &S::OutlookTerminPrivat},
    {54, &S::OutlookTerminReminder},
    {55, &S::HyperlinksUnterstreichen},
    {56, &S::SuchbegriffeMarkieren},
    {57, &S::ModusTabellarischeSicht},
    {58, &S::SenderlogoAnzeigen},
    {59, &S::DruckSenderBestimmte},
    {60, &S::DruckSchriftgröße},
    {61, &S::DruckColorSchattierung},
    {62, &S::DruckSpaltenProSeite},
    {63, &S::DruckRandOben},
    {64, &S::DruckRandUnten},
    {65, &S::DruckRandLinks},
    {66, &S::DruckRandRechts},
    {67, &S::DruckLogo},
    {68, &S::IEKontextMenü},
    {69, &S::ComputerNameBisher},
    {70, &S::ErinnerungsTypDefault},
    {71, &S::VorschaufensterAnzeigen},
    {72, &S::NavigationsleisteAnzeigen},
    {73, &S::PanelstripElementeNamen},
    {74, &S::PanelstripElementeOffen},
    {75, &S::PanelstripElementSenderHöhe},
    {76, &S::VorschauHeight},
    {77, &S::DauererinnerungenAlleZeigen},
    {78, &S::AnzeigeRegelmässigAktualisieren},
    {79, &S::FavoritenlisteSofortBereinigen},
    {81, &S::FilmvorschauDownload},
    {82, &S::Einstellung82},
    {83, &S::DownloadOKBestätigung},
    {84, &S::TippsBeimDownload},
    {85, &S::Einstellung85},
    {86, &S::DatenAlterBegrenzen},
    {87, &S::MaximalesDatenAlter},
    {88, &S::EinwahlArt},
    {89, &S::EinwahlDFUEVerbindung},
    {97, &S::DownloadDatumZeitSynchronisieren},
    {98, &S::Liveupdate},
    {99, &S::LiveUpdateIntervall},
    {100, &S::LiveUpdateStartZeiten},
    {101, &S::ShowFreshKick},
    {102, &S::EigeneWaveDatei},
    {103, &S::MitDoppelklickZumQuintaro},
    {104, &S::TagesTippAnzeigen},
    {105, &S::TerminePassivAnzeigen},
    {106, &S::WeckoraStartmitSystemstart},
    {107, &S::WeckoraBalkenAnzeigen},
    {116, &S::FormOberflächeLeft},
    {117, &S::FormOberflächeTop},
    {118, &S::FormOberflächeWidth},
    {119, &S::FormOberflächeHeight},
    {130, &S::ZeitZone, NurMitWert},
    {131, &S::TagesleisteMitHeuteBeginnen, NurMitWert},
    {132, &S::ShowViewVPSCodesInÜbersichtZeigen, NurMitWert},
    {133, &S::MaximalAnzahlDatensätze, NurMitWert},
    {134, &S::FilmvorschauDownloadNurBeste, NurMitWert},
    {135, &S::FavoritenlisteNachTitelSortiert, NurMitWert},
    {136, &S::ArchivNachTitelSortiert, NurMitWert},
    {137, &S::DoppelPunktimTitelRegelAnwenden, NurMitWert},
    {138, &S::OutlookTermineInsVCSFormat, NurMitWert},
    {139, &S::TVAufzeichnungenVerbinden, NurMitWert},
    {140, &S::SuchfelderAuswahl, NurMitWert},
};
// clang-format on

struct Schreiber {
    const S& satz;
    Variant operator()(bool S::*f) const { return Variant(satz.*f); }
    Variant operator()(int16_t S::*f) const { return Variant(satz.*f); }
    Variant operator()(int32_t S::*f) const { return Variant(satz.*f); }
    Variant operator()(float S::*f) const { return Variant::Single(satz.*f); }
    Variant operator()(double S::*f) const { return Variant::Datum(satz.*f); }
    Variant operator()(QString S::*f) const { return Variant(satz.*f); }
};

struct Leser {
    S& satz;
    const Variant& wert;
    void operator()(bool S::*f) const { satz.*f = wert.ToBool(); }
    void operator()(int16_t S::*f) const { satz.*f = wert.ToInteger(); }
    void operator()(int32_t S::*f) const { satz.*f = wert.ToLong(); }
    void operator()(float S::*f) const { satz.*f = static_cast<float>(wert.ToDouble()); }
    void operator()(double S::*f) const { satz.*f = wert.ToDatum(); }
    void operator()(QString S::*f) const { satz.*f = wert.ToString(); }
};

}

QString Einstellungssatz::StandardTerminInhalt()
{
    return QStringLiteral("[Titel] ([Sender] [Uhrzeit])\r\n[Showview]\r\n[Kurzbeschreibung]\r\n\r\n"
                          "[Langbeschreibung]\r\n\r\nMehr zu dieser Sendung unter: [Hyperlink]\r\n");
}

void Einstellungssatz::PfadvorgabenSetzen(const QString& programmPath)
{
    DBDatei = programmPath + QStringLiteral("tvdaten.mdb");
    ProgrammHyperlinksPath = programmPath + QStringLiteral("Hyperlinks/");
    NetzwerkDatenbankPath = programmPath + QStringLiteral("tvdaten.mdb");
    NetzwerkHyperlinksPath = programmPath + QStringLiteral("Hyperlinks/");
    EigeneWaveDatei = programmPath + QStringLiteral("moviesound.wav");
}

void Einstellungssatz::VorgabenSetzen()
{
    *this = Einstellungssatz();
    PfadvorgabenSetzen(ModulGrundbefehle::BackslashAnhaengen(Plattform::Programmordner()));
}

void Einstellungssatz::InFeldSchreiben(Variant& feld) const
{
    for (const Zuordnung& z : kZuordnungen)
        feld(z.index) = std::visit(Schreiber{*this}, z.feld);
    feld(19) = Variant(QString());
    for (int i = 90; i <= 96; ++i)
        feld(i) = Variant(QString());
}

void Einstellungssatz::AusFeldLesen(const Variant& feld)
{
    ZeitZone = 0;
    TagesleisteMitHeuteBeginnen = false;
    for (const Zuordnung& z : kZuordnungen) {
        if (z.regel & NichtLesen)
            continue;
        const Variant& wert = feld(z.index);
        if ((z.regel & NurMitWert) && wert.IstEmpty())
            continue;
        std::visit(Leser{*this, wert}, z.feld);
    }
}
