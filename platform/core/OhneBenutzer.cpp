#include "OhneBenutzer.h"
#include "Programmordner.h"
#include "Protokoll.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QMutex>
#include <QPointer>
#include <atomic>

namespace Plattform {
namespace {
std::atomic<bool> g_versteckt{false};
QMutex g_mutex;
QString g_programmlog;

bool VersteckterAufruf()
{
    if (!QCoreApplication::instance())
        return false;
    static const bool versteckt = [] {
        const QStringList argumente = QCoreApplication::arguments();
        for (qsizetype i = 1; i < argumente.size(); ++i)
            if (argumente[i].compare(QLatin1String("/hidden"), Qt::CaseInsensitive) == 0)
                return true;
        return false;
    }();
    return versteckt;
}

// A modal dialog shown while nobody is there is cancelled as soon as its loop runs, so
// exec() returns Rejected instead of waiting.
class ModalWaechter : public QObject {
public:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        if (ereignis->type() != QEvent::Show || !objekt->isWidgetType())
            return false;
        auto* dialog = qobject_cast<QDialog*>(objekt);
        if (!dialog || !dialog->isWindow() || dialog->windowModality() == Qt::NonModal || !OhneBenutzer())
            return false;
        FensterOhneBenutzerAbbrechen(dialog->windowTitle());
        QPointer<QDialog> zeiger(dialog);
        QMetaObject::invokeMethod(
            dialog,
            [zeiger] {
                if (!zeiger)
                    return;
                zeiger->reject();
                // A dialog whose own cancel asks first (and gets No) still has to end.
                if (zeiger && zeiger->isVisible())
                    zeiger->done(QDialog::Rejected);
            },
            Qt::QueuedConnection);
        return false;
    }
};

void WaechterEinrichten()
{
    static ModalWaechter* waechter = nullptr;
    if (!waechter) {
        waechter = new ModalWaechter;
        QCoreApplication::instance()->installEventFilter(waechter);
    }
}
}

void OhneBildschirmVorbereiten()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

void VersteckterLaufSetzen(bool versteckt) { g_versteckt = versteckt; }

bool VersteckterLauf() { return g_versteckt || VersteckterAufruf(); }

bool OhneBildschirm()
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return true;
    const QString plattform = QGuiApplication::platformName();
    return plattform == QLatin1String("offscreen") || plattform == QLatin1String("minimal");
}

bool OhneBenutzer()
{
    if (VersteckterLauf())
        return true;
    if (!OhneBildschirm())
        return false;
    return !(QCoreApplication::instance() && QCoreApplication::instance()->property("quintaroFenstertreiber").toBool());
}

void ProgrammlogSetzen(const QString& datei)
{
    QMutexLocker lock(&g_mutex);
    g_programmlog = datei;
}

QString Programmlog()
{
    QMutexLocker lock(&g_mutex);
    if (!g_programmlog.isEmpty())
        return g_programmlog;
    return ProgrammDateiname().toLower() + QStringLiteral(".log");
}

void OhneBenutzerProtokollieren(const QString& titel, const QString& text, const QString& antwort)
{
    const QString meldung = (titel.trimmed().isEmpty() ? QString() : titel.trimmed() + QStringLiteral(": ")) + text.simplified();
    const QString zeile = meldung + QStringLiteral(" [ohne Benutzer: ") + antwort + u']';
    // The terminal gets the message in words: an "OK" only took note of it, any other
    // answer is the choice the program made in the user's place.
    if (antwort == u"OK")
        qWarning("%s", qPrintable(meldung));
    else
        qWarning("%s (ohne Fenster beantwortet: %s)", qPrintable(meldung), qPrintable(antwort));
    ZeileAnhaengen(QDir(Programmordner()).filePath(Programmlog()), Protokollzeile(zeile, true, true));
}

bool FensterOhneBenutzerAbbrechen(const QString& titel)
{
    if (!OhneBenutzer())
        return false;
    OhneBenutzerProtokollieren(titel, QStringLiteral("Fenster ohne Benutzer geschlossen"), QStringLiteral("Abbrechen"));
    return true;
}
}

// Every application watches for modal dialogs from its start.
static void ModalWaechterEinrichten() { Plattform::WaechterEinrichten(); }
Q_COREAPP_STARTUP_FUNCTION(ModalWaechterEinrichten)
