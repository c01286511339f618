#pragma once
// A listings fixture for the print tests and a target that records what is drawn.
#include "fixtures/Fernsehdaten.h"
#include "guidora/core/ModulMain.h"
#include "guidora/print/Druckziel.h"
#include "guidora/print/ModulDrucken.h"
#include "platform/core/Laufzeitfehler.h"
#include "shared/Einstellungen.h"
#include "shared/GemeinsamesModulMarkierungspflege.h"
#include "shared/GemeinsamesModulSender.h"

#include <gtest/gtest.h>
#include <QStringList>
#include <vector>

// Every character 1 mm wide, every line 3 mm high, on an A4 page.
class Aufzeichnungsziel : public Druckziel {
public:
    struct Strich {
        double x1, y1, x2, y2;
        int32_t farbe;
        bool box, fuellen;
    };
    struct Textausgabe {
        QString text;
        double x, y;
        int32_t farbe;
        bool fett;
        double groesse;
    };
    struct Bildausgabe {
        double x, y, breite, hoehe;
        QRgb ecke;
    };
    std::vector<Strich> striche;
    std::vector<Textausgabe> texte;
    std::vector<Bildausgabe> bilder;
    bool fett = false;
    double groesse = 8;
    QString schrift;

    double ScaleWidth() const override { return 210; }
    double ScaleHeight() const override { return 297; }
    void SetFontName(const QString& name) override { schrift = name; }
    void SetFontSize(double punkte) override { groesse = punkte; }
    void SetFontBold(bool f) override { fett = f; }
    double TextWidth(const QString& text) const override { return text.size(); }
    double TextHeight(const QString&) const override { return 3; }
    void Line(double x1, double y1, double x2, double y2, int32_t farbe, bool box, bool fuellen) override
    {
        striche.push_back({x1, y1, x2, y2, farbe, box, fuellen});
    }
    void Print(const QString& text, bool zeilenende) override
    {
        texte.push_back({text, CurrentX, CurrentY, ForeColor, fett, groesse});
        if (zeilenende) {
            CurrentX = 0;
            CurrentY += 3;
        } else {
            CurrentX += text.size();
        }
    }
    void PaintPicture(const QImage& bild, double x, double y, double breite, double hoehe) override
    {
        bilder.push_back({x, y, breite, hoehe, bild.pixel(0, 0)});
    }
};

// Channels ARD, ZDF (favourites) and RTL with a few broadcasts on the fixture's today,
// Sunday 2 March 2014.
class MitDruckdaten : public ::testing::Test {
protected:
    Testdaten::Fernsehdaten daten;

    void SetUp() override
    {
        Testdaten::Fernsehdaten::ProgrammzustandZuruecksetzen();
        ModulMain::ProgrammPath = daten.Ordner() + QStringLiteral("/");
        daten.SenderAnlegen({QStringLiteral("ARD"), true, 1, Variant(int32_t(1)), QStringLiteral("Das Erste")});
        daten.SenderAnlegen({QStringLiteral("ZDF"), true, 2, Variant(int32_t(2)), QStringLiteral("ZDF")});
        daten.SenderAnlegen({QStringLiteral("RTL"), false, 0, Variant(int32_t(3)), QStringLiteral("RTL")});
        GemeinsamesModul::FillAlleSenderUndFavoritenSender();
        ModulDrucken::colDruckSender.Clear();
        ModulDrucken::colDruckTage.clear();
        GemeinsamesModul::FavoritenPosListe.clear();
    }
    void TearDown() override
    {
        ModulDrucken::DruckerquelleSetzen({});
        ModulDrucken::FehleranzeigeSetzen({});
    }

    // A broadcast with rating and film flag.
    int32_t Sendung(const QString& sender, int stunde, int minute, const QString& titel, int bewertung = 0,
                    bool film = false, int tage = 0)
    {
        const double beginn = daten.Um(stunde, minute, tage);
        return daten.SendungAnlegen(sender, beginn, beginn + 1.0 / 24, titel,
                                    {{"Bewertung", Variant(int16_t(bewertung))}, {"KzFilm", Variant(film)}});
    }

    // A day fuller than a sheet: ARD every 10 minutes round the clock, ZDF every half hour,
    // RTL in the evening; films with ratings, a marked broadcast, one word too long for a
    // column. The begin times, as the page prints them.
    QStringList VollerTag()
    {
        static const char* const titel[] = {"Nachrichten", "Morgenmagazin", "Tim und der Zauberstift",
                                            "Donaudampfschifffahrtsgesellschaftskapitän", "Wetter",
                                            "Die große Samstagabend-Show mit Gästen"};
        QStringList zeiten;
        const auto anlegen = [&](const QString& sender, int minuten, int i, int bewertung, bool film) {
            const int tag = minuten / (24 * 60), stunde = minuten / 60 % 24, minute = minuten % 60;
            zeiten << QStringLiteral("%1:%2").arg(stunde, 2, 10, QLatin1Char('0')).arg(minute, 2, 10, QLatin1Char('0'));
            return Sendung(sender, stunde, minute, QString::fromUtf8(titel[i % 6]), bewertung, film, tag);
        };
        for (int i = 0; i < 144; ++i) {
            const int32_t pos = anlegen(QStringLiteral("ARD"), 5 * 60 + 10 * i, i, i % 5, i % 9 == 0);
            if (i == 7)
                GemeinsamesModul::FavoritenPosListe = QString::number(pos);
        }
        for (int i = 0; i < 48; ++i)
            anlegen(QStringLiteral("ZDF"), 5 * 60 + 30 * i, i + 1, 0, i % 4 == 0);
        for (int i = 0; i < 4; ++i)
            anlegen(QStringLiteral("RTL"), 20 * 60 + 45 * i, i + 2, 4, false);
        return zeiten;
    }

    static QStringList Texte(const Aufzeichnungsziel& ziel)
    {
        QStringList t;
        for (const auto& a : ziel.texte)
            t << a.text;
        return t;
    }
};

inline long FehlernummerVon(const std::function<void()>& f)
{
    try {
        f();
    } catch (const Laufzeitfehler& e) {
        return e.Nummer;
    }
    return 0;
}
