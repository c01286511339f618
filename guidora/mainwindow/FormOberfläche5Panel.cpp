// Side panel contents and the side panel's events.
#include "guidora/core/Menuefeld.h"
#include "guidora/pages/Bildfeld.h"
#include "guidora/mainwindow/FormOberfläche5.h"
#include "guidora/mainwindow/ModulFensterregeln.h"
#include "guidora/pages/Seitenbrowser.h"
#include "platform/core/Datum.h"
#include "platform/core/Prompter.h"
#include "platform/core/Uhr.h"
#include "shared/GemeinsamesModulSender.h"
#include "guidora/core/ModulSpezialButtons.h"
#include "shared/ModulGrundbefehle.h"
#include "shared/ModulTextZeile2CollectionArray.h"
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QMenu>

using Anbindung::E;
using Anbindung::Z;
using GemeinsamesModul::colAlleSender;
using GemeinsamesModul::colFavoritenSender;

namespace {
int32_t Farbwert(int r, int g, int b)
{
    return r + 256 * g + 65536 * b;
}

struct Sanduhr {
    Sanduhr(Seitenleiste* panel, bool mitPanel) : m_panel(mitPanel ? panel : nullptr)
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        if (m_panel)
            m_panel->SetMousecursorSanduhr(true);
    }
    ~Sanduhr()
    {
        if (m_panel)
            m_panel->SetMousecursorSanduhr(false);
        QApplication::restoreOverrideCursor();
    }
    Seitenleiste* m_panel;
};
}

