#pragma once

// TChildWindowList: the main window's child windows in the order in which each was first
// shown. The list does not own its windows (the main window does, as their Qt parent);
// clear() takes every window out, one at a time, and releases it once its pending events
// are handled.

#include <QList>

class TTemplate;

class TChildWindowList
{
public:
    TChildWindowList() = default;
    TChildWindowList(const TChildWindowList&) = delete;
    TChildWindowList& operator=(const TChildWindowList&) = delete;

    qsizetype count() const { return m_windows.count(); }
    bool isEmpty() const { return m_windows.isEmpty(); }
    TTemplate* at(qsizetype index) const { return m_windows.at(index); }
    qsizetype indexOf(const TTemplate* window) const { return m_windows.indexOf(window); }
    bool contains(const TTemplate* window) const { return m_windows.contains(window); }
    const QList<TTemplate*>& windows() const { return m_windows; }

    void append(TTemplate* window) { m_windows.append(window); }
    TTemplate* takeAt(qsizetype index) { return m_windows.takeAt(index); }
    TTemplate* takeLast() { return m_windows.takeLast(); }

    // Takes out every window still listed, last first, and releases it with deleteLater.
    void clear();

private:
    QList<TTemplate*> m_windows;
};
