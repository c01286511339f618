#include "tools/lowrights/FormOberfläche.h"

#include "shared/ModulDateiAuswählen.h"
#include "shared/ModulGrundbefehle.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

FormOberfläche::FormOberfläche(const ModulLowrights::Konto& konto)
{
    setWindowTitle(QStringLiteral("Eingeschränktes Benutzerkonto"));
    QFont schrift(QStringLiteral("Verdana"));
    schrift.setPointSizeF(8.25);
    setFont(schrift);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Ihre Autorisation ist zum Fortsetzen erforderlich."), this));
    auto* felder = new QFormLayout;
    TextBenutzername = new QLineEdit(konto.Benutzername, this);
    TextPasswort = new QLineEdit(konto.Passwort, this);
    TextPasswort->setEchoMode(QLineEdit::Password);
    TextDomäne = new QLineEdit(konto.Domaene, this);
    TextExe = new QLineEdit(konto.Programm, this);
    cmdDurchsuchen = new QPushButton(QStringLiteral(".."), this);
    auto* exe = new QHBoxLayout;
    exe->addWidget(TextExe);
    exe->addWidget(cmdDurchsuchen);
    CheckAutoLogin = new QCheckBox(QStringLiteral("Diese Abfrage nicht mehr stellen"), this);
    CheckAutoLogin->setChecked(konto.Autologin);
    felder->addRow(QStringLiteral("Benutzername: "), TextBenutzername);
    felder->addRow(QStringLiteral("Passwort:"), TextPasswort);
    felder->addRow(QStringLiteral("Domäne (optional):"), TextDomäne);
    felder->addRow(QStringLiteral("Startdatei des Velmora Quintaros:"), exe);
    felder->addRow(QStringLiteral("Automatisch starten:"), CheckAutoLogin);
    layout->addLayout(felder);
    auto* knoepfe = new QHBoxLayout;
    cmdOk = new QPushButton(QStringLiteral("&OK"), this);
    cmdOk->setDefault(true);
    cmdAbbrechen = new QPushButton(QStringLiteral("&Abbrechen"), this);
    knoepfe->addStretch();
    knoepfe->addWidget(cmdOk);
    knoepfe->addWidget(cmdAbbrechen);
    layout->addLayout(knoepfe);
    connect(cmdOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdDurchsuchen, &QPushButton::clicked, this, &FormOberfläche::cmdDurchsuchen_Click);
}

void FormOberfläche::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    TextPasswort->setFocus();
}

void FormOberfläche::cmdDurchsuchen_Click()
{
    const QString pfad = ModulDateiAuswählen::DateiAuswaehlen(QStringLiteral("launchgate|launchgate"),
                                                              ModulGrundbefehle::GetPfad(TextExe->text()));
    if (!pfad.isEmpty())
        TextExe->setText(pfad);
}

ModulLowrights::Konto FormOberfläche::Werte() const
{
    ModulLowrights::Konto k;
    k.Benutzername = TextBenutzername->text();
    k.Passwort = TextPasswort->text();
    k.Domaene = TextDomäne->text();
    k.Programm = TextExe->text();
    k.Autologin = CheckAutoLogin->isChecked();
    return k;
}

bool FormOberfläche::Abfragen(ModulLowrights::Konto& konto)
{
    FormOberfläche form(konto);
    if (form.exec() != QDialog::Accepted)
        return false;
    konto = form.Werte();
    return true;
}
