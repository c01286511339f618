#include "guidora/core/ModulSteuertextAuswerten.h"

#include "guidora/core/Aufrufe.h"
#include "guidora/core/Browser.h"
#include "guidora/core/Hauptfenster.h"
#include "guidora/core/ModulMain.h"
#include "guidora/core/ModulNachschlagen.h"
#include "guidora/core/ModulSeitenanzeige.h"
#include "guidora/core/ModulTextfunktionen.h"
#include "guidora/core/Sanduhr.h"
#include "platform/core/Laufzeitfehler.h"
#include "platform/core/Uhr.h"
#include "shared/Einstellungen.h"
#include "shared/GemeinsamesModulAktuell.h"
#include "shared/GemeinsamesModulMarkierungspflege.h"
#include "shared/ModulForceFore.h"
#include "shared/cSendung.h"

#include <QApplication>
#include <QWidget>

namespace ModulSteuertextAuswerten {

using namespace ModulMain;

namespace {

void Ereignisse()
{
    QApplication::processEvents();
}

bool Klassisch()
{
    return Einstellungen.GUIName == QStringLiteral("quintaro4");
}

bool Minimiert(Hauptfenster* f)
{
    return f && f->Fenster() && (f->Fenster()->windowState() & Qt::WindowMinimized);
}

void MinimiertWiederherstellen(Hauptfenster* f)
{
    if (Minimiert(f))
        f->Fenster()->setWindowState(Qt::WindowNoState);
}

// The page the main browser shows, as a page name.
QString HauptSeite(Hauptfenster* f)
{
    Browser* b = f ? f->WebBrowser() : nullptr;
    return b ? ModulTextfunktionen::GetSeitenname(b->LocationURL()) : QString();
}

void SeiteNeuZeigen(Hauptfenster* f)
{
    if (SeitenwechselSeitUpdate)
        return;
    const Sanduhr::Block sanduhr;
    if (Klassisch()) {
        if (!Einstellungen.ModusTabellarischeSicht) {
            f->ShowAktuell(GewählteSenderNr, AnzeigeDatum);
        } else {
            AnsichtsModus = 1;
            Aufrufe::Rufen(Aufrufe::AnsichtDarstellen);
        }
    } else if (Einstellungen.GUIName == QStringLiteral("quintaro5") && AnzeigeDatum != 0) {
        const QString seite = HauptSeite(f);
        if (seite == QStringLiteral("tabelle.html"))
            f->ShowTabelle(AnzeigeDatum);
        else if (seite == QStringLiteral("tagestipps.html"))
            f->ShowTagestipps(AnzeigeDatum);
        else if (seite == QStringLiteral("startseite.html"))
            f->ShowUebersicht(AnzeigeDatum, false);
        else if (seite == QStringLiteral("bereich.html"))
            f->ShowBereich(ZeitfensterVon, ZeitfensterBis, AnzeigeDatum);
        else if (SeitenModus == 0)
            f->ShowUebersicht(AnzeigeDatum, false);
        else if (SeitenModus == 1)
            f->ShowAktuell(GewählteSenderNr, AnzeigeDatum);
        else if (SeitenModus == 2)
            f->ShowTabelle(AnzeigeDatum);
    }
    if (!Minimiert(f))
        f->OberflächeOrdnen();
}

// Reads the whole text as a 32-bit number (blanks around it allowed); error 13 otherwise.
int32_t Zahl(const QString& text)
{
    bool ok = false;
    const qlonglong n = text.trimmed().toLongLong(&ok);
    if (!ok)
        throw Laufzeitfehler(Fehlernummer::TypenUnvertraeglich, {}, QStringLiteral("SteuertextAuswerten"));
    if (n < INT32_MIN || n > INT32_MAX)
        throw Laufzeitfehler(Fehlernummer::Ueberlauf, {}, QStringLiteral("SteuertextAuswerten"));
    return static_cast<int32_t>(n);
}

void SendungOeffnen(Hauptfenster* f, const QString& rest)
{
    const int32_t pos = Zahl(rest);
    const Sanduhr::Block sanduhr;
    const QString kennung = ModulNachschlagen::GetSenderkennungVonPos(pos);
    if (!kennung.isEmpty()) {
        cSendung sendung;
        sendung.FillAusDatenbank1(pos);
        const int32_t n = ModulNachschlagen::SenderIndexErmitteln(kennung);
        if (n != 0) {
            GewählteSenderNr = static_cast<int16_t>(n);
            AnsichtSenderNr = static_cast<int16_t>(n);
            if (Klassisch()) {
                if (!Einstellungen.ModusTabellarischeSicht) {
                    Aufrufe::Rufen(Aufrufe::AnsichtDarstellen);
                    Ereignisse();
                    f->FavoritenLeisteZurücksetzen();
                    f->SenderButtonDruecken(GewählteSenderNr);
                }
            } else if (HauptSeite(f) != QStringLiteral("tabelle.html")) {
                f->SenderButtonDruecken(GewählteSenderNr);
            }
            f->ShowSendungsDetails(pos, false, nullptr, QStringLiteral("sendung.html"), sendung.Titel, false);
        }
    }
    MinimiertWiederherstellen(f);
}

void TerminHinzufuegen(Hauptfenster* f, const QString& rest)
{
    const QString p = rest.trimmed();
    if (!p.isEmpty()) {
        // Only a position may travel into the link command: any other text could smuggle
        // further commands into it.
        const int32_t pos = Zahl(p);
        const Sanduhr::Block sanduhr;
        bool abbrechen = false;
        const QString befehl = QStringLiteral("[Weckora:") + QString::number(pos) + QStringLiteral(";ZurFavoritenliste]");
        Aufrufe::Rufen(Aufrufe::BrowserNavigationSteuern, AktiverBrowser, befehl, abbrechen);
        ModulSeitenanzeige::WartenBisBrowserBereit(AktiverBrowser);
    }
    MinimiertWiederherstellen(f);
}

}

void SteuertextAuswerten(const QString& Steuertext)
{
    Hauptfenster* f = FormOberfläche();
    const QString wort = Steuertext.trimmed().toLower();

    if (wort == QStringLiteral("beep")) {
        QApplication::beep();
    } else if (wort == QStringLiteral("einstellungenreinit") || wort == QStringLiteral("guireinit")) {
        // accepted, nothing to do
    } else if (wort == QStringLiteral("neustarten")) {
        ProgrammNeuStarten();
    } else if (wort == QStringLiteral("oberflächeaktualisieren")) {
        Ereignisse();
        const Sanduhr::Block sanduhr;
        GemeinsamesModul::AktuelleSendungenSetzen(Plattform::Zeit(), Plattform::Heute(), 1);
        ModulSeitenanzeige::SetDatenVerfügbarVonBisDaten();
        if (f)
            f->TagesLeisteAktualisieren();
    } else if (wort == QStringLiteral("downloadsucheausführen")) {
        Ereignisse();
        if (colSuchbegriffe.Count() >= 1) {
            const Sanduhr::Block sanduhr;
            if (Aufrufe::DownloadsucheAnzeigen)
                Aufrufe::DownloadsucheAnzeigen();
            else if (f)
                f->ShowDownloadsuche();
        }
    } else if (wort == QStringLiteral("freshkickende")) {
        // The update may have brought channels: the page is built with them.
        SenderNeuEinlesen();
        if (f)
            SeiteNeuZeigen(f);
    } else if (wort == QStringLiteral("aktivieren")) {
        Ereignisse();
        if (f && f->Fenster()) {
            QWidget* w = f->Fenster();
            if (Minimiert(f))
                w->setWindowState(Qt::WindowMaximized);
            w->show();
            ModulForceFore::ForceForeground(w);
        }
    } else if (wort == QStringLiteral("showweckorakonfig")) {
        Ereignisse();
        Aufrufe::Rufen(Aufrufe::EinstellungenZeigen, 12);
    } else if (wort == QStringLiteral("showfavoritenliste")) {
        Ereignisse();
        if (f) {
            f->MenueFavoritenliste_Click();
            try {
                if (Browser* b = f->WebBrowser())
                    b->Refresh();
            } catch (...) {
            }
        }
    } else if (wort == QStringLiteral("freshkickneuedaten")) {
        // The pointer comes back also when the re-read fails; the error goes on to the sender.
        const Sanduhr::Block sanduhr;
        SenderNeuEinlesen();
        ModulSeitenanzeige::SetDatenVerfügbarVonBisDaten();
        GemeinsamesModul::MarkierungenAktualisieren(true, false);
        if (f)
            f->TagesLeisteAktualisieren();
    }

    // The two keywords with a number: compared on the line as it came.
    if (!f)
        return;
    if (Steuertext.left(17).toLower() == QStringLiteral("opensendungdbpos="))
        SendungOeffnen(f, Steuertext.mid(17));
    else if (Steuertext.left(15).toLower() == QStringLiteral("addtermindbpos="))
        TerminHinzufuegen(f, Steuertext.mid(15));
}

}
