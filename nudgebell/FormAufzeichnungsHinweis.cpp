#include "nudgebell/FormAufzeichnungsHinweis.h"

#include "shared/ModulAlwaysOnTop.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {
QPointer<FormAufzeichnungsHinweis> g_fenster;
}

FormAufzeichnungsHinweis& FormAufzeichnungsHinweis::Instanz()
{
    if (!g_fenster)
        g_fenster = new FormAufzeichnungsHinweis();
    return *g_fenster;
}

bool FormAufzeichnungsHinweis::Geladen()
{
    return !g_fenster.isNull();
}

void FormAufzeichnungsHinweis::Entladen()
{
    delete g_fenster.data();
}

FormAufzeichnungsHinweis::FormAufzeichnungsHinweis() : QWidget(nullptr, Qt::Dialog)
{
    setWindowTitle(QStringLiteral("Hinweis zur Aufzeichnung"));
    auto* bild = new QLabel(this);
    bild->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
    auto* achtung = new QLabel(QStringLiteral("Achtung !"), this);
    QFont f = achtung->font();
    f.setBold(true);
    achtung->setFont(f);
    auto* text = new QLabel(
        QStringLiteral("In einer Minute startet die Aufzeichnung einer Sendung mit den Velmora Quintaro. Bitte achten Sie darauf, "
                       "dass keine anderen Programme Ihre TV-Karte verwenden, oder den Computer auslasten. Dieser Hinweis wird "
                       "automatisch zu Beginn der Aufzeichnung ausgeblendet."),
        this);
    text->setWordWrap(true);
    cmdOK = new QPushButton(QStringLiteral("&Ok"), this);
    connect(cmdOK, &QPushButton::clicked, this, &FormAufzeichnungsHinweis::cmdOK_Click);
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(achtung);
    rechts->addWidget(text);
    rechts->addWidget(cmdOK, 0, Qt::AlignRight);
    auto* l = new QHBoxLayout(this);
    l->addWidget(bild, 0, Qt::AlignTop);
    l->addLayout(rechts);
    resize(380, 150);
}

void FormAufzeichnungsHinweis::cmdOK_Click()
{
    ModulAlwaysOnTop::AlwaysOnTopSetzen(this, false);
    hide();
}

void FormAufzeichnungsHinweis::closeEvent(QCloseEvent* e)
{
    if (e->spontaneous()) {
        cmdOK_Click();
        e->ignore();
        return;
    }
    e->accept();
}
