// The one-second timer cycle: due appointments and reminders raise the popup once.
#include "NudgebellHilfen.h"

#include "nudgebell/FormHinweis.h"

#include "platform/core/OhneBenutzer.h"
#include "platform/core/Programmordner.h"
#include "shared/ModulWaveAbspielen.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>

using namespace ModulNudgebell;

namespace {

class TimerTest : public MitWeckora {
protected:
    void Tick(double zeit)
    {
        daten.UhrStellen(zeit);
        Fenster().WeckTimer_Timer();
    }
    QString Popup() const { return FormHinweis::Geladen() ? FormHinweis::Instanz().LabelHinweisText->text() : QString(); }
    bool PopupSichtbar() const { return FormHinweis::Geladen() && FormHinweis::Instanz().isVisible(); }
    void TearDown() override
    {
        FormHinweis::Entladen();
        MitWeckora::TearDown();
    }
};

TEST_F(TimerTest, AReminderIsRaisedAtItsTimeAndNotTwice)
{
    Erinnerung("ARD", daten.Um(20, 45), "Tagesthemen", daten.Um(20, 40));
    ModulErinnerungen::ErinnerungenLaden();
    ASSERT_EQ(colErinnerungen.Count(), 1);

    Tick(daten.Um(20, 39, 0, 59));
    EXPECT_FALSE(PopupSichtbar());
    Tick(daten.Um(20, 40, 0, 0));
    ASSERT_TRUE(PopupSichtbar());
    EXPECT_EQ(Popup(), QStringLiteral("Sie wollten sich erinnern lassen.\r\n\r\n20:45 Tagesthemen (Das Erste)"));
    EXPECT_EQ(FormHinweis::Instanz().windowTitle(), QStringLiteral("Termin"));
    EXPECT_TRUE(fehler.isEmpty()) << fehler.join(QLatin1Char('|')).toStdString();

    // The reload after firing no longer lists the passed reminder, so the next ticks add nothing.
    FormHinweis::Instanz().hide();
    Tick(daten.Um(20, 40, 0, 1));
    Tick(daten.Um(20, 41, 0, 0));
    EXPECT_FALSE(PopupSichtbar());
    EXPECT_EQ(colErinnerungen.Count(), 0);
    EXPECT_FALSE(Fenster().WeckTimerBeschäftigt);
}

TEST_F(TimerTest, OnePopupForAppointmentsAndRemindersOfOneTick)
{
    const double um = daten.Um(21, 0);
    colTermine.Add(Termin(um, QStringLiteral("A"), 1));
    colTermine.Add(Termin(um, QStringLiteral("B")));
    colTermine.Add(Termin(um, QString()));   // no line, still the popup
    colErinnerungen.Add(Termin(um, QStringLiteral("C")));
    colErinnerungen.Add(Termin(um - 0.001, QStringLiteral("D")));
    Tick(um);
    EXPECT_EQ(Popup(), QStringLiteral("Sie wollten sich erinnern lassen.\r\nA\r\nB\r\n\r\nC\r\nD"));
    // The daily one moves to tomorrow and stays active; the single ones are off.
    EXPECT_DOUBLE_EQ(colTermine(1)->WeckZeit, um + 1);
    EXPECT_TRUE(colTermine(1)->Aktiv);
    EXPECT_FALSE(colTermine(2)->Aktiv);
    // Saved in the same tick.
    EXPECT_EQ(ModulEinstellungsarray::GetEinstellung(Slot::AnzahlTermine).ToLong(), 3);
}

TEST_F(TimerTest, LaterItemsAreAddedBelowTheVisibleText)
{
    colTermine.Add(Termin(daten.Um(20, 40), QStringLiteral("(Kurzzeiterinnerung)")));
    colTermine.Add(Termin(daten.Um(20, 50), QStringLiteral("Zweiter")));
    Tick(daten.Um(20, 40, 0, 5));
    EXPECT_EQ(Popup(), QStringLiteral("Sie wollten sich erinnern lassen."));
    Tick(daten.Um(20, 50, 0, 5));
    EXPECT_EQ(Popup(), QStringLiteral("Sie wollten sich erinnern lassen.\r\nZweiter"));
}

TEST_F(TimerTest, AWeeklyAppointmentMissedForWeeksFiresOnce)
{
    const double vorDreiWochen = daten.Um(20, 0, -21);
    colTermine.Add(Termin(vorDreiWochen, QStringLiteral("Training"), 3));
    Tick(daten.Um(20, 30, 0, 10));
    EXPECT_EQ(Popup(), QStringLiteral("Sie wollten sich erinnern lassen.\r\nTraining"));
    EXPECT_DOUBLE_EQ(colTermine(1)->WeckZeit, daten.Um(20, 0, 7));
    FormHinweis::Instanz().hide();
    Tick(daten.Um(20, 30, 0, 11));
    EXPECT_FALSE(PopupSichtbar());
}

TEST_F(TimerTest, ABusyTickDoesNothing)
{
    colTermine.Add(Termin(daten.Um(20, 40), QStringLiteral("wartet")));
    Fenster().WeckTimerBeschäftigt = true;
    Tick(daten.Um(20, 40, 0, 1));
    EXPECT_TRUE(colTermine(1)->Aktiv);
    EXPECT_FALSE(PopupSichtbar());
    Fenster().WeckTimerBeschäftigt = false;
    Tick(daten.Um(20, 40, 0, 2));
    EXPECT_FALSE(colTermine(1)->Aktiv);
}

TEST_F(TimerTest, SnoozeMakesAnAppointmentWithoutTheHeading)
{
    struct Fall {
        const char* text;
        const char* erwartet;
    };
    const Fall faelle[] = {
        {"Sie wollten sich erinnern lassen.\r\nZahnarzt", "Zahnarzt"},
        {"Zahnarzt", "Zahnarzt"},
        {"Sie wollten sich erinnern lassen.\r\n\r\n20:45 Film (ARD)", "\r\n20:45 Film (ARD)"},
        {"Sie wollten sich erinnern lassen.", ""},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(FormHinweis::SchlummerText(QString::fromUtf8(f.text)), QString::fromUtf8(f.erwartet)) << f.text;

    Fenster();
    daten.UhrStellen(daten.Um(14, 3, 0, 45));
    FormHinweis& h = FormHinweis::Instanz();
    h.LabelHinweisText->setText(QStringLiteral("Sie wollten sich erinnern lassen.\r\nZahnarzt"));
    h.Fit();
    h.show();
    h.ComboFunktion->setCurrentIndex(2);
    h.TimerOKErlaubtTag.clear();
    h.cmdOK_Click();   // within the input delay: nothing happens
    EXPECT_TRUE(h.isVisible());
    EXPECT_EQ(colTermine.Count(), 0);
    h.TimerOKErlaubtTag = QStringLiteral("ok");
    h.cmdOK_Click();
    EXPECT_FALSE(h.isVisible());
    ASSERT_EQ(colTermine.Count(), 1);
    EXPECT_DOUBLE_EQ(colTermine(1)->WeckZeit, daten.Um(14, 8));
    EXPECT_EQ(colTermine(1)->WeckText, QStringLiteral("Zahnarzt"));
}

}

namespace {

// The sound of a raised reminder: the configured file through the player, the system beep
// where the machine has no sound output (with a log line), or where none is configured.
TEST_F(TimerTest, AReminderPlaysTheConfiguredSoundThroughThePlayer)
{
    const QString chime = QStringLiteral(QUINTARO_BIN_DIR "/moviesound.wav");
    ASSERT_TRUE(QFileInfo::exists(chime));
    struct Fall {
        const char* name;
        QString datei;
        bool ausgabe;
        bool spielerNimmt;
        QStringList gespielt;
        bool systemton;
        const char* protokoll;
    };
    const QString fehlt = QDir(Plattform::Programmordner()).filePath(QStringLiteral("fehlt.wav"));
    const Fall faelle[] = {
        {"the built chime", QStringLiteral(" ") + chime + QStringLiteral(" "), true, true, {chime}, false, nullptr},
        {"no sound output", chime, false, true, {}, true, "Kein Tonausgabegerät gefunden"},
        {"no file configured", QString(), true, true, {}, true, nullptr},
        {"a file that cannot be read", fehlt, true, true, {}, true, "Die Datei kann nicht gelesen werden"},
        {"a player that does not take it", chime, true, false, {chime}, true, nullptr},
    };
    const QString log = QDir(Plattform::Programmordner()).filePath(Plattform::Programmlog());
    double zeit = daten.Um(21, 0);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        QStringList gespielt;
        bool systemton = false;
        ModulWaveAbspielen::AbspielerSetzen({[&f] { return f.ausgabe; },
                                             [&gespielt, &f](const QString& d) {
                                                 gespielt << d;
                                                 return f.spielerNimmt;
                                             },
                                             [&systemton] { systemton = true; }});
        EigeneWaveDatei = f.datei;
        QFile::remove(log);
        zeit += 1.0 / 24;
        colTermine.Add(Termin(zeit, QStringLiteral("Klingeln")));
        Tick(zeit);
        EXPECT_TRUE(PopupSichtbar());
        FormHinweis::Instanz().hide();
        EXPECT_EQ(gespielt, f.gespielt);
        EXPECT_EQ(systemton, f.systemton);
        QFile protokoll(log);
        const QString text = protokoll.open(QIODevice::ReadOnly) ? QString::fromUtf8(protokoll.readAll()) : QString();
        if (f.protokoll) {
            EXPECT_TRUE(text.contains(QString::fromUtf8(f.protokoll))) << text.toStdString();
        }
    }
    ModulWaveAbspielen::AbspielerSetzen({});
}

}
