// The commands of the page "Datenbestand": the network-storage wizard, deleting stored
// data and repairing and compacting the database.
#include "guidora/settings/FormEinstellungen.h"

#include "guidora/core/ModulMain.h"
#include "guidora/core/Sanduhr.h"
#include "guidora/search/frmWizard.h"
#include "guidora/settings/FormEinstellungenIntern.h"
#include "guidora/settings/ModulDatenLoeschen.h"
#include "platform/core/Laufzeitfehler.h"
#include "platform/core/Prompter.h"
#include "shared/Einstellungen.h"
#include "shared/GemeinsamesModulMarkierungspflege.h"
#include "shared/GemeinsamesModulSender.h"
#include "shared/ModulDatenbankzugriff.h"
#include "shared/ModulStatus.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPixmap>

using namespace EinstellungenIntern;

namespace {

void DatenbankReparieren()
{
    // The program's own closed connections must not hold the file.
    Dao::DBEngine::Idle();
    if (FormEinstellungen::werkzeuge.DatenbankReparieren)
        FormEinstellungen::werkzeuge.DatenbankReparieren(Einstellungen.DBDatei);
    else
        ModulDatenbankzugriff::DatenbankReparieren(Einstellungen.DBDatei);
}

}

void FormEinstellungen::cmdSetzteNetzwerkPfade_Click()
{
    QString datenbank = Einstellungen.NetzwerkDatenbankPath;
    QString bilder = Einstellungen.NetzwerkHyperlinksPath;
    const QString caption = QStringLiteral("Daten im Netzwerk");
    frmWizard wz(this);
    const QPixmap bild(ModulMain::ProgrammPath + QStringLiteral("gifs/velmora4_wizNetzwerkeinstellungen.gif"));
    if (!bild.isNull())
        wz.WizardPicture->setPixmap(bild);
    const auto knoepfe = [&wz](bool zurueckGrau, bool abbrechenWeg, bool weiterGrau, bool fertigWeg) {
        wz.blnAbbrechenUnSichtbar = abbrechenWeg;
        wz.blnZurückUnSichtbar = false;
        wz.blnWeiterUnSichtbar = false;
        wz.blnFertigstellenUnSichtbar = fertigWeg;
        wz.blnAbbrechenAusgegraut = false;
        wz.blnZurückAusgegraut = zurueckGrau;
        wz.blnWeiterAusgegraut = weiterGrau;
        wz.blnFertigstellenAusgegraut = false;
    };
    int seite = 1;
    bool fertig = false;
    while (!fertig) {
        switch (seite) {
        case 1:
            knoepfe(true, false, false, true);
            wz.ShowShapeNurAnzeige(
                QStringLiteral("Dieser Assistent unterstützt Sie beim Einrichten der Netzwerkunterstützung.") + CrLf + CrLf +
                    QStringLiteral("Sie können den ") + ModulMain::AppName() +
                    QStringLiteral(" so konfigurieren, dass mehrere Benutzer auf den selben Datenbestand zugreifen können.") +
                    CrLf + CrLf + QStringLiteral("Klicken Sie auf [Weiter], um den Vorgang zu beginnen."),
                caption, QStringLiteral("Netzwerkunterstützung"));
            break;
        case 2:
            knoepfe(false, false, false, true);
            wz.ShowShapeNurAnzeige(
                QStringLiteral("Falls die TV-Daten nocht nicht im Netz abgelegt sind, gehen Sie jetzt bitte wie folgt vor:") +
                    CrLf + CrLf + QStringLiteral("Öffnen Sie den Windows-Explorer.") + CrLf + CrLf +
                    QStringLiteral("Kopieren Sie die Datei TVDATEN.MDB und den Ordner HYPERLINKS aus dem Programmverzeichnis "
                                   "an eine für alle Teilnehmer erreichbare Stelle im lokalen Netzwerk.") +
                    CrLf + CrLf + QStringLiteral("Klicken Sie anschließend auf [Weiter]."),
                caption, QStringLiteral("Neues Konto einrichten"));
            break;
        case 3:
            knoepfe(false, false, false, true);
            datenbank = wz.ShowShapeDateiAuswählen(
                QStringLiteral("Bitte bestimmen Sie, in welchen Netzwerk-Ordner die TV-Datenbank liegt:"), datenbank, caption,
                QStringLiteral("TV-Datenbanken (*.mdb)|*.mdb;Alle Dateien (*.*)|*.*"), false, true);
            break;
        case 4:
            knoepfe(false, false, false, true);
            bilder = wz.ShowShapeDateiAuswählen(QStringLiteral("Bitte bestimmen Sie den neuen Ort des Hyperlinks-Ordners."),
                                                bilder, caption, QString(), true, true);
            break;
        default:
            knoepfe(false, true, true, false);
            wz.ShowShapeNurAnzeige(QStringLiteral("Die Netzwerkablage ist jetzt eingerichtet.") + CrLf +
                                       QStringLiteral("Die neuen Einstellungen werden sofort nach Verlassen des "
                                                      "Einstellungsfenster wirksam."),
                                   caption, QStringLiteral("Einrichtung fertiggestellt"));
            break;
        }
        if (wz.blnBenutzerAbbrechenGedrückt || ModulMain::AbbruchAngefordert)
            break;
        if (wz.blnBenutzerZurückGedrückt) {
            seite = std::max(1, seite - 1);
            continue;
        }
        if (seite == 5) {
            if (wz.blnBenutzerFertigstellenGedrückt) {
                Einstellungen.NetzwerkDatenbankPath = datenbank;
                Einstellungen.NetzwerkHyperlinksPath = bilder;
                fertig = true;
            }
            continue;
        }
        ++seite;
    }
    wz.hide();
}

