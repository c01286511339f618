#include "guidora/settings/ModulSpezialButtonEditor.h"

#include "guidora/core/ModulMain.h"
#include "guidora/core/ModulNachschlagen.h"
#include "guidora/search/frmWizard.h"
#include "platform/core/Prompter.h"
#include "platform/core/Variant.h"

#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QStringList>

namespace ModulSpezialButtonEditor {

using ModulMain::colFinder;
using ModulMain::colSpezialButtonGrafiken;
using ModulMain::colSpezialButtons;

namespace {

const QString kCRLF = QStringLiteral("\r\n");

bool g_laeuft = false;

// The values of one run; they survive going back and forth between the pages.
struct Werte {
    int16_t art = 1;  // 1 start a file, 2 run a finder
    QString datei;
    int16_t finder = 0;  // position in colFinder, 0 none
    int16_t grafik = 0;  // position in colSpezialButtonGrafiken, 0 none
    QString grafikName;
    QString tooltip;
};

// What differs between a new button and an edited one.
struct Texte {
    QString caption;
    QString ueberschrift1;
    QString seite1;
    QString seite2;
    QString seite3Datei;
    QString seite5;
    QString seite6;
    bool finderSetztGrafikUndTooltip;
};

Texte NeueTexte()
{
    return {QStringLiteral("Neue Schaltfläche"),
            QStringLiteral("Neue Schaltfläche einrichten"),
            QStringLiteral("Dieser Assistent unterstützt Sie dabei, eine neue Schaltfläche einzurichten.") + kCRLF +
                QStringLiteral("Auf den nächten Abschnitten können Sie die Art und die Funktion der Schaltfläche bestimmen."),
            QStringLiteral("Wählen Sie jetzt bitte die Art der neuen Schaltfläche."),
            QStringLiteral("Bestimmen Sie nun die Datei oder die Verknüpfung, die gestartet werden soll, wenn Sie diese "
                           "Schaltfläche später betätigen.") +
                kCRLF + QStringLiteral("Wahlweise können Sie auch nicht direkt startbare Dateien wie z.B. ein Word-Dokument auswählen."),
            QStringLiteral("Geben Sie jetzt bitte einen kurzen Beschreibungstext für Ihre neue Schaltfläche ein.") + kCRLF +
                QStringLiteral("Dieser Text erscheint dann, wenn Sie später mit der Maus über dieser Schaltfläche schweben."),
            QStringLiteral("Ihre neue Schaltfläche wird jetzt eingerichtet.") + kCRLF +
                QStringLiteral("Klicken Sie auf [Fertigstellen], um diesen Vorgang abzuschließen."),
            true};
}

Texte EditierTexte()
{
    return {QStringLiteral("Schaltfläche editieren"),
            QStringLiteral("Schaltfläche editieren"),
            QStringLiteral("Dieser Assistent unterstützt Sie dabei, diese Schaltfläche zu editieren.") + kCRLF +
                QStringLiteral("Auf den nächten Abschnitten können Sie die Art und die Funktion der Schaltfläche neu bestimmen."),
            QStringLiteral("Wählen Sie jetzt bitte die Art der Schaltfläche."),
            QStringLiteral("Bestimmen Sie nun die Datei oder die Verknüpfung, die gestartet werden soll, wenn Sie diese "
                           "Schaltfläche später betätigen.") +
                kCRLF + QStringLiteral("Wahlweise können Sie auch nicht startbare Dateien wie z.B. ein Word-Dokument auswählen."),
            QStringLiteral("Geben Sie jetzt gegebenenfalls einen neuen Beschreibungstext für Ihre neue Schaltfläche ein.") + kCRLF +
                QStringLiteral("Dieser Text erscheint dann, wenn Sie später mit der Maus über dieser Schaltfläche schweben."),
            QStringLiteral("Ihre Schaltfläche wird jetzt geändert.") + kCRLF +
                QStringLiteral("Klicken Sie auf [Fertigstellen], um diesen Vorgang abzuschließen."),
            false};
}

QString Liste(const QStringList& namen) { return namen.join(kCRLF); }

QString Finderliste()
{
    QStringList l;
    for (const cFinder& f : colFinder)
        l << f.Name;
    return Liste(l);
}

QString Grafikliste()
{
    QStringList l;
    for (const cSpezialButtonGrafik& g : colSpezialButtonGrafiken)
        l << g.Name;
    return Liste(l);
}

// The 16-bit number a page returns ("" and a list of several: the leading number).
int16_t Nummer(const QString& text)
{
    const double v = Plattform::Val(text);
    return v >= 1 && v <= 32767 ? static_cast<int16_t>(v) : int16_t(0);
}

// The button states of a page: 1 first page, 2 to 5 middle pages, 6 last page.
void Knoepfe(frmWizard& w, int seite)
{
    w.blnAbbrechenUnSichtbar = seite == 6;
    w.blnZurückUnSichtbar = false;
    w.blnWeiterUnSichtbar = false;
    w.blnFertigstellenUnSichtbar = seite != 6;
    w.blnAbbrechenAusgegraut = false;
    w.blnZurückAusgegraut = seite == 1;
    w.blnWeiterAusgegraut = seite == 6;
    w.blnFertigstellenAusgegraut = false;
}

// Shows the six pages; true when the last one was ended with "Fertigstellen".
bool Lauf(QWidget* parent, Werte& v, const Texte& t)
{
    g_laeuft = true;
    QPointer<frmWizard> fenster = new frmWizard(parent);
    frmWizard& w = *fenster;
    const QPixmap bild(ModulMain::ProgrammPath + QStringLiteral("gifs/velmora4_wizneueschaltflaeche.gif"));
    if (!bild.isNull())
        w.WizardPicture->setPixmap(bild);

    bool fertig = false;
    int seite = 1;
    for (;;) {
        Knoepfe(w, seite);
        switch (seite) {
        case 1: w.ShowShapeNurAnzeige(t.seite1, t.caption, t.ueberschrift1); break;
        case 2:
            v.art = w.ShowShapeOptionAuswählen(t.seite2,
                                               QStringLiteral("Externes Programm starten") + kCRLF +
                                                   QStringLiteral("Finder ausführen"),
                                               t.caption, v.art);
            break;
        case 3:
            if (v.art == 2) {
                v.finder = Nummer(w.ShowShapeAusListeAuswählen(
                    QStringLiteral("Bestimmen Sie welcher Finder ausgeführt werden soll, wenn Sie diese Schaltfläche später "
                                   "betätigen."),
                    Finderliste(), t.caption, QString::number(v.finder), true, false));
                if (v.finder > colFinder.Count())
                    v.finder = 0;
                if (t.finderSetztGrafikUndTooltip && v.finder > 0) {
                    v.grafik = static_cast<int16_t>(ModulNachschlagen::SpezialButtonGrafikIndexErmitteln(QStringLiteral("Liste")));
                    v.tooltip = colFinder(v.finder).Name;
                }
            } else {
                v.datei = w.ShowShapeDateiAuswählen(t.seite3Datei, v.datei, t.caption, QString(), false, true);
            }
            break;
        case 4:
            v.grafik = Nummer(w.ShowShapeAusListeAuswählen(
                QStringLiteral("Wählen Sie jetzt bitte die Grafik, die Ihre Schaltfläche verwenden soll:"), Grafikliste(),
                t.caption, QString::number(v.grafik), true, false));
            break;
        case 5: v.tooltip = w.ShowShapeTextzeileEingeben(t.seite5, v.tooltip, t.caption, false); break;
        default: w.ShowShapeNurAnzeige(t.seite6, t.caption, QString()); break;
        }
        if (!fenster)
            break;
        // The close box ends a page with no button pressed: taken as "Abbrechen".
        const bool keinKnopf = !w.blnBenutzerAbbrechenGedrückt && !w.blnBenutzerZurückGedrückt &&
                               !w.blnBenutzerWeiterGedrückt && !w.blnBenutzerFertigstellenGedrückt;
        if (w.blnBenutzerAbbrechenGedrückt || keinKnopf)
            break;
        if (seite >= 2 && w.blnBenutzerZurückGedrückt) {
            --seite;
            continue;
        }
        if (seite == 4) {
            v.grafikName = v.grafik >= 1 && v.grafik <= colSpezialButtonGrafiken.Count()
                               ? colSpezialButtonGrafiken(v.grafik).Name
                               : QString();
        }
        if (seite == 6) {
            fertig = true;
            break;
        }
        ++seite;
    }
    if (fenster) {
        fenster->hide();
        delete fenster.data();
    }
    g_laeuft = false;
    return fertig;
}

void Uebernehmen(cSpezialButton& b, const Werte& v)
{
    b.Grafik = v.grafikName.trimmed().toLower();
    if (v.art == 2) {
        b.Programmfunktion = QStringLiteral("finder");
        b.ProgrammfunktionParameter = v.finder >= 1 && v.finder <= colFinder.Count() ? colFinder(v.finder).Name : QString();
    } else {
        b.Programmfunktion = QStringLiteral("start");
        b.ProgrammfunktionParameter = v.datei;
    }
    b.SystemButton = false;
    b.Tooltiptext = v.tooltip;
}

}  // namespace

bool WizardLaeuft()
{
    return g_laeuft;
}

bool SchaltflaecheHinzufuegen(QWidget* parent)
{
    if (g_laeuft)
        return false;
    Werte v;
    if (!Lauf(parent, v, NeueTexte()))
        return false;
    cSpezialButton b;
    Uebernehmen(b, v);
    colSpezialButtons.Add(b);
    return true;
}

bool SchaltflaecheEditieren(QWidget* parent, int Position)
{
    if (g_laeuft || Position < 1 || Position > colSpezialButtons.Count())
        return false;
    const cSpezialButton& b = colSpezialButtons(Position);
    // A system button is named as such, whatever its function word.
    if (b.SystemButton) {
        Plattform::MsgBox(QStringLiteral("Dies ist eine Systemschaltfläche.") + kCRLF +
                              QStringLiteral("Diese können Sie nicht editieren."),
                          Box::Information, QStringLiteral("Systemschaltfläche"));
        return false;
    }
    const QString funktion = b.Programmfunktion.toLower();
    Werte v;
    v.art = funktion == QStringLiteral("start") ? 1 : funktion == QStringLiteral("finder") ? 2 : 0;
    if (v.art == 0) {
        Plattform::MsgBox(QStringLiteral("Diese Schaltfläche kann nicht editiert werden, da sie mit einer älteren "
                                         "Programmversion erstellt wurde.") +
                              kCRLF + QStringLiteral("Löschen Sie diese Schaltfläche und legen Sie sie neu an."),
                          Box::Critical, QStringLiteral("Systemschaltfläche"));
        return false;
    }
    v.datei = b.ProgrammfunktionParameter;
    v.grafik = static_cast<int16_t>(ModulNachschlagen::SpezialButtonGrafikIndexErmitteln(b.Grafik));
    v.tooltip = b.Tooltiptext;
    v.finder = static_cast<int16_t>(ModulNachschlagen::FinderIndexErmitteln(b.ProgrammfunktionParameter));
    if (!Lauf(parent, v, EditierTexte()))
        return false;
    // The list may not have been changed meanwhile (the commands are refused during a
    // run), but it is checked again before the button is written.
    if (Position > colSpezialButtons.Count())
        return false;
    Uebernehmen(colSpezialButtons(Position), v);
    return true;
}

bool SchaltflaecheEntfernen(int Position)
{
    if (g_laeuft || Position < 1 || Position > colSpezialButtons.Count())
        return false;
    const QString text = QStringLiteral("Die Schaltfläche \"") + colSpezialButtons(Position).Tooltiptext +
                         QStringLiteral("\" wirklich löschen ?");
    if (Plattform::MsgBox(text, Box::Question | Box::YesNo, QStringLiteral("Schaltfläche löschen")) != Box::Yes)
        return false;
    colSpezialButtons.Remove(Position);
    return true;
}

}
