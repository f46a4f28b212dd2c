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
// %1: why (one of the Damage texts below).
inline constexpr char PictureDamaged[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "The picture is damaged and was left as it is: %1");
inline constexpr char DamageEndsEarly[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "its data ends early (the file was cut short)");
inline constexpr char DamageNoImageData[] = QT_TRANSLATE_NOOP("Rollkeeper", "it holds no image data");
inline constexpr char DamageBadStructure[] = QT_TRANSLATE_NOOP("Rollkeeper", "its structure cannot be read");
// %1: the name of the PNG chunk ("IDAT").
inline constexpr char DamageChecksum[] = QT_TRANSLATE_NOOP("Rollkeeper", "its %1 chunk fails its checksum");
// %1: the image reader's message.
inline constexpr char DamageDoesNotDecode[] = QT_TRANSLATE_NOOP("Rollkeeper", "its image data does not decode: %1");
// %1: the number of names the file has.
inline constexpr char HardLinked[] = QT_TRANSLATE_NOOP(
    "Rollkeeper", "The file has %1 hard links and was left as it is: writing it would part them (write "
                  "sidecars instead)");
// %1: why.
inline constexpr char OwnershipNotKept[] =
    QT_TRANSLATE_NOOP("Rollkeeper", "Couldn't give the copy the file's owner, group and permissions: %1");
// %1: the sidecar file; %2: the other picture.
inline constexpr char SidecarShared[] = QT_TRANSLATE_NOOP(
    "Rollkeeper", "%1 would be the sidecar of %2 as well; name the sidecars NAME.EXT.xmp");
// %1: the message of the metadata library.
inline constexpr char MetadataFailure[] = QT_TRANSLATE_NOOP("Rollkeeper", "Metadata error: %1");

}  // namespace rktext
