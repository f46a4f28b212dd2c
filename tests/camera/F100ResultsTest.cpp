// Every result an operation can end with, against the simulated camera on a pty: the
// code, and the commands the camera saw (which shows the retry, or its absence).

#include "SimCamera.h"
#include "TestClock.h"
#include "camera/CameraOperations.h"
#include "camera/CameraTexts.h"
#include "camera/F100.h"

#include <gtest/gtest.h>

namespace {

// Memory holds two rolls of three and two frames, so writing data settings is refused with code 12
// while deletion and download succeed.
F100SimOptions Loaded()
{
    return WithRolls({3, 2});
}

// Memory holds no rolls, so data settings can be written and a download stops after its first
// query with code 13.
F100SimOptions Empty()
{
    return WithRolls({});
}

// Replaces any fault already in the options. With onlyNth 0, every matching command is faulted,
// which is why CustomSettingsErrorRetried still fails after both tries. With 1, only the first is
// faulted, so DownloadRetriesItsFirstQuery succeeds on its second MQ. stallMs is set only by the
// DownloadStalled row.
F100SimOptions Faulty(F100SimOptions options, ESimFault kind, const char* command = "",
                      int onlyNth = 0, int stallMs = 0)
{
    options.Fault = TSimFault{kind, QByteArray(command), stallMs, onlyNth};
    return options;
}

// With film loaded, the camera refuses data settings (11) and deletion (14), and both are retried,
// unlike the refusal caused by stored data.
F100SimOptions Film(F100SimOptions options)
{
    options.FilmLoaded = true;
    return options;
}

using Seen = CameraDetail::Kind;

// One table row: the simulator setup, the operation number given to RunCameraOperation (0 to 6 in
// the first seven rows, 7 unknown), the expected code, and the command names the simulator logged,
// space-separated in the order sent.
struct ResultCase
{
    const char* name;
    F100SimOptions options;
    uint8_t operation;
    uint8_t result;
    const char* commands;
    Seen seen = Seen::None;  // what the detail reports
};

// Lets gtest print a failing case by its name instead of its raw bytes.
void PrintTo(const ResultCase& c, std::ostream* os)
{
    *os << c.name;
}

class F100Results : public testing::TestWithParam<ResultCase>
{
};

}  // namespace

TEST_P(F100Results, EndsWithItsCodeAfterTheseCommands)
{
    const ResultCase& c = GetParam();
    TestClock clock;  // pauses and retries follow at once; the reads still wait on the line
    SimCamera camera(c.options);
    ASSERT_TRUE(camera.started()) << camera.error().toStdString();

    TF100 f100;
    // Writes ask for something other than what the camera holds.
    f100.CustomSettings = DecodeCustomSettings(0x00106A0E);
    f100.CustomSettings.CSM01 = 1;
    f100.DataSettings.RecordingMode = 0;
    f100.DataSettings.MemoryFullAction = 1;

    // Code, logged commands, message and detail kind are checked together, so a retry shows as a
    // repeated name: NoReplyRetried ends with 4 after CQ CQ.
    EXPECT_EQ(RunCameraOperation(f100, c.operation, camera.settings()), c.result);
    EXPECT_EQ(camera.commandNames(), QByteArray(c.commands));
    // Ties the camera's message to the table checked in CameraTextsTest, so each code here also
    // checks its text.
    EXPECT_EQ(f100.ResultMessage(), CameraResultMessage(c.result));
    EXPECT_EQ(f100.Detail.kind, c.seen) << CameraDetailText(f100.Detail).toStdString();
}

