#pragma once

// A prepared report: its pages, each a list of objects placed where they are drawn, with
// every expression already replaced by its value and every text already broken into the
// lines it shows. Rendering, printing and the exports only draw or write what is here,
// so a prepared report looks the same at any resolution and can be saved and loaded
// again (as versioned JSON, pictures embedded as PNG).
//
// Plain values; lengths in millimetres from the sheet's top left corner. Loading checks
// everything like a report file (EReportFileError naming file, page, object and property).

#include "reports/model/ReportModel.h"

#include <QImage>
#include <QList>
#include <QSharedData>
#include <QSharedDataPointer>
#include <QSizeF>
#include <QString>
#include <QStringList>

// How a printed object looks: everything it shares with every other printing of the same
// report object. A long report prints the same few objects a million times, so its objects
// share one style each instead of carrying a copy (copy on write: editStyle() parts an
// object's style from the others).
struct PreparedStyle : QSharedData
{
    ObjectKind kind = ObjectKind::Text;
    QString name;  // the report object it came from
    // The kind of band it was printed by: exports leave out the page's own header and
    // footer, and a data band's objects are one record.
    BandKind bandKind = BandKind::MasterData;

    // Text: each line is lineHeight tall from the top of the text area.
    double lineHeight = 0;
    HorizontalAlignment align = HorizontalAlignment::Left;
    VerticalAlignment verticalAlign = VerticalAlignment::Top;
    FontSpec font;
    QColor textColor = Qt::black;

    FrameLines frame;  // a line object draws with frame.line
    QColor fill;

    PictureFit fit = PictureFit::Fit;
    bool centre = true;

    bool operator==(const PreparedStyle& other) const;
};

class PreparedObject
{
public:
    PreparedObject();
    // An object that shares the style given.
    explicit PreparedObject(QSharedDataPointer<PreparedStyle> style) : m_style(std::move(style)) {}

    int band = 0;  // which printed band it belongs to, counted through the report
    // Printed again at the top of a following page (a header that repeats): not a record
    // of its own.
    bool repeated = false;
    QRectF rect;
    QStringList lines;  // text: the lines as shown

    // Picture: null when its file was missing or unreadable (an empty frame is drawn).
    const QImage& picture() const;
    void setPicture(const QImage& picture);

    // Text: the lines that end a paragraph, besides the last line, which always does.
    // Justified text fills the width with every other line.
    const QList<int>& paragraphEnds() const;
    void setParagraphEnds(const QList<int>& ends)
    {
        if (!ends.isEmpty() || m_extra)
            editExtra().paragraphEnds = ends;
    }
    bool endsParagraph(qsizetype line) const;
    // Text: the lines broken inside a word (a word longer than the width, or after a
    // hyphen), which the next line continues without a space.
    const QList<int>& wordBreaks() const;
    void setWordBreaks(const QList<int>& breaks)
    {
        if (!breaks.isEmpty() || m_extra)
            editExtra().wordBreaks = breaks;
    }
    // The text as it was before it was broken into lines: paragraphs joined by "\n",
    // wrapped lines by a space or, inside a word, by nothing.
    QString joinedText() const;

    const PreparedStyle& style() const { return *m_style; }
    PreparedStyle& editStyle() { return *m_style; }
    void shareStyle(const QSharedDataPointer<PreparedStyle>& style) { m_style = style; }

    ObjectKind kind() const { return m_style->kind; }
    const QString& name() const { return m_style->name; }
    double lineHeight() const { return m_style->lineHeight; }
    HorizontalAlignment align() const { return m_style->align; }
    VerticalAlignment verticalAlign() const { return m_style->verticalAlign; }
    const FontSpec& font() const { return m_style->font; }
    const QColor& textColor() const { return m_style->textColor; }
    const FrameLines& frame() const { return m_style->frame; }
    const QColor& fill() const { return m_style->fill; }
    PictureFit fit() const { return m_style->fit; }
    bool centre() const { return m_style->centre; }

    bool operator==(const PreparedObject& other) const;

private:
    // What few objects have, kept apart so that the others do not carry its room.
    struct Extra : QSharedData
    {
        QImage picture;
        QList<int> paragraphEnds;
        QList<int> wordBreaks;
    };
    Extra& editExtra();

    QSharedDataPointer<PreparedStyle> m_style;
    QSharedDataPointer<Extra> m_extra;
};

// A report holds a million objects: its lists grow by moving them as they are, without
// copying each one (every member is a value or an implicitly shared pointer).
Q_DECLARE_TYPEINFO(PreparedObject, Q_RELOCATABLE_TYPE);

struct PreparedPage
{
    QSizeF size{210, 297};
    QList<PreparedObject> objects;

    bool operator==(const PreparedPage&) const = default;
};
Q_DECLARE_TYPEINFO(PreparedPage, Q_RELOCATABLE_TYPE);

struct PreparedReport
{
    QString title;
    QList<PreparedPage> pages;
    // What the user should know of the run that prepared it (a picture that could not be
    // read), each once. Not saved: a loaded report has none.
    QStringList warnings;

    // The same pages under the same title, whatever their runs warned of.
    bool operator==(const PreparedReport& other) const { return title == other.title && pages == other.pages; }
};

// A picture as the PNG bytes that saved reports and exports embed.
QByteArray PngBytes(const QImage& picture);

QByteArray SerializePreparedReport(const PreparedReport& report);
PreparedReport ParsePreparedReport(const QByteArray& bytes, const QString& fileName = {});
void SavePreparedReport(const PreparedReport& report, const QString& fileName);
PreparedReport LoadPreparedReport(const QString& fileName);
