#pragma once
// What the window asks of its side panel control. The control itself lives in its own
// library; an adapter there (or the stand-in of this folder while it is missing)
// implements these calls, and the control's events reach the window's handlers.
#include "platform/core/Variant.h"
#include <QList>
#include <QString>
#include <QStringList>

class QWidget;
class FormOberfläche5;
#include <QImage>

class Seitenleiste {
public:
    virtual ~Seitenleiste() = default;
    virtual QWidget* Steuerelement() = 0;
    virtual void Clear() = 0;
    virtual void EnableDragAndDrop(bool an) = 0;
    virtual void EnableResizeElement(bool an) = 0;
    // An array 1..15 of picture files, in the control's order.
    virtual void LoadGrafiken(const Variant& dateien) = 0;
    // The settings array is indexed from 0, as the control reads it.
    virtual void AddElement(const QString& name, int typ, const Variant& einstellungen) = 0;
    virtual void Paint() = 0;
    virtual void ClickProgrammeItem(const QString& element, const QString& key) = 0;
    virtual void ClickProgrammeNext(const QString& element, const QString& key) = 0;
    virtual void ClickProgrammePrev(const QString& element, const QString& key) = 0;
    virtual void ClickOptionsItem(const QString& element, int index) = 0;
    virtual void SetMousecursorSanduhr(bool an) = 0;
    virtual QString GetElementePositionString() = 0;
    virtual void SubclassingEin() = 0;
    virtual void SubclassingAus() = 0;
    // Picture of an element or of one hit area, for the floating drag picture.
    virtual QImage ElementBild(int index) = 0;
    virtual QImage BereichBild(int element, int bereich) = 0;
    // Binds the control's events to the window's handlers.
    virtual void EreignisseVerbinden(FormOberfläche5*) {}
};

// One element as the window builds it for AddElement.
struct Panelelement {
    QString Name;
    int Typ = 0;
    Variant Einstellungen;  // array from 0
};
