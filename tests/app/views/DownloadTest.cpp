// A download on its own, without a window: the simulated camera on a pty, the decision,
// the adder and real database files.

#include "DbFixture.h"
#include "RollSets.h"
#include "SimCamera.h"
#include "TestSupport.h"

#include "app/views/Download.h"
#include "camera/CameraOperations.h"
#include "camera/CameraTexts.h"
#include "db/Database.h"
#include "db/Schema.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>
#include <utility>
#include <vector>

namespace {

using RollList = std::vector<std::pair<int, int>>;  // roll number, frame count

// A new database file holding the rolls (frames 1..n each).
void createArchive(const QString& file, const RollList& stored)
{
    CreateDatabaseFile(kNativeDatabaseFormat, file);
    if (!stored.empty())
        rktest::addRollSet(file, rktest::makeRollSet(stored));
}

// A download into a database file, and what it said, in order.
struct DownloadRun
{
    // Opens the database file before building the Download, which is handed the open database. The
    // database member is declared before the download, so the download is destroyed first and
    // never outlives the database it was built on.
    explicit DownloadRun(const QString& file)
    {
        database.FileName = file;
        database.OpenDatabase();
        download = std::make_unique<Download>(database);
        // Makes a slot that appends a fixed step name. The inner lambda keeps the string literal's
        // pointer, which stays valid for the whole run.
        const auto note = [this](const char* what) { return [this, what] { steps << QLatin1String(what); }; };
        QObject::connect(download.get(), &Download::downloadStarted, note("started"));
        // "progress" is appended once for each unbroken run of reports, while every percent is
        // kept. Reports of 0, 40 and 100 give one "progress" step and three entries in percents,
        // so the step lists in the tests stay fixed whatever the rate of reports.
        QObject::connect(download.get(), &Download::readProgress, [this](uint8_t percent) {
            if (steps.isEmpty() || steps.last() != QLatin1String("progress"))
                steps << QStringLiteral("progress");
            percents << percent;
        });
        // Keeps the read's result, failure text and decision for the checks after finish().
        QObject::connect(download.get(), &Download::readEnded, [this](const DownloadRead& ended) {
            steps << QStringLiteral("read");
            read = ended;
        });
        QObject::connect(download.get(), &Download::addStarted, note("add"));
        QObject::connect(download.get(), &Download::downloadEnded, note("ended"));
        // Recorded both as a step and as a message, so a test can tell that a failure was reported
        // even where it only looks at the steps.
        QObject::connect(download.get(), &Download::addFailed, [this](const QString& message) {
            steps << QStringLiteral("failed");
            failure = message;
        });
        // The add's result arrives after "ended": the expected step order puts "done" last.
        QObject::connect(download.get(), &Download::addDone, [this](const AddResult& done) {
            steps << QStringLiteral("done");
            added = done;
        });
    }

    // Until the download and its add, if any, have ended.
    bool finish()
    {
        // Waits on both conditions, because busy() alone can turn false before the "ended" signal
        // has been handled. qWaitFor processes events while it waits, which delivers the signals.
        // After 60 seconds it returns false, so QVERIFY fails instead of hanging.
        return QTest::qWaitFor([this] { return !download->busy() && steps.contains(QLatin1String("ended")); },
                               60000);
    }

    Database database;
    std::unique_ptr<Download> download;
    QStringList steps;
    // Each progress report in arrival order; the tests expect the last one to be 100 after a read
    // that completes.
    QList<uint8_t> percents;
    DownloadRead read;
    QString failure;
    AddResult added;
};

}  // namespace

// Registers the roll list so it can serve as a QTest data column type.
Q_DECLARE_METATYPE(RollList)

class DownloadTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void decidesAndStoresAsTheCommandLineDoes_data();
    void decidesAndStoresAsTheCommandLineDoes();
    void cancelledWhileReadingStoresNothing();
    void cameraFailingMidReadSaysWhatTheLineShowed_data();
    void cameraFailingMidReadSaysWhatTheLineShowed();
    void aSecondDownloadOrAddWaitsForTheFirst();
    void stoppedWhileAddingKeepsWhatWasStoredAndSaysNothing();
};

