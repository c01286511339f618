#pragma once
// The main window as the page builders of the modern look see it: each change a builder
// makes is kept by the base and shown on the window's controls.
#include "guidora/builders/Seitenrahmen.h"

class FormOberfläche5;

class FensterRahmen : public Seitenrahmen {
public:
    explicit FensterRahmen(FormOberfläche5& fenster) : m_f(fenster) {}

    void BrowserVerbergen() override;
    void BrowserZeigen() override;
    int BrowserBreite() const override;
    void BrowserNavigieren(const QString& pfad) override;
    void SeiteAnzeigen(const QString& pfad, const QString& titelNeuesFenster, bool neuesFenster) override;
    void SeiteRefreshZaehlerNull() override;
    void TiteltextSetzen(const QString& text) override;
    void LeistenfarbeSetzen(int32_t farbe) override;
    void AnsichtMarkieren(int16_t index) override;
    void TagesLeisteAktualisieren(bool gewaehltenTagZeigen) override;
    bool VorschauSichtbar() const override;
    void VorschauSichtbarSetzen(bool sichtbar) override;
    void RahmenNeuOrdnen() override;
    void StandardFrameZeigen() override;
    bool GrosseSchriftAktiv() const override;
    void FenstertitelSetzen(const QString& text) override;
    void VorschauNavigieren(const QString& pfad) override;
    void VorschauTagSetzen(const QString& tag) override;
    void VorschauTitelfarbeSetzen(int32_t farbe) override;
    int32_t GetRGBTagesfarbe(double datum) const override;
    QString GetHTMLTagesfarbe(double datum) const override;
    void LetzteAnsichtSetzen(int16_t ansicht) override;
    double GewaehltesDatum() const override;

private:
    FormOberfläche5& m_f;
};
