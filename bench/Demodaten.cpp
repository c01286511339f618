#include "bench/Demodaten.h"
#include "bench/Demoprogramm.h"
#include "bench/Demosender.h"
#include "bench/Demotexte.h"

#include "listfetch/DatenfeldDatei.h"
#include "listfetch/FormZipsVerarbeiten.h"
#include "listfetch/ModulSignatur.h"

#include "platform/core/AtomareDatei.h"
#include "platform/core/Cp1252.h"
#include "platform/core/Datum.h"
#include "platform/core/DeutschesFormat.h"
#include "platform/core/Laufzeitfehler.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstdio>
#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QTemporaryDir>

#include <map>

namespace {

const QString kMarke = QStringLiteral(".demogen");

const QStringList kFelderTv1 = {
    "Pos", "SenderKennung", "Beginn", "Ende", "Titel", "SendungID", "InhaltID", "Aktualisierung", "Showview",
    "ShowviewVPS", "VPS", "Kategorietext", "Kurzbeschreibung", "Bewertung", "Bilddateiname", "Dauer", "Genre",
    "Herstellungsjahr", "Herstellungsland", "Originaltitel", "Regie", "Bewertungen", "Kurzkritik", "FSK", "Keywords",
    "KzFilm", "Kz16zu9", "KzDolby", "KzDolbyDigital", "KzDolbySurround", "KzLive", "KzStereo", "KzSchwarzweis",
    "KzTelefon", "KzUncoded", "KzUntertitel", "KzZweikanalton", "KzAudiodescription", "KzBilddateiHeruntergeladen",
    "KzInFavoritenliste", "KzImArchiv", "KzWiederholung"};
const QStringList kFelderTv2 = {"Pos", "Beschreibung", "Darsteller", "HTMLSeite"};
const QStringList kFelderSender = {"SenderKennung", "DatenNr", "Bezeichnung", "BezeichnungKurz", "Zeichen",
                                   "Webseite", "GueltigAb", "GueltigBis", "Gruppe", "SortNrVelmora"};

QString Tagtext(const QDate& d) { return d.toString(QStringLiteral("yyyyMMdd")); }

Variant TextOderNull(const QString& s) { return s.isEmpty() ? Variant::Null() : Variant(s); }

bool Textdatei(const QString& pfad, const QStringList& zeilen, QString* fehler)
{
    QDir().mkpath(QFileInfo(pfad).path());
    return Plattform::AtomarSchreiben(pfad, Plattform::ZuCp1252(zeilen.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")),
                                      fehler);
}

void Tv1Satz(DatenfeldDatei& d, int pos, const DemoSendung& s)
{
    const int r = d.DatensatzAnfuegen();
    d.Setzen(r, "Pos", Variant(int32_t(pos)));
    d.Setzen(r, "SenderKennung", Variant(s.SenderKennung));
    d.Setzen(r, "Beginn", Variant::Datum(s.Beginn));
    d.Setzen(r, "Ende", Variant::Datum(s.Ende));
    d.Setzen(r, "Titel", Variant(s.Titel));
    d.Setzen(r, "SendungID", Variant(s.SendungID));
    d.Setzen(r, "InhaltID", Variant(s.InhaltID));
    d.Setzen(r, "Aktualisierung", Variant(int32_t(s.Aktualisierung)));
    d.Setzen(r, "Showview", Variant(s.Showview));
    d.Setzen(r, "ShowviewVPS", Variant(s.ShowviewVPS));
    d.Setzen(r, "VPS", Variant(s.VPS));
    d.Setzen(r, "Kategorietext", Variant(s.Kategorietext));
    d.Setzen(r, "Kurzbeschreibung", Variant(s.Kurzbeschreibung));
    d.Setzen(r, "Bewertung", Variant(int16_t(s.Bewertung)));
    d.Setzen(r, "Bilddateiname", Variant(s.Bilddateiname));
    d.Setzen(r, "Dauer", Variant(QString::number(s.Dauer)));
    d.Setzen(r, "Genre", Variant(s.Genre));
    d.Setzen(r, "Herstellungsjahr", Variant(s.Herstellungsjahr));
    d.Setzen(r, "Herstellungsland", Variant(s.Herstellungsland));
    d.Setzen(r, "Originaltitel", TextOderNull(s.Originaltitel));
    d.Setzen(r, "Regie", TextOderNull(s.Regie));
    d.Setzen(r, "Bewertungen", Variant(s.Bewertungen));
    d.Setzen(r, "Kurzkritik", Variant(s.Kurzkritik));
    d.Setzen(r, "FSK", Variant::Byte(s.FSK));
    d.Setzen(r, "Keywords", Variant(s.Keywords));
    const std::pair<const char*, bool> kennzeichen[] = {
        {"KzFilm", s.KzFilm}, {"Kz16zu9", s.Kz16zu9}, {"KzDolby", s.KzDolby}, {"KzDolbyDigital", s.KzDolbyDigital},
        {"KzDolbySurround", s.KzDolbySurround}, {"KzLive", s.KzLive}, {"KzStereo", s.KzStereo},
        {"KzSchwarzweis", s.KzSchwarzweis}, {"KzTelefon", s.KzTelefon}, {"KzUncoded", s.KzUncoded},
        {"KzUntertitel", s.KzUntertitel}, {"KzZweikanalton", s.KzZweikanalton},
        {"KzAudiodescription", s.KzAudiodescription}, {"KzBilddateiHeruntergeladen", s.KzBilddateiHeruntergeladen},
        {"KzInFavoritenliste", s.KzInFavoritenliste}, {"KzImArchiv", s.KzImArchiv}, {"KzWiederholung", s.KzWiederholung},
    };
    for (const auto& [name, wert] : kennzeichen)
        d.Setzen(r, name, Variant(wert));
}

// GIF of a picture of few colours; pixels less than half opaque take the clear entry 0, and
// once the table is full a further colour takes its nearest entry. The codes are written so
// that the code width never grows (a clear code before the table would widen it): larger
// than LZW, but simple and valid.
QByteArray Gif(const QImage& bild)
{
    const QImage argb = bild.convertToFormat(QImage::Format_ARGB32);
    QList<QRgb> farben{qRgb(0, 0, 0)};
    std::map<QRgb, int> index;
    QByteArray punkte;
    punkte.reserve(argb.width() * argb.height());
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb p = argb.pixel(x, y);
            if (qAlpha(p) < 128) {
                punkte.append(char(0));
                continue;
            }
            const QRgb rgb = p | 0xFF000000u;
            auto it = index.find(rgb);
            if (it == index.end()) {
                int wahl = int(farben.size());
                if (wahl == 256) {
                    int abstand = INT_MAX;
                    for (int i = 1; i < 256; ++i) {
                        const int d = std::abs(qRed(farben[i]) - qRed(rgb)) + std::abs(qGreen(farben[i]) - qGreen(rgb))
                                      + std::abs(qBlue(farben[i]) - qBlue(rgb));
                        if (d < abstand) {
                            abstand = d;
                            wahl = i;
                        }
                    }
                } else {
                    farben << rgb;
                }
                it = index.emplace(rgb, wahl).first;
            }
            punkte.append(char(it->second));
        }
    int k = 2;
    while ((1 << k) < farben.size())
        ++k;

    QByteArray g("GIF89a");
    auto u16 = [&](int v) {
        g.append(char(v & 0xFF));
        g.append(char((v >> 8) & 0xFF));
    };
    u16(argb.width());
    u16(argb.height());
    g.append(char(0x80 | ((k - 1) << 4) | (k - 1)));  // global table of 2^k colours
    g.append(char(0));
    g.append(char(0));
    for (int i = 0; i < (1 << k); ++i) {
        const QRgb f = i < farben.size() ? farben[i] : farben[0];
        g.append(char(qRed(f)));
        g.append(char(qGreen(f)));
        g.append(char(qBlue(f)));
    }
    g.append("\x21\xF9\x04\x01\x00\x00\x00\x00", 8);  // entry 0 is clear
    g.append(char(0x2C));
    u16(0);
    u16(0);
    u16(argb.width());
    u16(argb.height());
    g.append(char(0));
    g.append(char(k));  // minimum code size

    QByteArray daten;
    uint32_t puffer = 0;
    int bits = 0;
    const int breite = k + 1;
    auto code = [&](int c) {
        puffer |= uint32_t(c) << bits;
        bits += breite;
        while (bits >= 8) {
            daten.append(char(puffer & 0xFF));
            puffer >>= 8;
            bits -= 8;
        }
    };
    const int loeschen = 1 << k, ende = loeschen + 1, gruppe = (1 << k) - 2;
    int inGruppe = gruppe;
    for (const char p : punkte) {
        if (inGruppe == gruppe) {
            code(loeschen);
            inGruppe = 0;
        }
        code(uchar(p));
        ++inGruppe;
    }
    code(ende);
    if (bits > 0)
        daten.append(char(puffer & 0xFF));
    for (qsizetype i = 0; i < daten.size(); i += 255) {
        const QByteArray block = daten.mid(i, 255);
        g.append(char(block.size()));
        g.append(block);
    }
    g.append(char(0));
    g.append(char(0x3B));
    return g;
}

// The same key gives the same colour in every run (qHash is seeded per process).
QRgb Farbe(const QString& schluessel, int hell)
{
    uint h = 2166136261u;
    for (const char c : schluessel.toUtf8())
        h = (h ^ uchar(c)) * 16777619u;
    return QColor::fromHsv(int(h % 360), 160 + int(h / 360 % 80), hell).rgb();
}

// The logo in the program's own look: a screen in the channel's colour, top to bottom
// light to dark with a darker rim and a gloss line, two antenna strokes above and the short
// name on it. Only the writing is smoothed, so that the picture keeps few colours.
QByteArray Logo(const DemoSender& s)
{
    const QColor oben(Farbe(s.Kennung, 215)), unten(Farbe(s.Kennung, 120)), rand(Farbe(s.Kennung, 60));
    QImage bild(32, 32, QImage::Format_ARGB32);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(QColor(0x8A, 0xA6, 0xDC), 1));
    p.drawLine(11, 6, 16, 10);
    p.drawLine(21, 6, 16, 10);
    QLinearGradient verlauf(0, 11, 0, 28);
    verlauf.setColorAt(0, oben);
    verlauf.setColorAt(1, unten);
    p.setBrush(verlauf);
    p.setPen(rand);
    p.drawRoundedRect(QRect(2, 10, 27, 18), 3, 3);
    p.fillRect(QRect(5, 12, 22, 1), oben.lighter(130));
    // Short keys in one line, longer ones as their first word over the rest.
    const QStringList worte = s.BezeichnungKurz.split(u' ', Qt::SkipEmptyParts);
    const QString text = s.BezeichnungKurz.size() <= 4 || worte.size() < 2
                             ? s.BezeichnungKurz.left(5)
                             : worte.first().left(5) + u'\n' + worte.mid(1).join(u' ').left(5);
    // The largest writing that fits on the screen.
    const QRect flaeche(3, 11, 26, 17);
    QFont schriftart(QStringLiteral("DejaVu Sans"));
    schriftart.setBold(true);
    for (int pixel = 11; pixel >= 6; --pixel) {
        schriftart.setPixelSize(pixel);
        const QRect noetig = QFontMetrics(schriftart).boundingRect(flaeche, Qt::AlignCenter, text);
        if (noetig.width() <= flaeche.width() && noetig.height() <= flaeche.height() + 2)
            break;
    }
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setFont(schriftart);
    p.setPen(rand);
    p.drawText(flaeche.translated(1, 1), Qt::AlignCenter, text);
    p.setPen(Qt::white);
    p.drawText(flaeche, Qt::AlignCenter, text);
    p.end();
    return Gif(bild);
}

