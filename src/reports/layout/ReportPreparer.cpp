#include "reports/layout/ReportPreparer.h"

#include "reports/layout/BandLayout.h"
#include "reports/layout/CompiledReport.h"
#include "reports/ReportErrors.h"
#include "reports/ReportTexts.h"
#include "reports/expressions/ReportValue.h"

#include <memory>
#include <type_traits>

namespace {

constexpr double kEpsilon = 1e-6;
// Variables defined by other variables; deeper is a loop.
constexpr int kMaxVariableDepth = 32;

class Preparer : public ExpressionContext
{
public:
    // counting: only the number of pages is wanted; the objects of a page are let go as
    // soon as it is finished.
    // firstPass: the aggregates as the first of two passes left them (null: one pass).
    // sizeOnly: a counting pass that lays out only what decides the bands' heights (not
    // when an expression may end a page).
    Preparer(CompiledReport& compiled, ReportData& data, int totalPages, bool counting,
             const QList<AggregateSlot>* firstPass = nullptr, bool sizeOnly = false)
        : m_compiled(compiled)
        , m_data(data)
        , m_page(compiled.report().page)
        , m_totalPages(totalPages)
        , m_counting(counting)
        , m_sizeOnly(counting && sizeOnly)
        , m_firstPass(firstPass)
    {
        for (AggregateSlot& slot : m_compiled.aggregates)
            reset(slot);
        m_out.title = compiled.report().title;
    }

    // Prepares on until a page more is finished or the report is; false once it is.
    bool step()
    {
        const qsizetype finished = m_finishedPages;
        while (m_stage != Stage::Done && m_finishedPages == finished)
            work();
        return m_stage != Stage::Done;
    }

    PreparedReport run()
    {
        while (step()) {
        }
        return take();
    }

    PreparedReport take() { return std::move(m_out); }
    const PreparedReport& prepared() const { return m_out; }
    qsizetype finishedPages() const { return m_finishedPages; }

    bool field(const QStringList& path, QVariant& value) override
    {
        if (m_frozenSet && path.size() >= 2 &&
            m_data.dataSet(path.mid(0, path.size() - 1).join(QLatin1Char('.'))) == m_frozenSet) {
            const int index = m_frozenSet->fieldIndex(path.last());
            if (index < 0)
                return false;
            value = m_frozenRow.value(index);
            return true;
        }
        return m_data.field(path, value);
    }

    bool variable(const QString& name, QVariant& value) override
    {
        const QString upper = name.toUpper();
        if (upper == QLatin1String("PAGE#")) {
            value = qint64(m_out.pages.size());
        } else if (upper == QLatin1String("TOTALPAGES")) {
            value = qint64(m_totalPages);
        } else if (upper == QLatin1String("LINE#")) {
            value = m_inDetail ? m_detailLine : m_line;
        } else if (const Expression* expression = m_compiled.variable(name)) {
            if (m_variableDepth >= kMaxVariableDepth)
                throw EExpressionError(RKText(rktext::VariableLoop).arg(name));
            ++m_variableDepth;
            try {
                value = expression->evaluate(*this);
            } catch (...) {
                --m_variableDepth;
                throw;
            }
            --m_variableDepth;
        } else {
            return false;
        }
        return true;
    }

    QVariant aggregate(const ExpressionNode& node) override
    {
        const AggregateSlot* slot = m_compiled.aggregate(&node);
        if (!slot)
            return {};
        if (m_firstPass && slot->totalFromFirstPass)
            slot = &m_firstPass->at(slot - m_compiled.aggregates.constData());
        switch (node.aggregate) {
        case AggregateKind::Sum: return slot->sum.isNull() ? QVariant(qint64(0)) : slot->sum;
        case AggregateKind::Count: return slot->count;
        case AggregateKind::Average:
            return slot->count == 0 ? QVariant(qint64(0)) : QVariant(ToNumber(slot->sum) / slot->count);
        case AggregateKind::Minimum: return slot->minimum;
        case AggregateKind::Maximum: return slot->maximum;
        }
        return {};
    }

    // Takes effect once the band that called it is placed: the page ends there and the
    // next band starts at the very top of the next page.
    void newPageNow() override { m_newPageRequested = true; }
    void warn(const QString& warning) override
    {
        if (!m_out.warnings.contains(warning))
            m_out.warnings.append(warning);
    }

private:
    enum class Stage { Start, OpenChain, Rows, Summary, Done };

