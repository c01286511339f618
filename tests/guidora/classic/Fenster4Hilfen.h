#pragma once
// The classic main window, offscreen, as the program's current window over the listings
// fixture: four channels (three favourites), recorders in place of the page builders,
// the popups, the program starts and the settings dialog.
#include "TestHilfen.h"
#include "controls/Sidebar/Sidebar.h"
#include "fixtures/Fernsehdaten.h"
#include "guidora/classic/FormOberfläche4.h"
#include "guidora/core/Aufrufe.h"
#include "guidora/core/ModulMain.h"
#include "guidora/pages/ModulBrowserSteuerzentrale.h"
#include "guidora/pages/Seitenbrowser.h"
#include "platform/core/Datum.h"
#include "shared/Einstellungen.h"
#include "shared/GemeinsamesModulSender.h"
#include "shared/ModulGrundbefehle.h"
#include "shared/ModulTextZeile2CollectionArray.h"

#include <QAction>
#include <QEventLoop>
#include <QFile>
#include <QMenu>
#include <QTimer>
#include <gtest/gtest.h>

inline QString Tag4(double d)
{
    return Plattform::ZuQDateTime(d).toString(QStringLiteral("dd.MM.yyyy"));
}
inline QString Zeit4(double d)
{
    return Plattform::ZuQDateTime(d).toString(QStringLiteral("hh:mm:ss"));
}

inline void KlassikZustandLeeren()
{
    using namespace ModulMain;
    ProgrammBeschäftigt = false;
    ProgrammWirdBeendet = false;
    ServiceModus = false;
    KeinSubclassing = false;
    AnsichtsModus = 0;
    AnsichtSenderNr = 0;
    GewählteSenderNr = 0;
    ZeitfensterUhrzeit = 0;
    AktiverBrowser = nullptr;
    colSpezialButtons.Clear();
    colSpezialButtonGrafiken.Clear();
    colFinder.Clear();
    colAddOns.Clear();
    ModulBrowserSteuerzentrale::LetzterLinkText.clear();
    ModulBrowserSteuerzentrale::RechtsklickText.clear();
    ModulBrowserSteuerzentrale::LetzterStatustext.clear();
    ModulBrowserSteuerzentrale::LeereStatustexte = 0;
    Aufrufe::EinstellungenZeigen = {};
}

class Fenster4Test : public ::testing::Test {
protected:
    Fenster4Test()
    {
        using namespace ModulMain;
        KlassikZustandLeeren();
        ProgrammPath = daten.Ordner() + QLatin1Char('/');
        TempPath = ProgrammPath + QStringLiteral("Temp/");
        Einstellungen.GUIName = QStringLiteral("quintaro4");
        GewähltesDatum = daten.Heute();
        ErsterTagDerTagesleiste = ModulGrundbefehle::GetWochenanfang(daten.Heute());
        DatenbestandVon = daten.Heute() - 1;
        DatenbestandBis = daten.Heute() + 6;
        for (auto [key, fav, nr] : {std::tuple{"ard", true, 1}, std::tuple{"zdf", true, 2}, std::tuple{"arte", false, 0},
                                    std::tuple{"3sat", true, 3}}) {
            Testdaten::Sender s;
            s.key = QString::fromLatin1(key);
            s.favorit = fav;
            s.sortNr = nr;
            s.bezeichnung = QString::fromLatin1(key).toUpper() + QStringLiteral(" Fernsehen");
            daten.SenderAnlegen(s);
        }
        GemeinsamesModul::FillAlleSenderUndFavoritenSender();
        Aufrufe::EinstellungenZeigen = [this](int seite) { aufrufe << QStringLiteral("Einstellungen %1").arg(seite); };

        auto f = std::make_unique<FormOberfläche4>();
        fenster = f.get();
        FormOberflächeSetzen(std::move(f));
        fenster->Bauer = Aufzeichner();
        fenster->PopupZeigen = [this](QMenu* m, QAction* vorgabe) {
            aufrufe << QStringLiteral("Popup %1 %2").arg(m->objectName(), vorgabe ? vorgabe->objectName() : QStringLiteral("-"));
        };
        fenster->DateiStarten = [this](const QString& datei, const QString& parameter) {
            aufrufe << QStringLiteral("Start %1|%2").arg(datei, parameter);
        };
        fenster->FavoritenLeisteAktualisieren();
        fenster->PrimeTimeLeisteAktualisieren();
        fenster->TagesLeisteAktualisieren();
        fenster->centralWidget()->resize(1024, 700);
        fenster->OberflächeOrdnen();
    }
    ~Fenster4Test() override
    {
        FormOberflächeSetzen(nullptr);
        KlassikZustandLeeren();
        ModulMain::ProgrammPath.clear();
    }

