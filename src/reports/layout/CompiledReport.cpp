/*
 * Turns a loaded Report into the form the preparer walks. The constructor parses every text,
 * picture, group and variable expression once, and each fault is prefixed with its place (file,
 * band, object). It then links child bands by name and builds one DataChain per master data band,
 * sorting the other bands into report-wide roles or into a chain. Finally it records an
 * AggregateSlot for each aggregate node, indexed by node so that aggregate() finds it during
 * evaluation. variable() looks up the parsed variables by name.
 */
#include "reports/layout/CompiledReport.h"

#include "reports/ReportErrors.h"
#include "reports/ReportTexts.h"

#include <QDir>

namespace {

// False for a null band, so callers can pass the null owner that a variable's aggregates have.
bool isKind(const CompiledBand* band, BandKind kind)
{
    return band && band->band->kind == kind;
}

}  // namespace

CompiledReport::CompiledReport(const Report& report, const QString& fileName) : m_report(report)
{
    // A fault names where it lies, so that the user finds it: the file, the band and the
    // object ("Roll sheet.frf: band "Rolls", object "Lens", column 5: ...").
    const QString file = fileName.isEmpty() ? QString() : QDir::toNativeSeparators(fileName) + QStringLiteral(": ");
    auto bandPlace = [&file](const ReportBand& band) { return file + RKText(rktext::PlaceBand).arg(band.name); };
    for (const ReportBand& band : report.bands) {
        auto compiled = std::make_unique<CompiledBand>();
        compiled->band = &band;
        for (const ReportObject& object : band.objects) {
            CompiledObject prepared;
            prepared.object = &object;
            // An unnamed object is placed by its band alone.
            const QString owner = object.name.isEmpty()
                                      ? bandPlace(band)
                                      : bandPlace(band) + QStringLiteral(", ") + RKText(rktext::PlaceObject).arg(object.name);
            if (object.kind == ObjectKind::Text)
                prepared.text = TextTemplate::parse(object.text, owner);
            // A blank file name expression is left unparsed, so the picture's Expression stays
            // default-constructed.
            if (object.kind == ObjectKind::Picture && !object.pictureExpression.trimmed().isEmpty())
                prepared.picture = Expression::parse(object.pictureExpression, owner);
            compiled->objects.append(std::move(prepared));
        }
        if (band.kind == BandKind::GroupHeader && !band.groupExpression.trimmed().isEmpty())
            compiled->group = Expression::parse(band.groupExpression, bandPlace(band));
        m_bands.push_back(std::move(compiled));
    }
    for (const auto& band : m_bands) {
        if (!band->band->child.isEmpty()) {
            // Children are linked only after every band is built, so a child may stand before or
            // after its parent. The name match ignores case, and since the loop does not break,
            // the last band of that name wins.
            for (const auto& candidate : m_bands) {
                if (candidate->band->name.compare(band->band->child, Qt::CaseInsensitive) == 0)
                    band->child = candidate.get();
            }
        }
        // One empty chain per master data band, in the bands' order; the next loop fills them.
        if (band->band->kind == BandKind::MasterData)
            chains.append(DataChain{});
    }
    qsizetype mastersSoFar = 0;
    for (const auto& band : m_bands) {
        const CompiledBand* compiled = band.get();
        // Only the first band of a role is kept; later bands of the same kind take no role.
        auto claim = [compiled](const CompiledBand*& role) {
            if (!role)
                role = compiled;
        };
        // The chain of the master data band before this band, and of the one after it.
        // (Both are 0 in a report without master data band, where they are never used.)
        const qsizetype lastChain = qMax<qsizetype>(0, chains.size() - 1);
        // mastersSoFar counts the master data bands before this one. Take MasterHeader,
        // MasterData, MasterFooter, MasterData, DetailData (two chains, lastChain 1): the header
        // gets after 0, the footer before 0, and the detail band before 1. A band before the first
        // master gets before 0; a header after the last master gets after 1.
        const qsizetype before = qBound<qsizetype>(0, mastersSoFar - 1, lastChain);
        const qsizetype after = qMin(mastersSoFar, lastChain);
        switch (band->band->kind) {
        case BandKind::ReportTitle: claim(title); break;
        case BandKind::ReportSummary: claim(summary); break;
        case BandKind::PageHeader: claim(pageHeader); break;
        case BandKind::PageFooter: claim(pageFooter); break;
        // The post-increment makes this master the "before" chain of the bands that follow it.
        case BandKind::MasterData: chains[mastersSoFar++].masterData = compiled; break;
        case BandKind::Child: break;
        default:
            if (chains.isEmpty())
                break;  // without a master data band, none of these is printed
            switch (band->band->kind) {
            case BandKind::MasterHeader: claim(chains[after].masterHeader); break;
            // Group headers and footers are appended in band order, so headers run outermost first
            // and footers innermost first, pairing by reversed index.
            case BandKind::GroupHeader: chains[after].groupHeaders.append(compiled); break;
            case BandKind::MasterFooter: claim(chains[before].masterFooter); break;
            case BandKind::DetailHeader: claim(chains[before].detailHeader); break;
            case BandKind::DetailData: claim(chains[before].detailData); break;
            case BandKind::DetailFooter: claim(chains[before].detailFooter); break;
            case BandKind::GroupFooter: chains[before].groupFooters.append(compiled); break;
            default: break;
            }
        }
    }

    for (const ReportVariable& variable : report.variables)
        m_variables.append(
            {variable.name, Expression::parse(variable.expression, file + RKText(rktext::PlaceVariable).arg(variable.name))});

    // Each aggregate counts the rows of the band it names, else those of the data band
    // its own band belongs to; it starts again where that band's scope starts.
    auto addAggregates = [this](const Expression& expression, const CompiledBand* owner) {
        // Picks the chain holding the owner, the last if several do. An owner in no chain, or a
        // null owner as for a variable, falls to the first chain; a report without chains falls to
        // an empty one, leaving dataBand null.
        const DataChain* chain = chains.isEmpty() ? nullptr : &chains.first();
        for (const DataChain& candidate : std::as_const(chains)) {
            if (candidate.holds(owner))
                chain = &candidate;
        }
        const DataChain none;
        const DataChain& scope = chain ? *chain : none;
        for (const ExpressionNode* node : expression.aggregates()) {
            AggregateSlot slot;
            slot.node = node;
            slot.owner = &expression;
            const bool detailScope = isKind(owner, BandKind::DetailHeader) || isKind(owner, BandKind::DetailFooter) ||
                                     isKind(owner, BandKind::DetailData);
            // The detail band's rows are counted only for an owner in detail scope whose chain has
            // one; otherwise the master's rows are counted.
            slot.dataBand = detailScope && scope.detailData ? scope.detailData : scope.masterData;
            // A band named in the aggregate overrides the scope. It is found by name ignoring
            // case, with the last match winning; an unknown name is a fault at the node's
            // position.
            if (!node->band.isEmpty()) {
                slot.dataBand = nullptr;
                for (const auto& band : m_bands) {
                    if (band->band->name.compare(node->band, Qt::CaseInsensitive) == 0)
                        slot.dataBand = band.get();
                }
                if (!slot.dataBand)
                    expression.fail(node->position, RKText(rktext::NoSuchBand).arg(node->band));
            }
            if (owner && owner->band->kind == BandKind::GroupFooter) {
                // Footers run innermost first and headers outermost first, so footer f resets with
                // header size-1-f: with 3 headers, footer 0 pairs with header 2. A footer not in
                // this chain gives index -1, hence header 3, out of range, so its aggregates never
                // reset.
                const qsizetype footer = scope.groupFooters.indexOf(owner);
                const qsizetype header = scope.groupHeaders.size() - 1 - footer;
                slot.resetBy = header >= 0 && header < scope.groupHeaders.size() ? scope.groupHeaders[header] : nullptr;
            } else if (isKind(owner, BandKind::GroupHeader)) {
                slot.resetBy = owner;
            } else if (isKind(owner, BandKind::PageFooter) || isKind(owner, BandKind::PageHeader)) {
                slot.resetByPage = true;
            } else if (detailScope) {
                slot.resetByDetailRun = true;
            } else if (isKind(owner, BandKind::ReportTitle) || isKind(owner, BandKind::MasterHeader)) {
                // Any other owner (master data, master footer, the summary, or a variable) counts
                // over the whole report without reset.
                slot.totalFromFirstPass = true;
            }
            // The index lets aggregate() find a slot from the node met during evaluation; slots
            // follow the order bands, objects, then variables.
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
    // Variables come last and have no owning band.
    for (const auto& variable : m_variables)
        addAggregates(variable.second, nullptr);
}

bool DataChain::holds(const CompiledBand* band) const
{
    // False for null; otherwise, whether the band fills any role of this chain.
    return band && (band == masterHeader || band == masterData || band == masterFooter || band == detailHeader ||
                    band == detailData || band == detailFooter || groupHeaders.contains(band) ||
                    groupFooters.contains(band));
}

AggregateSlot* CompiledReport::aggregate(const ExpressionNode* node)
{
    const auto found = m_aggregateIndex.constFind(node);
    // Null for a node without a slot, which the preparer's aggregate() turns into an empty value.
    return found == m_aggregateIndex.cend() ? nullptr : &aggregates[*found];
}

const Expression* CompiledReport::variable(const QString& name) const
{
    // The first variable whose name matches, ignoring case, wins; null when none does.
    for (const auto& [variableName, expression] : m_variables) {
        if (variableName.compare(name, Qt::CaseInsensitive) == 0)
            return &expression;
    }
    return nullptr;
}
