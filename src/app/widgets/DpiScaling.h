#pragma once

// Sizes designed in pixels of a 96 dots-per-inch screen, on the screen a widget shows
// on. Qt already scales logical pixels with a high-resolution screen (QT_SCALE_FACTOR,
// the screen's device pixel ratio); a screen that reports a higher logical resolution on
// top of that (a larger font setting) gets its share here, so that fixed sizes grow with
// the text beside them.

class QWidget;

// The screen's logical resolution over 96 dots per inch.
double DpiScale(const QWidget* widget);
// A designed size on this screen, and a size on this screen back in designed pixels (as
// the settings store them).
int DpiScaled(const QWidget* widget, int designPixels);
int DpiUnscaled(const QWidget* widget, int pixels);
// Scales what a Designer form gives in designed pixels, once, after setupUi: the minimum
// and maximum sizes of its widgets, the margins and spacings of their layouts, a grid's
// column and row minimums, the sizes of spacers and the handles of splitters. Only the
// form's own widgets count (named, not Qt's inner "qt_" parts). Every spacing is taken
// as designed, so a form scaled here states the spacing of each of its layouts (one left
// to the style would be scaled twice).
void DpiScaleForm(QWidget* form);
