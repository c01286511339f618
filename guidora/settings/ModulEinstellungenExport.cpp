#include "guidora/settings/ModulEinstellungenExport.h"

#include "guidora/core/ModulDownloadsuche.h"
#include "guidora/core/ModulKonfiguration.h"
#include "guidora/core/ModulMain.h"
#include "guidora/core/Sanduhr.h"
#include "platform/core/AtomareDatei.h"
#include "platform/core/Cp1252.h"
#include "platform/core/Laufzeitfehler.h"
#include "platform/core/Prompter.h"
#include "platform/core/Variant.h"
#include "shared/Einstellungen.h"
#include "shared/GemeinsamesModulSender.h"
#include "shared/ModulGrundbefehle.h"
#include "shared/ModulInfDateiGrundbefehle.h"
#include "shared/ModulJokerErsetzen.h"
#include "shared/cDialogBox.h"

#include <QFile>
#include <QHash>
#include <QScopeGuard>
#include <QStringList>
#include <limits>
#include <variant>
#include <vector>

namespace ModulEinstellungenExport {

using ModulJokerErsetzen::JokerErsetzen;
using E = Einstellungssatz;

namespace {

const QString kCRLF = QStringLiteral("\r\n");
const QString kKopf = QStringLiteral("Quintaro Exportdatei 1.0");
const QString kFilter = QStringLiteral("Konfigurationsdateien (*.ini)|*.ini|Alle Dateien (*.*)|*.*");

// How a setting is written and read back.
enum class Form {
    Text,
    Flag,
    Int16Streng,  // a number in the German form; anything else is an error
    Int32Streng,
    Int16,        // the leading number ("." as decimal point), 0 without one
    Int32,
    Zeit,         // "yyyymmddhhnnss"
    PfadDatei,        // text; the file must exist
    PfadOrdner,       // text; the folder must exist
    NetzPfadDatei,    // text; falls back to DBDatei
    NetzPfadOrdner,   // text; falls back to ProgrammHyperlinksPath
    TextMitUmbruch,   // text; line breaks and tabs as [CR] and [TAB]
};

using Feld = std::variant<QString E::*, bool E::*, int16_t E::*, int32_t E::*, double E::*>;

struct Eintrag {
    const char* schluessel;
    Form form;
    Feld feld;
};

// The settings before the list sections, in the order written.
const std::vector<Eintrag>& VorDenListen()
{
    static const std::vector<Eintrag> t = {
        {"GUIName", Form::Text, &E::GUIName},
        {"Datenbankdatei", Form::PfadDatei, &E::DBDatei},
        {"ProgrammHyperlinksPath", Form::PfadOrdner, &E::ProgrammHyperlinksPath},
        {"StandardTerminVorlauf", Form::Int32Streng, &E::StandardTerminVorlauf},
        {"StartWindowState", Form::Int16Streng, &E::StartWindowState},
        {"DarstellungsStartzeit", Form::Zeit, &E::DarstellungsStartzeit},
        {"DarstellungsEndzeit", Form::Zeit, &E::DarstellungsEndzeit},
        {"TagesLeisteAnzeigeTage", Form::Int16Streng, &E::TagesLeisteAnzeigeTage},
        {"NetzwerkDatenbankPath", Form::NetzPfadDatei, &E::NetzwerkDatenbankPath},
        {"NetzwerkHyperlinksPath", Form::NetzPfadOrdner, &E::NetzwerkHyperlinksPath},
        {"NetzwerkDatenablage", Form::Flag, &E::NetzwerkDatenablage},
        {"DownloadSucheBeiStart", Form::Flag, &E::DownloadSucheBeiStart},
        {"JetztAnsichtBeiStart", Form::Flag, &E::JetztAnsichtBeiStart},
        {"FavoritenListeBeiStart", Form::Flag, &E::FavoritenListeBeiStart},
        {"StartseiteBeiStart", Form::Flag, &E::StartseiteBeiStart},
        {"TabSichtBeiStart", Form::Flag, &E::TabSichtBeiStart},
        {"EndeZeitAnzeigen", Form::Flag, &E::EndeZeitAnzeigen},
        {"MehrSenderButtonAnzeigen", Form::Flag, &E::MehrSenderButtonAnzeigen},
        {"SchriftKorrektur", Form::Int16Streng, &E::SchriftKorrektur},
        {"BootWindow", Form::Int16Streng, &E::BootWindow},
        {"SendungsOptionenInKurzForm", Form::Flag, &E::SendungsOptionenInKurzForm},
        {"ShowViewCodesInÜbersichtZeigen", Form::Flag, &E::ShowViewCodesInÜbersichtZeigen},
        {"ShowViewVPSCodesInÜbersichtZeigen", Form::Flag, &E::ShowViewVPSCodesInÜbersichtZeigen},
        {"DatumstrennlinieAnzeigen", Form::Flag, &E::DatumstrennlinieAnzeigen},
        {"ShowSOMehrfachOptionen", Form::Flag, &E::ShowSOMehrfachOptionen},
        {"ShowSOWiederholung", Form::Flag, &E::ShowSOWiederholung},
        {"ShowSOErinnern", Form::Flag, &E::ShowSOErinnern},
        {"ShowSOOutlook", Form::Flag, &E::ShowSOOutlook},
        {"ShowSOFavoritenliste", Form::Flag, &E::ShowSOFavoritenliste},
        {"ShowSOEmpfehlung", Form::Flag, &E::ShowSOEmpfehlung},
        {"ShowSOArchivieren", Form::Flag, &E::ShowSOArchivieren},
        {"ShowSOAufzeichnen", Form::Flag, &E::ShowSOAufzeichnen},
        {"ShowSOSendungoptionen", Form::Flag, &E::ShowSOSendungoptionen},
        {"ShowSOTabellarischeUebersicht", Form::Flag, &E::ShowSOTabellarischeUebersicht},
        {"FilmvorschauDownload", Form::Flag, &E::FilmvorschauDownload},
        {"FilmvorschauDownloadNurBeste", Form::Flag, &E::FilmvorschauDownloadNurBeste},
        {"DownloadOKBestätigung", Form::Flag, &E::DownloadOKBestätigung},
        {"TipsBeimDownload", Form::Flag, &E::TippsBeimDownload},
        {"DatenAlterBegrenzen", Form::Flag, &E::DatenAlterBegrenzen},
        {"MaximalesDatenAlter", Form::Int16, &E::MaximalesDatenAlter},
        {"EinwahlArt", Form::Int16, &E::EinwahlArt},
        {"EinwahlDFUEVerbindung", Form::Text, &E::EinwahlDFUEVerbindung},
        {"DownloadDatumZeitSynchronisieren", Form::Flag, &E::DownloadDatumZeitSynchronisieren},
        {"HyperlinksUnterstreichen", Form::Flag, &E::HyperlinksUnterstreichen},
        {"SuchbegriffeMarkieren", Form::Flag, &E::SuchbegriffeMarkieren},
        {"ModusTabellarischeSicht", Form::Flag, &E::ModusTabellarischeSicht},
        {"SenderlogoAnzeigen", Form::Flag, &E::SenderlogoAnzeigen},
        {"IEKontextMenü", Form::Flag, &E::IEKontextMenü},
        {"LiveUpdateAktiv", Form::Flag, &E::Liveupdate},
        {"LiveUpdateIntervall", Form::Int16, &E::LiveUpdateIntervall},
        {"LiveUpdateStartZeiten", Form::Text, &E::LiveUpdateStartZeiten},
        {"LiveUpdateShowFreshKick", Form::Flag, &E::ShowFreshKick},
        {"WeckoraEigeneWaveDatei", Form::Text, &E::EigeneWaveDatei},
        {"WeckoraMitDoppelklickZumQuintaro", Form::Flag, &E::MitDoppelklickZumQuintaro},
        {"WeckoraTagesTippAnzeigen", Form::Flag, &E::TagesTippAnzeigen},
        {"WeckoraTerminePassivAnzeigen", Form::Flag, &E::TerminePassivAnzeigen},
        {"WeckoraStartMitSystemstart", Form::Flag, &E::WeckoraStartmitSystemstart},
        {"WeckoraBalkenAnzeigen", Form::Flag, &E::WeckoraBalkenAnzeigen},
        {"VorschaufensterAnzeigen", Form::Flag, &E::VorschaufensterAnzeigen},
        {"NavigationsleisteAnzeigen", Form::Flag, &E::NavigationsleisteAnzeigen},
        {"PanelstripElementeNamen", Form::Text, &E::PanelstripElementeNamen},
        {"PanelstripElementeOffen", Form::Text, &E::PanelstripElementeOffen},
        {"PanelstripElementSenderHöhe", Form::Int32, &E::PanelstripElementSenderHöhe},
        {"TVAnwendungNutzen", Form::Flag, &E::TVAnwendungNutzen},
        {"SkriptDateiname", Form::Text, &E::SkriptDateiname},
        {"TVAnwendungPfadProgramm", Form::Text, &E::TVAnwendungPfadProgramm},
        {"TVAnwendungVorlaufzeit", Form::Int32, &E::TVAnwendungVorlaufzeit},
        {"TVAnwendungNachlaufzeit", Form::Int32, &E::TVAnwendungNachlaufzeit},
        {"TVAnwendungPCMute", Form::Flag, &E::TVAnwendungPCMute},
        {"TVAnwendungHinweis", Form::Flag, &E::TVAnwendungHinweis},
        {"TVAnwendungUmschalten", Form::Flag, &E::TVAnwendungUmschalten},
        {"TVAnwendungDebugInfo", Form::Flag, &E::TVAnwendungDebugInfo},
        {"TVAufzeichnungenVerbinden", Form::Flag, &E::TVAufzeichnungenVerbinden},
        {"DauererinnerungenAlleZeigen", Form::Flag, &E::DauererinnerungenAlleZeigen},
        {"DoppelPunktimTitelRegelAnwenden", Form::Flag, &E::DoppelPunktimTitelRegelAnwenden},
        {"AnzeigeRegelmaessigAktualisieren", Form::Flag, &E::AnzeigeRegelmässigAktualisieren},
        {"FavoritenlisteSofortBereinigen", Form::Flag, &E::FavoritenlisteSofortBereinigen},
        {"OutlookTerminBetreff", Form::Text, &E::OutlookTerminBetreff},
        {"OutlookTerminInhalt", Form::TextMitUmbruch, &E::OutlookTerminInhalt},
        {"OutlookTerminStatus", Form::Int32, &E::OutlookTerminStatus},
        {"OutlookTerminPrivat", Form::Flag, &E::OutlookTerminPrivat},
        {"OutlookTerminReminder", Form::Flag, &E::OutlookTerminReminder},
        {"OutlookTermineInsVCSFormat", Form::Flag, &E::OutlookTermineInsVCSFormat},
    };
    return t;
}

// The settings after the list sections.
const std::vector<Eintrag>& NachDenListen()
{
    static const std::vector<Eintrag> t = {
        {"ZeitZone", Form::Int16, &E::ZeitZone},
        {"TagesleisteMitHeuteBeginnen", Form::Flag, &E::TagesleisteMitHeuteBeginnen},
        {"MaximalAnzahlDatensätze", Form::Int32, &E::MaximalAnzahlDatensätze},
    };
    return t;
}

// Every setting by its key in lower case.
const QHash<QString, const Eintrag*>& EintraegeNachSchluessel()
{
    static const QHash<QString, const Eintrag*> h = [] {
        QHash<QString, const Eintrag*> m;
        for (const auto* t : {&VorDenListen(), &NachDenListen()})
            for (const Eintrag& e : *t)
                m.insert(QString::fromUtf8(e.schluessel).toLower(), &e);
        return m;
    }();
    return h;
}

QString Flagtext(bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); }

// A text written as it is; a line break would end the value and start a false line, so
// one becomes a blank (only the texts of the encoded form keep their breaks).
QString Einzeilig(QString text)
{
    text.replace(kCRLF, QStringLiteral(" "));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

// Line breaks and tabs as markers; a lone CR or LF counts as a line break too.
QString UmbruchKodieren(QString text)
{
    text.replace(kCRLF, QStringLiteral("[CR]"));
    text.replace(QLatin1Char('\r'), QStringLiteral("[CR]"));
    text.replace(QLatin1Char('\n'), QStringLiteral("[CR]"));
    text.replace(QLatin1Char('\t'), QStringLiteral("[TAB]"));
    return text;
}

QString UmbruchDekodieren(const QString& text)
{
    return JokerErsetzen(JokerErsetzen(text, QStringLiteral("[CR]"), kCRLF), QStringLiteral("[TAB]"), QStringLiteral("\t"));
}

QString Wert(const Eintrag& e)
{
    const E& s = Einstellungen;
    switch (e.form) {
    case Form::Flag: return Flagtext(s.*std::get<bool E::*>(e.feld));
    case Form::Int16Streng:
    case Form::Int16: return QString::number(s.*std::get<int16_t E::*>(e.feld));
    case Form::Int32Streng:
    case Form::Int32: return QString::number(s.*std::get<int32_t E::*>(e.feld));
    case Form::Zeit: return ModulGrundbefehle::DatumZuZeitstempel(s.*std::get<double E::*>(e.feld));
    case Form::TextMitUmbruch: return UmbruchKodieren(s.*std::get<QString E::*>(e.feld));
    default: return Einzeilig(s.*std::get<QString E::*>(e.feld));
    }
}

void Zeilen(QStringList& z, const std::vector<Eintrag>& tabelle)
{
    for (const Eintrag& e : tabelle)
        z << QString::fromUtf8(e.schluessel) + QLatin1Char('=') + Wert(e);
}

// --- reading -----------------------------------------------------------------------

// A whole number of the given range; halves to the even neighbour, outside: overflow.
template <typename T>
T Ganzzahl(double wert)
{
    const double r = Plattform::RundeGerade(wert);
    if (!(r >= double(std::numeric_limits<T>::min()) && r <= double(std::numeric_limits<T>::max())))
        throw Laufzeitfehler(Fehlernummer::Ueberlauf);
    return static_cast<T>(r);
}

void Setzen(const Eintrag& e, const QString& wert)
{
    using namespace ModulGrundbefehle;
    E& s = Einstellungen;
    switch (e.form) {
    case Form::Text: s.*std::get<QString E::*>(e.feld) = wert; break;
    case Form::TextMitUmbruch: s.*std::get<QString E::*>(e.feld) = UmbruchDekodieren(wert); break;
    case Form::Flag: s.*std::get<bool E::*>(e.feld) = GetTrueFalse(wert); break;
    case Form::Int16Streng: s.*std::get<int16_t E::*>(e.feld) = Variant(wert).ToInteger(); break;
    case Form::Int32Streng: s.*std::get<int32_t E::*>(e.feld) = Variant(wert).ToLong(); break;
    case Form::Int16: s.*std::get<int16_t E::*>(e.feld) = Ganzzahl<int16_t>(Plattform::Val(wert)); break;
    case Form::Int32: s.*std::get<int32_t E::*>(e.feld) = Ganzzahl<int32_t>(Plattform::Val(wert)); break;
    case Form::Zeit: s.*std::get<double E::*>(e.feld) = TextZuDatum(wert); break;
    case Form::PfadDatei:
        if (DateiVorhanden(wert)) {
            s.DBDatei = wert;
        } else {
            Plattform::MsgBox(QStringLiteral("Die Datenbankdatei \"") + wert + QStringLiteral("\" kann nicht gefunden werden.") +
                                  kCRLF +
                                  QStringLiteral("Diese Einstellung wird stattdessen auf das lokale Programmverzeichnis gesetzt."),
                              Box::Exclamation, QStringLiteral("Datenbankdatei"));
            s.DBDatei = ModulMain::ProgrammPath + QStringLiteral("tvdaten.mdb");
        }
        break;
    case Form::PfadOrdner:
        if (OrdnerVorhanden(wert)) {
            s.ProgrammHyperlinksPath = wert;
        } else {
            Plattform::MsgBox(QStringLiteral("Der Hyperlinks-Ordner \"") + wert + QStringLiteral("\" kann nicht gefunden werden.") +
                                  kCRLF +
                                  QStringLiteral("Diese Einstellung wird stattdessen auf den Unterordner im lokalen "
                                                 "Programmverzeichnis gesetzt."),
                              Box::Exclamation, QStringLiteral("Datenbankdatei"));
            s.ProgrammHyperlinksPath = ModulMain::ProgrammPath + QStringLiteral("Hyperlinks/");
        }
        break;
    case Form::NetzPfadDatei: s.NetzwerkDatenbankPath = DateiVorhanden(wert) ? wert : s.DBDatei; break;
    case Form::NetzPfadOrdner:
        s.NetzwerkHyperlinksPath = OrdnerVorhanden(wert) ? wert : s.ProgrammHyperlinksPath;
        break;
    }
}

// What the import may change, to put it back after a failure.
struct Stand {
    Einstellungssatz einstellungen = Einstellungen;
    SpezialButtonListe buttons = ModulMain::colSpezialButtons;
    SpezialButtonGrafikListe grafiken = ModulMain::colSpezialButtonGrafiken;
    SuchbegriffListe begriffe = ModulMain::colSuchbegriffe;
    FinderListe finder = ModulMain::colFinder;
    SenderListe alle = GemeinsamesModul::colAlleSender;
    SenderListe favoriten = GemeinsamesModul::colFavoritenSender;
    std::vector<bool> favoritMarken = [] {
        std::vector<bool> v;
        for (const auto& s : GemeinsamesModul::colAlleSender)
            v.push_back(s->Favorit);
        return v;
    }();

    void Zurueck() const
    {
        Einstellungen = einstellungen;
        ModulMain::colSpezialButtons = buttons;
        ModulMain::colSpezialButtonGrafiken = grafiken;
        ModulMain::colSuchbegriffe = begriffe;
        ModulMain::colFinder = finder;
        GemeinsamesModul::colAlleSender = alle;
        GemeinsamesModul::colFavoritenSender = favoriten;
        std::size_t i = 0;
        for (const auto& s : GemeinsamesModul::colAlleSender)
            s->Favorit = favoritMarken[i++];
    }
};

// The record a list section is filling: a copy while its closing line has not come,
// afterwards the appended entry itself (later field lines still change it).
template <typename T>
struct Aktuell {
    T satz;
    bool da = false;
    int position = 0;  // in the list once appended, else 0

    T& Feld(Collection<T>& liste, const T& leer)
    {
        if (!da) {
            satz = leer;
            da = true;
            position = 0;
        }
        return position > 0 ? liste(position) : satz;
    }
    void Neu(const T& t)
    {
        satz = t;
        da = true;
        position = 0;
    }
    void Angehaengt(Collection<T>& liste)
    {
        position = liste.Count();
        satz = liste(position);
    }
};

void Begrenzen(int anzahl)
{
    if (anzahl >= MaximaleListeneintraege)
        throw Laufzeitfehler(Fehlernummer::IndexAusserhalb,
                             QStringLiteral("Die Datei enthält mehr als %1 Einträge einer Liste.").arg(MaximaleListeneintraege));
}

void Lesen(const QStringList& zeilen, int& zeilennummer)
{
    using namespace ModulMain;
    const auto& tabelle = EintraegeNachSchluessel();

    colSpezialButtons.Clear();
    colFinder.Clear();
    colSuchbegriffe.Clear();
    GemeinsamesModul::colFavoritenSender.Clear();
    for (const auto& s : GemeinsamesModul::colAlleSender)
        s->Favorit = false;

    cSuchbegriff leererBegriff;
    leererBegriff.Anzeigen = false;
    Aktuell<cSpezialButton> button;
    Aktuell<cSuchbegriff> begriff;
    Aktuell<cFinder> finder;

    for (int i = 1; i < zeilen.size(); ++i) {
        zeilennummer = i + 1;
        const QString& zeile = zeilen[i];
        const QString schluessel = ModulInfDateiGrundbefehle::GetInfSchluessel(zeile);
        if (schluessel.isEmpty())
            continue;
        const QString wert = ModulInfDateiGrundbefehle::GetInfWert(zeile);

        if (const auto it = tabelle.constFind(schluessel); it != tabelle.constEnd()) {
            Setzen(**it, wert);
        } else if (schluessel == QStringLiteral("sendersortierreihenfolge")) {
            GemeinsamesModul::SenderReihenfolgeSetzen(wert);
        } else if (schluessel == QStringLiteral("spezialbutton-programmfunktion")) {
            if (colSpezialButtons.IstLeer())
                ModulKonfiguration::SpezialButtonTabelleDesLooks();
            cSpezialButton b;
            b.Programmfunktion = wert;
            button.Neu(b);
        } else if (schluessel == QStringLiteral("spezialbutton-programmfunktionparameter")) {
            button.Feld(colSpezialButtons, {}).ProgrammfunktionParameter = wert;
        } else if (schluessel == QStringLiteral("spezialbutton-tooltiptext")) {
            button.Feld(colSpezialButtons, {}).Tooltiptext = wert;
        } else if (schluessel == QStringLiteral("spezialbutton-systembutton")) {
            button.Feld(colSpezialButtons, {}).SystemButton = GetTrueFalse(wert);
        } else if (schluessel == QStringLiteral("spezialbutton-grafik")) {
            button.Feld(colSpezialButtons, {}).Grafik = wert.trimmed().toLower();
            Begrenzen(colSpezialButtons.Count());
            colSpezialButtons.Add(button.Feld(colSpezialButtons, {}));
            button.Angehaengt(colSpezialButtons);
        } else if (schluessel == QStringLiteral("downloadsuche-suchtext")) {
            cSuchbegriff b;
            b.Suchtext = JokerErsetzen(wert, QStringLiteral("[AZ]"), QStringLiteral("\""));
            begriff.Neu(b);
        } else if (schluessel == QStringLiteral("downloadsuche-anzeigen")) {
            begriff.Feld(colSuchbegriffe, leererBegriff).Anzeigen = GetTrueFalse(wert);
        } else if (schluessel == QStringLiteral("downloadsuche-favoritenliste")) {
            begriff.Feld(colSuchbegriffe, leererBegriff).Favoritenliste = GetTrueFalse(wert);
        } else if (schluessel == QStringLiteral("downloadsuche-erinnerung")) {
            begriff.Feld(colSuchbegriffe, leererBegriff).Erinnerung = GetTrueFalse(wert);
        } else if (schluessel == QStringLiteral("downloadsuche-aufzeichnung")) {
            begriff.Feld(colSuchbegriffe, leererBegriff).Aufzeichnung = GetTrueFalse(wert);
        } else if (schluessel == QStringLiteral("downloadsuche-suchfelder")) {
            begriff.Feld(colSuchbegriffe, leererBegriff).Suchfelder =
                ModulDownloadsuche::SuchfelderGleich(wert, ModulDownloadsuche::AlleSuchfelder()) ? QStringLiteral("(alle)")
                                                                                                 : wert;
            Begrenzen(colSuchbegriffe.Count());
            colSuchbegriffe.Add(begriff.Feld(colSuchbegriffe, leererBegriff));
            begriff.Angehaengt(colSuchbegriffe);
        } else if (schluessel == QStringLiteral("finder-name")) {
            cFinder f;
            f.Name = wert;
            finder.Neu(f);
        } else if (schluessel == QStringLiteral("finder-beschreibung")) {
            finder.Feld(colFinder, {}).Beschreibung = wert;
        } else if (schluessel == QStringLiteral("finder-sqlcode")) {
            Begrenzen(colFinder.Count());
            // A finder already appended keeps its key; a new one is added under its
            // (unique) name.
            if (finder.position > 0) {
                cFinder& f = colFinder(finder.position);
                f.SQLCode = FinderTextUmwandeln(f.Name, wert);
            } else {
                cFinder f = finder.Feld(colFinder, {});
                f.SQLCode = FinderTextUmwandeln(f.Name, wert);
                f.Name = ModulGrundbefehle::GetEindeutigenSchluessel(colFinder, f.Name);
                colFinder.Add(f, f.Name);
                finder.Angehaengt(colFinder);
            }
        } else if (schluessel == QStringLiteral("favoritensender")) {
            const QString gesucht = wert.trimmed().toLower();
            for (const auto& s : GemeinsamesModul::colAlleSender) {
                if (s->Key.trimmed().toLower() != gesucht)
                    continue;
                s->Favorit = true;
                GemeinsamesModul::colFavoritenSender.Add(s, s->Key);
            }
        }
    }
}

// Lines ended by CR LF (a bare LF is accepted too).
QStringList InZeilen(const QByteArray& inhalt)
{
    QStringList zeilen = Plattform::AusCp1252(inhalt).split(QLatin1Char('\n'));
    for (QString& z : zeilen)
        if (z.endsWith(QLatin1Char('\r')))
            z.chop(1);
    if (zeilen.size() > 1 && zeilen.last().isEmpty())
        zeilen.removeLast();
    return zeilen;
}

std::function<QString(bool, const QString&)>& Dateiwahl()
{
    static std::function<QString(bool, const QString&)> f;
    return f;
}

// The save or open dialog over the program folder, with the settings files' filter.
QString DateiWaehlen(bool speichern)
{
    if (Dateiwahl())
        return Dateiwahl()(speichern, ModulMain::ProgrammPath);
    return cDialogBox::Zeigen(speichern, speichern ? QStringLiteral("standard.ini") : QString(), kFilter,
                              ModulMain::ProgrammPath);
}

bool AnderesKontoVerweigert()
{
    if (!ModulMain::KommandozeileEnthaelt(QStringLiteral("/differentuser")))
        return false;
    Plattform::MsgBox(QStringLiteral("Dieser Teil der Konfiguration kann nicht angezeigt werden, da der ") + ModulMain::AppName() +
                          QStringLiteral(" unter einem anderen Benutzerkonto gestartet wurde. Melden Sie sich als "
                                         "\"Administrator\" oder \"Hauptbenutzer\" an, um die Einstellungen vorzunehmen."),
                      Box::Information, QStringLiteral("Eingeschränktes Benutzerkonto"));
    return true;
}

}  // namespace

void DateiauswahlFuerTests(std::function<QString(bool speichern, const QString& ordner)> wahl)
{
    Dateiwahl() = std::move(wahl);
}

bool GetTrueFalse(const QString& Wert)
{
    const QString w = Wert.toLower();
    return w == QStringLiteral("wahr") || w == QStringLiteral("true") || w == QStringLiteral("ja") ||
           w == QStringLiteral("-1") || w == QStringLiteral("1");
}

QByteArray ExportdateiInhalt()
{
    using namespace ModulMain;
    QStringList z;
    z << kKopf << QString(50, QLatin1Char('-'));
    Zeilen(z, VorDenListen());
    for (const cSpezialButton& b : colSpezialButtons) {
        if (b.SystemButton)
            continue;
        z << QStringLiteral("SpezialButton-Programmfunktion=") + Einzeilig(b.Programmfunktion)
          << QStringLiteral("SpezialButton-Programmfunktionparameter=") + Einzeilig(b.ProgrammfunktionParameter)
          << QStringLiteral("SpezialButton-Tooltiptext=") + Einzeilig(b.Tooltiptext)
          << QStringLiteral("SpezialButton-Systembutton=") + Flagtext(b.SystemButton)
          << QStringLiteral("SpezialButton-Grafik=") + Einzeilig(b.Grafik);
    }
    for (const cSuchbegriff& b : colSuchbegriffe) {
        const bool alle = ModulDownloadsuche::SuchfelderGleich(b.Suchfelder, ModulDownloadsuche::AlleSuchfelder());
        z << QStringLiteral("Downloadsuche-Suchtext=") + Einzeilig(QString(b.Suchtext).replace(QLatin1Char('"'), QStringLiteral("[AZ]")))
          << QStringLiteral("Downloadsuche-Anzeigen=") + Flagtext(b.Anzeigen)
          << QStringLiteral("Downloadsuche-Favoritenliste=") + Flagtext(b.Favoritenliste)
          << QStringLiteral("Downloadsuche-Erinnerung=") + Flagtext(b.Erinnerung)
          << QStringLiteral("Downloadsuche-Aufzeichnung=") + Flagtext(b.Aufzeichnung)
          << QStringLiteral("Downloadsuche-Suchfelder=") + (alle ? QStringLiteral("(alle)") : Einzeilig(b.Suchfelder));
    }
    for (const cFinder& f : colFinder)
        z << QStringLiteral("Finder-Name=") + Einzeilig(f.Name) << QStringLiteral("Finder-Beschreibung=") + Einzeilig(f.Beschreibung)
          << QStringLiteral("Finder-SQLCode=") + UmbruchKodieren(f.SQLCode);
    for (const auto& s : GemeinsamesModul::colFavoritenSender)
        z << QStringLiteral("FavoritenSender=") + Einzeilig(s->Key);
    Zeilen(z, NachDenListen());
    return Plattform::ZuCp1252(z.join(kCRLF) + kCRLF);
}

bool ExportdateiSchreiben(const QString& datei, QString* fehler)
{
    QString grund;
    if (Plattform::AtomarSchreiben(datei, ExportdateiInhalt(), &grund))
        return true;
    if (fehler)
        *fehler = QStringLiteral("Die Datei \"") + datei + QStringLiteral("\" kann nicht geschrieben werden.") +
                  (grund.isEmpty() ? QString() : kCRLF + grund);
    return false;
}

Leseergebnis ExportdateiLesen(const QByteArray& inhalt)
{
    Leseergebnis r;
    const QStringList zeilen = InZeilen(inhalt);
    if (inhalt.isEmpty()) {
        const Laufzeitfehler f(62);
        r.Fehlernummer = f.Nummer;
        r.Beschreibung = f.Beschreibung + QStringLiteral(" (die Datei ist leer).");
        r.Quelle = QStringLiteral("Import");
        return r;
    }
    if (zeilen.first().trimmed().toLower() != kKopf.toLower()) {
        r.UnbekanntesFormat = true;
        return r;
    }
    const Stand vorher;
    int zeilennummer = 1;
    try {
        Lesen(zeilen, zeilennummer);
        r.Ok = true;
    } catch (const Laufzeitfehler& f) {
        vorher.Zurueck();
        r.Fehlernummer = f.Nummer;
        r.Beschreibung = f.Beschreibung + kCRLF + QStringLiteral("Zeile %1: ").arg(zeilennummer) +
                         zeilen.value(zeilennummer - 1).left(200) + kCRLF + kCRLF +
                         QStringLiteral("Die Einstellungen wurden nicht geändert.");
        r.Quelle = f.Quelle.isEmpty() ? QStringLiteral("Import") : f.Quelle;
    }
    return r;
}

Leseergebnis ExportdateiEinlesen(const QString& datei)
{
    Leseergebnis r;
    r.Quelle = QStringLiteral("Import");
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly)) {
        r.Fehlernummer = Fehlernummer::DateiNichtGefunden;
        r.Beschreibung = QStringLiteral("Die Datei \"") + datei + QStringLiteral("\" kann nicht geöffnet werden.");
        return r;
    }
    if (f.size() > MaximaleDateigroesse) {
        r.Fehlernummer = 7;
        r.Beschreibung = QStringLiteral("Die Datei \"") + datei +
                         QStringLiteral("\" ist zu groß für eine Exportdatei der Einstellungen (höchstens %1 MB).")
                             .arg(MaximaleDateigroesse / (1024 * 1024));
        return r;
    }
    const QByteArray inhalt = f.read(MaximaleDateigroesse + 1);
    if (f.error() != QFileDevice::NoError) {
        r.Fehlernummer = 57;
        r.Beschreibung = QStringLiteral("Die Datei \"") + datei + QStringLiteral("\" kann nicht gelesen werden.");
        return r;
    }
    return ExportdateiLesen(inhalt);
}

