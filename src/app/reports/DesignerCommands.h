#pragma once

// The designer's edits of a report: each a function from the report (and the selection)
// to the changed report, so that one undoable step holds the report before and after.
// None of them checks more than it needs: an index out of range changes nothing.

#include "app/reports/DesignerDocument.h"
#include "reports/model/ReportModel.h"

#include <QByteArray>
#include <QUndoCommand>

// One step of the undo stack: the report and selection before and after it.
class ReportEditCommand : public QUndoCommand
{
public:
    ReportEditCommand(DesignerDocument& document, Report before, Report after, DesignerSelection selectionBefore,
                      DesignerSelection selectionAfter, const QString& text, int mergeId);

    void undo() override;
    void redo() override;
    int id() const override { return m_mergeId; }
    bool mergeWith(const QUndoCommand* other) override;

private:
    DesignerDocument& m_document;
    Report m_before, m_after;
    DesignerSelection m_selectionBefore, m_selectionAfter;
    int m_mergeId;
};

namespace designer {

enum class Alignment { Left, HorizontalCentre, Right, Top, VerticalCentre, Bottom };
enum class SameSize { Width, Height, Both };

// A name no band or object of the report has yet: the stem followed by the lowest free
// number from 1 ("Text3").
QString UniqueName(const Report& report, const QString& stem);
QString ObjectStem(ObjectKind kind);
QString BandStem(BandKind kind);

// A new object of a kind with the designer's defaults, named uniquely, at `rect`.
ReportObject NewObject(const Report& report, ObjectKind kind, const QRectF& rect);

// The selected objects moved by (dx, dy) mm, or each of their rectangles grown by
// (dw, dh); no object goes left of or above its band, nor below a size of 1 mm.
Report MoveObjects(Report report, const DesignerSelection& selection, double dx, double dy);
Report ResizeObjects(Report report, const DesignerSelection& selection, double dw, double dh);
// Lined up with the first selected object, or given its size.
Report AlignObjects(Report report, const DesignerSelection& selection, Alignment alignment);
Report SameSizeObjects(Report report, const DesignerSelection& selection, SameSize size);
// Removes the selected objects, or the selected band when no object is selected.
Report RemoveSelection(Report report, const DesignerSelection& selection);

// The selected objects for the clipboard, and objects from it pasted onto a band (names
// made unique, each moved down and right by `offset` mm); the selection of the pasted.
QByteArray CopyObjects(const Report& report, const DesignerSelection& selection);
Report PasteObjects(Report report, int band, const QByteArray& copied, double offset, DesignerSelection& pasted);
inline constexpr char kObjectsMimeType[] = "application/x-rollkeeper-report-objects";

// A value on a grid of `step` mm.
double Snap(double value, double step);

}  // namespace designer
