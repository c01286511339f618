#include "platform/zip/ZipBibliothek.h"
#include "platform/zip/ZipGemeinsam.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <zip.h>

#include <algorithm>
#include <vector>

namespace Plattform {

using namespace ZipIntern;

namespace {

constexpr int PasswortPuffer = 256;
constexpr int KommentarPuffer = 4097;

thread_local ZIPUSERFUNCTIONS t_rueckrufe;
thread_local ZPOPT t_optionen;

struct Datei {
    QString quelle;  // path on disk
    QString name;    // entry name
    bool ordner = false;
};

class Lauf {
public:
    Lauf(const ZPOPT& o, const ZIPUSERFUNCTIONS& r) : opt(o), rf(r) {}
    int Archivieren(const QString& archiv, const QStringList& angaben);
    int Loeschen(const QString& archiv, const QStringList& namen);

private:
    void Meldung(const QString& text, bool fehler = false) const
    {
        if (rf.print && (!opt.fQuiet || fehler))
            rf.print(text + u'\n');
    }
    QString Absolut(const QString& angabe) const
    {
        if (QDir::isAbsolutePath(angabe) || opt.szRootDir.trimmed().isEmpty())
            return QDir(angabe).absolutePath();
        return QDir(opt.szRootDir.trimmed()).absoluteFilePath(angabe);
    }
    // Entry name of a file pattern as given: without leading "/", "./" and "../".
    static QString Eintragsname(const QString& angabe)
    {
        QStringList schritte = Schritte(QDir::cleanPath(angabe));
        while (!schritte.isEmpty() && schritte.first() == u"..")
            schritte.removeFirst();
        return schritte.join(u'/');
    }
    bool Hinzufuegen(const QString& pfad, const QString& name);
    int Passwort(QByteArray& passwort) const;

