/*
 * Groups a prepared page's objects by printed band for the table and text exports. PrintedBands
 * keeps the texts, and the non-null pictures when asked, then sorts them by band, left edge and
 * top edge. It splits the sorted list into runs of equal band number. ExportRecords turns each run
 * into one record of texts with their lines joined.
 */
#include "reports/ExportRecords.h"

#include <algorithm>

QList<QList<const PreparedObject*>> PrintedBands(const PreparedPage& page, bool withPictures)
{
    QList<const PreparedObject*> objects;
    for (const PreparedObject& object : page.objects) {
        if (object.kind() == ObjectKind::Text ||
            (withPictures && object.kind() == ObjectKind::Picture && !object.picture().isNull()))
            objects.append(&object);
    }
    // Bands in the order they were printed; within a band from left to right.
    std::stable_sort(objects.begin(), objects.end(), [](const PreparedObject* a, const PreparedObject* b) {
        if (a->band != b->band)
            return a->band < b->band;
        if (a->rect.left() != b->rect.left())
            return a->rect.left() < b->rect.left();
        return a->rect.top() < b->rect.top();
    });
    QList<QList<const PreparedObject*>> bands;
    for (qsizetype i = 0; i < objects.size(); ++i) {
        // The sort makes each band one contiguous run, so a new list starts only at the first
        // object or where the band number changes. Bands 2, 2, 4 give [[a, b], [c]]. An empty page
        // gives no bands.
        if (i == 0 || objects[i]->band != objects[i - 1]->band)
            bands.append(QList<const PreparedObject*>());
        bands.last().append(objects[i]);
    }
    return bands;
}

QList<QStringList> ExportRecords(const PreparedPage& page)
{
    QList<QStringList> records;
    // withPictures defaults to false here, so every object in a band is text.
    for (const QList<const PreparedObject*>& band : PrintedBands(page)) {
        QStringList fields;
        for (const PreparedObject* text : band)
            fields << text->lines.join(QLatin1Char('\n'));
        records.append(fields);
    }
    return records;
}
