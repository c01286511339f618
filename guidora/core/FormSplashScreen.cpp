#include "guidora/core/FormSplashScreen.h"

#include "platform/core/Programmordner.h"
#include "platform/core/Vorlesen.h"

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

namespace {
QString Bilddatei() { return Plattform::Programmordner() + QStringLiteral("/gifs/velmora5_splash.jpg"); }
}

void FormSplashScreen::BildVorlesen() { Plattform::BilderVorlesen({Bilddatei()}); }

FormSplashScreen::FormSplashScreen(QWidget* parent) : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("FormSplashScreen"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(36, 52, 110));
    const QString bild = Bilddatei();
    const QImage vorgelesen = Plattform::VorgelesenesBild(bild);
    if (!vorgelesen.isNull())
        p.setBrush(QPalette::Window, QPixmap::fromImage(vorgelesen));
    else if (QFile::exists(bild))
        p.setBrush(QPalette::Window, QPixmap(bild));
    setPalette(p);
    auto* layout = new QVBoxLayout(this);
    LabelVersion1 = new QLabel(this);
    LabelVersion2 = new QLabel(this);
    LabelSplashtext1 = new QLabel(this);
    LabelSplashtext2 = new QLabel(this);
    LabelVersion2->hide();  // the copies carry the same texts for the shadowed look
    LabelSplashtext2->hide();
    layout->addStretch();
    layout->addWidget(LabelVersion1);
    layout->addWidget(LabelVersion2);
    layout->addWidget(LabelSplashtext1);
    layout->addWidget(LabelSplashtext2);
    QFont schrift(QStringLiteral("Verdana"), 8);
    for (QLabel* l : {LabelVersion1, LabelVersion2, LabelSplashtext1, LabelSplashtext2}) {
        l->setFont(schrift);
        l->setWordWrap(true);
    }
    Form_Load();
}

QString FormSplashScreen::Datenrechtehinweis()
{
    return QStringLiteral("Die angezeigten TV-Daten sind Eigentum des Herausgebers der Programmdaten. Alle Rechte vorbehalten.\r\n"
                          "Vervielfältigung nur mit Genehmigung des Herausgebers.");
}

void FormSplashScreen::Form_Load()
{
    QPalette p = LabelVersion1->palette();
    p.setColor(QPalette::WindowText, QColor(183, 198, 237));
    LabelVersion1->setPalette(p);
    LabelVersion1->setText(QStringLiteral("Programmversion " QUINTARO_VERSION));
    LabelVersion2->setText(LabelVersion1->text());
    LabelSplashtext1->setText(Datenrechtehinweis());
    LabelSplashtext1->setPalette(p);
    LabelSplashtext2->setText(LabelSplashtext1->text());
}
