#pragma once
// Message and input boxes. Programs show Qt dialogs; tests answer from a script and runs
// without a user answer with the choice that stops, so library code can ask the user
// without a window.
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <memory>

namespace Box {
// Buttons
constexpr int OKOnly = 0, OKCancel = 1, AbortRetryIgnore = 2, YesNoCancel = 3, YesNo = 4, RetryCancel = 5;
// Icons and options
constexpr int Critical = 16, Question = 32, Exclamation = 48, Information = 64;
constexpr int DefaultButton2 = 256, DefaultButton3 = 512, SystemModal = 4096, SetForeground = 0x10000;
// Results
constexpr int OK = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7;
}

class Prompter {
public:
    virtual ~Prompter() = default;
    virtual int Nachricht(const QString& text, int stil, const QString& titel) = 0;
    // Returns the typed text; an empty text on cancel.
    virtual QString Eingabe(const QString& frage, const QString& titel, const QString& vorgabe) = 0;
    // A note with only OK that holds nothing up: the program goes on while it stands. Where
    // no window shows it (a script, a run without a user) it is a message box. A window that
    // shows it closes it by itself once `hinfaellig` (asked each second) says it no longer
    // holds.
    virtual void Hinweis(const QString& text, int stil, const QString& titel, const std::function<bool()>& hinfaellig = {})
    {
        (void)hinfaellig;
        Nachricht(text, stil & ~7, titel);
    }
};

// Answers from a queue; records every box it was asked. An empty queue answers with
// the box's default button (input: the preset).
class SkriptPrompter : public Prompter {
public:
    struct Gezeigt {
        QString text;
        int stil;
        QString titel;
    };
    std::deque<int> antworten;
    std::deque<QString> eingaben;
    std::vector<Gezeigt> gezeigt;

    int Nachricht(const QString& text, int stil, const QString& titel) override;
    QString Eingabe(const QString& frage, const QString& titel, const QString& vorgabe) override;
};

namespace Plattform {
// The title of a box that names none: the product's, never a program's file name.
QString Boxtitel(const QString& titel);
// The default button's result for a box style.
int StandardAntwort(int stil);
// What a run without a window answers: the choice that stops (Cancel, Abort, No), else OK.
int FensterloseAntwort(int stil);
int MsgBox(const QString& text, int stil = Box::OKOnly, const QString& titel = {});
QString InputBox(const QString& frage, const QString& titel = {}, const QString& vorgabe = {});
// The note of Prompter::Hinweis; returns at once where a window shows it.
void Hinweis(const QString& text, int stil = Box::Information, const QString& titel = {},
             const std::function<bool()>& hinfaellig = {});
// Installs a prompter (tests); nullptr returns to the default (Qt dialogs while a user
// can see them, else the windowless answers of OhneBenutzer.h, written to the log).
void PrompterSetzen(std::shared_ptr<Prompter> p);
Prompter& AktuellerPrompter();
}
