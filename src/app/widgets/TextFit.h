#pragma once

// Widths that show a text whole in the font a widget draws it with, and a file path cut
// to a width without losing its file name.
//
// The designed widths of the lists were minimums for the old 8-point system font at 96
// dots per inch; today's desktop fonts are wider, and German captions longer. A column is
// therefore as wide as the largest of its designed width, its caption in the header and
// its typical values in the list, each with the margins Qt draws them with.
//
// User-interface thread only.

#include <QString>
#include <QStringList>

class QAbstractItemView;
class QFontMetrics;
class QHeaderView;
class QWidget;

// The narrowest section of the header that draws the caption unelided.
int HeaderCaptionWidth(const QHeaderView* header, const QString& caption);

// What an item view's cell keeps free beside its text (no icon, no check box); widget may
// be nullptr (the application's style).
int CellTextMargins(const QWidget* widget);
// The narrowest cell of the view that draws the text unelided.
int CellTextWidth(const QAbstractItemView* view, const QString& text);

// The width of a section that shows its caption and every one of the texts whole, and is
// at least minimum wide.
int FittedSectionWidth(const QHeaderView* header, int section, int minimum, const QStringList& texts);

// The path as it fits into width pixels: whole when it fits; otherwise the folders are
// cut in their middle ("/home/ann/…/2004/roll 12.sdf") so the file name stays whole, and
// only a name that is itself too long is cut, in its middle too.
QString ElidedPath(const QFontMetrics& metrics, const QString& path, int width);
