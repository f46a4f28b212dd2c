// rollkeeper-cli export --db DB --format photosecretary|softtalk|csv --rolls 3,12|all
// --out PATTERN: writes rolls of a database to exchange files as the export window does.
// In PATTERN "%n" stands for the roll number (SoftTALK and PhotoSecretary write one file
// per roll); the CSV export writes PATTERN's name with "_Rolls" and "_Frames". A roll not
// in the database stops the export before anything is written. The files written are
// listed on stdout (with --json one object: success, files, warnings, missingRolls, and
// error when it failed); warnings and errors go to stderr.

#include "cli/Command.h"
#include "cli/commands/DbOutput.h"

#include "db/Columns.h"
#include "db/Database.h"
#include "exchange/ExportRolls.h"
#include "model/Errors.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace cli {
namespace {

// "all", or roll numbers separated by commas; empty on a malformed list.
std::optional<QList<int32_t>> parseRolls(const QString& text, TDBTable& rolls)
{
    QList<int32_t> numbers;
    if (text.trimmed() == QLatin1String("all")) {
        for (rolls.first(); !rolls.eof(); rolls.next())
            numbers << rolls.field(ColumnName(RollColumn::RollNumber)).asInteger();
        return numbers;
    }
    for (const QString& part : text.split(QLatin1Char(','))) {
        bool ok = false;
        const int number = part.trimmed().toInt(&ok);
        if (!ok)
            return std::nullopt;
        numbers << number;
    }
    return numbers;
}

// Every file written is listed, also when the export stopped part-way: those files stay.
void printResult(const TExportResult& result, CliContext& context)
{
    QStringList files;
    for (const QString& file : result.Files)
        files << QDir::toNativeSeparators(file);
    for (const QString& warning : result.Warnings)
        context.err << "Warning: " << warning << "\n";
    if (!result.Success)
        context.err << result.Message << "\n";
    if (context.json) {
        QJsonArray missing;
        for (const int32_t number : result.MissingRolls)
            missing.append(number);
        QJsonObject object{{QStringLiteral("success"), result.Success},
                           {QStringLiteral("files"), QJsonArray::fromStringList(files)},
                           {QStringLiteral("warnings"), QJsonArray::fromStringList(result.Warnings)},
                           {QStringLiteral("missingRolls"), missing}};
        if (!result.Success)
            object.insert(QStringLiteral("error"), result.Message);
        context.out << QJsonDocument(object).toJson(QJsonDocument::Compact) << "\n";
        return;
    }
    for (const QString& file : files)
        context.out << file << "\n";
    if (result.Success)
        context.out << "Data exported successfully\n";
}

class ExportCommand : public Command
{
public:
    QString name() const override { return QStringLiteral("export"); }
    QString description() const override
    {
        return QStringLiteral("Export rolls of a database as PhotoSecretary, SoftTALK or CSV files");
    }

    int execute(const QStringList& arguments, CliContext& context) override
    {
        QCommandLineParser parser;
        const QCommandLineOption db(QStringLiteral("db"), QStringLiteral("The database file."),
                                    QStringLiteral("DB"));
        const QCommandLineOption format(QStringLiteral("format"),
                                        QStringLiteral("photosecretary, softtalk or csv."),
                                        QStringLiteral("FORMAT"));
        const QCommandLineOption rolls(QStringLiteral("rolls"),
                                       QStringLiteral("Roll numbers separated by commas, or all."),
                                       QStringLiteral("ROLLS"));
        const QCommandLineOption out(QStringLiteral("out"),
                                     QStringLiteral("File name; %n stands for the roll number."),
                                     QStringLiteral("PATTERN"));
        for (const QCommandLineOption* option : {&db, &format, &rolls, &out})
            parser.addOption(*option);
        int exitCode = Success;
        if (!parseArguments(parser, arguments, context, exitCode))
            return exitCode;

        const TExchangeFormat exchangeFormat = ExchangeFormatFromName(parser.value(format));
        if (!parser.isSet(db) || !parser.isSet(rolls) || parser.value(out).isEmpty()
            || (exchangeFormat != efPhotoSecretary && exchangeFormat != efSoftTALK && exchangeFormat != efCSV)) {
            context.err << "Give --db, --format photosecretary|softtalk|csv, --rolls and --out.\n\n"
                        << commandHelp(parser);
            return UsageError;
        }

        TDatabase database;
        if (!openDatabaseFile(database, parser.value(db), context, TDBAccess::ReadOnly))
            return Failure;
        try {
            const std::optional<QList<int32_t>> numbers = parseRolls(parser.value(rolls), database.rolls());
            if (!numbers) {
                context.err << "Not a list of roll numbers: " << parser.value(rolls) << "\n";
                return UsageError;
            }
            const QString fileName = QDir::current().absoluteFilePath(parser.value(out));
            const TExportResult result =
                ExportRolls(fileName, exchangeFormat, *numbers, database.frames(), database.rolls());
            printResult(result, context);
            return result.Success ? Success : Failure;
        } catch (const ERKError& error) {
            context.err << "Export failed: " << error.message() << "\n";
            return Failure;
        }
    }
};

}  // namespace

std::unique_ptr<Command> makeExportCommand()
{
    return std::make_unique<ExportCommand>();
}

}  // namespace cli