void DownloadTest::decidesAndStoresAsTheCommandLineDoes_data()
{
    // "stored" is what the database file holds before the run, and "camera" is what the simulated
    // memory holds. "outcome" is a ComparisonOutcome held as an int. "after" is the rows as
    // storedNumbers writes them, "roll:first-last" separated by spaces.
    QTest::addColumn<RollList>("stored");
    QTest::addColumn<RollList>("camera");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("after");
    const int added = int(ComparisonOutcome::NewData);
    QTest::newRow("empty database takes it all")
        << RollList{} << RollList{{10, 36}, {11, 20}} << added << QStringLiteral("10:1-36 11:1-20");
    QTest::newRow("extension adds only the new frames")
        << RollList{{10, 36}, {11, 12}} << RollList{{10, 36}, {11, 20}, {12, 5}} << added
        << QStringLiteral("10:1-36 11:1-20 12:1-5");
    QTest::newRow("nothing new") << RollList{{10, 36}, {11, 12}} << RollList{{10, 36}, {11, 12}}
                                 << int(ComparisonOutcome::NothingNew) << QStringLiteral("10:1-36 11:1-12");
    // The database holds roll 11 while the camera also starts at roll 10. Both paths call this
    // DifferentCamera and store nothing, so the file stays at "11:1-5".
    QTest::newRow("a later roll is stored") << RollList{{11, 5}} << RollList{{10, 3}, {11, 5}}
                                            << int(ComparisonOutcome::DifferentCamera) << QStringLiteral("11:1-5");
}

// The same memory into two copies of a database: one through the download, the other as
// the command-line tool adds what it read. Both decide alike and end with the same rows.
void DownloadTest::decidesAndStoresAsTheCommandLineDoes()
{
    QFETCH(RollList, stored);
    QFETCH(RollList, camera);
    QFETCH(int, outcome);
    QFETCH(QString, after);
    // The simulated camera serves the rolls over a pty. When it did not start, error() explains
    // why.
    SimCamera sim(HoldingRolls(camera));
    QVERIFY2(sim.started(), qPrintable(sim.error()));
    const rktest::TempDir dir;
    const QString viewFile = dir.path(QStringLiteral("view.rkdb"));
    const QString cliFile = dir.path(QStringLiteral("cli.rkdb"));
    // Two identical copies, so the download path and the command-line path start from the same
    // rows and can be compared row for row.
    createArchive(viewFile, stored);
    createArchive(cliFile, stored);

    DownloadRun run(viewFile);
    // start() returns true when the download is accepted, and downloading() is already true before
    // any event is processed.
    QVERIFY(run.download->start(CameraRequest(sim.settings())));
    QVERIFY(run.download->downloading());
    QVERIFY(run.finish());
    QCOMPARE(run.read.Result, uint8_t(ResultOk));
    QVERIFY(run.read.decided());
    QCOMPARE(int(run.read.Decision.Outcome), outcome);
    QVERIFY(!run.percents.isEmpty());
    QCOMPARE(run.percents.last(), uint8_t(100));
    // The add step and its "done" appear only when there is new data. Otherwise the run ends right
    // after the read.
    const bool adds = outcome == int(ComparisonOutcome::NewData);
    QCOMPARE(run.steps, adds ? QStringList({"started", "progress", "read", "add", "ended", "done"})
                             : QStringList({"started", "progress", "read", "ended"}));
    // complete() on the add result shows that the whole roll set went in.
    if (adds)
        QVERIFY(run.added.complete());

    TRKRollSet read;
    QString message;
    // Reads the same simulated memory again through the command-line read function, so both paths
    // decide on identical data.
    QCOMPARE(CameraDownloadShootingData(CameraRequest(sim.settings()), read, {}, message), uint8_t(ResultOk));
    Database cli;
    cli.FileName = cliFile;
    cli.OpenDatabase();
    // AddDownload both decides and stores into the second copy, giving the command line's outcome,
    // message, first-new positions and counts.
    const DownloadIntoDatabaseResult cliResult = AddDownload(cli, read);
    QCOMPARE(int(cliResult.Outcome), outcome);
    // When data is added, the decision carries no message. Otherwise its message must match the
    // command line's word for word.
    QCOMPARE(run.read.Decision.Message, adds ? QString() : cliResult.Message);
    if (adds) {
        // FMinR and FMinF are compared only for an add, the one case where both sides go on to
        // store frames.
        QCOMPARE(run.read.Decision.FMinR, cliResult.FMinR);
        QCOMPARE(run.read.Decision.FMinF, cliResult.FMinF);
        QCOMPARE(run.added.Added.Rolls, cliResult.Added.Rolls);
        QCOMPARE(run.added.Added.Frames, cliResult.Added.Frames);
    }
    // Both files must end with the same rows, which also shows that the decided outcome was really
    // carried out.
    QCOMPARE(rktest::storedNumbers(viewFile), after);
    QCOMPARE(rktest::storedNumbers(cliFile), after);
}

