#pragma once
// The slot table of the settings array: what each index of guidora.cfg means, its kind,
// the older registry value it is first filled from and its initial value.
#include "platform/core/Variant.h"
#include <QString>

// Index constants (the unnamed slots under descriptive names).
namespace Slot {
constexpr int DBDatei = 1;
constexpr int ProgrammPath = 2;
constexpr int DownloadVerfahren = 3;
constexpr int Version = 4;
constexpr int VersionAnz = 5;
constexpr int ProgrammHyperlinksPath = 6;
constexpr int StandardTerminVorlauf = 7;
constexpr int GUIName = 8;
constexpr int TVAnwendungNutzen = 9;
constexpr int SkriptDateiname = 10;
constexpr int TVAnwendungPfadProgramm = 11;
constexpr int TVAnwendungPfadAufzeichnungen = 12;
constexpr int TVAnwendungVorlaufzeit = 13;
constexpr int TVAnwendungNachlaufzeit = 14;
constexpr int TVAnwendungPCMute = 15;
constexpr int TVAnwendungHinweis = 16;
constexpr int TVAnwendungUmschalten = 17;
constexpr int TVAnwendungDebugInfo = 18;
constexpr int NochUnbenutzt = 20;
constexpr int StartWindowState = 21;
constexpr int DarstellungsStartzeit = 22;
constexpr int DarstellungsEndzeit = 23;
constexpr int TagesLeisteAnzeigeTage = 24;
constexpr int NetzwerkDatenbankPath = 25;
constexpr int NetzwerkHyperlinksPath = 26;
constexpr int NetzwerkDatenablage = 27;
constexpr int DownloadSucheBeiStart = 28;
constexpr int JetztAnsichtBeiStart = 29;
constexpr int FavoritenListeBeiStart = 30;
constexpr int StartseiteBeiStart = 31;
constexpr int TabSichtBeiStart = 32;
constexpr int EndeZeitAnzeigen = 33;
constexpr int MehrSenderButtonAnzeigen = 34;
constexpr int SchriftKorrektur = 35;
constexpr int BootWindow = 36;
constexpr int SendungsOptionenInKurzForm = 37;
constexpr int ShowViewCodesInÜbersichtZeigen = 38;
constexpr int DatumstrennlinieAnzeigen = 39;
constexpr int ShowSOMehrfachOptionen = 40;
constexpr int ShowSOWiederholung = 41;
constexpr int ShowSOErinnern = 42;
constexpr int ShowSOOutlook = 43;
constexpr int ShowSOFavoritenliste = 44;
constexpr int ShowSOEmpfehlung = 45;
constexpr int ShowSOArchivieren = 46;
constexpr int ShowSOAufzeichnen = 47;
constexpr int ShowSOSendungoptionen = 48;
constexpr int ShowSOTabellarischeUebersicht = 49;
constexpr int OutlookTerminBetreff = 50;
constexpr int OutlookTerminInhalt = 51;
constexpr int OutlookTerminStatus = 52;
constexpr int OutlookTerminPrivat = 53;
constexpr int OutlookTerminReminder = 54;
constexpr int HyperlinksUnterstreichen = 55;
constexpr int SuchbegriffeMarkieren = 56;
constexpr int ModusTabellarischeSicht = 57;
constexpr int SenderlogoAnzeigen = 58;
constexpr int DruckSenderBestimmte = 59;
constexpr int DruckSchriftgröße = 60;
constexpr int DruckColorSchattierung = 61;
constexpr int DruckSpaltenProSeite = 62;
constexpr int DruckRandOben = 63;
constexpr int DruckRandUnten = 64;
constexpr int DruckRandLinks = 65;
constexpr int DruckRandRechts = 66;
constexpr int DruckLogo = 67;
constexpr int IEKontextMenü = 68;
constexpr int ComputerNameBisher = 69;
constexpr int ErinnerungsTypDefault = 70;
constexpr int VorschaufensterAnzeigen = 71;
constexpr int NavigationsleisteAnzeigen = 72;
constexpr int PanelstripElementeNamen = 73;
constexpr int PanelstripElementeOffen = 74;
constexpr int PanelstripElementSenderHöhe = 75;
constexpr int VorschauHeight = 76;
constexpr int DauererinnerungenAlleZeigen = 77;
constexpr int AnzeigeRegelmässigAktualisieren = 78;
constexpr int FavoritenlisteSofortBereinigen = 79;
constexpr int FilmvorschauDownload = 81;
constexpr int DownloadOKBestätigung = 83;
constexpr int TippsBeimDownload = 84;
constexpr int DatenAlterBegrenzen = 86;
constexpr int MaximalesDatenAlter = 87;
constexpr int EinwahlArt = 88;
constexpr int EinwahlDFUEVerbindung = 89;
constexpr int DownloadDatumZeitSynchronisieren = 97;
constexpr int Liveupdate = 98;
constexpr int LiveUpdateIntervall = 99;
constexpr int LiveUpdateStartZeiten = 100;
constexpr int ShowFreshKick = 101;
constexpr int EigeneWaveDatei = 102;
constexpr int MitDoppelklickZumQuintaro = 103;
constexpr int TagesTippAnzeigen = 104;
constexpr int TerminePassivAnzeigen = 105;
constexpr int WeckoraStartmitSystemstart = 106;
constexpr int WeckoraBalkenAnzeigen = 107;
constexpr int AnzahlSuchtexte = 108;
constexpr int Suchtexte = 109;
constexpr int AnzahlDownloadSuchtexte = 110;
constexpr int DownloadSuchtexte = 111;
constexpr int AnzahlSchaltflaechen = 112;
constexpr int WeitereSchaltflaechen = 113;
constexpr int AnzahlFinder = 114;
constexpr int Finder = 115;
constexpr int FormOberflächeLeft = 116;
constexpr int FormOberflächeTop = 117;
constexpr int FormOberflächeWidth = 118;
constexpr int FormOberflächeHeight = 119;
constexpr int AktuellerTippIndex = 120;
constexpr int Counterflag = 121;
constexpr int LetztesFreshKick = 122;
constexpr int LetztesEinstellungsUpdate = 123;
constexpr int AnzahlTermine = 124;
constexpr int Termine = 125;
constexpr int VersucheBeiZugriffskollision = 127;
constexpr int ZeitZone = 130;
constexpr int TagesleisteMitHeuteBeginnen = 131;
constexpr int ShowViewVPSCodesInÜbersichtZeigen = 132;
constexpr int MaximalAnzahlDatensätze = 133;
constexpr int FilmvorschauDownloadNurBeste = 134;
constexpr int FavoritenlisteNachTitel = 135;
constexpr int ArchivNachTitel = 136;
constexpr int DoppelPunktimTitelRegelAnwenden = 137;
constexpr int OutlookTermineInsVCSFormat = 138;
constexpr int TVAufzeichnungenVerbinden = 139;
constexpr int SuchdialogFelder = 140;
}

