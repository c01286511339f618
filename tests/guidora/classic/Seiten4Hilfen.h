#pragma once
// The listings fixture with the classic builder on a plain window stand-in: channels,
// broadcasts, the now-running computation and the written pages.
#include "Klassikhilfen.h"
#include "platform/core/Datum.h"
#include "shared/GemeinsamesModulAktuell.h"

#include <QRegularExpression>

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
class Seiten4Test : public Klassikseitentest {
protected:
    Seiten4Test() { Leeren(); }
    ~Seiten4Test() override { Leeren(); }

    static void Leeren()
    {
        ModulMain::GewähltesDatum = 0;
        ModulMain::colSuchbegriffe.Clear();
    }

    Rahmen4Attrappe rahmen;
    cSeitenbauer4 bauer{rahmen};

    // What runs now, as the window's timer computes it.
    void JetztBerechnen() { GemeinsamesModul::AktuelleSendungenSetzen(Plattform::NurZeit(daten.Jetzt()), daten.Heute(), 1); }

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
