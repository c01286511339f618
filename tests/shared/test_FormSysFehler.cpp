#include "Fensterhilfe.h"

#include "platform/core/Laufzeitfehler.h"
#include "platform/core/OhneBenutzer.h"
#include "platform/core/Programmordner.h"
#include "shared/Collection.h"
#include "shared/FormSysFehler.h"
#include "shared/ModulFenstertitelHoehe.h"
#include "shared/Twips.h"

#include <QFile>
#include <QFrame>
#include <QTemporaryDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

using ModulFenstertitelHoehe::FensterhoeheInTwips;
using ModulFenstertitelHoehe::GetFensterTitelHoeheInTwips;

class FehlerFenster : public ::testing::Test {
protected:
    void TearDown() override { FormSysFehler::Entladen(); }
    static FormSysFehler& F() { return FormSysFehler::Instanz(); }
    static int Stehend(bool wiederholen = false, bool aufklappen = false)
    {
        return FormSysFehler::ShowFehler(" Es ging schief. ", 3260, "Main", "Gesperrt", "", " Fehler ", wiederholen,
                                         aufklappen, true);
    }
    // Shows the window modally and answers with `antwort` once it waits.
    static int Modal(std::function<void(FormSysFehler&)> antwort, bool wiederholen = true)
    {
        Fensterhilfe::Gleich([antwort] { antwort(F()); });
        return FormSysFehler::ShowFehler("Text", 5, "Ort", "Beschreibung", "", "Fehler", wiederholen, false, false);
    }
};

struct DetailFall {
    Variant nummer;
    QString quelle, beschreibung, detail, erwartet;
};

TEST_F(FehlerFenster, DetailsTextNachNummerUndDetail)
{
    const std::vector<DetailFall> faelle = {
        {int32_t(0), "Main", "x", "", ""},
        {Variant(), "Main", "x", "", ""},
        {int32_t(3260), "Main", " Datei gesperrt ", "", "(3260) Datei gesperrt\r\nFehlerort: Main\r\n\r\n"},
        {int32_t(3260), " Main ", "Gesperrt", "  SELECT 1  ", "(3260) Gesperrt\r\nFehlerort: Main\r\n\r\nSELECT 1"},
        {int32_t(0), "Main", "x", " nur Detail ", "nur Detail"},
        {Variant("0"), "Main", "x", "", ""},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(FormSysFehler::DetailsBilden(f.nummer, f.quelle, f.beschreibung, f.detail), f.erwartet)
            << f.erwartet.toStdString();
}

TEST_F(FehlerFenster, StehendZeigtTexteUndGibtNullZurueck)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QApplication::setOverrideCursor(Qt::BusyCursor);
    EXPECT_EQ(Stehend(), 0);
    EXPECT_TRUE(F().isVisible());
    EXPECT_FALSE(F().isModal());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(F().windowTitle(), "Fehler");
    EXPECT_EQ(F().LabelText->text(), "Es ging schief.");
    EXPECT_EQ(F().TextDetails->toPlainText(), "(3260) Gesperrt\nFehlerort: Main\n\n");
    // Its buttons still answer and hide it.
    F().cmdOK->click();
    EXPECT_FALSE(F().isVisible());
    EXPECT_EQ(F().Ergebnis(), 1);
}

TEST_F(FehlerFenster, AntwortenImWartendenFenster)
{
    struct Fall {
        const char* name;
        std::function<void(FormSysFehler&)> antwort;
        int erwartet;
    };
    const std::vector<Fall> faelle = {
        {"Enter", [](FormSysFehler& f) { Fensterhilfe::Taste(&f, Qt::Key_Return); }, 1},
        {"Escape", [](FormSysFehler& f) { Fensterhilfe::Taste(&f, Qt::Key_Escape); }, 1},
        {"Schliessfeld", [](FormSysFehler& f) { Fensterhilfe::Schliessfeld(&f); }, 1},
        {"Ok", [](FormSysFehler& f) { f.cmdOK->click(); }, 1},
        {"Wiederholen", [](FormSysFehler& f) { f.cmdWiederholen->click(); }, 2},
    };
    for (const auto& fall : faelle) {
        bool wartete = false;
        const int ergebnis = Modal([&](FormSysFehler& f) {
            wartete = f.isVisible() && f.isModal();
            fall.antwort(f);
        });
        EXPECT_TRUE(wartete) << fall.name;
        EXPECT_EQ(ergebnis, fall.erwartet) << fall.name;
        EXPECT_FALSE(F().isVisible()) << fall.name;
    }
}

