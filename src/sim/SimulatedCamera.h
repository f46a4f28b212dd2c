#pragma once

// A simulated F100 running in this process on a pty of its own, for as long as the
// object lives: the camera of the demo mode (in the program and on the command line),
// and the one tests drive the camera layer with. Open portName() as the camera's port;
// to the program it is a camera on a serial port like any other.
//
// Ownership and threads: the object owns the simulator, its serving thread and its pty.
// Create and destroy it on one thread; the simulator's own methods may be called from
// any thread (see F100Simulator). Destroying it closes the pty: a client still using
// the port reads nothing more from it, as from an unplugged camera.
//
// Errors: the factories return null with *error set when the simulator cannot run: no
// pseudo-terminals on this system, none left, or a memory image it cannot hold.

#include "sim/F100SimOptions.h"
#include "sim/F100Simulator.h"

#include <QString>

#include <memory>

class SimulatedCamera
{
public:
    ~SimulatedCamera();
    SimulatedCamera(const SimulatedCamera&) = delete;
    SimulatedCamera& operator=(const SimulatedCamera&) = delete;

    // A camera started with these options.
    static std::unique_ptr<SimulatedCamera> start(const F100SimOptions& options, QString* error);
    // The demo camera: the sample memory shipped with the program (its rolls are
    // f100sim::demoRolls()), with the simulator's default settings.
    static std::unique_ptr<SimulatedCamera> startDemo(QString* error);

    // The port to open, e.g. "/dev/pts/3".
    QString portName() const;

    // The device itself: its state, faults and the log of what it received.
    F100Simulator& simulator() { return m_simulator; }
    const F100Simulator& simulator() const { return m_simulator; }

    // The sample memory's file, sample-memory.bin: in the program's "demo" folder (beside
    // it, or share/rollkeeper/demo when installed), else in the source tree the program
    // was built from (a build runs it from there).
    static QString sampleMemoryPath();

private:
    explicit SimulatedCamera(const F100SimOptions& options);

    F100Simulator m_simulator;
};
