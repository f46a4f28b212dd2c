// rollkeeper-cli report --db DB --report FILE.frf --out OUT [--format F] [--rolls 3,12]:
// runs a report on a database file, as the program's preview would show it, and saves
// the pages with one of the export filters (the format from OUT's extension unless
// --format names one). --rolls limits the report's rolls (frDBRolls, DB.Rolls) to those
// numbers; a number the database does not hold stops it before anything is written.
// --pdf-a writes the PDF in its archival form (the format "pdfa").
// report --list prints the reports of the report folders, one "NAME<TAB>PATH" line each.
//
// The database is read through one read-only snapshot, so a report never changes it and
// never waits for a program adding to it. With --json one object: success, file, format,
// pages, warnings, and error when it failed (--list: an array of name and path). Warnings
// (a picture that could not be read: its frame stays empty) also go to stderr.

#include "cli/DatabaseCommand.h"
#include "cli/CliTexts.h"
#include "cli/ErrorOutput.h"
#include "cli/ProgressLine.h"
#include "model/OutputFile.h"

#include "reports/data/DatabaseReportSource.h"
#include "reports/model/FrfFile.h"
#include "reports/expressions/FunctionLibrary.h"
#include "reports/model/ReportFolders.h"
#include "reports/ReportErrors.h"
#include "reports/output/ReportExports.h"
#include "reports/output/ReportFormats.h"
#include "reports/layout/ReportPreparer.h"
#include "reports/ReportRun.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <optional>

namespace cli {
namespace {

bool isRollSet(const QString& name)
{
    return name.compare(QLatin1String("frDBRolls"), Qt::CaseInsensitive) == 0 ||
           name.compare(QLatin1String("DB.Rolls"), Qt::CaseInsensitive) == 0;
}

// The rolls of a database less those not asked for. The frames follow the rolls' own
// cursor, which this one moves, so they stay the chosen rolls' frames.
class ChosenRolls : public ReportDataSet
{
public:
    ChosenRolls(ReportDataSet& rolls, QSet<qint64> numbers)
        : m_rolls(rolls)
        , m_numberField(rolls.fieldIndex(QStringLiteral("RollNumber")))
        , m_numbers(std::move(numbers))
    {
    }
    QStringList fieldNames() const override { return m_rolls.fieldNames(); }
    bool first() override { return m_rolls.first() && skipOthers(); }
    bool next() override { return m_rolls.next() && skipOthers(); }
    QVariant value(int field) const override { return m_rolls.value(field); }

private:
    bool skipOthers()
    {
        while (!m_numbers.contains(m_rolls.value(m_numberField).toLongLong())) {
            if (!m_rolls.next())
                return false;
        }
        return true;
    }

    ReportDataSet& m_rolls;
    int m_numberField;
    QSet<qint64> m_numbers;
};

class ChosenRollsSource : public ReportDataSource
{
public:
    ChosenRollsSource(ReportDataSource& source, const QSet<qint64>& numbers)
        : m_source(source)
    {
        if (ReportDataSet* rolls = m_source.dataSet(QStringLiteral("frDBRolls")))
            m_rolls = std::make_unique<ChosenRolls>(*rolls, numbers);
    }
    QStringList dataSetNames() const override { return m_source.dataSetNames(); }
    ReportDataSet* dataSet(const QString& name) override
    {
        return isRollSet(name) && m_rolls ? m_rolls.get() : m_source.dataSet(name);
    }
    using ReportDataSource::runQuery;
    std::unique_ptr<ReportDataSet> runQuery(const QString& database, const QString& sql,
                                            const QueryBounds& bounds) override
    {
        return m_source.runQuery(database, sql, bounds);
    }

private:
    ReportDataSource& m_source;
    std::unique_ptr<ChosenRolls> m_rolls;
};

// The first of the numbers the database's rolls do not hold; nullopt when it holds all.
std::optional<int32_t> missingRoll(ReportDataSource& source, const QList<int32_t>& numbers)
{
    ReportDataSet* rolls = source.dataSet(QStringLiteral("frDBRolls"));
    QSet<qint64> held;
    const int field = rolls ? rolls->fieldIndex(QStringLiteral("RollNumber")) : -1;
    for (bool more = rolls && rolls->first(); more; more = rolls->next())
        held.insert(rolls->value(field).toLongLong());
    for (const int32_t number : numbers) {
        if (!held.contains(number))
            return number;
    }
    return std::nullopt;
}

QString formatNames()
{
    QStringList names;
    for (const ReportExportFormat& format : ReportExportFormats())
        names << format.name;
    return names.join(QLatin1Char('|'));
}

struct ReportOutcome
{
    QString file;
    QString format;
    qsizetype pages = 0;
    QStringList warnings;  // of the run: pictures that could not be read
    QString error;
};

void printJson(const ReportOutcome& outcome, CliContext& context)
{
    QJsonObject object{{QStringLiteral("success"), outcome.error.isEmpty()},
                       {QStringLiteral("file"), QDir::toNativeSeparators(outcome.file)},
                       {QStringLiteral("format"), outcome.format},
                       {QStringLiteral("pages"), outcome.pages},
                       {QStringLiteral("warnings"), QJsonArray::fromStringList(outcome.warnings)}};
    if (!outcome.error.isEmpty())
        object.insert(QStringLiteral("error"), oneLine(outcome.error));
    context.out << QJsonDocument(object).toJson(QJsonDocument::Compact) << "\n";
}

class ReportCommand : public Command
{
public:
    QString name() const override { return QStringLiteral("report"); }
    QString description() const override { return RKText(text::ReportDescription); }

