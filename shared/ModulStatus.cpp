#include "shared/ModulStatus.h"

#include "platform/core/Variant.h"
#include "shared/FormStatus.h"
#include "shared/ModulFenstertitelHoehe.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTimer>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace ModulStatus {

bool Abbrechen = false;
bool AbbrechenBeendetProgramm = false;
bool StatusfensterVerstecken = false;
int TippIndex = 0;

namespace {
constexpr int BreiteTwips = 6285;
constexpr int HoeheOhneTipps = 1770;
constexpr int HoeheMitTipps = 3320;
const char* const BeschreibungUpdate = "Die TV-Programminformationen werden jetzt aktualisiert ..";
const char* const BeschreibungAktion = "Aktion wird ausgeführt ..";

std::function<void()>& Programmende()
{
    static std::function<void()> ende;
    return ende;
}

void ModusSetzen(FormStatus& f, const char* beschreibung, bool offline, bool tipps, int hoehe)
{
    f.LabelBeschreibung->setText(QString::fromUtf8(beschreibung));
    f.CheckOfflinegehen->setVisible(offline);
    f.PictureInfoBanner->setVisible(true);
    f.PictureTipps->setVisible(tipps);
    f.PictureStatus->setVisible(true);
    f.Form_Resize();
    ModulFenstertitelHoehe::FensterhoeheSetzen(&f, ModulFenstertitelHoehe::GetFensterTitelHoeheInTwips(&f) + hoehe);
}
}

void StatusfensterAnzeigen(int16_t Modus)
{
    FormStatus& f = FormStatus::Instanz();
    if (f.isMinimized())
        f.showNormal();
    switch (Modus) {
    case 0:
        f.TipsTimer->stop();
        ModusSetzen(f, BeschreibungUpdate, true, false, HoeheOhneTipps);
        break;
    case 1:
        f.TipsTimer->stop();
        ModusSetzen(f, BeschreibungAktion, false, false, HoeheOhneTipps);
        break;
    case 2:
        ModusSetzen(f, BeschreibungUpdate, true, true, HoeheMitTipps);
        // An interval of 0 keeps the timer off, as a timer without interval never fires.
        if (f.TipsTimer->interval() > 0)
            f.TipsTimer->start();
        break;
    default:
        break;
    }
    if (Modus >= 0 && Modus <= 2)
        ModulFenstertitelHoehe::FensterbreiteSetzen(&f, BreiteTwips);
    ModulFenstertitelHoehe::AufBildschirmZentrieren(&f);
}

std::optional<int> Balkenende(int breite, int32_t Wert, int32_t Maximum, int VonProzent, int BisProzent)
{
    // Worked out in floating point: a value far above the maximum must not overflow.
    double prozent = 0;
    if (Wert != 0 && Maximum != 0)
        prozent = std::trunc(Wert / (Maximum / 100.0));
    if (prozent < 0 || prozent > 100)
        return std::nullopt;
    const double x1 = Plattform::RundeGerade(breite / 100.0 * VonProzent);
    const double x2 = Plattform::RundeGerade(breite / 100.0 * BisProzent);
    const double laenge = Plattform::RundeGerade((x2 - x1) / 100.0 * prozent);
    return static_cast<int>(x1 + laenge);
}

void StatusAktualisieren(int32_t Wert, int32_t Maximum, const QString& Text, const QString& Titel,
                         int16_t VonProzent, int16_t BisProzent)
{
    FormStatus& f = FormStatus::Instanz();
    if (Wert == -1) {
        f.hide();
        return;
    }
    if (!f.isVisible()) {
        if (f.isMinimized())
            f.setWindowState(f.windowState() & ~Qt::WindowMinimized);
        if (StatusfensterVerstecken)
            f.hide();
        else
            f.show();
    }
    if (auto ende = Balkenende(f.StatusPicture->InnenBreite(), Wert, Maximum, VonProzent, BisProzent))
        f.StatusPicture->Fuellen(*ende);
    if (f.StatusLabelText() != Text) {
        f.StatusLabelSetzen(Text);
        f.repaint();
    }
    const Qt::WindowStates zustand = f.windowState();
    if (!(zustand & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))) {
        if (f.windowTitle() != Titel) {
            f.setWindowTitle(Titel);
            f.repaint();
        }
    } else if (zustand & Qt::WindowMinimized) {
        if (f.windowTitle() != Text) {
            f.setWindowTitle(Text);
            f.repaint();
        }
    }
}

void TippAnzeigen(const QString& Tipp)
{
    QString text = Tipp;
    text.replace('#', '\n');
    FormStatus::Instanz().TipText->setPlainText(text);
}

void StatusLabelSetzen(const QString& Text)
{
    FormStatus::Instanz().StatusLabelSetzen(Text);
}

void StatusCodeSetzen(const QString& Code)
{
    FormStatus::Instanz().StatusCodeSetzen(Code);
}

void ProgrammendeSetzen(std::function<void()> ende)
{
    Programmende() = std::move(ende);
}

void ProgrammBeenden()
{
    if (Programmende()) {
        Programmende()();
        return;
    }
    // Let the link deliver "-99" before the process goes.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    std::fflush(nullptr);
    std::_Exit(0);
}

}
