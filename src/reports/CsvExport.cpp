/*
 * Writes a prepared report as UTF-8 CSV bytes. For each page, the text objects are gathered and
 * ordered by printed band, then by position, and each band becomes one comma-separated record
 * ending in CR LF. Pictures and other object kinds are left out.
 */
#include "reports/ReportExports.h"

#include <algorithm>

namespace {

QString field(const QString& text)
{
    // A field is quoted only when it holds a comma, quote, CR or LF, or starts or ends with a
    // space; otherwise it is written as it is.
    const bool quoted = text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('"')) ||
                        text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r')) ||
                        text.startsWith(QLatin1Char(' ')) || text.endsWith(QLatin1Char(' '));
    if (!quoted)
        return text;
    QString escaped = text;
    // Inner quotes are doubled before wrapping, so a"b becomes "a""b".
    escaped.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

}  // namespace

QByteArray ExportCsv(const PreparedReport& report)
{
    QString out;
    for (const PreparedPage& page : report.pages) {
        QList<const PreparedObject*> texts;
        for (const PreparedObject& object : page.objects) {
            if (object.kind == ObjectKind::Text)
                texts.append(&object);
        }
        // Bands in the order they were printed; within a band from left to right.
        std::stable_sort(texts.begin(), texts.end(), [](const PreparedObject* a, const PreparedObject* b) {
            if (a->band != b->band)
                return a->band < b->band;
            if (a->rect.left() != b->rect.left())
                return a->rect.left() < b->rect.left();
            // Texts in the same band and column go top first; exact ties keep page order because
            // the sort is stable.
            return a->rect.top() < b->rect.top();
        });
        // i advances only in the inner loop, so each outer pass takes one run of equal band
        // numbers. Bands 3, 3, 5 give two records.
        for (qsizetype i = 0; i < texts.size();) {
            const int band = texts[i]->band;
            QStringList fields;
            for (; i < texts.size() && texts[i]->band == band; ++i)
                fields << field(texts[i]->lines.join(QLatin1Char('\n')));
            out += fields.join(QLatin1Char(',')) + QLatin1String("\r\n");
        }
    }
    return out.toUtf8();
}
