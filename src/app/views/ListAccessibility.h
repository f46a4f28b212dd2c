// What screen readers and other accessibility clients see of the database view's report
// lists (lvRolls, lvFrames): a table whose every row is reached through the table
// interface, while its children, the objects a client walks one call at a time, stay
// the header and the list's first screenful of rows. Qt's own tree view interface makes
// every cell of the model a child; on a 20-year archive that is 12,000 objects a walking
// client asks for one by one, seconds after the screen is ready. Screen readers follow
// the focus and selection events and the table interface, which reach every row.
//
// The interface is made by a factory Qt asks for every QTreeView; it answers only for
// the lists named above and leaves every other view to Qt. Call from the GUI thread after
// the QApplication exists and before the first list is made; further calls do nothing.

#pragma once

void InstallListAccessibility();
