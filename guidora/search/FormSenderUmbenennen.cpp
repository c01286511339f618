#include "guidora/search/FormSenderUmbenennen.h"

#include "guidora/search/Dialoghilfen.h"

#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

FormSenderUmbenennen::FormSenderUmbenennen(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormSenderUmbenennen"));
    setWindowTitle(QStringLiteral("Bezeichnung ändern"));
    setFixedSize(300, 200);
    Dialoghilfen::BannerEinrichten(this, QStringLiteral("Sie können den Anzeigetext für diesen Sender ändern oder eine Nummer voranstellen."))
        ->parentWidget()->setFixedWidth(300);
    const char* beschriftungen[] = {"Nummerierung :", "Bezeichnung :", "Kurzbezeichnung :"};
    QLineEdit** felder[] = {&TextNummerierung, &TextBezeichnung, &TextKurzbezeichnung};
    QFont fett = font();
    fett.setBold(true);
    for (int i = 0; i < 3; ++i) {
        auto* l = new QLabel(QString::fromUtf8(beschriftungen[i]), this);
        l->setFont(fett);
        l->setGeometry(8, 59 + i * 23, 150, 20);
        *felder[i] = new QLineEdit(this);
        (*felder[i])->setFont(fett);
        (*felder[i])->setGeometry(162, 59 + i * 23, 128, 21);
    }
    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setDefault(true);
    ok->setGeometry(130, 160, 78, 28);
    auto* abbrechen = new QPushButton(QStringLiteral("&Abbrechen"), this);
    abbrechen->setGeometry(212, 160, 78, 28);
    connect(ok, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(abbrechen, &QPushButton::clicked, this, [this] { cmdAbbrechen_Click(); });
}

void FormSenderUmbenennen::Fill()
{
    TextNummerierung->setText(Nummerierung);
    TextBezeichnung->setText(Bezeichnung);
    TextKurzbezeichnung->setText(Kurzbezeichnung);
}

void FormSenderUmbenennen::cmdOk_Click()
{
    Nummerierung = TextNummerierung->text();
    Bezeichnung = TextBezeichnung->text();
    Kurzbezeichnung = TextKurzbezeichnung->text();
    accept();
}

void FormSenderUmbenennen::cmdAbbrechen_Click()
{
    reject();
}
