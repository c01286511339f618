// Renders one SVG picture at a fixed pixel size. Placeholders "{{key}}" in the SVG text
// take the values given as key=value, so the states of a control share one drawing.
// The format follows the target's extension (PNG, JPEG, BMP); GIF is written by the
// build from the PNG this tool makes. An SVG target gets the drawing with its
// placeholders filled in (scalable icons).
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char** argv)
{
    // Runs inside the build, where no display may be.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 5) {
        std::fprintf(stderr, "Aufruf: svgbild QUELLE.svg ZIEL BREITE HOEHE [schluessel=wert ...]\n");
        return 2;
    }
    QFile quelle(args[1]);
    if (!quelle.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "svgbild: %s kann nicht gelesen werden\n", qPrintable(args[1]));
        return 1;
    }
    QString text = QString::fromUtf8(quelle.readAll());
    for (qsizetype i = 5; i < args.size(); ++i) {
        const qsizetype gleich = args[i].indexOf(QLatin1Char('='));
        if (gleich > 0)
            text.replace(QStringLiteral("{{") + args[i].left(gleich) + QStringLiteral("}}"), args[i].mid(gleich + 1));
    }
    if (text.contains(QStringLiteral("{{"))) {
        std::fprintf(stderr, "svgbild: %s: ein Platzhalter hat keinen Wert\n", qPrintable(args[1]));
        return 1;
    }
    const QString ziel = args[2];
    if (ziel.endsWith(QLatin1String(".svg"))) {
        QFile aus(ziel);
        if (!QSvgRenderer(text.toUtf8()).isValid() || !aus.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            aus.write(text.toUtf8()) < 0 || !aus.flush()) {
            std::fprintf(stderr, "svgbild: %s kann nicht geschrieben werden\n", qPrintable(ziel));
            return 1;
        }
        return 0;
    }
    QSvgRenderer renderer(text.toUtf8());
    const int breite = args[3].toInt(), hoehe = args[4].toInt();
    if (!renderer.isValid() || breite < 1 || hoehe < 1) {
        std::fprintf(stderr, "svgbild: %s ist kein gültiges Bild\n", qPrintable(args[1]));
        return 1;
    }
    const bool deckend = ziel.endsWith(QLatin1String(".jpg")) || ziel.endsWith(QLatin1String(".bmp"));
    QImage bild(breite, hoehe, deckend ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    bild.fill(deckend ? Qt::white : Qt::transparent);
    {
        QPainter p(&bild);
        p.setRenderHint(QPainter::Antialiasing);
        renderer.render(&p, QRectF(0, 0, breite, hoehe));
    }
    const char* format = ziel.endsWith(QLatin1String(".jpg")) ? "JPEG" : ziel.endsWith(QLatin1String(".bmp")) ? "BMP" : "PNG";
    if (!bild.save(ziel, format, deckend ? 92 : -1)) {
        std::fprintf(stderr, "svgbild: %s kann nicht geschrieben werden\n", qPrintable(ziel));
        return 1;
    }
    return 0;
}
