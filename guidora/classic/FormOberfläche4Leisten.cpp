// The day bar, the favourite channels' bar with its popup and channel menus, and the
// prime-time bar.
#include "guidora/classic/FormOberfläche4.h"
#include "controls/Datestrip/Datestrip.h"
#include "controls/Sidebar/Sidebar.h"
#include "guidora/core/Menuefeld.h"
#include "guidora/core/ModulMain.h"
#include "guidora/core/ModulNachschlagen.h"
#include "guidora/core/Sanduhr.h"
#include "guidora/pages/Bildfeld.h"
#include "guidora/pages/Seitenbrowser.h"
#include "platform/core/Datum.h"
#include "platform/core/Laufzeitfehler.h"
#include "platform/core/Uhr.h"
#include "shared/Einstellungen.h"
#include "shared/GemeinsamesModulSender.h"
#include "shared/ModulGrundbefehle.h"
#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QMenu>
#include <QPainter>
#include <QSet>
#include <cmath>

using namespace ModulMain;
using GemeinsamesModul::colAlleSender;
using GemeinsamesModul::colFavoritenSender;

namespace {

struct PrimeTimeKnopf {
    const char* key;
    const char* text;
    const char* icon;
    const char* tooltip;
    int stunde, minute;  // -1: now and next
};
// clang-format off
const PrimeTimeKnopf kPrimeTime[] = {
    {"PrimeTimeJetzt",  "JETZT",  "velmora4_primetimejetzt.gif",  "Was läuft jetzt",          -1, 0},
    {"PrimeTimeGleich", "GLEICH", "velmora4_primetimegleich.gif", "Was beginnt als nächstes",  -1, 0},
    {"PrimeTime0500",   "05:00",  "velmora4_primetime0500.gif",   "Sendungen ab 5:00 Uhr",      5, 0},
    {"PrimeTime1000",   "10:00",  "velmora4_primetime1000.gif",   "Sendungen ab 10:00 Uhr",    10, 0},
    {"PrimeTime1400",   "14:00",  "velmora4_primetime1400.gif",   "Sendungen ab 14:00 Uhr",    14, 0},
    {"PrimeTime1800",   "18:00",  "velmora4_primetime1800.gif",   "Sendungen ab 18:00 Uhr",    18, 0},
    {"PrimeTime2015",   "20:15",  "velmora4_primetime2000.gif",   "Sendungen ab 20:15 Uhr",    20, 15},
    {"PrimeTime2200",   "22:00",  "velmora4_primetime2200.gif",   "Sendungen ab 22:00 Uhr",    22, 0},
    {"PrimeTime2400",   "24:00",  "velmora4_primetime2400.gif",   "Sendungen ab 24:00 Uhr",     0, 0},
};
// clang-format on

QString Kurzdatum(double d)
{
    return Plattform::ZuQDateTime(d).toString(QStringLiteral("dd.MM.yyyy"));
}

// Magenta is transparent in the work image list.
QImage MagentaTransparent(const QImage& bild)
{
    QImage b = bild.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < b.height(); ++y) {
        auto* z = reinterpret_cast<QRgb*>(b.scanLine(y));
        for (int x = 0; x < b.width(); ++x)
            if ((z[x] & 0xFFFFFF) == 0xFF00FF)
                z[x] = 0;
    }
    return b;
}

}

double FormOberfläche4::ErsterTagFuerHeute(double heute, int16_t tage)
{
    const double montag = ModulGrundbefehle::GetWochenanfang(Plattform::NurTag(heute));
    return tage < 21 ? montag : montag - 7;
}

// ---- day bar

