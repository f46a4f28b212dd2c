/*
 * Builds JSON as a tree of nodes and writes the text itself, so that object members come out in
 * the order they were added rather than sorted as QJsonDocument would sort them. Single values are
 * turned into text by scalarText, which takes QJsonDocument's compact output for escaping and
 * number formatting. Objects, and arrays that hold objects or arrays, put each entry on its own
 * line, indented two spaces per level; arrays of plain values stay on one line.
 * WriteFileAtomically writes through QSaveFile, so the target is replaced only when commit
 * succeeds.
 */
#include "reports/model/JsonWriter.h"

#include "model/FileTexts.h"
#include "model/OutputFile.h"
#include "reports/ReportErrors.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>

namespace {

// A plain value as JSON text: QJsonDocument writes a one-element array compactly, and
// the value is what lies between the brackets. Numbers come out in the shortest form
// that reads back as the same double.
QByteArray scalarText(const QJsonValue& value)
{
    const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    // Strips the brackets of the one-element array: 1.5 becomes "[1.5]", and mid(1, 5 - 2) gives
    // "1.5"; a string keeps its quotes and escapes.
    return array.mid(1, array.size() - 2);
}

void indentLine(QByteArray& out, int indent)
{
    out.append('\n');
    // Two spaces per level, so indent 2 gives a line break followed by four spaces.
    out.append(QByteArray(indent * 2, ' '));
}

}  // namespace

JsonNode::JsonNode(const QJsonValue& scalar) : m_scalar(scalar) {}

JsonNode JsonNode::object()
{
    JsonNode node;
    node.m_kind = Kind::Object;
    return node;
}

JsonNode JsonNode::array()
{
    JsonNode node;
    node.m_kind = Kind::Array;
    return node;
}

JsonNode& JsonNode::add(const QString& key, const JsonNode& value)
{
    // A repeated key is kept, and write emits both members in order.
    m_members.append({key, value});
    return *this;
}

JsonNode& JsonNode::append(const JsonNode& value)
{
    m_elements.append(value);
    return *this;
}

// True for an empty array too, since there is no element to fail the test.
bool JsonNode::isFlat() const
{
    for (const JsonNode& element : m_elements) {
        if (element.m_kind != Kind::Scalar)
            return false;
    }
    return true;
}

void JsonNode::write(QByteArray& out, int indent) const
{
    switch (m_kind) {
    case Kind::Scalar:
        out.append(scalarText(m_scalar));
        return;
    case Kind::Object:
        if (m_members.isEmpty()) {
            out.append("{}");
            return;
        }
        out.append('{');
        for (qsizetype i = 0; i < m_members.size(); ++i) {
            indentLine(out, indent + 1);
            // The key goes through scalarText so that it is quoted and escaped exactly like a
            // string value.
            out.append(scalarText(m_members[i].first)).append(": ");
            m_members[i].second.write(out, indent + 1);
            if (i + 1 < m_members.size())
                out.append(',');
        }
        indentLine(out, indent);
        out.append('}');
        return;
    case Kind::Array:
        // [1, "a"] stays on one line; an array holding an object gives each element its own line,
        // indented one level deeper.
        if (m_elements.isEmpty() || isFlat()) {
            out.append('[');
            for (qsizetype i = 0; i < m_elements.size(); ++i) {
                if (i > 0)
                    out.append(", ");
                // The elements are plain values here, so the indent passed down is never used.
                m_elements[i].write(out, indent);
            }
            out.append(']');
            return;
        }
        out.append('[');
        for (qsizetype i = 0; i < m_elements.size(); ++i) {
            indentLine(out, indent + 1);
            m_elements[i].write(out, indent + 1);
            if (i + 1 < m_elements.size())
                out.append(',');
        }
        indentLine(out, indent);
        out.append(']');
        return;
    }
}

QByteArray JsonNode::toJson() const
{
    QByteArray out;
    write(out, 0);
    // Only the end of the whole document gets a line break; nested writes end at their closing
    // bracket.
    out.append('\n');
    return out;
}

void WriteFileAtomically(const QString& fileName, const QByteArray& bytes)
{
    // The conflict is checked before QSaveFile is created, so a refused name never has a temporary
    // file written beside it.
    if (const std::optional<QString> conflict = OutputFileConflict(fileName))
        throw EReportFileError(*conflict);
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        throw EReportFileError(RKText(rktext::CantCreate).arg(fileName, file.errorString()));
    // A short write or a failed commit throws before commit succeeds; QSaveFile then discards its
    // temporary file, and the old file is left untouched.
    if (file.write(bytes) != bytes.size() || !file.commit())
        throw EReportFileError(RKText(rktext::CantWrite).arg(fileName, file.errorString()));
}