QList<Panelelement> FormOberfläche5::PanelElementeBauen() const
{
    const auto gif = [&](const QString& name) { return Gif(name); };
    const auto grundliste = [&](const QString& name, const QString& titelbild, int letzter) {
        Variant e = Variant::Array1(0, letzter);
        e(0) = ModulFensterregeln::ElementOffen(E().PanelstripElementeOffen, name);
        e(1) = Farbwert(0, 0, 128);
        e(2) = Farbwert(0, 0, 0);
        e(3) = Farbwert(255, 255, 255);
        e(4) = Farbwert(255, 255, 255);
        e(5) = gif(titelbild);
        e(6) = gif(QStringLiteral("velmora5_pstrip-backgroundelement.jpg"));
        e(7) = QString();
        return e;
    };
    const auto knopfbilder = [&](Variant& e) {
        e(8) = gif(QStringLiteral("velmora5_pstrip-button-spezial-normal.jpg"));
        e(9) = gif(QStringLiteral("velmora5_pstrip-button-spezial-mousedown.jpg"));
        e(10) = gif(QStringLiteral("velmora5_pstrip-button-spezial-mouseover.jpg"));
    };

    QList<Panelelement> elemente;
    QStringList schonDa;
    const TextListe woerter = ModulTextZeile2CollectionArray::TextZeile2Collection(E().PanelstripElementeNamen, QStringLiteral(","),
                                                                                   {}, false, true, false);
    for (const QString& roh : woerter) {
        const QString wort = roh.toLower();
        // A word given twice builds its element once.
        if (schonDa.contains(wort))
            continue;
        Panelelement el;
        if (wort == QLatin1String("ansicht")) {
            static const char* const optionen[] = {"Überblick",           "Favoriten",          "Velmora Tipps",
                                                   "Tagesprogr. Liste",   "Tagesprogr. Tabelle", "Sendungen jetzt",
                                                   "Sendungen gleich",    "Sendungen um 20:15", "Sendungen um 22:00",
                                                   "Sendungen im Archiv"};
            el = {QStringLiteral("Ansicht"), 4, grundliste(QStringLiteral("Ansicht"), QStringLiteral("velmora5_pstrip-titel-ansicht.jpg"), 8)};
            Variant liste = Variant::Array1(0, 10);
            liste(0) = int32_t(1);
            for (int i = 0; i < 10; ++i)
                liste(i + 1) = QString::fromUtf8(optionen[i]);
            el.Einstellungen(8) = liste;
        } else if (wort == QLatin1String("sender")) {
            if (colFavoritenSender.IstLeer())
                continue;
            el = {QStringLiteral("sender"), 3, grundliste(QStringLiteral("sender"), QStringLiteral("velmora5_pstrip-titel-sender.jpg"), 26)};
            Variant& e = el.Einstellungen;
            int i = 8;
            for (const char* seite : {"left", "right"})
                for (const char* art : {"", "aktiv-"})
                    for (const char* zustand : {"normal", "mousedown", "mouseover"})
                        e(i++) = gif(QStringLiteral("velmora5_pstrip-button-sender-%1%2-%3.jpg")
                                         .arg(QString::fromLatin1(art), QString::fromLatin1(seite), QString::fromLatin1(zustand)));
            e(20) = Farbwert(0, 0, 0);
            const int n = colFavoritenSender.Count();
            Variant tabelle = Variant::Array2(1, n + 1, 1, 4);
            for (int r = 1; r <= n; ++r) {
                const auto& s = colFavoritenSender(r);
                // The logo name comes with the downloaded channel list: it must stay in "gifs".
                const QString gifs = QDir::cleanPath(Z().ProgrammPath + QStringLiteral("gifs"));
                QString logo = QDir::cleanPath(gifs + QLatin1Char('/') + s->SenderZeichen);
                if (s->SenderZeichen.isEmpty() || !logo.startsWith(gifs + QLatin1Char('/')) || !QFileInfo::exists(logo))
                    logo = gif(QStringLiteral("velmora_sender32x32_unbekannt.gif"));
                tabelle(r, 1) = s->Key;
                tabelle(r, 2) = s->BezeichnungKurz;
                tabelle(r, 3) = logo;
                tabelle(r, 4) = s->Bezeichnung;
            }
            tabelle(n + 1, 1) = QStringLiteral("[add]");
            tabelle(n + 1, 2) = QStringLiteral("mehr..");
            tabelle(n + 1, 3) = QString();
            tabelle(n + 1, 4) = QStringLiteral("Sender hinzufügen");
            e(21) = tabelle;
            e(22) = E().PanelstripElementSenderHöhe;
            e(23) = int32_t(1);
            e(24) = int32_t(0);
            e(25) = E().SenderlogoAnzeigen;
            e(26) = Anbindung::SenderlisteNummeriert();
        } else if (wort == QLatin1String("primetime")) {
            struct Knopf {
                const char* text;
                const char* bild;
                const char* wort;
            };
            static const Knopf knoepfe[] = {
                {"Was läuft jetzt", "primetimejetzt", "primetimejetzt"},
                {"Was läuft gleich", "primetimegleich", "primetimegleich"},
                {"Sendungen 5:00 Uhr", "primetime0500", "primetime0500"},
                {"Sendungen 10:00 Uhr", "primetime1000", "primetime1000"},
                {"Sendungen 14:00 Uhr", "primetime1400", "primetime1400"},
                {"Sendungen 18:00 Uhr", "primetime1800", "primetime1800"},
                {"Sendungen 20:15 Uhr", "primetime2000", "primetime2015"},
                {"Sendungen 22:00 Uhr", "primetime2200", "primetime2200"},
                {"Sendungen 24:00 Uhr", "primetime2400", "primetime2400"},
            };
            el = {QStringLiteral("Primetime"), 6, grundliste(QStringLiteral("Primetime"), QStringLiteral("velmora5_pstrip-titel-primetime.jpg"), 11)};
            knopfbilder(el.Einstellungen);
            Variant tabelle = Variant::Array2(1, 9, 1, 4);
            for (int r = 1; r <= 9; ++r) {
                tabelle(r, 1) = QString::fromUtf8(knoepfe[r - 1].text);
                tabelle(r, 2) = gif(QStringLiteral("velmora5_spezial-%1.gif").arg(QString::fromLatin1(knoepfe[r - 1].bild)));
                tabelle(r, 3) = QString::fromLatin1(knoepfe[r - 1].wort);
                tabelle(r, 4) = QString();
            }
            el.Einstellungen(11) = tabelle;
        } else if (wort == QLatin1String("suchen")) {
            el = {QStringLiteral("Suchen"), 5, grundliste(QStringLiteral("Suchen"), QStringLiteral("velmora5_pstrip-titel-suchen.jpg"), 12)};
            el.Einstellungen(8) = QStringLiteral("Geben Sie hier einen Suchbegriff ein:");
            el.Einstellungen(9) = QString();
            el.Einstellungen(10) = gif(QStringLiteral("velmora5_pstrip-button-suchen-normal.gif"));
            el.Einstellungen(11) = gif(QStringLiteral("velmora5_pstrip-button-suchen-mousedown.gif"));
            el.Einstellungen(12) = gif(QStringLiteral("velmora5_pstrip-button-suchen-mouseover.gif"));
        } else if (wort == QLatin1String("extras")) {
            const QList<Anbindung::Spezialbutton> knoepfe = Anbindung::Spezialbuttons();
            if (knoepfe.isEmpty())
                continue;
            el = {QStringLiteral("Extras"), 6, grundliste(QStringLiteral("Extras"), QStringLiteral("velmora5_pstrip-titel-extras.jpg"), 11)};
            knopfbilder(el.Einstellungen);
            Variant tabelle = Variant::Array2(1, knoepfe.size(), 1, 4);
            for (int r = 1; r <= knoepfe.size(); ++r) {
                const auto& k = knoepfe[r - 1];
                tabelle(r, 1) = k.Text;
                tabelle(r, 2) = gif(k.Grafik);
                tabelle(r, 3) = k.Befehl;
                tabelle(r, 4) = k.Parameter;
            }
            el.Einstellungen(11) = tabelle;
        } else if (wort == QLatin1String("kalender")) {
            el = {QStringLiteral("Kalender"), 2, grundliste(QStringLiteral("Kalender"), QStringLiteral("velmora5_pstrip-titel-kalender.jpg"), 11)};
            el.Einstellungen(8) = Variant::Datum(Z().GewähltesDatum);
            el.Einstellungen(9) = Farbwert(115, 122, 150);
            el.Einstellungen(10) = Farbwert(243, 103, 114);
            el.Einstellungen(11) = Farbwert(248, 246, 234);
        } else {
            continue;
        }
        schonDa << wort;
        elemente << el;
    }
    return elemente;
}

