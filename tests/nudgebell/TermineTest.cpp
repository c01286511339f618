// Own appointments: stored in the settings file and read back, their upkeep and the editor.
#include "NudgebellHilfen.h"

#include "nudgebell/FormTermin.h"
#include "platform/core/Uhr.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

using namespace ModulNudgebell;
using namespace ModulTermine;

namespace {

class TermineTest : public MitWeckora {
protected:
    // Reads the appointments back the way start-up does.
    void Zuruecklesen()
    {
        colTermine.Clear();
        // The database and hyperlinks folder questions answer themselves with existing paths.
        ModulEinstellungsarray::SetEinstellung(Slot::DBDatei, Variant(daten.Pfad()));
        ModulEinstellungsarray::SetEinstellung(Slot::ProgrammHyperlinksPath, Variant(daten.Ordner()));
        ASSERT_TRUE(EinstellungenLaden());
    }
};

TEST_F(TermineTest, RoundTripKeepsOrderTextsTimesIntervalsAndFlags)
{
    const double genau = daten.Um(7, 5, 1, 33);
    colTermine.Add(Termin(genau, QStringLiteral("Zahnarzt\r\nmit Karte"), 0, true));
    colTermine.Add(Termin(daten.Um(6, 0, 2), QStringLiteral("Wecker"), 2, false));
    auto drittes = Termin(daten.Um(18, 0, 3), QString(), 3, true);
    drittes->Typ = 2;
    colTermine.Add(drittes);
    TermineSpeichern();
    EXPECT_EQ(ModulEinstellungsarray::GetEinstellung(Slot::AnzahlTermine).ToLong(), 3);

    Zuruecklesen();
    ASSERT_EQ(colTermine.Count(), 3);
    EXPECT_DOUBLE_EQ(colTermine(1)->WeckZeit, genau);
    EXPECT_EQ(colTermine(1)->WeckText, QStringLiteral("Zahnarzt\r\nmit Karte"));
    EXPECT_EQ(colTermine(2)->Intervall, 2);
    EXPECT_FALSE(colTermine(2)->Aktiv);
    EXPECT_EQ(colTermine(3)->Intervall, 3);
    for (const auto& t : colTermine)
        EXPECT_EQ(t->Typ, 0);

    // An empty list: count 0 and no table; reads back empty.
    colTermine.Clear();
    TermineSpeichern();
    EXPECT_EQ(ModulEinstellungsarray::GetEinstellung(Slot::AnzahlTermine).ToLong(), 0);
    EXPECT_TRUE(ModulEinstellungsarray::GetEinstellung(Slot::Termine).IstEmpty());
    colTermine.Add(Termin(genau, QStringLiteral("bleibt nicht")));
    Zuruecklesen();
    EXPECT_EQ(colTermine.Count(), 0);
}

TEST_F(TermineTest, NoCountKeepsTheListAsItIs)
{
    ModulEinstellungsarray::SetEinstellung(Slot::Termine, Variant::Array2(1, 4, 1, 1));
    colTermine.Add(Termin(daten.Um(21, 0), QStringLiteral("im Speicher")));
    ModulEinstellungsarray::SetEinstellung(Slot::DBDatei, Variant(daten.Pfad()));
    ModulEinstellungsarray::SetEinstellung(Slot::ProgrammHyperlinksPath, Variant(daten.Ordner()));
    ASSERT_TRUE(EinstellungenLaden());
    ASSERT_EQ(colTermine.Count(), 1);
    EXPECT_EQ(colTermine(1)->WeckText, QStringLiteral("im Speicher"));
}

TEST_F(TermineTest, UpkeepMovesInactiveRecurringOnesAndDropsPastSingleOnes)
{
    // Now: Sunday 2 March 2014, 20:30.
    struct Fall {
        const char* name;
        double zeit;
        int intervall;
        bool aktiv;
        bool bleibt;
        double erwartet;
        bool aktivDanach;
    };
    const double jetzt = daten.Jetzt();
    const Fall faelle[] = {
        {"aktiv bleibt unberührt", daten.Um(8, 0, -30), 1, true, true, daten.Um(8, 0, -30), true},
        {"einmalig vorbei wird entfernt", daten.Um(20, 0), 0, false, false, 0, false},
        {"einmalig in der Zukunft wird aktiv", daten.Um(21, 0), 0, false, true, daten.Um(21, 0), true},
        // Monday 8:00 three weeks ago: the next Monday 8:00.
        {"wöchentlich verpasst", daten.Um(8, 0, -20), 3, false, true, daten.Um(8, 0, 1), true},
        // Deactivated but due tomorrow: still moved one day further.
        {"täglich morgen", daten.Um(9, 0, 1), 1, false, true, daten.Um(9, 0, 2), true},
        // Moved exactly onto now: stays inactive until the next upkeep.
        {"genau jetzt", jetzt - 1, 1, false, true, jetzt, false},
        // Friday 7:00 on workdays: Monday 7:00.
        {"werktags", daten.Um(7, 0, -2), 2, false, true, daten.Um(7, 0, 1), true},
    };
    for (const Fall& f : faelle)
        colTermine.Add(Termin(f.zeit, QString::fromUtf8(f.name), f.intervall, f.aktiv));
    TermineWeiterschalten();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        std::shared_ptr<cTermin> gefunden;
        for (const auto& t : colTermine)
            if (t->WeckText == QString::fromUtf8(f.name))
                gefunden = t;
        ASSERT_EQ(gefunden != nullptr, f.bleibt);
        if (!gefunden)
            continue;
        EXPECT_NEAR(gefunden->WeckZeit, f.erwartet, 1e-9);
        EXPECT_EQ(gefunden->Aktiv, f.aktivDanach);
    }
}