void FormOberfläche4::TagesLeisteAktualisieren(bool)
{
    Datestrip* t = TagesButtonLeiste;
    // A count the bar cannot hold (above 21, from an imported settings file) fails with
    // the bar's own error; the text below names the count.
    const int16_t tage = static_cast<int16_t>(std::clamp<int>(Einstellungen.TagesLeisteAnzeigeTage, INT16_MIN, INT16_MAX));
    try {
        t->WochenBeschriftungZweizeilig = false;
        t->WochenBeschriftungNurKW = false;
        t->WochenBeschriftungFarbe = 0;
        t->WochenBeschriftungPosY = -1;
        t->DatenVerfügbarVonDatum = DatenbestandVon;
        t->DatenVerfügbarBisDatum = DatenbestandBis;
        t->ErsterTagInTagesLeiste = ErsterTagDerTagesleiste;
        t->TagesLeisteAnzahlTage = tage;
        t->GewählterTag = GewähltesDatum;
        t->Refresh();
    } catch (const Laufzeitfehler& e) {
        throw Laufzeitfehler(e.Nummer,
                             e.Beschreibung + QStringLiteral(" (false,false,0,0,0,-1,") + Kurzdatum(DatenbestandVon) + u',' +
                                 Kurzdatum(DatenbestandBis) + u',' + Kurzdatum(ErsterTagDerTagesleiste) + u',' +
                                 QString::number(Einstellungen.TagesLeisteAnzeigeTage) + u',' + Kurzdatum(GewähltesDatum) + u')',
                             e.Quelle);
    }
}

void FormOberfläche4::TagesButtonLeiste_TagFeldClick(int16_t, int16_t Button)
{
    if (Button != 1)
        return;
    GewähltesDatum = TagesButtonLeiste->GewählterTag;
    ErsterTagDerTagesleiste = TagesButtonLeiste->ErsterTagInTagesLeiste;
    TagesLeisteAktualisieren();
    const QString seite = Hauptseitenname();
    if (seite == QLatin1String("tabelle.html")) {
        ShowTabelle(GewähltesDatum);
        if (!ProgrammWirdBeendet)
            OberflächeOrdnen();
        return;
    }
    if (seite == QLatin1String("tagestipps.html")) {
        ShowTagestipps(GewähltesDatum);
        return;
    }
    if (AnsichtsModus == 0) {
        PrimeTimeLeisteZurücksetzen();
        SenderButtonDruecken(GewählteSenderNr);
    }
    if (AnsichtsModus == 3) {
        FavoritenLeisteZurücksetzen();
        for (const auto& k : kPrimeTime)
            if (k.stunde >= 0 && std::abs(ZeitfensterUhrzeit - Plattform::TimeSerial(k.stunde, k.minute, 0)) < 1e-7)
                PrimeTimeLeisteButtonDruecken(QString::fromLatin1(k.key));
    }
    SeiteDarstellen();
}

void FormOberfläche4::TagesButtonLeiste_WocheFeldMouseUp(int16_t Button, int16_t)
{
    if (Button != 2)
        return;
    QAction* vorgabe = nullptr;
    switch (Einstellungen.TagesLeisteAnzeigeTage) {
    case 7: vorgabe = Aktion(QStringLiteral("PopupTagesLeiste7Tage")); break;
    case 14: vorgabe = Aktion(QStringLiteral("PopupTagesLeiste14Tage")); break;
    case 21: vorgabe = Aktion(QStringLiteral("PopupTagesLeiste21Tage")); break;
    default: break;
    }
    PopupZeigen(PopupTagesLeiste, vorgabe);
}

void FormOberfläche4::PopupTagesLeisteTage_Click(int16_t tage)
{
    Einstellungen.TagesLeisteAnzeigeTage = tage;
    TagesLeisteAktualisieren();
    OberflächeOrdnen();
}

void FormOberfläche4::HeuteZeigen()
{
    ErsterTagDerTagesleiste = ErsterTagFuerHeute(Plattform::Heute(), Einstellungen.TagesLeisteAnzeigeTage);
    GewähltesDatum = Plattform::Heute();
    TagesLeisteAktualisieren();
}

void FormOberfläche4::PopupTagesLeisteHeute_Click()
{
    HeuteZeigen();
    SeiteDarstellen();
}

void FormOberfläche4::MenueTageswechsel(int schritt)
{
    GewähltesDatum += schritt;
    TagesLeisteAktualisieren();
    SeiteDarstellen();
    FokusAufBrowser();
}

void FormOberfläche4::MenueHeutigerTag_Click()
{
    PopupTagesLeisteHeute_Click();
    FokusAufBrowser();
}

void FormOberfläche4::FokusAufBrowser()
{
    // A browser that cannot take the focus keeps the window as it is.
    try {
        Hauptbrowser->setFocus();
    } catch (...) {
    }
}

