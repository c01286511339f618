#include "TestHilfen.h"
#include "Testfenster.h"
#include "Hilfetest.h"
#include "shared/Fensterhilfe.h"
#include "fixtures/Fernsehdaten.h"
#include "guidora/core/ModulMain.h"
#include "guidora/search/FormDownloadSuche.h"
#include "guidora/search/FormFinderDefinieren.h"
#include "guidora/search/FormSenderUmbenennen.h"
#include "guidora/search/FormSuchen.h"
#include "guidora/search/frmWizard.h"
#include "shared/Einstellungen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QScopeGuard>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QFontMetrics>
#include <QIcon>
#include <QPixmap>
#include <gtest/gtest.h>

namespace {

using Testdaten::Fernsehdaten;

QStringList Historie()
{
    QStringList l;
    for (int i = 1; i <= ModulMain::colSuchtexte.Count(); ++i)
        l << ModulMain::colSuchtexte(i);
    return l;
}

TEST(FormSuchen, BereinigenHistorieUndFelder)
{
    Fernsehdaten d;
    Testfenster* f = Testfenster::Einsetzen();
    ModulMain::colSuchtexte = TextListe();
    ModulMain::colSuchtexte.Add(QStringLiteral("Tatort"));
    ModulMain::colSuchtexte.Add(QStringLiteral(" KRIMI "));
    Einstellungen.SuchfelderAuswahl = QStringLiteral(";originaltitel;");
    FormSuchen s;
    // ";originaltitel;" does not tick Sendungtitel: its test needs ";titel;".
    EXPECT_FALSE(s.Felder[0]->isChecked());
    EXPECT_TRUE(s.Felder[1]->isChecked());
    EXPECT_FALSE(s.Felder[7]->isChecked());

    s.FillAndShow();
    EXPECT_EQ(s.TextSuchtext->count(), 3);
    EXPECT_EQ(s.TextSuchtext->itemText(2), QStringLiteral("(Einträge entfernen)"));

    s.TextSuchtext->setEditText(QStringLiteral(" %_*; "));
    s.cmdSuchen_Click();
    ASSERT_EQ(d.Prompter().gezeigt.size(), 1u);
    EXPECT_EQ(d.Prompter().gezeigt[0].titel, QStringLiteral("Kein Suchkriterium"));
    EXPECT_TRUE(f->suchen.isEmpty());

    s.Felder[6]->setChecked(true);
    s.TextSuchtext->setEditText(QStringLiteral("Krimi*abend"));
    s.cmdSuchen_Click();
    EXPECT_EQ(f->suchen, QStringList{QStringLiteral("Krimi abend|Originaltitel,Darsteller")});
    EXPECT_EQ(Historie(), (QStringList{QStringLiteral("Krimi abend"), QStringLiteral("Tatort"), QStringLiteral(" KRIMI ")}));
    EXPECT_FALSE(s.isVisible());

    // A case variant moves to the top in its new spelling; quotes stay as typed.
    s.FillAndShow();
    s.TextSuchtext->setEditText(QStringLiteral("krimi"));
    s.cmdSuchen_Click();
    EXPECT_EQ(Historie(), (QStringList{QStringLiteral("krimi"), QStringLiteral("Krimi abend"), QStringLiteral("Tatort")}));
    s.FillAndShow();
    s.TextSuchtext->setEditText(QStringLiteral("O'Neill \"x\""));
    s.cmdSuchen_Click();
    EXPECT_EQ(f->suchen.last(), QStringLiteral("O'Neill \"x\"|Originaltitel,Darsteller"));

    // Unticking every box remembers ";" and searches with no fields.
    s.FillAndShow();
    for (QCheckBox* c : s.Felder)
        if (c->isChecked())
            c->click();
    EXPECT_EQ(Einstellungen.SuchfelderAuswahl, QStringLiteral(";"));
    s.Felder[7]->click();
    EXPECT_EQ(Einstellungen.SuchfelderAuswahl, QStringLiteral(";sendername;"));

    // The clearing entry asks; Yes empties the history.
    d.Prompter().antworten = {Box::Yes};
    s.TextSuchtext->setEditText(QStringLiteral("(Einträge entfernen)"));
    s.TextSuchtext_Click();
    EXPECT_EQ(ModulMain::colSuchtexte.Count(), 0);
    FormOberflächeSetzen(nullptr);
}

TEST(FormSuchen, BeschreibungUndBeschriftungenPassenInDasSchmaleFenster)
{
    FormSuchen s;
    s.show();
    const auto* text = s.findChild<QLabel*>(QStringLiteral("LabelBeschreibung"));
    ASSERT_NE(text, nullptr);
    EXPECT_LE(text->x() + text->width(), s.width());
    EXPECT_LE(text->heightForWidth(text->width()), text->height());
    for (const QPushButton* b : {s.cmdSuchen, s.cmdAbbrechenKnopf, s.cmdErweitert}) {
        const QString beschriftung = QString(b->text()).remove(QLatin1Char('&'));
        EXPECT_LE(QFontMetrics(b->font()).boundingRect(beschriftung).width(), b->width()) << beschriftung.toStdString();
    }
    s.hide();
}

TEST(Dialoghilfen, LangeBeschreibungNimmtDieBreiteDesBanners)
{
    FormDownloadSuche& d = FormDownloadSuche::Instanz();
    d.show();
    const auto* text = d.findChild<QLabel*>(QStringLiteral("LabelBeschreibung"));
    ASSERT_NE(text, nullptr);
    EXPECT_LE(text->x() + text->width(), d.width());
    EXPECT_LE(text->heightForWidth(text->width()), text->height());
    d.hide();
}

// The banner's pieces by look: the modern one shows the mascot's feet below the banner
// and no line, the classic one the line; both take the main window's icon.
TEST(Dialoghilfen, BannerteileJeLook)
{
    Testfenster* haupt = Testfenster::Einsetzen();
    QPixmap symbol(16, 16);
    symbol.fill(Qt::red);
    haupt->fenster.setWindowIcon(QIcon(symbol));
    const QString vorher = Einstellungen.GUIName;
    for (const bool modern : {true, false}) {
        Einstellungen.GUIName = modern ? QStringLiteral("quintaro5") : QStringLiteral("quintaro4");
        FormSenderUmbenennen f;
        const auto* fuss = f.findChild<QLabel*>(QStringLiteral("PictureTamselLinkerFuss"));
        EXPECT_EQ(fuss != nullptr, modern);
        if (fuss) {
            EXPECT_EQ(fuss->pos(), QPoint(11, 46));
        }
        const auto* linie = f.findChild<QWidget*>(QStringLiteral("LinieInfo"));
        ASSERT_NE(linie, nullptr);
        EXPECT_EQ(linie->isVisibleTo(&f), !modern);
        EXPECT_FALSE(f.windowIcon().isNull());
    }
    Einstellungen.GUIName = vorher;
    FormOberflächeSetzen(nullptr);
}

TEST(FormSenderUmbenennen, OkUebernimmtAbbrechenNicht)
{
    FormSenderUmbenennen f;
    f.Nummerierung = QStringLiteral("1");
    f.Bezeichnung = QStringLiteral("Das Erste");
    f.Kurzbezeichnung = QStringLiteral("ARD");
    f.Fill();
    EXPECT_EQ(f.TextBezeichnung->text(), QStringLiteral("Das Erste"));
    f.TextNummerierung->setText(QStringLiteral(" 2 "));
    f.cmdAbbrechen_Click();
    EXPECT_EQ(f.Nummerierung, QStringLiteral("1"));
    f.TextKurzbezeichnung->setText(QStringLiteral("ARD1"));
    f.cmdOk_Click();
    EXPECT_EQ(f.Nummerierung, QStringLiteral(" 2 "));  // untrimmed
    EXPECT_EQ(f.Kurzbezeichnung, QStringLiteral("ARD1"));
    EXPECT_EQ(f.Bezeichnung, QStringLiteral("Das Erste"));
}

TEST(frmWizard, StringStueck)
{
    QString s = QStringLiteral("a\r\nb\r\n");
    QStringList teile;
    while (!s.isEmpty())
        teile << frmWizard::StringStück(s, QStringLiteral("\r"), true);
    EXPECT_EQ(teile, (QStringList{QStringLiteral("a"), QStringLiteral("b"), QString()}));
}

TEST(frmWizard, ListeVorauswahlUndAbbruch)
{
    frmWizard w;
    frmWizard::Seitenbeobachter = [](frmWizard& z) { z.cmdWeiter->click(); };
    EXPECT_EQ(w.ShowShapeAusListeAuswählen(QStringLiteral("x"), QStringLiteral("a\r\nb\r\nc"), QStringLiteral("t"),
                                          QStringLiteral("3;1")),
              QStringLiteral("1"));
    EXPECT_EQ(w.ShowShapeAusListeAuswählen(QStringLiteral("x"), QStringLiteral("a\r\nb\r\nc"), QStringLiteral("t"),
                                          QStringLiteral("3;1"), false, true),
              QStringLiteral("1;3"));
    EXPECT_TRUE(w.blnBenutzerWeiterGedrückt);
    frmWizard::Seitenbeobachter = nullptr;
    // Everything greyed: the display page returns at once.
    w.blnZurückAusgegraut = w.blnWeiterAusgegraut = w.blnFertigstellenAusgegraut = true;
    w.ShowShapeNurAnzeige(QStringLiteral("x"), QStringLiteral("t"));
    EXPECT_FALSE(w.blnBenutzerWeiterGedrückt || w.blnBenutzerAbbrechenGedrückt);
    // The program's cancel flag ends a page as cancelled.
    w.blnZurückAusgegraut = w.blnWeiterAusgegraut = w.blnFertigstellenAusgegraut = false;
    ModulMain::AbbruchAngefordert = true;
    w.ShowShapeTextzeileEingeben(QStringLiteral("x"), QStringLiteral("v"), QStringLiteral("t"));
    ModulMain::AbbruchAngefordert = false;
    EXPECT_TRUE(w.blnBenutzerAbbrechenGedrückt);
}

TEST(frmWizard, OptionenUndHaekchen)
{
    frmWizard w;
    frmWizard::Seitenbeobachter = [](frmWizard& z) {
        if (z.ShapeOptionAuswählenOption.size() == 2) {
            EXPECT_TRUE(z.ShapeOptionAuswählenOption[1]->isChecked());  // preset 2 of the non-blank ones
            EXPECT_EQ(z.ShapeOptionAuswählenOption[1]->text(), QStringLiteral("c"));
        }
        z.cmdWeiter->click();
    };
    EXPECT_EQ(w.ShowShapeOptionAuswählen(QStringLiteral("x"), QStringLiteral("a\r\n \r\nc"), QStringLiteral("t"), 2), 2);
    EXPECT_EQ(w.ShowShapeOptionAuswählen(QStringLiteral("x"), QStringLiteral("a\r\nb\r\nc"), QStringLiteral("t"), 0), 1);
    // A required tick greys Weiter while the box is empty.
    frmWizard::Seitenbeobachter = [](frmWizard& z) {
        EXPECT_FALSE(z.cmdWeiter->isEnabled());
        z.ShapeHäkchenSetzenCheck->setChecked(true);
        EXPECT_TRUE(z.cmdWeiter->isEnabled());
        z.cmdWeiter->click();
    };
    EXPECT_TRUE(w.ShowShapeHäkchenSetzen(QStringLiteral("x"), QStringLiteral("y"), false, QStringLiteral("t"), true));
    frmWizard::Seitenbeobachter = nullptr;
}

// Escape and the close box end every page kind as "Abbrechen", at once; a page waiting
// for ever would leave its caller hanging.
TEST(frmWizard, EscapeUndSchliessfeldBrechenJedeSeiteAb)
{
    const std::pair<const char*, std::function<void(frmWizard&)>> seiten[] = {
        {"Datei", [](frmWizard& w) { w.ShowShapeDateiAuswählen("x", "/a", "t", {}, false, true); }},
        {"Ordner", [](frmWizard& w) { w.ShowShapeDateiAuswählen("x", "/a", "t", {}, true); }},
        {"Textzeile", [](frmWizard& w) { w.ShowShapeTextzeileEingeben("x", "v", "t", true); }},
        {"SQL", [](frmWizard& w) { w.ShowShapeSQLTextEingeben("Select 1", "t"); }},
        {"Liste", [](frmWizard& w) { w.ShowShapeAusListeAuswählen("x", "a\r\nb", "t", "1", true, true); }},
        {"Haekchen", [](frmWizard& w) { w.ShowShapeHäkchenSetzen("x", "y", true, "t"); }},
        {"Option", [](frmWizard& w) { w.ShowShapeOptionAuswählen("x", "a\r\nb", "t", 1); }},
        {"Anzeige", [](frmWizard& w) { w.ShowShapeNurAnzeige("x", "t", "u"); }},
    };
    for (const bool escape : {true, false}) {
        for (const auto& [name, seite] : seiten) {
            frmWizard w;
            frmWizard::Seitenbeobachter = [escape](frmWizard& z) {
                Fensterhilfe::Gleich([&z, escape] {
                    if (escape)
                        Fensterhilfe::Taste(&z, Qt::Key_Escape);
                    else
                        Fensterhilfe::Schliessfeld(&z);
                });
            };
            // Without the mend only the program's cancel flag would end the page.
            QTimer notbremse;
            notbremse.setSingleShot(true);
            QObject::connect(&notbremse, &QTimer::timeout, [] { ModulMain::AbbruchAngefordert = true; });
            notbremse.start(3000);
            QElapsedTimer uhr;
            uhr.start();
            seite(w);
            ModulMain::AbbruchAngefordert = false;
            EXPECT_LT(uhr.elapsed(), 1000) << name << escape;
            EXPECT_TRUE(w.blnBenutzerAbbrechenGedrückt) << name << escape;
            EXPECT_FALSE(w.blnBenutzerWeiterGedrückt || w.blnBenutzerZurückGedrückt || w.blnBenutzerFertigstellenGedrückt);
        }
    }
    frmWizard::Seitenbeobachter = nullptr;
}

TEST(frmWizard, EscapeOhneAbbrechenKnopfWartetWeiter)
{
    frmWizard w;
    w.blnAbbrechenUnSichtbar = true;
    frmWizard::Seitenbeobachter = [](frmWizard& z) {
        Fensterhilfe::Gleich([&z] {
            Fensterhilfe::Taste(&z, Qt::Key_Escape);
            Fensterhilfe::Gleich([&z] {
                EXPECT_TRUE(z.isVisible());
                EXPECT_FALSE(z.blnBenutzerFertig);
                z.cmdFertigstellen->click();
            });
        });
    };
    w.ShowShapeNurAnzeige(QStringLiteral("x"), QStringLiteral("t"));
    frmWizard::Seitenbeobachter = nullptr;
    EXPECT_TRUE(w.blnBenutzerFertigstellenGedrückt);
    EXPECT_FALSE(w.blnBenutzerAbbrechenGedrückt);
}

// A prompt that grows with its text pushes the fields below it down.
TEST(frmWizard, LangerTextSchiebtFelderNachUnten)
{
    frmWizard w;
    const QString lang = QStringLiteral("Ein sehr langer Hinweis ").repeated(12);
    frmWizard::Seitenbeobachter = [](frmWizard& z) { z.cmdWeiter->click(); };
    w.ShowShapeDateiAuswählen(QStringLiteral("kurz"), {}, QStringLiteral("t"), {}, false);
    const int kurzOben = w.ShapeDateinameAuswählenDateiname->y();
    w.ShowShapeDateiAuswählen(lang, {}, QStringLiteral("t"), {}, false);
    EXPECT_GT(w.ShapeDateinameAuswählenDateiname->y(), kurzOben + 20);
    w.ShowShapeAusListeAuswählen(lang, QStringLiteral("a"), QStringLiteral("t"), {});
    const QRect liste = w.ShapeAusListeauswählenListe->geometry();
    EXPECT_GT(liste.top(), kurzOben);
    EXPECT_EQ(liste.bottom() + 1 + 3, 231);  // down to 3 pixels above the page's bottom
    frmWizard::Seitenbeobachter = nullptr;
}

// Cancelling the browse dialog, for a file or a folder, keeps the typed path.
TEST(frmWizard, DurchsuchenAbgebrochenBehaeltFeld)
{
    QTimer wegklicken;
    QObject::connect(&wegklicken, &QTimer::timeout, [] {
        if (auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget()))
            d->reject();
    });
    wegklicken.start(20);
    for (const bool ordner : {false, true}) {
        frmWizard w;
        frmWizard::Seitenbeobachter = [](frmWizard& z) {
            z.ShapeDateinameAuswählenDateiname->setText(QStringLiteral("/von/hand"));
            z.ShapeDateinameAuswählenDurchsuchen_Click();
            z.cmdWeiter->click();
        };
        EXPECT_EQ(w.ShowShapeDateiAuswählen(QStringLiteral("x"), QStringLiteral("/vorgabe"), QStringLiteral("t"), {}, ordner),
                  QStringLiteral("/von/hand"))
            << ordner;
    }
    frmWizard::Seitenbeobachter = nullptr;
}

