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
#include <algorithm>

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

namespace {
// The layout for a text that fits, in twips.
constexpr int kBreite = 4755, kHoehe = 1905;
constexpr int kLabelOben = 165, kLabelHoehe = 1050, kLinie = 1275, kKnopfOben = 1395;

QPixmap Symbol(const QStyle* stil, bool fehler)
{
    return stil->standardIcon(fehler ? QStyle::SP_MessageBoxCritical : QStyle::SP_MessageBoxInformation).pixmap(32, 32);
}
}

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
    Picture1->setPixmap(Symbol(style(), false));
    FehlerLabel = new QLabel(this);
    FehlerLabel->setGeometry(Twips::Rechteck(810, kLabelOben, 3900, kLabelHoehe, this));
    QFont schrift(QStringLiteral("Verdana"));
    schrift.setPointSizeF(8.25);
    FehlerLabel->setFont(schrift);
    FehlerLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    FehlerLabel->setTextFormat(Qt::PlainText);
    FehlerLabel->setWordWrap(true);  // longer texts grow down to the separator
    Line1 = new QFrame(this);
    Line1->setFrameShape(QFrame::HLine);
    Fehlerok = new QPushButton(QStringLiteral("&OK"), this);
    connect(Fehlerok, &QPushButton::clicked, this, &FormFehler::Fehlerok_Click);
    Anordnen();
}

void FormFehler::TextSetzen(const QString& text, bool fehler)
{
    FehlerLabel->setText(text);
    if (fehler != m_fehler) {
        m_fehler = fehler;
        Picture1->setPixmap(Symbol(style(), fehler));
    }
    Anordnen();
}

void FormFehler::Anordnen()
{
    // The separator, the button and the window's foot move down by what the text needs
    // beyond the label's own height.
    const int labelHoehe = Twips::ZuPixel(kLabelHoehe, this);
    const int mehr = std::max(0, FehlerLabel->heightForWidth(FehlerLabel->width()) - labelHoehe);
    FehlerLabel->resize(FehlerLabel->width(), labelHoehe + mehr);
    const QRect linie = Twips::Rechteck(0, kLinie, kBreite, 15, this);
    Line1->setGeometry(linie.translated(0, mehr));
    Fehlerok->setGeometry(Twips::Rechteck(1755, kKnopfOben, 1290, 405, this).translated(0, mehr));
    setFixedSize(Twips::ZuPixel(kBreite, this), Twips::ZuPixel(kHoehe, this) + mehr);
}

void FormFehler::Fehlerok_Click()
{
    hide();
    TextSetzen(QString(), false);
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
    // A shown text reports a failure; an appended one (the run's closing line) keeps the symbol.
    f.TextSetzen(Text, true);
    if (Verborgen(Text))
        f.hide();
    else if (!f.isVisible())
        FensterZeigen(f);
}

void FehlerAnhaengen(const QString& Text)
{
    FormFehler& f = FormFehler::Instanz();
    f.TextSetzen(f.FehlerLabel->text() + Text, f.ZeigtFehler());
    if (Verborgen(Text))
        f.hide();
    else
        FensterZeigen(f);
}

void FehlerLoeschen() { FormFehler::Instanz().TextSetzen(QString(), false); }

QString FehlerText() { return FormFehler::Vorhanden() ? FormFehler::Instanz().FehlerLabel->text() : QString(); }

bool FehlerfensterSichtbar() { return FormFehler::Vorhanden() && FormFehler::Instanz().isVisible(); }

}
