#include "guidora/pages/Testfenster.h"
#include "guidora/search/FormErinnerung.h"
#include "guidora/search/Suchdialoge.h"
#include "platform/core/Datum.h"
#include "shared/Einstellungen.h"
#include "shared/GemeinsamesModulSender.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>

namespace {

FormErinnerung* OffenerDialog()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("FormErinnerung") && w->isVisible())
            return static_cast<FormErinnerung*>(w);
    return nullptr;
}

class Erinnerung : public ::testing::Test {
protected:
    void SetUp() override
    {
        Testdaten::Sender ard;
        ard.key = QStringLiteral("ARD");
        ard.favorit = true;
        ard.sortNr = 1;
        ard.bezeichnung = QStringLiteral("Das Erste");
        u.d.SenderAnlegen(ard);
        GemeinsamesModul::FillAlleSenderUndFavoritenSender();
        film = u.d.SendungAnlegen("ARD", u.d.Um(22, 30), u.d.Um(23, 50), QStringLiteral("Der Film"), {{"KzFilm", Variant(true)}});
        serie = u.d.SendungAnlegen("ARD", u.d.Um(21, 0), u.d.Um(21, 45), QStringLiteral("Die Serie"), {{"KzFilm", Variant(false)}});
        Einstellungen.ErinnerungsTypDefault = 0;
        Einstellungen.StandardTerminVorlauf = 5;
        FormErinnerung::Anmelden();
    }
    // Clicks a reminder link; bedienen works the shown dialog (nullptr when none showed).
    void Klicken(int32_t pos, std::function<void(FormErinnerung*)> bedienen)
    {
        bool gesehen = false;
        std::function<void()> warten = [&] {
            if (FormErinnerung* f = OffenerDialog()) {
                gesehen = true;
                bedienen(f);
            } else {
                QTimer::singleShot(5, warten);
            }
        };
        QTimer::singleShot(0, warten);
        u.Link(QStringLiteral("[Weckora:%1;]").arg(pos));
        EXPECT_TRUE(gesehen);
    }
    QStringList Optionen() { return u.d.Spalte(QStringLiteral("Select Optionen from Markierungen Order by Pos")); }
    QString Zeit(double d) { return Plattform::ZuQDateTime(d).toString(QStringLiteral("yyyyMMddHHmm")); }

    Befehlsumgebung u;
    int32_t film = 0, serie = 0;
};

TEST_F(Erinnerung, DialogAusDerSendungGefuellt)
{
    Klicken(film, [&](FormErinnerung* f) {
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Erinnerung"));
        EXPECT_EQ(f->LabelBeschreibung->text(), QStringLiteral("Welche Form der Erinnerung möchten Sie verwenden ?"));
        EXPECT_EQ(f->OptionEinzelerinnerung->text(), QStringLiteral("Einzelerinnerung"));
        EXPECT_TRUE(f->OptionEinzelerinnerung->isChecked());
        EXPECT_FALSE(f->CheckWiederholung->isChecked());
        EXPECT_FALSE(f->CheckSenderEgal->isChecked());
        EXPECT_TRUE(f->FilmKennzeichen);
        EXPECT_EQ(f->LabelEinzelErinnerung->text(),
                  QStringLiteral("Sie werden einmalig, kurz vor Sendungsbeginn, an die Sendung \"Der Film\" erinnert. Der Termin "
                                 "wird dann regulär gelöscht."));
        // The recurring text breaks after "wenn " and names the display name, not the key.
        EXPECT_EQ(f->LabelDauerErinnerung->text(),
                  QStringLiteral("Sie werden immer erinnert, wenn \r\n\"Der Film\" auf Das Erste gesendet wird. Der Termin bleibt "
                                 "dauerhaft im Weckora erhalten."));
        EXPECT_EQ(f->LabelWiederholung->text(), QStringLiteral("erinnern."));
        EXPECT_GE(f->OptionDauererinnerung->y(), f->LabelEinzelErinnerung->geometry().bottom());
        f->findChild<QPushButton*>(QStringLiteral("cmdAbbrechen"))->click();
    });
    // A non-film: recurring kind, both boxes unticked as the caller passes them.
    Klicken(serie, [&](FormErinnerung* f) {
        EXPECT_TRUE(f->OptionDauererinnerung->isChecked());
        EXPECT_FALSE(f->CheckWiederholung->isChecked());
        EXPECT_FALSE(f->CheckSenderEgal->isChecked());
        f->close();  // the program's own close is no answer either
        f->hide();
    });
    EXPECT_TRUE(Optionen().isEmpty());
}

