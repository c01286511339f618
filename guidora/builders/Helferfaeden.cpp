#include "guidora/builders/Helferfaeden.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

namespace Helferfaeden {
namespace {

using Uhr = std::chrono::steady_clock;

// How long a thread stays awake for work it was told of, or for the last tasks of a list to
// end: a thread asleep on a virtual machine wakes 40 to 150 µs after it is called, longer
// than a stretch of rows takes to write.
constexpr auto Wachzeit = std::chrono::milliseconds(3);

// Helper threads that take tasks from a list, the caller taking its share as well: a task
// not yet begun when the caller comes to the list is the caller's.
class Helfer {
public:
    ~Helfer()
    {
        {
            std::lock_guard lock(m_m);
            m_ende = true;
        }
        m_cv.notify_all();
        for (std::thread& t : m_threads)
            t.join();
    }
    void Wecken()
    {
        {
            std::lock_guard lock(m_m);
            Starten();
            ++m_weckruf;
        }
        m_cv.notify_all();
    }
    // The list aufgabe(0 … n-1) for the helpers; the caller's thread then calls Abwarten.
    void Beginnen(int n, const std::function<void(int)>& aufgabe)
    {
        m_aufruf.lock();   // one list at a time: a second caller waits for the first's end
        {
            std::lock_guard lock(m_m);
            Starten();
            m_aufgabe = &aufgabe;
            m_anzahl = n;
            m_naechste = 0;
            m_fertig.store(0, std::memory_order_relaxed);
            m_runde.fetch_add(1, std::memory_order_release);
        }
        m_cv.notify_all();
    }
    void Abwarten()
    {
        std::unique_lock lock(m_m);
        Nehmen(lock);
        // The helpers' last tasks are short: waited for awake, then asleep.
        lock.unlock();
        for (const auto bis = Uhr::now() + Wachzeit; m_fertig.load(std::memory_order_acquire) != m_anzahl && Uhr::now() < bis;)
            std::this_thread::yield();
        lock.lock();
        m_fertigCv.wait(lock, [&] { return m_fertig.load(std::memory_order_relaxed) == m_anzahl; });
        m_aufgabe = nullptr;
        lock.unlock();
        m_aufruf.unlock();
    }

private:
    // Under m_m; where no thread can be started, the caller runs every task.
    void Starten()
    {
        try {
            while (!m_gescheitert && m_threads.size() < std::size_t(Anzahl))
                m_threads.emplace_back([this, runde = m_runde.load(), weckruf = m_weckruf] { Arbeiten(runde, weckruf); });
        } catch (const std::system_error&) {
            m_gescheitert = true;
        }
    }
    // Under the lock: runs the list's next tasks until none is left.
    void Nehmen(std::unique_lock<std::mutex>& lock)
    {
        while (m_aufgabe && m_naechste < m_anzahl) {
            const int i = m_naechste++;
            const std::function<void(int)>& aufgabe = *m_aufgabe;
            lock.unlock();
            aufgabe(i);
            lock.lock();
            if (m_fertig.fetch_add(1, std::memory_order_release) + 1 == m_anzahl)
                m_fertigCv.notify_all();
        }
    }
    // gesehen: the round before the first this helper takes part in; weckruf the wake-up
    // before the first it answers.
    void Arbeiten(unsigned gesehen, unsigned weckruf)
    {
        std::unique_lock lock(m_m);
        while (true) {
            m_cv.wait(lock, [&] { return m_ende || m_runde.load(std::memory_order_relaxed) != gesehen || m_weckruf != weckruf; });
            if (m_ende)
                return;
            weckruf = m_weckruf;
            if (m_runde.load(std::memory_order_relaxed) == gesehen) {
                // Told of work to come: awake for it a little while.
                lock.unlock();
                for (const auto bis = Uhr::now() + Wachzeit; m_runde.load(std::memory_order_acquire) == gesehen && Uhr::now() < bis;)
                    std::this_thread::yield();
                lock.lock();
                if (m_runde.load(std::memory_order_relaxed) == gesehen)
                    continue;
            }
            gesehen = m_runde.load(std::memory_order_relaxed);
            Nehmen(lock);
        }
    }
    std::mutex m_aufruf, m_m;
    std::condition_variable m_cv, m_fertigCv;
    std::vector<std::thread> m_threads;
    const std::function<void(int)>* m_aufgabe = nullptr;
    int m_anzahl = 0, m_naechste = 0;
    std::atomic<int> m_fertig{0};
    std::atomic<unsigned> m_runde{0};
    unsigned m_weckruf = 0;
    bool m_ende = false, m_gescheitert = false;
};

Helfer& Alle()
{
    static Helfer helfer;
    return helfer;
}

}  // namespace

void Wecken() { Alle().Wecken(); }

Auftrag::Auftrag(int n, std::function<void(int)> aufgabe) : m_aufgabe(std::move(aufgabe)), m_ausnahmen(std::size_t(std::max(n, 0)))
{
    if (n <= 0)
        return;
    m_lauf = [this](int i) {
        try {
            m_aufgabe(i);
        } catch (...) {
            m_ausnahmen[std::size_t(i)] = std::current_exception();
        }
    };
    Alle().Beginnen(n, m_lauf);
    m_offen = true;
}

Auftrag::~Auftrag() { Fertig(); }

void Auftrag::Fertig()
{
    if (m_offen) {
        m_offen = false;
        Alle().Abwarten();
    }
}

void Auftrag::Abwarten()
{
    Fertig();
    for (const std::exception_ptr& a : m_ausnahmen)
        if (a)
            std::rethrow_exception(a);
}

void Verteilen(int n, const std::function<void(int)>& aufgabe)
{
    Auftrag(n, aufgabe).Abwarten();
}

}
