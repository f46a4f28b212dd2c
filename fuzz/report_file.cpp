// Arbitrary bytes as a report file: reading must not crash (it may refuse the bytes with
// EReportFileError), and a report it reads must be written and read back as the same
// report, in the same bytes the second time.

#include "reports/FrfFile.h"
#include "reports/ReportErrors.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Report report;
    try {
        report = ParseReport(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    } catch (const EReportFileError&) {
        return 0;
    }
    const QByteArray written = SerializeReport(report);
    const Report again = ParseReport(written);
    if (!(again == report) || SerializeReport(again) != written)
        std::abort();
    return 0;
}
