#pragma once
// The side panel control behind the window's panel calls.
#include "guidora/mainwindow/Seitenleiste.h"
#include <memory>

class PanelStrip;

class PanelStripAnbindung : public Seitenleiste {
public:
    PanelStripAnbindung();
    ~PanelStripAnbindung() override;
    PanelStrip* Steuerung() const { return m_panel; }

    QWidget* Steuerelement() override;
    void Clear() override;
    void EnableDragAndDrop(bool an) override;
    void EnableResizeElement(bool an) override;
    void LoadGrafiken(const Variant& dateien) override;
    void AddElement(const QString& name, int typ, const Variant& einstellungen) override;
    void Paint() override;
    void ClickProgrammeItem(const QString& element, const QString& key) override;
    void ClickProgrammeNext(const QString& element, const QString& key) override;
    void ClickProgrammePrev(const QString& element, const QString& key) override;
    void ClickOptionsItem(const QString& element, int index) override;
    void SetMousecursorSanduhr(bool an) override;
    QString GetElementePositionString() override;
    void SubclassingEin() override;
    void SubclassingAus() override;
    QImage ElementBild(int index) override;
    QImage BereichBild(int element, int bereich) override;
    void EreignisseVerbinden(FormOberfläche5* fenster) override;

private:
    PanelStrip* m_panel;  // owned by the window once placed there
};
