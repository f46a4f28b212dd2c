// The main window's commands: files, children, the commands run on the active child,
// the camera windows and the tool bar menu.

#include "app/AboutFrm.h"
#include "app/CameraWindowPending.h"
#include "app/CommandIcons.h"
#include "app/MainFrm.h"
#include "app/MessageBox.h"
#include "model/Errors.h"

#include <QAction>
#include <QFileDialog>
#include <QHelpEvent>
#include <QMenu>
#include <QToolBar>

namespace {

QString databaseFilter()
{
    return TMainForm::tr("Rollkeeper database (*.rkdb)");
}

}  // namespace

void TMainForm::NewDatabase()
{
    QFileDialog dialog(this);
    dialog.setObjectName(QStringLiteral("SaveDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(databaseFilter());
    dialog.setDefaultSuffix(QStringLiteral("rkdb"));
    // We ask before replacing a file ourselves, in our own words.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    CreateDatabase(dialog.selectedFiles().constFirst());
}

void TMainForm::OpenFile()
{
    QFileDialog dialog(this);
    dialog.setObjectName(QStringLiteral("OpenDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(databaseFilter());
    dialog.setDefaultSuffix(QStringLiteral("rkdb"));
    dialog.setOption(QFileDialog::ReadOnly, false);
    dialog.setSizeGripEnabled(true);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    OpenDatabaseFile(dialog.selectedFiles().constFirst());
}

void TMainForm::CloseChild()
{
    if (ActiveChild == nullptr)
        return;
    try {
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
    const ChildCommandState state = ActiveChild->CommandState(command);
    if (state != ChildCommandState::Checked && state != ChildCommandState::Enabled)
        return;
    ActiveChild->ExecuteCommand(command);
    UpdateCommands();
}

void TMainForm::Print()
{
    ReportsNotBuilt();
}

void TMainForm::PrintPreview()
{
    ReportsNotBuilt();
}

void TMainForm::ReportsNotBuilt()
{
    ShowInformation(this, tr("Reports are not built yet."));
}

void TMainForm::About()
{
    TAboutForm about(this);
    about.exec();
}

void TMainForm::mmiWindowClick()
{
    for (qsizetype i = 0; i < ChildWindows.count(); ++i) {
        TTemplate* child = ChildWindows.at(i);
        QAction* item = child->WindowMenuItem();
        item->setChecked(child == ActiveChild);
        item->setText(QStringLiteral("%1 - %2").arg(i + 1).arg(child->windowTitle()));
    }
}

void TMainForm::pmToolBarClick(QToolBar* toolBar, QAction* item)
{
    toolBar->setVisible(!toolBar->isVisible());
    item->setChecked(toolBar->isVisible());
}

void TMainForm::ShowCameraWindow(int kind)
{
    for (TTemplate* child : ChildWindows.windows()) {
        auto* window = qobject_cast<CameraWindowPending*>(child);
        if (window != nullptr && window->kind() == kind) {
            window->ShowSelf();
            return;
        }
    }
    auto* window = new CameraWindowPending(this, kind);
    window->WindowMenuItem()->setIcon(CommandIcon(kind == 0 ? 9 : 10));
    window->show();
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event)
{
    // Tooltips of the tool bars follow the ShowHint setting.
    if (event->type() == QEvent::ToolTip && !m_showHints)
        return true;
    return QWidget::eventFilter(watched, event);
}
