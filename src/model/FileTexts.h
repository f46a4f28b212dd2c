#pragma once

// Why a file could not be used, as every layer's messages say it: "Can't open FILE:
// reason". Translatable sources of the "Rollkeeper" context, like the other messages a
// user reads; call RKText() for the text and fill in its %1, %2.

#include "model/Texts.h"

namespace rktext {

// %1: the file, %2: the reason (one of the reasons below or the system's own words).
inline constexpr char CantOpen[] = QT_TRANSLATE_NOOP("Rollkeeper", "Can't open %1: %2");
inline constexpr char CantRead[] = QT_TRANSLATE_NOOP("Rollkeeper", "Can't read %1: %2");
inline constexpr char CantCreate[] = QT_TRANSLATE_NOOP("Rollkeeper", "Can't create %1: %2");
inline constexpr char CantWrite[] = QT_TRANSLATE_NOOP("Rollkeeper", "Can't write %1: %2");

inline constexpr char ReasonDirectory[] = QT_TRANSLATE_NOOP("Rollkeeper", "is a directory");
inline constexpr char ReasonPipe[] = QT_TRANSLATE_NOOP("Rollkeeper", "is a pipe (FIFO), not a file");
inline constexpr char ReasonDevice[] = QT_TRANSLATE_NOOP("Rollkeeper", "is a device, not a file");
inline constexpr char ReasonSocket[] = QT_TRANSLATE_NOOP("Rollkeeper", "is a socket, not a file");
inline constexpr char ReasonNotRegular[] = QT_TRANSLATE_NOOP("Rollkeeper", "is not a regular file");
// %1: the limit ("64 MiB"), %2: what the file was to be (ExchangeFileKind, ...).
inline constexpr char ReasonTooLarge[] = QT_TRANSLATE_NOOP("Rollkeeper", "is larger than %1, too large for %2");
inline constexpr char SizeBytes[] = QT_TRANSLATE_NOOP("Rollkeeper", "%1 bytes");
inline constexpr char ReasonNoTemporaryName[] = QT_TRANSLATE_NOOP("Rollkeeper", "no free temporary name");

// Why an output is refused (OutputFile.h); %1: the input it would replace.
inline constexpr char ReasonIsDatabase[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "is the same file as the database %1; nothing was written");
inline constexpr char ReasonIsDatabaseCompanion[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "is a file SQLite keeps beside the database %1; nothing was written");
inline constexpr char ReasonIsInput[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "is the same file as the input %1; nothing was written");

inline constexpr char ExchangeFileKind[] = QT_TRANSLATE_NOOP("Rollkeeper", "an exchange file");
inline constexpr char SettingsFileKind[] = QT_TRANSLATE_NOOP("Rollkeeper", "a settings file");

}  // namespace rktext
