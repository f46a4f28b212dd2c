#pragma once

// How a worker thread hands what it has done to the thread that owns it.
//
//   HandOver<Progress> progress;                       // owned by the window's thread
//   connect(&progress.notifier(), &HandOverNotifier::arrived, window, [&] {
//       const Progress now = progress.take([](Progress& p) { return std::exchange(p, {}); });
//       ...
//   });
//   // on the worker:
//   progress.publish([&](Progress& p) { p.done = n; });
//
// The worker changes the shared value under a std::mutex and then posts a wake-up that
// carries nothing; the owner, woken on its own thread, takes what it needs under the
// same mutex. Nothing crosses between the threads but through that mutex, so every
// hand-over is ordered by a lock both sides (and ThreadSanitizer) can see; a wake-up
// posted while another is still on its way is dropped, since the one on its way will
// find both changes.
//
// Where the worker must wait for the owner (an answer the user gives), it waits with
// waitUntil() for the owner's take() to change the value; every take() wakes it.
//
// The owner must stop and join the worker before the hand-over goes; a wake-up still
// queued then is dropped with its notifier.

#include <QObject>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <utility>

class HandOverNotifier : public QObject
{
    Q_OBJECT

public:
    explicit HandOverNotifier(QObject* parent = nullptr);

    // From any thread: asks for one arrived() on the owner's thread.
    void wake();

Q_SIGNALS:
    // On the owner's thread: something was handed over since the last one.
    void arrived();
    // Crosses to the owner's thread as a queued signal without data.
    void posted(QPrivateSignal);

private:
    std::atomic_bool m_pending = false;
};

template<typename Value>
class HandOver
{
public:
    HandOver() = default;
    HandOver(const HandOver&) = delete;
    HandOver& operator=(const HandOver&) = delete;

    // On the worker: changes the value and wakes the owner. The wake-up is posted under
    // the lock too, so an owner that has seen a last change (the worker's end) may
    // destroy the hand-over: the worker touches nothing of it after that.
    template<typename Change>
    void publish(Change&& change)
    {
        const std::lock_guard lock(m_mutex);
        std::forward<Change>(change)(m_value);
        m_notifier.wake();
    }

    // On either thread: takes from the value, or reads it, under the lock. A take also
    // wakes a worker in waitUntil().
    template<typename Take>
    decltype(auto) take(Take&& take)
    {
        struct WakeWaiter
        {
            std::condition_variable& taken;
            ~WakeWaiter() { taken.notify_all(); }
        } wakeWaiter{m_taken};
        const std::lock_guard lock(m_mutex);
        return std::forward<Take>(take)(m_value);
    }
    template<typename Read>
    decltype(auto) read(Read&& read) const
    {
        const std::lock_guard lock(m_mutex);
        return std::forward<Read>(read)(std::as_const(m_value));
    }

    // On the worker: blocks until done(value) holds, looked at after each take().
    template<typename Done>
    void waitUntil(Done&& done)
    {
        std::unique_lock lock(m_mutex);
        m_taken.wait(lock, [&] { return done(std::as_const(m_value)); });
    }

    HandOverNotifier& notifier() { return m_notifier; }

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_taken;
    Value m_value{};
    HandOverNotifier m_notifier;
};
