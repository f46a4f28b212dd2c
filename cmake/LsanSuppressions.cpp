// LeakSanitizer suppressions, compiled into every program of the AddressSanitizer build,
// so a program that a test starts (rollkeeper under Xvfb, rollkeeper-cli) is judged by
// the same list as the test programs.
//
// Only allocations made inside system libraries belong here, each named by its library.
//
// leak:libdbus-1.so
//   On a desktop display Qt talks to the session bus (accessibility, the platform theme)
//   through libdbus, which keeps a buffer of its connection until the process ends and
//   never frees it; the leak report then points into libdbus alone, with no frame of ours.
//   Our own allocations are never suppressed.

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1.so\n";
}
