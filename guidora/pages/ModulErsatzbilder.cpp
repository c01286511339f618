#include "guidora/pages/ModulErsatzbilder.h"
#include "guidora/pages/ModulTagesfarben.h"
#include "platform/core/Datum.h"
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRegularExpression>

namespace ModulErsatzbilder {

namespace {
const QColor Dunkelblau(8, 22, 60), Blau(24, 52, 112), Gold(255, 187, 2);

void Verlauf(QPainter& p, const QRect& r, const QColor& oben, const QColor& unten)
{
    QLinearGradient v(r.topLeft(), r.bottomLeft());
    v.setColorAt(0, oben);
    v.setColorAt(1, unten);
    p.fillRect(r, v);
}

void Schrift(QPainter& p, int pixel, bool fett)
{
    QFont f = p.font();
    f.setPixelSize(pixel);
    f.setBold(fett);
    p.setFont(f);
}

QImage Knopfgesicht(int zustand, const QString& basis)
{
    static const QHash<QString, QString> zeichen = {
        {QStringLiteral("links"), QStringLiteral("◀")},  {QStringLiteral("hoch"), QStringLiteral("▲")},
        {QStringLiteral("runter"), QStringLiteral("▼")}, {QStringLiteral("star"), QStringLiteral("★")},
        {QStringLiteral("tabelle"), QStringLiteral("▦")}, {QStringLiteral("2015"), QStringLiteral("20:15")},
        {QStringLiteral("2200"), QStringLiteral("22:00")}, {QStringLiteral("heute"), QStringLiteral("♥")},
        {QStringLiteral("download"), QStringLiteral("⇩")}};
    const bool breit = basis == QLatin1String("2015") || basis == QLatin1String("2200");
    QImage bild(breit ? 30 : 24, 24, QImage::Format_ARGB32);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor grund = zustand == 1 ? QColor(60, 70, 95) : zustand == 2 ? QColor(70, 110, 190) : QColor(40, 70, 140);
    p.setBrush(grund);
    p.setPen(QColor(150, 170, 210));
    p.drawRoundedRect(QRectF(0.5, 0.5, bild.width() - 1, bild.height() - 1), 5, 5);
    p.setPen(zustand == 1 ? QColor(150, 150, 160) : QColor(Qt::white));
    Schrift(p, breit ? 9 : 12, true);
    p.drawText(bild.rect(), Qt::AlignCenter, zeichen.value(basis, basis.left(2)));
    return bild;
}

QImage Tagesfeld(const QString& schluessel)
{
    static const QStringList namen = {QStringLiteral("mo"), QStringLiteral("di"), QStringLiteral("mi"), QStringLiteral("do"),
                                      QStringLiteral("fr"), QStringLiteral("sa"), QStringLiteral("so")};
    const int wt = std::max<int>(0, namen.indexOf(schluessel.left(2)));
    const QChar zustand = schluessel.at(2);
    // 4 March 2024 was a Monday.
    const double tag = Plattform::DateSerial(2024, 3, 4) + wt;
    QColor farbe = ModulTagesfarben::RGBZuFarbe(ModulTagesfarben::RGBTagesfarbe(tag, 0, Plattform::DateSerial(1976, 8, 3)));
    if (zustand == QLatin1Char('2'))
        farbe = QColor(160, 160, 160);
    QImage bild(28, 28, QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter p(&bild);
    p.fillRect(QRect(1, 1, 26, 26), zustand == QLatin1Char('1') ? farbe.darker(150) : farbe);
    if (zustand == QLatin1Char('1')) {
        p.setPen(QPen(Qt::white, 2));
        p.drawRect(QRect(3, 3, 21, 21));
    }
    Schrift(p, 11, true);
    p.setPen(Qt::white);
    QString text = schluessel.left(2);
    text[0] = text[0].toUpper();
    p.drawText(QRect(0, 0, 28, 26), Qt::AlignCenter, text);
    return bild;
}

QImage Flaeche(int w, int h, const QColor& oben, const QColor& unten, const QString& text = {}, const QColor& textfarbe = Qt::white,
               int pixel = 11)
{
    QImage bild(w, h, QImage::Format_RGB32);
    QPainter p(&bild);
    Verlauf(p, bild.rect(), oben, unten);
    if (!text.isEmpty()) {
        Schrift(p, pixel, true);
        p.setPen(textfarbe);
        p.drawText(bild.rect().adjusted(6, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft, text);
    }
    return bild;
}

QImage Zeichenknopf(int w, int h, const QString& zeichen, int zustand)
{
    QImage bild(w, h, QImage::Format_ARGB32);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(zustand == 1 ? QColor(20, 30, 60) : zustand == 2 ? QColor(90, 120, 200) : QColor(50, 70, 130));
    p.setPen(QColor(170, 180, 220));
    p.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), 3, 3);
    p.setPen(Qt::white);
    Schrift(p, h - 4, true);
    p.drawText(bild.rect(), Qt::AlignCenter, zeichen);
    return bild;
}

int Zustand(const QString& name)
{
    return name.contains(QLatin1String("mousedown")) ? 1 : name.contains(QLatin1String("mouseover")) ? 2 : 0;
}

// The stand-in for a picture name; a null image when none is known.
QImage Zeichnen(const QString& name)
{
    static const QRegularExpression knopf(QStringLiteral("^velmora5_topgrafik-button([012])-(.+)\\.gif$"));
    static const QRegularExpression tag(QStringLiteral("^velmora5_tag-((mo|di|mi|do|fr|sa|so)[012])\\.gif$"));
    static const QRegularExpression titel(QStringLiteral("^velmora5_pstrip-titel-(.+)\\.jpg$"));
    static const QRegularExpression sender(QStringLiteral("^velmora5_pstrip-button-sender-(aktiv-)?(left|right)-(.+)\\.jpg$"));
    static const QHash<QString, QString> titeltexte = {
        {QStringLiteral("ansicht"), QStringLiteral("Ansicht")},   {QStringLiteral("sender"), QStringLiteral("Sender")},
        {QStringLiteral("suchen"), QStringLiteral("Suchen")},     {QStringLiteral("primetime"), QStringLiteral("Primetime")},
        {QStringLiteral("extras"), QStringLiteral("Extras")},     {QStringLiteral("kalender"), QStringLiteral("Kalender")}};
    QRegularExpressionMatch m;
    if ((m = knopf.match(name)).hasMatch())
        return Knopfgesicht(m.captured(1).toInt(), m.captured(2));
    if ((m = tag.match(name)).hasMatch())
        return Tagesfeld(m.captured(1));
    if ((m = titel.match(name)).hasMatch())
        return Flaeche(166, 20, QColor(40, 80, 160), Dunkelblau, titeltexte.value(m.captured(1), m.captured(1)), Gold);
    if ((m = sender.match(name)).hasMatch()) {
        const bool aktiv = !m.captured(1).isEmpty();
        const int z = Zustand(name);
        const QColor oben = aktiv ? QColor(250, 220, 120) : z == 2 ? QColor(80, 110, 180) : QColor(50, 70, 120);
        return Flaeche(80, 36, oben, aktiv ? QColor(220, 170, 40) : Dunkelblau);
    }
    if (name == QLatin1String("velmora5_topbanner.jpg")) {
        QImage bild = Flaeche(870, 47, Blau, Dunkelblau);
        QPainter p(&bild);
        Schrift(p, 22, true);
        p.setPen(Gold);
        p.drawText(QRect(60, 0, 600, 47), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Velmora Quintaro"));
        return bild;
    }
    if (name == QLatin1String("velmora5_topbanner2.jpg"))
        return Flaeche(250, 47, Blau, Dunkelblau);
    if (name == QLatin1String("velmora5_topbanner-repeat.jpg"))
        return Flaeche(32, 47, Blau, Dunkelblau);
    if (name.startsWith(QLatin1String("velmora5_pstrip-button-minimize-")))
        return Zeichenknopf(16, 16, QStringLiteral("–"), Zustand(name));
    if (name.startsWith(QLatin1String("velmora5_pstrip-button-maximize-")))
        return Zeichenknopf(16, 16, QStringLiteral("+"), Zustand(name));
    if (name.startsWith(QLatin1String("velmora5_pstrip-button-suchen-")))
        return Zeichenknopf(52, 18, QStringLiteral("Suchen"), Zustand(name));
    if (name.startsWith(QLatin1String("velmora5_pstrip-button-spezial-"))) {
        const int z = Zustand(name);
        return Flaeche(160, 22, z == 2 ? QColor(80, 110, 180) : QColor(45, 65, 120), Dunkelblau);
    }
    if (name.startsWith(QLatin1String("velmora5_pstrip-scrollup-")))
        return Zeichenknopf(166, 12, QStringLiteral("▲"), Zustand(name));
    if (name.startsWith(QLatin1String("velmora5_pstrip-scrolldown-")))
        return Zeichenknopf(166, 12, QStringLiteral("▼"), Zustand(name));
    if (name == QLatin1String("velmora5_pstrip-backgroundelement-highlight.jpg"))
        return Flaeche(165, 16, QColor(90, 120, 200), QColor(60, 90, 170));
    if (name == QLatin1String("velmora5_pstrip-backgroundelement.jpg"))
        return Flaeche(166, 4, QColor(14, 30, 76), QColor(14, 30, 76));
    if (name == QLatin1String("velmora5_pstrip-backgroundrepeat.jpg"))
        return Flaeche(166, 4, QColor(4, 12, 36), QColor(4, 12, 36));
    if (name == QLatin1String("velmora5_tagesleiste-wochevor.gif") || name == QLatin1String("velmora5_tagesleiste-wochezurueck.gif")) {
        QImage bild(9, 6, QImage::Format_RGB32);
        bild.fill(Qt::white);
        QPainter p(&bild);
        p.setBrush(QColor(0, 0, 90));
        p.setPen(Qt::NoPen);
        if (name.contains(QLatin1String("vor")))
            p.drawPolygon(QPolygon({QPoint(0, 0), QPoint(8, 0), QPoint(4, 5)}));
        else
            p.drawPolygon(QPolygon({QPoint(0, 5), QPoint(8, 5), QPoint(4, 0)}));
        return bild;
    }
    if (name == QLatin1String("velmora_sender32x32_unbekannt.gif") || name.startsWith(QLatin1String("velmora5_spezial-"))) {
        QImage bild(name.startsWith(QLatin1String("velmora5_spezial-")) ? 16 : 32, name.startsWith(QLatin1String("velmora5_spezial-")) ? 16 : 32,
                    QImage::Format_ARGB32);
        bild.fill(Qt::transparent);
        QPainter p(&bild);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(Gold);
        p.setPen(Qt::NoPen);
        p.drawEllipse(bild.rect().adjusted(2, 2, -2, -2));
        return bild;
    }
    return {};
}
}

QString Bildpfad(const QString& programmPath, const QString& name)
{
    const QString installiert = programmPath + QStringLiteral("gifs/") + name;
    if (QFileInfo::exists(installiert))
        return installiert;
    static QHash<QString, QString> schonGezeichnet;
    const QString ordner = programmPath + QStringLiteral("Temp/ersatzbilder/");
    const QString ersatz = ordner + name + QStringLiteral(".png");
    if (schonGezeichnet.value(name) == ersatz || QFileInfo::exists(ersatz)) {
        schonGezeichnet.insert(name, ersatz);
        return ersatz;
    }
    const QImage bild = Zeichnen(name);
    if (bild.isNull() || !QDir().mkpath(ordner) || !bild.save(ersatz, "PNG"))
        return installiert;
    schonGezeichnet.insert(name, ersatz);
    return ersatz;
}

}
