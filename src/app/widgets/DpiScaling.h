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
