#include "guidora/mainwindow/FensterRahmen.h"
#include "guidora/core/ModulSeitenanzeige.h"
#include "guidora/pages/Bildfeld.h"
#include "guidora/mainwindow/FormOberfläche5.h"
#include "guidora/pages/ModulTagesfarben.h"
#include "guidora/pages/Seitenbrowser.h"
#include <QLabel>

using Anbindung::E;
using Anbindung::Z;

void FensterRahmen::BrowserVerbergen()
{
    Seitenrahmen::BrowserVerbergen();
    m_f.Hauptbrowser->hide();
}

void FensterRahmen::BrowserZeigen()
{
    Seitenrahmen::BrowserZeigen();
    m_f.Hauptbrowser->show();
}

int FensterRahmen::BrowserBreite() const
{
    return m_f.Hauptbrowser->width();
}

void FensterRahmen::BrowserNavigieren(const QString& pfad)
{
    Seitenrahmen::BrowserNavigieren(pfad);
    m_f.Hauptbrowser->Navigate(pfad);
    Anbindung::WartenBisBrowserBereit(m_f.Hauptbrowser);
}

void FensterRahmen::SeiteAnzeigen(const QString& pfad, const QString& titelNeuesFenster, bool neuesFenster)
{
    Seitenrahmen::SeiteAnzeigen(pfad, titelNeuesFenster, neuesFenster);
    ModulSeitenanzeige::SeiteAnzeigen(pfad, false, titelNeuesFenster, neuesFenster);
}

void FensterRahmen::SeiteRefreshZaehlerNull()
{
    m_f.SeiteRefreshZähler = 0;
}

void FensterRahmen::TiteltextSetzen(const QString& text)
{
    Seitenrahmen::TiteltextSetzen(text);
    m_f.StandardFrameTiteltext1->setText(text);
    m_f.StandardFrameTiteltext2->setText(text);
}

void FensterRahmen::LeistenfarbeSetzen(int32_t farbe)
{
    Seitenrahmen::LeistenfarbeSetzen(farbe);
    m_f.StandardFrameLeisteOben->HintergrundSetzen(ModulTagesfarben::RGBZuFarbe(farbe));
    m_f.StandardFrameLeisteRechts->HintergrundSetzen(ModulTagesfarben::RGBZuFarbe(farbe));
}

void FensterRahmen::AnsichtMarkieren(int16_t index)
{
    Seitenrahmen::AnsichtMarkieren(index);
    if (Seitenleiste* p = m_f.Panel()) {
        try {
            p->ClickOptionsItem(QStringLiteral("ansicht"), index);
        } catch (...) {
            // A panel without the view list has nothing to mark.
        }
    }
}

void FensterRahmen::TagesLeisteAktualisieren(bool gewaehltenTagZeigen)
{
    m_f.TagesLeisteAktualisieren(gewaehltenTagZeigen);
}

bool FensterRahmen::VorschauSichtbar() const
{
    return m_f.StandardFrameWebbrowserVorschau->isVisibleTo(&m_f);
}

void FensterRahmen::VorschauSichtbarSetzen(bool sichtbar)
{
    Seitenrahmen::VorschauSichtbarSetzen(sichtbar);
    m_f.StandardFrameWebbrowserVorschau->setVisible(sichtbar);
}

void FensterRahmen::RahmenNeuOrdnen()
{
    m_f.StandardFrame->update();
    m_f.Form_Resize();
}

void FensterRahmen::StandardFrameZeigen()
{
    m_f.StandardFrame->show();
}

bool FensterRahmen::GrosseSchriftAktiv() const
{
    return E().SchriftKorrektur == 2;
}

void FensterRahmen::FenstertitelSetzen(const QString& text)
{
    Seitenrahmen::FenstertitelSetzen(text);
    m_f.setWindowTitle(text);
}

void FensterRahmen::VorschauNavigieren(const QString& pfad)
{
    Seitenrahmen::VorschauNavigieren(pfad);
    m_f.Vorschaubrowser->Navigate(pfad);
}

void FensterRahmen::VorschauTagSetzen(const QString& tag)
{
    Seitenrahmen::VorschauTagSetzen(tag);
    m_f.StandardFrameWebbrowserVorschau->Tag = tag;
}

void FensterRahmen::VorschauTitelfarbeSetzen(int32_t farbe)
{
    Seitenrahmen::VorschauTitelfarbeSetzen(farbe);
    m_f.WebBrowserVorschauTitel->HintergrundSetzen(ModulTagesfarben::RGBZuFarbe(farbe));
}

int32_t FensterRahmen::GetRGBTagesfarbe(double datum) const
{
    return m_f.GetRGBTagesfarbe(datum);
}

QString FensterRahmen::GetHTMLTagesfarbe(double datum) const
{
    return ModulTagesfarben::HTMLTagesfarbe(datum, Z().DatenVerfügbarVon, Z().DatenVerfügbarBis);
}

void FensterRahmen::LetzteAnsichtSetzen(int16_t ansicht)
{
    Seitenrahmen::LetzteAnsichtSetzen(ansicht);
    Z().LetzteAnsicht = ansicht;
}

double FensterRahmen::GewaehltesDatum() const
{
    return Z().GewähltesDatum;
}
