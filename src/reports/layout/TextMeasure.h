#pragma once

// Fonts and text lines as the engine measures them. Lines are broken once, while a report
// is prepared, at a fixed reference resolution, so a prepared report shows the same lines
// on the screen, on paper and in every export.
//
// Needs a QGuiApplication (fonts); call from the thread that prepares the report.

#include "reports/model/ReportModel.h"

#include <QFont>
#include <QStringList>

// The space between a text object's frame and its text, on every side (mm).
inline constexpr double kTextPadding = 0.5;

QFont ReportFont(const FontSpec& spec);
// The distance from one line's top to the next line's (mm).
double LineHeight(const FontSpec& font);

// A text as lines: the lines that end a paragraph (the last line left out), and those
// broken inside a word (a word longer than the width, or after a hyphen).
struct TextLines
{
    QStringList lines;
    QList<int> paragraphEnds;
    QList<int> wordBreaks;
    // The widest line at the reference resolution, as BreakText measured it; negative when
    // not measured.
    double widest = -1;
};

// The text broken into the lines that fit the width (mm): at its own line breaks, and
// between words (or inside a word longer than the width) when wordWrap is set.
TextLines BreakText(const QString& text, const FontSpec& font, double width, bool wordWrap);
// The same, for those who want the lines and their paragraph ends only.
QStringList BreakLines(const QString& text, const FontSpec& font, double width, bool wordWrap,
                       QList<int>* paragraphEnds = nullptr);

// How wide a line is drawn (mm).
double TextWidth(const QString& line, const FontSpec& font);
// Whether the lines fit: no more than maxLines, none wider than width (mm).
bool LinesFit(const TextLines& text, const FontSpec& font, double width, qsizetype maxLines);
// The lines cut to what fits: at most maxLines (at least one), the last one kept ending
// in "…" when lines were left out, and every line wider than width cut short with "…".
TextLines CutLines(const TextLines& text, const FontSpec& font, double width, qsizetype maxLines);
