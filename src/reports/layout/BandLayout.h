#pragma once

// One printed band: its objects with their values, texts broken into lines and stretched
// objects grown, relative to the band's top; and how such a band is cut at a page end.
//
// Used by the preparer on its thread; needs fonts (a QGuiApplication).

#include "reports/layout/CompiledReport.h"
#include "reports/model/PreparedReport.h"

#include <QList>

class ExpressionContext;

struct BandInstance
{
    double height = 0;
    QList<PreparedObject> objects;  // rectangles relative to the band's top left
    bool complete = true;
};

// sizeOnly: only how tall the band is wanted (a pass that counts the pages). A band that
// does not stretch lays out nothing; one that stretches lays out only its stretching
// texts to measure them. Either keeps no objects (`complete` false: lay it out again
// before cutting it).
BandInstance LayoutBand(const CompiledBand& band, ExpressionContext& context, bool sizeOnly = false);

// Cuts a band that is taller than a whole page at `available` from its top, or higher so
// that every text breaks between two lines at the same height: what stays returns, `rest`
// gets the part for the next page (its objects moved up). Other objects go whole to the
// side where they start. `forceOne` keeps at least one line of a text that starts at the
// top, so a band whose lines fit nowhere still moves on.
BandInstance SplitBand(BandInstance& rest, double available, bool forceOne);

// An object as the designer shows it: laid out and styled as it prints, with its text as
// typed (expressions as written) and its embedded picture, so that the designer draws it
// through the same renderer as the pages.
PreparedObject LayoutDesignedObject(const ReportObject& object, BandKind bandKind);
