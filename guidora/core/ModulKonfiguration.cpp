#include "guidora/core/ModulKonfiguration.h"

#include "guidora/core/ModulDownloadsuche.h"
#include "guidora/core/ModulMain.h"
#include "guidora/core/ModulSpezialButtons.h"
#include "platform/core/Datum.h"
#include "platform/core/Prompter.h"
#include "platform/core/Uhr.h"
#include "platform/registry/Registrierungsspeicher.h"
#include "shared/Einstellungen.h"
#include "shared/FormSysFehler.h"
#include "shared/GemeinsamesModulMarkierungen.h"
#include "shared/GemeinsamesModulSender.h"
#include "shared/ModulDatenbankzugriff.h"
#include "shared/ModulEinstellungsarray.h"
#include "shared/ModulGrundbefehle.h"
#include "shared/ModulRegistrierung.h"
#include "shared/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace ModulKonfiguration {

using namespace ModulMain;

namespace {

const QString kCRLF = QStringLiteral("\r\n");

QString BoolText(bool b)
{
    return b ? QStringLiteral("True") : QStringLiteral("False");
}

std::function<int()> g_breite;

// The screen width in pixels; 0 without a real screen (offscreen runs), where no look
// is switched.
int Bildschirmbreite()
{
    if (g_breite)
        return g_breite();
    const QString plattform = QGuiApplication::platformName();
    if (plattform == QStringLiteral("offscreen") || plattform == QStringLiteral("minimal"))
        return 0;
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->geometry().width() : 0;
}

void ListenLaden(const Variant& feld)
{
    // Search history.
    colSuchtexte.Clear();
    {
        const int n = feld(108).ToInteger();
        const Variant& a = feld(109);
        for (int i = 1; i <= n; ++i)
            colSuchtexte.Add(a(i).ToString());
    }
    // New-data search terms; arrays of older versions have only two rows.
    colSuchbegriffe.Clear();
    {
        const int32_t n = feld(110).ToLong();
        const Variant& a = feld(111);
        const int zeilen = n > 0 ? a.UBound(1) : 0;
        for (int i = 1; i <= n; ++i) {
            cSuchbegriff b;
            b.Suchtext = a(1, i).ToString();
            b.Suchfelder = a(2, i).ToString();
            if (zeilen >= 3)
                b.Anzeigen = a(3, i).ToBool();
            if (zeilen >= 4)
                b.Favoritenliste = a(4, i).ToBool();
            if (zeilen >= 5)
                b.Erinnerung = a(5, i).ToBool();
            if (zeilen >= 6)
                b.Aufzeichnung = a(6, i).ToBool();
            if (b.Suchfelder.isEmpty() || b.Suchfelder == QStringLiteral("(alle)"))
                b.Suchfelder = ModulDownloadsuche::AlleSuchfelder();
            colSuchbegriffe.Add(b);
        }
    }
    // Special buttons: the look's built-in ones first, then the saved ones.
    {
        const int32_t n = feld(112).ToLong();
        if (n > 0) {
            colSpezialButtons.Clear();
            SpezialButtonTabelleDesLooks();
            const Variant& a = feld(113);
            for (int i = 1; i <= n; ++i) {
                cSpezialButton b;
                b.Programmfunktion = a(1, i).ToString();
                b.ProgrammfunktionParameter = a(2, i).ToString();
                b.Tooltiptext = a(3, i).ToString();
                b.Grafik = a(4, i).ToString().trimmed().toLower();
                if (b.Grafik == QStringLiteral("tips"))
                    b.Grafik = QStringLiteral("tipps");
                b.SystemButton = false;
                if (colSpezialButtons.Enthaelt(b.Schluessel())) {
                    Plattform::MsgBox(QStringLiteral("Ein ungültiges Extra-Element wurde in den Einstellungen gefunden und entfernt."),
                                      Box::Exclamation, AppName());
                    continue;
                }
                try {
                    colSpezialButtons.Add(b, b.Schluessel());
                } catch (const Laufzeitfehler&) {
                }
            }
        }
    }
    // Finders: the collection is not emptied first; equal names get a counter.
    {
        const int32_t n = feld(114).ToLong();
        const Variant& a = feld(115);
        for (int i = 1; i <= n; ++i) {
            cFinder f;
            f.Name = a(1, i).ToString();
            f.Beschreibung = a(2, i).ToString();
            f.SQLCode = a(3, i).ToString();
            f.Name = ModulGrundbefehle::GetEindeutigenSchluessel(colFinder, f.Name);
            colFinder.Add(f, f.Name);
        }
    }
}

void ListenSpeichern(Variant& feld)
{
    {
        const int n = std::min(colSuchtexte.Count(), 29);
        feld(108) = Variant(static_cast<int16_t>(n));
        if (n > 0) {
            Variant a = Variant::Array1(1, n);
            for (int i = 1; i <= n; ++i)
                a(i) = colSuchtexte(i);
            feld(109) = a;
        } else {
            feld(109) = Variant();
        }
    }
    {
        const int n = colSuchbegriffe.Count();
        feld(110) = Variant(static_cast<int32_t>(n));
        if (n > 0) {
            Variant a = Variant::Array2(1, 6, 1, n);
            for (int i = 1; i <= n; ++i) {
                const cSuchbegriff& b = colSuchbegriffe(i);
                a(1, i) = b.Suchtext;
                a(2, i) = ModulDownloadsuche::SuchfelderGleich(b.Suchfelder, ModulDownloadsuche::AlleSuchfelder())
                              ? QStringLiteral("(alle)")
                              : b.Suchfelder;
                a(3, i) = BoolText(b.Anzeigen);
                a(4, i) = BoolText(b.Favoritenliste);
                a(5, i) = BoolText(b.Erinnerung);
                a(6, i) = BoolText(b.Aufzeichnung);
            }
            feld(111) = a;
        } else {
            feld(111) = Variant();
        }
    }
    {
        std::vector<const cSpezialButton*> eigene;
        for (const cSpezialButton& b : colSpezialButtons)
            if (!b.SystemButton)
                eigene.push_back(&b);
        const int n = static_cast<int>(eigene.size());
        feld(112) = Variant(static_cast<int32_t>(n));
        if (n > 0) {
            Variant a = Variant::Array2(1, 4, 1, n);
            for (int i = 1; i <= n; ++i) {
                const cSpezialButton& b = *eigene[static_cast<std::size_t>(i - 1)];
                a(1, i) = b.Programmfunktion;
                a(2, i) = b.ProgrammfunktionParameter;
                a(3, i) = b.Tooltiptext;
                a(4, i) = b.Grafik;
            }
            feld(113) = a;
        } else {
            feld(113) = Variant();
        }
    }
    {
        const int n = colFinder.Count();
        feld(114) = Variant(static_cast<int32_t>(n));
        if (n > 0) {
            Variant a = Variant::Array2(1, 3, 1, n);
            for (int i = 1; i <= n; ++i) {
                a(1, i) = colFinder(i).Name;
                a(2, i) = colFinder(i).Beschreibung;
                a(3, i) = colFinder(i).SQLCode;
            }
            feld(115) = a;
        } else {
            feld(115) = Variant();
        }
    }
}

void RegistrySchreiben()
{
    struct Wert {
        const char* schluessel;
        const char* name;
        Variant wert;
    };
    const Wert werte[] = {
        {"Gemeinsames", "DBDatei", Einstellungen.DBDatei},
        {"Gemeinsames", "ProgrammPath", ProgrammPath},
        {"Gemeinsames", "DownloadVerfahren", Einstellungen.DownloadVerfahren},
        {"Gemeinsames", "Version", QStringLiteral("530")},
        {"Gemeinsames", "VersionAnz", QStringLiteral(QUINTARO_VERSION)},
        {"Gemeinsames", "ProgrammHyperlinksPath", Einstellungen.ProgrammHyperlinksPath},
        {"Gemeinsames", "GUIName", Einstellungen.GUIName},
        {"Guidora", "NochUnbenutzt", Einstellungen.NochUnbenutzt},
        {"Guidora", "NetzwerkDatenbankPath", Einstellungen.NetzwerkDatenbankPath},
        {"Guidora", "NetzwerkHyperlinksPath", Einstellungen.NetzwerkHyperlinksPath},
        {"Guidora", "NetzwerkDatenablage", Einstellungen.NetzwerkDatenablage},
        {"Nudgebell", "Liveupdate", Einstellungen.Liveupdate},
        {"Nudgebell", "LiveUpdateIntervall", static_cast<int32_t>(Einstellungen.LiveUpdateIntervall)},
        {"Nudgebell", "LiveUpdateStartZeiten", Einstellungen.LiveUpdateStartZeiten},
    };
    QString offen;
    for (const Wert& w : werte) {
        const QString schluessel = RegistrierSchluessel(QString::fromUtf8(w.schluessel));
        if (schluessel != offen) {
            if (!ModulRegistrierung::RegSchluesselVorhanden(HKEY_LOCAL_MACHINE, schluessel))
                ModulRegistrierung::RegSchluesselAnlegen(HKEY_LOCAL_MACHINE, schluessel, QStringLiteral("Anwendungsdaten"));
            offen = schluessel;
        }
        ModulRegistrierung::RegWertSchreiben(HKEY_LOCAL_MACHINE, schluessel, QString::fromUtf8(w.name), w.wert);
    }
}

bool IstProgrammordnerDatenbank(const QString& pfad)
{
    return pfad.toLower() == (ProgrammPath + QStringLiteral("tvdaten.mdb")).toLower();
}

}