TEST_F(FehlerFenster, DetailsKnopfSitztUnterWiederholenOderAnDessenPlatz)
{
    const std::vector<std::pair<bool, int>> faelle = {{true, 930}, {false, 540}};
    for (auto [wiederholen, oben] : faelle) {
        Stehend(wiederholen);
        EXPECT_EQ(F().cmdWiederholen->isVisible(), wiederholen);
        EXPECT_EQ(F().cmdDetails->y(), Twips::ZuPixel(oben, &F())) << oben;
        EXPECT_EQ(F().cmdDetails->height(), Twips::ZuPixel(390, &F()));
    }
}

TEST_F(FehlerFenster, HoeheZuUndOffen)
{
    Stehend();
    const int titel = GetFensterTitelHoeheInTwips(&F());
    EXPECT_GT(titel, 0);
    EXPECT_EQ(Twips::AusPixel(F().width(), &F()), 5400);
    EXPECT_EQ(FensterhoeheInTwips(&F()), titel + 1500);
    // Closed: everything above the separator, nothing of it.
    EXPECT_LE(F().height(), F().LinieDunkel->y());
    EXPECT_GE(F().height(), F().cmdDetails->geometry().bottom() + 1);
    EXPECT_EQ(F().cmdDetails->text(), "&Details ..");
    EXPECT_EQ(F().DetailsTag(), "");

    F().cmdDetails->click();
    EXPECT_EQ(FensterhoeheInTwips(&F()), titel + 4170);
    EXPECT_EQ(F().height(), F().TextDetails->geometry().bottom() + 1);
    EXPECT_EQ(F().cmdDetails->text(), "&Details <<");
    EXPECT_EQ(F().DetailsTag(), "ausgeklappt");

    F().cmdDetails->click();
    EXPECT_EQ(FensterhoeheInTwips(&F()), titel + 1500);
    EXPECT_EQ(F().cmdDetails->text(), "&Details ..");
}

TEST_F(FehlerFenster, AufgeklapptStarten)
{
    Stehend(false, true);
    EXPECT_EQ(F().cmdDetails->text(), "&Details <<");
    EXPECT_EQ(FensterhoeheInTwips(&F()), GetFensterTitelHoeheInTwips(&F()) + 4170);
    F().cmdDetails->click();
    EXPECT_EQ(FensterhoeheInTwips(&F()), GetFensterTitelHoeheInTwips(&F()) + 1500);
}

// A text longer than its label makes the window taller by what it needs, closed and with
// the details open; a short one keeps the layout.
TEST_F(FehlerFenster, LangerTextPasstInsFenster)
{
    const QString lang = QStringLiteral("Die Hilfeseite \"/home/jemand/.local/share/Velmora/Velmora Quintaro/"
                                        "guidorahelp.html\" ist nicht vorhanden.\r\n")
                             .repeated(4);
    Stehend();
    const int titel = GetFensterTitelHoeheInTwips(&F());
    for (const bool offen : {false, true}) {
        FormSysFehler::ShowFehler(lang, 0, "", "", "", "Hilfe", false, offen, true);
        const QLabel* label = F().LabelText;
        EXPECT_LE(label->heightForWidth(label->width()), label->height()) << offen;
        EXPECT_LE(label->geometry().bottom(), F().LinieDunkel->y()) << offen;
        EXPECT_GT(FensterhoeheInTwips(&F()), titel + (offen ? 4170 : 1500)) << offen;
        if (offen) {
            EXPECT_EQ(F().height(), F().TextDetails->geometry().bottom() + 1);
        } else {
            EXPECT_LE(F().height(), F().LinieDunkel->y());
        }
    }
    Stehend();
    EXPECT_EQ(FensterhoeheInTwips(&F()), titel + 1500) << "a short text takes the layout back";
}