void FormEinstellungen::CacheLöschen_Click()
{
    if (Plattform::MsgBox(QStringLiteral("Möchten Sie wirklich TV-Daten aus der Datenbank löschen ?"),
                          Box::YesNo | Box::DefaultButton2 | Box::Critical, QStringLiteral("Daten löschen")) != Box::Yes)
        return;
    const QString titel = QStringLiteral("Daten löschen");
    Sanduhr::Ein();
    ModulStatus::Abbrechen = false;
    ModulStatus::StatusfensterAnzeigen(1);
    ModulDatenLoeschen::Rueckmeldung r;
    r.Fortschritt = [&titel](int prozent, const QString& text) {
        ModulStatus::StatusAktualisieren(prozent, 100, text, titel, 0, 100);
        QCoreApplication::processEvents();
    };
    r.Abbruch = [] {
        QCoreApplication::processEvents();
        return ModulStatus::Abbrechen;
    };
    ModulDatenLoeschen::Auswahl a;
    a.Zukunft = CheckDatenLöschenZukunft->isChecked();
    a.Vergangenheit = CheckDatenLöschenVergangenheit->isChecked();
    a.Archiv = CheckDatenLöschenArchiv->isChecked();
    a.Favoritenliste = CheckDatenLöschenFavoritenliste->isChecked();
    const ModulDatenLoeschen::Ergebnis erg =
        ModulDatenLoeschen::Loeschen(Einstellungen.DBDatei, Einstellungen.ProgrammHyperlinksPath, a, r);
    QString meldung;
    if (erg.Ok) {
        if (a.Favoritenliste) {
            try {
                GemeinsamesModul::MarkierungenAktualisieren(false, false);
            } catch (const Laufzeitfehler& e) {
                meldung = QStringLiteral("Die Favoritenliste konnte nicht aufgefrischt werden.\r\n\r\n(") +
                          QString::number(e.Nummer) + QStringLiteral(") ") + e.Beschreibung;
            }
        }
        r.Fortschritt(95, QStringLiteral("Komprimiere Datenbank.."));
        try {
            DatenbankReparieren();
        } catch (const Laufzeitfehler& e) {
            meldung = QStringLiteral("Die Daten wurden gelöscht, die Datenbank konnte aber nicht komprimiert werden.\r\n\r\n(") +
                      QString::number(e.Nummer) + QStringLiteral(") ") + e.Beschreibung;
        }
        // The channels' cached broadcasts may be gone.
        for (const auto& s : GemeinsamesModul::colAlleSender) {
            s->SendungTemp.Set(nullptr);
            s->SendungAktuell.Set(nullptr);
        }
        r.Fortschritt(100, QStringLiteral("Fertig."));
    } else if (erg.Abgebrochen) {
        meldung = QStringLiteral("Der Vorgang wurde abgebrochen. Es wurden keine Daten gelöscht.");
    } else {
        meldung = erg.Fehler;
    }
    Sanduhr::Aus();
    ModulStatus::StatusAktualisieren(-1, 0, QString(), QString(), 0, 0);
    if (!meldung.isEmpty())
        Plattform::MsgBox(meldung, erg.Abgebrochen ? Box::Information : Box::Critical, titel);
}

void FormEinstellungen::cmdDatenbankKomprimieren_Click()
{
    Sanduhr::Ein();
    bool ok = true;
    try {
        DatenbankReparieren();
    } catch (const Laufzeitfehler&) {
        // The repair's own box has told the user.
        ok = false;
    }
    if (ok)
        Plattform::MsgBox(QStringLiteral("Vorgang erfolgreich beendet."), Box::Information, QStringLiteral("Datenbank optimieren"));
    Sanduhr::Aus();
}
