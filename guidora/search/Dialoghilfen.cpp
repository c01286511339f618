#include "guidora/search/Dialoghilfen.h"

#include "guidora/core/ModulMain.h"
#include "platform/core/Programmordner.h"
#include "shared/Einstellungen.h"
#include "shared/ModulSystem.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QLabel>
#include <QPixmap>
#include <QThread>
#include <QWidget>
#include <algorithm>

namespace Dialoghilfen {

namespace {
// The description takes the banner's width, so a wide dialog does not cut a long one.
class Bannertext : public QObject {
public:
    explicit Bannertext(QLabel* text) : QObject(text), m_text(text) {}
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Resize)
            m_text->resize(std::max(0, static_cast<QWidget*>(o)->width() - 49), m_text->height());
        return false;
    }

private:
    QLabel* m_text;
};
}

QLabel* BannerEinrichten(QWidget* dialog, const QString& beschreibung, int hoehe)
{
    auto* banner = new QLabel(dialog);
    banner->setObjectName(QStringLiteral("PictureInfoBanner"));
    banner->setAutoFillBackground(true);
    QPalette p = banner->palette();
    p.setColor(QPalette::Window, QColor(0, 132, 198));
    banner->setPalette(p);
    if (Einstellungen.GUIName.compare(QStringLiteral("quintaro5"), Qt::CaseInsensitive) == 0) {
        const QPixmap bild(QDir(Plattform::Programmordner()).filePath(QStringLiteral("gifs/velmora5_topgrafik-client.jpg")));
        if (!bild.isNull())
            banner->setPixmap(bild);
        hoehe = 46;
    }
    banner->setFixedHeight(hoehe);
    auto* text = new QLabel(beschreibung, banner);
    text->setObjectName(QStringLiteral("LabelBeschreibung"));
    QFont schrift(QStringLiteral("Verdana"));
    schrift.setPointSizeF(8.25);
    text->setFont(schrift);
    text->setWordWrap(true);
    QPalette tp = text->palette();
    tp.setColor(QPalette::WindowText, QColor(255, 255, 255));
    text->setPalette(tp);
    text->setGeometry(43, 3, 300, hoehe - 6);
    banner->installEventFilter(new Bannertext(text));
    return text;
}

void HilfeOeffnen()
{
    ModulSystem::URLImStandardbrowserOeffnen(QDir(Plattform::Programmordner()).filePath(QStringLiteral("guidorahelp.html")));
}

bool DialogAbwarten(QWidget* dialog, int ms)
{
    do {
        QCoreApplication::processEvents();
        if (!dialog->isVisible())
            return true;
        QThread::msleep(ulong(ms));
    } while (!ModulMain::AbbruchAngefordert);
    return !dialog->isVisible();
}

}
