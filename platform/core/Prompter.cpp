#include "Prompter.h"
#include "OhneBenutzer.h"
#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <mutex>

namespace {

std::mutex g_mutex;
std::shared_ptr<Prompter> g_prompter;

std::vector<int> Ergebnisse(int stil)
{
    switch (stil & 7) {
    case Box::OKCancel: return {Box::OK, Box::Cancel};
    case Box::AbortRetryIgnore: return {Box::Abort, Box::Retry, Box::Ignore};
    case Box::YesNoCancel: return {Box::Yes, Box::No, Box::Cancel};
    case Box::YesNo: return {Box::Yes, Box::No};
    case Box::RetryCancel: return {Box::Retry, Box::Cancel};
    default: return {Box::OK};
    }
}

QString Beschriftung(int ergebnis)
{
    switch (ergebnis) {
    case Box::OK: return QStringLiteral("OK");
    case Box::Cancel: return QStringLiteral("Abbrechen");
    case Box::Abort: return QStringLiteral("&Abbrechen");
    case Box::Retry: return QStringLiteral("&Wiederholen");
    case Box::Ignore: return QStringLiteral("&Ignorieren");
    case Box::Yes: return QStringLiteral("&Ja");
    case Box::No: return QStringLiteral("&Nein");
    }
    return {};
}

// Runs without a user cannot ask anyone: every box is answered with the choice that
// stops (Cancel, Abort, No), so a retry box never loops for ever; an input box is
// cancelled. The text goes to the program's log and the terminal, where a line without a
// title of its own says which program wrote it.
class StillerPrompter : public Prompter {
public:
    int Nachricht(const QString& text, int stil, const QString& titel) override
    {
        const int antwort = Plattform::FensterloseAntwort(stil);
        Plattform::OhneBenutzerProtokollieren(Zeilentitel(titel), text, Beschriftung(antwort).remove(u'&'));
        return antwort;
    }
    QString Eingabe(const QString& frage, const QString& titel, const QString&) override
    {
        Plattform::OhneBenutzerProtokollieren(Zeilentitel(titel), frage, QStringLiteral("Abbrechen"));
        return {};
    }

private:
    static QString Zeilentitel(const QString& titel) { return titel.isEmpty() ? QCoreApplication::applicationName() : titel; }
};

// The box with its icon, title and buttons; the buttons in the order of the results.
void BoxEinrichten(QMessageBox& box, const QString& text, int stil, const QString& titel, std::vector<QPushButton*>& knoepfe)
{
    box.setWindowTitle(Plattform::Boxtitel(titel));
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    switch (stil & 0x70) {
    case Box::Critical: box.setIcon(QMessageBox::Critical); break;
    case Box::Question: box.setIcon(QMessageBox::Question); break;
    case Box::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case Box::Information: box.setIcon(QMessageBox::Information); break;
    default: break;
    }
    if (stil & (Box::SystemModal | Box::SetForeground))
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
    const auto ergebnisse = Ergebnisse(stil);
    for (int e : ergebnisse) {
        const QMessageBox::ButtonRole rolle =
            (e == Box::Cancel || e == Box::No) ? QMessageBox::RejectRole : QMessageBox::AcceptRole;
        knoepfe.push_back(box.addButton(Beschriftung(e), rolle));
    }
    const size_t standard = static_cast<size_t>((stil >> 8) & 3);
    box.setDefaultButton(knoepfe[std::min(standard, knoepfe.size() - 1)]);
    for (size_t i = 0; i < ergebnisse.size(); ++i)
        if (ergebnisse[i] == Box::Cancel || (ergebnisse.size() == 1))
            box.setEscapeButton(knoepfe[i]);
}

class QtPrompter : public Prompter {
public:
    int Nachricht(const QString& text, int stil, const QString& titel) override
    {
        QMessageBox box;
        std::vector<QPushButton*> knoepfe;
        BoxEinrichten(box, text, stil, titel, knoepfe);
        const auto ergebnisse = Ergebnisse(stil);
        box.exec();
        for (size_t i = 0; i < knoepfe.size(); ++i)
            if (box.clickedButton() == knoepfe[i])
                return ergebnisse[i];
        // Closed without a button: the escape answer.
        const auto it = std::find(ergebnisse.begin(), ergebnisse.end(), Box::Cancel);
        return it != ergebnisse.end() ? Box::Cancel : ergebnisse.back();
    }

