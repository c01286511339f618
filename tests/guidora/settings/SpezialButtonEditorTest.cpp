#include "TestHilfen.h"
#include "guidora/core/ModulMain.h"
#include "guidora/core/ModulSpezialButtons.h"
#include "guidora/search/frmWizard.h"
#include "guidora/settings/ModulSpezialButtonEditor.h"
#include "platform/core/Prompter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace ModulSpezialButtonEditor;
using ModulMain::colFinder;
using ModulMain::colSpezialButtons;

// One page of a scripted run: what to do on it, then the button to press.
struct Seite {
    std::function<void(frmWizard&)> tun;
    const char* knopf;  // "weiter", "zurueck", "abbrechen", "fertig", "schliessen"
};

// What the wizard looked like on each page.
struct Beobachtet {
    QString caption;
    QString text;     // a display page's text
    QString auswahl;  // a list page's selected entry
    QString feld;     // the file or text field
    bool weiterAn = false;
    bool abbrechenSichtbar = false;
    bool fertigSichtbar = false;
};

class Editor : public ::testing::Test {
protected:
    void SetUp() override
    {
        ModulMain::ProgrammPath = m_ordner.path() + QLatin1Char('/');
        colSpezialButtons.Clear();
        ModulSpezialButtons::SpezialButtonGrafikenSetzen5();  // 18 picture sets, nine system buttons
        colFinder.Clear();
        for (const char* n : {"Action-Finder", "Krimi"})
            colFinder.Add(cFinder{QString::fromUtf8(n), {}, QStringLiteral("Select * from FinderBasis")}, QString::fromUtf8(n));
        m_prompter = std::make_shared<SkriptPrompter>();
        Plattform::PrompterSetzen(m_prompter);
    }
    void TearDown() override
    {
        frmWizard::Seitenbeobachter = nullptr;
        Plattform::PrompterSetzen(nullptr);
    }

