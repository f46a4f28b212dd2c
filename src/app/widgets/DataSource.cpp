#include "app/widgets/DataSource.h"

#include "app/widgets/DataControlSupport.h"
#include "db/Columns.h"
#include "db/Schema.h"

#include <QTimer>

#include <exception>

using namespace DataControlSupport;

DataFieldLink::~DataFieldLink()
{
    if (m_source)
        m_source->detach(this);
}

void DataFieldLink::bind(DataSource* source, const QString& field)
{
    if (m_source)
        m_source->detach(this);
    m_source = source;
    m_field = field;
    if (source)
        source->attach(this);
    reload();
    updateEditable();
}

bool DataFieldLink::canWrite() const
{
    const DbTable* table = tableOf(*this);
    return table && (table->state() == DbState::Edit || table->state() == DbState::Insert)
           && table->columnIndex(m_field) >= 0;
}

void DataFieldLink::showFieldValue()
{
    reload();
    updateEditable();
}

int DataFieldLink::columnTextLength() const
{
    const DbTable* table = tableOf(*this);
    const int column = table ? table->columnIndex(m_field) : -1;
    return column >= 0 && table->columnKind(column) == ColumnKind::Text ? kTextColumnLength : 0;
}

QString DataFieldLink::fieldText() const
{
    DbTable* table = tableOf(*this);
    if (!table || !table->isOpen() || table->columnIndex(m_field) < 0)
        return {};
    return table->field(m_field).asString();
}

DataSource::DataSource(QObject* parent) : QObject(parent) {}

DataSource::~DataSource()
{
    // The controls may live on; they then show what they show and write nothing.
    for (DataFieldLink* link : std::as_const(m_links))
        link->m_source = nullptr;
}

void DataSource::setTable(DbTable* table)
{
    for (const QMetaObject::Connection& connection : std::as_const(m_tableConnections))
        disconnect(connection);
    m_tableConnections.clear();
    m_table = table;
    if (table) {
        // controlsChanged comes after every move, cancel, post, insert and reload, and
        // is held back while the table's controls are disabled; the table's events only
        // say that its owner may now change the state.
        m_tableConnections << connect(table, &DbTable::controlsChanged, this, [this] {
            reloadControls();
            updateEditable();
            queueEditableUpdate();
        });
        m_tableConnections << connect(table, &DbTable::afterOpen, this, &DataSource::queueEditableUpdate);
        m_tableConnections << connect(table, &DbTable::afterScroll, this, &DataSource::queueEditableUpdate);
        m_tableConnections << connect(table, &QObject::destroyed, this, [this] {
            m_table = nullptr;
            m_tableConnections.clear();
            refreshControls();
        });
    }
    refreshControls();
}

void DataSource::updateRecord()
{
    std::exception_ptr firstRefusal;
    const QList<DataFieldLink*> links = m_links;
    for (DataFieldLink* link : links) {
        try {
            link->writePending();
        } catch (...) {
            if (!firstRefusal)
                firstRefusal = std::current_exception();
        }
    }
    if (firstRefusal)
        std::rethrow_exception(firstRefusal);
}

void DataSource::refreshControls()
{
    reloadControls();
    updateEditable();
}

void DataSource::attach(DataFieldLink* link)
{
    if (!m_links.contains(link))
        m_links << link;
}

void DataSource::detach(DataFieldLink* link)
{
    m_links.removeAll(link);
}

void DataSource::reloadControls()
{
    const QList<DataFieldLink*> links = m_links;
    for (DataFieldLink* link : links)
        link->reload();
}

void DataSource::updateEditable()
{
    const QList<DataFieldLink*> links = m_links;
    for (DataFieldLink* link : links)
        link->updateEditable();
}

// The owner usually enters the edit state in its own handler of the same event, after
// this source's handler has run: look again once the event is over.
void DataSource::queueEditableUpdate()
{
    if (m_editableUpdateQueued)
        return;
    m_editableUpdateQueued = true;
    QTimer::singleShot(0, this, [this] {
        m_editableUpdateQueued = false;
        updateEditable();
    });
}
