#pragma once

#include "app/widgets/DataSource.h"

#include <QLineEdit>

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
