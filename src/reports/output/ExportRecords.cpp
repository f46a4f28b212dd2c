#include "reports/output/ExportRecords.h"

#include <algorithm>

namespace {

bool isRecordText(const PreparedObject& object)
{
    return object.kind() == ObjectKind::Text && !object.repeated &&
           object.style().bandKind != BandKind::PageHeader && object.style().bandKind != BandKind::PageFooter;
}

// The printed band of the page's first (or last) record text; -1 when it has none.
int firstRecordBand(const PreparedPage& page)
{
    for (const PreparedObject& object : page.objects) {
        if (isRecordText(object))
            return object.band;
    }
    return -1;
}

int lastRecordBand(const PreparedPage& page)
{
    for (auto object = page.objects.crbegin(); object != page.objects.crend(); ++object) {
        if (isRecordText(*object))
            return object->band;
    }
    return -1;
}

// A band's record texts, ordered as a record orders them.
QList<const PreparedObject*> recordTexts(const PreparedPage& page, int band)
{
    QList<const PreparedObject*> texts;
    for (const PreparedObject& object : page.objects) {
        if (object.band == band && isRecordText(object))
            texts.append(&object);
    }
    return texts;
}

void sortAsRecord(QList<const PreparedObject*>& objects)
{
    // Bands in the order they were printed; within a band from left to right.
    std::stable_sort(objects.begin(), objects.end(), [](const PreparedObject* a, const PreparedObject* b) {
        if (a->band != b->band)
            return a->band < b->band;
        if (a->rect.left() != b->rect.left())
            return a->rect.left() < b->rect.left();
        return a->rect.top() < b->rect.top();
    });
}

struct Field
{
    const PreparedObject* object;
    QString text;
};

// The texts that the part of a band on the next page continues: each goes on in the
// field of the object it came from.
void continueFields(QList<Field>& fields, QList<const PreparedObject*> part)
{
    sortAsRecord(part);
    for (const PreparedObject* object : std::as_const(part)) {
        const QString text = object->joinedText();
        auto same = std::find_if(fields.begin(), fields.end(), [object](const Field& field) {
            return field.object->name() == object->name() && field.object->rect.left() == object->rect.left();
        });
        if (same == fields.end())
            fields.append({object, text});
        else if (!text.isEmpty())
            same->text += (same->text.isEmpty() ? QString() : QStringLiteral(" ")) + text;
    }
}

}  // namespace

QList<QList<const PreparedObject*>> PrintedBands(const PreparedPage& page, bool withPictures)
{
    QList<const PreparedObject*> objects;
    for (const PreparedObject& object : page.objects) {
        if (object.kind() == ObjectKind::Text ||
            (withPictures && object.kind() == ObjectKind::Picture && !object.picture().isNull()))
            objects.append(&object);
    }
    sortAsRecord(objects);
    QList<QList<const PreparedObject*>> bands;
    for (qsizetype i = 0; i < objects.size(); ++i) {
        if (i == 0 || objects[i]->band != objects[i - 1]->band)
            bands.append(QList<const PreparedObject*>());
        bands.last().append(objects[i]);
    }
    return bands;
}

QList<QStringList> ExportRecords(const PreparedReport& report, qsizetype index)
{
    const PreparedPage& page = report.pages[index];
    // The band the page begins with may be the rest of one the page before cut.
    const int continued = index > 0 && firstRecordBand(page) >= 0 &&
                                  firstRecordBand(page) == lastRecordBand(report.pages[index - 1])
                              ? firstRecordBand(page)
                              : -1;
    QList<const PreparedObject*> objects;
    for (const PreparedObject& object : page.objects) {
        if (isRecordText(object) && object.band != continued)
            objects.append(&object);
    }
    sortAsRecord(objects);
    QList<QStringList> records;
    for (qsizetype i = 0; i < objects.size();) {
        const int band = objects[i]->band;
        QList<Field> fields;
        for (; i < objects.size() && objects[i]->band == band; ++i)
            fields.append({objects[i], objects[i]->joinedText()});
        // The last band of the page may go on over the next pages.
        for (qsizetype next = index + 1; i == objects.size() && next < report.pages.size(); ++next) {
            if (firstRecordBand(report.pages[next]) != band)
                break;
            continueFields(fields, recordTexts(report.pages[next], band));
            if (lastRecordBand(report.pages[next]) != band)
                break;
        }
        QStringList record;
        for (const Field& field : std::as_const(fields))
            record << field.text;
        records.append(record);
    }
    return records;
}