// Drives the finder wizard: each step names the button pressed on that page, with an
// optional text for the page's field.
struct Schritt {
    const char* knopf;  // "weiter", "zurueck", "abbrechen", "fertig"
    const char* text;
};

void Skript(std::vector<Schritt> schritte, QStringList* ueberschriften = nullptr)
{
    auto rest = std::make_shared<std::vector<Schritt>>(std::move(schritte));
    frmWizard::Seitenbeobachter = [rest, ueberschriften](frmWizard& w) {
        ASSERT_FALSE(rest->empty());
        const Schritt s = rest->front();
        rest->erase(rest->begin());
        if (ueberschriften && w.ShapeNurAnzeigeÜberschrift->isVisible())
            *ueberschriften << w.ShapeNurAnzeigeÜberschrift->text();
        if (s.text) {
            if (w.ShapeSQLText->isVisible())
                w.ShapeSQLText->setPlainText(QString::fromUtf8(s.text));
            else
                w.ShapeDateinameAuswählenDateiname->setText(QString::fromUtf8(s.text));
        }
        const QString k = QString::fromUtf8(s.knopf);
        if (k == "escape" || k == "schliessen") {
            frmWizard* z = &w;
            Fensterhilfe::Gleich([z, k] {
                if (k == "escape")
                    Fensterhilfe::Taste(z, Qt::Key_Escape);
                else
                    Fensterhilfe::Schliessfeld(z);
            });
            return;
        }
        (k == "weiter" ? w.cmdWeiter : k == "zurueck" ? w.cmdZurück : k == "abbrechen" ? w.cmdAbbrechen : w.cmdFertigstellen)->click();
    };
}

