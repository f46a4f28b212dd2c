// The scanner layer against SANE's test backend: the devices it lists, what it offers,
// each of its test pictures, each fault it can be told to report while reading, a hand
// scanner, and a scan cancelled in the middle. Each case sets the backend up before its
// session starts SANE.

#include "pictures/SaneSession.h"

#include "SaneTestBackend.h"

#include <QEventLoop>
#include <QSet>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Runs the event loop until the job ends; a job that never ends fails the test instead
// of hanging it.
SaneResult finish(SaneJob* job)
{
    // A finished job has already sent its finished signal, so entering the loop would sit out the
    // full 60 seconds; the check skips it.
    if (!job->isFinished()) {
        QEventLoop loop;
        QObject::connect(job, &SaneJob::finished, &loop, &QEventLoop::quit);
        // The timer ends the loop even if the job hangs, and the EXPECT below then reports that as
        // a failure.
        QTimer::singleShot(60000, &loop, &QEventLoop::quit);
        loop.exec();
    }
    EXPECT_TRUE(job->isFinished()) << "the job never ended";
    return job->result();
}

// Returns once the session leaves Unknown, or after 60 seconds; the caller checks the value
// itself.
void waitForAvailability(SaneSession& session)
{
    if (session.availability() != SaneSession::Availability::Unknown)
        return;
    QEventLoop loop;
    QObject::connect(&session, &SaneSession::availabilityChanged, &loop, &QEventLoop::quit);
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    loop.exec();
}

ScanRequest atDefaults()
{
    // The picture and fault tests scan with this request; the expected 157 by 196 pixels at 50 dpi
    // come from the device's own settings.
    ScanRequest request;
    request.Device = QStringLiteral("test:0");
    request.DeviceDefaults = true;
    return request;
}

SaneResult scanWith(const QStringList& lines, ScanRequest request = atDefaults())
{
    // The backend is built before the session and so outlives it; its lines set the test device up
    // before the session starts SANE.
    SaneTestBackend backend(1, lines);
    SaneSession session;
    // The device is forced to test:0 whatever the caller set, which is why the missing-device
    // fault below builds its own session.
    request.Device = QStringLiteral("test:0");
    return finish(session.scan(request, &session));
}

QSet<QRgb> coloursOf(const QImage& image)
{
    QSet<QRgb> colours;
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); y += 3) {
        for (int x = 0; x < rgb.width(); x += 3)
            colours.insert(rgb.pixel(x, y));
    }
    return colours;
}

struct DeviceCount
{
    int devices;
    SaneSession::Availability availability;
};

class SaneDevices : public ::testing::TestWithParam<DeviceCount>
{
};

TEST_P(SaneDevices, AvailabilityIsWhatTheFirstListingFound)
{
    const DeviceCount& param = GetParam();
    SaneTestBackend backend(param.devices);
    SaneSession session;
    EXPECT_EQ(session.availability(), SaneSession::Availability::Unknown);  // nobody waits for it
    waitForAvailability(session);
    // With zero devices the session still reports acquisition as available; only the scanner is
    // unavailable.
    EXPECT_EQ(session.availability(), param.availability);
    EXPECT_EQ(session.scannerAvailable(), param.devices > 0);
    EXPECT_TRUE(session.acquisitionAvailable());
    const SaneResult listed = finish(session.listDevices(&session));
    ASSERT_EQ(listed.Devices.size(), param.devices);
    for (int i = 0; i < param.devices; ++i)
        EXPECT_EQ(listed.Devices.at(i).Name, QStringLiteral("test:%1").arg(i));
}

INSTANTIATE_TEST_SUITE_P(Counts, SaneDevices,
                         ::testing::Values(DeviceCount{0, SaneSession::Availability::NoDevice},
                                           DeviceCount{1, SaneSession::Availability::Devices},
                                           DeviceCount{2, SaneSession::Availability::Devices}));

