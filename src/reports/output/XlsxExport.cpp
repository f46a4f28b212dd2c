// Excel workbooks through libxlsxwriter, which writes only to files: the workbook goes to a
// temporary file whose bytes are returned.

#include "reports/output/ReportExports.h"

#include "reports/output/ExportRecords.h"
#include "reports/ReportErrors.h"

#include "model/FileTexts.h"

#include <QDate>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <xlsxwriter.h>

namespace {

// Excel's own limits: rows of a sheet, characters of a cell, characters of a sheet name.
constexpr lxw_row_t kMaxRows = 1048576;
constexpr qsizetype kMaxCellText = 32767;
constexpr qsizetype kMaxSheetName = 31;

QString sheetName(const QString& title, int sheet)
{
    QString name = title;
    // Drops the characters Excel forbids in sheet names; "Rolls: all" becomes "Rolls all".
    name.remove(QRegularExpression(QStringLiteral("[\\[\\]:*?/\\\\']")));
    name = name.trimmed();
    if (name.isEmpty())
        name = QStringLiteral("Report");
    if (sheet > 0) {
        const QString suffix = QStringLiteral(" %1").arg(sheet + 1);
        // The suffix is kept whole and the title cut to make room: sheet 1 of a 40-character title
        // gives its first 29 characters and " 2", 31 in all.
        name = name.left(kMaxSheetName - suffix.size()) + suffix;
    }
    return name.left(kMaxSheetName);
}

// Owns one libxlsxwriter workbook and the formats made for it; the workbook is closed once, by
// close() or else by the destructor.
class Workbook
{
public:
    explicit Workbook(const QString& fileName)
        : m_book(workbook_new(QFile::encodeName(fileName).constData()))
    {
        // The message carries the library's text for LXW_ERROR_CREATING_TMPFILE, since only a null
        // pointer comes back.
        if (!m_book)
            throw EReportFileError(RKText(rktext::CantCreate).arg(fileName, QString::fromUtf8(lxw_strerror(LXW_ERROR_CREATING_TMPFILE))));
    }
    ~Workbook()
    {
        // After close() the pointer is null, so a workbook left by an exception before close is
        // still closed here, and a closed one is not closed again.
        if (m_book)
            workbook_close(m_book);
    }
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;

    lxw_worksheet* addSheet(const QString& name)
    {
        return workbook_add_worksheet(m_book, name.toUtf8().constData());
    }

    // The format that shows numbers with that pattern (Excel's number format codes).
    lxw_format* format(const QString& pattern)
    {
        // operator[] inserts a null entry for a new pattern, so each pattern gets one format, made
        // on first use and shared by every later cell with that pattern.
        lxw_format*& format = m_formats[pattern];
        if (!format) {
            format = workbook_add_format(m_book);
            format_set_num_format(format, pattern.toUtf8().constData());
        }
        return format;
    }

    // Writes the file; after it the workbook is gone.
    lxw_error close()
    {
        const lxw_error error = workbook_close(m_book);
        m_book = nullptr;
        return error;
    }

private:
    lxw_workbook* m_book;
    QHash<QString, lxw_format*> m_formats;
};

// A text that is a number as a report shows one ("36", "-0.3", "+0.7"): a number cell
// showing as many decimals, and the sign when the text had one. Texts such as "007",
// "1/250" or "f8" stay texts.
void writeCell(Workbook& book, lxw_worksheet* sheet, lxw_row_t row, lxw_col_t column, const QString& text)
{
    // At most 15 integer digits and 10 decimals, no leading zero before other digits, and no
    // exponent or spaces.
    static const QRegularExpression number(QStringLiteral("^([+-]?)(0|[1-9][0-9]{0,14})(?:\\.([0-9]{1,10}))?$"));
    static const QRegularExpression day(QStringLiteral("^[0-9]{4}-[0-9]{2}-[0-9]{2}$"));
    if (const QRegularExpressionMatch match = number.match(text); match.hasMatch()) {
        QString pattern = QStringLiteral("0");
        // "-0.3" gives "0.0" and "36" gives "0"; the minus comes from the number itself.
        if (const qsizetype decimals = match.capturedLength(3); decimals > 0)
            pattern += QLatin1Char('.') + QString(decimals, QLatin1Char('0'));
        // "+0.7" gives "+0.0;-0.0;0.0": positives show "+", negatives "-", and zero shows without
        // a sign.
        if (match.captured(1) == QLatin1String("+"))
            pattern = QStringLiteral("+%1;-%1;%1").arg(pattern);
        worksheet_write_number(sheet, row, column, text.toDouble(), book.format(pattern));
        return;
    }
    if (day.match(text).hasMatch()) {
        const QDate date = QDate::fromString(text, Qt::ISODate);
        // A text in the day pattern that is no real day, such as a 30th of February, falls through
        // and stays text.
        if (date.isValid()) {
            lxw_datetime value{date.year(), date.month(), date.day(), 0, 0, 0};
            worksheet_write_datetime(sheet, row, column, &value, book.format(QStringLiteral("yyyy-mm-dd")));
            return;
        }
    }
    // Cut to Excel's cell limit, counted in UTF-16 code units, and written with the default
    // format.
    worksheet_write_string(sheet, row, column, text.left(kMaxCellText).toUtf8().constData(), nullptr);
}

}  // namespace

QByteArray ExportXlsx(const PreparedReport& report)
{
    // The directory and the workbook file in it are removed when dir goes out of scope, after the
    // bytes were read.
    QTemporaryDir dir;
    if (!dir.isValid())
        throw EReportFileError(RKText(rktext::CantCreate).arg(dir.path(), dir.errorString()));
    const QString fileName = dir.filePath(QStringLiteral("report.xlsx"));
    {
        // The workbook lives in its own block so that it is closed, and its file complete, before
        // the file is read back.
        Workbook book(fileName);
        lxw_worksheet* sheet = book.addSheet(sheetName(report.title, 0));
        lxw_row_t row = 0;
        int sheets = 1;
        for (qsizetype page = 0; page < report.pages.size(); ++page) {
            for (const QStringList& record : ExportRecords(report, page)) {
                // A full sheet continues on a new one named after the title with " 2", " 3" and so
                // on; a report with no records gives one empty sheet.
                if (row == kMaxRows) {
                    sheet = book.addSheet(sheetName(report.title, sheets++));
                    row = 0;
                }
                // Fields beyond Excel's column limit are dropped.
                for (qsizetype column = 0; column < record.size() && column < LXW_COL_MAX; ++column)
                    writeCell(book, sheet, row, static_cast<lxw_col_t>(column), record[column]);
                ++row;
            }
        }
        // close() writes the file; only its error code tells whether that worked.
        if (const lxw_error error = book.close(); error != LXW_NO_ERROR)
            throw EReportFileError(RKText(rktext::CantCreate).arg(fileName, QString::fromUtf8(lxw_strerror(error))));
    }
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EReportFileError(RKText(rktext::CantCreate).arg(fileName, file.errorString()));
    return file.readAll();
}
