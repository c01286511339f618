#include "guidora/builders/ModulSeitenbilder.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <cstdint>
#include <ctime>
#include <sys/stat.h>
#include <vector>

namespace ModulSeitenbilder {

namespace {

struct Bild {
    const char* name;
    int breite, hoehe;
    const char* text;    // a short label, empty for plain fills
    unsigned farbe;      // background 0xRRGGBB; 0 with text: white label on dark blue
};

// The fixed pictures of the pages.
const Bild Bilder[] = {
    {"velmora_space.gif", 1, 1, "", 0xFFFFFE},
    {"velmora5_background-offset.jpg", 64, 64, "", 0xF4F7FC},
    {"velmora5_background-vorschau.jpg", 64, 64, "", 0xEEF2F8},
    {"velmora5_background-tabspalte.jpg", 16, 16, "", 0xF7F9FC},
    {"velmora5_htrenner.gif", 8, 3, "", 0xA6CAF0},
    {"velmora5_vtrenner.gif", 9, 8, "", 0xFFFEFF},
    {"velmora_senderlogoplatzhalter.gif", 30, 20, "", 0xFFFFFF},
    {"velmora5_symbol-film.gif", 16, 16, "F", 0x7F3F00},
    {"velmora5_symbol-hdtv.gif", 22, 16, "HD", 0},
    {"velmora5_symbol-dolby.gif", 16, 16, "D", 0},
    {"velmora5_symbol-dolbysurround.gif", 22, 16, "DS", 0},
    {"velmora5_symbol-dolbydigital.gif", 22, 16, "DD", 0},
    {"velmora5_symbol-16-9.gif", 22, 16, "16:9", 0},
    {"velmora5_symbol-live.gif", 22, 16, "Live", 0xC00000},
    {"velmora5_symbol-stereo.gif", 16, 16, "St", 0},
    {"velmora5_symbol-sw.gif", 16, 16, "SW", 0x404040},
    {"velmora5_symbol-telefon.gif", 16, 16, "T", 0},
    {"velmora5_symbol-uncoded.gif", 16, 16, "U", 0},
    {"velmora5_symbol-untertitel.gif", 16, 16, "UT", 0},
    {"velmora5_symbol-zweikanal.gif", 16, 16, "2K", 0},
    {"velmora5_symbol-audiodescription.gif", 16, 16, "AD", 0},
    // The classic pages' film and feature symbols.
    {"velmora_symbol-film.gif", 16, 16, "F", 0x7F3F00},
    {"velmora_symbol-hdtv.gif", 22, 16, "HD", 0},
    {"velmora_symbol-dolby.gif", 16, 16, "D", 0},
    {"velmora_symbol-dolbysurround.gif", 22, 16, "DS", 0},
    {"velmora_symbol-dolbydigital.gif", 22, 16, "DD", 0},
    {"velmora_symbol-16-9.gif", 22, 16, "16:9", 0},
    {"velmora_symbol-live.gif", 22, 16, "Live", 0xC00000},
    {"velmora_symbol-stereo.gif", 16, 16, "St", 0},
    {"velmora_symbol-sw.gif", 16, 16, "SW", 0x404040},
    {"velmora_symbol-telefon.gif", 16, 16, "T", 0},
    {"velmora_symbol-uncoded.gif", 16, 16, "U", 0},
    {"velmora_symbol-untertitel.gif", 16, 16, "UT", 0},
    {"velmora_symbol-zweikanal.gif", 16, 16, "2K", 0},
    {"velmora_symbol-audiodescription.gif", 16, 16, "AD", 0},
    {"velmora5_symbol-bew1.gif", 16, 16, "1", 0x808080},
    {"velmora5_symbol-bew2.gif", 16, 16, "2", 0x808080},
    {"velmora5_symbol-bew3.gif", 16, 16, "3", 0x2E7D32},
    {"velmora5_symbol-bew4.gif", 16, 16, "4", 0xD08000},
    {"velmora5_symbol-bew5.gif", 16, 16, "5", 0xC00000},
    {"velmora_symbol-bew1.gif", 16, 16, "1", 0x808080},
    {"velmora_symbol-bew2.gif", 16, 16, "2", 0x808080},
    {"velmora_symbol-bew3.gif", 16, 16, "3", 0x2E7D32},
    {"velmora_symbol-bew4.gif", 16, 16, "4", 0xD08000},
    {"velmora_symbol-bew5.gif", 16, 16, "5", 0xC00000},
    {"velmora_symbol-mini-film.gif", 11, 11, "F", 0x7F3F00},
    {"velmora_symbol-mini-jetzt.gif", 11, 11, ">", 0x1565C0},
    {"velmora_symbol-mini-markierung.gif", 11, 11, "*", 0xD08000},
    {"velmora_symbol-mini-bew1.gif", 11, 11, "1", 0x808080},
    {"velmora_symbol-mini-bew2.gif", 11, 11, "2", 0x808080},
    {"velmora_symbol-mini-bew3.gif", 11, 11, "3", 0x2E7D32},
    {"velmora_symbol-mini-bew4.gif", 11, 11, "4", 0xD08000},
    {"velmora_symbol-mini-bew5.gif", 11, 11, "5", 0xC00000},
    {"velmora_symbol-mini-dreieck.gif", 9, 9, ">", 0x26529D},
    {"velmora_symbol-mini-dreieck2.gif", 9, 9, "<", 0x26529D},
    {"velmora_symbol-dreipunkte.gif", 14, 9, "...", 0x808080},
    {"velmora_symbol-jetzt.gif", 14, 14, ">", 0x1565C0},
    {"velmora_symbol-markierung.gif", 14, 14, "*", 0xD08000},
    {"velmora_symbol-aktualisierung.gif", 14, 14, "!", 0x2E7D32},
    {"velmora_symbol-kalender.gif", 14, 14, "h", 0x26529D},
    {"velmora_symbol-ueberschneidung.gif", 14, 14, "x", 0xC00000},
    {"velmora_symbol-aufzeichnung.gif", 14, 14, "R", 0xC00000},
    {"velmora_symbol-erinnerung.gif", 14, 14, "E", 0x26529D},
    {"velmora_symbol-recycle.gif", 14, 14, "W", 0x2E7D32},
    {"velmora_symbol-recyclegrau.gif", 14, 14, "W", 0x909090},
    {"velmora_symbol-bewpunkte0.gif", 24, 8, "", 0xDDDDDD},
    {"velmora_symbol-bewpunkte1.gif", 24, 8, ".", 0x0286C6},
    {"velmora_symbol-bewpunkte2.gif", 24, 8, "..", 0x0286C6},
    {"velmora_symbol-bewpunkte3.gif", 24, 8, "...", 0x0286C6},
    {"velmora_fav_erinnern0.gif", 16, 16, "E", 0xB0B0B0},
    {"velmora_fav_erinnern1.gif", 16, 16, "E", 0x26529D},
    {"velmora_fav_aufzeichnen0.gif", 16, 16, "R", 0xB0B0B0},
    {"velmora_fav_aufzeichnen1.gif", 16, 16, "R", 0xC00000},
    {"velmora_fav_aufzeichnen2.gif", 16, 16, "R!", 0xFF6000},
    {"velmora_fav_entfernen.gif", 16, 16, "x", 0x808080},
    {"velmora4_so-wiederholung.gif", 18, 18, "W", 0x26529D},
    {"velmora4_so-erinnerung.gif", 18, 18, "E", 0x26529D},
    {"velmora4_so-favoritenliste.gif", 18, 18, "*", 0xD08000},
    {"velmora4_so-outlook.gif", 18, 18, "K", 0x26529D},
    {"velmora4_so-weiterempfehlen.gif", 18, 18, "@", 0x26529D},
    {"velmora4_so-archiv.gif", 18, 18, "A", 0x26529D},
    {"velmora4_so-aufzeichnung.gif", 18, 18, "R", 0xC00000},
    {"velmora4_so-addon.gif", 18, 18, "+", 0x26529D},
    {"velmora4_so-sendungsoptionen.gif", 18, 18, "...", 0x808080},
    // The classic grid's default and weekday pictures, the favourites list's grey reminder.
    {"velmora4_defaultbild.jpg", 200, 150, "TV", 0x7F9FC8},
    {"velmora4_symbol-mo.gif", 46, 30, "Mo", 0},
    {"velmora4_symbol-di.gif", 46, 30, "Di", 0},
    {"velmora4_symbol-mi.gif", 46, 30, "Mi", 0},
    {"velmora4_symbol-do.gif", 46, 30, "Do", 0},
    {"velmora4_symbol-fr.gif", 46, 30, "Fr", 0},
    {"velmora4_symbol-sa.gif", 46, 30, "Sa", 0},
    {"velmora4_symbol-so.gif", 46, 30, "So", 0},
    {"velmora_symbol-erinnerunggrau.gif", 16, 16, "E", 0xB0B0B0},
};

QColor Farbe(unsigned rgb) { return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

QByteArray Zeichnen(int breite, int hoehe, const QString& text, unsigned farbe)
{
    QImage bild(breite, hoehe, QImage::Format_ARGB32);
    const bool beschriftet = !text.isEmpty();
    bild.fill(beschriftet ? (farbe == 0 ? QColor(0x26, 0x52, 0x9D) : Farbe(farbe)) : Farbe(farbe));
    if (beschriftet) {
        QPainter p(&bild);
        p.setPen(Qt::white);
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setBold(true);
        // The largest writing that fits inside the picture, so no letter is cut at its edges.
        const QRect flaeche = bild.rect().adjusted(3, 1, -3, -1);
        for (int pixel = qMax(6, qMin(hoehe - 4, breite * 2 / qMax(2, int(text.size()) + 1))); pixel >= 6; --pixel) {
            f.setPixelSize(pixel);
            const QRect noetig = QFontMetrics(f).boundingRect(flaeche, Qt::AlignCenter, text);
            if (noetig.width() <= flaeche.width() && noetig.height() <= flaeche.height())
                break;
        }
        p.setFont(f);
        p.drawText(bild.rect(), Qt::AlignCenter, text);
    }
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    bild.save(&puffer, "PNG");
    return daten;
}

void Schreiben(const QDir& ordner, const QString& name, const QByteArray& daten)
{
    const QString pfad = ordner.filePath(name);
    if (QFile::exists(pfad))
        return;
    QFile f(pfad);
    if (f.open(QIODevice::WriteOnly))
        f.write(daten);
}

QDir Bilderordner(const QString& programmordner)
{
    QDir ordner(programmordner);
    ordner.mkpath(QStringLiteral("gifs"));
    return QDir(ordner.filePath(QStringLiteral("gifs")));
}

void FesteBilderPruefen(const QString& programmordner)
{
    const QDir ordner = Bilderordner(programmordner);
    for (const Bild& b : Bilder)
        if (!QFile::exists(ordner.filePath(QString::fromLatin1(b.name))))
            Schreiben(ordner, QString::fromLatin1(b.name), Zeichnen(b.breite, b.hoehe, QString::fromLatin1(b.text), b.farbe));
}

void LogoPruefen(const QString& programmordner, const QString& senderZeichen, const QString& kurzname)
{
    // Only plain file names; a logo name never leaves the picture folder.
    if (senderZeichen.size() < 5 || senderZeichen.contains(QLatin1Char('/')) || senderZeichen.contains(QLatin1Char('\\'))
        || senderZeichen.contains(QLatin1String("..")))
        return;
    const QDir ordner = Bilderordner(programmordner);
    const QString text = kurzname.left(6);
    if (!QFile::exists(ordner.filePath(senderZeichen)))
        Schreiben(ordner, senderZeichen, Zeichnen(40, 20, text, 0x26529D));
    const QString gross = senderZeichen.left(senderZeichen.size() - 4) + QStringLiteral("_gr.gif");
    if (!QFile::exists(ordner.filePath(gross)))
        Schreiben(ordner, gross, Zeichnen(100, 60, text, 0x26529D));
}

// A folder whose time lies before now's tick of the files' clock (the system's coarse one):
// a change made later gets a later time, so the same time means no change since. A time of
// whole seconds may be a file system's that keeps no more: it then lies seconds before.
bool Ruhig(const struct stat& st)
{
    timespec jetzt {};
    ::clock_gettime(CLOCK_REALTIME_COARSE, &jetzt);
    const double abstand = double(jetzt.tv_sec - st.st_mtim.tv_sec) + double(jetzt.tv_nsec - st.st_mtim.tv_nsec) / 1e9;
    if (st.st_mtim.tv_nsec == 0)
        return abstand > 2.5 || abstand < -2.5;
    return abstand > 0 || abstand < -0.05;
}

// The same text, found at once when it is the same string.
bool GleicherText(const QString& a, const QString& b)
{
    return (a.constData() == b.constData() && a.size() == b.size()) || a == b;
}

}  // namespace

void Bereitstellen(const QString& programmordner)
{
    static QSet<QString> erledigt;
    if (erledigt.contains(programmordner))
        return;
    FesteBilderPruefen(programmordner);
    erledigt.insert(programmordner);
}

void SeitenbilderBereitstellen(const QString& programmordner, const SenderListe& sender)
{
    // What was looked at last: the folder as it stood before, and the logo names in order.
    static QString ordnerZuletzt;
    static QByteArray bilderordner;
    static struct stat standZuletzt {};
    static std::vector<QString> zeichenZuletzt;
    static std::uint64_t listeZuletzt = 0;   // the list's stand the names were taken at
    if (!GleicherText(programmordner, ordnerZuletzt)) {
        ordnerZuletzt = programmordner;
        bilderordner = QFile::encodeName(QDir(programmordner).filePath(QStringLiteral("gifs")));
        zeichenZuletzt.clear();
        standZuletzt = {};
        listeZuletzt = 0;
    }
    struct stat stand {};
    const bool da = ::stat(bilderordner.constData(), &stand) == 0;
    bool gleich = da && stand.st_ino == standZuletzt.st_ino && stand.st_dev == standZuletzt.st_dev
                  && stand.st_mtim.tv_sec == standZuletzt.st_mtim.tv_sec && stand.st_mtim.tv_nsec == standZuletzt.st_mtim.tv_nsec
                  && zeichenZuletzt.size() == std::size_t(sender.Count());
    // A channel's logo name is set before it joins the list: the same stand, the same names.
    if (gleich && listeZuletzt != sender.Stand()) {
        std::size_t i = 0;
        for (auto it = sender.begin(); gleich && it != sender.end(); ++it, ++i)
            gleich = GleicherText((*it)->SenderZeichen, zeichenZuletzt[i]);
    }
    listeZuletzt = sender.Stand();
    if (gleich)
        return;
    // Taken before the look: a picture drawn now changes the folder, and the next page
    // looks once more, which finds all in place. A folder changed just now is looked at
    // again by the next page.
    standZuletzt = {};
    if (da && Ruhig(stand))
        standZuletzt = stand;
    zeichenZuletzt.clear();
    FesteBilderPruefen(programmordner);
    QSet<QString> gesehen;
    for (const auto& s : sender) {
        zeichenZuletzt.push_back(s->SenderZeichen);
        if (!gesehen.contains(s->SenderZeichen)) {
            gesehen.insert(s->SenderZeichen);
            LogoPruefen(programmordner, s->SenderZeichen, s->BezeichnungKurz);
        }
    }
}

}  // namespace ModulSeitenbilder
