#include "guidora/builders/Seitendatei.h"

#include "platform/core/AtomareDatei.h"
#include "platform/core/Cp1252.h"
#include "platform/core/Laufzeitfehler.h"
#include "platform/core/Programmordner.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <algorithm>
#include <array>
#include <cstring>
#include <vector>
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <sys/stat.h>

QString ZahlAlsZeile(long long zahl)
{
    return (zahl < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + QString::number(zahl < 0 ? -zahl : zahl)
           + QLatin1Char(' ');
}

QString Seitendatei::PfadImProgrammordner(const QString& dateiname)
{
    if (QDir::isAbsolutePath(dateiname))
        return dateiname;
    // The pages take a few names in one folder, build after build.
    struct Pfad {
        QString ordner, name, pfad;
    };
    thread_local std::array<Pfad, 8> bekannt;
    thread_local std::size_t naechster = 0;
    const QString ordner = Plattform::Programmordner();
    for (const Pfad& p : bekannt)
        if (!p.pfad.isEmpty() && p.name == dateiname && p.ordner == ordner)
            return p.pfad;
    Pfad& p = bekannt[naechster];
    naechster = (naechster + 1) % bekannt.size();
    p = {ordner, dateiname, QDir(ordner).filePath(dateiname)};
    return p.pfad;
}

namespace {
// What each page file got when it was last written, and the file as it stood then.
struct Datei {
    dev_t geraet = 0;
    ino_t inode = 0;
    off_t groesse = -1;
    timespec geaendert{}, status{};
    bool operator==(const Datei& d) const
    {
        return geraet == d.geraet && inode == d.inode && groesse == d.groesse && geaendert.tv_sec == d.geaendert.tv_sec
               && geaendert.tv_nsec == d.geaendert.tv_nsec && status.tv_sec == d.status.tv_sec
               && status.tv_nsec == d.status.tv_nsec;
    }
};

struct Geschrieben {
    QList<QByteArray> inhalt;   // in pieces, as written
    Datei datei;
    qsizetype eigen = 0;        // the longest run of the page's own text between large pieces
};

qsizetype Laenge(const QList<QByteArray>& teile)
{
    qsizetype n = 0;
    for (const QByteArray& t : teile)
        n += t.size();
    return n;
}

// The same bytes, however they are cut into pieces; a piece shared by both is not compared.
bool Gleich(const QList<QByteArray>& a, const QList<QByteArray>& b)
{
    if (Laenge(a) != Laenge(b))
        return false;
    qsizetype ia = 0, ib = 0, oa = 0, ob = 0;
    while (true) {
        while (ia < a.size() && oa == a[ia].size()) {
            ++ia;
            oa = 0;
        }
        while (ib < b.size() && ob == b[ib].size()) {
            ++ib;
            ob = 0;
        }
        if (ia == a.size() || ib == b.size())
            return ia == a.size() && ib == b.size();
        const qsizetype n = std::min(a[ia].size() - oa, b[ib].size() - ob);
        const char* pa = a[ia].constData() + oa;
        const char* pb = b[ib].constData() + ob;
        if (pa != pb && std::memcmp(pa, pb, std::size_t(n)) != 0)
            return false;
        oa += n;
        ob += n;
    }
}

// A piece this large goes to the file from where it is, not copied into the page's text.
constexpr qsizetype GrossesStueck = 64 * 1024;

Datei Stand(const struct stat* st)
{
    Datei d;
    if (st && S_ISREG(st->st_mode)) {
        d.geraet = st->st_dev;
        d.inode = st->st_ino;
        d.groesse = st->st_size;
        d.geaendert = st->st_mtim;
        d.status = st->st_ctim;
    }
    return d;
}

Datei Stand(const QString& pfad)
{
    struct stat st {};
    return Stand(::lstat(QFile::encodeName(pfad).constData(), &st) == 0 ? &st : nullptr);
}

// Pages have a few fixed names; other paths (exports) are not kept for long.
constexpr qsizetype MaxGemerkt = 64;

QHash<QString, Geschrieben>& Gemerkt()
{
    static QHash<QString, Geschrieben> gemerkt;
    return gemerkt;
}
}  // namespace

Seitendatei::Seitendatei(const QString& dateiname) : m_pfad(PfadImProgrammordner(dateiname))
{
    // The next build of a page gathers its text without growing the buffer step by step.
    const auto it = Gemerkt().constFind(m_pfad);
    if (it != Gemerkt().constEnd() && it->eigen > 0)
        m_daten.reserve(it->eigen + it->eigen / 8);
}

Seitendatei::~Seitendatei() = default;

Seitendatei& Seitendatei::Schreiben(const QString& text)
{
    Plattform::ZuCp1252Anhaengen(m_daten, text);
    return *this;
}

Seitendatei& Seitendatei::Zeile(const QString& text)
{
    Plattform::ZuCp1252Anhaengen(m_daten, text);
    m_daten += "\r\n";
    return *this;
}

Seitendatei& Seitendatei::ZeileCp1252(const QByteArray& text)
{
    if (text.size() >= GrossesStueck) {
        m_eigen = std::max(m_eigen, m_daten.size());
        if (!m_daten.isEmpty())
            m_teile << m_daten;
        m_teile << text;
        const qsizetype platz = m_daten.capacity();
        m_daten = QByteArray();
        m_daten.reserve(platz);
    } else
        m_daten += text;
    m_daten += "\r\n";
    return *this;
}

QList<QByteArray> Seitendatei::Teile() const
{
    QList<QByteArray> teile = m_teile;
    teile << m_daten;
    return teile;
}

QString Seitendatei::Inhalt() const
{
    QByteArray alles;
    for (const QByteArray& t : Teile())
        alles += t;
    return Plattform::AusCp1252(alles);
}

Seitendatei& Seitendatei::ZahlZeile(long long zahl) { return Zeile(ZahlAlsZeile(zahl)); }

struct Seitendatei::Schreibauftrag {
    QList<QByteArray> teile;
    bool da = false;
    struct stat vorher {}, nachher {};
    bool ok = false;
};

bool Seitendatei::Vorbereiten(Schreibauftrag& a)
{
    if (!m_offen)
        return false;
    m_offen = false;
    // A page built again as it stands on disk, the file untouched since, is not written
    // anew: the same bytes would only take a new file's place. The file's state is asked
    // first: a file changed since is written whatever the bytes, so they are not compared.
    auto& gemerkt = Gemerkt();
    a.teile = Teile();
    const auto it = gemerkt.constFind(m_pfad);
    a.da = ::lstat(QFile::encodeName(m_pfad).constData(), &a.vorher) == 0;
    return !(it != gemerkt.constEnd() && Stand(a.da ? &a.vorher : nullptr) == it->datei && !Plattform::SchreibenVerweigert(m_pfad)
             && Gleich(it->inhalt, a.teile));
}

void Seitendatei::Abschliessen(const Schreibauftrag& a)
{
    auto& gemerkt = Gemerkt();
    if (!a.ok) {
        gemerkt.remove(m_pfad);
        throw Laufzeitfehler(75, QStringLiteral("Fehler beim Zugriff auf Pfad/Datei: ") + m_pfad, QStringLiteral("Seitendatei"));
    }
    if (gemerkt.size() >= MaxGemerkt && !gemerkt.contains(m_pfad))
        gemerkt.clear();
    gemerkt.insert(m_pfad, Geschrieben{a.teile, a.nachher.st_ino != 0 ? Stand(&a.nachher) : Stand(m_pfad),
                                       std::max(m_eigen, m_daten.size())});
}

namespace {
// The page written by SeiteErsetzen; safe on any thread, as each call names another file.
bool Ersetzen(const QString& pfad, const QList<QByteArray>& teile, bool da, const struct stat& vorher, struct stat& nachher)
{
    std::vector<QByteArrayView> stuecke(teile.begin(), teile.end());
    QString fehler;
    return Plattform::SeiteErsetzen(pfad, stuecke, &fehler, da ? &vorher : nullptr, &nachher);
}

// Below this a page is written where it was built: handing it over would cost more.
constexpr qsizetype Parallelgrenze = 256 * 1024;

// Helper threads that take writes from a list, the caller taking its share as well: a write
// not yet started when the caller is done with its own is the caller's next.
class Schreibhelfer {
public:
    static constexpr int Anzahl = 2;
    ~Schreibhelfer()
    {
        {
            std::lock_guard lock(m_m);
            m_ende = true;
        }
        m_cv.notify_all();
        for (std::thread& t : m_threads)
            t.join();
    }
    // Runs aufgabe(0 … n-1), each once, on this thread and the helpers; returns when all ran.
    void Ausfuehren(int n, const std::function<void(int)>& aufgabe)
    {
        // One list at a time: a second caller waits for the first's to be done.
        std::lock_guard aufruf(m_aufruf);
        std::unique_lock lock(m_m);
        // Where no thread can be started, this one writes them all.
        try {
            while (!m_gescheitert && m_threads.size() < std::size_t(Anzahl))
                m_threads.emplace_back([this, runde = m_runde] { Arbeiten(runde); });
        } catch (const std::system_error&) {
            m_gescheitert = true;
        }
        m_aufgabe = &aufgabe;
        m_anzahl = n;
        m_naechste = 0;
        m_fertig = 0;
        ++m_runde;
        lock.unlock();
        m_cv.notify_all();
        lock.lock();
        Nehmen(lock);
        m_fertigCv.wait(lock, [&] { return m_fertig == m_anzahl; });
        m_aufgabe = nullptr;
    }

private:
    // Under the lock: runs the list's next tasks until none is left.
    void Nehmen(std::unique_lock<std::mutex>& lock)
    {
        while (m_aufgabe && m_naechste < m_anzahl) {
            const int i = m_naechste++;
            const std::function<void(int)>& aufgabe = *m_aufgabe;
            lock.unlock();
            aufgabe(i);
            lock.lock();
            if (++m_fertig == m_anzahl)
                m_fertigCv.notify_all();
        }
    }
    // gesehen: the round before the first this helper is to take part in.
    void Arbeiten(unsigned gesehen)
    {
        std::unique_lock lock(m_m);
        while (true) {
            m_cv.wait(lock, [&] { return m_ende || m_runde != gesehen; });
            if (m_ende)
                return;
            gesehen = m_runde;
            Nehmen(lock);
        }
    }
    std::mutex m_aufruf, m_m;
    std::condition_variable m_cv, m_fertigCv;
    std::vector<std::thread> m_threads;
    const std::function<void(int)>* m_aufgabe = nullptr;
    int m_anzahl = 0, m_naechste = 0, m_fertig = 0;
    unsigned m_runde = 0;
    bool m_ende = false, m_gescheitert = false;
};
}  // namespace

void Seitendatei::Schliessen()
{
    Schreibauftrag a;
    if (!Vorbereiten(a))
        return;
    a.ok = Ersetzen(m_pfad, a.teile, a.da, a.vorher, a.nachher);
    Abschliessen(a);
}

void Seitendatei::AlleSchliessen(std::initializer_list<Seitendatei*> seiten)
{
    std::vector<Seitendatei*> dateien;
    std::vector<Schreibauftrag> auftraege(seiten.size());
    std::vector<int> gross;
    for (Seitendatei* s : seiten) {
        Schreibauftrag& a = auftraege[dateien.size()];
        if (!s->Vorbereiten(a)) {
            a.ok = true;
            a.teile.clear();
            dateien.push_back(nullptr);
            continue;
        }
        if (Laenge(a.teile) >= Parallelgrenze)
            gross.push_back(int(dateien.size()));
        dateien.push_back(s);
    }
    // What a write raises on a helper (no memory) is raised here, after the others.
    std::vector<std::exception_ptr> ausnahmen(dateien.size());
    auto schreiben = [&](int i) {
        Schreibauftrag& a = auftraege[std::size_t(i)];
        try {
            a.ok = Ersetzen(dateien[std::size_t(i)]->m_pfad, a.teile, a.da, a.vorher, a.nachher);
        } catch (...) {
            ausnahmen[std::size_t(i)] = std::current_exception();
        }
    };
    if (gross.size() >= 2) {
        static Schreibhelfer helfer;
        helfer.Ausfuehren(int(gross.size()), [&](int j) { schreiben(gross[std::size_t(j)]); });
    }
    for (std::size_t i = 0; i < dateien.size(); ++i)
        if (dateien[i] && (gross.size() < 2 || std::find(gross.begin(), gross.end(), int(i)) == gross.end()))
            schreiben(int(i));
    // In their order, as one by one: the first that failed raises, the others are noted.
    std::optional<Laufzeitfehler> fehler;
    for (std::size_t i = 0; i < dateien.size(); ++i) {
        if (!dateien[i])
            continue;
        if (ausnahmen[i])
            std::rethrow_exception(ausnahmen[i]);
        try {
            dateien[i]->Abschliessen(auftraege[i]);
        } catch (const Laufzeitfehler& e) {
            if (!fehler)
                fehler = e;
        }
    }
    if (fehler)
        throw *fehler;
}
