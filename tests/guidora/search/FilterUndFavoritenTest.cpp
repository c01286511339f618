#include "TestHilfen.h"
#include "Testfenster.h"
#include "fixtures/Fernsehdaten.h"
#include "guidora/core/ModulMain.h"
#include "guidora/pages/ModulBrowserSteuerzentrale.h"
#include "guidora/pages/ModulBefehlsteile.h"
#include "guidora/pages/ModulLinkbefehle.h"
#include "guidora/search/Suchdialoge.h"
#include "shared/Fensterhilfe.h"
#include "guidora/search/FormFavoritenlisteHinzu.h"
#include "guidora/search/FormFiltersuche.h"
#include "guidora/search/frmWizard.h"
#include "shared/ModulDatenbankzugriff.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QListWidget>
#include <gtest/gtest.h>

namespace {

using Testdaten::Fernsehdaten;

QStringList Spalte(Fernsehdaten& d, const QString& sql)
{
    Dao::Recordset rs = ModulDatenbankzugriff::RecordsetOeffnen(d.Db(), sql, 4, 256);
    QStringList l;
    for (; !rs.Eof(); rs.MoveNext())
        l << rs.Fields(QStringLiteral("Titel")).Value().ToString();
    return l;
}

TEST(FormFiltersuche, KategorieFinderTrifftGanzeEintraege)
{
    Fernsehdaten d;
    d.SenderAnlegen(QStringLiteral("ARD"), true, 1);
    d.SendungAnlegen(QStringLiteral("ARD"), d.Um(21, 0), d.Um(22, 0), QStringLiteral("A"), {{"Keywords", Variant(QStringLiteral("Krimi,Drama"))}});
    d.SendungAnlegen(QStringLiteral("ARD"), d.Um(22, 0), d.Um(23, 0), QStringLiteral("B"), {{"Keywords", Variant(QStringLiteral("Krimiserie"))}});
    d.SendungAnlegen(QStringLiteral("ARD"), d.Um(23, 0), d.Um(23, 30), QStringLiteral("C"), {{"Keywords", Variant(QStringLiteral("Kinder's*"))}});
    d.SendungAnlegen(QStringLiteral("ARD"), d.Um(23, 30), d.Um(23, 50), QStringLiteral("D"), {{"Keywords", Variant(QStringLiteral("Kinders1"))}});
    const cFinder f = FormFiltersuche::KategorieFinder({QStringLiteral("Krimi"), QStringLiteral("Kinder's*")});
    EXPECT_EQ(f.Name, QStringLiteral("Eigener Finder"));
    EXPECT_EQ(f.Beschreibung, QStringLiteral("Findet Sendungen der Kategorie: Krimi,Kinder's*"));
    EXPECT_EQ(f.SQLCode, QStringLiteral("Select * from FinderBasis \r\nWhere Datum>=date() \r\n and (','+Keywords+',' like "
                                        "'*,Krimi,*'\r\n  or  ','+Keywords+',' like '*,Kinder''s[*],*')\r\nOrder by Datum, Uhrzeit;"));
    EXPECT_EQ(Spalte(d, f.SQLCode), (QStringList{QStringLiteral("A"), QStringLiteral("C")}));
}

TEST(FormFiltersuche, OkGrenzen)
{
    Fernsehdaten d;
    for (int i = 1; i <= 41; ++i)
        d.Ausfuehren(QStringLiteral("Insert into Keywords (Keyword) values ('k%1')").arg(i, 2, 10, QLatin1Char('0')));
    Testfenster* fenster = Testfenster::Einsetzen();
    FormFiltersuche f;
    ASSERT_EQ(f.ListKeywords->count(), 41);
    struct Fall {
        int markiert;
        const char* titel;
    };
    for (const Fall& fall : {Fall{0, "Keine Auswahl"}, Fall{41, "Zu viele Elemente"}, Fall{40, nullptr}}) {
        f.cmdKeinenMarkieren_Click();
        for (int i = 0; i < fall.markiert; ++i)
            f.ListKeywords->item(i)->setCheckState(Qt::Checked);
        d.Prompter().gezeigt.clear();
        f.cmdOK_Click();
        if (fall.titel) {
            ASSERT_EQ(d.Prompter().gezeigt.size(), 1u);
            EXPECT_EQ(d.Prompter().gezeigt[0].titel, QString::fromUtf8(fall.titel));
        } else {
            EXPECT_TRUE(d.Prompter().gezeigt.empty());
        }
    }
    ASSERT_EQ(fenster->filter.size(), 1);
    EXPECT_EQ(fenster->filter[0].size(), 40);
    EXPECT_EQ(fenster->filter[0][0], QStringLiteral("k01"));
    FormOberflächeSetzen(nullptr);
}

// With nothing ticked the prepared finder still goes to the wizard (edit texts, empty
// condition); a finished one is added under a unique name, a cancelled one is not.
TEST(FormFiltersuche, FinderErstellenOhneAuswahl)
{
    Fernsehdaten d;
    ModulMain::colFinder = FinderListe();
    ModulMain::colFinder.Add(cFinder{QStringLiteral("Eigener Finder"), QStringLiteral("x"), QStringLiteral("Select 1")},
                             QStringLiteral("Eigener Finder"));
    FormFiltersuche f;
    frmWizard::Seitenbeobachter = [](frmWizard& w) { w.cmdAbbrechen->click(); };
    f.cmdFinderErstellen_Click();
    EXPECT_EQ(ModulMain::colFinder.Count(), 1);
    QStringList ueberschriften;
    frmWizard::Seitenbeobachter = [&](frmWizard& w) {
        if (w.ShapeNurAnzeigeÜberschrift->isVisible())
            ueberschriften << w.ShapeNurAnzeigeÜberschrift->text();
        (w.cmdFertigstellen->isVisible() ? w.cmdFertigstellen : w.cmdWeiter)->click();
    };
    f.cmdFinderErstellen_Click();
    frmWizard::Seitenbeobachter = nullptr;
    EXPECT_TRUE(d.Prompter().gezeigt.empty());
    EXPECT_EQ(ueberschriften, (QStringList{QStringLiteral("Suchfunktion editieren."), QStringLiteral("Suchfunktion geändert")}));
    ASSERT_EQ(ModulMain::colFinder.Count(), 2);
    EXPECT_EQ(ModulMain::colFinder(2).Name, QStringLiteral("Eigener Finder2"));
    EXPECT_TRUE(ModulMain::colFinder(2).SQLCode.contains(QStringLiteral(" and ()"))) << ModulMain::colFinder(2).SQLCode.toStdString();
}

TEST(FormFavoritenlisteHinzu, TitelsucheUndVorauswahl)
{
    Fernsehdaten d;
    d.SenderAnlegen(QStringLiteral("ARD"), true, 1);
    d.SenderAnlegen(QStringLiteral("RTL"), false, 0);
    const auto sendung = [&](const char* sender, const char* titel, const char* darsteller, int stunde) {
        const int32_t p = d.SendungAnlegen(QString::fromUtf8(sender), d.Um(stunde, 0), d.Um(stunde, 30), QString::fromUtf8(titel));
        d.DetailsAnlegen(p, QString(), QString::fromUtf8(darsteller));
    };
    sendung("ARD", "Tatort", "Axel", 20);
    sendung("ARD", "Tatort", "Axel", 21);
    sendung("ARD", "Brennpunkt", "Axel", 22);
    sendung("ARD", "Rosins Restaurants", "Frank", 23);
    sendung("RTL", "Axel RTL", "Axel", 19);
    FormFavoritenlisteHinzu f;
    f.FillAndShow(QStringLiteral("  "));
    f.cmdSuchen_Click();
    ASSERT_EQ(d.Prompter().gezeigt.size(), 1u);
    EXPECT_EQ(d.Prompter().gezeigt[0].titel, QStringLiteral("Kein Suchkriterium"));

    struct Fall {
        const char* wort;
        QStringList titel;
        int markiert;
    };
    const Fall faelle[] = {{"Axel", {QStringLiteral("Brennpunkt"), QStringLiteral("Tatort")}, 2},
                           {"Frank", {QStringLiteral("Rosins Restaurants")}, 1},
                           {"t", {QStringLiteral("Brennpunkt"), QStringLiteral("Rosins Restaurants"), QStringLiteral("Tatort")}, 0},
                           {"O'Brien", {}, 0}};
    for (const Fall& fall : faelle) {
        f.TextSuchbegriff->setText(QString::fromUtf8(fall.wort));
        f.cmdSuchen_Click();
        QStringList titel;
        for (int i = 0; i < f.ListErgebnis->count(); ++i)
            titel << f.ListErgebnis->item(i)->text();
        EXPECT_EQ(titel, fall.titel) << fall.wort;
        EXPECT_EQ(f.GewählteTitel().size(), fall.markiert) << fall.wort;
    }
    EXPECT_EQ(FormFavoritenlisteHinzu::PosSQL({QStringLiteral("O'Neill")}).count(QStringLiteral("'O''Neill'")), 1);
    EXPECT_EQ(Spalte(d, QStringLiteral("Select Titel from Sendungen where Pos in (") +
                            QStringLiteral("Select Pos from (") + FormFavoritenlisteHinzu::PosSQL({QStringLiteral("Tatort")}) +
                            QStringLiteral(") as t)")),
              (QStringList{QStringLiteral("Tatort"), QStringLiteral("Tatort")}));
    f.cmdAbbrechen_Click();
    EXPECT_TRUE(f.Auswahlabgebrochen);
}

// Enter in the search box only searches; the marks come from confirming alone, and
// Enter with the focus elsewhere confirms.
TEST(FormFavoritenlisteHinzu, EnterImSuchfeldSuchtNur)
{
    Fernsehdaten d;
    d.SenderAnlegen(QStringLiteral("ARD"), true, 1);
    d.DetailsAnlegen(d.SendungAnlegen(QStringLiteral("ARD"), d.Um(21, 0), d.Um(22, 0), QStringLiteral("Tatort")), QString());
    Testfenster::Einsetzen();
    ModulBrowserSteuerzentrale::Dialogdienste.FavoritenlisteHinzu = Suchdialoge::FavoritenlisteHinzuAbfragen;
    FormFavoritenlisteHinzu& f = FormFavoritenlisteHinzu::Instanz();
    const auto befehl = [] {
        bool cancel = false;
        ModulLinkbefehle::Favoritenbefehle(
            nullptr, ModulBefehlsteile::Befehle(QStringLiteral("sendung.html?[NeuerSuchEintragInFavoritenListe]")), cancel);
    };

    bool offenNachEnter = false;
    int markiert = -1;
    Fensterhilfe::Gleich([&] {
        QApplication::setActiveWindow(&f);  // as the user's click makes it
        f.TextSuchbegriff->setFocus();
        f.TextSuchbegriff->setText(QStringLiteral("Tatort"));
        Fensterhilfe::Taste(f.TextSuchbegriff, Qt::Key_Return);
        offenNachEnter = f.isVisible();
        markiert = int(f.GewählteTitel().size());
        Fensterhilfe::Taste(&f, Qt::Key_Escape);
    });
    befehl();
    EXPECT_TRUE(offenNachEnter);
    EXPECT_EQ(markiert, 1);  // the one hit is ticked by the search
    EXPECT_TRUE(f.Auswahlabgebrochen);
    EXPECT_EQ(d.Anzahl(QStringLiteral("Markierungen")), 0);

    Fensterhilfe::Gleich([&] {
        QApplication::setActiveWindow(&f);
        f.TextSuchbegriff->setFocus();
        f.TextSuchbegriff->setText(QStringLiteral("Tatort"));
        f.cmdSuchen_Click();  // the focus moves on to the list
        Fensterhilfe::Taste(&f, Qt::Key_Return);
    });
    befehl();
    EXPECT_FALSE(f.Auswahlabgebrochen);
    EXPECT_EQ(d.Anzahl(QStringLiteral("Markierungen")), 1);
    ModulBrowserSteuerzentrale::Dialogdienste.FavoritenlisteHinzu = nullptr;
    FormOberflächeSetzen(nullptr);
}

}
