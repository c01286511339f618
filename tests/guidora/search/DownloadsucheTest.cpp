#include "TestHilfen.h"
#include "Testfenster.h"
#include "shared/Fensterhilfe.h"
#include "fixtures/Fernsehdaten.h"
#include "guidora/core/ModulDownloadsuche.h"
#include "guidora/core/ModulMain.h"
#include "guidora/search/FormDownloadSuche.h"
#include "guidora/search/FormDownloadSucheEingabe.h"
#include "guidora/search/ModulDownloadsucheLauf.h"
#include "shared/Einstellungen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

using Testdaten::Fernsehdaten;

cSuchbegriff Begriff(const char* text, const QString& felder, bool anzeigen, bool favoriten, bool erinnerung = false)
{
    cSuchbegriff b;
    b.Suchtext = QString::fromUtf8(text);
    b.Suchfelder = felder;
    b.Anzeigen = anzeigen;
    b.Favoritenliste = favoriten;
    b.Erinnerung = erinnerung;
    return b;
}

TEST(Downloadsuche, ListeUndSuchbegriffeHinUndZurueck)
{
    using namespace ModulDownloadsuche;
    ModulMain::colSuchbegriffe = SuchbegriffListe();
    ModulMain::colSuchbegriffe.Add(Begriff("Tatort", AlleSuchfelder(), true, false));
    ModulMain::colSuchbegriffe.Add(Begriff("O'Neill", QStringLiteral("Titel,Regie"), false, true, true));
    QTreeWidget liste;
    liste.setColumnCount(6);
    ListeAusSuchbegriffenFuellen(&liste);
    ASSERT_EQ(liste.topLevelItemCount(), 2);
    EXPECT_EQ(liste.topLevelItem(0)->text(1), QStringLiteral("(alle)"));
    EXPECT_EQ(liste.topLevelItem(1)->text(4), QStringLiteral("1"));
    // The dialog's full list in its order counts as all fields.
    EXPECT_EQ(SuchfelderAnzeige(QStringLiteral("Titel,Originaltitel,Kategorietext,Kurzbeschreibung,Beschreibung,Regie,Darsteller,Bezeichnung")),
              QStringLiteral("(alle)"));
    EXPECT_EQ(SuchfelderAnzeige(QStringLiteral("Originaltitel,Titel")), QStringLiteral("Originaltitel,Titel"));
    ModulMain::colSuchbegriffe = SuchbegriffListe();
    SuchbegriffeAusListeLesen(&liste);
    ASSERT_EQ(ModulMain::colSuchbegriffe.Count(), 2);
    EXPECT_EQ(ModulMain::colSuchbegriffe(1).Suchfelder, AlleSuchfelder());
    EXPECT_EQ(ModulMain::colSuchbegriffe(2).Suchtext, QStringLiteral("O'Neill"));
    EXPECT_FALSE(ModulMain::colSuchbegriffe(2).Anzeigen);
    EXPECT_TRUE(ModulMain::colSuchbegriffe(2).Favoritenliste && ModulMain::colSuchbegriffe(2).Erinnerung);
    EXPECT_FALSE(ModulMain::colSuchbegriffe(2).Aufzeichnung);
}

