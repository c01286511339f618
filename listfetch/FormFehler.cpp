#include "listfetch/FormFehler.h"

#include "listfetch/ModulFehler.h"
#include "listfetch/ModulZustand.h"
#include "platform/core/OhneBenutzer.h"
#include "shared/Twips.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

namespace {
FormFehler* g_fenster = nullptr;
}

FormFehler& FormFehler::Instanz()
{
    if (!g_fenster)
        g_fenster = new FormFehler;
    return *g_fenster;
}

bool FormFehler::Vorhanden() { return g_fenster != nullptr; }

FormFehler::FormFehler()
    : QDialog(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral("Download"));
    setModal(false);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    const QIcon symbol = style()->standardIcon(QStyle::SP_MessageBoxInformation);
    setWindowIcon(symbol);

    Picture1 = new QLabel(this);
    Picture1->setGeometry(Twips::Rechteck(105, 105, 480, 480, this));
    Picture1->setPixmap(symbol.pixmap(32, 32));
    FehlerLabel = new QLabel(this);
    FehlerLabel->setGeometry(Twips::Rechteck(810, 165, 3900, 1050, this));
    QFont schrift(QStringLiteral("Verdana"));
    schrift.setPointSizeF(8.25);
    FehlerLabel->setFont(schrift);
    FehlerLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    FehlerLabel->setTextFormat(Qt::PlainText);
    FehlerLabel->setWordWrap(true);  // longer texts grow down to the separator
    Line1 = new QFrame(this);
    Line1->setFrameShape(QFrame::HLine);
    Line1->setGeometry(Twips::Rechteck(0, 1275, 4755, 15, this));
    Fehlerok = new QPushButton(QStringLiteral("&OK"), this);
    Fehlerok->setGeometry(Twips::Rechteck(1755, 1395, 1290, 405, this));
    connect(Fehlerok, &QPushButton::clicked, this, &FormFehler::Fehlerok_Click);
    setFixedSize(Twips::ZuPixel(4755, this), Twips::ZuPixel(1905, this));
}

void FormFehler::Fehlerok_Click()
{
    hide();
    FehlerLabel->clear();
}

void FensterZeigen(FormFehler& f)
{
    if (!f.m_zentriert) {
        if (const QScreen* s = QGuiApplication::primaryScreen())
            f.move(s->availableGeometry().center() - f.rect().center());
        f.m_zentriert = true;
    }
    f.show();
    f.raise();
}

namespace ModulFehler {

bool FehlerfensterVerstecken = false;

namespace {
// The run ends waiting for this window to close: without a user it is never shown, and
// its text goes to the log.
bool Verborgen(const QString& Text)
{
    if (Plattform::OhneBenutzer()) {
        Plattform::OhneBenutzerProtokollieren(FormFehler::Instanz().windowTitle(), Text, QStringLiteral("OK"));
        return true;
    }
    return FehlerfensterVerstecken;
}
}

void FehlerAnzeigen(const QString& Text)
{
    ModulZustand::ServiceLog(QStringLiteral("Fehler:") + Text);
    FormFehler& f = FormFehler::Instanz();
    f.FehlerLabel->setText(Text);
    if (Verborgen(Text))
        f.hide();
    else if (!f.isVisible())
        FensterZeigen(f);
}

void FehlerAnhaengen(const QString& Text)
{
    FormFehler& f = FormFehler::Instanz();
    f.FehlerLabel->setText(f.FehlerLabel->text() + Text);
    if (Verborgen(Text))
        f.hide();
    else
        FensterZeigen(f);
}

void FehlerLoeschen() { FormFehler::Instanz().FehlerLabel->clear(); }

QString FehlerText() { return FormFehler::Vorhanden() ? FormFehler::Instanz().FehlerLabel->text() : QString(); }

bool FehlerfensterSichtbar() { return FormFehler::Vorhanden() && FormFehler::Instanz().isVisible(); }

}
