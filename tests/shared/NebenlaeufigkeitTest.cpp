#include "TestOrdner.h"
#include "shared/ModulEinstellungsarray.h"
#include "shared/ModulRegistrierung.h"
#include <QProcess>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Two processes change the same file at once; no change of either may be lost.
class ZweiProzesse : public MitProgrammordner {
protected:
    static constexpr int kAnzahl = 40;

    void Gleichzeitig(const QStringList& a, const QStringList& b)
    {
        const QString helfer = QStringLiteral(SCHREIB_HELFER);
        ASSERT_TRUE(QFile::exists(helfer)) << helfer.toStdString();
        std::unique_ptr<QProcess> p[2] = {std::make_unique<QProcess>(), std::make_unique<QProcess>()};
        p[0]->start(helfer, a);
        p[1]->start(helfer, b);
        for (auto& proc : p) {
            ASSERT_TRUE(proc->waitForFinished(60000));
            EXPECT_EQ(proc->exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(proc->exitCode(), 0) << proc->readAllStandardError().toStdString();
        }
    }
};

TEST_F(ZweiProzesse, Einstellungsdatei)
{
    ModulEinstellungsarray::SetEinstellungsarray(ModulEinstellungsarray::NeuesEinstellungsarray());
    const QString n = QString::number(kAnzahl);
    Gleichzeitig({"einstellung", dir.path(), "200", n, "A"}, {"einstellung", dir.path(), "300", n, "B"});
    const Variant feld = ModulEinstellungsarray::GetEinstellungsarray();
    for (int i = 0; i < kAnzahl; ++i) {
        EXPECT_EQ(feld(200 + i).ToString(), QStringLiteral("A%1").arg(i));
        EXPECT_EQ(feld(300 + i).ToString(), QStringLiteral("B%1").arg(i));
    }
}

TEST_F(ZweiProzesse, Registrierungsspeicher)
{
    const QString k = "Software\\Ornavel\\Guidora\\Gemeinsames";
    ASSERT_TRUE(ModulRegistrierung::RegSchluesselAnlegen(HKEY_LOCAL_MACHINE, k, "Anwendungsdaten"));
    const QString n = QString::number(kAnzahl);
    Gleichzeitig({"registry", dir.path(), k, n, "A"}, {"registry", dir.path(), k, n, "B"});
    for (int i = 0; i < kAnzahl; ++i)
        for (const char* p : {"A", "B"}) {
            Variant v;
            EXPECT_TRUE(ModulRegistrierung::RegWertLesen(HKEY_LOCAL_MACHINE, k, p + QString::number(i), v)) << p << i;
            EXPECT_EQ(v.ToLong(), i);
        }
}

}
