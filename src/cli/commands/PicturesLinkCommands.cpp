// rollkeeper-cli pictures link --db DB --roll N --frame F FILE: links one picture file to
// one frame, as choosing the file in the database view does; and pictures batch --db DB
// --roll N --dir D: links to every frame of the roll the picture of the folder whose
// name starts with its number, as the view's batch does. Both store the file's full path.

#include "cli/DatabaseCommand.h"
#include "cli/CliTexts.h"
#include "cli/commands/CameraSession.h"

#include "db/Columns.h"
#include "db/Database.h"
#include "db/FrameEdits.h"
#include "pictures/PictureFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>

namespace cli {
namespace {

// True only when the whole text parses as an int. An empty value, as from an option that was not
// given, gives false, so this also checks that --roll or --frame was set.
bool isNumber(const QString& text)
{
    bool ok = false;
    text.toInt(&ok);
    return ok;
}

// The pictures linked, as lines "Frame F: FILE" or as JSON.
void printLinks(const QList<std::pair<int32_t, QString>>& links, int32_t roll, int frames, CliContext& context)
{
    // With --json, one object holds the roll, the frame count the caller passes and an array of
    // frame and file pairs; otherwise there is one line per link.
    if (context.json) {
        QJsonArray linked;
        for (const auto& [frame, file] : links)
            linked.append(QJsonObject{{QStringLiteral("frame"), frame}, {QStringLiteral("file"), file}});
        printJson(QJsonObject{{QStringLiteral("roll"), roll},
                              {QStringLiteral("frames"), frames},
                              {QStringLiteral("linked"), linked}},
                  context);
        return;
    }
    for (const auto& [frame, file] : links)
        context.out << RKText(text::FrameLinked).arg(frame).arg(file) << "\n";
}

// Shared base of both commands. The database comes from --db and is opened read-write, and both
// subclasses link through link(), differing only in the pictureOf function each passes.
class PicturesCommand : public DatabaseCommand
{
protected:
    QString databaseFile(const QCommandLineParser& parser) const override { return parser.value(m_db); }
    DbAccess access(const QCommandLineParser&) const override { return DbAccess::ReadWrite; }

    // Links what pictureOf names to the frames of the roll; false, after saying so, when
    // there is no such roll.
    bool link(Database& database, int32_t roll, const std::function<QString(int32_t)>& pictureOf,
              QList<std::pair<int32_t, QString>>& links, CliContext& context) const
    {
        // The roll lookup comes first, so a wrong --roll fails before LinkFramePictures is called.
        if (!database.rolls().locate(ColumnName(RollColumn::RollNumber), {roll})) {
            context.err << RKText(text::NoSuchRoll).arg(roll) << "\n";
            return false;
        }
        int linked = 0;
        LinkFramePictures(
            database.frames(),
            [&](int32_t frame) {
                const QString file = pictureOf(frame);
                if (!file.isEmpty())
                    links.append({frame, file});
                return file;
            },
            linked);
        return true;
    }

    // Options used by both subclasses; each registers them, along with its own, in addArguments.
    const QCommandLineOption m_db{QStringLiteral("db"), RKText(text::DatabaseOption), QStringLiteral("DB")};
    const QCommandLineOption m_roll{QStringLiteral("roll"), RKText(text::RollOption), QStringLiteral("N")};
};

class PicturesLinkCommand : public PicturesCommand
{
public:
    QString name() const override { return QStringLiteral("pictures link"); }
    QString description() const override { return RKText(text::PicturesLinkDescription); }

protected:
    void addArguments(QCommandLineParser& parser) const override
    {
        parser.addOptions({m_db, m_roll, m_frame});
        parser.addPositionalArgument(QStringLiteral("FILE"), RKText(text::PictureFileArgument));
    }
    QString usageProblem(const QCommandLineParser& parser) const override
    {
        // Empty when usage is valid: --db set, --roll and --frame integers, and exactly one FILE.
        // For example, --roll 3 --frame x gives the usage text, because isNumber on "x" is false.
        return parser.isSet(m_db) && isNumber(parser.value(m_roll)) && isNumber(parser.value(m_frame))
                       && parser.positionalArguments().size() == 1
                   ? QString()
                   : RKText(text::PicturesLinkUsage);
    }

