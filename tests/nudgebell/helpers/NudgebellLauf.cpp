// The reminder program for the exit tests: once its window has loaded it sets a five-minute
// short-time alarm, prints "bereit" and leaves by the way its first argument names
// ("schliessfeld", "menue", "exit"); for "warten" it waits for a signal or a control line.
// Every question is answered No.
#include "nudgebell/FormNudgebell.h"
#include "nudgebell/FormOrnavelMenue.h"
#include "nudgebell/ModulMenue.h"
#include "platform/core/Prompter.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTimer>
#include <cstdio>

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
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    QStringList argumente = app.arguments().mid(1);
    const QString weg = argumente.isEmpty() ? QString() : argumente.takeFirst();
    Plattform::PrompterSetzen(std::make_shared<NeinPrompter>());
    return FormNudgebell::Programm(argumente, [weg](FormNudgebell& f) {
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
