#include "app/ChildWindowList.h"

#include "app/Template.h"

void TChildWindowList::clear()
{
    // One at a time: a window's destruction may ask the list about itself.
    while (!m_windows.isEmpty())
        m_windows.takeLast()->deleteLater();
}
