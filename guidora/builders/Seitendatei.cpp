#include "guidora/builders/Seitendatei.h"

#include "platform/core/AtomareDatei.h"
#include "platform/core/Cp1252.h"
#include "platform/core/Laufzeitfehler.h"
#include "platform/core/Programmordner.h"

#include <QDir>
#include <QFile>
#include <QHash>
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
    return QDir(Plattform::Programmordner()).filePath(dateiname);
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
    QByteArray inhalt;
    Datei datei;
};

Datei Stand(const QString& pfad)
{
    struct stat st {};
    Datei d;
    if (::lstat(QFile::encodeName(pfad).constData(), &st) == 0 && S_ISREG(st.st_mode)) {
        d.geraet = st.st_dev;
        d.inode = st.st_ino;
        d.groesse = st.st_size;
        d.geaendert = st.st_mtim;
        d.status = st.st_ctim;
    }
    return d;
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
    if (it != Gemerkt().constEnd() && !it->inhalt.isEmpty())
        m_daten.reserve(it->inhalt.size() + it->inhalt.size() / 8);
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
    m_daten += text;
    m_daten += "\r\n";
    return *this;
}

QString Seitendatei::Inhalt() const { return Plattform::AusCp1252(m_daten); }

Seitendatei& Seitendatei::ZahlZeile(long long zahl) { return Zeile(ZahlAlsZeile(zahl)); }

void Seitendatei::Schliessen()
{
    if (!m_offen)
        return;
    m_offen = false;
    // A page built again as it stands on disk, the file untouched since, is not written
    // anew: the same bytes would only take a new file's place.
    auto& gemerkt = Gemerkt();
    const auto it = gemerkt.constFind(m_pfad);
    if (it != gemerkt.constEnd() && it->inhalt == m_daten && !Plattform::SchreibenVerweigert(m_pfad)
        && Stand(m_pfad) == it->datei)
        return;
    QString fehler;
    if (!Plattform::ErsetzenOhneSync(m_pfad, m_daten, &fehler)) {
        gemerkt.remove(m_pfad);
        throw Laufzeitfehler(75, QStringLiteral("Fehler beim Zugriff auf Pfad/Datei: ") + m_pfad, QStringLiteral("Seitendatei"));
    }
    if (gemerkt.size() >= MaxGemerkt && !gemerkt.contains(m_pfad))
        gemerkt.clear();
    gemerkt.insert(m_pfad, Geschrieben{m_daten, Stand(m_pfad)});
}