QByteArray Bild(const DemoSendung& s)
{
    QImage bild(160, 120, QImage::Format_RGB32);
    QPainter p(&bild);
    QLinearGradient verlauf(0, 0, 160, 120);
    verlauf.setColorAt(0, QColor(Farbe(s.InhaltID, 200)));
    verlauf.setColorAt(1, QColor(Farbe(s.Titel, 60)));
    p.fillRect(bild.rect(), verlauf);
    QFont schriftart(QStringLiteral("DejaVu Sans"));
    schriftart.setPixelSize(14);
    schriftart.setBold(true);
    p.setFont(schriftart);
    p.setPen(Qt::black);
    p.drawText(QRect(9, 9, 144, 104), Qt::AlignCenter | Qt::TextWordWrap, s.Titel);
    p.setPen(Qt::white);
    p.drawText(QRect(8, 8, 144, 104), Qt::AlignCenter | Qt::TextWordWrap, s.Titel);
    p.end();
    QByteArray jpeg;
    QBuffer puffer(&jpeg);
    puffer.open(QIODevice::WriteOnly);
    bild.save(&puffer, "JPG", 70);
    return jpeg;
}

// Work files of one run: written plainly, they are zipped and removed right after.
bool Arbeitsdatei(const QString& pfad, const QByteArray& inhalt, QString* fehler)
{
    QFile f(pfad);
    if (f.open(QIODevice::WriteOnly) && f.write(inhalt) == inhalt.size() && f.flush())
        return true;
    *fehler = QStringLiteral("Die Arbeitsdatei %1 kann nicht geschrieben werden.").arg(pfad);
    return false;
}

