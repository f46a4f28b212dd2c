// What the statistics window writes: the chart as PNG or SVG, the table as CSV, and both
// on paper. Every file is checked first against the files the program reads (the open
// database above all) and written through a save file, so a failed write leaves what was
// there.

#include "app/stats/StatsFrm.h"

#include "app/reports/ReportPrinting.h"
#include "app/stats/StatsChartView.h"
#include "app/stats/StatsTableModel.h"
#include "app/widgets/FileDialogRunner.h"
#include "app/widgets/MessageBox.h"
#include "model/OutputFile.h"
#include "stats/StatsCsv.h"

#include <QBuffer>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPrinter>
#include <QSaveFile>
#include <QSvgGenerator>

#include <functional>

namespace {

// A file name from the statistic's title: letters, digits and spaces kept.
QString suggestedName(const QString& title, const QString& suffix)
{
    QString name;
    for (const QChar c : title)
        name += c.isLetterOrNumber() || c == QLatin1Char(' ') || c == QLatin1Char('-') ? c : QLatin1Char('_');
    return name.trimmed() + QLatin1Char('.') + suffix;
}

}  // namespace

QFont StatsFrm::outputFont() const
{
    // In pixels of 1/96 inch: the painter of a file or a printer is scaled to those, so
    // that the chart on paper and in a file has the proportions it has on the screen.
    QFont font = this->font();
    font.setPixelSize(std::max(1, QFontInfo(this->font()).pixelSize()));
    return font;
}

bool StatsFrm::mayWrite(const QString& fileName)
{
    if (const std::optional<QString> conflict = OutputFileConflict(fileName, {{m_fileName, InputKind::Database}})) {
        ShowErrorMessage(this, *conflict);
        return false;
    }
    return true;
}

bool StatsFrm::saveChart(const QString& fileName)
{
    if (!mayWrite(fileName))
        return false;
    const QSize size = chtStatistic->size();
    QByteArray bytes;
    if (QFileInfo(fileName).suffix().compare(QLatin1String("svg"), Qt::CaseInsensitive) == 0) {
        QBuffer buffer(&bytes);
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(0, 0), size));
        svg.setResolution(96);
        svg.setTitle(StatisticTitle(m_statistic));
        svg.setDescription(lblSummary->text());
        QPainter painter(&svg);
        painter.setFont(outputFont());
        StatsChart chart = chtStatistic->chart();
        chart.paint(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    } else {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!chtStatistic->picture(size, 2.0).save(&buffer, "PNG")) {
            ShowErrorMessage(this, tr("The chart could not be made into a picture."));
            return false;
        }
    }
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        ShowErrorMessage(this, tr("Can't write %1: %2").arg(QDir::toNativeSeparators(fileName), file.errorString()));
        return false;
    }
    return true;
}

bool StatsFrm::saveTable(const QString& fileName)
{
    if (!mayWrite(fileName))
        return false;
    const QByteArray bytes = DistributionCsv(distribution());
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        ShowErrorMessage(this, tr("Can't write %1: %2").arg(QDir::toNativeSeparators(fileName), file.errorString()));
        return false;
    }
    return true;
}

void StatsFrm::chooseChartFile()
{
    QFileDialog dialog(this);
    dialog.setObjectName(QStringLiteral("dlgSaveChart"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    const QString png = tr("PNG picture (*.png)");
    const QString svg = tr("SVG drawing (*.svg)");
    dialog.setNameFilters({png, svg});
    dialog.setDefaultSuffix(QStringLiteral("png"));
    dialog.setDirectory(QFileInfo(m_fileName).absolutePath());
    dialog.selectFile(suggestedName(StatisticTitle(m_statistic), QStringLiteral("png")));
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& chosen) {
        dialog.setDefaultSuffix(chosen == svg ? QStringLiteral("svg") : QStringLiteral("png"));
    });
    const FileDialogChoice choice = RunFileDialog(dialog);
    if (choice.Files.isEmpty())
        return;
    QString name = choice.Files.constFirst();
    // A name without a known extension takes the one of the filter chosen.
    const QString suffix = QFileInfo(name).suffix().toLower();
    if (suffix != QLatin1String("png") && suffix != QLatin1String("svg"))
        name += choice.NameFilter == svg ? QLatin1String(".svg") : QLatin1String(".png");
    saveChart(name);
}

void StatsFrm::chooseTableFile()
{
    QFileDialog dialog(this);
    dialog.setObjectName(QStringLiteral("dlgSaveTable"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(tr("CSV table (*.csv)"));
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    dialog.setDirectory(QFileInfo(m_fileName).absolutePath());
    dialog.selectFile(suggestedName(StatisticTitle(m_statistic), QStringLiteral("csv")));
    const FileDialogChoice choice = RunFileDialog(dialog);
    if (!choice.Files.isEmpty())
        saveTable(choice.Files.constFirst());
}

bool StatsFrm::print()
{
    const Distribution& shown = distribution();
    if (shown.Bins.isEmpty())
        return false;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(StatisticTitle(m_statistic));
    if (!RunPrintDialog(printer, this))
        return false;
    if (!printer.outputFileName().isEmpty() && !mayWrite(printer.outputFileName()))
        return false;
    QPainter painter;
    if (!painter.begin(&printer)) {
        ShowErrorMessage(this, tr("The printer could not be started."));
        return false;
    }
    // Drawn in pixels of 1/96 inch, as on the screen.
    const qreal scale = printer.resolution() / 96.0;
    painter.scale(scale, scale);
    painter.setFont(outputFont());
    // The painter starts at the printable area's corner.
    const QRectF area(QPointF(0, 0), printer.pageRect(QPrinter::DevicePixel).size() / scale);
    const QFontMetricsF metrics(painter.font());

    // The chart on the upper half of the first page, the table below it and on as many
    // pages as it needs.
    StatsChart chart = chtStatistic->chart();
    chart.setMarked(-1);
    const QRectF chartArea(area.left(), area.top(), area.width(), area.height() * 0.5);
    chart.paint(painter, chartArea);
    const int columns = m_values->columnCount();
    QList<qreal> widths(columns, 0.0);
    for (int column = 0; column < columns; ++column) {
        widths[column] = metrics.horizontalAdvance(m_values->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString());
        for (int row = 0; row < m_values->rowCount(); ++row)
            widths[column] = std::max(widths[column], metrics.horizontalAdvance(m_values->index(row, column).data().toString()));
        widths[column] += metrics.height();
    }
    const qreal lineHeight = metrics.height() * 1.2;
    qreal y = chartArea.bottom() + lineHeight;
    const auto line = [&](const std::function<QString(int)>& text, bool bold) {
        QFont font = painter.font();
        font.setBold(bold);
        painter.setFont(font);
        qreal x = area.left();
        for (int column = 0; column < columns; ++column) {
            const Qt::Alignment align = column == 0 ? Qt::AlignLeft : Qt::AlignRight;
            painter.drawText(QRectF(x, y, widths[column] - metrics.height() / 2, lineHeight), align | Qt::AlignVCenter,
                             text(column));
            x += widths[column];
        }
        font.setBold(false);
        painter.setFont(font);
        y += lineHeight;
    };
    const auto header = [&](int column) { return m_values->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString(); };
    line(header, true);
    for (int row = 0; row < m_values->rowCount(); ++row) {
        if (y + lineHeight > area.bottom()) {
            printer.newPage();
            y = area.top();
            line(header, true);
        }
        line([&](int column) { return m_values->index(row, column).data().toString(); }, false);
    }
    painter.end();
    return true;
}
