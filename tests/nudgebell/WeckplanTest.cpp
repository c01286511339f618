// The reminder schedule against the settable clock: what is due, what was raised and what a
// rebuild of the reminder list keeps, through clock jumps, sleeps and midnight.
#include "NudgebellHilfen.h"

#include "nudgebell/FormHinweis.h"
#include "nudgebell/cWeckplan.h"

#include <QLabel>
#include <vector>

using namespace ModulNudgebell;

namespace {

class WeckplanTest : public MitWeckora {
protected:
    void TearDown() override
    {
        FormHinweis::Entladen();
        MitWeckora::TearDown();
    }
};

TEST_F(WeckplanTest, ARebuildKeepsWhatIsAheadAndWhatPassedUnraised)
{
    const auto eintrag = [](double zeit, const char* text, bool aktiv) {
        auto t = Termin(zeit, QString::fromUtf8(text), 0, aktiv);
        t->Typ = 1;
        return t;
    };
    colErinnerungen.Add(eintrag(daten.Um(20, 40), "wartet", true));
    colErinnerungen.Add(eintrag(daten.Um(20, 35), "erhoben", false));
    colErinnerungen.Add(eintrag(daten.Um(21, 0), "später", true));
    TerminListe gelesen;
    for (const auto& [zeit, text] : {std::pair{daten.Um(20, 20), "nie gelistet"}, std::pair{daten.Um(20, 35), "erhoben"},
                                     std::pair{daten.Um(20, 40), "wartet"}, std::pair{daten.Um(20, 50), "genau jetzt"},
                                     std::pair{daten.Um(21, 0), "später"}, std::pair{daten.Um(21, 10), "neu"}})
        gelesen.Add(eintrag(zeit, text, true));

    cWeckplan(colTermine, colErinnerungen).ErinnerungenErsetzen(gelesen, daten.Um(20, 50));
    QStringList texte;
    for (const auto& t : colErinnerungen) {
        texte << t->WeckText;
        EXPECT_TRUE(t->Aktiv);
    }
    EXPECT_EQ(texte, (QStringList{QStringLiteral("wartet"), QStringLiteral("genau jetzt"), QStringLiteral("später"),
                                  QStringLiteral("neu")}));
}

TEST_F(WeckplanTest, AReminderIsRaisedOnceWhateverTheClockDoes)
{
    enum Art { Tick, Neuaufbau };
    struct Schritt {
        Art art;
        double zeit;
        bool erhoben = false;   // for a tick: whether it raised the popup
    };
    struct Fall {
        const char* name;
        double start;   // the list is first built here, as at the program's start
        std::vector<Schritt> schritte;
    };
    const auto um = [this](int h, int m, int s = 0, int tage = 0) { return daten.Um(h, m, tage, s); };
    const Fall faelle[] = {
        {"on time", um(20, 30),
         {{Tick, um(20, 39, 59)}, {Tick, um(20, 40), true}, {Tick, um(20, 40, 1)}, {Neuaufbau, um(20, 41)}, {Tick, um(20, 41, 1)}}},
        {"a forward jump past the time", um(20, 30), {{Tick, um(20, 35)}, {Tick, um(22, 10, 7), true}, {Tick, um(22, 10, 8)}}},
        {"a sleep across the time", um(20, 30), {{Tick, um(20, 39, 30)}, {Tick, um(21, 30, 7), true}, {Tick, um(21, 30, 8)}}},
        {"a sleep across the time with a rebuild queued", um(20, 30),
         {{Tick, um(20, 39, 30)}, {Neuaufbau, um(21, 30, 7)}, {Tick, um(21, 30, 8), true}, {Neuaufbau, um(21, 30, 9)},
          {Tick, um(21, 30, 10)}}},
        {"a sleep with two rebuilds queued", um(20, 30),
         {{Tick, um(20, 39, 30)}, {Neuaufbau, um(23, 1, 7)}, {Neuaufbau, um(23, 1, 8)}, {Tick, um(23, 1, 9), true},
          {Tick, um(23, 1, 10)}}},
        {"a backward jump before the time", um(20, 30),
         {{Tick, um(20, 39)}, {Neuaufbau, um(20, 10)}, {Tick, um(20, 20)}, {Tick, um(20, 40), true}, {Tick, um(20, 41)}}},
        // Set back before its time, the reminder is ahead again and the list has it again.
        {"a backward jump after it was raised", um(20, 30),
         {{Tick, um(20, 40), true}, {Neuaufbau, um(20, 20)}, {Tick, um(20, 30)}, {Tick, um(20, 40), true}}},
        {"started after the time", um(20, 45), {{Tick, um(20, 45, 1)}, {Neuaufbau, um(20, 46)}, {Tick, um(20, 46, 1)}}},
        {"a sleep across midnight with a rebuild queued", um(23, 50),
         {{Tick, um(23, 59, 59)}, {Neuaufbau, um(0, 20, 3, 1)}, {Tick, um(0, 20, 4, 1), true}, {Tick, um(0, 20, 5, 1)}}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        daten.Ausfuehren(QStringLiteral("Delete From Markierungen"));
        Erinnerung("ARD", um(20, 45), "Tagesthemen", um(20, 40));
        Erinnerung("ZDF", um(0, 10, 0, 1), "Nachtfilm", um(0, 5, 0, 1));
        colErinnerungen.Clear();
        daten.UhrStellen(f.start);
        ModulErinnerungen::ErinnerungenLaden();
        for (const Schritt& s : f.schritte) {
            daten.UhrStellen(s.zeit);
            const QString zeit = Plattform::AllgemeinesDatum(s.zeit);
            if (s.art == Neuaufbau) {
                Fenster().SteuerzeileEmpfangen(QStringLiteral("terminupdate"));
                continue;
            }
            Fenster().WeckTimer_Timer();
            const bool gezeigt = FormHinweis::Geladen() && FormHinweis::Instanz().isVisible();
            EXPECT_EQ(gezeigt, s.erhoben) << "tick at " << zeit.toStdString();
            if (!gezeigt)
                continue;
            const QString text = FormHinweis::Instanz().LabelHinweisText->text();
            EXPECT_EQ(text.count(QStringLiteral("20:45 Tagesthemen")) + text.count(QStringLiteral("00:10 Nachtfilm")), 1)
                << text.toStdString();
            FormHinweis::Instanz().hide();
        }
        EXPECT_TRUE(fehler.isEmpty()) << fehler.join(QLatin1Char('|')).toStdString();
        fehler.clear();
    }
}

}
