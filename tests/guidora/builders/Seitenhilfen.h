#pragma once
// A listings fixture with a page builder on a window stand-in, and the written pages.
#include "Seitentesthilfen.h"
#include "guidora/builders/Seitenrahmen.h"
#include "guidora/core/ModulMain.h"
#include "guidora/builders/cSeitenbauer5.h"
#include "shared/GemeinsamesModulSender.h"

#include <memory>

// Keeps what the window was asked to do; errors are collected instead of shown.
class TestRahmen : public Seitenrahmen {
public:
    void FehlerAnzeigen(const QString& text, const Laufzeitfehler& fehler) override
    {
        fehlertexte << text + QStringLiteral(": ") + fehler.Beschreibung;
    }
    QStringList fehlertexte;
};

// The main program's state the pages read, as at a fresh start.
inline void ProgrammstandLeeren()
{
    ModulMain::colFinder.Clear();
    ModulMain::colSuchbegriffe.Clear();
    ModulMain::colAddOns.Clear();
    ModulMain::LetzteAnsicht = 0;
    ModulMain::GewähltesDatum = 0;
    ModulMain::DatenVerfügbarVon = 0;
    ModulMain::DatenVerfügbarBis = 0;
}

class Seitentest : public Seitentestbasis {
protected:
    Seitentest() { ProgrammstandLeeren(); }
    ~Seitentest() override { ProgrammstandLeeren(); }

    TestRahmen rahmen;
    cSeitenbauer5 bauer{rahmen};

    // Loads the channel lists from table Sender (after the channels were added).
    void SenderLaden() { GemeinsamesModul::FillAlleSenderUndFavoritenSender(); }
};
