/*
 * A multi-line text field bound to a data field that keeps the stored length within m_maxLength,
 * counting a line break as two characters when the loaded text used CR LF. reload reads the field,
 * notes its break style and shows it with "\n" breaks. Each edit tries to write storedText back at
 * once; a write that is refused or not allowed stays pending until the focus leaves or
 * writePending runs. An input gate drops key presses that would not fit whole and shortens
 * input-method commits, pastes are cut by fitted, and drops go out through textDropped rather than
 * being inserted.
 */
#include "app/widgets/DbPlainTextEdit.h"

#include "app/widgets/DataControlSupport.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>

using namespace DataControlSupport;

namespace {

QString normalizedBreaks(QString text)
{
    // CR LF must be replaced before a lone CR, or its CR would become a second break; "a\r\nb\rc"
    // gives "a\nb\nc".
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return text;
}

// The front part of a text (line breaks as "\n") that takes at most `room` stored
// characters, a line break taking two where the stored text has CR LF.
QString frontThatFits(const QString& text, int room, bool crlf)
{
    qsizetype count = 0;
    // count stops at the first character that overdraws room: "ab\ncd" with room 4 and crlf takes
    // a (3 left), b (2), the break (0), then c gives -1, so "ab\n" is returned; a room of zero or
    // less returns an empty text.
    for (; count < text.size(); ++count) {
        room -= text.at(count) == QLatin1Char('\n') && crlf ? 2 : 1;
        if (room < 0)
            break;
    }
    // Never half of a surrogate pair.
    if (count > 0 && count < text.size() && text.at(count - 1).isHighSurrogate())
        --count;
    return text.left(count);
}

}  // namespace

DbPlainTextEdit::DbPlainTextEdit(QWidget* parent) : QPlainTextEdit(parent)
{
    // Tab moves the focus instead of typing a tab character, which the length checks would
    // otherwise have to measure.
    setTabChangesFocus(true);
    setAcceptDrops(true);
    new InputGate(this, [this] { updateEditable(); }, [this](QEvent* event) {
        // With no limit, or while read-only, every event passes unchanged.
        if (m_maxLength <= 0 || isReadOnly())
            return false;
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            QString typed = key->text();
            // Return and Enter are measured as the single line break they insert; other keys
            // without printable text (arrows, Backspace, shortcuts) pass unmeasured.
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
                typed = QStringLiteral("\n");
            else if (typed.isEmpty() || !typed.at(0).isPrint())
                return false;
            // Nothing of a key is typed when the whole of it does not fit.
            return fitted(typed).size() < normalizedBreaks(typed).size();
        }
        if (event->type() == QEvent::InputMethod) {
            auto* input = static_cast<QInputMethodEvent*>(event);
            // Both sides of the comparison are normalized, so a commit that fits whole passes as
            // the original event.
            const QString commit = normalizedBreaks(input->commitString());
            const QString fits = fitted(commit);
            if (fits.size() == commit.size())
                return false;
            // Otherwise a copy keeping the preedit and its attributes but committing only the part
            // that fits is sent to this widget, and the original is swallowed.
            QInputMethodEvent shortened(input->preeditString(), input->attributes());
            shortened.setCommitString(fits, input->replacementStart(), input->replacementLength());
            QCoreApplication::sendEvent(this, &shortened);
            return true;
        }
        return false;
    });
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        // setPlainText in reload raises textChanged too; m_loading keeps that from writing the
        // loaded value back.
        if (m_loading)
            return;
        // Pending when the source does not allow a write or refuses this one.
        m_pending = !canWrite() || !tryWriteField(*this, storedText());
        Q_EMIT changed();
    });
}

void DbPlainTextEdit::setMaxLength(int characters)
{
    // A negative limit becomes 0, which means no limit.
    m_maxLength = qMax(0, characters);
}

void DbPlainTextEdit::setReadOnlyField(bool readOnly)
{
    m_readOnly = readOnly;
    updateEditable();
}

