#include "app/widgets/TextFit.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <QStyleOptionHeader>

#include <algorithm>

int HeaderCaptionWidth(const QHeaderView* header, const QString& caption)
{
    // QHeaderView elides the caption to its label rectangle less 4 pixels; the label
    // rectangle is the section less the style's margins.
    QStyleOptionHeader option;
    option.initFrom(header);
    option.orientation = Qt::Horizontal;
    option.text = caption;
    option.fontMetrics = QFontMetrics(header->font());
    constexpr int probe = 1000;
    option.rect = QRect(0, 0, probe, std::max(header->height(), option.fontMetrics.height()));
    const QRect label = header->style()->subElementRect(QStyle::SE_HeaderLabel, &option, header);
    const int margins = probe - label.width();
    return option.fontMetrics.horizontalAdvance(caption) + margins + 4;
}

int CellTextMargins(const QWidget* widget)
{
    // An item's text is drawn inside the cell less the focus frame's margin and a pixel
    // on either side.
    const QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
    return 2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1);
}

int CellTextWidth(const QAbstractItemView* view, const QString& text)
{
    return QFontMetrics(view->font()).horizontalAdvance(text) + CellTextMargins(view) + 1;
}

int FittedSectionWidth(const QHeaderView* header, int section, int minimum, const QStringList& texts)
{
    int width = std::max(minimum, HeaderCaptionWidth(header, header->model()->headerData(
                                                                 section, Qt::Horizontal).toString()));
    const auto* view = qobject_cast<const QAbstractItemView*>(header->parentWidget());
    for (const QString& text : texts)
        width = std::max(width, CellTextWidth(view != nullptr ? view : header, text));
    return width;
}

QString ElidedPath(const QFontMetrics& metrics, const QString& path, int width)
{
    if (metrics.horizontalAdvance(path) <= width)
        return path;
    const qsizetype cut = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\')) + 1;
    const QString name = path.mid(cut);
    const QString folders = path.left(cut);
    const int room = width - metrics.horizontalAdvance(name);
    const QString ellipsis(QChar(0x2026));
    if (!folders.isEmpty() && room >= metrics.horizontalAdvance(ellipsis + folders.back())) {
        // The separator before the name stays, so the cut reads as a cut folder.
        const QString kept = metrics.elidedText(folders.chopped(1), Qt::ElideMiddle,
                                                room - metrics.horizontalAdvance(folders.back()));
        return kept + folders.back() + name;
    }
    return metrics.elidedText(name, Qt::ElideMiddle, width);
}
