// The main window's reports: the Reports menu with one entry per report file, the
// current report, and a report run on the active database view (preview, print or
// design).

#include "app/MainFrm.h"
#include "app/RecentMenuItem.h"
#include "app/reports/ReportDesignerFrm.h"
#include "app/reports/ReportPreviewFrm.h"
#include "app/reports/ReportPrintProgress.h"
#include "app/views/DatabaseWindow.h"
#include "app/widgets/MessageBox.h"
#include "db/Table.h"
#include "model/Errors.h"
#include "reports/FrfFile.h"
#include "reports/ReportFolders.h"
#include "reports/DatabaseReportSource.h"
#include "reports/ReportPreparationThread.h"
#include "reports/ReportRun.h"
#include "reports/TableReportSource.h"
#include "settings/Settings.h"

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QPointer>

#include <exception>
#include <functional>
#include <memory>

namespace {

// The window name a report reaches the active view by ("DB.Rolls", "DB.DB"); the other
// views' data sets are hidden from a run, their windows' names beginning with "B".
const QString kActiveViewName = ReportRunViewName();

// Holds the active view for one run: its tables quiet, its name "DB"; gives back its
// name, its lists and its rows on every way out.
class ReportRunScope
{
public:
    explicit ReportRunScope(DatabaseWindow& view)
        : m_view(&view)
        , m_ownName(view.objectName())
        , m_rolls(*view.rollTable())
        , m_frames(*view.frameTable())
    {
        view.setObjectName(kActiveViewName);
        m_frameMark = m_frames.bookmark();
        m_rollMark = m_rolls.bookmark();
        view.SuspendDataSets();
    }
    ~ReportRunScope()
    {
        if (m_view.isNull())
            return;
        try {
            m_view->ResumeDataSets();
            if (m_rolls.isOpen() && m_rolls.bookmarkValid(m_rollMark))
                m_rolls.gotoBookmark(m_rollMark);
            if (m_frames.isOpen() && m_frames.bookmarkValid(m_frameMark))
                m_frames.gotoBookmark(m_frameMark);
        } catch (const std::exception&) {
            // A row deleted meanwhile: the tables stay where the resume left them.
        }
        DbTable::freeBookmark(m_rollMark);
        DbTable::freeBookmark(m_frameMark);
        m_view->setObjectName(m_ownName);
    }
    ReportRunScope(const ReportRunScope&) = delete;
    ReportRunScope& operator=(const ReportRunScope&) = delete;

private:
    QPointer<DatabaseWindow> m_view;
    QString m_ownName;
    DbTable& m_rolls;
    DbTable& m_frames;
    DbBookmark m_rollMark;
    DbBookmark m_frameMark;
};

// Runs a preparation; false after telling why when it fails.
bool tryPreparing(QWidget* parent, const std::function<void()>& work)
{
    const QString failed = TMainForm::tr("Failed to prepare the report: ");
    try {
        work();
        return true;
    } catch (const ERKError& error) {
        ShowErrorMessage(parent, failed + error.describe());
    } catch (const std::exception& error) {
        ShowErrorMessage(parent, failed + QString::fromLocal8Bit(error.what()));
    }
    return false;
}

// What a run of the active view's report reads: a snapshot of the view's file, taken on
// the thread that prepares, the other views' data sets hidden. Nothing the user does in
// the view meanwhile moves what the report reads.
class ViewSnapshot : public PreparationData
{
public:
    explicit ViewSnapshot(const QString& databaseFile)
        : m_source(databaseFile)
        , m_data(ReportRunData(m_source))
    {
    }
    ReportData& data() override { return m_data; }

private:
    DatabaseReportSource m_source;
    ReportData m_data;
};

// A preparation of a report over a snapshot of the view's file, not yet started.
std::unique_ptr<ReportPreparationThread> preparationOnView(Report report, const QString& databaseFile,
                                                           const QString& reportFile)
{
    auto preparation = std::make_unique<ReportPreparationThread>(
        std::move(report), [databaseFile] { return std::make_unique<ViewSnapshot>(databaseFile); });
    preparation->setReportFile(reportFile);
    return preparation;
}

// The report reads the view's file: what the view holds unposted goes there first, as a
// walk over its tables would have posted it. False after telling why when it fails.
bool postView(QWidget* parent, DatabaseWindow& view)
{
    return tryPreparing(parent, [&view] {
        view.rollTable()->post();
        view.frameTable()->post();
    });
}

QString reportCaption(int number, const QString& path)
{
    return QStringLiteral("%1 %2").arg(number).arg(MenuCaptionText(QFileInfo(path).completeBaseName()));
}

}  // namespace

QList<TRecentMenuItem*> TMainForm::reportEntries() const
{
    QList<TRecentMenuItem*> entries;
    for (QAction* item : menu(QStringLiteral("mmiReports"))->actions())
        if (auto* entry = qobject_cast<TRecentMenuItem*>(item))
            entries << entry;
    return entries;
}

QList<TReportPreviewForm*> TMainForm::reportPreviews() const
{
    return findChildren<TReportPreviewForm*>(QString(), Qt::FindDirectChildrenOnly);
}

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
    auto* entry = new TRecentMenuItem(path, reportCaption(int(reportEntries().count()) + 1, path), reports);
    entry->setObjectName(QStringLiteral("miReport%1").arg(reportEntries().count() + 1));
    entry->setCheckable(true);
    entry->setProperty("accessibleName", entry->text());
    connect(entry, &QAction::triggered, this, [this, entry] { ReportClick(entry); });
    reports->addAction(entry);
    return entry;
}

