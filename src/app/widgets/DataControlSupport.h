#pragma once

// What the data-aware controls share, for their own sources only: the gate in front of a
// control's input, and writing its field.

#include "app/widgets/DataSource.h"
#include "db/DatabaseErrors.h"

#include <QEvent>
#include <QObject>
#include <QVariant>
#include <QWidget>

#include <exception>
#include <functional>
#include <utility>

namespace DataControlSupport {

inline bool isUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
        return true;
    default:
        return false;
    }
}

// Sits in front of a control's own event handling. The table's state can change without
// a notification (an owner puts the row into the edit state in its own handler of the
// same scroll), so whether the control takes input is settled again just before input
// arrives; a control without a read-only mode of its own refuses the input here.
class InputGate : public QObject
{
public:
    InputGate(QWidget* control, std::function<void()> settle, std::function<bool(QEvent*)> refuses = {})
        : QObject(control)
        , m_settle(std::move(settle))
        , m_refuses(std::move(refuses))
    {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::DragEnter)
            m_settle();
        else if (isUserInput(event->type())) {
            m_settle();
            if (m_refuses && m_refuses(event))
                return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_settle;
    std::function<bool(QEvent*)> m_refuses;
};

inline DbTable* tableOf(const DataFieldLink& link)
{
    DataSource* source = link.dataSource();
    return source ? source->table() : nullptr;
}

// Writes into the row buffer; throws the field's refusal.
inline void writeField(const DataFieldLink& link, const QVariant& value)
{
    DbTable* table = tableOf(link);
    if (!table)
        throw EDatabaseError(QStringLiteral("The field %1 has no table").arg(link.dataField()));
    table->field(link.dataField()).setValue(value);
}

// The same from an event handler, where nothing may be thrown: false when the field
// refused the value, which the control then holds.
inline bool tryWriteField(const DataFieldLink& link, const QVariant& value)
{
    try {
        writeField(link, value);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Switching costs an event and a repaint; the state is settled again at every key.
template <typename Control>
void followReadOnly(Control& control, bool readOnly)
{
    if (control.isReadOnly() != readOnly)
        control.setReadOnly(readOnly);
}

}  // namespace DataControlSupport
