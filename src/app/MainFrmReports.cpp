// The main window's reports: the Reports menu with one entry per report file, the
// current report, and the commands that run the report on the active database view
// (preview, print or design) through the window's ReportSession.

#include "app/MainFrm.h"
#include "app/RecentMenuItem.h"
#include "app/reports/DesignerDocument.h"
#include "app/reports/ReportDesignerFrm.h"
#include "app/reports/ReportPreviewFrm.h"
#include "app/reports/ReportSession.h"
#include "app/views/DatabaseWindow.h"
#include "reports/model/ReportFolders.h"
#include "settings/Settings.h"

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>

namespace {

// The caption is the entry's number, a space, and MenuCaptionText of the file name without its
// last suffix. For example, number 2 and "/r/Sales.v1.frf" give "2 " followed by the text made
// from "Sales.v1".
QString reportCaption(int number, const QString& path)
{
    return QStringLiteral("%1 %2").arg(number).arg(MenuCaptionText(QFileInfo(path).completeBaseName()));
}

}  // namespace

// Collects only the TRecentMenuItem actions of the Reports menu, in menu order, and skips any
// other action in that menu.
QList<TRecentMenuItem*> TMainForm::reportEntries() const
{
    QList<TRecentMenuItem*> entries;
    for (QAction* item : menu(QStringLiteral("mmiReports"))->actions())
        if (auto* entry = qobject_cast<TRecentMenuItem*>(item))
            entries << entry;
    return entries;
}

// Only preview windows that are direct children of the main window are found.
QList<TReportPreviewForm*> TMainForm::reportPreviews() const
{
    return findChildren<TReportPreviewForm*>(QString(), Qt::FindDirectChildrenOnly);
}

// Every report entry is removed and deleted, the current report is forgotten, and BuildReportMenu
// fills the menu from the new folders and picks the current report again.
void TMainForm::setReportFolders(const QStringList& folders)
{
    m_reportFolders = folders;
    for (TRecentMenuItem* entry : reportEntries()) {
        menu(QStringLiteral("mmiReports"))->removeAction(entry);
        delete entry;
    }
    ReportFileName.clear();
    BuildReportMenu();
}

TRecentMenuItem* TMainForm::addReportEntry(const QString& path)
{
    QMenu* reports = menu(QStringLiteral("mmiReports"));
    // Both numbers are counted before addAction below, so the new entry is not yet among them.
    // With three entries, the caption starts with 4 and the object name is miReport4.
    auto* entry = new TRecentMenuItem(path, reportCaption(int(reportEntries().count()) + 1, path), reports);
    entry->setObjectName(QStringLiteral("miReport%1").arg(reportEntries().count() + 1));
    entry->setCheckable(true);
    entry->setProperty("accessibleName", entry->text());
    // The entry is captured by pointer; setReportFolders deletes it, and deleting it also drops
    // this connection.
    connect(entry, &QAction::triggered, this, [this, entry] { ReportClick(entry); });
    reports->addAction(entry);
    return entry;
}

// Clears every check mark so that the caller can then check a single entry.
void TMainForm::uncheckReportEntries()
{
    for (TRecentMenuItem* entry : reportEntries())
        entry->setChecked(false);
}

// The first listed file becomes current unless a later one equals the last active report from the
// settings. For files A, B, C with last B: A is picked, B replaces it, and C does not, because the
// pick already equals last. A last report that no folder lists but that is still a file on disk
// gets its own entry at the end and wins. With no files and no usable last report, nothing is
// checked and ReportFileName stays as it was.
void TMainForm::BuildReportMenu()
{
    const QString last = m_settings.readLastActiveReport();
    TRecentMenuItem* selected = nullptr;
    for (const ReportFileEntry& file : ListReportFiles(m_reportFolders)) {
        TRecentMenuItem* entry = addReportEntry(file.path);
        if (selected == nullptr || (!last.isEmpty() && file.path == last && selected->FileName != last))
            selected = entry;
    }
    const bool lastListed = selected != nullptr && selected->FileName == last;
    if (!lastListed && !last.isEmpty() && QFileInfo(last).isFile())
        selected = addReportEntry(last);
    if (selected != nullptr) {
        selected->setChecked(true);
        ReportFileName = selected->FileName;
    }
}

ReportSession& TMainForm::reportSession()
{
    // The session is made on first use with the main window as parent, so the designRequested
    // connection is made only once.
    if (m_reports == nullptr) {
        m_reports = new ReportSession(this);
        // Designed from a preview, the report is shown again as it now is.
        connect(m_reports, &ReportSession::designRequested, this, [this] {
            // This adds or checks the entry of a report saved under a new name before the preview
            // shows it.
            mmiDesignReportClick();
            RunReport(ReportRun::Preview);
        });
    }
    return *m_reports;
}

