#pragma once

// ReportSession: the program's report runs on a database view, one object for all of
// them. It owns the report in memory (what the designer last left, or the file loaded
// last), sets up the data a run reads (the view's file under the window name "DB", the
// report's queries on its connection, the other views' data sets hidden), holds the view
// quiet while a run moves its tables, starts the preparation of a preview or a print on
// a thread of its own and hands it to the window that shows it, and runs the designer
// with its preview. The main window keeps only its menu and the user's commands; it
// tells the session what to run and hears of a report to design from a preview.
//
// A preview or print goes on after the call returns: it reads a snapshot of the view's
// file and ends with its window (a view closed meanwhile stops it). The designer is
// modal: design() returns once it closes.
//
// Threads: the user-interface thread only. Failures (a report file that cannot be read,
// a view whose pending edit cannot be saved, a preparation that fails) are shown over the
// window given, and leave the view as it was.

#include "app/ChildHost.h"
#include "reports/model/ReportModel.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class DatabaseWindow;
class QWidget;
class ReportPreparationThread;
class ReportPrintProgress;
class TReportPreviewForm;

class ReportSession : public QObject
{
    Q_OBJECT

public:
    explicit ReportSession(QObject* parent = nullptr);
    ~ReportSession() override;

    // The report in memory, the file it came from (empty: none), its name as the
    // designer shows it ("Untitled" for one never saved) and whether it changed since.
    const Report& report() const { return m_report; }
    const QString& loadedFrom() const { return m_loadedFrom; }
    QString inMemoryFileName() const;
    bool isModified() const { return m_modified; }

    // Loads a report file as the report in memory. A file that is not there leaves the
    // report as it was; one that cannot be read is shown over parent, and false.
    bool load(const QString& path, QWidget* parent);
    // Before a run: a report unchanged in memory is read again from fileName (it may have
    // changed on disk), or is empty when there is no such file.
    void reloadUnlessModified(const QString& fileName, QWidget* parent);

    // A run on the view, which must have its tables. preview() and print() return the
    // window that prepares (null when the view's pending edit could not be saved).
    TReportPreviewForm* preview(DatabaseWindow& view, QWidget* owner);
    ReportPrintProgress* print(DatabaseWindow& view, QWidget* owner);
    // The designer on the report in memory, modal; what it leaves is the report in memory.
    void design(DatabaseWindow& view, QWidget* parent);

    // The dialogs a run shows (the print dialog, the designer) run through RunDialog,
    // which tests answer with DialogAnswers.
    ChildHost::HelpOpener helpOpener;

Q_SIGNALS:
    // A preview's Design: the user wants the report shown designed (the preview has closed).
    void designRequested();

private:
    // A run's report: the one in memory, its queries on the run's connection.
    Report runReport() const;
    // The preparation of a preview or print of the report in memory on the view, not yet
    // started; null after telling why when the view's pending edit cannot be saved.
    std::unique_ptr<ReportPreparationThread> startRun(DatabaseWindow& view, QWidget* owner);
    std::unique_ptr<ReportPreparationThread> startOn(DatabaseWindow& view, Report report, const QString& reportFile,
                                                     QWidget* parent);

    Report m_report;
    QString m_loadedFrom;
    bool m_modified = false;
    bool m_designing = false;  // the designer runs and holds the view
};
