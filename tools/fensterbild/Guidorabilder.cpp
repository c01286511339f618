// The main program's windows on the listings of the program folder: the main window of
// one look, and in the modern look its dialogs, the second window, the start-up and the
// about window.
#include "tools/fensterbild/Aufnahme.h"

#include "guidora/core/FormSplashScreen.h"
#include "guidora/core/Hauptfenster.h"
#include "guidora/core/ModulKonfiguration.h"
#include "guidora/core/ModulMain.h"
#include "guidora/pages/ModulBrowserSteuerzentrale.h"
#include "guidora/print/FormVorschau.h"
#include "guidora/search/FormErinnerung.h"
#include "platform/core/Laufzeitfehler.h"
#include "platform/core/Programmordner.h"
#include "shared/Einstellungen.h"
#include "shared/GemeinsamesModulMarkierungen.h"
#include "shared/GemeinsamesModulSender.h"
#include "shared/ModulDatenbankzugriff.h"
#include "shared/ModulGrundbefehle.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QWidget>
#include <cstdio>

namespace {

struct Sendung {
    int32_t pos = 0;
    QString titel, sender;
};

// The next film to begin (else the next broadcast), for the second window and the reminder dialog.
Sendung NaechsteSendung()
{
    Sendung s;
    Dao::Database db = ModulDatenbankzugriff::DatenbankOeffnen(Einstellungen.DBDatei);
    Dao::Recordset rs = ModulDatenbankzugriff::RecordsetOeffnen(
        db, QStringLiteral("Select Top 1 Pos, Titel, SenderKennung From Sendungen Where Beginn >= Now() Order By KzFilm, Beginn"),
        Dao::dbOpenSnapshot);
    if (!rs.Eof()) {
        s.pos = rs.Fields(QStringLiteral("Pos")).Value().ToLong();
        s.titel = rs.Fields(QStringLiteral("Titel")).Value().ToString();
        s.sender = rs.Fields(QStringLiteral("SenderKennung")).Value().ToString();
    }
    ModulDatenbankzugriff::DBObjektSchliessen(rs);
    ModulDatenbankzugriff::DBObjektSchliessen(db);
    return s;
}

void Menue(QWidget* fenster, const char* name)
{
    if (auto* a = fenster->findChild<QAction*>(QString::fromLatin1(name)))
        a->trigger();
    else
        Aufnahme::Fehler() << QStringLiteral("Menüpunkt %1 fehlt").arg(QLatin1String(name));
}

QPushButton* Knopf(QWidget* fenster, const QString& text)
{
    for (auto* k : fenster->findChildren<QPushButton*>())
        if (k->text().contains(text))
            return k;
    return nullptr;
}

// The dialogs of the look; the classic look's pictures carry "-klassisch".
void Dialoge(QWidget* haupt, const QString& zusatz)
{
    Aufnahme::Fenster(QStringLiteral("einstellungen") + zusatz, [haupt] { Menue(haupt, "MenueEinstellungen"); });
    Aufnahme::Fenster(QStringLiteral("suchen") + zusatz, [haupt] { Menue(haupt, "MenueStandardSuche"); });
    Aufnahme::Fenster(QStringLiteral("kategoriesuche") + zusatz, [haupt] { Menue(haupt, "MenueFilterSuche"); });
    Aufnahme::Fenster(QStringLiteral("finder") + zusatz, [haupt] { Menue(haupt, "MenueFinderDefinieren"); });
    Aufnahme::Fenster(QStringLiteral("info") + zusatz, [haupt] { Menue(haupt, "MenueInfo"); });

    const Sendung s = NaechsteSendung();
    if (s.pos == 0) {
        Aufnahme::Fehler() << QStringLiteral("zweites-fenster, erinnerung: keine kommende Sendung in den Listings");
    } else {
        Aufnahme::Fenster(QStringLiteral("erinnerung") + zusatz, [&s] {
            ModulBrowserSteuerzentrale::ErinnerungsVorgabe v;
            v.Sendung = s.titel;
            v.Sender = s.sender;
            v.SenderBezeichnung = s.sender;
            FormErinnerung::Abfragen(v, 0);
        });
        Aufnahme::Fenster(QStringLiteral("zweites-fenster") + zusatz, [&s] {
            FormOberfläche()->ShowSendungsDetails(s.pos, false, nullptr, QStringLiteral("sendung.html"), QString(), true);
        });
    }

    // The preview opens from the print dialog.
    Aufnahme::Fenster(QStringLiteral("drucken") + zusatz, [haupt] { Menue(haupt, "MenueDrucken"); }, {}, [zusatz](QWidget* drucken) {
        QPushButton* vorschau = Knopf(drucken, QStringLiteral("Vorschau"));
        if (!vorschau || !vorschau->isEnabled()) {
            Aufnahme::Fehler() << QStringLiteral("druckvorschau%1: der Druckdialog bietet keine Vorschau").arg(zusatz);
            return;
        }
        // Then the first page's end and the last page's, scrolled to the foot: the last
        // entries must stand clear.
        Aufnahme::Fenster(QStringLiteral("druckvorschau") + zusatz, [vorschau] { vorschau->click(); }, {},
                          [zusatz](QWidget* fenster) {
                              auto* v = qobject_cast<FormVorschau*>(fenster);
                              if (!v) {
                                  Aufnahme::Fehler() << QStringLiteral("druckvorschau-seitenende%1: keine Druckvorschau").arg(zusatz);
                                  return;
                              }
                              v->VScroll1->setValue(v->VScroll1->maximum());
                              Aufnahme::Speichern(v, QStringLiteral("druckvorschau-seitenende") + zusatz);
                              for (int i = 0; i < 1000 && v->cmdVor->isEnabled(); ++i)
                                  v->cmdVor_Click();
                              v->VScroll1->setValue(v->VScroll1->maximum());
                              Aufnahme::Speichern(v, QStringLiteral("druckvorschau-letzte-seite") + zusatz);
                          });
    });
}

}