void FormOberfläche5::PanelStripAktualisieren()
{
    // Everything is built before the panel is emptied, so a failure leaves it as it was.
    const QList<Panelelement> elemente = PanelElementeBauen();
    if (m_panel) {
        m_panel->Clear();
        m_panel->EnableDragAndDrop(true);
        m_panel->EnableResizeElement(true);
        static const char* const bilder[15] = {
            "velmora5_pstrip-backgroundrepeat.jpg",       "velmora5_pstrip-backgroundrepeat.jpg",
            "velmora5_pstrip-button-minimize-normal.gif", "velmora5_pstrip-button-minimize-mousedown.gif",
            "velmora5_pstrip-button-minimize-mouseover.gif", "velmora5_pstrip-button-maximize-normal.gif",
            "velmora5_pstrip-button-maximize-mousedown.gif", "velmora5_pstrip-button-maximize-mouseover.gif",
            "velmora5_pstrip-scrollup-normal.jpg",        "velmora5_pstrip-scrollup-mousedown.jpg",
            "velmora5_pstrip-scrollup-mouseover.jpg",     "velmora5_pstrip-scrolldown-normal.jpg",
            "velmora5_pstrip-scrolldown-mousedown.jpg",   "velmora5_pstrip-scrolldown-mouseover.jpg",
            "velmora5_pstrip-backgroundelement-highlight.jpg"};
        Variant dateien = Variant::Array1(1, 15);
        for (int i = 1; i <= 15; ++i)
            dateien(i) = Gif(QString::fromLatin1(bilder[i - 1]));
        m_panel->LoadGrafiken(dateien);
        for (const auto& el : elemente)
            m_panel->AddElement(el.Name, el.Typ, el.Einstellungen);
        m_panel->Paint();
    }
    PopupSenderHinzuAktualisieren();

    Menuefeld* menue = MenueSenderlisteSender;
    int n = 0;
    for (const auto& s : colAlleSender) {
        if (!s->Favorit)
            continue;
        ++n;
        menue->Load(n);
        QAction* a = menue->Item(n);
        a->setText(s->Bezeichnung);
        menue->SetTag(n, s->Key);
        a->setVisible(true);
        a->setEnabled(true);
    }
    for (int i = n + 1; i <= menue->UBound(); ++i)
        menue->Item(i)->setVisible(false);
    menue->Item(0)->setVisible(n == 0);
}