TEST_F(TermineTest, WorkingDaysSkipTheWeekend)
{
    const double freitag = Plattform::DateSerial(2014, 2, 28) + Plattform::TimeSerial(7, 30, 0);
    EXPECT_DOUBLE_EQ(NaechsterWerktag(freitag), Plattform::DateSerial(2014, 3, 3) + Plattform::TimeSerial(7, 30, 0));
    const double samstag = Plattform::DateSerial(2014, 3, 1) + Plattform::TimeSerial(7, 30, 0);
    EXPECT_DOUBLE_EQ(NaechsterWerktag(samstag), Plattform::DateSerial(2014, 3, 3) + Plattform::TimeSerial(7, 30, 0));
    const double dienstag = Plattform::DateSerial(2014, 3, 4) + Plattform::TimeSerial(7, 30, 0);
    EXPECT_DOUBLE_EQ(NaechsterWerktag(dienstag), dienstag + 1);
}

TEST_F(TermineTest, ShortTimeAlarmKeepsTheSeconds)
{
    daten.UhrStellen(daten.Um(10, 15, 0, 40));
    const auto t = KurzZeitTerminAnlegen(5);
    EXPECT_NEAR(t->WeckZeit, daten.Um(10, 20, 0, 40), 1e-9);
    EXPECT_EQ(t->WeckText, QStringLiteral("(Kurzzeiterinnerung)"));
    EXPECT_EQ(colTermine.Count(), 1);
}

TEST_F(TermineTest, EditorFieldsAndResult)
{
    FormTermin editor;
    auto t = Termin(daten.Um(6, 5, 1), QStringLiteral("  Text  "), 2);
    editor.Fuellen(t.get());
    EXPECT_EQ(editor.TextDatum->text(), QStringLiteral("03.03.2014"));
    EXPECT_EQ(editor.TextUhrzeit->text(), QStringLiteral("06:05"));
    EXPECT_EQ(editor.TextInhalt->toPlainText(), QStringLiteral("Text"));
    EXPECT_TRUE(editor.OptionWerkTaeglichWiederkehrend->isChecked());

    editor.Fuellen(nullptr);
    EXPECT_EQ(editor.TextDatum->text(), QStringLiteral("02.03.2014"));
    EXPECT_EQ(editor.TextUhrzeit->text(), QStringLiteral("20:30"));
    EXPECT_TRUE(editor.OptionNichtWiederkehrend->isChecked());

    editor.TextDatum->setText(QStringLiteral("31.12.2024"));
    editor.TextUhrzeit->setText(QStringLiteral("23:59"));
    editor.OptionWoechentlichWiederkehrend->setChecked(true);
    const auto e = editor.Ergebnis();
    EXPECT_DOUBLE_EQ(e->WeckZeit, Plattform::DateSerial(2024, 12, 31) + Plattform::TimeSerial(23, 59, 0));
    EXPECT_EQ(e->Intervall, 3);
    EXPECT_TRUE(e->Aktiv);

    // A bad date keeps the editor open with its message.
    editor.TextDatum->setText(QStringLiteral("Silvester"));
    editor.show();
    editor.cmdOK_Click();
    EXPECT_TRUE(editor.isVisible());
    ASSERT_FALSE(daten.Prompter().gezeigt.empty());
    EXPECT_EQ(daten.Prompter().gezeigt.back().text, QStringLiteral("Das eingegebene Datum ist ungültig."));
    EXPECT_EQ(daten.Prompter().gezeigt.back().titel, QStringLiteral("Datum"));
    editor.TextDatum->setText(QStringLiteral("31.12.2024"));
    editor.TextUhrzeit->setText(QStringLiteral("25:99"));
    editor.cmdOK_Click();
    EXPECT_EQ(daten.Prompter().gezeigt.back().titel, QStringLiteral("Uhrzeit"));
    editor.TextUhrzeit->setText(QStringLiteral("23:59"));
    editor.cmdOK_Click();
    EXPECT_FALSE(editor.isVisible());
    EXPECT_EQ(editor.Tag, QStringLiteral("ok"));
}

}
