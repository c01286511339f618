#pragma once
// The simple full-text search: cleans the text, keeps the history and the remembered
// field choice, and hands text and fields to the main window's ShowSuche.
#include <QDialog>
#include <QString>
#include <array>

class QCheckBox;
class QComboBox;
class QPushButton;
class QCloseEvent;

class FormSuchen : public QDialog {
public:
    explicit FormSuchen(QWidget* parent = nullptr);

    // The one window of the program (made on first use).
    static FormSuchen& Instanz();

    void FillAndShow();
    void cmdSuchen_Click();
    void cmdAbbrechen_Click();
    void cmdErweitert_Click();
    void TextSuchtext_Click();
    // Escape: the same as "Abbrechen".
    void reject() override;
    // The field list of the ticked boxes ("Titel,Darsteller,Bezeichnung").
    QString Suchfeldliste() const;

    // "%", "_", "*" and ";" become blanks, trimmed.
    static QString SuchtextBereinigen(const QString& text);

    QComboBox* TextSuchtext;
    QPushButton* cmdSuchen;
    QPushButton* cmdAbbrechenKnopf;
    QPushButton* cmdErweitert;
    QPushButton* Hilfe;
    // Titel, Originaltitel, Kategorie, Kurzbeschreibung, Langbeschreibung, Regie,
    // Darsteller, Sendername: the order of the remembered text and of the field list.
    std::array<QCheckBox*, 8> Felder{};
    bool Erweitert() const { return m_erweitert; }

    QString Suchtext;
    QString Suchfelder;

protected:
    void closeEvent(QCloseEvent* e) override;
    bool event(QEvent* e) override;

private:
    void SuchfelderMerken();
    void HoeheSetzen();
    bool m_laden = false;
    bool m_erweitert = false;
};