int GuidoraBilder(const QString& look)
{
    qApp->setProperty("quintaroFenstertreiber", true);
    Aufnahme::WaechterStarten();
    try {
        // The look is a stored setting: written before the start reads it.
        ModulMain::ProgrammPath = ModulGrundbefehle::BackslashAnhaengen(Plattform::Programmordner());
        ModulKonfiguration::Voreinstellungen();
        Einstellungen.KonfigINFDatei = QStringLiteral("velmora.cfg");
        ModulKonfiguration::KonfigurationLaden();
        // Saving writes the favourites back from the channel lists.
        GemeinsamesModul::FillAlleSenderUndFavoritenSender();
        Einstellungen.GUIName = look;
        ModulKonfiguration::KonfigurationSpeichern();
        // A reminder on the next film, so that the favourites list and nudgebell's list
        // show one (the copy of the folder keeps it for the later parts).
        if (const Sendung s = NaechsteSendung(); s.pos > 0 && look == QLatin1String("quintaro5")) {
            int16_t erinnerung = 1, aufzeichnung = 0;
            GemeinsamesModul::MarkierungSetzen(QStringLiteral("=%1").arg(s.pos), false, false, false, erinnerung, aufzeichnung);
        }
    } catch (const Laufzeitfehler& e) {
        std::fprintf(stderr, "fensterbild: Einstellungen: %s\n", qPrintable(e.Beschreibung));
        return 1;
    }
    if (ModulMain::Main({}) != ModulMain::Startergebnis::Laeuft || !FormOberfläche()) {
        std::fprintf(stderr, "fensterbild: das Hauptprogramm startete nicht\n");
        return 1;
    }
    QWidget* haupt = FormOberfläche()->Fenster();
    haupt->showNormal();
    haupt->resize(1180, 800);
    const bool modern = look == QLatin1String("quintaro5");
    Aufnahme::Speichern(haupt, modern ? QStringLiteral("hauptfenster-modern") : QStringLiteral("hauptfenster-klassisch"));
    if (modern) {
        FormSplashScreen start;
        start.resize(437, 299);
        start.show();
        Aufnahme::Speichern(&start, QStringLiteral("startfenster"));
        start.hide();
    }
    try {
        Dialoge(haupt, modern ? QString() : QStringLiteral("-klassisch"));
    } catch (const Laufzeitfehler& e) {
        Aufnahme::Fehler() << e.Beschreibung;
    }
    ModulMain::ProgrammBeenden();
    Aufnahme::Warten(200);
    return 0;
}