TEST(FormFinderDefinieren, AnlegenEditierenAbbrechen)
{
    Fernsehdaten d;
    ModulMain::colFinder = FinderListe();
    ModulMain::colFinder.Add(cFinder{QStringLiteral("Krimi"), QStringLiteral("k"), QStringLiteral("Select * from TVDaten")},
                             QStringLiteral("Krimi"));
    FormFinderDefinieren& f = FormFinderDefinieren::Instanz();
    f.SetFinderInListview();
    ASSERT_EQ(f.ListViewFinder->topLevelItemCount(), 1);

    // Create: back from the description page, a new name, SQL with LF lines and blanks around.
    QStringList ueber;
    Skript({{"weiter", nullptr}, {"weiter", "krimi"}, {"zurueck", nullptr}, {"weiter", "krimi"}, {"weiter", "eigene"},
            {"weiter", "  Select * from FinderBasis\nOrder by Datum,Uhrzeit,Sendersorter\n  "}, {"fertig", nullptr}},
           &ueber);
    f.cmdHinzufügen_Click();
    EXPECT_EQ(ueber, (QStringList{QStringLiteral("Neue Suchfunktion erstellen."), QStringLiteral("Suchfunktion definiert")}));
    ASSERT_EQ(f.ListViewFinder->topLevelItemCount(), 2);
    // Cancelling the edit leaves the fields but repairs the old source name.
    f.ListViewFinder->setCurrentItem(f.ListViewFinder->topLevelItem(0));
    Skript({{"weiter", nullptr}, {"abbrechen", "anders"}});
    f.cmdEditieren_Click();
    // Cancelling a new one adds nothing, by the button, Escape or the close box; the
    // list is usable again afterwards.
    for (const char* weg : {"abbrechen", "escape", "schliessen"}) {
        Skript({{"weiter", nullptr}, {weg, "neu"}});
        f.cmdHinzufügen_Click();
        EXPECT_EQ(f.ListViewFinder->topLevelItemCount(), 2) << weg;
        EXPECT_TRUE(f.FrameDisableling->isEnabled()) << weg;
    }
    // The close box on the last page, where there is no "Abbrechen", takes nothing either.
    Skript({{"weiter", nullptr}, {"weiter", "neu"}, {"weiter", nullptr}, {"weiter", nullptr}, {"schliessen", nullptr}});
    f.cmdHinzufügen_Click();
    EXPECT_EQ(f.ListViewFinder->topLevelItemCount(), 2);
    frmWizard::Seitenbeobachter = nullptr;

    f.cmdOK_Click();
    ASSERT_EQ(ModulMain::colFinder.Count(), 2);
    EXPECT_EQ(ModulMain::colFinder(1).Name, QStringLiteral("Krimi"));
    EXPECT_EQ(ModulMain::colFinder(1).SQLCode, QStringLiteral("Select * from FinderBasis"));
    EXPECT_EQ(ModulMain::colFinder(2).Name, QStringLiteral("krimi2"));  // unique without regard to case
    EXPECT_EQ(ModulMain::colFinder(2).Beschreibung, QStringLiteral("eigene"));
    EXPECT_EQ(ModulMain::colFinder(2).SQLCode, QStringLiteral("Select * from FinderBasis\r\nOrder by Datum,Uhrzeit\r\n"));  // blanks trimmed, the line end kept

    // Removing asks; the next row is selected.
    d.Prompter().antworten = {Box::Yes};
    f.ListViewFinder->setCurrentItem(f.ListViewFinder->topLevelItem(0));
    f.cmdEntfernen_Click();
    EXPECT_EQ(f.ListViewFinder->topLevelItemCount(), 1);
    EXPECT_TRUE(f.ListViewFinder->topLevelItem(0)->isSelected());
}

}

