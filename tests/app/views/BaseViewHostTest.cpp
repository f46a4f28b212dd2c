// A database view on a host of the test's own, without the main window: everything the
// view needs comes through ChildHost, and what it tells comes back through its signals.

#include "AppTestSupport.h"

#include "RollSets.h"

#include "app/ChildHost.h"
#include "app/views/BaseView.h"
#include "app/WindowFrame.h"
#include "settings/Settings.h"

#include <QtTest>

#include <memory>

namespace {

// Keeps the child list and records what its children tell it, as the main window would
// connect their signals when it adopts them.
class TestHost : public QWidget, public ChildHost
{
public:
    explicit TestHost(Settings& settings)
        : m_settings(settings)
    {
        setGeometry(120, 40, 400, 60);
    }
    ~TestHost() override
    {
        for (TTemplate* child : findChildren<TTemplate*>(Qt::FindDirectChildrenOnly))
            delete child;
    }

    QWidget* ownerWindow() override { return this; }
    Settings& settings() const override { return m_settings; }
    CameraRequest cameraRequest() const override
    {
        CameraRequest request(m_settings);
        request.port = port;
        return request;
    }
    const HelpOpener& helpOpener() const override { return m_helpOpener; }
    bool OpenDatabaseFile(const QString& name) override
    {
        opened << name;
        return false;
    }
    void AddChild(TTemplate* window) override
    {
        children << window;
        // The state a menu would show at the moment the child tells of a change.
        connect(window, &TTemplate::commandsChanged, this,
                [this, window] { importStates << window->CommandState(ChildCommand::Import); });
        connect(window, &TTemplate::cameraBusyChanged, this, [this](bool busy) { busyStates << busy; });
    }
    void RemoveChild(TTemplate* window) override { children.removeAll(window); }
    void SetActiveChild(TTemplate* window) override { active = window; }

    QString port;
    QList<TTemplate*> children;
    TTemplate* active = nullptr;
    QStringList opened;
    QList<ChildCommandState> importStates;
    QList<bool> busyStates;

private:
    Settings& m_settings;
    HelpOpener m_helpOpener = [](QWidget*, int) { return true; };
};

}  // namespace

class BaseViewHostTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TempSettings> m_store;
    std::unique_ptr<TestHost> m_host;
    TBaseView* m_view = nullptr;

private Q_SLOTS:
    void init()
    {
        m_store = std::make_unique<TempSettings>();
        // A frame the test knows, so the place below the host's frame is exact.
        WindowFrame::SetMarginsSource([](const QWidget*) { return QMargins(2, 20, 2, 5); });
        m_host = std::make_unique<TestHost>(m_store->settings());
        m_host->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_host.get()));
        m_view = new TBaseView(m_host.get());
        m_view->FileName = m_store->newDatabase(QStringLiteral("hosted.rkdb"));
        QVERIFY(m_view->OpenDatabase());
        m_view->show();
    }
    void cleanup()
    {
        if (m_view != nullptr)
            QTRY_VERIFY(!m_view->Adding() && !m_view->Downloading());
        m_host.reset();
        m_store.reset();
        WindowFrame::SetMarginsSource({});
    }

    void viewJoinsItsHostBelowItsWindow()
    {
        QCOMPARE(m_host->children, QList<TTemplate*>{m_view});
        QCOMPARE(m_view->parentWidget(), m_host.get());
        // Without a stored place the view goes below the host's window.
        QCOMPARE(WindowFrame::OuterRect(m_view).top(), WindowFrame::OuterRect(m_host.get()).bottom() + 1);
        delete m_view;
        m_view = nullptr;
        QVERIFY(m_host->children.isEmpty());
    }

    void addTellsItsHostOfCommandStates()
    {
        QCOMPARE(m_view->CommandState(ChildCommand::Copy), ChildCommandState::Disabled);
        m_view->AddRollSet(rktest::makeRollSet({{4, 3}}), -1, -1);
        // Told at once: the host disables the commands that would interfere.
        QCOMPARE(m_host->importStates, QList<ChildCommandState>{ChildCommandState::Disabled});
        QTRY_VERIFY(!m_view->Adding());
        QCOMPARE(m_host->importStates,
                 (QList<ChildCommandState>{ChildCommandState::Disabled, ChildCommandState::Enabled}));
        QCOMPARE(m_view->CommandState(ChildCommand::Copy), ChildCommandState::Enabled);
    }

    void downloadTellsItsHostTheCameraIsBusy()
    {
        CaughtMessages messages;
        // The port comes from the host's camera request; this one cannot be opened.
        m_host->port = m_store->path(QStringLiteral("no-such-port"));
        m_view->ExecuteCommand(ChildCommand::DownloadShootingData);
        QCOMPARE(m_host->busyStates, QList<bool>{true});
        QTRY_VERIFY(!m_view->Downloading());
        QCOMPARE(m_host->busyStates, (QList<bool>{true, false}));
        QCOMPARE(messages.texts.size(), 1);
        QCOMPARE(messages.icons, QList<MessageIcon>{MessageIcon::Error});
    }
};

QTEST_MAIN(BaseViewHostTest)
#include "BaseViewHostTest.moc"
