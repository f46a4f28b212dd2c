/*
 * Sums and merges the rows an add committed, and turns them into the sentence about what a failed
 * add kept. KeptRowsText walks the set's rolls from the start point and counts each roll's
 * expected frames. It sorts each roll into one of four cases against the committed rows, then
 * joins one sentence per case, with runs of roll numbers collapsed into ranges by rangesText.
 */
#include "AddedRows.h"

#include "db/DbTexts.h"

#include <QStringList>

int AddedRows::frameCount() const
{
    int count = 0;
    for (const int frames : Frames)
        count += frames;
    return count;
}

void AddedRows::append(const AddedRows& other)
{
    // Rolls are concatenated, so a roll in both lists appears twice; frame counts of the same roll
    // add up, e.g. 3 and 2 give 5.
    Rolls += other.Rolls;
    for (auto it = other.Frames.cbegin(); it != other.Frames.cend(); ++it)
        Frames[it.key()] += it.value();
}

namespace {

// "41", "41–43", "41–42, 45": runs of consecutive numbers as ranges.
QString rangesText(const QList<int32_t>& numbers)
{
    QStringList parts;
    // i jumps past each run, which only grows while the next number is the previous plus one: 41,
    // 42, 45 gives "41–42" and then "45".
    for (qsizetype i = 0; i < numbers.size();) {
        qsizetype end = i;
        while (end + 1 < numbers.size() && numbers.at(end + 1) == numbers.at(end) + 1)
            ++end;
        parts << (end == i ? QString::number(numbers.at(i))
                           : QStringLiteral("%1–%2").arg(numbers.at(i)).arg(numbers.at(end)));
        i = end + 1;
    }
    return parts.join(QStringLiteral(", "));
}

// One of two sentences, for one roll or for several, about the rolls given.
QString rollsText(const char* one, const char* several, const QList<int32_t>& numbers)
{
    return RKText(numbers.size() == 1 ? one : several).arg(rangesText(numbers));
}

}  // namespace

QString KeptRowsText(const TRKRollSet& rollSet, int32_t FMinR, int32_t FMinF,
                     const AddedRows& added)
{
    if (added.isEmpty())
        return RKText(rktext::NothingWasStored);

    QList<int32_t> whole;
    QList<int32_t> withoutFrames;
    QList<int32_t> nothing;
    QStringList partial;
    for (const TRKRoll& roll : rollSet.Rolls) {
        const int32_t number = roll.RollNumber;
        if (number < FMinR)
            continue;
        // Only roll FMinR drops frames numbered below FMinF; with -1, -1 every frame of the roll
        // is expected.
        int expected = 0;
        for (const TRKFrame& frame : rollSet.Frames) {
            if (frame.RollNumber == number && (number != FMinR || frame.FrameNumber >= FMinF))
                ++expected;
        }
        const bool rowAdded = added.Rolls.contains(number);
        const int frames = added.Frames.value(number);
        // A roll with every expected frame counts as whole only if its row or some frame was
        // added, so one expecting no frames and with no row falls through to "nothing".
        if (frames == expected && (rowAdded || frames > 0))
            whole << number;
        else if (frames == 0 && rowAdded)
            withoutFrames << number;
        else if (frames == 0)
            nothing << number;
        else
            partial << RKText(rktext::RollAddedPartly).arg(number).arg(frames).arg(expected);
    }

    QStringList sentences;
    if (!whole.isEmpty())
        sentences << rollsText(rktext::RollAdded, rktext::RollsAdded, whole);
    if (!withoutFrames.isEmpty())
        sentences << rollsText(rktext::RollAddedWithoutFrames, rktext::RollsAddedWithoutFrames, withoutFrames);
    sentences += partial;
    if (!nothing.isEmpty())
        sentences << rollsText(rktext::NothingOfRoll, rktext::NothingOfRolls, nothing);
    QString text = sentences.join(QStringLiteral("; "));
    // Only the first character is upper-cased; the rest stays as the texts give it.
    if (!text.isEmpty())
        text[0] = text.at(0).toUpper();
    return text;
}
