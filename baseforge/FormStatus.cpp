#include "FormStatus.h"
#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <memory>

namespace Baseforge {
namespace {
std::unique_ptr<FormStatus> fenster;
}

FormStatus::FormStatus(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Status"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    LabelStatus = new QLabel(QStringLiteral("Start wird vorbereitet.."), this);
    LabelStatus->setObjectName(QStringLiteral("LabelStatus"));
    LabelStatus->setMinimumWidth(280);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->addWidget(LabelStatus);
}

FormStatus& Statusfenster()
{
    if (!fenster)
        fenster = std::make_unique<FormStatus>();
    return *fenster;
}

bool StatusfensterGeladen()
{
    return bool(fenster);
}

void StatusfensterEntladen()
{
    fenster.reset();
}

void StatusNeuZeichnen()
{
    if (!fenster)
        return;
    fenster->LabelStatus->repaint();
    fenster->repaint();
    QApplication::processEvents();
}

void StatusZeileSetzen(const QString& text)
{
    Statusfenster().LabelStatus->setText(text);
    StatusNeuZeichnen();
}

QString StatusZeile()
{
    return fenster ? fenster->LabelStatus->text() : QString();
}

}
