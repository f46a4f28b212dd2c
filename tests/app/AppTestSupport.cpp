#include "AppTestSupport.h"

#include "db/Schema.h"
#include "settings/Settings.h"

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
