#pragma once

// The texts the picture functions report in their own words: why the shooting data of a
// frame was not written into its picture. Translatable sources of the "Rollkeeper"
// context; call RKText() for the text and fill in its %1, %2, ...

#include "model/Texts.h"

namespace rktext {

inline constexpr char PictureMissing[] = QT_TRANSLATE_NOOP("Rollkeeper", "Picture does not exist");
inline constexpr char NotWritablePicture[] = QT_TRANSLATE_NOOP(
    "Rollkeeper", "Not a picture that shooting data can be written into (JPEG, TIFF, PNG, WebP or DNG)");
inline constexpr char NotAPicture[] = QT_TRANSLATE_NOOP("Rollkeeper", "Not a picture");
inline constexpr char PictureReadOnly[] = QT_TRANSLATE_NOOP("Rollkeeper", "The file cannot be written");
// %1: the file; %2: why.
inline constexpr char CopyFailed[] = QT_TRANSLATE_NOOP("Rollkeeper", "Couldn't write a copy beside %1: %2");
inline constexpr char CopyNotChecked[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "The written copy did not read back as the picture with its shooting data");
// %1: why.
inline constexpr char ReplaceFailed[] = QT_TRANSLATE_NOOP("Rollkeeper", "Couldn't replace the file: %1");
// %1: the message of the metadata library.
inline constexpr char MetadataFailure[] = QT_TRANSLATE_NOOP("Rollkeeper", "Metadata error: %1");

}  // namespace rktext
