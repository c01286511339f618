// An import, mark writes and a compaction at once, each as its own program, for a bounded
// time: no acknowledged write is lost, nothing crashes, and every refusal says why in German.
#include "E2eHilfen.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QThread>
#include <atomic>
#include <chrono>
#include <iostream>
#include <mutex>
#include <thread>

namespace {

using namespace E2e;

// A refusal the user can read: German, and none of the engine's own English texts.
bool KlareMeldung(const QString& text)
{
    static const QRegularExpression englisch(
        QStringLiteral("database is locked|database disk image|disk I/O error|no such table|SQLITE_|malformed|"
                       "readonly database|unable to open"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression deutsch(QStringLiteral("[äöüÄÖÜß]|\\b(Die|die|der|nicht|Datenbank|kann)\\b"));
    return !text.trimmed().isEmpty() && !englisch.match(text).hasMatch() && deutsch.match(text).hasMatch();
}

TEST(Konkurrenz, ImportMarksAndCompactionAtOnceLoseNoAcknowledgedWrite)
{
    Demoumgebung u;
    const QString fehler = u.Vorbereiten({QStringLiteral("--sender"), QStringLiteral("6"), QStringLiteral("--tage"),
                                          QStringLiteral("2"), QStringLiteral("--seed"), QStringLiteral("3")});
    ASSERT_TRUE(fehler.isEmpty()) << fehler.toStdString();
    const Ergebnis erster = u.Aktualisieren();
    ASSERT_EQ(erster.code, 0) << erster.ausgabe.toStdString();

    // The compaction's refusals go to the log of the folder it serves, not to build/bin/.
    const auto logStand = [] {
        const QFileInfo log(Bin + QStringLiteral("/mendwell.log"));
        return log.exists() ? log.size() : -1;
    };
    const qint64 logVorher = logStand();

    const auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    const auto laeuft = [&] { return std::chrono::steady_clock::now() < ende; };
    std::mutex m;
    QStringList unklar;  // refusals without a clear message, and crashes
    QMap<QString, QString> beispiel;  // the first refusal of each program, for the record
    auto melden = [&](const QString& wer, const Ergebnis& e) {
        std::lock_guard l(m);
        if (!beispiel.contains(wer))
            beispiel[wer] = e.ausgabe.trimmed();
        if (e.code < 0 || !KlareMeldung(e.ausgabe))
            unklar << wer + QStringLiteral(" (") + QString::number(e.code) + QStringLiteral("): ") + e.ausgabe;
    };

    std::atomic<int> importe{0}, importeAbgewiesen{0};
    std::thread import([&] {
        while (laeuft()) {
            const Ergebnis e = u.Aktualisieren();
            if (e.code == 0) {
                ++importe;
            } else {
                ++importeAbgewiesen;
                melden(QStringLiteral("listfetch"), e);
            }
        }
    });

    QSet<QString> bestaetigt;
    std::atomic<int> markenAbgewiesen{0};
    std::thread marken([&] {
        for (int n = 1; laeuft(); ++n) {
            const QString name = QStringLiteral("K%1").arg(n);
            const Ergebnis e = JetAnweisung(
                u.mdb, QStringLiteral("Insert Into Markierungen (User, Pos, Sendung, SenderKennung, Datum, Uhrzeit, Dauer, "
                                      "Favorit, Erinnerung, Optionen, Aufzeichnung, InhaltID, SendungID, Aktualisierung) "
                                      "Select Top 1 '%1', Pos, Titel, SenderKennung, Int(Beginn), Beginn-Int(Beginn), Dauer, "
                                      "True, False, '', False, InhaltID, SendungID, 0 From Sendungen Order by Beginn, Pos")
                           .arg(name));
            if (e.code == 0) {
                std::lock_guard l(m);
                bestaetigt.insert(name);
            } else {
                ++markenAbgewiesen;
                melden(QStringLiteral("mdbtool"), e);
            }
        }
    });

    std::atomic<int> verdichtet{0}, verdichtungAbgewiesen{0};
    std::thread verdichtung([&] {
        while (laeuft()) {
            const Ergebnis e = Starten(QStringLiteral("mendwell"), {u.mdb}, u.programmordner);
            if (e.code == 0 && !e.ausgabe.contains(QStringLiteral("Fehler"))) {
                ++verdichtet;
            } else {
                ++verdichtungAbgewiesen;
                melden(QStringLiteral("mendwell"), e);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
        }
    });
    import.join();
    marken.join();
    verdichtung.join();

    std::cout << importe << " Importe (" << importeAbgewiesen << " abgewiesen), " << bestaetigt.size()
              << " Markierungen geschrieben (" << markenAbgewiesen << " abgewiesen), " << verdichtet << " Verdichtungen ("
              << verdichtungAbgewiesen << " abgewiesen) in 20 s" << std::endl;
    for (auto it = beispiel.cbegin(); it != beispiel.cend(); ++it)
        std::cout << it.key().toStdString() << " wies ab mit: " << it.value().toStdString() << std::endl;
    EXPECT_TRUE(unklar.isEmpty()) << unklar.join(QStringLiteral("\n---\n")).toStdString();
    EXPECT_EQ(logStand(), logVorher) << "mendwell wrote into " << Bin.toStdString();
    EXPECT_GT(importe, 0);
    EXPECT_GT(bestaetigt.size(), 0);

    // Alone again, a compaction and an import both succeed, and every acknowledged mark is there.
    const Ergebnis allein = Starten(QStringLiteral("mendwell"), {u.mdb}, u.programmordner);
    EXPECT_FALSE(allein.ausgabe.contains(QStringLiteral("Fehler"))) << allein.ausgabe.toStdString();
    const Ergebnis letzter = u.Aktualisieren();
    ASSERT_EQ(letzter.code, 0) << letzter.ausgabe.toStdString();
    Datei db(u.mdb);
    EXPECT_EQ(db.Wert("PRAGMA integrity_check"), QStringLiteral("ok"));
    QSet<QString> vorhanden;
    for (const QString& z : db.Zeilen("Select User From Markierungen"))
        vorhanden.insert(z);
    for (const QString& name : bestaetigt)
        EXPECT_TRUE(vorhanden.contains(name)) << "acknowledged mark " << name.toStdString() << " was lost";
    EXPECT_EQ(db.Wert("Select count(*) From Markierungen M Where not exists "
                      "(Select 1 From Sendungen S Where S.Pos=M.Pos and S.SendungID=M.SendungID)"),
              QStringLiteral("0"));
}

}
