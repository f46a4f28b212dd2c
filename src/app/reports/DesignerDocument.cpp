/*
 * Holds one designer window's report, file name, selection and undo stack, and routes every edit
 * through a ReportEditCommand that carries both reports and both selections. restore is private
 * and open to ReportEditCommand as a friend. It installs a report and selection and signals the
 * panels, emitting selectionChanged only when the selection really differs. isModified combines
 * the undo stack's clean state with a flag that marks a report as unsaved even at the clean index.
 * saveTo clears that flag and moves the clean index to the current step.
 */
#include "app/reports/DesignerDocument.h"

#include "app/reports/DesignerCommands.h"
#include "reports/model/FrfFile.h"

#include <QCoreApplication>
#include <QFileInfo>

DesignerDocument::DesignerDocument(Report report, QString fileName, bool modified, QObject* parent)
    : QObject(parent)
    , m_report(std::move(report))
    , m_fileName(std::move(fileName))
    , m_modifiedAtClean(modified)
{
    // This keeps the modified marker in step with undo and redo that cross the clean index.
    connect(&m_undo, &QUndoStack::cleanChanged, this, &DesignerDocument::stateChanged);
}

QString DesignerDocument::untitledName()
{
    // The name the main window compares with: never translated.
    return QStringLiteral("Untitled");
}

QString DesignerDocument::displayName() const
{
    return m_fileName.isEmpty() ? untitledName() : QFileInfo(m_fileName).fileName();
}

bool DesignerDocument::isModified() const
{
    // A document created as modified stays modified even when undone back to the clean index,
    // until it is saved.
    return !m_undo.isClean() || m_modifiedAtClean;
}

void DesignerDocument::change(const Report& report, const QString& text, int mergeKey)
{
    // Keeps the current selection, filtered against the current report rather than the new one.
    change(report, validSelection(m_selection), text, mergeKey);
}

void DesignerDocument::change(const Report& report, const DesignerSelection& selection, const QString& text,
                              int mergeKey)
{
    // An edit that changes nothing pushes no step, and one that only changes the selection sets it
    // without an undo step.
    if (report == m_report && selection == m_selection)
        return;
    if (report == m_report) {
        setSelection(selection);
        return;
    }
    // The merge key counts only within one run of changes: a new drag starts a new step.
    const int mergeId = mergeKey == 0 ? -1 : (mergeKey << 16) + (m_mergeGeneration & 0xffff);
    // QUndoStack::push calls redo at once, so the push itself is what applies the change.
    m_undo.push(new ReportEditCommand(*this, m_report, report, m_selection, selection, text, mergeId));
}

void DesignerDocument::setSelection(const DesignerSelection& selection)
{
    const DesignerSelection valid = validSelection(selection);
    if (valid == m_selection)
        return;
    m_selection = valid;
    Q_EMIT selectionChanged();
}

DesignerSelection DesignerDocument::validSelection(const DesignerSelection& selection) const
{
    // An out-of-range band drops the whole selection. Object indices out of range, or seen before,
    // are dropped and the order of the rest is kept. For example, {0, {2, 5, 2}} on a band of 3
    // objects becomes {0, {2}}.
    if (selection.band < 0 || selection.band >= m_report.bands.size())
        return {};
    DesignerSelection valid{selection.band, {}};
    for (int index : selection.objects)
        if (index >= 0 && index < m_report.bands[selection.band].objects.size() && !valid.objects.contains(index))
            valid.objects << index;
    return valid;
}

const ReportBand* DesignerDocument::selectedBand() const
{
    // Indexing without checks relies on m_selection having been validated against m_report.
    return m_selection.isEmpty() ? nullptr : &m_report.bands[m_selection.band];
}

QList<const ReportObject*> DesignerDocument::selectedObjects() const
{
    QList<const ReportObject*> objects;
    if (const ReportBand* band = selectedBand())
        for (int index : m_selection.objects)
            objects << &band->objects[index];
    return objects;
}

// If SaveReport throws, nothing below runs, so the file name and the modified state stay as they
// were.
void DesignerDocument::saveTo(const QString& fileName)
{
    SaveReport(m_report, fileName);
    m_modifiedAtClean = false;
    const bool renamed = fileName != m_fileName;
    m_fileName = fileName;
    const bool wasClean = m_undo.isClean();
    m_undo.setClean();
    // setClean on a stack that was not clean already emits cleanChanged, which is connected to
    // stateChanged. When the stack was clean, no signal comes, yet m_modifiedAtClean may just have
    // turned false, so the signal is emitted here. A rename emits it as well.
    if (renamed || wasClean)
        Q_EMIT stateChanged();
}

void DesignerDocument::restore(const Report& report, const DesignerSelection& selection)
{
    m_report = report;
    const DesignerSelection valid = validSelection(selection);
    // The panels build their editors again only for another selection, never under an
    // editor whose change this is.
    const bool reselected = valid != m_selection;
    m_selection = valid;
    Q_EMIT reportChanged();
    if (reselected)
        Q_EMIT selectionChanged();
}