// ---- favourites bar

void FormOberfläche4::FavoritenLeisteAktualisieren()
{
    Sidebar* s = SidebarFavoriten;
    MenueSenderlisteSender->Item(0)->setVisible(true);
    s->ButtonPaintMode = 1;
    s->Clear();
    s->SetBackColor(RGBFarbe(241, 241, 241));
    s->SetUpDownButtons(Bild(QStringLiteral("velmora4_toolbar-smal-normal.gif")), Bild(QStringLiteral("velmora4_toolbar-smal-mouseover.gif")),
                        Bild(QStringLiteral("velmora4_toolbar-smal-mousedown.gif")), 0);
    // Channels share logo files, the unknown channel's above all: each is read once.
    QSet<QString> gelesen;
    QImage unbekannt;
    for (const auto& c : colAlleSender) {
        if (c->SenderZeichen.isEmpty() || gelesen.contains(c->SenderZeichen))
            continue;
        gelesen.insert(c->SenderZeichen);
        const QString datei = ProgrammPath + QStringLiteral("gifs/") + c->SenderZeichen;
        const QImage logo = QFileInfo::exists(datei) ? QImage(datei) : QImage();
        if (logo.isNull() && unbekannt.isNull())
            unbekannt = Bild(QStringLiteral("velmora_sender32x32_unbekannt.gif"));
        s->AddSenderLogo(c->SenderZeichen, logo.isNull() ? unbekannt : logo);
    }
    PopupSenderHinzuAktualisieren();
    s->SetButtons(Bild(QStringLiteral("velmora4_toolbar-normal.gif")), Bild(QStringLiteral("velmora4_toolbar-mouseover.gif")),
                  Bild(QStringLiteral("velmora4_toolbar-mousedown.gif")), 0, 0, 0, Einstellungen.SenderlogoAnzeigen,
                  ModulNachschlagen::SenderlisteNummeriert(), QStringLiteral("Verdana"), 7, true, 2, 2);
    int n = 0;
    for (int i = 1; i <= colAlleSender.Count(); ++i) {
        const auto& c = colAlleSender(i);
        s->AddButton2b(c->BezeichnungKurz, c->SenderZeichen, QString::number(i), c->Key, c->Favorit, QString(), c->Bezeichnung, QString());
        if (!c->Favorit)
            continue;
        ++n;
        if (MenueSenderlisteSender->UBound() < n)
            MenueSenderlisteSender->Load(n);
        QAction* a = MenueSenderlisteSender->Item(n);
        a->setText(c->Bezeichnung);
        MenueSenderlisteSender->SetTag(n, c->Key);
        a->setVisible(true);
        a->setEnabled(true);
    }
    for (int i = n + 1; i <= MenueSenderlisteSender->UBound(); ++i)
        MenueSenderlisteSender->Item(i)->setVisible(false);
    MenueSenderlisteSender->Item(0)->setVisible(n == 0);
    if (Einstellungen.MehrSenderButtonAnzeigen)
        s->AddButton2b(QStringLiteral("mehr.."), QString(), QString(), QStringLiteral("mehr"), true, QString(),
                       QStringLiteral("Sender hinzufügen/entfernen"), QString());
    FavoritenNummernSetzen();
    if (GewählteSenderNr > 0) {
        try {
            s->Buttons(colAlleSender(GewählteSenderNr)->Key)->Status = tbrPressed;
        } catch (const Laufzeitfehler&) {
        }
    }
    s->Redraw();
}

void FormOberfläche4::FavoritenNummernSetzen()
{
    // The hot keys Ctrl+1 … Ctrl+0 press the favourites by their place in the bar.
    int n = 0;
    for (auto& b : SidebarFavoriten->Buttons) {
        const bool kanal = colAlleSender.Enthaelt(b->Key);
        b->Tag = Variant(kanal && b->Visible ? QString::number(++n) : QString());
    }
}