TEST(SaneSession, ReadsWhatTheDeviceOffers)
{
    SaneTestBackend backend;
    SaneSession session;
    const SaneResult result = finish(session.readOptions(QStringLiteral("test:0"), &session));
    ASSERT_EQ(result.Outcome, SaneOutcome::Done) << result.Error.toStdString();
    const ScanOptions& options = result.Options;
    // The offered resolutions run from 50 to 1200 with 300 among them, and the current one starts
    // at the lowest.
    EXPECT_EQ(options.Resolutions.first(), 50);
    EXPECT_EQ(options.Resolutions.last(), 1200);
    EXPECT_TRUE(options.Resolutions.contains(300));
    EXPECT_EQ(options.Resolution, 50);
    EXPECT_TRUE(options.HasColour);
    EXPECT_TRUE(options.HasGrey);
    EXPECT_EQ(options.Sources, (QStringList{QStringLiteral("Flatbed"), QStringLiteral("Automatic Document Feeder")}));
    EXPECT_EQ(options.Source, QStringLiteral("Flatbed"));
    EXPECT_TRUE(options.HasArea);
}

struct TestPicture
{
    const char* name;
    const char* mode;
    std::function<void(const QImage&)> check;
};

class SaneTestPictures : public ::testing::TestWithParam<TestPicture>
{
};

TEST_P(SaneTestPictures, ComeAsTheyAreAtTheDevicesDefaults)
{
    const TestPicture& param = GetParam();
    const SaneResult result = scanWith({QStringLiteral("test-picture \"%1\"").arg(QLatin1String(param.name)),
                                        QStringLiteral("mode %1").arg(QLatin1String(param.mode))});
    ASSERT_EQ(result.Outcome, SaneOutcome::Done) << result.Error.toStdString();
    // 80 by 100 millimetres at 50 dpi.
    EXPECT_EQ(result.Image.size(), QSize(157, 196));
    // 80 mm at 50 dpi is 157.48 pixels and 100 mm is 196.85, both rounded down; 50 dpi is about
    // 1968.5 dots per metre, stored as 1969.
    EXPECT_EQ(result.Image.dotsPerMeterX(), 1969);
    param.check(result.Image);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, SaneTestPictures,
    ::testing::Values(
        TestPicture{"Solid black", "Gray",
                    [](const QImage& image) {
                        // A grey scan arrives as Format_Grayscale8 and a colour one as
                        // Format_RGB888, and a solid picture must sample as exactly one colour.
                        EXPECT_EQ(image.format(), QImage::Format_Grayscale8);
                        EXPECT_EQ(coloursOf(image), QSet<QRgb>{qRgb(0, 0, 0)});
                    }},
        TestPicture{"Solid white", "Color",
                    [](const QImage& image) {
                        EXPECT_EQ(image.format(), QImage::Format_RGB888);
                        EXPECT_EQ(coloursOf(image), QSet<QRgb>{qRgb(255, 255, 255)});
                    }},
        TestPicture{"Color pattern", "Color", [](const QImage& image) { EXPECT_GE(coloursOf(image).size(), 8); }},
        TestPicture{"Grid", "Gray", [](const QImage& image) {
                        // The grid only needs both black and white among the samples.
                        const QSet<QRgb> colours = coloursOf(image);
                        EXPECT_TRUE(colours.contains(qRgb(0, 0, 0)));
                        EXPECT_TRUE(colours.contains(qRgb(255, 255, 255)));
                    }}));

struct Depth
{
    QStringList lines;
    QImage::Format format;
};

class SaneDepths : public ::testing::TestWithParam<Depth>
{
};

TEST_P(SaneDepths, KeepTheirDepthAndColour)
{
    // Each case's lines are followed by the colour pattern, so only the frame format varies;
    // without "mode Color" the scan comes back grey.
    const SaneResult result = scanWith(GetParam().lines + QStringList{QStringLiteral("test-picture \"Color pattern\"")});
    ASSERT_EQ(result.Outcome, SaneOutcome::Done) << result.Error.toStdString();
    EXPECT_EQ(result.Image.format(), GetParam().format);
    EXPECT_EQ(result.Image.size(), QSize(157, 196));
}

