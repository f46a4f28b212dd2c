// A worker's changes reach the owning thread whole and in order, however many are made
// before the owner looks, and the owner is woken on its own thread.

#include "model/HandOver.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <thread>
#include <vector>

TEST(HandOver, TheOwnerTakesEveryChangeOnItsOwnThread)
{
    constexpr int kChanges = 20000;
    HandOver<std::vector<int>> handOver;
    std::vector<int> taken;
    int wakeUps = 0;
    bool onOwnersThread = true;
    QObject::connect(&handOver.notifier(), &HandOverNotifier::arrived, [&] {
        ++wakeUps;
        onOwnersThread = onOwnersThread && QThread::currentThread() == qApp->thread();
        const std::vector<int> now = handOver.take([](std::vector<int>& v) { return std::exchange(v, {}); });
        taken.insert(taken.end(), now.begin(), now.end());
    });
    std::thread worker([&] {
        for (int i = 0; i < kChanges; ++i)
            handOver.publish([i](std::vector<int>& v) { v.push_back(i); });
    });
    const QDeadlineTimer deadline(60000);
    while (taken.size() < size_t(kChanges) && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    worker.join();
    QCoreApplication::processEvents();

    ASSERT_EQ(taken.size(), size_t(kChanges));
    for (int i = 0; i < kChanges; ++i)
        ASSERT_EQ(taken[size_t(i)], i);
    EXPECT_TRUE(onOwnersThread);
    // Wake-ups posted while one is on its way are dropped: never more looks than changes.
    EXPECT_GE(wakeUps, 1);
    EXPECT_LE(wakeUps, kChanges);
}

// A wake-up still queued when the hand-over goes is dropped with it, never delivered to
// freed memory.
TEST(HandOver, AWakeUpStillQueuedGoesWithIt)
{
    int wakeUps = 0;
    {
        HandOver<int> handOver;
        QObject::connect(&handOver.notifier(), &HandOverNotifier::arrived, [&] { ++wakeUps; });
        std::thread([&] { handOver.publish([](int& v) { v = 1; }); }).join();
        EXPECT_EQ(handOver.read([](const int& v) { return v; }), 1);
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(wakeUps, 0);
}

// A worker that must wait for its owner's answer (a question put to the user) waits until
// the owner's take gives it, and goes on with that answer.
TEST(HandOver, AWorkerWaitsUntilTheOwnerAnswers)
{
    struct Exchange
    {
        int question = 0;
        int answer = 0;
    };
    HandOver<Exchange> handOver;
    QObject::connect(&handOver.notifier(), &HandOverNotifier::arrived, [&] {
        handOver.take([](Exchange& e) {
            if (e.question != 0 && e.answer == 0)
                e.answer = e.question * 10;
        });
    });
    std::vector<int> answers;
    std::thread worker([&] {
        for (int question = 1; question <= 3; ++question) {
            handOver.publish([question](Exchange& e) {
                e.question = question;
                e.answer = 0;
            });
            handOver.waitUntil([](const Exchange& e) { return e.answer != 0; });
            answers.push_back(handOver.read([](const Exchange& e) { return e.answer; }));
        }
    });
    const QDeadlineTimer deadline(60000);
    while (handOver.read([](const Exchange& e) { return e.answer; }) != 30 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    worker.join();
    EXPECT_EQ(answers, (std::vector<int>{10, 20, 30}));
}