void FormOberfläche5::SenderButtonDruecken(int16_t SenderNr)
{
    try {
        if (m_panel && SenderNr >= 1 && SenderNr <= colAlleSender.Count())
            m_panel->ClickProgrammeItem(QStringLiteral("sender"), colAlleSender(SenderNr)->Key);
    } catch (...) {
    }
}

// ---- events of the panel

void FormOberfläche5::PanelStrip1_ClickOptionsItem(const QString&, int OptionsIndex)
{
    if (OptionsIndex < 1 || OptionsIndex > 10)
        return;
    Sanduhr s(m_panel.get(), true);
    const double heute = Plattform::Heute();
    switch (OptionsIndex) {
    case 1: ShowUebersicht(heute, false); break;
    case 2: ShowFavoriten(); break;
    case 3:
        Z().GewähltesDatum = heute;
        ShowTagestipps(Z().GewähltesDatum);
        break;
    case 4:
        try {
            const int nr = Z().GewählteSenderNr;
            if (m_panel && nr >= 1 && nr <= colAlleSender.Count())
                m_panel->ClickProgrammeItem(QStringLiteral("Sender"), colAlleSender(nr)->Key);
        } catch (...) {
        }
        break;
    case 5: ShowTabelle(Z().GewähltesDatum); break;
    case 6:
        Z().AktuelleSendungenZaehler = 0;
        ShowPrimetime(Plattform::Jetzt(), 1);
        break;
    case 7: ShowPrimetime(Plattform::Jetzt() + Plattform::TimeSerial(0, 1, 0), 2); break;
    case 8:
    case 9:
        Z().BereichUhrzeitVon = OptionsIndex == 8 ? Plattform::TimeSerial(20, 15, 0) : Plattform::TimeSerial(22, 0, 0);
        Z().BereichUhrzeitBis = OptionsIndex == 8 ? Plattform::TimeSerial(21, 59, 59) : Plattform::TimeSerial(23, 59, 59);
        ShowBereich(Z().BereichUhrzeitVon, Z().BereichUhrzeitBis, Z().GewähltesDatum);
        break;
    case 10: ShowArchiv(); break;
    }
}

void FormOberfläche5::PanelStrip1_ClickProgrammeItem(const QString&, const QString& Key)
{
    if (Key == QLatin1String("[add]")) {
        Aktion(QStringLiteral("PopupPanelstripSenderHinzuListe"))->trigger();
        return;
    }
    Sanduhr s(m_panel.get(), true);
    Z().GewählteSenderNr = Anbindung::SenderIndexErmitteln(Key);
    ShowAktuell(Z().GewählteSenderNr, Z().GewähltesDatum);
}

void FormOberfläche5::PanelStrip1_ClickKalenderDatum(const QString&, double NeuesDatum)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Z().GewähltesDatum = NeuesDatum;
    NachSeiteNeuBauen(Hauptseitenname(), false);
    QApplication::restoreOverrideCursor();
}

// Rebuilds the day view for the chosen day: by the page shown, else by the last day view.
void FormOberfläche5::NachSeiteNeuBauen(const QString& seite, bool)
{
    const double d = Z().GewähltesDatum;
    if (seite == QLatin1String("tabelle.html"))
        ShowTabelle(d);
    else if (seite == QLatin1String("tagestipps.html"))
        ShowTagestipps(d);
    else if (seite == QLatin1String("startseite.html"))
        ShowUebersicht(d, false);
    else if (seite == QLatin1String("bereich.html"))
        ShowBereich(Z().BereichUhrzeitVon, Z().BereichUhrzeitBis, d);
    else if (Z().LetzteAnsicht == 0)
        ShowUebersicht(d, false);
    else if (Z().LetzteAnsicht == 1)
        ShowAktuell(Z().GewählteSenderNr, d);
    else if (Z().LetzteAnsicht == 2)
        ShowTabelle(d);
}