void BildschirmbreiteSetzen(std::function<int()> breite)
{
    g_breite = std::move(breite);
}

QString RegistrierSchluessel(const QString& unterschluessel)
{
    return QStringLiteral("Software\\Ornavel\\Guidora\\") + unterschluessel;
}

void SpezialButtonTabelleDesLooks()
{
    const QString look = Einstellungen.GUIName.toLower();
    if (look == QStringLiteral("quintaro4"))
        ModulSpezialButtons::SpezialButtonGrafikenSetzen4();
    else if (look == QStringLiteral("quintaro5"))
        ModulSpezialButtons::SpezialButtonGrafikenSetzen5();
}

void Voreinstellungen()
{
    const Einstellungssatz alt = Einstellungen;
    Einstellungen = Einstellungssatz();
    Einstellungen.PfadvorgabenSetzen(ProgrammPath);
    // A reset keeps these.
    Einstellungen.SendungsOptionenInKurzForm = alt.SendungsOptionenInKurzForm;
    Einstellungen.FormOberflächeLeft = alt.FormOberflächeLeft;
    Einstellungen.FormOberflächeTop = alt.FormOberflächeTop;
    Einstellungen.FormOberflächeWidth = alt.FormOberflächeWidth;
    Einstellungen.FormOberflächeHeight = alt.FormOberflächeHeight;
    Einstellungen.VersucheBeiZugriffskollision = alt.VersucheBeiZugriffskollision;

    const double heute = Plattform::Heute();
    AnzeigeDatum = heute;
    GewählteSenderNr = 1;
    DatenVerfügbarVonDatum = Plattform::DateSerial(1976, 8, 3);
    DatenVerfügbarBisDatum = Plattform::DateSerial(1976, 8, 3);
    ErsterTagInTagesLeiste = ModulGrundbefehle::GetWochenanfang(heute);
    ZeitfensterUhrzeit = Plattform::TimeSerial(23, 59, 59);
    TempPath = ProgrammPath + QStringLiteral("Temp/");
    Einstellungen.KonfigINFDatei = QStringLiteral("velmora.cfg");
    DialogHintergrundFarbe = static_cast<int32_t>(0x8000000F);
    TippIndex = 0;
    SeitenModus = 0;
}

