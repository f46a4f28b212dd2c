#include "app/widgets/DbLineEdit.h"

#include "app/widgets/DataControlSupport.h"

#include <QFocusEvent>

#include <algorithm>

using namespace DataControlSupport;

namespace {

// QLineEdit's own default: no limit worth the name.
constexpr int kNoLengthLimit = 32767;

}  // namespace

DbLineEdit::DbLineEdit(QWidget* parent) : QLineEdit(parent)
{
    new InputGate(this, [this] { updateEditable(); });
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (m_loading)
            return;
        m_pending = !canWrite() || !tryWriteField(*this, text);
        Q_EMIT changed();
    });
}

void DbLineEdit::setReadOnlyField(bool readOnly)
{
    m_readOnly = readOnly;
    updateEditable();
}

void DbLineEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // A refusal stays pending here; the owner's updateRecord before posting reports it.
    if (m_pending && canWrite())
        m_pending = !tryWriteField(*this, text());
}

void DbLineEdit::reload()
{
    const QString value = fieldText();
    const bool different = value != text();
    m_loading = true;
    // The line edit cuts typed and pasted text at its maximum length, and a text set
    // into it as well: a longer text the field holds raises the maximum to its own length.
    const int limit = columnTextLength();
    setMaxLength(limit > 0 ? std::max(limit, static_cast<int>(value.size())) : kNoLengthLimit);
    setText(value);
    setCursorPosition(m_showsEnd ? static_cast<int>(value.size()) : 0);
    if (m_showsEnd)
        setToolTip(value);
    m_loading = false;
    m_pending = false;
    if (different)
        Q_EMIT changed();
}

void DbLineEdit::writePending()
{
    if (!m_pending || !canWrite())
        return;
    writeField(*this, text());
    m_pending = false;
}

void DbLineEdit::updateEditable()
{
    followReadOnly(*this, m_readOnly || !canWrite());
}