    // One piece of the preparation: the start with the report title, a data chain's
    // opening, one master row with its details, or the end.
    void work()
    {
        switch (m_stage) {
        case Stage::Start:
            startPage();
            printBand(m_compiled.title);
            m_chain = 0;
            m_stage = Stage::OpenChain;
            break;
        case Stage::OpenChain:
            if (m_chain >= m_compiled.chains.size()) {
                m_stage = Stage::Summary;
            } else if (openMaster(m_compiled.chains[m_chain])) {
                m_stage = Stage::Rows;
            } else {
                ++m_chain;
            }
            break;
        case Stage::Rows:
            if (!masterRow(m_compiled.chains[m_chain])) {
                closeMaster(m_compiled.chains[m_chain]);
                ++m_chain;
                m_stage = Stage::OpenChain;
            }
            break;
        case Stage::Summary:
            printBand(m_compiled.summary);
            endPage(true);
            pageFinished();
            m_stage = Stage::Done;
            break;
        case Stage::Done:
            break;
        }
    }

    // Where a preparation stood, to go back to when a master row that keeps together
    // was cut by a page end.
    struct Mark
    {
        qsizetype pages = 0;
        qsizetype objects = 0;
        int area = 0;
        int column = 0;
        double y = 0;
        double columnTop = 0;
        double columnBottom = 0;
        int bandSerial = 0;
        QList<AggregateSlot> aggregates;
        QList<const CompiledBand*> repeating;
    };

    static void reset(AggregateSlot& slot)
    {
        slot.count = 0;
        slot.sum = slot.minimum = slot.maximum = QVariant();
    }

    PreparedPage& page() { return m_out.pages.last(); }

    // The pages before the current one are finished, but for the one a master row that
    // keeps together started on: it may yet go back there.
    void pageFinished()
    {
        qsizetype finished = m_out.pages.size();
        if (m_keepFromPage >= 0)
            finished = qMin(finished, m_keepFromPage);
        for (; m_finishedPages < finished; ++m_finishedPages) {
            QList<PreparedObject>& objects = m_out.pages[m_finishedPages].objects;
            if (m_counting)
                objects = {};
            else
                objects.squeeze();
        }
    }

    void startPage()
    {
        pageFinished();
        PreparedPage fresh;
        fresh.size = m_page.sheetSize();
        // Pages mostly hold as many objects as the one before.
        if (!m_out.pages.isEmpty() && !m_counting)
            fresh.objects.reserve(m_out.pages.last().objects.size());
        m_out.pages.append(fresh);
        const QRectF printable = m_page.printableRect();
        m_y = printable.top();
        // The header spans the new page at its top, whichever column the last page ended in.
        m_column = 0;
        m_bottom = printable.bottom() - (m_compiled.pageFooter ? m_compiled.pageFooter->band->height : 0);
        for (AggregateSlot& slot : m_compiled.aggregates) {
            if (slot.resetByPage)
                reset(slot);
        }
        m_inPageFrame = true;
        const CompiledBand* header = m_compiled.pageHeader;
        if (header && (m_out.pages.size() > 1 || header->band->options.printOnFirstPage))
            printBand(header);
        m_repeatedPrint = true;
        for (const CompiledBand* repeated : std::as_const(m_repeating))
            printBand(repeated);
        m_repeatedPrint = false;
        m_inPageFrame = false;
        m_pageHasContent = false;
        m_areaHasContent = false;
        m_column = 0;
        m_columnTop = m_columnBottom = m_y;
        ++m_area;
    }

    void endPage(bool last)
    {
        const CompiledBand* footer = m_compiled.pageFooter;
        if (!footer)
            return;
        const BandOptions& options = footer->band->options;
        if ((m_out.pages.size() == 1 && !options.printOnFirstPage) || (last && !options.printOnLastPage))
            return;
        m_inPageFrame = true;
        BandInstance instance = LayoutBand(*footer, *this, m_sizeOnly);
        // At the foot of the page, not below the rows of a column the page ended in.
        m_column = 0;
        m_y = m_page.printableRect().bottom() - instance.height;
        place(std::move(instance));
        m_inPageFrame = false;
    }

    void newPage()
    {
        endPage(false);
        startPage();
    }

