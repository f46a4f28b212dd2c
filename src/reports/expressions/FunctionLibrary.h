#pragma once

// The program's own report functions: the regional settings of the system, as a report
// shows them in its texts, and NEWPAGENOW. Registered with the engine at start-up (hold
// a FunctionLibraryRegistration beside it) and unregistered at the end.
//
// The categories are the engine's own names for its date-and-time and interpreter groups,
// taken in the program's language when the library is made; every value comes from
// QLocale::system() at the moment of the call, so a changed regional setting shows in
// the next report without a restart.

#include "reports/expressions/ReportFunctions.h"

class TRKFunctionLibrary : public ReportFunctionLibrary
{
public:
    TRKFunctionLibrary();
};

// The program's functions, registered for as long as this object lives: the program holds
// one from start-up to its end, the command line one for a report it runs. Made on the
// user-interface thread (the categories are translated then), before any report runs.
class ProgramReportFunctions
{
public:
    ProgramReportFunctions() : m_registration(m_library) {}

private:
    TRKFunctionLibrary m_library;
    FunctionLibraryRegistration m_registration;
};

// The regional settings behind the functions, as the functions compute them from a locale.
namespace regional {
int CurrencyDecimals(const QLocale& locale);
// 0 "$1", 1 "1$", 2 "$ 1", 3 "1 $".
int CurrencyFormat(const QLocale& locale);
// 0 "($1)", 1 "-$1", 2 "$-1", 3 "$1-", 4 "(1$)", 5 "-1$", 6 "1-$", 7 "1$-", 8 "-1 $", 9 "-$ 1",
// 10 "1 $-", 11 "$ 1-", 12 "$ -1", 13 "1- $", 14 "($ 1)", 15 "(1 $)".
int NegativeCurrencyFormat(const QLocale& locale);
QString DateSeparator(const QLocale& locale);
QString TimeSeparator(const QLocale& locale);
}  // namespace regional
