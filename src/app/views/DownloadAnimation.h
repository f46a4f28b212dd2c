#pragma once

// The animation a database view plays while a download runs: a film strip leaving its
// canister, frame after frame, towards the database. It is painted, not loaded, so it
// looks the same on every platform and stays sharp at any screen scaling.
//
// The clip has kStepCount steps and stops at the last of them, then plays again from
// the first until stop(). Each step moves the strip by a 26th of a frame, so after the
// 26th the strip has moved one whole frame and the next round starts without a jump.
// Sizes are those of a 96 dpi screen, scaled with the screen's logical resolution.
//
// Threads: the user-interface thread only.

#include <QTimer>
#include <QWidget>

class DownloadAnimation : public QWidget
{
    Q_OBJECT

public:
    explicit DownloadAnimation(QWidget* parent = nullptr);

    // Plays the clip from its first step; start() while it plays does nothing.
    void start();
    // Stops on the step shown, as a clip stops on its frame.
    void stop();
    bool isRunning() const { return m_timer.isActive(); }

    // The step shown, 1 to kStepCount.
    int step() const { return m_step; }
    // Shows the next step, back to the first after the last; the timer's tick.
    void advance();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    static constexpr int kStepCount = 26;
    static constexpr int kStepIntervalMs = 50;
    // The clip's size at 96 dpi.
    static constexpr int kWidth = 272;
    static constexpr int kHeight = 60;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    qreal scale() const;
    void retranslateUi();

    QTimer m_timer;
    int m_step = 1;
};
