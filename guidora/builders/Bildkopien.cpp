#include "guidora/builders/Bildkopien.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QImage>
#include <sys/stat.h>

namespace Bildkopien {

namespace {

constexpr int Hoechstzahl = 400;

// Checked for every picture of every page build: straight from stat, without the local
// time a file's QDateTime is converted to.
struct Stand {
    qint64 zeit = 0;   // ns
    qint64 groesse = -1;
    static Stand Von(const QString& pfad)
    {
        struct stat st {};
        if (::stat(QFile::encodeName(pfad).constData(), &st) != 0)
            return {};
        return Stand{qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec, qint64(st.st_size)};
    }
    bool operator==(const Stand& s) const { return groesse == s.groesse && zeit == s.zeit; }
};

struct Kopie {
    QString pfad;
    Stand quelle, kopie;
    quint64 genutzt = 0;
};

QHash<QString, Kopie> g_kopien;   // source, size and folder → copy
quint64 g_zaehler = 0;
int g_nummer = 0;

void AeltesteLoeschen()
{
    auto aelteste = g_kopien.begin();
    for (auto it = g_kopien.begin(); it != g_kopien.end(); ++it)
        if (it->genutzt < aelteste->genutzt)
            aelteste = it;
    QFile::remove(aelteste->pfad);
    g_kopien.erase(aelteste);
}

}  // namespace

QString Verkleinert(const QString& quelle, int breite, int hoehe, const QString& ordner)
{
    const QString schluessel = quelle + QLatin1Char('|') + QString::number(breite) + QLatin1Char('x') + QString::number(hoehe)
                               + QLatin1Char('|') + ordner;
    const Stand jetzt = Stand::Von(quelle);
    auto it = g_kopien.find(schluessel);
    if (it != g_kopien.end()) {
        if (jetzt.groesse >= 0 && it->quelle == jetzt && Stand::Von(it->pfad) == it->kopie) {
            it->genutzt = ++g_zaehler;
            return it->pfad;
        }
        // An outdated copy of ours goes; a file someone else wrote under its name stays.
        if (Stand::Von(it->pfad) == it->kopie)
            QFile::remove(it->pfad);
        g_kopien.erase(it);
    }
    QImage bild(quelle);
    if (bild.isNull())
        return quelle;
    const QImage klein = hoehe < 1 ? bild.scaledToWidth(qMax(1, breite), Qt::SmoothTransformation)
                                   : bild.scaledToHeight(hoehe, Qt::SmoothTransformation);
    QDir().mkpath(ordner);
    const QString ziel = QDir(ordner).filePath(QStringLiteral("bild%1.bmp").arg(++g_nummer, 2, 10, QLatin1Char('0')));
    if (!klein.save(ziel, "BMP"))
        return quelle;
    if (g_kopien.size() >= Hoechstzahl)
        AeltesteLoeschen();
    g_kopien.insert(schluessel, Kopie{ziel, jetzt, Stand::Von(ziel), ++g_zaehler});
    return ziel;
}

}  // namespace Bildkopien
