#pragma once
// The settings dialog on the listings fixture: a program folder with a settings file, a
// main window that records what the dialog asks of it, and recorders in place of what
// the dialog does outside itself (saving, restarting, control lines, program starts).
#include "TestHilfen.h"
#include "fixtures/Fernsehdaten.h"
#include "guidora/core/Hauptfenster.h"
#include "guidora/core/ModulMain.h"
#include "guidora/settings/FormEinstellungen.h"
#include "shared/Einstellungen.h"
#include "shared/GemeinsamesModulSender.h"
#include "shared/ModulEinstellungsarray.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStringList>
#include <QTreeWidget>
#include <QWidget>
#include <memory>

class AufzeichnendesFenster : public Hauptfenster {
public:
    QWidget fenster;
    QStringList aufrufe;
    QWidget* Fenster() override { return &fenster; }
    Browser* WebBrowser() override { return nullptr; }
    void OberflächeOrdnen() override { aufrufe << QStringLiteral("OberflächeOrdnen"); }
    void PanelStripAktualisieren() override { aufrufe << QStringLiteral("PanelStripAktualisieren"); }
    void TagesLeisteAktualisieren(bool) override { aufrufe << QStringLiteral("TagesLeisteAktualisieren"); }
    void FavoritenLeisteAktualisieren() override { aufrufe << QStringLiteral("FavoritenLeisteAktualisieren"); }
    void SpezialButtonsDarstellen() override { aufrufe << QStringLiteral("SpezialButtonsDarstellen"); }
    void ShowVorschauseite(int32_t) override { aufrufe << QStringLiteral("ShowVorschauseite"); }
    void WebbrowserZeigen() override { aufrufe << QStringLiteral("WebbrowserZeigen"); }
};

class Einstellungsumgebung {
public:
    Testdaten::Fernsehdaten d;
    AufzeichnendesFenster* haupt = nullptr;
    int gespeichert = 0;
    int neustarts = 0;
    QStringList gesendet;          // control lines to the reminder program
    bool nudgebellLaeuft = false;
    QStringList gestartet;         // "file|parameters"
    QStringList repariert;
    std::unique_ptr<FormEinstellungen> dialog;

    Einstellungsumgebung()
    {
        ModulMain::ProgrammPath = d.Ordner() + QStringLiteral("/");
        ModulMain::Kommandozeile.clear();
        ModulMain::AbbruchAngefordert = false;
        ModulMain::ProgrammBeschäftigt = false;
        ModulMain::colSpezialButtons.Clear();
        ModulMain::colSpezialButtonGrafiken.Clear();
        Einstellungen.PfadvorgabenSetzen(ModulMain::ProgrammPath);
        Einstellungen.DBDatei = d.Pfad();
        ModulEinstellungsarray::SetEinstellungsarray(ModulEinstellungsarray::NeuesEinstellungsarray());
        FormEinstellungen::Werkzeuge& w = FormEinstellungen::werkzeuge;
        w = {};
        w.KonfigurationSpeichern = [this] { ++gespeichert; };
        w.Neustart = [this] { ++neustarts; };
        w.NudgebellSenden = [this](const QString& z) {
            gesendet << z;
            return nudgebellLaeuft;
        };
        w.DateiStarten = [this](const QString& datei, const QString& p, int) { gestartet << datei + QStringLiteral("|") + p; };
        w.DatenbankReparieren = [this](const QString& pfad) { repariert << pfad; };
        w.Mausposition = [](int& x, int& y) { x = y = 0; };
        w.UhrStellenErlaubt = [] { return true; };
        auto f = std::make_unique<AufzeichnendesFenster>();
        haupt = f.get();
        FormOberflächeSetzen(std::move(f));
    }

    ~Einstellungsumgebung()
    {
        dialog.reset();
        FormEinstellungen::werkzeuge = {};
        FormOberflächeSetzen(nullptr);
        ModulMain::colSpezialButtons.Clear();
        ModulMain::colSpezialButtonGrafiken.Clear();
        ModulMain::Kommandozeile.clear();
        ModulMain::ProgrammBeschäftigt = false;
        ModulMain::ProgrammPath.clear();
    }

    // The channel lists from table Sender, then a loaded dialog.
    FormEinstellungen& Dialog()
    {
        GemeinsamesModul::FillAlleSenderUndFavoritenSender();
        if (!dialog)
            dialog = std::make_unique<FormEinstellungen>();
        return *dialog;
    }

    // Filled and shown, as the openers do.
    FormEinstellungen& Geoeffnet()
    {
        FormEinstellungen& f = Dialog();
        f.Ausfüllen();
        f.show();
        return f;
    }
};
