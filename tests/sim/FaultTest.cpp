/*
 * Starts a simulator with one injected TSimFault and checks what the client actually receives. The
 * faults covered are silence, refusals, a bad acknowledgement byte, truncated, stalled or noisy
 * replies, a hangup mid-reply, and paced output. Further tests cover a fault limited to one
 * command or to its nth occurrence, and one swapped while running. Every simulator here holds one
 * four-frame detailed roll, a 59-byte image, so a full LQ reply is its two-byte big-endian length
 * followed by those 59 bytes.
 */
#include "RawClient.h"

#include "sim/F100Simulator.h"
#include "sim/MemoryImage.h"

#include <gtest/gtest.h>

#include <thread>

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

std::unique_ptr<F100Simulator> startWithFault(const TSimFault& fault, int baud = 0)
{
    F100SimOptions options;
    options.Rolls = {{7, 4, 200}};
    options.Fault = fault;
    // Baud stays 0 unless a caller passes a rate; only the pacing test does.
    options.Baud = baud;
    auto simulator = std::make_unique<F100Simulator>(options);
    QString error;
    EXPECT_TRUE(simulator->start(&error)) << error.toStdString();
    return simulator;
}

QByteArray header(qsizetype length)
{
    // Splits the length into the two big-endian bytes every reply starts with: 59 gives 0x00 0x3B.
    return bytes({static_cast<int>(length >> 8), static_cast<int>(length & 0xFF)});
}

}  // namespace

