#include "guidora/pages/ModulErsatzbilder.h"
#include "guidora/pages/ModulTagesfarben.h"
#include "platform/core/Datum.h"
#include <QDir>
#include <cmath>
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

// The classic look's pictures: banner and bottom bar pieces, bar faces, prime-time
// icons (on the magenta the bar draws transparent), special-button faces and menu
// pictures.
QImage KlassischZeichnen(const QString& name)
{
    static const QRegularExpression spezial(QStringLiteral("^velmora4_spezial-(.+)([123])\\.gif$"));
    static const QRegularExpression prime(QStringLiteral("^velmora4_primetime(jetzt|gleich|\\d{4})\\.gif$"));
    static const QRegularExpression menue(QStringLiteral("^velmora4_menue-(.+)\\.gif$"));
    static const QHash<QString, QString> spezialZeichen = {
        {QStringLiteral("addon"), QStringLiteral("+")},      {QStringLiteral("archiv"), QStringLiteral("▤")},
        {QStringLiteral("camcorder"), QStringLiteral("◉")},  {QStringLiteral("suchens"), QStringLiteral("N?")},
        {QStringLiteral("download"), QStringLiteral("⇩")},   {QStringLiteral("drucken"), QStringLiteral("▭")},
        {QStringLiteral("konfig"), QStringLiteral("⚙")},     {QStringLiteral("erinnern"), QStringLiteral("♪")},
        {QStringLiteral("jetzt"), QStringLiteral("▶")},      {QStringLiteral("leer"), QString()},
        {QStringLiteral("liste"), QStringLiteral("≡")},      {QStringLiteral("mobil"), QStringLiteral("☎")},
        {QStringLiteral("punkt"), QStringLiteral("•")},      {QStringLiteral("suchen"), QStringLiteral("?")},
        {QStringLiteral("tabelle"), QStringLiteral("▦")},    {QStringLiteral("tipps"), QStringLiteral("★")},
        {QStringLiteral("tv"), QStringLiteral("TV")},        {QStringLiteral("video"), QStringLiteral("▣")}};
    const QColor banner(100, 132, 198), leiste(0, 132, 198);
    QRegularExpressionMatch m;
    if (name == QLatin1String("velmora4_topbanner.gif")) {
        QImage bild = Flaeche(200, 46, banner.lighter(120), banner.darker(130));
        QPainter p(&bild);
        Schrift(p, 17, true);
        p.setPen(Qt::white);
        p.drawText(QRect(10, 0, 190, 46), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Quintaro"));
        return bild;
    }
    if (name == QLatin1String("velmora4_topbanner-repeat.gif"))
        return Flaeche(56, 46, banner.lighter(120), banner.darker(130));
    if (name == QLatin1String("velmora4_bottom-a.gif"))
        return Flaeche(30, 46, leiste.lighter(115), leiste.darker(140));
    if (name == QLatin1String("velmora4_bottom-a-repeat.gif"))
        return Flaeche(56, 46, leiste.lighter(115), leiste.darker(140));
    if (name == QLatin1String("velmora4_bottom-b.gif"))
        return Flaeche(598, 46, leiste.lighter(115), leiste.darker(140));
    if (name == QLatin1String("velmora4_bottom-anschluss.gif"))
        return Flaeche(1, 45, QColor(220, 230, 245), QColor(150, 170, 210));
    if (name == QLatin1String("velmora4_leftbanner.gif")) {
        QImage bild(17, 1000, QImage::Format_RGB32);
        QPainter p(&bild);
        QLinearGradient v(QPoint(0, 0), QPoint(16, 0));
        v.setColorAt(0, banner.darker(130));
        v.setColorAt(1, banner.lighter(110));
        p.fillRect(bild.rect(), v);
        return bild;
    }
    if (name.startsWith(QLatin1String("velmora4_back-")))
        return Zeichenknopf(26, 26, QStringLiteral("◀"), name.contains(QLatin1String("gedrueckt")) ? 1 : 0);
    if (name.startsWith(QLatin1String("velmora4_toolbar-smal-"))) {
        const int z = Zustand(name);
        return Flaeche(100, 12, z == 2 ? QColor(225, 235, 250) : QColor(235, 235, 235),
                       z == 1 ? QColor(170, 185, 215) : QColor(205, 205, 205));
    }
    if (name.startsWith(QLatin1String("velmora4_toolbar-"))) {
        const int z = Zustand(name);
        QImage bild = Flaeche(100, 36, z == 1 ? QColor(190, 205, 235) : z == 2 ? QColor(245, 248, 255) : QColor(250, 250, 250),
                              z == 1 ? QColor(150, 170, 215) : z == 2 ? QColor(205, 220, 245) : QColor(218, 218, 218));
        QPainter p(&bild);
        p.setPen(z == 1 ? QColor(90, 110, 160) : QColor(180, 180, 180));
        p.drawRect(0, 0, bild.width() - 1, bild.height() - 1);
        return bild;
    }
    if ((m = prime.match(name)).hasMatch()) {
        QImage bild(24, 24, QImage::Format_RGB32);
        bild.fill(QColor(255, 0, 255));
        QPainter p(&bild);
        p.setRenderHint(QPainter::Antialiasing, false);
        const QString art = m.captured(1);
        p.setPen(QPen(QColor(0, 60, 140), 2));
        p.setBrush(art == QLatin1String("jetzt") ? QColor(230, 60, 40) : QColor(255, 255, 255));
        p.drawEllipse(QRect(2, 2, 19, 19));
        if (art == QLatin1String("gleich")) {
            p.drawLine(7, 12, 16, 12);
            p.drawLine(12, 8, 16, 12);
            p.drawLine(12, 16, 16, 12);
        } else if (art != QLatin1String("jetzt")) {
            // A clock whose hand points at the hour.
            const double stunde = m.captured(1).left(2).toInt() % 12;
            const double winkel = stunde / 12.0 * 2 * 3.14159265358979;
            p.drawLine(QPointF(11.5, 11.5), QPointF(11.5 + 6 * std::sin(winkel), 11.5 - 6 * std::cos(winkel)));
        }
        return bild;
    }
    if ((m = spezial.match(name)).hasMatch()) {
        const int zustand = m.captured(2).toInt();  // 1 normal, 2 pressed, 3 pointer over
        QImage bild(32, 32, QImage::Format_ARGB32);
        bild.fill(Qt::transparent);
        QPainter p(&bild);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor grund = zustand == 2 ? QColor(20, 60, 120) : zustand == 3 ? QColor(70, 140, 220) : QColor(30, 90, 170);
        p.setBrush(grund);
        p.setPen(QColor(200, 220, 250));
        p.drawRoundedRect(QRectF(0.5, 0.5, 31, 31), 6, 6);
        const QString zeichen = spezialZeichen.value(m.captured(1), m.captured(1).left(1).toUpper());
        Schrift(p, zeichen.size() > 1 ? 12 : 18, true);
        p.setPen(zustand == 3 ? Gold : QColor(Qt::white));
        p.drawText(bild.rect(), Qt::AlignCenter, zeichen);
        return bild;
    }
    if ((m = menue.match(name)).hasMatch()) {
        static const QHash<QString, QString> zeichen = {
            {QStringLiteral("freshkick"), QStringLiteral("⇩")}, {QStringLiteral("erinnerung"), QStringLiteral("♪")},
            {QStringLiteral("jetzt"), QStringLiteral("▶")},     {QStringLiteral("tamsel"), QStringLiteral("★")},
            {QStringLiteral("textsuche"), QStringLiteral("?")}};
        QImage bild(16, 16, QImage::Format_ARGB32);
        bild.fill(Qt::transparent);
        QPainter p(&bild);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(QColor(30, 90, 170));
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(QRectF(0, 0, 16, 16), 3, 3);
        Schrift(p, 11, true);
        p.setPen(Qt::white);
        p.drawText(bild.rect(), Qt::AlignCenter, zeichen.value(m.captured(1), QStringLiteral("•")));
        return bild;
    }
    return {};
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
    if (name == QLatin1String("velmora5_topgrafik-client.jpg"))
        return Flaeche(120, 46, Blau, Dunkelblau);
    if (name == QLatin1String("velmora5_topgrafik-client-repeat.jpg"))
        return Flaeche(32, 46, Blau, Dunkelblau);
    if (name == QLatin1String("velmora5_topbanner2.jpg"))
        return Flaeche(250, 47, Blau, Dunkelblau);
    if (name == QLatin1String("velmora5_topbanner-repeat.jpg"))
        return Flaeche(32, 47, Blau, Dunkelblau);
    if (name.startsWith(QLatin1String("velmora5_pstrip-button-minimize-")))
        return Zeichenknopf(16, 16, QStringLiteral("–"), Zustand(name));
    if (name.startsWith(QLatin1String("velmora5_pstrip-button-maximize-")))
        return Zeichenknopf(16, 16, QStringLiteral("+"), Zustand(name));
    if (name.startsWith(QLatin1String("velmora5_pstrip-button-suchen-"))) {
        // The panel places the button at 136 of its 166 pixels: a magnifier, no caption.
        QImage bild = Zeichenknopf(28, 22, QString(), Zustand(name));
        QPainter p(&bild);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::white, 2));
        p.drawEllipse(QRectF(7, 4, 10, 10));
        p.drawLine(QPointF(16, 13), QPointF(21, 18));
        return bild;
    }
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
    return KlassischZeichnen(name);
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

QImage Bild(const QString& programmPath, const QString& name)
{
    const QImage bild(Bildpfad(programmPath, name));
    return bild.isNull() ? Zeichnen(name) : bild;
}

}
