#pragma once

// Report files the report window tests run: a layout over the active view's rolls and
// frames, and one that fails on its first row.

#include <QByteArray>

namespace rktest {

// Each roll a line "Roll <n> <photographer>", each frame below it a line
// "Frame <n> <shutter speed>"; a title line "Rolls report".
inline QByteArray rollsReport()
{
    return R"({
  "format": "Rollkeeper report",
  "version": 1,
  "bands": [
    {"kind": "reportTitle", "name": "Title1", "height": 10, "objects": [
      {"kind": "text", "name": "Title", "x": 0, "y": 0, "width": 180, "height": 8, "text": "Rolls report"}]},
    {"kind": "masterData", "name": "Rolls1", "height": 8, "dataSet": "frDBRolls", "options": {"startNewPage": true},
     "objects": [
      {"kind": "text", "name": "Roll", "x": 0, "y": 0, "width": 180, "height": 7,
       "text": "Roll [frDBRolls.\"RollNumber\"] [DB.Rolls.\"Photographer\"]"}]},
    {"kind": "detailData", "name": "Frames1", "height": 6, "dataSet": "frDBFrames", "objects": [
      {"kind": "text", "name": "Frame", "x": 10, "y": 0, "width": 170, "height": 5,
       "text": "Frame [frDBFrames.\"FrameNumber\"] [DB.Frames.\"ShutterSpeed\"]"}]}
  ]
})";
}

// Names a field the rolls do not have: preparing fails at the first roll.
inline QByteArray failingReport()
{
    return R"({
  "format": "Rollkeeper report",
  "version": 1,
  "bands": [
    {"kind": "masterData", "name": "Rolls1", "height": 8, "dataSet": "frDBRolls", "objects": [
      {"kind": "text", "name": "Roll", "x": 0, "y": 0, "width": 180, "height": 7,
       "text": "[frDBRolls.\"NoSuchColumn\"]"}]}
  ]
})";
}


}  // namespace rktest