void FormOberfläche5::PanelStrip1_ClickSuchbutton(const QString&, const QString& SuchText)
{
    if (SuchText.trimmed().isEmpty())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ShowSuche(SuchText, QStringLiteral("+Beginn>=Date()"), {},
              QStringLiteral("Titel,Originaltitel,Kategorietext,Kurzbeschreibung,Regie,Darsteller,Bezeichnung"));
    QApplication::restoreOverrideCursor();
}

void FormOberfläche5::ZurückZuHeute()
{
    Z().ErsterTagDerTagesleiste = ModulFensterregeln::ErsterTagFuerHeute(E().TagesleisteMitHeuteBeginnen, Plattform::Jetzt(),
                                                                        E().DarstellungsStartzeit);
    Z().GewähltesDatum = Plattform::Heute();
    TagesLeisteAktualisieren(true);
}

void FormOberfläche5::PanelStrip1_ClickButton(const QString&, const QString&, const QString& Befehl, const QString& Parameter)
{
    Sanduhr s(m_panel.get(), true);
    const QString b = Befehl.toLower();
    ModulFensterregeln::Zeitfenster fenster;
    if (b == QLatin1String("download")) {
        MenueUpdate_Click();
    } else if (b == QLatin1String("downloadsuche")) {
        MenueDownloadSuche_Click();
    } else if (b == QLatin1String("drucken")) {
        Aktion(QStringLiteral("MenueDrucken"))->trigger();
    } else if (b == QLatin1String("einstellungen")) {
        Aktion(QStringLiteral("MenueEinstellungen"))->trigger();
    } else if (b == QLatin1String("tagestips") || b == QLatin1String("tagestipps")) {
        Aktion(QStringLiteral("MenueTagestipsZeigen"))->trigger();
    } else if (b == QLatin1String("suchen")) {
        Anbindung::SucheZeigen();
    } else if (b == QLatin1String("favoritenliste")) {
        MenueFavoritenliste_Click();
    } else if (b == QLatin1String("erinnerung")) {
        Aktion(QStringLiteral("MenueNudgebell"))->trigger();
    } else if (ModulFensterregeln::ZeitfensterVonBefehl(b, fenster)) {
        Z().BereichUhrzeitVon = fenster.Von;
        Z().BereichUhrzeitBis = fenster.Bis;
        ShowBereich(Z().BereichUhrzeitVon, Z().BereichUhrzeitBis, Z().GewähltesDatum + fenster.TagVersatz);
    } else if (b == QLatin1String("primetimejetzt")) {
        ZurückZuHeute();
        Aktion(QStringLiteral("MenueSendungenjetztzeigen"))->trigger();
    } else if (b == QLatin1String("primetimegleich")) {
        ZurückZuHeute();
        Aktion(QStringLiteral("MenueSendungenGleich"))->trigger();
    } else if (b == QLatin1String("addon")) {
        const double gesucht = Variant(Parameter).ToDouble();
        for (int i = 1; i <= m_mnuAddOn->UBound(); ++i) {
            bool ok = false;
            const double tag = QLocale::c().toDouble(m_mnuAddOn->Tag(i).trimmed(), &ok);
            if (ok && tag == gesucht)
                m_mnuAddOn->Item(i)->trigger();
        }
    } else if (b == QLatin1String("start")) {
        DateiOderProgrammStarten(Parameter);
    } else if (b == QLatin1String("finder")) {
        const int i = Anbindung::FinderIndexErmitteln(Parameter);
        if (i != 0)
            MenueFinder_Click(i);
        else
            Plattform::MsgBox(QStringLiteral("Der Finder \"%1\" ist nicht mehr vorhanden, oder wurde umbenannt.").arg(Parameter),
                              Box::Critical, QStringLiteral("Ausführungsfehler"));
    } else if (b == QLatin1String("archiv")) {
        Aktion(QStringLiteral("MenueArchivierteSendungen"))->trigger();
    }
}

void FormOberfläche5::DateiOderProgrammStarten(const QString& parameter)
{
    ModulSpezialButtons::Starten(parameter, Z().ProgrammPath, ModulSpezialButtons::Dokumentmeldung::Beschreibung);
}

