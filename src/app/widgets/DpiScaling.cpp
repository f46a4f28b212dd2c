/*
 * Converts pixel sizes designed for 96 dots per inch to the widget's logical resolution and back,
 * and rescales a built form in place. DpiScaleForm visits the form and its named children, scaling
 * minimum and maximum sizes and splitter handles, and hands each widget's layout to scaleLayout,
 * which recurses into nested layouts to scale margins, spacings, grid minimums and spacers.
 */
#include "app/widgets/DpiScaling.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QSplitter>
#include <QWidget>

namespace {

// unset marks a dimension left as it is: 0 for minimums, QWIDGETSIZE_MAX for maximums, so an
// unlimited maximum stays unlimited.
QSize scaledSize(const QWidget* widget, QSize size, int unset)
{
    if (size.width() != unset)
        size.setWidth(DpiScaled(widget, size.width()));
    if (size.height() != unset)
        size.setHeight(DpiScaled(widget, size.height()));
    return size;
}

void scaleLayout(const QWidget* widget, QLayout* layout)
{
    // Only positive values are scaled; zero stays zero and a negative spacing, left to the style,
    // passes unchanged.
    const auto scaled = [widget](int pixels) { return pixels > 0 ? DpiScaled(widget, pixels) : pixels; };
    const QMargins margins = layout->contentsMargins();
    layout->setContentsMargins(scaled(margins.left()), scaled(margins.top()), scaled(margins.right()),
                               scaled(margins.bottom()));
    if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
        grid->setHorizontalSpacing(scaled(grid->horizontalSpacing()));
        grid->setVerticalSpacing(scaled(grid->verticalSpacing()));
        for (int column = 0; column < grid->columnCount(); ++column)
            grid->setColumnMinimumWidth(column, scaled(grid->columnMinimumWidth(column)));
        for (int row = 0; row < grid->rowCount(); ++row)
            grid->setRowMinimumHeight(row, scaled(grid->rowMinimumHeight(row)));
    } else {
        layout->setSpacing(scaled(layout->spacing()));
    }
    for (int index = 0; index < layout->count(); ++index) {
        QLayoutItem* item = layout->itemAt(index);
        if (QLayout* inner = item->layout()) {
            scaleLayout(widget, inner);
        } else if (QSpacerItem* spacer = item->spacerItem()) {
            // changeSize sets the policies too, so the spacer's own are passed back.
            const QSizePolicy policy = spacer->sizePolicy();
            const QSize size = scaledSize(widget, spacer->sizeHint(), 0);
            spacer->changeSize(size.width(), size.height(), policy.horizontalPolicy(), policy.verticalPolicy());
        }
    }
    // Makes the layout recompute with the new sizes.
    layout->invalidate();
}

}  // namespace

double DpiScale(const QWidget* widget)
{
    return widget->logicalDpiX() / 96.0;
}

int DpiScaled(const QWidget* widget, int designPixels)
{
    // At 120 dpi a designed 10 gives 12.5, rounded to 13; DpiUnscaled turns 13 back into 10.4,
    // rounded to 10.
    return qRound(designPixels * widget->logicalDpiX() / 96.0);
}

int DpiUnscaled(const QWidget* widget, int pixels)
{
    return qRound(pixels * 96.0 / widget->logicalDpiX());
}

void DpiScaleForm(QWidget* form)
{
    QList<QWidget*> widgets = form->findChildren<QWidget*>();
    widgets.prepend(form);
    for (QWidget* widget : std::as_const(widgets)) {
        const QString name = widget->objectName();
        // The form itself is scaled even when unnamed; a skipped child keeps its layout unscaled
        // too.
        if (widget != form && (name.isEmpty() || name.startsWith(QLatin1String("qt_"))))
            continue;
        widget->setMinimumSize(scaledSize(widget, widget->minimumSize(), 0));
        widget->setMaximumSize(scaledSize(widget, widget->maximumSize(), QWIDGETSIZE_MAX));
        if (auto* splitter = qobject_cast<QSplitter*>(widget))
            splitter->setHandleWidth(DpiScaled(widget, splitter->handleWidth()));
        if (QLayout* layout = widget->layout())
            scaleLayout(widget, layout);
    }
}
