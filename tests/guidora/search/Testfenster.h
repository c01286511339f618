#pragma once
// A main window that records what the dialogs ask of it.
#include "guidora/core/Hauptfenster.h"
#include <QStringList>
#include <QWidget>
#include <memory>

class Testfenster : public Hauptfenster {
public:
    QWidget fenster;
    QStringList suchen;  // "text|fields" per ShowSuche
    QList<QStringList> filter;
    int downloadsuche = 0;
    QWidget* Fenster() override { return &fenster; }
    Browser* WebBrowser() override { return nullptr; }
    bool ShowSuche(const QString& t, const QString&, const QString&, const QString& f) override
    {
        suchen << t + QStringLiteral("|") + f;
        return true;
    }
    bool ShowFilter(const TextListe& k) override
    {
        QStringList l;
        for (int i = 1; i <= k.Count(); ++i)
            l << k(i);
        filter << l;
        return true;
    }
    void ShowDownloadsuche() override { ++downloadsuche; }

    // Installs a fresh one as the program's main window.
    static Testfenster* Einsetzen()
    {
        auto f = std::make_unique<Testfenster>();
        Testfenster* p = f.get();
        FormOberflächeSetzen(std::move(f));
        return p;
    }
};