    void Skript(std::vector<Seite> seiten)
    {
        m_gesehen.clear();
        auto rest = std::make_shared<std::vector<Seite>>(std::move(seiten));
        frmWizard::Seitenbeobachter = [this, rest](frmWizard& w) {
            Beobachtet b;
            b.caption = w.windowTitle();
            b.text = w.ShapeNurAnzeigeLabel->isVisible() ? w.ShapeNurAnzeigeLabel->text() : QString();
            if (w.ShapeAusListeauswählenListe->isVisible() && !w.ShapeAusListeauswählenListe->selectedItems().isEmpty())
                b.auswahl = w.ShapeAusListeauswählenListe->selectedItems().first()->text();
            b.feld = w.ShapeDateinameAuswählenDateiname->isVisible() ? w.ShapeDateinameAuswählenDateiname->text() : QString();
            b.weiterAn = w.cmdWeiter->isEnabled();
            b.abbrechenSichtbar = w.cmdAbbrechen->isVisible();
            b.fertigSichtbar = w.cmdFertigstellen->isVisible();
            m_gesehen.push_back(b);
            if (rest->empty()) {
                ADD_FAILURE() << "Seite ohne Skript";
                w.cmdAbbrechen->click();
                return;
            }
            const Seite s = rest->front();
            rest->erase(rest->begin());
            if (s.tun)
                s.tun(w);
            const QString k = QString::fromUtf8(s.knopf);
            if (k == "schliessen") {
                w.close();
            } else if (k == "escape") {
                QKeyEvent taste(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QApplication::sendEvent(&w, &taste);
            } else
                (k == "weiter" ? w.cmdWeiter : k == "zurueck" ? w.cmdZurück : k == "abbrechen" ? w.cmdAbbrechen : w.cmdFertigstellen)
                    ->click();
        };
    }

    static std::function<void(frmWizard&)> Option(int n)
    {
        return [n](frmWizard& w) { w.ShapeOptionAuswählenOption[n - 1]->setChecked(true); };
    }
    static std::function<void(frmWizard&)> Eintrag(const char* text)
    {
        return [text](frmWizard& w) {
            const auto treffer = w.ShapeAusListeauswählenListe->findItems(QString::fromUtf8(text), Qt::MatchExactly);
            ASSERT_EQ(treffer.size(), 1) << text;
            treffer.first()->setSelected(true);
        };
    }
    static std::function<void(frmWizard&)> Feld(const char* text)
    {
        return [text](frmWizard& w) { w.ShapeDateinameAuswählenDateiname->setText(QString::fromUtf8(text)); };
    }

    static cSpezialButton Nutzerknopf(const char* funktion, const char* parameter, const char* tooltip, const char* grafik)
    {
        cSpezialButton b;
        b.Programmfunktion = QString::fromUtf8(funktion);
        b.ProgrammfunktionParameter = QString::fromUtf8(parameter);
        b.Tooltiptext = QString::fromUtf8(tooltip);
        b.Grafik = QString::fromUtf8(grafik);
        return b;
    }

    static bool WizardOffen()
    {
        for (QWidget* w : QApplication::allWidgets())
            if (w->objectName() == QStringLiteral("frmWizard"))
                return true;
        return false;
    }

    QTemporaryDir m_ordner;
    std::shared_ptr<SkriptPrompter> m_prompter;
    std::vector<Beobachtet> m_gesehen;
};

TEST_F(Editor, NeuerFinderknopf)
{
    Skript({{nullptr, "weiter"},
            {Option(2), "weiter"},
            {Eintrag("Action-Finder"), "weiter"},
            {nullptr, "weiter"},
            {nullptr, "weiter"},
            {nullptr, "fertig"}});
    ASSERT_TRUE(SchaltflaecheHinzufuegen(nullptr));
    ASSERT_EQ(m_gesehen.size(), 6u);
    for (const Beobachtet& b : m_gesehen)
        EXPECT_EQ(b.caption, QStringLiteral("Neue Schaltfläche"));
    EXPECT_TRUE(m_gesehen[0].text.startsWith(QStringLiteral("Dieser Assistent unterstützt Sie dabei, eine neue Schaltfläche")));
    EXPECT_FALSE(m_gesehen[2].fertigSichtbar);
    EXPECT_EQ(m_gesehen[3].auswahl, QStringLiteral("liste"));       // set by the finder page
    EXPECT_EQ(m_gesehen[4].feld, QStringLiteral("Action-Finder"));  // the tooltip proposed
    EXPECT_FALSE(m_gesehen[5].abbrechenSichtbar);
    EXPECT_FALSE(m_gesehen[5].weiterAn);
    EXPECT_TRUE(m_gesehen[5].fertigSichtbar);

    ASSERT_EQ(colSpezialButtons.Count(), 10);
    const cSpezialButton& b = colSpezialButtons(10);
    EXPECT_EQ(b.Programmfunktion, QStringLiteral("finder"));
    EXPECT_EQ(b.ProgrammfunktionParameter, QStringLiteral("Action-Finder"));
    EXPECT_EQ(b.Grafik, QStringLiteral("liste"));
    EXPECT_EQ(b.Tooltiptext, QStringLiteral("Action-Finder"));
    EXPECT_FALSE(b.SystemButton);
    EXPECT_FALSE(WizardOffen());
    EXPECT_FALSE(WizardLaeuft());
}

TEST_F(Editor, WerteUeberlebenZurueck)
{
    // The finder page sets picture and tooltip even when left backwards; switching to a
    // file afterwards keeps both. The file page needs a file before "Weiter".
    Skript({{nullptr, "weiter"},
            {Option(2), "weiter"},
            {Eintrag("Krimi"), "zurueck"},
            {Option(1), "weiter"},
            {nullptr, "abbrechen"}});
    EXPECT_FALSE(SchaltflaecheHinzufuegen(nullptr));
    EXPECT_FALSE(m_gesehen[4].weiterAn);  // empty file field

    Skript({{nullptr, "weiter"},
            {Option(2), "weiter"},
            {Eintrag("Krimi"), "zurueck"},
            {Option(1), "weiter"},
            {Feld("/usr/bin/mpv"), "weiter"},
            {Eintrag("tv"), "weiter"},
            {Feld("Film ab"), "zurueck"},
            {nullptr, "weiter"},
            {nullptr, "weiter"},
            {nullptr, "fertig"}});
    ASSERT_TRUE(SchaltflaecheHinzufuegen(nullptr));
    EXPECT_EQ(m_gesehen[5].auswahl, QStringLiteral("liste"));
    EXPECT_EQ(m_gesehen[6].feld, QStringLiteral("Krimi"));
    EXPECT_EQ(m_gesehen[7].auswahl, QStringLiteral("tv"));  // chosen before going back
    EXPECT_EQ(m_gesehen[8].feld, QStringLiteral("Film ab"));
    const cSpezialButton& b = colSpezialButtons(colSpezialButtons.Count());
    EXPECT_EQ(b.Programmfunktion, QStringLiteral("start"));
    EXPECT_EQ(b.ProgrammfunktionParameter, QStringLiteral("/usr/bin/mpv"));
    EXPECT_EQ(b.Grafik, QStringLiteral("tv"));
    EXPECT_EQ(b.Tooltiptext, QStringLiteral("Film ab"));
}

TEST_F(Editor, AbbrechenUndSchliessenAendernNichts)
{
    // Cancel on each page, the close box on pages 1, 4 and 6, Escape on pages 1, 3 and 5.
    const std::vector<Seite> weg = {{nullptr, "weiter"}, {Option(2), "weiter"}, {Eintrag("Krimi"), "weiter"},
                                    {nullptr, "weiter"}, {nullptr, "weiter"}};
    struct Fall {
        std::size_t seiten;
        const char* knopf;
    };
    for (const Fall f : {Fall{0, "abbrechen"}, Fall{1, "abbrechen"}, Fall{2, "abbrechen"}, Fall{3, "abbrechen"},
                         Fall{4, "abbrechen"}, Fall{0, "schliessen"}, Fall{3, "schliessen"}, Fall{5, "schliessen"},
                         Fall{0, "escape"}, Fall{2, "escape"}, Fall{4, "escape"}}) {
        std::vector<Seite> s(weg.begin(), weg.begin() + static_cast<long>(f.seiten));
        s.push_back({nullptr, f.knopf});
        Skript(s);
        EXPECT_FALSE(SchaltflaecheHinzufuegen(nullptr)) << f.seiten << f.knopf;
        EXPECT_EQ(m_gesehen.size(), f.seiten + 1);
        EXPECT_EQ(colSpezialButtons.Count(), 9);
        EXPECT_FALSE(WizardOffen());
        EXPECT_FALSE(WizardLaeuft());  // the next command is not refused
    }
    // With no finder at all the finder page cannot be left forward.
    colFinder.Clear();
    Skript({{nullptr, "weiter"}, {Option(2), "weiter"}, {nullptr, "abbrechen"}});
    EXPECT_FALSE(SchaltflaecheHinzufuegen(nullptr));
    EXPECT_FALSE(m_gesehen[2].weiterAn);
}

TEST_F(Editor, EditierenBehaeltPlatz)
{
    colSpezialButtons.Add(Nutzerknopf("finder", "Alter Name", "Meine Krimis", "video"));
    colSpezialButtons.Add(Nutzerknopf("start", "/usr/bin/true", "Wahr", "tv"));
    // The finder was renamed: nothing preselected, "Weiter" off until one is chosen; the
    // finder page does not touch picture or tooltip when editing.
    Skript({{nullptr, "weiter"},
            {nullptr, "weiter"},
            {[](frmWizard& w) {
                 EXPECT_FALSE(w.cmdWeiter->isEnabled());
                 Eintrag("Krimi")(w);
                 EXPECT_TRUE(w.cmdWeiter->isEnabled());
             },
             "weiter"},
            {nullptr, "weiter"},
            {nullptr, "weiter"},
            {nullptr, "fertig"}});
    ASSERT_TRUE(SchaltflaecheEditieren(nullptr, 10));
    for (const Beobachtet& b : m_gesehen)
        EXPECT_EQ(b.caption, QStringLiteral("Schaltfläche editieren"));
    EXPECT_EQ(m_gesehen[2].auswahl, QString());
    EXPECT_EQ(m_gesehen[3].auswahl, QStringLiteral("video"));
    EXPECT_EQ(m_gesehen[4].feld, QStringLiteral("Meine Krimis"));
    EXPECT_TRUE(m_gesehen[5].text.startsWith(QStringLiteral("Ihre Schaltfläche wird jetzt geändert.")));
    ASSERT_EQ(colSpezialButtons.Count(), 11);
    EXPECT_EQ(colSpezialButtons(10).ProgrammfunktionParameter, QStringLiteral("Krimi"));
    EXPECT_EQ(colSpezialButtons(10).Tooltiptext, QStringLiteral("Meine Krimis"));
    EXPECT_EQ(colSpezialButtons(10).Grafik, QStringLiteral("video"));
    EXPECT_EQ(colSpezialButtons(11).Tooltiptext, QStringLiteral("Wahr"));

    // A start button opens on its own kind and file.
    Skript({{nullptr, "weiter"},
            {[](frmWizard& w) { EXPECT_TRUE(w.ShapeOptionAuswählenOption[0]->isChecked()); }, "weiter"},
            {nullptr, "abbrechen"}});
    EXPECT_FALSE(SchaltflaecheEditieren(nullptr, 11));
    EXPECT_EQ(m_gesehen[2].feld, QStringLiteral("/usr/bin/true"));
}

TEST_F(Editor, EditierenVerweigert)
{
    colSpezialButtons.Add(Nutzerknopf("addon", "3", "Zusatz", "addon"));
    frmWizard::Seitenbeobachter = [](frmWizard&) { ADD_FAILURE() << "kein Assistent erwartet"; };
    EXPECT_FALSE(SchaltflaecheEditieren(nullptr, 10));
    EXPECT_FALSE(SchaltflaecheEditieren(nullptr, 1));   // a system button
    EXPECT_FALSE(SchaltflaecheEditieren(nullptr, 11));  // no such row
    ASSERT_EQ(m_prompter->gezeigt.size(), 2u);
    EXPECT_EQ(m_prompter->gezeigt[0].titel, QStringLiteral("Systemschaltfläche"));
    EXPECT_EQ(m_prompter->gezeigt[0].stil, Box::Critical);
    EXPECT_EQ(m_prompter->gezeigt[0].text,
              QStringLiteral("Diese Schaltfläche kann nicht editiert werden, da sie mit einer älteren Programmversion erstellt "
                             "wurde.\r\nLöschen Sie diese Schaltfläche und legen Sie sie neu an."));
    EXPECT_EQ(m_prompter->gezeigt[1].text, QStringLiteral("Dies ist eine Systemschaltfläche.\r\nDiese können Sie nicht editieren."));
    EXPECT_EQ(m_prompter->gezeigt[1].stil, Box::Information);
}

TEST_F(Editor, EntfernenFragtUndVerschiebt)
{
    colSpezialButtons.Add(Nutzerknopf("start", "/a", "", "tv"));
    colSpezialButtons.Add(Nutzerknopf("start", "/b", "Zweiter", "tv"));
    m_prompter->antworten = {Box::No, Box::Yes};
    EXPECT_FALSE(SchaltflaecheEntfernen(10));
    EXPECT_TRUE(SchaltflaecheEntfernen(10));
    ASSERT_EQ(m_prompter->gezeigt.size(), 2u);
    EXPECT_EQ(m_prompter->gezeigt[0].text, QStringLiteral("Die Schaltfläche \"\" wirklich löschen ?"));
    EXPECT_EQ(m_prompter->gezeigt[0].titel, QStringLiteral("Schaltfläche löschen"));
    EXPECT_EQ(m_prompter->gezeigt[0].stil, Box::Question | Box::YesNo);
    ASSERT_EQ(colSpezialButtons.Count(), 10);
    EXPECT_EQ(colSpezialButtons(10).Tooltiptext, QStringLiteral("Zweiter"));
    EXPECT_FALSE(SchaltflaecheEntfernen(11));
    EXPECT_EQ(m_prompter->gezeigt.size(), 2u);
}

TEST_F(Editor, KeinZweiterLaufWaehrendEinerWartet)
{
    colSpezialButtons.Add(Nutzerknopf("start", "/a", "A", "tv"));
    Skript({{[](frmWizard&) {
                 EXPECT_TRUE(WizardLaeuft());
                 EXPECT_FALSE(SchaltflaecheHinzufuegen(nullptr));
                 EXPECT_FALSE(SchaltflaecheEditieren(nullptr, 10));
                 EXPECT_FALSE(SchaltflaecheEntfernen(10));
             },
             "abbrechen"}});
    EXPECT_FALSE(SchaltflaecheHinzufuegen(nullptr));
    EXPECT_EQ(m_gesehen.size(), 1u);
    EXPECT_EQ(colSpezialButtons.Count(), 10);
    EXPECT_TRUE(m_prompter->gezeigt.empty());
}

}
