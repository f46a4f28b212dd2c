// rollkeeper-cli pictures write-metadata --db DB (--roll N | --all) [--sidecar
// [--sidecar-name=stem|ext]] [--dry-run]: writes the shooting data of every frame with a
// linked picture into that picture (or an XMP sidecar beside it), as the database view's
// "Write shooting data to pictures..." does. One line per frame: its outcome, roll, frame
// and file, then why it was skipped or failed, and the stored values left out; a dry run
// lists the items instead, marking those the file holds already. The sidecars named
// NAME.EXT.xmp because their pictures share a NAME are named after the lines. Ends with
// Failure when any frame failed.

#include "cli/DatabaseCommand.h"
#include "cli/CliTexts.h"
#include "cli/commands/CameraSession.h"

#include "db/Database.h"
#include "db/DatabaseReader.h"
#include "pictures/ShootingDataWriter.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>

#include <optional>

namespace cli {
namespace {

// Tallies of the outcomes by status, used for the JSON counts and the closing summary line.
struct Counts
{
    int written = 0, listed = 0, skipped = 0, failed = 0, unchanged = 0;
};

// One pass over the outcomes. Each status in the switch increases its own counter.
Counts countOutcomes(const QList<MetadataOutcome>& outcomes)
{
    Counts counts;
    for (const MetadataOutcome& outcome : outcomes) {
        switch (outcome.Status) {
        case MetadataStatus::Written: ++counts.written; break;
        case MetadataStatus::Listed: ++counts.listed; break;
        case MetadataStatus::Skipped: ++counts.skipped; break;
        case MetadataStatus::Failed: ++counts.failed; break;
        case MetadataStatus::Unchanged: ++counts.unchanged; break;
        }
    }
    return counts;
}

// Tags become an object mapping key to value. Keys whose value the file holds already are also
// listed under "unchanged". Paths use the platform's separators. "reason" appears only when it is
// non-empty.
QJsonObject outcomeJson(const MetadataOutcome& outcome)
{
    QJsonObject tags;
    QJsonArray unchanged;
    for (const PictureTag& tag : outcome.Tags) {
        tags.insert(tag.Key, tag.Value);
        if (tag.Unchanged)
            unchanged.append(tag.Key);
    }
    QJsonObject object{{QStringLiteral("roll"), outcome.RollNumber},
                       {QStringLiteral("frame"), outcome.FrameNumber},
                       {QStringLiteral("picture"), QDir::toNativeSeparators(outcome.Picture)},
                       {QStringLiteral("target"), QDir::toNativeSeparators(outcome.Target)},
                       {QStringLiteral("status"), MetadataStatusName(outcome.Status)},
                       {QStringLiteral("leftOut"), QJsonArray::fromStringList(outcome.LeftOut)},
                       {QStringLiteral("tags"), tags},
                       {QStringLiteral("unchanged"), unchanged},
                       {QStringLiteral("sharedName"), outcome.SharedName}};
    if (!outcome.Reason.isEmpty())
        object.insert(QStringLiteral("reason"), outcome.Reason);
    return object;
}

// Writes a tab-separated line: status, roll, frame and target. The target is the file written,
// which is the sidecar when there is one. Listed outcomes of a dry run follow with indented "key =
// value" lines, each marked when unchanged. The left-out values come last, on their own line.
void printText(const MetadataOutcome& outcome, CliContext& context)
{
    context.out << MetadataStatusName(outcome.Status) << "\t" << outcome.RollNumber << "\t" << outcome.FrameNumber
                << "\t" << QDir::toNativeSeparators(outcome.Target);
    if (!outcome.Reason.isEmpty())
        context.out << "\t" << outcome.Reason;
    context.out << "\n";
    if (outcome.Status == MetadataStatus::Listed) {
        for (const PictureTag& tag : outcome.Tags) {
            context.out << "  " << tag.Key << " = " << tag.Value;
            if (tag.Unchanged)
                context.out << RKText(text::UnchangedValue);
            context.out << "\n";
        }
    }
    if (!outcome.LeftOut.isEmpty())
        context.out << RKText(text::LeftOutValues).arg(outcome.LeftOut.join(QStringLiteral(", "))) << "\n";
}

class WriteMetadataCommand : public DatabaseCommand
{
public:
    QString name() const override { return QStringLiteral("pictures write-metadata"); }
    QString description() const override { return RKText(text::WriteMetadataDescription); }

protected:
    void addArguments(QCommandLineParser& parser) const override
    {
        parser.addOptions({m_db, m_roll, m_all, m_sidecar, m_sidecarName, m_dryRun});
    }
    // Any problem gives the same usage text. Exactly one choice is needed: --all without --roll,
    // or otherwise a --roll that parses as an integer. So "--roll 12" passes, while "--roll x",
    // "--all --roll 3" or neither option fails. Positional arguments are refused.
    QString usageProblem(const QCommandLineParser& parser) const override
    {
        bool numeric = false;
        parser.value(m_roll).toInt(&numeric);
        const bool oneChoice = parser.isSet(m_all) ? !parser.isSet(m_roll) : numeric;
        // --sidecar-name is accepted only together with --sidecar, and only with the value "stem"
        // or "ext".
        const bool naming = !parser.isSet(m_sidecarName) || (parser.isSet(m_sidecar) && sidecarNaming(parser));
        return parser.isSet(m_db) && oneChoice && naming && parser.positionalArguments().isEmpty()
                   ? QString()
                   : RKText(text::WriteMetadataUsage);
    }
    // Automatic when --sidecar-name is absent. Any value other than stem or ext gives nullopt,
    // which usageProblem refuses.
    std::optional<SidecarNaming> sidecarNaming(const QCommandLineParser& parser) const
    {
        if (!parser.isSet(m_sidecarName))
            return SidecarNaming::Automatic;
        const QString form = parser.value(m_sidecarName);
        if (form == QLatin1String("stem"))
            return SidecarNaming::Stem;
        if (form == QLatin1String("ext"))
            return SidecarNaming::Extension;
        return std::nullopt;
    }
    QString databaseFile(const QCommandLineParser& parser) const override { return parser.value(m_db); }
    // The database is only read; the pictures are written.
    DbAccess access(const QCommandLineParser&) const override { return DbAccess::ReadOnly; }

