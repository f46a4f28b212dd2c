#pragma once

// The choice of a scanner among those SANE lists: a small modal dialog
// ("dlgSelectDevice", run through RunDialog) with the devices by vendor, model and name,
// the first one selected.
//
// Threads: the user-interface thread only.

#include "pictures/SaneTypes.h"

class QWidget;

// True with `chosen` set when the user picks a device; false when they cancel.
bool ChooseScanDevice(QWidget* parent, const QList<ScanDevice>& devices, ScanDevice& chosen);
