#include "ModulBrowserSteuerzentrale.h"

#include "ModulBefehlsteile.h"
#include "ModulBlankseiten.h"
#include "ModulHTMLFragmente.h"
#include "ModulLinkbefehle.h"
#include "guidora/core/Aufrufe.h"
#include "guidora/core/Browser.h"
#include "guidora/core/Hauptfenster.h"
#include "guidora/core/ModulMain.h"
#include "guidora/core/ModulNachschlagen.h"
#include "guidora/core/ModulTextfunktionen.h"
#include "guidora/core/Sanduhr.h"
#include "platform/core/Laufzeitfehler.h"
#include "platform/core/Prompter.h"
#include "platform/core/Uhr.h"
#include "platform/dao/Dao.h"
#include "shared/Einstellungen.h"
#include "shared/GemeinsamesModulSender.h"
#include "shared/ModulDateiStarten.h"
#include "shared/ModulInfDatei.h"
#include "shared/ModulJokerErsetzen.h"
#include "shared/ModulSteuertext.h"
#include "shared/ModulSystem.h"
#include "shared/ModulTextZeile2CollectionArray.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>
#include <QWidget>
#include <exception>

using namespace ModulBefehlsteile;

namespace ModulBrowserSteuerzentrale {

QString LetzterLinkText;
QString RechtsklickText;
QString LetzterStatustext;
int32_t LeereStatustexte = 0;
Anbindung Hauptfensteranbindung;
Dialoge Dialogdienste;

namespace {

void Starten(const QString& programm, const QStringList& argumente)
{
    if (Dialogdienste.ProgrammStarten) {
        Dialogdienste.ProgrammStarten(programm, argumente);
        return;
    }
    ModulDateiStarten::DateiStarten(programm, argumente.join(u' '), 1);
}

bool WebseiteOeffnen(const QString& adresse)
{
    if (Dialogdienste.WebseiteOeffnen)
        return Dialogdienste.WebseiteOeffnen(adresse);
    return ModulSystem::URLImStandardbrowserOeffnen(adresse);
}

// Only web addresses go to the web browser: other schemes would reach arbitrary handlers.
bool IstWebadresse(const QString& adresse)
{
    const QString a = adresse.trimmed().toLower();
    return a.startsWith(u"http://") || a.startsWith(u"https://");
}

void Vorschaulink(const Befehl& b)
{
    const QString& befehl = b.text;
    const qsizetype c = befehl.indexOf(u':');
    qsizetype q = befehl.indexOf(u'\'', c + 1);
    const qsizetype s = befehl.indexOf(u';', c + 1);
    if (s >= 0 && (q < 0 || s < q))
        q = s;
    if (q < 0)
        return;
    const int32_t pos = ModulHTMLFragmente::PositiveZahl(befehl.mid(c + 1, q - c - 1));
    if (pos > 0 && FormOberfläche())
        FormOberfläche()->ShowVorschauseite(pos);
}

void Detaillink(Browser* browser, const Befehl& b, bool& cancel)
{
    Hauptfenster* fenster = FormOberfläche();
    const QString seite = browser ? ModulHTMLFragmente::GetSeitenname(browser->LocationURL()) : QString();
    const QString look = Einstellungen.GUIName.toLower();
    if (seite == u"tabelle.html" && !LetzterLinkText.trimmed().isEmpty() &&
        (look == u"quintaro4" ||
         (look == u"quintaro5" && !Einstellungen.VorschaufensterAnzeigen && !Einstellungen.NavigationsleisteAnzeigen))) {
        cancel = true;
        if (fenster)
            fenster->PopupBrowserNeuesFenster_Click();
        return;
    }
    const QString& befehl = b.text;
    const qsizetype c = befehl.indexOf(u':');
    qsizetype q = befehl.indexOf(u'\'', c + 1);
    const qsizetype s = befehl.indexOf(u';', c + 1);
    TextListe begriffe;
    if (s >= 0 && q > s) {
        const QString klar = ModulTextfunktionen::HexZuText(befehl.mid(s + 1, q - s - 1));
        for (const QString& b : ModulTextZeile2CollectionArray::TextZeile2Collection(klar, QStringLiteral(";"), QString(),
                                                                                     true, true, false))
            if (!b.isEmpty())
                begriffe.Add(b);
    }
    if (s >= 0 && (q < 0 || s < q))
        q = s;
    if (q < 0)
        return;
    const int32_t pos = ModulHTMLFragmente::PositiveZahl(befehl.mid(c + 1, q - c - 1));
    if (pos < 1 || !fenster)
        return;
    Browser* vorschau = fenster->WebbrowserVorschau();
    if (ModulMain::AktiverBrowser && vorschau && ModulMain::AktiverBrowser == vorschau)
        cancel = true;
    const bool vorschauSichtbar = Hauptfensteranbindung.VorschauSichtbar && Hauptfensteranbindung.VorschauSichtbar();
    const int32_t gezeigt = Hauptfensteranbindung.VorschauPos ? Hauptfensteranbindung.VorschauPos() : 0;
    if (vorschauSichtbar && gezeigt != pos) {
        cancel = true;
        fenster->ShowVorschauseite(pos);
        return;
    }
    fenster->ShowSendungsDetails(pos, true, &begriffe);
}

// A name argument: a page's link has it decoded already; the program's own command
// texts write a blank as "%20".
QString Name(const Befehl& b, const QString& arg)
{
    return b.kodiert ? arg : ModulJokerErsetzen::JokerErsetzen(arg, QStringLiteral("%20"), QStringLiteral(" "));
}

void Navigationsbefehle(const std::vector<Befehl>& befehle)
{
    Hauptfenster* f = FormOberfläche();
    if (!f)
        return;
    if (Finden(befehle, "[ZurFavoritenliste]"))
        f->MenueFavoritenliste_Click();
    if (Finden(befehle, "[ZurDownloadsuche]"))
        f->MenueDownloadSuche_Click();
    if (Finden(befehle, "[FinderDefinieren]"))
        f->MenueFinderDefinieren_Click();
}

void WeitereBefehle(const std::vector<Befehl>& befehle)
{
    Hauptfenster* f = FormOberfläche();
    QString arg;
    if (Finden(befehle, "[Sendungsoptionenkonfig]"))
        Aufrufe::Rufen(Aufrufe::EinstellungenZeigen, 10);
    if (!f)
        return;
    if (Finden(befehle, "[ZurTabellarischenUebersicht]"))
        f->MenueSichtTabellarisch_Click();
    if (Finden(befehle, "[ZurEinzelsicht]")) {
        Einstellungen.ModusTabellarischeSicht = !Einstellungen.ModusTabellarischeSicht;
        ModulMain::AnsichtsModus = 0;
        f->ShowAktuell(ModulMain::AnsichtSenderNr, ModulMain::AnzeigeDatum);
        f->OberflächeOrdnen();
    }
    if (Finden(befehle, "[SenderHinzufuegen]")) {
        f->PopupFavoritenLeisteEinstellungen_Click();
        f->FavoritenLeisteZurücksetzen();
    }
    if (const Befehl* b = Finden(befehle, "[GotoSenderWebseite:"); b && EinArgument(*b, arg)) {
        const int32_t n = ModulHTMLFragmente::PositiveZahl(arg.trimmed());
        auto& alle = GemeinsamesModul::colAlleSender;
        if (n >= 1 && n <= alle.Count()) {
            const cSender& s = *alle.Item(n);
            const QString text = QStringLiteral("Sie werden jetzt auf die Homepage von ") + s.Bezeichnung +
                                 QStringLiteral(" weitergeleitet.\nWir übernehmen keine Haftung für die Inhalte externer "
                                                "Links.\nFür den Inhalt der verlinkten Seiten sind ausschließlich deren\n"
                                                "Betreiber verantwortlich.");
            if (Plattform::MsgBox(text, Box::OKCancel | Box::Information, QStringLiteral("Externer Link")) == Box::OK &&
                IstWebadresse(s.SenderWebseite))
                WebseiteOeffnen(s.SenderWebseite.trimmed());
        }
    }
    if (const Befehl* b = Finden(befehle, "[GotoBildergalerie:"); b && EinArgument(*b, arg)) {
        const QString teil = arg.trimmed();
        const QString adresse = ModulInfDatei::Konfiguration.wwwbilderdetails + teil;
        // The argument only extends the configured address: no second address, no blanks.
        if (!teil.isEmpty() && IstWebadresse(adresse) && !teil.contains(u' ') && !teil.contains(u"://"))
            WebseiteOeffnen(adresse);
    }
    if (Finden(befehle, "[StartFreshKick]"))
        f->MenueUpdate_Click();
    if (const Befehl* b = Finden(befehle, "[ShowTagesprogramm:"); b && EinArgument(*b, arg)) {
        const int32_t n =
            ModulNachschlagen::SenderIndexErmitteln(Name(*b, arg));
        if (n >= 1) {
            ModulMain::GewählteSenderNr = static_cast<int16_t>(n);
            f->ShowAktuell(ModulMain::GewählteSenderNr, Plattform::Heute());
        }
    }
    for (const auto& [schluessel, feld] : {std::pair{"[SucheRegie:", "Regie"}, std::pair{"[SucheDarsteller:", "Darsteller"}}) {
        if (const Befehl* b = Finden(befehle, schluessel); b && EinArgument(*b, arg))
            f->ShowSuche(Name(*b, arg), QString(), QString(), QLatin1String(feld));
    }
    if (Finden(befehle, "[Find]")) {
        const QString name = f->Fenster() ? f->Fenster()->objectName().toLower() : QString();
        if ((name == u"formoberfläche5" || name == u"formoberfläche4") && Hauptfensteranbindung.NavJobSetzen)
            Hauptfensteranbindung.NavJobSetzen(QStringLiteral("find"), true);
    }
}

// The keywords in test order, each compared with the start of every command of the
// address; a keyword inside an argument is never seen.
void Ausfuehren(Browser* browser, const QString& url, bool& cancel)
{
    const std::vector<Befehl> befehle = Befehle(url);
    if (befehle.empty())
        return;
    if (const Befehl* b = Finden(befehle, "'Sendungsvorschau:"))
        Vorschaulink(*b);
    if (const Befehl* b = Finden(befehle, "'Sendungsoptionen:"))
        Detaillink(browser, *b, cancel);
    if (const Befehl* b = Finden(befehle, "[Wiederholungssuche:")) {
        cancel = true;
        ModulLinkbefehle::Wiederholungssuche(*b);
    }
    if (const Befehl* b = Finden(befehle, "[Weckora:")) {
        cancel = true;
        ModulLinkbefehle::ErinnerungOderAufzeichnung(browser, *b, false);
    }
    if (const Befehl* b = Finden(befehle, "[AufzeichnungHinzu:")) {
        cancel = true;
        ModulLinkbefehle::ErinnerungOderAufzeichnung(browser, *b, true);
    }
    if (Finden(befehle, "[Weckora:CreateTermin]")) {
        cancel = true;
        ModulLinkbefehle::TerminAnlegen();
    }
    if (const Befehl* b = Finden(befehle, "[Outlook:")) {
        cancel = true;
        ModulLinkbefehle::Kalenderexport(browser, *b);
    }
    ModulLinkbefehle::Favoritenbefehle(browser, befehle, cancel);
    for (const char* k : {"[ZurFavoritenliste]", "[ZurDownloadsuche]", "[FinderDefinieren]"})
        if (Finden(befehle, k))
            cancel = true;
    Navigationsbefehle(befehle);
    if (const Befehl* b = Finden(befehle, "[ArchivHinzu:")) {
        cancel = true;
        ModulLinkbefehle::ArchivHinzu(browser, *b);
    }
    if (const Befehl* b = Finden(befehle, "[ArchivEntfernen:")) {
        cancel = true;
        ModulLinkbefehle::ArchivEntfernen(browser, *b);
    }
    if (const Befehl* b = Finden(befehle, "[Addon")) {
        cancel = true;
        ModulLinkbefehle::AddOnBefehl(*b);
    }
    for (const char* k : {"[Sendungsoptionenkonfig]", "[ZurTabellarischenUebersicht]", "[ZurEinzelsicht]",
                          "[SenderHinzufuegen]", "[GotoSenderWebseite:", "[GotoBildergalerie:", "[StartFreshKick]",
                          "[ShowTagesprogramm:", "[SucheRegie:", "[SucheDarsteller:", "[Find]"})
        if (Finden(befehle, k))
            cancel = true;
    WeitereBefehle(befehle);
}

// A scheme of two or more letters ("file:", "http:"); "C:\…" and bare commands have none.
bool HatSchema(const QString& url)
{
    static const QRegularExpression schema(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    return schema.match(url).hasMatch();
}

bool IstProgrammSeite(const QString& pfad)
{
    const QFileInfo datei(pfad);
    if (datei.fileName().compare(QLatin1String("sendung.html"), Qt::CaseInsensitive) != 0)
        return false;
    const QString ordner = QDir(datei.absolutePath()).canonicalPath();
    const QString programm = QDir(ModulMain::ProgrammPath).canonicalPath();
    return !programm.isEmpty() && ordner == programm;
}

// Command texts from the program itself have no scheme; a path must be the program
// folder's sendung.html.
bool BefehlsquelleErlaubt(const QString& url)
{
    if (HatSchema(url)) {
        const QUrl u(url.left(url.indexOf(u'?') < 0 ? url.size() : url.indexOf(u'?')));
        return u.isLocalFile() && IstProgrammSeite(u.toLocalFile());
    }
    const qsizetype frage = url.indexOf(u'?');
    if (frage < 0)
        return true;
    QString pfad = url.left(frage);
    pfad.replace(u'\\', u'/');
    if (pfad.isEmpty() || pfad.compare(QLatin1String("sendung.html"), Qt::CaseInsensitive) == 0)
        return true;
    return IstProgrammSeite(QFileInfo(pfad).isRelative() ? ModulMain::ProgrammPath + pfad : pfad);
}

}  // namespace

void BrowserNavigationSteuern(Browser* browser, const QString& url, bool& cancel)
{
    if (url == u"http:///") {
        cancel = true;
        return;
    }
    if (!BefehlsquelleErlaubt(url))
        return;
    // A command that waits for a dialog lets the event loop run; a click or a control line
    // that arrives meanwhile runs here too, as on the original platform.
    try {
        Ausfuehren(browser, url, cancel);
    } catch (const Laufzeitfehler& e) {
        Sanduhr::Aus();
        Plattform::MsgBox(QStringLiteral("Der Befehl konnte nicht ausgeführt werden.\n\n(%1) %2").arg(e.Nummer).arg(e.Beschreibung),
                          Box::Critical, ModulMain::AppName());
    } catch (const std::exception& e) {
        Sanduhr::Aus();
        Plattform::MsgBox(QStringLiteral("Der Befehl konnte nicht ausgeführt werden.\n\n") + QString::fromLocal8Bit(e.what()),
                          Box::Critical, ModulMain::AppName());
    }
}

QString Befehlsabfrage(const QUrl& url)
{
    QString abfrage = url.query(QUrl::FullyEncoded);
    // A command whose own opening is encoded (its "[", or the quote that the browser
    // encodes by itself) carries one level of encoding more: that level comes off first.
    if (abfrage.startsWith(QLatin1String("%5B"), Qt::CaseInsensitive) || abfrage.startsWith(QLatin1String("%27")))
        abfrage = QUrl::fromPercentEncoding(abfrage.toUtf8());
    return abfrage;
}

QString Befehlsadresse(const QUrl& url)
{
    if (!url.isLocalFile() || !url.hasQuery() || !IstProgrammSeite(url.toLocalFile()))
        return {};
    return QUrl::fromLocalFile(url.toLocalFile()).toString() + u'?' + Befehlsabfrage(url);
}

bool NavigationPruefen(Browser* browser, const QUrl& url, bool klick)
{
    bool cancel = false;
    if (url.toString() == u"http:///")
        return false;
    const QString befehl = Befehlsadresse(url);
    if (befehl.isEmpty())
        return true;
    if (!klick)
        return false;
    BrowserNavigationSteuern(browser, befehl, cancel);
    return !cancel;
}

void TerminUpdate(bool startFallback)
{
    if (!startFallback) {
        ModulSteuertext::SteuertextAnNudgebellSenden(QStringLiteral("TerminUpdate"));
        return;
    }
    const auto starten = [] {
        QStringList argumente{QStringLiteral("/m")};
        if (ModulMain::KommandozeileEnthaelt(QStringLiteral("/differentuser")))
            argumente << QStringLiteral("/differentuser");
        Starten(ModulMain::ProgrammPath + QStringLiteral("nudgebell.exe"), argumente);
        QCoreApplication::processEvents();
    };
    ModulSteuertext::SteuertextAnNudgebellOderSonst(QStringLiteral("TerminUpdate"), starten);
}

void StatusTextAuswerten(Hauptfenster* form, Browser* browser, const QString& text)
{
    if ((browser && browser->Tag == u"busy") || text == LetzterStatustext)
        return;
    const QString klein = text.toLower();
    if (klein.startsWith(u"mouseover")) {
        QWidget* w = browser ? browser->Widget() : nullptr;
        QWidget* fenster = w ? w->window() : nullptr;
        if (w && fenster && fenster->isActiveWindow() && !w->hasFocus()) {
            const bool modern = form && form->Fenster() && form->Fenster()->objectName().toLower() == u"formoberfläche5";
            if (!(modern && Hauptfensteranbindung.PanelTextboxHatFokus && Hauptfensteranbindung.PanelTextboxHatFokus()))
                w->setFocus();
        }
    } else if (klein.startsWith(u"rechtsklick(")) {
        const qsizetype auf = text.indexOf(u'(');
        const qsizetype zu = text.indexOf(u')');
        RechtsklickText = auf >= 0 && zu > auf ? text.mid(auf + 1, zu - auf - 1) : QString();
        if (Hauptfensteranbindung.PopupBrowserZeigen)
            Hauptfensteranbindung.PopupBrowserZeigen();
    } else if (klein.startsWith(u"keydown")) {
        const QStringList teile = text.mid(7).split(u',');
        if (teile.size() == 4 && form) {
            auto wahr = [](const QString& s) {
                const QString k = s.trimmed().toLower();
                return k == u"true" || k == u"wahr";
            };
            int16_t taste = static_cast<int16_t>(FuehrendeZahl(teile[0].trimmed()) & 0xFFFF);
            int16_t shift = static_cast<int16_t>((wahr(teile[1]) ? 1 : 0) + (wahr(teile[2]) ? 2 : 0) + (wahr(teile[3]) ? 4 : 0));
            try {
                form->Form_KeyDown(taste, shift);
            } catch (...) {
            }
        }
    } else if (!text.isEmpty()) {
        if (text != LetzterLinkText && klein != u"fertig" && klein != u"ready") {
            LetzterLinkText = text;
            LeereStatustexte = 0;
        }
    } else {
        if (++LeereStatustexte >= 2) {
            LeereStatustexte = 0;
            LetzterLinkText.clear();
        }
    }
    LetzterStatustext = text;
}

void WebbrowserFokusTimerStarten()
{
    if (Hauptfensteranbindung.FokusTimerStarten)
        Hauptfensteranbindung.FokusTimerStarten();
}

void NeuesFensterAbfangen(bool& cancel)
{
    if (!Finden(Befehle(LetzterLinkText), "'Sendungsoptionen:"))
        return;
    if (FormOberfläche())
        FormOberfläche()->PopupBrowserNeuesFenster_Click();
    cancel = true;
}

QString ShowViewText(const QString& showview, const QString& showviewVPS, const QString& vps)
{
    QStringList teile;
    const QString sv = showview.trimmed(), svvps = showviewVPS.trimmed();
    if (!sv.isEmpty())
        teile << QStringLiteral("SV: ") + sv;
    if (!svvps.isEmpty() && svvps != sv)
        teile << QStringLiteral("SV(VPS): ") + svvps;
    if (!vps.trimmed().isEmpty())
        teile << QStringLiteral("VPS: ") + vps;
    return teile.join(QLatin1String(" | "));
}

QString ShowViewText(const Dao::Recordset& rs)
{
    return ShowViewText(Spaltentext(rs, QStringLiteral("Showview")), Spaltentext(rs, QStringLiteral("ShowviewVPS")),
                        Spaltentext(rs, QStringLiteral("VPS")));
}

}

namespace {
// The core calls these through its table of calls; entered once the application object
// exists, after every static object of the program is made.
void Eintragen()
{
    Aufrufe::BrowserNavigationSteuern = [](Browser* b, const QString& url, bool& cancel) {
        ModulBrowserSteuerzentrale::BrowserNavigationSteuern(b, url, cancel);
    };
    Aufrufe::BlankHTMLerstellen = [] { ModulBlankseiten::BlankHTMLerstellen(); };
    Aufrufe::TempBilderLoeschen = [] { ModulBlankseiten::TempBilderLoeschen(); };
    Aufrufe::AnsichtDarstellen = [] { ModulDarstellung::AnsichtDarstellen(); };
}
}  // namespace
Q_COREAPP_STARTUP_FUNCTION(Eintragen)
