#pragma once
// How one broadcast is to be marked: single or recurring, and for a recurring mark
// whether repeats and other channels count. The caller fills the dialog, shows it (or
// confirms it at once) and reads the answer once it has hidden itself.
#include <QDialog>
#include <QString>
#include <cstdint>

class QCheckBox;
class QLabel;
class QRadioButton;
namespace ModulBrowserSteuerzentrale {
struct ErinnerungsVorgabe;
struct ErinnerungsAuswahl;
}

class FormErinnerung : public QDialog {
public:
    explicit FormErinnerung(QWidget* parent = nullptr);

    // The answer: 0 cancelled, 1 single, 2 recurring.
    int16_t Erinnerungstyp = 0;
    bool WiederholungErinnern = false;
    bool SenderIstEgal = false;
    // Inputs of Fill.
    int16_t AnzeigeModus = 0;
    bool FilmKennzeichen = false;

    // Mode 1 favourites entry, 2 reminder, 3 recording; preset 1 single, 2 recurring
    // (the two box states, 0 or 1, apply only to 2). Does not show the dialog.
    void Fill(int16_t anzeigeModus, const QString& sendung, const QString& sender, int16_t vorgabeErinnerungstyp,
              int16_t vorgabeMitWiederholung, int16_t vorgabeSenderEgal, bool film, const QString& senderBezeichnung);
    void cmdOk_Click();
    void cmdAbbrechen_Click();
    // Select their option as a click would.
    void OptionDauererinnerung_Click();
    void OptionEinzelerinnerung_Click();

    // The dialog for the link commands: automatisch 0 shows it and waits, 1 or 2 confirms
    // that kind without showing it.
    static ModulBrowserSteuerzentrale::ErinnerungsAuswahl Abfragen(const ModulBrowserSteuerzentrale::ErinnerungsVorgabe& v,
                                                                   int16_t automatisch);
    // Puts Abfragen into the link commands' dialog hook.
    static void Anmelden();

    QLabel* LabelBeschreibung;
    QLabel* PictureSymbol;
    QRadioButton* OptionEinzelerinnerung;
    QLabel* LabelEinzelErinnerung;
    QRadioButton* OptionDauererinnerung;
    QLabel* LabelDauerErinnerung;
    QCheckBox* CheckWiederholung;
    QLabel* LabelWiederholung;
    QCheckBox* CheckSenderEgal;
    QLabel* LabelSenderEgal;

protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Anordnen();
    QString sendung_, sender_, senderBezeichnung_;
};
