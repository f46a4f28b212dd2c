#include "AppTestSupport.h"

#include "db/Schema.h"
#include "settings/Settings.h"

#include <QApplication>
#include <QDialog>
#include <QTest>

namespace {

// Polls every 10 ms: a window gets 30 s to open (a slow sanitizer build starts camera
// operations first) and then 5 s to close after the answer.
constexpr int kPollInterval = 10;
constexpr int kOpenPolls = 3000;
constexpr int kClosePolls = 500;

}  // namespace

ModalAnswer::ModalAnswer(std::function<void(QWidget*)> action)
    : m_action(std::move(action))
    , m_pollsLeft(kOpenPolls)
{
    m_timer.setInterval(kPollInterval);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
    m_timer.start();
}

ModalAnswer::~ModalAnswer()
{
    if (!m_answered && !QTest::currentTestFailed())
        QTest::qFail("no modal window opened to be answered", __FILE__, __LINE__);
}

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
    if (m_window.isNull() || !m_window->isVisible()) {
        m_timer.stop();
        return;
    }
    if (--m_pollsLeft > 0)
        return;
    m_timer.stop();
    QTest::qFail(qPrintable(QStringLiteral("the modal window %1 stayed open after its answer").arg(m_window->objectName())),
                 __FILE__, __LINE__);
    if (auto* dialog = qobject_cast<QDialog*>(m_window.data()))
        dialog->reject();
    else
        m_window->close();
}

FakeChild::FakeChild(TMainForm* mainForm, const QString& caption)
    : TTemplate(mainForm)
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

bool FakeChild::FormCloseQuery()
{
    ++closeQueries;
    return !refuseClose;
}

CaughtMessages::CaughtMessages(bool answer)
    : answer(answer)
{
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
