#include "app/widgets/DbComboBox.h"

#include "app/widgets/DataControlSupport.h"

#include <QKeyEvent>
#include <QWheelEvent>

using namespace DataControlSupport;

namespace {

// Tab and Shift+Tab still move the focus through a control that takes no input.
bool isFocusKey(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Tab || key == Qt::Key_Backtab;
}

}  // namespace

DbComboBox::DbComboBox(QWidget* parent) : QComboBox(parent)
{
    setEditable(false);
    setFocusPolicy(Qt::StrongFocus);  // not by the wheel
    // A combo box has no read-only mode: what would open the list or change the pick is
    // swallowed while the field cannot be written.
    new InputGate(this, [this] { updateEditable(); }, [this](QEvent* event) {
        return (m_readOnly || !canWrite()) && !isFocusKey(event);
    });
    connect(this, &QComboBox::activated, this, &DbComboBox::picked);
}

void DbComboBox::wheelEvent(QWheelEvent* event)
{
    // Left to the window behind, as over any other control.
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    QComboBox::wheelEvent(event);
}

void DbComboBox::setFixedItems(const QStringList& items)
{
    m_items = items;
    m_loading = true;
    clear();
    addItems(items);
    m_loading = false;
    reload();
}

void DbComboBox::setReadOnlyField(bool readOnly)
{
    m_readOnly = readOnly;
    updateEditable();
}

void DbComboBox::picked(int index)
{
    if (m_loading || index < 0)
        return;
    const QString value = itemText(index);
    if (m_readOnly || !canWrite() || !tryWriteField(*this, value)) {
        reload();  // the pick did not reach the field: show what it holds
        return;
    }
    // A stored text outside the list was shown as an extra item; once another item is
    // picked it is no longer the field's value and no choice the list offers.
    if (index < m_items.size() && count() > m_items.size()) {
        m_loading = true;
        removeItem(count() - 1);
        m_loading = false;
    }
    Q_EMIT changed();
}

void DbComboBox::reload()
{
    const QString value = fieldText();
    const QString before = currentText();
    m_loading = true;
    while (count() > m_items.size())
        removeItem(count() - 1);
    const int index = static_cast<int>(m_items.indexOf(value));
    if (index >= 0)
        setCurrentIndex(index);
    else if (value.isEmpty())
        setCurrentIndex(-1);
    else {
        addItem(value);
        setCurrentIndex(count() - 1);
    }
    m_loading = false;
    if (currentText() != before)
        Q_EMIT changed();
}

void DbComboBox::writePending()
{
    // A pick is written at once or not at all.
}

void DbComboBox::updateEditable()
{
    const bool readOnly = m_readOnly || !canWrite();
    if (property("readOnly").toBool() != readOnly)
        setProperty("readOnly", readOnly);  // for style sheets and tests
}
