#pragma once
// A fresh program folder and user configuration folder for each test.
#include "platform/core/AtomareDatei.h"
#include "platform/core/Programmordner.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class MitProgrammordner : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        Plattform::ProgrammordnerSetzen(dir.path());
        alteKonfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath(QStringLiteral("konfig"))));
        alterOrdner = QDir::currentPath();
    }
    void TearDown() override
    {
        Plattform::SchreibschutzSimulieren({});
        Plattform::ProgrammordnerSetzen({});
        Plattform::ServiceModusSetzen(false);
        qputenv("XDG_CONFIG_HOME", alteKonfig);
        QDir::setCurrent(alterOrdner);
    }
    QString Pfad(const QString& name) const { return dir.filePath(name); }
    static QByteArray Lesen(const QString& pfad)
    {
        QFile f(pfad);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void Schreiben(const QString& pfad, const QByteArray& inhalt)
    {
        QDir().mkpath(QFileInfo(pfad).absolutePath());
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(inhalt);
    }

    QTemporaryDir dir;
    QByteArray alteKonfig;
    QString alterOrdner;
};
