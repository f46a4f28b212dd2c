/*
 * Opens the named database through a Database object it owns and shows the path, the access mode
 * and the roll count in a selectable label. FileName must be set before OpenDatabase, which copies
 * it into the database object. The window title becomes the file's name without its folder, and
 * only after a successful open.
 */
#include "app/DatabasePendingView.h"

#include "db/Database.h"
#include "db/DatabaseErrors.h"

#include <QFileInfo>
#include <QLabel>
#include <QVBoxLayout>

DatabasePendingView::DatabasePendingView(TMainForm* mainForm)
    : DatabaseWindow(mainForm)
    , m_database(std::make_unique<Database>())
    , m_text(new QLabel(this))
{
    setObjectName(QStringLiteral("DatabasePendingView"));
    m_text->setObjectName(QStringLiteral("lblNotBuilt"));
    m_text->setWordWrap(true);
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    resize(480, 160);
}

DatabasePendingView::~DatabasePendingView() = default;

bool DatabasePendingView::OpenDatabase()
{
    m_database->FileName = FileName;
    bool readOnly = false;
    bool opened = false;
    try {
        // A read-only file throws EDatabaseReadOnly on the read-write attempt; the catch retries
        // for reading only and records the mode for the text. Other database errors reach the
        // caller.
        opened = m_database->OpenDatabase(DbAccess::ReadWrite);
    } catch (const EDatabaseReadOnly&) {
        readOnly = true;
        opened = m_database->OpenDatabase(DbAccess::ReadOnly);
    }
    // A failed open leaves the title and the text unchanged.
    if (!opened)
        return false;
    setWindowTitle(QFileInfo(FileName).fileName());
    // The rolls model's row count fills %n and picks the plural form; %2 is either empty or the
    // read-only phrase.
    m_text->setText(tr("%1\n\nThe database is open%2 and holds %n roll(s).\n\n"
                       "The database view is not built yet, so its rolls and frames cannot "
                       "be shown or edited here. rollkeeper-cli lists, adds, imports and "
                       "exports them meanwhile.",
                       nullptr, m_database->rolls().rowCount())
                        .arg(FileName, readOnly ? tr(" for reading only") : QString()));
    m_text->setAccessibleName(m_text->text());
    return true;
}
