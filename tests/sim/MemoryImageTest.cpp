/*
 * Checks f100sim's memory images. buildMemoryImage must turn roll descriptions into images that
 * decode back to those rolls with believable frame values and depend only on the rolls. It must
 * also refuse too much data. Roll descriptions are parsed, images are checked, and the demo sample
 * must match the generator. walk splits an image into rolls, expectPlausibleFrame tests each
 * record's bytes against ranges, and expectRolls compares the walked rolls with the descriptions.
 */
#include "sim/MemoryImage.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <set>

using namespace f100sim;

namespace {

// A roll as walk found it; IsoCode stays -1 until its trailer has been seen.
struct WalkedRoll
{
    int Number = 0;
    int IsoCode = -1;
    QList<QByteArray> Frames;
};

// Walks an image by the rules the program decodes it with: a roll header only at the
// start or right after a trailer's FD, a trailer only where a header or the end
// follows. An image whose frames could be misread shows up as wrong rolls here.
QList<WalkedRoll> walk(const QByteArray& image)
{
    QList<WalkedRoll> rolls;
    // A second byte of 1 selects 13-byte detailed records; any other value selects 5-byte simple
    // records.
    const int recordSize = image[1] == 1 ? 13 : 5;
    // A read past the end gives -1, which never equals a marker, so looking ahead near the tail
    // needs no bounds check.
    const auto at = [&](qsizetype i) { return i < image.size() ? static_cast<uint8_t>(image[i]) : -1; };
    const qsizetype last = image.size() - 1;
    for (qsizetype p = 2; p <= last;) {
        if (at(p) == kRollHeader && (p == 2 || at(p - 1) == kRollTrailer)) {
            // The roll number is big-endian, so the bytes 0x00 0x0A give roll 10.
            rolls.append(WalkedRoll{at(p + 1) * 256 + at(p + 2), -1, {}});
            p += 3;
        } else if (p >= last - 2 || (at(p + 1) == kRollTrailer && at(p + 2) == kRollHeader)) {
            EXPECT_EQ(at(p + 1), kRollTrailer) << "at " << p;
            if (!rolls.isEmpty())
                rolls.last().IsoCode = at(p);
            p += 2;
        } else {
            EXPECT_FALSE(rolls.isEmpty()) << "frame before any roll at " << p;
            // A record running past the end is reported, then still appended, shortened by mid.
            EXPECT_LE(p + recordSize, image.size()) << "record cut short at " << p;
            if (!rolls.isEmpty())
                rolls.last().Frames.append(image.mid(p, recordSize));
            p += recordSize;
        }
    }
    return rolls;
}

bool isShutterCode(uint8_t code)
{
    return code <= 79 || code == 112 || code >= 224;
}

// Every value must be one the frame value tables know, and a real camera could record.
void expectPlausibleFrame(const QByteArray& frame, int number)
{
    const auto byte = [&](int i) { return static_cast<uint8_t>(frame[i]); };
    // Frames are numbered from 1 within each roll, matching the f + 1 that expectRolls passes.
    EXPECT_EQ(byte(0), number);
    EXPECT_TRUE(isShutterCode(byte(1))) << int(byte(1));
    EXPECT_LE(byte(2), 78);
    EXPECT_TRUE(byte(3) > 0 && byte(3) < 255);
    // Only bits 0, 1 and 4 of byte 4 may be set, and bit 1 also needs bit 0.
    EXPECT_EQ(byte(4) & ~0x13, 0) << "unused flag bits";
    EXPECT_TRUE(!(byte(4) & 0x02) || (byte(4) & 0x01)) << "TTL without flash";
    // Simple 5-byte records have no further fields to check.
    if (frame.size() == 5)
        return;
    // Bytes 5 and 6 bound byte 3 from below and from above.
    EXPECT_TRUE(byte(5) > 0 && byte(5) <= byte(3) && byte(3) <= byte(6) && byte(6) < 255) << "focal in the lens";
    EXPECT_LE(byte(7), byte(2));
    EXPECT_LE(byte(8), 78);
    for (int i = 9; i <= 11; ++i)
        EXPECT_LE(std::abs(static_cast<int8_t>(byte(i))), 18) << "EV byte " << i;
    EXPECT_EQ(byte(12) & 0x80, 0);
    if (!(byte(4) & 0x01)) {
        EXPECT_EQ(byte(11), 0) << "flash compensation without flash";
    }
}

void expectRolls(const QByteArray& image, const QList<TSimRoll>& expected, bool detailed)
{
    ASSERT_GE(image.size(), 2);
    EXPECT_EQ(static_cast<uint8_t>(image[0]), kAck);
    EXPECT_EQ(image[1], detailed ? 1 : 0);
    const QList<WalkedRoll> rolls = walk(image);
    ASSERT_EQ(rolls.size(), expected.size());
    for (qsizetype r = 0; r < rolls.size(); ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(rolls[r].Number, expected[r].RollNumber);
        // Every trailer needs an ISO code from 1 to 31. A described Iso of 0 accepts any of them;
        // otherwise the code must be isoCode of that value.
        EXPECT_TRUE(rolls[r].IsoCode >= 1 && rolls[r].IsoCode <= 31);
        if (expected[r].Iso != 0) {
            EXPECT_EQ(rolls[r].IsoCode, isoCode(expected[r].Iso));
        }
        ASSERT_EQ(rolls[r].Frames.size(), expected[r].FrameCount);
        for (qsizetype f = 0; f < rolls[r].Frames.size(); ++f)
            expectPlausibleFrame(rolls[r].Frames[f], static_cast<int>(f + 1));
    }
}

}  // namespace

