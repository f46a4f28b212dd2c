#pragma once

// Data-aware controls: small widgets that show one field of a table object's current row
// and write what the user types into the table's row buffer. They are joined to a table
// through a data source (a database view has two, dsRolls and dsFrames).
//
// Editing is never started by a control: a control accepts input only while its table
// is in the edit or insert state (the view puts the current row into the edit state
// itself) and while it is not set read-only. Posting and cancelling stay with the owner
// of the table, so a control never decides whether an edit is kept.
//
// Writing. What the user types is written into the row buffer as it changes. A text the
// field cannot take (a letter in a number field) is held in the control, shown as such,
// and written by DataSource::updateRecord(), which the owner calls before it posts; the
// field's refusal (EValueRejected) then reaches the owner. Losing the focus writes too.
//
// Reading. A control reloads its text whenever the table says its controls must change
// (DbTable::controlsChanged: another row became current, an edit was cancelled or
// posted, the set was reloaded), and shows nothing while the table is closed, empty or
// absent.
//
// Change events. changed() is emitted whenever the control's value changes, by the user
// or by a reload that brings a different value; receivers test the table's state to
// tell the two apart, as a database view does.
//
// Threads: the user-interface thread only, the thread of the table. A data source does
// not own its table; the table must outlive it or be set to null first.

#include "db/Table.h"

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>

class DataSource;

// The link between a control and its field; every data-aware control holds one.
class DataFieldLink
{
public:
    virtual ~DataFieldLink();

    DataSource* dataSource() const { return m_source; }
    const QString& dataField() const { return m_field; }

    // The owner wrote the field itself, not through the control: the control shows what
    // the field holds now.
    void showFieldValue();

protected:
    void bind(DataSource* source, const QString& field);
    // True while the field may be written: a table in the edit or insert state.
    bool canWrite() const;
    // Reads the field of the current row; an empty text when there is none.
    QString fieldText() const;
    // The most characters the field's column holds; 0 when it is no text column.
    int columnTextLength() const;

private:
    friend class DataSource;
    // Loads the field into the control.
    virtual void reload() = 0;
    // Writes the control's pending text into the field; throws the field's refusal.
    virtual void writePending() = 0;
    // Follows the table's state: input only while the field may be written.
    virtual void updateEditable() = 0;

    QPointer<DataSource> m_source;
    QString m_field;
};

class DataSource : public QObject
{
    Q_OBJECT

public:
    explicit DataSource(QObject* parent = nullptr);
    ~DataSource() override;

    // nullptr: no table; the controls show nothing and accept nothing.
    void setTable(DbTable* table);
    DbTable* table() const { return m_table; }

    // Writes every bound control's pending text into the row buffer. Throws the first
    // refusal of a field (EValueRejected); the other controls are written still.
    void updateRecord();

    // Reloads every control and re-applies whether it accepts input; the owner calls it
    // after putting the table into the edit state.
    void refreshControls();

private:
    friend class DataFieldLink;
    void attach(DataFieldLink* link);
    void detach(DataFieldLink* link);
    void reloadControls();
    void updateEditable();
    void queueEditableUpdate();

    QPointer<DbTable> m_table;
    QList<DataFieldLink*> m_links;
    QList<QMetaObject::Connection> m_tableConnections;
    bool m_editableUpdateQueued = false;
};
