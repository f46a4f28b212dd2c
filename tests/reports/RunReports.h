#pragma once

// Report files that the program and the command line both run, so that their tests can
// show the two run a report alike: one that calls every function of the program's own
// library, one whose query is named "Best", and one whose query never ends.

#include "reports/expressions/FunctionLibrary.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QStringList>

namespace rktest {

inline QJsonObject runTextObject(const QString& name, int y, const QString& text)
{
    return QJsonObject{{"kind", "text"}, {"name", name}, {"x", 0}, {"y", y}, {"width", 180}, {"height", 5},
                       {"text", text}};
}

inline QByteArray runReport(const QJsonArray& bands, const QJsonArray& queries = {})
{
    QJsonObject report{{"format", "Rollkeeper report"}, {"version", 1}, {"bands", bands}};
    if (!queries.isEmpty())
        report.insert(QStringLiteral("queries"), queries);
    return QJsonDocument(report).toJson();
}

// "NAME=[NAME()]" for each of the library's fourteen functions in its title, one a line;
// NEWPAGENOW ends the first page there, so the summary "After the new page" stands alone
// on the second.
inline QByteArray programFunctionsReport()
{
    QJsonArray lines;
    int y = 0;
    const TRKFunctionLibrary library;
    for (const ReportFunction& function : library.functions()) {
        lines.append(runTextObject(function.name, y, QStringLiteral("%1=[%1()]").arg(function.name)));
        y += 6;
    }
    return runReport({QJsonObject{{"kind", "reportTitle"}, {"name", "Title1"}, {"height", y}, {"objects", lines}},
                      QJsonObject{{"kind", "reportSummary"},
                                  {"name", "Summary1"},
                                  {"height", 10},
                                  {"objects", QJsonArray{runTextObject("After", 0, "After the new page")}}}});
}

// The lines of programFunctionsReport's first page under the system's regional settings.
inline QStringList programFunctionTexts()
{
    const QLocale system = QLocale::system();
    return {
        QStringLiteral("CURRENCYDECIMALS=%1").arg(regional::CurrencyDecimals(system)),
        QStringLiteral("CURRENCYFORMAT=%1").arg(regional::CurrencyFormat(system)),
        QStringLiteral("CURRENCYSTRING=%1").arg(system.currencySymbol()),
        QStringLiteral("DATESEPARATOR=%1").arg(regional::DateSeparator(system)),
        QStringLiteral("DECIMALSEPARATOR=%1").arg(system.decimalPoint().left(1)),
        QStringLiteral("LONGDATEFORMAT=%1").arg(system.dateFormat(QLocale::LongFormat)),
        QStringLiteral("NEGCURRFORMAT=%1").arg(regional::NegativeCurrencyFormat(system)),
        QStringLiteral("NEWPAGENOW=0"),
        QStringLiteral("SHORTDATEFORMAT=%1").arg(system.dateFormat(QLocale::ShortFormat)),
        QStringLiteral("SHORTTIMEFORMAT=%1").arg(system.timeFormat(QLocale::ShortFormat)),
        QStringLiteral("THOUSANDSEPARATOR=%1").arg(system.groupSeparator().left(1)),
        QStringLiteral("TIMEAMSTRING=%1").arg(system.amText()),
        QStringLiteral("TIMEPMSTRING=%1").arg(system.pmText()),
        QStringLiteral("TIMESEPARATOR=%1").arg(regional::TimeSeparator(system)),
    };
}

// One row of its query "Best", which names a connection of its own ("DB1.DB"): "Best
// frame <highest frame number> of <frames>". A run reads it on the database it runs on.
inline QByteArray bestQueryReport()
{
    return runReport(
        {QJsonObject{{"kind", "masterData"},
                     {"name", "Best1"},
                     {"height", 8},
                     {"dataSet", "Best"},
                     {"objects", QJsonArray{runTextObject("Best", 0, "Best frame [Best.\"Top\"] of [Best.\"Frames\"]")}}}},
        {QJsonObject{{"name", "Best"},
                     {"database", "DB1.DB"},
                     {"sql", "SELECT max(FrameNumber) AS Top, count(*) AS Frames FROM Frames"}}});
}

// A query "Runaway" that would run for as long as it may (sql: the query).
inline QByteArray runawayQueryReport(const QString& sql)
{
    return runReport({QJsonObject{{"kind", "masterData"},
                                  {"name", "Rows1"},
                                  {"height", 8},
                                  {"dataSet", "Runaway"},
                                  {"objects", QJsonArray{runTextObject("Row", 0, "row")}}}},
                     {QJsonObject{{"name", "Runaway"}, {"database", "DB.DB"}, {"sql", sql}}});
}

}  // namespace rktest
