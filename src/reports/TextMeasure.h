#pragma once

// Fonts and text lines as the engine measures them. Lines are broken once, while a report
// is prepared, at a fixed reference resolution, so a prepared report shows the same lines
// on the screen, on paper and in every export.
//
// Needs a QGuiApplication (fonts); call from the thread that prepares the report.

#include "reports/ReportModel.h"

#include <QFont>
#include <QStringList>

// The space between a text object's frame and its text, on every side (mm).
inline constexpr double kTextPadding = 0.5;

QFont ReportFont(const FontSpec& spec);
// The distance from one line's top to the next line's (mm).
double LineHeight(const FontSpec& font);
// The text broken into the lines that fit the width (mm): at its own line breaks, and
// between words (or inside a word longer than the width) when wordWrap is set. The lines
// that end a paragraph of the text, the last one left out, go to paragraphEnds.
QStringList BreakLines(const QString& text, const FontSpec& font, double width, bool wordWrap,
                       QList<int>* paragraphEnds = nullptr);