int DbPlainTextEdit::storedLength(const QString& text) const
{
    // "a\nb" counts 4 with m_crlf and 3 without.
    return static_cast<int>(text.size() + (m_crlf ? text.count(QLatin1Char('\n')) : 0));
}

// How many stored characters may still be typed in place of the selection.
int DbPlainTextEdit::room() const
{
    // The selection is replaced by what is typed, so its length is given back; selectedText marks
    // breaks with ParagraphSeparator, hence the normalizing. With limit 10, "abc\ndef" under CR LF
    // (8) and "c\nd" selected (4), room is 10 - (8 - 4) = 6. It may be negative when the loaded
    // text is already longer than the limit.
    const QString selected = normalizedBreaks(textCursor().selectedText());
    return m_maxLength - (storedLength(toPlainText()) - storedLength(selected));
}

// The front part of a text that fits into the room left.
QString DbPlainTextEdit::fitted(QString text) const
{
    text = normalizedBreaks(text);
    // Without a limit the whole normalized text is returned.
    return m_maxLength > 0 ? frontThatFits(text, room(), m_crlf) : text;
}

QString DbPlainTextEdit::storedText() const
{
    QString text = toPlainText();
    if (m_crlf)
        text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text;
}

void DbPlainTextEdit::focusOutEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusOutEvent(event);
    // Only a write left pending is retried, and only when the source allows it; a refusal stays
    // pending.
    if (m_pending && canWrite())
        m_pending = !tryWriteField(*this, storedText());
}

void DbPlainTextEdit::dragEnterEvent(QDragEnterEvent* event)
{
    // Text drags are accepted only while the owner's read-only switch is off.
    if (!m_readOnly && event->mimeData()->hasText())
        event->acceptProposedAction();
    else
        event->ignore();
}

void DbPlainTextEdit::dragMoveEvent(QDragMoveEvent* event)
{
    if (!m_readOnly && event->mimeData()->hasText())
        event->acceptProposedAction();
    else
        event->ignore();
}

void DbPlainTextEdit::dropEvent(QDropEvent* event)
{
    if (m_readOnly || !event->mimeData()->hasText()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    QString text = normalizedBreaks(event->mimeData()->text());
    // Cut against the whole limit, not room(), because the text is not inserted here.
    if (m_maxLength > 0)
        text = frontThatFits(text, m_maxLength, m_crlf);  // the receiver puts it in place of the whole text
    // The text sent out already has the stored break style, as storedText would give it.
    if (m_crlf)
        text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    Q_EMIT textDropped(text);
}

void DbPlainTextEdit::insertFromMimeData(const QMimeData* source)
{
    // Does nothing while read-only or for data without text.
    if (isReadOnly() || !source || !source->hasText())
        return;
    QTextCursor cursor = textCursor();
    // insertText replaces the selection; with room 2, pasting "xyz" inserts "xy".
    cursor.insertText(fitted(source->text()));
    setTextCursor(cursor);
    ensureCursorVisible();
}

void DbPlainTextEdit::reload()
{
    const QString value = fieldText();
    // Taken before m_crlf changes, so it is the old text in the old break style.
    const QString before = storedText();
    m_loading = true;
    // Any CR LF in the value makes every break count and be written as CR LF.
    m_crlf = value.contains(QStringLiteral("\r\n"));
    setPlainText(normalizedBreaks(value));
    m_loading = false;
    // The loaded value replaces any unwritten edit, so nothing is left pending.
    m_pending = false;
    // changed is raised only when the stored text differs, not for each reload.
    if (storedText() != before)
        Q_EMIT changed();
}

void DbPlainTextEdit::writePending()
{
    if (!m_pending || !canWrite())
        return;
    // A pending text is written without the refusal check of tryWriteField.
    writeField(*this, storedText());
    m_pending = false;
}

void DbPlainTextEdit::updateEditable()
{
    // Editable only when neither the owner's switch nor the source forbids writing.
    followReadOnly(*this, m_readOnly || !canWrite());
}