QVariant FormOberfläche4::PopupSenderHinzuAktualisieren()
{
    Menuefeld* m = PopupFavoritenLeisteHinzuSender;
    m->Item(0)->setVisible(true);
    const SenderListe sortiert = ModulNachschlagen::SenderSortieren(colAlleSender, false);
    bool eines = false;
    for (int i = 1; i <= sortiert.Count(); ++i) {
        const auto& c = sortiert(i);
        if (m->UBound() < i)
            m->Load(i);
        QAction* a = m->Item(i);
        a->setText(c->Bezeichnung);
        a->setEnabled(true);
        a->setVisible(!c->Favorit);
        m->SetTag(i, c->Key);
        eines = eines || !c->Favorit;
    }
    m->Item(0)->setVisible(!eines);
    return {};
}

void FormOberfläche4::FavoritenLeisteZurücksetzen()
{
    for (auto& b : SidebarFavoriten->Buttons)
        if (b->Status == tbrPressed)
            b->Status = tbrUnpressed;
    SidebarFavoriten->Redraw();
}

void FormOberfläche4::SenderButtonDruecken(int16_t SenderNr)
{
    try {
        SidebarFavoriten->Buttons(colAlleSender(SenderNr)->Key)->Status = tbrPressed;
    } catch (const Laufzeitfehler&) {
    }
    SidebarFavoriten->Redraw();
}

void FormOberfläche4::SidebarFavoriten_ButtonClick(const QString& ButtonKey, const QString&)
{
    if (ButtonKey == QLatin1String("mehr")) {
        FavoritenLeisteZurücksetzen();
        PopupFavoritenLeisteEinstellungen_Click();
        return;
    }
    GewählteSenderNr = static_cast<int16_t>(ModulNachschlagen::SenderIndexErmitteln(ButtonKey));
    PrimeTimeLeisteZurücksetzen();
    AnsichtsModus = 0;
    AnsichtSenderNr = GewählteSenderNr;
    ZeitfensterUhrzeit = Plattform::TimeSerial(23, 59, 59);
    SeiteDarstellen();
}

void FormOberfläche4::SidebarFavoriten_MouseUp(int16_t Button, int16_t, float, float)
{
    if (Button == 2)
        PopupZeigen(PopupFavoritenLeiste, Aktion(QStringLiteral("PopupFavoritenLeisteEinstellungen")));
}

void FormOberfläche4::PopupFavoritenLeisteEinstellungen_Click()
{
    MenueEinstellungenSeite(5);
}

void FormOberfläche4::NachFavoritenAenderung()
{
    QStringList keys;
    for (const auto& b : SidebarFavoriten->Buttons)
        keys << b->Key;
    GemeinsamesModul::SenderReihenfolgeSetzen(keys.join(QLatin1Char(';')));
    PopupSenderHinzuAktualisieren();
    ModulNachschlagen::FavoritenSenderNeuAufbauen();
    FavoritenNummernSetzen();
}

void FormOberfläche4::PopupFavoritenLeisteHinzuSender_Click(int Index)
{
    const QString k = PopupFavoritenLeisteHinzuSender->Tag(Index);
    if (k.isEmpty() || !colAlleSender.Enthaelt(k) || !SidebarFavoriten->Buttons.Enthaelt(k))
        return;
    auto& knoepfe = SidebarFavoriten->Buttons;
    const QString vor = SidebarFavoriten->LastMouseOverButtonKey;
    if (!vor.isEmpty() && knoepfe.Enthaelt(vor) && knoepfe.IndexVon(vor) != knoepfe.IndexVon(k)) {
        SidebarFavoriten->SetButtonPos(k, vor);
    } else if (knoepfe.Enthaelt(QStringLiteral("mehr"))) {
        // No button under the pointer yet: the new favourite goes last, before "mehr..".
        SidebarFavoriten->SetButtonPos(k, QStringLiteral("mehr"));
    } else {
        const auto b = knoepfe(k);
        knoepfe.Remove(k);
        knoepfe.Add(b, k);
    }
    colAlleSender(k)->Favorit = true;
    SidebarFavoriten->ShowButton(k, true);
    NachFavoritenAenderung();
}

void FormOberfläche4::PopupFavoritenLeisteEntf_Click()
{
    const QString k = SidebarFavoriten->LastMouseOverButtonKey;
    if (k.isEmpty() || !SidebarFavoriten->Buttons.Enthaelt(k) || !SidebarFavoriten->Buttons(k)->Visible)
        return;
    if (!colAlleSender.Enthaelt(k) || !colAlleSender(k)->Favorit)
        return;
    colAlleSender(k)->Favorit = false;
    if (colFavoritenSender.Enthaelt(k))
        colFavoritenSender.Remove(k);
    SidebarFavoriten->ShowButton(k, false);
    PopupSenderHinzuAktualisieren();
    FavoritenNummernSetzen();
}

