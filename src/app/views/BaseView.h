#pragma once

// TBaseView: the database view, the child window of one open database file. The roll
// list and the frame list of the current roll (views over the core's RollsModel and
// FramesModel, so an add running meanwhile inserts rows without reloading the lists), a
// detail panel beside each list whose data-aware controls edit the current roll and the
// current frame, and the picture linked to the current frame. Shooting data enters the
// database from here: the download from the camera, the import of files, the adder.
//
// Editing. The current roll and the current frame are kept in the table's edit state, so
// the detail controls can be typed into at once. An edit is resolved (posted, or
// cancelled, after asking when the settings say so) only when the user moves to another
// roll or frame, closes the view, or sets dates in bulk. A database that cannot be
// written opens read-only: the caption and the status bar say so and no editing path is
// offered.
//
// States. Idle, downloading (the data panel is hidden behind an animation with a Cancel
// button) and adding (browsing and editing go on; the status bar shows the adder's
// progress). While busy, the commands that would interfere are disabled and a close is
// refused without a message.
//
// Threads: the user-interface thread only. The download (Download.h: the camera thread,
// the decision, the adder, the reopening of the tables) reaches the view through its
// signals, which arrive on this thread.
//
// The roll half and the frame half of the view (a list, its detail panel, the splitter
// between them, the column store, selection and editing state) are two RecordPanes
// (RecordPane.h); the view adds what only one half does.
//
// The implementation is split by concern: BaseView.cpp (creation, opening, the stored
// layout, commands, activation, closing), BaseView.ui (the fixed panels: splitters,
// lists, detail controls), BaseViewLayout.cpp (the form joined to the models and data
// sources, the picture area, the download panel, the status bar, the popup menus, the
// captions), BaseViewLists.cpp (the two halves joined, posting, dates set in bulk, the
// roll filter), BaseViewEditing.cpp (edits settled before a close or an add's reopen),
// BaseViewDownload.cpp (download, add, reopening the tables, delete),
// BaseViewPicture.cpp (the frame's picture panel joined to the frame, clipboard, the
// batch of pictures, text dropped on the comments), BaseViewScan.cpp (pictures from
// scanners), BaseViewExchange.cpp (import and export). The picture of the current frame
// is a FramePicturePanel of its own.

#include "app/views/DatabaseWindow.h"
#include "app/views/RecordPane.h"
#include "app/widgets/FileDialogRunner.h"
#include "db/Table.h"
#include "model/DataStructures.h"

#include <QPointer>
#include <QString>

#include <cstdint>
#include <memory>

class Database;
class Download;
class DownloadAnimation;
class FramesModel;
class ListFilter;
class StatsFrm;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;
class QSortFilterProxyModel;
class QSplitter;
class QStatusBar;
class QToolButton;
class QTreeView;
class RollsModel;
class SaneSession;
class DbComboBox;
class DbDateEdit;
class DbLineEdit;
class DbPlainTextEdit;
class DataSource;
class FramePicturePanel;
struct AddResult;
struct DownloadRead;
enum class AddCommit;
enum class AddStage;
namespace Ui {
class TBaseView;
}

class TBaseView : public DatabaseWindow
{
    Q_OBJECT

public:
    explicit TBaseView(ChildHost* host);
    ~TBaseView() override;

    // Opens FileName: for writing, or read-only when the file or its folder cannot be
    // written. False when there was nothing to do (see Database::OpenDatabase); throws
    // EDatabaseError otherwise.
    bool OpenDatabase() override;

    ChildCommandState CommandState(ChildCommand command) const override;
    void ExecuteCommand(ChildCommand command) override;
    // False while a download or an add runs (CanClose, without a message). Otherwise the
    // edits are settled here, and false when the file refuses one and the user keeps it
    // to correct it.
    bool FormCloseQuery() override;

    // The report run brackets its walk over the tables with these, so that neither the
    // lists nor the view's handlers follow the cursor it moves.
    void SuspendDataSets() override;
    void ResumeDataSets() override;
    DbTable* rollTable() const override;
    DbTable* frameTable() const override;

    // The adder's entry, also the import's (with -1, -1). A download's add commits as it
    // goes; an import may ask for all or nothing.
    void AddRollSet(const TRKRollSet& rollSet, int32_t FMinR, int32_t FMinF);
    void AddRollSet(const TRKRollSet& rollSet, int32_t FMinR, int32_t FMinF, AddCommit commit);

    bool Opened() const { return m_opened; }
    bool readOnly() const { return m_readOnly; }
    bool CanClose() const;
    bool Adding() const;
    bool Downloading() const;
    Database& database() const { return *m_database; }

    // The statistics window of this view's database (BaseViewStatistics.cpp), opened, or
    // brought forward when it is open; it closes with the view.
    void ShowStatistics();
    StatsFrm* statisticsWindow() const;
    // Holds the lists to the given rolls and, of the current roll's frames, to the given
    // frames, until ClearShownRows; `what` says which (shown above the roll list). The
    // current roll and frame move to the first ones shown when they are hidden, after
    // their edits are settled; an edit the file refuses keeps them where they are.
    void ShowOnlyRows(const QList<int32_t>& rolls, const QList<std::pair<int32_t, int32_t>>& frames,
                      const QString& what);
    void ClearShownRows();
    bool ShowsOnlySomeRows() const;

