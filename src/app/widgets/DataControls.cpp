#include "app/widgets/DataControls.h"

#include "db/Columns.h"
#include "db/DatabaseErrors.h"
#include "db/Schema.h"

#include <QCalendarWidget>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QMimeData>
#include <QTextCursor>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <exception>
#include <functional>
#include <memory>

namespace {

// The shown value of an empty date picker: the earliest day the picker can hold, with a
// blank in its place. No film was shot in the year 100.
const QDate kEmptyDay(100, 1, 1);

bool isUserInput(QEvent::Type type)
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

DbTable* tableOf(const DataFieldLink& link)
{
    DataSource* source = link.dataSource();
    return source ? source->table() : nullptr;
}

// Writes into the row buffer; throws the field's refusal.
void writeField(const DataFieldLink& link, const QVariant& value)
{
    DbTable* table = tableOf(link);
    if (!table)
        throw EDatabaseError(QStringLiteral("The field %1 has no table").arg(link.dataField()));
    table->field(link.dataField()).setValue(value);
}

// The same from an event handler, where nothing may be thrown: false when the field
// refused the value, which the control then holds.
bool tryWriteField(const DataFieldLink& link, const QVariant& value)
{
    try {
        writeField(link, value);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// QLineEdit's own default: no limit worth the name.
constexpr int kNoLengthLimit = 32767;

// Tab and Shift+Tab still move the focus through a control that takes no input.
bool isFocusKey(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Tab || key == Qt::Key_Backtab;
}

QString normalizedBreaks(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return text;
}

// Switching costs an event and a repaint; the state is settled again at every key.
template <typename Control>
void followReadOnly(Control& control, bool readOnly)
{
    if (control.isReadOnly() != readOnly)
        control.setReadOnly(readOnly);
}

// The front part of a text (line breaks as "\n") that takes at most `room` stored
// characters, a line break taking two where the stored text has CR LF.
QString frontThatFits(const QString& text, int room, bool crlf)
{
    qsizetype count = 0;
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

// ---------------------------------------------------------------------------------------
// DataFieldLink

DataFieldLink::~DataFieldLink()
{
    if (m_source)
        m_source->detach(this);
}

void DataFieldLink::bind(DataSource* source, const QString& field)
{
    if (m_source)
        m_source->detach(this);
    m_source = source;
    m_field = field;
    if (source)
        source->attach(this);
    reload();
    updateEditable();
}

bool DataFieldLink::canWrite() const
{
    const DbTable* table = tableOf(*this);
    return table && (table->state() == DbState::Edit || table->state() == DbState::Insert)
           && table->columnIndex(m_field) >= 0;
}

void DataFieldLink::showFieldValue()
{
    reload();
    updateEditable();
}

int DataFieldLink::columnTextLength() const
{
    const DbTable* table = tableOf(*this);
    const int column = table ? table->columnIndex(m_field) : -1;
    return column >= 0 && table->columnKind(column) == ColumnKind::Text ? kTextColumnLength : 0;
}

QString DataFieldLink::fieldText() const
{
    DbTable* table = tableOf(*this);
    if (!table || !table->isOpen() || table->columnIndex(m_field) < 0)
        return {};
    return table->field(m_field).asString();
}

// ---------------------------------------------------------------------------------------
// DataSource

DataSource::DataSource(QObject* parent) : QObject(parent) {}

DataSource::~DataSource()
{
    // The controls may live on; they then show what they show and write nothing.
    for (DataFieldLink* link : std::as_const(m_links))
        link->m_source = nullptr;
}

void DataSource::setTable(DbTable* table)
{
    for (const QMetaObject::Connection& connection : std::as_const(m_tableConnections))
        disconnect(connection);
    m_tableConnections.clear();
    m_table = table;
    if (table) {
        // controlsChanged comes after every move, cancel, post, insert and reload, and
        // is held back while the table's controls are disabled; the table's events only
        // say that its owner may now change the state.
        m_tableConnections << connect(table, &DbTable::controlsChanged, this, [this] {
            reloadControls();
            updateEditable();
            queueEditableUpdate();
        });
        m_tableConnections << connect(table, &DbTable::afterOpen, this, &DataSource::queueEditableUpdate);
        m_tableConnections << connect(table, &DbTable::afterScroll, this, &DataSource::queueEditableUpdate);
        m_tableConnections << connect(table, &QObject::destroyed, this, [this] {
            m_table = nullptr;
            m_tableConnections.clear();
            refreshControls();
        });
    }
    refreshControls();
}

void DataSource::updateRecord()
{
    std::exception_ptr firstRefusal;
    const QList<DataFieldLink*> links = m_links;
    for (DataFieldLink* link : links) {
        try {
            link->writePending();
        } catch (...) {
            if (!firstRefusal)
                firstRefusal = std::current_exception();
        }
    }
    if (firstRefusal)
        std::rethrow_exception(firstRefusal);
}

void DataSource::refreshControls()
{
    reloadControls();
    updateEditable();
}

void DataSource::attach(DataFieldLink* link)
{
    if (!m_links.contains(link))
        m_links << link;
}

void DataSource::detach(DataFieldLink* link)
{
    m_links.removeAll(link);
}

void DataSource::reloadControls()
{
    const QList<DataFieldLink*> links = m_links;
    for (DataFieldLink* link : links)
        link->reload();
}

void DataSource::updateEditable()
{
    const QList<DataFieldLink*> links = m_links;
    for (DataFieldLink* link : links)
        link->updateEditable();
}

// The owner usually enters the edit state in its own handler of the same event, after
// this source's handler has run: look again once the event is over.
void DataSource::queueEditableUpdate()
{
    if (m_editableUpdateQueued)
        return;
    m_editableUpdateQueued = true;
    QTimer::singleShot(0, this, [this] {
        m_editableUpdateQueued = false;
        updateEditable();
    });
}

// ---------------------------------------------------------------------------------------
// DbLineEdit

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

// ---------------------------------------------------------------------------------------
// DbPlainTextEdit

DbPlainTextEdit::DbPlainTextEdit(QWidget* parent) : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
    setAcceptDrops(true);
    new InputGate(this, [this] { updateEditable(); }, [this](QEvent* event) {
        if (m_maxLength <= 0 || isReadOnly())
            return false;
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            QString typed = key->text();
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
                typed = QStringLiteral("\n");
            else if (typed.isEmpty() || !typed.at(0).isPrint())
                return false;
            // Nothing of a key is typed when the whole of it does not fit.
            return fitted(typed).size() < normalizedBreaks(typed).size();
        }
        if (event->type() == QEvent::InputMethod) {
            auto* input = static_cast<QInputMethodEvent*>(event);
            const QString commit = normalizedBreaks(input->commitString());
            const QString fits = fitted(commit);
            if (fits.size() == commit.size())
                return false;
            QInputMethodEvent shortened(input->preeditString(), input->attributes());
            shortened.setCommitString(fits, input->replacementStart(), input->replacementLength());
            QCoreApplication::sendEvent(this, &shortened);
            return true;
        }
        return false;
    });
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (m_loading)
            return;
        m_pending = !canWrite() || !tryWriteField(*this, storedText());
        Q_EMIT changed();
    });
}