void KonfigurationLaden()
{
    if (ModulEinstellungsarray::EinstellungsdateiVorhanden()) {
        const Variant feld = ModulEinstellungsarray::GetEinstellungsarray();

        Einstellungen.DBDatei = feld(1).ToString();
        if (!ModulGrundbefehle::DateiVorhanden(Einstellungen.DBDatei)) {
            const QString text = QStringLiteral("Die Datenbankdatei \"") + Einstellungen.DBDatei +
                                 QStringLiteral("\" kann nicht gefunden werden.") + kCRLF +
                                 QStringLiteral("Möchten Sie stattdessen die lokale Datenbankdatei verwenden?");
            if (Plattform::MsgBox(text, Box::YesNo | Box::Exclamation, QStringLiteral("Datenbankdatei")) != Box::Yes)
                throw SofortBeenden{};
            Einstellungen.DBDatei = ProgrammPath + QStringLiteral("tvdaten.mdb");
        }
        Einstellungen.DownloadVerfahren = feld(3).ToString();
        Einstellungen.ProgrammHyperlinksPath = feld(6).ToString();
        if (!ModulGrundbefehle::OrdnerVorhanden(Einstellungen.ProgrammHyperlinksPath)) {
            const QString text = QStringLiteral("Der Hyperlinks-Ordner \"") + Einstellungen.ProgrammHyperlinksPath +
                                 QStringLiteral("\" kann nicht gefunden werden.") + kCRLF +
                                 QStringLiteral("Möchten Sie stattdessen den lokalen Ordner verwenden?");
            if (Plattform::MsgBox(text, Box::YesNo | Box::Exclamation, QStringLiteral("Hyperlinks-Ordner")) != Box::Yes)
                throw SofortBeenden{};
            Einstellungen.ProgrammHyperlinksPath = ProgrammPath + QStringLiteral("Hyperlinks/");
        }
        Einstellungen.AusFeldLesen(feld);
        ListenLaden(feld);
    }

    // Network storage: a database outside the program folder.
    if (!IstProgrammordnerDatenbank(Einstellungen.DBDatei) && Einstellungen.DBDatei != QStringLiteral("tvdaten.mdb") &&
        !Einstellungen.NetzwerkDatenablage) {
        Einstellungen.NetzwerkDatenablage = true;
        Einstellungen.NetzwerkDatenbankPath = Einstellungen.DBDatei;
        Einstellungen.NetzwerkHyperlinksPath = Einstellungen.ProgrammHyperlinksPath;
    }
    if (Einstellungen.GUIName.toLower() == QStringLiteral("quintaro5")) {
        const int breite = Bildschirmbreite();
        if (breite > 0 && breite < 1024) {
            Plattform::MsgBox(QStringLiteral("Für das Erscheinungsbild \"Quintaro Modern\" benötigen Sie eine "
                                             "Bildschirmauflösung von mindestens 1024x768. Der Quintaro wird jetzt in der "
                                             "Classic-Ansicht dargestellt."),
                              Box::Exclamation, QStringLiteral("Bildschirmauflösung"));
            Einstellungen.GUIName = QStringLiteral("quintaro4");
        }
    }
    if (Einstellungen.StartWindowState == 1)
        Einstellungen.StartWindowState = 0;
    if (!Einstellungen.DBDatei.isEmpty() && ModulGrundbefehle::GetPfad(Einstellungen.DBDatei).trimmed().isEmpty())
        Einstellungen.DBDatei = ProgrammPath + Einstellungen.DBDatei;
    if (KommandozeileEnthaelt(QStringLiteral("/differentuser")))
        Einstellungen.IEKontextMenü = false;
}

