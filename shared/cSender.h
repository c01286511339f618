#pragma once
// One channel: a row of table Sender and the broadcast slots the pages fill.
#include "shared/Collection.h"
#include "shared/cSendung.h"
#include <QString>
#include <cstdint>
#include <memory>

// An object member that is never nothing when read: an empty object is made on first
// read; Set(nullptr) discards the content, so the next read yields a fresh one.
template <typename T>
class Objektslot {
public:
    const std::shared_ptr<T>& operator()() const
    {
        if (!m_objekt)
            m_objekt = std::make_shared<T>();
        return m_objekt;
    }
    T* operator->() const { return (*this)().get(); }
    void Set(std::shared_ptr<T> objekt) { m_objekt = std::move(objekt); }
    bool IstNichts() const { return !m_objekt; }
    // The object held, or none: unlike operator() it makes no new one.
    const std::shared_ptr<T>& Inhalt() const { return m_objekt; }

private:
    mutable std::shared_ptr<T> m_objekt;
};

using SendungListe = Collection<std::shared_ptr<cSendung>>;

class cSender {
public:
    QString Bezeichnung;
    QString BezeichnungKurz;
    int16_t KzBezeichnungSchützen = 0;   // not 0: the listings update keeps the names
    QString Key;                          // column SenderKennung
    QString SenderDatenNr;                // column DatenNr, "001"
    QString SenderZeichen;                // logo file
    QString SenderWebseite;
    double GueltigAb = 0;
    double GueltigBis = 0;
    bool Favorit = false;
    QString Gruppe;

    Objektslot<cSendung> SendungAktuell;   // running at the last computation
    Objektslot<cSendung> SendungGleich;    // beginning next
    Objektslot<cSendung> Sendung2015;
    Objektslot<cSendung> Sendung2200;
    Objektslot<cSendung> SendungTemp;      // result slot of each computation
    Objektslot<SendungListe> colPrimetime1;
    Objektslot<SendungListe> colPrimetime2;
    Objektslot<SendungListe> colPrimetime3;
    Objektslot<SendungListe> colPrimetime4;
    Objektslot<SendungListe> colPrimetime5;
    Objektslot<SendungListe> colPrimetime6;
    Objektslot<SendungListe> colPrimetime7;

    // colPrimetime1 … colPrimetime7 by number; any other number gives the seventh.
    SendungListe& colPrimetime(int k) const
    {
        switch (k) {
        case 1: return *colPrimetime1();
        case 2: return *colPrimetime2();
        case 3: return *colPrimetime3();
        case 4: return *colPrimetime4();
        case 5: return *colPrimetime5();
        case 6: return *colPrimetime6();
        default: return *colPrimetime7();
        }
    }

    // Valid on the day: GueltigAb <= tag <= GueltigBis.
    bool GueltigAm(double tag) const { return GueltigAb <= tag && GueltigBis >= tag; }
};

using SenderListe = Collection<std::shared_ptr<cSender>>;
