#pragma once
// A listings fixture with the classic page builder on a plain window stand-in, and the
// written pages.
#include "Seitentesthilfen.h"
#include "guidora/classic/Seitenrahmen4.h"
#include "guidora/classic/cSeitenbauer4.h"
#include "guidora/core/ModulMain.h"
#include "shared/GemeinsamesModulSender.h"

#include <tuple>

// Keeps the errors the builders report instead of showing them.
class Klassikrahmen : public Seitenrahmen4 {
public:
    void FehlerAnzeigen(const QString& text, const Laufzeitfehler& fehler) override
    {
        fehlertexte << text + QStringLiteral(": ") + fehler.Beschreibung;
    }
    QStringList fehlertexte;
};

inline void KlassikProgrammstandLeeren()
{
    ModulMain::colFinder.Clear();
    ModulMain::colAddOns.Clear();
    ModulMain::GewähltesDatum = 0;
}

// What the classic page fixtures add to the listings: channels and broadcasts.
class Klassikseitentest : public Seitentestbasis {
protected:
    // Channels (key, favourite, sort number) named "<KEY> Eins"; the lists are loaded.
    void Sender(std::initializer_list<std::tuple<const char*, bool, int>> liste)
    {
        for (auto [key, fav, nr] : liste) {
            Testdaten::Sender s;
            s.key = QString::fromLatin1(key);
            s.favorit = fav;
            s.sortNr = nr;
            s.bezeichnung = QString::fromLatin1(key).toUpper() + QStringLiteral(" Eins");
            daten.SenderAnlegen(s);
        }
        GemeinsamesModul::FillAlleSenderUndFavoritenSender();
    }
    // A broadcast tage days after today at h:m:s lasting dauer minutes.
    int32_t Sendung(const char* sender, int h, int m, int dauer, const QString& titel, Testdaten::Spalten mehr = {}, int tage = 0,
                    int s = 0)
    {
        const double b = daten.Um(h, m, tage, s);
        return daten.SendungAnlegen(QString::fromLatin1(sender), b, b + dauer / 1440.0, titel, mehr);
    }
};

class Klassiktest : public Klassikseitentest {
protected:
    Klassiktest() { KlassikProgrammstandLeeren(); }
    ~Klassiktest() override { KlassikProgrammstandLeeren(); }

    Klassikrahmen rahmen;
    cSeitenbauer4 bauer{rahmen};

    // The piece around the first occurrence of marke: from the last von before it to the
    // first bis after it (empty when one is missing).
    static QString Umgebung(const QString& text, const QString& marke, const QString& von, const QString& bis)
    {
        const qsizetype m = text.indexOf(marke);
        if (m < 0)
            return {};
        const qsizetype a = text.lastIndexOf(von, m);
        const qsizetype e = text.indexOf(bis, m);
        if (a < 0 || e < 0)
            return {};
        return text.mid(a, e - a + bis.size());
    }
};
