#include "selfrenew/FormIUpdate.h"

#include "platform/core/Prompter.h"
#include "shared/Twips.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <cstdio>
#include <cstdlib>

namespace {

std::function<void()>& Beender()
{
    static std::function<void()> f;
    return f;
}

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

void FormIUpdate::BeendenSetzen(std::function<void()> f) { Beender() = std::move(f); }

void FormIUpdate::Beenden()
{
    // Ends the program where the run stands. The run yields only between whole steps of
    // its work (downloads, command lines, items of a step), never inside a file exchange,
    // so what it has done so far stays whole.
    if (Beender()) {
        Beender()();
        return;
    }
    std::fflush(nullptr);
    std::_Exit(0);
}

bool FormIUpdate::Fertig() const { return CmdAbbrechen->text().toLower() == QLatin1String("&ok"); }

void FormIUpdate::CmdAbbrechen_Click()
{
    if (Fertig()) {
        close();
        return;
    }
    if (Plattform::MsgBox(QStringLiteral("Möchten Sie das Update wirklich abbrechen ?"),
                          Box::YesNo | Box::DefaultButton2 | Box::Critical, QStringLiteral("Update abbrechen")) == Box::Yes)
        Beenden();
}

void FormIUpdate::closeEvent(QCloseEvent* e)
{
    if (Fertig()) {
        e->accept();
        return;
    }
    // During the run the close box ends the program at once, without asking.
    Beenden();
    e->ignore();
}
