#pragma once
// One broadcast: a row of Sendungen, its SendungenDetails texts loaded on first use,
// and a few values that live in memory only.
#include "platform/dao/Dao.h"
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

class cSendung;

// The columns of Sendungen in one recordset, looked up by name at the first row read and
// then read by position: for loops over many rows.
class SendungsSpalten {
public:
    explicit SendungsSpalten(const Dao::Recordset& rs) : m_rs(rs) {}

private:
    friend class cSendung;
    Dao::Recordset m_rs;
    mutable std::vector<int> m_nummern;   // empty until the first read
};

// The columns of Sendungen in a reader's rows, looked up by name once: all of them, or
// only those named (a page that shows a few of them over many rows).
class SendungsZeilen {
public:
    explicit SendungsZeilen(const Dao::Zeilenleser& z, const QStringList& nur = {});

private:
    friend class cSendung;
    const Dao::Zeilenleser& m_z;
    std::vector<std::pair<std::size_t, int>> m_spalten;   // column of the record, position in the row
};

class cSendung {
public:
    // Columns of Sendungen, in table order.
    int32_t Pos = 0;   // 0: no broadcast loaded
    QString SenderKennung;
    double Beginn = 0;
    double Ende = 0;
    QString Titel;
    QString SendungID;
    QString InhaltID;
    int16_t Aktualisierung = 0;
    QString Showview;
    QString ShowviewVPS;
    QString VPS;
    QString Kategorietext;
    QString Kurzbeschreibung;
    int16_t Bewertung = 0;
    QString Bilddateiname;
    QString Dauer;   // minutes, as text
    QString Genre;
    QString Herstellungsjahr;
    QString Herstellungsland;
    QString Originaltitel;
    QString Regie;
    QString Bewertungen;
    QString Kurzkritik;
    int16_t FSK = 0;
    QString Keywords;
    bool KzFilm = false;
    bool Kz16zu9 = false;
    bool KzDolby = false;
    bool KzDolbyDigital = false;
    bool KzDolbySurround = false;
    bool KzLive = false;
    bool KzStereo = false;
    bool KzSchwarzweis = false;
    bool KzTelefon = false;
    bool KzUncoded = false;
    bool KzUntertitel = false;
    bool KzZweikanalton = false;
    bool KzAudiodescription = false;
    bool KzBilddateiHeruntergeladen = false;
    bool KzInFavoritenliste = false;
    bool KzImArchiv = false;
    bool KzWiederholung = false;
    bool KzHDTV = false;

    // Detail caches.
    bool Temp_DetailsGeladen = false;
    QString Temp_Beschreibung;
    QString Temp_Darsteller;
    QString Temp_HTMLSeite;

    // Fields bound by SetRsFields1/2 for fast loops; empty until bound.
    Dao::Field rsfield_Pos;
    Dao::Field rsfield_SenderKennung;
    Dao::Field rsfield_Beginn;
    Dao::Field rsfield_Ende;
    Dao::Field rsfield_Titel;
    Dao::Field rsfield_SendungID;
    Dao::Field rsfield_InhaltID;
    Dao::Field rsfield_Aktualisierung;
    Dao::Field rsfield_Showview;
    Dao::Field rsfield_ShowviewVPS;
    Dao::Field rsfield_VPS;
    Dao::Field rsfield_Kategorietext;
    Dao::Field rsfield_KurzBeschreibung;
    Dao::Field rsfield_Bewertung;
    Dao::Field rsfield_Bilddateiname;
    Dao::Field rsfield_Dauer;
    Dao::Field rsfield_Genre;
    Dao::Field rsfield_Herstellungsjahr;
    Dao::Field rsfield_Herstellungsland;
    Dao::Field rsfield_Originaltitel;
    Dao::Field rsfield_Regie;
    Dao::Field rsfield_Bewertungen;
    Dao::Field rsfield_Kurzkritik;
    Dao::Field rsfield_FSK;
    Dao::Field rsfield_Keywords;
    Dao::Field rsfield_KzFilm;
    Dao::Field rsfield_Kz16zu9;
    Dao::Field rsfield_KzDolby;
    Dao::Field rsfield_KzDolbyDigital;
    Dao::Field rsfield_KzDolbySurround;
    Dao::Field rsfield_KzLive;
    Dao::Field rsfield_KzStereo;
    Dao::Field rsfield_KzSchwarzweis;
    Dao::Field rsfield_KzTelefon;
    Dao::Field rsfield_KzUncoded;
    Dao::Field rsfield_KzUntertitel;
    Dao::Field rsfield_KzZweikanalton;
    Dao::Field rsfield_KzAudiodescription;
    Dao::Field rsfield_KzBilddateiHeruntergeladen;
    Dao::Field rsfield_KzInFavoritenliste;
    Dao::Field rsfield_KzImArchiv;
    Dao::Field rsfield_KzWiederholung;
    Dao::Field rsfield_KzHDTV;
    Dao::Field rsfield_Beschreibung;
    Dao::Field rsfield_Darsteller;
    Dao::Field rsfield_HTMLSeite;

