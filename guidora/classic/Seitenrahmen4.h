#pragma once
// What the classic page builders touch of their main window beyond what the modern
// builders need: the classic window derives from this class, tests use it as it is.
#include "guidora/builders/Seitenrahmen.h"

class Seitenrahmen4 : public Seitenrahmen {
public:
    ~Seitenrahmen4() override;
};