    int executeWithDatabase(Database& database, const QCommandLineParser& parser, CliContext& context) override
    {
        const QFileInfo file(parser.positionalArguments().first());
        // The path is made absolute and given native separators before any check, so both the
        // error texts and the stored link name the full path; run from /home/u, pic.jpg becomes
        // /home/u/pic.jpg.
        const QString path = QDir::toNativeSeparators(file.absoluteFilePath());
        if (!file.exists()) {
            context.err << RKText(text::PictureFileMissing).arg(path) << "\n";
            return Failure;
        }
        // A folder, or a file whose name IsPictureFileName rejects, is refused before the database
        // is touched.
        if (!file.isFile() || !IsPictureFileName(file.fileName())) {
            context.err << RKText(text::NotAPictureFile).arg(path) << "\n";
            return Failure;
        }
        const int32_t roll = parser.value(m_roll).toInt();
        const int32_t frame = parser.value(m_frame).toInt();
        QList<std::pair<int32_t, QString>> links;
        // Only the frame whose number equals --frame is offered the path; every other frame gets
        // an empty string and is left out of links.
        if (!link(database, roll, [&](int32_t number) { return number == frame ? path : QString(); }, links, context))
            return Failure;
        // The roll was found, but no frame with the --frame number was offered the path, so this
        // is reported as no such frame.
        if (links.isEmpty()) {
            context.err << RKText(text::NoSuchFrame).arg(roll).arg(frame) << "\n";
            return Failure;
        }
        printLinks(links, roll, database.frames().rowCount(), context);
        return Success;
    }

private:
    const QCommandLineOption m_frame{QStringLiteral("frame"), RKText(text::FrameOption), QStringLiteral("F")};
};

class PicturesBatchCommand : public PicturesCommand
{
public:
    QString name() const override { return QStringLiteral("pictures batch"); }
    QString description() const override { return RKText(text::PicturesBatchDescription); }

protected:
    void addArguments(QCommandLineParser& parser) const override { parser.addOptions({m_db, m_roll, m_dir}); }
    QString usageProblem(const QCommandLineParser& parser) const override
    {
        return parser.isSet(m_db) && isNumber(parser.value(m_roll)) && parser.isSet(m_dir)
                       && parser.positionalArguments().isEmpty()
                   ? QString()
                   : RKText(text::PicturesBatchUsage);
    }

    int executeWithDatabase(Database& database, const QCommandLineParser& parser, CliContext& context) override
    {
        const QFileInfo dir(parser.value(m_dir));
        // --dir must name an existing folder; a plain file or a missing path fails, and the
        // message shows the path as given.
        if (!dir.isDir()) {
            context.err << RKText(text::NoSuchFolder).arg(QDir::toNativeSeparators(dir.filePath())) << "\n";
            return Failure;
        }
        const QString directory = dir.absoluteFilePath();
        // The picture masks are joined with ';' into one string for BatchMasks, and its result is
        // the mask list that FindFramePicture matches against.
        const QStringList masks = BatchMasks(PictureFileMasks().join(QLatin1Char(';')));
        const int32_t roll = parser.value(m_roll).toInt();
        QList<std::pair<int32_t, QString>> links;
        const bool found = link(
            database, roll,
            [&](int32_t frame) { return QDir::toNativeSeparators(FindFramePicture(directory, frame, masks)); },
            links, context);
        // found is false only when the roll is missing; a folder with no matching pictures still
        // succeeds, with zero links.
        if (!found)
            return Failure;
        printLinks(links, roll, database.frames().rowCount(), context);
        // Plain output ends with a count line, for example 12 and 36 when 12 pictures were found
        // and the frames table has 36 rows; JSON already carries both values as linked and frames.
        if (!context.json)
            context.out << RKText(text::FramesLinked).arg(links.size()).arg(database.frames().rowCount()) << "\n";
        return Success;
    }

private:
    const QCommandLineOption m_dir{QStringLiteral("dir"), RKText(text::DirOption), QStringLiteral("D")};
};

}  // namespace

std::unique_ptr<Command> makePicturesLinkCommand()
{
    return std::make_unique<PicturesLinkCommand>();
}

std::unique_ptr<Command> makePicturesBatchCommand()
{
    return std::make_unique<PicturesBatchCommand>();
}

}  // namespace cli
