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
    return "leak:libdbus-1.so\n"
           "leak:libsane\n";
}

// SANE's backends are libraries that sane_exit unloads, and with them the names of
// their code: what they leaked would then be reported from an unknown place, which no
// suppression can name. Here no library is ever unloaded, so the leak reports name
// the backend (and the suppression above takes them). Only SANE's test backend is run
// this way: the sanitizer suites give the program no other (tests/support/no-scanners),
// since real backends keep state that only their unloading resets.
extern "C" int dlclose(void*)
{
    return 0;
}
