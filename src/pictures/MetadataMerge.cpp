// Our items against what a picture holds: putting them in, and telling whether it holds
// them already. Items keep their places: a value that changes is replaced where it stands,
// so that the other programs' items around it stay in their order.

#include "pictures/Exiv2Support.h"

#include <set>

namespace {

bool IsPartOf(const std::string& other, const std::string& key)
{
    return other.size() > key.size() && other.compare(0, key.size(), key) == 0
           && (other[key.size()] == '/' || other[key.size()] == '[');
}

}  // namespace

void MergeExif(Exiv2::ExifData& target, const Exiv2::ExifData& ours)
{
    for (const Exiv2::Exifdatum& datum : ours) {
        const auto found = target.findKey(Exiv2::ExifKey(datum.key()));
        if (found == target.end()) {
            target.add(datum);
            continue;
        }
        found->setValue(&datum.value());
        // A key held twice keeps one.
        for (auto again = std::next(found); again != target.end();)
            again = again->key() == datum.key() ? target.erase(again) : std::next(again);
    }
}

void MergeXmp(Exiv2::XmpData& target, const Exiv2::XmpData& ours)
{
    std::set<std::string> keys;
    for (const Exiv2::Xmpdatum& datum : ours)
        keys.insert(datum.key());
    for (const Exiv2::Xmpdatum& datum : ours) {
        const std::string key = datum.key();
        // The fields of a structure or array of this key that we do not set go with it.
        for (auto it = target.begin(); it != target.end();)
            it = IsPartOf(it->key(), key) && keys.count(it->key()) == 0 ? target.erase(it) : std::next(it);
        const auto found = target.findKey(Exiv2::XmpKey(key));
        if (found == target.end())
            target.add(datum);
        else
            found->setValue(&datum.value());
    }
}

bool HoldsAll(const Exiv2::ExifData& target, const Exiv2::ExifData& ours)
{
    return std::all_of(ours.begin(), ours.end(), [&](const Exiv2::Exifdatum& datum) {
        const auto found = target.findKey(Exiv2::ExifKey(datum.key()));
        return found != target.end() && found->typeId() == datum.typeId() && found->count() == datum.count()
               && found->toString() == datum.toString();
    });
}

bool HoldsAll(const Exiv2::XmpData& target, const Exiv2::XmpData& ours)
{
    return std::all_of(ours.begin(), ours.end(), [&](const Exiv2::Xmpdatum& datum) {
        const auto found = target.findKey(Exiv2::XmpKey(datum.key()));
        return found != target.end() && found->toString() == datum.toString();
    });
}

void MarkUnchanged(const QString& fileName, QList<PictureTag>& tags)
{
    const std::lock_guard held(Exiv2Lock());
    try {
        auto image = Exiv2::ImageFactory::open(fileName.toStdString());
        image->readMetadata();
        const Exiv2::ExifData& exif = image->exifData();
        const Exiv2::XmpData& xmp = image->xmpData();
        for (PictureTag& tag : tags) {
            const std::string key = tag.Key.toStdString();
            if (tag.Key.startsWith(QLatin1String("Exif."))) {
                const auto found = exif.findKey(Exiv2::ExifKey(key));
                tag.Unchanged = found != exif.end() && FromStd(found->print(&exif)) == tag.Value;
            } else {
                const auto found = xmp.findKey(Exiv2::XmpKey(key));
                tag.Unchanged = found != xmp.end() && FromStd(found->print()) == tag.Value;
            }
        }
    } catch (const Exiv2::AnyError&) {
    }
}
