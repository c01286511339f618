// The start benchmark's baseline: a bare web view showing one HTML file, with the same
// start marker as the guide (QUINTARO_STARTMARKE) at its first paint after the load.
#include "guidora/core/Startmarke.h"

#include <QApplication>
#include <QUrl>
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
        std::fprintf(stderr, "Aufruf: bench_start_ansicht <HTML-Datei>\n");
        return 2;
    }
    QWebEngineView ansicht;
    ansicht.resize(1024, 740);
    QObject::connect(&ansicht, &QWebEngineView::loadFinished, &ansicht, [&ansicht] { Startmarke::NachLadeende(&ansicht); });
    ansicht.load(QUrl::fromLocalFile(QString::fromLocal8Bit(argv[1])));
    ansicht.show();
    return app.exec();
}
