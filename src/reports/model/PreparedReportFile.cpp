/*
 * Saves and loads prepared reports as JSON framed by a format name and a version number.
 * writeObject turns one object into an ordered JSON object, leaving out members that equal those
 * of a default-constructed PreparedStyle. readObject reads the object back through JsonScope: it
 * rejects unknown keys and out-of-range values, and fills in missing members from the same
 * defaults. Objects made by the default constructor share one static default style until editStyle
 * is called. Pictures, paragraph ends and word breaks live in an Extra that is created only when
 * one of them is set. SerializePreparedReport and ParsePreparedReport handle the pages, while the
 * Save and Load wrappers add atomic writing and reading of the file.
 */
#include "reports/model/PreparedReport.h"

#include "reports/model/FrfFile.h"
#include "reports/model/FrfNames.h"
#include "reports/model/FrfParts.h"
#include "reports/ReportErrors.h"
#include "reports/ReportTexts.h"

#include <QBuffer>

#include <cmath>
#include <limits>

namespace {

// A file whose format member differs from this text is refused, and so is one whose version is
// above kVersion.
constexpr char kFormat[] = "Rollkeeper prepared report";
constexpr int kVersion = 1;

JsonNode writeObject(const PreparedObject& object)
{
    // A freshly built style serves as the reference for which members can be left out, because
    // readObject restores the same values when they are missing.
    const PreparedStyle defaults;
    const PreparedStyle& style = object.style();
    JsonNode node = JsonNode::object();
    node.add(QStringLiteral("kind"), JsonNode(ChoiceName<ObjectKind>(frf::kObjectKinds, style.kind)));
    if (!style.name.isEmpty())
        node.add(QStringLiteral("name"), style.name);
    if (style.bandKind != defaults.bandKind)
        node.add(QStringLiteral("bandKind"), JsonNode(ChoiceName<BandKind>(frf::kBandKinds, style.bandKind)));
    // Band and rectangle are written for every object, even when they are zero.
    node.add(QStringLiteral("band"), object.band);
    if (object.repeated)
        node.add(QStringLiteral("repeated"), true);
    node.add(QStringLiteral("x"), object.rect.x())
        .add(QStringLiteral("y"), object.rect.y())
        .add(QStringLiteral("width"), object.rect.width())
        .add(QStringLiteral("height"), object.rect.height());
    if (!object.lines.isEmpty()) {
        JsonNode lines = JsonNode::array();
        for (const QString& line : object.lines)
            lines.append(line);
        node.add(QStringLiteral("lines"), lines);
    }
    // Beside the lines always; without lines whenever it was set, so that the object reads
    // back as it was.
    if (!object.lines.isEmpty() || style.lineHeight != defaults.lineHeight)
        node.add(QStringLiteral("lineHeight"), style.lineHeight);
    if (!object.paragraphEnds().isEmpty()) {
        JsonNode ends = JsonNode::array();
        for (const int line : object.paragraphEnds())
            ends.append(line);
        node.add(QStringLiteral("paragraphEnds"), ends);
    }
    if (!object.wordBreaks().isEmpty()) {
        JsonNode breaks = JsonNode::array();
        for (const int line : object.wordBreaks())
            breaks.append(line);
        node.add(QStringLiteral("wordBreaks"), breaks);
    }
    if (style.align != defaults.align)
        node.add(QStringLiteral("align"), JsonNode(ChoiceName<HorizontalAlignment>(frf::kAlignments, style.align)));
    if (style.verticalAlign != defaults.verticalAlign) {
        node.add(QStringLiteral("verticalAlign"),
                 JsonNode(ChoiceName<VerticalAlignment>(frf::kVerticalAlignments, style.verticalAlign)));
    }
    AddNested(node, "font", WriteFont(style.font));
    if (style.textColor != defaults.textColor)
        node.add(QStringLiteral("textColor"), ColourName(style.textColor));
    AddNested(node, "frame", WriteFrame(style.frame));
    // A default QColor is invalid and stands for no fill, so only a valid colour is written.
    if (style.fill.isValid())
        node.add(QStringLiteral("fill"), ColourName(style.fill));
    if (!object.picture().isNull())
        node.add(QStringLiteral("picture"), QString::fromLatin1(PngBytes(object.picture()).toBase64()));
    if (style.fit != defaults.fit)
        node.add(QStringLiteral("fit"), JsonNode(ChoiceName<PictureFit>(frf::kPictureFits, style.fit)));
    if (style.centre != defaults.centre)
        node.add(QStringLiteral("centre"), style.centre);
    return node;
}

PreparedObject readObject(const JsonScope& scope)
{
    using frf::kMaxLength;
    // Any key outside this list makes the read fail, so a misspelt property is reported instead of
    // silently ignored.
    scope.allowOnly({"kind", "name", "bandKind", "band", "repeated", "x", "y", "width", "height", "lines",
                     "lineHeight", "paragraphEnds", "wordBreaks", "align", "verticalAlign", "font", "textColor", "frame", "fill", "picture", "fit", "centre"});
    PreparedObject object;
    // Changing the style through editStyle detaches it from the shared default, so the values read
    // here stay with this object alone.
    PreparedStyle& style = object.editStyle();
    style.kind = scope.choice<ObjectKind>(QStringLiteral("kind"), frf::kObjectKinds, ObjectKind::Text);
    style.name = scope.text(QStringLiteral("name"));
    style.bandKind = scope.choice<BandKind>(QStringLiteral("bandKind"), frf::kBandKinds, style.bandKind);
    object.band = scope.integer(QStringLiteral("band"), 0, 0, std::numeric_limits<int>::max());
    object.repeated = scope.boolean(QStringLiteral("repeated"), false);
    // Position may be negative, but width and height may not; all four are bounded by kMaxLength.
    object.rect = QRectF(scope.number(QStringLiteral("x"), 0, -kMaxLength, kMaxLength),
                         scope.number(QStringLiteral("y"), 0, -kMaxLength, kMaxLength),
                         scope.number(QStringLiteral("width"), 0, 0, kMaxLength),
                         scope.number(QStringLiteral("height"), 0, 0, kMaxLength));
    for (const QJsonValue& line : scope.list(QStringLiteral("lines"))) {
        if (!line.isString())
            scope.fail(QStringLiteral("lines"), RKText(rktext::ExpectedText));
        object.lines.append(line.toString());
    }
    const auto lineNumbers = [&](const QString& key) {
        QList<int> numbers;
        for (const QJsonValue& line : scope.list(key)) {
            const double index = line.toDouble(-1);
            if (!line.isDouble() || index < 0 || index >= object.lines.size() || index != std::floor(index))
                scope.fail(key, RKText(rktext::ExpectedLineNumber));
            numbers.append(static_cast<int>(index));
        }
        return numbers;
    };
    // Empty lists do not create the Extra, so plain text objects stay without one.
    object.setParagraphEnds(lineNumbers(QStringLiteral("paragraphEnds")));
    object.setWordBreaks(lineNumbers(QStringLiteral("wordBreaks")));
    style.lineHeight = scope.number(QStringLiteral("lineHeight"), 0, 0, kMaxLength);
    style.align = scope.choice<HorizontalAlignment>(QStringLiteral("align"), frf::kAlignments, style.align);
    style.verticalAlign =
        scope.choice<VerticalAlignment>(QStringLiteral("verticalAlign"), frf::kVerticalAlignments, style.verticalAlign);
    style.font = ReadFont(scope);
    style.textColor = scope.colour(QStringLiteral("textColor"), style.textColor);
    style.frame = ReadFrame(scope);
    style.fill = scope.colour(QStringLiteral("fill"), style.fill);
    const QByteArray png = scope.base64(QStringLiteral("picture"));
    QImage picture;
    // An absent or empty picture leaves the image null; bytes that do not decode as PNG fail the
    // read.
    if (!png.isEmpty() && !picture.loadFromData(png, "PNG"))
        scope.fail(QStringLiteral("picture"), RKText(rktext::ExpectedBase64));
    object.setPicture(picture);
    style.fit = scope.choice<PictureFit>(QStringLiteral("fit"), frf::kPictureFits, style.fit);
    style.centre = scope.boolean(QStringLiteral("centre"), style.centre);
    return object;
}

}  // namespace

