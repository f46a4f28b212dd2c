#pragma once

// A report layout as the user designs it and a .frf file stores it: the page setup, the
// bands in their order, the objects on each band, the report's queries and variables.
//
// Plain values: copy them freely. Lengths are millimetres, font sizes points; an object's
// rectangle is relative to the top left corner of its band. Nothing here checks the values
// (the file reader does); the engine accepts any layout the reader returns.

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QMarginsF>
#include <QRectF>
#include <QSizeF>
#include <QString>

enum class PaperSize { A4, A5, A3, Letter, Legal, Custom };
enum class PageOrientation { Portrait, Landscape };
// How the data bands fill a page of several columns: down the first column and then the
// next (a list), or across a row of columns and then the next row (a contact sheet).
enum class ColumnOrder { Down, Across };

// PDF's own limit of a page's side, 14400 units of 1/72 inch (mm).
inline constexpr double kLargestPageSide = 200 * 25.4;

struct PageSetup
{
    PaperSize paper = PaperSize::A4;
    QSizeF customSize{210, 297};  // used by PaperSize::Custom, portrait
    PageOrientation orientation = PageOrientation::Portrait;
    QMarginsF margins{10, 10, 10, 10};
    int columns = 1;
    double columnGap = 0;
    ColumnOrder columnOrder = ColumnOrder::Down;

    // The sheet as it lies, orientation applied.
    QSizeF sheetSize() const;
    // The printable area inside the margins, in page coordinates.
    QRectF printableRect() const;
    double columnWidth() const;
    // Empty when the page can be printed; else what is wrong, naming the value: margins that
    // leave no room to print on, or a sheet larger than a PDF page can be (200 inches).
    QString fault() const;

    bool operator==(const PageSetup&) const = default;
};

// The band kinds. Master and detail bands run over a data set each, the detail data set
// following the current master row; a group header starts and a group footer ends every
// run of master rows with the same value of the group's expression.
enum class BandKind {
    ReportTitle,
    ReportSummary,
    PageHeader,
    PageFooter,
    MasterHeader,
    MasterData,
    MasterFooter,
    DetailHeader,
    DetailData,
    DetailFooter,
    GroupHeader,
    GroupFooter,
    Child
};

struct BandOptions
{
    bool stretch = false;           // grows with its stretching objects, keeping the room below them
    bool keepTogether = false;      // a master row with its details moves to the next page whole
    bool startNewPage = false;      // printed at the top of a new page
    bool printOnFirstPage = true;   // page header and footer
    bool printOnLastPage = true;
    bool repeatHeader = false;      // a data band's header again on every page it continues on
    // On a data band, its header and footer, on a header or footer itself: left out when
    // the data band has no row.
    bool hideIfEmpty = false;

    bool operator==(const BandOptions&) const = default;
};

enum class ObjectKind { Text, Line, Rectangle, Picture };
enum class HorizontalAlignment { Left, Centre, Right, Justify };
enum class VerticalAlignment { Top, Centre, Bottom };
enum class PictureFit { Stretch, Fit, Original };

struct FontSpec
{
    QString family = QStringLiteral("Sans Serif");
    double size = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    bool operator==(const FontSpec&) const = default;
};

struct LineStyle
{
    double width = 0.2;
    QColor color = Qt::black;

    bool operator==(const LineStyle&) const = default;
};

// Which sides of an object's rectangle get a line.
struct FrameLines
{
    bool left = false, top = false, right = false, bottom = false;
    LineStyle line;

    bool any() const { return left || top || right || bottom; }
    bool operator==(const FrameLines&) const = default;
};

// How a text object shows a value that is a number or a date. The pattern of a number is
// "0.00" style (decimals after the point, "," before it for thousands groups), of a date
// Qt's "dd.MM.yyyy" style; an empty pattern uses the locale's own short form.
enum class FormatKind { None, Number, Date };
struct DisplayFormat
{
    FormatKind kind = FormatKind::None;
    QString pattern;

    bool operator==(const DisplayFormat&) const = default;
};

struct ReportObject
{
    ObjectKind kind = ObjectKind::Text;
    QString name;
    QRectF rect;  // mm, relative to the band; a line runs from its top left to its bottom right

    // Text: literal text with expressions inside "[...]".
    QString text;
    bool wordWrap = true;
    bool stretch = false;  // grows with its text, in a band that stretches
    // A text that does not fit and cannot stretch is shown in a smaller font (down to half
    // its size) rather than cut short with "…".
    bool shrink = false;
    HorizontalAlignment align = HorizontalAlignment::Left;
    VerticalAlignment verticalAlign = VerticalAlignment::Top;
    FontSpec font;
    QColor textColor = Qt::black;
    DisplayFormat format;

    // Text and rectangle: the frame lines and the fill (invalid: none). A line object
    // draws with frame.line.
    FrameLines frame;
    QColor fill;

    // Picture: an expression giving a file path, or embedded bytes (PNG, JPEG, ...).
    QString pictureExpression;
    QByteArray embeddedPicture;
    PictureFit fit = PictureFit::Fit;
    bool centre = true;

    bool operator==(const ReportObject&) const = default;
};

struct ReportBand
{
    BandKind kind = BandKind::MasterData;
    QString name;
    double height = 10;
    QString dataSet;          // master and detail data bands
    QString groupExpression;  // group headers
    QString child;            // name of a child band printed right after this one
    BandOptions options;
    QList<ReportObject> objects;

    bool operator==(const ReportBand&) const = default;
};

// A query of the report's own, run read-only on the database it names ("DB.DB", the
// active view's connection); its rows are a data set under the query's name.
struct ReportQuery
{
    QString name;
    QString database = QStringLiteral("DB.DB");
    QString sql;

    bool operator==(const ReportQuery&) const = default;
};

struct ReportVariable
{
    QString name;
    QString expression;

    bool operator==(const ReportVariable&) const = default;
};

struct Report
{
    QString title;
    PageSetup page;
    bool doublePass = false;  // prepared twice so that the total of pages is known
    QList<ReportQuery> queries;
    QList<ReportVariable> variables;
    QList<ReportBand> bands;

    const ReportBand* band(const QString& name) const;
    bool operator==(const Report&) const = default;
};
