#include "guidora/core/FormInfo.h"

#include "guidora/core/FormSplashScreen.h"
#include "guidora/core/ModulMain.h"
#include "platform/core/Programmordner.h"
#include "shared/ModulInfDatei.h"
#include "shared/ModulSystem.h"

#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The maker's address when velmora.cfg names none.
const char* const kWebadresse = "https://www.ornavel.de";
const char* const kHersteller = "Ornavel Software GmbH";
const char* const kAnschrift = "Am Sendeturm 12\n10115 Berlin";

QFrame* Linie(QWidget* eltern)
{
    auto* l = new QFrame(eltern);
    l->setFrameShape(QFrame::HLine);
    l->setFrameShadow(QFrame::Sunken);
    return l;
}
}

FormInfo::FormInfo(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormInfo"));
    setWindowTitle(QStringLiteral("Info"));
    const QFont schrift(QStringLiteral("Verdana"), 8);
    setFont(schrift);
    auto* layout = new QVBoxLayout(this);
    PictureLogo = new QLabel(this);
    const QString logo = Plattform::Programmordner() + QStringLiteral("/gifs/velmora5_logo.gif");
    if (QFile::exists(logo))
        PictureLogo->setPixmap(QPixmap(logo));
    LabelAppName = new QLabel(this);
    QFont fett = schrift;
    fett.setBold(true);
    LabelAppName->setFont(fett);
    auto* hinweis = new QLabel(FormSplashScreen::Datenrechtehinweis(), this);
    hinweis->setWordWrap(true);
    auto* versionZeile = new QHBoxLayout;
    versionZeile->addWidget(new QLabel(QStringLiteral("Programmversion"), this));
    LabelVersion = new QLabel(this);
    versionZeile->addWidget(LabelVersion);
    versionZeile->addStretch();
    LabelWebadresse = new QLabel(this);
    LabelWebadresse->setCursor(Qt::PointingHandCursor);
    LabelWebadresse->setStyleSheet(QStringLiteral("color: #0000ff; text-decoration: underline;"));
    LabelWebadresse->installEventFilter(this);
    cmdOk = new QPushButton(QStringLiteral("OK"), this);
    cmdOk->setDefault(true);
    connect(cmdOk, &QPushButton::clicked, this, &FormInfo::cmdOk_Click);

    layout->addWidget(PictureLogo);
    layout->addWidget(LabelAppName);
    layout->addLayout(versionZeile);
    layout->addWidget(Linie(this));
    layout->addWidget(hinweis);
    layout->addWidget(Linie(this));
    layout->addWidget(new QLabel(QStringLiteral("Diese Software wurde entwickelt von :"), this));
    layout->addWidget(new QLabel(QString::fromUtf8(kHersteller), this));
    layout->addWidget(new QLabel(QString::fromUtf8(kAnschrift), this));
    layout->addWidget(LabelWebadresse);
    layout->addWidget(cmdOk, 0, Qt::AlignRight);
    Form_Load();
}

void FormInfo::Form_Load()
{
    LabelAppName->setText(ModulMain::AppName());
    LabelVersion->setText(QStringLiteral(": " QUINTARO_VERSION));
    const QString adresse = ModulInfDatei::Konfiguration.wwwhomepage;
    LabelWebadresse->setText(adresse.isEmpty() ? QString::fromUtf8(kWebadresse) : adresse);
}

void FormInfo::cmdOk_Click()
{
    close();
}

void FormInfo::LabelWebadresse_Click()
{
    ModulSystem::URLImStandardbrowserOeffnen(LabelWebadresse->text());
}

bool FormInfo::eventFilter(QObject* o, QEvent* e)
{
    if (o == LabelWebadresse && e->type() == QEvent::MouseButtonRelease) {
        LabelWebadresse_Click();
        return true;
    }
    return QDialog::eventFilter(o, e);
}
