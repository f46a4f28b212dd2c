// rollkeeper-cli export --db DB --format photosecretary|softtalk|csv --rolls 3,12|all
// --out PATTERN: writes rolls of a database to exchange files as the export window does.
// In PATTERN "%n" stands for the roll number (SoftTALK and PhotoSecretary write one file
// per roll); the CSV export writes PATTERN's name with "_Rolls" and "_Frames". A roll not
// in the database stops the export before anything is written. The files written are
// listed on stdout (with --json one object: success, files, warnings, missingRolls, and
// error when it failed); warnings and errors go to stderr.

#include "cli/DatabaseCommand.h"
#include "cli/CliTexts.h"
#include "cli/ErrorOutput.h"

#include "db/Columns.h"
#include "db/Database.h"
#include "exchange/ExportRolls.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace cli {
namespace {

// "all", or roll numbers separated by commas; empty on a malformed list.
std::optional<QList<int32_t>> parseRolls(const QString& text, DbTable& rolls)
{
    QList<int32_t> numbers;
    if (text.trimmed() == QLatin1String("all")) {
        for (rolls.first(); !rolls.eof(); rolls.next())
            numbers << rolls.field(ColumnName(RollColumn::RollNumber)).asInteger();
        return numbers;
    }
    return parseRollNumbers(text);
}

QStringList nativeNames(const QStringList& files)
{
    QStringList names;
    for (const QString& file : files)
        names << QDir::toNativeSeparators(file);
    return names;
}

// One object: success, files, warnings, missingRolls, and error when it failed.
void printJson(const ExportResult& result, const QString& failure, CliContext& context)
{
    QJsonArray missing;
    for (const int32_t number : result.MissingRolls)
        missing.append(number);
    QJsonObject object{{QStringLiteral("success"), result.Success},
                       {QStringLiteral("files"), QJsonArray::fromStringList(nativeNames(result.Files))},
                       {QStringLiteral("warnings"), QJsonArray::fromStringList(result.Warnings)},
                       {QStringLiteral("missingRolls"), missing}};
    if (!result.Success)
        object.insert(QStringLiteral("error"), oneLine(failure));
    context.out << QJsonDocument(object).toJson(QJsonDocument::Compact) << "\n";
}

// Every file written is listed, also when the export stopped part-way (failure says why):
// those files stay.
void printResult(const ExportResult& result, const QString& failure, CliContext& context)
{
    for (const QString& warning : result.Warnings)
        printError(context, RKText(text::Warning) + warning);
    if (!result.Success)
        printError(context, failure);
    if (context.json) {
        printJson(result, failure, context);
        return;
    }
    for (const QString& file : nativeNames(result.Files))
        context.out << file << "\n";
    if (result.Success)
        context.out << RKText(text::ExportedSuccessfully) << "\n";
}

class ExportCommand : public DatabaseCommand
{
public:
    QString name() const override { return QStringLiteral("export"); }
    QString description() const override
    {
        return RKText(text::ExportDescription);
    }

protected:
    void addArguments(QCommandLineParser& parser) const override
    {
        for (const QCommandLineOption* option : {&m_db, &m_format, &m_rolls, &m_out})
            parser.addOption(*option);
    }
    QString usageProblem(const QCommandLineParser& parser) const override
    {
        const TExchangeFormat format = ExchangeFormatFromName(parser.value(m_format));
        if (!parser.isSet(m_db) || !parser.isSet(m_rolls) || parser.value(m_out).isEmpty()
            || (format != efPhotoSecretary && format != efSoftTALK && format != efCSV))
            return RKText(text::ExportUsage);
        return {};
    }
    QString databaseFile(const QCommandLineParser& parser) const override { return parser.value(m_db); }
    DbAccess access(const QCommandLineParser&) const override { return DbAccess::ReadOnly; }

    int executeWithDatabase(Database& database, const QCommandLineParser& parser, CliContext& context) override
    {
        const std::optional<QList<int32_t>> numbers = parseRolls(parser.value(m_rolls), database.rolls());
        if (!numbers) {
            context.err << RKText(text::NotARollList).arg(parser.value(m_rolls)) << "\n";
            return UsageError;
        }
        const QString fileName = QDir::current().absoluteFilePath(parser.value(m_out));
        try {
            const ExportResult result = ExportRolls(fileName, ExchangeFormatFromName(parser.value(m_format)),
                                                     *numbers, database.frames(), database.rolls());
            printResult(result, {}, context);
            return result.Success ? Success : Failure;
        } catch (const EExportFailed& error) {
            printResult(error.result(), error.message(), context);
            return Failure;
        }
    }

    void reportFailure(const QString& error, const QCommandLineParser&, CliContext& context) override
    {
        if (context.json)
            printJson(ExportResult{}, error, context);
    }

private:
    const QCommandLineOption m_db{QStringLiteral("db"), RKText(text::DatabaseOption), QStringLiteral("DB")};
    const QCommandLineOption m_format{QStringLiteral("format"), RKText(text::ExportFormatOption),
                                      QStringLiteral("FORMAT")};
    const QCommandLineOption m_rolls{QStringLiteral("rolls"), RKText(text::ExportRollsOption), QStringLiteral("ROLLS")};
    const QCommandLineOption m_out{QStringLiteral("out"), RKText(text::ExportOutOption), QStringLiteral("PATTERN")};
};

}  // namespace

std::unique_ptr<Command> makeExportCommand()
{
    return std::make_unique<ExportCommand>();
}

}  // namespace cli
