/*
 * Drives an F100Simulator through its pty with RawClient and the query helper. It checks replies
 * byte for byte, stray and partial input, the rules for writing settings and erasing, the
 * received-byte log, saving and reloading state, and prompt shutdown. Each test starts its own
 * simulator through startSimulator. That helper supplies one two-frame roll when the options name
 * neither an image nor rolls, which gives the 33-byte image several expected replies are built
 * from. Answered replies start with the 0x61 acknowledgement that withAck prepends; a refused
 * command gets the lone 0x79 byte.
 */
#include "RawClient.h"

#include "sim/F100Simulator.h"
#include "sim/MemoryImage.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <thread>

using namespace std::chrono_literals;

namespace {

std::unique_ptr<F100Simulator> startSimulator(F100SimOptions options = {})
{
    // The default roll (number 10, 2 frames, ISO 100) applies only when both Image and Rolls are
    // empty, so a caller's image or rolls are kept as given.
    if (options.Image.isEmpty() && options.Rolls.isEmpty())
        options.Rolls = {{10, 2, 100}};
    auto simulator = std::make_unique<F100Simulator>(options);
    QString error;
    // A failed start is reported but the simulator is still returned, so the test goes on and its
    // later checks fail too.
    EXPECT_TRUE(simulator->start(&error)) << error.toStdString();
    return simulator;
}

QByteArray withAck(const QByteArray& data)
{
    return bytes({0x61}) + data;
}

}  // namespace

