/*
 * Builds database files for the exchange tests and reads them back as export rolls. createDatabase
 * creates an empty file, opens the Rolls and Frames tables for inserting through one connection,
 * and posts one row per roll, each followed by the rows of that roll's frames. readDatabase walks
 * an already open Database and rebuilds each roll and its frames through GoldenFrame, so the list
 * it returns can be compared with the TGoldenRoll lists the fixtures write.
 */
#pragma once

// Database files for exchange tests: made empty, filled with given rows, and read back
// as the texts the export sees.

#include "ExportFixture.h"

#include "db/Connection.h"
#include "db/Database.h"
#include "db/Schema.h"
#include "db/Table.h"

#include <QMap>

namespace rktest {

// A new database file holding the given rolls and frames, texts exactly as given.
inline void createDatabase(const QString& fileName, const QList<TGoldenRoll>& rolls)
{
    CreateDatabaseFile(kNativeDatabaseFormat, fileName);
    DbConnection connection;
    connection.open(fileName);
    DbTable rollTable;
    DbTable frameTable;
    // Both tables share the one connection and get the same insert-only setup; each must be open
    // before the row loop below calls insert on it.
    for (const auto& [table, name] : {std::pair{&rollTable, "Rolls"}, std::pair{&frameTable, "Frames"}}) {
        table->setConnection(&connection);
        table->setTableName(QString::fromLatin1(name));
        table->setOpenMode(DbOpenMode::InsertOnly);
        table->open();
    }
    for (const TGoldenRoll& golden : rolls) {
        const TExportRoll& roll = golden.Roll;
        rollTable.insert();
        rollTable.field(QStringLiteral("RollNumber")).setInteger(roll.RollNumber);
        rollTable.field(QStringLiteral("Photographer")).setString(roll.Photographer);
        rollTable.field(QStringLiteral("CameraType")).setString(roll.CameraType);
        rollTable.field(QStringLiteral("ISO")).setString(roll.ISO);
        rollTable.field(QStringLiteral("Comment")).setString(roll.Comment);
        // An invalid date leaves the Date column unset instead of writing a value; a valid one is
        // stored as midnight of that day.
        if (roll.Date.isValid())
            rollTable.field(QStringLiteral("Date")).setDateTime(roll.Date.startOfDay());
        rollTable.post();
        for (const TExportFrame& frame : golden.Frames) {
            frameTable.insert();
            frameTable.field(QStringLiteral("RollNumber")).setInteger(frame.RollNumber);
            frameTable.field(QStringLiteral("FrameNumber")).setInteger(frame.FrameNumber);
            // Pointers to the frame's own strings pair each column name with its text, so the loop
            // below fills all fourteen text columns.
            const std::pair<const char*, const QString*> texts[] = {
                {"ShutterSpeed", &frame.ShutterSpeed}, {"Aperture", &frame.Aperture},
                {"Lens", &frame.Lens}, {"Focal", &frame.Focal}, {"MaxAperture", &frame.MaxAperture},
                {"ExposureMode", &frame.ExposureMode}, {"MeterMode", &frame.MeterMode},
                {"ExposureValueDiff", &frame.ExposureValueDiff}, {"ExposureComp", &frame.ExposureComp},
                {"FlashType", &frame.FlashType}, {"FlashMode", &frame.FlashMode},
                {"FlashComp", &frame.FlashComp}, {"Comment", &frame.Comment},
                {"PictureFileName", &frame.PictureFileName}};
            for (const auto& [column, text] : texts)
                frameTable.field(QString::fromLatin1(column)).setString(*text);
            if (frame.Date.isValid())
                frameTable.field(QStringLiteral("Date")).setDateTime(frame.Date.startOfDay());
            frameTable.post();
        }
    }
}

// Every roll of an open database with its frames, as the export reads them.
inline QList<TGoldenRoll> readDatabase(Database& database)
{
    QList<int32_t> numbers;
    DbTable& rolls = database.rolls();
    // The roll numbers are gathered in a first pass because locate below moves the rolls cursor,
    // which would upset a loop that walked the table while locating.
    for (rolls.first(); !rolls.eof(); rolls.next())
        numbers << rolls.field(QStringLiteral("RollNumber")).asInteger();
    QList<TGoldenRoll> result;
    for (const int32_t number : numbers) {
        TGoldenRoll golden;
        rolls.locate(QStringLiteral("RollNumber"), {number});
        golden.Roll.RollNumber = number;
        golden.Roll.Photographer = rolls.field(QStringLiteral("Photographer")).asString();
        golden.Roll.CameraType = rolls.field(QStringLiteral("CameraType")).asString();
        golden.Roll.ISO = rolls.field(QStringLiteral("ISO")).asString();
        golden.Roll.Comment = rolls.field(QStringLiteral("Comment")).asString();
        // Only the day is kept from the stored date and time.
        golden.Roll.Date = rolls.field(QStringLiteral("Date")).asDateTime().date();
        DbTable& frames = database.frames();
        // Every frame the frames table yields after the roll is located is given the located
        // roll's number; the frame's own RollNumber column is not read.
        for (frames.first(); !frames.eof(); frames.next()) {
            QStringList texts;
            // These twelve columns are read in the order GoldenFrame assigns its texts; Comment
            // and PictureFileName are passed to it as separate arguments.
            for (const char* column : {"ShutterSpeed", "Aperture", "Lens", "Focal", "MaxAperture", "ExposureMode",
                                       "MeterMode", "ExposureValueDiff", "ExposureComp", "FlashType", "FlashMode",
                                       "FlashComp"})
                texts << frames.field(QString::fromLatin1(column)).asString();
            golden.Frames << GoldenFrame(number, frames.field(QStringLiteral("FrameNumber")).asInteger(), texts,
                                         frames.field(QStringLiteral("Date")).asDateTime().date(),
                                         frames.field(QStringLiteral("Comment")).asString(),
                                         frames.field(QStringLiteral("PictureFileName")).asString());
        }
        result << golden;
    }
    return result;
}

}  // namespace rktest
