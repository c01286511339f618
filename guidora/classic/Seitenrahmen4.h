#pragma once
// What the classic page builders touch of their main window beyond what the modern
// builders need: the classic window derives from this class, tests use it as it is.
#include "guidora/builders/Seitenrahmen.h"

class Seitenrahmen4 : public Seitenrahmen {
public:
    ~Seitenrahmen4() override;

    // SeiteAnzeigen with the bar release of the classic look: with leistenFreigeben the
    // pressed buttons of the favourites and prime-time bars are released once the main
    // browser has the page. The base keeps the flag and shows the page as SeiteAnzeigen.
    virtual void SeiteAnzeigen4(const QString& pfad, bool leistenFreigeben, const QString& titelNeuesFenster = {},
                                bool neuesFenster = false);
    bool LeistenFreigegeben() const { return m_leistenFreigegeben; }

private:
    bool m_leistenFreigegeben = false;
};
