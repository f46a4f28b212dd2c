// stats --db DB [--by NAME] [--from DAY] [--to DAY] [--camera TYPE] [--photographer NAME]
// [--lens TEXT] [--rolls FIRST-LAST]: counts of the rolls and frames of a database, one
// table per statistic (a value, its count and its share), read from one snapshot of the
// file. With --json one object: success, filter and statistics, each with its name, title,
// unit ("rolls" or "frames"), total, unknown and bins (label, count, unknown, and "of"
// for the lenses used wide open).

#include "cli/DatabaseCommand.h"
#include "cli/CliTexts.h"

#include "stats/ArchiveStats.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace cli {
namespace {

// Pairs each statistic with the key it carries as "name" in --json output; keyOf searches these
// pairs in order.
struct StatisticName
{
    Statistic Kind;
    const char* Key;  // in --json
};

// Eighteen pairs. A statistic missing here still gets a table, but keyOf gives its JSON object an
// empty "name".
constexpr StatisticName StatisticNames[] = {
    {Statistic::RollsPerYear, "rollsPerYear"},       {Statistic::FramesPerYear, "framesPerYear"},
    {Statistic::RollsPerMonth, "rollsPerMonth"},     {Statistic::FramesPerMonth, "framesPerMonth"},
    {Statistic::FocalLength, "focalLength"},         {Statistic::Aperture, "aperture"},
    {Statistic::ShutterSpeed, "shutterSpeed"},       {Statistic::ISO, "iso"},
    {Statistic::ExposureMode, "exposureMode"},       {Statistic::MeterMode, "meterMode"},
    {Statistic::FlashType, "flashType"},             {Statistic::FlashMode, "flashMode"},
    {Statistic::ExposureComp, "exposureComp"},       {Statistic::FlashComp, "flashComp"},
    {Statistic::FramesPerLens, "framesPerLens"},     {Statistic::FocalAperturePairs, "focalAperturePairs"},
    {Statistic::WideOpenPerLens, "wideOpenPerLens"}, {Statistic::FramesPerRoll, "framesPerRoll"},
};

// What --by names, and the statistics each name prints.
const QList<std::pair<QString, QList<Statistic>>>& byNames()
{
    // Built once, on the first call. The order of the list sets the order of the names in
    // byNameList. One name can pick several statistics: "flash" picks three tables, printed in the
    // order given here.
    static const QList<std::pair<QString, QList<Statistic>>> names{
        {QStringLiteral("year"), {Statistic::RollsPerYear, Statistic::FramesPerYear}},
        {QStringLiteral("month"), {Statistic::RollsPerMonth, Statistic::FramesPerMonth}},
        {QStringLiteral("focal"), {Statistic::FocalLength}},
        {QStringLiteral("aperture"), {Statistic::Aperture}},
        {QStringLiteral("shutter"), {Statistic::ShutterSpeed}},
        {QStringLiteral("iso"), {Statistic::ISO}},
        {QStringLiteral("lens"), {Statistic::FramesPerLens, Statistic::WideOpenPerLens}},
        {QStringLiteral("mode"), {Statistic::ExposureMode}},
        {QStringLiteral("metering"), {Statistic::MeterMode}},
        {QStringLiteral("flash"), {Statistic::FlashType, Statistic::FlashMode, Statistic::FlashComp}},
        {QStringLiteral("compensation"), {Statistic::ExposureComp}},
        {QStringLiteral("pair"), {Statistic::FocalAperturePairs}},
        {QStringLiteral("roll"), {Statistic::FramesPerRoll}},
    };
    return names;
}

// Joins the --by names with '|', for example "year|month|focal|…|roll". The result is used in the
// --by help text and in the unknown-statistic message.
QString byNameList()
{
    QStringList names;
    for (const auto& [name, statistics] : byNames())
        names << name;
    return names.join(QLatin1Char('|'));
}

// Linear search of StatisticNames. It returns an empty string for a statistic that has no entry
// there.
QString keyOf(Statistic statistic)
{
    for (const StatisticName& name : StatisticNames) {
        if (name.Kind == statistic)
            return QString::fromLatin1(name.Key);
    }
    return {};
}

// "2003", "2003-05" or "2003-05-17"; the first or, for the end of a range, the last day
// of a year or month.
std::optional<QDate> dayOf(const QString& text, bool last)
{
    // Each form is checked for its exact length. A parse alone could accept a shorter text as a
    // different form.
    const QString trimmed = text.trimmed();
    // A full day must be exactly 10 characters, as in "2003-05-17".
    if (const QDate day = QDate::fromString(trimmed, Qt::ISODate); day.isValid() && trimmed.size() == 10)
        return day;
    // A month is made into a day by appending "-01", and must be 7 characters long. With last,
    // "2004-02" becomes 2004-03-01 and then one day earlier, 2004-02-29. Without last it is
    // 2004-02-01.
    if (const QDate month = QDate::fromString(trimmed + QStringLiteral("-01"), Qt::ISODate);
        month.isValid() && trimmed.size() == 7)
        return last ? month.addMonths(1).addDays(-1) : month;
    bool numeric = false;
    const int year = trimmed.toInt(&numeric);
    // Only four-character numbers of at least 1 count as a year. "-200" parses but is refused by
    // the year check. "0000" is refused too.
    if (numeric && trimmed.size() == 4 && year >= 1)
        return last ? QDate(year, 12, 31) : QDate(year, 1, 1);
    // Any other text, such as "03" or "2003/05", gives nullopt, and usageProblem reports it as not
    // a day.
    return std::nullopt;
}

// "12-40", "12-" or "-40"; a single number is a range of one.
bool parseRollRange(const QString& text, StatsFilter& filter)
{
    // Splitting on '-' gives "12-40" → ["12","40"], "12-" → ["12",""], "-40" → ["","40"]. "12"
    // gives ["12"], where first and last are the same part, so both ends become 12. A dash inside
    // a number, as in "-5-3", makes three parts and is refused.
    const QStringList ends = text.trimmed().split(QLatin1Char('-'));
    if (ends.size() > 2)
        return false;
    // An empty part leaves its end unset and counts as fine. A part that is not a number still
    // writes the 0 from toInt into the end, but returns false.
    const auto end = [](const QString& part, std::optional<int32_t>& into) {
        if (part.trimmed().isEmpty())
            return true;
        bool ok = false;
        into = part.trimmed().toInt(&ok);
        return ok;
    };
    // The first end is written before the second is checked. On failure the filter may already
    // hold part of the range, so usageProblem checks with a throwaway filter.
    if (!end(ends.first(), filter.FirstRoll) || !end(ends.last(), filter.LastRoll))
        return false;
    // At least one end must be given. "-" alone splits into two empty parts, sets neither end, and
    // is refused; so is an empty value.
    return filter.FirstRoll || filter.LastRoll;
}

// The share has one decimal place, padded to five characters: 3 of 8 gives " 37.5 %". When whole
// is 0 or less, the text is empty, so nothing is divided by zero.
QString percent(qint64 part, qint64 whole)
{
    return whole > 0 ? QStringLiteral("%1 %").arg(100.0 * double(part) / double(whole), 5, 'f', 1) : QString();
}

// Writes a heading with the title and the lowercased unit, then one line per bin. The label column
// is as wide as the longest label, and never narrower than the total's word. The count column is
// as wide as the longest count (Of for wide-open bins) or the total, whichever is wider.
void printTable(const Distribution& distribution, CliContext& context)
{
    context.out << StatisticTitle(distribution.Kind) << " (" << StatisticUnit(distribution.Kind).toLower() << ")\n";
    if (distribution.Bins.isEmpty()) {
        context.out << "  " << RKText(text::StatsNothing) << "\n";
        return;
    }
    // For lenses used wide open, each bin counts frames out of that lens's own Of. So the share is
    // taken against Of, not against the table's total.
    const bool wideOpen = distribution.Kind == Statistic::WideOpenPerLens;
    qsizetype labelWidth = RKText(text::StatsTotal).size();
    qsizetype countWidth = 1;
    for (const StatsBin& bin : distribution.Bins) {
        labelWidth = std::max(labelWidth, bin.Label.size());
        countWidth = std::max(countWidth, QString::number(wideOpen ? bin.Of : bin.Count).size());
    }
    const qint64 total = distribution.total();
    countWidth = std::max(countWidth, QString::number(total).size());
    for (const StatsBin& bin : distribution.Bins) {
        // A negative width left-aligns the label; a positive width right-aligns the count.
        QString line = QStringLiteral("  %1  %2").arg(bin.Label, -int(labelWidth)).arg(bin.Count, int(countWidth));
        if (wideOpen)
            line += QLatin1Char(' ') + RKText(text::StatsOf).arg(bin.Of, int(countWidth)) + QStringLiteral("  ")
                    + percent(bin.Count, bin.Of);
        else
            line += QStringLiteral("  ") + percent(bin.Count, total);
        // trimmed() drops the trailing blanks left when percent() is empty, and also the two
        // leading spaces, which are then put back.
        context.out << line.trimmed().prepend(QStringLiteral("  ")) << "\n";
    }
    // The wide-open and focal/aperture-pair tables end without a total line. Their JSON objects
    // still carry "total".
    if (!wideOpen && distribution.Kind != Statistic::FocalAperturePairs)
        context.out << QStringLiteral("  %1  %2").arg(RKText(text::StatsTotal), -int(labelWidth)).arg(total, int(countWidth))
                    << "\n";
}

// Builds one object per statistic. Each bin gives label, count and unknown; "of" is added only for
// wide-open bins. Total and unknown come from the Distribution, and the unit from CountsRolls.
QJsonObject jsonOf(const Distribution& distribution)
{
    QJsonArray bins;
    for (const StatsBin& bin : distribution.Bins) {
        QJsonObject object{{QStringLiteral("label"), bin.Label},
                           {QStringLiteral("count"), bin.Count},
                           {QStringLiteral("unknown"), bin.Unknown}};
        if (distribution.Kind == Statistic::WideOpenPerLens)
            object.insert(QStringLiteral("of"), bin.Of);
        bins.append(object);
    }
    return {{QStringLiteral("name"), keyOf(distribution.Kind)},
            {QStringLiteral("title"), StatisticTitle(distribution.Kind)},
            {QStringLiteral("unit"), CountsRolls(distribution.Kind) ? QStringLiteral("rolls") : QStringLiteral("frames")},
            {QStringLiteral("total"), distribution.total()},
            {QStringLiteral("unknown"), distribution.unknown()},
            {QStringLiteral("bins"), bins}};
}

// Only the constraints in force are written, so no filter gives {}. Dates are the resolved days:
// "--to 2003-05" shows as "2003-05-31".
QJsonObject jsonOf(const StatsFilter& filter)
{
    QJsonObject object;
    if (filter.From.isValid())
        object.insert(QStringLiteral("from"), filter.From.toString(Qt::ISODate));
    if (filter.To.isValid())
        object.insert(QStringLiteral("to"), filter.To.toString(Qt::ISODate));
    if (!filter.CameraType.isEmpty())
        object.insert(QStringLiteral("camera"), filter.CameraType);
    if (!filter.Photographer.isEmpty())
        object.insert(QStringLiteral("photographer"), filter.Photographer);
    if (!filter.Lens.isEmpty())
        object.insert(QStringLiteral("lens"), filter.Lens);
    if (filter.FirstRoll)
        object.insert(QStringLiteral("firstRoll"), *filter.FirstRoll);
    if (filter.LastRoll)
        object.insert(QStringLiteral("lastRoll"), *filter.LastRoll);
    return object;
}

class StatsCommand : public DatabaseCommand
{
public:
    QString name() const override { return QStringLiteral("stats"); }
    QString description() const override { return RKText(text::StatsDescription); }

protected:
    void addArguments(QCommandLineParser& parser) const override
    {
        for (const QCommandLineOption* option :
             {&m_db, &m_by, &m_from, &m_to, &m_camera, &m_photographer, &m_lens, &m_rolls})
            parser.addOption(*option);
    }