TEST(F100SimulatorFaults, EachFaultShowsOnTheWire)
{
    // A fault-free simulator built from the same roll supplies the image every case's simulator
    // also holds.
    const QByteArray image = startWithFault({})->memoryImage();
    const QByteArray fullReply = header(image.size()) + image;
    const qsizetype half = image.size() / 2;

    struct Case
    {
        const char* what;
        TSimFault fault;
        const char* command;
        // Checks the raw bytes that arrived for the command.
        std::function<void(const QByteArray&)> check;
        bool erased;  // for "EP": whether the memory was erased
        qsizetype wireSize = -1;  // how many bytes arrive, when known
    };
    // Error status turns EP's reply into length 1 and 0x79. The same fault on LQ leaves EP
    // acknowledged and the memory erased. Truncation keeps the full-length header but sends only
    // 29 of the 59 image bytes. The noise cases have no fixed length, so their wireSize stays -1.
    const Case cases[] = {
        {"silent", {ESimFault::Silent, {}, 0, 0}, "EP",
         [](const QByteArray& wire) { EXPECT_TRUE(wire.isEmpty()); }, false, 0},
        {"error status", {ESimFault::ErrorStatus, "EP", 0, 0}, "EP",
         [](const QByteArray& wire) { EXPECT_EQ(wire.toHex(), "000179"); }, false, 3},
        {"no acknowledgement", {ESimFault::NoAck, "EP", 0, 0}, "EP",
         [](const QByteArray& wire) {
             ASSERT_EQ(wire.size(), 3);
             EXPECT_NE(static_cast<uint8_t>(wire[2]), 0x61);
             EXPECT_NE(static_cast<uint8_t>(wire[2]), 0x79);
         },
         false, 3},
        {"error status on another command", {ESimFault::ErrorStatus, "LQ", 0, 0}, "EP",
         [](const QByteArray& wire) { EXPECT_EQ(wire.toHex(), "000161"); }, true, 3},
        {"truncated", {ESimFault::TruncateReply, {}, 0, 0}, "LQ",
         [&](const QByteArray& wire) { EXPECT_EQ(wire.toHex(), (header(image.size()) + image.left(half)).toHex()); },
         false, 2 + half},
        {"no acknowledgement of the memory", {ESimFault::NoAck, "LQ", 0, 0}, "LQ",
         [&](const QByteArray& wire) {
             ASSERT_EQ(wire.size(), fullReply.size());
             // Only the first body byte differs; the length header and the rest of the image
             // arrive intact.
             EXPECT_EQ(wire.mid(3), fullReply.mid(3));
             EXPECT_NE(static_cast<uint8_t>(wire[2]), 0x61);
             EXPECT_NE(static_cast<uint8_t>(wire[2]), 0x79);
         },
         false, fullReply.size()},
        {"noise before", {ESimFault::Noise, {}, 0, 0}, "LQ",
         [&](const QByteArray& wire) {
             EXPECT_GT(wire.size(), fullReply.size());
             EXPECT_TRUE(wire.endsWith(fullReply));
         },
         false},
        {"noise after", {ESimFault::NoiseAfter, {}, 0, 0}, "LQ",
         [&](const QByteArray& wire) {
             EXPECT_GT(wire.size(), fullReply.size());
             EXPECT_TRUE(wire.startsWith(fullReply));
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto simulator = startWithFault(c.fault);
        RawClient client(simulator->ptyPath());
        client.sendCommand(c.command);
        // A wireSize of 0, as for silence, also goes to the quiet-line read, which must come back
        // empty.
        if (c.wireSize > 0) {
            c.check(client.read(static_cast<int>(c.wireSize), 2000));
            EXPECT_TRUE(client.read(1, 100).isEmpty()) << "nothing more";
        } else {
            // Unknown length: the reply is over once the line stays quiet.
            c.check(client.read(70000, 500));
        }
        if (QByteArray(c.command) == "EP") {
            // An erased memory is the bare two-byte image.
            EXPECT_EQ(simulator->memoryImage().size() == 2, c.erased);
        }
    }
}

TEST(F100SimulatorFaults, OnlyTheNthMatchingCommandShowsTheFault)
{
    // The count 2 picks the second CQ: the first and third are answered normally and only the
    // second gets 0x79. The MQ queries in between do not count toward it.
    auto simulator = startWithFault({ESimFault::ErrorStatus, "CQ", 0, 2});
    const char* expected[] = {"610010620e", "79", "610010620e"};
    for (const char* reply : expected) {
        EXPECT_EQ(query(simulator->ptyPath(), "MQ").toHex(), "613b");
        EXPECT_EQ(query(simulator->ptyPath(), "CQ").toHex(), reply);
    }
}

TEST(F100SimulatorFaults, StallPausesInTheMiddleOfTheReply)
{
    // The pause of 300 splits LQ after half the image; below it must show as at least 250 ms
    // between the two halves.
    auto simulator = startWithFault({ESimFault::StallMidReply, "LQ", 300, 0});
    const qsizetype length = simulator->memoryImage().size();
    RawClient client(simulator->ptyPath());
    client.sendCommand("LQ");
    const QByteArray first = client.read(2 + length / 2, 1000);
    const auto firstDone = Clock::now();
    EXPECT_EQ(first.size(), 2 + length / 2);
    EXPECT_TRUE(client.read(1, 150).isEmpty()) << "still paused";
    const QByteArray rest = client.read(length - length / 2, 1000);
    // The bound is 250 ms, under the 300 pause, because the pause may begin before the first half
    // is fully read.
    EXPECT_GE(Clock::now() - firstDone, 250ms);
    // The halves joined without the two-byte header must give back the whole image.
    EXPECT_EQ(first.mid(2) + rest, simulator->memoryImage());
}

TEST(F100SimulatorFaults, HangupClosesThePtyDuringTheMemoryReply)
{
    auto simulator = startWithFault({ESimFault::HangupMidReply, {}, 0, 0});
    RawClient client(simulator->ptyPath());
    client.sendCommand("OQ");  // only the memory reply is cut
    EXPECT_EQ(client.readReply().size(), 3);
    client.sendCommand("LQ");
    const QByteArray wire = client.read(2 + simulator->memoryImage().size(), 1000);
    // Only half the image follows the header: 2 + 29 = 31 of the 61 bytes asked for.
    EXPECT_EQ(wire.size(), 2 + simulator->memoryImage().size() / 2);
    EXPECT_TRUE(client.hungUp(1000));
    // The hangup also stops the simulator itself.
    EXPECT_FALSE(simulator->isRunning());
}

TEST(F100SimulatorFaults, FaultCanBeChangedWhileRunning)
{
    auto simulator = startWithFault({});
    // The fault applies to MQ only, so CQ still gets its five-byte reply; clearing the fault
    // restores MQ's 0x3B answer.
    simulator->setFault({ESimFault::Silent, "MQ", 0, 0});
    EXPECT_TRUE(query(simulator->ptyPath(), "MQ").isEmpty());
    EXPECT_EQ(query(simulator->ptyPath(), "CQ").size(), 5);
    simulator->setFault({});
    EXPECT_EQ(query(simulator->ptyPath(), "MQ").toHex(), "613b");
}

TEST(F100SimulatorFaults, BaudRatePacesEveryByteSent)
{
    auto simulator = startWithFault({}, 9600);
    const qsizetype replyBytes = 2 + simulator->memoryImage().size();
    RawClient client(simulator->ptyPath());
    client.sendCommand("LQ");
    const auto sent = Clock::now();
    // 61 reply bytes at 12 bits each take at least 61 * 12 / 9600 s, which is 76250 µs.
    EXPECT_EQ(client.read(static_cast<int>(replyBytes), 1000).size(), replyBytes);
    // 12 bits a byte at 9600 baud; a lower bound only.
    EXPECT_GE(Clock::now() - sent, std::chrono::microseconds(replyBytes * 12 * 1000000 / 9600));
}