    int execute(const QStringList& arguments, CliContext& context) override
    {
        QCommandLineParser parser;
        const QCommandLineOption formatOption(QStringLiteral("format"),
                                              RKText(text::ReportFormatOption).arg(formatNames()),
                                              QStringLiteral("FORMAT"));
        for (const QCommandLineOption* option :
             {&m_db, &m_report, &m_out, &formatOption, &m_rolls, &m_pdfA, &m_list})
            parser.addOption(*option);
        int exitCode = Success;
        if (!parseArguments(parser, arguments, context, exitCode))
            return exitCode;
        if (parser.isSet(m_list))
            return list(context);
        if (!parser.isSet(m_db) || !parser.isSet(m_report) || parser.value(m_out).isEmpty()) {
            context.err << RKText(text::ReportUsage) << "\n\n" << commandHelp(parser);
            return UsageError;
        }

        ReportOutcome outcome;
        outcome.file = QDir::current().absoluteFilePath(parser.value(m_out));
        const ReportExportFormat* format = parser.isSet(formatOption)
                                               ? FindReportExportFormat(parser.value(formatOption))
                                               : ReportExportFormatOfFile(outcome.file);
        if (!format) {
            context.err << (parser.isSet(formatOption)
                                ? RKText(text::UnknownReportFormat).arg(parser.value(formatOption), formatNames())
                                : RKText(text::NoFormatOfFile).arg(QDir::toNativeSeparators(outcome.file)))
                        << "\n";
            return UsageError;
        }
        if (parser.isSet(m_pdfA)) {
            if (format->extension != QLatin1String("pdf")) {
                context.err << RKText(text::PdfAOnlyForPdf).arg(format->name) << "\n";
                return UsageError;
            }
            format = FindReportExportFormat(QStringLiteral("pdfa"));
        }
        outcome.format = format->name;
        std::optional<QList<int32_t>> rolls;
        if (parser.isSet(m_rolls)) {
            rolls = parseRollNumbers(parser.value(m_rolls));
            if (!rolls) {
                context.err << RKText(text::NotARollList).arg(parser.value(m_rolls)) << "\n";
                return UsageError;
            }
        }
        // Texts are measured and pictures drawn with the platform's fonts and painting.
        if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            return fail(outcome, RKText(text::NeedsGraphics), context);
        return run(parser, *format, rolls, outcome, context);
    }

private:
    int run(const QCommandLineParser& parser, const ReportExportFormat& format,
            const std::optional<QList<int32_t>>& rolls, ReportOutcome& outcome, CliContext& context)
    {
        // The program's own functions, as the program offers them from its start.
        const ProgramReportFunctions functions;
        const QString databaseFile = parser.value(m_db);
        if (const std::optional<QString> conflict = OutputFileConflict(
                outcome.file, {{databaseFile, InputKind::Database}, {parser.value(m_report), InputKind::File}}))
            return fail(outcome, *conflict, context);
        ProgressLine progress(context);
        Report report;
        try {
            report = LoadReport(parser.value(m_report));
        } catch (const ERKError& error) {
            return fail(outcome, errorText(error), context);
        }
        // As in the program, a report is titled after the database it runs on.
        report.title = QFileInfo(databaseFile).completeBaseName();

        std::unique_ptr<DatabaseReportSource> database;
        try {
            database = std::make_unique<DatabaseReportSource>(databaseFile);
        } catch (const ERKError& error) {
            return fail(outcome, openFailureText(databaseFile, errorText(error)), context);
        }
        try {
            std::unique_ptr<ChosenRollsSource> chosen;
            if (rolls) {
                if (const std::optional<int32_t> missing = missingRoll(*database, *rolls))
                    return fail(outcome, RKText(text::NoSuchRoll).arg(*missing), context);
                chosen = std::make_unique<ChosenRollsSource>(*database, QSet<qint64>(rolls->begin(), rolls->end()));
            }
            progress.show(RKText(text::PreparingReport));
            ReportData data = ReportRunData(chosen ? static_cast<ReportDataSource&>(*chosen) : *database);
            const PreparedReport prepared = PrepareReport(report, data, parser.value(m_report));
            outcome.pages = prepared.pages.size();
            outcome.warnings = prepared.warnings;
            progress.show(RKText(outcome.pages == 1 ? text::ExportingOnePage : text::ExportingPages)
                              .arg(outcome.pages)
                              .arg(format.name.toUpper()));
            SaveExport(format.write(prepared), outcome.file);
        } catch (const EReportDataError& error) {
            // Whole: it names the query that failed and how.
            progress.end();
            return fail(outcome, oneLine(error.message()), context);
        } catch (const ERKError& error) {
            progress.end();
            return fail(outcome, errorText(error), context);
        }
        progress.end();
        for (const QString& warning : std::as_const(outcome.warnings))
            printError(context, RKText(text::Warning) + warning);
        if (context.json)
            printJson(outcome, context);
        else
            context.out << RKText(outcome.pages == 1 ? text::ReportWrittenOnePage : text::ReportWritten)
                               .arg(outcome.pages)
                               .arg(QDir::toNativeSeparators(outcome.file))
                        << "\n";
        return Success;
    }

