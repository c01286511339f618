#pragma once
// The listings fixture with the classic builder on a plain window stand-in: channels,
// broadcasts, the now-running computation and the written pages.
#include "TestHilfen.h"
#include "fixtures/Fernsehdaten.h"
#include "guidora/classic/Seitenrahmen4.h"
#include "guidora/classic/cSeitenbauer4.h"
#include "guidora/core/ModulMain.h"
#include "platform/core/Cp1252.h"
#include "platform/core/Datum.h"
#include "shared/GemeinsamesModulAktuell.h"
#include "shared/GemeinsamesModulSender.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>
#include <tuple>

// The window of a classic page build, keeping what it was asked to show.
class Rahmen4Attrappe : public Seitenrahmen4 {
public:
    void KlassischeSeiteAnzeigen(const QString& pfad, bool leisten, const QString& titel, bool neu) override
    {
        ++anzeigen;
        Seitenrahmen4::KlassischeSeiteAnzeigen(pfad, leisten, titel, neu);
    }
    bool DownloadSucheFormGeladen() const override { return editorGeladen; }
    void DownloadSucheTitelSetzen(const QString& text) override
    {
        titel << text;
        Seitenrahmen4::DownloadSucheTitelSetzen(text);
    }
    void FenstertitelSetzen(const QString& text) override
    {
        titel << text;
        Seitenrahmen4::FenstertitelSetzen(text);
    }
    QString Anwendungsname() const override { return QStringLiteral("Quintaro"); }
    std::vector<SuchbegriffDaten> Suchbegriffe() const override { return begriffe; }

    int anzeigen = 0;
    bool editorGeladen = false;
    QStringList titel;   // every caption set, in order
    std::vector<SuchbegriffDaten> begriffe;
};

// Now is Sunday 2 March 2014, 20:30 (the fixture's clock).
class Seiten4Test : public ::testing::Test {
protected:
    Seiten4Test() { Leeren(); }
    ~Seiten4Test() override { Leeren(); }

    static void Leeren()
    {
        ModulMain::GewähltesDatum = 0;
        ModulMain::colSuchbegriffe.Clear();
    }

    Testdaten::Fernsehdaten daten;
    Rahmen4Attrappe rahmen;
    cSeitenbauer4 bauer{rahmen};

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
    // What runs now, as the window's timer computes it.
    void JetztBerechnen() { GemeinsamesModul::AktuelleSendungenSetzen(Plattform::NurZeit(daten.Jetzt()), daten.Heute(), 1); }

    QString Seite(const QString& name) const
    {
        QFile f(QDir(daten.Ordner()).filePath(name));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return Plattform::AusCp1252(f.readAll());
    }
    QStringList Zeilen(const QString& name) const { return Seite(name).split(QStringLiteral("\r\n")); }
    QString Pfad(const QString& name) const { return QDir(daten.Ordner()).filePath(name); }

    // One broadcast's row: from the row opening before the first mention of text to the
    // next row opening (empty when the text is not on the page).
    static QString ZeileMit(const QString& seite, const QString& text)
    {
        const qsizetype t = seite.indexOf(text);
        if (t < 0)
            return {};
        static const QRegularExpression tr(QStringLiteral("\r\n<tr[ >]"), QRegularExpression::CaseInsensitiveOption);
        const qsizetype anfang = seite.lastIndexOf(tr, t);
        const qsizetype ende = seite.indexOf(tr, t);
        const qsizetype von = anfang < 0 ? 0 : anfang + 2;
        return seite.mid(von, ende < 0 ? -1 : ende - von);
    }
    // The row opening of that row.
    static QString OeffnungMit(const QString& seite, const QString& text)
    {
        return ZeileMit(seite, text).section(QStringLiteral("\r\n"), 0, 0);
    }
};
