// The start benchmark's baseline: a bare web view showing one HTML file, with the same
// start marker as the guide (QUINTARO_STARTMARKE) at its first paint after the load. Further
// files are then shown one after another, each once the one before it is shown, with the
// guide's page markers ("seitenmarke <n> <ms> <address>"); after the last one, as the
// guide, its collection of the script engine's garbage and "seitenfolge fertig".
#include "guidora/core/Startmarke.h"

#include <QApplication>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

int main(int argc, char** argv)
{
    if (geteuid() == 0)
        setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 1);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "Aufruf: bench_start_ansicht <HTML-Datei> [weitere HTML-Dateien…]\n");
        return 2;
    }
    QStringList dateien;
    for (int i = 1; i < argc; ++i)
        dateien << QString::fromLocal8Bit(argv[i]);
    QWebEngineView ansicht;
    ansicht.resize(1024, 740);
    int geladen = 0;
    QObject::connect(&ansicht, &QWebEngineView::loadFinished, &ansicht, [&] {
        const int nummer = geladen++;
        if (nummer == 0)
            Startmarke::NachLadeende(&ansicht);
        if (nummer >= dateien.size())
            return;
        Startmarke::NachDemMalen(&ansicht, [&, nummer] {
            if (nummer > 0) {
                std::fprintf(stderr, "seitenmarke %d %.1f %s\n", nummer, Startmarke::Millisekunden(),
                             ansicht.url().toString().toUtf8().constData());
                std::fflush(stderr);
            }
            if (nummer + 1 < dateien.size())
                QTimer::singleShot(0, &ansicht, [&, nummer] { ansicht.load(QUrl::fromUserInput(dateien[nummer + 1])); });
            else
                ansicht.page()->runJavaScript(QString::fromLatin1(Startmarke::kAufraeumen), [](const QVariant&) {
                    std::fputs("seitenfolge fertig\n", stderr);
                    std::fflush(stderr);
                });
        });
    });
    ansicht.load(QUrl::fromUserInput(dateien.front()));
    ansicht.show();
    return app.exec();
}