QString FinderTextUmwandeln(const QString& Name, const QString& SQLCode)
{
    QString t = UmbruchDekodieren(SQLCode);
    t = JokerErsetzen(t, QStringLiteral("*Thrill="), QStringLiteral("*Spannung="));
    t = JokerErsetzen(t, QStringLiteral("*Humor="), QStringLiteral("*Spaß="));
    t = JokerErsetzen(t, QStringLiteral("Order by Datum,Uhrzeit,Sendersorter"), QStringLiteral("Order by Datum,Uhrzeit"));
    if (Name == QStringLiteral("Sci-Fi-Finder") && !t.contains(QStringLiteral("'*Science*fiction*'"), Qt::CaseInsensitive))
        t = QStringLiteral(" Select * from TVDaten") + kCRLF + QStringLiteral(" Where Datum >= Date()") + kCRLF +
            QStringLiteral(" and Kategorietext like '*Science*fiction*'") + kCRLF + QStringLiteral(" Order by Datum,Uhrzeit") + kCRLF;
    if (t.contains(QStringLiteral("TVDaten"))) {
        const qsizetype where = t.indexOf(QStringLiteral("Where "));
        if (where >= 0)
            t = QStringLiteral("Select * from FinderBasis") + kCRLF + t.mid(where);
        const auto uebersicht = [](const char* bedingung, const char* film) {
            return QStringLiteral("Select * from Sendungen") + kCRLF + QString::fromUtf8(bedingung) + kCRLF +
                   QString::fromUtf8(film) + kCRLF + QStringLiteral("and Beginn>=dateadd('h',5,dateanz())") + kCRLF +
                   QStringLiteral("and Beginn<=dateadd('h',29,dateanz())") + kCRLF + QStringLiteral("Order by Beginn;") + kCRLF;
        };
        if (Name == QStringLiteral("Übersicht1-Finder")) {
            t = uebersicht("Where Bewertung in (3,4,5)", "and KzFilm=true");
        } else if (Name == QStringLiteral("Übersicht2-Finder")) {
            t = uebersicht("Where Bewertung=6", "and KzFilm=false");
        } else {
            t = JokerErsetzen(t, QStringLiteral("TVDaten"), QStringLiteral("FinderBasis"));
            t = JokerErsetzen(t, QStringLiteral("Datum >= Date()"), QStringLiteral("Beginn>=Date()"));
            t = JokerErsetzen(t, QStringLiteral("Datum>=Date()"), QStringLiteral("Beginn>=Date()"));
            t = JokerErsetzen(t, QStringLiteral("Datum,Uhrzeit"), QStringLiteral("Beginn"));
        }
    }
    return JokerErsetzen(t, QStringLiteral("Select * from TVDaten"), QStringLiteral("Select * from FinderBasis"));
}

