// Compiled into every program of the ThreadSanitizer build, beside the suppressions.
//
// Qt 6.4 starts a child process (QProcess) with clone(CLONE_VM | CLONE_VFORK): the child
// runs in the parent's memory until it starts its program. The ThreadSanitizer of
// Debian 12's compiler takes every clone for a fork and runs its fork bookkeeping in the
// child as well as in the parent; with the memory shared, both run over the same state
// of the thread that started the child. Measured here: afterwards the tool no longer
// sees that thread's locks (a hand-over under a std::mutex shows as a race on the value
// it guards), and when another thread ran at the start, the child's bookkeeping marks
// the whole process as forked and the tool ends it at the next thread start.
//
// A clone that shares the memory is therefore passed to the C library without the fork
// bookkeeping, as later versions of the tool do themselves; every other clone goes
// through the tool as before. This changes nothing of what the tool checks: no report
// is suppressed.

#include <dlfcn.h>
#include <sched.h>
#include <sys/types.h>

#include <cstdarg>

namespace {

using CloneFunction = int (*)(int (*)(void*), void*, int, void*, ...);

CloneFunction cLibraryClone()
{
    static const CloneFunction clone = [] {
        void* library = dlopen("libc.so.6", RTLD_NOW | RTLD_NOLOAD);
        return library ? reinterpret_cast<CloneFunction>(dlsym(library, "clone")) : nullptr;
    }();
    return clone;
}

CloneFunction toolsClone()
{
    static const CloneFunction clone = reinterpret_cast<CloneFunction>(dlsym(RTLD_NEXT, "clone"));
    return clone;
}

}  // namespace

extern "C" int clone(int (*function)(void*), void* stack, int flags, void* argument, ...)
{
    // The optional arguments, read as the C library reads them; unused ones are passed on
    // as they came.
    va_list optional;
    va_start(optional, argument);
    pid_t* parentTid = va_arg(optional, pid_t*);
    void* tls = va_arg(optional, void*);
    pid_t* childTid = va_arg(optional, pid_t*);
    va_end(optional);
    const CloneFunction shared = cLibraryClone();
    const CloneFunction target = (flags & CLONE_VM) && shared ? shared : toolsClone();
    return target(function, stack, flags, argument, parentTid, tls, childTid);
}
