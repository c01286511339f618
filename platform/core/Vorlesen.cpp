#include "platform/core/Vorlesen.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <sys/stat.h>
#include <future>
#include <list>
#include <map>
#include <mutex>
#include <system_error>

namespace Plattform {

namespace {
// What a file was when it was read: a picture of a file changed since is not handed out.
struct Stand {
    bool da = false;
    ino_t inode = 0;
    off_t groesse = 0;
    timespec zeit {};
    bool operator==(const Stand& b) const
    {
        return da && b.da && inode == b.inode && groesse == b.groesse && zeit.tv_sec == b.zeit.tv_sec
               && zeit.tv_nsec == b.zeit.tv_nsec;
    }
};

Stand StandVon(const QString& name)
{
    struct stat st {};
    if (::stat(QFile::encodeName(name).constData(), &st) != 0)
        return {};
    return {true, st.st_ino, st.st_size, st.st_mtim};
}

struct Gelesen {
    QImage bild;
    Stand stand;
};
using Bilder = std::map<QString, Gelesen>;

std::mutex g_sperre;
std::list<std::future<Bilder>> g_offen;   // lists still being read
std::map<QString, std::list<std::future<Bilder>>::iterator> g_wo;   // file → its list's worker
Bilder g_gelesen;

// Waits for the worker reading datei's list and files what it read.
void Einsammeln(const QString& datei)
{
    const auto wo = g_wo.find(datei);
    if (wo == g_wo.end())
        return;
    const auto worker = wo->second;
    Bilder bilder = worker->get();
    for (auto it = g_wo.begin(); it != g_wo.end();)
        it = it->second == worker ? g_wo.erase(it) : std::next(it);
    g_offen.erase(worker);
    for (auto& [name, bild] : bilder)
        g_gelesen.insert_or_assign(name, std::move(bild));
}
}  // namespace

void BilderVorlesen(const QStringList& dateien)
{
    QStringList namen;
    for (const QString& datei : dateien)
        namen << QDir::cleanPath(datei);
    std::lock_guard<std::mutex> sperre(g_sperre);
    for (const QString& name : namen)
        Einsammeln(name);   // a file asked for again is read again
    try {
        g_offen.push_front(std::async(std::launch::async, [namen] {
            Bilder gelesen;
            for (const QString& name : namen) {
                // A file written meanwhile may have been read half: it is read again where needed.
                const Stand vorher = StandVon(name);
                QImage bild = QImageReader(name).read();
                if (!bild.isNull() && vorher == StandVon(name))
                    gelesen.insert_or_assign(name, Gelesen{std::move(bild), vorher});
            }
            return gelesen;
        }));
    } catch (const std::system_error&) {
        return;   // no thread to spare: each picture is read where it is needed
    }
    for (const QString& name : namen)
        g_wo[name] = g_offen.begin();
}

QImage VorgelesenesBild(const QString& datei)
{
    const QString name = QDir::cleanPath(datei);
    std::lock_guard<std::mutex> sperre(g_sperre);
    Einsammeln(name);
    const auto it = g_gelesen.find(name);
    if (it == g_gelesen.end())
        return QImage();
    Gelesen g = std::move(it->second);
    g_gelesen.erase(it);
    return g.stand == StandVon(name) ? std::move(g.bild) : QImage();
}

}  // namespace Plattform
