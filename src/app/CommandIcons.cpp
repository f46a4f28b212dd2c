/*
 * Maps an image index to an icon by a linear search of a fixed table. An entry with a theme name
 * asks the desktop theme first and falls back to the bundled SVG under :/icons. An entry without a
 * theme name always gets the bundled file.
 */
#include "app/CommandIcons.h"

#include <QString>

namespace {

struct CommandImage
{
    int index;
    const char* themeName;  // null: always our own
    const char* ownName;    // file below :/icons, without ".svg"
};

constexpr CommandImage kImages[] = {
    {0, "document-new", "new"},
    {1, "document-open", "open"},
    {4, "edit-copy", "copy"},
    {6, "document-print", "print"},
    {7, "help-contents", "help"},
    {8, "document-print-preview", "print-preview"},
    {9, nullptr, "camera-custom-settings"},
    {10, nullptr, "camera-data-settings"},
    {11, nullptr, "camera-download"},
    {12, nullptr, "reports"},
    {13, "preferences-system", "options"},
    {14, nullptr, "import"},
    {15, nullptr, "export"},
    {16, "document-close", "close"},
};

QIcon ownIcon(const char* name)
{
    return QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(name)));
}

}  // namespace

QIcon CommandIcon(int imageIndex)
{
    for (const CommandImage& image : kImages) {
        if (image.index != imageIndex)
            continue;
        if (image.themeName == nullptr)
            return ownIcon(image.ownName);
        return QIcon::fromTheme(QLatin1String(image.themeName), ownIcon(image.ownName));
    }
    // An index not in the table, such as 2, 3 or 5, gives a null icon.
    return QIcon();
}

QIcon ProgramIcon()
{
    return ownIcon("rollkeeper");
}
