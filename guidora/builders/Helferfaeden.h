#pragma once
// Two helper threads kept for the pages' work that splits: large files written side by side,
// the rows of a long list written while the next ones are read.
#include <exception>
#include <functional>
#include <vector>

namespace Helferfaeden {

// The helper threads there are, besides the caller's.
constexpr int Anzahl = 2;

// Work for the helpers may come soon (a long list's rows after its query): they wake now
// and stay awake for it a few milliseconds.
void Wecken();

// aufgabe(0 … n-1), each once, handed to the helpers when it is made; the caller goes on
// with work of its own meanwhile. Abwarten runs on the caller what no helper has begun and
// returns when all ran, raising what a task raised (the first by task number). The end of
// the object waits too, raising nothing. One at a time; not to be made from a task.
class Auftrag {
public:
    Auftrag(int n, std::function<void(int)> aufgabe);
    ~Auftrag();
    Auftrag(const Auftrag&) = delete;
    Auftrag& operator=(const Auftrag&) = delete;
    void Abwarten();

private:
    void Fertig();
    std::function<void(int)> m_aufgabe, m_lauf;
    std::vector<std::exception_ptr> m_ausnahmen;
    bool m_offen = false;
};

// Auftrag(n, aufgabe).Abwarten().
void Verteilen(int n, const std::function<void(int)>& aufgabe);

}
