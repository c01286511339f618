#include "nudgebell/ModulMenue.h"

#include "nudgebell/FormOrnavelMenue.h"
#include "nudgebell/ModulErinnerungen.h"
#include "nudgebell/ModulNudgebell.h"
#include "platform/core/Datum.h"
#include "platform/core/DeutschesFormat.h"
#include "platform/core/Uhr.h"
#include "platform/core/Variant.h"
#include "shared/GemeinsamesModulAktuell.h"
#include "shared/GemeinsamesModulSender.h"
#include "shared/ModulFreierBildschirmbereich.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QThread>
#include <utility>

namespace ModulMenue {

std::shared_ptr<cSendung> Tagestipp;

namespace {
Aktionen* g_aktionen = nullptr;
QPointer<FormOrnavelMenue> g_haupt;
QList<QPointer<FormOrnavelMenue>> g_fenster;
// Counts the builds, fills and unloads of the tree: a fill that lets events run finds out
// by it that a newer one has taken over its windows.
unsigned g_stand = 0;
// Menu windows' handlers running, and the windows unloaded meanwhile.
int g_handler = 0;
QList<QPointer<FormOrnavelMenue>> g_entladen;

std::shared_ptr<cMenuePunkt> Befehl(const QString& text, const QString& name)
{
    auto p = std::make_shared<cMenuePunkt>();
    p->Typ = cMenuePunkt::Befehl;
    p->Text = text;
    p->Name = name;
    p->Visible = true;
    return p;
}

std::shared_ptr<cMenuePunkt> Trennlinie()
{
    auto p = std::make_shared<cMenuePunkt>();
    p->Typ = cMenuePunkt::Trennlinie;
    p->Trenner = true;
    p->Visible = true;
    return p;
}

void Zeilen(FormOrnavelMenue* fenster, int n, int32_t limit, FormOrnavelMenue* eltern)
{
    for (int j = 1; j <= n; ++j) {
        auto p = std::make_shared<cMenuePunkt>();
        p->Typ = cMenuePunkt::Sendung;
        p->Trenner = true;
        p->Visible = j <= limit;
        p->ParentForm = eltern;
        fenster->MenuePunkte.Add(p);
    }
}

void ZeileSchreiben(cMenuePunkt& p, const cSender& s, const cSendung& b, bool kurz)
{
    if (b.Pos != 0) {
        p.DBPos = b.Pos;
        p.Sender = kurz ? s.BezeichnungKurz : s.Bezeichnung;
        p.Zeit = b.Uhrzeit();
        p.Star = b.Bewertung;
        p.Beschreibung = b.Titel;
        p.SenderKennung = s.Key;
        p.Beginn = b.Beginn;
        p.Ende = b.Ende;
        p.Tooltiptext = b.Genre;
        if (!b.Kurzkritik.isEmpty())
            p.Tooltiptext += QStringLiteral(" - ") + b.Kurzkritik;
    } else {
        p.DBPos = 0;
        p.Sender = s.Bezeichnung;
        p.Zeit = 0;
        p.Star = 0;
        p.Beschreibung = QStringLiteral("<keine Daten>");
        p.SenderKennung.clear();
        p.Beginn = 0;
        p.Ende = 0;
        p.Tooltiptext.clear();
    }
}

void TippSetzen(FormOrnavelMenue* h)
{
    h->TagesTippAnzeigen = ModulNudgebell::TagesTippAnzeigen;
    if (!ModulNudgebell::TagesTippAnzeigen)
        return;
    const double jetzt = Plattform::Jetzt();
    if (!Tagestipp || Tagestipp->Datum() != Plattform::NurTag(jetzt))
        Tagestipp = ModulErinnerungen::GetTagestipp(Plattform::NurTag(jetzt));
    if (!Tagestipp) {
        h->TagesTippGenre = QStringLiteral("Kein Tagestipp in den TV-Daten");
        h->TagesTippPos = 0;
        h->TagesTippTitel.clear();
        h->TagesTippSender.clear();
        h->TagesTippUhrzeit.clear();
        h->TagesTippBilddatei.clear();
        return;
    }
    h->TagesTippTitel = Tagestipp->Titel;
    h->TagesTippGenre = Tagestipp->Genre;
    h->TagesTippSender = Tagestipp->SenderKennung;
    h->TagesTippUhrzeit = Plattform::FormatDatum(Tagestipp->Uhrzeit(), QStringLiteral("hh\\:nn")) + QStringLiteral(" Uhr");
    h->TagesTippBilddatei = (!Tagestipp->Bilddateiname.isEmpty() && Tagestipp->KzBilddateiHeruntergeladen)
                                ? Tagestipp->Bildpfad(ModulNudgebell::ProgrammHyperlinksPath)
                                : QString();
    h->TagesTippPos = Tagestipp->Pos;
}
}

void AktionenSetzen(Aktionen* a)
{
    g_aktionen = a;
}

Aktionen* AktionenHolen()
{
    return g_aktionen;
}

FormOrnavelMenue* HauptMenue()
{
    if (!g_haupt)
        g_haupt = new FormOrnavelMenue();
    return g_haupt;
}

QList<FormOrnavelMenue*> MenueFenster()
{
    QList<FormOrnavelMenue*> liste;
    for (const auto& f : g_fenster)
        if (f)
            liste << f.data();
    return liste;
}

void Angemeldet(FormOrnavelMenue* f)
{
    g_fenster << f;
}

void Abgemeldet(FormOrnavelMenue* f)
{
    g_fenster.removeAll(f);
    g_fenster.removeAll(nullptr);
}

int32_t Zeilenlimit(int32_t oben, int32_t unten, int32_t reserve)
{
    int32_t limit = int32_t(Plattform::RundeGerade(double(unten - oben - reserve - 4 - 136) / 17.0));
    if (limit > 1)
        --limit;
    return limit;
}

void MenueAufbauen()
{
    ++g_stand;
    FormOrnavelMenue* h = HauptMenue();
    h->MenueErinnern->setEnabled(false);
    h->MenuePunkte.Clear();

    int32_t oben = 0, links = 0, rechts = 0, unten = 0;
    ModulFreierBildschirmbereich::GetFreierBildschirmbereich(oben, links, rechts, unten);
    const int32_t reserve = ModulNudgebell::TagesTippAnzeigen ? h->PictureTagestipp->height() + 1 : 0;
    const int32_t limit = Zeilenlimit(oben, unten, reserve);
    const int n = GemeinsamesModul::colFavoritenSender.Count();

    const QString kopf[] = {QStringLiteral("heute ab 22:00.."), QStringLiteral("heute um 20:15.."),
                            QStringLiteral("als nächstes beginnend..")};
    for (const QString& text : kopf) {
        auto p = Befehl(text, {});
        p->UnterMenue = new FormOrnavelMenue();
        h->MenuePunkte.Add(p);
        Zeilen(p->UnterMenue, n, limit, h);
    }
    h->MenuePunkte.Add(Trennlinie());
    Zeilen(h, n, limit, nullptr);
    h->MenuePunkte.Add(Befehl(ModulNudgebell::AppName + QStringLiteral(" starten .."), QStringLiteral("MenueGuidoraStarten")));
    h->MenuePunkte.Add(Trennlinie());
    h->MenuePunkte.Add(Befehl(QStringLiteral("Wiederherstellen .."), QStringLiteral("MenueNudgebellanzeigen")));
    auto erinnern = Befehl(QStringLiteral("Erinnern in .."), {});
    erinnern->UnterMenue = new FormOrnavelMenue();
    h->MenuePunkte.Add(erinnern);
    h->MenuePunkte.Add(Befehl(QStringLiteral("Beenden .."), QStringLiteral("mBeenden2")));

    const struct {
        const char* text;
        int minuten;
    } kurz[] = {{"3 Minuten", 3},   {"5 Minuten", 5},   {"7 Minuten", 7},   {"10 Minuten", 10}, {"12 Minuten", 12},
                {"15 Minuten", 15}, {"30 Minuten", 30}, {"45 Minuten", 45}, {"60 Minuten", 60}, {"90 Minuten", 90},
                {"2 Stunden", 120}, {"3 Stunden", 180}, {"4 Stunden", 240}, {"5 Stunden", 300}};
    for (const auto& k : kurz) {
        auto p = Befehl(QString::fromUtf8(k.text), QStringLiteral("MenueKurzZeit%1Min").arg(k.minuten));
        p->ParentForm = h;
        erinnern->UnterMenue->MenuePunkte.Add(p);
    }
}

void MenueSendungenSetzen(bool NurAnzeigen)
{
    using GemeinsamesModul::colFavoritenSender;
    // Showing the held lists takes no window away and lets no events run. It counts as a
    // change all the same: it leaves each channel's SendungTemp at the last list, from which a
    // fill it interrupted would write its remaining rows.
    const unsigned stand = ++g_stand;
    const QPointer<FormOrnavelMenue> haupt = HauptMenue();
    // Events may run a control line or a tick that unloads, rebuilds or fills the tree anew:
    // then this fill stops, the newer one has filled it, and no window of it is touched again.
    const auto ereignisse = [&] {
        QCoreApplication::processEvents();
        return stand == g_stand && haupt;
    };
    const double jetzt = Plattform::Jetzt();
    // The four lists: member, query, submenu position (0: the main menu's own rows).
    using Slot = Objektslot<cSendung> cSender::*;
    const struct {
        Slot glied;
        double zeit;
        int modus;
        int position;
    } listen[] = {
        {&cSender::SendungAktuell, Plattform::NurZeit(jetzt), 1, 0},
        {&cSender::Sendung2015, Plattform::TimeSerial(20, 13, 0), 2, 2},
        {&cSender::SendungGleich, Plattform::NurZeit(jetzt), 3, 3},
        {&cSender::Sendung2200, Plattform::TimeSerial(22, 16, 0), 4, 1},
    };
    for (const auto& l : listen) {
        if (NurAnzeigen) {
            for (const auto& s : colFavoritenSender)
                s->SendungTemp.Set((*s.*l.glied)()->GenerateCopy());
        } else {
            for (const auto& s : colFavoritenSender)
                s->SendungTemp.Set(nullptr);
            GemeinsamesModul::AktuelleSendungenSetzen(l.zeit, Plattform::NurTag(jetzt), int16_t(l.modus));
            for (const auto& s : colFavoritenSender)
                (*s.*l.glied).Set(s->SendungTemp()->GenerateCopy());
        }
        FormOrnavelMenue* h = haupt;
        TippSetzen(h);

        QPointer<FormOrnavelMenue> fenster = h;
        int versatz = 4;
        if (l.position > 0) {
            if (h->MenuePunkte.Count() < l.position || !h->MenuePunkte(l.position)->UnterMenue)
                continue;
            fenster = h->MenuePunkte(l.position)->UnterMenue;
            versatz = 0;
        }
        for (int j = 1; j <= colFavoritenSender.Count(); ++j) {
            // The tree is rebuilt with the channel list; a longer list finds no rows beyond it.
            if (!fenster || versatz + j > fenster->MenuePunkte.Count() ||
                fenster->MenuePunkte(versatz + j)->Typ != cMenuePunkt::Sendung)
                break;
            const cSender& s = *colFavoritenSender(j);
            ZeileSchreiben(*fenster->MenuePunkte(versatz + j), s, *s.SendungTemp(), l.position == 0);
            if (!NurAnzeigen && !ereignisse())
                return;
        }
        if (!NurAnzeigen) {
            if (!ereignisse())
                return;
            QThread::msleep(100);
        }
    }
}

void MenuesAusblenden()
{
    for (FormOrnavelMenue* f : MenueFenster()) {
        f->hide();
        FormOrnavelMenue::IntervallSetzen(f->TimerUnload, 0);
        FormOrnavelMenue::IntervallSetzen(f->TimerEinblendung, 0);
        f->EinblendungsCounter = 0;
    }
}

void MenuesEntladen()
{
    // A menu window's own handler may be what ends the program or waits for another one: the
    // windows go once every such handler has returned, and from now on count as unloaded.
    MenuesAusblenden();
    for (FormOrnavelMenue* f : MenueFenster()) {
        if (g_handler > 0)
            g_entladen << f;
        else
            f->deleteLater();
    }
    g_fenster.clear();
    g_haupt = nullptr;
    ++g_stand;
}

HandlerLaeuft::HandlerLaeuft() { ++g_handler; }

HandlerLaeuft::~HandlerLaeuft()
{
    if (--g_handler > 0)
        return;
    for (const QPointer<FormOrnavelMenue>& f : std::exchange(g_entladen, {}))
        if (f)
            f->deleteLater();
}

QString KanalWert(const QString& senderKennung)
{
    using namespace GemeinsamesModul;
    QString wert;
    for (int i = 1; i <= colFavoritenSender.Count(); ++i) {
        if (colFavoritenSender(i)->Key == senderKennung) {
            wert = Plattform::FormatZahl(i, QStringLiteral("00"));
            break;
        }
    }
    const QString name = colAlleSender.Enthaelt(senderKennung) ? colAlleSender.Item(senderKennung)->Bezeichnung : QString();
    const qsizetype p = name.indexOf(QLatin1Char(' '));
    static const QRegularExpression zahl(QStringLiteral("^[+-]?\\d+([.,]\\d+)?$"));
    if (p > 0 && zahl.match(name.left(p)).hasMatch())
        wert = name.left(p);
    return wert;
}

}