void KonfigurationSpeichern()
{
    if (Einstellungen.NochUnbenutzt)
        Einstellungen.NochUnbenutzt = false;

    Dao::Database db = ModulDatenbankzugriff::DatenbankOeffnen(Einstellungen.DBDatei);
    // Only the channels this run knows: one that came into the table after it was read
    // keeps the choice it came with.
    QStringList andere;
    for (const auto& s : GemeinsamesModul::colAlleSender)
        if (!GemeinsamesModul::colFavoritenSender.Enthaelt(s->Key))
            andere << ModulGrundbefehle::SQLText(s->Key);
    if (!andere.isEmpty())
        ModulDatenbankzugriff::SQLAusfuehren(db, QStringLiteral("Update Sender Set Favorit=false, SortNr=0 Where SenderKennung In (") +
                                                     andere.join(QLatin1Char(',')) + QStringLiteral(")"));
    int i = 0;
    for (const auto& s : GemeinsamesModul::colFavoritenSender) {
        ++i;
        ModulDatenbankzugriff::SQLAusfuehren(db, QStringLiteral("Update Sender Set Favorit=true, SortNr=") + QString::number(i) +
                                                     QStringLiteral(" Where SenderKennung=") +
                                                     ModulGrundbefehle::SQLText(s->Key));
    }
    ModulDatenbankzugriff::DBObjektSchliessen(db);

    Variant feld = ModulEinstellungsarray::EinstellungsdateiVorhanden() ? ModulEinstellungsarray::GetEinstellungsarray()
                                                                       : ModulEinstellungsarray::NeuesEinstellungsarray();
    Einstellungen.InFeldSchreiben(feld);
    feld(2) = ProgrammPath;
    feld(4) = QStringLiteral("530");
    feld(5) = QStringLiteral(QUINTARO_VERSION);
    feld(69) = GemeinsamesModul::GetBenutzername();
    ListenSpeichern(feld);
    ModulEinstellungsarray::SetEinstellungsarray(feld);

    RegistrySchreiben();
}

bool KonfigurationSpeichernGemeldet(const QString& ort)
{
    try {
        KonfigurationSpeichern();
        return true;
    } catch (const Laufzeitfehler& e) {
        FormSysFehler::ShowFehler(QStringLiteral("Die Einstellungen konnten nicht gespeichert werden: ") + e.Beschreibung, e, ort,
                                  QStringLiteral("Fehler"), false, false, false);
        return false;
    }
}

}