void FormOberfläche5::PanelStrip1_ChangeElementPosition(const QString& NeueRehenfolge)
{
    E().PanelstripElementeNamen = NeueRehenfolge;
}

void FormOberfläche5::PanelStrip1_ChangeElementAufZu(const QString& NeueOffenenElemente)
{
    E().PanelstripElementeOffen = NeueOffenenElemente;
}

void FormOberfläche5::PanelStrip1_ChangeElementHeight(const QString& ElementName, int NewHeight)
{
    if (ElementName.toLower() == QLatin1String("sender"))
        E().PanelstripElementSenderHöhe = NewHeight;
}

void FormOberfläche5::PanelStrip1_ChangeProgrammeItemPosition(const QString& ElementName, const QString& KeySwitch1,
                                                             const QString& KeySwitch2)
{
    // The add button is no channel and keeps no place in the channel order.
    if (ElementName.toLower() != QLatin1String("sender") || KeySwitch1 == QLatin1String("[add]")
        || KeySwitch2 == QLatin1String("[add]"))
        return;
    QStringList keys;
    for (const auto& s : colAlleSender)
        keys << (s->Key == KeySwitch1 ? KeySwitch2 : s->Key == KeySwitch2 ? KeySwitch1 : s->Key);
    GemeinsamesModul::SenderReihenfolgeSetzen(keys.join(QLatin1Char(';')));
    Anbindung::FavoritenSenderNeuAufbauen();
    PopupSenderHinzuAktualisieren();
}

void FormOberfläche5::PanelStrip1_RemoveProgrammeItem(const QString& ElementName, const QString& Key)
{
    if (ElementName.toLower() != QLatin1String("sender"))
        return;
    if (!colAlleSender.Enthaelt(Key)) {
        // The add button dragged out: it is no favourite; the panel shows it again.
        PanelStripAktualisieren();
        return;
    }
    colAlleSender(Key)->Favorit = false;
    Anbindung::FavoritenSenderNeuAufbauen();
    PopupSenderHinzuAktualisieren();
}

void FormOberfläche5::PanelStrip1_MouseUp(int Button, int, float, float)
{
    if (Button != 2)
        return;
    if (PictureDuD->isVisible())
        PictureDuD->hide();
    PopupPanelstrip->popup(QCursor::pos());
}

void FormOberfläche5::PanelStrip1_MouseMove(int, int, float, float)
{
    QWidget* fokus = QApplication::focusWidget();
    if (QApplication::activeWindow() == this && fokus && fokus != PanelStrip1 && !PanelStrip1->isAncestorOf(fokus))
        PanelStrip1->setFocus();
}

void FormOberfläche5::PanelStrip1_DragAndDropStart(int Index, int Elementx, int ElementY, int ElementWidth, int ElementHeight)
{
    PictureDuD->setGeometry(PanelStrip1->x() + Elementx, PanelStrip1->y() + ElementY, ElementWidth + 2, ElementHeight + 2);
    if (m_panel)
        PictureDuD->BildSetzen(QPixmap::fromImage(m_panel->ElementBild(Index)));
    PictureDuD->raise();
    PictureDuD->show();
}

void FormOberfläche5::PanelStrip1_DragAndDropStartBereich(int ElementIndex, int BereichIndex, int BereichX, int BereichY,
                                                         int BereichWidth, int BereichHeight)
{
    PictureDuD->setGeometry(PanelStrip1->x() + BereichX, PanelStrip1->y() + BereichY, BereichWidth + 2, BereichHeight + 2);
    if (m_panel)
        PictureDuD->BildSetzen(QPixmap::fromImage(m_panel->BereichBild(ElementIndex, BereichIndex)));
    PictureDuD->raise();
    PictureDuD->show();
}

void FormOberfläche5::PanelStrip1_DragAndDropMouseMove(int x, int y, int RefX, int RefY)
{
    PictureDuD->move(PanelStrip1->x() + x - RefX, PanelStrip1->y() + y - RefY);
}

void FormOberfläche5::PanelStrip1_DragAndDropStop()
{
    PictureDuD->hide();
}
