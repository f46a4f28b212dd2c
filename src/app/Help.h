#pragma once

// The program's help: HTML pages installed with the program, opened in the user's
// browser. Each window carries a help context number; these are the pages behind them.

#include <QString>
#include <QStringList>

class QWidget;

namespace helpcontext {
inline constexpr int Contents = 1;        // the contents page; also the program settings
inline constexpr int DatabaseView = 2;    // a database view
inline constexpr int ImportExport = 3;    // the import and the export windows
inline constexpr int DataSettings = 4;    // the shooting data settings window
inline constexpr int CustomSettings = 7;  // the custom settings window
}  // namespace helpcontext

// The page file of a help context ("index.html" for Contents); an unknown context gives
// the contents page.
QString HelpPageName(int context);

// The directories searched for the pages, first match wins: "help" beside the program,
// the installed share/rollkeeper/help, then "help" in the user's and the system's data
// directories.
QStringList HelpSearchPath();

// The full path of the page of a context, or an empty text when no directory of the
// search path holds it.
QString HelpPagePath(int context, const QStringList& searchPath = HelpSearchPath());

// Opens the page of a context in the user's browser. When the page is missing or no
// browser can be started, shows an error message over parent and returns false.
bool ShowHelp(QWidget* parent, int context);