    // Memory only; no operation of the record reads, writes or copies them.
    QString TempInfo;
    double AufnahmeBeginn = 0;
    double AufnahmeEnde = 0;

    // The 43 columns and the detail caches, nothing else (no bound fields, no
    // TempInfo, no recording times); shares nothing with this record.
    std::shared_ptr<cSendung> GenerateCopy() const;

    // The columns of the current row by name (null gives the member's default; a
    // 16-bit member out of range raises overflow); the details count as not loaded.
    void LeseVonDatensatz1(const Dao::Recordset& rsSendungen);
    // The same, through columns bound once for the recordset.
    void LeseVonDatensatz1(const SendungsSpalten& spalten);
    // The same from a reader's current row: the columns it names; the others keep their
    // values.
    void LeseVonZeile(const SendungsZeilen& spalten);
    // This record becomes what a new record given LeseVonZeile(spalten) is: the named
    // columns from the row, every other member a new record's. A text that already holds
    // the row's text is kept, so a record read again from the same row makes no text anew.
    void NeuLesenVonZeile(const SendungsZeilen& spalten);
    // This record becomes what von.GenerateCopy() gives; texts it shares with von stay.
    void KopieWerdenVon(const cSendung& von);
    // The detail texts of the current SendungenDetails row; the details count as loaded.
    void LeseVonDatensatz2(const Dao::Recordset& rsSendungenDetails);
    // Adds the broadcast as a new row pair; Pos becomes the new row's key. Texts are cut
    // to their column sizes. Raises error 1, before anything is stored, when the
    // details were never loaded or set.
    void SpeichernInDatensatzAlles(Dao::Recordset& rsSendungen, Dao::Recordset& rsSendungenDetails);
    // Loads the broadcast with that key; Pos stays 0 when there is none.
    void FillAusDatenbank1(int32_t pos);
    // Loads its details into the caches (nothing for pos 0 or a missing row).
    void FillAusDatenbank2(int32_t pos);

    // "SenderKennung,Beginn,…,KzHDTV": the columns without Pos.
    static QString GetFelderNamenSendungen();
    static QString GetFelderNamenSendungenDetails();

    void SetRsFields1(const Dao::Recordset& rsSendungen);
    // Binds Pos (replacing the binding of SetRsFields1) and the three detail columns.
    void SetRsFields2(const Dao::Recordset& rsSendungenDetails);
    void LeseVonRsFields1();
    void LeseVonRsFields2();

    double Datum() const;     // the day of Beginn at 00:00:00
    double Uhrzeit() const;   // the time of day of Beginn on day zero

    // The details, loaded from the database on first read.
    QString Beschreibung();
    QString Darsteller();
    QString HTMLSeite();
    // Setting one marks the details as loaded.
    void SetBeschreibung(const QString& wert);
    void SetDarsteller(const QString& wert);
    void SetHTMLSeite(const QString& wert);

    // The broadcast's picture in the given folder. The name comes from the listings,
    // so only its plain file name counts: no path in it can reach outside the folder.
    QString Bildpfad(const QString& ordner) const { return Bildpfad(ordner, Bilddateiname); }
    static QString Bildpfad(const QString& ordner, QString bilddateiname);

private:
    void DetailsBeiBedarf();
    // Every member as a new record's but the columns' texts, which stay.
    void NeuBisAufSpaltentexte();
};

// What a new record given LeseVonZeile(spalten) is: bisher itself, read again in place
// (NeuLesenVonZeile), where nothing else holds it; a new record otherwise.
std::shared_ptr<cSendung> SendungVonZeile(const SendungsZeilen& spalten, const std::shared_ptr<cSendung>& bisher);
