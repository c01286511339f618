#include "tools/mendwell/Form1.h"

#include "platform/core/Laufzeitfehler.h"
#include "platform/core/Programmordner.h"
#include "platform/core/Prompter.h"
#include "shared/ModulDatenbankReorganisation.h"
#include "shared/ModulDateiAuswählen.h"
#include "shared/ModulEinstellungsarray.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace ModulMendwell {

QString Datenbankpfad(const QString& text)
{
    // A desktop entry or a shell hands the path over in quotes; blanks inside stay.
    QString pfad = text;
    if (pfad.size() >= 2 && pfad.startsWith(u'"') && pfad.endsWith(u'"'))
        pfad = pfad.mid(1, pfad.size() - 2);
    if (pfad.isEmpty() || QFileInfo(pfad).isAbsolute())
        return pfad;
    return QDir(Plattform::Programmordner()).filePath(pfad);
}

}

Form1::Form1(const QString& Kommandozeile)
    : m_kommandozeile(Kommandozeile)
{
    setWindowTitle(QStringLiteral("Datenbank reorganisieren"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    auto* layout = new QGridLayout(this);
    LabelUeberschrift = new QLabel(QStringLiteral("Quintaro Datenbank reparieren und reorganisieren"), this);
    QFont fett = LabelUeberschrift->font();
    fett.setBold(true);
    LabelUeberschrift->setFont(fett);
    LabelText = new QLabel(QStringLiteral("Dieses Programm repariert und reorganisert die TV-Datenbank des Velmora Quintaros. "
                                          "Nutzen Sie dieses Programm, wenn die Datenbankdatei \"tvdaten.mdb\" beschädigt ist "
                                          "oder der Velmora Quintaro, aufgrund einer Vielzahl von TV-Daten, nur noch langsam "
                                          "arbeitet."),
                           this);
    LabelText->setWordWrap(true);
    LabelDatei = new QLabel(QStringLiteral("Datenbankdatei :"), this);
    TextDatenbankdatei = new QLineEdit(this);
    cmdDurchsuchen = new QPushButton(QStringLiteral(".."), this);
    cmdKomprimieren = new QPushButton(QStringLiteral("Reparieren / &Komprimieren"), this);
    cmdKomprimieren->setEnabled(false);
    cmdBeenden = new QPushButton(QStringLiteral("&Beenden"), this);
    layout->addWidget(LabelUeberschrift, 0, 0, 1, 3);
    layout->addWidget(LabelText, 1, 0, 1, 3);
    layout->addWidget(LabelDatei, 2, 0, 1, 3);
    layout->addWidget(TextDatenbankdatei, 3, 0, 1, 2);
    layout->addWidget(cmdDurchsuchen, 3, 2);
    layout->addWidget(cmdKomprimieren, 4, 1);
    layout->addWidget(cmdBeenden, 4, 2);
    setFixedWidth(480);
    connect(TextDatenbankdatei, &QLineEdit::textChanged, this, &Form1::TextDatenbankdatei_Change);
    connect(cmdDurchsuchen, &QPushButton::clicked, this, &Form1::cmdDurchsuchen_Click);
    connect(cmdKomprimieren, &QPushButton::clicked, this, [this] { cmdKomprimieren_Click(); });
    connect(cmdBeenden, &QPushButton::clicked, this, &Form1::cmdBeenden_Click);
}

bool Form1::Form_Load()
{
    if (!m_kommandozeile.isEmpty()) {
        show();
        repaint();
        TextDatenbankdatei->setText(m_kommandozeile);
        const bool ok = cmdKomprimieren_Click();
        close();
        return ok;
    }
    // Without a settings file the program ends with its error.
    ModulEinstellungsarray::GetEinstellung(1);
    try {
        TextDatenbankdatei->setText(ModulDatenbankReorganisation::FindDatenbankdatei());
    } catch (const Laufzeitfehler&) {
        // no database configured: the user picks the file
    }
    return true;
}

void Form1::TextDatenbankdatei_Change() { cmdKomprimieren->setEnabled(!TextDatenbankdatei->text().isEmpty()); }

void Form1::cmdDurchsuchen_Click()
{
    const QString pfad = ModulDateiAuswählen::DateiAuswaehlen();
    if (!pfad.isEmpty())
        TextDatenbankdatei->setText(pfad);
}

bool Form1::cmdKomprimieren_Click()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        const QString pfad = ModulMendwell::Datenbankpfad(TextDatenbankdatei->text());
        // A file that is not there is reported, not passed off as repaired.
        if (!QFileInfo(pfad).isFile())
            throw Laufzeitfehler(Fehlernummer::DateiNichtGefunden,
                                 QStringLiteral("Die Datenbankdatei \"%1\" existiert nicht.").arg(pfad));
        ModulDatenbankReorganisation::DatenbankReorganisieren(pfad);
    } catch (const Laufzeitfehler& e) {
        QApplication::restoreOverrideCursor();
        Plattform::MsgBox(QStringLiteral("(") + QString::number(e.Nummer) + QStringLiteral(") ") + e.Beschreibung,
                          Box::Critical | Box::OKOnly, QStringLiteral("Fehler"));
        return false;
    }
    QApplication::restoreOverrideCursor();
    if (m_kommandozeile.isEmpty())
        Plattform::MsgBox(QStringLiteral("Vorgang abgeschlossen."), Box::Information | Box::OKOnly,
                          QStringLiteral("Vorgang abgeschlossen"));
    return true;
}

void Form1::cmdBeenden_Click() { close(); }