    // The data bands run down the page's columns, one after the other; the other bands
    // span the page below them. Filled across, the columns hold the rows of the innermost
    // data band only (the frames of a contact sheet), and a master row with details spans
    // the page above its own.
    bool inColumns(const CompiledBand* band) const
    {
        if (m_page.columns <= 1 || m_inPageFrame)
            return false;
        if (across()) {
            const DataChain* chain = m_chain < m_compiled.chains.size() ? &m_compiled.chains[m_chain] : nullptr;
            return chain && (band == chain->detailData || (band == chain->masterData && !chain->detailData));
        }
        switch (band->band->kind) {
        case BandKind::ReportTitle:
        case BandKind::ReportSummary:
        case BandKind::PageHeader:
        case BandKind::PageFooter:
            return false;
        default:
            return true;
        }
    }

    bool across() const { return m_page.columnOrder == ColumnOrder::Across && m_page.columns > 1; }

    // On to the next column, or the next page after the last one (with the columns filled
    // a row at a time, a row that does not fit is one for the next page).
    void nextArea(bool columnar)
    {
        if (!columnar || across() || m_column + 1 >= m_page.columns) {
            newPage();
            return;
        }
        ++m_column;
        ++m_area;
        m_y = m_columnTop;
        m_areaHasContent = false;
    }

    // continues: a part of a band cut at a page end, which the next part continues as the
    // same printed band. Its objects move onto the page.
    void place(BandInstance&& instance, bool columnar = false, bool continues = false)
    {
        if (!columnar && m_column > 0) {
            m_y = m_columnBottom;
            m_column = 0;
        }
        const double left =
            m_page.printableRect().left() + (columnar ? m_column * (m_page.columnWidth() + m_page.columnGap) : 0);
        for (PreparedObject& object : instance.objects) {
            object.rect.translate(left, m_y);
            object.band = m_bandSerial;
            object.repeated = m_repeatedPrint;
        }
        // All at once: the page grows once for the band, and the objects move without
        // the checks of an insertion each (a long report places hundreds of thousands).
        // Counting pages needs where the bands end, not what they show.
        static_assert(std::is_nothrow_move_constructible_v<PreparedObject>, "a list copies what may throw in a move");
        if (!m_counting)
            page().objects.append(std::move(instance.objects));
        if (!continues)
            ++m_bandSerial;
        m_y += instance.height;
        if (columnar) {
            m_columnBottom = qMax(m_columnBottom, m_y);
            // Across: the next band stands in the next column of the row, or starts the next row.
            if (across() && !continues) {
                if (++m_column >= m_page.columns) {
                    m_column = 0;
                    m_columnTop = m_columnBottom;
                }
                m_y = m_columnTop;
            }
        } else {
            m_columnTop = m_columnBottom = m_y;
        }
        if (!m_inPageFrame)
            m_pageHasContent = m_areaHasContent = true;
    }

    void printBand(const CompiledBand* band)
    {
        if (!band)
            return;
        const BandOptions& options = band->band->options;
        if (options.startNewPage && m_pageHasContent && !m_inPageFrame)
            newPage();
        const bool columnar = inColumns(band);
        BandInstance instance = LayoutBand(*band, *this, m_sizeOnly);
        if (!columnar && m_column > 0)
            m_y = m_columnBottom;
        // A band that does not fit moves whole to the next column or page, so a row is
        // never torn; only a band taller than a whole page is cut, every text of it
        // between the same two lines, and its parts stay one printed band.
        while (!m_inPageFrame && m_y + instance.height > m_bottom + kEpsilon) {
            if (m_areaHasContent) {
                nextArea(columnar);
                continue;
            }
            if (!instance.complete)
                instance = LayoutBand(*band, *this);  // cut between its lines: all of it is needed
            BandInstance part = SplitBand(instance, m_bottom - m_y, true);
            if (part.objects.isEmpty())
                break;  // nothing of it can be cut: placed whole
            place(std::move(part), columnar, true);
            nextArea(columnar);
        }
        place(std::move(instance), columnar);
        // The next page begins as every page does, below its header and the headers that
        // repeat.
        if (m_newPageRequested && !m_inPageFrame) {
            m_newPageRequested = false;
            newPage();
        }
        // A chain of children ends (a file with a loop is refused when read); a layout made
        // in code with one stops after as many children as there are bands.
        if (band->child && m_childDepth < m_compiled.report().bands.size()) {
            ++m_childDepth;
            printBand(band->child);
            --m_childDepth;
        }
    }

