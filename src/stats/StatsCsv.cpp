/*
 * Turns a Distribution into CSV bytes. csvField quotes a field only when it holds a quote, comma
 * or line break, and DistributionCsv adds the Of column to the header and to each row only for
 * WideOpenPerLens.
 */
#include "stats/StatsCsv.h"

#include "stats/StatsTexts.h"

#include <QStringList>

namespace {

QString csvField(const QString& text)
{
    if (!text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('\n'))
        && !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    // Each quote is doubled before the field is wrapped, so 30" becomes "30""" and reads back as
    // 30".
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

}  // namespace

QByteArray DistributionCsv(const Distribution& distribution)
{
    const bool wideOpen = distribution.Kind == Statistic::WideOpenPerLens;
    QStringList header{StatisticTitle(distribution.Kind), StatisticUnit(distribution.Kind)};
    if (wideOpen)
        header << RKText(rktext::StatFramesWithLens);
    QString text;
    // A comma goes only between fields, so a three-column header gets two.
    for (qsizetype i = 0; i < header.size(); ++i)
        text += (i > 0 ? QLatin1String(",") : QLatin1String()) + csvField(header.at(i));
    text += QLatin1String("\r\n");
    for (const StatsBin& bin : distribution.Bins) {
        text += csvField(bin.Label) + QLatin1Char(',') + QString::number(bin.Count);
        if (wideOpen)
            text += QLatin1Char(',') + QString::number(bin.Of);
        text += QLatin1String("\r\n");
    }
    return text.toUtf8();
}
