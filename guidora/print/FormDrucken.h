#pragma once
// The print dialog: prints the listings for chosen channels and days, opens the preview,
// or prints the page the main window's browser shows. It edits the print settings.
#include <QDialog>
#include <QPixmap>
#include <QString>
#include <cstdint>
#include <functional>

class Browser;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

class FormDrucken : public QDialog {
    Q_OBJECT
public:
    explicit FormDrucken(QWidget* parent = nullptr);

    // The program's dialog, created on first use (its fields last while the program runs).
    static FormDrucken& Instanz();
    static void Entladen();

    // 2: print the browser's page; anything else: print the listings.
    void SetModus(int32_t KomplexOderSimple);

    void cmdDrucken_Click();
    void cmdVorschau_Click();
    void cmdAbbrechen_Click();
    void CheckDruckAktuelleSeite_Click();
    void OptionSender_Click();
    void OptionZeitraum_Click();

    void DruckoptionenAnzeigen();
    void DruckoptionenUebernehmen();
    void ZeitraumListeFuellen();

    // The numeric value of a field: its leading number, with a point as the decimal sign
    // ("12,5" is 12).
    static double Zahlenwert(const QString& text);

    // What prints the browser's page (the browser's own print command with its dialog).
    using BrowserDrucker = std::function<void(Browser&)>;
    static void BrowserDruckerSetzen(BrowserDrucker drucker);

    QLabel* PictureInfoBanner;
    QLabel* LabelBeschreibung;
    QFrame* LinieInfo;
    // The modern look only: the tile that widens the banner, and the mascot's feet.
    QLabel* PictureInfoBannerRepeat;
    QLabel* PictureTamselLinkerFuss;
    QLabel* PictureTamselRechterFuss;
    QGroupBox* FrameSender;
    QRadioButton* OptionSenderAlleSender;
    QRadioButton* OptionSenderBestimmte;
    QLineEdit* TextSenderBestimmte;
    QGroupBox* FrameZeitraum;
    QRadioButton* OptionZeitraumHeute;
    QRadioButton* OptionZeitraumAlle;
    QRadioButton* OptionZeitraumBestimmte;
    QListWidget* ListZeitraum;
    QGroupBox* FrameDruckoptionen;
    QCheckBox* CheckImmerAn[3];
    QLabel* LabelImmerAn[6];
    QLineEdit* TextSpaltenProSeite;
    QLineEdit* TextSchriftgröße;
    QLineEdit* TextRandOben;
    QLineEdit* TextRandUnten;
    QLineEdit* TextRandLinks;
    QLineEdit* TextRandRechts;
    QCheckBox* CheckSchattierungVerwenden;
    QCheckBox* CheckDruckAktuelleSeite;
    QPushButton* cmdDrucken;
    QPushButton* cmdVorschau;
    QPushButton* cmdAbbrechen;

protected:
    void closeEvent(QCloseEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;

public slots:
    void reject() override;

private:
    void Form_Load();
    void Form_Resize();
    void SenderFestlegen(const QString& liste);
    void TageFestlegen();

    QPixmap m_bannerbild;
    bool m_modern = false;
};