// A 1-bit scan is widened to 8-bit grey, a 16-bit depth keeps 16 bits per sample, and a three-pass
// colour scan, sent as separate colour frames, is joined into one RGB888 picture.
INSTANTIATE_TEST_SUITE_P(
    Frames, SaneDepths,
    ::testing::Values(Depth{{QStringLiteral("depth 1")}, QImage::Format_Grayscale8},
                      Depth{{QStringLiteral("depth 16")}, QImage::Format_Grayscale16},
                      Depth{{QStringLiteral("mode Color"), QStringLiteral("depth 16")}, QImage::Format_RGBX64},
                      Depth{{QStringLiteral("mode Color"), QStringLiteral("three-pass true")}, QImage::Format_RGB888}));

TEST(SaneSession, ScansAtTheResolutionModeAndAreaAsked)
{
    ScanRequest request;
    request.Resolution = 100;
    request.Colour = ScanColour::Colour;
    request.Source = QStringLiteral("Flatbed");
    request.Area = QRectF(0, 0, 0.5, 0.25);  // of 200 by 200 millimetres
    const SaneResult result = scanWith({}, request);
    ASSERT_EQ(result.Outcome, SaneOutcome::Done) << result.Error.toStdString();
    EXPECT_EQ(result.Image.format(), QImage::Format_RGB888);
    // Half of 200 mm is 100 mm, which at 100 dpi is 393.7 pixels; a quarter is 50 mm, or 196.9
    // pixels; hence 394 and 197 within one pixel.
    EXPECT_NEAR(result.Image.width(), 394, 1);
    EXPECT_NEAR(result.Image.height(), 197, 1);
}

TEST(SaneSession, APreviewTakesTheWholeAreaAtALowResolution)
{
    ScanRequest request;
    request.Resolution = 1200;
    request.Area = QRectF(0.1, 0.1, 0.2, 0.2);
    request.PreviewWidth = 400;
    const SaneResult result = scanWith({}, request);
    ASSERT_EQ(result.Outcome, SaneOutcome::Done) << result.Error.toStdString();
    // The preview ignores the 1200 dpi and the small area: it covers the whole square bed, so
    // width equals height, and it comes out 400 to 419 pixels wide.
    EXPECT_GE(result.Image.width(), 400);
    EXPECT_LT(result.Image.width(), 420);
    EXPECT_EQ(result.Image.width(), result.Image.height());
}

struct Fault
{
    const char* status;  // as the test backend names it; empty: the device is not there
    SaneOutcome outcome;
    const char* message;
};

class SaneFaults : public ::testing::TestWithParam<Fault>
{
};

TEST_P(SaneFaults, EndTheScanWithTheirReasonAndNoPicture)
{
    const Fault& param = GetParam();
    ScanRequest request = atDefaults();
    SaneResult result;
    // An empty status selects the missing-device case, which scans test:7 directly because
    // scanWith would reset the device to test:0.
    if (*param.status == '\0') {
        SaneTestBackend backend;
        SaneSession session;
        request.Device = QStringLiteral("test:7");
        result = finish(session.scan(request, &session));
    } else {
        // SaneTestBackend::fault gives backend lines that make the device report this status while
        // reading.
        result = scanWith(SaneTestBackend::fault(QLatin1String(param.status)), request);
    }
    EXPECT_EQ(result.Outcome, param.outcome);
    EXPECT_EQ(result.Error.toStdString(), param.message);
    // Every fault, a cancellation included, leaves the picture null.
    EXPECT_TRUE(result.Image.isNull());
}

