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
    if (it != Gemerkt().constEnd() && !it->inhalt.isEmpty()) {
        // Its own text: the large pieces are kept apart.
        qsizetype eigen = 0;
        for (const QByteArray& t : it->inhalt)
            eigen += t.size() < GrossesStueck ? t.size() : 0;
        m_daten.reserve(eigen + eigen / 8);
    }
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

void Seitendatei::Schliessen()
{
    if (!m_offen)
        return;
    m_offen = false;
    // A page built again as it stands on disk, the file untouched since, is not written
    // anew: the same bytes would only take a new file's place. The file's state is asked
    // first: a file changed since is written whatever the bytes, so they are not compared.
    auto& gemerkt = Gemerkt();
    const QList<QByteArray> teile = Teile();
    const auto it = gemerkt.constFind(m_pfad);
    struct stat vorher {};
    const bool da = ::lstat(QFile::encodeName(m_pfad).constData(), &vorher) == 0;
    if (it != gemerkt.constEnd() && Stand(da ? &vorher : nullptr) == it->datei && !Plattform::SchreibenVerweigert(m_pfad)
        && Gleich(it->inhalt, teile))
        return;
    std::vector<QByteArrayView> stuecke(teile.begin(), teile.end());
    QString fehler;
    struct stat nachher {};
    if (!Plattform::SeiteErsetzen(m_pfad, stuecke, &fehler, da ? &vorher : nullptr, &nachher)) {
        gemerkt.remove(m_pfad);
        throw Laufzeitfehler(75, QStringLiteral("Fehler beim Zugriff auf Pfad/Datei: ") + m_pfad, QStringLiteral("Seitendatei"));
    }
    if (gemerkt.size() >= MaxGemerkt && !gemerkt.contains(m_pfad))
        gemerkt.clear();
    gemerkt.insert(m_pfad, Geschrieben{teile, nachher.st_ino != 0 ? Stand(&nachher) : Stand(m_pfad)});
}