    ReportDataSet* dataSetOf(const CompiledBand* band)
    {
        if (band->band->dataSet.trimmed().isEmpty())
            return nullptr;
        ReportDataSet* set = m_data.dataSet(band->band->dataSet.trimmed());
        if (!set)
            throw EReportDataError(RKText(rktext::UnknownDataSet).arg(band->band->name, band->band->dataSet));
        return set;
    }

    // A header or footer of a data band without rows, left out when either says so.
    static bool hidden(const CompiledBand* data, const CompiledBand* headerOrFooter, bool hasRows)
    {
        return !hasRows && (data->band->options.hideIfEmpty ||
                            (headerOrFooter && headerOrFooter->band->options.hideIfEmpty));
    }

    void accumulate(const CompiledBand* band)
    {
        for (AggregateSlot& slot : m_compiled.aggregates) {
            if (slot.dataBand != band)
                continue;
            ++slot.count;
            if (slot.node->kind != ExpressionNode::Kind::Aggregate || slot.node->children.empty())
                continue;
            QVariant value = slot.owner->evaluate(*slot.node->children[0], *this);
            if (value.isNull())
                continue;
            if (!IsNumber(value) && !IsDateLike(value) && slot.node->aggregate != AggregateKind::Minimum &&
                slot.node->aggregate != AggregateKind::Maximum)
                value = ToNumber(value);
            if (slot.node->aggregate == AggregateKind::Sum || slot.node->aggregate == AggregateKind::Average) {
                try {
                    slot.sum = slot.sum.isNull() ? value : Compute(ValueOperator::Add, slot.sum, value);
                } catch (const EExpressionError& error) {
                    // A total beyond the whole numbers is told at its SUM; an average is a
                    // real number anyway, so its running sum goes on as one.
                    if (slot.node->aggregate == AggregateKind::Sum || !IsWholeNumber(slot.sum) || !IsWholeNumber(value))
                        slot.owner->fail(slot.node->position, error.message());
                    slot.sum = ToNumber(slot.sum) + ToNumber(value);
                }
            }
            if (slot.minimum.isNull() || Compare(Comparison::Less, value, slot.minimum))
                slot.minimum = value;
            if (slot.maximum.isNull() || Compare(Comparison::Greater, value, slot.maximum))
                slot.maximum = value;
        }
    }

    void resetBy(const CompiledBand* band)
    {
        for (AggregateSlot& slot : m_compiled.aggregates) {
            if (slot.resetBy == band)
                reset(slot);
        }
    }

    void openHeader(const CompiledBand* header)
    {
        printBand(header);
        if (header && header->band->options.repeatHeader)
            m_repeating.append(header);
    }

    void closeHeader(const CompiledBand* header)
    {
        m_repeating.removeAll(header);
    }

    // False when the chain has no master data band.
    bool openMaster(const DataChain& chain)
    {
        const CompiledBand* master = chain.masterData;
        if (!master)
            return false;
        m_set = dataSetOf(master);
        m_has = m_set ? m_set->first() : true;
        if (!hidden(master, chain.masterHeader, m_has))
            openHeader(chain.masterHeader);
        m_previous.clear();
        m_lastRow.clear();
        m_firstRow = true;
        m_line = 0;
        return true;
    }

    // Prints the master row the data set stands on, after the footers of the groups it
    // closes and the headers of those it opens; false when there is none left.
    bool masterRow(const DataChain& chain)
    {
        if (!m_has)
            return false;
        const QList<const CompiledBand*>& headers = chain.groupHeaders;
        ReportDataSet* set = m_set;
        ++m_line;
        QVariantList values;
        for (const CompiledBand* header : headers)
            values.append(header->group.isEmpty() ? QVariant() : header->group.evaluate(*this));
        qsizetype changed = m_firstRow ? 0 : headers.size();
        for (qsizetype i = 0; !m_firstRow && i < headers.size(); ++i) {
            if (!Compare(Comparison::Equal, values[i], m_previous[i])) {
                changed = i;
                break;
            }
        }
        if (!m_firstRow) {
            const FrozenRow frozen(*this, set, m_lastRow);
            closeGroups(chain, changed);
        }
        for (qsizetype i = changed; i < headers.size(); ++i) {
            resetBy(headers[i]);
            openHeader(headers[i]);
        }
        m_previous = values;
        m_firstRow = false;
        printMasterRow(chain);
        m_lastRow = rowOf(set);
        m_has = set ? set->next() : false;
        return true;
    }

