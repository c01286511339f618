// Rules of the main window that need no widget: colours, hot keys, back button,
// day bar, time windows, header read-back and the side panel's element list.
#include "TestHilfen.h"
#include "guidora/mainwindow/ModulFensterregeln.h"
#include "guidora/pages/ModulTagesfarben.h"
#include "platform/core/Cp1252.h"
#include "platform/core/Datum.h"
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ModulFensterregeln;
using Plattform::DateSerial;
using Plattform::TimeSerial;

TEST(Tagesfarben, WocheMitBekanntemBereich)
{
    const double von = DateSerial(2024, 3, 4), bis = DateSerial(2024, 3, 10);
    struct Fall {
        double datum;
        const char* html;
    };
    const Fall faelle[] = {
        {DateSerial(2024, 3, 4) + TimeSerial(5, 0, 0), "#007FBB"},
        {DateSerial(2024, 3, 5), "#4CBBBB"},
        {DateSerial(2024, 3, 6), "#007F7F"},
        {DateSerial(2024, 3, 7), "#7FBB22"},
        {DateSerial(2024, 3, 8), "#BB4C7F"},
        {DateSerial(2024, 3, 9), "#FF7F00"},
        {DateSerial(2024, 3, 10), "#FFBB02"},
        // A time on the last day lies after its midnight.
        {DateSerial(2024, 3, 10) + TimeSerial(20, 15, 0), "#A0A0A0"},
        {DateSerial(2024, 3, 3), "#A0A0A0"},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(ModulTagesfarben::HTMLTagesfarbe(f.datum, von, bis), QString::fromLatin1(f.html)) << f.html;
        const QColor c = ModulTagesfarben::RGBZuFarbe(ModulTagesfarben::RGBTagesfarbe(f.datum, von, bis));
        EXPECT_EQ(c.name(QColor::HexRgb).toUpper(), QString::fromLatin1(f.html));
    }
    EXPECT_EQ(ModulTagesfarben::RGBTagesfarbe(DateSerial(2024, 3, 8), von, bis), 187 + 256 * 76 + 65536 * 127);
}

TEST(Tagesfarben, OhneBereichWochentagLeererBereichGrau)
{
    const double unbekannt = DateSerial(1976, 8, 3);
    EXPECT_EQ(ModulTagesfarben::HTMLTagesfarbe(DateSerial(1990, 1, 1), unbekannt, unbekannt), "#007FBB");
    EXPECT_EQ(ModulTagesfarben::HTMLTagesfarbe(DateSerial(2031, 6, 1), unbekannt, unbekannt), "#FFBB02");
    // A database without broadcasts: from 3.8.1976 to 30.12.1899.
    EXPECT_EQ(ModulTagesfarben::HTMLTagesfarbe(DateSerial(2024, 3, 4), unbekannt, 0), "#A0A0A0");
}

TEST(Tastenkuerzel, Tabelle)
{
    struct Fall {
        int code, shift;
        Tastenaktion aktion;
        int favorit;
        const char* auftrag;
        bool verbraucht;
    };
    const Fall faelle[] = {
        {83, 2, Tastenaktion::Suchergebnis, 0, "", false},
        {83, 3, Tastenaktion::Keine, 0, "", false},
        {49, 2, Tastenaktion::Favorit, 1, "", true},
        {48, 2, Tastenaktion::Favorit, 10, "", true},
        {51, 3, Tastenaktion::Favorit, 3, "", true},
        {51, 1, Tastenaktion::Keine, 0, "", false},
        {51, 4, Tastenaktion::Keine, 0, "", false},
        {51, 6, Tastenaktion::Keine, 0, "", false},
        {99, 2, Tastenaktion::Keine, 0, "", false},  // keypad 3
        {117, 3, Tastenaktion::Auftrag, 0, "show2015", true},
        {117, 2, Tastenaktion::Auftrag, 0, "vorschaueinaus", true},
        {117, 0, Tastenaktion::Keine, 0, "", false},
        {117, 1, Tastenaktion::Keine, 0, "", false},
        {119, 3, Tastenaktion::Auftrag, 0, "menuesenderliste", true},
        {119, 2, Tastenaktion::Keine, 0, "", false},
        {27, 0, Tastenaktion::Esc, 0, "", false},
        {27, 3, Tastenaktion::Esc, 0, "", false},
    };
    for (const auto& f : faelle) {
        const auto w = TasteAuswerten(f.code, f.shift);
        EXPECT_EQ(w.Aktion, f.aktion) << f.code << "/" << f.shift;
        EXPECT_EQ(w.FavoritNr, f.favorit) << f.code << "/" << f.shift;
        EXPECT_EQ(w.Auftrag, QString::fromLatin1(f.auftrag)) << f.code << "/" << f.shift;
        EXPECT_EQ(w.Verbraucht, f.verbraucht) << f.code << "/" << f.shift;
    }
}

