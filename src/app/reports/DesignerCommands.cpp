/*
 * Pure functions in the designer namespace take a Report by value and return the changed copy.
 * They address objects through a DesignerSelection, a band index and object indices, and skip any
 * index out of range. ReportEditCommand holds whole before and after reports with their
 * selections, so undo and redo just restore one snapshot through the document. Names are compared
 * case-folded across all bands and objects, and a new name is its stem plus the lowest free
 * number. Copy and paste go through the report file format.
 */
#include "app/reports/DesignerCommands.h"

#include "reports/model/FrfFile.h"
#include "reports/ReportErrors.h"

#include <QSet>

#include <cmath>

ReportEditCommand::ReportEditCommand(DesignerDocument& document, Report before, Report after,
                                     DesignerSelection selectionBefore, DesignerSelection selectionAfter,
                                     const QString& text, int mergeId)
    : QUndoCommand(text)
    , m_document(document)
    , m_before(std::move(before))
    , m_after(std::move(after))
    , m_selectionBefore(std::move(selectionBefore))
    , m_selectionAfter(std::move(selectionAfter))
    , m_mergeId(mergeId)
{
}

void ReportEditCommand::undo()
{
    // Undo restores both the report and the selection as they were before the edit.
    m_document.restore(m_before, m_selectionBefore);
}

void ReportEditCommand::redo()
{
    m_document.restore(m_after, m_selectionAfter);
}

bool ReportEditCommand::mergeWith(const QUndoCommand* other)
{
    // QUndoStack calls mergeWith only for a command whose id() matches and is not -1.
    const auto* next = static_cast<const ReportEditCommand*>(other);
    // The merged command keeps its own before state and takes the later after state, so one undo
    // reverts the whole series.
    m_after = next->m_after;
    m_selectionAfter = next->m_selectionAfter;
    return true;
}

