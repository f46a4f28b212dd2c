#pragma once

// TReportDesignerForm: the report designer, a modal window over one report of the
// engine's model. The page with its bands as strips; a palette of objects (text, line,
// rectangle, picture) to insert; moving and resizing with the mouse and the arrow keys
// on a grid that positions snap to; alignment and same-size tools for the selected
// objects; the property panel and the data tree (fields, variables, functions); undo and
// redo of every change, cut, copy and paste; save and save as (a report never saved is
// "Untitled"); page setup; a preview of the report as it is designed. Closing a
// modified report asks whether to save it first.
//
// The window edits its own copy of the report; its owner takes report(), fileName() and
// isModified() when it has closed. User-interface thread only. Failures to save are
// shown and leave the report open and modified.

#include "app/reports/DesignerDocument.h"
#include "app/widgets/FileDialogRunner.h"

#include <QDialog>

#include <functional>

class DesignerDataTree;
class DesignerPage;
class DesignerProperties;
class QAction;
class QMenu;
class QToolBar;

class TReportDesignerForm : public QDialog
{
    Q_OBJECT

public:
    // fileName: the report's file, empty for one never saved; modified: the report holds
    // changes its file does not.
    TReportDesignerForm(Report report, QString fileName, bool modified, QWidget* parent = nullptr);

    const Report& report() const { return m_document.report(); }
    QString fileName() const { return m_document.fileName(); }
    bool isModified() const { return m_document.isModified(); }
    DesignerDocument& document() { return m_document; }
    DesignerPage* page() const { return m_page; }
    DesignerProperties* properties() const { return m_properties; }
    DesignerDataTree* dataTree() const { return m_data; }
    QAction* action(const QString& objectName) const;

    // The folder the save dialog starts in for a report never saved.
    QString saveFolder;
    // Shows a preview of the report as designed; null: the window offers none.
    using PreviewRunner = std::function<void(const Report& report, QWidget* parent)>;
    void setPreviewRunner(PreviewRunner runner);

    // Save and Save as ask through RunFileDialog, the page setup (DesignerPageSetup)
    // through RunDialog; tests answer both with DialogAnswers. An accepted page setup is
    // one step of undo.
    bool save();
    bool saveAs();
    void cut();
    void copy();
    void paste();
    void removeSelection();
    void selectAll();
    void pageSetup();
    void preview();
    void insert(ObjectKind kind);
    void addBand(BandKind kind);
    // Opens the expression editor on the selected text object's text (a picture's file name).
    void editSelectedText();
    // The fields of a report's query, for the data tree; by default none are shown.
    void setQueryFields(std::function<QStringList(const ReportQuery& query)> fields);

    void done(int result) override;

private:
    QAction* addAction(QMenu* menu, const char* name, const QString& caption, const QString& icon = {},
                       const QKeySequence& shortcut = {});
    void buildMenus(QToolBar* palette, QToolBar* tools);
    bool saveTo(const QString& fileName);
    void updateTitle();
    void updateStates();

    DesignerDocument m_document;
    PreviewRunner m_previewRunner;
    DesignerPage* m_page = nullptr;
    DesignerProperties* m_properties = nullptr;
    DesignerDataTree* m_data = nullptr;
    QList<QAction*> m_actions;
    QList<QAction*> m_insertActions;
    QList<QAction*> m_selectionActions;   // need one object or more
    QList<QAction*> m_alignActions;       // need two objects or more
    int m_pasteCount = 0;
};
