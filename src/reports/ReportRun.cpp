/*
 * Fixes the window name, query connection and data-set filter that every report run uses.
 */
#include "reports/ReportRun.h"

#include "reports/data/DatabaseReportSource.h"

QString ReportRunViewName()
{
    return QStringLiteral("DB");
}

QString ReportRunConnection()
{
    return DatabaseReportSource::databaseName();
}

ReportData ReportRunData(ReportDataSource& source)
{
    // "B*" leaves out the data sets of the other open views.
    ReportData data(source, {QStringLiteral("B*")});
    data.setQueryConnection(ReportRunConnection());
    return data;
}
