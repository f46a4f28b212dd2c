#pragma once

// A report made ready to prepare: every expression parsed once (so a syntax error shows
// before anything is printed, naming the object and the column), the bands sorted into
// their roles, and the aggregates found with the data band whose rows they count and
// the band whose printing starts them again.
//
// Holds pointers into the Report it was made from, which must outlive it. Not copyable.

#include "reports/expressions/Expression.h"
#include "reports/model/PreparedReport.h"
#include "reports/model/ReportModel.h"
#include "reports/layout/TextMeasure.h"
#include "reports/expressions/TextTemplate.h"

#include <QHash>
#include <QList>

#include <memory>

struct CompiledObject
{
    const ReportObject* object = nullptr;
    TextTemplate text;   // text objects
    Expression picture;  // picture objects with a file name expression
    // What every printing of the object shares, made when it is first printed (it needs
    // the fonts).
    mutable QSharedDataPointer<PreparedStyle> style;
    // The text it showed last, broken into the lines shown and with the style it was shown
    // in (a smaller font when it shrank): a column shows the same text row after row.
    mutable QString lastText;
    mutable bool laidOut = false;
    mutable TextLines lastLines;
    mutable QSharedDataPointer<PreparedStyle> lastStyle;
    // The texts it showed before, each with its lines and style: the frames of every roll
    // show the same few numbers, speeds and apertures in turn, in both passes.
    struct Fitted
    {
        TextLines lines;
        QSharedDataPointer<PreparedStyle> style;
    };
    mutable QHash<QString, Fitted> fitted;
};

struct CompiledBand
{
    const ReportBand* band = nullptr;
    QList<CompiledObject> objects;
    Expression group;  // group headers
    const CompiledBand* child = nullptr;
};

// A master data band with the bands around it: its header and footer, its groups, and the
// detail band that follows its rows, with theirs. A report prints its chains one after the
// other, in the order of their master data bands. A header or group header belongs to the
// next master data band in the report's order of bands, a footer, a group footer and the
// detail bands to the one before (the first, or the last, when there is none that way).
struct DataChain
{
    const CompiledBand* masterHeader = nullptr;
    const CompiledBand* masterData = nullptr;
    const CompiledBand* masterFooter = nullptr;
    const CompiledBand* detailHeader = nullptr;
    const CompiledBand* detailData = nullptr;
    const CompiledBand* detailFooter = nullptr;
    QList<const CompiledBand*> groupHeaders;  // outermost first
    QList<const CompiledBand*> groupFooters;  // paired with the headers: innermost first

    bool holds(const CompiledBand* band) const;
};

struct AggregateSlot
{
    const ExpressionNode* node = nullptr;
    const Expression* owner = nullptr;
    // In the report title or a master header, over the whole report: with two passes it
    // shows the first pass's totals, as its rows are counted only after it is printed.
    bool totalFromFirstPass = false;
    const CompiledBand* dataBand = nullptr;  // whose rows are counted
    const CompiledBand* resetBy = nullptr;   // printing this band starts again; null: never
    bool resetByPage = false;                // a new page starts again
    bool resetByDetailRun = false;           // the details of each master row start again

    // The running values.
    qint64 count = 0;
    QVariant sum, minimum, maximum;
};

class CompiledReport
{
public:
    // fileName: the file the report was loaded from, which its faults name (empty for one
    // never saved).
    explicit CompiledReport(const Report& report, const QString& fileName = {});
    CompiledReport(const CompiledReport&) = delete;
    CompiledReport& operator=(const CompiledReport&) = delete;

    const Report& report() const { return m_report; }

    const CompiledBand* title = nullptr;
    const CompiledBand* summary = nullptr;
    const CompiledBand* pageHeader = nullptr;
    const CompiledBand* pageFooter = nullptr;
    QList<DataChain> chains;

    QList<AggregateSlot> aggregates;
    AggregateSlot* aggregate(const ExpressionNode* node);
    const Expression* variable(const QString& name) const;

private:
    const Report& m_report;
    std::vector<std::unique_ptr<CompiledBand>> m_bands;
    QList<QPair<QString, Expression>> m_variables;
    QHash<const ExpressionNode*, qsizetype> m_aggregateIndex;
};