// The first eight rows use no fault and end with 0 and Seen::None. Where an operation is retried,
// its whole command sequence runs once more; for example, CustomSettingsNotStoredRetried sends CQ
// DP CQ CQ twice before ending with 10. In a download, only the first query is retried, so faults
// on OQ or LQ end the run there. The lambda names each instance after its row, so names must stay
// unique.
INSTANTIATE_TEST_SUITE_P(
    Camera, F100Results,
    testing::Values(
        ResultCase{"ReadCustomSettings", Loaded(), 0, 0, "CQ"},
        ResultCase{"WriteCustomSettings", Loaded(), 1, 0, "CQ DP CQ"},
        ResultCase{"ReadDataSettings", Loaded(), 2, 0, "MQ"},
        ResultCase{"WriteDataSettings", Empty(), 3, 0, "MQ NP MQ"},
        ResultCase{"Download", Loaded(), 4, 0, "MQ OQ LQ"},
        ResultCase{"ReadDataSize", Loaded(), 5, 0, "OQ"},
        ResultCase{"DeleteShootingData", Loaded(), 6, 0, "EP MQ"},
        ResultCase{"UnknownOperationExchangesNothing", Loaded(), 7, 0, ""},
        ResultCase{"OnlyErrorStatusCountsInQueries", Faulty(Loaded(), ESimFault::NoAck, "CQ"), 0,
                   0, "CQ"},
        ResultCase{"NoReplyRetried", Faulty(Loaded(), ESimFault::Silent), 0, 4, "CQ CQ",
                   Seen::NoReply},
        ResultCase{"CutShortRetried", Faulty(Loaded(), ESimFault::TruncateReply, "OQ"), 5, 3,
                   "OQ OQ", Seen::ReplyCutShort},
        ResultCase{"CustomSettingsErrorRetried", Faulty(Loaded(), ESimFault::ErrorStatus, "CQ"),
                   0, 6, "CQ CQ", Seen::ErrorStatus},
        ResultCase{"DataSettingsErrorRetried", Faulty(Loaded(), ESimFault::ErrorStatus, "MQ"), 2,
                   7, "MQ MQ", Seen::ErrorStatus},
        ResultCase{"DataSizeErrorRetried", Faulty(Loaded(), ESimFault::ErrorStatus, "OQ"), 5, 8,
                   "OQ OQ", Seen::ErrorStatus},
        ResultCase{"CustomSettingsNotStoredRetried", Faulty(Loaded(), ESimFault::Silent, "DP"),
                   1, 10, "CQ DP CQ CQ CQ DP CQ CQ", Seen::NotStored},
        ResultCase{"DataSettingsRefusedWithFilmRetried", Film(Empty()), 3, 11,
                   "MQ NP MQ MQ MQ NP MQ MQ", Seen::NotStored},
        // Film cannot be the cause here: the camera says it holds data. Never retried.
        ResultCase{"DataSettingsRefusedWithDataNotRetried", Loaded(), 3, 12, "MQ NP MQ MQ",
                   Seen::DataPresent},
        ResultCase{"DeleteRefusedWithFilmRetried", Film(Loaded()), 6, 14, "EP EP",
                   Seen::ErrorStatus},
        ResultCase{"DeleteWithoutAcknowledgementRetried", Faulty(Loaded(), ESimFault::NoAck, "EP"),
                   6, 4, "EP EP", Seen::NotAcknowledged},
        ResultCase{"DownloadOfEmptyMemoryNotRetried", Empty(), 4, 13, "MQ"},
        ResultCase{"DownloadErrorNotRetried", Faulty(Loaded(), ESimFault::ErrorStatus, "LQ"), 4, 9,
                   "MQ OQ LQ", Seen::ErrorStatus},
        ResultCase{"DownloadWithoutAcknowledgement", Faulty(Loaded(), ESimFault::NoAck, "LQ"), 4,
                   9, "MQ OQ LQ", Seen::NotAcknowledged},
        ResultCase{"DownloadCutShort", Faulty(Loaded(), ESimFault::TruncateReply, "LQ"), 4, 3,
                   "MQ OQ LQ", Seen::ReplyCutShort},
        ResultCase{"DownloadStalled", Faulty(Loaded(), ESimFault::StallMidReply, "LQ", 0, 2500),
                   4, 3, "MQ OQ LQ", Seen::ReplyCutShort},
        ResultCase{"DownloadRetriesItsFirstQuery",
                   Faulty(Loaded(), ESimFault::ErrorStatus, "MQ", 1), 4, 0, "MQ MQ OQ LQ"},
        ResultCase{"DownloadSizeErrorNotRetried", Faulty(Loaded(), ESimFault::ErrorStatus, "OQ"), 4,
                   8, "MQ OQ", Seen::ErrorStatus},
        // Bytes after a reply (its tail, or line noise) never reach the next command's.
        ResultCase{"NoiseAfterWriteCustomSettings", Faulty(Loaded(), ESimFault::NoiseAfter), 1, 0,
                   "CQ DP CQ"},
        ResultCase{"NoiseAfterWriteDataSettings", Faulty(Empty(), ESimFault::NoiseAfter), 3, 0,
                   "MQ NP MQ"},
        ResultCase{"NoiseAfterDownload", Faulty(Loaded(), ESimFault::NoiseAfter), 4, 0,
                   "MQ OQ LQ"},
        ResultCase{"NoiseAfterDelete", Faulty(Loaded(), ESimFault::NoiseAfter), 6, 0, "EP MQ"}),
    [](const testing::TestParamInfo<ResultCase>& info) { return std::string(info.param.name); });
