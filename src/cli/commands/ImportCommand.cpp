// rollkeeper-cli import --db DB [--yes] [--skip-bad] FILE[=ROLL]...: imports exchange
// files into a database as the import window does. Each file gets the roll number given
// after "=", or the one the file proposes. Every row must be a file that can be read and
// converted, with a roll number above 0 that no other row has and the database does not
// hold. Each row that is not is named, and nothing is imported; --skip-bad imports the
// others instead. Without --yes the rows are only shown; with it they are read into one
// roll set and added as one transaction: all of it is stored, or none of it.

#include "cli/DatabaseCommand.h"
#include "cli/CliTexts.h"
#include "cli/ErrorOutput.h"
#include "cli/ProgressLine.h"
#include "cli/commands/CameraSession.h"

#include "db/Database.h"
#include "exchange/ExchangeErrors.h"
#include "exchange/FileFilters.h"
#include "exchange/ImportFiles.h"
#include "model/Errors.h"
#include "settings/Settings.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>

namespace cli {
namespace {

struct ListedFile
{
    ImportRow Row;
    TExchangeFormat Format = efUnrecognised;
};

// "FILE=ROLL" or "FILE". A name that itself holds "=" is taken whole when such a file
// exists and the part before the last "=" does not.
ImportRow parseRow(const QString& argument, bool& explicitNumber)
{
    const qsizetype equals = argument.lastIndexOf(QLatin1Char('='));
    explicitNumber = equals > 0 && !(QFileInfo::exists(argument) && !QFileInfo::exists(argument.left(equals)));
    if (!explicitNumber)
        return ImportRow{argument, std::nullopt};
    bool ok = false;
    const int number = argument.mid(equals + 1).trimmed().toInt(&ok);
    return ImportRow{argument.left(equals), ok ? std::optional<int32_t>(number) : std::nullopt};
}

QString rollText(const ImportRow& row)
{
    return row.RollNumber ? QString::number(*row.RollNumber) : QStringLiteral("?");
}

class ImportCommand : public DatabaseCommand
{
public:
    QString name() const override { return QStringLiteral("import"); }
    QString description() const override
    {
        return RKText(text::ImportDescription);
    }

protected:
    void addArguments(QCommandLineParser& parser) const override
    {
        parser.addOptions({m_db, m_yes, m_skipBad});
        parser.addPositionalArgument(QStringLiteral("FILE[=ROLL]"),
                                     RKText(text::ImportFilesArgument),
                                     QStringLiteral("FILE[=ROLL]..."));
    }
    QString usageProblem(const QCommandLineParser& parser) const override
    {
        return parser.isSet(m_db) && !parser.positionalArguments().isEmpty()
                   ? QString()
                   : RKText(text::ImportUsage);
    }
    QString databaseFile(const QCommandLineParser& parser) const override { return parser.value(m_db); }
    // Without --yes the rows are only checked against the database.
    DbAccess access(const QCommandLineParser& parser) const override
    {
        return parser.isSet(m_yes) ? DbAccess::ReadWrite : DbAccess::ReadOnly;
    }

    int executeWithDatabase(Database& database, const QCommandLineParser& parser, CliContext& context) override
    {
        ImportRun run = startRun(parser);
        QString photographer;
        try {
            photographer = Settings::open(context.settingsFile)->readPhotographer();
        } catch (const ERKError& error) {
            run.error = errorText(error);
            return run.fail(context);
        }

        QList<ImportRow> rows;
        for (const ListedFile& file : run.listed)
            rows << file.Row;
        if (run.yes) {
            const auto badRows = run.skipBad ? BadRows::Skip : BadRows::StopImport;
            ProgressLine progress(context);
            TRKRollSet goodRows;
            run.result = CheckImportFiles(database, rows, photographer, &goodRows);
            try {
                AddCheckedImport(database, goodRows, run.result, badRows, addProgressPrinter(progress));
            } catch (const EImportFailed& error) {
                // Nothing was stored; the rows are still reported, as not added.
                run.addFailure = error.reason();
            }
        } else {
            run.result = CheckImportFiles(database, rows, photographer);
        }
        return run.report(context);
    }

    // With --json the rows are still listed, with the error.
    void reportFailure(const QString& error, const QCommandLineParser& parser, CliContext& context) override
    {
        if (!context.json)
            return;
        ImportRun run = startRun(parser);
        run.error = error;
        run.printJson(context);
    }

private:
    struct ImportRun
    {
        QList<ListedFile> listed;
        bool yes = false;
        bool skipBad = false;
        ImportResult result{};
        QString error{};  // a failure before any row was looked at
        QString addFailure{};  // why the add of the good rows did not complete

        int fail(CliContext& context);
        int report(CliContext& context);
        QList<qsizetype> badRows() const;
        QString status(bool bad) const;
        void printJson(CliContext& context) const;
    };

    // Every argument is a row, also a file that cannot be read or is not recognised: the
    // import names them all.
    static QList<ListedFile> listFiles(const QStringList& arguments)
    {
        QList<ListedFile> listed;
        QStringList seen;
        for (const QString& argument : arguments) {
            bool explicitNumber = false;
            ListedFile file{parseRow(argument, explicitNumber), efUnrecognised};
            file.Row.FileName = QFileInfo(file.Row.FileName).absoluteFilePath();
            if (seen.contains(file.Row.FileName))
                continue;
            try {
                const SourceFile source = LoadSourceFile(file.Row.FileName);
                file.Format = DetectFormat(source.Data);
                if (!explicitNumber)
                    file.Row.RollNumber = ProposedRollNumber(source, file.Format);
            } catch (const ERKError&) {
                // Reading the list reports it with the reader's own words.
            }
            seen << file.Row.FileName;
            listed << file;
        }
        return listed;
    }

