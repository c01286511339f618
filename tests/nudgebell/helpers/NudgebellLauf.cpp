// The reminder program for the exit tests: once its window has loaded it sets a five-minute
// short-time alarm, prints "bereit" and leaves by the way its first argument names
// ("schliessfeld", "menue", "exit"); for "warten" it waits for a signal or a control line.
// For "beobachten" it sets no alarm and, for each line "menue" on its standard input, prints
// its tray menu's main entries ("befehl<TAB>text", "sendung<TAB>channel<TAB>title",
// "trennlinie"; after a command with a submenu, its rows "unter<TAB>command<TAB>channel<TAB>
// title") and then "ende"; for "fenster" the titles of its shown windows ("fenster<TAB>title",
// a popup with its text on one line after another tab) and "ende"; for "guidora <line>" it hands the line
// to the main program as its menu does, then "ende". The input's end ends it. Every question
// is answered No.
#include "nudgebell/FormHinweis.h"
#include "nudgebell/FormNudgebell.h"
#include "nudgebell/FormOrnavelMenue.h"
#include "nudgebell/ModulMenue.h"
#include "platform/core/Prompter.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSocketNotifier>
#include <QTimer>
#include <cstdio>
#include <memory>
#include <unistd.h>

namespace {
class NeinPrompter : public Prompter {
public:
    int Nachricht(const QString& text, int stil, const QString& titel) override
    {
        std::fprintf(stderr, "[%s] %s\n", qPrintable(titel), qPrintable(text));
        const int knoepfe = stil & 7;
        return knoepfe == Box::YesNo || knoepfe == Box::YesNoCancel ? Box::No : Plattform::StandardAntwort(stil);
    }
    QString Eingabe(const QString&, const QString&, const QString& vorgabe) override { return vorgabe; }
};

// Releases the left button over "Beenden .." in the main menu window, as a click does.
void BeendenKlicken()
{
    FormOrnavelMenue* h = ModulMenue::HauptMenue();
    h->PaintMenue(0, 0);
    h->show();
    for (const auto& p : h->MenuePunkte) {
        if (p->Name != QStringLiteral("mBeenden2"))
            continue;
        const QPointF stelle(5, p->Y1.ToLong() + 3);
        QMouseEvent los(QEvent::MouseButtonRelease, stelle, h->PicPaint->mapToGlobal(stelle), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
        QApplication::sendEvent(h->PicPaint, &los);
        return;
    }
    std::fputs("kein Beenden-Eintrag\n", stderr);
}

void MenueZeigen()
{
    for (const auto& p : ModulMenue::HauptMenue()->MenuePunkte) {
        if (p->Typ == cMenuePunkt::Befehl) {
            std::printf("befehl\t%s\n", qPrintable(p->Text));
            if (p->UnterMenue)
                for (const auto& u : p->UnterMenue->MenuePunkte)
                    if (u->Typ == cMenuePunkt::Sendung)
                        std::printf("unter\t%s\t%s\t%s\n", qPrintable(p->Text), qPrintable(u->Sender), qPrintable(u->Beschreibung));
        } else if (p->Typ == cMenuePunkt::Sendung) {
            std::printf("sendung\t%s\t%s\n", qPrintable(p->Sender), qPrintable(p->Beschreibung));
        } else {
            std::puts("trennlinie");
        }
    }
    std::puts("ende");
    std::fflush(stdout);
}

void FensterZeigen()
{
    const FormHinweis* hinweis = FormHinweis::Geladen() ? &FormHinweis::Instanz() : nullptr;
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            std::printf("fenster\t%s%s\n", qPrintable(w->windowTitle()),
                        w == hinweis ? qPrintable(u'\t' + hinweis->LabelHinweisText->text().simplified()) : "");
    std::puts("ende");
    std::fflush(stdout);
}

// Answers the lines of the standard input; its end ends the program.
void Beobachten(FormNudgebell& f)
{
    auto* eingabe = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, &f);
    auto rest = std::make_shared<QByteArray>();
    QObject::connect(eingabe, &QSocketNotifier::activated, &f, [eingabe, rest] {
        char puffer[256];
        const ssize_t n = ::read(STDIN_FILENO, puffer, sizeof puffer);
        if (n <= 0) {
            eingabe->setEnabled(false);
            QCoreApplication::exit(0);
            return;
        }
        rest->append(puffer, int(n));
        for (qsizetype ende; (ende = rest->indexOf('\n')) >= 0;) {
            const QByteArray zeile = rest->left(ende);
            rest->remove(0, ende + 1);
            if (zeile == "menue")
                MenueZeigen();
            else if (zeile == "fenster")
                FensterZeigen();
            else if (zeile.startsWith("guidora ")) {
                FormNudgebell::Aktuell()->SteuertextAnGuidoraUebergeben(QString::fromUtf8(zeile.mid(8)));
                std::puts("ende");
                std::fflush(stdout);
            }
        }
    });
}
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    QStringList argumente = app.arguments().mid(1);
    const QString weg = argumente.isEmpty() ? QString() : argumente.takeFirst();
    Plattform::PrompterSetzen(std::make_shared<NeinPrompter>());
    return FormNudgebell::Programm(argumente, [weg](FormNudgebell& f) {
        if (weg == QStringLiteral("beobachten"))
            Beobachten(f);
        else
            f.KurzZeitWeckerAktivieren(5);
        QTimer::singleShot(0, &f, [&f, weg] {
            std::fputs("bereit\n", stdout);
            std::fflush(stdout);
            if (weg == QStringLiteral("schliessfeld"))
                f.Form_QueryUnload(true);
            else if (weg == QStringLiteral("menue"))
                BeendenKlicken();
            else if (weg == QStringLiteral("exit"))
                QCoreApplication::exit(0);
        });
    });
}