bool OrdnerVorbereiten(const QString& ausgabe, QString* fehler)
{
    QDir dir(ausgabe);
    if (dir.exists() && !dir.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden) &&
        !QFileInfo::exists(dir.filePath(kMarke))) {
        *fehler = QStringLiteral("Der Ausgabeordner %1 ist nicht leer und stammt nicht vom Generator.").arg(ausgabe);
        return false;
    }
    for (const QString& alt : {QStringLiteral("daten"), QStringLiteral("einstellungen")})
        QDir(dir.filePath(alt)).removeRecursively();
    for (const QString& alt : {QStringLiteral("datumzeit.html"), QStringLiteral("velmora.cfg")})
        QFile::remove(dir.filePath(alt));
    if (!QDir().mkpath(dir.filePath("daten/tv")) || !QDir().mkpath(dir.filePath("daten/bilder")) ||
        !QDir().mkpath(dir.filePath("daten/logos")) || !Plattform::AtomarSchreiben(dir.filePath(kMarke), "demogen\n")) {
        *fehler = QStringLiteral("Der Ausgabeordner %1 kann nicht beschrieben werden.").arg(ausgabe);
        return false;
    }
    return true;
}

std::vector<DemoSender> SenderAmTag(const QDate& tag)
{
    const double d = Plattform::AusQDate(tag);
    std::vector<DemoSender> liste;
    for (const DemoSender& s : DemoSenderliste())
        if (s.GueltigAb <= d && s.GueltigBis >= d)
            liste.push_back(s);
    return liste;
}

}

