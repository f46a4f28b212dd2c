// ThreadSanitizer suppressions, compiled into every program of the ThreadSanitizer build
// (the test programs and the programs they start as child processes, such as
// rollkeeper-cli), so each is judged by the same list however it is started.
//
// Only races inside Qt itself belong here, each named by a Qt frame. Debian's Qt is not
// built for ThreadSanitizer: its QMutex waits on a futex directly, so the tool never sees
// that lock being taken or released, and cannot order what two threads do under it.
//
// race:QWaitCondition::~QWaitCondition
//   A QThread ends by waking its waiters: under its own QMutex it sets "finished" and
//   broadcasts its QWaitCondition. QThread::wait() reads "finished" under the same QMutex
//   and returns; the QThread (ours: TCamera) may then be destroyed, and
//   with it the wait condition. The broadcast and the destruction are ordered by that
//   QMutex, which is invisible here, so the destruction looks like a race with the
//   broadcast. Our code cannot mend it: both accesses are inside Qt, and no lock of ours
//   can be taken around Qt's broadcast on the ending thread. Races on our own data are
//   never suppressed: every worker of ours hands over through one helper (HandOver.h),
//   which changes the shared value under a std::mutex the tool follows and posts a
//   wake-up that carries no data of ours, and a worker's end is ordered by a join or by
//   a last hand-over its owner takes before it destroys the worker.

//
// called_from_lib:libQt6Test.so
//   QtTest runs a watchdog thread that sleeps on a wait condition for the length of a test
//   function; at the end qRun wakes it, joins it and frees it. The join goes through
//   Qt's own thread end, invisible here as above, so the free looks like a race with the
//   watchdog's wait. Only calls that QtTest's own code makes are ignored: the test
//   functions it runs, and the program they test, stay fully checked.
//
// called_from_lib:libQt6Core.so, libQt6Gui.so, libQt6Widgets.so
//   Qt's widgets hand work to threads of Qt's own: a large QImage is converted and scaled
//   in segments on Qt's GUI thread pool (a window's backing store, a picture), a file
//   dialog gathers file information on its own thread. Each hands its data over through a
//   QSemaphore, QMutex or QWaitCondition, all on futexes invisible here, so the pool's
//   threads freeing and copying that data look like races with the thread that made it.
//   Only the memory calls (allocation, freeing, copying) that Qt's own code makes are
//   ignored; locks and thread starts stay seen, and every access our code makes on
//   either side, such as the hand-overs of our workers, stays fully checked.

//
// race:libsane, race:libmdb.so, called_from_lib:libglib-2.0.so
//   SANE's backends (their reader threads), libmdb and GLib (the event loops of Qt's
//   threads, and the memory libmdb takes from it) are not built for ThreadSanitizer
//   either: their locks and the hand-over of their memory between our threads, ordered
//   by QThread's start and wait, cannot be seen.

extern "C" const char* __tsan_default_suppressions()
{
    return "race:QWaitCondition::~QWaitCondition\n"
           "called_from_lib:libQt6Test.so\n"
           "called_from_lib:libQt6Core.so\n"
           "called_from_lib:libQt6Gui.so\n"
           "called_from_lib:libQt6Widgets.so\n"
           "called_from_lib:libglib-2.0.so\n"
           "race:libsane\n"
           "race:libmdb.so\n";
}
