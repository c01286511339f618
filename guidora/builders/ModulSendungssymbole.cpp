#include "guidora/builders/ModulSendungssymbole.h"

#include "guidora/builders/ModulSeitenrahmen.h"
#include "shared/cSendung.h"

using ModulSeitenrahmen::H;

namespace ModulSendungssymbole {

QString Bewertungstext(int bewertung)
{
    switch (bewertung) {
    case 1: return QStringLiteral("Eher uninteressant");
    case 2: return QStringLiteral("Eher durchschnittlich");
    case 3: return QStringLiteral("Empfehlenswert");
    case 4: return QStringLiteral("Tagestipp");
    case 5: return QStringLiteral("Empfehlenswert - Einer der besten Filme aller Zeiten");
    default: return {};
    }
}

namespace {

QString Tag(const QString& datei, const QString& titel)
{
    return QStringLiteral("<IMG src='gifs/") + datei + QStringLiteral("' Alt=\"") + titel + QStringLiteral("\" align=top>");
}

QString Bew(int n, const QString& titel, bool modern)
{
    return Tag((modern ? QStringLiteral("velmora5_symbol-bew") : QStringLiteral("velmora_symbol-bew")) + QString::number(n)
                   + QStringLiteral(".gif"),
               titel);
}

QString Technik(const cSendung& s, bool hdtvUnterdrueckt)
{
    QString t;
    auto kz = [&](bool an, const char* datei, const char* titel) {
        if (an)
            t += Tag(QString::fromLatin1(datei), QString::fromUtf8(titel));
    };
    kz(s.KzHDTV, "velmora5_symbol-hdtv.gif", "HDTV Format");
    kz(s.KzDolby, "velmora5_symbol-dolby.gif", "Dolby");
    kz(s.KzDolbySurround, "velmora5_symbol-dolbysurround.gif", "Dolby Surround");
    kz(s.KzDolbyDigital, "velmora5_symbol-dolbydigital.gif", "Dolby Digital");
    kz(s.Kz16zu9 && !(hdtvUnterdrueckt && s.KzHDTV), "velmora5_symbol-16-9.gif", "16:9 Format");
    kz(s.KzLive, "velmora5_symbol-live.gif", "Live");
    kz(s.KzStereo && !(hdtvUnterdrueckt && s.KzHDTV), "velmora5_symbol-stereo.gif", "Stereo");
    kz(s.KzSchwarzweis, "velmora5_symbol-sw.gif", "Schwarz/Weiß");
    kz(s.KzTelefon, "velmora5_symbol-telefon.gif", "");
    kz(s.KzUncoded, "velmora5_symbol-uncoded.gif", "Unverschlüsselt");
    kz(s.KzUntertitel, "velmora5_symbol-untertitel.gif", "Untertitel");
    kz(s.KzZweikanalton, "velmora5_symbol-zweikanal.gif", "Zweikanalton");
    kz(s.KzAudiodescription, "velmora5_symbol-audiodescription.gif", "Audio-Description");
    return t;
}

const QString& Film()
{
    static const QString film = Tag(QStringLiteral("velmora5_symbol-film.gif"), QStringLiteral("Film"));
    return film;
}

}  // namespace

QString IncludeSendungssymbole(const cSendung& s, bool aeltere)
{
    QString t;
    if (s.KzFilm)
        t += Film();
    if (!aeltere) {
        const QString kritik = s.Kurzkritik.trimmed().isEmpty() ? QString() : QStringLiteral(", ") + H(s.Kurzkritik);
        switch (s.Bewertung) {
        case 1:
        case 2:
        case 3: t += Bew(s.Bewertung, Bewertungstext(s.Bewertung) + kritik, true); break;
        case 4:
            t += Bew(3, Bewertungstext(3) + kritik, true);
            t += Bew(4, Bewertungstext(4), true);
            break;
        case 5: t += Bew(5, Bewertungstext(5), true); break;
        default: break;
        }
    }
    t += Technik(s, true);
    if (aeltere) {
        switch (s.Bewertung) {
        case 1:
        case 2:
        case 3: t += Bew(s.Bewertung, Bewertungstext(s.Bewertung), false); break;
        case 4:
            t += Bew(3, Bewertungstext(3), false);
            t += Bew(4, Bewertungstext(4), false);
            break;
        case 5: t += Bew(5, Bewertungstext(5), false); break;
        default: break;
        }
    }
    return t;
}

QString IncludeSendungssymboleSendung(const cSendung& s)
{
    QString t;
    if (s.KzFilm)
        t += Film();
    if (s.Bewertung >= 1 && s.Bewertung <= 5)
        t += Bew(s.Bewertung, Bewertungstext(s.Bewertung), true);
    t += Technik(s, false);
    return t;
}

QString MiniSymbole(const cSendung& s, std::initializer_list<Mini> reihenfolge, bool laufend, bool favorit, bool unten)
{
    const QString img = unten ? QStringLiteral("<img align=bottom src='gifs\\") : QStringLiteral("<img src='gifs\\");
    QString t;
    for (const Mini m : reihenfolge) {
        switch (m) {
        case Mini::Laufend:
            if (laufend)
                t += img + QStringLiteral("velmora_symbol-mini-jetzt.gif' alt='Diese Sendung läuft im Moment.' border=0>");
            break;
        case Mini::Favorit:
            if (favorit)
                t += img
                     + QStringLiteral("velmora_symbol-mini-markierung.gif' alt='Diese Sendung befindet sich auf der Favoritenliste.' border=0>");
            break;
        case Mini::Film:
            if (s.KzFilm)
                t += img + QStringLiteral("velmora_symbol-mini-film.gif' alt='Film' border=0>");
            break;
        case Mini::Bewertung:
            if (s.Bewertung >= 1 && s.Bewertung <= 5) {
                QString alt = Bewertungstext(s.Bewertung);
                if (s.Bewertung <= 4 && !s.Kurzkritik.isEmpty())
                    alt += QStringLiteral(", ") + H(s.Kurzkritik);
                t += img + QStringLiteral("velmora_symbol-mini-bew") + QString::number(s.Bewertung) + QStringLiteral(".gif' alt='")
                     + alt + QStringLiteral("' border=0>");
            }
            break;
        }
    }
    return t;
}

}  // namespace ModulSendungssymbole
