#include "guidora/builders/Seitenrahmen.h"

#include "guidora/core/ModulMain.h"
#include "platform/core/Datum.h"
#include "platform/core/Laufzeitfehler.h"
#include "shared/FormSysFehler.h"
#include "platform/core/Uhr.h"

Seitenrahmen::~Seitenrahmen() = default;

void Seitenrahmen::BrowserVerbergen() { m_browserSichtbar = false; }
void Seitenrahmen::BrowserZeigen() { m_browserSichtbar = true; }
int Seitenrahmen::BrowserBreite() const { return browserBreite; }
void Seitenrahmen::BrowserNavigieren(const QString& pfad) { m_navigiert = pfad; }
void Seitenrahmen::SeiteAnzeigen(const QString& pfad, const QString&, bool neuesFenster)
{
    if (!neuesFenster)
        BrowserNavigieren(pfad);
}
void Seitenrahmen::SeiteRefreshZaehlerNull() {}
void Seitenrahmen::TiteltextSetzen(const QString& text) { m_titel = text; }
QString Seitenrahmen::Titeltext() const { return m_titel; }
void Seitenrahmen::LeistenfarbeSetzen(int32_t farbe) { m_farbe = farbe; }
int32_t Seitenrahmen::Leistenfarbe() const { return m_farbe; }
void Seitenrahmen::AnsichtMarkieren(int16_t index) { m_ansicht = index; }
void Seitenrahmen::TagesLeisteAktualisieren(bool) {}
bool Seitenrahmen::VorschauSichtbar() const { return m_vorschauSichtbar; }
void Seitenrahmen::VorschauSichtbarSetzen(bool sichtbar) { m_vorschauSichtbar = sichtbar; }
void Seitenrahmen::RahmenNeuOrdnen() {}
void Seitenrahmen::StandardFrameZeigen() {}
bool Seitenrahmen::GrosseSchriftAktiv() const { return grosseSchrift; }
void Seitenrahmen::FenstertitelSetzen(const QString& text) { m_fenstertitel = text; }
QString Seitenrahmen::Anwendungsname() const
{
    const QString name = ModulMain::AppName();
    return name.isEmpty() ? QStringLiteral("Velmora Quintaro") : name;
}
bool Seitenrahmen::DownloadSucheFormGeladen() const { return false; }
void Seitenrahmen::DownloadSucheTitelSetzen(const QString& text) { m_downloadSucheTitel = text; }
void Seitenrahmen::VorschauNavigieren(const QString& pfad) { m_vorschauNavigiert = pfad; }
void Seitenrahmen::VorschauTagSetzen(const QString& tag) { m_vorschauTag = tag; }
void Seitenrahmen::VorschauTitelfarbeSetzen(int32_t farbe) { m_vorschauTitelfarbe = farbe; }

namespace {
// Grey only once the range of the stored listings is known.
bool AusserhalbDerDaten(double tag)
{
    const double von = ModulMain::DatenVerfügbarVon;
    const double bis = ModulMain::DatenVerfügbarBis;
    if (bis == 0 || von == Plattform::DateSerial(1976, 8, 3))
        return false;
    return tag < von || tag > bis;
}
}  // namespace

int32_t Seitenrahmen::GetRGBTagesfarbe(double datum) const
{
    const double tag = Plattform::NurTag(datum);
    if (AusserhalbDerDaten(tag))
        return RGBFarbe(160, 160, 160);
    switch (Plattform::Wochentag(datum, 2)) {   // 1 = Monday
    case 1: return RGBFarbe(0, 127, 187);
    case 2: return RGBFarbe(76, 187, 187);
    case 3: return RGBFarbe(0, 127, 127);
    case 4: return RGBFarbe(127, 187, 34);
    case 5: return RGBFarbe(187, 76, 127);
    case 6: return RGBFarbe(255, 127, 0);
    default: return RGBFarbe(255, 187, 2);
    }
}

QString Seitenrahmen::GetHTMLTagesfarbe(double datum) const
{
    const int32_t farbe = GetRGBTagesfarbe(datum);
    return QStringLiteral("#%1%2%3")
        .arg(farbe & 0xFF, 2, 16, QLatin1Char('0'))
        .arg((farbe >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
        .arg((farbe >> 16) & 0xFF, 2, 16, QLatin1Char('0'))
        .toUpper();
}

void Seitenrahmen::LetzteAnsichtSetzen(int16_t ansicht) { ModulMain::LetzteAnsicht = ansicht; }
double Seitenrahmen::GewaehltesDatum() const
{
    return ModulMain::GewähltesDatum != 0 ? ModulMain::GewähltesDatum : Plattform::Heute();
}

bool Seitenrahmen::FinderSuchen(const QString& name, FinderDaten& gefunden) const
{
    const QString gesucht = name.trimmed().toLower();
    for (const cFinder& f : ModulMain::colFinder)
        if (f.Name.trimmed().toLower() == gesucht) {
            gefunden = {f.Name, f.Beschreibung, f.SQLCode};
            return true;
        }
    return false;
}

void Seitenrahmen::FinderHinzufuegen(const FinderDaten& f)
{
    const cFinder neu{f.Name, f.Beschreibung, f.SQLCode};
    if (ModulMain::colFinder.Enthaelt(f.Name))
        ModulMain::colFinder.Remove(f.Name);
    ModulMain::colFinder.Add(neu, f.Name);
}

std::vector<SuchbegriffDaten> Seitenrahmen::Suchbegriffe() const
{
    std::vector<SuchbegriffDaten> liste;
    for (const cSuchbegriff& b : ModulMain::colSuchbegriffe)
        liste.push_back({b.Suchtext, b.Suchfelder, b.Anzeigen, b.Favoritenliste, b.Erinnerung, b.Aufzeichnung});
    return liste;
}

std::vector<AddOnDaten> Seitenrahmen::AddOns() const
{
    std::vector<AddOnDaten> liste;
    for (const cAddOn& a : ModulMain::colAddOns)
        liste.push_back({a.SichtbarFuerSendungsoptionen(), a.KurzBeschreibung});
    return liste;
}

void Seitenrahmen::FehlerAnzeigen(const QString& text, const Laufzeitfehler& fehler)
{
    FormSysFehler::ShowFehler(text, fehler, QString(), QStringLiteral("Fehler"), false, false, false);
}
