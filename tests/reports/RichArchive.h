#pragma once

// An archive as a photographer's looks after years of use, for checking that the reports
// that come with the program lay out real data: long photographer names, comments of the
// full 255 characters, texts in German and with letters beyond ASCII, long lens names,
// "UNKNOWN" apertures, a full roll of 36 frames, a roll without frames and frames linked
// to pictures.

#include "DbFixture.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>

namespace rktest {

// A text of exactly `length` characters made of whole words of `text`, repeated.
inline QString textOfLength(const QString& text, qsizetype length)
{
    QString result;
    while (result.size() < length)
        result += (result.isEmpty() ? QString() : QStringLiteral(" ")) + text;
    return result.left(length);
}

// The picture linked to a frame: a landscape scan, its colour by the frame's number.
inline QString writeFramePicture(const QString& directory, int roll, int frame)
{
    const QString fileName = QDir(directory).filePath(QStringLiteral("roll%1-frame%2.png").arg(roll).arg(frame));
    QImage picture(360, 240, QImage::Format_RGB32);
    picture.fill(QColor::fromHsv((frame * 37) % 360, 90, 200));
    QPainter painter(&picture);
    painter.setPen(QPen(Qt::white, 8));
    painter.drawEllipse(QRect(120, 60, 120, 120));
    painter.end();
    picture.save(fileName);
    return fileName;
}

// pictures: the directory the linked pictures are written to.
inline QList<RollRows> richArchive(const QString& pictures)
{
    const QString longComment = textOfLength(
        QStringLiteral("Nebel über dem Bodensee, Gegenlicht am frühen Morgen; Stativ, Spiegelvorauslösung, "
                       "Belichtungsreihe ±1 EV, Straßenszene in Überlingen."),
        255);
    const QList<QPair<QString, int>> shape{
        {QStringLiteral("Maximilian Alexander Müller-Lüdenscheidt-Wolkenstein"), 36},
        {QStringLiteral("Zoë Ångström-Øverås"), 12},
        {QStringLiteral("Ben Ito"), 0},
        {QStringLiteral("Jürgen Weiß"), 5},
    };
    QList<RollRows> rolls = rollsOf(shape);
    const QString lenses[] = {QStringLiteral("28-105mm f/3.5-4.5"), QStringLiteral("24-85mm"),
                              QStringLiteral("70-300mm f/4-5.6"), QStringLiteral("50mm")};
    const QString shutters[] = {QStringLiteral("1/8000"), QStringLiteral("1/250"), QStringLiteral("30\""),
                                QStringLiteral("BULB"), QStringLiteral("1/60")};
    const QString apertures[] = {QStringLiteral("f5.6"), QStringLiteral("UNKNOWN"), QStringLiteral("f22"),
                                 QStringLiteral("f3.5")};
    const QString modes[] = {QStringLiteral("Aperture priority"), QStringLiteral("Shutter priority"),
                             QStringLiteral("Program"), QStringLiteral("Manual")};
    const QString meters[] = {QStringLiteral("Matrix"), QStringLiteral("Centre"), QStringLiteral("Spot")};
    const QStringList comments{QStringLiteral("fill flash"), QStringLiteral("Gegenlicht, Blende offen"),
                               QString(), QStringLiteral("Überbelichtet? Nachprüfen"), QString()};
    rolls[0].roll.Comment = longComment;
    rolls[1].roll.Comment = QStringLiteral("Straßenfotografie in München – Ilford HP5 auf 1600 gepusht");
    rolls[2].roll.Comment = QStringLiteral("Leerer Film, nicht belichtet");
    rolls[3].roll.Comment = QStringLiteral("Hochzeit Schäfer");
    rolls[3].roll.CameraType = QStringLiteral("F100 (Gehäuse 2)");
    rolls[1].roll.ISO = QStringLiteral("3200");
    const QDate days[] = {QDate(2024, 5, 17), QDate(2024, 8, 3), QDate(2024, 9, 1), QDate(2024, 12, 24)};
    for (qsizetype r = 0; r < rolls.size(); ++r) {
        rolls[r].roll.Date = days[r];
        for (StoredFrame& frame : rolls[r].frames) {
            const int n = frame.FrameNumber;
            frame.Lens = lenses[(n + r) % 4];
            frame.Focal = QStringLiteral("%1mm").arg(28 + (n * 7) % 78);
            frame.MaxAperture = QStringLiteral("f3.5");
            frame.ShutterSpeed = shutters[n % 5];
            frame.Aperture = apertures[n % 4];
            frame.ExposureMode = modes[(n + r) % 4];
            frame.MeterMode = meters[n % 3];
            frame.ExposureValueDiff = n % 2 ? QStringLiteral("-0.3") : QStringLiteral("+1.7");
            frame.ExposureComp = n % 3 ? QStringLiteral("+0.7") : QStringLiteral("-3.0");
            frame.FlashType = n % 4 == 1 ? QStringLiteral("Non-TTL") : QStringLiteral("OFF");
            frame.FlashMode = n % 4 == 1 ? QStringLiteral("RED-EYE+SLOW") : QString();
            frame.FlashComp = n % 4 == 1 ? QStringLiteral("-3.0") : QString();
            frame.Date = days[r].addDays(n / 6);
            frame.Comment = comments[n % comments.size()];
            if (n % 2 == 0)
                frame.PictureFileName = writeFramePicture(pictures, static_cast<int>(r + 1), n);
        }
    }
    // The full comments stand on frames of a roll of their own: the roll of 36 frames has
    // short ones, as most rolls do, and still fits one page.
    rolls[1].frames[2].Comment = longComment;
    rolls[1].frames[6].Comment = textOfLength(QStringLiteral("Kontaktabzug: Körnung sichtbar, Schärfe gut."), 255);
    return rolls;
}

}  // namespace rktest