    QString Eingabe(const QString& frage, const QString& titel, const QString& vorgabe) override
    {
        bool ok = false;
        const QString text = QInputDialog::getText(nullptr, Plattform::Boxtitel(titel), frage, QLineEdit::Normal, vorgabe, &ok);
        return ok ? text : QString();
    }

    void Hinweis(const QString& text, int stil, const QString& titel, const std::function<bool()>& hinfaellig) override
    {
        auto* box = new QMessageBox;
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setWindowModality(Qt::NonModal);
        std::vector<QPushButton*> knoepfe;
        BoxEinrichten(*box, text, stil & ~7, titel, knoepfe);
        // It goes with the program, like the program's own windows.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, box, &QWidget::close);
        if (hinfaellig) {
            auto* wache = new QTimer(box);
            QObject::connect(wache, &QTimer::timeout, box, [box, hinfaellig] {
                if (hinfaellig())
                    box->close();
            });
            wache->start(1000);
        }
        box->show();
    }
};

// Qt dialogs while a user can see them; the hidden-run flag can change during the run,
// so each box decides anew.
class StandardPrompter : public Prompter {
public:
    int Nachricht(const QString& text, int stil, const QString& titel) override
    {
        return Waehlen().Nachricht(text, stil, titel);
    }
    QString Eingabe(const QString& frage, const QString& titel, const QString& vorgabe) override
    {
        return Waehlen().Eingabe(frage, titel, vorgabe);
    }
    void Hinweis(const QString& text, int stil, const QString& titel, const std::function<bool()>& hinfaellig) override
    {
        Waehlen().Hinweis(text, stil, titel, hinfaellig);
    }

private:
    Prompter& Waehlen()
    {
        // Message boxes have no test driver: tests install their own prompter.
        if (Plattform::VersteckterLauf() || Plattform::OhneBildschirm())
            return m_still;
        return m_qt;
    }
    StillerPrompter m_still;
    QtPrompter m_qt;
};
}

int SkriptPrompter::Nachricht(const QString& text, int stil, const QString& titel)
{
    gezeigt.push_back({text, stil, titel});
    if (antworten.empty())
        return Plattform::StandardAntwort(stil);
    const int a = antworten.front();
    antworten.pop_front();
    return a;
}

QString SkriptPrompter::Eingabe(const QString& frage, const QString& titel, const QString& vorgabe)
{
    gezeigt.push_back({frage, -1, titel});
    if (eingaben.empty())
        return vorgabe;
    QString e = eingaben.front();
    eingaben.pop_front();
    return e;
}

namespace Plattform {

int StandardAntwort(int stil)
{
    const auto e = Ergebnisse(stil);
    const size_t standard = static_cast<size_t>((stil >> 8) & 3);
    return e[std::min(standard, e.size() - 1)];
}

int FensterloseAntwort(int stil)
{
    const auto e = Ergebnisse(stil);
    for (int bevorzugt : {Box::Cancel, Box::Abort, Box::No})
        if (std::find(e.begin(), e.end(), bevorzugt) != e.end())
            return bevorzugt;
    return StandardAntwort(stil);
}

Prompter& AktuellerPrompter()
{
    std::lock_guard lock(g_mutex);
    if (!g_prompter)
        g_prompter = std::make_shared<StandardPrompter>();
    return *g_prompter;
}

void PrompterSetzen(std::shared_ptr<Prompter> p)
{
    std::lock_guard lock(g_mutex);
    g_prompter = std::move(p);
}

int MsgBox(const QString& text, int stil, const QString& titel) { return AktuellerPrompter().Nachricht(text, stil, titel); }

QString InputBox(const QString& frage, const QString& titel, const QString& vorgabe)
{
    return AktuellerPrompter().Eingabe(frage, titel, vorgabe);
}

void Hinweis(const QString& text, int stil, const QString& titel, const std::function<bool()>& hinfaellig)
{
    AktuellerPrompter().Hinweis(text, stil, titel, hinfaellig);
}

QString Boxtitel(const QString& titel) { return titel.isEmpty() ? QStringLiteral("Velmora Quintaro") : titel; }
}
