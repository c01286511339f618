#pragma once
// The about window: program name, version, the data-rights notice and the maker.
#include <QDialog>

class QLabel;
class QPushButton;

class FormInfo : public QDialog {
    Q_OBJECT
public:
    explicit FormInfo(QWidget* parent = nullptr);

    void Form_Load();
    void cmdOk_Click();
    void LabelWebadresse_Click();

    QLabel* PictureLogo;
    QLabel* LabelAppName;
    QLabel* LabelVersion;
    QLabel* LabelWebadresse;
    QPushButton* cmdOk;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
};
