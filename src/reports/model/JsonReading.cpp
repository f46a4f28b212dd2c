/*
 * Wraps the members of a JSON object so that each read checks its type and range, and any fault
 * throws with the file, place and property. A JsonScope carries the file name, a list of places,
 * and a key prefix. member() extends the prefix for nested objects, and element() adds a place for
 * list entries, so faults deep in a report still name their full location. Absent members return
 * the caller's fallback, and present ones must match exactly. ParseJsonObject turns syntax errors
 * into line and column numbers, and ColourName writes colours in the only form colour() accepts.
 */
#include "reports/model/JsonReading.h"

#include "model/BoundedFile.h"

#include "reports/ReportErrors.h"
#include "reports/ReportTexts.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>

namespace {

QString shownFile(const QString& fileName)
{
    // Messages show only the file's name without its directory, or a dash when no name was given.
    return fileName.isEmpty() ? QStringLiteral("-") : QFileInfo(fileName).fileName();
}

}  // namespace

JsonScope::JsonScope(QString fileName, QStringList place, QJsonObject object, QString prefix)
    : m_fileName(std::move(fileName))
    , m_place(std::move(place))
    , m_object(std::move(object))
    , m_prefix(std::move(prefix))
{
}

JsonScope JsonScope::member(const QString& key) const
{
    const QJsonValue nested = value(key);
    if (!nested.isUndefined() && !nested.isObject())
        fail(key, RKText(rktext::ExpectedObject));
    // The prefix grows by "key.", so a fault in member "size" of "font" names "font.size"; an
    // absent member gives an empty object.
    return JsonScope(m_fileName, m_place, nested.toObject(), m_prefix + key + QLatin1Char('.'));
}

JsonScope JsonScope::element(const QJsonValue& value, const QString& placeText, const QString& key) const
{
    // A non-object element fails at its new place, keyed by the list's full name; the returned
    // scope starts with no prefix.
    if (!value.isObject()) {
        JsonScope at(m_fileName, m_place + QStringList{placeText}, {}, {});
        at.fail(m_prefix + key, RKText(rktext::ExpectedObject));
    }
    return JsonScope(m_fileName, m_place + QStringList{placeText}, value.toObject());
}

double JsonScope::number(const QString& key, double fallback, double min, double max) const
{
    const QJsonValue found = value(key);
    // An absent member returns the fallback unchecked; only a present value must be a number
    // within min and max, both ends included.
    if (found.isUndefined())
        return fallback;
    if (!found.isDouble())
        fail(key, RKText(rktext::ExpectedNumber));
    const double number = found.toDouble();
    if (!(number >= min && number <= max))
        fail(key, RKText(rktext::OutOfRange).arg(number).arg(min).arg(max));
    return number;
}

int JsonScope::integer(const QString& key, int fallback, int min, int max) const
{
    // Range is checked as a double, then the value must also be whole: 2.5 within 1..10 still
    // fails as out of range.
    const double number = this->number(key, fallback, min, max);
    if (number != static_cast<int>(number))
        fail(key, RKText(rktext::OutOfRange).arg(number).arg(min).arg(max));
    return static_cast<int>(number);
}

bool JsonScope::boolean(const QString& key, bool fallback) const
{
    const QJsonValue found = value(key);
    if (found.isUndefined())
        return fallback;
    if (!found.isBool())
        fail(key, RKText(rktext::ExpectedBoolean));
    return found.toBool();
}

QString JsonScope::text(const QString& key, const QString& fallback) const
{
    const QJsonValue found = value(key);
    if (found.isUndefined())
        return fallback;
    if (!found.isString())
        fail(key, RKText(rktext::ExpectedText));
    return found.toString();
}

QString JsonScope::requiredText(const QString& key) const
{
    // Absence fails here; a present member that is not text fails inside text().
    if (!m_object.contains(key))
        fail(key, RKText(rktext::PropertyMissing));
    return text(key);
}

