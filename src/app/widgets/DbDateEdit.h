#pragma once

#include "app/widgets/DataSource.h"

#include <QDate>
#include <QDateEdit>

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
