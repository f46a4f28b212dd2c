#pragma once

// A report prepared on a thread of its own, so that a window shows the first pages while
// the rest is counted and prepared and never waits for it.
//
//   ReportPreparationThread run(report, [file] { return std::make_unique<SnapshotData>(file); });
//   connect(&run, &ReportPreparationThread::progressed, window, [&] {
//       const ReportPreparationThread::Progress now = run.progress();
//       pages << run.takePages();  ... once now.done: run.takeReport() ...
//   });
//   run.start();
//
// The data the report reads is made by the opener on the preparing thread and used there
// only (a DatabaseReportSource: a snapshot of the file, so nothing the window does
// meanwhile moves what the report reads). The thread hands what it has done over to the
// owner's thread (a HandOver: stored under a mutex, a wake-up without data, progressed);
// the owner takes the finished pages and, at the end, the prepared report or the failure.
//
// Owned by one thread (the one that made it), which alone calls its functions. cancel()
// asks the thread to stop after the step under way; destroying it cancels and waits for
// that step. A failure while opening or preparing ends the run with its message.

#include "model/HandOver.h"
#include "reports/model/PreparedReport.h"
#include "reports/model/ReportModel.h"

#include <QObject>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

class ReportData;

// What a report reads while it is prepared: made and used on the preparing thread.
class PreparationData
{
public:
    virtual ~PreparationData() = default;
    virtual ReportData& data() = 0;
};

class ReportPreparationThread : public QObject
{
    Q_OBJECT

public:
    using Opener = std::function<std::unique_ptr<PreparationData>()>;

    ReportPreparationThread(Report report, Opener opener, QObject* parent = nullptr);
    ~ReportPreparationThread() override;
    ReportPreparationThread(const ReportPreparationThread&) = delete;
    ReportPreparationThread& operator=(const ReportPreparationThread&) = delete;

    // The file the report was loaded from, which a fault of its expressions names; set
    // before start().
    void setReportFile(const QString& fileName) { m_reportFile = fileName; }
    // Adds to the prepared report's warnings what of its layout would print wrongly (texts
    // over each other or off their object), as the designer shows a report; before start().
    void setLayoutWarnings(bool warn) { m_layoutWarnings = warn; }
    void start();
    void cancel();
    const Report& report() const { return m_report; }

    struct Progress
    {
        bool counting = true;     // the counting pass of a two-pass report is under way
        qsizetype pagesDone = 0;  // pages finished by the pass under way
        qsizetype totalPages = -1;  // once known
        bool done = false;        // prepared, failed or cancelled: the thread has ended
        QString failure;          // why it failed; empty when it did not
    };
    Progress progress() const;
    // The pages finished since the last call, in order.
    QList<PreparedPage> takePages();
    // The prepared report once done without a failure (its pages all of those taken and
    // the rest); empty otherwise.
    PreparedReport takeReport();

Q_SIGNALS:
    // Something more is done; the owner takes it from progress() and takePages().
    void progressed();

private:
    // What the thread has done and the owner has not yet taken.
    struct Done
    {
        Progress progress;
        QList<PreparedPage> pages;  // finished, not yet taken
        PreparedReport report;
    };
    void run();

    Report m_report;
    QString m_reportFile;
    bool m_layoutWarnings = false;
    Opener m_opener;
    HandOver<Done> m_done;
    std::atomic_bool m_cancelled = false;
    // Joined before anything above goes, so that all the thread did is seen as done.
    std::thread m_thread;
};