TEST(FormDownloadSuche, HinzufuegenVerschiebenSortierenAbbrechen)
{
    Fernsehdaten d;
    Testfenster* fenster = Testfenster::Einsetzen();
    ModulMain::colSuchbegriffe = SuchbegriffListe();
    ModulMain::colSuchbegriffe.Add(Begriff("zulu", QStringLiteral("Titel"), true, false));
    FormDownloadSuche& f = FormDownloadSuche::Instanz();
    ModulDownloadsuche::ListeAusSuchbegriffenFuellen(f.ListViewSuchbegriffe);

    // The input dialog answers while the editor waits for it.
    const auto eingeben = [](const char* text, bool erinnerung) {
        QTimer::singleShot(0, [=] {
            FormDownloadSucheEingabe& e = FormDownloadSucheEingabe::Instanz();
            e.Suchtext->setEditText(QString::fromUtf8(text));
            e.CheckFavoritenlisteErinnerung->setChecked(erinnerung);  // ticks Favoritenliste too
            e.cmdUebernehmen_Click();
        });
    };
    eingeben(" *Ärger; ", true);
    f.cmdHinzufügen_Click();
    eingeben("alpha", false);
    f.cmdHinzufügen_Click();
    ASSERT_EQ(f.ListViewSuchbegriffe->topLevelItemCount(), 3);
    QTreeWidgetItem* z = f.ListViewSuchbegriffe->topLevelItem(1);
    EXPECT_EQ(z->text(0), QStringLiteral("Ärger"));
    EXPECT_EQ(z->text(1), QStringLiteral("(alle)"));
    EXPECT_EQ(z->text(3) + z->text(4), QStringLiteral("11"));
    EXPECT_EQ(ModulMain::colSuchtexte(1), QStringLiteral("alpha"));

    f.ListViewSuchbegriffe->setCurrentItem(f.ListViewSuchbegriffe->topLevelItem(0));
    f.cmdNachOben_Click();  // first row: nothing
    f.cmdNachUnten_Click();
    EXPECT_EQ(f.ListViewSuchbegriffe->topLevelItem(1)->text(0), QStringLiteral("zulu"));

    d.Prompter().antworten = {Box::Yes};
    f.cmdSortieren_Click();
    QStringList reihe;
    for (int i = 0; i < 3; ++i)
        reihe << f.ListViewSuchbegriffe->topLevelItem(i)->text(0);
    EXPECT_EQ(reihe, (QStringList{QStringLiteral("alpha"), QStringLiteral("zulu"), QStringLiteral("Ärger")}));

    // Cancel restores the accepted list; "Jetzt suchen" accepts and runs.
    f.cmdAbbrechen_Click();
    EXPECT_EQ(f.ListViewSuchbegriffe->topLevelItemCount(), 1);
    eingeben("neu", false);
    f.cmdHinzufügen_Click();
    f.cmdDownloadsucheJetzt_Click();
    EXPECT_EQ(ModulMain::colSuchbegriffe.Count(), 2);
    EXPECT_EQ(fenster->downloadsuche, 1);
    FormOberflächeSetzen(nullptr);
}

// Escape drops unaccepted edits as "Abbrechen" does, the close box keeps them as OK does;
// the Delete key in the list removes the selected term after asking.
TEST(FormDownloadSuche, EscapeSchliessfeldUndEntfTaste)
{
    Fernsehdaten d;
    FormDownloadSuche& f = FormDownloadSuche::Instanz();
    QTreeWidget* l = f.ListViewSuchbegriffe;
    const auto entf = [l] {
        QKeyEvent druck(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
        QApplication::sendEvent(l, &druck);
    };
    const struct {
        std::function<void()> weg;
        int bleiben;
    } wege[] = {{[&f] { Fensterhilfe::Taste(&f, Qt::Key_Escape); }, 2},
                {[&f] { Fensterhilfe::Schliessfeld(&f); }, 1}};
    for (const auto& [weg, bleiben] : wege) {
        ModulMain::colSuchbegriffe = SuchbegriffListe();
        ModulMain::colSuchbegriffe.Add(Begriff("eins", QStringLiteral("Titel"), true, false));
        ModulMain::colSuchbegriffe.Add(Begriff("zwei", QStringLiteral("Titel"), true, false));
        ModulDownloadsuche::ListeAusSuchbegriffenFuellen(l);
        f.show();
        l->setCurrentItem(l->topLevelItem(0));
        d.Prompter().antworten = {Box::No};
        entf();
        EXPECT_EQ(l->topLevelItemCount(), 2);
        d.Prompter().antworten = {Box::Yes};
        entf();
        EXPECT_EQ(d.Prompter().gezeigt.back().titel, QStringLiteral("Suchbegriff löschen"));
        ASSERT_EQ(l->topLevelItemCount(), 1);
        EXPECT_TRUE(l->topLevelItem(0)->isSelected());
        weg();
        EXPECT_FALSE(f.isVisible());
        ASSERT_EQ(l->topLevelItemCount(), bleiben);
        EXPECT_EQ(l->topLevelItem(0)->text(0), bleiben == 2 ? QStringLiteral("eins") : QStringLiteral("zwei"));
        EXPECT_EQ(ModulMain::colSuchbegriffe.Count(), bleiben);
    }
}

}