namespace {
TEST(frmWizard, ExternOhneZugeordnetesProgrammLaesstDateiLiegen)
{
    Fernsehdaten d;  // program folder: the fixture's folder, no text editor associated there
    const char* namen[] = {"XDG_DATA_HOME", "XDG_DATA_DIRS", "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS"};
    std::vector<std::pair<const char*, QByteArray>> vorher;
    for (const char* n : namen) {
        if (qEnvironmentVariableIsSet(n))
            vorher.emplace_back(n, qgetenv(n));
        qputenv(n, d.Ordner().toUtf8());
    }
    const auto zurueck = qScopeGuard([&] {
        for (const char* n : namen)
            qunsetenv(n);
        for (const auto& [n, w] : vorher)
            qputenv(n, w);
    });
    frmWizard w;
    w.ShapeSQLText->setPlainText(QStringLiteral("Select 1"));
    w.ShapecmdSQLExtern_Click();
    ASSERT_EQ(d.Prompter().gezeigt.size(), 1u);
    EXPECT_EQ(d.Prompter().gezeigt[0].titel, QStringLiteral("Finder definieren"));
    QFile f(QDir(d.Ordner()).filePath(QStringLiteral("finder.txt")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("Select 1\r\n"));
}

// Every search dialog's "Hilfe" button hands the program folder's help page to the
// desktop's handler.
TEST(Suchdialoge, HilfeknopfOeffnetDieHilfeseite)
{
    Fernsehdaten d;
    Testfenster::Einsetzen();
    FormSuchen suchen;
    frmWizard wizard;
    const std::pair<const char*, QWidget*> dialoge[] = {
        {"FormSuchen", &suchen}, {"FormDownloadSuche", &FormDownloadSuche::Instanz()}, {"FormFinderDefinieren", &FormFinderDefinieren::Instanz()}, {"frmWizard", &wizard}};
    for (const auto& [name, dialog] : dialoge) {
        QPushButton* hilfe = nullptr;
        for (QPushButton* b : dialog->findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("&Hilfe"))
                hilfe = b;
        ASSERT_TRUE(hilfe) << name;
        QString seite;
        const QStringList geoeffnet = HilfeseiteGeoeffnet([hilfe] { hilfe->click(); }, &seite);
        EXPECT_EQ(geoeffnet, QStringList{seite}) << name;
    }
    FormOberflächeSetzen(nullptr);
}

}