QByteArray PngBytes(const QImage& picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

bool PreparedStyle::operator==(const PreparedStyle& other) const
{
    return kind == other.kind && name == other.name && bandKind == other.bandKind && lineHeight == other.lineHeight && align == other.align &&
           verticalAlign == other.verticalAlign && font == other.font && textColor == other.textColor &&
           frame == other.frame && fill == other.fill && fit == other.fit && centre == other.centre;
}

namespace {

const QSharedDataPointer<PreparedStyle>& defaultStyle()
{
    // One static default style is shared by every default-constructed object until its style is
    // edited.
    static const QSharedDataPointer<PreparedStyle> style(new PreparedStyle);
    return style;
}

}  // namespace

PreparedObject::PreparedObject() : m_style(defaultStyle()) {}

const QImage& PreparedObject::picture() const
{
    // The static null image gives callers a reference that stays valid when the object has no
    // Extra.
    static const QImage none;
    return m_extra ? m_extra->picture : none;
}

void PreparedObject::setPicture(const QImage& picture)
{
    if (!picture.isNull() || m_extra)
        editExtra().picture = picture;
}

const QList<int>& PreparedObject::paragraphEnds() const
{
    static const QList<int> none;
    return m_extra ? m_extra->paragraphEnds : none;
}

bool PreparedObject::endsParagraph(qsizetype line) const
{
    return line + 1 >= lines.size() || paragraphEnds().contains(static_cast<int>(line));
}

const QList<int>& PreparedObject::wordBreaks() const
{
    static const QList<int> none;
    return m_extra ? m_extra->wordBreaks : none;
}

QString PreparedObject::joinedText() const
{
    QString text;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            // A paragraph end takes precedence over a word break on the same line. For example,
            // lines "ab", "cd", "ef" with paragraph end 0 and word break 1 join as "ab\ncdef".
            if (paragraphEnds().contains(static_cast<int>(i - 1)))
                text += QLatin1Char('\n');
            else if (!wordBreaks().contains(static_cast<int>(i - 1)))
                text += QLatin1Char(' ');
        }
        text += lines[i];
    }
    return text;
}

