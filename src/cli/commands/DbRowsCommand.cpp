// db rolls FILE and db frames FILE --roll N: the stored rows, every column as stored.

#include "cli/DatabaseCommand.h"
#include "cli/CliTexts.h"
#include "cli/commands/DbOutput.h"

#include "db/Columns.h"
#include "db/Database.h"

namespace cli {
namespace {

// Names one database file, which DatabaseCommand opens read-only, and prints the rolls table. An
// empty string from usageProblem means the arguments are accepted.
class DbRollsCommand : public DatabaseCommand
{
public:
    QString name() const override { return QStringLiteral("db rolls"); }
    QString description() const override { return RKText(text::DbRollsDescription); }

protected:
    void addArguments(QCommandLineParser& parser) const override
    {
        parser.addPositionalArgument(QStringLiteral("file"), RKText(text::DatabaseOption));
    }
    QString usageProblem(const QCommandLineParser& parser) const override
    {
        // databaseFile below calls first() on the positional list and relies on this check having
        // passed.
        return parser.positionalArguments().size() == 1 ? QString() : RKText(text::GiveOneDatabaseFile);
    }
    QString databaseFile(const QCommandLineParser& parser) const override
    {
        return parser.positionalArguments().first();
    }
    DbAccess access(const QCommandLineParser&) const override { return DbAccess::ReadOnly; }

    int executeWithDatabase(Database& database, const QCommandLineParser&, CliContext& context) override
    {
        printRows(database.rolls(), context);
        return Success;
    }
};

// Reuses the file argument, read-only access and databaseFile from DbRollsCommand and adds a
// required --roll N.
class DbFramesCommand : public DbRollsCommand
{
public:
    QString name() const override { return QStringLiteral("db frames"); }
    QString description() const override { return RKText(text::DbFramesDescription); }

protected:
    void addArguments(QCommandLineParser& parser) const override
    {
        // The base call keeps the file argument, so the two commands take their file the same way.
        DbRollsCommand::addArguments(parser);
        parser.addOption(m_roll);
    }
    QString usageProblem(const QCommandLineParser& parser) const override
    {
        bool numeric = false;
        // toInt leaves numeric false both when --roll is absent (an empty value) and when the
        // value is not a whole number such as "3a"; either way the usage text is returned.
        parser.value(m_roll).toInt(&numeric);
        return parser.positionalArguments().size() == 1 && numeric
                   ? QString()
                   : RKText(text::DbFramesUsage);
    }

    int executeWithDatabase(Database& database, const QCommandLineParser& parser, CliContext& context) override
    {
        const int number = parser.value(m_roll).toInt();
        // A roll number not found in the rolls table gives NoSuchRoll and Failure before anything
        // is printed on stdout.
        if (!database.rolls().locate(ColumnName(RollColumn::RollNumber), {number})) {
            context.err << RKText(text::NoSuchRoll).arg(number) << "\n";
            return Failure;
        }
        printRows(database.frames(), context);
        return Success;
    }

private:
    // Kept as a member so that addArguments, usageProblem and executeWithDatabase all query the
    // same option object; it takes a value shown as N.
    const QCommandLineOption m_roll{QStringLiteral("roll"), RKText(text::RollOption), QStringLiteral("N")};
};

}  // namespace

std::unique_ptr<Command> makeDbRollsCommand()
{
    return std::make_unique<DbRollsCommand>();
}

std::unique_ptr<Command> makeDbFramesCommand()
{
    return std::make_unique<DbFramesCommand>();
}

}  // namespace cli
