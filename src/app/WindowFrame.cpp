#include "app/WindowFrame.h"

#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QVariant>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <limits>

namespace {

// How much of a window's top edge must lie on a work area for its title bar to be
// grabbed with the mouse.
constexpr int kReachableTitleWidth = 64;

// The property a window keeps its last known frame in.
constexpr const char* kLastFrame = "rkLastFrameMargins";

WindowFrame::MarginsSource& marginsSource()
{
    static WindowFrame::MarginsSource source;
    return source;
}

QMargins measuredMargins(const QWidget* window)
{
    const QRect outer = window->frameGeometry();
    const QRect inner = window->geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

bool decorated(const QWidget* window)
{
    const Qt::WindowType type = window->windowType();
    return (type == Qt::Window || type == Qt::Dialog) && !(window->windowFlags() & Qt::FramelessWindowHint);
}

bool framed(const QWidget* window)
{
    const QWindow* handle = window->windowHandle();
    return window->isVisible() && handle != nullptr && handle->isExposed();
}

int overlapArea(const QRect& a, const QRect& b)
{
    const QRect common = a.intersected(b);
    return common.isEmpty() ? 0 : common.width() * common.height();
}

int distanceTo(const QPoint& point, const QRect& area)
{
    const int dx = std::max({area.left() - point.x(), 0, point.x() - area.right()});
    const int dy = std::max({area.top() - point.y(), 0, point.y() - area.bottom()});
    return dx + dy;
}

bool fixedSize(const QWidget* window)
{
    return window->minimumSize() == window->maximumSize();
}

// Puts a window right once the window manager has framed it (the frame it was placed
// with was a guess), and keeps its frame known for when it is hidden.
class FrameWatch : public QObject
{
public:
    static constexpr const char* kObjectName = "WindowFrameWatch";

    FrameWatch(QWidget* window, const QRect& outer)
        : QObject(window)
        , m_window(window)
        , m_outer(outer)
    {
        setObjectName(QLatin1String(kObjectName));
        window->installEventFilter(this);
    }

    // The inner area as placed, before the window manager had its say.
    void setPlacedInner(const QRect& inner) { m_placedInner = inner; }
    // Placed with the real frame: nothing to put right.
    void settled() { m_placed = true; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Show:
            // The window tells when it is on the screen (exposed), the widget does not.
            if (watched == m_window && m_window->windowHandle() != nullptr && !m_watchingHandle) {
                m_watchingHandle = true;
                m_window->windowHandle()->installEventFilter(this);
            }
            [[fallthrough]];
        case QEvent::Expose:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowActivate:
        case QEvent::Close:
            if (framed(m_window))
                check();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void check()
    {
        const QMargins frame = WindowFrame::FrameMargins(m_window);
        if (m_placed)
            return;
        // A decorated window shown with no frame yet waits for the window manager (one
        // that never frames it leaves nothing to put right).
        if (frame.isNull() && decorated(m_window) && !marginsSource()
            && QGuiApplication::platformName() != QLatin1String("offscreen"))
            return;
        m_placed = true;
        // A maximised window keeps the place it was given for its normal state.
        if (m_window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))
            return;
        // What the program set since the placement stays: only what still stands as
        // placed is put right.
        const QRect now = m_window->geometry();
        QRect outer = now.marginsAdded(frame);
        if (fixedSize(m_window))
            outer.setSize(now.size().grownBy(frame));
        else if (now.size() == m_placedInner.size())
            outer.setSize(m_outer.size());
        if (now.topLeft() == m_placedInner.topLeft())
            outer.moveTopLeft(m_outer.topLeft());
        if (now.marginsAdded(frame) != outer)
            m_window->setGeometry(outer.marginsRemoved(frame));
    }

    QWidget* m_window;
    QRect m_outer;
    QRect m_placedInner;
    bool m_placed = false;
    bool m_watchingHandle = false;
};

}  // namespace

namespace WindowFrame {

QRect BroughtOnScreen(const QRect& outer, const QList<QRect>& workAreas)
{
    if (workAreas.isEmpty() || outer.isEmpty())
        return outer;
    for (const QRect& area : workAreas) {
        const int reachable = std::min(outer.right(), area.right()) - std::max(outer.left(), area.left()) + 1;
        if (outer.top() >= area.top() && outer.top() <= area.bottom()
            && reachable >= std::min(outer.width(), kReachableTitleWidth))
            return outer;
    }
    // The work area with most of the window, or the nearest to its centre.
    QRect area = workAreas.constFirst();
    int best = 0;
    int nearest = std::numeric_limits<int>::max();
    for (const QRect& candidate : workAreas) {
        const int overlap = overlapArea(outer, candidate);
        const int distance = distanceTo(outer.center(), candidate);
        if (overlap > best || (best == 0 && overlap == 0 && distance < nearest)) {
            best = overlap;
            area = candidate;
        }
        nearest = std::min(nearest, distance);
    }
    QRect moved(outer.topLeft(), outer.size().boundedTo(area.size()));
    moved.moveLeft(std::clamp(moved.left(), area.left(), area.right() + 1 - moved.width()));
    moved.moveTop(std::clamp(moved.top(), area.top(), area.bottom() + 1 - moved.height()));
    return moved;
}

QList<QRect> WorkAreas()
{
    QList<QRect> areas;
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (primary != nullptr)
        areas.append(primary->availableGeometry());
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen != primary)
            areas.append(screen->availableGeometry());
    return areas;
}

QMargins FrameMargins(const QWidget* window)
{
    if (marginsSource())
        return marginsSource()(window);
    const QMargins own = measuredMargins(window);
    if (!decorated(window))
        return own;
    // Hidden, a window may forget its frame; the position stored as it closes needs it.
    if (!own.isNull()) {
        const_cast<QWidget*>(window)->setProperty(kLastFrame, QVariant::fromValue(own));
        return own;
    }
    const QVariant last = window->property(kLastFrame);
    if (last.isValid())
        return last.value<QMargins>();
    // Not framed yet: the window manager frames the program's windows alike.
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other == window || !decorated(other) || !framed(other))
            continue;
        const QMargins theirs = measuredMargins(other);
        if (!theirs.isNull())
            return theirs;
    }
    return {};
}

QRect OuterRect(const QWidget* window)
{
    return window->geometry().marginsAdded(FrameMargins(window));
}

void Place(QWidget* window, const QRect& outer)
{
    if (QLayout* layout = window->layout())
        layout->activate();
    const QMargins frame = FrameMargins(window);
    QRect wanted = outer;
    if (fixedSize(window))
        wanted.setSize(window->size().grownBy(frame));
    const QRect target = BroughtOnScreen(wanted, WorkAreas());
    if (frame.isNull() && decorated(window) && !window->testAttribute(Qt::WA_WState_Created)) {
        // Nothing tells the frame yet: a window that does not exist yet is moved by its
        // outer position, which the window manager keeps when it frames it.
        window->resize(target.size());
        window->move(target.topLeft());
    } else {
        window->setGeometry(target.marginsRemoved(frame));
    }
    // A later placement replaces the watch of an earlier one.
    delete window->findChild<QObject*>(QLatin1String(FrameWatch::kObjectName), Qt::FindDirectChildrenOnly);
    auto* watch = new FrameWatch(window, target);
    watch->setPlacedInner(window->geometry());
    if (framed(window) && !frame.isNull())
        watch->settled();
}

void SetMarginsSource(MarginsSource source)
{
    marginsSource() = std::move(source);
}

}  // namespace WindowFrame
