#pragma once
// A listings fixture with a page builder on a window stand-in, and the written pages.
#include "TestHilfen.h"
#include "fixtures/Fernsehdaten.h"
#include "guidora/builders/Seitenrahmen.h"
#include "guidora/core/ModulMain.h"
#include "guidora/builders/cSeitenbauer5.h"
#include "platform/core/Cp1252.h"
#include "shared/GemeinsamesModulSender.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>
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

class Seitentest : public ::testing::Test {
protected:
    Seitentest() { ProgrammstandLeeren(); }
    ~Seitentest() override { ProgrammstandLeeren(); }

    Testdaten::Fernsehdaten daten;
    TestRahmen rahmen;
    cSeitenbauer5 bauer{rahmen};

    // Loads the channel lists from table Sender (after the channels were added).
    void SenderLaden() { GemeinsamesModul::FillAlleSenderUndFavoritenSender(); }

    QString Seite(const QString& name) const
    {
        QFile f(QDir(daten.Ordner()).filePath(name));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return Plattform::AusCp1252(f.readAll());
    }
    QStringList Zeilen(const QString& name) const { return Seite(name).split(QStringLiteral("\r\n")); }
    bool Vorhanden(const QString& name) const { return QFile::exists(QDir(daten.Ordner()).filePath(name)); }
    QString Pfad(const QString& name) const { return QDir(daten.Ordner()).filePath(name); }
};
