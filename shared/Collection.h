#pragma once
// An ordered list with optional text keys, numbered from 1, as the programs' keyed
// lists work: keys match without regard to case (umlauts included), a key is held
// once, a missing key or an index outside 1..Count() raises the run-time error.
#include "platform/core/Laufzeitfehler.h"
#include <QHash>
#include <QString>
#include <atomic>
#include <cstdint>
#include <utility>
#include <vector>

template <typename T>
class Collection {
public:
    Collection() = default;
    // A copy or a moved list is another list: it has a stand of its own, and the moved-from
    // one is left empty with a new one.
    Collection(const Collection& o) : m_werte(o.m_werte), m_schluessel(o.m_schluessel), m_index(o.m_index) {}
    Collection(Collection&& o) noexcept
        : m_werte(std::move(o.m_werte)), m_schluessel(std::move(o.m_schluessel)), m_index(std::move(o.m_index))
    {
        o.Clear();
    }
    Collection& operator=(const Collection& o)
    {
        if (this != &o) {
            m_werte = o.m_werte;
            m_schluessel = o.m_schluessel;
            m_index = o.m_index;
            m_stand = NeuerStand();
        }
        return *this;
    }
    Collection& operator=(Collection&& o) noexcept
    {
        if (this != &o) {
            m_werte = std::move(o.m_werte);
            m_schluessel = std::move(o.m_schluessel);
            m_index = std::move(o.m_index);
            m_stand = NeuerStand();
            o.Clear();
        }
        return *this;
    }

    // Changes with every Add, Remove, Clear and assignment, and no two lists share one, so
    // a walk over the items can be skipped while it stays. Items changed through Item or
    // the iterators do not change it.
    std::uint64_t Stand() const { return m_stand; }

    int Count() const { return static_cast<int>(m_werte.size()); }
    bool IstLeer() const { return m_werte.empty(); }

    // Appends; with vor or nach (1-based, 0 for none) inserts before or after that item.
    void Add(const T& wert, const QString& schluessel = {}, int vor = 0, int nach = 0)
    {
        int pos = Count();
        if (vor != 0) {
            Pruefen(vor);
            pos = vor - 1;
        } else if (nach != 0) {
            Pruefen(nach);
            pos = nach;
        }
        if (!schluessel.isEmpty()) {
            const QString k = Falten(schluessel);
            if (m_index.contains(k))
                throw Laufzeitfehler(457);
        }
        const bool amEnde = pos == Count();
        m_stand = NeuerStand();
        m_werte.insert(m_werte.begin() + pos, wert);
        m_schluessel.insert(m_schluessel.begin() + pos, schluessel);
        if (!amEnde)
            IndexNeu();
        else if (!schluessel.isEmpty())
            m_index.insert(Falten(schluessel), pos);
    }

    T& Item(int index) { return m_werte[Pruefen(index)]; }
    const T& Item(int index) const { return m_werte[Pruefen(index)]; }
    T& Item(const QString& schluessel) { return m_werte[Position(schluessel)]; }
    const T& Item(const QString& schluessel) const { return m_werte[Position(schluessel)]; }
    T& operator()(int index) { return Item(index); }
    const T& operator()(int index) const { return Item(index); }
    T& operator()(const QString& schluessel) { return Item(schluessel); }
    const T& operator()(const QString& schluessel) const { return Item(schluessel); }

    bool Enthaelt(const QString& schluessel) const { return m_index.contains(Falten(schluessel)); }
    // The item's key (empty when it has none).
    QString Schluessel(int index) const { return m_schluessel[Pruefen(index)]; }
    // Position 1..Count() of a key, 0 when missing.
    int IndexVon(const QString& schluessel) const
    {
        const auto it = m_index.constFind(Falten(schluessel));
        return it == m_index.constEnd() ? 0 : *it + 1;
    }

    void Remove(int index)
    {
        const std::size_t i = Pruefen(index);
        m_stand = NeuerStand();
        m_werte.erase(m_werte.begin() + i);
        m_schluessel.erase(m_schluessel.begin() + i);
        IndexNeu();
    }
    void Remove(const QString& schluessel) { Remove(static_cast<int>(Position(schluessel)) + 1); }
    void Clear()
    {
        m_stand = NeuerStand();
        m_werte.clear();
        m_schluessel.clear();
        m_index.clear();
    }

    // Iteration over the items in order.
    auto begin() { return m_werte.begin(); }
    auto end() { return m_werte.end(); }
    auto begin() const { return m_werte.begin(); }
    auto end() const { return m_werte.end(); }

private:
    static std::uint64_t NeuerStand()
    {
        static std::atomic<std::uint64_t> zaehler {0};
        return zaehler.fetch_add(1, std::memory_order_relaxed) + 1;
    }
    static QString Falten(const QString& s) { return s.toCaseFolded(); }
    std::size_t Pruefen(int index) const
    {
        if (index < 1 || index > Count())
            throw Laufzeitfehler(Fehlernummer::IndexAusserhalb);
        return static_cast<std::size_t>(index - 1);
    }
    std::size_t Position(const QString& schluessel) const
    {
        const auto it = m_index.constFind(Falten(schluessel));
        if (it == m_index.constEnd())
            throw Laufzeitfehler(Fehlernummer::UngueltigerAufruf);
        return static_cast<std::size_t>(*it);
    }
    void IndexNeu()
    {
        m_index.clear();
        for (std::size_t i = 0; i < m_schluessel.size(); ++i)
            if (!m_schluessel[i].isEmpty())
                m_index.insert(Falten(m_schluessel[i]), static_cast<int>(i));
    }

    std::vector<T> m_werte;
    std::vector<QString> m_schluessel;
    QHash<QString, int> m_index;
    std::uint64_t m_stand = NeuerStand();
};

// A list of texts, as the split routine returns it.
using TextListe = Collection<QString>;
