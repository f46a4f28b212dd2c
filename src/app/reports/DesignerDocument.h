#pragma once

// The report a designer window edits: the engine's own report model, the file it was
// loaded from or saved to, the undo stack of every change and the selection.
//
// Every change goes through change(), which pushes one undoable step holding the report
// before and after, so that undoing all of them gives back exactly the report that was
// loaded, and the file saved from it byte for byte. A change is refused (nothing is
// pushed) when it leaves the report as it was.
//
// User-interface thread only.

#include "reports/model/ReportModel.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QUndoStack>

// The selected band, and the selected objects on it (indices into its objects), or
// nothing (band -1).
struct DesignerSelection
{
    int band = -1;
    QList<int> objects;

    bool isEmpty() const { return band < 0; }
    bool operator==(const DesignerSelection&) const = default;
};

class DesignerDocument : public QObject
{
    Q_OBJECT

public:
    // modified: the report holds changes that its file does not (a report designed
    // before and never saved).
    DesignerDocument(Report report, QString fileName, bool modified, QObject* parent = nullptr);

    const Report& report() const { return m_report; }
    // The file; empty for a report never saved.
    const QString& fileName() const { return m_fileName; }
    // The file name a report never saved is known by.
    static QString untitledName();
    QString displayName() const;
    bool isModified() const;

    // Replaces the report as one undoable step named `text`. Steps of the same nonzero
    // mergeKey that follow each other are one step (typing, one drag).
    void change(const Report& report, const QString& text, int mergeKey = 0);
    // The same, also selecting `selection` after the change (and the old selection again
    // on undo).
    void change(const Report& report, const DesignerSelection& selection, const QString& text, int mergeKey = 0);
    // Ends the merging of steps: the next change is a step of its own.
    void endMerge() { ++m_mergeGeneration; }

    const DesignerSelection& selection() const { return m_selection; }
    void setSelection(const DesignerSelection& selection);
    // The selected band and objects, or null when nothing is selected.
    const ReportBand* selectedBand() const;
    QList<const ReportObject*> selectedObjects() const;

    // Saves to a file: the name becomes the document's, and the state saved is the
    // unmodified one. Throws EReportFileError when the file cannot be written.
    void saveTo(const QString& fileName);

    QUndoStack* undoStack() { return &m_undo; }

Q_SIGNALS:
    // The report changed (a change, an undo or a redo).
    void reportChanged();
    void selectionChanged();
    // The file name or the modified state changed.
    void stateChanged();

private:
    friend class ReportEditCommand;
    void restore(const Report& report, const DesignerSelection& selection);
    DesignerSelection validSelection(const DesignerSelection& selection) const;

    Report m_report;
    QString m_fileName;
    bool m_modifiedAtClean;
    DesignerSelection m_selection;
    QUndoStack m_undo;
    int m_mergeGeneration = 0;
};