void TMainForm::uncheckReportEntries()
{
    for (TRecentMenuItem* entry : reportEntries())
        entry->setChecked(false);
}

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

void TMainForm::loadReport(const QString& path)
{
    // A file that is not there leaves the report as it was, as the engine does.
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return;
    try {
        frReport = LoadReport(path);
        m_reportLoadedFrom = path;
        m_reportModified = false;
    } catch (const ERKError& error) {
        ShowErrorMessage(this, tr("Failed to open file %1: ").arg(path) + QStringLiteral("\r\n") + error.describe());
    }
}

void TMainForm::ReportClick(TRecentMenuItem* entry)
{
    loadReport(entry->FileName);
    ReportFileName = entry->FileName;
    uncheckReportEntries();
    entry->setChecked(true);
    m_settings.writeLastActiveReport(entry->FileName);
}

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
    const FileDialogChoice choice = runReportDialog(dialog);
    if (choice.Files.isEmpty())
        return;
    const QString path = QFileInfo(choice.Files.constFirst()).absoluteFilePath();

    uncheckReportEntries();
    const QString name = QFileInfo(path).completeBaseName();
    for (TRecentMenuItem* entry : reportEntries()) {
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

    if (!m_reportModified) {
        frReport = Report();
        m_reportLoadedFrom.clear();
        loadReport(ReportFileName);
    }
    // The report's own queries read the active view's file.
    for (ReportQuery& query : frReport.queries)
        query.database = ReportRunConnection();

    // The designer edits the report as it is, its own title included.
    if (kind == ReportRun::Design) {
        designReport(*view);
        return;
    }
    // A run shows the view's caption, the file's name, as the report's title.
    Report run = frReport;
    run.title = QFileInfo(view->FileName).completeBaseName();
    {
        ReportRunScope scope(*view);
        if (!postView(this, *view))
            return;
    }

    auto preparation = preparationOnView(std::move(run), view->FileName, m_reportLoadedFrom);
    if (kind == ReportRun::Print) {
        // Prepared beside the window, which goes on answering; then the print dialog.
        auto* printing = new ReportPrintProgress(std::move(preparation), runPrintDialog, this);
        connect(view, &QObject::destroyed, printing, [printing] {
            if (printing->isPreparing())
                printing->cancelPreparation();
        });
        printing->show();
        return;
    }
    auto* preview = new TReportPreviewForm(std::move(preparation), this);
    preview->helpOpener = [this](QWidget* parent, int context) { return m_helpOpener(parent, context); };
    if (!m_reportLoadedFrom.isEmpty())
        preview->setInputFiles({{m_reportLoadedFrom, InputKind::File}});
    // Designed from the preview, the report is shown again as it now is.
    preview->setDesignRunner([this] {
        mmiDesignReportClick();
        RunReport(ReportRun::Preview);
    });
    // A preview still preparing goes with the view it was asked from.
    connect(view, &QObject::destroyed, preview, [preview] {
        if (preview->isPreparing())
            preview->cancelPreparation();
    });
    preview->show();
}

QString TMainForm::reportInMemoryFileName() const
{
    return m_reportLoadedFrom.isEmpty() ? DesignerDocument::untitledName() : m_reportLoadedFrom;
}

void TMainForm::designReport(DatabaseWindow& view)
{
    ReportRunScope scope(view);
    TableReportSource source(*view.rollTable(), *view.frameTable(), view.FileName);
    TReportDesignerForm designer(frReport, m_reportLoadedFrom, m_reportModified, this);
    designer.saveFolder = UserReportFolder();
    // The data tree shows the fields of the report's queries as the view's file has them.
    designer.setQueryFields([&source](const ReportQuery& query) {
        try {
            return ReportRunData(source).queryFields(query);
        } catch (const std::exception&) {
            return QStringList();  // a query that fails shows no fields; preparing tells why
        }
    });
    designer.setPreviewRunner([this, &view, &designer](const Report& report, QWidget* parent) {
        Report shown = report;
        for (ReportQuery& query : shown.queries)
            query.database = ReportRunConnection();
        if (!postView(parent, view))
            return;
        auto preparation = preparationOnView(std::move(shown), view.FileName, designer.fileName());
        // What is being designed is shown with what of its layout would print wrongly.
        preparation->setLayoutWarnings(true);
        // Over the modal designer, and modal itself, so that the designer waits for it; it
        // prepares beside the windows, which go on answering.
        auto* preview = new TReportPreviewForm(std::move(preparation), parent);
        preview->helpOpener = [this](QWidget* owner, int context) { return m_helpOpener(owner, context); };
        preview->setWindowModality(Qt::ApplicationModal);
        preview->show();
    });
    if (runReportDesigner)
        runReportDesigner(designer);
    else
        designer.exec();
    frReport = designer.report();
    m_reportLoadedFrom = designer.fileName();
    m_reportModified = designer.isModified();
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
        if (entry->FileName.compare(designed, Qt::CaseInsensitive) == 0) {
            entry->setChecked(true);
            return;
        }
    }
    addReportEntry(designed)->setChecked(true);
}
