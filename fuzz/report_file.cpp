// Arbitrary bytes as a report file: reading must not crash (it may refuse the bytes with
// EReportFileError), and a report it reads must be written and read back as the same
// report, in the same bytes the second time.

#include "reports/model/FrfFile.h"
#include "reports/ReportErrors.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// Qt compares sizes and margins within a tolerance, but a file keeps them exactly (these
// are the lengths the writer may leave out as defaults).
bool sameLengths(const PageSetup& a, const PageSetup& b)
{
    return a.customSize.width() == b.customSize.width() && a.customSize.height() == b.customSize.height() &&
           a.margins.left() == b.margins.left() && a.margins.top() == b.margins.top() &&
           a.margins.right() == b.margins.right() && a.margins.bottom() == b.margins.bottom();
}

}  // namespace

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
    if (!(again == report) || !sameLengths(again.page, report.page) || SerializeReport(again) != written)
        std::abort();
    return 0;
}
