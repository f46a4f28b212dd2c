/*
 * Turns a list's columns into a flat text of ";"-terminated fields, three per column (caption,
 * alignment letter, width), and reads such a text back onto designed columns in the same order.
 * alignmentLetter and horizontalAlignment are the two directions of the alignment field; a "U" or
 * any letter other than "C" or "R" reads back as left.
 */
#include "ColumnLayout.h"

namespace {

QChar alignmentLetter(Qt::Alignment alignment)
{
    // Vertical flags and AlignAbsolute are masked off, so AlignLeft with AlignTop still gives "L";
    // AlignJustify or a mix of horizontal flags gives "U".
    switch (alignment & Qt::AlignHorizontal_Mask & ~Qt::AlignAbsolute) {
    case 0:  // no horizontal flag: Qt draws such a column left aligned
    case Qt::AlignLeft:
        return u'L';
    case Qt::AlignRight:
        return u'R';
    case Qt::AlignHCenter:
        return u'C';
    default:
        return u'U';
    }
}

Qt::Alignment horizontalAlignment(QChar letter)
{
    if (letter == u'C')
        return Qt::AlignHCenter;
    if (letter == u'R')
        return Qt::AlignRight;
    return Qt::AlignLeft;
}

}  // namespace

QString EncodeColumnLayout(const QList<ListColumnLayout>& columns)
{
    QString value;
    for (const ListColumnLayout& column : columns) {
        QString caption = column.caption;
        // A ";" left in a caption would split it into two fields and shift every later field onto
        // the wrong column.
        caption.remove(u';').remove(u'\r').remove(u'\n');
        value += caption + u';' + alignmentLetter(column.alignment) + u';'
            + QString::number(column.width) + u';';
    }
    return value;
}

void ApplyColumnLayout(const QString& value, QList<ListColumnLayout>& columns)
{
    QString rest = value;
    // Cuts the text up to the next ";" and the ";" itself; without a ";" the field is empty.
    const auto cutField = [&rest]() -> QString {
        const qsizetype end = rest.indexOf(u';');
        if (end < 0)
            return {};
        const QString field = rest.left(end);
        rest.remove(0, end + 1);
        return field;
    };

    for (ListColumnLayout& column : columns) {
        const QString caption = cutField();
        if (caption.isEmpty())
            return;
        column.caption = caption;

        const QString alignment = cutField();
        if (alignment.isEmpty())
            return;
        // Only the horizontal flags are replaced; the designed vertical alignment stays.
        column.alignment = (column.alignment & ~Qt::AlignHorizontal_Mask)
            | horizontalAlignment(alignment.at(0));

        const QString widthText = cutField();
        if (widthText.isEmpty())
            return;
        bool isNumber = false;
        const int width = widthText.toInt(&isNumber);
        // The two automatic widths, -1 and -2, pass; a width of -3 or a text such as "45px" keeps
        // the designed width.
        if (isNumber && width >= kColumnWidthFitHeader)
            column.width = width;
    }
}
