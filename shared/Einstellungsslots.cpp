#include "Einstellungsslots.h"
#include "platform/core/Datum.h"
#include <algorithm>
#include <iterator>

namespace ModulEinstellungsarray {
namespace {

constexpr const char* kKalendervorlage =
    "[Titel] ([Sender] [Uhrzeit])\r\n[Showview]\r\n[Kurzbeschreibung]\r\n\r\n[Langbeschreibung]\r\n\r\n"
    "Mehr zu dieser Sendung unter: [Hyperlink]\r\n";

// clang-format off
const Einstellungsslot kSlots[] = {
    {1, "DBDatei", SlotArt::Text, "Software\\Ornavel\\Guidora\\Gemeinsames", "DBDatei", SlotVorgabe::Ordner, "tvdaten.mdb", 0, "", {}},
    {2, "ProgrammPath", SlotArt::Text, nullptr, nullptr, SlotVorgabe::Ordner, "", 0, "", {}},
    {3, "DownloadVerfahren", SlotArt::Text, "Software\\Ornavel\\Guidora\\Gemeinsames", "DownloadVerfahren", SlotVorgabe::Text, "direkt", 0, "", {}},
    {4, "Version", SlotArt::Text, nullptr, nullptr, SlotVorgabe::Text, "", 0, "", {}},
    {5, "VersionAnz", SlotArt::Text, nullptr, nullptr, SlotVorgabe::Text, "", 0, "", {}},
    {6, "ProgrammHyperlinksPath", SlotArt::Text, "Software\\Ornavel\\Guidora\\Gemeinsames", "ProgrammHyperlinksPath", SlotVorgabe::Ordner, "Hyperlinks/", 0, "", {}},
    {7, "StandardTerminVorlauf", SlotArt::Ganzzahl, "Software\\Ornavel\\Guidora\\Gemeinsames", "StandardTerminVorlauf", SlotVorgabe::Zahl, nullptr, 5, "", {}},
    {8, "GUIName", SlotArt::Text, "Software\\Ornavel\\Guidora\\Gemeinsames", "GUIName", SlotVorgabe::Text, "quintaro5", 0, "", {}},
    {9, "TVAnwendungNutzen", SlotArt::Boolean, "Software\\Ornavel\\Guidora\\Gemeinsames", "TVAnwendungNutzen", SlotVorgabe::Zahl, nullptr, 0, "", {}},
    {10, "SkriptDateiname", SlotArt::Text, "Software\\Ornavel\\Guidora\\Gemeinsames", "SkriptDateiname", SlotVorgabe::Text, "", 0, "", {}},
    {11, "TVAnwendungPfadProgramm", SlotArt::Text, "Software\\Ornavel\\Guidora\\Gemeinsames", "TVAnwendungPfadProgramm", SlotVorgabe::Text, "", 0, "", {}},
    {12, "TVAnwendungPfadAufzeichnungen", SlotArt::Text, "Software\\Ornavel\\Guidora\\Gemeinsames", "TVAnwendungPfadAufzeichnungen", SlotVorgabe::Text, "", 0, "", {}},
    {13, "TVAnwendungVorlaufzeit", SlotArt::Ganzzahl, "Software\\Ornavel\\Guidora\\Gemeinsames", "TVAnwendungVorlaufzeit", SlotVorgabe::Zahl, nullptr, 5, "", {}},
    {14, "TVAnwendungNachlaufzeit", SlotArt::Ganzzahl, "Software\\Ornavel\\Guidora\\Gemeinsames", "TVAnwendungNachlaufzeit", SlotVorgabe::Zahl, nullptr, 10, "", {}},
    {15, "TVAnwendungPCMute", SlotArt::Boolean, "Software\\Ornavel\\Guidora\\Gemeinsames", "TVAnwendungPCMute", SlotVorgabe::Zahl, nullptr, -1, "", {}},
    {16, "TVAnwendungHinweis", SlotArt::Boolean, "Software\\Ornavel\\Guidora\\Gemeinsames", "TVAnwendungHinweis", SlotVorgabe::Zahl, nullptr, -1, "", {}},
    {17, "TVAnwendungUmschalten", SlotArt::Boolean, "Software\\Ornavel\\Guidora\\Gemeinsames", "TVAnwendungUmschalten", SlotVorgabe::Zahl, nullptr, -1, "", {}},
    {18, "TVAnwendungDebugInfo", SlotArt::Boolean, "Software\\Ornavel\\Guidora\\Gemeinsames", "TVAnwendungDebugInfo", SlotVorgabe::Zahl, nullptr, 0, "", {}},
    {19, "", SlotArt::Text, nullptr, nullptr, SlotVorgabe::Text, "", 0, "immer leerer Text", {}},
    {20, "NochUnbenutzt", SlotArt::Boolean, "Software\\Ornavel\\Guidora\\Guidora", "NochUnbenutzt", SlotVorgabe::Zahl, nullptr, -1, "", {}},
    {21, "StartWindowState", SlotArt::Ganzzahl, "Software\\Ornavel\\Guidora\\Guidora", "StartWindowState", SlotVorgabe::Zahl, nullptr, 2, "", {}},
    {22, "DarstellungsStartzeit", SlotArt::Zeit, "Software\\Ornavel\\Guidora\\Guidora", "DarstellungsStartzeit", SlotVorgabe::Zahl, nullptr, 5.0 / 24 + 0.0 / 1440, "", {}},
    {23, "DarstellungsEndzeit", SlotArt::Zeit, "Software\\Ornavel\\Guidora\\Guidora", "DarstellungsEndzeit", SlotVorgabe::Zahl, nullptr, 5.0 / 24 + 0.0 / 1440, "", {}},
    {24, "TagesLeisteAnzeigeTage", SlotArt::Ganzzahl, "Software\\Ornavel\\Guidora\\Guidora", "TagesLeisteAnzeigeTage", SlotVorgabe::Zahl, nullptr, 14, "", {}},
    {25, "NetzwerkDatenbankPath", SlotArt::Text, "Software\\Ornavel\\Guidora\\Guidora", "NetzwerkDatenbankPath", SlotVorgabe::Ordner, "tvdaten.mdb", 0, "", {}},
    {26, "NetzwerkHyperlinksPath", SlotArt::Text, "Software\\Ornavel\\Guidora\\Guidora", "NetzwerkHyperlinksPath", SlotVorgabe::Ordner, "Hyperlinks/", 0, "", {}},
    {27, "NetzwerkDatenablage", SlotArt::Boolean, "Software\\Ornavel\\Guidora\\Guidora", "NetzwerkDatenablage", SlotVorgabe::Zahl, nullptr, 0, "", {}},
    {28, "DownloadSucheBeiStart", SlotArt::Boolean, "Software\\Ornavel\\Guidora\\Guidora", "DownloadSucheBeiStart", SlotVorgabe::Zahl, nullptr, 0, "", {}},
    {29, "JetztAnsichtBeiStart", SlotArt::Boolean, "Software\\Ornavel\\Guidora\\Guidora", "JetztAnsichtBeiStart", SlotVorgabe::Zahl, nullptr, 0, "", {}},
    {30, "FavoritenListeBeiStart", SlotArt::Boolean, "Software\\Ornavel\\Guidora\\Guidora", "FavoritenListeBeiStart", SlotVorgabe::Zahl, nullptr, 0, "", {}},
    {31, "StartseiteBeiStart", SlotArt::Boolean, "Software\\Ornavel\\Guidora\\Guidora", "StartseiteBeiStart", SlotVorgabe::Zahl, nullptr, -1, "", {}},
    {32, "TabSichtBeiStart", SlotArt::Boolean, "Software\\Ornavel\\Guidora\\Guidora", "TabSichtBeiStart", SlotVorgabe::Zahl, nullptr, 0, "", {}},
    {33, "EndeZeitAnzeigen", SlotArt::Boolean, "Software\\Ornavel\\Guidora\\Guidora", "EndeZeitAnzeigen", SlotVorgabe::Zahl, nullptr, 0, "", {}},
    {34, "MehrSenderButtonAnzeigen", SlotArt::Boolean, "Software\\Ornavel\\Guidora\\Guidora", "MehrSenderButtonAnzeigen", SlotVorgabe::Zahl, nullptr, -1, "", {}},
    {35, "SchriftKorrektur", SlotArt::Ganzzahl, "Software\\Ornavel\\Guidora\\Guidora", "SchriftKorrektur", SlotVorgabe::Zahl, nullptr, 0, "", {}},
    {36, "BootWindow", SlotArt::Ganzzahl, "Software\\Ornavel\\Guidora\\Guidora", "BootWindow", SlotVorgabe::Zahl, nullptr, 1, "", {}},
    {37, "SendungsOptionenInKurzForm", SlotArt::Boolean, "Software\\Ornavel\\Guidora\\Guidora", "SendungsOptionenInKurzForm", SlotVorgabe::Zahl, nullptr, 0, "", {}},
    {38, "ShowViewCodesInÜbersichtZeigen", SlotArt::Boolean, "Software\\Ornavel\\Guidora\\Guidora", "ShowViewCodesInÜbersichtZeigen", SlotVorgabe::Zahl, nullptr, 0, "", {}},
    {39, "DatumstrennlinieAnzeigen", SlotArt::Boolean, "Software\\Ornavel\\Guidora\\Guidora", "DatumstrennlinieAnzeigen", SlotVorgabe::Zahl, nullptr, -1, "", {}},
    {40, "ShowSOMehrfachOptionen", SlotArt::Boolean, "Software\\Ornavel\\Guidora\\Guidora", "ShowSOMehrfachOptionen", SlotVorgabe::Zahl, nullptr, -1, "", {}},
    {41, "ShowSOWiederholung", SlotArt::Boolean, "Software\\Ornavel\\Guidora\\Guidora", "ShowSOWiederholung", SlotVorgabe::Zahl, nullptr, -1, "", {}},
    {42, "ShowSOErinnern", SlotArt::Boolean, "Software\\Ornavel\\Guidora\\Guidora", "ShowSOErinnern", SlotVorgabe::Zahl, nullptr, -1, "", {}},
    {43, "ShowSOOutlook", SlotArt::Boolean, "Software\\Ornavel\\Guidora\\Guidora", "ShowSOOutlook", SlotVorgabe::Zahl, nullptr, -1, "", {}},
    {44, "ShowSOFavoritenliste", SlotArt::Boolean, "Software\\Ornavel\\Guidora\\Guidora", "ShowSOFavoritenliste", SlotVorgabe::Zahl, nullptr, -1, "", {}},
    {45, "ShowSOEmpfehlung", SlotArt::Boolean, "Software\\Ornavel\\Guidora\\Guidora", "ShowSOEmpfehlung", SlotVorgabe::Zahl, nullptr, -1, "", {}},
    {46, "ShowSOArchivieren", SlotArt::Boolean, "Software\\Ornavel\\Guidora\\Guidora", "ShowSOArchivieren", SlotVorgabe::Zahl, nullptr, -1, "", {}},
    {47, "ShowSOAufzeichnen", SlotArt::Boolean, "Software\\Ornavel\\Guidora\\Guidora", "ShowSOAufzeichnen", SlotVorgabe::Zahl, nullptr, -1, "", {}},
    {48, "ShowSOSendungoptionen", SlotArt::Boolean, "Software\\Ornavel\\Guidora\\Guidora", "ShowSOSendungoptionen", SlotVorgabe::Zahl, nullptr, -1, "", {}},
    {49, "ShowSOTabellarischeUebersicht", SlotArt::Boolean, "Software\\Ornavel\\Guidora\\Guidora", "ShowSOTabellarischeUebersicht", SlotVorgabe::Zahl, nullptr, -1, "", {}},
    {50, "OutlookTerminBetreff", SlotArt::Text, "Software\\Ornavel\\Guidora\\Guidora", "OutlookTerminBetreff", SlotVorgabe::Text, "[Titel] ([Sender])", 0, "", {}},
    {51, "OutlookTerminInhalt", SlotArt::Text, "Software\\Ornavel\\Guidora\\Guidora", "OutlookTerminInhalt", SlotVorgabe::Text, kKalendervorlage, 0, "", {}},
    {52, "OutlookTerminStatus", SlotArt::Ganzzahl, "Software\\Ornavel\\Guidora\\Guidora", "OutlookTerminStatus", SlotVorgabe::Zahl, nullptr, 2, "", {}},
    {53, "OutlookTerminPrivat", SlotArt::Boolean, "Software\\Ornavel\\Guidora\\Guidora", "OutlookTerminPrivat", SlotVorgabe::Zahl, nullptr, -1, "", {}},
    {54, "OutlookTerminReminder", SlotArt::Boolean, "Software\\Ornavel\\Guidora\\Guidora", "OutlookTerminReminder", SlotVorgabe::Zahl, nullptr, -1, "", {}},
    {55, "HyperlinksUnterstreichen", SlotArt::Boolean, "Software\\Ornavel\\Guidora\\Guidora", "HyperlinksUnterstreichen", SlotVorgabe::Zahl, nullptr, 0, "", {}},
    {56, "SuchbegriffeMarkieren", SlotArt::Boolean, "Software\\Ornavel\\Guidora\\Guidora", "SuchbegriffeMarkieren", SlotVorgabe::Zahl, nullptr, -1, "", {}},
    {57, "ModusTabellarischeSicht", SlotArt::Boolean, "Software\\Ornavel\\Guidora\\Guidora", "ModusTabellarischeSicht", SlotVorgabe::Zahl, nullptr, 0, "", {}},
    {58, "SenderlogoAnzeigen", SlotArt::Boolean, "Software\\Ornavel\\Guidora\\Guidora", "SenderlogoAnzeigen", SlotVorgabe::Zahl, nullptr, -1, "", {}},
    {59, "DruckSenderBestimmte", SlotArt::Text, "Software\\Ornavel\\Guidora\\Guidora", "DruckSenderBestimmte", SlotVorgabe::Text, "", 0, "", {}},
    {60, "DruckSchriftgröße", SlotArt::Ganzzahl, "Software\\Ornavel\\Guidora\\Guidora", "DruckSchriftgröße", SlotVorgabe::Zahl, nullptr, 5, "", {}},
    {61, "DruckColorSchattierung", SlotArt::Boolean, "Software\\Ornavel\\Guidora\\Guidora", "DruckColorSchattierung", SlotVorgabe::Zahl, nullptr, -1, "", {}},
    {62, "DruckSpaltenProSeite", SlotArt::Ganzzahl, "Software\\Ornavel\\Guidora\\Guidora", "DruckSpaltenProSeite", SlotVorgabe::Zahl, nullptr, 8, "", {}},
    {63, "DruckRandOben", SlotArt::Ganzzahl, "Software\\Ornavel\\Guidora\\Guidora", "DruckRandOben", SlotVorgabe::Zahl, nullptr, 15, "", {}},
    {64, "DruckRandUnten", SlotArt::Ganzzahl, "Software\\Ornavel\\Guidora\\Guidora", "DruckRandUnten", SlotVorgabe::Zahl, nullptr, 15, "", {}},
    {65, "DruckRandLinks", SlotArt::Ganzzahl, "Software\\Ornavel\\Guidora\\Guidora", "DruckRandLinks", SlotVorgabe::Zahl, nullptr, 10, "", {}},
    {66, "DruckRandRechts", SlotArt::Ganzzahl, "Software\\Ornavel\\Guidora\\Guidora", "DruckRandRechts", SlotVorgabe::Zahl, nullptr, 10, "", {}},
    {67, "DruckLogo", SlotArt::Boolean, "Software\\Ornavel\\Guidora\\Guidora", "DruckLogo", SlotVorgabe::Zahl, nullptr, -1, "", {}},
    {68, "IEKontextMenü", SlotArt::Boolean, "Software\\Ornavel\\Guidora\\Guidora", "IEKontextMenü", SlotVorgabe::Zahl, nullptr, 0, "", {}},
    {69, "ComputerNameBisher", SlotArt::Text, "Software\\Ornavel\\Guidora\\Guidora", "ComputerNameBisher", SlotVorgabe::Text, "", 0, "", {}},
    {70, "ErinnerungsTypDefault", SlotArt::Ganzzahl, "Software\\Ornavel\\Guidora\\Guidora", "ErinnerungsTypDefault", SlotVorgabe::Zahl, nullptr, 0, "", {}},
    {71, "VorschaufensterAnzeigen", SlotArt::Boolean, "Software\\Ornavel\\Guidora\\Guidora", "VorschaufensterAnzeigen", SlotVorgabe::Zahl, nullptr, -1, "", {}},
    {72, "NavigationsleisteAnzeigen", SlotArt::Boolean, "Software\\Ornavel\\Guidora\\Guidora", "NavigationsleisteAnzeigen", SlotVorgabe::Zahl, nullptr, -1, "", {}},
    {73, "PanelstripElementeNamen", SlotArt::Text, "Software\\Ornavel\\Guidora\\Guidora", "PanelstripElementeNamen", SlotVorgabe::Text, "ansicht,sender,suchen,primetime,extras,kalender", 0, "", {}},
    {74, "PanelstripElementeOffen", SlotArt::Text, "Software\\Ornavel\\Guidora\\Guidora", "PanelstripElementeOffen", SlotVorgabe::Text, "ansicht,sender,suchen", 0, "", {}},
    {75, "PanelstripElementSenderHöhe", SlotArt::Ganzzahl, "Software\\Ornavel\\Guidora\\Guidora", "PanelstripElementSenderHöhe", SlotVorgabe::Zahl, nullptr, 133, "", {}},
    {76, "VorschauHeight", SlotArt::Ganzzahl, "Software\\Ornavel\\Guidora\\Guidora", "VorschauHeight", SlotVorgabe::Zahl, nullptr, 152, "", {}},
    {77, "DauererinnerungenAlleZeigen", SlotArt::Boolean, "Software\\Ornavel\\Guidora\\Guidora", "DauererinnerungenAlleZeigen", SlotVorgabe::Zahl, nullptr, -1, "", {}},
    {78, "AnzeigeRegelmässigAktualisieren", SlotArt::Boolean, "Software\\Ornavel\\Guidora\\Guidora", "AnzeigeRegelmässigAktualisieren", SlotVorgabe::Zahl, nullptr, -1, "", {}},
    {79, "FavoritenlisteSofortBereinigen", SlotArt::Boolean, "Software\\Ornavel\\Guidora\\Guidora", "FavoritenlisteSofortBereinigen", SlotVorgabe::Zahl, nullptr, 0, "", {}},
    {81, "FilmvorschauDownload", SlotArt::Boolean, nullptr, nullptr, SlotVorgabe::Zahl, nullptr, -1, "", {}},
    {82, "", SlotArt::Boolean, nullptr, nullptr, SlotVorgabe::Zahl, nullptr, 0, "Schalter ohne Wirkung", {}},
    {83, "DownloadOKBestätigung", SlotArt::Boolean, "Software\\Ornavel\\Guidora\\FreshKick", "DownloadOKBestätigung", SlotVorgabe::Zahl, nullptr, 0, "", {}},
    {84, "TippsBeimDownload", SlotArt::Boolean, "Software\\Ornavel\\Guidora\\FreshKick", "TippsBeimDownload", SlotVorgabe::Zahl, nullptr, -1, "", {}},
    {85, "", SlotArt::Boolean, nullptr, nullptr, SlotVorgabe::Zahl, nullptr, 0, "Schalter ohne Wirkung", {}},
    {86, "DatenAlterBegrenzen", SlotArt::Boolean, "Software\\Ornavel\\Guidora\\FreshKick", "DatenAlterBegrenzen", SlotVorgabe::Zahl, nullptr, -1, "", {}},
    {87, "MaximalesDatenAlter", SlotArt::Ganzzahl, "Software\\Ornavel\\Guidora\\FreshKick", "MaximalesDatenAlter", SlotVorgabe::Zahl, nullptr, 14, "", {}},
    {88, "EinwahlArt", SlotArt::Ganzzahl, "Software\\Ornavel\\Guidora\\FreshKick", "EinwahlArt", SlotVorgabe::Zahl, nullptr, 0, "", {}},
    {89, "EinwahlDFUEVerbindung", SlotArt::Text, "Software\\Ornavel\\Guidora\\FreshKick", "EinwahlDFUEVerbindung", SlotVorgabe::Text, "", 0, "", {}},
    {90, "", SlotArt::Text, nullptr, nullptr, SlotVorgabe::NichtGeschrieben, nullptr, 0, "nicht benutzt", {}},
    {91, "", SlotArt::Text, nullptr, nullptr, SlotVorgabe::NichtGeschrieben, nullptr, 0, "nicht benutzt", {}},
    {92, "", SlotArt::Text, nullptr, nullptr, SlotVorgabe::NichtGeschrieben, nullptr, 0, "nicht benutzt", {}},
    {93, "", SlotArt::Text, nullptr, nullptr, SlotVorgabe::NichtGeschrieben, nullptr, 0, "nicht benutzt", {}},
    {94, "", SlotArt::Text, nullptr, nullptr, SlotVorgabe::NichtGeschrieben, nullptr, 0, "nicht benutzt", {}},
    {95, "", SlotArt::Text, nullptr, nullptr, SlotVorgabe::NichtGeschrieben, nullptr, 0, "nicht benutzt", {}},
    {96, "", SlotArt::Text, nullptr, nullptr, SlotVorgabe::NichtGeschrieben, nullptr, 0, "nicht benutzt", {}},
    {97, "DownloadDatumZeitSynchronisieren", SlotArt::Boolean, "Software\\Ornavel\\Guidora\\FreshKick", "DownloadDatumZeitSynchronisieren", SlotVorgabe::Zahl, nullptr, 0, "", {}},
    {98, "Liveupdate", SlotArt::Boolean, "Software\\Ornavel\\Guidora\\Nudgebell", "Liveupdate", SlotVorgabe::Zahl, nullptr, 0, "", {}},
    {99, "LiveUpdateIntervall", SlotArt::Ganzzahl, "Software\\Ornavel\\Guidora\\Nudgebell", "LiveUpdateIntervall", SlotVorgabe::Zahl, nullptr, 0, "", {}},
    {100, "LiveUpdateStartZeiten", SlotArt::Text, "Software\\Ornavel\\Guidora\\Nudgebell", "LiveUpdateStartZeiten", SlotVorgabe::Text, "000000000:00", 0, "", {}},
    {101, "ShowFreshKick", SlotArt::Boolean, "Software\\Ornavel\\Guidora\\Nudgebell", "ShowFreshKick", SlotVorgabe::Zahl, nullptr, -1, "", {}},
    {102, "EigeneWaveDatei", SlotArt::Text, "Software\\Ornavel\\Guidora\\Nudgebell", "EigeneWaveDatei", SlotVorgabe::Ordner, "moviesound.wav", 0, "", {}},
    {103, "MitDoppelklickZumQuintaro", SlotArt::Boolean, "Software\\Ornavel\\Guidora\\Nudgebell", "MitDoppelklickZumQuintaro", SlotVorgabe::Zahl, nullptr, 0, "", {}},
    {104, "TagesTippAnzeigen", SlotArt::Boolean, "Software\\Ornavel\\Guidora\\Nudgebell", "TagesTippAnzeigen", SlotVorgabe::Zahl, nullptr, -1, "", {}},
    {105, "TerminePassivAnzeigen", SlotArt::Boolean, "Software\\Ornavel\\Guidora\\Nudgebell", "TerminePassivAnzeigen", SlotVorgabe::Zahl, nullptr, -1, "", {}},
    {106, "WeckoraStartmitSystemstart", SlotArt::Boolean, "Software\\Ornavel\\Guidora\\Nudgebell", "WeckoraStartmitSystemstart", SlotVorgabe::Zahl, nullptr, -1, "", {}},
    {107, "WeckoraBalkenAnzeigen", SlotArt::Boolean, "Software\\Ornavel\\Guidora\\Nudgebell", "WeckoraBalkenAnzeigen", SlotVorgabe::Zahl, nullptr, -1, "", {}},
    {108, "", SlotArt::Ganzzahl, "Software\\Ornavel\\Guidora\\Guidora\\Suchtexte", "Suchtexte", SlotVorgabe::Zahl, nullptr, 0, "Anzahl der Suchtexte", {}},
    {109, "", SlotArt::Textliste, "Software\\Ornavel\\Guidora\\Guidora\\Suchtexte", "Suchtext<i>", SlotVorgabe::NichtGeschrieben, nullptr, 0, "Suchtexte", {"Suchtext<i>"}},
    {110, "", SlotArt::Ganzzahl, "Software\\Ornavel\\Guidora\\Guidora\\DownloadSuchtexte", "Suchtexte", SlotVorgabe::Zahl, nullptr, 0, "Anzahl der Suchbegriffe nach neuen Daten", {}},
    {111, "", SlotArt::Texttabelle, "Software\\Ornavel\\Guidora\\Guidora\\DownloadSuchtexte", nullptr, SlotVorgabe::NichtGeschrieben, nullptr, 0, "Suchbegriffe nach neuen Daten", {"Suchtext<i>", "Suchfelder<i>"}},
    {112, "", SlotArt::Ganzzahl, "Software\\Ornavel\\Guidora\\Guidora\\WeitereSchaltflächen", "Schaltflächen", SlotVorgabe::Zahl, nullptr, 0, "Anzahl der weiteren Schaltflächen", {}},
    {113, "", SlotArt::Texttabelle, "Software\\Ornavel\\Guidora\\Guidora\\WeitereSchaltflächen", nullptr, SlotVorgabe::NichtGeschrieben, nullptr, 0, "Weitere Schaltflächen", {"Programmfunktion<i>", "ProgrammfunktionParameter<i>", "Tooltiptext<i>", "Grafik<i>"}},
    {114, "", SlotArt::Ganzzahl, "Software\\Ornavel\\Guidora\\Guidora\\Finder", "Finder", SlotVorgabe::Zahl, nullptr, 0, "Anzahl der Finder", {}},
    {115, "", SlotArt::Texttabelle, "Software\\Ornavel\\Guidora\\Guidora\\Finder", nullptr, SlotVorgabe::NichtGeschrieben, nullptr, 0, "Finder", {"Name<i>", "Beschreibung<i>", "SQLCode<i>"}},
    {116, "FormOberflächeLeft", SlotArt::Ganzzahl, "Software\\Ornavel\\Guidora\\Guidora\\Fensterpositionen", "FormOberflächeLeft", SlotVorgabe::Zahl, nullptr, 0, "", {}},
    {117, "FormOberflächeTop", SlotArt::Ganzzahl, "Software\\Ornavel\\Guidora\\Guidora\\Fensterpositionen", "FormOberflächeTop", SlotVorgabe::Zahl, nullptr, 0, "", {}},
    {118, "FormOberflächeWidth", SlotArt::Ganzzahl, "Software\\Ornavel\\Guidora\\Guidora\\Fensterpositionen", "FormOberflächeWidth", SlotVorgabe::Zahl, nullptr, 0, "", {}},
    {119, "FormOberflächeHeight", SlotArt::Ganzzahl, "Software\\Ornavel\\Guidora\\Guidora\\Fensterpositionen", "FormOberflächeHeight", SlotVorgabe::Zahl, nullptr, 0, "", {}},
    {120, "AktuellerTippIndex", SlotArt::Ganzzahl, "Software\\Ornavel\\Guidora\\FreshKick", "AktuellerTippIndex", SlotVorgabe::Zahl, nullptr, 0, "", {}},
    {121, "Counterflag", SlotArt::Boolean, "Software\\Ornavel\\Guidora\\FreshKick", "Counterflag", SlotVorgabe::Zahl, nullptr, 0, "", {}},
    {122, "LetztesFreshKick", SlotArt::Datum, "Software\\Ornavel\\Guidora\\FreshKick", "LetztesFreshKick", SlotVorgabe::Zahl, nullptr, 0, "", {}},
    {123, "LetztesEinstellungsUpdate", SlotArt::Datum, "Software\\Ornavel\\Guidora\\FreshKick", "LetztesEinstellungsUpdate", SlotVorgabe::Zahl, nullptr, 0, "", {}},
    {124, "", SlotArt::Ganzzahl, "Software\\Ornavel\\Guidora\\Nudgebell\\Termine", "Termine", SlotVorgabe::Zahl, nullptr, 0, "Anzahl der eigenen Termine", {}},
    {125, "", SlotArt::Werttabelle, "Software\\Ornavel\\Guidora\\Nudgebell\\Termine", nullptr, SlotVorgabe::NichtGeschrieben, nullptr, 0, "Eigene Termine", {"Termine<i>", "TerminText<i>", "TerminIntervall<i>", "TerminAktiv<i>"}},
    {127, "VersucheBeiZugriffskollision", SlotArt::Ganzzahl, "Software\\Ornavel\\Guidora\\Gemeinsames", "VersucheBeiZugriffskollision", SlotVorgabe::Zahl, nullptr, 10, "", {}},
    {130, "ZeitZone", SlotArt::Ganzzahl, nullptr, nullptr, SlotVorgabe::NichtGeschrieben, nullptr, 0, "", {}},
    {131, "TagesleisteMitHeuteBeginnen", SlotArt::Boolean, nullptr, nullptr, SlotVorgabe::NichtGeschrieben, nullptr, 0, "", {}},
    {132, "ShowViewVPSCodesInÜbersichtZeigen", SlotArt::Boolean, nullptr, nullptr, SlotVorgabe::NichtGeschrieben, nullptr, 0, "", {}},
    {133, "MaximalAnzahlDatensätze", SlotArt::Ganzzahl, nullptr, nullptr, SlotVorgabe::NichtGeschrieben, nullptr, 0, "", {}},
    {134, "FilmvorschauDownloadNurBeste", SlotArt::Boolean, nullptr, nullptr, SlotVorgabe::NichtGeschrieben, nullptr, 0, "", {}},
    {135, "", SlotArt::Boolean, nullptr, nullptr, SlotVorgabe::NichtGeschrieben, nullptr, 0, "Favoritenliste nach Titel sortiert", {}},
    {136, "", SlotArt::Boolean, nullptr, nullptr, SlotVorgabe::NichtGeschrieben, nullptr, 0, "Archiv nach Titel sortiert", {}},
    {137, "DoppelPunktimTitelRegelAnwenden", SlotArt::Boolean, nullptr, nullptr, SlotVorgabe::NichtGeschrieben, nullptr, 0, "", {}},
    {138, "OutlookTermineInsVCSFormat", SlotArt::Boolean, nullptr, nullptr, SlotVorgabe::NichtGeschrieben, nullptr, 0, "", {}},
    {139, "TVAufzeichnungenVerbinden", SlotArt::Boolean, nullptr, nullptr, SlotVorgabe::NichtGeschrieben, nullptr, 0, "", {}},
    {140, "", SlotArt::Text, nullptr, nullptr, SlotVorgabe::NichtGeschrieben, nullptr, 0, "Felder des Suchdialogs", {}},
};
// clang-format on

}  // namespace

const Einstellungsslot* SlotTabelle(int& anzahl)
{
    anzahl = static_cast<int>(std::size(kSlots));
    return kSlots;
}

const Einstellungsslot* SlotBeschreibung(int index)
{
    const auto it = std::lower_bound(std::begin(kSlots), std::end(kSlots), index,
                                     [](const Einstellungsslot& s, int i) { return s.index < i; });
    return it != std::end(kSlots) && it->index == index ? it : nullptr;
}

Variant SlotInitialwert(const Einstellungsslot& slot, const QString& ordner)
{
    switch (slot.vorgabe) {
    case SlotVorgabe::NichtGeschrieben: return {};
    case SlotVorgabe::Text: return QString::fromUtf8(slot.text);
    case SlotVorgabe::Ordner: return ordner + QString::fromUtf8(slot.text);
    case SlotVorgabe::Zahl: break;
    }
    switch (slot.art) {
    case SlotArt::Boolean: return Variant(slot.zahl != 0);
    case SlotArt::Zeit:
    case SlotArt::Datum: return Variant::Datum(slot.zahl);
    default: return Variant::Long(static_cast<qint64>(slot.zahl));
    }
}

QString SlotArtName(SlotArt art)
{
    switch (art) {
    case SlotArt::Text: return QStringLiteral("Text");
    case SlotArt::Boolean: return QStringLiteral("Ja/Nein");
    case SlotArt::Ganzzahl: return QStringLiteral("Ganzzahl");
    case SlotArt::Zeit: return QStringLiteral("Uhrzeit");
    case SlotArt::Datum: return QStringLiteral("Datum");
    case SlotArt::Textliste: return QStringLiteral("Textliste");
    case SlotArt::Texttabelle: return QStringLiteral("Texttabelle");
    case SlotArt::Werttabelle: return QStringLiteral("Werttabelle");
    }
    return {};
}

}
