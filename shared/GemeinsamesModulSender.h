#pragma once
// The program-wide channel lists: all channels and the favourites, the same record
// objects, keyed by channel key without regard to case.
#include "shared/Collection.h"
#include "shared/cSender.h"
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace GemeinsamesModul {

// Favourites first in the user's order, then the others in the standard order.
extern SenderListe colAlleSender;
extern SenderListe colFavoritenSender;

// Rebuilds both lists from table Sender. With a filter (entries keyed by channel key),
// a channel without a non-empty entry is no favourite in this program run; the table
// is not changed. A load error leaves the lists with the records read so far. The
// next now-running computation queries afresh, whatever minute it is.
void FillAlleSenderUndFavoritenSender(const TextListe* colSenderFilter = nullptr);

// 1-based position in colAlleSender (keys compared in lower case, blanks kept); 0 when none.
int16_t GetSenderIndex(const QString& SenderKennung);

// Puts colAlleSender into the order of the ";"-separated keys: the named channels first
// (first mention wins), then the others in their previous order. Unknown keys are
// dropped; an empty list changes nothing. colFavoritenSender is not touched.
void SenderReihenfolgeSetzen(const QString& Reihenfolge);

// The channels' keys as the list of an SQL "in (…)", made again only when a key changed.
const QString& Kennungsliste(const SenderListe& sender);

// The favourites' places by their keys' bytes, for walks over many rows: made again only
// when the favourites' keys change.
class Favoritenstand {
public:
    // Checked against colFavoritenSender once per call; the favourites stay as they are
    // while the walk that asked uses it.
    static Favoritenstand& Aktuell();
    // colFavoritenSender.IndexVon of the key given as UTF-8: 0 for none.
    int Position(QByteArrayView utf8);

private:
    void Pruefen();
    std::uint64_t m_stand = 0;  // colFavoritenSender's when last checked
    QStringList m_keys;         // each channel's Key
    QStringList m_schluessel;   // the collection's own keys, which IndexVon looks up
    // Found by the key's bytes without a copy of them.
    struct Bytehash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, int, Bytehash, std::equal_to<>> m_positionen;
};

}
