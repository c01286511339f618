// The page "Schaltflächen": the scrolling list of the special buttons with their
// pictures and tooltips, the chosen row and the three commands beside it.
#include "guidora/settings/FormEinstellungen.h"

#include "guidora/core/ModulMain.h"
#include "guidora/core/ModulNachschlagen.h"
#include "guidora/settings/ModulSpezialButtonEditor.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>

EinstellungenButtonliste::EinstellungenButtonliste(QWidget* eltern) : QWidget(eltern)
{
    setAutoFillBackground(true);
    setFocusPolicy(Qt::ClickFocus);
}

void EinstellungenButtonliste::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    for (const Band& b : Baender)
        p.fillRect(b.rechteck, b.farbe);
}

void EinstellungenButtonliste::mousePressEvent(QMouseEvent* e)
{
    setFocus();
    if (MausGedrueckt)
        MausGedrueckt(int(e->position().y()));
}

void EinstellungenButtonliste::keyPressEvent(QKeyEvent* e)
{
    if (TasteGedrueckt)
        TasteGedrueckt(e->key());
    QWidget::keyPressEvent(e);
}

namespace {
int Unten(const QWidget* w)
{
    return w->y() + w->height();
}
}

void FormEinstellungen::SpezialButtonListeAufbauen(int16_t AuswahlIndex)
{
    SpezialButtonListe& liste = ModulMain::colSpezialButtons;
    const int n = liste.Count();
    PictureButtons->Baender.clear();
    const QColor grund = PictureButtons->palette().color(QPalette::Window);
    int unten = 0;
    for (int i = 1; i <= n; ++i) {
        cSpezialButton& knopf = liste(i);
        const cSpezialButtonGrafik* grafik = ModulNachschlagen::GetSpezialButtonGrafik(knopf.Grafik);
        // Further rows are copies of the first.
        while (PictureSpezialButton.size() < i) {
            QLabel* vorlage = PictureSpezialButton.first();
            auto* bild = new QLabel(PictureButtons);
            bild->setObjectName(vorlage->objectName());
            bild->setAutoFillBackground(true);
            bild->setPalette(vorlage->palette());
            bild->setAlignment(vorlage->alignment());
            bild->setGeometry(vorlage->geometry());
            bild->setFocusPolicy(Qt::ClickFocus);
            bild->setMouseTracking(true);
            bild->installEventFilter(this);
            PictureSpezialButton << bild;
        }
        while (LabelSpezialButton.size() < i) {
            QLabel* vorlage = LabelSpezialButton.first();
            auto* text = new QLabel(PictureButtons);
            text->setObjectName(vorlage->objectName());
            text->setWordWrap(true);
            text->setAutoFillBackground(true);
            text->setFont(vorlage->font());
            text->setGeometry(vorlage->geometry());
            text->setMouseTracking(true);
            text->installEventFilter(this);
            LabelSpezialButton << text;
        }
        QLabel* bild = PictureSpezialButton[i - 1];
        QLabel* text = LabelSpezialButton[i - 1];
        if (i > 1) {
            int y = Unten(LabelSpezialButton[i - 2]);
            if (Unten(PictureSpezialButton[i - 2]) > y)
                y = Unten(PictureSpezialButton[i - 2]);
            bild->move(bild->x(), y + 4);
            text->move(text->x(), y + 4);
        }
        // A missing picture set or file leaves the row's picture as it was.
        QPixmap pixmap;
        if (grafik && !grafik->GrafikDatei1.isEmpty() && !grafik->GrafikDatei1.contains(QLatin1Char('/')))
            pixmap.load(ModulMain::ProgrammPath + QStringLiteral("gifs/") + grafik->GrafikDatei1);
        if (!pixmap.isNull() && (pixmap.width() > bild->width() || pixmap.height() > bild->height()))
            pixmap = pixmap.scaled(bild->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (!pixmap.isNull())
            bild->setPixmap(pixmap);
        text->setText(knopf.Tooltiptext);
        text->move(bild->x() + bild->width() + 2, text->y());
        const int breite = std::max(0, PictureRahmenButtons->width() - text->x() - 5);
        text->resize(breite, std::max(text->heightForWidth(breite), text->fontMetrics().height()));
        unten = std::max(Unten(text), Unten(bild));
        knopf.Top = text->y();
        knopf.Height = unten - text->y();
        const bool gewaehlt = AuswahlIndex == i;
        const QColor hinten = gewaehlt ? QColor(0, 0, 128) : grund;
        const QColor vorne = gewaehlt ? QColor(255, 255, 255) : QColor(0, 0, 0);
        PictureButtons->Baender.push_back({QRect(QPoint(2, bild->y() - 1), QPoint(PictureButtons->width(), unten + 1)), hinten});
        QPalette p = text->palette();
        p.setColor(QPalette::Window, hinten);
        p.setColor(QPalette::WindowText, vorne);
        text->setPalette(p);
        bild->show();
        text->show();
        text->update();
    }
    for (int j = n + 1; j <= PictureSpezialButton.size(); ++j)
        PictureSpezialButton[j - 1]->hide();
    for (int j = n + 1; j <= LabelSpezialButton.size(); ++j)
        LabelSpezialButton[j - 1]->hide();
    if (n > 0)
        PictureButtons->resize(PictureButtons->width(), unten + 3);
    PictureButtons->update();
    if (PictureButtons->height() > PictureRahmenButtons->height()) {
        VScroll->show();
        VScroll->raise();
        const int maximum = std::min(PictureButtons->height() - PictureRahmenButtons->height(), 32767);
        VScroll->setMaximum(maximum);
        VScroll->setMinimum(1);
        VScroll->setPageStep(maximum);
        VScroll->setSingleStep(1);
    } else {
        VScroll->hide();
    }
    const bool gueltig = AuswahlIndex >= 1 && AuswahlIndex <= n;
    const bool bearbeitbar = gueltig && !liste(AuswahlIndex).SystemButton;
    CommandEdit->setEnabled(bearbeitbar);
    CommandLöschen->setEnabled(bearbeitbar);
    CommandNeu->setEnabled(n < 30);
}

void FormEinstellungen::SpezialButton_Click(int Index)
{
    SpezialButtonAuswahl = int16_t(Index);
    SpezialButtonListeAufbauen(SpezialButtonAuswahl);
}

void FormEinstellungen::PictureButtons_MouseDown(int y)
{
    const SpezialButtonListe& liste = ModulMain::colSpezialButtons;
    for (int i = 1; i <= liste.Count(); ++i) {
        const cSpezialButton& k = liste(i);
        if (k.Top <= y && y <= k.Top + k.Height) {
            SpezialButtonAuswahl = int16_t(i);
            SpezialButtonListeAufbauen(SpezialButtonAuswahl);
        }
    }
}

void FormEinstellungen::VScroll_Change()
{
    PictureButtons->move(0, -VScroll->value());
}

void FormEinstellungen::CommandNeu_Click()
{
    const bool geaendert = werkzeuge.SchaltflaecheHinzufuegen ? werkzeuge.SchaltflaecheHinzufuegen(this)
                                                              : ModulSpezialButtonEditor::SchaltflaecheHinzufuegen(this);
    if (!geaendert)
        return;
    SpezialButtonListeAufbauen(0);
    SpezialButtonsGeändert = true;
}

void FormEinstellungen::CommandEdit_Click()
{
    const bool geaendert = werkzeuge.SchaltflaecheEditieren
                               ? werkzeuge.SchaltflaecheEditieren(this, SpezialButtonAuswahl)
                               : ModulSpezialButtonEditor::SchaltflaecheEditieren(this, SpezialButtonAuswahl);
    if (!geaendert)
        return;
    SpezialButtonListeAufbauen(0);
    SpezialButtonsGeändert = true;
}

void FormEinstellungen::CommandLöschen_Click()
{
    const bool geaendert = werkzeuge.SchaltflaecheEntfernen ? werkzeuge.SchaltflaecheEntfernen(SpezialButtonAuswahl)
                                                            : ModulSpezialButtonEditor::SchaltflaecheEntfernen(SpezialButtonAuswahl);
    if (!geaendert)
        return;
    SpezialButtonListeAufbauen(0);
    SpezialButtonsGeändert = true;
}
