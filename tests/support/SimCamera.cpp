#include "SimCamera.h"

// Starts a simulated camera from the options and pairs it with an in-memory settings store that
// names its port; the start error lands in m_error, which is declared before m_camera so it exists
// when start writes to it. The count and name helpers read the simulator's command log, and the
// option builders give every roll ISO 100.
SimCamera::SimCamera(const F100SimOptions& options)
    : m_camera(SimulatedCamera::start(options, &m_error))
    , m_settings(std::make_unique<Settings>(QString(), IniFile()))
{
    // When the simulator failed to start, port() is empty, so the settings name no port.
    m_settings->writePort(port());
    m_settings->writePhotographer(QString::fromUtf8(Photographer));
}

int SimCamera::count(const QByteArray& name) const
{
    int n = 0;
    // Without a started camera nothing is read: the count is 0 and the names are empty.
    if (m_camera) {
        for (const TSimCommandEntry& command : m_camera->simulator().commands())
            n += command.Name == name ? 1 : 0;
    }
    return n;
}

QByteArray SimCamera::commandNames() const
{
    QByteArrayList names;
    if (m_camera) {
        for (const TSimCommandEntry& command : m_camera->simulator().commands())
            names << command.Name;
    }
    return names.join(' ');
}

F100SimOptions WithRolls(std::initializer_list<int> frameCounts, bool detailed)
{
    F100SimOptions options;
    // Rolls are numbered in the order of frameCounts, each taking the next number.
    uint16_t number = 1;
    for (const int frames : frameCounts)
        options.Rolls.append(TSimRoll{number++, frames, 100});
    options.Detailed = detailed;
    return options;
}

F100SimOptions HoldingRolls(const std::vector<std::pair<int, int>>& rollsAndFrameCounts, int baud)
{
    F100SimOptions options;
    for (const auto& [roll, frames] : rollsAndFrameCounts)
        options.Rolls.append(TSimRoll{static_cast<uint16_t>(roll), frames, 100});
    options.Baud = baud;
    return options;
}