    int fail(const ReportOutcome& outcome, const QString& error, CliContext& context)
    {
        printError(context, error);
        if (context.json) {
            ReportOutcome failed = outcome;
            failed.error = error;
            printJson(failed, context);
        }
        return Failure;
    }

    int list(CliContext& context)
    {
        const QList<ReportFileEntry> entries = ListReportFiles();
        if (context.json) {
            QJsonArray rows;
            for (const ReportFileEntry& entry : entries)
                rows.append(QJsonObject{{QStringLiteral("name"), entry.name},
                                        {QStringLiteral("path"), QDir::toNativeSeparators(entry.path)}});
            context.out << QJsonDocument(rows).toJson(QJsonDocument::Compact) << "\n";
            return Success;
        }
        if (entries.isEmpty()) {
            context.err << RKText(text::NoReports) << "\n";
            for (const QString& folder : ReportFolders())
                context.err << "  " << QDir::toNativeSeparators(folder) << "\n";
        }
        for (const ReportFileEntry& entry : entries)
            context.out << entry.name << "\t" << QDir::toNativeSeparators(entry.path) << "\n";
        return Success;
    }

    const QCommandLineOption m_db{QStringLiteral("db"), RKText(text::DatabaseOption), QStringLiteral("DB")};
    const QCommandLineOption m_report{QStringLiteral("report"), RKText(text::ReportFileOption), QStringLiteral("FILE")};
    const QCommandLineOption m_out{QStringLiteral("out"), RKText(text::ReportOutOption), QStringLiteral("OUT")};
    const QCommandLineOption m_rolls{QStringLiteral("rolls"), RKText(text::ReportRollsOption), QStringLiteral("ROLLS")};
    const QCommandLineOption m_list{QStringLiteral("list"), RKText(text::ReportListOption)};
    const QCommandLineOption m_pdfA{QStringLiteral("pdf-a"), RKText(text::ReportPdfAOption)};
};

}  // namespace

std::unique_ptr<Command> makeReportCommand()
{
    return std::make_unique<ReportCommand>();
}

}  // namespace cli
