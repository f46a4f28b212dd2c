#include "app/legacy/ArchiveConversion.h"

#include "app/legacy/ConvertSummaryFrm.h"
#include "app/widgets/MessageBox.h"
#include "legacy/LegacyTexts.h"
#include "legacy/MdbConversion.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QPointer>
#include <QProgressDialog>
#include <QThread>

#include <atomic>
#include <exception>
#include <memory>

namespace {

// Gives this file's texts their context where lupdate finds them.
struct ArchiveConversion
{
    Q_DECLARE_TR_FUNCTIONS(ArchiveConversion)
};

// Runs work on a thread of its own while the progress window stays answerable; the
// window's Cancel asks work to stop through the flag it gets. Rethrows what work threw.
void runWithProgress(QProgressDialog& progress,
                     const std::function<void(std::atomic<bool>& stop, QPointer<QProgressDialog> window)>& work)
{
    std::atomic<bool> stop{false};
    std::exception_ptr failure;
    QPointer<QProgressDialog> window(&progress);
    QObject::connect(&progress, &QProgressDialog::canceled, &progress, [&stop] { stop = true; });
    std::unique_ptr<QThread> thread(QThread::create([&] {
        try {
            work(stop, window);
        } catch (...) {
            failure = std::current_exception();
        }
    }));
    QEventLoop loop;
    QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit);
    thread->start();
    loop.exec();
    thread->wait();
    if (failure)
        std::rethrow_exception(failure);
}

// Shows a step's progress from the worker, without waiting for the window.
void report(const QPointer<QProgressDialog>& window, const QString& label, qsizetype done, qsizetype total)
{
    QMetaObject::invokeMethod(
        window.data(),
        [window, label, done, total] {
            if (!window)
                return;
            window->setLabelText(label);
            window->setMaximum(int(qMax<qsizetype>(total, 1)));
            window->setValue(int(qMin(done, total)));
        },
        Qt::QueuedConnection);
}

QString chooseTarget(QWidget* parent, const QString& archive, const ArchiveConversionHooks& hooks)
{
    QFileDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("ConvertDialog"));
    dialog.setWindowTitle(ArchiveConversion::tr("Save the converted database as"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(ArchiveConversion::tr("Rollkeeper database (*.rkdb)"));
    dialog.setDefaultSuffix(QStringLiteral("rkdb"));
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    const QFileInfo suggested(SuggestedConversionTarget(archive, hooks.documentsFolder));
    dialog.setDirectory(suggested.absolutePath());
    dialog.selectFile(suggested.fileName());
    const FileDialogChoice choice = hooks.runDialog(dialog);
    return choice.Files.isEmpty() ? QString() : choice.Files.constFirst();
}

}  // namespace

QString ConvertArchive(QWidget* parent, const QString& archive, const ArchiveConversionHooks& hooks)
{
    const QString target = chooseTarget(parent, archive, hooks);
    if (target.isEmpty() || (hooks.mayWrite && !hooks.mayWrite(target)))
        return {};
    const bool replace = QFileInfo::exists(target);

    QProgressDialog progress(ArchiveConversion::tr("Reading \"%1\"").arg(QFileInfo(archive).fileName()), ArchiveConversion::tr("Cancel"), 0, 1, parent);
    progress.setObjectName(QStringLiteral("ConvertProgress"));
    progress.setWindowTitle(ArchiveConversion::tr("Convert Access archive"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(300);
    progress.setAutoReset(false);
    progress.setAutoClose(false);
    try {
        MdbArchive rows;
        runWithProgress(progress, [&](std::atomic<bool>& stop, QPointer<QProgressDialog> window) {
            MdbReadOptions options;
            options.Jet3CodePage = hooks.access97CodePage;
            options.Progress = [&](const QString& table, qsizetype done, qsizetype total) {
                report(window, ArchiveConversion::tr("Reading %1 (%2 of %3)").arg(table).arg(done).arg(total), done, total);
                return !stop;
            };
            rows = ReadMdbArchive(archive, options);
        });
        const MdbCheck check = CheckMdbArchive(rows);
        if (!check.Problems.isEmpty()) {
            progress.hide();
            ConvertSummaryFrm summary(archive, rows, check, parent);
            if (summary.exec() != QDialog::Accepted)
                return {};
        }
        runWithProgress(progress, [&](std::atomic<bool>& stop, QPointer<QProgressDialog> window) {
            WriteMdbConversion(rows, check, target, replace ? MdbTarget::Replace : MdbTarget::NewOnly,
                               [&](qsizetype done, qsizetype total) {
                                   report(window, ArchiveConversion::tr("Writing %1 of %2 rows").arg(done).arg(total), done, total);
                                   return !stop;
                               });
        });
    } catch (const ERKError& error) {
        progress.hide();
        ShowErrorMessage(parent, ArchiveConversion::tr("Couldn't convert \"%1\": ").arg(archive) + QStringLiteral("\r\n") + error.describe());
        return {};
    }
    return target;
}
