// OpenDocument text through Qt's own writer: the pages as one flowing document, each page
// starting on a new one, each printed band a paragraph of its texts (in their fonts and
// colours, parted by tabs) and pictures (embedded at their printed size). Word processors
// lay a document out themselves, so the places of the objects on a page are not kept.

#include "reports/output/ReportExports.h"

#include "reports/output/ExportRecords.h"
#include "reports/ReportErrors.h"

#include "model/FileTexts.h"

#include <QBuffer>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QUrl>

namespace {

constexpr double kPointsPerMm = 72.0 / 25.4;

QTextCharFormat charFormat(const PreparedObject& object)
{
    QTextCharFormat format;
    format.setFontFamilies({object.font().family});
    format.setFontPointSize(object.font().size);
    format.setFontWeight(object.font().bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(object.font().italic);
    format.setFontUnderline(object.font().underline);
    format.setForeground(object.textColor());
    return format;
}

}  // namespace

QByteArray ExportOdt(const PreparedReport& report)
{
    QTextDocument document;
    document.setMetaInformation(QTextDocument::DocumentTitle, report.title);
    QTextCursor cursor(&document);
    bool firstParagraph = true;
    int pictures = 0;
    for (qsizetype p = 0; p < report.pages.size(); ++p) {
        bool firstOfPage = true;
        for (const QList<const PreparedObject*>& band : PrintedBands(report.pages[p], true)) {
            QTextBlockFormat block;
            if (firstOfPage && p > 0)
                block.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            if (firstParagraph)
                cursor.setBlockFormat(block);
            else
                cursor.insertBlock(block);
            firstParagraph = false;
            firstOfPage = false;
            for (const PreparedObject* object : band) {
                if (object != band.first())
                    cursor.insertText(QStringLiteral("\t"));
                if (object->kind() == ObjectKind::Text) {
                    cursor.insertText(object->lines.join(QChar::LineSeparator), charFormat(*object));
                    continue;
                }
                const QUrl name(QStringLiteral("picture%1.png").arg(++pictures));
                document.addResource(QTextDocument::ImageResource, name, object->picture());
                QTextImageFormat image;
                image.setName(name.toString());
                image.setWidth(object->rect.width() * kPointsPerMm);
                image.setHeight(object->rect.height() * kPointsPerMm);
                cursor.insertImage(image);
            }
        }
    }
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QTextDocumentWriter writer(&buffer, QByteArrayLiteral("ODF"));
    if (!writer.write(&document))
        throw EReportFileError(RKText(rktext::CantCreate).arg(report.title, QStringLiteral("OpenDocument")));
    return buffer.data();
}
