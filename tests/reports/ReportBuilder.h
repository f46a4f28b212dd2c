#pragma once

// Small reports for the tests: a page of a given height without margins, bands of one
// text object each, and an archive to run them on.

#include "reports/model/ReportModel.h"

#include "DbFixture.h"

namespace rktest {

// A page 100 mm wide and `height` tall, no margins.
inline Report reportOfHeight(double height)
{
    Report report;
    report.page.paper = PaperSize::Custom;
    report.page.customSize = QSizeF(100, height);
    report.page.margins = QMarginsF(0, 0, 0, 0);
    return report;
}

// A band holding one text object as wide as the page and as tall as the band.
inline ReportBand textBand(BandKind kind, const QString& name, double height, const QString& text,
                           const QString& dataSet = {})
{
    ReportBand band;
    band.kind = kind;
    band.name = name;
    band.height = height;
    band.dataSet = dataSet;
    ReportObject object;
    object.name = name + QStringLiteral("Text");
    object.rect = QRectF(0, 0, 100, height);
    object.text = text;
    object.wordWrap = false;
    band.objects.append(object);
    return band;
}

// Rolls numbered from 1, each with its photographer and frames 1..n.
inline QList<RollRows> rollsOf(const QList<QPair<QString, int>>& rolls)
{
    QList<RollRows> rows;
    int number = 0;
    for (const auto& [photographer, frames] : rolls) {
        RollRows roll;
        roll.roll.RollNumber = ++number;
        roll.roll.Photographer = photographer;
        roll.roll.CameraType = QStringLiteral("F100");
        roll.roll.ISO = QStringLiteral("400");
        for (int frame = 1; frame <= frames; ++frame) {
            StoredFrame stored;
            stored.RollNumber = number;
            stored.FrameNumber = frame;
            stored.ShutterSpeed = QStringLiteral("1/%1").arg(125 * frame);
            stored.Aperture = QStringLiteral("f%1").arg(2 + frame);
            roll.frames.append(stored);
        }
        rows.append(roll);
    }
    return rows;
}

}  // namespace rktest