    void closeMaster(const DataChain& chain)
    {
        const FrozenRow frozen(*this, m_firstRow ? nullptr : m_set, m_lastRow);
        if (!m_firstRow)
            closeGroups(chain, 0);
        closeHeader(chain.masterHeader);
        if (!hidden(chain.masterData, chain.masterFooter, m_has || !m_firstRow))
            printBand(chain.masterFooter);
    }

    static QVariantList rowOf(const ReportDataSet* set)
    {
        QVariantList row;
        for (int field = 0; set && field < set->fieldNames().size(); ++field)
            row.append(set->value(field));
        return row;
    }

    // The footers that close a group (and the master footer) are printed once the data
    // set has moved on to the row that opens the next group, or past the last; while they
    // are printed, the master's fields show the last row of the group they close.
    class FrozenRow
    {
    public:
        FrozenRow(Preparer& preparer, ReportDataSet* set, const QVariantList& row) : m_preparer(preparer)
        {
            m_preparer.m_frozenSet = set;
            m_preparer.m_frozenRow = row;
        }
        ~FrozenRow() { m_preparer.m_frozenSet = nullptr; }
        FrozenRow(const FrozenRow&) = delete;
        FrozenRow& operator=(const FrozenRow&) = delete;

    private:
        Preparer& m_preparer;
    };

    // Prints the footers of the groups from the innermost out to `outermost`.
    void closeGroups(const DataChain& chain, qsizetype outermost)
    {
        const QList<const CompiledBand*>& headers = chain.groupHeaders;
        const QList<const CompiledBand*>& footers = chain.groupFooters;
        for (qsizetype i = headers.size() - 1; i >= outermost; --i) {
            closeHeader(headers[i]);
            const qsizetype footer = headers.size() - 1 - i;
            if (footer < footers.size())
                printBand(footers[footer]);
        }
    }

    void printMasterRow(const DataChain& chain)
    {
        const CompiledBand* master = chain.masterData;
        const bool keep = master->band->options.keepTogether && m_areaHasContent;
        Mark mark;
        if (keep) {
            mark = {m_out.pages.size(), page().objects.size(), m_area,       m_column,
                    m_y,                m_columnTop,            m_columnBottom, m_bandSerial,
                    m_compiled.aggregates, m_repeating};
            m_keepFromPage = mark.pages - 1;
        }
        accumulate(master);
        printBand(master);
        printDetails(chain);
        if (keep && m_area != mark.area) {
            // Cut by a page or column end: start the row again at the top of the next.
            m_out.pages.resize(mark.pages);
            page().objects.resize(mark.objects);
            m_area = mark.area;
            m_column = mark.column;
            m_y = mark.y;
            m_columnTop = mark.columnTop;
            m_columnBottom = mark.columnBottom;
            m_bandSerial = mark.bandSerial;
            m_compiled.aggregates = mark.aggregates;
            m_repeating = mark.repeating;
            m_newPageRequested = false;
            nextArea(inColumns(master));
            accumulate(master);
            printBand(master);
            printDetails(chain);
        }
        m_keepFromPage = -1;
    }

    void printDetails(const DataChain& chain)
    {
        const CompiledBand* detail = chain.detailData;
        if (!detail)
            return;
        ReportDataSet* set = dataSetOf(detail);
        if (!set)
            return;
        bool has = set->first();
        const bool empty = !has;
        for (AggregateSlot& slot : m_compiled.aggregates) {
            if (slot.resetByDetailRun)
                reset(slot);
        }
        if (!hidden(detail, chain.detailHeader, !empty))
            openHeader(chain.detailHeader);
        m_detailLine = 0;
        while (has) {
            ++m_detailLine;
            accumulate(detail);
            m_inDetail = true;
            printBand(detail);
            m_inDetail = false;
            has = set->next();
        }
        closeHeader(chain.detailHeader);
        if (!hidden(detail, chain.detailFooter, !empty))
            printBand(chain.detailFooter);
    }