bool Exportieren(const std::function<void()>& auslesen)
{
    if (AnderesKontoVerweigert())
        return false;
    const QString datei = DateiWaehlen(true);
    if (datei.isEmpty())
        return false;
    QString fehler;
    bool ok = false;
    {
        Sanduhr::Ein();
        const auto aus = qScopeGuard([] { Sanduhr::Aus(); });
        if (auslesen)
            auslesen();
        ok = ExportdateiSchreiben(datei, &fehler);
    }
    if (!ok) {
        Plattform::MsgBox(QStringLiteral("Die Einstellungen wurden nicht exportiert.") + kCRLF + fehler, Box::Critical,
                          QStringLiteral("Export"));
        return false;
    }
    Plattform::MsgBox(QStringLiteral("Einstellungen exportiert."), Box::Information, QStringLiteral("Export"));
    return true;
}

Importergebnis Importieren()
{
    if (AnderesKontoVerweigert())
        return Importergebnis::NichtsGeaendert;
    const QString datei = DateiWaehlen(false);
    try {
        ModulGrundbefehle::SetzeArbeitsOrdner();
    } catch (const Laufzeitfehler&) {
    }
    if (datei.isEmpty())
        return Importergebnis::NichtsGeaendert;
    Leseergebnis r;
    {
        Sanduhr::Ein();
        const auto aus = qScopeGuard([] { Sanduhr::Aus(); });
        r = ExportdateiEinlesen(datei);
    }
    if (r.UnbekanntesFormat) {
        Plattform::MsgBox(QStringLiteral("Unbekanntes Dateiformat."), Box::Critical, QStringLiteral("Import"));
        return Importergebnis::NichtsGeaendert;
    }
    if (!r.Ok) {
        Plattform::MsgBox(QStringLiteral("(%1) ").arg(r.Fehlernummer) + r.Beschreibung, Box::Critical, r.Quelle);
        return Importergebnis::NichtsGeaendert;
    }
    return Importergebnis::Eingelesen;
}

}
