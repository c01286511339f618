#pragma once
// The listings fixture of the page tests and the pages a build wrote into its program
// folder.
#include "TestHilfen.h"
#include "fixtures/Fernsehdaten.h"
#include "platform/core/Cp1252.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>

class Seitentestbasis : public ::testing::Test {
protected:
    Testdaten::Fernsehdaten daten;

    // A written page as the browser reads it (Windows-1252); empty when there is none.
    QString Seite(const QString& name) const
    {
        QFile f(QDir(daten.Ordner()).filePath(name));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return Plattform::AusCp1252(f.readAll());
    }
    QStringList Zeilen(const QString& name) const { return Seite(name).split(QStringLiteral("\r\n")); }
    bool Vorhanden(const QString& name) const { return QFile::exists(QDir(daten.Ordner()).filePath(name)); }
    QString Pfad(const QString& name) const { return QDir(daten.Ordner()).filePath(name); }
};