void DbPlainTextEdit::setMaxLength(int characters)
{
    m_maxLength = qMax(0, characters);
}

void DbPlainTextEdit::setReadOnlyField(bool readOnly)
{
    m_readOnly = readOnly;
    updateEditable();
}

int DbPlainTextEdit::storedLength(const QString& text) const
{
    return static_cast<int>(text.size() + (m_crlf ? text.count(QLatin1Char('\n')) : 0));
}

// How many stored characters may still be typed in place of the selection.
int DbPlainTextEdit::room() const
{
    const QString selected = normalizedBreaks(textCursor().selectedText());
    return m_maxLength - (storedLength(toPlainText()) - storedLength(selected));
}

// The front part of a text that fits into the room left.
QString DbPlainTextEdit::fitted(QString text) const
{
    text = normalizedBreaks(text);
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
    if (m_pending && canWrite())
        m_pending = !tryWriteField(*this, storedText());
}

void DbPlainTextEdit::dragEnterEvent(QDragEnterEvent* event)
{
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
    if (m_maxLength > 0)
        text = frontThatFits(text, m_maxLength, m_crlf);  // the receiver puts it in place of the whole text
    if (m_crlf)
        text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    Q_EMIT textDropped(text);
}

void DbPlainTextEdit::insertFromMimeData(const QMimeData* source)
{
    if (isReadOnly() || !source || !source->hasText())
        return;
    QTextCursor cursor = textCursor();
    cursor.insertText(fitted(source->text()));
    setTextCursor(cursor);
    ensureCursorVisible();
}

void DbPlainTextEdit::reload()
{
    const QString value = fieldText();
    const QString before = storedText();
    m_loading = true;
    m_crlf = value.contains(QStringLiteral("\r\n"));
    setPlainText(normalizedBreaks(value));
    m_loading = false;
    m_pending = false;
    if (storedText() != before)
        Q_EMIT changed();
}

void DbPlainTextEdit::writePending()
{
    if (!m_pending || !canWrite())
        return;
    writeField(*this, storedText());
    m_pending = false;
}

void DbPlainTextEdit::updateEditable()
{
    followReadOnly(*this, m_readOnly || !canWrite());
}

// ---------------------------------------------------------------------------------------
// DbComboBox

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

// ---------------------------------------------------------------------------------------
// DbDateEdit