TEST_F(Erinnerung, OkSchreibtEinzelnUndWiederkehrend)
{
    const struct {
        const char* fall;
        bool film;
        std::function<void(FormErinnerung*)> bedienen;
        QString optionen;  // after the Erinnerungszeit
    } faelle[] = {
        {"single", true, [](FormErinnerung*) {}, QStringLiteral("Wiederkehrend=0 OhneWiederholung=1 SenderEgal=0")},
        {"recurring by click, film", true, [](FormErinnerung* f) { f->OptionDauererinnerung_Click(); },
         QStringLiteral("Wiederkehrend=1 OhneWiederholung=1 SenderEgal=1")},
        {"box ticked switches to recurring", false,
         [](FormErinnerung* f) {
             f->OptionEinzelerinnerung_Click();
             f->CheckWiederholung->setChecked(true);
             EXPECT_TRUE(f->OptionDauererinnerung->isChecked());
         },
         QStringLiteral("Wiederkehrend=1 OhneWiederholung=0 SenderEgal=1")},
        {"recurring as preset", false, [](FormErinnerung*) {}, QStringLiteral("Wiederkehrend=1 OhneWiederholung=1 SenderEgal=0")},
    };
    for (const auto& fall : faelle) {
        u.d.Ausfuehren(QStringLiteral("Delete from Markierungen"));
        const int32_t pos = fall.film ? film : serie;
        Klicken(pos, [&](FormErinnerung* f) {
            fall.bedienen(f);
            f->findChild<QPushButton*>(QStringLiteral("cmdOk"))->click();
        });
        const double beginn = fall.film ? u.d.Um(22, 30) : u.d.Um(21, 0);
        const QStringList o = Optionen();
        ASSERT_FALSE(o.isEmpty()) << fall.fall;
        EXPECT_EQ(o[0], QStringLiteral("Erinnerungszeit=") + Zeit(beginn - 5.0 / 1440) + u' ' + fall.optionen) << fall.fall;
    }
}

TEST_F(Erinnerung, AbbrechenSchreibtNichts)
{
    Klicken(film, [](FormErinnerung* f) { f->findChild<QPushButton*>(QStringLiteral("cmdAbbrechen"))->click(); });
    Klicken(film, [](FormErinnerung* f) {
        f->OptionDauererinnerung_Click();
        static_cast<QDialog*>(f)->reject();  // Escape
    });
    EXPECT_TRUE(Optionen().isEmpty());
}

TEST_F(Erinnerung, AutomatischOhneDialog)
{
    Einstellungen.ErinnerungsTypDefault = 2;
    u.Link(QStringLiteral("[Weckora:%1;]").arg(film));
    EXPECT_EQ(OffenerDialog(), nullptr);
    const QStringList o = Optionen();
    ASSERT_EQ(o.size(), 1);
    // The preset was single, so the recurring handler set its defaults for a film.
    EXPECT_TRUE(o[0].endsWith(QStringLiteral("Wiederkehrend=1 OhneWiederholung=1 SenderEgal=1"))) << o[0].toStdString();
    Einstellungen.ErinnerungsTypDefault = 0;
}

// Each mode draws its own symbol beside the options.
TEST_F(Erinnerung, SymbolJeModus)
{
    QList<QImage> bilder;
    for (int16_t modus : {1, 2, 3}) {
        FormErinnerung f;
        f.Fill(modus, QStringLiteral("T"), QStringLiteral("ARD"), 1, 0, 0, false, QStringLiteral("Das Erste"));
        const QImage bild = f.PictureSymbol->pixmap().toImage();
        ASSERT_FALSE(bild.isNull()) << modus;
        EXPECT_FALSE(bilder.contains(bild)) << modus;
        bilder << bild;
    }
}

