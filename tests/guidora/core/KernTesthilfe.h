#pragma once
// A temporary program folder with a listings database, the core's state as at a fresh
// start and a fake main window.
#include "FakeHauptfenster.h"
#include "fixtures/Fernsehdaten.h"
#include "guidora/core/ModulKonfiguration.h"
#include "guidora/core/ModulMain.h"
#include "shared/Einstellungen.h"
#include "shared/GemeinsamesModulSender.h"
#include "shared/ModulGrundbefehle.h"
#include "shared/ModulInfDatei.h"
#include "platform/core/Programmordner.h"
#include "platform/core/Datum.h"

#include <gtest/gtest.h>
#include <memory>

class KernTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Testdaten::Fernsehdaten::ProgrammzustandZuruecksetzen();
        ModulMain::ProgrammPath = ModulGrundbefehle::BackslashAnhaengen(Plattform::Programmordner());
        ModulMain::Kommandozeile.clear();
        ModulMain::colSpezialButtons.Clear();
        ModulMain::colSpezialButtonGrafiken.Clear();
        ModulMain::colSuchbegriffe.Clear();
        ModulMain::colSuchtexte.Clear();
        ModulMain::colFinder.Clear();
        ModulMain::colAddOns.Clear();
        ModulMain::SeitenwechselSeitUpdate = false;
        ModulMain::AbbruchAngefordert = false;
        ModulKonfiguration::Voreinstellungen();
        ModulKonfiguration::BildschirmbreiteSetzen([] { return 1280; });
    }
    void TearDown() override
    {
        ModulKonfiguration::BildschirmbreiteSetzen({});
        ModulMain::AktiverBrowser = nullptr;
        FormOberflächeSetzen(nullptr);
        ModulMain::EinzigeInstanzFreigeben();
    }
    // Makes a fake the current main window.
    FakeHauptfenster& Fenster()
    {
        auto f = std::make_unique<FakeHauptfenster>();
        FakeHauptfenster* p = f.get();
        FormOberflächeSetzen(std::move(f));
        return *p;
    }

    Testdaten::Fernsehdaten daten;
};