DbDateEdit::DbDateEdit(QWidget* parent) : QDateEdit(parent)
{
    applyDayFormat();
    setMinimumDate(kEmptyDay);
    setSpecialValueText(QStringLiteral(" "));
    setCalendarPopup(true);
    setFocusPolicy(Qt::StrongFocus);  // not by the wheel
    m_loading = true;
    setDate(kEmptyDay);
    m_loading = false;

    new InputGate(this, [this] { updateEditable(); }, [this](QEvent* event) {
        // Stepping an empty picker starts from today, not from the year 100.
        if (!m_empty || isReadOnly() || event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Up && key != Qt::Key_Down && key != Qt::Key_PageUp && key != Qt::Key_PageDown)
            return false;
        setPickedDate(QDate::currentDate());
        return true;
    });
    connect(this, &QDateEdit::dateChanged, this, &DbDateEdit::dateEdited);

    // The calendar is a popup window of its own: its closing after a pick is a closeUp,
    // and an empty picker opens it on today's month.
    QCalendarWidget* calendar = calendarWidget();
    auto picked = std::make_shared<bool>(false);
    auto shownDay = std::make_shared<QDate>();
    connect(calendar, &QCalendarWidget::clicked, this, [picked] { *picked = true; });
    connect(calendar, &QCalendarWidget::activated, this, [picked] { *picked = true; });
    class PopupWatch : public QObject
    {
    public:
        PopupWatch(DbDateEdit* picker, QCalendarWidget* calendar, std::function<void(bool)> shown)
            : QObject(picker)
            , m_shown(std::move(shown))
        {
            calendar->window()->installEventFilter(this);
        }

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Show)
                m_shown(true);
            else if (event->type() == QEvent::Hide)
                m_shown(false);
            return QObject::eventFilter(watched, event);
        }

    private:
        std::function<void(bool)> m_shown;
    };
    new PopupWatch(this, calendar, [this, calendar, picked, shownDay](bool shown) {
        if (shown) {
            *picked = false;
            *shownDay = pickedDate();
            if (m_empty) {
                const QDate today = QDate::currentDate();
                calendar->setCurrentPage(today.year(), today.month());
            }
            return;
        }
        // Decided once the popup has gone: a click closes it before the click reaches
        // anyone but the popup, and a receiver may want to ask the user.
        QTimer::singleShot(0, this, [this, picked, shownDay] {
            if (*picked || pickedDate() != *shownDay)
                Q_EMIT closeUp();
            *picked = false;
        });
    });
}

void DbDateEdit::setReadOnlyField(bool readOnly)
{
    m_readOnly = readOnly;
    updateEditable();
}

QDate DbDateEdit::pickedDate() const
{
    return m_empty ? QDate() : date();
}

void DbDateEdit::setPickedDate(const QDate& day)
{
    if (m_readOnly || !canWrite())
        return;
    if (day.isValid() && day > kEmptyDay) {
        setDate(day);  // dateEdited writes it
        return;
    }
    if (m_empty)
        return;
    showDay({});
    tryWriteField(*this, QVariant());
    Q_EMIT changed();
}

void DbDateEdit::dateEdited(const QDate& day)
{
    if (m_loading)
        return;
    const bool empty = day <= kEmptyDay;
    if (empty && m_empty)
        return;
    m_empty = empty;
    // A day is always taken; only a field that cannot be written now refuses it.
    if (!canWrite() || !tryWriteField(*this, empty ? QVariant() : QVariant(day))) {
        reload();
        return;
    }
    Q_EMIT changed();
}

void DbDateEdit::showDay(const QDate& day)
{
    m_loading = true;
    m_empty = !day.isValid() || day <= kEmptyDay;
    setDate(m_empty ? kEmptyDay : day);
    m_loading = false;
}

void DbDateEdit::applyDayFormat()
{
    // The short form of the language the program shows, with the full year.
    QString format = QLocale().dateFormat(QLocale::ShortFormat);
    if (!format.contains(QStringLiteral("yyyy")))
        format.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    const bool loading = m_loading;
    m_loading = true;
    setLocale(QLocale());
    if (QCalendarWidget* calendar = calendarWidget())
        calendar->setLocale(QLocale());  // month and day names
    setDisplayFormat(format);
    m_loading = loading;
}

void DbDateEdit::changeEvent(QEvent* event)
{
    QDateEdit::changeEvent(event);
    // A language switch sets the default locale before the windows hear of it.
    if (event->type() == QEvent::LanguageChange)
        applyDayFormat();
}

void DbDateEdit::focusOutEvent(QFocusEvent* event)
{
    QDateEdit::focusOutEvent(event);
    // The focus going to the calendar is no leaving (its closing reports instead), nor is
    // the user turning to another program for a moment.
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason)
        Q_EMIT closeUp();
}

void DbDateEdit::wheelEvent(QWheelEvent* event)
{
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    QDateEdit::wheelEvent(event);
}

void DbDateEdit::reload()
{
    const QDate before = pickedDate();
    showDay(QDate::fromString(fieldText(), Qt::ISODate));
    if (pickedDate() != before)
        Q_EMIT changed();
}

void DbDateEdit::writePending()
{
    // Every day picked or typed to its end is written at once.
}

void DbDateEdit::updateEditable()
{
    followReadOnly(*this, m_readOnly || !canWrite());
}
