#pragma once
// The folder access test: the programs write their settings, pages and downloads into
// their own folder. When a file cannot be created and deleted there, the dialog asks the
// user to make the folder writable and retries about once a second.
#include <QDialog>
#include <QPixmap>
#include <functional>

class QLabel;
class QPushButton;

namespace Baseforge {

class FormVistatest : public QDialog {
    Q_OBJECT
public:
    explicit FormVistatest(QWidget* parent = nullptr);
    QLabel* PictureInfoBanner;
    // Holds the tile that widens the banner picture; not shown itself.
    QLabel* PictureInfoBannerRepeat;
    QLabel* LabelBeschreibung;
    // The mascot's feet below the banner.
    QLabel* PictureTamselLinkerFuss;
    QLabel* PictureTamselRechterFuss;
    QLabel* LabelHinweis;
    QPushButton* cmdOk;
    QPushButton* cmdAbbrechen;
    // The folder the OK button opens.
    QString OrdnerTag;

    void cmdOk_Click();
    void cmdAbbrechen_Click();

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QPixmap m_bannerbild;
};

// The explanation for a program folder and user.
QString Hinweistext(const QString& programmordner, const QString& benutzer);

// Creates, writes, closes and deletes "vistatest.exe" in the folder; false when any of it fails.
bool OrdnerBeschreibbar(const QString& ordner);

// The test loop: true when the folder is writable (at once or after the user fixed it),
// false when the user hid the dialog while it still was not.
bool OrdnerzugriffPruefen();

// For tests: the test of the folder and what OK does (default: the desktop's file manager).
void OrdnertestSetzen(std::function<bool(const QString&)> test);
void OrdnerOeffnerSetzen(std::function<void(const QString&)> oeffner);
// For tests: called once a second while the dialog is shown.
void WarteschleifeBeobachten(std::function<void(FormVistatest&)> beobachter);

}

namespace ModulOrdnerEigenschaften {
// Opens the folder with the desktop's file manager, where the user changes its rights.
void ShowProps(const QString& ordner, long besitzer = 0);
}