    // The scanners the view offers: the program's session unless a test gives its own.
    // Scanning (command 10) is offered once the session found a device, acquiring
    // (command 11) once SANE started; until its first listing ends, neither is.
    void setSaneSession(SaneSession* session);

Q_SIGNALS:
    // A roll or frame was added, changed or removed through the view, or the tables were
    // opened again after an add or a download: what the file holds may have changed.
    void archiveChanged();

protected:
    void FormClose() override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The widgets (BaseViewLayout.cpp): the fixed panels come from the form BaseView.ui,
    // the rest is built here.
    void buildLayout();
    void bindRollPanel();
    void bindFramePanel();
    void buildPopupMenus();
    void retranslateUi();
    void placeDownloadAnimation();

    // Creation, the stored layout, activation and closing (BaseView.cpp).
    void loadLayoutSettings();
    void placeWindow();
    void connectTables();
    void setReadOnly(bool readOnly);
    void FormActivate();
    void ApplyEditPermission();
    void updateCaption();

    // The two halves, their lists, selection, editing and details (BaseViewLists.cpp).
    // What both halves do is RecordPane's; the names below are the documented ones.
    void createPanes();
    void UpdateRollListView() { m_rollPane->updateList(); }
    void UpdateFrameListView() { m_framePane->updateList(); }
    void lvRollsSelectItem() { m_rollPane->listPicked(); }
    void lvFramesSelectItem() { m_framePane->listPicked(); }
    void RollTableAfterScroll() { m_rollPane->tableScrolled(); }
    void FrameTableAfterScroll() { m_framePane->tableScrolled(); }
    void RollDataChanged(QObject*) { m_rollPane->markChanged(); }
    void FrameDataChanged(QObject* sender);
    // False when posting failed (already told, or handed back in `failure`); the table
    // then keeps the edit.
    bool PostOrCancelFrame(QString* failure = nullptr);
    bool PostOrCancelRoll(QString* failure = nullptr);
    void dbdtpRollCloseUp();
    void dbdtpFrameCloseUp();
    // Offers to set the dates of the roll's frames (all, or from the current one) to the
    // day a picker was closed on, when it differs from the row's date.
    void datePicked(RecordPane& pane, const QDate& day, bool fromCurrent, const QString& question);
    void setFrameDates(bool fromCurrent, const QDate& day);
    void ToggleRollDetails() { m_rollPane->toggleDetails(); }
    void ToggleFrameDetails() { m_framePane->toggleDetails(); }
    bool RollDetailsVisible() const { return m_rollPane->detailsVisible(); }
    bool FrameDetailsVisible() const { return m_framePane->detailsVisible(); }
    bool RollChanged() const { return m_rollPane->changed(); }
    bool FrameChanged() const { return m_framePane->changed(); }
    void createRollFilter();
    void applyRollFilter(const QString& text);

    // Edits settled before a close or an add's reopen (BaseViewEditing.cpp).
    // Settles the frame's edit, then the roll's, before the view closes or reopens its
    // tables. An edit the file refuses is shown with the question whether to discard it;
    // No (the default) keeps it, intact, to be corrected: false then. The tables are in
    // the edit state again afterwards, whatever the answers.
    enum class SettleFor { Closing, ListingAddedRows };
    bool settleEdits(SettleFor purpose);
    // A control being edited writes its text to the table when it loses the focus.
    void leaveEditingControls();
    // The reopen an add left undone while an edit could not be settled; it runs once no
    // edit is pending.
    void reopenWhenSettled();

    // Download, add, reopening the tables, delete (BaseViewDownload.cpp): the questions
    // and the states of the window around the view's Download.
    void connectDownload();
    void StartDownload();
    void enterDownloadState();
    void DownloadProgress(uint8_t percent);
    void CancelDownload();
    // Tells how the camera's part ended; an add of new data follows on its own.
    void DownloadDone(const DownloadRead& read);
    void AddStarted();
    void AdderMessage(const QString& message, const QString& kind);
    void AddProgress(AddStage stage, int done, int total);
    void AddFailed(const QString& message, const AddResult& soFar);
    // The view's step between the add's end and the reopen of the tables: leaves the
    // adding state and settles the edits; false holds the reopen back (reopenWhenSettled).
    bool AddEnded();
    void AddDone(const AddResult& result);
    // Closes and opens both tables, so that rows written by the adder's connection show.
    // The first roll becomes current, or, with keepPosition, the roll and frame that were.
    void reopenTables(bool keepPosition);
    void DeleteRoll();
    void DeleteFrame();
    // States of the commands 12 and 13 (delete roll, delete frame).
    ChildCommandState deleteCommandState(ChildCommand command) const;
    void setStatusTexts(const QString& activity, const QString& count);
    // The status bar's progress bar; hidden when total is below 0.
    void setStatusProgress(int done, int total);
    // Ends a download or an add still running, without waiting for the user: the view
    // is going.
    void stopBackgroundWork();
    void leaveDownloadState();

