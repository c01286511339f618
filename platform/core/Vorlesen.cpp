#include "platform/core/Vorlesen.h"

#include <QDir>
#include <QImageReader>
#include <future>
#include <list>
#include <map>
#include <mutex>
#include <system_error>

namespace Plattform {

namespace {
using Bilder = std::map<QString, QImage>;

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
                QImage bild = QImageReader(name).read();
                if (!bild.isNull())
                    gelesen.insert_or_assign(name, std::move(bild));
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
    QImage bild = std::move(it->second);
    g_gelesen.erase(it);
    return bild;
}

}  // namespace Plattform
