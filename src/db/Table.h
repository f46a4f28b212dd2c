#pragma once

// A table object: a client-side set of the rows of one table of a connection, sorted,
// with a current row, editing through a row buffer, bookmarks, and notifications.
//
//   DbConnection db;              db.open(file);
//   DbTable rolls;                rolls.setConnection(&db); rolls.setTableName("Rolls");
//                                  rolls.setSort("RollNumber"); rolls.open();
//   DbTable frames;               frames.setConnection(&db); frames.setTableName("Frames");
//                                  frames.setSort("RollNumber;FrameNumber");
//                                  frames.setMaster(&rolls, "RollNumber"); frames.open();
//   for (rolls.first(); !rolls.eof(); rolls.next())   // frames holds the current roll's
//       ... frames.rowCount(), frames.field("Aperture").asString() ...
//
// Master and detail. A detail table holds only the rows whose master field equals the
// master's current row, and follows every move of the master (also in quiet mode).
// Before the master moves, pending edits of the master and of its details are posted.
//
// Open modes. Browse loads the rows (for a detail only the master row's rows). InsertOnly
// loads nothing: insert and post work, locate and lookup ask the database directly, and
// the set holds at most the row last posted or located. The adder uses it, so adding to
// an archive of 100,000 frames costs no more than adding to an empty one.
//
// Editing. insert() or edit() start a row buffer; field setters change it; post() sends
// only the modified fields (an update also checks that those fields still hold what was
// read, so a change by another connection is not overwritten). A refused post throws
// (EKeyViolation, ERelationshipViolation, ERequiredValueMissing, EValueRejected,
// EDatabaseBusy or EDatabaseError) and leaves the table in its insert or edit state for
// the caller to fix or cancel(). Moving to another row posts a pending edit first.
//
// Notifications (Qt signals, emitted on the owner's thread): afterOpen, afterRefresh and
// afterScroll are the table's events and are always emitted; handlers test isQuiet()
// first and do nothing in quiet mode. controlsChanged is for data-bound widgets and is
// held back while controls are disabled, then sent once when they are enabled again.
// Both counters nest.
//
// Changes of the set. Whatever the counters, the table says exactly what happened to its
// rows, so that a list model (RollsModel, FramesModel) can follow it row by row. Each
// change comes as a pair, "about to" before the rows change and the second signal after:
//   rowsAboutToReset / rowsReset       the whole set was replaced (open, close, refresh,
//                                      a detail following its master, an insert-only
//                                      table taking the row it posted or located);
//   rowAboutToBeInserted / rowInserted a posted insert took its sorted place n;
//   rowAboutToBeMoved / rowMoved       a posted edit moved a row from n to its sorted
//                                      place m (positions of the set after the move);
//   rowAboutToBeRemoved / rowRemoved   row n was deleted.
// rowChanged(n) follows a posted edit that changed row n (after rowMoved when it moved).
// currentRowChanged(n) says that another row became current (n, or -1 for none); it is
// always sent after a reset, and never when the current row only shifts because rows
// came or went before it or because it moved (the signals above say where it went).
// Between an "about to" and its second signal nothing else of this table changes.
// value() reads the stored rows: a pending edit shows only in field() until it is posted.
//
// Threads: a table object is used by one thread only, the one that uses its connection.
// Errors: every failure throws an EDatabaseError kind; the set is then unchanged.

#include "db/Schema.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstdint>
#include <functional>
#include <memory>

class DbConnection;
class DbTable;
class SqlStatement;

enum class DbState { Inactive, Browse, Edit, Insert };
enum class DbOpenMode { Browse, InsertOnly };

// Names a row by its primary key; stays meaningful across refreshes.
struct DbBookmark
{
    QVariantList Key;  // empty: no bookmark
    bool isNull() const { return Key.isEmpty(); }
};

// A field of the table's current row (or of the row buffer while editing), by name.
// Integers read as decimal text, dates as "YYYY-MM-DD"; an empty value reads as an empty
// text, 0 or a null date time.
class DbField
{
public:
    const QString& name() const;
    ColumnKind kind() const;
    bool isNull() const;
    QVariant value() const;
    QString asString() const;
    int32_t asInteger() const;
    QDateTime asDateTime() const;  // the day at 00:00, or null

