#include "reports/ExportRecords.h"

#include <algorithm>

QList<QStringList> ExportRecords(const PreparedReport& report)
{
    QList<QStringList> records;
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
            return a->rect.top() < b->rect.top();
        });
        for (qsizetype i = 0; i < texts.size();) {
            const int band = texts[i]->band;
            QStringList fields;
            for (; i < texts.size() && texts[i]->band == band; ++i)
                fields << texts[i]->lines.join(QLatin1Char('\n'));
            records.append(fields);
        }
    }
    return records;
}
