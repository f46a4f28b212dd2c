/*
 * Converts an Access archive into a new database file from the GUI. After a save dialog gives the
 * target, the archive is read and the conversion written, each stage on a worker thread of its own
 * behind one progress window, with the summary dialog in between when the check finds problems.
 * runWithProgress runs each stage: the worker publishes into a HandOver<Step> through report(),
 * and a local event loop on the GUI thread shows each arrival and quits once the step is marked
 * ended. Cancel sets an atomic flag whose negation the progress callbacks return, and an ERKError
 * from either stage ends in an error message and an empty result.
 */
#include "app/legacy/ArchiveConversion.h"

#include "app/legacy/ConvertSummaryFrm.h"
#include "app/widgets/MessageBox.h"
#include "legacy/LegacyTexts.h"
#include "legacy/MdbConversion.h"
#include "model/HandOver.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QProgressDialog>

#include <atomic>
#include <exception>
#include <memory>
#include <thread>
#include <tuple>

namespace {

// Gives this file's texts their context where lupdate finds them.
struct ArchiveConversion
{
    Q_DECLARE_TR_FUNCTIONS(ArchiveConversion)
};

// What the converting thread has done, handed to the progress window's thread.
struct Step
{
    // Empty until work has reported once; the final publish sets only ended and failure.
    QString label;
    qsizetype done = 0;
    qsizetype total = 0;
    // Set only by runWithProgress, after work has returned or thrown.
    bool ended = false;
    std::exception_ptr failure;  // what work threw
};

// Runs work on a thread of its own while the progress window stays answerable; the
// window's Cancel asks work to stop through the flag it gets. Rethrows what work threw.
void runWithProgress(QProgressDialog& progress,
                     const std::function<void(const std::atomic<bool>& stop, HandOver<Step>& step)>& work)
{
    // Read by work through the reference it gets and set by the Cancel slot below.
    std::atomic<bool> stop{false};
    HandOver<Step> step;
    QEventLoop loop;
    // Kept so the slot can be disconnected at the end: the progress window outlives this call and
    // is used again, while the slot writes to this call's local stop.
    const QMetaObject::Connection cancel =
        QObject::connect(&progress, &QProgressDialog::canceled, &progress, [&stop] { stop = true; });
    // Each arrival copies the four fields inside read's callback, and the window is updated from
    // the copies.
    QObject::connect(&step.notifier(), &HandOverNotifier::arrived, &loop, [&] {
        const auto [label, done, total, ended] = step.read([](const Step& shared) {
            return std::tuple(shared.label, shared.done, shared.total, shared.ended);
        });
        // Skips arrivals that carry no label, so the window keeps its text until work first
        // reports.
        if (!label.isEmpty()) {
            progress.setLabelText(label);
            // The maximum is at least 1, so a total of 0 shows 0 of 1 rather than a busy bar, and
            // the value is clamped to total, so done 7 of total 5 shows 5 of 5.
            progress.setMaximum(int(qMax<qsizetype>(total, 1)));
            progress.setValue(int(qMin(done, total)));
        }
        if (ended)
            loop.quit();
    });
    // Captures the locals by reference; they live until the join below.
    std::thread thread([&] {
        std::exception_ptr failure;
        try {
            work(stop, step);
        } catch (...) {
            failure = std::current_exception();
        }
        // Published last, with the failure already recorded, so the loop quits only once the
        // outcome is known.
        step.publish([&](Step& shared) {
            shared.ended = true;
            shared.failure = failure;
        });
    });
    loop.exec();
    // Joined, so everything the thread did is seen as done before its data goes.
    thread.join();
    // After this a later Cancel on the reused window no longer touches this call's flag.
    QObject::disconnect(cancel);
    // The worker's exception is rethrown here, on the GUI thread, where ConvertArchive's catch
    // sees it.
    if (const std::exception_ptr failure = step.take([](Step& shared) { return shared.failure; }))
        std::rethrow_exception(failure);
}

// Shows a step's progress from the worker, without waiting for the window.
void report(HandOver<Step>& step, const QString& label, qsizetype done, qsizetype total)
{
    step.publish([&](Step& shared) {
        shared.label = label;
        shared.done = done;
        shared.total = total;
    });
}

// Returns the chosen file, or empty when the dialog gave none; the dialog opens at the suggested
// target's folder with its name filled in.
QString chooseTarget(QWidget* parent, const QString& archive, const ArchiveConversionHooks& hooks)
{
    QFileDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("ConvertDialog"));
    dialog.setWindowTitle(ArchiveConversion::tr("Save the converted database as"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(ArchiveConversion::tr("Rollkeeper database (*.rkdb)"));
    dialog.setDefaultSuffix(QStringLiteral("rkdb"));
    // The dialog asks no overwrite question: an existing target is put to hooks.mayWrite, and it
    // is replaced when allowed.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    const QFileInfo suggested(SuggestedConversionTarget(archive, hooks.documentsFolder));
    dialog.setDirectory(suggested.absolutePath());
    dialog.selectFile(suggested.fileName());
    const FileDialogChoice choice = RunFileDialog(dialog);
    return choice.Files.isEmpty() ? QString() : choice.Files.constFirst();
}

}  // namespace

QString ConvertArchive(QWidget* parent, const QString& archive, const ArchiveConversionHooks& hooks)
{
    const QString target = chooseTarget(parent, archive, hooks);
    // With no mayWrite hook, every chosen target is accepted.
    if (target.isEmpty() || (hooks.mayWrite && !hooks.mayWrite(target)))
        return {};
    // Checked before anything is written and used to choose MdbTarget::Replace or NewOnly for the
    // write stage.
    const bool replace = QFileInfo::exists(target);

    QProgressDialog progress(ArchiveConversion::tr("Reading \"%1\"").arg(QFileInfo(archive).fileName()), ArchiveConversion::tr("Cancel"), 0, 1, parent);
    progress.setObjectName(QStringLiteral("ConvertProgress"));
    progress.setWindowTitle(ArchiveConversion::tr("Convert Access archive"));
    progress.setWindowModality(Qt::WindowModal);
    // The window appears only once a stage runs longer than about 300 ms; with auto reset and
    // close off, reaching the maximum after reading neither closes nor resets it before the
    // writing stage.
    progress.setMinimumDuration(300);
    progress.setAutoReset(false);
    progress.setAutoClose(false);
    try {
        // Filled on the worker thread and read here only after runWithProgress has joined it.
        MdbArchive rows;
        runWithProgress(progress, [&](const std::atomic<bool>& stop, HandOver<Step>& step) {
            MdbReadOptions options;
            options.Jet3CodePage = hooks.access97CodePage;
            options.Progress = [&](const QString& table, qsizetype done, qsizetype total) {
                report(step, ArchiveConversion::tr("Reading %1 (%2 of %3)").arg(table).arg(done).arg(total), done, total);
                // A false return asks the reader to stop once Cancel has been pressed.
                return !stop;
            };
            rows = ReadMdbArchive(archive, options);
        });
        // The check runs on the GUI thread; a summary is shown only when it finds problems.
        const MdbCheck check = CheckMdbArchive(rows);
        if (!check.Problems.isEmpty()) {
            progress.hide();
            ConvertSummaryFrm summary(archive, rows, check, parent);
            // Anything but acceptance writes nothing and returns empty.
            if (RunDialog(summary) != QDialog::Accepted)
                return {};
        }
        runWithProgress(progress, [&](const std::atomic<bool>& stop, HandOver<Step>& step) {
            WriteMdbConversion(rows, check, target, replace ? MdbTarget::Replace : MdbTarget::NewOnly,
                               [&](qsizetype done, qsizetype total) {
                                   report(step, ArchiveConversion::tr("Writing %1 of %2 rows").arg(done).arg(total), done, total);
                                   return !stop;
                               });
        });
    } catch (const ERKError& error) {
        progress.hide();
        ShowErrorMessage(parent, ArchiveConversion::tr("Couldn't convert \"%1\": ").arg(archive) + QStringLiteral("\r\n") + error.describe());
        return {};
    }
    // Returned only after both stages have run through.
    return target;
}