    CompiledReport& m_compiled;
    ReportData& m_data;
    const PageSetup& m_page;
    const int m_totalPages;
    const bool m_counting;
    const bool m_sizeOnly;
    const QList<AggregateSlot>* m_firstPass;
    PreparedReport m_out;
    qsizetype m_finishedPages = 0;
    qsizetype m_keepFromPage = -1;  // while a master row that keeps together is printed
    double m_y = 0;
    double m_bottom = 0;
    int m_bandSerial = 0;
    qint64 m_line = 0;
    qint64 m_detailLine = 0;
    bool m_inDetail = false;
    bool m_inPageFrame = false;
    bool m_repeatedPrint = false;  // a header printed again at the top of a page
    bool m_pageHasContent = false;
    bool m_areaHasContent = false;  // the current column (the page without columns)
    int m_area = 0;                 // counts the columns and pages begun
    int m_column = 0;
    double m_columnTop = 0;
    double m_columnBottom = 0;
    bool m_newPageRequested = false;
    int m_variableDepth = 0;
    qsizetype m_childDepth = 0;
    Stage m_stage = Stage::Start;
    qsizetype m_chain = 0;
    // The master data set of the chain being printed, where its rows stand.
    ReportDataSet* m_set = nullptr;
    bool m_has = false;
    bool m_firstRow = true;
    QVariantList m_previous;
    QVariantList m_lastRow;
    ReportDataSet* m_frozenSet = nullptr;
    QVariantList m_frozenRow;
    QList<const CompiledBand*> m_repeating;
};

}  // namespace

namespace {

// Whether any expression of the report (in a text, a picture's file name, a group's
// condition or a variable) names NEWPAGENOW.
bool mayStartNewPageNow(const Report& report)
{
    const QLatin1StringView call("NEWPAGENOW");
    for (const ReportBand& band : report.bands) {
        if (band.groupExpression.contains(call, Qt::CaseInsensitive))
            return true;
        for (const ReportObject& object : band.objects) {
            if (object.text.contains(call, Qt::CaseInsensitive) ||
                object.pictureExpression.contains(call, Qt::CaseInsensitive))
                return true;
        }
    }
    for (const ReportVariable& variable : report.variables) {
        if (variable.expression.contains(call, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

}  // namespace

struct ReportPreparation::State
{
    State(const Report& report, ReportData& data, const QString& fileName) : compiled(report, fileName), data(data) {}

    CompiledReport compiled;
    ReportData& data;
    bool sizeOnly = true;
    qsizetype totalPages = -1;
    QList<AggregateSlot> firstPass;
    std::unique_ptr<Preparer> counting;
    std::unique_ptr<Preparer> preparer;
};

ReportPreparation::ReportPreparation(const Report& report, ReportData& data, const QString& fileName)
    : m_state(std::make_unique<State>(report, data, fileName))
{
    data.openQueries(report);
    // An expression that may end a page must run in the counting pass too.
    m_state->sizeOnly = !mayStartNewPageNow(report);
    if (report.doublePass)
        m_state->counting = std::make_unique<Preparer>(m_state->compiled, data, 0, true, nullptr, m_state->sizeOnly);
    else
        m_state->preparer = std::make_unique<Preparer>(m_state->compiled, data, 0, false);
}

ReportPreparation::~ReportPreparation() = default;

bool ReportPreparation::step()
{
    State& state = *m_state;
    if (state.counting) {
        if (state.counting->step())
            return true;
        const int totalPages = static_cast<int>(state.counting->prepared().pages.size());
        state.totalPages = totalPages;
        state.counting.reset();
        state.firstPass = state.compiled.aggregates;
        state.preparer = std::make_unique<Preparer>(state.compiled, state.data, totalPages, false, &state.firstPass);
        return true;
    }
    if (state.preparer->step())
        return true;
    state.totalPages = state.preparer->prepared().pages.size();
    return false;
}

qsizetype ReportPreparation::totalPages() const
{
    return m_state->totalPages;
}

bool ReportPreparation::counting() const
{
    return m_state->counting != nullptr;
}

qsizetype ReportPreparation::pagesDone() const
{
    return m_state->counting ? m_state->counting->finishedPages() : m_state->preparer->finishedPages();
}

const PreparedReport& ReportPreparation::report() const
{
    static const PreparedReport none;
    return m_state->preparer ? m_state->preparer->prepared() : none;
}

PreparedReport ReportPreparation::take()
{
    return m_state->preparer ? m_state->preparer->take() : PreparedReport();
}

PreparedReport PrepareReport(const Report& report, ReportData& data, const QString& fileName)
{
    ReportPreparation preparation(report, data, fileName);
    while (preparation.step()) {
    }
    return preparation.take();
}
