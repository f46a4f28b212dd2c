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

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QObject>
#include <QPlainTextEdit>
#include <QPointer>
#include <QString>
#include <QStringList>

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

// A one-line text field (DbLineEdit). Bound to a text column, it takes no more characters
// than the column holds: typing stops there and pasted text is cut. A longer text the
// field already holds is shown whole, so showing a row never changes it.
class DbLineEdit : public QLineEdit, public DataFieldLink
{
    Q_OBJECT

public:
    explicit DbLineEdit(QWidget* parent = nullptr);
    void setDataSource(DataSource* source, const QString& field) { bind(source, field); }
    // The owner's read-only switch, on top of the table's state.
    void setReadOnlyField(bool readOnly);
    bool readOnlyField() const { return m_readOnly; }
    // For a path: a value too long for the field shows its end (the file name) rather
    // than its beginning, and the whole value as the tooltip.
    void setShowsEnd(bool showsEnd) { m_showsEnd = showsEnd; }

Q_SIGNALS:
    void changed();

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    void reload() override;
    void writePending() override;
    void updateEditable() override;

    bool m_readOnly = false;
    bool m_loading = false;
    bool m_pending = false;
    bool m_showsEnd = false;
};

// A text of several lines with a maximum length (DbPlainTextEdit). Dropped text is not inserted
// by the memo: it is handed to textDropped, cut to the maximum length, whose receiver
// decides (a view replaces the whole comment with it). Line breaks are written as the
// stored text had them (CR LF or LF) and count as stored.
class DbPlainTextEdit : public QPlainTextEdit, public DataFieldLink
{
    Q_OBJECT

public:
    explicit DbPlainTextEdit(QWidget* parent = nullptr);
    void setDataSource(DataSource* source, const QString& field) { bind(source, field); }
    void setMaxLength(int characters);  // 0: no limit; typing and pasting stop there
    int maxLength() const { return m_maxLength; }
    void setReadOnlyField(bool readOnly);
    bool readOnlyField() const { return m_readOnly; }
    QString text() const { return toPlainText(); }

Q_SIGNALS:
    void changed();
    void textDropped(const QString& text);

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    void reload() override;
    void writePending() override;
    void updateEditable() override;

    int storedLength(const QString& text) const;
    int room() const;
    QString fitted(QString text) const;
    QString storedText() const;

    int m_maxLength = 0;
    bool m_readOnly = false;
    bool m_loading = false;
    bool m_pending = false;
    bool m_crlf = false;  // the stored text breaks its lines with CR LF
};

// A pick-only list of fixed texts (DbComboBox). A stored text outside the list is still
// shown as it is, so nothing is hidden or changed by merely looking at a row. The mouse
// wheel picks only while the box has the keyboard focus, and never gives it the focus: a
// wheel turned to scroll past it changes nothing.
class DbComboBox : public QComboBox, public DataFieldLink
{
    Q_OBJECT

public:
    explicit DbComboBox(QWidget* parent = nullptr);
    void setDataSource(DataSource* source, const QString& field) { bind(source, field); }
    void setFixedItems(const QStringList& items);
    void setReadOnlyField(bool readOnly);
    bool readOnlyField() const { return m_readOnly; }
    QString text() const { return currentText(); }

Q_SIGNALS:
    void changed();

protected:
    void wheelEvent(QWheelEvent* event) override;

private:
    void reload() override;
    void writePending() override;
    void updateEditable() override;

    void picked(int index);

    QStringList m_items;
    bool m_readOnly = false;
    bool m_loading = false;
};

// A date with a calendar (DbDateEdit), days only. An empty field shows an empty
// text until a day is picked. As with the combo box, the mouse wheel steps the date only
// while the picker has the keyboard focus. closeUp() is emitted when the calendar closes after a pick
// and when the picker loses the focus, so that a change can be acted on once the user
// has settled on a day rather than at every step of typing it.
class DbDateEdit : public QDateEdit, public DataFieldLink
{
    Q_OBJECT

public:
    explicit DbDateEdit(QWidget* parent = nullptr);
    void setDataSource(DataSource* source, const QString& field) { bind(source, field); }
    void setReadOnlyField(bool readOnly);
    bool readOnlyField() const { return m_readOnly; }
    // The day shown; a null date when the field is empty.
    QDate pickedDate() const;
    void setPickedDate(const QDate& date);  // as the user would: writes the field

Q_SIGNALS:
    void changed();
    void closeUp();

protected:
    void changeEvent(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void reload() override;
    void writePending() override;
    void updateEditable() override;

    void applyDayFormat();  // the default locale's short date form
    void dateEdited(const QDate& date);
    void showDay(const QDate& date);  // null: empty

    bool m_readOnly = false;
    bool m_loading = false;
    bool m_empty = true;
};