void TMainForm::loadReport(const QString& path)
{
    reportSession().load(path, this);
}

// The entry's file is stored as the last active report, which BuildReportMenu checks on its next
// build.
void TMainForm::ReportClick(TRecentMenuItem* entry)
{
    loadReport(entry->FileName);
    ReportFileName = entry->FileName;
    uncheckReportEntries();
    entry->setChecked(true);
    m_settings.writeLastActiveReport(entry->FileName);
}

// This needs a database window in front. Unlike ReportClick, a new entry added here is not stored
// as the last active report.
void TMainForm::mmiLoadReportClick()
{
    if (qobject_cast<DatabaseWindow*>(ActiveChild) == nullptr)
        return;
    QFileDialog dialog(this);
    dialog.setObjectName(QStringLiteral("dlgOpenReport"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(tr("Rollkeeper report (*.frf)"));
    if (!m_reportFolders.isEmpty())
        dialog.setDirectory(m_reportFolders.constFirst());
    const FileDialogChoice choice = RunFileDialog(dialog);
    if (choice.Files.isEmpty())
        return;
    const QString path = QFileInfo(choice.Files.constFirst()).absoluteFilePath();

    uncheckReportEntries();
    const QString name = QFileInfo(path).completeBaseName();
    for (TRecentMenuItem* entry : reportEntries()) {
        // This takes the caption text after the first space and turns "&&" back into "&". For
        // example, "3 Sales" gives "Sales", which is compared with the chosen file's base name,
        // ignoring case.
        const QString caption = entry->text().section(QLatin1Char(' '), 1).replace(QLatin1String("&&"),
                                                                                  QLatin1String("&"));
        if (caption.compare(name, Qt::CaseInsensitive) == 0) {
            // The entry's own file, even when the chosen one lies elsewhere.
            ReportClick(entry);
            return;
        }
    }
    TRecentMenuItem* entry = addReportEntry(path);
    loadReport(path);
    ReportFileName = path;
    entry->setChecked(true);
}

void TMainForm::RunReport(ReportRun kind)
{
    // A run needs a database window with both its roll and frame tables.
    auto* view = qobject_cast<DatabaseWindow*>(ActiveChild);
    if (view == nullptr || view->rollTable() == nullptr || view->frameTable() == nullptr)
        return;
    // Print and Print preview only as the view offers them (not while it adds or
    // downloads, nor without rolls), also when the run comes other than from the menu.
    // A report is designed on any view, an empty one too.
    if (kind != ReportRun::Design) {
        const ChildCommandState state =
            view->CommandState(kind == ReportRun::Print ? ChildCommand::Print : ChildCommand::PrintPreview);
        if (state != ChildCommandState::Enabled && state != ChildCommandState::Checked)
            return;
    }

    ReportSession& session = reportSession();
    // This is set before every run, so the session opens help through the main window's help
    // opener.
    session.helpOpener = [this](QWidget* parent, int context) { return m_helpOpener(parent, context); };
    session.reloadUnlessModified(ReportFileName, this);
    switch (kind) {
    case ReportRun::Design:
        session.design(*view, this);
        break;
    case ReportRun::Print:
        session.print(*view, this);
        break;
    case ReportRun::Preview:
        session.preview(*view, this);
        break;
    }
}

QString TMainForm::reportInMemoryFileName() const
{
    // Without a session the untitled name is returned, which mmiDesignReportClick treats as no
    // saved file.
    return m_reports != nullptr ? m_reports->inMemoryFileName() : DesignerDocument::untitledName();
}

bool TMainForm::reportInMemoryModified() const
{
    return m_reports != nullptr && m_reports->isModified();
}

void TMainForm::mmiDesignReportClick()
{
    RunReport(ReportRun::Design);
    // A report saved under a new name gets its entry, checked; the current report and the
    // last active one stay as they were.
    const QString designed = reportInMemoryFileName();
    if (designed == ReportFileName || designed == DesignerDocument::untitledName())
        return;
    uncheckReportEntries();
    for (TRecentMenuItem* entry : reportEntries()) {
        // The match ignores case, so an existing entry is checked instead of a second entry being
        // added for the same file.
        if (entry->FileName.compare(designed, Qt::CaseInsensitive) == 0) {
            entry->setChecked(true);
            return;
        }
    }
    addReportEntry(designed)->setChecked(true);
}
