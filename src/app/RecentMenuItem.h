#pragma once

// TRecentMenuItem: a menu item that carries a file path (the recent-files entries, and
// the report entries of the Reports menu).

#include <QAction>
#include <QString>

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
