/*
 * Helpers that let widget tests run without a user: answering modal windows by polling, catching
 * messages and dialogs, standing in for child windows, keeping settings and databases in a
 * temporary directory, finding clipped list texts and simulating drops. ModalAnswer and
 * CaughtMessages act only while they live, so each must exist before the call that opens the
 * window or message.
 */
#include "AppTestSupport.h"

#include "db/Schema.h"
#include "settings/Settings.h"

#include <QApplication>
#include <QDialog>
#include <QDropEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTest>
#include <QTreeView>

namespace {

// Polls every 10 ms: a window gets 30 s to open (a slow sanitizer build starts camera
// operations first) and then 5 s to close after the answer.
constexpr int kPollInterval = 10;
constexpr int kOpenPolls = 3000;
constexpr int kClosePolls = 500;

}  // namespace

// The timer starts at once; the first visible active modal widget it meets is the one answered.
ModalAnswer::ModalAnswer(std::function<void(QWidget*)> action)
    : m_action(std::move(action))
    , m_pollsLeft(kOpenPolls)
{
    m_timer.setInterval(kPollInterval);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
    m_timer.start();
}

// A window never answered fails the test, but only when the test has not already failed, so the
// earlier failure is the one reported.
ModalAnswer::~ModalAnswer()
{
    if (!m_answered && !QTest::currentTestFailed())
        QTest::qFail("no modal window opened to be answered", __FILE__, __LINE__);
}

// m_pollsLeft serves two phases: before the answer it counts down the time to open and stops
// quietly when it runs out, leaving the failure to the destructor; after the answer it is reset
// and counts down the time to close.
void ModalAnswer::poll()
{
    if (!m_answered) {
        QWidget* window = QApplication::activeModalWidget();
        if (window != nullptr && window->isVisible()) {
            m_answered = true;
            m_window = window;
            m_pollsLeft = kClosePolls;
            m_action(window);
        } else if (--m_pollsLeft <= 0) {
            m_timer.stop();
        }
        return;
    }
    // A window already gone or hidden counts as closed and ends the polling.
    if (m_window.isNull() || !m_window->isVisible()) {
        m_timer.stop();
        return;
    }
    if (--m_pollsLeft > 0)
        return;
    m_timer.stop();
    QTest::qFail(qPrintable(QStringLiteral("the modal window %1 stayed open after its answer").arg(m_window->objectName())),
                 __FILE__, __LINE__);
    // After the failure the window is closed anyway, rejected when it is a dialog, so a running
    // exec() returns and the test can finish.
    if (auto* dialog = qobject_cast<QDialog*>(m_window.data()))
        dialog->reject();
    else
        m_window->close();
}

FakeChild::FakeChild(ChildHost* host, const QString& caption)
    : TTemplate(host)
{
    setWindowTitle(caption);
    resize(200, 100);
}

ChildCommandState FakeChild::CommandState(ChildCommand command) const
{
    return states.value(command, ChildCommandState::NotOffered);
}

void FakeChild::ExecuteCommand(ChildCommand command)
{
    executed.append(command);
}

// Each query is counted; setting refuseClose makes the window refuse to close.
bool FakeChild::FormCloseQuery()
{
    ++closeQueries;
    return !refuseClose;
}

CaughtMessages::CaughtMessages(bool answer)
    : answer(answer)
{
    // Every message is recorded with its icon before it is answered; queued answers are used
    // first, in order, then the fixed answer.
    m_previous = SetMessageHandler([this](MessageIcon icon, const QString& text) {
        texts.append(text);
        icons.append(icon);
        if (onMessage)
            onMessage(text);
        return answers.isEmpty() ? this->answer : answers.takeFirst();
    });
}

CaughtMessages::~CaughtMessages()
{
    SetMessageHandler(m_previous);
}

TestDialogAnswers::TestDialogAnswers()
    : DialogAnswers([](const QString& problem) { QTest::qFail(qPrintable(problem), __FILE__, __LINE__); })
{
}

void TestDialogAnswers::setNextPrint(std::function<bool(QPrinter& printer)> setUp)
{
    setNextAnswerTo<QPrintDialog>([setUp = std::move(setUp)](QPrintDialog& dialog) {
        // A print dialog under any other object name fails the test and is rejected, so the name
        // stays checked.
        if (dialog.objectName() != QLatin1String("dlgPrint")) {
            QTest::qFail(qPrintable(QStringLiteral("The print dialog is named %1").arg(dialog.objectName())),
                         __FILE__, __LINE__);
            return int(QDialog::Rejected);
        }
        return setUp(*dialog.printer()) ? int(QDialog::Accepted) : int(QDialog::Rejected);
    });
}

void TestDialogAnswers::setNextPrintToPdf(const QString& file)
{
    setNextPrint([file](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        return true;
    });
}

TempSettings::TempSettings()
    : m_settings(Settings::open(m_dir.filePath(QStringLiteral("Rollkeeper.ini"))))
{
    // A stored port keeps the first activation from opening the settings window.
    m_settings->writePort(QStringLiteral("/dev/null"));
    m_settings->writeShowSplashScreen(false);
}

TempSettings::~TempSettings() = default;

QString TempSettings::newDatabase(const QString& name) const
{
    const QString file = m_dir.filePath(name);
    CreateDatabaseFile(kNativeDatabaseFormat, file, CreateMode::NewOnly);
    return file;
}

// Collects each visible column's caption that its header label can't fit with 4 px to spare, and
// each cell, as "caption: text", wider than its column less the focus-frame margins; hidden
// columns and those named in skipped are left out.
QStringList CutListTexts(QTreeView* list, const QStringList& skipped)
{
    QStringList cut;
    QHeaderView* header = list->header();
    QAbstractItemModel* model = list->model();
    const QFontMetrics captions(header->font());
    const QFontMetrics cells(list->font());
    // Each side loses the focus frame margin plus one pixel: with a 2 px margin a 100 px column
    // fits text up to 94 px.
    const int cellMargins = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
    for (int section = 0; section < header->count(); ++section) {
        const QString caption = model->headerData(section, Qt::Horizontal).toString();
        if (header->isSectionHidden(section) || skipped.contains(caption))
            continue;
        const int width = header->sectionSize(section);
        QStyleOptionHeader option;
        option.initFrom(header);
        option.text = caption;
        option.rect = QRect(0, 0, width, header->height());
        const QRect label = header->style()->subElementRect(QStyle::SE_HeaderLabel, &option, header);
        if (captions.horizontalAdvance(caption) > label.width() - 4)
            cut << caption;
        for (int row = 0; row < model->rowCount(); ++row) {
            const QString text = model->index(row, section).data().toString();
            if (cells.horizontalAdvance(text) > width - cellMargins)
                cut << caption + QStringLiteral(": ") + text;
        }
    }
    return cut;
}

// Sends a drag enter and then a drop at the target's centre; the drop is sent only when the enter
// is accepted, and the result is whether the target accepted the drop.
bool DropUrls(QWidget* target, const QList<QUrl>& urls)
{
    QMimeData mime;
    mime.setUrls(urls);
    const QPoint centre = target->rect().center();
    QDragEnterEvent enter(centre, Qt::CopyAction | Qt::LinkAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(QPointF(centre), Qt::CopyAction | Qt::LinkAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
    return drop.isAccepted();
}