    // Only in the insert or edit state. An empty text empties a number or a date column
    // (and stays an empty text in a text column); a text that is not a number or a day
    // YYYY-MM-DD throws EValueRejected. A date time is stored without its time of day.
    void setValue(const QVariant& value);
    void setString(const QString& text);
    void setInteger(int32_t value);
    void setDateTime(const QDateTime& dateTime);
    void clear();

private:
    friend class DbTable;
    DbField(DbTable* table, int index) : m_table(table), m_index(index) {}
    DbTable* m_table;
    int m_index;
};

class DbTable : public QObject
{
    Q_OBJECT

public:
    explicit DbTable(QObject* parent = nullptr);
    ~DbTable() override;

    // Settings, given while the table is closed.
    void setConnection(DbConnection* connection);
    DbConnection* connection() const { return m_connection; }
    void setTableName(const QString& name);
    const QString& tableName() const { return m_tableName; }
    void setSort(const QString& fieldNames);  // "RollNumber;FrameNumber"
    const QString& sort() const { return m_sort; }
    void setMaster(DbTable* master, const QString& masterField);  // nullptr: none
    DbTable* master() const { return m_master; }
    const QString& masterField() const { return m_masterField; }
    void setOpenMode(DbOpenMode mode);
    DbOpenMode openMode() const { return m_openMode; }

    void open();   // throws; stays closed on failure
    void close();  // drops a pending edit
    bool isOpen() const { return m_state != DbState::Inactive; }
    void refresh();  // reloads the set, staying on the current row when it still exists

    // Navigation. eof() is set by next() on the last row and whenever the set is empty.
    void first();
    void last();
    void next();
    void prior();
    bool eof() const { return m_eof; }
    bool isEmpty() const { return m_rows.isEmpty(); }
    int rowCount() const { return static_cast<int>(m_rows.size()); }
    int recNo() const { return m_current; }  // 0-based; -1 without a current row
    // Makes row n current, as a click on a list's row does; false (and no move) when the
    // set has no row n. A pending edit is posted first; n names the row as it was before.
    bool seek(int row);

    // Random access to the stored rows, by position in the sorted set. Columns are in
    // the table's stored order. value() is a null QVariant outside the set; it gives
    // qint64 for numbers, "YYYY-MM-DD" for days and QString for texts.
    int columnCount() const { return static_cast<int>(m_columns.size()); }
    int columnIndex(const QString& name) const;  // ignoring case; -1 when there is none
    QString columnName(int column) const;
    ColumnKind columnKind(int column) const;
    QVariant value(int row, int column) const;

    // Exact match on one field or on fields joined by ";", one value each. locate makes
    // the first matching row current; lookup reads a field of it without moving
    // (a null QVariant when no row matches).
    bool locate(const QString& fieldNames, const QVariantList& values);
    QVariant lookup(const QString& keyFields, const QVariantList& keyValues,
                    const QString& resultField);

    DbBookmark bookmark() const;
    bool bookmarkValid(const DbBookmark& bookmark) const;
    void gotoBookmark(const DbBookmark& bookmark);  // throws when the row is gone
    static void freeBookmark(DbBookmark& bookmark) { bookmark = {}; }

    void insert();
    void edit();
    void post();
    void cancel();
    DbState state() const { return m_state; }

    // Deletes row n (or the current row) from the set and the database. A pending edit of
    // that row is dropped with it; any other pending edit or insert is posted first, and
    // n names the row as it was before. When the current row goes, the next one (else the
    // previous one) becomes current. A refused delete throws (ERelationshipViolation when
    // rows of another table refer to it, as frames do to their roll; EDatabaseBusy;
    // EDatabaseError) and leaves the set unchanged. A row that another program already
    // deleted just leaves the set.
    void removeRow(int row);
    void remove() { removeRow(m_current); }

    DbField field(const QString& name);  // throws EDatabaseError for an unknown name
    QStringList fieldNames() const;

    void disableControls() { ++m_disableCount; }
    void enableControls();
    bool controlsDisabled() const { return m_disableCount > 0; }
    void beginQuiet() { ++m_quietCount; }
    void endQuiet() { m_quietCount = m_quietCount > 0 ? m_quietCount - 1 : 0; }
    bool isQuiet() const { return m_quietCount > 0; }

Q_SIGNALS:
    void afterOpen();
    void afterRefresh();
    void afterScroll();
    void controlsChanged();

