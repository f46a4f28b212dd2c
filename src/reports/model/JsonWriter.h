#pragma once

// JSON text whose objects keep their members in the order they were added, so that a
// saved report reads from the top down (a band's kind and name before its objects) and
// a change to one property changes one line. QJsonDocument sorts the keys.
//
// Values only; any thread.

#include <QByteArray>
#include <QJsonValue>
#include <QList>
#include <QPair>
#include <QString>

class JsonNode
{
public:
    JsonNode(const QJsonValue& scalar = {});  // null, bool, number, string
    JsonNode(const QString& text) : JsonNode(QJsonValue(text)) {}
    JsonNode(const char* text) : JsonNode(QJsonValue(QString::fromUtf8(text))) {}
    JsonNode(double number) : JsonNode(QJsonValue(number)) {}
    JsonNode(int number) : JsonNode(QJsonValue(number)) {}
    JsonNode(bool value) : JsonNode(QJsonValue(value)) {}

    static JsonNode object();
    static JsonNode array();

    // Objects: adds a member (keys are not checked for repeats).
    JsonNode& add(const QString& key, const JsonNode& value);
    // Arrays: appends an element.
    JsonNode& append(const JsonNode& value);

    // Indented by two spaces, lists of plain values on one line, ending in a line break.
    QByteArray toJson() const;

private:
    enum class Kind { Scalar, Object, Array };
    void write(QByteArray& out, int indent) const;
    bool isFlat() const;

    Kind m_kind = Kind::Scalar;
    QJsonValue m_scalar;
    QList<QPair<QString, JsonNode>> m_members;
    QList<JsonNode> m_elements;
};

// Replaces a file with the bytes, atomically: a failure leaves the old file as it was and
// throws EReportFileError ("Can't create FILE: reason", "Can't write FILE: reason").
void WriteFileAtomically(const QString& fileName, const QByteArray& bytes);