    // Returns the first problem found, or an empty string when the line is usable. An empty --db
    // value counts as missing. --from and --to are tried with the same last flag that
    // executeWithDatabase uses.
    QString usageProblem(const QCommandLineParser& parser) const override
    {
        if (parser.value(m_db).isEmpty())
            return RKText(text::StatsUsage);
        if (parser.isSet(m_by) && statisticsOf(parser.value(m_by)).isEmpty())
            return RKText(text::UnknownStatistic).arg(parser.value(m_by), byNameList());
        for (const auto& [option, last] : {std::pair{&m_from, false}, std::pair{&m_to, true}}) {
            if (parser.isSet(*option) && !dayOf(parser.value(*option), last))
                return RKText(text::NotADay).arg(QStringLiteral("--") + option->names().first(), parser.value(*option));
        }
        // Only checks that the range can be read; the real filter is filled in
        // executeWithDatabase.
        StatsFilter ignored;
        if (parser.isSet(m_rolls) && !parseRollRange(parser.value(m_rolls), ignored))
            return RKText(text::NotARollRange).arg(parser.value(m_rolls));
        return {};
    }

    QString databaseFile(const QCommandLineParser& parser) const override { return parser.value(m_db); }
    DbAccess access(const QCommandLineParser&) const override { return DbAccess::ReadOnly; }

