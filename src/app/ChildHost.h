#pragma once

// ChildHost: what a child window (TTemplate) needs of the window that owns it, and no
// more. The main window is the program's host; a test builds a child on a small host of
// its own. What a child has to tell its host goes the other way, through the child's
// signals (TTemplate::commandsChanged, TTemplate::cameraBusyChanged), which the host
// connects when it adopts the child. A host deletes the children it still owns before
// it goes, since a child leaves the host's list as it is destroyed.
//
// Threads: the user-interface thread only.

#include "camera/CameraRequest.h"

#include <QString>

#include <functional>

class QWidget;
class Settings;
class TTemplate;

class ChildHost
{
public:
    virtual ~ChildHost() = default;

    // The window the children belong to: their owner (a child goes with it), whose
    // screen and frame a new database view is placed by. Never null.
    virtual QWidget* ownerWindow() = 0;

    // The program's settings store.
    virtual Settings& settings() const = 0;

    // What a camera operation starts from (port and photographer); throws ERKError when
    // the photographer's name cannot go into a roll.
    virtual CameraRequest cameraRequest() const = 0;

    // Opens the help page of a context for a window.
    using HelpOpener = std::function<bool(QWidget* parent, int context)>;
    virtual const HelpOpener& helpOpener() const = 0;

    // Opens a database file in a view of its own, or brings forward the view that has it
    // open; false, after telling why, when it cannot.
    virtual bool OpenDatabaseFile(const QString& name) = 0;

    // The child list, kept by TTemplate: a child joins it the first time it is shown,
    // tells when it becomes the active window, and leaves when it is destroyed.
    virtual void AddChild(TTemplate* window) = 0;
    virtual void RemoveChild(TTemplate* window) = 0;
    virtual void SetActiveChild(TTemplate* window) = 0;
};
