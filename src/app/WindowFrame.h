#pragma once

// Outer rectangles of top-level windows. Where a window is put, and what is stored as its
// position, is always its outer rectangle: frame and title bar included, as the user
// sees it on the screen. Qt moves a window by its inner area (setGeometry) and learns
// the frame only once the window manager has framed the mapped window, some time after
// it is shown. A window not created yet whose frame nothing tells is moved by its outer
// position, which the window manager keeps as it frames it; any other is placed with the
// best guess of its frame. Either is put right once, as soon as its real frame is known.
//
// Threads: the user-interface thread only.

#include <QList>
#include <QMargins>
#include <QRect>

#include <functional>

class QWidget;

namespace WindowFrame {

// The rectangle a stored outer rectangle takes on the given work areas (the first is the
// primary screen's). It stays as it is while its top edge, where the title bar is, lies
// on a work area over a reachable width; otherwise it is moved, and shrunk when larger,
// to lie wholly on the work area it overlaps most, or on the first one when it overlaps
// none.
QRect BroughtOnScreen(const QRect& outer, const QList<QRect>& workAreas);

// The work areas of the screens, the primary screen's first.
QList<QRect> WorkAreas();

// The frame around a window's inner area. Before the window manager has framed the
// window, the frame of another framed window of the program, or none.
QMargins FrameMargins(const QWidget* window);

// The outer rectangle of a top-level window: its inner area plus its frame.
QRect OuterRect(const QWidget* window);

// Puts a top-level window so that its outer rectangle is outer (brought on screen
// first). A window whose size its layout fixes keeps that size and takes only the place.
void Place(QWidget* window, const QRect& outer);

// Replaces how frames are measured (tests give a fixed frame, or none while the window
// is "not framed yet"); an empty function restores the window system's.
using MarginsSource = std::function<QMargins(const QWidget* window)>;
void SetMarginsSource(MarginsSource source);

}  // namespace WindowFrame
