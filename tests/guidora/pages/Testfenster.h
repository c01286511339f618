#pragma once
// A main window and a browser that record what the commands call.
#include "fixtures/Fernsehdaten.h"
#include "guidora/core/Browser.h"
#include "guidora/core/Hauptfenster.h"
#include "guidora/core/ModulMain.h"
#include "guidora/pages/ModulBrowserSteuerzentrale.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QUrl>
#include <QWidget>
#include <memory>

class TestBrowser : public Browser {
public:
    void Navigate(const QString& a) override { adresse = a; }
    int ReadyState() const override { return Fertig; }
    QString LocationURL() const override { return adresse; }
    QString adresse;
};

class TestFenster : public Hauptfenster {
public:
    explicit TestFenster(QStringList& a) : aufrufe(a) { widget.setObjectName(QStringLiteral("FormOberfläche5")); }
    QWidget* Fenster() override { return &widget; }
    Browser* WebBrowser() override { return &browser; }
    void MenueDownloadSuche_Click() override { aufrufe << "MenueDownloadSuche"; }
    void MenueFavoritenliste_Click() override { aufrufe << "MenueFavoritenliste"; }
    void MenueFinderDefinieren_Click() override { aufrufe << "MenueFinderDefinieren"; }
    void MenueUpdate_Click() override { aufrufe << "MenueUpdate"; }
    void MenueSichtTabellarisch_Click() override { aufrufe << "MenueSichtTabellarisch"; }
    void PopupBrowserNeuesFenster_Click() override { aufrufe << "NeuesFenster"; }
    void PopupFavoritenLeisteEinstellungen_Click() override { aufrufe << "FavoritenLeisteEinstellungen"; }
    void FavoritenLeisteZurücksetzen() override { aufrufe << "FavoritenLeisteZurücksetzen"; }
    void OberflächeOrdnen() override { aufrufe << "OberflächeOrdnen"; }
    void ShowAktuell(int16_t n, double d) override { aufrufe << QStringLiteral("ShowAktuell %1 %2").arg(n).arg(d); }
    void ShowTabelle(double d) override { aufrufe << QStringLiteral("ShowTabelle %1").arg(d); }
    void ShowTagestipps(double d) override { aufrufe << QStringLiteral("ShowTagestipps %1").arg(d); }
    void ShowBereich(double von, double bis, double d) override
    {
        aufrufe << QStringLiteral("ShowBereich %1 %2 %3").arg(std::lround(von * 86400)).arg(std::lround(bis * 86400)).arg(d);
    }
    void ShowFavoriten() override { aufrufe << "ShowFavoriten"; }
    void ShowArchiv() override { aufrufe << "ShowArchiv"; }
    bool ShowSuche(const QString& t, const QString& w, const QString& b, const QString& f) override
    {
        aufrufe << QStringLiteral("ShowSuche %1|%2|%3|%4").arg(t, w, b, f);
        return true;
    }
    void ShowSendungsDetails(int32_t pos, bool, const TextListe* begriffe, const QString&, const QString&, bool) override
    {
        QStringList b;
        if (begriffe)
            for (const QString& s : *begriffe)
                b << s;
        aufrufe << QStringLiteral("ShowSendungsDetails %1 %2").arg(pos).arg(b.join(u'|'));
    }
    void ShowVorschauseite(int32_t pos) override { aufrufe << QStringLiteral("ShowVorschauseite %1").arg(pos); }
    void SeiteDarstellen() override { aufrufe << "SeiteDarstellen"; }
    void Form_KeyDown(int16_t& k, int16_t& s) override { aufrufe << QStringLiteral("KeyDown %1 %2").arg(k).arg(s); }

    QStringList& aufrufe;
    QWidget widget;
    TestBrowser browser;
};

// The fixture database, the program folder and a recording main window.
class Befehlsumgebung {
public:
    Befehlsumgebung()
    {
        ModulMain::ProgrammPath = d.Ordner() + u'/';
        ModulMain::TempPath = ModulMain::ProgrammPath + QStringLiteral("Temp/");
        auto f = std::make_unique<TestFenster>(aufrufe);
        fenster = f.get();
        FormOberflächeSetzen(std::move(f));
        auto& dd = ModulBrowserSteuerzentrale::Dialogdienste;
        dd.ProgrammStarten = [this](const QString& p, const QStringList& a) {
            gestartet << QFileInfo(p).fileName() + u' ' + a.join(u' ');
        };
        dd.WebseiteOeffnen = [this](const QString& a) {
            geoeffnet << a;
            return true;
        };
        dd.Erinnerung = [this](const ModulBrowserSteuerzentrale::ErinnerungsVorgabe& v, int16_t automatisch) {
            vorgaben.push_back(v);
            ModulBrowserSteuerzentrale::ErinnerungsAuswahl a;
            a.Erinnerungstyp = automatisch ? automatisch : antwortTyp < 0 ? v.VorgabeErinnerungstyp : antwortTyp;
            return a;
        };
        ModulBrowserSteuerzentrale::Hauptfensteranbindung.NavJobSetzen = [this](const QString& t, bool s) {
            aufrufe << QStringLiteral("NavJob %1 %2").arg(t).arg(s);
        };
        ModulBrowserSteuerzentrale::LetzterLinkText.clear();
        ModulBrowserSteuerzentrale::LetzterStatustext.clear();
        ModulBrowserSteuerzentrale::LeereStatustexte = 0;
    }
    ~Befehlsumgebung()
    {
        FormOberflächeSetzen(nullptr);
        ModulBrowserSteuerzentrale::Dialogdienste = {};
        ModulBrowserSteuerzentrale::Hauptfensteranbindung = {};
        ModulMain::ProgrammPath.clear();
        ModulMain::AktiverBrowser = nullptr;
    }
    // Runs one address; the cancel flag it left.
    bool Link(const QString& url, Browser* b = nullptr)
    {
        bool cancel = false;
        ModulBrowserSteuerzentrale::BrowserNavigationSteuern(b ? b : &fenster->browser, url, cancel);
        return cancel;
    }
    // A page file of the program folder with these broadcasts; the browser shows it.
    void Seite(const QString& name, std::initializer_list<int32_t> positionen)
    {
        QFile f(ModulMain::ProgrammPath + name);
        f.open(QIODevice::WriteOnly);
        for (const int32_t p : positionen)
            f.write(QStringLiteral("<a href=\"sendung.html?'Sendungsoptionen:%1'\">x</a>\n").arg(p).toLatin1());
        f.close();
        fenster->browser.adresse = QUrl::fromLocalFile(ModulMain::ProgrammPath + name).toString();
    }
    QString Adresse(const QString& befehl) const
    {
        return QUrl::fromLocalFile(ModulMain::ProgrammPath + QStringLiteral("sendung.html")).toString() + u'?' + befehl;
    }
    std::vector<QString> Meldungen() const
    {
        std::vector<QString> m;
        for (const auto& g : const_cast<Testdaten::Fernsehdaten&>(d).Prompter().gezeigt)
            m.push_back(g.titel + QStringLiteral(": ") + g.text);
        return m;
    }

    Testdaten::Fernsehdaten d;
    QStringList aufrufe, gestartet, geoeffnet;
    std::vector<ModulBrowserSteuerzentrale::ErinnerungsVorgabe> vorgaben;
    int antwortTyp = -1;  // -1: the dialog's preset
    TestFenster* fenster = nullptr;
};
