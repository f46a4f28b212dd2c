/*
 * Compiles a report into bands whose texts, picture expressions and group expressions are parsed,
 * then links each band's child and gives every band kind its role. Next it parses the variables
 * and registers every aggregate found in an expression, recording the data band it counts and what
 * resets it. Roles must be assigned before the aggregates, because scoping reads detailData,
 * masterData and the group lists. The bands are held by unique_ptr so their addresses stay fixed
 * for the pointers stored in child links, roles and slots.
 */
#include "reports/CompiledReport.h"

#include "reports/ReportErrors.h"
#include "reports/ReportTexts.h"

namespace {

bool isKind(const CompiledBand* band, BandKind kind)
{
    return band && band->band->kind == kind;
}

}  // namespace

CompiledReport::CompiledReport(const Report& report) : m_report(report)
{
    for (const ReportBand& band : report.bands) {
        auto compiled = std::make_unique<CompiledBand>();
        compiled->band = &band;
        for (const ReportObject& object : band.objects) {
            CompiledObject prepared;
            prepared.object = &object;
            const QString owner = object.name.isEmpty() ? band.name : object.name;
            if (object.kind == ObjectKind::Text)
                prepared.text = TextTemplate::parse(object.text, owner);
            // A blank picture expression stays empty, and loadPicture then falls back to the
            // embedded picture.
            if (object.kind == ObjectKind::Picture && !object.pictureExpression.trimmed().isEmpty())
                prepared.picture = Expression::parse(object.pictureExpression, owner);
            compiled->objects.append(std::move(prepared));
        }
        if (band.kind == BandKind::GroupHeader && !band.groupExpression.trimmed().isEmpty())
            compiled->group = Expression::parse(band.groupExpression, band.name);
        m_bands.push_back(std::move(compiled));
    }
    for (const auto& band : m_bands) {
        if (!band->band->child.isEmpty()) {
            for (const auto& candidate : m_bands) {
                // Names match case-insensitively, and the last matching band wins because the loop
                // does not stop. If no band matches, the child is left unset.
                if (candidate->band->name.compare(band->band->child, Qt::CaseInsensitive) == 0)
                    band->child = candidate.get();
            }
        }
        const CompiledBand* compiled = band.get();
        // Only the first band of each kind takes its role, and later duplicates get none. Group
        // headers and footers are all kept, in order. Child bands are reached only through their
        // parent's child link.
        auto claim = [compiled](const CompiledBand*& role) {
            if (!role)
                role = compiled;
        };
        switch (band->band->kind) {
        case BandKind::ReportTitle: claim(title); break;
        case BandKind::ReportSummary: claim(summary); break;
        case BandKind::PageHeader: claim(pageHeader); break;
        case BandKind::PageFooter: claim(pageFooter); break;
        case BandKind::MasterHeader: claim(masterHeader); break;
        case BandKind::MasterData: claim(masterData); break;
        case BandKind::MasterFooter: claim(masterFooter); break;
        case BandKind::DetailHeader: claim(detailHeader); break;
        case BandKind::DetailData: claim(detailData); break;
        case BandKind::DetailFooter: claim(detailFooter); break;
        case BandKind::GroupHeader: groupHeaders.append(compiled); break;
        case BandKind::GroupFooter: groupFooters.append(compiled); break;
        case BandKind::Child: break;
        }
    }

    for (const ReportVariable& variable : report.variables)
        m_variables.append({variable.name, Expression::parse(variable.expression, variable.name)});

    // Each aggregate counts the rows of the band it names, else those of the data band
    // its own band belongs to; it starts again where that band's scope starts.
    auto addAggregates = [this](const Expression& expression, const CompiledBand* owner) {
        for (const ExpressionNode* node : expression.aggregates()) {
            AggregateSlot slot;
            slot.node = node;
            slot.owner = &expression;
            const bool detailScope = isKind(owner, BandKind::DetailHeader) || isKind(owner, BandKind::DetailFooter) ||
                                     isKind(owner, BandKind::DetailData);
            // Detail header, data and footer bands count detail rows when a detail data band
            // exists. Every other owner, including a variable with no owner, counts master rows.
            slot.dataBand = detailScope && detailData ? detailData : masterData;
            if (!node->band.isEmpty()) {
                slot.dataBand = nullptr;
                for (const auto& band : m_bands) {
                    if (band->band->name.compare(node->band, Qt::CaseInsensitive) == 0)
                        slot.dataBand = band.get();
                }
                // A name that matches no band is reported through the expression's fail at the
                // aggregate's position.
                if (!slot.dataBand)
                    expression.fail(node->position, RKText(rktext::NoSuchBand).arg(node->band));
            }
            if (owner && owner->band->kind == BandKind::GroupFooter) {
                const qsizetype footer = groupFooters.indexOf(owner);
                // Footers pair with headers in reverse order. For example, with headers [A, B],
                // footer 0 resets with B and footer 1 with A. A footer that has no matching header
                // gets no reset band.
                const qsizetype header = groupHeaders.size() - 1 - footer;
                slot.resetBy = header >= 0 && header < groupHeaders.size() ? groupHeaders[header] : nullptr;
            } else if (isKind(owner, BandKind::GroupHeader)) {
                slot.resetBy = owner;
            } else if (isKind(owner, BandKind::PageFooter) || isKind(owner, BandKind::PageHeader)) {
                slot.resetByPage = true;
            } else if (detailScope) {
                slot.resetByDetailRun = true;
            }
            // The slot's position is indexed by node so that aggregate() can find it. All slots
            // are appended here in the constructor.
            m_aggregateIndex.insert(node, aggregates.size());
            aggregates.append(slot);
        }
    };
    for (const auto& band : m_bands) {
        for (const CompiledObject& object : band->objects) {
            for (const Expression* expression : object.text.expressions())
                addAggregates(*expression, band.get());
            addAggregates(object.picture, band.get());
        }
    }
    // Variables are scanned last and have no owner band, so they count master rows and have no
    // reset.
    for (const auto& variable : m_variables)
        addAggregates(variable.second, nullptr);
}

AggregateSlot* CompiledReport::aggregate(const ExpressionNode* node)
{
    const auto found = m_aggregateIndex.constFind(node);
    // Nodes that were never registered give null.
    return found == m_aggregateIndex.cend() ? nullptr : &aggregates[*found];
}

const Expression* CompiledReport::variable(const QString& name) const
{
    // The search is linear and case-insensitive, so the first variable of a duplicated name wins.
    for (const auto& [variableName, expression] : m_variables) {
        if (variableName.compare(name, Qt::CaseInsensitive) == 0)
            return &expression;
    }
    return nullptr;
}
