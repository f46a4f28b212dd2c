#pragma once

// The parts of a report file that a saved prepared report writes the same way: fonts and
// frame lines.

#include "reports/model/JsonReading.h"
#include "reports/model/JsonWriter.h"
#include "reports/model/ReportModel.h"

// Read from the member "font" or "frame" of an object; absent members keep the defaults.
FontSpec ReadFont(const JsonScope& object);
FrameLines ReadFrame(const JsonScope& object);

// Only what differs from the defaults; an empty object when nothing does.
JsonNode WriteFont(const FontSpec& font);
JsonNode WriteFrame(const FrameLines& frame);

// Adds a member that holds something (not the empty object).
void AddNested(JsonNode& node, const char* key, const JsonNode& nested);