    int executeWithDatabase(Database&, const QCommandLineParser& parser, CliContext& context) override
    {
        StatsFilter filter;
        // Dereferenced directly: dayOf gives a value for any text usageProblem accepts.
        if (parser.isSet(m_from))
            filter.From = *dayOf(parser.value(m_from), false);
        if (parser.isSet(m_to))
            filter.To = *dayOf(parser.value(m_to), true);
        // Absent options give empty strings, which jsonOf(filter) leaves out.
        filter.CameraType = parser.value(m_camera);
        filter.Photographer = parser.value(m_photographer);
        filter.Lens = parser.value(m_lens);
        if (parser.isSet(m_rolls))
            parseRollRange(parser.value(m_rolls), filter);

        // Every chosen statistic is computed from this one read of the file.
        const ArchiveStats stats = ArchiveStats::read(parser.value(m_db));
        // Without --by, every statistic is printed, in AllStatistics order.
        const QList<Statistic> chosen = parser.isSet(m_by)
                                            ? statisticsOf(parser.value(m_by))
                                            : QList<Statistic>(AllStatistics.begin(), AllStatistics.end());
        // The JSON output is one compact line holding all the chosen tables.
        if (context.json) {
            QJsonArray statistics;
            for (const Statistic statistic : chosen)
                statistics.append(jsonOf(stats.compute(statistic, filter)));
            context.out << QJsonDocument(QJsonObject{{QStringLiteral("success"), true},
                                                     {QStringLiteral("filter"), jsonOf(filter)},
                                                     {QStringLiteral("statistics"), statistics}})
                               .toJson(QJsonDocument::Compact)
                        << "\n";
            return Success;
        }
        // A blank line separates each table from the one before it.
        for (qsizetype i = 0; i < chosen.size(); ++i) {
            if (i > 0)
                context.out << "\n";
            printTable(stats.compute(chosen[i], filter), context);
        }
        return Success;
    }

