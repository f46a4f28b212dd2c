/*
 * Scans one picture through a SANE session and saves it. WaitForSaneJob turns an asynchronous
 * SaneJob into a blocking call by running a local event loop under a progress window until the job
 * finishes. AcquireWIAPicture uses it twice, first to list the devices and then to scan, then asks
 * for a file and writes the image there. Every way out other than a written file returns an empty
 * string.
 */
#include "app/pictures/AcquirePicture.h"

#include "app/pictures/ScanDeviceDialog.h"
#include "app/widgets/MessageBox.h"
#include "pictures/PictureWriting.h"
#include "pictures/SaneSession.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileDialog>
#include <QProgressDialog>

namespace {

struct Texts
{
    // Gives these texts the TScanForm translation context.
    Q_DECLARE_TR_FUNCTIONS(TScanForm)
};

}  // namespace

SaneResult WaitForSaneJob(QWidget* parent, SaneJob* job, const QString& activity)
{
    // A range of 0 to 0 shows a busy bar until the job reports a known total.
    QProgressDialog progress(activity, Texts::tr("Cancel"), 0, 0, parent);
    progress.setObjectName(QStringLiteral("dlgScanProgress"));
    progress.setWindowTitle(Texts::tr("Scan"));
    progress.setWindowModality(Qt::ApplicationModal);
    // A quick listing or scan shows no window at all.
    progress.setMinimumDuration(400);
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    QEventLoop loop;
    QObject::connect(&progress, &QProgressDialog::canceled, job, &SaneJob::cancel);
    QObject::connect(job, &SaneJob::progress, &progress, [&progress](qint64 done, qint64 total) {
        if (total > 0) {
            // Scaled to 1000 steps so the value fits an int, for example 3,000,000 of 12,000,000
            // bytes gives 250, and the result is capped at 1000.
            progress.setMaximum(1000);
            progress.setValue(int(std::min<qint64>(1000, done * 1000 / total)));
        }
    });
    QObject::connect(job, &SaneJob::finished, &loop, &QEventLoop::quit);
    // A job that finished before the connection above would never signal again, so the loop is
    // entered only for an unfinished job.
    if (!job->isFinished())
        loop.exec();
    return job->result();
}

QString AcquireWIAPicture(QWidget* parent, SaneSession& session)
{
    // Both jobs are created with owner, which lives until this function returns.
    QObject owner;
    const SaneResult listing = WaitForSaneJob(parent, session.listDevices(&owner), Texts::tr("Looking for scanners..."));
    // A cancelled or failed listing returns empty without a message.
    if (listing.Outcome != SaneOutcome::Done)
        return {};
    if (!listing.Started) {
        ShowErrorMessage(parent, Texts::tr("Scanners cannot be used: SANE does not start."));
        return {};
    }
    if (listing.Devices.isEmpty())
        return {};
    ScanDevice device = listing.Devices.constFirst();
    // device starts as the first one found; a single device is used without asking, and a
    // cancelled choice returns empty.
    if (listing.Devices.size() > 1 && !ChooseScanDevice(parent, listing.Devices, device))
        return {};

    ScanRequest request;
    request.Device = device.Name;
    request.DeviceDefaults = true;
    const SaneResult scan = WaitForSaneJob(parent, session.scan(request, &owner), Texts::tr("Scanning..."));
    if (scan.Outcome == SaneOutcome::Failed)
        ShowErrorMessage(parent, Texts::tr("Scanning failed: ") + scan.Error);
    if (scan.Outcome != SaneOutcome::Done)
        return {};

    QFileDialog dialog(parent, Texts::tr("Save"));
    dialog.setObjectName(QStringLiteral("SaveDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    // The list shows each type's description alone; the patterns after it do the filtering.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    const QStringList types = AcquireFileTypes();
    dialog.setNameFilters(types);
    // kAcquirePreselectedType is an index into the list of types just set.
    dialog.selectNameFilter(types.at(kAcquirePreselectedType));
    dialog.setDefaultSuffix(QStringLiteral("png"));
    const FileDialogChoice choice = RunFileDialog(dialog);
    if (choice.Files.isEmpty())
        return {};
    const QString file = choice.Files.constFirst();
    const QByteArray format = AcquireTargetFormat(file);  // an unknown type throws, before any file is touched
    try {
        WritePicture(scan.Image, file, format);
    } catch (const EPictureWriteError& error) {
        ShowErrorMessage(parent, error.message());
        return {};
    }
    return file;
}
