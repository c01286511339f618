#include "guidora/mainwindow/PanelStripAnbindung.h"
#include "controls/PanelStrip/PanelStrip.h"
#include "guidora/mainwindow/FormOberfläche5.h"
#include "platform/core/Programmordner.h"
#include "platform/core/Vorlesen.h"

#include <QDir>

PanelStripAnbindung::PanelStripAnbindung() : m_panel(new PanelStrip)
{
    // Made just before the window, whose first browser sets the web engine up on this
    // thread: the panel's pictures are read meanwhile.
    const QDir gifs(Plattform::Programmordner() + QStringLiteral("/gifs"));
    QStringList dateien;
    for (const QString& name : gifs.entryList({QStringLiteral("velmora5_pstrip-*")}, QDir::Files))
        dateien << gifs.filePath(name);
    Plattform::BilderVorlesen(dateien);
}

PanelStripAnbindung::~PanelStripAnbindung()
{
    // Without a window the control is still ours.
    if (!m_panel->parent())
        delete m_panel;
}

QWidget* PanelStripAnbindung::Steuerelement() { return m_panel; }
void PanelStripAnbindung::Clear() { m_panel->Clear(); }
void PanelStripAnbindung::EnableDragAndDrop(bool an) { m_panel->EnableDragAndDrop = an; }
void PanelStripAnbindung::EnableResizeElement(bool an) { m_panel->EnableResizeElement = an; }
void PanelStripAnbindung::LoadGrafiken(const Variant& dateien) { m_panel->LoadGrafiken(dateien); }
void PanelStripAnbindung::AddElement(const QString& name, int typ, const Variant& einstellungen)
{
    m_panel->AddElement(name, typ, einstellungen);
}
void PanelStripAnbindung::Paint() { m_panel->Paint(); }
void PanelStripAnbindung::ClickProgrammeItem(const QString& e, const QString& k) { m_panel->ClickProgrammeItem(e, k); }
void PanelStripAnbindung::ClickProgrammeNext(const QString& e, const QString& k) { m_panel->ClickProgrammeNext(e, k); }
void PanelStripAnbindung::ClickProgrammePrev(const QString& e, const QString& k) { m_panel->ClickProgrammePrev(e, k); }
void PanelStripAnbindung::ClickOptionsItem(const QString& e, int i) { m_panel->ClickOptionsItem(e, i); }
void PanelStripAnbindung::SetMousecursorSanduhr(bool an) { m_panel->SetMousecursorSanduhr(an); }
QString PanelStripAnbindung::GetElementePositionString() { return m_panel->GetElementePositionString(); }
void PanelStripAnbindung::SubclassingEin() { m_panel->SubclassingEin(); }
void PanelStripAnbindung::SubclassingAus() { m_panel->SubclassingAus(); }
QImage PanelStripAnbindung::ElementBild(int index) { return m_panel->ElementBild(index); }
QImage PanelStripAnbindung::BereichBild(int e, int b) { return m_panel->BereichBild(e, b); }

void PanelStripAnbindung::EreignisseVerbinden(FormOberfläche5* f)
{
    // Direct connections: the handlers run inside the control's event, as they may call back.
    auto* e = m_panel->Ereignisse();
    using P = PanelStripEreignisse;
    QObject::connect(e, &P::DragAndDropStart, f, [f](int i, int x, int y, int, int, int w, int h) { f->PanelStrip1_DragAndDropStart(i, x, y, w, h); });
    QObject::connect(e, &P::DragAndDropMouseMove, f, [f](int, int x, int y, int rx, int ry) { f->PanelStrip1_DragAndDropMouseMove(x, y, rx, ry); });
    QObject::connect(e, &P::DragAndDropStop, f, [f] { f->PanelStrip1_DragAndDropStop(); });
    QObject::connect(e, &P::DragAndDropStartBereich, f, [f](int ei, int bi, int x, int y, int, int, int w, int h) {
        f->PanelStrip1_DragAndDropStartBereich(ei, bi, x, y, w, h);
    });
    QObject::connect(e, &P::DragAndDropMouseMoveBereich, f,
                     [f](int, int, int x, int y, int rx, int ry) { f->PanelStrip1_DragAndDropMouseMove(x, y, rx, ry); });
    QObject::connect(e, &P::DragAndDropStopBereich, f, [f] { f->PanelStrip1_DragAndDropStop(); });
    QObject::connect(e, &P::ClickKalenderDatum, f, [f](const QString& n, double d) { f->PanelStrip1_ClickKalenderDatum(n, d); });
    QObject::connect(e, &P::ClickProgrammeItem, f, [f](const QString& n, const QString& k) { f->PanelStrip1_ClickProgrammeItem(n, k); });
    QObject::connect(e, &P::ClickOptionsItem, f, [f](const QString& n, int i) { f->PanelStrip1_ClickOptionsItem(n, i); });
    QObject::connect(e, &P::ClickSuchbutton, f, [f](const QString& n, const QString& t) { f->PanelStrip1_ClickSuchbutton(n, t); });
    QObject::connect(e, &P::ClickButton, f, [f](const QString& n, const QString& k, const QString& b, const QString& p) {
        f->PanelStrip1_ClickButton(n, k, b, p);
    });
    QObject::connect(e, &P::ChangeElementPosition, f, [f](const QString& t) { f->PanelStrip1_ChangeElementPosition(t); });
    QObject::connect(e, &P::ChangeElementAufZu, f, [f](const QString& t) { f->PanelStrip1_ChangeElementAufZu(t); });
    QObject::connect(e, &P::ChangeElementHeight, f, [f](const QString& n, int h) { f->PanelStrip1_ChangeElementHeight(n, h); });
    QObject::connect(e, &P::MouseUp, f, [f](int b, int s, float x, float y) { f->PanelStrip1_MouseUp(b, s, x, y); });
    QObject::connect(e, &P::MouseMove, f, [f](int b, int s, float x, float y) { f->PanelStrip1_MouseMove(b, s, x, y); });
    QObject::connect(e, &P::ChangeProgrammeItemPosition, f, [f](const QString& n, const QString& a, const QString& b) {
        f->PanelStrip1_ChangeProgrammeItemPosition(n, a, b);
    });
    QObject::connect(e, &P::RemoveProgrammeItem, f, [f](const QString& n, const QString& k) { f->PanelStrip1_RemoveProgrammeItem(n, k); });
}