void DownloadTest::cancelledWhileReadingStoresNothing()
{
    // At 9600 baud the memory takes seconds to arrive: time to cancel in between.
    SimCamera sim(HoldingRolls({{10, 36}, {11, 36}, {12, 36}}, 9600));
    QVERIFY2(sim.started(), qPrintable(sim.error()));
    const rktest::TempDir dir;
    const QString file = dir.path(QStringLiteral("archive.rkdb"));
    createArchive(file, {{5, 2}});
    DownloadRun run(file);
    // The download is the context, so the connection goes away with it. This slot was connected
    // after DownloadRun's own, so "progress" is already recorded when the cancel is called on the
    // first report above zero.
    QObject::connect(run.download.get(), &Download::readProgress, run.download.get(), [&run](uint8_t percent) {
        if (percent > 0)
            run.download->cancel();
    });
    QVERIFY(run.download->start(CameraRequest(sim.settings())));
    QVERIFY(run.finish());
    // A cancel comes back as a read result with its own failure text, not as a failed add.
    QCOMPARE(run.read.Result, uint8_t(ResultCancelled));
    QCOMPARE(run.read.CameraFailure, QStringLiteral("Operation cancelled"));
    // No add step follows a cancelled read, and the file keeps only its earlier roll.
    QCOMPARE(run.steps, QStringList({"started", "progress", "read", "ended"}));
    QCOMPARE(rktest::storedNumbers(file), QStringLiteral("5:1-2"));
}

void DownloadTest::cameraFailingMidReadSaysWhatTheLineShowed_data()
{
    // Each row is a ESimFault held as an int, applied to the camera's reply to "LQ".
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("seen");  // how the line's part of the message begins
    // Two of the faults share this prefix, because the byte count that follows it differs between
    // them.
    const QString stopped = QStringLiteral("The reply to \"LQ\" stopped after ");
    QTest::newRow("no reply") << int(ESimFault::Silent) << QStringLiteral("No reply to \"LQ\" within one second");
    QTest::newRow("unplugged mid-reply") << int(ESimFault::HangupMidReply) << stopped;
    QTest::newRow("reply cut short") << int(ESimFault::TruncateReply) << stopped;
}

// Whatever breaks the read, the window gets the result's message with what the line
// showed under it, and the database stays as it was.
void DownloadTest::cameraFailingMidReadSaysWhatTheLineShowed()
{
    QFETCH(int, fault);
    QFETCH(QString, seen);
    F100SimOptions options = HoldingRolls({{10, 36}, {11, 36}});
    // The fault targets the "LQ" command; the two trailing numbers are passed as they stand.
    options.Fault = TSimFault{ESimFault(fault), QByteArray("LQ"), 0, 0};
    SimCamera sim(options);
    QVERIFY2(sim.started(), qPrintable(sim.error()));
    const rktest::TempDir dir;
    const QString file = dir.path(QStringLiteral("archive.rkdb"));
    createArchive(file, {{5, 2}});
    DownloadRun run(file);
    QVERIFY(run.download->start(CameraRequest(sim.settings())));
    QVERIFY(run.finish());
    QVERIFY(run.read.Result != ResultOk);
    QVERIFY(!run.read.decided());
    const QString failure = run.read.CameraFailure;
    // The failure text is the result's own message, a newline, and then the line's description,
    // which must begin with the row's text.
    QVERIFY2(failure.startsWith(CameraResultMessage(run.read.Result) + QLatin1Char('\n') + seen), qPrintable(failure));
    // A failed read never reaches the add step, and the database keeps its one roll.
    QVERIFY(!run.steps.contains(QLatin1String("add")));
    QCOMPARE(rktest::storedNumbers(file), QStringLiteral("5:1-2"));
}

