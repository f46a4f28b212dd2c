/*
 * Base child window: it joins its host's list on its first show, tells the host when it becomes
 * active, and keeps its Window-menu action's caption in step with its title. Closing asks
 * FormCloseQuery first, unless CloseQueried has already agreed to the close.
 */
#include "app/Template.h"

#include "app/ChildHost.h"
#include "app/RecentMenuItem.h"

#include <QAction>
#include <QCloseEvent>

TTemplate::TTemplate(ChildHost* host)
    : QWidget(host->ownerWindow(), Qt::Window)
    , m_host(host)
    , m_windowMenuItem(new QAction(this))
{
    // Closing frees the window once its pending events are handled.
    setAttribute(Qt::WA_DeleteOnClose);
    m_windowMenuItem->setCheckable(true);
    connect(m_windowMenuItem, &QAction::triggered, this, &TTemplate::ShowSelf);
}

TTemplate::~TTemplate()
{
    // Only a window that was shown was added to the host's list, so only that one is removed from
    // it.
    if (m_inWindowList)
        m_host->RemoveChild(this);
}

ChildCommandState TTemplate::CommandState(ChildCommand) const
{
    return ChildCommandState::NotOffered;
}

void TTemplate::ExecuteCommand(ChildCommand) {}

bool TTemplate::FormCloseQuery()
{
    return true;
}

void TTemplate::ShowSelf()
{
    if (isMinimized())
        showNormal();
    else
        show();
    raise();
    activateWindow();
}

void TTemplate::CloseQueried()
{
    // Set before close() so that closeEvent skips FormCloseQuery; the flag stays set afterwards.
    m_closeQueried = true;
    close();
}

void TTemplate::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_inWindowList) {
        m_inWindowList = true;
        m_host->AddChild(this);
    }
}

void TTemplate::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        m_host->SetActiveChild(this);
    else if (event->type() == QEvent::WindowTitleChange)
        m_windowMenuItem->setText(MenuCaptionText(windowTitle()));
}

void TTemplate::closeEvent(QCloseEvent* event)
{
    // A refused query ignores the event, so the window stays open and FormClose does not run.
    if (!m_closeQueried && !FormCloseQuery()) {
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
}