QColor JsonScope::colour(const QString& key, const QColor& fallback) const
{
    if (!m_object.contains(key))
        return fallback;
    const QString name = text(key);
    // "none" gives an invalid QColor, which ColourName writes back as "none".
    if (name == QLatin1String("none"))
        return {};
    // QColor also knows SVG names; a file keeps to numbers so that any reader can read it.
    const bool numeric = name.startsWith(QLatin1Char('#')) && (name.size() == 7 || name.size() == 9);
    const QColor colour = numeric ? QColor::fromString(name) : QColor();
    if (!colour.isValid())
        fail(key, RKText(rktext::ExpectedColour));
    return colour;
}

QJsonArray JsonScope::list(const QString& key) const
{
    const QJsonValue found = value(key);
    if (found.isUndefined())
        return {};
    if (!found.isArray())
        fail(key, RKText(rktext::ExpectedList));
    return found.toArray();
}

QByteArray JsonScope::base64(const QString& key) const
{
    // Absent text decodes as empty; any invalid base64 character aborts the decoding and fails the
    // read.
    const auto decoded = QByteArray::fromBase64Encoding(text(key).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        fail(key, RKText(rktext::ExpectedBase64));
    return *decoded;
}

void JsonScope::allowOnly(std::initializer_list<const char*> keys) const
{
    QStringList names;
    for (const char* key : keys)
        names << QLatin1String(key);
    allowOnly(names);
}

void JsonScope::allowOnly(const QStringList& keys) const
{
    // Fails on the first member found that is not listed.
    for (auto it = m_object.begin(); it != m_object.end(); ++it) {
        if (!keys.contains(it.key()))
            fail(it.key(), RKText(rktext::PropertyUnknown));
    }
}

void JsonScope::fail(const QString& key, const QString& reason) const
{
    // The location lists the places outermost first, or the top level when there are none, and
    // ends with the prefixed property; the parts are joined with ", ".
    QStringList where = m_place.isEmpty() ? QStringList{RKText(rktext::PlaceTop)} : m_place;
    where << RKText(rktext::PlaceProperty).arg(m_prefix + key);
    throw EReportFileError(
        RKText(rktext::ReportFault).arg(shownFile(m_fileName), where.join(QStringLiteral(", ")), reason));
}

void JsonScope::failUnknownChoice(const QString& key, const QString& found, const QStringList& names) const
{
    fail(key, RKText(rktext::UnknownChoice).arg(found, names.join(QStringLiteral(", "))));
}

QJsonObject ParseJsonObject(const QByteArray& bytes, const QString& fileName)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        const QByteArray before = bytes.left(error.offset);
        const qsizetype lineStart = before.lastIndexOf('\n') + 1;
        const int line = static_cast<int>(before.count('\n')) + 1;
        const int column = static_cast<int>(QString::fromUtf8(before.mid(lineStart)).size()) + 1;
        throw EReportFileError(RKText(rktext::ReportNotJson)
                                   .arg(shownFile(fileName))
                                   .arg(line)
                                   .arg(column)
                                   .arg(error.errorString()));
    }
    if (!document.isObject()) {
        throw EReportFileError(RKText(rktext::ReportFault)
                                   .arg(shownFile(fileName), RKText(rktext::PlaceTop), RKText(rktext::ExpectedObject)));
    }
    return document.object();
}

QString ColourName(const QColor& colour)
{
    if (!colour.isValid())
        return QStringLiteral("none");
    // An opaque colour is written as "#rrggbb", and any other alpha as "#aarrggbb"; both are
    // lengths that colour() accepts.
    return colour.name(colour.alpha() == 255 ? QColor::HexRgb : QColor::HexArgb);
}

QByteArray ReadReportFile(const QString& fileName, qint64 limit, const QString& kind)
{
    QByteArray bytes;
    QString error;
    // ReadBoundedFile's message is thrown as it stands.
    if (!ReadBoundedFile(fileName, limit, kind, bytes, error))
        throw EReportFileError(error);
    return bytes;
}