TEST_F(Erinnerung, TexteUndAnordnungJeModus)
{
    for (int16_t modus : {1, 3}) {
        FormErinnerung f;
        f.Fill(modus, QStringLiteral("T"), QStringLiteral("ARD"), 1, 0, 0, false, QStringLiteral("Das Erste"));
        EXPECT_TRUE(f.LabelWiederholung->text().isEmpty());
        EXPECT_FALSE(f.LabelWiederholung->isVisibleTo(&f));
        EXPECT_EQ(f.CheckSenderEgal->y(), f.CheckWiederholung->geometry().bottom() + 1 + 2) << modus;
        f.CheckSenderEgal->setChecked(true);
        EXPECT_TRUE(f.OptionDauererinnerung->isChecked());
        EXPECT_TRUE(f.CheckWiederholung->isChecked());  // non-film
        f.OptionEinzelerinnerung_Click();
        EXPECT_FALSE(f.CheckWiederholung->isChecked());
        EXPECT_FALSE(f.CheckSenderEgal->isChecked());
    }
    FormErinnerung f;
    f.Fill(3, QStringLiteral("T"), QStringLiteral("ARD"), 2, 1, 0, true, QStringLiteral("Das Erste"));
    EXPECT_EQ(f.LabelDauerErinnerung->text(),
              QStringLiteral("Die Sendung \"T\" auf Das Erste wird jedesmal aufgezeichnet wenn sie gesendet wird."));
    EXPECT_TRUE(f.CheckWiederholung->isChecked());
    EXPECT_FALSE(f.CheckSenderEgal->isChecked());
}

// The dialogs of the link commands belong to the main window the link was clicked in: the
// window system keeps them above it, and they take the focus.
TEST_F(Erinnerung, DialogeDerLinksGehoerenZumHauptfenster)
{
    ModulBrowserSteuerzentrale::Dialogdienste.FavoritenlisteHinzu = Suchdialoge::FavoritenlisteHinzuAbfragen;
    QWidget& haupt = u.fenster->widget;
    haupt.show();
    QApplication::setActiveWindow(&haupt);
    const struct {
        QString link;
        const char* dialog;
    } faelle[] = {
        {QStringLiteral("[Weckora:%1;]").arg(film), "FormErinnerung"},
        {QStringLiteral("[Favoritenliste:%1;]").arg(serie), "FormErinnerung"},
        {QStringLiteral("[NeuerSuchEintragInFavoritenListe]"), "FormFavoritenlisteHinzu"},
    };
    for (const auto& fall : faelle) {
        QWidget* offen = nullptr;
        QWindow* besitzer = nullptr;
        Qt::WindowType art = Qt::Widget;
        bool aktiv = false;
        std::function<void()> warten = [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == QLatin1String(fall.dialog) && w->isVisible())
                    offen = w;
            if (!offen || !offen->isActiveWindow()) {
                offen = nullptr;
                QTimer::singleShot(5, warten);
                return;
            }
            besitzer = offen->windowHandle()->transientParent();
            art = offen->windowType();
            aktiv = QApplication::focusWidget() && QApplication::focusWidget()->window() == offen;
            offen->hide();
        };
        QTimer::singleShot(0, warten);
        u.Link(fall.link);
        ASSERT_NE(offen, nullptr) << fall.dialog;
        EXPECT_EQ(besitzer, haupt.windowHandle()) << fall.link.toStdString();
        EXPECT_EQ(art, Qt::Dialog) << fall.link.toStdString();
        EXPECT_TRUE(aktiv) << fall.link.toStdString();
        QApplication::setActiveWindow(&haupt);
    }
    EXPECT_TRUE(Optionen().isEmpty());
}

}  // namespace
