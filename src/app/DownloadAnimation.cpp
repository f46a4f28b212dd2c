/*
 * A fixed 272 by 60 pixel widget; start and stop only set the flag isRunning reads.
 */
#include "app/DownloadAnimation.h"

DownloadAnimation::DownloadAnimation(QWidget* parent)
    : QWidget(parent)
{
    setFixedSize(272, 60);
}

void DownloadAnimation::start() { m_running = true; }

void DownloadAnimation::stop() { m_running = false; }
