#pragma once

// The program's command line: rollkeeper [--settings FILE] [--demo] [FILE.rkdb]

#include <QString>
#include <QStringList>

#include <optional>

struct StartupOptions
{
    QString settingsFile;  // --settings FILE; empty: the usual search order
    bool demo = false;     // --demo: the simulated camera and the demo database
    QString file;          // a database file to open after the start-up action
};

// Parses the arguments (without the program name). On --help or --version fills *output
// with the text to print and returns nullopt with *error empty; on a bad command line
// returns nullopt with *error saying why.
std::optional<StartupOptions> ParseCommandLine(const QStringList& arguments, QString* output,
                                               QString* error);
