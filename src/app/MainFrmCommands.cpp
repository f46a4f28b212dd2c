// The main window's commands: files, children, the commands run on the active child,
// the camera windows and the tool bar menu.

#include "app/AboutFrm.h"
#include "app/views/CustomSettingsFrm.h"
#include "app/views/DataSettingsFrm.h"
#include "app/CommandIcons.h"
#include "app/MainFrm.h"
#include "app/stats/StatsFrm.h"
#include "app/views/BaseView.h"
#include "app/widgets/MessageBox.h"
#include "app/RecentMenuItem.h"
#include "model/Errors.h"

#include <QAction>
#include <QFileDialog>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QToolBar>

namespace {

// The one filter for native databases, shared by NewDatabase and OpenFile so both dialogs offer
// the same pattern.
QString databaseFilter()
{
    // Through TMainForm::tr, so the text sits in the same translation context as the
    // QT_TRANSLATE_NOOP captions of the menus.
    return TMainForm::tr("Rollkeeper database (*.rkdb)");
}

}  // namespace

void TMainForm::NewDatabase()
{
    QFileDialog dialog(this);
    dialog.setObjectName(QStringLiteral("SaveDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(databaseFilter());
    // A name typed without a suffix gets ".rkdb" appended, so "rolls" becomes "rolls.rkdb".
    dialog.setDefaultSuffix(QStringLiteral("rkdb"));
    // We ask before replacing a file ourselves, in our own words.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // Only the first chosen file is used. An empty list leaves everything as it was.
    const FileDialogChoice choice = RunFileDialog(dialog);
    // CreateDatabase asks the overwrite question and refuses a file that an open view is showing.
    if (!choice.Files.isEmpty())
        CreateDatabase(choice.Files.constFirst());
}

void TMainForm::OpenFile()
{
    QFileDialog dialog(this);
    dialog.setObjectName(QStringLiteral("OpenDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // An .mdb file picked here still goes through OpenDatabaseFile, which hands old Access
    // archives to ConvertOldDatabase.
    dialog.setNameFilters({databaseFilter(), tr("Access archive of the older program (*.mdb)")});
    dialog.setDefaultSuffix(QStringLiteral("rkdb"));
    dialog.setOption(QFileDialog::ReadOnly, false);
    dialog.setSizeGripEnabled(true);
    const FileDialogChoice choice = RunFileDialog(dialog);
    if (!choice.Files.isEmpty())
        OpenDatabaseFile(choice.Files.constFirst());
}

void TMainForm::CloseChild()
{
    // With no active child there is nothing to close, and the command does nothing.
    if (ActiveChild == nullptr)
        return;
    try {
        // An ERKError raised while the child closes is shown as a message, and the main window
        // keeps running.
        ActiveChild->close();
    } catch (const ERKError& error) {
        ShowErrorMessage(this, tr("NonFatal: Closing child window failed: ") + error.describe());
    }
}

void TMainForm::AltF4Execute()
{
    close();
}

void TMainForm::RunCommand(ChildCommand command)
{
    if (ActiveChild == nullptr)
        return;
    // A command runs only when the child reports it as Enabled or Checked. A shortcut therefore
    // cannot run a command that the child reports in any other state.
    const ChildCommandState state = ActiveChild->CommandState(command);
    if (state != ChildCommandState::Checked && state != ChildCommandState::Enabled)
        return;
    ActiveChild->ExecuteCommand(command);
    // The command may change which commands the child offers, so the states are read again.
    UpdateCommands();
}

void TMainForm::Print()
{
    RunReport(ReportRun::Print);
}

void TMainForm::PrintPreview()
{
    RunReport(ReportRun::Preview);
}

void TMainForm::ShowStatistics()
{
    // A database view opens its statistics, and a statistics window brings itself to the front.
    // Any other kind of active child does nothing.
    if (auto* view = qobject_cast<TBaseView*>(ActiveChild))
        view->ShowStatistics();
    else if (auto* statistics = qobject_cast<StatsFrm*>(ActiveChild))
        statistics->ShowSelf();
}

void TMainForm::About()
{
    TAboutForm about(this);
    RunDialog(about);
}

// Runs as the Window menu is about to show. It numbers the children from 1 in ChildWindows order
// and checks the active one. For example, the third child titled "Rolls" reads "3 - Rolls", with
// the title passed through MenuCaptionText.
void TMainForm::mmiWindowClick()
{
    for (qsizetype i = 0; i < ChildWindows.count(); ++i) {
        TTemplate* child = ChildWindows.at(i);
        QAction* item = child->WindowMenuItem();
        item->setChecked(child == ActiveChild);
        item->setText(QStringLiteral("%1 - %2").arg(i + 1).arg(MenuCaptionText(child->windowTitle())));
    }
}

void TMainForm::pmToolBarClick(QToolBar* toolBar, QAction* item)
{
    toolBar->setVisible(!toolBar->isVisible());
    // The check mark follows the bar's actual visibility rather than the requested value.
    item->setChecked(toolBar->isVisible());
}

// Kind 0 is the custom settings window and any other kind is the shooting data settings window. An
// existing window of that kind is brought forward instead of opening a second one.
void TMainForm::ShowCameraWindow(int kind)
{
    for (TTemplate* child : ChildWindows.windows()) {
        const bool sameKind = kind == 0 ? qobject_cast<TCustomSettings*>(child) != nullptr
                                        : qobject_cast<TDataSettings*>(child) != nullptr;
        if (sameKind) {
            child->ShowSelf();
            return;
        }
    }
    // Each window reads the camera before it is shown.
    TTemplate* window = kind == 0 ? static_cast<TTemplate*>(new TCustomSettings(this))
                                  : static_cast<TTemplate*>(new TDataSettings(this));
    adoptChild(window);
    // Icons 9 and 10 are the same images that mmiCS and mmiDS carry.
    window->WindowMenuItem()->setIcon(CommandIcon(kind == 0 ? 9 : 10));
    window->show();
}

// This filter is installed on the menus, the tool bars and each tool button.
bool TMainForm::eventFilter(QObject* watched, QEvent* event)
{
    // Tooltips of the tool bars follow the ShowHint setting.
    if (event->type() == QEvent::ToolTip && !m_showHints)
        return true;
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
        // When menuHelpKey handles F1 in a menu, the key is consumed. Otherwise the event goes on
        // to normal processing.
        if (auto* menu = qobject_cast<QMenu*>(watched); menu != nullptr && menuHelpKey(menu))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Alt+F4 is also the window's own action: a click on the bare window area (none of
// the menu bar and the tool bar strip) runs it, as a press and release there.
void TMainForm::mousePressEvent(QMouseEvent* event)
{
    // Presses on the tool bar strip never reach here, because ControlBar stops mouse propagation.
    m_bareAreaPressed = event->button() == Qt::LeftButton;
    QWidget::mousePressEvent(event);
}

void TMainForm::mouseReleaseEvent(QMouseEvent* event)
{
    // The release must be a left button inside the window. A press that is dragged out and
    // released elsewhere is not a click.
    const bool click = m_bareAreaPressed && event->button() == Qt::LeftButton
                       && rect().contains(event->position().toPoint());
    // Cleared on every release, so each click needs a fresh press.
    m_bareAreaPressed = false;
    if (click)
        AltF4Execute();
    else
        QWidget::mouseReleaseEvent(event);
}