QString DemoPasswort() { return QString::fromUtf8("§$%&/()"); }

QByteArray DemoUpdateschluessel()
{
    return QCryptographicHash::hash("Velmora Quintaro Demo-Updateschluessel", QCryptographicHash::Sha256);
}

QByteArray DemoUpdateschluesselOeffentlich() { return ModulSignatur::OeffentlicherSchluessel(DemoUpdateschluessel()); }

int DemoSenderVerfuegbar(const QDate& tag) { return int(SenderAmTag(tag).size()); }

bool DemodatenErzeugen(const DemoOptionen& o, QString* fehler, DemoErgebnis* ergebnis)
{
    QString meldung;
    auto scheitern = [&](const QString& text) {
        if (fehler)
            *fehler = text;
        return false;
    };
    const QDate start = o.Start.isValid() ? o.Start : QDate::currentDate();
    const std::vector<DemoSender> alle = SenderAmTag(start);
    if (o.Sender < 1 || o.Sender > int(alle.size()))
        return scheitern(QStringLiteral("Die Zahl der Sender muss zwischen 1 und %1 liegen.").arg(alle.size()));
    if (o.Tage < 1 || o.Tage > 28)
        return scheitern(QStringLiteral("Die Zahl der Tage muss zwischen 1 und 28 liegen."));
    QString url = o.Url;
    if (!url.startsWith(u"http://") && !url.startsWith(u"https://"))
        return scheitern(QStringLiteral("Die Basisadresse muss mit http:// beginnen."));
    if (!url.endsWith(u'/'))
        url += u'/';
    if (o.Ausgabe.isEmpty())
        return scheitern(QStringLiteral("Kein Ausgabeordner angegeben."));
    if (!OrdnerVorbereiten(o.Ausgabe, &meldung))
        return scheitern(meldung);
    const QString passwort = o.Passwort.isEmpty() ? DemoPasswort() : o.Passwort;
    const QDir aus(o.Ausgabe);
    const QDate ende = start.addDays(o.Tage - 1);
    const double ersterTag = Plattform::AusQDate(start);
    QTemporaryDir arbeit;
    if (!arbeit.isValid())
        return scheitern(QStringLiteral("Kein Arbeitsordner für die Datendateien."));

    DemoErgebnis e;
    QStringList verzeichnis = {QStringLiteral("Art;Datei;Groesse;DatenNr;Von;Bis")};
    std::map<int, std::map<QString, DemoSendung>> bilderNachTag;
    std::map<QString, bool> bildVergeben;
    DatenfeldDatei senderliste(kFelderSender);
    const Demoplaner planer(o.Saat);
    try {
        for (int i = 0; i < o.Sender; ++i) {
            const DemoSender& s = alle[size_t(i)];
            const std::vector<DemoSendung> plan = planer.Planen(s, ersterTag, o.Tage);
            DatenfeldDatei tv1(kFelderTv1), tv2(kFelderTv2);
            int pos = 0;
            for (const DemoSendung& sendung : plan) {
                ++pos;
                Tv1Satz(tv1, pos, sendung);
                const int r = tv2.DatensatzAnfuegen();
                tv2.Setzen(r, "Pos", Variant(int32_t(pos)));
                tv2.Setzen(r, "Beschreibung", Variant(sendung.Beschreibung));
                tv2.Setzen(r, "Darsteller", TextOderNull(sendung.Darsteller));
                tv2.Setzen(r, "HTMLSeite", Variant(sendung.HTMLSeite));
                if (o.Bilder && !sendung.Bilddateiname.isEmpty() && !bildVergeben[sendung.Bilddateiname]) {
                    bildVergeben[sendung.Bilddateiname] = true;
                    const int tag = std::clamp(int(sendung.Beginn - 5.0 / 24.0 - ersterTag), 0, o.Tage - 1);
                    bilderNachTag[tag][sendung.Bilddateiname] = sendung;
                }
            }
            e.Sendungen += pos;
            // The server's files come with the dimension entries in either order.
            const auto folge = i % 2 ? DatenfeldDatei::Folge::DatensaetzeZuerst : DatenfeldDatei::Folge::FelderZuerst;
            const QString tv1Pfad = arbeit.filePath(s.DatenNr + ".tv1"), tv2Pfad = arbeit.filePath(s.DatenNr + ".tv2");
            if (!Arbeitsdatei(tv1Pfad, tv1.Kodieren(folge), &meldung) || !Arbeitsdatei(tv2Pfad, tv2.Kodieren(folge), &meldung))
                return scheitern(meldung);
            const QString name = QStringLiteral("tv/%1_%2_%3.zip").arg(s.DatenNr, Tagtext(start)).arg(o.Tage);
            FormZipsVerarbeiten zips;
            zips.Zippen(aus.filePath("daten/" + name), {tv1Pfad, tv2Pfad}, passwort);
            QFile::remove(tv1Pfad);
            QFile::remove(tv2Pfad);
            verzeichnis << QStringLiteral("TV;%1;%2;%3;%4;%5")
                               .arg(name)
                               .arg(QFileInfo(aus.filePath("daten/" + name)).size())
                               .arg(s.DatenNr, Tagtext(start), Tagtext(ende));
            ++e.Archive;

            if (!s.Zeichen.isEmpty() && !Plattform::AtomarSchreiben(aus.filePath("daten/logos/" + s.Zeichen), Logo(s), &meldung))
                return scheitern(meldung);
            const int r = senderliste.DatensatzAnfuegen();
            senderliste.Setzen(r, "SenderKennung", Variant(s.Kennung));
            senderliste.Setzen(r, "DatenNr", Variant(s.DatenNr));
            senderliste.Setzen(r, "Bezeichnung", Variant(s.Bezeichnung));
            senderliste.Setzen(r, "BezeichnungKurz", Variant(s.BezeichnungKurz));
            senderliste.Setzen(r, "Zeichen", Variant(s.Zeichen));
            senderliste.Setzen(r, "Webseite", Variant(QString()));
            senderliste.Setzen(r, "GueltigAb", Variant::Datum(s.GueltigAb));
            senderliste.Setzen(r, "GueltigBis", Variant::Datum(s.GueltigBis));
            senderliste.Setzen(r, "Gruppe", Variant(s.Gruppe));
            senderliste.Setzen(r, "SortNrVelmora", Variant(int32_t(s.SortNrVelmora)));
            ++e.Sender;
        }
        for (const auto& [tag, bilder] : bilderNachTag) {
            QStringList dateien;
            for (const auto& [name, sendung] : bilder) {
                const QString pfad = arbeit.filePath(name);
                if (!Arbeitsdatei(pfad, Bild(sendung), &meldung))
                    return scheitern(meldung);
                dateien << pfad;
            }
            const QDate d = start.addDays(tag);
            const QString name = QStringLiteral("bilder/bilder_%1.zip").arg(Tagtext(d));
            FormZipsVerarbeiten zips;
            zips.Zippen(aus.filePath("daten/" + name), dateien, passwort);
            for (const QString& pfad : dateien)
                QFile::remove(pfad);
            verzeichnis << QStringLiteral("BILD;%1;%2;;%3;%3").arg(name).arg(QFileInfo(aus.filePath("daten/" + name)).size()).arg(Tagtext(d));
            e.Bilder += int(dateien.size());
        }
    } catch (const Laufzeitfehler& f) {
        return scheitern(f.Beschreibung);
    }

    if (!senderliste.Speichern(aus.filePath("daten/sender.lst"), DatenfeldDatei::Folge::FelderZuerst, &meldung) ||
        !Textdatei(aus.filePath("daten/dirinfo.lst"), verzeichnis, &meldung) ||
        !Textdatei(aus.filePath("daten/datainfo.txt"), {Tagtext(start), Tagtext(ende), QString::number(o.Tage)}, &meldung))
        return scheitern(meldung);

    const QString serverzeit = start.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" - 06:00");
    const QStringList seite = {serverzeit + QStringLiteral("<html><head><title>Serverzeit</title></head>"),
                               QStringLiteral("<body>") + serverzeit + QStringLiteral("</body></html>")};
    QStringList konfig = {
        QStringLiteral("' Konfiguration der Demo-Listings"),
        QStringLiteral("appname=Velmora Quintaro"),
        QStringLiteral("tvdatenseiteqrtv=%1daten/").arg(url),
        QStringLiteral("tvdatenanzahltage=%1").arg(o.Tage),
        QStringLiteral("wwwdatumzeitsynchronisation=%1datumzeit.html").arg(url),
        QStringLiteral("wwwupdateeinstellungen=%1einstellungen/").arg(url),
        QStringLiteral("wwwupdateprogramm=%1programm/").arg(url),
        QStringLiteral("wwwhomepage=%1").arg(url),
        QStringLiteral("guidorabrowserkennung=[automatisch]"),
        QStringLiteral("tipwechselintervall=30000"),
    };
    for (const QString& tipp : Demotexte::Tipps())
        konfig << QStringLiteral("tip=") + tipp;
    // The settings update brings the first channel's web page, so a run shows it at work.
    const DemoSender& erster = alle.front();
    auto tag = [](double d) { return QDate(1899, 12, 30).addDays(qint64(d)).toString(QStringLiteral("dd.MM.yyyy")); };
    // It also delivers a small file, pinned by its content as every delivered file should be.
    const QByteArray hinweis = Plattform::ZuCp1252(
        QStringLiteral("Diese Datei hat das Einstellungs-Update der Demo-Listings gebracht.\r\n"));
    const QStringList updateInf = {
        QStringLiteral("' Einstellungs-Update der Demo-Listings"),
        QStringLiteral("datum=") + start.toString(QStringLiteral("dd.MM.yyyy")),
        QStringLiteral("sender=%1,%2,%3,%4sender/%2.html,%5,%6,\"%7\",\"%8\"")
            .arg(erster.Kennung, erster.DatenNr, erster.Zeichen, url, tag(erster.GueltigAb), tag(erster.GueltigBis),
                 erster.Bezeichnung, erster.BezeichnungKurz),
        ModulSignatur::PinZeile(hinweis),
        QStringLiteral("download=demoupdate.txt")};
    if (!Textdatei(aus.filePath("datumzeit.html"), seite, &meldung) || !Textdatei(aus.filePath("velmora.cfg"), konfig, &meldung) ||
        !Textdatei(aus.filePath("einstellungen/530/update.inf"), updateInf, &meldung) ||
        !Plattform::AtomarSchreiben(aus.filePath("einstellungen/530/demoupdate.txt"), hinweis, &meldung))
        return scheitern(meldung);
    {
        QFile inf(aus.filePath("einstellungen/530/update.inf"));
        const QByteArray signatur =
            inf.open(QIODevice::ReadOnly)
                ? ModulSignatur::Signieren(DemoUpdateschluessel(),
                                           ModulSignatur::Nachricht(ModulSignatur::SignaturName(
                                                                        ModulSignatur::Steuerdatei::Einstellungsupdate),
                                                                    inf.readAll()))
                : QByteArray();
        if (signatur.isEmpty() ||
            !ModulSignatur::Base64Schreiben(aus.filePath("einstellungen/530/update.inf.sig"), signatur))
            return scheitern(QStringLiteral("Die Signatur der Einstellungsdatei kann nicht geschrieben werden."));
    }
    if (ergebnis)
        *ergebnis = e;
    return true;
}

bool BenchDemodaten(DemoOptionen& o, int tage, const QString& ausgabe, DemoErgebnis& ergebnis)
{
    o.Start = QDate(2024, 3, 4);
    const int sender = qEnvironmentVariableIntValue("BENCH_SENDER");
    o.Sender = std::min(sender > 0 ? sender : 150, DemoSenderVerfuegbar(o.Start));
    o.Tage = tage;
    o.Ausgabe = ausgabe;
    o.Bilder = false;
    QString fehler;
    if (DemodatenErzeugen(o, &fehler, &ergebnis))
        return true;
    std::fprintf(stderr, "%s\n", qPrintable(fehler));
    return false;
}
