#pragma once
// A side panel of 180 × 400 pixels filled with generated images, and builders for
// the settings arrays of the six element types.
#include "TestHilfen.h"
#include "controls/PanelStrip/PanelStrip.h"
#include "platform/core/Datum.h"

#include <QColor>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <array>
#include <memory>
#include <vector>

using namespace panelstrip;

class PanelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        panel = std::make_unique<PanelStrip>();
        panel->resize(180, 400);
        panel->EnableDragAndDrop = true;
        panel->EnableResizeElement = true;
        panel->LoadGrafiken(Grafiken());
        Ereignisse();
    }

    // A file of one colour.
    QString Bild(const QString& name, int w, int h, QColor farbe = QColor(90, 90, 200))
    {
        QImage bild(w, h, QImage::Format_ARGB32);
        bild.fill(farbe);
        const QString pfad = dir.filePath(name + ".png");
        bild.save(pfad);
        return pfad;
    }

    Variant Grafiken()
    {
        Variant a = Variant::Array1(1, 15);
        a(1) = Bild("hg", 180, 50, QColor(230, 230, 230));
        a(2) = Bild("hgwdh", 180, 10, QColor(220, 220, 220));
        for (int i = 3; i <= 8; ++i)
            a(i) = Bild(QString("mm%1").arg(i), 11, 9, QColor(40 * (i - 2), 0, 0));
        for (int i = 9; i <= 14; ++i)
            a(i) = Bild(QString("sc%1").arg(i), 180, 22, QColor(0, 20 * (i - 8), 0));
        a(15) = Bild("hl", 165, 16, QColor(255, 255, 0));
        return a;
    }

    // Items 0 to 7 of every type, with room for the type's own items.
    static Variant Grund(bool offen, int obergrenze, const QString& caption = "Titel")
    {
        Variant a = Variant::Array1(0, obergrenze);
        a(0) = offen;
        a(1) = int32_t(0x404040);
        a(2) = int32_t(0x202020);
        a(3) = int32_t(-1);
        a(4) = int32_t(-1);
        a(5) = QString();
        a(6) = QString();
        a(7) = caption;
        return a;
    }
    static Variant Textelement(const QString& text, bool offen = true)
    {
        Variant a = Grund(offen, 8);
        a(8) = text;
        return a;
    }
    static Variant Kalender(double datum, bool offen = true)
    {
        Variant a = Grund(offen, 11);
        a(8) = Variant::Datum(datum);
        a(9) = int32_t(0x808080);
        a(10) = int32_t(0x00FF00);
        a(11) = int32_t(0x0000FF);
        return a;
    }
    static Variant Optionen(const std::vector<QString>& texte, int aktiv, bool offen = true)
    {
        Variant a = Grund(offen, 8);
        Variant liste = Variant::Array1(0, static_cast<int>(texte.size()));
        liste(0) = int32_t(aktiv);
        for (std::size_t i = 0; i < texte.size(); ++i)
            liste(static_cast<int>(i) + 1) = texte[i];
        a(8) = liste;
        return a;
    }
    Variant Suchfeld(const QString& caption, const QString& text)
    {
        Variant a = Grund(true, 12);
        a(8) = caption;
        a(9) = text;
        a(10) = Bild("such0", 30, 20, Qt::gray);
        a(11) = Bild("such1", 30, 20, Qt::darkGray);
        a(12) = Bild("such2", 30, 20, Qt::lightGray);
        return a;
    }
    // Buttons as (caption, command, parameter).
    Variant Buttonliste(const std::vector<std::array<QString, 3>>& knoepfe, int hoehe = 20)
    {
        Variant a = Grund(true, 11);
        a(8) = Bild("kn0", 150, hoehe, QColor(10, 10, 10));
        a(9) = Bild("kn1", 150, hoehe, QColor(20, 20, 20));
        a(10) = Bild("kn2", 150, hoehe, QColor(30, 30, 30));
        Variant t = Variant::Array2(0, static_cast<int>(knoepfe.size()), 1, 4);
        for (std::size_t i = 0; i < knoepfe.size(); ++i) {
            const int r = static_cast<int>(i) + 1;
            t(r, 1) = knoepfe[i][0];
            t(r, 2) = Bild("icon" + knoepfe[i][1] + knoepfe[i][2], 16, 16, Qt::red);
            t(r, 3) = knoepfe[i][1];
            t(r, 4) = knoepfe[i][2];
        }
        a(11) = t;
        return a;
    }
    // Channel buttons as keys (names are the keys in upper case); height 0 for automatic.
    Variant Senderliste(const std::vector<QString>& keys, const Variant& hoehe = int32_t(0), int start = 1,
                        int aktiv = 0, int knopfHoehe = 24)
    {
        Variant a = Grund(true, 26);
        for (int i = 8; i <= 19; ++i)
            a(i) = Bild(QString("sb%1").arg(i), 80, knopfHoehe, QColor(0, 0, 10 * i));
        a(20) = int32_t(0xFFFFFF);
        Variant t = Variant::Array2(1, static_cast<int>(keys.size()), 1, 4);
        for (std::size_t i = 0; i < keys.size(); ++i) {
            const int r = static_cast<int>(i) + 1;
            t(r, 1) = keys[i];
            t(r, 2) = keys[i].toUpper();
            t(r, 3) = QString();
            t(r, 4) = "Tipp " + keys[i];
        }
        a(21) = t;
        a(22) = hoehe;
        a(23) = int32_t(start);
        a(24) = int32_t(aktiv);
        a(25) = false;
        a(26) = false;
        return a;
    }

    // Every event as one line of text, in order.
    void Ereignisse()
    {
        auto* e = panel->Ereignisse();
        auto log = [this](QString s) { protokoll.push_back(s); };
        QObject::connect(e, &PanelStripEreignisse::DragAndDropStart, [log](int i, int ex, int ey, int mx, int my, int w, int h) {
            log(QString("DragAndDropStart %1 %2 %3 %4 %5 %6 %7").arg(i).arg(ex).arg(ey).arg(mx).arg(my).arg(w).arg(h));
        });
        QObject::connect(e, &PanelStripEreignisse::DragAndDropMouseMove, [log](int i, int x, int y, int rx, int ry) {
            log(QString("DragAndDropMouseMove %1 %2 %3 %4 %5").arg(i).arg(x).arg(y).arg(rx).arg(ry));
        });
        QObject::connect(e, &PanelStripEreignisse::DragAndDropStop, [log] { log("DragAndDropStop"); });
        QObject::connect(e, &PanelStripEreignisse::DragAndDropStartBereich,
                         [log](int ei, int bi, int, int, int, int, int, int) {
                             log(QString("DragAndDropStartBereich %1 %2").arg(ei).arg(bi));
                         });
        QObject::connect(e, &PanelStripEreignisse::DragAndDropMouseMoveBereich,
                         [log](int ei, int bi, int, int, int, int) {
                             log(QString("DragAndDropMouseMoveBereich %1 %2").arg(ei).arg(bi));
                         });
        QObject::connect(e, &PanelStripEreignisse::DragAndDropStopBereich, [log] { log("DragAndDropStopBereich"); });
        QObject::connect(e, &PanelStripEreignisse::ClickKalenderDatum, [log](const QString& n, double d) {
            log("ClickKalenderDatum " + n + " " + Plattform::ZuQDate(d).toString("yyyy-MM-dd"));
        });
        QObject::connect(e, &PanelStripEreignisse::ClickProgrammeItem,
                         [log](const QString& n, const QString& k) { log("ClickProgrammeItem " + n + " " + k); });
        QObject::connect(e, &PanelStripEreignisse::ClickOptionsItem,
                         [log](const QString& n, int i) { log(QString("ClickOptionsItem %1 %2").arg(n).arg(i)); });
        QObject::connect(e, &PanelStripEreignisse::ClickSuchbutton,
                         [log](const QString& n, const QString& t) { log("ClickSuchbutton " + n + " " + t); });
        QObject::connect(e, &PanelStripEreignisse::ClickButton,
                         [log](const QString& n, const QString& k, const QString& b, const QString& p) {
                             log("ClickButton " + n + " " + k + " " + b + " " + p);
                         });
        QObject::connect(e, &PanelStripEreignisse::ChangeElementPosition,
                         [log](const QString& s) { log("ChangeElementPosition " + s); });
        QObject::connect(e, &PanelStripEreignisse::ChangeElementAufZu,
                         [log](const QString& s) { log("ChangeElementAufZu " + s); });
        QObject::connect(e, &PanelStripEreignisse::ChangeElementHeight,
                         [log](const QString& n, int h) { log(QString("ChangeElementHeight %1 %2").arg(n).arg(h)); });
        QObject::connect(e, &PanelStripEreignisse::MouseUp, [log](int b, int, float, float) { log(QString("MouseUp %1").arg(b)); });
        QObject::connect(e, &PanelStripEreignisse::ChangeProgrammeItemPosition,
                         [log](const QString& n, const QString& a, const QString& b) {
                             log("ChangeProgrammeItemPosition " + n + " " + a + " " + b);
                         });
        QObject::connect(e, &PanelStripEreignisse::RemoveProgrammeItem,
                         [log](const QString& n, const QString& k) { log("RemoveProgrammeItem " + n + " " + k); });
    }

    // The events logged since the last call, without the pointer's own.
    std::vector<QString> Neue()
    {
        std::vector<QString> r;
        for (const QString& s : protokoll)
            if (!s.startsWith("MouseUp"))
                r.push_back(s);
        protokoll.clear();
        return r;
    }

    cElement& E(int i) { return *panel->colElemente.Item(i); }
    cBereich& A(int e, int b) { return *E(e).Bereiche.Item(b); }
    // A left click one pixel inside an area, through the control's pointer handlers.
    void Klick(int e, int b)
    {
        const float x = A(e, b).x + 1, y = E(e).CurrentY + A(e, b).y + 1;
        panel->PictureBar_MouseMove(0, 0, x, y);
        panel->PictureBar_MouseDown(1, 0, x, y);
        panel->PictureBar_MouseUp(1, 0, x, y);
    }

    QTemporaryDir dir;
    std::unique_ptr<PanelStrip> panel;
    std::vector<QString> protokoll;
};
