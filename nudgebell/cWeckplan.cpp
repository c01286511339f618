#include "nudgebell/cWeckplan.h"

#include "nudgebell/ModulTermine.h"

#include <QSet>

namespace {
const QString CRLF = QStringLiteral("\r\n");

// A reminder is the same one across rebuilds when its moment and its text are.
QString Schluessel(const cTermin& t)
{
    return QString::number(t.WeckZeit, 'g', 17) + u'|' + t.WeckText;
}
}

const QString cWeckplan::Kopfzeile = QStringLiteral("Sie wollten sich erinnern lassen.");

cWeckplan::cWeckplan(TerminListe& termine, TerminListe& erinnerungen) : m_termine(termine), m_erinnerungen(erinnerungen) {}

bool cWeckplan::FaelligeSammeln(double jetzt, QString& text)
{
    bool gefeuert = false;
    for (const auto& t : m_termine) {
        if (!(jetzt >= t->WeckZeit && t->Aktiv))
            continue;
        if (text.isEmpty())
            text = Kopfzeile + CRLF;
        if (t->WeckText.toLower() != QStringLiteral("(kurzzeiterinnerung)") && !t->WeckText.isEmpty())
            text += t->WeckText + CRLF;
        gefeuert = true;
        if (t->Intervall == 0) {
            t->Aktiv = false;
        } else {
            while (t->WeckZeit <= jetzt)
                if (!ModulTermine::EinSchritt(*t))
                    break;
        }
    }
    for (const auto& t : m_erinnerungen) {
        if (!(jetzt >= t->WeckZeit && t->Aktiv))
            continue;
        if (text.isEmpty())
            text = Kopfzeile + CRLF;
        text += CRLF + t->WeckText;
        gefeuert = true;
        t->Aktiv = false;
    }
    return gefeuert;
}

void cWeckplan::ErinnerungenErsetzen(const TerminListe& gelesen, double jetzt)
{
    QSet<QString> wartend;
    for (const auto& t : m_erinnerungen)
        if (t->Aktiv && t->WeckZeit < jetzt)
            wartend.insert(Schluessel(*t));
    m_erinnerungen.Clear();
    for (const auto& t : gelesen)
        if (t->WeckZeit >= jetzt || wartend.contains(Schluessel(*t)))
            m_erinnerungen.Add(t);
}