PreparedObject::Extra& PreparedObject::editExtra()
{
    // Created on first use; access through the non-const pointer detaches an Extra shared with a
    // copy before it is changed.
    if (!m_extra)
        m_extra = new Extra;
    return *m_extra;
}

bool PreparedObject::operator==(const PreparedObject& other) const
{
    // Pictures compare by their pixels: a loaded PNG may come back in another format.
    const auto pixels = [](const QImage& image) {
        // Both images are brought to one pixel format, so a PNG read back in another format still
        // compares equal.
        return image.isNull() ? QImage() : image.convertToFormat(QImage::Format_ARGB32);
    };
    return band == other.band && rect == other.rect && lines == other.lines &&
           repeated == other.repeated && paragraphEnds() == other.paragraphEnds() &&
           wordBreaks() == other.wordBreaks() && style() == other.style() &&
           pixels(picture()) == pixels(other.picture());
}

QByteArray SerializePreparedReport(const PreparedReport& report)
{
    JsonNode top = JsonNode::object();
    // Format and version come first in the written text, ahead of the pages.
    top.add(QStringLiteral("format"), JsonNode(kFormat)).add(QStringLiteral("version"), kVersion);
    if (!report.title.isEmpty())
        top.add(QStringLiteral("title"), report.title);
    JsonNode pages = JsonNode::array();
    for (const PreparedPage& page : report.pages) {
        JsonNode objects = JsonNode::array();
        for (const PreparedObject& object : page.objects)
            objects.append(writeObject(object));
        pages.append(JsonNode::object()
                         .add(QStringLiteral("width"), page.size.width())
                         .add(QStringLiteral("height"), page.size.height())
                         .add(QStringLiteral("objects"), objects));
    }
    top.add(QStringLiteral("pages"), pages);
    return top.toJson();
}

PreparedReport ParsePreparedReport(const QByteArray& bytes, const QString& fileName)
{
    const JsonScope top(fileName, {}, ParseJsonObject(bytes, fileName));
    // The format is checked before the version and before unknown keys, so a file of another kind
    // is reported as such rather than for its members.
    if (top.text(QStringLiteral("format")) != QLatin1String(kFormat))
        top.fail(QStringLiteral("format"), RKText(rktext::NotAReportFile).arg(QLatin1String(kFormat)));
    const int version = top.integer(QStringLiteral("version"), 0, 1, std::numeric_limits<int>::max());
    // A version newer than kVersion is refused with both numbers in the message.
    if (version > kVersion)
        top.fail(QStringLiteral("version"), RKText(rktext::NewerReportVersion).arg(version).arg(kVersion));
    top.allowOnly({"format", "version", "title", "pages"});
    PreparedReport report;
    report.title = top.text(QStringLiteral("title"));
    const QJsonArray pages = top.list(QStringLiteral("pages"));
    for (qsizetype p = 0; p < pages.size(); ++p) {
        // Each page's errors name it by its position counted from 1, and each object below it
        // likewise.
        const JsonScope page = top.element(pages[p], RKText(rktext::PlacePage).arg(p + 1), QStringLiteral("pages"));
        page.allowOnly({"width", "height", "objects"});
        PreparedPage prepared;
        // Missing sizes default to 210 by 297 mm, the same as PreparedPage's own default; each
        // side must be at least 1 mm.
        prepared.size = QSizeF(page.number(QStringLiteral("width"), 210, 1, frf::kMaxLength),
                               page.number(QStringLiteral("height"), 297, 1, frf::kMaxLength));
        const QJsonArray objects = page.list(QStringLiteral("objects"));
        for (qsizetype o = 0; o < objects.size(); ++o) {
            prepared.objects.append(readObject(
                page.element(objects[o], RKText(rktext::PlaceObjectNumber).arg(o + 1), QStringLiteral("objects"))));
        }
        report.pages.append(prepared);
    }
    return report;
}

void SavePreparedReport(const PreparedReport& report, const QString& fileName)
{
    WriteFileAtomically(fileName, SerializePreparedReport(report));
}

PreparedReport LoadPreparedReport(const QString& fileName)
{
    // The file is read with a size limit and a kind name for its error messages, then parsed with
    // its name in every error.
    return ParsePreparedReport(ReadReportFile(fileName, kMaxReportFileSize, RKText(rktext::PreparedReportKind)), fileName);
}