    void rowsAboutToReset();
    void rowsReset();
    void rowAboutToBeInserted(int row);
    void rowInserted(int row);
    void rowAboutToBeMoved(int from, int to);
    void rowMoved(int from, int to);
    void rowAboutToBeRemoved(int row);
    void rowRemoved(int row);
    void rowChanged(int row);
    void currentRowChanged(int row);

private:
    friend class DbField;
    struct Column
    {
        QString Name;
        ColumnKind Kind;
        int KeyPosition;  // 1-based position in the primary key; 0 when not in it
    };
    using TRow = QVariantList;

    // Table.cpp: loading, navigation, search, notifications.
    void readColumns();
    void loadRows();
    QList<TRow> queryRows(const QList<int>& fields, const QVariantList& values, int limit);
    void replaceRows(const std::function<void()>& load);
    int requiredColumn(const QString& name) const;  // throws
    QList<int> columnIndexes(const QString& names) const;
    QVariantList searchValues(const QList<int>& fields, const QVariantList& values) const;
    int findRow(const QList<int>& fields, const QVariantList& values) const;
    int compareRows(const TRow& a, const TRow& b) const;
    int sortedPosition(const TRow& row, int skipped = -1) const;
    QVariantList keyOf(const TRow& row) const;
    QList<int> keyIndexes() const;
    void prepareToMove();
    int prepareToMoveKeeping(int row);
    void moveTo(int row);
    void notifyScroll();
    void notifyControls();
    void followMaster();
    void notifyDetails();
    QVariant masterValue() const;
    SqlStatement& statement(const QString& sql);

    // TableEditing.cpp: the row buffer and posting.
    const TRow* visibleRow() const;
    QVariant normalized(int index, const QVariant& value) const;
    void setBufferValue(int index, QVariant value);
    void postInsert();
    void postEdit();
    void deleteFromDatabase(const TRow& row);
    QString describeKey(const TRow& row) const;
    [[noreturn]] void rethrowRefusal(const TRow& row);

    DbConnection* m_connection = nullptr;
    QString m_tableName;
    QString m_sort;
    DbTable* m_master = nullptr;
    QString m_masterField;
    QList<DbTable*> m_details;
    DbOpenMode m_openMode = DbOpenMode::Browse;

    QList<Column> m_columns;
    QList<int> m_sortIndexes;
    int m_detailIndex = -1;  // this table's column that follows the master
    bool m_hasForeignKey = false;

    QList<TRow> m_rows;
    int m_current = -1;
    bool m_eof = true;
    DbState m_state = DbState::Inactive;
    TRow m_buffer;
    TRow m_original;
    QList<bool> m_modified;
    QList<bool> m_insertFields;
    QString m_insertSql;

    int m_disableCount = 0;
    bool m_controlsPending = false;
    int m_quietCount = 0;

    QHash<QString, std::shared_ptr<SqlStatement>> m_statements;
    SqlStatement* m_insertStatement = nullptr;  // m_insertSql's, owned by m_statements
    quint64 m_statementGeneration = 0;
};

// Raises a table's quiet-mode counter for a scope; lowered on every way out.
class QuietScope
{
public:
    explicit QuietScope(DbTable& table) : m_table(table) { m_table.beginQuiet(); }
    ~QuietScope() { m_table.endQuiet(); }
    QuietScope(const QuietScope&) = delete;
    QuietScope& operator=(const QuietScope&) = delete;

private:
    DbTable& m_table;
};

// Disables a table's bound controls for a scope, so that neither they nor the handlers
// that check controlsDisabled() follow the cursor; enabled again on every way out. A null
// table, or one destroyed meanwhile, is left alone.
class ControlsDisabledScope
{
public:
    explicit ControlsDisabledScope(DbTable& table) : ControlsDisabledScope(&table) {}
    explicit ControlsDisabledScope(DbTable* table) : m_table(table)
    {
        if (m_table)
            m_table->disableControls();
    }
    ~ControlsDisabledScope()
    {
        if (m_table)
            m_table->enableControls();
    }
    ControlsDisabledScope(const ControlsDisabledScope&) = delete;
    ControlsDisabledScope& operator=(const ControlsDisabledScope&) = delete;

private:
    QPointer<DbTable> m_table;
};
