#include "app/WindowFrame.h"

#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QTimer>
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

// How often, and how many times, a shown window whose frame is not known yet asks again:
// window managers frame a window within a few hundred milliseconds, and one that never
// does leaves nothing to put right.
constexpr int kFrameRetryMilliseconds = 50;
constexpr int kFrameRetries = 60;

WindowFrame::MarginsSource& marginsSource()
{
    static WindowFrame::MarginsSource source;
    return source;
}

// The frame the window system reports now, or none while it does not know it. The
// window is asked, not the widget: the widget keeps the frame it learnt at its last move,
// and one learnt while the window manager was still framing the window stays wrong until
// the window moves again. Asked in that moment, X answers with the edges of a frame
// window not yet grown around the window (-270 pixels): a frame with a negative edge is
// not known yet.
QMargins measuredMargins(const QWidget* window)
{
    QMargins margins;
    const QWindow* handle = window->windowHandle();
    if (marginsSource()) {
        margins = marginsSource()(window);
    } else if (handle != nullptr && handle->handle() != nullptr) {
        margins = handle->frameMargins();
    } else {
        const QRect outer = window->frameGeometry();
        const QRect inner = window->geometry();
        margins = {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                   outer.bottom() - inner.bottom()};
    }
    if (margins.left() < 0 || margins.top() < 0 || margins.right() < 0 || margins.bottom() < 0)
        return {};
    return margins;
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

// Whether the window's own frame is known: a decorated window has none until the window
// manager has framed it. No window manager comes on the offscreen platform: what it
// reports is the frame.
bool ownFrameKnown(const QWidget* window)
{
    return !decorated(window) || !measuredMargins(window).isNull()
           || (!marginsSource() && QGuiApplication::platformName() == QLatin1String("offscreen"));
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
        m_retry.setSingleShot(true);
        m_retry.setInterval(kFrameRetryMilliseconds);
        connect(&m_retry, &QTimer::timeout, this, [this] {
            if (framed(m_window))
                check();
        });
    }

    // Where the window was asked to go (before it was brought on screen), and its inner
    // area as placed, before the window manager had its say.
    void setPlaced(const QRect& wanted, const QRect& inner)
    {
        m_wanted = wanted;
        m_placedInner = inner;
    }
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
        // Also keeps the frame known for when the window is hidden.
        const QMargins frame = WindowFrame::FrameMargins(m_window);
        if (m_placed)
            return;
        // A decorated window shown before the window manager has framed it waits for its
        // own frame: the frame of another window is the guess being checked. The window
        // manager may tell the frame with no event the widget sees (the window stays
        // where it is), so it is asked again a little later.
        if (!ownFrameKnown(m_window)) {
            if (m_retries++ < kFrameRetries)
                m_retry.start();
            return;
        }
        m_retry.stop();
        m_placed = true;
        // A maximised window keeps the place it was given for its normal state.
        if (m_window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))
            return;
        // What the program set since the placement stays: only what still stands as
        // placed is put right. A window placed by its outer position stands where the
        // window manager put it, or where Qt has not seen it move yet.
        const QRect now = m_window->geometry();
        QRect outer = now.marginsAdded(frame);
        if (fixedSize(m_window))
            outer.setSize(now.size().grownBy(frame));
        else if (now.size() == m_placedInner.size())
            outer.setSize(m_outer.size());
        if (now.topLeft() == m_placedInner.topLeft() || outer.topLeft() == m_outer.topLeft()) {
            // Brought on screen again with the real frame: placed off the screen, the
            // window was moved onto it by its size without the frame.
            outer = WindowFrame::BroughtOnScreen(QRect(m_wanted.topLeft(), outer.size()),
                                                 WindowFrame::WorkAreas());
        }
        if (now.marginsAdded(frame) != outer)
            m_window->setGeometry(outer.marginsRemoved(frame));
    }

    QWidget* m_window;
    QRect m_outer;
    QRect m_wanted;
    QRect m_placedInner;
    bool m_placed = false;
    bool m_watchingHandle = false;
    QTimer m_retry;
    int m_retries = 0;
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
    watch->setPlaced(wanted, window->geometry());
    if (framed(window) && ownFrameKnown(window))
        watch->settled();
}

void SetMarginsSource(MarginsSource source)
{
    marginsSource() = std::move(source);
}

}  // namespace WindowFrame
