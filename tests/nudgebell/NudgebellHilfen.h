#pragma once
// A listings database around Sunday 2 March 2014, 20:30, with ARD, ZDF (favourites) and RTL,
// a settings file, and the reminder program's state reset.
#include "tests/fixtures/Fernsehdaten.h"
#include "TestHilfen.h"

#include "nudgebell/FormNudgebell.h"
#include "nudgebell/ModulErinnerungen.h"
#include "nudgebell/ModulMenue.h"
#include "nudgebell/ModulNudgebell.h"
#include "nudgebell/ModulTermine.h"
#include "platform/core/Datum.h"
#include "platform/core/DeutschesFormat.h"
#include "shared/Einstellungen.h"
#include "platform/core/Uhr.h"
#include "platform/core/XFenster.h"
#include "recwright/script/ModulAufzeichnungsskript.h"
#include "shared/GemeinsamesModulSender.h"
#include "shared/ModulEinstellungsarray.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>
#include <memory>

class MitWeckora : public ::testing::Test {
protected:
    void SetUp() override
    {
        ModulNudgebell::StandardwerteSetzen();
        Einstellungen.DBDatei = daten.Pfad();
        ModulNudgebell::colTermine.Clear();
        ModulNudgebell::colErinnerungen.Clear();
        ModulNudgebell::colAufzeichnungen.Clear();
        ModulNudgebell::AppName.clear();
        ModulNudgebell::Kommandozeile.clear();
        ModulNudgebell::TagesTippAnzeigen = false;
        ModulMenue::Tagestipp.reset();
        ModulAufzeichnungsskript::SkriptEntladen();
        daten.SenderAnlegen({QStringLiteral("ARD"), true, 1, Variant(int32_t(0)), QStringLiteral("Das Erste")});
        daten.SenderAnlegen({QStringLiteral("ZDF"), true, 2, Variant(int32_t(0)), QStringLiteral("12 ZDF")});
        daten.SenderAnlegen({QStringLiteral("RTL"), false, 0, Variant(int32_t(30)), QStringLiteral("RTL Television")});
        GemeinsamesModul::FillAlleSenderUndFavoritenSender();
        ModulEinstellungsarray::SetEinstellungsarray(ModulEinstellungsarray::NeuesEinstellungsarray());
    }
    void TearDown() override
    {
        form.reset();
        ModulMenue::MenuesEntladen();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        FormNudgebell::SchlaeferSetzen({});
        FormNudgebell::FehlerAnzeigeSetzen({});
        FormNudgebell::TerminEditorSetzen({});
        FormNudgebell::FensterAktivierenSetzen({});
        FormNudgebell::DFUEVerbindungSetzen({});
        ModulAufzeichnungsskript::WerkzeugeSetzen({});
        ModulAufzeichnungsskript::SkriptEntladen();
    }
    // The window with the waits and the error window taken out.
    FormNudgebell& Fenster()
    {
        if (!form) {
            // The wait before the popup lets the clock go on, as it does in the program.
            FormNudgebell::SchlaeferSetzen([this](int ms) { daten.UhrStellen(Plattform::Jetzt() + ms / 86400000.0); });
            FormNudgebell::FehlerAnzeigeSetzen([this](const QString& text, long, const QString&) { fehler << text; });
            FormNudgebell::FensterAktivierenSetzen([](const QString&, const QList<qint64>&) { return false; });
            form = std::make_unique<FormNudgebell>();
        }
        return *form;
    }
    // Whether a visible window of the title (a pattern) comes up while the program runs.
    static bool FensterKommt(const QProcess& p, const QString& titel, int ms = 60000)
    {
        for (QDeadlineTimer frist(ms); !frist.hasExpired() && p.state() == QProcess::Running;)
            if (!Plattform::XFensterSuchen({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), titel}, 5000)
                     .isEmpty())
                return true;
        return false;
    }
    // The settings a started program needs for the test's listings: their database and the
    // folder of their pages.
    void DatenUndSeitenordnerEinstellen() const
    {
        using namespace ModulEinstellungsarray;
        SetEinstellung(Slot::DBDatei, Variant(daten.Pfad()));
        SetEinstellung(Slot::ProgrammHyperlinksPath, Variant(daten.Ordner() + QLatin1Char('/')));
    }
    // The environment of the built program on the folder, on an X display and outside any
    // desktop session.
    QProcessEnvironment AufDerAnzeige(const QString& anzeige) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QUINTARO_PROGRAMMORDNER"), daten.Ordner());
        env.insert(QStringLiteral("DISPLAY"), anzeige);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.remove(QStringLiteral("SESSION_MANAGER"));
        return env;
    }
    int32_t Sendung(const char* sender, double beginn, double ende, const char* titel, Testdaten::Spalten mehr = {})
    {
        return daten.SendungAnlegen(QLatin1String(sender), beginn, ende, QString::fromUtf8(titel), mehr);
    }
    // A reminder mark of this user with its reminder moment in the options.
    int32_t Erinnerung(const char* sender, double beginn, const char* titel, double erinnerungszeit, int32_t ausblenden = 0,
                       const QString& user = {})
    {
        Testdaten::Markierung m;
        m.user = user;
        m.sendung = QString::fromUtf8(titel);
        m.senderKennung = QLatin1String(sender);
        m.beginn = beginn;
        m.erinnerung = true;
        m.kzAusblenden = ausblenden;
        m.optionen = QStringLiteral("Erinnerungszeit=") + Plattform::FormatDatum(erinnerungszeit, QStringLiteral("yyyymmddhhnn")) +
                     QStringLiteral(" Wiederkehrend=0");
        return daten.MarkierungAnlegen(m);
    }
    int32_t Aufzeichnung(const char* sender, double beginn, int minuten, const char* titel)
    {
        Testdaten::Markierung m;
        m.sendung = QString::fromUtf8(titel);
        m.senderKennung = QLatin1String(sender);
        m.beginn = beginn;
        m.dauer = QString::number(minuten);
        m.aufzeichnung = true;
        return daten.MarkierungAnlegen(m);
    }
    static std::shared_ptr<cTermin> Termin(double zeit, const QString& text, int intervall = 0, bool aktiv = true)
    {
        auto t = std::make_shared<cTermin>();
        t->WeckZeit = zeit;
        t->WeckText = text;
        t->Intervall = intervall;
        t->Aktiv = aktiv;
        return t;
    }

    Testdaten::Fernsehdaten daten;
    std::unique_ptr<FormNudgebell> form;
    QStringList fehler;
};
