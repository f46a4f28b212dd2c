#pragma once

// The animation a database view plays while a download runs.

#include <QWidget>

class DownloadAnimation : public QWidget
{
    Q_OBJECT

public:
    explicit DownloadAnimation(QWidget* parent = nullptr);
    void start();
    void stop();
    bool isRunning() const { return m_running; }

private:
    bool m_running = false;
};