TEST(MemoryImage, BuildsRollsThatDecodeAsDescribed)
{
    // The cases cover no rolls at all, a roll with no frames, ISO 0, a 255-frame roll, and roll
    // numbers up to 65535.
    const QList<QList<TSimRoll>> descriptions = {
        {},
        {{7, 0, 0}},
        {{1, 36, 0}, {2, 37, 400}, {0xF3FD, 12, 0}, {0xFDF3, 255, 3200}},
        {{243, 36, 100}, {253, 36, 50}, {65535, 1, 6400}},
    };
    for (const auto& rolls : descriptions) {
        for (const bool detailed : {true, false}) {
            SCOPED_TRACE(detailed);
            QString error;
            const QByteArray image = buildMemoryImage(rolls, detailed, &error);
            expectRolls(image, rolls, detailed);
            // A second build from the same rolls must give identical bytes.
            EXPECT_EQ(buildMemoryImage(rolls, detailed, &error), image) << "same rolls, same bytes";
        }
    }
}

// A roll shot on keeps its frames; another film under the same number is another roll,
// as after an erase.
TEST(MemoryImage, ShootingOnKeepsTheFramesAndAnotherFilmIsAnotherRoll)
{
    const auto frames = [](const TSimRoll& roll) {
        QString error;
        // value(0) gives an empty list when no roll was walked, so the size check below fails
        // instead of crashing.
        return walk(buildMemoryImage({roll}, true, &error)).value(0).Frames;
    };
    const QList<QByteArray> twelve = frames({41, 12, 100});
    ASSERT_EQ(twelve.size(), 12);
    // Shooting the same roll on to 20 frames keeps its first 12 frames unchanged.
    EXPECT_EQ(frames({41, 20, 100}).mid(0, 12), twelve);
    const QList<QByteArray> other = frames({41, 12, 400});
    int same = 0;
    for (qsizetype f = 0; f < twelve.size(); ++f)
        same += other.at(f) == twelve.at(f);
    // Another ISO under roll 41 must change most frames: fewer than 3 of the 12 may match.
    EXPECT_LT(same, 3);
}