// Only SANE_STATUS_CANCELLED ends as Cancelled, and it carries no message; every other status
// fails with its own sentence, and so does a device that is not there.
INSTANTIATE_TEST_SUITE_P(
    ReadStatus, SaneFaults,
    ::testing::Values(
        Fault{"SANE_STATUS_UNSUPPORTED", SaneOutcome::Failed, "The scanner does not support this operation."},
        Fault{"SANE_STATUS_CANCELLED", SaneOutcome::Cancelled, ""},
        Fault{"SANE_STATUS_DEVICE_BUSY", SaneOutcome::Failed, "The scanner is busy."},
        Fault{"SANE_STATUS_INVAL", SaneOutcome::Failed, "The scanner refused the scan settings."},
        Fault{"SANE_STATUS_EOF", SaneOutcome::Failed, "The scanner delivered no picture."},
        Fault{"SANE_STATUS_JAMMED", SaneOutcome::Failed, "The document feeder is jammed."},
        Fault{"SANE_STATUS_NO_DOCS", SaneOutcome::Failed, "There is no document in the scanner."},
        Fault{"SANE_STATUS_COVER_OPEN", SaneOutcome::Failed, "The scanner cover is open."},
        Fault{"SANE_STATUS_IO_ERROR", SaneOutcome::Failed,
              "The scanner does not answer (input/output error). Is it still connected and switched on?"},
        Fault{"SANE_STATUS_NO_MEM", SaneOutcome::Failed, "The scanner ran out of memory."},
        Fault{"SANE_STATUS_ACCESS_DENIED", SaneOutcome::Failed, "Access to the scanner was denied."},
        Fault{"", SaneOutcome::Failed, "The scanner \"test:7\" cannot be found. Is it still connected and switched on?"}));

TEST(SaneSession, AHandScannerEndsWhenItsLinesDo)
{
    SaneTestBackend backend(1, {QStringLiteral("hand-scanner true")});
    SaneSession session;
    SaneJob* job = session.scan(atDefaults(), &session);
    QList<qint64> totals;
    // Every progress total is recorded so the first one can be checked once the job ends.
    QObject::connect(job, &SaneJob::progress, [&totals](qint64, qint64 total) { totals << total; });
    const SaneResult result = finish(job);
    ASSERT_EQ(result.Outcome, SaneOutcome::Done) << result.Error.toStdString();
    // The picture holds whatever lines arrived before the device stopped, so only a non-empty size
    // can be asserted.
    EXPECT_GT(result.Image.height(), 0);
    EXPECT_GT(result.Image.width(), 0);
    ASSERT_FALSE(totals.isEmpty());
    EXPECT_EQ(totals.first(), -1);  // the length is not known while it reads
}

TEST(SaneSession, ACancelStopsTheScanAndTheDeviceScansAgain)
{
    // The slow lines keep the read going past the first progress signal, so the cancel lands
    // mid-scan.
    SaneTestBackend backend(1, SaneTestBackend::slow());
    SaneSession session;
    SaneJob* job = session.scan(atDefaults(), &session);
    qint64 read = 0;
    // The job is the connection's context, so the lambda goes with the job; cancelling at the
    // first progress report means some bytes were already read.
    QObject::connect(job, &SaneJob::progress, job, [job, &read](qint64 done, qint64) {
        read = done;
        job->cancel();
    });
    const SaneResult cancelled = finish(job);
    EXPECT_EQ(cancelled.Outcome, SaneOutcome::Cancelled);
    EXPECT_TRUE(cancelled.Image.isNull());
    EXPECT_GT(read, 0);  // it was cancelled in the middle
    // The second scan, at 10 dpi grey instead of the defaults, shows the device is usable again
    // after the cancel and keeps this run short.
    ScanRequest small = atDefaults();
    small.DeviceDefaults = false;
    small.Resolution = 10;
    small.Colour = ScanColour::Grey;
    const SaneResult again = finish(session.scan(small, &session));
    EXPECT_EQ(again.Outcome, SaneOutcome::Done) << again.Error.toStdString();
}

TEST(SaneSession, EndingItWhileItScansStopsTheScan)
{
    SaneTestBackend backend(1, SaneTestBackend::slow());
    // The job belongs to owner, not to the session, so it survives the session and can still be
    // asked whether it finished.
    QObject owner;
    SaneJob* job = nullptr;
    {
        SaneSession session;
        job = session.scan(atDefaults(), &owner);
        QEventLoop loop;
        QObject::connect(job, &SaneJob::progress, &loop, &QEventLoop::quit);
        QTimer::singleShot(60000, &loop, &QEventLoop::quit);
        // The loop leaves at the first progress report, so the session is destroyed mid-read when
        // the block closes.
        loop.exec();
    }
    EXPECT_FALSE(job->isFinished());  // its result went with the session
}

}  // namespace
