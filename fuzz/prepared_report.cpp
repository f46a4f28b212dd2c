// Arbitrary bytes as a saved prepared report: loading must not crash (it may refuse the
// bytes with EReportFileError); a report it loads is saved and loaded back as the same,
// and every export of it runs.

#include "reports/model/PreparedReport.h"
#include "reports/ReportErrors.h"
#include "reports/output/ReportExports.h"

#include <QGuiApplication>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "prepared_report";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QGuiApplication(argc, argv);
    }();
    Q_UNUSED(app);

    PreparedReport report;
    try {
        report = ParsePreparedReport(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    } catch (const EReportFileError&) {
        return 0;
    }
    const QByteArray written = SerializePreparedReport(report);
    if (!(ParsePreparedReport(written) == report))
        std::abort();
    ExportText(report);
    ExportCsv(report);
    return 0;
}