TEST(MemoryImage, FramesAreVaried)
{
    QString error;
    const QByteArray image = buildMemoryImage({{1, 36, 0}, {2, 36, 0}, {3, 36, 0}}, true, &error);
    std::set<int> shutters, apertures, lenses, exposureModes;
    int flashFrames = 0;
    for (const WalkedRoll& roll : walk(image)) {
        for (const QByteArray& frame : roll.Frames) {
            shutters.insert(static_cast<uint8_t>(frame[1]));
            apertures.insert(static_cast<uint8_t>(frame[2]));
            // Bytes 5 and 6 are combined into one number so each lens range counts once.
            lenses.insert(static_cast<uint8_t>(frame[5]) * 256 + static_cast<uint8_t>(frame[6]));
            exposureModes.insert(static_cast<uint8_t>(frame[12]) & 0x0C);
            flashFrames += frame[4] & 1;
        }
    }
    EXPECT_GE(shutters.size(), 8u);
    EXPECT_GE(apertures.size(), 6u);
    EXPECT_GE(lenses.size(), 2u);
    EXPECT_GE(exposureModes.size(), 2u);
    EXPECT_GT(flashFrames, 0);
}

TEST(MemoryImage, RefusesMoreThanTheMemoryCanHold)
{
    QList<TSimRoll> rolls;
    // 140 rolls of 36 detailed frames need 2 + 140 * (3 + 468 + 2) = 66222 bytes and are refused.
    // With 5-byte records they need 2 + 140 * 185 = 25902 bytes and fit.
    for (int i = 0; i < 140; ++i)
        rolls.append({static_cast<uint16_t>(i), 36, 0});
    QString error;
    EXPECT_TRUE(buildMemoryImage(rolls, true, &error).isEmpty());
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(buildMemoryImage(rolls, false, &error).isEmpty()) << "simple records are smaller";
}

TEST(MemoryImage, ParsesRollDescriptions)
{
    const struct
    {
        const char* text;
        QList<TSimRoll> rolls;  // empty with ok false: an error
        bool ok;
    } cases[] = {
        {"10:36,11:20", {{10, 36, 0}, {11, 20, 0}}, true},
        {" 10:36 , 11:20:400 ", {{10, 36, 0}, {11, 20, 400}}, true},
        {"", {}, true},
        {"0:0,65535:255", {{0, 0, 0}, {65535, 255, 0}}, true},
        {"10", {}, false},
        {"x:3", {}, false},
        {"10:256", {}, false},
        {"10:-1", {}, false},
        {"65536:1", {}, false},
        {"10:36:123", {}, false},
        {"10:36:400:1", {}, false},
        {"10:36,,11:2", {}, false},
    };
    // Spaces around items are ignored and an empty text means no rolls. Errors are a count alone,
    // a non-number, a frame count above 255 or below 0, a roll above 65535, an ISO of 123 (while
    // 400 is accepted), a fourth field, and an empty item.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        QList<TSimRoll> rolls;
        QString error;
        EXPECT_EQ(parseRollDescription(QString::fromLatin1(c.text), &rolls, &error), c.ok);
        if (c.ok) {
            EXPECT_EQ(rolls, c.rolls);
        } else {
            EXPECT_FALSE(error.isEmpty());
        }
    }
}

TEST(MemoryImage, ChecksWhatTheCameraCanHold)
{
    QString error;
    // The bare acknowledgement and flag, two bytes, is the smallest image accepted.
    EXPECT_TRUE(checkMemoryImage(QByteArray::fromHex("6101"), &error));
    EXPECT_TRUE(checkMemoryImage(QByteArray::fromHex("6100F3000701"), &error));
    // A single byte, a first byte other than 0x61, and 70000 bytes are all refused.
    EXPECT_FALSE(checkMemoryImage(QByteArray::fromHex("61"), &error));
    EXPECT_FALSE(checkMemoryImage(QByteArray::fromHex("7901"), &error));
    EXPECT_FALSE(checkMemoryImage(QByteArray(70000, 'a'), &error));
}

TEST(MemoryImage, DemoSampleHoldsThreeDetailedRolls)
{
    const QByteArray image = rktest::readFile(rktest::resourcePath(QStringLiteral("demo/sample-memory.bin")));
    expectRolls(image, {{41, 36, 0}, {42, 24, 0}, {43, 12, 0}}, true);
    // The stored sample must equal demoMemoryImage byte for byte.
    EXPECT_EQ(image, demoMemoryImage()) << "regenerate with f100sim --write-image";
}
