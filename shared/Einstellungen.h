#pragma once
// The running program's settings record: one named field per setting, filled at start
// from the settings file and written back on save. The shared foundation reads these
// fields; the main program, its settings dialog and the reminder program read and
// change them directly. Field types follow the settings file: bool (yes/no),
// int16_t (Integer), int32_t (Long), float (Single), double (date values; times of day
// lie on day zero) and QString.
#include "platform/core/Variant.h"
#include <QString>
#include <cstdint>

struct Einstellungssatz {
    // Comment numbers are the indices in the settings array guidora.cfg.
    QString DBDatei;                                  // 1; program folder + "tvdaten.mdb"
    QString DownloadVerfahren = QStringLiteral("direkt");  // 3
    QString ProgrammHyperlinksPath;                   // 6; program folder + "Hyperlinks/"
    int32_t StandardTerminVorlauf = 5;                // 7, minutes
    QString GUIName = QStringLiteral("quintaro5");    // 8; "quintaro4" classic look
    bool TVAnwendungNutzen = false;                   // 9
    QString SkriptDateiname;                          // 10
    QString TVAnwendungPfadProgramm;                  // 11
    QString TVAnwendungPfadAufzeichnungen;            // 12
    int32_t TVAnwendungVorlaufzeit = 5;               // 13
    int32_t TVAnwendungNachlaufzeit = 10;             // 14
    bool TVAnwendungPCMute = true;                    // 15
    bool TVAnwendungHinweis = true;                   // 16
    bool TVAnwendungUmschalten = true;                // 17
    bool TVAnwendungDebugInfo = false;                // 18
    bool NochUnbenutzt = true;                        // 20, first start
    int16_t StartWindowState = 2;                     // 21: 0 normal, 1 minimised, 2 maximised
    double DarstellungsStartzeit = 5.0 / 24;          // 22, time of day
    double DarstellungsEndzeit = 5.0 / 24;            // 23
    int16_t TagesLeisteAnzeigeTage = 14;              // 24
    QString NetzwerkDatenbankPath;                    // 25; program folder + "tvdaten.mdb"
    QString NetzwerkHyperlinksPath;                   // 26; program folder + "Hyperlinks/"
    bool NetzwerkDatenablage = false;                 // 27
    bool DownloadSucheBeiStart = false;               // 28
    bool JetztAnsichtBeiStart = false;                // 29
    bool FavoritenListeBeiStart = false;              // 30
    bool StartseiteBeiStart = true;                   // 31
    bool TabSichtBeiStart = false;                    // 32
    bool EndeZeitAnzeigen = false;                    // 33
    bool MehrSenderButtonAnzeigen = true;             // 34
    int16_t SchriftKorrektur = 0;                     // 35
    int16_t BootWindow = 1;                           // 36: 1 splash window at start
    bool SendungsOptionenInKurzForm = false;          // 37; kept by a reset
    bool ShowViewCodesInÜbersichtZeigen = false;      // 38
    bool DatumstrennlinieAnzeigen = true;             // 39
    bool ShowSOMehrfachOptionen = true;               // 40
    bool ShowSOWiederholung = true;                   // 41
    bool ShowSOErinnern = true;                       // 42
    bool ShowSOOutlook = true;                        // 43
    bool ShowSOFavoritenliste = true;                 // 44
    bool ShowSOEmpfehlung = true;                     // 45
    bool ShowSOArchivieren = true;                    // 46
    bool ShowSOAufzeichnen = true;                    // 47
    bool ShowSOSendungoptionen = true;                // 48
    bool ShowSOTabellarischeUebersicht = true;        // 49
    QString OutlookTerminBetreff = QStringLiteral("[Titel] ([Sender])");  // 50
    QString OutlookTerminInhalt = StandardTerminInhalt();                 // 51
    int32_t OutlookTerminStatus = 2;                  // 52
    bool OutlookTerminPrivat = true;                  // 53
    bool OutlookTerminReminder = true;                // 54
    bool HyperlinksUnterstreichen = false;            // 55
    bool SuchbegriffeMarkieren = true;                // 56
    bool ModusTabellarischeSicht = false;             // 57
    bool SenderlogoAnzeigen = true;                   // 58
    QString DruckSenderBestimmte;                     // 59
    int32_t DruckSchriftgröße = 5;                    // 60
    bool DruckColorSchattierung = true;               // 61
    int32_t DruckSpaltenProSeite = 8;                 // 62
    float DruckRandOben = 15;                         // 63
    float DruckRandUnten = 15;                        // 64
    float DruckRandLinks = 10;                        // 65
    float DruckRandRechts = 10;                       // 66
    bool DruckLogo = true;                            // 67
    bool IEKontextMenü = false;                       // 68
    QString ComputerNameBisher;                       // 69; saved as the present computer name
    int32_t ErinnerungsTypDefault = 0;                // 70: 0 ask, 1 single, 2 recurring
    bool VorschaufensterAnzeigen = true;              // 71
    bool NavigationsleisteAnzeigen = true;            // 72
    QString PanelstripElementeNamen = QStringLiteral("ansicht,sender,suchen,primetime,extras,kalender");  // 73
    QString PanelstripElementeOffen = QStringLiteral("ansicht,sender,suchen");                           // 74
    int32_t PanelstripElementSenderHöhe = 238;        // 75
    int32_t VorschauHeight = 152;                     // 76
    bool DauererinnerungenAlleZeigen = true;          // 77
    bool AnzeigeRegelmässigAktualisieren = true;      // 78
    bool FavoritenlisteSofortBereinigen = false;      // 79
    bool FilmvorschauDownload = true;                 // 81
    bool Einstellung82 = false;                       // 82, unnamed, kept as it is
    bool DownloadOKBestätigung = false;               // 83
    bool TippsBeimDownload = true;                    // 84
    bool Einstellung85 = true;                        // 85, unnamed, kept as it is
    bool DatenAlterBegrenzen = true;                  // 86
    int16_t MaximalesDatenAlter = 14;                 // 87, days
    int16_t EinwahlArt = 0;                           // 88
    QString EinwahlDFUEVerbindung;                    // 89
    bool DownloadDatumZeitSynchronisieren = false;    // 97
    bool Liveupdate = false;                          // 98
    int16_t LiveUpdateIntervall = 0;                  // 99
    QString LiveUpdateStartZeiten = QStringLiteral("000000000:00");  // 100
    bool ShowFreshKick = true;                        // 101
    QString EigeneWaveDatei;                          // 102; program folder + "moviesound.wav"
    bool MitDoppelklickZumQuintaro = false;           // 103
    bool TagesTippAnzeigen = true;                    // 104
    bool TerminePassivAnzeigen = true;                // 105
    bool WeckoraStartmitSystemstart = true;           // 106
    bool WeckoraBalkenAnzeigen = true;                // 107
    // 108-115: the lists (search history, new-data search terms, special buttons,
    // finders) are kept by the main program's core.
    int32_t FormOberflächeLeft = 0;                   // 116, twips; kept by a reset
    int32_t FormOberflächeTop = 0;                    // 117
    int32_t FormOberflächeWidth = 0;                  // 118
    int32_t FormOberflächeHeight = 0;                 // 119
    int32_t VersucheBeiZugriffskollision = 0;         // 127; read by the database layer itself
    int16_t ZeitZone = 0;                             // 130, hours
    bool TagesleisteMitHeuteBeginnen = true;          // 131
    bool ShowViewVPSCodesInÜbersichtZeigen = false;   // 132
    int32_t MaximalAnzahlDatensätze = 300;            // 133
    bool FilmvorschauDownloadNurBeste = false;        // 134
    bool FavoritenlisteNachTitelSortiert = false;     // 135
    bool ArchivNachTitelSortiert = false;             // 136
    bool DoppelPunktimTitelRegelAnwenden = true;      // 137
    bool OutlookTermineInsVCSFormat = false;          // 138
    bool TVAufzeichnungenVerbinden = true;            // 139
    QString SuchfelderAuswahl;                        // 140: ";" + "<field>;" per ticked field

    // Not saved: the name of the configuration file in the program folder.
    QString KonfigINFDatei = QStringLiteral("velmora.cfg");

    // Every field back to its default (the paths from the current program folder).
    void VorgabenSetzen();
    // The default paths below the program folder (with its separator at the end).
    void PfadvorgabenSetzen(const QString& programmPath);

    // The named settings into the array (indices 1 to 599) and back. Schreiben stores
    // 1, 3, 6 to 18, 20 to 79, 81 to 89, 97 to 107, 116 to 119 and 130 to 140, with 19
    // and 90 to 96 as empty texts; every other index stays as it is. Lesen reads the
    // same indices but 1 and 6 (the caller checks those two paths first) and sets
    // ZeitZone 0 and TagesleisteMitHeuteBeginnen false before 130 to 140, each of which
    // is read only when not empty. A value of another kind raises the conversion error.
    void InFeldSchreiben(Variant& feld) const;
    void AusFeldLesen(const Variant& feld);

    static QString StandardTerminInhalt();
};

// The record of the running program.
extern Einstellungssatz Einstellungen;
