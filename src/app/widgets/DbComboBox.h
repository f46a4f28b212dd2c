#pragma once

#include "app/widgets/DataSource.h"

#include <QComboBox>
#include <QString>
#include <QStringList>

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