    // The reader lives only inside the block, which ends before any picture is written.
    int executeWithDatabase(Database& database, const QCommandLineParser& parser, CliContext& context) override
    {
        QList<ShootingDataFrame> frames;
        {
            DatabaseReader reader(database.FileName);
            QList<int32_t> rolls;
            if (parser.isSet(m_all)) {
                // --all takes every roll stored in the database.
                rolls = StoredRollNumbers(reader);
            } else {
                rolls << parser.value(m_roll).toInt();
                // A roll that is not stored ends the command with Failure before anything is
                // written.
                if (!reader.hasRoll(rolls.first())) {
                    context.err << RKText(text::NoSuchRoll).arg(rolls.first()) << "\n";
                    return Failure;
                }
            }
            // Only frames of the chosen rolls that have a linked picture are collected.
            frames = FramesWithPictures(reader, rolls);
        }
        const bool dryRun = parser.isSet(m_dryRun);
        // Dereferenced directly: usageProblem refuses any --sidecar-name for which sidecarNaming
        // gives nullopt.
        const ShootingDataWriter writer(
            {.Sidecar = parser.isSet(m_sidecar), .DryRun = dryRun, .Naming = *sidecarNaming(parser)});
        // Gives one outcome per frame, in frame order; the counts, the JSON and the text lines all
        // follow from it.
        const QList<MetadataOutcome> outcomes = WriteShootingData(writer, frames);
        const Counts counts = countOutcomes(outcomes);

        if (context.json) {
            QJsonArray list;
            for (const MetadataOutcome& outcome : outcomes)
                list.append(outcomeJson(outcome));
            printJson(QJsonObject{{QStringLiteral("frames"), list},
                                  {QStringLiteral("dryRun"), dryRun},
                                  {QStringLiteral("sidecar"), parser.isSet(m_sidecar)},
                                  {QStringLiteral("written"), counts.written},
                                  {QStringLiteral("listed"), counts.listed},
                                  {QStringLiteral("skipped"), counts.skipped},
                                  {QStringLiteral("failed"), counts.failed},
                                  {QStringLiteral("unchanged"), counts.unchanged}},
                      context);
        } else {
            // Collects the targets of sidecars renamed because their pictures share a name. They
            // are listed together after the per-frame lines.
            QStringList sharedNames;
            for (const MetadataOutcome& outcome : outcomes) {
                printText(outcome, context);
                if (outcome.SharedName)
                    sharedNames << QDir::toNativeSeparators(outcome.Target);
            }
            if (!sharedNames.isEmpty())
                context.out << RKText(text::SharedNameSidecars).arg(sharedNames.join(QStringLiteral(", "))) << "\n";
            // Only one summary line is printed. No outcomes gives the no-pictures note. A dry run
            // gives listed, skipped and failed counts. Otherwise the written counts are shown,
            // with the unchanged count included only when it is above zero: 5 written, 2
            // unchanged, 1 skipped, 0 failed uses the unchanged form.
            if (outcomes.isEmpty())
                context.out << RKText(text::NoLinkedPictures) << "\n";
            else if (dryRun)
                context.out << RKText(text::MetadataDryRunSummary).arg(counts.listed).arg(counts.skipped).arg(counts.failed)
                            << "\n";
            else if (counts.unchanged > 0)
                context.out << RKText(text::MetadataSummaryUnchanged)
                                   .arg(counts.written)
                                   .arg(counts.unchanged)
                                   .arg(counts.skipped)
                                   .arg(counts.failed)
                            << "\n";
            else
                context.out << RKText(text::MetadataSummary).arg(counts.written).arg(counts.skipped).arg(counts.failed)
                            << "\n";
        }
        // One failed frame makes the whole command fail, even when others were written. Skipped
        // frames do not count as failures.
        return counts.failed > 0 ? Failure : Success;
    }

private:
    const QCommandLineOption m_db{QStringLiteral("db"), RKText(text::DatabaseOption), QStringLiteral("DB")};
    const QCommandLineOption m_roll{QStringLiteral("roll"), RKText(text::RollOption), QStringLiteral("N")};
    const QCommandLineOption m_all{QStringLiteral("all"), RKText(text::AllRollsOption)};
    const QCommandLineOption m_sidecar{QStringLiteral("sidecar"), RKText(text::SidecarOption)};
    // The value name shows the two accepted forms; usageProblem refuses anything else.
    const QCommandLineOption m_sidecarName{QStringLiteral("sidecar-name"), RKText(text::SidecarNameOption),
                                           QStringLiteral("stem|ext")};
    const QCommandLineOption m_dryRun{QStringLiteral("dry-run"), RKText(text::DryRunOption)};
};

}  // namespace

std::unique_ptr<Command> makeWriteMetadataCommand()
{
    return std::make_unique<WriteMetadataCommand>();
}

}  // namespace cli
