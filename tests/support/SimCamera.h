#pragma once

// A simulated F100 on a real pty, started for the fixture's lifetime, and a settings
// store (in memory) whose Port names it and whose photographer is Photographer: what
// the camera and command-line tests talk to through the real serial layer.

#include "settings/Settings.h"
#include "sim/SimulatedCamera.h"

#include <QByteArray>
#include <QString>

#include <chrono>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

class SimCamera
{
public:
    explicit SimCamera(const F100SimOptions& options = {});

    // False, with the simulator's message in error(), when it could not start; nothing
    // but settings() may be used then.
    bool started() const { return m_camera != nullptr; }
    const QString& error() const { return m_error; }

    F100Simulator& sim() { return m_camera->simulator(); }
    Settings& settings() { return *m_settings; }
    QString port() const { return m_camera ? m_camera->portName() : QString(); }

    // How many complete commands of that name the camera received.
    int count(const QByteArray& name) const;
    // The names of the commands received, in order, e.g. "MQ OQ LQ".
    QByteArray commandNames() const;

private:
    QString m_error;
    std::unique_ptr<SimulatedCamera> m_camera;
    std::unique_ptr<Settings> m_settings;
};

inline constexpr char Photographer[] = "Tess Tester";

// Rolls of the given frame counts, numbered from 1.
F100SimOptions WithRolls(std::initializer_list<int> frameCounts, bool detailed = true);
// Rolls of the given numbers and frame counts (ISO 100), the bytes paced at the given
// baud rate (0: as fast as the pty takes them).
F100SimOptions HoldingRolls(const std::vector<std::pair<int, int>>& rollsAndFrameCounts, int baud = 0);

using Millis = std::chrono::milliseconds;
template <typename Duration>
long long ToMs(Duration d)
{
    return std::chrono::duration_cast<Millis>(d).count();
}