namespace ModulEinstellungsarray {

enum class SlotArt { Text, Boolean, Ganzzahl, Zeit, Datum, Textliste, Texttabelle, Werttabelle };

enum class SlotVorgabe {
    NichtGeschrieben,  // the index stays empty
    Text,              // the text
    Ordner,            // the program folder with its separator, followed by the text
    Zahl,              // a number of the slot's kind (Boolean: -1 / 0; time and date as date values)
};

struct Einstellungsslot {
    int index;
    const char* name;          // empty for slots without a name
    SlotArt art;
    const char* schluessel;    // registry key (below HKEY_LOCAL_MACHINE) of the older value; nullptr for none
    const char* wert;          // its value name ("<i>" stands for the entry number); nullptr for none
    SlotVorgabe vorgabe;
    const char* text;
    double zahl;
    const char* beschreibung;  // for slots without a name
    const char* felder[6];     // tables and lists: the registry value of each field ("<i>" the entry)
};

// The slot of an index, nullptr for indices without a meaning (80, 126, 128, 129, 141…).
const Einstellungsslot* SlotBeschreibung(int index);
// Every slot in index order.
const Einstellungsslot* SlotTabelle(int& anzahl);
// The value stored for a slot when no older value exists; Empty for "not written".
// ordner is the program folder with its separator (ModulGrundbefehle::BackslashAnhaengen).
Variant SlotInitialwert(const Einstellungsslot& slot, const QString& ordner);
QString SlotArtName(SlotArt art);

}