void FormOberfläche4::ZiehbildZeigen(Sidebar* leiste, const QString& key, int32_t x, int32_t y)
{
    QImage bild(leiste->ButtonWidth + 2, leiste->ButtonHeight + 2, QImage::Format_RGB32);
    bild.fill(Qt::white);
    try {
        leiste->PaintButtonExtern(key, true, bild, 0, 0);
    } catch (const Laufzeitfehler&) {
    }
    PictureDuD->setGeometry(leiste->x() + x, leiste->y() + y, bild.width(), bild.height());
    PictureDuD->BildSetzen(QPixmap::fromImage(bild));
    PictureDuD->show();
    PictureDuD->raise();
}

void FormOberfläche4::SidebarFavoriten_DragAndDropStart(const QString& ButtonKey, int32_t ButtonX, int32_t ButtonY, int32_t,
                                                        int32_t, int32_t, int32_t)
{
    ZiehbildZeigen(SidebarFavoriten, ButtonKey, ButtonX, ButtonY);
}

void FormOberfläche4::SidebarFavoriten_DragAndDropMouseMove(const QString&, int32_t x, int32_t y, int32_t RefX, int32_t RefY)
{
    PictureDuD->move(SidebarFavoriten->x() + x - RefX, SidebarFavoriten->y() + y - RefY);
}

void FormOberfläche4::SidebarFavoriten_DragAndDropStop()
{
    PictureDuD->hide();
    for (const auto& b : SidebarFavoriten->Buttons) {
        if (b->Visible || !colAlleSender.Enthaelt(b->Key) || !colAlleSender(b->Key)->Favorit)
            continue;
        colAlleSender(b->Key)->Favorit = false;
        if (colFavoritenSender.Enthaelt(b->Key))
            colFavoritenSender.Remove(b->Key);
    }
    NachFavoritenAenderung();
}

void FormOberfläche4::MenueSenderlisteSender_Click(int Index)
{
    const QString k = MenueSenderlisteSender->Tag(Index);
    if (k.isEmpty() || !SidebarFavoriten->Buttons.Enthaelt(k) || !SidebarFavoriten->Buttons(k)->Visible)
        return;
    if (Aktion(QStringLiteral("MenueSichtTabellarisch"))->isChecked())
        MenueSichtTabellarisch_Click();
    SidebarFavoriten->ClickButton(Variant(k));
    FokusAufBrowser();
}

void FormOberfläche4::FavoritNachbarDruecken(int16_t SenderNr, bool naechster)
{
    if (SenderNr < 1 || SenderNr > colAlleSender.Count())
        return;
    const QString key = colAlleSender(SenderNr)->Key.toLower();
    const auto& knoepfe = SidebarFavoriten->Buttons;
    int i = 0;
    for (int j = 1; j <= knoepfe.Count(); ++j)
        if (knoepfe(j)->Key.toLower() == key) {
            i = j;
            break;
        }
    if (i == 0)
        return;
    for (int j = naechster ? i + 1 : i - 1; j >= 1 && j <= knoepfe.Count(); j += naechster ? 1 : -1)
        if (knoepfe(j)->Visible) {
            SidebarFavoriten->ClickButton(Variant(int32_t(j)));
            return;
        }
}

void FormOberfläche4::MenueNächsterSender_Click()
{
    FavoritNachbarDruecken(GewählteSenderNr, true);
    if (QApplication::activeWindow() == this)
        FokusAufBrowser();
}

void FormOberfläche4::MenueVorherigerSender_Click()
{
    FavoritNachbarDruecken(GewählteSenderNr, false);
    FokusAufBrowser();
}

// ---- prime-time bar

