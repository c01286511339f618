#include "ModulFehlerbox.h"
#include "platform/core/Laufzeitfehler.h"
#include "platform/core/Prompter.h"

namespace ModulFehlerbox {
namespace {
std::function<void()> nachDerWahl;
}

QString Fehlertext(long nummer, const QString& beschreibung)
{
    return QStringLiteral("(") + QString::number(nummer) + QStringLiteral(") ") + beschreibung;
}

void NachDerWahlSetzen(std::function<void()> aktion)
{
    nachDerWahl = std::move(aktion);
}

bool Anweisung(const std::function<void()>& anweisung)
{
    for (;;) {
        long nummer;
        QString beschreibung;
        try {
            anweisung();
            return true;
        } catch (const Laufzeitfehler& f) {
            nummer = f.Nummer;
            beschreibung = f.Beschreibung.isEmpty() ? Laufzeitfehler::StandardBeschreibung(f.Nummer) : f.Beschreibung;
        } catch (const Abbruch&) {
            throw;
        } catch (const std::exception& f) {
            nummer = 1;
            beschreibung = QString::fromLocal8Bit(f.what());
        }
        const int wahl = Plattform::MsgBox(Fehlertext(nummer, beschreibung),
                                           Box::AbortRetryIgnore | Box::Critical | Box::DefaultButton2,
                                           QStringLiteral("Fehler"));
        if (nachDerWahl)
            nachDerWahl();
        if (wahl == Box::Ignore)
            return false;
        if (wahl != Box::Retry)
            throw Abbruch();
    }
}

bool OhneFehlerbox(const std::function<void()>& anweisung)
{
    try {
        anweisung();
        return true;
    } catch (const Abbruch&) {
        throw;
    } catch (const std::exception&) {
        return false;
    }
}

}
