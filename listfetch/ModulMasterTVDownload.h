#pragma once
// The update run: connection handling around it, the download of the data index, the
// server date, the settings update, the channel list and logos, the data archives and
// their import channel by channel, and the check of downloaded files.
#include "platform/core/Variant.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace ModulMasterTVDownload {

// One channel of sender.lst as the imports need it.
struct cSender {
    QString SenderKennung;
    QString DatenNr;
    QString Bezeichnung;
    QString Zeichen;  // logo file name
};

// One data archive of the directory list: "TV;<Datei>;<Groesse>;<DatenNr>;<Von>;<Bis>".
struct Archiveintrag {
    QString Art;
    QString Datei;
    int32_t Groesse = 0;
    QString DatenNr;
};

// Imports one channel's archive into the listings database as one transaction; raises on
// failure, leaving the database as it was. Without one set, the run imports into the
// listings database of the settings, for the channels of its channel table.
using Importfunktion = std::function<void(const QString& Archiv, double Starttag, const cSender& Sender)>;
void ImportSetzen(Importfunktion import);

// The archive password of the installation (never logged or shown); without one, why
// there is none (said where an archive then fails its test).
QString Archivpasswort();
void ArchivpasswortSetzen(const QString& passwort, const QString& ohneGrund = {});

void MasterTVDownload(bool& Zeigen);
void MasterTVDownloadQRTV();
void EinstellungsUpdateAusfuehren();
void TVDatenHerunterladen(double Starttag, const std::vector<cSender>& Sender);
// The picture archives TVDatenHerunterladen fetched are unpacked on a thread of their own;
// this waits until they are (MasterTVDownloadQRTV does before it reports new data).
void BilderAbwarten();
// True when the downloaded file is unusable: a zip archive that fails its test with the
// archive password, or a text holding one of the server's error markers; then why in grund.
bool DownloadDateiPruefen(const QString& Datei, QString* grund = nullptr);

// The lines of the directory list of one kind: "TV" channel archives, "BILD" picture archives.
std::vector<Archiveintrag> VerzeichnisLesen(const QString& Datei, const QString& Art = QStringLiteral("TV"));
// The folder the picture archives are unpacked into (setting ProgrammHyperlinksPath,
// below the program folder when relative or empty).
QString Bilderordner();
// The first day of the data from datainfo.txt's first line (yyyymmdd); 0 when unreadable.
double DatenStarttag(const QString& Datei);

// Called between two channel imports: when the status window's cancel was pressed, ends the
// program (tests replace the end through ModulStatus::ProgrammendeSetzen).
bool AbbruchPruefen();

}
