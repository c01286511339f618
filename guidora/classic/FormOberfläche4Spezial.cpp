// The special buttons in the bottom bar: building them from SpezialButtons, their
// function words and their popup.
#include "guidora/classic/FormOberfläche4.h"
#include "controls/GlossKnob/GlossKnob.h"
#include "guidora/core/Menuefeld.h"
#include "guidora/core/ModulSpezialButtons.h"
#include "guidora/core/ModulMain.h"
#include "guidora/core/ModulNachschlagen.h"
#include "guidora/pages/Bildfeld.h"
#include "guidora/pages/ModulErsatzbilder.h"
#include "guidora/search/Suchdialoge.h"
#include "platform/core/Laufzeitfehler.h"
#include "platform/core/Prompter.h"
#include "platform/core/Variant.h"
#include "shared/FormSysFehler.h"
#include <QAction>
#include <QMenu>

using namespace ModulMain;

namespace {
const QString kDarstellungsfehler = QStringLiteral("Ein Fehler ist beim Darstellen der Spezialbuttons aufgetreten.");

// Runs one step; an error is shown and the next step follows.
template <typename F>
void Schritt(F&& f)
{
    try {
        f();
    } catch (const Laufzeitfehler& e) {
        FormSysFehler::ShowFehler(kDarstellungsfehler, e, QString(), QStringLiteral("Fehler"), false, false, false);
    }
}
}

void FormOberfläche4::SpezialButtonsDarstellen()
{
    const int n = SpezialButtons.Count();
    for (int i = 1; i <= n; ++i) {
        const cSpezialButton* eintrag = nullptr;
        const cSpezialButtonGrafik* satz = nullptr;
        Schritt([&] {
            eintrag = &SpezialButtons(i);
            satz = ModulNachschlagen::GetSpezialButtonGrafik(eintrag->Grafik);
        });
        Schritt([&] {
            if (cmdSpezialButton.size() - 1 < i) {
                auto* k = new GlossKnob(PictureBottomB);
                k->setObjectName(QStringLiteral("cmdSpezialButton"));
                const int index = cmdSpezialButton.size();
                connect(k, &GlossKnob::Click, this, [this, index] { Ereignis([&] { cmdSpezialButton_Click(index); }); });
                connect(k, &GlossKnob::MouseUp, this, [this, index](int16_t b, int16_t s) { Ereignis([&] { cmdSpezialButton_MouseUp(index, b, s); }); });
                cmdSpezialButton << k;
                if (!KeinSubclassing)
                    k->SubclassingEin();
            } else if (!KeinSubclassing && !cmdSpezialButton[i]->SubclassingAktiv()) {
                // An element hidden by an earlier, shorter list gets its pointer faces back.
                cmdSpezialButton[i]->SubclassingEin();
            }
        });
        if (cmdSpezialButton.size() - 1 < i)
            continue;
        GlossKnob* k = cmdSpezialButton[i];
        Schritt([&] { k->SetTooltipptext(eintrag ? eintrag->Tooltiptext : QString()); });
        if (satz) {
            // A face that cannot be loaded stays as it was.
            const auto laden = [&](void (GlossKnob::*f)(const QString&), const QString& datei) {
                try {
                    (k->*f)(ModulErsatzbilder::Bildpfad(ProgrammPath, datei));
                } catch (const Laufzeitfehler&) {
                }
            };
            laden(&GlossKnob::LoadPictureNormal, satz->GrafikDatei1);
            laden(&GlossKnob::LoadPictureMouseDown, satz->GrafikDatei2);
            laden(&GlossKnob::LoadPictureMouseOver, satz->GrafikDatei3);
        }
        Schritt([&] { k->setVisible(true); });
        Schritt([&] {
            const GlossKnob* vor = cmdSpezialButton[i - 1];
            k->move(i == 1 ? 5 : vor->x() + vor->width() + 6, k->y());
        });
        Schritt([&] { k->move(k->x(), 100); });
    }
    for (int i = n + 1; i < cmdSpezialButton.size(); ++i)
        Schritt([&] {
            cmdSpezialButton[i]->setVisible(false);
            if (!KeinSubclassing)
                cmdSpezialButton[i]->SubclassingAus();
        });
}

void FormOberfläche4::cmdSpezialButton_Click(int Index)
{
    if (Index < 1 || Index > SpezialButtons.Count())
        return;
    const cSpezialButton b = SpezialButtons(Index);
    const QString& w = b.Programmfunktion;
    const QString& P = b.ProgrammfunktionParameter;
    if (w == QLatin1String("download")) {
        MenueUpdate_Click();
    } else if (w == QLatin1String("downloadsuche")) {
        MenueDownloadSuche_Click();
    } else if (w == QLatin1String("drucken")) {
        MenueDrucken_Click();
    } else if (w == QLatin1String("einstellungen")) {
        MenueEinstellungen_Click();
    } else if (w == QLatin1String("tagestips") || w == QLatin1String("tagestipps")) {
        MenueTagestipsZeigen_Click();
    } else if (w == QLatin1String("suchen")) {
        Suchdialoge::SucheZeigen();
    } else if (w == QLatin1String("favoritenliste")) {
        MenueFavoritenliste_Click();
    } else if (w == QLatin1String("erinnerung")) {
        MenueNudgebell_Click();
    } else if (w == QLatin1String("addon")) {
        const double nummer = Plattform::Val(P);
        for (int j = 0; j <= m_mnuAddOn->UBound(); ++j)
            if (Plattform::Val(m_mnuAddOn->Tag(j)) == nummer)
                mnuAddOn_Click(j);
    } else if (w == QLatin1String("start")) {
        SpezialButtonStarten(P);
    } else if (w == QLatin1String("finder")) {
        const int k = ModulNachschlagen::FinderIndexErmitteln(P);
        if (k != 0)
            MenueFinder_Click(k);
        else
            Plattform::MsgBox(QStringLiteral("Der Finder \"%1\" ist nicht mehr vorhanden, oder wurde umbenannt.").arg(P), Box::Critical,
                              QStringLiteral("Ausführungsfehler"));
    } else if (w == QLatin1String("tabelle")) {
        MenueSichtTabellarisch_Click();
    } else if (w == QLatin1String("archiv")) {
        MenueArchivierteSendungen_Click();
    } else {
        Plattform::MsgBox(QStringLiteral("Diese Schaltfläche ist nicht gültig, oder wurde mit einer früheren Version dieses "
                                         "Programms angelegt.\r\nBitte legen Sie sie mit dieser Programmversion neu fest."),
                          Box::Exclamation, QStringLiteral("Ausführungsfehler"));
    }
}

void FormOberfläche4::SpezialButtonStarten(const QString& Parameter)
{
    ModulSpezialButtons::Starten(Parameter, ProgrammPath, ModulSpezialButtons::Dokumentmeldung::Befehlstext,
                                 [this](const QString& datei) { DateiStarten(datei, QString()); });
}

void FormOberfläche4::cmdSpezialButton_MouseUp(int, int16_t Button, int16_t)
{
    if (Button == 2)
        PopupZeigen(PopupSpezialButtons, Aktion(QStringLiteral("PopupSpezialButtonsEditieren")));
}

void FormOberfläche4::PopupSpezialButtonsEditieren_Click()
{
    MenueEinstellungenSeite(8);
}

void FormOberfläche4::PopupSpezialButtonsEinstellungen_Click()
{
    MenueEinstellungen_Click();
}
