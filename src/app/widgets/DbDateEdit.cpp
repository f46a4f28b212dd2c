#include "app/widgets/DbDateEdit.h"

#include "app/widgets/DataControlSupport.h"

#include <QCalendarWidget>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QTimer>
#include <QWheelEvent>

#include <functional>
#include <memory>

using namespace DataControlSupport;

namespace {

// The shown value of an empty date picker: the earliest day the picker can hold, with a
// blank in its place. No film was shot in the year 100.
const QDate kEmptyDay(100, 1, 1);

}  // namespace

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
