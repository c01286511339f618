// The reminder program's window and its what-is-on menu.
#include "tools/fensterbild/Aufnahme.h"

#include "nudgebell/FormNudgebell.h"
#include "nudgebell/FormOrnavelMenue.h"
#include "nudgebell/ModulMenue.h"

#include <QApplication>
#include <QTimer>

int NudgebellBilder()
{
    qApp->setProperty("quintaroFenstertreiber", true);
    qApp->setQuitOnLastWindowClosed(false);
    Aufnahme::WaechterStarten();
    return FormNudgebell::Programm({}, [](FormNudgebell& form) {
        QTimer::singleShot(0, &form, [&form] {
            form.HauptfensterAnzeigen();
            form.resize(std::max(form.width(), 520), std::max(form.height(), 380));
            Aufnahme::Speichern(&form, QStringLiteral("nudgebell"));
            Aufnahme::Fenster(QStringLiteral("nudgebell-menue"), [&form] { form.TrayRechtsklick(); },
                              [] { return static_cast<QWidget*>(ModulMenue::HauptMenue()); });
            form.WeckerBeenden(false);
            QApplication::exit(0);
        });
    });
}