TEST(Tastenkuerzel, QtTastenAlsTastencodes)
{
    EXPECT_EQ(VirtuellerTastencode(Qt::Key_3, Qt::ControlModifier), 51);
    EXPECT_EQ(VirtuellerTastencode(Qt::Key_3, Qt::KeypadModifier), 99);
    EXPECT_EQ(VirtuellerTastencode(Qt::Key_S, Qt::ControlModifier), 83);
    EXPECT_EQ(VirtuellerTastencode(Qt::Key_F6, {}), 117);
    EXPECT_EQ(VirtuellerTastencode(Qt::Key_Escape, {}), 27);
    // Ctrl+Shift+3 on a German keyboard arrives as "§".
    EXPECT_EQ(VirtuellerTastencode(0xA7, Qt::ShiftModifier | Qt::ControlModifier), 51);
    EXPECT_EQ(Umschaltwert(Qt::ShiftModifier | Qt::ControlModifier), 3);
    EXPECT_EQ(Umschaltwert(Qt::AltModifier), 4);
}

TEST(Zurueckknopf, NachSeiteUndVerlauf)
{
    struct Fall {
        const char* seite;
        bool zurueck;
        const char* key;
    };
    const Fall faelle[] = {
        {"startseite.html", true, ""},   {"startseite0.html", true, ""}, {"Startseite.html", false, ""},
        {"tabelle.html", true, "übersicht"}, {"tabelle-b.html", true, "übersicht"}, {"aktuell.html", true, "übersicht"},
        {"bereich.html", true, "übersicht"}, {"primetime.html", true, "übersicht"}, {"blank.html", true, "übersicht"},
        {"favoriten.html", true, "links"},   {"sendung.html", true, "links"},       {"favoriten.html", false, ""},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(ZurueckSchluessel(QString::fromLatin1(f.seite), f.zurueck), QString::fromUtf8(f.key)) << f.seite << f.zurueck;
}

TEST(Tagesleiste, BildschluesselUndTooltip)
{
    const double von = DateSerial(2024, 3, 4), bis = DateSerial(2024, 3, 10);
    EXPECT_EQ(TagesbildSchluessel(DateSerial(2024, 3, 5), DateSerial(2024, 3, 6), true, von, bis), "di0");
    EXPECT_EQ(TagesbildSchluessel(DateSerial(2024, 3, 6), DateSerial(2024, 3, 6), true, von, bis), "mi1");
    EXPECT_EQ(TagesbildSchluessel(DateSerial(2024, 3, 6), DateSerial(2024, 3, 6), false, von, bis), "mi0");
    // Outside the data the chosen day shows the outside picture too.
    EXPECT_EQ(TagesbildSchluessel(DateSerial(2024, 3, 11), DateSerial(2024, 3, 11), true, von, bis), "mo2");
    const double unbekannt = DateSerial(1976, 8, 3);
    // A range not yet known holds only its default day: every other day is outside.
    EXPECT_EQ(TagesbildSchluessel(DateSerial(2024, 3, 11), DateSerial(2024, 3, 12), true, unbekannt, unbekannt), "mo2");
    EXPECT_EQ(TagesbildSchluessel(DateSerial(2024, 3, 11), DateSerial(2024, 3, 11), true, unbekannt, 0), "mo2");
    EXPECT_EQ(TagesTooltip(DateSerial(2026, 12, 15), DateSerial(2026, 12, 15)), "15.12.2026 (heute)");
    EXPECT_EQ(TagesTooltip(DateSerial(2026, 12, 16), DateSerial(2026, 12, 15)), "16.12.2026");
}

TEST(Tagesleiste, ErsterTagFuerHeute)
{
    const double mittwoch = DateSerial(2024, 3, 6);
    const double start = TimeSerial(5, 0, 0);
    EXPECT_EQ(ErsterTagFuerHeute(true, mittwoch + TimeSerial(4, 59, 0), start), mittwoch - 1);
    EXPECT_EQ(ErsterTagFuerHeute(true, mittwoch + TimeSerial(5, 0, 0), start), mittwoch);
    EXPECT_EQ(ErsterTagFuerHeute(false, mittwoch + TimeSerial(12, 0, 0), start), DateSerial(2024, 3, 4));
}

TEST(Zeitfenster, BefehlswoerterOhneLuecke)
{
    Zeitfenster a, b;
    ASSERT_TRUE(ZeitfensterVonBefehl(QStringLiteral("PRIMETIME1800"), a));
    ASSERT_TRUE(ZeitfensterVonBefehl(QStringLiteral("primetime2015"), b));
    EXPECT_EQ(a.Bis + TimeSerial(0, 0, 1), b.Von);
    EXPECT_DOUBLE_EQ(b.Von, TimeSerial(20, 13, 0));
    Zeitfenster nacht;
    ASSERT_TRUE(ZeitfensterVonBefehl(QStringLiteral("primetime2400"), nacht));
    EXPECT_EQ(nacht.TagVersatz, 1);
    EXPECT_DOUBLE_EQ(nacht.Bis, TimeSerial(4, 59, 59));
    EXPECT_FALSE(ZeitfensterVonBefehl(QStringLiteral("primetimejetzt"), nacht));
}

TEST(Seitenkopf, ZeilenLesen)
{
    QTemporaryDir ordner;
    const auto schreiben = [&](const char* name, const QString& text) {
        QFile f(ordner.filePath(QString::fromLatin1(name)));
        f.open(QIODevice::WriteOnly);
        f.write(Plattform::ZuCp1252(text));
        return f.fileName();
    };
    const auto kopf = SeitenkopfLesen(schreiben("a.html", QStringLiteral("<!--\r\nARD | Tagesprogramm für Montag\r\n 255 \r\n//-->\r\n")));
    EXPECT_TRUE(kopf.Vorhanden);
    EXPECT_EQ(kopf.Titel, QStringLiteral("ARD | Tagesprogramm für Montag"));
    int32_t farbe = 0;
    ASSERT_TRUE(FarbzeileLesen(kopf.Farbzeile, farbe));
    EXPECT_EQ(farbe, 255);
    EXPECT_FALSE(FarbzeileLesen(QStringLiteral("blau"), farbe));
    EXPECT_FALSE(SeitenkopfLesen(ordner.filePath(QStringLiteral("fehlt.html"))).Vorhanden);
    const QString kurz = schreiben("b.html", QStringLiteral("<!--\r\nTitel\r\n"));
    EXPECT_EQ(SeitenkopfLesen(kurz).Farbzeile, QString());
    EXPECT_EQ(SeitenzeileLesen(schreiben("c.html", QStringLiteral("1\n2\n3\n4\n 2 \n")), 5).trimmed(), "2");
    EXPECT_EQ(SeitenzeileLesen(kurz, 5), QString());
}

TEST(Elementliste, HinzufuegenUndEntfernen)
{
    EXPECT_EQ(ElementlisteUmschalten(QStringLiteral("Sender,Ansicht,Suchen"), QStringLiteral("Ansicht"), true), ",Sender,Suchen,");
    EXPECT_EQ(ElementlisteUmschalten(QString(), QStringLiteral("Kalender"), false), "Kalender");
    EXPECT_EQ(ElementlisteUmschalten(QStringLiteral("ansicht"), QStringLiteral("Kalender"), false), "ansicht,Kalender");
    EXPECT_TRUE(ElementOffen(QStringLiteral("Ansicht,SENDER"), QStringLiteral("sender")));
    EXPECT_FALSE(ElementOffen(QStringLiteral("Ansichten"), QStringLiteral("Ansicht")));
    EXPECT_EQ(TitelSenderteil(QStringLiteral(" ARD  | Montag")), "ARD");
    EXPECT_EQ(AddonNummer(7), "007");
    EXPECT_EQ(AddonNummer(1234), "1234");
}
