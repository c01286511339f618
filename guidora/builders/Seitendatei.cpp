#include "guidora/builders/Seitendatei.h"

#include "guidora/builders/Helferfaeden.h"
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
#include <exception>
#include <optional>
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
    if (gross.size() >= 2)
        Helferfaeden::Verteilen(int(gross.size()), [&](int j) { schreiben(gross[std::size_t(j)]); });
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
