#include "app/reports/ReportSession.h"

#include "app/reports/DesignerDocument.h"
#include "app/reports/ReportDesignerFrm.h"
#include "app/reports/ReportPreviewFrm.h"
#include "app/reports/ReportPrintProgress.h"
#include "app/views/DatabaseWindow.h"
#include "app/widgets/MessageBox.h"
#include "db/Table.h"
#include "model/Errors.h"
#include "reports/data/DatabaseReportSource.h"
#include "reports/model/FrfFile.h"
#include "reports/model/ReportFolders.h"
#include "reports/layout/ReportPreparationThread.h"
#include "reports/ReportRun.h"
#include "reports/data/TableReportSource.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <QScopeGuard>

#include <exception>
#include <optional>

namespace {

// The main window's texts, where the runs were first made.
QString text(const char* source)
{
    return QCoreApplication::translate("TMainForm", source);
}

// Holds the active view for one run: its tables quiet, its name "DB" (by which reports
// reach it, the other views' data sets hidden as their names begin with "B"); gives back
// its name, its lists and its rows on every way out.
class ViewHold
{
public:
    explicit ViewHold(DatabaseWindow& view)
        : m_view(&view)
        , m_ownName(view.objectName())
        , m_rolls(*view.rollTable())
        , m_frames(*view.frameTable())
    {
        view.setObjectName(ReportRunViewName());
        m_frameMark = m_frames.bookmark();
        m_rollMark = m_rolls.bookmark();
        view.SuspendDataSets();
    }
    ~ViewHold()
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
    ViewHold(const ViewHold&) = delete;
    ViewHold& operator=(const ViewHold&) = delete;

private:
    QPointer<DatabaseWindow> m_view;
    QString m_ownName;
    DbTable& m_rolls;
    DbTable& m_frames;
    DbBookmark m_rollMark;
    DbBookmark m_frameMark;
};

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

// A window that prepares goes with the view it was asked from.
template <class Window>
void stopWithView(DatabaseWindow& view, Window* window)
{
    QObject::connect(&view, &QObject::destroyed, window, [window] {
        if (window->isPreparing())
            window->cancelPreparation();
    });
}

}  // namespace

ReportSession::ReportSession(QObject* parent)
    : QObject(parent)
{
}

ReportSession::~ReportSession() = default;

QString ReportSession::inMemoryFileName() const
{
    return m_loadedFrom.isEmpty() ? DesignerDocument::untitledName() : m_loadedFrom;
}

bool ReportSession::load(const QString& path, QWidget* parent)
{
    // A file that is not there leaves the report as it was, as the engine does.
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return false;
    try {
        m_report = LoadReport(path);
        m_loadedFrom = path;
        m_modified = false;
        return true;
    } catch (const ERKError& error) {
        ShowErrorMessage(parent, text("Failed to open file %1: ").arg(path) + QStringLiteral("\r\n") + error.describe());
    }
    return false;
}

void ReportSession::reloadUnlessModified(const QString& fileName, QWidget* parent)
{
    if (m_modified)
        return;
    m_report = Report();
    m_loadedFrom.clear();
    load(fileName, parent);
}

Report ReportSession::runReport() const
{
    // The report's own queries read the active view's file.
    Report report = m_report;
    for (ReportQuery& query : report.queries)
        query.database = ReportRunConnection();
    return report;
}

std::unique_ptr<ReportPreparationThread> ReportSession::startOn(DatabaseWindow& view, Report report,
                                                                const QString& reportFile, QWidget* parent)
{
    // The report reads the view's file: what the view holds unposted goes there first, as
    // a walk over its tables would have posted it (the designer holds the view already).
    try {
        std::optional<ViewHold> hold;
        if (!m_designing)
            hold.emplace(view);
        view.rollTable()->post();
        view.frameTable()->post();
    } catch (const ERKError& error) {
        ShowErrorMessage(parent, text("Failed to prepare the report: ") + error.describe());
        return nullptr;
    } catch (const std::exception& error) {
        ShowErrorMessage(parent, text("Failed to prepare the report: ") + QString::fromLocal8Bit(error.what()));
        return nullptr;
    }
    const QString databaseFile = view.FileName;
    auto preparation = std::make_unique<ReportPreparationThread>(
        std::move(report), [databaseFile] { return std::make_unique<ViewSnapshot>(databaseFile); });
    preparation->setReportFile(reportFile);
    return preparation;
}

std::unique_ptr<ReportPreparationThread> ReportSession::startRun(DatabaseWindow& view, QWidget* owner)
{
    // A run shows the view's caption, the file's name, as the report's title.
    Report run = runReport();
    run.title = QFileInfo(view.FileName).completeBaseName();
    return startOn(view, std::move(run), m_loadedFrom, owner);
}

TReportPreviewForm* ReportSession::preview(DatabaseWindow& view, QWidget* owner)
{
    std::unique_ptr<ReportPreparationThread> preparation = startRun(view, owner);
    if (!preparation)
        return nullptr;
    auto* preview = new TReportPreviewForm(std::move(preparation), owner);
    preview->helpOpener = helpOpener;
    if (!m_loadedFrom.isEmpty())
        preview->setInputFiles({{m_loadedFrom, InputKind::File}});
    // Designed from the preview, the report is shown again as it now is.
    preview->setDesignRunner([this] { Q_EMIT designRequested(); });
    stopWithView(view, preview);
    preview->show();
    return preview;
}

ReportPrintProgress* ReportSession::print(DatabaseWindow& view, QWidget* owner)
{
    std::unique_ptr<ReportPreparationThread> preparation = startRun(view, owner);
    if (!preparation)
        return nullptr;
    // Prepared beside the window, which goes on answering; then the print dialog.
    auto* printing = new ReportPrintProgress(std::move(preparation), owner);
    stopWithView(view, printing);
    printing->show();
    return printing;
}

void ReportSession::design(DatabaseWindow& view, QWidget* parent)
{
    // The designer edits the report as it is, its own title included.
    m_report = runReport();
    const ViewHold hold(view);
    m_designing = true;
    const auto designed = qScopeGuard([this] { m_designing = false; });
    TableReportSource source(*view.rollTable(), *view.frameTable(), view.FileName);
    TReportDesignerForm designer(m_report, m_loadedFrom, m_modified, parent);
    designer.saveFolder = UserReportFolder();
    // The data tree shows the fields of the report's queries as the view's file has them.
    designer.setQueryFields([&source](const ReportQuery& query) {
        try {
            return ReportRunData(source).queryFields(query);
        } catch (const std::exception&) {
            return QStringList();  // a query that fails shows no fields; preparing tells why
        }
    });
    designer.setPreviewRunner([this, &view, &designer](const Report& report, QWidget* owner) {
        Report shown = report;
        for (ReportQuery& query : shown.queries)
            query.database = ReportRunConnection();
        std::unique_ptr<ReportPreparationThread> preparation =
            startOn(view, std::move(shown), designer.fileName(), owner);
        if (!preparation)
            return;
        // What is being designed is shown with what of its layout would print wrongly.
        preparation->setLayoutWarnings(true);
        // Over the modal designer, and modal itself, so that the designer waits for it; it
        // prepares beside the windows, which go on answering.
        auto* preview = new TReportPreviewForm(std::move(preparation), owner);
        preview->helpOpener = helpOpener;
        preview->setWindowModality(Qt::ApplicationModal);
        preview->show();
    });
    RunDialog(designer);
    m_report = designer.report();
    m_loadedFrom = designer.fileName();
    m_modified = designer.isModified();
}