    ImportRun startRun(const QCommandLineParser& parser) const
    {
        return ImportRun{listFiles(parser.positionalArguments()), parser.isSet(m_yes), parser.isSet(m_skipBad)};
    }

    const QCommandLineOption m_db{QStringLiteral("db"), RKText(text::DatabaseOption), QStringLiteral("DB")};
    const QCommandLineOption m_yes{QStringLiteral("yes"), RKText(text::ImportYesOption)};
    const QCommandLineOption m_skipBad{QStringLiteral("skip-bad"), RKText(text::ImportSkipBadOption)};
};

int ImportCommand::ImportRun::fail(CliContext& context)
{
    printError(context, error);
    if (context.json)
        printJson(context);
    return Failure;
}

QList<qsizetype> ImportCommand::ImportRun::badRows() const
{
    QList<qsizetype> bad;
    for (qsizetype i = 0; i < result.Problems.size(); ++i) {
        if (result.Problems.at(i) != ImportRowProblem::None)
            bad << i;
    }
    return bad;
}

// "added", "skipped", "refused" (the row stops the import), "ready" (the row would be
// imported with --yes) or "not added" (the import did not happen).
QString ImportCommand::ImportRun::status(bool bad) const
{
    if (bad)
        return skipBad ? QStringLiteral("skipped") : QStringLiteral("refused");
    if (!yes)
        return QStringLiteral("ready");
    return result.Added ? QStringLiteral("added") : QStringLiteral("not added");
}

void ImportCommand::ImportRun::printJson(CliContext& context) const
{
    QJsonArray rows;
    for (qsizetype i = 0; i < listed.size(); ++i) {
        const ImportRow& row = listed.at(i).Row;
        const ImportRowProblem problem = result.Problems.value(i);
        QJsonObject object{{QStringLiteral("file"), row.FileName},
                           {QStringLiteral("format"), ExchangeFormatName(listed.at(i).Format)},
                           {QStringLiteral("rollNumber"), row.RollNumber ? QJsonValue(*row.RollNumber) : QJsonValue()}};
        if (error.isEmpty())
            object.insert(QStringLiteral("status"), status(problem != ImportRowProblem::None));
        if (problem != ImportRowProblem::None)
            object.insert(QStringLiteral("problem"), ImportRowProblemText(problem));
        if (!result.ReadErrors.value(i).isEmpty())
            object.insert(QStringLiteral("error"), result.ReadErrors.at(i));
        rows.append(object);
    }
    QJsonArray errors;
    for (const QString& each : {error, oneLine(addFailure)}) {
        if (!each.isEmpty())
            errors.append(each);
    }
    cli::printJson(QJsonObject{{QStringLiteral("rows"), rows},
                               {QStringLiteral("imported"), result.Added},
                               {QStringLiteral("rolls"), result.RollsAdded},
                               {QStringLiteral("frames"), result.FramesAdded},
                               {QStringLiteral("errors"), errors}},
                   context);
}

int ImportCommand::ImportRun::report(CliContext& context)
{
    const QList<qsizetype> bad = badRows();
    if (context.json) {
        printJson(context);
    } else {
        for (qsizetype i = 0; i < listed.size(); ++i) {
            const ImportRow& row = listed.at(i).Row;
            context.out << row.FileName << "\t" << ExchangeFormatName(listed.at(i).Format) << "\t" << rollText(row);
            const QString problem = ImportRowProblemText(result.Problems.value(i));
            if (!problem.isEmpty())
                context.out << "\t" << problem;
            context.out << "\n";
        }
    }

    // Every bad row is named, in list order, then what became of the import.
    bool fileProblem = false;
    bool ruleProblem = false;
    for (const qsizetype i : bad) {
        const ImportRowProblem problem = result.Problems.at(i);
        if (problem == ImportRowProblem::Unreadable)
            printError(context, result.ReadErrors.at(i));
        else
            context.err << listed.at(i).Row.FileName << ": " << ImportRowProblemText(problem) << "\n";
        if (problem == ImportRowProblem::NotRecognised || problem == ImportRowProblem::Unreadable)
            fileProblem = true;
        else
            ruleProblem = true;
    }
    const int badCode = fileProblem ? Failure : Refused;
    if (ruleProblem && !skipBad)
        context.err << RKText(text::ImportRule) << "\n";
    if (!bad.isEmpty() && (!skipBad || bad.size() == listed.size())) {
        context.err << RKText(text::NothingImported).arg(QString::number(bad.size()), QString::number(listed.size()));
        if (bad.size() < listed.size())
            context.err << RKText(text::SkipBadImportsTheOthers);
        context.err << "\n";
        return badCode;
    }
    if (!bad.isEmpty())
        context.err << RKText(yes ? text::Skipped : text::WouldSkip)
                           .arg(QString::number(bad.size()), QString::number(listed.size()))
                    << "\n";
    if (!yes) {
        if (!context.json)
            context.out << RKText(text::RunAgainWithYes) << "\n";
        return Success;
    }
    if (!result.Added) {
        printError(context, addFailure);
        return Refused;
    }
    if (!context.json)
        context.out << RKText(text::Imported).arg(QString::number(result.RollsAdded), QString::number(result.FramesAdded))
                    << "\n";
    return Success;
}

}  // namespace

std::unique_ptr<Command> makeImportCommand()
{
    return std::make_unique<ImportCommand>();
}

}  // namespace cli