    // Only JSON mode writes anything here: an object with success false and the error text.
    void reportFailure(const QString& error, const QCommandLineParser&, CliContext& context) override
    {
        if (context.json)
            context.out << QJsonDocument(QJsonObject{{QStringLiteral("success"), false}, {QStringLiteral("error"), error}})
                               .toJson(QJsonDocument::Compact)
                        << "\n";
    }

private:
    // The name is trimmed and compared case-insensitively, so " Lens " picks both lens tables. An
    // unknown name gives an empty list, which usageProblem reports.
    static QList<Statistic> statisticsOf(const QString& name)
    {
        for (const auto& [known, statistics] : byNames()) {
            if (known.compare(name.trimmed(), Qt::CaseInsensitive) == 0)
                return statistics;
        }
        return {};
    }

    const QCommandLineOption m_db{QStringLiteral("db"), RKText(text::StatsDatabaseOption), QStringLiteral("DB")};
    // The help text lists the accepted names through byNameList.
    const QCommandLineOption m_by{QStringLiteral("by"), RKText(text::StatsByOption).arg(byNameList()),
                                  QStringLiteral("NAME")};
    const QCommandLineOption m_from{QStringLiteral("from"), RKText(text::StatsFromOption), QStringLiteral("DAY")};
    const QCommandLineOption m_to{QStringLiteral("to"), RKText(text::StatsToOption), QStringLiteral("DAY")};
    const QCommandLineOption m_camera{QStringLiteral("camera"), RKText(text::StatsCameraOption), QStringLiteral("TYPE")};
    const QCommandLineOption m_photographer{QStringLiteral("photographer"), RKText(text::StatsPhotographerOption),
                                            QStringLiteral("NAME")};
    const QCommandLineOption m_lens{QStringLiteral("lens"), RKText(text::StatsLensOption), QStringLiteral("TEXT")};
    const QCommandLineOption m_rolls{QStringLiteral("rolls"), RKText(text::StatsRollsOption), QStringLiteral("RANGE")};
};

}  // namespace

std::unique_ptr<Command> makeStatsCommand()
{
    return std::make_unique<StatsCommand>();
}

}  // namespace cli