    // The frame's picture panel joined to the frame, clipboard, the batch of pictures,
    // text dropped on the comments (BaseViewPicture.cpp).
    void createPicturePanel();
    void CopyToClipboard();
    void ChoosePictureFile();
    void AddPicturesInABatch();
    void commentDropped(DbPlainTextEdit* memo, const QString& text);
    bool currentRollHasFrames() const;
    // The picture of the current frame (Image, lblErrorPicture) over pnlFrame.
    FramePicturePanel* m_picturePanel = nullptr;

    // The shooting data written into the frames' pictures (BaseViewShootingData.cpp):
    // settles the edits, then asks for the rolls and writes them in a window of its own.
    void WriteShootingDataToPictures();

    // Pictures from scanners (BaseViewScan.cpp).
    bool TWAINAvailable() const;
    bool WIAAvailable() const;
    void AttachTWAINPicture();
    void AttachWIAPicture();
    // The frame's current number, for the name a scan is saved under.
    int32_t currentFrameNumber() const;
    void updateScanItems();
    QPointer<SaneSession> m_sane;
    QMetaObject::Connection m_saneConnection;

    // The statistics window and the rows it holds the lists to (BaseViewStatistics.cpp).
    void buildShownRowsBar();
    void connectArchiveChanges();
    // When the lists hold to some rows and hide the current frame: the first frame shown
    // becomes current.
    void showAFrameShown();
    QPointer<QWidget> m_statistics;  // a StatsFrm
    ListFilter* m_framesFilter = nullptr;
    QWidget* pnlShownRows = nullptr;
    QLabel* lblShownRows = nullptr;

    // Import and export (BaseViewExchange.cpp).
    void ImportFiles();
    void OpenExportWindow();

    // The engine objects: DB, Rolls, Frames and their list models.
    std::unique_ptr<Database> m_database;
    RollsModel* m_rollsModel = nullptr;
    FramesModel* m_framesModel = nullptr;
    QSortFilterProxyModel* m_rollsFilter = nullptr;
    DataSource* dsRolls = nullptr;
    DataSource* dsFrames = nullptr;

    // The roll half and the frame half.
    RecordPane* m_rollPane = nullptr;
    RecordPane* m_framePane = nullptr;

    // Controls, by their documented names; those of the form point into m_ui.
    std::unique_ptr<Ui::TBaseView> m_ui;
    QStatusBar* StatusBar = nullptr;
    QLabel* m_statusActivity = nullptr;  // panel 0
    QLabel* m_statusCount = nullptr;     // panel 1
    QLabel* m_statusReadOnly = nullptr;
    QWidget* m_rollListPane = nullptr;  // edtRollFilter above lvRolls
    // The height given while the window was not shown: a hidden splitter reports no
    // meaningful sizes of its own (-1: none).
    int m_pendingTopPanel = -1;
    QProgressBar* m_statusProgress = nullptr;
    QWidget* DataPanel = nullptr;
    QWidget* TopPanel = nullptr;
    QWidget* BottomPanel = nullptr;
    QSplitter* Splitter = nullptr;
    QSplitter* RollSplitter = nullptr;
    QSplitter* FrameSplitter = nullptr;
    QLineEdit* edtRollFilter = nullptr;
    QTreeView* lvRolls = nullptr;
    QTreeView* lvFrames = nullptr;
    QWidget* pnlRoll = nullptr;
    QWidget* pnlFrame = nullptr;
    DbLineEdit* dbeISO = nullptr;
    DbLineEdit* dbePhotographer = nullptr;
    DbDateEdit* dbdtpRoll = nullptr;
    DbPlainTextEdit* dbmRollComment = nullptr;
    DbLineEdit* dbeShutterSpeed = nullptr;
    DbLineEdit* dbeAperture = nullptr;
    DbLineEdit* dbeLens = nullptr;
    DbLineEdit* dbeFocal = nullptr;
    DbLineEdit* dbeMaxAperture = nullptr;
    DbLineEdit* dbeExposureValueDiff = nullptr;
    DbLineEdit* dbeExposureComp = nullptr;
    DbLineEdit* dbeFlashComp = nullptr;
    DbComboBox* dbcbExposureMode = nullptr;
    DbComboBox* dbcbMeterMode = nullptr;
    DbComboBox* dbcbFlashType = nullptr;
    DbComboBox* dbcbFlashMode = nullptr;
    DbDateEdit* dbdtpFrame = nullptr;
    DbPlainTextEdit* dbmFrameComment = nullptr;
    DbLineEdit* dbePicture = nullptr;
    QToolButton* btnSelectFile = nullptr;
    QWidget* pnlDownloadAnimation = nullptr;
    DownloadAnimation* taDownloadAnimation = nullptr;
    QPushButton* btnCancelShootingDataDownload = nullptr;
    QMenu* pmRollListView = nullptr;
    QMenu* pmFrameListView = nullptr;
    QMenu* pmAcquirePicture = nullptr;

    // State of the view.
    bool m_opened = false;
    bool m_readOnly = false;
    std::unique_ptr<Download> m_download;
    bool m_reopenPending = false;
    bool EditAllFields = false;
};
