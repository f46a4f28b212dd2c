#pragma once

// The report engine's messages, read by the user in a window or on the command line.
// Translatable sources of the "Rollkeeper" context, like the other layers' messages;
// call RKText() for the text and fill in its %1, %2, ...

#include "model/Texts.h"

namespace rktext {

inline constexpr char ReportFileKind[] = QT_TRANSLATE_NOOP("Rollkeeper", "a report file");
inline constexpr char PreparedReportKind[] = QT_TRANSLATE_NOOP("Rollkeeper", "a prepared report");

// A report file's content. %1: the file; %2: where in it (the places below, joined by
// ", "); %3: what is wrong there.
inline constexpr char ReportFault[] = QT_TRANSLATE_NOOP("Rollkeeper", "%1: %2: %3");
inline constexpr char ReportNotJson[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "%1: line %2, column %3: not a report file (%4)");
inline constexpr char PlaceTop[] = QT_TRANSLATE_NOOP("Rollkeeper", "the report");
inline constexpr char PlaceBand[] = QT_TRANSLATE_NOOP("Rollkeeper", "band \"%1\"");
inline constexpr char PlaceBandNumber[] = QT_TRANSLATE_NOOP("Rollkeeper", "band %1");
inline constexpr char PlaceObject[] = QT_TRANSLATE_NOOP("Rollkeeper", "object \"%1\"");
inline constexpr char PlaceObjectNumber[] = QT_TRANSLATE_NOOP("Rollkeeper", "object %1");
inline constexpr char PlaceQuery[] = QT_TRANSLATE_NOOP("Rollkeeper", "query %1");
inline constexpr char PlaceVariable[] = QT_TRANSLATE_NOOP("Rollkeeper", "variable %1");
inline constexpr char PlacePage[] = QT_TRANSLATE_NOOP("Rollkeeper", "page %1");
inline constexpr char PlaceProperty[] = QT_TRANSLATE_NOOP("Rollkeeper", "property \"%1\"");

inline constexpr char NotAReportFile[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "not a report file of this program (\"format\" is not \"%1\")");
inline constexpr char NewerReportVersion[] = QT_TRANSLATE_NOOP(
    "Rollkeeper", "written by a newer version of the program (file version %1, this program reads up to %2)");
inline constexpr char ExpectedObject[] = QT_TRANSLATE_NOOP("Rollkeeper", "expected an object in {...}");
inline constexpr char ExpectedList[] = QT_TRANSLATE_NOOP("Rollkeeper", "expected a list in [...]");
inline constexpr char ExpectedNumber[] = QT_TRANSLATE_NOOP("Rollkeeper", "expected a number");
inline constexpr char ExpectedText[] = QT_TRANSLATE_NOOP("Rollkeeper", "expected a text in quotes");
inline constexpr char ExpectedBoolean[] = QT_TRANSLATE_NOOP("Rollkeeper", "expected true or false");
inline constexpr char ExpectedColour[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "expected a colour such as \"#1a2b3c\", \"#801a2b3c\" or \"none\"");
inline constexpr char ExpectedMargins[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "expected four numbers: left, top, right, bottom");
inline constexpr char ExpectedLineNumber[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "expected the numbers of lines of the text, from 0");
inline constexpr char ExpectedBase64[] = QT_TRANSLATE_NOOP("Rollkeeper", "expected Base64 data");
inline constexpr char PropertyMissing[] = QT_TRANSLATE_NOOP("Rollkeeper", "missing");
inline constexpr char PropertyUnknown[] = QT_TRANSLATE_NOOP("Rollkeeper", "unknown property");
// %1: the value found, %2: the values allowed.
inline constexpr char UnknownChoice[] = QT_TRANSLATE_NOOP("Rollkeeper", "\"%1\" is none of %2");
inline constexpr char OutOfRange[] = QT_TRANSLATE_NOOP("Rollkeeper", "%1 is not from %2 to %3");
inline constexpr char NameUsedTwice[] = QT_TRANSLATE_NOOP("Rollkeeper", "the name \"%1\" is used twice");
inline constexpr char NameEmpty[] = QT_TRANSLATE_NOOP("Rollkeeper", "the name is empty");
inline constexpr char NoSuchBand[] = QT_TRANSLATE_NOOP("Rollkeeper", "there is no band \"%1\"");
inline constexpr char ChildOfItself[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "the child band \"%1\" leads back to this band");

// Expressions. %1: the object (or band, variable) whose expression it is; %2: where.
inline constexpr char ExpressionFault[] = QT_TRANSLATE_NOOP("Rollkeeper", "%1, column %2: %3");
inline constexpr char ExpressionFaultOnLine[] = QT_TRANSLATE_NOOP("Rollkeeper", "%1, line %2, column %3: %4");
inline constexpr char ExpectedToken[] = QT_TRANSLATE_NOOP("Rollkeeper", "expected %1");
inline constexpr char UnexpectedToken[] = QT_TRANSLATE_NOOP("Rollkeeper", "unexpected \"%1\"");
inline constexpr char UnexpectedEnd[] = QT_TRANSLATE_NOOP("Rollkeeper", "the expression ends too early");
inline constexpr char UnclosedText[] = QT_TRANSLATE_NOOP("Rollkeeper", "the text in quotes is not closed");
inline constexpr char UnclosedBracket[] = QT_TRANSLATE_NOOP("Rollkeeper", "\"[\" is not closed by \"]\"");
inline constexpr char AFieldName[] = QT_TRANSLATE_NOOP("Rollkeeper", "a field name");
inline constexpr char ABandName[] = QT_TRANSLATE_NOOP("Rollkeeper", "the name of a data band");
inline constexpr char EmptyExpression[] = QT_TRANSLATE_NOOP("Rollkeeper", "empty expression");
inline constexpr char UnknownName[] = QT_TRANSLATE_NOOP("Rollkeeper", "unknown name %1");
inline constexpr char UnknownFunction[] = QT_TRANSLATE_NOOP("Rollkeeper", "unknown function %1");
// %1: the function, %2: how many arguments it takes.
inline constexpr char WrongArgumentCount[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "%1 takes %2 arguments");
inline constexpr char AggregateOutsideReport[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "%1 is counted only while a report is prepared");
inline constexpr char TextsDoNotCompute[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "texts can only be joined with +");
inline constexpr char DivisionByZero[] = QT_TRANSLATE_NOOP("Rollkeeper", "division by zero");
inline constexpr char DateOutOfRange[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "the date would lie outside the years 1 to 9999");
inline constexpr char WholeNumberOverflow[] = QT_TRANSLATE_NOOP(
    "Rollkeeper", "the whole number would lie outside -9223372036854775808 to 9223372036854775807");
inline constexpr char TooLargeForDivMod[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "DIV and MOD take whole numbers of at most 19 digits");
inline constexpr char TooDeep[] = QT_TRANSLATE_NOOP("Rollkeeper", "the expression is nested too deeply");

// The data of a report. %1: the query's name.
inline constexpr char QueryFailed[] = QT_TRANSLATE_NOOP("Rollkeeper", "The report's query \"%1\" failed: ");
inline constexpr char QueryRefused[] = QT_TRANSLATE_NOOP(
    "Rollkeeper", "a report may only read the database; this query would change it or its connection (%1)");
inline constexpr char QueryNotOneStatement[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "a report's query is one SELECT statement; more follows at character %1");
// A query that went beyond its bounds. %1: the bound.
inline constexpr char QueryTooManyRows[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "it gives more than %1 rows, more than a report's query may give");
inline constexpr char QueryTooMuchMemory[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "it needs more than %1 MB of memory, more than a report's query may take");
inline constexpr char QueryValueTooLarge[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "one of its values is larger than %1 MB, more than a report's query may take");
inline constexpr char QueryTooMuchWork[] = QT_TRANSLATE_NOOP(
    "Rollkeeper", "it has not ended after %1 million steps, more than a report's query may take");
inline constexpr char ReportCancelled[] = QT_TRANSLATE_NOOP("Rollkeeper", "the report was cancelled");
// %1: the database the query names, %2: the one a report may name.
inline constexpr char UnknownDatabase[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "there is no database \"%1\" (a report's queries run on \"%2\")");

// %1: the band, %2: the data set it names.
inline constexpr char UnknownDataSet[] = QT_TRANSLATE_NOOP("Rollkeeper", "band \"%1\": there is no data set \"%2\"");
// %1: the variable.
inline constexpr char VariableLoop[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "variable %1: its value depends on itself");

// The categories of the report functions, as the designer lists them.
// The page setup of a report. %1: the sheet's width, %2: its height, %3: the margins
// (left, top, right, bottom), all in millimetres.
inline constexpr char PageWithoutRoom[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "the margins %3 mm leave nothing to print on of the %1 × %2 mm sheet");
// %1: the length of the sheet's side that is too long, %2: the longest a side may be (mm).
inline constexpr char PageTooLarge[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "a page %1 mm long is larger than the largest a PDF holds, %2 mm (200 inches)");

// The layout of prepared pages; %1, %2: the objects.
inline constexpr char TextsOverlap[] = QT_TRANSLATE_NOOP("Rollkeeper", "the texts of \"%1\" and \"%2\" print over each other");
inline constexpr char TextTallerThanObject[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "the text of \"%1\" has more lines than its object is tall");
inline constexpr char TextWiderThanObject[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "a line of \"%1\" is wider than its object");
inline constexpr char TextOffPrintableArea[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "the text of \"%1\" leaves the printable area of the page");
inline constexpr char RowTorn[] = QT_TRANSLATE_NOOP(
    "Rollkeeper", "the row of \"%1\" goes on on the next page although it would fit on one page");

// A picture object's file, which leaves its frame empty. %1: the file; %2: the reader's
// reason.
inline constexpr char ReportPictureMissing[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "The picture %1 does not exist; its frame stays empty");
inline constexpr char ReportPictureNotAFile[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "The picture %1 is not a file; its frame stays empty");
inline constexpr char ReportPictureUnreadable[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "The picture %1 could not be read (%2); its frame stays empty");

inline constexpr char CategoryDateAndTime[] = QT_TRANSLATE_NOOP("Rollkeeper", "Date and time");
inline constexpr char CategoryInterpreter[] = QT_TRANSLATE_NOOP("Rollkeeper", "Interpreter");
inline constexpr char CategoryText[] = QT_TRANSLATE_NOOP("Rollkeeper", "Text");
inline constexpr char CategoryNumbers[] = QT_TRANSLATE_NOOP("Rollkeeper", "Numbers");
inline constexpr char CategoryAggregates[] = QT_TRANSLATE_NOOP("Rollkeeper", "Aggregates");

}  // namespace rktext
