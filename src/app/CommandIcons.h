#pragma once

// The images of the main window's commands, by their place in the command image list
// (0 New, 1 Open, 4 Copy, 6 Print, 7 Help, 8 Print preview, 9 Custom settings, 10 Data
// settings, 11 Download, 12 Reports, 13 Options, 14 Import, 15 Export, 16 Close). Each
// comes from the desktop's icon theme when it has one, else from our own drawing; the
// camera commands are always ours, since no theme knows them. An index without an image
// gives a null icon.

#include <QIcon>

QIcon CommandIcon(int imageIndex);

// The program's own picture: window icon, splash and about window.
QIcon ProgramIcon();