namespace designer {

namespace {

constexpr double kMinimumSize = 1;

// Band and object names share one namespace and are folded, so "Text1" and "text1" collide.
QSet<QString> usedNames(const Report& report)
{
    QSet<QString> names;
    for (const ReportBand& band : report.bands) {
        names.insert(band.name.toCaseFolded());
        for (const ReportObject& object : band.objects)
            names.insert(object.name.toCaseFolded());
    }
    return names;
}

QString freeName(const QSet<QString>& used, const QString& stem)
{
    // For example, with "text1" and "text2" used and the stem "Text", the result is "Text3".
    for (int number = 1;; ++number) {
        const QString name = stem + QString::number(number);
        if (!used.contains(name.toCaseFolded()))
            return name;
    }
}

// The selected objects of a report, for changing them.
template <class F>
Report eachSelected(Report report, const DesignerSelection& selection, F change)
{
    // An out-of-range band returns the report unchanged, and invalid object indices are skipped.
    if (selection.band < 0 || selection.band >= report.bands.size())
        return report;
    QList<ReportObject>& objects = report.bands[selection.band].objects;
    for (int index : selection.objects)
        if (index >= 0 && index < objects.size())
            change(objects[index]);
    return report;
}

const ReportObject* firstSelected(const Report& report, const DesignerSelection& selection)
{
    // Returns a pointer into report, so it is valid only while that report is alive and unmoved.
    if (selection.band < 0 || selection.band >= report.bands.size() || selection.objects.isEmpty())
        return nullptr;
    const QList<ReportObject>& objects = report.bands[selection.band].objects;
    const int index = selection.objects.constFirst();
    return index >= 0 && index < objects.size() ? &objects[index] : nullptr;
}

}  // namespace

QString ObjectStem(ObjectKind kind)
{
    switch (kind) {
    case ObjectKind::Text: return QStringLiteral("Text");
    case ObjectKind::Line: return QStringLiteral("Line");
    case ObjectKind::Rectangle: return QStringLiteral("Rectangle");
    case ObjectKind::Picture: return QStringLiteral("Picture");
    }
    // Reached only for a value outside the enumerators.
    return QStringLiteral("Object");
}

QString BandStem(BandKind kind)
{
    switch (kind) {
    case BandKind::ReportTitle: return QStringLiteral("ReportTitle");
    case BandKind::ReportSummary: return QStringLiteral("ReportSummary");
    case BandKind::PageHeader: return QStringLiteral("PageHeader");
    case BandKind::PageFooter: return QStringLiteral("PageFooter");
    case BandKind::MasterHeader: return QStringLiteral("MasterHeader");
    case BandKind::MasterData: return QStringLiteral("MasterData");
    case BandKind::MasterFooter: return QStringLiteral("MasterFooter");
    case BandKind::DetailHeader: return QStringLiteral("DetailHeader");
    case BandKind::DetailData: return QStringLiteral("DetailData");
    case BandKind::DetailFooter: return QStringLiteral("DetailFooter");
    case BandKind::GroupHeader: return QStringLiteral("GroupHeader");
    case BandKind::GroupFooter: return QStringLiteral("GroupFooter");
    case BandKind::Child: return QStringLiteral("Child");
    }
    return QStringLiteral("Band");
}

QString UniqueName(const Report& report, const QString& stem)
{
    return freeName(usedNames(report), stem);
}

ReportObject NewObject(const Report& report, ObjectKind kind, const QRectF& rect)
{
    ReportObject object;
    object.kind = kind;
    object.name = UniqueName(report, ObjectStem(kind));
    object.rect = rect;
    // A line is drawn as the top edge of its frame, and a rectangle as all four edges.
    if (kind == ObjectKind::Line)
        object.frame.top = true;
    if (kind == ObjectKind::Rectangle)
        object.frame.left = object.frame.top = object.frame.right = object.frame.bottom = true;
    return object;
}

Report MoveObjects(Report report, const DesignerSelection& selection, double dx, double dy)
{
    return eachSelected(std::move(report), selection, [&](ReportObject& object) {
        // Positions are clamped at 0, so x 3 moved by -5 ends at 0.
        object.rect.moveTo(qMax(0.0, object.rect.x() + dx), qMax(0.0, object.rect.y() + dy));
    });
}

Report ResizeObjects(Report report, const DesignerSelection& selection, double dw, double dh)
{
    return eachSelected(std::move(report), selection, [&](ReportObject& object) {
        // A line may be flat, other objects keep a size that can still be grabbed.
        const double least = object.kind == ObjectKind::Line ? 0 : kMinimumSize;
        // For example, a width of 0.5 shrunk by 1 becomes 1 for text but 0 for a line.
        object.rect.setWidth(qMax(least, object.rect.width() + dw));
        object.rect.setHeight(qMax(least, object.rect.height() + dh));
    });
}

Report AlignObjects(Report report, const DesignerSelection& selection, Alignment alignment)
{
    const ReportObject* first = firstSelected(report, selection);
    if (first == nullptr)
        return report;
    // The rectangle is copied before the report is moved into eachSelected, because first points
    // into that report.
    const QRectF to = first->rect;
    return eachSelected(std::move(report), selection, [&](ReportObject& object) {
        QRectF& rect = object.rect;
        switch (alignment) {
        case Alignment::Left: rect.moveLeft(to.left()); break;
        // For example, with the first object at left 10 and width 40, its centre is 30, so an
        // object 20 wide moves to left 20.
        case Alignment::HorizontalCentre: rect.moveLeft(to.center().x() - rect.width() / 2); break;
        case Alignment::Right: rect.moveLeft(to.right() - rect.width()); break;
        case Alignment::Top: rect.moveTop(to.top()); break;
        case Alignment::VerticalCentre: rect.moveTop(to.center().y() - rect.height() / 2); break;
        case Alignment::Bottom: rect.moveTop(to.bottom() - rect.height()); break;
        }
        // Aligning can push an object past the band's origin, so its position is clamped again.
        rect.moveTo(qMax(0.0, rect.x()), qMax(0.0, rect.y()));
    });
}

Report SameSizeObjects(Report report, const DesignerSelection& selection, SameSize size)
{
    const ReportObject* first = firstSelected(report, selection);
    if (first == nullptr)
        return report;
    const QSizeF to = first->rect.size();
    return eachSelected(std::move(report), selection, [&](ReportObject& object) {
        // Width sets only the width, Height sets only the height, and any other value sets both.
        if (size != SameSize::Height)
            object.rect.setWidth(to.width());
        if (size != SameSize::Width)
            object.rect.setHeight(to.height());
    });
}

Report RemoveSelection(Report report, const DesignerSelection& selection)
{
    if (selection.band < 0 || selection.band >= report.bands.size())
        return report;
    // A selection with no objects stands for the band itself, which is removed.
    if (selection.objects.isEmpty()) {
        const QString name = report.bands[selection.band].name;
        report.bands.removeAt(selection.band);
        // A band that named the removed one as its child would no longer load.
        for (ReportBand& band : report.bands)
            if (!name.isEmpty() && band.child.compare(name, Qt::CaseInsensitive) == 0)
                band.child.clear();
        return report;
    }
    QList<int> indices = selection.objects;
    // Indices are removed from the highest down, because removing index 1 first would shift index
    // 3 to 2.
    std::sort(indices.begin(), indices.end(), std::greater<int>());
    QList<ReportObject>& objects = report.bands[selection.band].objects;
    for (int index : indices)
        if (index >= 0 && index < objects.size())
            objects.removeAt(index);
    return report;
}

QByteArray CopyObjects(const Report& report, const DesignerSelection& selection)
{
    // The clipboard holds a report of one band, in the file format, so that what is
    // pasted is read as carefully as a file.
    Report copied;
    ReportBand band;
    band.name = QStringLiteral("Clipboard");
    // Objects are copied in selection order, and invalid indices are skipped.
    if (selection.band >= 0 && selection.band < report.bands.size())
        for (int index : selection.objects)
            if (index >= 0 && index < report.bands[selection.band].objects.size())
                band.objects << report.bands[selection.band].objects[index];
    // An empty result means nothing was copied; PasteObjects treats empty input as nothing to
    // paste.
    if (band.objects.isEmpty())
        return {};
    copied.bands << band;
    return SerializeReport(copied);
}

Report PasteObjects(Report report, int band, const QByteArray& copied, double offset, DesignerSelection& pasted)
{
    // pasted is cleared first, so every early return leaves an empty selection.
    pasted = {};
    if (band < 0 || band >= report.bands.size() || copied.isEmpty())
        return report;
    Report clipboard;
    try {
        clipboard = ParseReport(copied);
    } catch (const EReportFileError&) {
        return report;  // not ours, or damaged: nothing to paste
    }
    // Only data holding exactly one band is accepted as clipboard content.
    if (clipboard.bands.size() != 1)
        return report;
    QSet<QString> used = usedNames(report);
    pasted.band = band;
    QList<ReportObject>& objects = report.bands[band].objects;
    for (ReportObject object : clipboard.bands.constFirst().objects) {
        // A missing or clashing name is replaced. Each name is added to used, so two pasted
        // objects with the same name do not collide.
        if (object.name.isEmpty() || used.contains(object.name.toCaseFolded()))
            object.name = freeName(used, ObjectStem(object.kind));
        used.insert(object.name.toCaseFolded());
        // The offset moves every object right and down by the same amount.
        object.rect.translate(offset, offset);
        // The new objects are appended, so their indices follow the band's existing objects.
        pasted.objects << int(objects.size());
        objects << object;
    }
    return report;
}

double Snap(double value, double step)
{
    if (step <= 0)
        return value;
    // For example, 7.4 with step 5 gives round(1.48) * 5 = 5. A step of 0 or less leaves the value
    // unchanged.
    return std::round(value / step) * step;
}

}  // namespace designer
