/*
 * Writes a prepared report as CSV, page by page: each record from ExportRecords becomes one line
 * of fields joined by commas and ending in CR LF, and each page's lines are appended as UTF-8.
 */
#include "reports/output/ReportExports.h"

#include "reports/output/ExportRecords.h"

namespace {

QString field(const QString& text)
{
    // A text is quoted when it holds a comma, a quote or a line break, or starts or ends with a
    // space; inner quotes are doubled, so a"b is written as "a""b".
    const bool quoted = text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('"')) ||
                        text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r')) ||
                        text.startsWith(QLatin1Char(' ')) || text.endsWith(QLatin1Char(' '));
    if (!quoted)
        return text;
    QString escaped = text;
    escaped.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

}  // namespace

QByteArray ExportCsv(const PreparedReport& report)
{
    QByteArray out;
    for (qsizetype page = 0; page < report.pages.size(); ++page) {
        QString lines;
        for (const QStringList& record : ExportRecords(report, page)) {
            QStringList fields;
            for (const QString& text : record)
                fields << field(text);
            lines += fields.join(QLatin1Char(',')) + QLatin1String("\r\n");
        }
        out += lines.toUtf8();
    }
    return out;
}