void FormOberfläche4::PrimeTimeLeisteAktualisieren()
{
    Sidebar* s = SidebarPrimeTimes;
    s->ButtonPaintMode = 0;
    QFont schrift(QStringLiteral("Arial"));
    if (QFontDatabase::hasFamily(QStringLiteral("Verdana")))
        schrift.setFamily(QStringLiteral("Verdana"));
    schrift.setPointSize(7);
    schrift.setBold(true);
    s->Clear();
    s->SetBackColor(RGBFarbe(241, 241, 241));
    s->SetUpDownButtons(Bild(QStringLiteral("velmora4_toolbar-smal-normal.gif")), Bild(QStringLiteral("velmora4_toolbar-smal-mouseover.gif")),
                        Bild(QStringLiteral("velmora4_toolbar-smal-mousedown.gif")), 0);
    const QImage grund[3] = {Bild(QStringLiteral("velmora4_toolbar-normal.gif")), Bild(QStringLiteral("velmora4_toolbar-mouseover.gif")),
                             Bild(QStringLiteral("velmora4_toolbar-mousedown.gif"))};
    for (const auto& k : kPrimeTime) {
        const QImage icon = MagentaTransparent(Bild(QString::fromLatin1(k.icon)));
        QImage gesicht[3];
        for (int z = 0; z < 3; ++z) {
            QImage work = grund[z].convertToFormat(QImage::Format_RGB32);
            if (!work.isNull()) {
                QPainter p(&work);
                p.drawImage(2, (work.height() - icon.height()) / 2, icon);
                p.setFont(schrift);
                p.setPen(Qt::black);
                const QFontMetrics fm(schrift, &work);
                // The text height of "W" is the font's line height.
                const int y = (work.height() - fm.height()) / 2;
                p.drawText(QPoint(2 + icon.width() + 1, y + fm.ascent()), QString::fromUtf8(k.text));
            }
            gesicht[z] = work;
        }
        s->AddButton(QString::fromLatin1(k.key), true, QString(), QString::fromUtf8(k.tooltip), gesicht[0], gesicht[1], gesicht[2]);
    }
    s->Paint();
}

void FormOberfläche4::PrimeTimeLeisteZurücksetzen()
{
    for (auto& b : SidebarPrimeTimes->Buttons)
        if (b->Status == tbrPressed)
            b->Status = tbrUnpressed;
    SidebarPrimeTimes->Redraw();
}

void FormOberfläche4::PrimeTimeLeisteButtonDruecken(const QString& ButtonKey)
{
    const QString gesucht = ButtonKey.trimmed().toLower();
    for (auto& b : SidebarPrimeTimes->Buttons)
        b->Status = b->Key.trimmed().toLower() == gesucht ? tbrPressed : tbrUnpressed;
    SidebarPrimeTimes->Redraw();
}

void FormOberfläche4::SidebarPrimeTimes_ButtonClick(const QString& ButtonKey, const QString&)
{
    Sanduhr::Ein();
    if (ButtonKey == QLatin1String("PrimeTimeJetzt") || ButtonKey == QLatin1String("PrimeTimeGleich")) {
        HeuteZeigen();
        if (ButtonKey == QLatin1String("PrimeTimeJetzt"))
            MenueSendungenjetztzeigen_Click();
        else
            MenueSendungenGleich_Click();
    } else {
        for (const auto& k : kPrimeTime) {
            if (k.stunde < 0 || ButtonKey != QLatin1String(k.key))
                continue;
            FavoritenLeisteZurücksetzen();
            AnsichtsModus = 3;
            ZeitfensterUhrzeit = Plattform::TimeSerial(k.stunde, k.minute, 0);
            SeiteDarstellen();
        }
    }
    Sanduhr::Aus();
}

void FormOberfläche4::SidebarPrimeTimes_DragAndDropStart(const QString& ButtonKey, int32_t ButtonX, int32_t ButtonY, int32_t,
                                                         int32_t, int32_t, int32_t)
{
    ZiehbildZeigen(SidebarPrimeTimes, ButtonKey, ButtonX, ButtonY);
}

void FormOberfläche4::SidebarPrimeTimes_DragAndDropMouseMove(const QString&, int32_t x, int32_t y, int32_t RefX, int32_t RefY)
{
    PictureDuD->move(SidebarPrimeTimes->x() + x - RefX, SidebarPrimeTimes->y() + y - RefY);
}

void FormOberfläche4::SidebarPrimeTimes_DragAndDropStop()
{
    PictureDuD->hide();
}
