#pragma once
// The set-up's own small window "Status": one line that names the current step.
#include <QWidget>

class QLabel;

namespace Baseforge {

class FormStatus : public QWidget {
    Q_OBJECT
public:
    explicit FormStatus(QWidget* parent = nullptr);
    QLabel* LabelStatus;
};

// The window of this run (created on first use) and its unloading.
FormStatus& Statusfenster();
bool StatusfensterGeladen();
void StatusfensterEntladen();
// Shows the text in the status line and repaints at once.
void StatusZeileSetzen(const QString& text);
QString StatusZeile();
// Repaints the window when it is loaded.
void StatusNeuZeichnen();

}
