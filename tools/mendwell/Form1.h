#pragma once
// The database repair tool's window: the database file, a browse button and the start of
// the repair and compaction. Started with a path it repairs that file at once.
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

class Form1 : public QWidget {
    Q_OBJECT
public:
    // The command line, when not empty, is the database path of a silent run.
    explicit Form1(const QString& Kommandozeile = {});

    // False when the silent run's repair failed or was refused.
    bool Form_Load();
    void TextDatenbankdatei_Change();
    void cmdDurchsuchen_Click();
    // True when the repair went through.
    bool cmdKomprimieren_Click();
    void cmdBeenden_Click();

    QLabel* LabelUeberschrift;
    QLabel* LabelText;
    QLabel* LabelDatei;
    QLineEdit* TextDatenbankdatei;
    QPushButton* cmdDurchsuchen;
    QPushButton* cmdKomprimieren;
    QPushButton* cmdBeenden;

private:
    QString m_kommandozeile;
};

namespace ModulMendwell {
// The path as the user or the command line gives it, without the quotes around it; a
// relative one taken in the program folder.
QString Datenbankpfad(const QString& text);
}
