#pragma once

// Reading the members of a JSON object of a report file, each checked for its type and
// range. Every fault throws EReportFileError with a message that names the file, the
// place in it (band, object, ...) and the property, for example
//   "Rolls.frf: band "MasterData1", object "Memo3", property "font.size": expected a number".
//
// Values only; any thread.

#include <QColor>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <span>

template <class E>
struct JsonChoice
{
    const char* name;
    E value;
};

class JsonScope
{
public:
    // place: where the object lies, outermost first, as the message shows it.
    JsonScope(QString fileName, QStringList place, QJsonObject object, QString prefix = {});

    // A nested object, read as properties "key.member" of the same place; an absent
    // member gives an empty object.
    JsonScope member(const QString& key) const;
    // An element of a list, at a place of its own.
    JsonScope element(const QJsonValue& value, const QString& placeText, const QString& key) const;

    bool has(const QString& key) const { return m_object.contains(key); }
    double number(const QString& key, double fallback, double min, double max) const;
    int integer(const QString& key, int fallback, int min, int max) const;
    bool boolean(const QString& key, bool fallback) const;
    QString text(const QString& key, const QString& fallback = {}) const;
    QString requiredText(const QString& key) const;
    QColor colour(const QString& key, const QColor& fallback) const;
    QJsonArray list(const QString& key) const;
    QByteArray base64(const QString& key) const;

    template <class E>
    E choice(const QString& key, std::span<const JsonChoice<E>> choices, E fallback) const
    {
        if (!m_object.contains(key))
            return fallback;
        const QString found = text(key);
        QStringList names;
        for (const JsonChoice<E>& candidate : choices) {
            if (found == QLatin1String(candidate.name))
                return candidate.value;
            names << QLatin1Char('"') + QLatin1String(candidate.name) + QLatin1Char('"');
        }
        failUnknownChoice(key, found, names);
    }

    // Refuses any member not named here, so a misspelt property is a fault and not a
    // silently lost setting.
    void allowOnly(std::initializer_list<const char*> keys) const;
    void allowOnly(const QStringList& keys) const;

    [[noreturn]] void fail(const QString& key, const QString& reason) const;
    const QString& fileName() const { return m_fileName; }
    const QStringList& place() const { return m_place; }

private:
    [[noreturn]] void failUnknownChoice(const QString& key, const QString& found, const QStringList& names) const;
    QJsonValue value(const QString& key) const { return m_object.value(key); }

    QString m_fileName;
    QStringList m_place;
    QJsonObject m_object;
    QString m_prefix;
};

// The bytes of a report's file of at most `limit` bytes; EReportFileError ("Can't open
// FILE: reason") when it cannot be read. kind names what the file was to be.
QByteArray ReadReportFile(const QString& fileName, qint64 limit, const QString& kind);

// Parses a whole JSON document that must be an object; a syntax fault throws
// EReportFileError with its line and column.
QJsonObject ParseJsonObject(const QByteArray& bytes, const QString& fileName);

// Colours as the files write them: "#rrggbb", "#aarrggbb" when not opaque, "none" for an
// invalid colour.
QString ColourName(const QColor& colour);

template <class E>
const char* ChoiceName(std::span<const JsonChoice<E>> choices, E value)
{
    for (const JsonChoice<E>& candidate : choices) {
        if (candidate.value == value)
            return candidate.name;
    }
    return choices.front().name;
}
