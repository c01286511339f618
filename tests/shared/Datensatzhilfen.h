#pragma once
// Common pieces of the record, channel-list and mark tests.
#include "TestHilfen.h"
#include "tests/fixtures/Fernsehdaten.h"
#include "platform/core/Laufzeitfehler.h"
#include "shared/cSendung.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>

class MitFernsehdaten : public ::testing::Test {
protected:
    Testdaten::Fernsehdaten daten;
};

// Every member of a record, a text's null apart from its empty: records that give the
// same list are the same to every reader.
inline QStringList Alles(const cSendung& s)
{
    QStringList a;
    const auto text = [&](const QString& t) { a << (t.isNull() ? QStringLiteral("<null>") : u'[' + t + u']'); };
    const auto zahl = [&](double z) { a << QString::number(z, 'g', 17); };
    zahl(s.Pos);
    text(s.SenderKennung);
    zahl(s.Beginn);
    zahl(s.Ende);
    for (const QString* t : {&s.Titel, &s.SendungID, &s.InhaltID, &s.Showview, &s.ShowviewVPS, &s.VPS, &s.Kategorietext,
                             &s.Kurzbeschreibung, &s.Bilddateiname, &s.Dauer, &s.Genre, &s.Herstellungsjahr, &s.Herstellungsland,
                             &s.Originaltitel, &s.Regie, &s.Bewertungen, &s.Kurzkritik, &s.Keywords, &s.Temp_Beschreibung,
                             &s.Temp_Darsteller, &s.Temp_HTMLSeite, &s.TempInfo})
        text(*t);
    for (const int16_t z : {s.Aktualisierung, s.Bewertung, s.FSK})
        zahl(z);
    for (const bool k : {s.KzFilm, s.Kz16zu9, s.KzDolby, s.KzDolbyDigital, s.KzDolbySurround, s.KzLive, s.KzStereo,
                         s.KzSchwarzweis, s.KzTelefon, s.KzUncoded, s.KzUntertitel, s.KzZweikanalton, s.KzAudiodescription,
                         s.KzBilddateiHeruntergeladen, s.KzInFavoritenliste, s.KzImArchiv, s.KzWiederholung, s.KzHDTV,
                         s.Temp_DetailsGeladen})
        a << QString::number(int(k));
    zahl(s.AufnahmeBeginn);
    zahl(s.AufnahmeEnde);
    QString gebunden;
    for (const Dao::Field* f : {&s.rsfield_Pos, &s.rsfield_SenderKennung, &s.rsfield_Beginn, &s.rsfield_Ende, &s.rsfield_Titel,
                                &s.rsfield_SendungID, &s.rsfield_InhaltID, &s.rsfield_Aktualisierung, &s.rsfield_Showview,
                                &s.rsfield_ShowviewVPS, &s.rsfield_VPS, &s.rsfield_Kategorietext, &s.rsfield_KurzBeschreibung,
                                &s.rsfield_Bewertung, &s.rsfield_Bilddateiname, &s.rsfield_Dauer, &s.rsfield_Genre,
                                &s.rsfield_Herstellungsjahr, &s.rsfield_Herstellungsland, &s.rsfield_Originaltitel, &s.rsfield_Regie,
                                &s.rsfield_Bewertungen, &s.rsfield_Kurzkritik, &s.rsfield_FSK, &s.rsfield_Keywords, &s.rsfield_KzFilm,
                                &s.rsfield_Kz16zu9, &s.rsfield_KzDolby, &s.rsfield_KzDolbyDigital, &s.rsfield_KzDolbySurround,
                                &s.rsfield_KzLive, &s.rsfield_KzStereo, &s.rsfield_KzSchwarzweis, &s.rsfield_KzTelefon,
                                &s.rsfield_KzUncoded, &s.rsfield_KzUntertitel, &s.rsfield_KzZweikanalton,
                                &s.rsfield_KzAudiodescription, &s.rsfield_KzBilddateiHeruntergeladen, &s.rsfield_KzInFavoritenliste,
                                &s.rsfield_KzImArchiv, &s.rsfield_KzWiederholung, &s.rsfield_KzHDTV, &s.rsfield_Beschreibung,
                                &s.rsfield_Darsteller, &s.rsfield_HTMLSeite})
        gebunden += f->IstNichts() ? u'-' : u'+';
    a << gebunden;
    return a;
}