void DownloadTest::aSecondDownloadOrAddWaitsForTheFirst()
{
    SimCamera sim(HoldingRolls({{20, 3}}));
    QVERIFY2(sim.started(), qPrintable(sim.error()));
    const rktest::TempDir dir;
    const QString file = dir.path(QStringLiteral("archive.rkdb"));
    createArchive(file, {{1, 3}});
    DownloadRun run(file);
    QSignalSpy messages(run.download.get(), &Download::message);
    // The add (roll 2, with -1 for both further arguments, committing as it goes) is accepted, and
    // adding() is true at once.
    QVERIFY(run.download->add(rktest::makeRollSet({{2, 36}}), -1, -1, AddCommit::AsItGoes));
    QVERIFY(run.download->adding());
    // While that add runs, neither a camera download nor a second add is accepted. Across the two
    // refusals exactly one message arrives.
    QVERIFY(!run.download->start(CameraRequest(sim.settings())));
    QVERIFY(!run.download->add(rktest::makeRollSet({{3, 36}}), -1, -1, AddCommit::AsItGoes));
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages.at(0).at(0).toString(), QStringLiteral("Can't add two rollsets at once"));
    // Waits for the first add to finish before reading the file.
    QVERIFY(QTest::qWaitFor([&run] { return !run.download->busy(); }, 60000));
    // Only the first add's roll joins the stored one; roll 3 from the refused add is absent.
    QCOMPARE(rktest::storedNumbers(file), QStringLiteral("1:1-3 2:1-36"));
    // An empty command list shows the refused start sent nothing to the camera.
    QCOMPARE(sim.commandNames(), QByteArray());  // the camera was never asked
}

// A window that goes while the add runs: the add stops, what was committed stays, and
// nothing more is said.
void DownloadTest::stoppedWhileAddingKeepsWhatWasStoredAndSaysNothing()
{
    // Four full rolls, so the add has many rows to write when it is stopped.
    SimCamera sim(HoldingRolls({{10, 36}, {11, 36}, {12, 36}, {13, 36}}));
    QVERIFY2(sim.started(), qPrintable(sim.error()));
    const rktest::TempDir dir;
    const QString file = dir.path(QStringLiteral("archive.rkdb"));
    // An empty database, so every row counted below came from this add.
    createArchive(file, {});
    DownloadRun run(file);
    // stop() is called from within addStarted. This connection comes after DownloadRun's, so "add"
    // is recorded first.
    QObject::connect(run.download.get(), &Download::addStarted, run.download.get(),
                     [&run] { run.download->stop(); });
    QVERIFY(run.download->start(CameraRequest(sim.settings())));
    // Waits for "ended" alone, because after a stop neither "done" nor "failed" is to come.
    QVERIFY(QTest::qWaitFor([&run] { return run.steps.contains(QLatin1String("ended")); }, 60000));
    QVERIFY(!run.download->busy());
    // A short extra turn of the event loop lets any late addDone or addFailed arrive before the
    // checks that neither did.
    QTest::qWait(50);
    QVERIFY(!run.steps.contains(QLatin1String("done")));
    QVERIFY(!run.steps.contains(QLatin1String("failed")));
    // Rows come in whole groups, each roll before its frames.
    const int64_t frames = rktest::queryInteger(file, QStringLiteral("SELECT count(*) FROM Frames"));
    // At most the camera's 4 × 36 = 144 frames. How many were committed before the stop may vary.
    QVERIFY(frames <= 4 * 36);
    // Counts frame rows whose roll row is missing. Zero shows each roll went in before its frames.
    QCOMPARE(rktest::queryInteger(file, QStringLiteral("SELECT count(*) FROM Frames f WHERE NOT EXISTS "
                                                        "(SELECT 1 FROM Rolls r WHERE r.RollNumber = f.RollNumber)")),
             0);
}

// Runs without a widget application, since a download needs no window.
QTEST_GUILESS_MAIN(DownloadTest)
#include "DownloadTest.moc"