    FormOberfläche4::Seitenbauer Aufzeichner()
    {
        FormOberfläche4::Seitenbauer b;
        b.ShowAktuell = [this](int16_t nr, double d) { seiten << QStringLiteral("Aktuell %1 %2").arg(nr).arg(Tag4(d)); };
        b.ShowSuche = [this](const QString& t, const QString&, const QString&, const QString&) {
            seiten << QStringLiteral("Suche ") + t;
            return true;
        };
        b.ShowPrimetime = [this](double d, int16_t m) { seiten << QStringLiteral("Primetime %1 %2").arg(m).arg(Zeit4(d)); };
        b.ShowDownloadsuche = [this] { seiten << QStringLiteral("Downloadsuche"); };
        b.ShowTagestipps = [this](double d) { seiten << QStringLiteral("Tagestipps ") + Tag4(d); };
        b.ShowBereich = [this](double v, double bis, double d) {
            seiten << QStringLiteral("Bereich %1-%2 %3").arg(Zeit4(v), Zeit4(bis), Tag4(d));
        };
        b.ShowTabelle = [this](double d) { seiten << QStringLiteral("Tabelle ") + Tag4(d); };
        b.ShowSendungsDetails = [this](int32_t pos, bool, const TextListe* w, const QString& datei, const QString& titel, bool neu) {
            seiten << QStringLiteral("Details %1 [%2] %3 %4 %5")
                          .arg(pos)
                          .arg(w ? ModulTextZeile2CollectionArray::Collection2TextZeile(*w, QStringLiteral("+"), false) : QStringLiteral("-"))
                          .arg(datei, titel)
                          .arg(neu);
        };
        b.ShowFavoriten = [this] { seiten << QStringLiteral("Favoriten"); };
        b.ShowArchiv = [this] { seiten << QStringLiteral("Archiv"); };
        b.ShowFilter = [this](const TextListe&) {
            seiten << QStringLiteral("Filter");
            return true;
        };
        b.ShowFinder = [this](const QString& n, const QString&, const QString&) {
            seiten << QStringLiteral("Finder ") + n;
            return true;
        };
        return b;
    }

    // A page file in the program folder, loaded into the main browser.
    void SeiteLaden(const QString& name)
    {
        QFile f(ModulMain::ProgrammPath + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<html><body>Seite</body></html>");
        f.close();
        QEventLoop schleife;
        QObject::connect(fenster->Hauptbrowser, &Seitenbrowser::DownloadComplete, &schleife, &QEventLoop::quit);
        QTimer::singleShot(20000, &schleife, &QEventLoop::quit);  // only a guard against a hanging engine
        fenster->Hauptbrowser->Navigate(ModulMain::ProgrammPath + name);
        schleife.exec();
        ASSERT_TRUE(fenster->Hauptbrowser->LocationURL().endsWith(name)) << fenster->Hauptbrowser->LocationURL().toStdString();
    }

    // The keys of the favourites bar's visible buttons, in bar order.
    QStringList SichtbareFavoriten() const
    {
        QStringList l;
        for (const auto& b : fenster->SidebarFavoriten->Buttons)
            if (b->Visible)
                l << b->Key;
        return l;
    }
    QStringList Gedrueckt(const Sidebar* s) const
    {
        QStringList l;
        for (const auto& b : s->Buttons)
            if (b->Status == tbrPressed)
                l << b->Key;
        return l;
    }
    QStringList Senderreihe() const
    {
        QStringList l;
        for (const auto& s : GemeinsamesModul::colAlleSender)
            l << s->Key;
        return l;
    }

    Testdaten::Fernsehdaten daten;
    FormOberfläche4* fenster = nullptr;
    QStringList seiten, aufrufe;
};
