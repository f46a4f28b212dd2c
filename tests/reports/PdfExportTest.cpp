// The PDF as a reader meets it: the words a reader searches for, as typed.

#include "reports/output/ReportExports.h"
#include "reports/layout/TextMeasure.h"

#include "TestSupport.h"

#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString poppler(const char* tool)
{
    const QString program = QStandardPaths::findExecutable(QLatin1String(tool));
    if (program.isEmpty())
        ADD_FAILURE() << tool << " (poppler-utils) is not installed: run scripts/install-deps";
    return program;
}

// A page of texts, one a line, in the given font.
PreparedReport pageOfTexts(const QStringList& texts, const FontSpec& font = {})
{
    PreparedPage page;
    page.size = QSizeF(120, 20 + 8 * texts.size());
    double top = 10;
    for (const QString& text : texts) {
        PreparedObject object;
        object.editStyle().font = font;
        object.editStyle().lineHeight = LineHeight(font);
        object.rect = QRectF(10, top, 100, 8);
        object.lines = {text};
        page.objects.append(object);
        top += 8;
    }
    PreparedReport report;
    report.title = QStringLiteral("Words");
    report.pages = {page};
    return report;
}

}  // namespace

// Words a font would draw with ligatures (fi, fl, ff, ffi, ffl) are found as typed, in
// plain, bold and italic type.
TEST(PdfExport, WordsAreFoundAsTyped)
{
    const QStringList words{QStringLiteral("fill flash"), QStringLiteral("office affluent"),
                            QStringLiteral("efficient waffle"), QStringLiteral("Grüße, déjà vu")};
    const QString pdftotext = poppler("pdftotext");
    if (pdftotext.isEmpty())
        return;
    const rktest::TempDir dir;
    FontSpec bold;
    bold.bold = true;
    FontSpec italic;
    italic.italic = true;
    for (const FontSpec& font : {FontSpec(), bold, italic}) {
        const QString file = dir.path(QStringLiteral("words.pdf"));
        SaveExport(ExportPdf(pageOfTexts(words, font)), file);
        const QString text = run(pdftotext, {file, QStringLiteral("-")});
        for (const QString& word : words)
            EXPECT_TRUE(text.contains(word)) << word.toStdString() << " not in: " << text.toStdString();
    }
}

// The archival form says in its metadata that it is PDF/A-1b, and keeps its texts and
// fonts as the plain PDF does.
TEST(PdfExport, ArchivalPdfSaysItIsPdfA1b)
{
    const QString pdfinfo = poppler("pdfinfo");
    const QString pdftotext = poppler("pdftotext");
    if (pdfinfo.isEmpty() || pdftotext.isEmpty())
        return;
    const rktest::TempDir dir;
    const PreparedReport report = pageOfTexts({QStringLiteral("fill flash")});
    for (const bool archival : {true, false}) {
        const QString file = dir.path(QStringLiteral("archive.pdf"));
        SaveExport(archival ? ExportPdfA(report) : ExportPdf(report), file);
        const QString metadata = run(pdfinfo, {QStringLiteral("-meta"), file});
        EXPECT_EQ(metadata.contains(QStringLiteral("pdfaid:part=\"1\"")), archival) << metadata.toStdString();
        EXPECT_EQ(metadata.contains(QStringLiteral("pdfaid:conformance=\"B\"")), archival);
        EXPECT_TRUE(run(pdftotext, {file, QStringLiteral("-")}).contains(QStringLiteral("fill flash")));
    }
}
