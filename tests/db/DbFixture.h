#pragma once

// A fresh database file opened as a view opens it: connection DB, the roll table sorted
// by RollNumber and the frame table as its detail.

#include "db/Connection.h"
#include "db/Database.h"
#include "db/DatabaseErrors.h"
#include "db/Schema.h"
#include "db/Sqlite.h"
#include "db/Table.h"

#include "TestSupport.h"

#include <QVariant>

#include <gtest/gtest.h>

#include <initializer_list>

class DbFixture
{
public:
    DbFixture()
    {
        CreateDatabaseFile(kNativeDatabaseFormat, file());
        database.FileName = file();
        database.OpenDatabase();
    }

    QString file() const { return dir.path(QStringLiteral("archive.rkdb")); }

    void addRoll(int number, const QString& comment = {})
    {
        rolls.insert();
        rolls.field(QStringLiteral("RollNumber")).setInteger(number);
        rolls.field(QStringLiteral("Comment")).setString(comment);
        rolls.post();
    }

    // Frames 1..count of a roll that must exist; the roll table ends on that roll.
    void addFrames(int roll, int count)
    {
        if (!rolls.locate(QStringLiteral("RollNumber"), {roll}))
            throw EDatabaseError(QStringLiteral("no roll"));
        for (int frame = 1; frame <= count; ++frame) {
            frames.insert();
            frames.field(QStringLiteral("FrameNumber")).setInteger(frame);
            frames.post();
        }
    }

    // Rolls 1, 3 and 5 with 2, 0 and 3 frames; the roll table ends on roll 1.
    void addRollsOneThreeFive()
    {
        addRoll(5, QStringLiteral("five"));
        addRoll(1, QStringLiteral("one"));
        addRoll(3, QStringLiteral("three"));
        addFrames(5, 3);
        addFrames(1, 2);
        rolls.first();
    }

    // The rows a query gives, read straight from the file: what a table's set must hold.
    QList<QVariantList> select(const QString& sql)
    {
        SqlStatement query(connection.handle(), sql);
        QList<QVariantList> rows;
        while (query.step()) {
            QVariantList row;
            for (int column = 0; column < query.columnCount(); ++column)
                row << query.value(column);
            rows << row;
        }
        return rows;
    }

    // The set of a table object, read through its random access.
    static QList<QVariantList> rowsOf(const DbTable& table)
    {
        QList<QVariantList> rows;
        for (int row = 0; row < table.rowCount(); ++row) {
            QVariantList values;
            for (int column = 0; column < table.columnCount(); ++column)
                values << table.value(row, column);
            rows << values;
        }
        return rows;
    }

    // Both tables hold exactly what the file holds: all rolls, and the current roll's frames.
    void expectTablesMatchTheFile()
    {
        EXPECT_EQ(rowsOf(rolls), select(QStringLiteral("SELECT * FROM Rolls ORDER BY RollNumber")));
        const QVariant roll = rolls.recNo() >= 0 ? rolls.value(rolls.recNo(), 0) : QVariant();
        EXPECT_EQ(rowsOf(frames),
                  roll.isNull() ? QList<QVariantList>()
                                : select(QStringLiteral("SELECT * FROM Frames WHERE RollNumber = %1 "
                                                        "ORDER BY FrameNumber")
                                             .arg(roll.toLongLong())));
    }

    rktest::TempDir dir;
    Database database;
    DbConnection& connection = database.connection();
    DbTable& rolls = database.rolls();
    DbTable& frames = database.frames();
};
