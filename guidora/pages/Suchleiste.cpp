#include "guidora/pages/Suchleiste.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QShortcut>
#include <QStyle>
#include <QToolButton>
#include <QWebEngineFindTextResult>
#include <QWebEngineView>

namespace {
constexpr int Rand = 4;

QToolButton* Knopf(QWidget* eltern, const QString& text, const QString& hinweis)
{
    auto* k = new QToolButton(eltern);
    k->setText(text);
    k->setToolTip(hinweis);
    k->setAutoRaise(true);
    k->setFocusPolicy(Qt::NoFocus);
    return k;
}
}

Suchleiste* Suchleiste::Von(QWebEngineView* browser)
{
    if (!browser)
        return nullptr;
    if (auto* leiste = browser->findChild<Suchleiste*>(QString(), Qt::FindDirectChildrenOnly))
        return leiste;
    return new Suchleiste(browser);
}

Suchleiste::Suchleiste(QWebEngineView* browser) : QFrame(browser), m_browser(browser)
{
    setObjectName(QStringLiteral("Suchleiste"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    auto* zeile = new QHBoxLayout(this);
    zeile->setContentsMargins(Rand, 2, 2, 2);
    zeile->setSpacing(2);
    zeile->addWidget(new QLabel(QStringLiteral("Suchen:"), this));
    m_feld = new QLineEdit(this);
    m_feld->setMinimumWidth(140);
    m_feld->setClearButtonEnabled(true);
    zeile->addWidget(m_feld);
    m_treffer = new QLabel(this);
    m_treffer->setMinimumWidth(70);
    zeile->addWidget(m_treffer);
    m_zurueck = Knopf(this, QStringLiteral("\u25B2"), QStringLiteral("Vorherige Stelle (Umschalt+Eingabe)"));
    m_weiter = Knopf(this, QStringLiteral("\u25BC"), QStringLiteral("Nächste Stelle (Eingabe)"));
    m_zu = Knopf(this, QStringLiteral("\u2715"), QStringLiteral("Schließen (Esc)"));
    zeile->addWidget(m_zurueck);
    zeile->addWidget(m_weiter);
    zeile->addWidget(m_zu);
    connect(m_zurueck, &QToolButton::clicked, this, &Suchleiste::Zurueck);
    connect(m_weiter, &QToolButton::clicked, this, &Suchleiste::Weiter);
    connect(m_zu, &QToolButton::clicked, this, &Suchleiste::Schliessen);
    // Typing searches from the top again, as a browser's find does.
    connect(m_feld, &QLineEdit::textEdited, this, [this] { Suchen(false); });
    m_feld->installEventFilter(this);
    browser->installEventFilter(this);

    auto* kuerzel = new QShortcut(QKeySequence::Find, browser);
    kuerzel->setContext(Qt::WidgetWithChildrenShortcut);
    connect(kuerzel, &QShortcut::activated, this, &Suchleiste::Oeffnen);
    hide();
}

void Suchleiste::Oeffnen()
{
    Platzieren();
    show();
    raise();
    m_feld->setFocus(Qt::ShortcutFocusReason);
    m_feld->selectAll();
    if (!m_feld->text().isEmpty())
        Suchen(false);
}

void Suchleiste::Schliessen()
{
    hide();
    m_treffer->clear();
    m_browser->findText(QString());
    m_browser->setFocus(Qt::OtherFocusReason);
}

void Suchleiste::Weiter() { Suchen(false); }

void Suchleiste::Zurueck() { Suchen(true); }

QString Suchleiste::Treffertext() const { return m_treffer->text(); }

void Suchleiste::Suchen(bool rueckwaerts)
{
    const QString text = m_feld->text();
    if (text.isEmpty()) {
        m_treffer->clear();
        m_browser->findText(QString());
        return;
    }
    QPointer<QLabel> treffer(m_treffer);
    m_browser->findText(text, rueckwaerts ? QWebEnginePage::FindBackward : QWebEnginePage::FindFlags(),
                        [treffer](const QWebEngineFindTextResult& r) {
                            if (!treffer)
                                return;
                            treffer->setText(r.numberOfMatches() == 0
                                                 ? QStringLiteral("Keine Treffer")
                                                 : QStringLiteral("%1 von %2").arg(r.activeMatch()).arg(r.numberOfMatches()));
                        });
}

void Suchleiste::Platzieren()
{
    adjustSize();
    const QSize g = sizeHint();
    move(std::max(0, m_browser->width() - g.width() - Rand), Rand);
    resize(std::min(g.width(), m_browser->width()), g.height());
}

bool Suchleiste::eventFilter(QObject* o, QEvent* e)
{
    if (o == m_browser && e->type() == QEvent::Resize && isVisible())
        Platzieren();
    if (o == m_feld && e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Escape) {
            Schliessen();
            return true;
        }
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            Suchen(k->modifiers() & Qt::ShiftModifier);
            return true;
        }
    }
    return QFrame::eventFilter(o, e);
}

#include "moc_Suchleiste.cpp"
