#pragma once

// TRecentMenuItem: a menu item that carries a file path (the recent-files entries, and
// the report entries of the Reports menu).

#include <QAction>
#include <QString>

// A file path or window title as a menu caption: every "&" doubled, so the menu shows it
// rather than taking the next letter as the item's accelerator.
inline QString MenuCaptionText(QString text)
{
    return text.replace(QLatin1Char('&'), QLatin1String("&&"));
}

class TRecentMenuItem : public QAction
{
    Q_OBJECT

public:
    TRecentMenuItem(QString path, const QString& caption, QObject* parent)
        : QAction(caption, parent)
        , FileName(std::move(path))
    {
    }

    const QString FileName;
};