TEST(F100Simulator, AnswersEveryCommandByteForByte)
{
    auto simulator = startSimulator();
    const QByteArray image = simulator->memoryImage();
    // The acknowledgement and detail flag take 2 bytes, the roll header 3, two 13-byte detailed
    // frames 26, and the trailer 2: 2 + 3 + 26 + 2 = 33.
    ASSERT_EQ(image.size(), 2 + 3 + 2 * 13 + 2);
    struct Case
    {
        const char* name;
        QByteArray payload;
        QByteArray reply;
    };
    // OQ reports the image length less its first two bytes, 33 - 2 = 31, as 0x00 0x1F. An unknown
    // name, a payload on a query, and a DP with the wrong payload length all get the 0x79 refusal.
    const Case cases[] = {
        {"CQ", {}, withAck(bytes({0x00, 0x10, 0x62, 0x0E}))},
        {"MQ", {}, withAck(bytes({0x3B}))},  // data present
        {"OQ", {}, withAck(bytes({0x00, static_cast<int>(image.size() - 2)}))},
        {"LQ", {}, image},
        {"ZZ", {}, bytes({0x79})},
        {"CQ", bytes({1}), bytes({0x79})},  // a query carries no payload
        {"DP", bytes({1, 2}), bytes({0x79})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(query(simulator->ptyPath(), c.name, c.payload).toHex(), c.reply.toHex());
    }
}

TEST(F100Simulator, IgnoresBytesBeforeTheWakeByte)
{
    auto simulator = startSimulator();
    RawClient client(simulator->ptyPath());
    // These bytes come with no 0x00 wake byte, so they must be discarded. The MQ that follows is
    // then the only command answered, and nothing may trail its reply.
    client.send("CQ\x01\x02");
    client.sendCommand("MQ");
    EXPECT_EQ(client.readReply().toHex(), "613b");
    EXPECT_TRUE(client.read(1, 100).isEmpty());
}

TEST(F100Simulator, GivesUpACommandCutShort)
{
    auto simulator = startSimulator();
    RawClient client(simulator->ptyPath());
    client.send(bytes({0x00, 'D', 'P', 0x00, 0x04, 0x01}));  // three payload bytes missing
    // The camera's second of silence counts from when it took the last byte in.
    while (simulator->log().size() < 6)
        std::this_thread::sleep_for(1ms);
    // Sleeps until 1.1 s after the sixth byte was logged, just past the second of silence after
    // which the partial DP is dropped. Custom byte 0 staying 0x00 shows the lone 0x01 payload byte
    // was never applied.
    std::this_thread::sleep_until(simulator->log().constLast().Time + 1100ms);
    client.sendCommand("MQ");
    EXPECT_EQ(client.readReply().toHex(), "613b");
    EXPECT_EQ(simulator->customSettings()[0], 0x00);
}

TEST(F100Simulator, ServesSuccessiveOpenQueryCloseCycles)
{
    auto simulator = startSimulator();
    // Each pass opens and closes its own client on the same pty path, so the simulator must accept
    // a reopen after a close and still be running at the end.
    for (int cycle = 0; cycle < 3; ++cycle) {
        SCOPED_TRACE(cycle);
        RawClient client(simulator->ptyPath());
        ASSERT_TRUE(client.isOpen());
        client.sendCommand("CQ");
        EXPECT_EQ(client.readReply().toHex(), "610010620e");
        client.sendCommand("OQ");
        EXPECT_EQ(client.readReply().toHex(), "61001f");
    }
    EXPECT_TRUE(simulator->isRunning());
}

TEST(F100Simulator, DropsWhatAClosedClientLeftUnread)
{
    auto simulator = startSimulator();
    {
        RawClient client(simulator->ptyPath());
        client.sendCommand("LQ");
        // Only the two-byte length of the LQ reply is read; the rest of the image is left in the
        // pty when this client closes.
        ASSERT_EQ(client.read(2).size(), 2);
    }
    RawClient client(simulator->ptyPath());
    client.sendCommand("CQ");
    // A program pauses before it reads a reply; by then the simulator has seen the
    // close. Waiting for the command to arrive stands in for that pause.
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    // Two recorded commands means the second client's CQ has arrived; the deadline stops a stuck
    // simulator from hanging the test.
    while (simulator->commands().size() < 2 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(1ms);
    // Any leftover image bytes would arrive ahead of the CQ reply and break this match.
    EXPECT_EQ(client.readReply().toHex(), "610010620e");
}

TEST(F100Simulator, CustomSettingsWriteKeepsTheCameraOwnedBits)
{
    auto simulator = startSimulator();
    // B3 bits 1, 6 and 7 stay as the camera had them (0x62 has 1 and 6 set).
    const struct
    {
        QByteArray written;
        QByteArray stored;
    } cases[] = {
        {bytes({0xFF, 0xFF, 0x00, 0xFF}), bytes({0xFF, 0xFF, 0x42, 0xFF})},
        {bytes({0x00, 0x00, 0xFF, 0x00}), bytes({0x00, 0x00, 0x7F, 0x00})},
        {bytes({0x12, 0x34, 0x20, 0x56}), bytes({0x12, 0x34, 0x62, 0x56})},
    };
    // With B3 written as 0x00, the camera bits from 0x62 come back as 0x42. Writing 0xFF keeps bit
    // 7 at the camera's 0 and gives 0x7F, and 0x20 gains 0x42 and reads 0x62.
    for (const auto& c : cases) {
        // Every case shares one simulator, so each starts from the settings the previous case
        // left; that does not matter because each case writes all four bytes.
        RawClient client(simulator->ptyPath());
        client.sendCommand("DP", c.written);
        EXPECT_TRUE(client.read(1, 150).isEmpty()) << "DP is not answered";
        client.sendCommand("CQ");
        EXPECT_EQ(client.readReply().toHex(), withAck(c.stored).toHex());
    }
}

TEST(F100Simulator, DataSettingsWriteIsRefusedWithDataOrFilm)
{
    const struct
    {
        const char* what;
        bool withData;
        bool filmLoaded;
        int written;
        int afterwards;
    } cases[] = {
        // Only bits 0, 1 and 3 are the user's; 0x20 is the camera's own bit 5.
        {"empty, stop shooting, simple", false, false, 0x00, 0x20},
        {"empty, every bit", false, false, 0xFF, 0x2B},
        {"empty, no recording", false, false, 0x09, 0x29},
        {"data present", true, false, 0x00, 0x3B},
        {"film loaded", false, true, 0x00, 0x2B},
    };
    // A write takes effect only with empty memory and no film. Writing 0xFF keeps the user bits
    // 0x0B plus camera bit 0x20, giving 0x2B, and 0x09 gives 0x29. With data or film, the starting
    // 0x3B or 0x2B stays.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        F100SimOptions options;
        options.FilmLoaded = c.filmLoaded;
        if (!c.withData)
            options.Image = f100sim::emptyMemoryImage(true);
        auto simulator = startSimulator(options);
        RawClient client(simulator->ptyPath());
        client.sendCommand("NP", bytes({c.written}));
        EXPECT_TRUE(client.read(1, 150).isEmpty()) << "NP is not answered";
        client.sendCommand("MQ");
        EXPECT_EQ(client.readReply().toHex(), withAck(bytes({c.afterwards})).toHex());
        // The empty memory reports the recording mode now set.
        if (!c.withData) {
            client.sendCommand("LQ");
            // Bit 3 of the data byte sets LQ's second byte: 0x2B and 0x29 give 1 and 0x20 gives 0.
            // That byte is the flag MemoryImageTest's walk reads as 13-byte records.
            EXPECT_EQ(client.readReply().toHex(), bytes({0x61, (c.afterwards & 0x08) ? 1 : 0}).toHex());
        }
    }
}

TEST(F100Simulator, EraseClearsTheMemoryUnlessFilmIsLoaded)
{
    for (const bool filmLoaded : {false, true}) {
        SCOPED_TRACE(filmLoaded);
        F100SimOptions options;
        options.FilmLoaded = filmLoaded;
        auto simulator = startSimulator(options);
        const QByteArray before = simulator->memoryImage();
        // Without film, EP is acknowledged and the memory becomes the bare 0x61 0x01, so MQ drops
        // from 0x3B to 0x2B and OQ reports zero bytes. With film, EP is refused, OQ still reports
        // 31 and LQ is unchanged.
        EXPECT_EQ(query(simulator->ptyPath(), "EP"), bytes({filmLoaded ? 0x79 : 0x61}));
        EXPECT_EQ(query(simulator->ptyPath(), "MQ"), withAck(bytes({filmLoaded ? 0x3B : 0x2B})));
        EXPECT_EQ(query(simulator->ptyPath(), "OQ"), withAck(filmLoaded ? bytes({0, 31}) : bytes({0, 0})));
        EXPECT_EQ(query(simulator->ptyPath(), "LQ"), filmLoaded ? before : bytes({0x61, 0x01}));
    }
}

TEST(F100Simulator, LogsEveryReceivedByteWithItsTime)
{
    rktest::TempDir dir;
    F100SimOptions options;
    options.LogPath = dir.path("wire.log");
    auto simulator = startSimulator(options);
    RawClient client(simulator->ptyPath());
    client.send(bytes({0x00}));
    // The next byte goes 40 ms after the simulator has logged the wake byte, so the gap
    // the log shows is at least that however late a loaded machine lets it read.
    for (int wait = 0; wait < 5000 && simulator->log().isEmpty(); ++wait)
        std::this_thread::sleep_for(1ms);
    // Exactly one entry means only the wake byte was read before the 40 ms pause starts.
    ASSERT_EQ(simulator->log().size(), 1);
    std::this_thread::sleep_for(40ms);
    client.send("MQ");
    // The two zero bytes are the empty payload length that completes MQ, so the log holds 00 4D 51
    // 00 00.
    client.send(bytes({0x00, 0x00}));
    // Waiting for the reply makes sure all five bytes are logged before the log is copied.
    client.readReply();

    const QList<TSimLogEntry> log = simulator->log();
    ASSERT_EQ(log.size(), 5);
    QByteArray received;
    for (const TSimLogEntry& entry : log)
        received.append(static_cast<char>(entry.Byte));
    EXPECT_EQ(received.toHex(), "004d510000");
    // The bound is 30 ms, under the 40 ms sleep, so clock rounding cannot fail it.
    EXPECT_GE(log[1].Time - log[0].Time, 30ms);
    for (qsizetype i = 2; i < log.size(); ++i)
        EXPECT_LE(log[i - 1].Time, log[i].Time);
    ASSERT_EQ(simulator->commands().size(), 1);
    EXPECT_EQ(simulator->commands()[0].Name, "MQ");

    // The file is read only after stop. Each line is a time in seconds, a space, and the byte in
    // upper-case hex, so the second line ends in 4D for 'M'.
    simulator->stop();
    const QList<QByteArray> lines = rktest::readFile(options.LogPath).trimmed().split('\n');
    ASSERT_EQ(lines.size(), 5);
    EXPECT_TRUE(lines[1].endsWith(" 4D")) << lines[1].toStdString();
    EXPECT_GE(lines[1].split(' ')[0].toDouble() - lines[0].split(' ')[0].toDouble(), 0.030);
}

TEST(F100Simulator, StateSurvivesARestart)
{
    rktest::TempDir dir;
    F100SimOptions options;
    options.StatePath = dir.path("camera.state");
    options.Image = f100sim::emptyMemoryImage(true);
    {
        auto simulator = startSimulator(options);
        RawClient client(simulator->ptyPath());
        // B3 written as 0x20 is stored as 0x62 with the camera bits. NP 0x02 on the empty memory
        // leaves 0x22, camera bit 0x20 plus user bit 1, with bit 3 now clear.
        client.sendCommand("DP", bytes({0x80, 0x13, 0x20, 0x0E}));
        client.sendCommand("NP", bytes({0x02}));
        client.sendCommand("MQ");
        ASSERT_EQ(client.readReply().toHex(), "6122");
    }
    // An existing state file wins over the memory given at start.
    options.Image.clear();
    options.Rolls = {{99, 36, 400}};
    // The replies come from the saved state, not roll 99. LQ gives 6100 because bit 3 was cleared
    // before the restart.
    auto restarted = startSimulator(options);
    EXPECT_EQ(query(restarted->ptyPath(), "CQ").toHex(), "618013620e");
    EXPECT_EQ(query(restarted->ptyPath(), "MQ").toHex(), "6122");
    EXPECT_EQ(query(restarted->ptyPath(), "LQ").toHex(), "6100");
}

TEST(F100Simulator, SaveAndLoadStateRoundTrip)
{
    rktest::TempDir dir;
    auto original = startSimulator();
    // The bytes are stored as given, with no camera bits merged, as the 6101020304 CQ reply below
    // shows.
    original->setCustomSettings({1, 2, 3, 4});
    QString error;
    ASSERT_TRUE(original->saveState(dir.path("state"), &error)) << error.toStdString();

    F100SimOptions other;
    // The copy starts from a different, empty image, so the comparisons pass only if loadState
    // replaced its state.
    other.Image = f100sim::emptyMemoryImage(false);
    auto copy = startSimulator(other);
    ASSERT_TRUE(copy->loadState(dir.path("state"), &error)) << error.toStdString();
    EXPECT_EQ(copy->customSettings(), original->customSettings());
    EXPECT_EQ(copy->dataSettings(), original->dataSettings());
    EXPECT_EQ(copy->memoryImage(), original->memoryImage());
    EXPECT_EQ(query(copy->ptyPath(), "CQ").toHex(), "6101020304");
}

TEST(F100Simulator, RejectsABadStateFileAndKeepsItsState)
{
    rktest::TempDir dir;
    auto simulator = startSimulator();
    const QByteArray image = simulator->memoryImage();
    // Each text breaks one rule of the key=hex format with custom, data and image keys. After
    // every failure the error must name the path and the image must stay as it was.
    const char* contents[] = {
        "custom=0010620E\ndata=2B\n",                  // no image
        "custom=0010620E\ndata=2B\nimage=6201\n",      // image without the acknowledgement
        "custom=00106\ndata=2B\nimage=6101\n",         // odd hex
        "custom=0010620E\ndata=2B2B\nimage=6101\n",    // two data bytes
        "custom=0010620E\ndata=2B\nimage=6101\nx=1\n", // unknown key
        "garbage\n",
    };
    for (const char* text : contents) {
        SCOPED_TRACE(text);
        rktest::writeFile(dir.path("bad"), text);
        QString error;
        EXPECT_FALSE(simulator->loadState(dir.path("bad"), &error));
        EXPECT_TRUE(error.contains(dir.path("bad"))) << error.toStdString();
        EXPECT_EQ(simulator->memoryImage(), image);
    }
    QString error;
    // A file that does not exist is also a failure.
    EXPECT_FALSE(simulator->loadState(dir.path("missing"), &error));
}

TEST(F100Simulator, StopReturnsPromptlyInTheMiddleOfAReply)
{
    F100SimOptions options;
    // Two 36-frame detailed rolls make a 948-byte image, or 950 bytes with the length. At 12 bits
    // a byte, 300 baud sends 25 bytes a second, about 38 s in all.
    options.Baud = 300;  // the 1000-byte reply would take 40 s
    options.Rolls = {{1, 36, 100}, {2, 36, 100}};
    auto simulator = startSimulator(options);
    RawClient client(simulator->ptyPath());
    client.sendCommand("LQ");
    // Two bytes in means the paced reply is under way when stop is called.
    ASSERT_EQ(client.read(2, 1000).size(), 2);
    const auto before = std::chrono::steady_clock::now();
    simulator->stop();
    // Stop must break off the paced send rather than wait out the remaining bytes.
    EXPECT_LT(std::chrono::steady_clock::now() - before, 2s);
    EXPECT_FALSE(simulator->isRunning());
}