    const ZPOPT& opt;
    const ZIPUSERFUNCTIONS& rf;
    std::vector<Datei> dateien;
};

bool Lauf::Hinzufuegen(const QString& pfad, const QString& name)
{
    const QFileInfo info(pfad);
    if (info.isFile()) {
        dateien.push_back({pfad, opt.fJunkDir ? info.fileName() : name, false});
        return true;
    }
    if (!info.isDir())
        return false;
    if (!opt.fNoDirEntries && !opt.fJunkDir && !name.isEmpty())
        dateien.push_back({pfad, name + u'/', true});
    if (!opt.fRecurse)
        return true;
    QStringList unten;
    QDir::Filters filter = QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot;
    if (opt.fSystem)
        filter |= QDir::Hidden;
    QDirIterator it(pfad, filter, QDirIterator::Subdirectories);
    while (it.hasNext())
        unten << it.next();
    std::sort(unten.begin(), unten.end());
    const QDir basis(pfad);
    for (const QString& p : unten) {
        const QFileInfo i(p);
        const QString n = name.isEmpty() ? basis.relativeFilePath(p) : name + u'/' + basis.relativeFilePath(p);
        if (i.isFile())
            dateien.push_back({p, opt.fJunkDir ? i.fileName() : n, false});
        else if (i.isDir() && !opt.fNoDirEntries && !opt.fJunkDir)
            dateien.push_back({p, n + u'/', true});
    }
    return true;
}

int Lauf::Passwort(QByteArray& passwort) const
{
    if (!rf.password)
        return ZipErgebnis::Parameter;
    QByteArray erstes(PasswortPuffer, '\0'), zweites(PasswortPuffer, '\0');
    if (rf.password(erstes, PasswortPuffer, QStringLiteral("Passwort: "), QString()) != 0 ||
        rf.password(zweites, PasswortPuffer, QStringLiteral("Passwort bestätigen: "), QString()) != 0) {
        Meldung(QStringLiteral("Kein Passwort angegeben."), true);
        return ZipErgebnis::Parameter;
    }
    erstes = BisNull(erstes).left(PasswortPuffer - 1);
    if (erstes.isEmpty() || erstes != BisNull(zweites).left(PasswortPuffer - 1)) {
        Meldung(QStringLiteral("Die Passwörter stimmen nicht überein."), true);
        return ZipErgebnis::Parameter;
    }
    passwort = erstes;
    return ZipErgebnis::Ok;
}

int Lauf::Archivieren(const QString& archiv, const QStringList& angaben)
{
    for (const QString& angabe : angaben) {
        const QString pfad = Absolut(angabe);
        const QFileInfo info(pfad);
        if (HatJoker(info.fileName())) {
            QDir::Filters filter = QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot;
            if (opt.fSystem)
                filter |= QDir::Hidden;
            const QStringList treffer = info.dir().entryList({info.fileName()}, filter, QDir::Name);
            const QString vorne = Eintragsname(QFileInfo(angabe).path());
            for (const QString& t : treffer)
                Hinzufuegen(info.dir().filePath(t), vorne.isEmpty() ? t : vorne + u'/' + t);
            if (treffer.isEmpty())
                Meldung(QStringLiteral("Keine Datei passt zu: %1").arg(angabe), true);
            continue;
        }
        if (!Hinzufuegen(pfad, Eintragsname(angabe))) {
            Meldung(QStringLiteral("Datei nicht gefunden: %1").arg(angabe), true);
            return ZipErgebnis::Oeffnen;
        }
    }
    if (dateien.empty()) {
        Meldung(QStringLiteral("Nichts zu tun."), true);
        return ZipErgebnis::Nichts;
    }
    QSet<QString> namen;
    for (const Datei& d : dateien) {
        if (d.name.isEmpty() || namen.contains(d.name)) {
            Meldung(QStringLiteral("Name doppelt im Archiv: %1").arg(d.name), true);
            return ZipErgebnis::Parameter;
        }
        namen.insert(d.name);
    }

    QByteArray passwort;
    if (opt.fEncrypt) {
        if (const int r = Passwort(passwort); r != ZipErgebnis::Ok)
            return r;
    }

    const bool neu = !opt.fGrow && !opt.fUpdate && !opt.fFreshen;
    int fehler = 0;
    zip_t* za = zip_open(QFile::encodeName(archiv).constData(), ZIP_CREATE | (neu ? ZIP_TRUNCATE : 0), &fehler);
    if (!za) {
        Meldung(QStringLiteral("Archiv kann nicht geöffnet werden: %1").arg(archiv), true);
        return fehler == ZIP_ER_OPEN || fehler == ZIP_ER_TMPOPEN ? ZipErgebnis::Schreiben : ZipErgebnis::Format;
    }
    auto abbrechen = [&](int code) {
        zip_discard(za);
        return code;
    };

    zip_int32_t methode = ZIP_CM_DEFLATE;
    zip_uint32_t stufe = 0;
    if (opt.fLevel >= '0' && opt.fLevel <= '9')
        stufe = zip_uint32_t(opt.fLevel - '0');
    else if (opt.fLevel >= 1 && opt.fLevel <= 9)
        stufe = zip_uint32_t(opt.fLevel);
    if (opt.fLevel == '0')
        methode = ZIP_CM_STORE;

    int hinzugefuegt = 0;
    std::vector<QString> verschieben;
    for (const Datei& d : dateien) {
        const QFileInfo info(d.quelle);
        if (rf.ServiceApplication && rf.ServiceApplication(d.name, d.ordner ? 0 : info.size()) != 0) {
            Meldung(QStringLiteral("Abgebrochen."), true);
            return abbrechen(ZipErgebnis::Abbruch);
        }
        const QByteArray name = d.name.toUtf8();
        const zip_int64_t vorhanden = zip_name_locate(za, name.constData(), 0);
        if (opt.fFreshen && vorhanden < 0)
            continue;
        if ((opt.fUpdate || opt.fFreshen) && vorhanden >= 0) {
            zip_stat_t st;
            if (zip_stat_index(za, zip_uint64_t(vorhanden), 0, &st) == 0 && (st.valid & ZIP_STAT_MTIME) &&
                st.mtime >= info.lastModified().toSecsSinceEpoch())
                continue;
        }
        if (d.ordner) {
            if (vorhanden < 0 && zip_dir_add(za, name.constData(), ZIP_FL_ENC_GUESS) < 0)
                return abbrechen(ZipErgebnis::Schreiben);
            ++hinzugefuegt;
            continue;
        }
        zip_source_t* quelle = zip_source_file(za, QFile::encodeName(d.quelle).constData(), 0, -1);
        if (!quelle) {
            Meldung(QStringLiteral("Datei nicht lesbar: %1").arg(d.quelle), true);
            return abbrechen(ZipErgebnis::Oeffnen);
        }
        zip_int64_t index = vorhanden;
        if (vorhanden >= 0) {
            if (zip_file_replace(za, zip_uint64_t(vorhanden), quelle, 0) != 0)
                index = -1;
        } else {
            index = zip_file_add(za, name.constData(), quelle, ZIP_FL_ENC_GUESS);
        }
        if (index < 0) {
            zip_source_free(quelle);
            return abbrechen(ZipErgebnis::Schreiben);
        }
        if (zip_set_file_compression(za, zip_uint64_t(index), methode, stufe) != 0)
            return abbrechen(ZipErgebnis::Parameter);
        if (opt.fEncrypt &&
            zip_file_set_encryption(za, zip_uint64_t(index), ZIP_EM_TRAD_PKWARE, passwort.constData()) != 0)
            return abbrechen(ZipErgebnis::Parameter);
        ++hinzugefuegt;
        if (opt.fMove)
            verschieben.push_back(d.quelle);
        Meldung(QStringLiteral("  hinzugefügt: %1").arg(d.name));
    }
    if (hinzugefuegt == 0 && neu)
        return abbrechen(ZipErgebnis::Nichts);

    if (opt.fComment && rf.comment) {
        QByteArray puffer(KommentarPuffer, '\0');
        if (rf.comment(puffer) == 0) {
            const QByteArray kommentar = BisNull(puffer).left(0xFFFF);
            zip_set_archive_comment(za, kommentar.constData(), zip_uint16_t(kommentar.size()));
        }
    }
    if (zip_close(za) != 0) {
        Meldung(QStringLiteral("Archiv kann nicht geschrieben werden: %1").arg(archiv), true);
        return abbrechen(ZipErgebnis::Schreiben);
    }
    passwort.fill('\0');
    for (const QString& p : verschieben)
        QFile::remove(p);
    return ZipErgebnis::Ok;
}

int Lauf::Loeschen(const QString& archiv, const QStringList& namen)
{
    if (!QFileInfo(archiv).isFile())
        return ZipErgebnis::Name;
    int fehler = 0;
    zip_t* za = zip_open(QFile::encodeName(archiv).constData(), 0, &fehler);
    if (!za)
        return ZipErgebnis::Format;
    int geloescht = 0;
    const zip_int64_t anzahl = zip_get_num_entries(za, 0);
    for (zip_int64_t i = 0; i < anzahl; ++i) {
        const QString name = QString::fromUtf8(zip_get_name(za, zip_uint64_t(i), 0));
        const bool passt = std::any_of(namen.begin(), namen.end(), [&](const QString& m) {
            return MusterPasst(Schraegstriche(m), name, Qt::CaseSensitive);
        });
        if (passt && zip_delete(za, zip_uint64_t(i)) == 0) {
            ++geloescht;
            Meldung(QStringLiteral("  gelöscht: %1").arg(name));
        }
    }
    if (geloescht == 0) {
        zip_discard(za);
        return ZipErgebnis::Nichts;
    }
    if (zip_close(za) != 0) {
        zip_discard(za);
        return ZipErgebnis::Schreiben;
    }
    return ZipErgebnis::Ok;
}

}

int ZpInit(const ZIPUSERFUNCTIONS& rueckrufe)
{
    t_rueckrufe = rueckrufe;
    return 1;
}

int ZpSetOptions(const ZPOPT& optionen)
{
    t_optionen = optionen;
    return 1;
}

int ZpArchive(const ZCL& aufruf)
{
    if (aufruf.lpszZipFN.trimmed().isEmpty())
        return ZipErgebnis::Name;
    const QStringList angaben = aufruf.FNV.mid(0, std::max(0, aufruf.argc));
    Lauf lauf(t_optionen, t_rueckrufe);
    const QString archiv = QFileInfo(aufruf.lpszZipFN).absoluteFilePath();
    return t_optionen.fDeleteEntries ? lauf.Loeschen(archiv, angaben) : lauf.Archivieren(archiv, angaben);
}

}
