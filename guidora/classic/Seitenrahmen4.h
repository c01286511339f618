#pragma once
// What the classic page builders touch of their main window beyond what the modern
// builders need: the classic window derives from this class, tests use it as it is.
#include "guidora/builders/Seitenrahmen.h"

class Seitenrahmen4 : public Seitenrahmen {
public:
    ~Seitenrahmen4() override;

    // Shows a written classic page (SeiteAnzeigen of the main program): leistenFreigeben
    // asks the window to release its favourites and prime-time bar buttons once the page
    // is loaded. The base keeps the flag and passes the rest to SeiteAnzeigen; the window
    // hands all four to ModulSeitenanzeige::SeiteAnzeigen.
    virtual void KlassischeSeiteAnzeigen(const QString& pfad, bool leistenFreigeben, const QString& titelNeuesFenster,
                                         bool neuesFensterErzwingen);
    // What the base kept of the last call.
    bool LeistenFreigegeben() const { return m_leistenFreigeben; }

private:
    bool m_leistenFreigeben = false;
};
