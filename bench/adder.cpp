// Adding a downloaded roll set through the background adder, against the fastest raw
// SQLite insert of the same rows, and into a large archive against an empty one.
//   adder_vs_raw_ratio         13,000 simple frames: adder (with a progress receiver
//                              connected) / raw prepared insert in one transaction
//   adder_large_vs_empty_ratio 1,000 frames into 100,000 stored / into an empty file

#include "db/AddDataThread.h"
#include "db/Database.h"
#include "db/Schema.h"
#include "db/Sqlite.h"
#include "model/ColumnTexts.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>

namespace {

// Rolls of 36 simple frames numbered from firstRoll, frameCount frames in all.
TRKRollSet makeSet(int firstRoll, int frameCount)
{
    TRKRollSet set;
    for (int i = 0; i < frameCount; ++i) {
        // Integer division puts 36 consecutive frames on each roll, so i = 37 lands on firstRoll +
        // 1 as frame 2, and 13,000 frames give 362 rolls with the last one holding 4 frames
        // (13,000 − 361 × 36).
        const int roll = firstRoll + i / 36;
        // The roll is appended on the first frame of its group, so Rolls stays in roll order and
        // every frame's RollNumber has a matching entry in Rolls.
        if (i % 36 == 0) {
            TRKRoll r;
            r.RollNumber = roll;
            r.ISO = 13;
            r.Date = QDateTime(QDate(2004, 7, 9), QTime(12, 0));
            set.Rolls.append(r);
        }
        TRKFrame f;
        f.RollNumber = roll;
        f.FrameNumber = static_cast<uint8_t>(i % 36 + 1);
        // The other fields cycle through fixed ranges (shutter 20–69, aperture 0–69, focal 60–159,
        // flash 0–3), so the rows differ and the input is the same on every run.
        f.ShutterSpeed = static_cast<uint8_t>(20 + i % 50);
        f.Aperture = static_cast<uint8_t>(i % 70);
        f.Focal = static_cast<uint8_t>(60 + i % 100);
        f.FlashType = static_cast<uint8_t>(i % 4);
        f.Date = QDateTime(QDate(2004, 7, 9), QTime(12, 0));
        set.Frames.append(f);
    }
    return set;
}

QString newDatabase(const QTemporaryDir& dir, const char* name)
{
    // Each run gets its own file in the temporary directory, created before any timer starts, so
    // making the file is never part of a figure.
    const QString file = dir.filePath(QLatin1String(name));
    CreateDatabaseFile(kNativeDatabaseFormat, file);
    return file;
}

// Milliseconds for the adder to write the set, progress receiver included.
double timeAdder(const QString& file, const TRKRollSet& set)
{
    Database database;
    database.FileName = file;
    // The database is opened before the timer starts, so only the adder's work and its progress
    // handling are measured.
    database.OpenDatabase();
    QString shownCount;
    QString shownStage;
    QEventLoop loop;
    QElapsedTimer timer;
    timer.start();
    // The thread is constructed after the timer starts, so its setup is counted in the figure.
    TAddDataThread thread(-1, -1, set, database.frames(), database.rolls());
    // The thread object is the context, and it belongs to the main thread, so progress emitted
    // from the worker arrives as a queued call. That call runs only while loop.exec() turns the
    // event loop, as it would in a view.
    QObject::connect(&thread, &TAddDataThread::progress, &thread, [&](AddStage stage, int done, int total) {
        // What the view's status bar does: change a panel only when its text differs.
        const QString count = AddCountText(done, total);
        const QString stageText = AddStageText(stage);
        if (shownCount != count)
            shownCount = count;
        if (shownStage != stageText)
            shownStage = stageText;
    });
    QObject::connect(&thread, &TAddDataThread::failed, &thread, [](const QString& message) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
    });
    // Quitting on finished is what ends loop.exec(). Without the loop, none of the queued progress
    // or failed calls would be delivered.
    QObject::connect(&thread, &TAddDataThread::finished, &loop, &QEventLoop::quit);
    thread.start();
    loop.exec();
    // Nanoseconds divided by 1e6 give fractional milliseconds, so 12,345,678 ns becomes 12.345678
    // ms.
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// Milliseconds for one prepared statement to insert the same rows in one transaction.
double timeRaw(const QString& file, const TRKRollSet& set)
{
    // The frames' column texts and date texts are computed before the timer starts, so the raw
    // figure covers only binding, stepping and the commit.
    struct Row
    {
        int roll, frame;
        FrameRowTexts texts;
        QString date;
    };
    QList<Row> rows;
    for (const TRKFrame& f : set.Frames)
        rows.append({f.RollNumber, f.FrameNumber, FrameColumnTexts(f), f.Date.date().toString(Qt::ISODate)});

    sqlite3* db = nullptr;
    sqlite3_open(file.toUtf8().constData(), &db);
    ExecuteSql(db, QStringLiteral("PRAGMA foreign_keys=ON; PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL"));
    QElapsedTimer timer;
    timer.start();
    // One explicit transaction wraps both loops, so SQLite commits once at COMMIT rather than once
    // for every row.
    ExecuteSql(db, QStringLiteral("BEGIN"));
    {
        // The braces end both statements' lifetimes before COMMIT and sqlite3_close run.
        SqlStatement rolls(db, QStringLiteral("INSERT INTO Rolls (RollNumber, Photographer, CameraType, ISO, Comment, Date) VALUES (?,?,?,?,?,?)"));
        for (const TRKRoll& r : set.Rolls) {
            rolls.bindInteger(1, r.RollNumber);
            rolls.bindText(2, r.Photographer);
            rolls.bindText(3, r.CameraType);
            rolls.bindText(4, RollISOText(r));
            rolls.bindText(5, r.Comment);
            rolls.bindText(6, r.Date.date().toString(Qt::ISODate));
            rolls.step();
            rolls.reset();
        }
        SqlStatement frames(db, QStringLiteral(
            "INSERT INTO Frames (RollNumber, FrameNumber, ShutterSpeed, Aperture, Lens, Focal, MaxAperture, "
            "ExposureMode, MeterMode, ExposureValueDiff, ExposureComp, FlashType, FlashMode, FlashComp, Date, "
            "Comment, PictureFileName) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"));
        for (const Row& row : rows) {
            const FrameRowTexts& t = row.texts;
            // SQLite numbers parameters from 1. Here i moves through roll, frame, the 12 texts,
            // date, comment and picture file name, which is 17 bindings, and ends at 18.
            int i = 1;
            frames.bindInteger(i++, row.roll);
            frames.bindInteger(i++, row.frame);
            for (const QString* text : {&t.ShutterSpeed, &t.Aperture, &t.Lens, &t.Focal, &t.MaxAperture,
                                        &t.ExposureMode, &t.MeterMode, &t.ExposureValueDiff, &t.ExposureComp,
                                        &t.FlashType, &t.FlashMode, &t.FlashComp})
                frames.bindText(i++, *text);
            frames.bindText(i++, row.date);
            frames.bindText(i++, QString());
            frames.bindText(i++, QString());
            frames.step();
            frames.reset();
        }
    }
    ExecuteSql(db, QStringLiteral("COMMIT"));
    // The timer stops after COMMIT, so the commit's write is counted, but closing the connection
    // is not.
    const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    sqlite3_close(db);
    return ms;
}

// The best of a few runs, each on a fresh copy, so one slow moment of a shared machine
// does not decide the figure.
template <typename Run>
double best(int runs, Run run)
{
    // 1e12 starts above any real run, so the first result always replaces it. With runs = 3 the
    // function returns the least of run(0), run(1) and run(2); with runs ≤ 0 it returns 1e12.
    double result = 1e12;
    for (int i = 0; i < runs; ++i)
        result = std::min(result, run(i));
    return result;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;

    // The set is built once and reused, so both sides insert identical rows.
    const TRKRollSet set = makeSet(1, 13000);
    const double adder = best(3, [&](int i) {
        // The run index goes into the file name (adder0, adder1, adder2), so each run writes into
        // an empty database of its own.
        return timeAdder(newDatabase(dir, QByteArray("adder" + QByteArray::number(i)).constData()), set);
    });
    const double raw = best(3, [&](int i) {
        return timeRaw(newDatabase(dir, QByteArray("raw" + QByteArray::number(i)).constData()), set);
    });
    // A ratio of 2.00 means the adder took twice as long as the raw insert.
    std::printf("adder_ms=%.1f\nraw_ms=%.1f\nadder_vs_raw_ratio=%.2f\n", adder, raw, adder / raw);

    const QString large = newDatabase(dir, "large.rkdb");
    // The large archive is filled once with the raw insert, outside any timing: 100,000 frames in
    // rolls 1 to 2,778.
    timeRaw(large, makeSet(1, 100000));
    // These frames take rolls 100,000 to 100,027, well above the 2,778 rolls already stored.
    const TRKRollSet thousand = makeSet(100000, 1000);
    const QString largeCopy = dir.filePath(QStringLiteral("large-copy.rkdb"));
    const double intoLarge = best(3, [&](int) {
        // QFile::copy does not overwrite an existing file, so the previous copy is removed first.
        // Each run then adds into the same 100,000 stored frames and never onto the previous run's
        // additions.
        QFile::remove(largeCopy);
        QFile::copy(large, largeCopy);
        return timeAdder(largeCopy, thousand);
    });
    const double intoEmpty = best(3, [&](int i) {
        return timeAdder(newDatabase(dir, QByteArray("empty" + QByteArray::number(i)).constData()), thousand);
    });
    std::printf("adder_large_ms=%.1f\nadder_empty_ms=%.1f\nadder_large_vs_empty_ratio=%.2f\n",
                intoLarge, intoEmpty, intoLarge / intoEmpty);
    return 0;
}
