#pragma once

// The words a .frf file uses for the enumerations of the report model. They are part of
// the file format: never translated, never renamed (a new word may be added).

#include "reports/model/JsonReading.h"
#include "reports/model/ReportModel.h"

#include <array>

namespace frf {

inline constexpr char kFormat[] = "Rollkeeper report";
// Raised when a file of the new version would be misread by an older program; a new
// optional property with a default that keeps the old behaviour needs no new version.
inline constexpr int kVersion = 1;

inline constexpr std::array<JsonChoice<PaperSize>, 6> kPaperSizes{{
    {"A4", PaperSize::A4},
    {"A5", PaperSize::A5},
    {"A3", PaperSize::A3},
    {"Letter", PaperSize::Letter},
    {"Legal", PaperSize::Legal},
    {"custom", PaperSize::Custom},
}};
inline constexpr std::array<JsonChoice<PageOrientation>, 2> kOrientations{{
    {"portrait", PageOrientation::Portrait},
    {"landscape", PageOrientation::Landscape},
}};
inline constexpr std::array<JsonChoice<ColumnOrder>, 2> kColumnOrders{{
    {"down", ColumnOrder::Down},
    {"across", ColumnOrder::Across},
}};
inline constexpr std::array<JsonChoice<BandKind>, 13> kBandKinds{{
    {"reportTitle", BandKind::ReportTitle},
    {"reportSummary", BandKind::ReportSummary},
    {"pageHeader", BandKind::PageHeader},
    {"pageFooter", BandKind::PageFooter},
    {"masterHeader", BandKind::MasterHeader},
    {"masterData", BandKind::MasterData},
    {"masterFooter", BandKind::MasterFooter},
    {"detailHeader", BandKind::DetailHeader},
    {"detailData", BandKind::DetailData},
    {"detailFooter", BandKind::DetailFooter},
    {"groupHeader", BandKind::GroupHeader},
    {"groupFooter", BandKind::GroupFooter},
    {"child", BandKind::Child},
}};
inline constexpr std::array<JsonChoice<ObjectKind>, 4> kObjectKinds{{
    {"text", ObjectKind::Text},
    {"line", ObjectKind::Line},
    {"rectangle", ObjectKind::Rectangle},
    {"picture", ObjectKind::Picture},
}};
inline constexpr std::array<JsonChoice<HorizontalAlignment>, 4> kAlignments{{
    {"left", HorizontalAlignment::Left},
    {"centre", HorizontalAlignment::Centre},
    {"right", HorizontalAlignment::Right},
    {"justify", HorizontalAlignment::Justify},
}};
inline constexpr std::array<JsonChoice<VerticalAlignment>, 3> kVerticalAlignments{{
    {"top", VerticalAlignment::Top},
    {"centre", VerticalAlignment::Centre},
    {"bottom", VerticalAlignment::Bottom},
}};
inline constexpr std::array<JsonChoice<PictureFit>, 3> kPictureFits{{
    {"stretch", PictureFit::Stretch},
    {"fit", PictureFit::Fit},
    {"original", PictureFit::Original},
}};
// The sides of an object's frame, one letter each, written together in this order ("lb");
// the values are the bits of ReportProperty's flags.
inline constexpr std::array<JsonChoice<int>, 4> kFrameSides{{
    {"l", 1},
    {"t", 2},
    {"r", 4},
    {"b", 8},
}};
inline constexpr std::array<JsonChoice<FormatKind>, 3> kFormatKinds{{
    {"none", FormatKind::None},
    {"number", FormatKind::Number},
    {"date", FormatKind::Date},
}};

// The largest length (mm) and font size a file may give: far beyond any paper, small
// enough that no sum of them overflows.
inline constexpr double kMaxLength = 10000;
inline constexpr double kMaxFontSize = 1000;
inline constexpr int kMaxColumns = 50;

}  // namespace frf