// The shared window left standing is used again: each call starts from the first state.
TEST_F(FehlerFenster, StehendesFensterWiederVerwenden)
{
    Stehend(false, true);
    Stehend(false, true);
    EXPECT_TRUE(F().isVisible());
    EXPECT_EQ(F().DetailsTag(), "ausgeklappt");
    EXPECT_EQ(F().Ergebnis(), 0);

    Stehend(true, false);
    EXPECT_EQ(F().DetailsTag(), "");

    bool warteteModal = false;
    const int ergebnis = Modal([&](FormSysFehler& f) {
        warteteModal = f.isModal() && f.isVisible();
        f.cmdWiederholen->click();
    });
    EXPECT_TRUE(warteteModal);
    EXPECT_EQ(ergebnis, 2);
    EXPECT_FALSE(F().isVisible());
}

// An error shown while the shared window waits gets its own window; both answers arrive.
TEST_F(FehlerFenster, FehlerWaehrendDasFensterWartet)
{
    int innen = -1;
    const int aussen = Modal([&](FormSysFehler& f) {
        Fensterhilfe::Gleich([&] {
            QWidget* neues = QApplication::activeModalWidget();
            EXPECT_NE(neues, &F());
            static_cast<FormSysFehler*>(neues)->cmdWiederholen->click();
        });
        innen = FormSysFehler::ShowFehler("Zweiter", 7, "Ort", "B", "", "Fehler", true, false, false);
        EXPECT_TRUE(f.isVisible());
        f.cmdOK->click();
    });
    EXPECT_EQ(innen, 2);
    EXPECT_EQ(aussen, 1);
}

// Nobody to answer: the window never shows, the error with its details is in the log
// and the answer is OK, the one that stops (0 when only shown).
TEST_F(FehlerFenster, OhneBenutzerInsLogStattInsFenster)
{
    QTemporaryDir ordner;
    Plattform::ProgrammordnerSetzen(ordner.path());
    Plattform::ProgrammlogSetzen("lauf.log");
    Plattform::VersteckterLaufSetzen(true);
    bool gezeigt = false;
    Fensterhilfe::Gleich([&] {
        gezeigt = F().isVisible();
        F().cmdWiederholen_Click();
    });
    const int modal = FormSysFehler::ShowFehler(" Update fehlgeschlagen. ", 3260, "Main", " Gesperrt ", "sql=x", "Fehler",
                                                true, false, false);
    const int stehend = FormSysFehler::ShowFehler("Nur gezeigt", 0, "", "", "", "Fehler", false, false, true);
    QApplication::processEvents();
    Plattform::VersteckterLaufSetzen(false);
    Plattform::ProgrammlogSetzen({});
    Plattform::ProgrammordnerSetzen({});
    EXPECT_EQ(modal, FormSysFehler::Ok);
    EXPECT_EQ(stehend, FormSysFehler::KeineAntwort);
    EXPECT_FALSE(gezeigt);
    EXPECT_FALSE(F().isVisible());
    QFile log(ordner.filePath("lauf.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(log.readAll());
    EXPECT_TRUE(text.contains("| Fehler: Update fehlgeschlagen. (3260) Gesperrt Fehlerort: Main sql=x [ohne Benutzer: OK]\r\n"))
        << text.toStdString();
    EXPECT_TRUE(text.contains("| Fehler: Nur gezeigt [ohne Benutzer: OK]\r\n"));
}

// A lookup that fails inside a keyed list names no source of its own: the window names the
// procedure that raised the error.
TEST_F(FehlerFenster, OhneQuelleNenntDieAusloesendeProzedur)
{
    TextListe liste;
    liste.Add(QStringLiteral("a"), QStringLiteral("ARD"));
    try {
        liste.Item(QStringLiteral("ZDF"));
        FAIL() << "kein Fehler";
    } catch (const Laufzeitfehler& e) {
        EXPECT_EQ(FormSysFehler::ShowFehler("x", e, "", "Fehler", false, false, true), 0);
    }
    EXPECT_EQ(F().TextDetails->toPlainText(),
              "(5) Unzulässiger Prozeduraufruf oder ungültiges Argument\nFehlerort: Collection::Position\n\n");
}

TEST_F(FehlerFenster, LaufzeitfehlerUnmittelbar)
{
    const Laufzeitfehler e(3260, " Gesperrt ", "Main");
    EXPECT_EQ(FormSysFehler::ShowFehler("x", e, "", "Fehler", false, false, true), 0);
    EXPECT_EQ(F().TextDetails->toPlainText(), "(3260) Gesperrt\nFehlerort: Main\n\n");
}

}
