#include "selfrenew/FormIUpdate.h"

#include "platform/core/Prompter.h"
#include "shared/ModulStatus.h"
#include "shared/Twips.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

namespace {

// The banner: a quiet gradient with the product name, drawn rather than shipped.
QPixmap Banner(const QSize& groesse)
{
    QPixmap bild(groesse);
    QPainter p(&bild);
    QLinearGradient verlauf(0, 0, 0, groesse.height());
    verlauf.setColorAt(0, QColor(24, 64, 120));
    verlauf.setColorAt(1, QColor(120, 170, 220));
    p.fillRect(bild.rect(), verlauf);
    p.setPen(Qt::white);
    QFont f(QStringLiteral("Verdana"));
    f.setPointSizeF(11);
    f.setBold(true);
    p.setFont(f);
    p.drawText(bild.rect().adjusted(6, 12, -6, -12), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
               QStringLiteral("Velmora\nQuintaro\n\nInternet-Update"));
    return bild;
}

}

FormIUpdate::FormIUpdate()
{
    setWindowTitle(QStringLiteral("Internet-Update"));
    setFixedSize(Twips::ZuPixel(7155, this), Twips::ZuPixel(4470, this));
    WizardPicture = new QLabel(this);
    WizardPicture->setGeometry(Twips::Rechteck(165, 165, 1785, 3405, this));
    WizardPicture->setPixmap(Banner(WizardPicture->size()));
    StatusLabel = new QLabel(this);
    StatusLabel->setGeometry(Twips::Rechteck(2055, 180, 5025, 3540, this));
    StatusLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    StatusLabel->setTextFormat(Qt::PlainText);
    StatusLabel->setWordWrap(true);
    QFont schrift(QStringLiteral("Verdana"));
    schrift.setPointSizeF(8.25);
    schrift.setBold(true);
    StatusLabel->setFont(schrift);
    auto linie = [this](int y, const QColor& farbe) {
        auto* l = new QFrame(this);
        const QRect r = Twips::Rechteck(150, y, 6900, 15, this);
        l->setGeometry(r.x(), r.y(), r.width(), 1);
        l->setAutoFillBackground(true);
        QPalette pal = l->palette();
        pal.setColor(QPalette::Window, farbe);
        l->setPalette(pal);
        return l;
    };
    Linie0 = linie(3750, QColor(128, 128, 128));
    Linie1 = linie(3765, Qt::white);
    CmdAbbrechen = new QPushButton(QStringLiteral("&Abbrechen"), this);
    CmdAbbrechen->setGeometry(Twips::Rechteck(2910, 3870, 1665, 510, this));
    connect(CmdAbbrechen, &QPushButton::clicked, this, &FormIUpdate::CmdAbbrechen_Click);
}

void FormIUpdate::Protokoll(const QString& eintrag)
{
    StatusLabel->setText(StatusLabel->text() + eintrag + QStringLiteral("\r\n"));
    StatusLabel->repaint();
}

QString FormIUpdate::ProtokollText() const { return StatusLabel->text(); }

void FormIUpdate::LaufBeendet() { CmdAbbrechen->setText(QStringLiteral("&OK")); }

void FormIUpdate::Anhalten()
{
    // The run stops at its next check; a half-done exchange rolls itself back there.
    m_beenden = true;
    ModulStatus::Abbrechen = true;
}

void FormIUpdate::CmdAbbrechen_Click()
{
    if (CmdAbbrechen->text().toLower() == QLatin1String("&ok")) {
        close();
        return;
    }
    if (Plattform::MsgBox(QStringLiteral("Möchten Sie das Update wirklich abbrechen ?"),
                          Box::YesNo | Box::DefaultButton2 | Box::Critical, QStringLiteral("Update abbrechen")) == Box::Yes)
        Anhalten();
}

void FormIUpdate::closeEvent(QCloseEvent* e)
{
    if (CmdAbbrechen->text().toLower() == QLatin1String("&ok") || m_beenden) {
        e->accept();
        return;
    }
    // During the run the close box stops it; the window goes once the run has stopped.
    Anhalten();
    e->ignore();
}
